/*
 * Lays out a tree of objects one axis at a time. For each axis, elements first work out their
 * wishes from the leaves up, then controllers apply sizes from the root down. Widths are finished
 * before heights are calculated, because the height of a wrapped text depends on its width.
 * Controllers can read the combined wish of an object through LayoutWish::Of.
 */
#include "engine/widgets/Layout.h"

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {
namespace {

template <class Role, class Visitor>
void ForEach(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.Components()) {
        auto* role = dynamic_cast<Role*>(component.get());
        if (role && component->IsEnabled()) visit(*role);
    }
}

std::optional<float> Ask(const SceneObject& object, float (LayoutElement::*question)() const) {
    std::optional<std::pair<int, float>> best;
    ForEach<LayoutElement>(object, [&](const LayoutElement& element) {
        // Pairs compare by priority first and by value on a tie: (0, 120) beats (0, 80), and (1,
        // 50) beats both.
        const std::pair answer(element.LayoutPriority(), (element.*question)());
        if (answer.second >= 0 && (!best || answer > *best)) best = answer;
    });
    return best ? std::optional(best->second) : std::nullopt;
}

void CalculateInputs(const SceneObject& object, Axis axis) {
    for (const auto& child : object.Children()) {
        if (child->IsActive()) CalculateInputs(*child, axis);
    }
    ForEach<LayoutElement>(object, [axis](LayoutElement& element) {
        axis == kHorizontal ? element.CalculateLayoutInputHorizontal()
                            : element.CalculateLayoutInputVertical();
    });
}

void SetLayouts(const SceneObject& object, Axis axis) {
    // The object goes before its children, so their controllers see the size it has just given
    // them.
    ForEach<LayoutController>(object, [axis](LayoutController& controller) { controller.SetLayout(axis); });
    for (const auto& child : object.Children()) {
        if (child->IsActive()) SetLayouts(*child, axis);
    }
}

}  // namespace

LayoutWish LayoutWish::Of(const SceneObject& object, Axis axis) {
    using E = LayoutElement;
    const bool wide = axis == kHorizontal;
    const std::optional<float> preferred = Ask(object, wide ? &E::PreferredWidth : &E::PreferredHeight);
    const float own = object.GetComponent<RectTransform>().Size()[axis];
    // With a preferred size but no minimum, the object may shrink to 0; with neither, its present
    // size serves as both. The maximum below keeps preferred from falling under min: 80 and 50
    // become 80 and 80.
    const float min = Ask(object, wide ? &E::MinWidth : &E::MinHeight).value_or(preferred ? 0 : own);
    return {min, std::max(min, preferred.value_or(own)),
            Ask(object, wide ? &E::FlexibleWidth : &E::FlexibleHeight).value_or(0)};
}

void RebuildLayout(const SceneObject& object) {
    for (const Axis axis : {kHorizontal, kVertical}) {
        CalculateInputs(object, axis);
        SetLayouts(object, axis);
    }
}

}  // namespace brivolt
