/*
 * Draw sorts the drawables once, brings the cameras' textures up to date, then gathers the main
 * camera's picture and the overlay and draws them if they changed. The textures come first because
 * the main picture may show them. One list serves all these pictures in turn, so each must reach
 * the device before the next Clear. Each camera has its own ChangeFinder for its texture, apart
 * from the one for the window.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <stb_image_write.h>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gles/Device.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

Renderer::Renderer(bool windowKeepsPicture) : _device(std::make_unique<gles::Device>(windowKeepsPicture)) {}

Renderer::~Renderer() = default;

bool Renderer::Draw(const Viewport& viewport, const std::function<void(DrawList&)>& overlay) {
    const std::span<Drawable* const> drawables = Drawable::BackToFront();
    const int targetCalls = RefreshTargets(drawables);

    _list.Clear();
    // The overlay starts with the main camera's view still set, or with -1 to 1 when there is no
    // main camera.
    if (const Camera* camera = Camera::Main()) Collect(*camera, drawables);
    overlay(_list);
    std::optional<Rect> changed = _changes.Compare(_list);
    // Compare has already run, so its strips match this list even when the answer is overruled.
    // After Invalidate the empty `_shownIn` differs from any viewport, which forces a whole
    // picture.
    if (std::exchange(_shownIn, viewport) != viewport) changed = {{0, 0}, {1, 1}};
    if (!changed) return false;

    _device->DrawToWindow(_list, viewport, *changed);
    _drawCalls = targetCalls + static_cast<int>(_list.batches().size());
    return true;
}

void Renderer::SavePng(const std::filesystem::path& file, PixelSize size) const {
    const std::vector<std::uint8_t> pixels = _device->ReadWindow(size);
    // This setting is global to stb and stays on for later writes. The stride of 0 below means
    // that the rows are tightly packed.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0)) {
        throw std::filesystem::filesystem_error("cannot write the picture", file,
                                                {errno, std::generic_category()});
    }
}

int Renderer::RefreshTargets(std::span<Drawable* const> drawables) {
    std::vector<Camera*>& cameras = Camera::All();
    // The order persists in the shared list, so most frames can skip the sort. Cameras of equal
    // depth keep their order.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth))
        std::ranges::stable_sort(cameras, {}, &Camera::depth);

    int calls = 0;
    for (Camera* camera : cameras) {
        // A camera that was on only during frames that nobody drew catches up now.
        const bool due = std::exchange(camera->_owesPicture, false) || camera->IsRunning();
        if (!due || !camera->_targetTexture) continue;

        _list.Clear();
        Collect(*camera, drawables);
        if (!camera->_changes.Compare(_list)) continue;

        _device->DrawToTexture(_list, *camera->_targetTexture);
        camera->_targetTexture->MarkRedrawn();
        calls += static_cast<int>(_list.batches().size());
    }
    return calls;
}

// The view must be set before anything is added, and the backdrop goes in first so that it lies
// behind the drawables. With an empty layer mask the picture is the backdrop alone.
void Renderer::Collect(const Camera& camera, std::span<Drawable* const> drawables) {
    const Rect view = camera.View();
    _list.SetView(view);
    if (camera._backdrop) {
        _list.SetMaterial(camera._backdrop.get());
        _list.AddQuad(nullptr, view, {{0, 0}, {1, 1}}, {}, kWhite);
        _list.SetMaterial(nullptr);
    }
    if (camera._layerMask == 0) return;
    for (const Drawable* drawable : drawables) {
        if (camera.Sees(drawable->Object().Layer())) drawable->Draw(_list);
    }
}

}  // namespace brivolt
