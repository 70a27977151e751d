/*
 * Builds interface entries by hand, in the form getifaddrs gives them, and checks which ones count
 * as a way out of the machine, so the result does not depend on the network of the computer that
 * runs the tests.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/desktop/SystemReachability.h"

namespace brivolt {
namespace {

struct Interface {
    const char* address;  // IPv4 or IPv6 text, or null for an interface without one
    unsigned flags;
    bool leadsOutside;
};

TEST(SystemReachability, CountsOnlyRunningInterfacesWithAnAddressBeyondTheMachine) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    // 169.254.x.x and fe80:: are link-local addresses, which a machine can give itself without any
    // router, so they prove no way out.
    const Interface interfaces[] = {
        {"192.168.1.20", kUp, true},
        {"2001:db8::7", kUp, true},
        {"192.168.1.20", IFF_UP, false},  // its cable is out
        {"127.0.0.1", kUp | IFF_LOOPBACK, false},
        {"::1", kUp | IFF_LOOPBACK, false},
        {"169.254.10.3", kUp, false},
        {"fe80::1", kUp, false},
        {nullptr, kUp, false},
    };
    for (const Interface& interface : interfaces) {
        sockaddr_storage storage{};
        ifaddrs entry{};
        entry.ifa_flags = interface.flags;
        if (interface.address) {
            auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
            auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
            // inet_pton returns 1 only for text of the given family, so what fails as IPv4 is
            // tried as IPv6. The family has to be set as well, since it tells a reader of the
            // entry which layout the address has.
            if (inet_pton(AF_INET, interface.address, &v4.sin_addr) == 1) {
                v4.sin_family = AF_INET;
            } else {
                ASSERT_EQ(inet_pton(AF_INET6, interface.address, &v6.sin6_addr), 1);
                v6.sin6_family = AF_INET6;
            }
            entry.ifa_addr = reinterpret_cast<sockaddr*>(&storage);
        }
        EXPECT_EQ(SystemReachability::LeadsOutside(entry), interface.leadsOutside)
            << (interface.address ? interface.address : "no address") << " " << interface.flags;
    }
}

}  // namespace
}  // namespace brivolt
