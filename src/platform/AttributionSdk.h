/*
 * Defines what an attribution service takes: a start with an app token and environment, then
 * custom events and ad revenue records, none of which return a result.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brivolt {

/// The service that learns what an installation earns. Tracking is safe from any thread.
class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };

    struct CustomEvent {
        std::string token;
        double revenue = 0;
        std::string currency;
        // A list of pairs, so order is kept and a repeated key is not merged.
        std::vector<std::pair<std::string, std::string>> callbackParameters;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        // No value means that no placement is known, which differs from an empty name.
        std::optional<std::string> placement;
    };

    virtual ~AttributionSdk() = default;

    virtual void Start(std::string_view appToken, Environment environment) = 0;
    virtual void TrackEvent(const CustomEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace brivolt
