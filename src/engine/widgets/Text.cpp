/*
 * Measures, shrinks and draws a label. Layout holds the shaped text in ems, and Fit looks for a
 * font size at which it fits the rectangle, keeping the glyphs and extent for drawing and
 * inspection. Both are built on first use; a new text drops both, a new font size only the fit.
 * Each change also marks the canvas layout as dirty, since the preferred size may differ.
 */
#include "engine/widgets/Text.h"

#include <limits>

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvases.h"

namespace brivolt {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 0.5f;  // canvas units

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("size", _size);
    fields("minSize", _minSize);
    fields("align", _align);
    fields("wrap", _wrap);
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _layout.reset();
    Invalidate();
}

void Text::SetFontSize(float size) {
    _size = size;
    Invalidate();
}

float Text::WidthOf(std::string_view text, float fontSize) {
    TextLayout layout(PerWorld<Font>(), text);
    layout.Wrap(kUnlimited);
    return layout.size().x * fontSize;
}

Rect Text::InkRect() const {
    const Rect& rect = Rectangle().LocalRect();
    const Vec2 size = Fit().extent * Fit().size;
    // Alignment decides how much of the spare width lies to the left: none, half or all of it. The
    // spare height is always split evenly.
    const Vec2 corner = rect.min + (rect.Size() - size) * Vec2(Alignment(), 0.5f);
    return {corner, corner + size};
}

float Text::PreferredWidth() const {
    return Measure(kUnlimited, _size).x * _size;
}

float Text::PreferredHeight() const {
    return Measure(Rectangle().Size().x, _size).y * _size;
}

void Text::Draw(DrawList& list) const {
    const Font& font = PerWorld<Font>();
    const float size = Fit().size;
    const Rect ink = InkRect();
    const Vec2 firstBaseline(Lerp(ink.min.x, ink.max.x, Alignment()), ink.max.y - font.capHeight() * size);
    font.Draw(list, Fit().glyphs, Object().LocalToWorld() * Affine{{size, 0}, {0, size}, firstBaseline},
              color());
}

void Text::Invalidate() {
    _fitting.reset();
    PerWorld<Canvases>().MarkLayoutDirty();
}

float Text::Alignment() const {
    return static_cast<float>(_align) / 2;
}

Vec2 Text::Measure(float width, float fontSize) const {
    TextLayout& layout = Layout();
    // The layout works in ems, so a width of 480 at size 48 wraps at 10. This rewraps the shared
    // layout, and a later Measure replaces the line breaks.
    layout.Wrap(_wrap ? width / fontSize : kUnlimited);
    return layout.size();
}

TextLayout& Text::Layout() const {
    if (!_layout) _layout.emplace(PerWorld<Font>(), _text);
    return *_layout;
}

const Text::Fitting& Text::Fit() const {
    const Vec2 room = Rectangle().Size();
    // A resized rectangle is noticed here by comparison, without a call to Invalidate.
    if (_fitting && _fitting->room == room) return *_fitting;

    Fitting& fitting = _fitting.emplace(Fitting{.room = room, .size = _size});
    const float smallest = std::max(minFontSize(), 1.0f);
    // Steps down by one unit and ends exactly on the smallest size: from 30.5 with a minimum of
    // 30, the second try is 30. At that size the loop stops even if the text still overflows.
    for (;; fitting.size = std::max(fitting.size - 1, smallest)) {
        fitting.extent = Measure(room.x, fitting.size);
        // Swaps one line height for the height of the capitals, so the space around the lines does
        // not count when fitting or centring.
        fitting.extent.y -= TextLayout::kLineHeight - PerWorld<Font>().capHeight();
        fitting.overflows = glm::any(glm::greaterThan(fitting.extent * fitting.size, room + kTolerance));
        if (!fitting.overflows || fitting.size <= smallest) break;
    }
    // Must follow the last Measure directly, while the layout still has the line breaks of the
    // chosen size.
    Layout().Place(Alignment(), fitting.glyphs);
    return fitting;
}

}  // namespace brivolt
