/*
 * Makes an in-memory surface and a context on one EGL display shared by the whole process, then
 * makes them current on the calling thread. `Release` serves both the destructor and a failed
 * constructor, for which no destructor would run.
 */
#include "platform/desktop/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

namespace brivolt {
namespace {

// Never terminated: loading the driver is the slow part, and a leak checker cannot name an unloaded one.
EGLDisplay TheDisplay() {
    static const EGLDisplay display = [] {
        EGLDisplay made = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (made == EGL_NO_DISPLAY) made = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        eglInitialize(made, nullptr, nullptr);
        return made;
    }();
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                             EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    // Deeper colour sorts first, and would not give the window's picture.
    EGLConfig configs[64];
    // Stays 0 when nothing matches, so the loop is skipped and the check after it throws.
    EGLint count = 0;
    eglChooseConfig(TheDisplay(), wanted, configs, std::size(configs), &count);
    for (EGLint i = 0; i < count && !_context; ++i) {
        EGLint red = 0;
        // The sizes asked for are minimums: a config with 10 bits of red matches too, and is
        // passed over for one with exactly 8.
        if (!eglGetConfigAttrib(TheDisplay(), configs[i], EGL_RED_SIZE, &red) || red != 8) continue;
        _surface = eglCreatePbufferSurface(TheDisplay(), configs[i], size);
        _context = eglCreateContext(TheDisplay(), configs[i], EGL_NO_CONTEXT, version);
    }

    if (!_surface || !_context || !eglMakeCurrent(TheDisplay(), _surface, _surface, _context)) {
        // Read before `Release`, whose own EGL calls would replace the error.
        const EGLint error = eglGetError();
        Release();
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available (EGL error {:#x})", error));
    }
}

OffscreenContext::~OffscreenContext() {
    Release();
}

void OffscreenContext::Release() {
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first.
    eglMakeCurrent(TheDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(TheDisplay(), _context);
    if (_surface) eglDestroySurface(TheDisplay(), _surface);
}

}  // namespace brivolt
