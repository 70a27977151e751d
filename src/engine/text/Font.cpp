// The bake leaves three files in font/:
//
//     font.ttf    for shaping
//     font.sdf    every glyph as a distance field: one byte a pixel, top row first, 128 on the edge
//     font.json   {width, height, emPixels, glyphs}, with [x, y, width, height, left, top] in pixels for each
//                 glyph id; left and top lead from the pen to the field's top left corner

#include "engine/text/Font.h"

#include <hb-ot.h>
#include <hb.h>

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"

namespace brivolt {
namespace {

std::string Read(const std::string& path) {
    std::optional<std::string> bytes = Resources::ReadFile(path);
    if (!bytes) throw AssetError(path + ": there is no such asset");
    return std::move(*bytes);
}

// The blob takes a copy, since `bytes` ends with this function. HarfBuzz counts references: the
// font keeps its face and the face its blob, so giving up the local references leaves both alive
// for as long as the font.
std::shared_ptr<hb_font_t> OpenShaper(const std::string& path) {
    const std::string bytes = Read(path);
    hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz returns an empty face, not null, for data it cannot read, so the glyph count is
    // what tells. The exception waits until the local references are released.
    const bool hasGlyphs = hb_face_get_glyph_count(face) > 0;
    std::shared_ptr<hb_font_t> font(hb_font_create(face), hb_font_destroy);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    if (!hasGlyphs) throw AssetError(path + ": is not a font");
    return font;
}

}  // namespace

Font::Font() : _shaper(OpenShaper("font/font.ttf")), _material(Shader::Require("Shaders/Text")) {
    // A new HarfBuzz font measures in the font's own units, and this factor turns them into ems:
    // with 1000 units to the em, a cap height of 700 becomes 0.7. It must be set before anything
    // is converted.
    _emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(_shaper.get())));
    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _capHeight = static_cast<float>(capHeight) * _emsPerUnit;
    ReadAtlas();
}

void Font::ReadAtlas() {
    const Document document("font/font", Read("font/font.json"));
    const Data index = document.Root();
    const PixelSize size{index["width"].As<int>(), index["height"].As<int>()};
    const std::string pixels = Read("font/font.sdf");
    // The width is tested by itself because two negative sizes could multiply to the right count.
    // The product is formed in ptrdiff_t, and a mismatch must stop here, as Write takes the whole
    // area from `pixels`.
    if (size.x <= 0 || std::ssize(pixels) != std::ptrdiff_t{size.x} * size.y) {
        index["width"].Fail("does not match font.sdf");
    }
    _atlas = Texture::Coverage(size);
    _atlas->Write({0, 0}, size, reinterpret_cast<const std::uint8_t*>(pixels.data()), size.x);

    const auto emPixels = index["emPixels"].As<float>();
    const Data glyphs = index["glyphs"];
    // Each glyph adds one picture, in order, so that a glyph id is also its index in _pictures.
    for (std::size_t id = 0; id < glyphs.Size(); ++id) {
        const auto pair = [&](std::size_t at) {
            return Vec2(glyphs[id][at].As<float>(), glyphs[id][at + 1].As<float>());
        };
        const Vec2 corner = pair(0);
        const Vec2 across(pair(2).x, 0);
        const Vec2 down(0, pair(2).y);
        const Vec2 topLeft = pair(4);
        // The first pair is the rectangle in ems, y upwards, from bottom left to top right; the
        // second is the same two corners in the atlas, where y runs downwards. With 32 pixels to
        // the em, a field 16 wide and 24 high with left 2 and top 22 spans (2, -2) / 32 to (18,
        // 22) / 32.
        _pictures.push_back({{(topLeft - down) / emPixels, (topLeft + across) / emPixels},
                             {(corner + down) / Vec2(size), (corner + across) / Vec2(size)}});
    }
}

// Lays the text out on one line in ems, with the pen starting at 0, so a run can be used at any
// size.
Font::Run Font::Shape(std::string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Left to itself HarfBuzz would take the machine's language, and shape differently from one to the next.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in the script and direction from the text, and leaves the language set above alone.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    Run run;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit;
        // After shaping, `codepoint` holds a glyph id and no longer a character. A glyph without a
        // picture is left out, yet still moves the pen.
        if (glyphs[i].codepoint < _pictures.size()) {
            run.glyphs.push_back({glyphs[i].codepoint, Vec2(run.width, 0) + offset});
        }
        // With 1000 units to the em, advances of 500 and 600 put the second glyph at 0.5 and make
        // the run 1.1 wide.
        run.width += static_cast<float>(positions[i].x_advance) * _emsPerUnit;
    }
    return run;
}

// Glyph positions are in ems, like the pictures, and `placement` brings both to their final size.
// The ids must have a picture, as those from Shape do, because the lookup is unchecked.
void Font::Draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const Affine& placement,
                Color color) const {
    list.SetMaterial(&_material);
    for (const PlacedGlyph& glyph : glyphs) {
        const auto& [rect, uv] = _pictures[glyph.id];
        list.AddQuad(_atlas.get(), {rect.min + glyph.at, rect.max + glyph.at}, uv, placement, color);
    }
}

}  // namespace brivolt
