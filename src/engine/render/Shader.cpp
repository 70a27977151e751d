/*
 * Load builds a separate Shader on each call and compiles nothing, so faults in the GLSL do not
 * show here. Require goes through Load and turns its null into an exception.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include "engine/resources/Resources.h"

namespace brivolt {

std::shared_ptr<const Shader> Shader::Load(std::string_view name) {
    std::optional<std::string> source = Resources::ReadFile(fmt::format("{}.glsl", name));
    if (!source) return nullptr;
    return std::make_shared<Shader>(Shader{std::string(name), std::move(*source)});
}

std::shared_ptr<const Shader> Shader::Require(std::string_view name) {
    std::shared_ptr<const Shader> shader = Load(name);
    if (!shader) throw AssetError(fmt::format("{}: there is no such shader", name));
    return shader;
}

}  // namespace brivolt
