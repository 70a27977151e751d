#pragma once

#include "app/standins/DialogView.h"
#include "engine/widgets/Text.h"

namespace brivolt {

/// Shows the stand-in alert's current message.
class AlertView final : public DialogView {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnClosed() override;

    Handle<Text> _title;
    Handle<Text> _text;
    Handle<Text> _button;
};

}  // namespace brivolt
