#pragma once

namespace brivolt {

/// Where the picture lies in the window's framebuffer, in pixels from the bottom left. The rest is black.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

}  // namespace brivolt
