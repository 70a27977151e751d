/*
 * Fills the alert dialog from the current message and dismisses that message on closing. Both the
 * button and the back key go through DialogView::Close, which calls OnClosed.
 */
#include "app/standins/AlertView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/PerWorld.h"
#include "platform/standins/StandIns.h"

namespace brivolt {

void AlertView::Describe(Fields& fields) {
    DialogView::Describe(fields);
    fields("title", _title);
    fields("text", _text);
    fields("button", _button);
    fields.Action("alertOk", [this] { Close(); });
}

void AlertView::Start() {
    // Relies on there being a current message: Screens creates this view only while there is one.
    const NativeAlert::Message& message = *Service<StandIns>().alert.current();
    _title->SetText(message.title);
    _text->SetText(message.text);
    _button->SetText(message.button);
}

void AlertView::OnClosed() {
    Service<StandIns>().alert.Dismiss();
}

}  // namespace brivolt
