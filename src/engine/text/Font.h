#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

struct hb_font_t;

namespace brivolt {

class DrawList;

/// The game's one typeface, reached with `PerWorld<Font>()`. Lengths are in ems, y up from the baseline.
/// It needs no graphics context.
class Font {
public:
    struct PlacedGlyph {
        unsigned id = 0;
        Vec2 at{};
    };

    struct Run {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };

    Font();

    float capHeight() const { return _capHeight; }

    /// One line, kerned.
    Run Shape(std::string_view text) const;

    void Draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const Affine& placement,
              Color color) const;

private:
    struct Picture {
        Rect rect;
        Rect uv;
    };

    void ReadAtlas();

    std::shared_ptr<hb_font_t> _shaper;
    float _emsPerUnit = 0;
    float _capHeight = 0;
    std::vector<Picture> _pictures;  // by glyph id
    std::shared_ptr<Texture> _atlas;
    Material _material;
};

}  // namespace brivolt
