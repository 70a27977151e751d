#pragma once

#include <functional>

namespace brivolt {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;

    /// `done` runs later, on the main thread.
    virtual void Initialize(std::function<void()> done) = 0;

    virtual void ReportAppActivation() = 0;
};

}  // namespace brivolt
