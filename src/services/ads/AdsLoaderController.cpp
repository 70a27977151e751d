/*
 * Turns the spinner of the loading overlay and brings in its close button after a delay. A press
 * on the button is announced through OnClosedManually before the overlay destroys itself.
 */
#include "services/ads/AdsLoaderController.h"

#include <cstdint>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace brivolt {
namespace {

constexpr float kCloseButtonDelay = 5;
constexpr int kSpinnerStepsPerSecond = 10;
constexpr int kSpinnerStepsPerTurn = 12;

}  // namespace

void AdsLoaderController::Describe(Fields& fields) {
    fields("btnClose", _btnClose);
    fields("imgSpinner", _imgSpinner);
    fields.Action("BtnClosePressed", [this] { BtnClosePressed(); });
}

void AdsLoaderController::Start() {
    _btnClose->SetActive(false);
    Tween::After(Object(), kCloseButtonDelay, [this] { ShowBtnClose(); });
}

void AdsLoaderController::Update(float) {
    if (!_imgSpinner->IsActive()) return;
    // At 10 steps a second and 12 a turn, a turn takes 1.2 seconds. At time 1.5 the step is 15 %
    // 12 = 3, which gives -90 degrees.
    const auto step = static_cast<std::int64_t>(Time::Now() * kSpinnerStepsPerSecond) % kSpinnerStepsPerTurn;
    _imgSpinner->SetLocalRotation(-360.0f / kSpinnerStepsPerTurn * static_cast<float>(step));
}

void AdsLoaderController::BtnClosePressed() {
    // Raised before closing, because AdsManager finishes the request only while its handle to this
    // overlay still holds.
    OnClosedManually.Raise(_adsType);
    Close();
}

}  // namespace brivolt
