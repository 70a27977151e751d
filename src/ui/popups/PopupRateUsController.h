#pragma once

#include "ui/popups/Links.h"
#include "ui/popups/PopupController.h"

namespace brivolt {

/// Asks for a rating where the platform has no review dialog of its own.
class PopupRateUsController final : public PopupController {
public:
    void Describe(Fields& fields) override {
        PopupController::Describe(fields);
        DescribeButton(fields, "btnRateUsPressed", [this] { btnRateUsPressed(); });
    }

    PopupType type() const override { return PopupType::RateUs; }

    void btnRateUsPressed() {
        if (OpenStorePage()) btnClosePressed();
    }
};

}  // namespace brivolt
