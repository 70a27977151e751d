// The line is drawn entirely in circles: a dense trail from the head to the anchor, and the dots of the
// sight.

#include "game/aiming/GooLineController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AssetError.h"
#include "engine/scene/Scene.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {
namespace {

// Sets the dots apart in depth from the trail, which lies at 0.
constexpr float kSightZ = -0.7f;
// Opacity per second, so a full fade takes a tenth of a second.
constexpr float kSightFadeSpeed = 10;
constexpr float kCrawlSpeed = 0.7f;
constexpr float kFieldBottom = -15;

/// A tie goes to the even one.
int Nearest(float value) {
    return static_cast<int>(std::lrint(value));
}

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Makes the circles once, hidden, for the drawing methods to show and hide by index.
std::vector<GooLineController::CircleVisual> GooLineController::MakeCircles(int count) {
    if (!_circleTemplate) throw AssetError("the aiming line has no circleTemplate");
    std::vector<CircleVisual> circles;
    for (int i = 0; i < count; ++i) {
        SceneObject& circle = Scene::Instantiate(*_circleTemplate, &Object());
        circle.SetActive(false);
        circles.push_back({circle, circle.GetComponent<SpriteRenderer>()});
    }
    return circles;
}

// Relies on `visible` being the number shown by the last draw, and on the caller having shown
// those below `first`. Going from 12 to 9 hides indices 9 to 11; going from 9 to 12 hides nothing
// and just records the new count.
void GooLineController::HideFrom(int first, std::vector<CircleVisual>& circles, int& visible) {
    for (int i = first; i < visible; ++i) circles[i].gameObject->SetActive(false);
    visible = first;
}

void GooLineController::DrawTrail() {
    const int count = std::clamp(Nearest(_distance * static_cast<float>(_samplingRate)), 0,
                                 static_cast<int>(_circlesAll.size()));
    const float slack = 1 - _distance / _maxDistance;
    // With no trail to draw, the last value is kept, because the sight still sizes its dots by it
    // while fading out.
    if (count > 0) _beginScale = Lerp(_minBeginScale, _maxBeginScale, slack);
    const float waistScale = Lerp(_minMidScale, _maxMidScale, slack);
    const int waist = Nearest(_middleFactor * static_cast<float>(count + 1));

    // Full size at the head, narrowest at the waist, wider again at the anchor.
    for (int i = 1; i <= count; ++i) {
        // Neither division can be by zero: the first needs waist >= i >= 1, the second count >= i
        // > waist. With 9 circles and the waist at 5, circle 1 gets 0.8, circle 5 gets 0 and
        // circle 9 gets 1; squaring keeps the line thin for longer around the waist.
        const float fromWaist = i <= waist ? Share(waist - i, waist) : Share(i - waist, count - waist);
        SceneObject& circle = *_circlesAll[i - 1].gameObject;
        circle.SetLocalPosition({_direction * _distance * Share(i, count), 0});
        circle.SetLocalScale(Lerp(waistScale, i <= waist ? 1 : _beginScale, fromWaist * fromWaist));
        circle.SetActive(true);
    }
    HideFrom(count, _circlesAll, _visibleBackCircles);
}

void GooLineController::DrawSight(float dt) {
    _sightOpacity = Clamp01(_sightOpacity + (_sightVisible ? dt : -dt) * kSightFadeSpeed);
    // Clamping yields exactly 0, so the comparison is reliable. Resetting the offset makes the
    // next sight start with its first dot at size zero.
    if (_sightOpacity == 0) {
        _firstSightCircleOffset = 0;
        HideFrom(0, _circlesSight, _visibleSightCircles);
        return;
    }

    // A stronger pull shows more dots, reaching further.
    const float dots = 4 + 4 * Power();
    // The reach grows from 3 to 5 as the power goes from 0 to 1: 4 dots 0.75 apart become 8 dots
    // 0.625 apart. In between, the spacing uses the fractional number of dots, while the count
    // drawn is rounded down.
    const float spacing = (3 + 2 * Power()) / dots;
    if (!_animated) {
        // A whole spacing gives the first dot its full size in ShowSightDot.
        _firstSightCircleOffset = spacing;
    } else if (_sightOpacity > 0.999f) {
        // Wrapping after one spacing is seamless, as each dot has then reached the place where the
        // next one started. The crawl waits until the sight has faded in.
        _firstSightCircleOffset = std::fmod(_firstSightCircleOffset + kCrawlSpeed * dt, spacing);
    }

    const int count = static_cast<int>(dots);
    const int shown = _activeWeaponType == WeaponType::Boomerang ? DrawBoomerangSight(count, spacing)
                                                                 : DrawStraightSight(count, spacing);
    HideFrom(shown, _circlesSight, _visibleSightCircles);
}

int GooLineController::DrawStraightSight(int count, float spacing) {
    for (int i = 0; i < count; ++i) {
        const float along = _firstSightCircleOffset + (0.3f + static_cast<float>(i)) * spacing;
        ShowSightDot(i, along * _direction, along / (spacing * static_cast<float>(count)), spacing);
    }
    return count;
}

// The path is a quarter circle that leaves the anchor along the aiming direction. Aiming right
// turns anticlockwise, and aiming left or straight up turns clockwise. For direction (1, 0) the
// centre lies one radius above the anchor, and the arc ends at (radius, radius).
int GooLineController::DrawBoomerangSight(int count, float spacing) {
    const float radius = BulletsInLevels::BoomerangRadius();
    const float turn = _direction.x > 0 ? 1.0f : -1.0f;
    const Vec2 centre = radius * turn * Vec2(-_direction.y, _direction.x);

    for (int i = 0; i < count; ++i) {
        const float along = _firstSightCircleOffset + (0.3f + static_cast<float>(i)) * spacing;
        // The share of the quarter circle covered so far, which also serves as the dot's farness.
        // With radius 2 the quarter is about 3.14 long, so 1.57 along it gives 0.5, a turn of 45
        // degrees.
        const float quarters = along / (radius * kPi / 2);
        const Vec2 fromAnchor = centre + radius * DirectionAt(AngleOf(-centre) + turn * 90 * quarters);
        const Vec2 point = Vec2(_initPosition) + fromAnchor;
        // The first dot past the quarter or outside the field ends the sight. Returning its index
        // lets DrawSight hide it and the rest, even if a later one would be inside again.
        if (quarters > 1 || std::abs(point.x) >= _gameSize.x || point.y <= kFieldBottom ||
            point.y >= _gameSize.y)
            return i;
        ShowSightDot(i, fromAnchor, quarters, spacing);
    }
    return count;
}

void GooLineController::ShowSightDot(int index, Vec2 fromAnchor, float farness, float spacing) {
    float scale = Lerp(0.9f * _beginScale, 0.1f, farness);
    float alpha = _sightOpacity;
    if (index == 0) {
        scale *= _firstSightCircleOffset / spacing;  // grows as it crawls out of the anchor
    } else {
        // Full opacity lasts up to a farness of 0.2, then falls to 0.6 at 1.
        alpha *= Clamp01(1.1f - 0.5f * farness);
    }

    const CircleVisual& dot = _circlesSight[index];
    // The dots are children of the line's object, so a point measured from the anchor has to be
    // shifted into its local space.
    dot.gameObject->SetLocalPosition({_deltaPosition + fromAnchor, kSightZ});
    dot.gameObject->SetLocalScale(scale);
    dot.spriteRenderer->SetColor(_color.WithAlpha(alpha));
    dot.gameObject->SetActive(true);
}

}  // namespace brivolt
