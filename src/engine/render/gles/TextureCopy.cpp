#include "engine/render/gles/TextureCopy.h"

#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>

namespace brivolt::gles {

TextureCopy::TextureCopy(const Texture& texture) : _texture(texture.weak_from_this()) {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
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

    PixelSize size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(texture.file().c_str(), &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!pixels)
        throw std::runtime_error(fmt::format("{}: cannot be read as a picture", texture.file().string()));

    glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void TextureCopy::UploadCoverage(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.size().x, texture.size().y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

}  // namespace brivolt::gles
