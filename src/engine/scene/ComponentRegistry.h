#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace brivolt {

/// A class's name as written in this program: "QZ.Animator2D".
std::string TypeName(const std::type_info& type);

/// The same without its namespace: "Animator2D".
std::string ShortTypeName(const std::type_info& type);

/// The components that scenes and templates may name. Each goes by its short type name.
class ComponentRegistry {
public:
    template <class T>
    void Add() {
        _factories[ShortTypeName(typeid(T))] = &MakeComponent<T>;
    }

    /// Null for an unknown name.
    Component::Factory Find(std::string_view name) const;

private:
    std::map<std::string, Component::Factory, std::less<>> _factories;
};

}  // namespace brivolt
