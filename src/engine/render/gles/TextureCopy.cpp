/*
 * Keeps the GL side of one texture and brings it up to date when it is bound. The constructor
 * makes the GL texture, and for a target its storage and framebuffer too; Bind uploads file or
 * coverage pixels when the revision has moved on. The link back is weak, so a copy does not keep
 * its texture alive, and Bind may only be called while that texture exists.
 */
#include "engine/render/gles/TextureCopy.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#define QOI_IMPLEMENTATION
#include <qoi.h>

#include "engine/resources/AssetError.h"

namespace brivolt::gles {
namespace {

/// Returns the new size. A software driver would compile a shader for this, at many times the cost.
PixelSize HalveInPlace(glm::u8vec4* pixels, PixelSize size) {
    // An odd size loses its last column or row: 5 x 5 becomes 2 x 2. Working in place is possible
    // because a result is never written beyond the pixels already read.
    const PixelSize half = size / 2;
    for (std::ptrdiff_t y = 0; y < half.y; ++y) {
        const glm::u8vec4* upper = pixels + 2 * y * size.x;
        const glm::u8vec4* lower = upper + size.x;
        for (std::ptrdiff_t x = 0; x < half.x; ++x, upper += 2, lower += 2) {
            const glm::uvec4 sum =
                glm::uvec4(upper[0]) + glm::uvec4(upper[1]) + glm::uvec4(lower[0]) + glm::uvec4(lower[1]);
            // Adding 2 rounds to the nearest: 1, 2, 2 and 2 sum to 7 and give 2, where plain
            // division would give 1.
            pixels[y * half.x + x] = (sum + 2u) / 4u;
        }
    }
    return half;
}

/// The file's premultiplied RGBA. The decoder fills a picture that was cut short with its last pixel, so
/// the end marker is checked first.
std::unique_ptr<void, void (*)(void*)> ReadPicture(const Texture& texture) {
    constexpr std::array<char, 8> kEnd{0, 0, 0, 0, 0, 0, 0, 1};
    std::ifstream stream(texture.file(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    // The length test comes first, so that end() - 8 stays inside the string. A file that cannot
    // be opened reads as empty and fails here too.
    const bool whole = bytes.size() > kEnd.size() && std::equal(kEnd.begin(), kEnd.end(), bytes.end() - 8);

    qoi_desc format{};
    std::unique_ptr<void, void (*)(void*)> pixels(
        whole ? qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &format, 4) : nullptr, std::free);
    if (!pixels) throw AssetError(fmt::format("{}: cannot be read as a picture", texture.file().string()));
    // The upload reads as many pixels as the texture's size says, so a smaller picture would be
    // read past its end.
    if (PixelSize(format.width, format.height) != texture.size()) {
        throw AssetError(fmt::format("{}: is {}x{} pixels, not the {}x{} of its index",
                                     texture.file().string(), format.width, format.height, texture.size().x,
                                     texture.size().y));
    }
    return pixels;
}

}  // namespace

TextureCopy::TextureCopy(const Texture& texture) : _texture(texture.weak_from_this()) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    // The default filter wants mip levels, and without them a coverage texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.kind() != Texture::Kind::Target) return;

    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.size().x, texture.size().y);
    glGenFramebuffers(1, &_framebuffer);
}

TextureCopy::~TextureCopy() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_name);
}

void TextureCopy::Bind() {
    // Uploads go to the bound texture, and the caller needs it bound even when nothing has
    // changed.
    glBindTexture(GL_TEXTURE_2D, _name);
    const std::shared_ptr<const Texture> texture = _texture.lock();
    if (_revision == texture->revision()) return;
    _revision = texture->revision();
    if (texture->kind() == Texture::Kind::File) UploadFile(*texture);
    if (texture->kind() == Texture::Kind::Coverage) UploadCoverage(*texture);
}

void TextureCopy::BindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
}

void TextureCopy::UploadFile(const Texture& texture) {
    constexpr int kLevels = 3;  // as many as the atlas has margins for

    const std::unique_ptr<void, void (*)(void*)> pixels = ReadPicture(texture);
    PixelSize size = texture.size();
    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, size.x, size.y);
    for (int level = 0; level < kLevels; ++level) {
        // Each level is made from the one before it in the same buffer, so each must be uploaded
        // before the next overwrites it.
        if (level > 0) size = HalveInPlace(static_cast<glm::u8vec4*>(pixels.get()), size);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void TextureCopy::UploadCoverage(const Texture& texture) {
    // Rows are packed at one byte a pixel. With the default alignment of 4, a row of 5 pixels
    // would be taken to fill 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Unlike glTexStorage2D, this can be repeated with another size after a Reset.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.size().x, texture.size().y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    // All four channels read the one byte, so 128 is seen as (128, 128, 128, 128): premultiplied
    // white at about half opacity.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

}  // namespace brivolt::gles
