#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/AssignmentPeer.h"
#include "support/Game.h"

namespace brivolt {

/// The whole game as a client of the assignment service at `url`.
class ServedGame : public Game {
public:
    explicit ServedGame(const std::string& url, Options options = {}) : Game(WithService(options, url)) {}

    /// The service answers in true time, however fast the frames go.
    void WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (; !done(); Step()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

private:
    static Options WithService(Options options, const std::string& url) {
        options.config = AssignmentPeer::ConfigTextFor(url);
        return options;
    }
};

}  // namespace brivolt
