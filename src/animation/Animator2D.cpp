/*
 * Plays threads of steps on one scene object. Each update reads the object's values into the
 * shared channels, lets the threads change them there, writes them back, runs the callbacks and
 * last of all destroys or deactivates the object. Reading afresh means that changes made elsewhere
 * between updates are kept and built upon. Ended threads go to a spare list, from which
 * StartAnimation takes them again. The setters write to the object directly, and those for colour
 * first look up what is drawn.
 */
#include "animation/Animator2D.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Graphic.h"

namespace brivolt::QZ {

void Animator2D::Describe(Fields& fields) {
    fields("animateChildren", animateChildren);
}

void Animator2D::OnCreate() {
    FindGraphics();
}

// Also run by the operations that need it, which may be called on an object that was never active.
void Animator2D::FindGraphics() {
    // The search is made once, so a Graphic or SpriteRenderer added to the object later is not
    // picked up.
    if (std::exchange(_graphicsFound, true)) return;
    uiObject = Object().Rectangle() != nullptr;
    if (uiObject) {
        graphic = Object().FindComponent<Graphic>();
    } else {
        spriteRenderer = Object().FindComponent<SpriteRenderer>();
    }
    // Gives UpdateColor a real colour to compare with, and FadeTo by alpha its red, green and
    // blue.
    ReadObjectData();
}

Animator2D& Animator2D::Activate(bool activate) {
    Object().SetActive(activate);
    return *this;
}

Animator2D& Animator2D::SetPosition(Vec2 position) {
    if (RectTransform* rectangle = Object().Rectangle()) {
        rectangle->SetAnchoredPosition(position);
    } else {
        // Keeps the depth, which the two-dimensional position does not carry.
        Object().SetLocalPosition({position, Object().LocalPosition().z});
    }
    return *this;
}

Animator2D& Animator2D::SetScale(Vec3 scale) {
    Object().SetLocalScale(Vec2(scale));
    return *this;
}

Animator2D& Animator2D::SetRotation(float degrees) {
    Object().SetLocalRotation(degrees);
    return *this;
}

Animator2D& Animator2D::SetColor(Color color) {
    FindGraphics();
    UpdateColor(color);
    return *this;
}

Animator2D& Animator2D::SetOpacity(float alpha) {
    FindGraphics();
    UpdateColor(mainColor.WithAlpha(alpha));
    return *this;
}

// Drops from the end, so that erase has no later threads to shift.
Animator2D& Animator2D::StopAllAnimations() {
    while (IsAnimating()) Drop(animationsThreads.size() - 1);
    return *this;
}

Animation2DThread& Animator2D::StartAnimation(bool resetPrevious) {
    FindGraphics();
    if (resetPrevious) StopAllAnimations();
    if (_spareThreads.empty()) _spareThreads.push_back(std::make_unique<Animation2DThread>(_channels));

    // The thread itself lives on the heap, so the returned reference stays valid when either
    // vector grows or shrinks. Spares stay with this animator, as each thread refers to its
    // _channels.
    Animation2DThread& thread = *animationsThreads.emplace_back(std::move(_spareThreads.back()));
    _spareThreads.pop_back();
    // Until here a reused thread still holds its old steps.
    thread.Restart(animationThreadID++);
    return thread;
}

void Animator2D::Drop(std::size_t threadIndex) {
    _spareThreads.push_back(std::move(animationsThreads[threadIndex]));
    animationsThreads.erase(animationsThreads.begin() + static_cast<std::ptrdiff_t>(threadIndex));
}

void Animator2D::Update(float dt) {
    if (!IsAnimating()) return;
    ReadObjectData();

    SelfAction pending = SelfAction::None;
    // Releases the callbacks of the last running update, along with whatever they captured.
    _callbacks.clear();
    // Backwards, because Drop erases at i and the threads still to be visited must keep their
    // places. The newest thread goes first, so a self action from an older thread replaces one
    // from a newer thread in the same frame.
    for (std::size_t i = animationsThreads.size(); i-- > 0;) {
        Animation2DThread& thread = *animationsThreads[i];
        thread.UpdateAnimations(dt);
        std::ranges::move(thread.actions, std::back_inserter(_callbacks));
        thread.actions.clear();
        if (thread.selfAction != SelfAction::None)
            pending = std::exchange(thread.selfAction, SelfAction::None);
        // This also takes out a thread that was given no steps, so a chain needs its first step
        // before the next update.
        if (!thread.activeAnimation()) Drop(i);
    }
    WriteObjectData();

    // Only now, so that a callback may do as it likes with the threads and the object.
    for (const auto& callback : _callbacks) callback();
    if (pending == SelfAction::Destroy) Object().Destroy();
    if (pending == SelfAction::Deactivate) Object().SetActive(false);
}

void Animator2D::ReadObjectData() {
    const SceneObject& object = Object();
    const Vec2 position = uiObject ? object.Rectangle()->AnchoredPosition() : Vec2(object.LocalPosition());
    const Vec2 size = uiObject ? object.Rectangle()->SizeDelta() : Vec2(0);
    // With neither component, mainColor keeps its last value, which can still be animated for the
    // children.
    if (graphic) mainColor = graphic->color();
    if (spriteRenderer) mainColor = spriteRenderer->color();

    // The angle is wrapped to lie from 0 up to 360: -30 is read as 330.
    _channels = {.position = {position.x, position.y},
                 .scale = {object.LocalScale().x, object.LocalScale().y},
                 .size = {size.x, size.y},
                 .color = {mainColor.r, mainColor.g, mainColor.b, mainColor.a},
                 .rotation = {glm::mod(object.LocalRotation(), 360.0f)}};
}

void Animator2D::WriteObjectData() {
    const auto& [position, scale, size, color, rotation] = _channels;
    Object().SetLocalRotation(rotation[0]);
    Object().SetLocalScale({scale[0], scale[1]});
    // mainColor was read in this same update, so a colour that no thread has changed is not
    // written again.
    UpdateColor({color[0], color[1], color[2], color[3]});
    SetPosition({position[0], position[1]});
    if (uiObject) Object().Rectangle()->SetSizeDelta({size[0], size[1]});
}

void Animator2D::UpdateColor(Color newColor) {
    const Vec4 change(newColor.r - mainColor.r, newColor.g - mainColor.g, newColor.b - mainColor.b,
                      newColor.a - mainColor.a);
    // Compares the squared length of the change: 0.001 in one component gives 1e-6 and is applied,
    // 0.000001 gives 1e-12 and is not. Without this test, every running animation would recolour
    // the object in each frame, and with animateChildren everything below it.
    if (glm::dot(change, change) < 9.9999994e-11f) return;

    // Must come before the children, as WriteObjectColor paints with mainColor.
    mainColor = newColor;
    if (graphic) graphic->SetColor(newColor);
    if (spriteRenderer) spriteRenderer->SetColor(newColor);
    if (animateChildren) {
        for (const auto& child : Object().Children()) WriteObjectColor(*child);
    }
    // Lets a FadeTo by alpha, chained right after SetColor, keep the new red, green and blue.
    _channels.color = {newColor.r, newColor.g, newColor.b, newColor.a};
}

// The component looked for depends on the animator's own object, not on the child. A child without
// one is passed over, but its children are still visited.
void Animator2D::WriteObjectColor(const SceneObject& object) const {
    if (uiObject) {
        if (auto* drawn = object.FindComponent<Graphic>()) drawn->SetColor(mainColor);
    } else {
        if (auto* drawn = object.FindComponent<SpriteRenderer>()) drawn->SetColor(mainColor);
    }
    for (const auto& child : object.Children()) WriteObjectColor(*child);
}

}  // namespace brivolt::QZ
