// The column of weapon buttons. Each weapon that has shots takes the next slot from the bottom, in the order
// of the buttons' list; when one runs out, those after it move down to close the gap.

#include "ui/hud/GameHudController.h"

#include <string>

#include "animation/Animator2D.h"
#include "ui/hud/ButtonBulletsController.h"
#include "ui/hud/ButtonOfferController.h"
#include "ui/screens/SlideIn.h"

namespace brivolt {
namespace {

using QZ::Animator2D;
using QZ::Easing;

constexpr float kSlideStagger = 0.1f;  // per place in the buttons' list
constexpr float kColumnMoveTime = 0.2f;
constexpr int kMostShotsShown = 99;
constexpr Vec2 kLeft{-1, 0};

float WidthOf(const Component& button) {
    return button.Object().Rectangle()->Size().x;
}

/// Just out of sight to the right, at the height of its slot.
void Park(const ButtonBulletsController& button, Vec2 slot) {
    Animator2D::Of(button).StopAllAnimations().SetPosition({WidthOf(button), slot.y});
}

std::string ShotsLabel(int value) {
    return value >= 0 && value <= kMostShotsShown ? std::to_string(value) : "99+";
}

}  // namespace

void GameHudController::ParkColumn() const {
    int slot = 0;
    for (ButtonBulletsController* button : _buttons) {
        if (button->inColumn()) {
            Park(*button, Slot(slot++));
        } else {
            Animator2D::Of(*button).StopAllAnimations().Activate(false);
        }
    }
}

// Staggered by the place in the list, not in the column, so that each weapon comes in at a moment of its own.
void GameHudController::SlideColumnIn() const {
    int slot = 0;
    for (int index = 0; index < std::ssize(_buttons); ++index) {
        const ButtonBulletsController& button = *_buttons[index];
        if (!button.inColumn()) continue;
        Animator2D::Of(button).StopAllAnimations();
        SlideIn(button, Slot(slot++), bounds * kLeft, static_cast<float>(index) * kSlideStagger);
    }
}

void GameHudController::UpdateBulletValue(WeaponType weaponType, int value, bool animated) {
    if (ButtonBulletsController* button = GetButtonByWeaponType(weaponType)) {
        button->SetBullets(ShotsLabel(value));
        if (value != 0 && !button->inColumn()) ShowInColumn(*button, animated);
        if (value == 0 && button->inColumn()) RemoveFromColumn(*button, animated);
    }
    Offer().HideButton();
}

// More buttons than slots continue the column at the spacing of its last two slots.
Vec2 GameHudController::Slot(int index) const {
    const int count = static_cast<int>(buttonsPositions.size());
    if (index < count) return buttonsPositions[index];
    const Vec2 last = buttonsPositions.back();
    const Vec2 step = count > 1 ? last - buttonsPositions[count - 2] : Vec2{};
    return last + static_cast<float>(index - count + 1) * step;
}

void GameHudController::ShowInColumn(ButtonBulletsController& button, bool animated) {
    button.SetInColumn(true);
    // It may still be on its way out, which must not end by hiding it.
    Animator2D::Of(button).StopAllAnimations().Activate();
    if (!animated) {
        MoveColumnToSlots(nullptr, false);
        return;
    }
    Park(button, Slot(SlotOf(button)));
    SlideIn(button, Slot(SlotOf(button)), bounds * kLeft,
            static_cast<float>(IndexOf(button)) * kSlideStagger);
    MoveColumnToSlots(&button, true);
}

void GameHudController::RemoveFromColumn(ButtonBulletsController& button, bool animated) {
    button.SetInColumn(false);
    Animator2D& animator = Animator2D::Of(button).StopAllAnimations();
    if (animated) {
        const Vec2 at = button.Object().Rectangle()->AnchoredPosition();
        animator.StartAnimation()
            .MoveTo(at + Vec2(WidthOf(button), 0), kColumnMoveTime, Easing::easeIn)
            .Deactivate();
    } else {
        animator.Activate(false);
    }
    MoveColumnToSlots(nullptr, animated);
}

// Each goes to its own slot, counted afresh, rather than to where the one before it stood: that one may be
// sliding still, and the column would keep its gap or overlap for good.
void GameHudController::MoveColumnToSlots(const ButtonBulletsController* except, bool animated) const {
    int slot = 0;
    for (const ButtonBulletsController* button : _buttons) {
        if (!button->inColumn()) continue;
        const Vec2 target = Slot(slot++);
        if (button == except) continue;
        Animator2D& animator = Animator2D::Of(*button).StopAllAnimations();
        if (animated) {
            animator.StartAnimation().MoveTo(target, kColumnMoveTime, Easing::easeIn);
        } else {
            animator.SetPosition(target);
        }
    }
}

int GameHudController::SlotOf(const ButtonBulletsController& button) const {
    int slot = 0;
    for (const ButtonBulletsController* other : _buttons) {
        if (other == &button) return slot;
        if (other->inColumn()) ++slot;
    }
    return slot;
}

int GameHudController::IndexOf(const ButtonBulletsController& button) const {
    const auto found = std::ranges::find(_buttons, &button, [](const auto& handle) { return handle.Get(); });
    return static_cast<int>(found - _buttons.begin());
}

}  // namespace brivolt
