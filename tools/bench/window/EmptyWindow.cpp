// The yardstick for the game's memory: the game's own window and OpenGL ES context, showing nothing, until
// it is closed. build/brivolt-empty-window

#include <chrono>
#include <thread>

#include <GLES3/gl3.h>

#include "platform/DeviceListener.h"
#include "platform/desktop/Window.h"

namespace {

struct NoListener : brivolt::DeviceListener {
    void FingerDown(glm::vec2, long) override {}
    void FingerMoved(glm::vec2, long) override {}
    void FingerUp(long) override {}
    void Back() override {}
    void SetFocused(bool) override {}
    void SetPaused(bool) override {}
    void WindowChanged(glm::ivec2) override {}
};

}  // namespace

int main() {
    brivolt::Window window("Empty", "brivolt-empty-window", glm::ivec2(540, 960));
    NoListener listener;
    for (window.DeliverEvents(listener); !window.closed(); window.DeliverEvents(listener)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        window.Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}
