#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"
#include "engine/render/gles/Program.h"
#include "engine/render/gles/TextureCopy.h"

namespace brivolt::gles {

/// Draws lists with OpenGL ES 3.0. The context must be current for as long as the device lives.
class Device {
public:
    explicit Device(bool windowKeepsPicture);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Over transparent black.
    void DrawToTexture(const DrawList& list, const Texture& target);

    /// Over opaque black. Outside `changed`, in shares of the viewport, the picture is that of the last call.
    void DrawToWindow(const DrawList& list, const Viewport& viewport, const Rect& changed);

    /// RGBA, bottom row first.
    static std::vector<std::uint8_t> ReadWindow(PixelSize size);

private:
    void UpdateKeptPicture(const DrawList& list, PixelSize size, const Rect& changed);
    static void Scissor(const Rect& changed, const Viewport& area);
    void Draw(const DrawList& list);

    void Prepare(const DrawList::Batch& batch);
    void Bind(const Texture& texture, int unit);
    TextureCopy& CopyOf(const Texture& texture);

    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::map<std::string, Program, std::less<>> _programs;
    std::map<const Texture*, TextureCopy> _textures;

    // Unless the window keeps its picture once it is shown, small changes are made to this copy of it.
    bool _windowKeepsPicture;
    std::shared_ptr<Texture> _keptPicture;
    bool _keptPictureIsCurrent = false;
};

}  // namespace brivolt::gles
