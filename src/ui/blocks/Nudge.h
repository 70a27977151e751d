#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace brivolt {

/// Keeps a pointing hand moving between its parent's anchor and an offset from there.
class Nudge final : public Component {
public:
    void Describe(Fields& fields) override { fields("offset", _offset); }

private:
    static constexpr float kPeriod = 0.9f;

    void Update(float dt) override {
        _time = std::fmod(_time + dt, kPeriod);
        Object().Rectangle()->SetAnchoredPosition(_offset * std::sin(kPi * _time / kPeriod));
    }

    Vec2 _offset{};
    float _time = 0;
};

}  // namespace brivolt
