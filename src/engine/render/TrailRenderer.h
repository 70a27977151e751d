#pragma once

#include <vector>

#include "engine/render/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace brivolt {

/// A ribbon along the way the object has lately come. Its sprite lies with its left edge at the object.
class TrailRenderer : public Drawable {
public:
    /// In world units, from 0 at the object to 1 at the tail.
    const Curve<float>& widthCurve() const { return _widthCurve; }
    Curve<float>& widthCurve() { return _widthCurve; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }

    void Clear() { _points.clear(); }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    SpritePtr _sprite;
    float _time = 0.2f;  // seconds that a point stays
    Curve<float> _widthCurve{0.2f};
    Color _startColor;
    std::optional<Color> _endColor;  // without one, the start colour fades out

    std::vector<Point> _points;  // oldest first
};

}  // namespace brivolt
