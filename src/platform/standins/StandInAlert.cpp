/*
 * Queues alerts in the order shown; Dismiss drops the front one, if any.
 */
#include "platform/standins/StandInAlert.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInAlert::Show(Message message) {
    // Recorded first, since the move below empties the message.
    Record("show", {{"title", message.title}, {"text", message.text}, {"button", message.button}});
    _messages.push_back(std::move(message));
}

void StandInAlert::Dismiss() {
    if (!_messages.empty()) _messages.pop_front();
}

}  // namespace brivolt
