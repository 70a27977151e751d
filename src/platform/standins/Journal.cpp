/*
 * Builds one JSON object per call, service and call first, and passes its text to Append.
 */
#include "platform/standins/Journal.h"

#include <nlohmann/json.hpp>

namespace brivolt {

using nlohmann::ordered_json;

void Journal::Record(std::string_view service, std::string_view call) {
    Record(service, call, ordered_json::object());
}

void Journal::Record(std::string_view service, std::string_view call, const ordered_json& arguments) {
    ordered_json entry{{"service", service}, {"call", call}};
    entry.update(arguments);
    // No indent keeps the entry on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    Append(entry.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

}  // namespace brivolt
