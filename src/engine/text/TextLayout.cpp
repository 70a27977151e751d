/*
 * Shapes each word of a text once, so that the lines can be broken again at another width without
 * shaping. The constructor cuts the text into words, Wrap groups them into lines that refer to
 * them by index, and Place turns those lines into glyph positions. Before the first Wrap there are
 * no lines, so Place yields no glyphs and the size is zero.
 */
#include "engine/text/TextLayout.h"

namespace brivolt {
namespace {

// A box made exactly as wide as its text must hold it, whatever the rounding on the way.
constexpr float kSlack = 1e-3f;

}  // namespace

TextLayout::TextLayout(const Font& font, std::string_view text) {
    const float space = font.Shape(" ").width;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(" \n-"), text.size());
        const char separator = end < text.size() ? text[end] : '\0';
        // A hyphen stays on its word, while a space or newline is dropped and kept as a gap or
        // paragraph end: "a-b c" becomes "a-" with no gap, "b" with a space after it, and "c".
        _words.push_back({font.Shape(text.substr(0, separator == '-' ? end + 1 : end)),
                          separator == ' ' ? space : 0, separator == '\n'});
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void TextLayout::Wrap(float width) {
    _lines.clear();
    _size = {};
    for (size_t i = 0; i < _words.size(); ++i) {
        const float wordWidth = _words[i].run.width;
        const bool continues = i > 0 && !_words[i - 1].endsParagraph;
        // The gap counts only once another word joins, so a space at a break adds nothing to the
        // line's width.
        const float joined = continues ? _lines.back().width + _words[i - 1].gapAfter + wordWidth : 0;
        if (continues && joined <= width + kSlack) {
            _lines.back().width = joined;
            ++_lines.back().wordCount;
        } else {
            _lines.push_back({i, 1, wordWidth});
        }
        _size.x = std::max(_size.x, _lines.back().width);
    }
    _size.y = static_cast<float>(_lines.size()) * kLineHeight;
}

void TextLayout::Place(float alignment, std::vector<Font::PlacedGlyph>& glyphs) const {
    glyphs.clear();
    Vec2 pen{};
    for (const Line& line : _lines) {
        pen.x = -line.width * alignment;
        for (const Word& word : std::span(_words).subspan(line.firstWord, line.wordCount)) {
            for (const Font::PlacedGlyph& glyph : word.run.glyphs)
                glyphs.push_back({glyph.id, pen + glyph.at});
            pen.x += word.run.width + word.gapAfter;
        }
        pen.y -= kLineHeight;
    }
}

}  // namespace brivolt
