#pragma once

#include "platform/Udp.h"

namespace brivolt {

/// Names are looked up with c-ares, as the system's resolver cannot be given a time-out.
class SocketUdp final : public Udp {
public:
    std::optional<Datagram> Exchange(const std::string& host, uint16_t port, std::span<const uint8_t> request,
                                     std::chrono::milliseconds timeout) override;
};

}  // namespace brivolt
