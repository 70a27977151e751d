/*
 * Pushes SDL events into the queue of a real window on SDL's offscreen driver and compares what
 * the window tells its listener. The fixture is that listener: each call it gets becomes a line of
 * text, and Deliver returns the lines of one delivery and forgets them, so every expectation
 * covers just the events it passed in.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/DeviceListener.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/Window.h"

namespace brivolt {
namespace {

using testing::ElementsAre;

class WindowTest : public testing::Test, DeviceListener {
protected:
    WindowTest() {
        // SDL unloads the graphics driver when it quits, and a leak checker cannot look into an unloaded
        // library, so what the driver still refers to would count as leaked. This keeps it loaded, as the
        // tests that draw do.
        static const OffscreenContext keepsTheDriver(1, 1);
        // Has to come before the window is made, because SDL chooses its video driver when video
        // starts.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace("Test", "test", glm::ivec2(200, 400));
        // Takes away whatever making the window has queued or told, so that the tests start from
        // an empty list.
        Deliver({});
    }

    /// What the listener is told.
    std::vector<std::string> Deliver(std::initializer_list<SDL_Event> events) {
        // SDL copies the event into its queue, so a loop variable is enough.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        window->DeliverEvents(*this);
        return std::exchange(_told, {});
    }

    // Optional because it can be made only after the driver is chosen in the constructor's body.
    std::optional<Window> window;

private:
    void FingerDown(glm::vec2 at, long finger) override { Tell("down {} {} {}", finger, at.x, at.y); }
    void FingerMoved(glm::vec2 at, long finger) override { Tell("move {} {} {}", finger, at.x, at.y); }
    void FingerUp(long finger) override { Tell("up {}", finger); }
    void Back() override { Tell("back"); }
    void SetFocused(bool focused) override { Tell("focused {}", focused); }
    void SetPaused(bool paused) override { Tell("paused {}", paused); }
    // Left out of the record, so changes of size do not disturb the expected lists.
    void WindowChanged(glm::ivec2) override {}

    template <class... Args>
    void Tell(fmt::format_string<Args...> format, Args&&... args) {
        _told.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::vector<std::string> _told;
};

SDL_Event Happening(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

TEST_F(WindowTest, TheLeftButtonIsAFingerAndEscapeIsTheBackKey) {
    // The right button tells nothing. The left one is finger -1, and its release elsewhere first
    // moves the finger there. Touches come as fractions of the window: 0.5 of 200 and 0.25 of 400
    // are both 100. The repeat of a held key is not a second press.
    EXPECT_THAT(
        Deliver({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
                 {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
                 {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}},
                 {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}},
                 {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
                 {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}}}),
        ElementsAre("down -1 10 20", "move -1 30 40", "up -1", "down 7 100 100", "back"));
}

TEST_F(WindowTest, MinimisingPausesOnceAndAMinimisedWindowCanBeClosed) {
    // Hidden and minimised both mean paused, and restored and shown both mean resumed, yet each
    // change is told once.
    EXPECT_THAT(Deliver({Happening(SDL_WINDOWEVENT_FOCUS_LOST), Happening(SDL_WINDOWEVENT_HIDDEN),
                         Happening(SDL_WINDOWEVENT_MINIMIZED), Happening(SDL_WINDOWEVENT_RESTORED),
                         Happening(SDL_WINDOWEVENT_SHOWN)}),
                ElementsAre("focused false", "paused true", "paused false"));
    EXPECT_FALSE(window->closed());

    // The window is paused already when it is closed, so closing adds no second pause.
    EXPECT_THAT(Deliver({Happening(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}}),
                ElementsAre("paused true"));
    EXPECT_TRUE(window->closed());
}

TEST_F(WindowTest, ClosingPausesFirstAndThenTellsNothingMore) {
    // Closing pauses by itself here. The events queued behind it must not wake the listener again,
    // and neither must a later delivery.
    EXPECT_THAT(Deliver({Happening(SDL_WINDOWEVENT_FOCUS_LOST),
                         {.type = SDL_QUIT},
                         Happening(SDL_WINDOWEVENT_RESTORED),
                         Happening(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre("focused false", "paused true"));
    EXPECT_TRUE(window->closed());
    EXPECT_THAT(Deliver({Happening(SDL_WINDOWEVENT_SHOWN)}), ElementsAre());
}

}  // namespace
}  // namespace brivolt
