/*
 * Gives dialogs their entrance and a single way to close; derived views add their content in
 * Describe and their farewell in OnClosed.
 */
#include "app/standins/DialogView.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace brivolt {
namespace {

constexpr float kPopFromScale = 0.9f;
constexpr float kPopSeconds = 0.15f;

}  // namespace

void DialogView::Describe(Fields& fields) {
    fields("panel", _panel);
}

void DialogView::OnCreate() {
    _panel->SetLocalScale(kPopFromScale);
    // Real time lets the panel finish its entrance even while game time stands still.
    Tween::Scale(*_panel, 1, kPopSeconds).With(TweenCurve::OutCubic).InRealTime();
}

void DialogView::Close() {
    // A tap and the back key may both close the dialog in one frame; OnClosed must run just once.
    if (Object().IsDoomed()) return;
    Object().Destroy();
    OnClosed();
}

}  // namespace brivolt
