/*
 * Plays a time server over UDP, with answers chosen by the test. The socket is bound before the
 * thread starts, so the port is known as soon as the constructor returns. Serve then records each
 * request and sends what the given function returns.
 */
#include "support/TimePeer.h"

#include <cstring>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Assert.h"

namespace brivolt {

TimePeer::TimePeer(Answers answers) : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left at zero, so the system picks a free one, and getsockname reads it back.
    const bool bound = bind(_socket, generic, size) == 0 && getsockname(_socket, generic, &size) == 0;
    BRIVOLT_ASSERT(bound);
    _port = ntohs(address.sin_port);
    _thread = std::jthread([this, answers](const std::stop_token& stop) { Serve(stop, answers); });
}

TimePeer::~TimePeer() {
    _thread.request_stop();
    // The thread has to end before the socket closes, or it could go on to use a descriptor that
    // no longer belongs to it.
    _thread.join();
    close(_socket);
}

Udp::Datagram TimePeer::Stamp(int64_t unixSeconds, uint32_t fraction) {
    // NTP counts seconds from 1900, which is 2'208'988'800 before the Unix epoch.
    const uint32_t transmitTime[] = {htonl(static_cast<uint32_t>(unixSeconds + 2'208'988'800)),
                                     htonl(fraction)};
    Udp::Datagram answer(48);
    // The transmit time takes the last 8 of the 48 bytes, and the others stay zero.
    std::memcpy(&answer[40], transmitTime, sizeof transmitTime);
    return answer;
}

TimePeer::Answers TimePeer::Flaky(int64_t unixSeconds) {
    return [unixSeconds, turn = 0]() mutable {
        const Udp::Datagram answers[] = {Udp::Datagram(12), Udp::Datagram(48), Stamp(unixSeconds)};
        return answers[turn++ % std::size(answers)];
    };
}

std::vector<Udp::Datagram> TimePeer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void TimePeer::Serve(const std::stop_token& stop, const Answers& answers) {
    while (!stop.stop_requested()) {
        pollfd readable{.fd = _socket, .events = POLLIN};
        // Waits at most 10 ms at a time, so that a stop request is soon noticed.
        if (poll(&readable, 1, 10) <= 0) continue;

        Udp::Datagram request(512);
        sockaddr client{};
        socklen_t size = sizeof client;
        const ssize_t length = recvfrom(_socket, request.data(), request.size(), 0, &client, &size);
        if (length < 0) continue;
        request.resize(length);
        {
            // Recorded before the answer goes out, so a client that has its answer will find its
            // request in Requests().
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        if (const auto answer = answers()) sendto(_socket, answer->data(), answer->size(), 0, &client, size);
    }
}

}  // namespace brivolt
