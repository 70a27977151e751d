#pragma once

#include "platform/Clock.h"

namespace brivolt {

class SystemClock final : public Clock {
public:
    SystemClock();

    double RealSeconds() const override;
    double UnixSeconds() const override;
    int UtcOffsetSeconds() const override;

private:
    double _start;  // counted from here, real time stays small enough for a float
};

}  // namespace brivolt
