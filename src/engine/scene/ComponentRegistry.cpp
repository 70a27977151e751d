/*
 * Turns C++ type names into the dotted names used in data and looks up component factories by
 * them.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cstdlib>

#include <cxxabi.h>

namespace brivolt {

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. It gives null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();

    constexpr std::string_view kOurs = "brivolt::";
    if (name.starts_with(kOurs)) name.erase(0, kOurs.size());
    // Drops one colon and overwrites the other: "QZ::Animator2D" becomes "QZ.Animator2D".
    for (std::size_t at = 0; (at = name.find("::", at)) != name.npos;) name.erase(at, 1)[at] = '.';
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind('.') + 1);
}

Component::Factory ComponentRegistry::Find(std::string_view name) const {
    const auto entry = _factories.find(name);
    return entry != _factories.end() ? entry->second : nullptr;
}

}  // namespace brivolt
