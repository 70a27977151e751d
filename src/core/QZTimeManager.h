#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/QZSingleton.h"

namespace brivolt {

/// The time by the configured SNTP servers, so that winding the device's clock earns no daily gems. Until
/// a sync has completed, and after one that no server answered, it is the device's own.
///
/// Unix times are 32-bit, as they are stored; they stop at the ends of that range.
class QZTimeManager final : public QZSingleton<QZTimeManager> {
public:
    using Date = std::chrono::sys_time<std::chrono::duration<double>>;
    using LocalDate = std::chrono::local_time<std::chrono::duration<double>>;

    static constexpr int kSecondsPerDay = 86400;

    /// After each completed sync.
    Event<> OnTimeManagerUpdated;

    /// Starts the first sync. From then on there is one whenever the game regains the focus.
    void Initialize();
    /// Starts a sync unless one is running.
    void UpdateServerTimeStamp();
    bool IsReady() const { return _updated; }

    int CurrentUnixTime() const { return DateTimeToUnix(UtcNow()); }
    int CurrentDay() const { return CurrentUnixTime() / kSecondsPerDay; }
    Date UtcNow() const;
    LocalDate Now() const;

    static int DateTimeToUnix(Date date);
    static Date DateTimeFromUnix(int unixTime) { return Date(std::chrono::seconds(unixTime)); }
    static int Saturate(int64_t seconds);

    /// Before the first sync the stamp is put off until then.
    void ResetTimeStampForKey(std::string_view name);
    /// -1 before the first sync. A timer that was never reset counts from 1970.
    int ElapsedTimeForKey(std::string_view name) const;
    void ShiftTimestampForKey(int seconds, std::string_view name);
    /// How much of the interval is still to wait.
    int FireTimeWithTimeInterval(int seconds, std::string_view name) const;

private:
    void OnFocus(bool focused) override;

    Routine SyncRoutine();
    void ProcessNewServerTimestamp(int networkTime, int64_t deviceTime);

    bool _initialized = false;
    bool _updated = false;
    bool _updating = false;
    int64_t _serverTimeDelta = 0;  // network time minus device time, in seconds
    std::vector<std::string> _delayedResetKeys;
};

}  // namespace brivolt
