#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Udp.h"

namespace brivolt {

/// A time server on loopback, served from a thread of its own.
class TimePeer {
public:
    /// Called on the peer's thread for every request. Nothing keeps the peer silent.
    using Answers = std::function<std::optional<Udp::Datagram>()>;

    explicit TimePeer(Answers answers);
    explicit TimePeer(std::optional<Udp::Datagram> answer) : TimePeer(Answers([answer] { return answer; })) {}
    ~TimePeer();

    /// An SNTP answer that tells this time.
    static Udp::Datagram Stamp(int64_t unixSeconds, uint32_t fraction = 0);
    /// In turn: a short answer, a zero stamp, and the time.
    static Answers Flaky(int64_t unixSeconds);

    uint16_t port() const { return _port; }
    /// As the configuration names a time server.
    std::string address() const { return "127.0.0.1:" + std::to_string(_port); }
    std::vector<Udp::Datagram> Requests() const;

private:
    void Serve(const std::stop_token& stop, const Answers& answers);

    int _socket = -1;
    uint16_t _port = 0;
    mutable std::mutex _mutex;
    std::vector<Udp::Datagram> _requests;
    std::jthread _thread;
};

}  // namespace brivolt
