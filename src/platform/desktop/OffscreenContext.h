#pragma once

namespace brivolt {

/// An OpenGL ES 3.0 context whose default framebuffer lives in memory, so it needs no display.
/// It is current from its making to its end.
class OffscreenContext {
public:
    /// Throws when the machine has no OpenGL.
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Release();

    void* _surface = nullptr;
    void* _context = nullptr;
};

}  // namespace brivolt
