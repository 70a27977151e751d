/*
 * Fits a picture of fixed shape into a window of any shape and converts positions between the two.
 * The constructor picks the shape once from the first window size; Resize then recomputes just the
 * viewport, so screen positions keep their meaning when the window changes.
 */
#include "app/Letterbox.h"

namespace brivolt {
namespace {

constexpr float kNarrowest = 9.0f / 21;
constexpr float kWidest = 3.0f / 4;

// The largest size of the given aspect (width over height) that fits the room. With room 1920 by
// 1080 and aspect 0.75, the height limits it: 810 by 1080. At least one pixel remains each way, so
// Zoom does not become zero when the window shrinks to nothing.
Vec2 LargestWithin(Vec2 room, float aspect) {
    const Vec2 size(std::min(room.x, room.y * aspect), std::min(room.y, room.x / aspect));
    return glm::max(glm::round(size), 1.0f);
}

float AspectOf(Vec2 size) {
    return size.x / size.y;
}

}  // namespace

Letterbox::Letterbox(glm::ivec2 windowSize)
    : _screenSize(LargestWithin(windowSize, std::clamp(AspectOf(windowSize), kNarrowest, kWidest))) {
    Resize(windowSize);
}

void Letterbox::Resize(glm::ivec2 windowSize) {
    const glm::ivec2 picture = LargestWithin(windowSize, AspectOf(_screenSize));
    // Half of the spare room goes on each side: 810 in a width of 1920 leaves the corner at 555.
    const glm::ivec2 corner = (windowSize - picture) / 2;
    _windowSize = windowSize;
    _viewport = {corner.x, corner.y, picture.x, picture.y};
}

Vec2 Letterbox::ToScreen(Vec2 pixel) const {
    // The flip comes first because the corner is measured in the same upward direction as the
    // result. ToWindow undoes the steps in reverse order, so the two must change together.
    return (Flipped(pixel) - Corner()) / Zoom();
}

Vec2 Letterbox::ToWindow(Vec2 position) const {
    return Flipped(position * Zoom() + Corner());
}

}  // namespace brivolt
