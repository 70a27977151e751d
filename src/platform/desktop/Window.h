#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;

namespace brivolt {

class DeviceListener;

/// The game's window, with a current OpenGL ES 3.0 context. The mouse counts as a finger,
/// and Escape is the back key.
class Window {
public:
    /// Without a size the window suits itself to the display, at 9:16. Throws when there is no display
    /// or no OpenGL.
    Window(const std::string& title, const std::string& applicationId, std::optional<glm::ivec2> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a high-density display has several to the point.
    glm::ivec2 size() const;
    bool closed() const { return _closed; }

    /// Whether the picture stays in place once it is presented, so that the next one need only change what
    /// differs.
    bool keepsPicture() const { return _keepsPicture; }

    /// Hands over all that has happened. While the window is minimised, it sleeps until something does.
    /// Closing it pauses the listener, unless it is paused already, and ends the deliveries.
    void DeliverEvents(DeviceListener& listener);

    void Present();

    /// Returns when the player has dismissed it.
    void ShowNotice(const std::string& text);

private:
    void Open(const std::string& title, std::optional<glm::ivec2> size);
    void Close();

    void Deliver(const SDL_Event& event, DeviceListener& listener);
    void DeliverWindowEvent(const SDL_Event& event, DeviceListener& listener);
    void SetMinimised(bool minimised, DeviceListener& listener);
    glm::vec2 PixelOfPoint(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _keepsPicture = false;
    bool _minimised = false;
    bool _closed = false;
};

}  // namespace brivolt
