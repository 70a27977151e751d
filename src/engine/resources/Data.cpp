/*
 * Reads parsed JSON as typed values and turns a wrong shape into an AssetError that says where it
 * is. A Document holds the tree; a Data is only pointers into it, plus the scene object it is read
 * for, which indexing and member lookup hand on to inner values. Checks come before conversions,
 * and a failed one ends in Fail, which finds the path by searching its own document's tree for the
 * value's address.
 */
#include "engine/resources/Data.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/AssetError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {
namespace {

using Json = nlohmann::ordered_json;

/// The way from `from` to `target`, such as "/children/Face/SpriteRenderer/sprite". It is only searched for
/// once something is wrong, so that reading good data keeps no track of it.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // Compared by address, not by content, so an equal value elsewhere in the tree is not mistaken
    // for the target.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& [key, value] : from.items()) {
        const std::optional<std::string> rest = PathTo(target, value);
        if (!rest) continue;
        // A list item with a text name goes by that name and others by their index: /children/Face
        // rather than /children/1.
        const bool named = from.is_array() && value.contains("name") && value["name"].is_string();
        return "/" + (named ? value["name"].get<std::string>() : key) + *rest;
    }
    return std::nullopt;
}

}  // namespace

Document::Document(std::string name, std::string_view text) : _name(std::move(name)) {
    try {
        _json = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::ordered_json::exception& error) {
        throw AssetError(fmt::format("{}: {}", _name, error.what()));
    }
}

Data Document::Root() const {
    return {*this, *_json};
}

bool Data::IsNull() const {
    return _json->is_null();
}

bool Data::IsNumber() const {
    return _json->is_number();
}

bool Data::IsText() const {
    return _json->is_string();
}

bool Data::IsList() const {
    return _json->is_array();
}

bool Data::IsMap() const {
    return _json->is_object();
}

std::size_t Data::Size() const {
    if (!IsList()) Fail("must be a list");
    return _json->size();
}

Data Data::operator[](std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("needs at least {} items", index + 1));
    return {*_document, (*_json)[index], _owner};
}

Data Data::operator[](std::string_view member) const {
    const std::optional<Data> value = Find(member);
    if (!value) Fail(fmt::format("\"{}\" is missing", member));
    return *value;
}

std::optional<Data> Data::Find(std::string_view member) const {
    if (!IsMap()) Fail("must be a map");
    const auto found = _json->find(member);
    // A member written as null is still found; nothing is returned only when the key is absent.
    if (found == _json->end()) return std::nullopt;
    return Data(*_document, *found, _owner);
}

void Data::ForEachMember(const std::function<void(std::string_view, const Data&)>& visit) const {
    if (IsNull()) return;
    if (!IsMap()) Fail("must be a map");
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        visit(member.key(), Data(*_document, *member, _owner));
    }
}

// The view points at the string inside the tree, so it must not outlive the document or a change
// to that value.
std::string_view Data::Text() const {
    if (!IsText()) Fail("must be a text");
    return _json->get_ref<const std::string&>();
}

void Data::Read(bool& value) const {
    if (!_json->is_boolean()) Fail("must be true or false");
    value = _json->get<bool>();
}

template <class Integer>
void Data::ReadInteger(Integer& value) const {
    using Limits = std::numeric_limits<Integer>;
    // Checked before the conversion, which would wrap silently: 70000 read as std::uint16_t would
    // become 4464. A double holds the limits of the three integer types used here exactly. A
    // number written 2.0 is refused, as the parser keeps it as a float.
    if (!_json->is_number_integer() || _json->get<double>() < Limits::min() ||
        _json->get<double>() > Limits::max()) {
        Fail(fmt::format("must be a whole number from {} to {}", Limits::min(), Limits::max()));
    }
    value = _json->get<Integer>();
}

void Data::Read(int& value) const {
    ReadInteger(value);
}

void Data::Read(std::uint16_t& value) const {
    ReadInteger(value);
}

void Data::Read(std::uint32_t& value) const {
    ReadInteger(value);
}

void Data::Read(float& value) const {
    if (!IsNumber()) Fail("must be a number");
    value = _json->get<float>();
}

void Data::Read(std::string& value) const {
    value = Text();
}

// A single number fills all `most` slots. A shorter list leaves the rest untouched, so callers
// that allow one set their defaults first.
void Data::ReadNumbers(float* numbers, std::size_t least, std::size_t most) const {
    if (IsNumber()) {
        std::fill_n(numbers, most, As<float>());
        return;
    }
    if (!IsList() || Size() < least || Size() > most) Fail(fmt::format("must be a list of {} numbers", most));
    for (std::size_t i = 0; i < Size(); ++i) numbers[i] = (*this)[i].As<float>();
}

void Data::Read(Vec2& value) const {
    ReadNumbers(&value[0], 2, 2);
}

void Data::Read(Vec3& value) const {
    value.z = 0;
    ReadNumbers(&value[0], 2, 3);
}

void Data::Read(Vec4& value) const {
    ReadNumbers(&value[0], 4, 4);
}

void Data::Read(Color& value) const {
    if (IsList()) {
        // Three channels leave alpha at 1. List channels are taken as they are, without the
        // division by 255 used for hex.
        float channels[] = {1, 1, 1, 1};
        ReadNumbers(channels, 3, 4);
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }

    const std::string_view text = IsText() ? Text() : "";
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is not a hex digit, so reaching the end proves
    // that all were digits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        Fail(R"(must be a colour: "#rrggbb" or "#rrggbbaa", with the quotes)");
    }
    // Six digits get an opaque alpha byte: "#ff4d9a" becomes ff4d9aff, whose channels come out as
    // 1, 77/255, 154/255 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

SceneObject& Data::Object() const {
    const std::string_view path = Text();
    if (_owner && path == ".") return *_owner;
    // At each step up, what lies below the scope is tried before the scope's own name. Without an
    // owner there is no scope to search, and the lookup fails.
    for (SceneObject* scope = _owner; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return *found;
        if (scope->Name() == path) return *scope;
    }
    Fail(fmt::format("there is no object \"{}\"", path));
}

void Data::Fail(std::string_view problem) const {
    const std::string path = PathTo(*_json, _document->Json()).value_or("");
    throw AssetError(fmt::format("{}: {}: {}", _document->Name(), path.empty() ? "/" : path, problem));
}

void Data::FailForLackOf(const std::type_info& component) const {
    Fail(fmt::format("the object \"{}\" has no {}", Text(), TypeName(component)));
}

}  // namespace brivolt
