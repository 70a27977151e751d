/*
 * Properties are kept in a list and looked up by name; the setters add a missing one through
 * Named, while GetVector leaves the list alone. When a material is read from data, its shader is
 * loaded first, and ReadProperty then picks a setter by the form of each value. The finished
 * material is handed over only at the end.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/RenderTargets.h"
#include "engine/resources/Data.h"

namespace brivolt {
namespace {

void ReadProperty(Material& material, std::string_view name, const Data& data) {
    if (data.IsNumber()) {
        material.SetFloat(name, data.As<float>());
    } else if (data.IsList()) {
        // Two numbers are padded with zeros to four components; a list of another length is read
        // as a Vec4.
        data.Size() == 2 ? material.SetVector(name, data.As<Vec2>())
                         : material.SetVector(name, data.As<Vec4>());
    } else if (data.Text().starts_with('#')) {
        const auto color = data.As<Color>();
        material.SetVector(name, Vec4(color.r, color.g, color.b, color.a));
    } else {
        // Asking for a target creates it, so a material may be read before the camera that draws
        // into it.
        material.SetTexture(name, RenderTargets::Named(data.Text()));
    }
}

}  // namespace

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    Named(property).texture = std::move(texture);
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    return found != _properties.end() ? found->value : Vec4{};
}

Material::Property& Material::Named(std::string_view property) {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    // Adding a property may move the others, so the reference holds only until the next one is
    // added.
    return found != _properties.end() ? *found : _properties.emplace_back(Property{std::string(property)});
}

void FieldType<MaterialPtr>::Read(MaterialPtr& material, const Data& data) {
    const std::shared_ptr<const Shader> shader = Shader::Load(data["shader"].Text());
    if (!shader) data["shader"].Fail("there is no such shader");
    const auto read = std::make_shared<Material>(shader);
    data.ForEachMember([&read](std::string_view name, const Data& value) {
        if (name == "opaque") {
            read->SetOpaque(value.As<bool>());
        } else if (name != "shader") {
            ReadProperty(*read, name, value);
        }
    });
    material = read;
}

}  // namespace brivolt
