#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/Data.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

/// From each object and component of an original to its copy.
using Twins = std::unordered_map<const Tracked*, Tracked*>;

/// How a kind of field is read from data. Specialise it to teach Describe a new kind.
template <class T>
struct FieldType;

/// Points a freshly copied field at the copies of whatever it pointed at.
template <class T>
void Relink(T& value, const Twins& twins) {
    if constexpr (requires { FieldType<T>::Relink(value, twins); }) FieldType<T>::Relink(value, twins);
}

/// The list that a Describe function fills in. It must name the same fields in the same order every time.
///
///     fields("speed", _speed);                                  // also: bool, int, std::string
///     fields("offset", _offset);                                // Vec2, Vec3, Vec4: [1, 2]; one number
///     fills all fields("tint", _tint);                                    // Color: "#rrggbb", "#rrggbbaa"
///     or [r, g, b, a] fields("side", _side);                                    // an enumeration with
///     EnumNames, by name fields("face", _face);                                    // Handle to an object or
///     component: see Template fields("sprite", _sprite);                                // const T* of a
///     resource, by name: see Resources fields("frames", _frames);                                //
///     std::vector or std::optional of any of these fields("record", _record); // a struct with a Describe of
///     its own fields.Action("btnClosePressed", [this] { btnClosePressed(); });  // for an ActionRef; may
///     take an int
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Operations kOperations{
            [](void* field, const Data& data) { FieldType<T>::Read(*static_cast<T*>(field), data); },
            [](void* field, const void* original, const Twins& twins) {
                if (field != original) *static_cast<T*>(field) = *static_cast<const T*>(original);
                Relink(*static_cast<T*>(field), twins);
            }};
        _fields.push_back({name, &value, &kOperations});
    }

    template <class Call>
    void Action(std::string_view name, Call call) {
        if constexpr (std::invocable<Call, int>) {
            _actions.push_back({name, call});
        } else {
            _actions.push_back({name, [call](int) { call(); }});
        }
    }

    /// Starts over with the list of `described`.
    template <class Described>
    Fields& Of(Described& described) {
        _fields.clear();
        _actions.clear();
        described.Describe(*this);
        return *this;
    }

    /// Fields that the map leaves out keep their values; a member that is no field is an error.
    void Read(const Data& map) const;
    void CopyFrom(const Fields& original, const Twins& twins) const;

    /// Empty without such an action.
    std::function<void(int)> FindAction(std::string_view name) const;

private:
    struct Operations {
        void (*read)(void* field, const Data& data);
        void (*copy)(void* field, const void* original, const Twins& twins);
    };
    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };
    struct NamedAction {
        std::string_view name;
        std::function<void(int)> call;
    };

    std::vector<Field> _fields;
    std::vector<NamedAction> _actions;
};

template <class T>
concept Described = requires(T value, Fields fields) {
    value.Describe(fields);
};

template <class T>
requires requires(T value, Data data) {
    data.Read(value);
}
struct FieldType<T> {
    static void Read(T& value, const Data& data) { data.Read(value); }
};

template <NamedEnum T>
struct FieldType<T> {
    static void Read(T& value, const Data& data) {
        std::string known;
        for (const Named<T>& entry : EnumNames(value)) {
            if (entry.name == data.Text()) {
                value = entry.value;
                return;
            }
            known.append(" ").append(entry.name);
        }
        data.Fail("must be one of:" + known);
    }
};

template <Described T>
struct FieldType<T> {
    static void Read(T& value, const Data& data) { Fields().Of(value).Read(data); }
    static void Relink(T& value, const Twins& twins) {
        Fields fields;
        fields.Of(value).CopyFrom(fields, twins);
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data) {
        list.clear();
        list.reserve(data.Size());
        for (std::size_t i = 0; i < data.Size(); ++i) {
            T item{};
            FieldType<T>::Read(item, data[i]);
            list.push_back(std::move(item));
        }
    }
    static void Relink(std::vector<T>& list, const Twins& twins) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& item : list) brivolt::Relink(item, twins);
        }
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data) {
        value.reset();
        if (!data.IsNull()) FieldType<T>::Read(value.emplace(), data);
    }
    static void Relink(std::optional<T>& value, const Twins& twins) {
        if (value) brivolt::Relink(*value, twins);
    }
};

template <class T>
struct FieldType<Handle<T>> {
    static void Read(Handle<T>& handle, const Data& data) {
        if (data.IsNull()) {
            handle = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            handle = data.Object();
        } else {
            handle = data.Object().FindComponent<T>();
            if (!handle) data.FailForLackOf(typeid(T));
        }
    }
    static void Relink(Handle<T>& handle, const Twins& twins) {
        if (const auto twin = twins.find(handle.Get()); twin != twins.end())
            handle = static_cast<T*>(twin->second);
    }
};

template <class T>
struct FieldType<const T*> {
    static void Read(const T*& resource, const Data& data) {
        if constexpr (requires { T::FromData(data); }) {
            if (data.IsMap()) {
                resource = &Resources::Keep(T::FromData(data));
                return;
            }
        }
        resource = data.IsNull() ? nullptr : Resources::Load<T>(data.Text());
        if (!resource && !data.IsNull()) data.Fail("there is no \"" + std::string(data.Text()) + "\"");
    }
};

/// A LoadResource for a plain described asset: the document of that name, or null without one.
template <Described T>
std::unique_ptr<T> LoadDescribed(std::string_view name) {
    const std::optional<Document> document = Resources::ReadDocument(name);
    if (!document) return nullptr;
    auto asset = std::make_unique<T>();
    Fields().Of(*asset).Read(document->Root());
    return asset;
}

}  // namespace brivolt
