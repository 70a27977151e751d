// An SNTP request is 48 bytes, all zero but the first.
#include "core/QZTimeManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/QZSecurePlayerPrefs.h"
#include "core/SntpAnswer.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Strings.h"
#include "platform/Udp.h"

namespace brivolt {
namespace {

// The wait for one server. The query blocks its frame, so this is also about the longest hitch
// that a silent server causes.
constexpr std::chrono::milliseconds SERVER_TIMEOUT{200};
constexpr uint16_t kSntpPort = 123;
constexpr std::array<uint8_t, kSntpPacketSize> kSntpRequest = {0x1B};  // no leap warning, version 3, client

constexpr const char* kLatestNetworkTimeKey = "pelm.tm.kdt";

std::string TimerKey(std::string_view name) {
    return std::string("pelm.tm.kts").append(name);
}

QZTimeManager::Date DeviceNow() {
    return QZTimeManager::Date(std::chrono::duration<double>(Service<Clock>().UnixSeconds()));
}

int DeviceUnixTime() {
    return QZTimeManager::DateTimeToUnix(DeviceNow());
}

/// `server` is "host" or "host:port".
std::optional<int> AskForUnixTime(std::string_view server) {
    const size_t colon = server.rfind(':');
    // A port that is no number or does not fit 16 bits, as in "host:70000", leaves this empty, and
    // the server is skipped.
    const auto port =
        colon == std::string_view::npos ? kSntpPort : ParseInteger<uint16_t>(server.substr(colon + 1));
    if (!port) return std::nullopt;
    // Without a colon the position is npos, and substr then keeps the whole text as the host.
    const auto answer =
        Service<Udp>().Exchange(std::string(server.substr(0, colon)), *port, kSntpRequest, SERVER_TIMEOUT);
    return answer ? ReadSntpAnswer(*answer) : std::nullopt;
}

}  // namespace

void QZTimeManager::Initialize() {
    _initialized = true;
    UpdateServerTimeStamp();
}

void QZTimeManager::OnFocus(bool focused) {
    // Gaining the focus before Initialize must not start a sync.
    if (focused && _initialized) UpdateServerTimeStamp();
}

void QZTimeManager::UpdateServerTimeStamp() {
    // The exchange sets the flag and tells whether it was already set, so a second call during a
    // sync does nothing. ProcessNewServerTimestamp clears it.
    if (!std::exchange(_updating, true)) StartRoutine(SyncRoutine());
}

// A query blocks, so there is at most one in a frame.
Routine QZTimeManager::SyncRoutine() {
    std::optional<int> networkTime;
    int64_t deviceTime = 0;
    for (const std::string& server : Service<Config>().timeServers) {
        networkTime = AskForUnixTime(server);
        // Read right after the answer and before the frame is yielded, so that the wait for the
        // next frame does not enter the difference.
        deviceTime = static_cast<int64_t>(Service<Clock>().UnixSeconds());
        co_await NextFrame();
        if (networkTime) break;
    }
    // When no server answered, both times are the device's, which makes the difference 0.
    if (!networkTime) deviceTime = networkTime.emplace(DeviceUnixTime());
    ProcessNewServerTimestamp(*networkTime, deviceTime);
}

void QZTimeManager::ProcessNewServerTimestamp(int networkTime, int64_t deviceTime) {
    // The stored value only moves forward: it is the latest time that a sync has produced.
    if (QZSecurePlayerPrefs::GetInt(kLatestNetworkTimeKey) < networkTime) {
        QZSecurePlayerPrefs::SetInt(kLatestNetworkTimeKey, networkTime);
    }
    // With network time 1000 and device time 940 this is 60, which UtcNow adds to the device's
    // clock.
    _serverTimeDelta = networkTime - deviceTime;
    QZSecurePlayerPrefs::Save();
    // This and the difference must be set before the loop below. Otherwise ResetTimeStampForKey
    // would queue the names again, or stamp them with the old difference.
    _updated = true;
    _updating = false;
    for (const std::string& name : std::exchange(_delayedResetKeys, {})) ResetTimeStampForKey(name);
    OnTimeManagerUpdated.Raise();
}

QZTimeManager::Date QZTimeManager::UtcNow() const {
    return DeviceNow() + std::chrono::seconds(_serverTimeDelta);
}

QZTimeManager::LocalDate QZTimeManager::Now() const {
    return LocalDate(UtcNow().time_since_epoch() + std::chrono::seconds(Service<Clock>().UtcOffsetSeconds()));
}

int QZTimeManager::DateTimeToUnix(Date date) {
    // Clamped before the cast, since casting a double outside the range of int is undefined. The
    // fraction is dropped.
    return static_cast<int>(std::clamp<double>(date.time_since_epoch().count(), INT32_MIN, INT32_MAX));
}

int QZTimeManager::Saturate(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

void QZTimeManager::ResetTimeStampForKey(std::string_view name) {
    if (!_updated) {
        _delayedResetKeys.emplace_back(name);
        return;
    }
    QZSecurePlayerPrefs::SetInt(TimerKey(name), CurrentUnixTime());
    QZSecurePlayerPrefs::Save();
}

int QZTimeManager::ElapsedTimeForKey(std::string_view name) const {
    if (!_updated) return -1;
    // With no stamp the start counts as 1970, so any ordinary interval has long passed.
    if (!QZSecurePlayerPrefs::HasKey(TimerKey(name))) return DeviceUnixTime();
    // Subtracted in 64 bits, because two 32-bit times can lie further apart than an int holds.
    return Saturate(int64_t{CurrentUnixTime()} - QZSecurePlayerPrefs::GetInt(TimerKey(name)));
}

void QZTimeManager::ShiftTimestampForKey(int seconds, std::string_view name) {
    const std::string key = TimerKey(name);
    if (!QZSecurePlayerPrefs::HasKey(key)) return;
    // A positive shift moves the stamp later and so lengthens the wait.
    QZSecurePlayerPrefs::SetInt(key, Saturate(int64_t{QZSecurePlayerPrefs::GetInt(key)} + seconds));
}

int QZTimeManager::FireTimeWithTimeInterval(int seconds, std::string_view name) const {
    const int elapsed = ElapsedTimeForKey(name);
    if (elapsed == -1) return seconds;
    // For an interval of 3600, 600 elapsed leaves 3000 and 4000 elapsed leaves 0. A stamp 100
    // seconds ahead gives -100 elapsed and leaves 3700.
    return elapsed < seconds ? Saturate(int64_t{seconds} - elapsed) : 0;
}

}  // namespace brivolt
