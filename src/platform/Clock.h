#pragma once

namespace brivolt {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some moment before the launch. Never runs backwards.
    virtual double RealSeconds() const = 0;

    /// The device's wall clock, in seconds since 1970 UTC. The player may set it to anything.
    virtual double UnixSeconds() const = 0;

    /// How far local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;
};

/// A clock that moves only when told to, for the driver and the tests.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double unixSeconds) : _start(unixSeconds) {}

    void Advance(double seconds) { _elapsed += seconds; }
    void SetUnixSeconds(double unixSeconds) { _start = unixSeconds - _elapsed; }

    double RealSeconds() const override { return _elapsed; }
    double UnixSeconds() const override { return _start + _elapsed; }
    int UtcOffsetSeconds() const override { return 0; }

private:
    double _start;
    double _elapsed = 0;
};

}  // namespace brivolt
