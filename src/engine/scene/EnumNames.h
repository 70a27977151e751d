#pragma once

#include <string_view>

namespace brivolt {

/// An enumeration gets its names, for data and for logs, from a function beside it:
///
///     inline auto EnumNames(Side) {
///         return std::to_array<Named<Side>>({{Side::Left, "Left"}, {Side::Right, "Right"}});
///     }
template <class Enum>
struct Named {
    Enum value;
    std::string_view name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// Empty for a value that has no name.
template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
    for (const Named<Enum>& entry : EnumNames(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

}  // namespace brivolt
