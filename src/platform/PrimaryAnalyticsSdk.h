#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brivolt {

/// The analytics service that takes events with typed parameters.
class PrimaryAnalyticsSdk {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };

    /// The one status of the dependency check after which the service can be used.
    static constexpr std::string_view kAvailable = "Available";

    virtual ~PrimaryAnalyticsSdk() = default;

    /// Answers later, on the main thread, with the name of a status.
    virtual void CheckDependencies(std::function<void(std::string_view)> done) = 0;

    /// Answers on a worker thread, and not at all when it fails.
    virtual void FetchAppInstanceId(std::function<void(std::string)> fetched) = 0;

    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};

}  // namespace brivolt
