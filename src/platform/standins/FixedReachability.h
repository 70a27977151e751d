/*
 * Answers the reachability question with the value given at construction, which never changes
 * afterwards.
 */
#pragma once

#include "platform/Reachability.h"

namespace brivolt {

class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(bool reachable) : _reachable(reachable) {}

    bool IsInternetReachable() const override { return _reachable; }

private:
    bool _reachable;
};

}  // namespace brivolt
