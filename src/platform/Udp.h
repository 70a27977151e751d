#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brivolt {

class Udp {
public:
    using Datagram = std::vector<uint8_t>;

    virtual ~Udp() = default;

    /// Sends one datagram to the host's first IPv4 address and returns the first that comes back, or
    /// nothing after any failure. Blocks: up to `timeout` for the name, and as long again for the answer.
    virtual std::optional<Datagram> Exchange(const std::string& host, uint16_t port,
                                             std::span<const uint8_t> request,
                                             std::chrono::milliseconds timeout) = 0;
};

}  // namespace brivolt
