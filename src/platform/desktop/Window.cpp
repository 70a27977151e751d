#include "platform/desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

namespace brivolt {
namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr glm::ivec2 kSmallestSize{90, 160};

// Shares of the display: the least that the usual window takes, and the most, which leaves room for a title
// bar.
constexpr float kLeastShare = 0.75f;
constexpr float kMostShare = 0.95f;

glm::ivec2 FitToDisplay(std::optional<glm::ivec2> wanted) {
    const glm::vec2 size = wanted.value_or(kUsualSize);
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;

    const float room =
        std::min(static_cast<float>(display.w) / size.x, static_cast<float>(display.h) / size.y);
    if (wanted) return room >= 1 ? size : size * room * kMostShare;

    // Whole steps of 9 by 16 keep the shape exact.
    constexpr glm::ivec2 kStep{9, 16};
    const float scale = std::clamp(1.0f, room * kLeastShare, room * kMostShare);
    return kStep * static_cast<int>(scale * size.y / kStep.y);
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, SDL would fall back on a window that nobody can see.
void StartVideo() {
    if (!IsSet("SDL_VIDEODRIVER")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
}

}  // namespace

Window::Window(const std::string& title, const std::string& applicationId, std::optional<glm::ivec2> size) {
    // By these the desktop finds the game's icon.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", applicationId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", applicationId.c_str(), 0);

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    try {
        Open(title, size);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, std::optional<glm::ivec2> size) {
    // EGL first, as it can be asked to keep the picture after a swap, which a software renderer needs: there,
    // drawing the whole window again for a small change costs most of a frame. GLX where EGL gives no
    // context; only starting the video anew lets the choice be made again.
    std::string problem;
    for (const char* egl : {"1", "0"}) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
        StartVideo();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

        const glm::ivec2 fitted = FitToDisplay(size);
        _window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x,
                             fitted.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window) _context = SDL_GL_CreateContext(_window);
        if (_context) break;
        if (problem.empty()) problem = SDL_GetError();
        if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", problem));

    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    _keepsPicture = display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
                    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);

    SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels{};
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return pixels;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::ShowNotice(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, SDL_GetWindowTitle(_window), text.c_str(), _window);
}

}  // namespace brivolt
