#pragma once

// The journal holds what the stand-ins were handed, one JSON object to a line:
//
//     {"service":"gameServices","call":"reportScore","score":1}
//
// The members after "service" and "call" are the call's arguments. Keys and tokens are never among them.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brivolt {

/// Safe to write from any thread.
class Journal {
public:
    virtual ~Journal() = default;

    void Record(std::string_view service, std::string_view call);
    void Record(std::string_view service, std::string_view call, const nlohmann::ordered_json& arguments);

private:
    virtual void Append(std::string_view line) = 0;
};

}  // namespace brivolt
