#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace brivolt {

class Data;

/// A shader with values for its uniforms.
class Material {
public:
    struct Property {
        std::string name;
        /// As many components are used as the uniform has.
        Vec4 value{};
        std::shared_ptr<const Texture> texture;
    };

    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {})
        : _shader(std::move(shader)), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    const Shader& shader() const { return *_shader; }
    const std::vector<Property>& properties() const { return _properties; }

    /// Replaces what is behind it, which is cheaper than blending with it.
    bool opaque() const { return _opaque; }
    void SetOpaque(bool opaque) { _opaque = opaque; }

    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value, 0, 0, 0)); }
    void SetVector(std::string_view property, Vec2 value) { SetVector(property, Vec4(value, 0, 0)); }
    void SetVector(std::string_view property, Vec4 value) { Named(property).value = value; }
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);

    /// Zero for a property that was never set.
    Vec4 GetVector(std::string_view property) const;

private:
    Property& Named(std::string_view property);

    std::shared_ptr<const Shader> _shader;
    std::string _name;
    std::vector<Property> _properties;
    bool _opaque = false;
};

template <class T>
struct FieldType;

using MaterialPtr = std::shared_ptr<const Material>;

/// In data: `{shader: Shaders/Blur, opaque: true, stride: [0.01, 0], source: glow}`. Every member but the
/// first two is a property: one to four numbers, a colour, or the name of the texture that a camera draws
/// into.
template <>
struct FieldType<MaterialPtr> {
    static void Read(MaterialPtr& material, const Data& data);
};

}  // namespace brivolt
