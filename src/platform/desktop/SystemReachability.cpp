/*
 * Walks the system's list of interface addresses and stops at the first that could lead off this
 * machine. Nothing is sent, so true means that such an address exists, not that a server answers.
 */
#include "platform/desktop/SystemReachability.h"

#include <cstdint>
#include <memory>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace brivolt {
namespace {

// An interface that found no network to join gives itself a link-local address: fe80::/10, or 169.254/16.
bool IsLinkLocal(const sockaddr& address) {
    if (address.sa_family == AF_INET6)
        return IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    constexpr std::uint32_t kLinkLocal = 0xa9fe0000;
    constexpr std::uint32_t kLinkLocalMask = 0xffff0000;
    return (ntohl(reinterpret_cast<const sockaddr_in&>(address).sin_addr.s_addr) & kLinkLocalMask) ==
           kLinkLocal;
}

}  // namespace

bool SystemReachability::LeadsOutside(const ifaddrs& entry) {
    // An entry can come without an address, so this must be tested before the family is read.
    if (!entry.ifa_addr || !(entry.ifa_flags & IFF_RUNNING) || (entry.ifa_flags & IFF_LOOPBACK)) return false;
    const sa_family_t family = entry.ifa_addr->sa_family;
    // The family is checked first because IsLinkLocal reads whatever is not IPv6 as IPv4.
    return (family == AF_INET || family == AF_INET6) && !IsLinkLocal(*entry.ifa_addr);
}

bool SystemReachability::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list from its head, on the early return too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

}  // namespace brivolt
