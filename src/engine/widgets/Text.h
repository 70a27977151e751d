#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/EnumNames.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"

namespace brivolt {

enum class TextAlignment { Left, Center, Right };

inline auto EnumNames(TextAlignment) {
    using enum TextAlignment;
    return std::to_array<Named<TextAlignment>>({{Left, "Left"}, {Center, "Center"}, {Right, "Right"}});
}

/// A label, centred on the height of its capitals. It shrinks as far as it must to fit its rectangle.
///
/// In data: `text`, `size`, `minSize` (half the size if left out), `align`, `wrap`.
class Text final : public Graphic, public LayoutElement {
public:
    void Describe(Fields& fields) override;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    float fontSize() const { return _size; }
    void SetFontSize(float size);
    float minFontSize() const { return _minSize.value_or(_size / 2); }

    /// What any text would take at any size, given all the room it wants.
    static float WidthOf(std::string_view text, float fontSize);

    /// The size that is drawn.
    float FittedSize() const { return Fit().size; }
    /// Even the smallest size sticks out of the rectangle.
    bool Overflows() const { return Fit().overflows; }
    /// What the lines cover, in the object's own space.
    Rect InkRect() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    bool IsText() const override { return true; }
    void Draw(DrawList& list) const override;

private:
    struct Fitting {
        Vec2 room{};
        float size = 0;
        Vec2 extent{};  // in ems, from the first line's capitals to the last baseline
        bool overflows = false;
        std::vector<Font::PlacedGlyph> glyphs;
    };

    void Invalidate();
    float Alignment() const;
    /// In ems.
    Vec2 Measure(float width, float fontSize) const;
    TextLayout& Layout() const;
    const Fitting& Fit() const;

    std::string _text;
    float _size = 48;
    std::optional<float> _minSize;
    TextAlignment _align = TextAlignment::Center;
    bool _wrap = false;

    mutable std::optional<TextLayout> _layout;
    mutable std::optional<Fitting> _fitting;
};

}  // namespace brivolt
