#include "platform/desktop/SystemReachability.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace brivolt {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
    if (!entry.ifa_addr || !(entry.ifa_flags & IFF_RUNNING) || (entry.ifa_flags & IFF_LOOPBACK)) return false;
    if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;

    // Every interface gives itself a link-local address, connected or not.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

}  // namespace

bool SystemReachability::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) return true;
    }
    return false;
}

}  // namespace brivolt
