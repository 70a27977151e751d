/*
 * Runs the time manager against small UDP peers on the local machine and checks when it accepts a
 * network time, when it uses the device clock instead and how its named timers count. Servers are
 * tried in list order, one a frame, so the tests step the world between checks. Nothing syncs
 * before Initialize has been called.
 */
#include <gmock/gmock.h>

#include "core/QZSecurePlayerPrefs.h"
#include "core/QZTimeManager.h"
#include "platform/desktop/SocketUdp.h"
#include "support/TimePeer.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

constexpr int kNetworkTime = 1'700'000'000;

/// Waits longer than it is told to, so that a busy machine cannot make an answering peer look silent.
struct PatientUdp final : Udp {
    std::optional<Datagram> Exchange(const std::string& host, uint16_t port, std::span<const uint8_t> request,
                                     std::chrono::milliseconds timeout) override {
        // Checks the 200 milliseconds the caller asks for, then really waits up to 50 times as
        // long, which is 10 seconds.
        EXPECT_EQ(timeout.count(), 200);
        return SocketUdp().Exchange(host, port, request, 50 * timeout);
    }
};

class NetworkTime : public WorldTest {
protected:
    NetworkTime() { world.Provide<Udp>(udp); }

    PatientUdp udp;
    QZTimeManager& time = *QZTimeManager::Instance();
};

TEST_F(NetworkTime, AsksOneServerAFrameUntilOneTellsAUsableTime) {
    Udp::Datagram cutShort = TimePeer::Stamp(kNetworkTime + 5000);
    cutShort.pop_back();
    // Three answers that must be passed over: one a byte short, one of 48 zero bytes and one
    // stamped with time 0.
    const TimePeer tooShort(cutShort), zero(Udp::Datagram(48)), epoch(TimePeer::Stamp(0));
    const TimePeer good(TimePeer::Stamp(kNetworkTime, UINT32_MAX)), spare(TimePeer::Stamp(1));
    // The entry with no numeric port must be skipped as well, without ending the search.
    config.timeServers = {tooShort.address(), zero.address(), epoch.address(),
                          "127.0.0.1:none",   good.address(), spare.address()};

    time.Initialize();
    time.UpdateServerTimeStamp();
    EXPECT_EQ(tooShort.Requests().size(), 1u);
    EXPECT_TRUE(zero.Requests().empty());
    Step(4);
    EXPECT_FALSE(time.IsReady());
    Step();

    EXPECT_TRUE(time.IsReady());
    EXPECT_EQ(time.CurrentUnixTime(), kNetworkTime);
    EXPECT_EQ(QZSecurePlayerPrefs::GetInt("pelm.tm.kdt"), kNetworkTime);
    Udp::Datagram request(48);
    request[0] = 0x1B;
    EXPECT_THAT(good.Requests(), testing::ElementsAre(request));
    // The search ends at the first usable answer, so the last server is never asked.
    EXPECT_TRUE(spare.Requests().empty());
}

TEST_F(NetworkTime, SyncsAgainWithTheFocusAndFallsBackToTheDeviceClock) {
    const TimePeer peer(TimePeer::Stamp(kNetworkTime));
    config.timeServers = {peer.address()};
    const auto comeBack = [&] {
        world.SetFocused(false);
        world.SetFocused(true);
        Step();
    };
    comeBack();
    EXPECT_FALSE(time.IsReady());
    time.Initialize();
    Step();

    // 3e9 does not fit a signed 32-bit int; the network time is used, so the device clock's value
    // does not matter.
    clock.SetUnixSeconds(3e9);
    comeBack();
    EXPECT_EQ(time.CurrentUnixTime(), kNetworkTime);

    // No peer was started for this address, so the manager falls back to the device clock. The
    // stored network time is left alone.
    config.timeServers = {"127.0.0.1:1"};
    clock.SetUnixSeconds(1000);
    comeBack();
    EXPECT_EQ(time.CurrentUnixTime(), 1000);
    EXPECT_EQ(QZSecurePlayerPrefs::GetInt("pelm.tm.kdt"), kNetworkTime);
}

TEST_F(NetworkTime, ATimerResetBeforeTheFirstSyncStartsWithIt) {
    time.ResetTimeStampForKey("chest");
    // The 100 seconds before Initialize do not count, so the full 60 remain. After 45 more, 15 are
    // left; shifting the start back by 20 makes 65 elapsed, and the remainder stops at 0.
    EXPECT_EQ(time.FireTimeWithTimeInterval(60, "chest"), 60);
    clock.Advance(100);
    time.Initialize();
    clock.Advance(45);
    EXPECT_EQ(time.FireTimeWithTimeInterval(60, "chest"), 15);
    time.ShiftTimestampForKey(-20, "chest");
    EXPECT_EQ(time.FireTimeWithTimeInterval(60, "chest"), 0);
    // A key that was never reset counts from zero, so its elapsed time is the whole clock: its
    // start of 1,800,000,000 plus 100 and 45.
    EXPECT_EQ(time.ElapsedTimeForKey("never"), 1'800'000'145);
}

}  // namespace
}  // namespace brivolt
