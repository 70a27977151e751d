/*
 * Turns SDL's events into calls on a DeviceListener, with mouse and touch as one kind of input.
 * Each event is taken from the queue and dispatched by type, and window events go through a second
 * switch. Minimising, restoring and quitting meet in SetMinimised, and the flags set on the way
 * decide whether the loop next waits, polls or stops.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include "platform/DeviceListener.h"

namespace brivolt {
namespace {

// The finger id that stands for the mouse; its down, move and up must all carry the same one.
constexpr long kMouse = -1;

}  // namespace

// The flag is read again before each event, so the one that restores the window ends the waiting,
// and the rest of the queue is polled until it is empty.
void Window::DeliverEvents(DeviceListener& listener) {
    SDL_Event event;
    // Once closed, the application is told nothing more: it is about to end.
    while (!_closed && (_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Deliver(event, listener);
}

void Window::Deliver(const SDL_Event& event, DeviceListener& listener) {
    // SDL gives touches as shares of the window: 0.5 across a width of 1080 pixels is 540.
    const auto finger = [&] { return glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(size()); };
    const auto button = [&] { return PixelOfPoint(event.button.x, event.button.y); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) listener.FingerDown(button(), kMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // FingerUp carries no position, so the finger is first moved to where the button was
            // released.
            listener.FingerMoved(button(), kMouse);
            listener.FingerUp(kMouse);
            break;
        case SDL_MOUSEMOTION:
            // Sent with no button held too, so a listener must expect moves of a finger that is
            // not down.
            listener.FingerMoved(PixelOfPoint(event.motion.x, event.motion.y), kMouse);
            break;
        case SDL_FINGERDOWN: listener.FingerDown(finger(), event.tfinger.fingerId); break;
        case SDL_FINGERMOTION: listener.FingerMoved(finger(), event.tfinger.fingerId); break;
        case SDL_FINGERUP: listener.FingerUp(event.tfinger.fingerId); break;
        case SDL_KEYDOWN:
            // A key held down repeats its event, which would otherwise go back several times.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                listener.Back();
            }
            break;
        case SDL_WINDOWEVENT: DeliverWindowEvent(event, listener); break;
        case SDL_QUIT:
            // As a phone does with an app it closes, so that what is done at a pause is done before the end.
            SetMinimised(true, listener);
            _closed = true;
            break;
        default: break;
    }
}

void Window::DeliverWindowEvent(const SDL_Event& event, DeviceListener& listener) {
    switch (event.window.event) {
        // An exposed window needs drawing again, so this is reported even when the size is
        // unchanged.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: listener.WindowChanged(size()); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: listener.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: listener.SetFocused(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true, listener); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimised(false, listener); break;
        default: break;
    }
}

void Window::SetMinimised(bool minimised, DeviceListener& listener) {
    // Several events can tell of one change, such as hidden and then minimised, or quitting while
    // minimised; the listener hears of it once.
    if (minimised == _minimised) return;
    _minimised = minimised;
    listener.SetPaused(minimised);
}

glm::vec2 Window::PixelOfPoint(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // The mouse is reported in points: when 540 points span 1080 pixels, 100 becomes 200.
    return glm::vec2(x, y) * glm::vec2(size()) / glm::vec2(points);
}

}  // namespace brivolt
