#include "engine/render/Material.h"

#include <algorithm>

namespace brivolt {

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    Named(property).texture = std::move(texture);
}

Vec4 Material::GetVector(std::string_view property) const {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    return found != _properties.end() ? found->value : Vec4{};
}

Material::Property& Material::Named(std::string_view property) {
    const auto found = std::ranges::find(_properties, property, &Property::name);
    return found != _properties.end() ? *found : _properties.emplace_back(Property{std::string(property)});
}

}  // namespace brivolt
