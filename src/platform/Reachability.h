#pragma once

namespace brivolt {

class Reachability {
public:
    virtual ~Reachability() = default;

    /// Whether the device is connected to a network. Sends nothing, so it cannot promise an answer.
    virtual bool IsInternetReachable() const = 0;
};

}  // namespace brivolt
