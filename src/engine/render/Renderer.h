#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/ChangeFinder.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

namespace brivolt {

namespace gles {
class Device;
}

class Camera;
class Drawable;

/// Draws the world's cameras. It is the only part of the engine that needs a graphics context, and a game
/// may run any number of frames between two pictures.
///
/// Filling pixels is what costs on a machine without a GPU, so no picture, on screen or in a texture, is
/// drawn again while its triangles, textures and materials stay the same, and on screen only the part
/// around what has changed is.
class Renderer {
public:
    /// A window that keeps its picture once it is shown has only that part drawn again, in place; any
    /// other has it patched in a copy of the picture, which is then shown whole.
    explicit Renderer(bool windowKeepsPicture = false);
    ~Renderer();

    /// `overlay` adds what lies over the main camera's picture. False when the window already shows all that.
    bool Draw(const Viewport& viewport, const std::function<void(DrawList&)>& overlay);

    /// The window has lost its picture, so the next one is drawn whatever it shows.
    void Invalidate() { _shownIn.reset(); }

    /// Of the last frame that was drawn.
    int drawCalls() const { return _drawCalls; }

    /// Saves the window's framebuffer, or throws a filesystem_error.
    void SavePng(const std::filesystem::path& file, PixelSize size) const;

private:
    /// Returns the draw calls that it took.
    int RefreshTargets(std::span<Drawable* const> drawables);
    void Collect(const Camera& camera, std::span<Drawable* const> drawables);

    std::unique_ptr<gles::Device> _device;
    DrawList _list;
    ChangeFinder _changes;
    std::optional<Viewport> _shownIn;
    int _drawCalls = 0;
};

}  // namespace brivolt
