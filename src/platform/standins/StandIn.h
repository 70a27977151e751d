#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/Config.h"
#include "platform/standins/Answers.h"
#include "platform/standins/Journal.h"

namespace brivolt {

/// The base of the local stand-ins for services that only a phone has. One behaves as its service would,
/// sends nothing anywhere, and writes each call into the journal.
class StandIn {
public:
    struct Context {
        const Config::StandIns& settings;
        Journal& journal;
        Answers& answers;
    };

protected:
    StandIn(const Context& context, std::string_view service) : _context(context), _service(service) {}
    ~StandIn() = default;

    const Config::StandIns& settings() const { return _context.settings; }
    Answers& answers() const { return _context.answers; }

    void Record(std::string_view call) const { _context.journal.Record(_service, call); }
    void Record(std::string_view call, const nlohmann::ordered_json& arguments) const {
        _context.journal.Record(_service, call, arguments);
    }

private:
    Context _context;
    std::string_view _service;
};

}  // namespace brivolt
