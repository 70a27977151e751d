#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace brivolt {

class Data;
class SceneObject;

/// A baked asset file, parsed.
class Document {
public:
    /// Throws an AssetError when the text is not JSON.
    Document(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    Data Root() const;
    nlohmann::ordered_json& Json() const { return *_json; }

private:
    std::string _name;
    std::shared_ptr<nlohmann::ordered_json> _json;
};

/// A value within a document, valid while the document lives. Asking it for what it is not throws an
/// AssetError that names the file and the field.
class Data {
public:
    Data(const Document& document, const nlohmann::ordered_json& json, SceneObject* owner = nullptr)
        : _document(&document), _json(&json), _owner(owner) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    std::size_t Size() const;
    Data operator[](std::size_t index) const;

    Data operator[](std::string_view member) const;
    std::optional<Data> Find(std::string_view member) const;
    /// In the order they were written. Null counts as an empty map.
    void ForEachMember(const std::function<void(std::string_view name, const Data& value)>& visit) const;

    std::string_view Text() const;
    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::uint16_t& value) const;
    void Read(std::uint32_t& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    /// Of two numbers, z is 0.
    void Read(Vec3& value) const;
    void Read(Vec4& value) const;
    void Read(Color& value) const;

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The scene object whose description this value is part of, if any.
    SceneObject* Owner() const { return _owner; }
    Data OwnedBy(SceneObject& owner) const { return {*_document, *_json, &owner}; }

    /// The scene object that this text names, seen from the owner.
    SceneObject& Object() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailForLackOf(const std::type_info& component) const;

private:
    template <class Integer>
    void ReadInteger(Integer& value) const;
    void ReadNumbers(float* numbers, std::size_t least, std::size_t most) const;

    const Document* _document;
    const nlohmann::ordered_json* _json;
    SceneObject* _owner;
};

}  // namespace brivolt
