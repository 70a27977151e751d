/*
 * Sends one datagram and waits for one answer, returning nothing when a step fails or time runs
 * out. `Exchange` first turns the host into an IPv4 address, then opens a socket for this call
 * alone and closes it once `Ask` is done. The look-up and the answer each get the full timeout, so
 * a call can last about twice that long.
 */
#include "platform/desktop/SocketUdp.h"

#include <cerrno>

#include <ares.h>
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brivolt {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

// `recv` cuts a longer answer down to this size.
constexpr size_t kMaxDatagramBytes = 1500;

/// False when the deadline came first.
bool WaitForAny(std::span<pollfd> sockets, Deadline deadline) {
    while (true) {
        // Rounded up: with 0.4 ms left `poll` still waits 1 ms, where rounding down would give up
        // early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        const int ready = poll(sockets.data(), sockets.size(), static_cast<int>(left.count()));
        // A signal only interrupts the wait, which resumes with the time that is left. Any other
        // error counts as no answer.
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
}

std::vector<pollfd> SocketsInUse(ares_channel channel) {
    ares_socket_t all[ARES_GETSOCK_MAXNUM];
    // The low half of the bits marks sockets to read and the high half those to write. With 16
    // places, bit 2 means reading `all[2]` and bit 18 writing to it.
    const auto bits = static_cast<unsigned>(ares_getsock(channel, all, ARES_GETSOCK_MAXNUM));
    std::vector<pollfd> sockets;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
        const bool reads = (bits >> i) & 1;
        const bool writes = (bits >> (i + ARES_GETSOCK_MAXNUM)) & 1;
        const auto events = static_cast<short>((reads ? POLLIN : 0) | (writes ? POLLOUT : 0));
        if (events) sockets.push_back({.fd = all[i], .events = events});
    }
    return sockets;
}

struct LookUp {
    bool finished = false;
    std::optional<in_addr> address;

    static void Finish(void* self, int status, int, ares_addrinfo* result) {
        auto& lookUp = *static_cast<LookUp*>(self);
        lookUp.finished = true;
        if (status == ARES_SUCCESS && result->nodes) {
            lookUp.address = reinterpret_cast<const sockaddr_in*>(result->nodes->ai_addr)->sin_addr;
        }
        if (result) ares_freeaddrinfo(result);
    }
};

std::optional<in_addr> FirstAddressOf(const std::string& host, Deadline deadline) {
    if (in_addr numeric{}; inet_pton(AF_INET, host.c_str(), &numeric) == 1) return numeric;

    static const int libraryStatus = ares_library_init(ARES_LIB_INIT_ALL);
    ares_channel channel = nullptr;
    if (libraryStatus != ARES_SUCCESS || ares_init(&channel) != ARES_SUCCESS) return std::nullopt;

    LookUp lookUp;
    const ares_addrinfo_hints hints{
        .ai_flags = ARES_AI_NOSORT, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    ares_getaddrinfo(channel, host.c_str(), nullptr, &hints, &LookUp::Finish, &lookUp);
    // `Finish` may already have run inside `ares_getaddrinfo`, in which case there is nothing to
    // wait for.
    while (!lookUp.finished) {
        auto sockets = SocketsInUse(channel);
        if (!WaitForAny(sockets, deadline)) break;
        for (const pollfd& socket : sockets) {
            // Errors and hang-ups count as readable, so that c-ares meets them when it reads.
            ares_process_fd(channel, socket.revents & ~POLLOUT ? socket.fd : ARES_SOCKET_BAD,
                            socket.revents & POLLOUT ? socket.fd : ARES_SOCKET_BAD);
        }
    }
    // Ends a look-up that is still open by calling `Finish`, which writes to `lookUp`; that must
    // therefore still exist here.
    ares_destroy(channel);
    return lookUp.address;
}

std::optional<Udp::Datagram> Ask(int socket, const sockaddr_in& peer, std::span<const uint8_t> request,
                                 Deadline deadline) {
    // On a datagram socket this sends nothing, but makes the kernel drop datagrams from any other
    // sender.
    if (connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) return std::nullopt;
    if (send(socket, request.data(), request.size(), 0) != std::ssize(request)) return std::nullopt;
    pollfd readable{.fd = socket, .events = POLLIN};
    if (!WaitForAny({&readable, 1}, deadline)) return std::nullopt;

    Udp::Datagram answer(kMaxDatagramBytes);
    const ssize_t length = recv(socket, answer.data(), answer.size(), 0);
    if (length < 0) return std::nullopt;
    answer.resize(length);
    return answer;
}

}  // namespace

std::optional<Udp::Datagram> SocketUdp::Exchange(const std::string& host, uint16_t port,
                                                 std::span<const uint8_t> request,
                                                 std::chrono::milliseconds timeout) {
    const auto address = FirstAddressOf(host, std::chrono::steady_clock::now() + timeout);
    if (!address) return std::nullopt;
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return std::nullopt;

    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *address};
    auto answer = Ask(descriptor, peer, request, std::chrono::steady_clock::now() + timeout);
    close(descriptor);
    return answer;
}

}  // namespace brivolt
