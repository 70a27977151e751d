// Copies the font with its licence, and draws every glyph of it as a distance field, from which the game
// makes a sharp edge at any size. engine/text/Font.cpp explains the files.

#include <cstdint>
#include <memory>

#include <ft2build.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "bake/common/Bake.h"
#include "bake/font/FontSource.h"

namespace brivolt::bake {
namespace {

// Counted in atlas pixels, and written to the index as emPixels, the size to which every glyph's
// measures there belong.
constexpr int kEmPixels = 48;
constexpr int kSpread = 4;  // pixels from the edge at which the field ends
constexpr int kOversampling = 2;
constexpr int kAtlasWidth = 2048;

struct Field {
    int width = 0;
    int height = 0;
    float left = 0;
    float top = 0;
    std::vector<uint8_t> pixels;
};

// Renders the glyph at twice its size, has FreeType turn that picture into a distance field, and
// averages each block of 2 by 2 pixels into one. A glyph that fails to load or has no pixels, such
// as a space, gives an empty Field.
Field DrawGlyph(FT_Face face, FT_UInt glyph) {
    // The field is taken from a picture rather than the outline, as the parts of ç or ø overlap.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& large = face->glyph->bitmap;
    // An odd last column or row is dropped, so a bitmap 97 wide gives 48, while left and top are
    // divided as floats and keep their halves.
    Field field{static_cast<int>(large.width) / kOversampling,
                static_cast<int>(large.rows) / kOversampling,
                static_cast<float>(face->glyph->bitmap_left) / kOversampling,
                static_cast<float>(face->glyph->bitmap_top) / kOversampling,
                {}};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            constexpr int kSamples = kOversampling * kOversampling;
            // Starting at half the divisor rounds to the nearest value: 10, 11, 11 and 11 sum to
            // 45 with it, which gives 11 rather than 10.
            int sum = kSamples / 2;
            for (int sample = 0; sample < kSamples; ++sample) {
                sum += large.buffer[(y * kOversampling + sample / kOversampling) * large.pitch +
                                    x * kOversampling + sample % kOversampling];
            }
            field.pixels.push_back(static_cast<uint8_t>(sum / kSamples));
        }
    }
    return field;
}

std::vector<Field> DrawGlyphs() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also closes the faces opened from it, so the face needs no release of
    // its own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, kFontFile, 0, &face) != 0) throw ContentError(kFontFile, "is not a font");

    const FT_Int spread = kSpread * kOversampling;
    // The spread counts in pixels of the enlarged picture, so 4 becomes 8 here and is 4 again
    // after the averaging. It has to be set before the first glyph is drawn.
    FT_Property_Set(library, "bsdf", "spread", &spread);
    FT_Set_Pixel_Sizes(face, 0, kEmPixels * kOversampling);
    std::vector<Field> fields;
    // Empty fields are kept too, so that the position in the list, and later in the index, is the
    // font's own glyph number.
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
        fields.push_back(DrawGlyph(face, static_cast<FT_UInt>(glyph)));
    }
    return fields;
}

// The packer hands the rectangles back in the order they came in, so places[i] belongs to
// fields[i].
std::vector<stbrp_rect> Pack(const std::vector<Field>& fields) {
    std::vector<stbrp_rect> places(fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        // One spare pixel to the right and below keeps a neighbour from bleeding in when the atlas
        // is sampled between pixels.
        places[i].w = fields[i].width + 1;
        places[i].h = fields[i].height + 1;
    }
    stbrp_context packer;
    // With fewer nodes than the atlas has columns, the packer would round widths up.
    std::vector<stbrp_node> nodes(kAtlasWidth);
    stbrp_init_target(&packer, kAtlasWidth, kAtlasWidth, nodes.data(), kAtlasWidth);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) {
        throw ContentError(kFontFile, "has more glyphs than the atlas holds");
    }
    return places;
}

void BakeFont(const Path&, const Path& baked) {
    const std::vector<Field> fields = DrawGlyphs();
    const std::vector<stbrp_rect> places = Pack(fields);
    // Packing may use the full square, but only the rows down to the lowest rectangle are written.
    int height = 0;
    for (const stbrp_rect& place : places) height = std::max(height, place.y + place.h);

    std::string atlas(static_cast<size_t>(kAtlasWidth) * height, '\0');
    Json glyphs = Json::array();
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        for (std::ptrdiff_t y = 0; y < field.height; ++y) {
            // Row 3 of a glyph placed at (100, 20) starts at byte 23 * 2048 + 100 = 47204.
            std::copy_n(field.pixels.begin() + y * field.width, field.width,
                        atlas.begin() + (places[i].y + y) * kAtlasWidth + places[i].x);
        }
        glyphs.push_back({places[i].x, places[i].y, field.width, field.height, field.left, field.top});
    }

    const Json index{{"width", kAtlasWidth}, {"height", height}, {"emPixels", kEmPixels}, {"glyphs", glyphs}};
    WriteFile(baked / "font/font.json", index.dump());
    WriteFile(baked / "font/font.sdf", atlas);
    WriteFile(baked / "font/font.ttf", ReadFile(kFontFile));
    WriteFile(baked / "font/LICENCE.txt", ReadFile(kFontLicenceFile));
}

}  // namespace
}  // namespace brivolt::bake

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeFont);
}
