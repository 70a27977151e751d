#pragma once

#include <string_view>

namespace brivolt {

/// The analytics service that takes events as JSON text.
class SecondaryAnalyticsSdk {
public:
    virtual ~SecondaryAnalyticsSdk() = default;

    /// With the flag set, a first activation counts as an update of an earlier installation, not as a new
    /// one.
    virtual void Activate(std::string_view key, bool firstActivationIsUpdate) = 0;

    virtual void ReportEvent(std::string_view name, std::string_view json) = 0;
};

}  // namespace brivolt
