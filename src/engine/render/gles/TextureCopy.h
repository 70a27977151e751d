#pragma once

#include <memory>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace brivolt::gles {

/// The graphics driver's copy of a texture.
class TextureCopy {
public:
    explicit TextureCopy(const Texture& texture);
    ~TextureCopy();
    TextureCopy(const TextureCopy&) = delete;
    TextureCopy& operator=(const TextureCopy&) = delete;

    bool IsOrphan() const { return _texture.expired(); }

    /// To the active texture unit, brought up to date first.
    void Bind();

    /// Makes it the framebuffer that is drawn into.
    void BindAsTarget();

private:
    static void UploadFile(const Texture& texture);
    static void UploadCoverage(const Texture& texture);

    std::weak_ptr<const Texture> _texture;
    GLuint _name = 0;
    GLuint _framebuffer = 0;
    std::optional<unsigned> _revision;
};

}  // namespace brivolt::gles
