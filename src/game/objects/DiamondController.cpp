/*
 * Plays a short run of sprites over the diamond, again and again. Update moves the frame on and
 * counts the cooldown down even while the effect plays, so the 2 to 3 seconds run from one start
 * to the next.
 */
#include "game/objects/DiamondController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"

namespace brivolt {
namespace {

constexpr float kFramesPerSecond = 20;

float DrawCooldown() {
    return Random::Range(2.0f, 3.0f);
}

}  // namespace

void DiamondController::Describe(Fields& fields) {
    fields("effect", _effect);
    fields("effectSpriteRenderer", _effectSpriteRenderer);
    fields("effectSprites", _effectSprites);
}

void DiamondController::Start() {
    _effectCooldown = DrawCooldown();
}

void DiamondController::Update(float dt) {
    if (_effect->IsActive()) {
        // At 60 updates a second this adds a third of a frame, so each sprite stays for about
        // three updates.
        _effectFrame += kFramesPerSecond * dt;
        ShowFrame();
    }
    _effectCooldown -= dt;
    if (_effectCooldown > 0) return;
    _effectCooldown = DrawCooldown();
    _effectFrame = 0;
    ShowFrame();
}

void DiamondController::ShowFrame() {
    const auto frame = static_cast<std::size_t>(_effectFrame);
    // Past the last sprite the effect hides itself, which also stops Update from advancing the
    // frame. With no sprites it never shows.
    _effect->SetActive(frame < _effectSprites.size());
    if (_effect->IsActive()) _effectSpriteRenderer->SetSprite(_effectSprites[frame]);
}

}  // namespace brivolt
