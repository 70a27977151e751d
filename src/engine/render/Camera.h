#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ChangeFinder.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// An upright, orthographic view of the world, centred on its object. It draws to the screen, or into a
/// target texture that keeps its last picture while the camera is disabled.
class Camera : public Component {
public:
    /// The enabled camera that draws to the screen, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    /// Width over height.
    float aspect() const;

    /// Cameras draw in rising order of depth.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    bool HasTargetTexture() const { return _target.has_value(); }
    bool Sees(int layer) const { return (_layerMask >> layer & 1) != 0; }

    /// The part of the world that is in view.
    Rect View() const;

    /// The viewport runs from (0, 0), bottom left, to (1, 1); screen positions are those of Screen.
    Vec2 WorldToViewportPoint(Vec2 point) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;

    void Describe(Fields& fields) override;

private:
    friend class Renderer;

    struct Target {
        // Not a member initializer: clang cannot use those of a nested class while the enclosing one is
        // still being defined, which std::optional<Target> below needs.
        Target() : size(1, 1) {}

        std::string name;
        Vec2 size;

        void Describe(Fields& fields);
    };

    static std::vector<Camera*>& All();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    float _orthographicSize = 5;
    float _depth = 0;
    std::vector<int> _layers{0};
    std::optional<Target> _target;
    MaterialPtr _backdrop;  // fills the view behind what the camera sees, with `uv` the viewport

    std::uint32_t _layerMask = 0;
    std::shared_ptr<Texture> _targetTexture;
    bool _owesPicture = false;  // was enabled since the last frame that was drawn
    ChangeFinder _changes;
};

}  // namespace brivolt
