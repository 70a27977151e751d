#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brivolt {

/// A fragment shader in GLSL ES 3.00, from assets/Shaders/<name>.glsl. The renderer puts these before it:
///
///     in vec2 uv;                   // texture coordinates
///     in vec2 place;                // the position in the view's units: the world, or the canvas
///     in vec4 tint;                 // the vertex colour, premultiplied
///     uniform sampler2D picture;    // the texture that the triangles were drawn with
///     out vec4 color;               // to be written, premultiplied: alpha 0 adds light
///
/// Every other uniform is a property of the material.
struct Shader {
    std::string name;
    std::string source;

    /// By its resource name, "Shaders/Wall". Null when there is none.
    static std::shared_ptr<const Shader> Load(std::string_view name);

    /// Throws an AssetError when there is none.
    static std::shared_ptr<const Shader> Require(std::string_view name);
};

}  // namespace brivolt
