#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/text/Font.h"

namespace brivolt {

/// A text shaped once and broken into lines at any width. All lengths are in ems, y up.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.25f;

    TextLayout() = default;
    TextLayout(const Font& font, std::string_view text);

    /// Breaks after spaces and hyphens. A word wider than `width` gets a line of its own and sticks out.
    void Wrap(float width);

    /// Of the lines as last wrapped.
    Vec2 size() const { return _size; }

    /// The glyphs of those lines, the first baseline at y = 0. `alignment` is 0 for lines that begin at
    /// x = 0, 0.5 for lines centred on it and 1 for lines that end there.
    void Place(float alignment, std::vector<Font::PlacedGlyph>& glyphs) const;

private:
    struct Word {
        Font::Run run;
        float gapAfter = 0;
        bool endsParagraph = false;
    };
    struct Line {
        size_t firstWord = 0;
        size_t wordCount = 0;
        float width = 0;
    };

    std::vector<Word> _words;
    std::vector<Line> _lines;
    Vec2 _size{};
};

}  // namespace brivolt
