#pragma once

#include <deque>

#include "platform/NativeAlert.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInAlert final : public NativeAlert, private StandIn {
public:
    explicit StandInAlert(const Context& context) : StandIn(context, "alert") {}

    void Show(Message message) override;

    /// The one on the screen, or null. Any others wait behind it.
    const Message* current() const { return _messages.empty() ? nullptr : &_messages.front(); }
    void Dismiss();

private:
    std::deque<Message> _messages;
};

}  // namespace brivolt
