#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "remote_assignment/VantroPluginLudra.h"
#include "support/AssignmentPeer.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {

/// A world whose assignment client talks to a peer on loopback.
class ClientTest : public WorldTest {
protected:
    ClientTest() {
        config.assignment = AssignmentPeer::ConfigFor(peer.url());
        world.Provide<Http>(http);
    }

    static QZ::VantroPluginLudra& Client() { return *QZ::VantroPluginLudra::Instance(); }

    /// The peer answers in true time, however fast the frames go.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
    }

    /// Runs `start` with a callback, and returns the one value that the callback gets.
    template <class T>
    T Await(const std::function<void(std::function<void(const T&)>)>& start) {
        std::vector<T> values;
        start([&](const T& value) { values.push_back(value); });
        RunUntil([&] { return !values.empty(); });
        Step(2);
        EXPECT_EQ(values.size(), 1u);
        return values.at(0);
    }

    LogCapture log;
    AssignmentPeer peer;
    CurlHttp http;
};

}  // namespace brivolt
