#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetError.h"
#include "engine/resources/Data.h"
#include "engine/scene/PerWorld.h"

namespace brivolt {

/// The baked assets, by name. A resource is loaded once and stays until the world ends, so a `const T*` to
/// one is safe to keep.
///
/// A kind of resource provides `static std::unique_ptr<T> LoadResource(std::string_view name)`, null when
/// there is none of that name. If it also has `static std::unique_ptr<T> FromData(const Data&)`, a field may
/// describe one in place instead of naming it.
class Resources {
public:
    /// Null when there is none. Throws an AssetError for a malformed one.
    template <class T>
    static const T* Load(std::string_view name) {
        Shelf<T>& shelf = PerWorld<Shelf<T>>();
        auto entry = shelf.named.find(name);
        if (entry == shelf.named.end()) entry = shelf.named.emplace(name, T::LoadResource(name)).first;
        return entry->second.get();
    }

    /// For what the game cannot run without: throws an AssetError when there is none.
    template <class T>
    static const T& Require(std::string_view name) {
        const T* resource = Load<T>(name);
        if (!resource) throw AssetError(std::string(name) + ": there is no such asset");
        return *resource;
    }

    /// Holds a resource without a name until the world ends.
    template <class T>
    static const T& Keep(std::unique_ptr<T> resource) {
        return *PerWorld<Shelf<T>>().unnamed.emplace_back(std::move(resource));
    }

    /// A file below the assets folder, by its path with the extension; nothing when it is missing.
    static std::optional<std::string> ReadFile(std::string_view path);

    /// The file `name`.json.
    static std::optional<Document> ReadDocument(std::string_view name);

private:
    template <class T>
    struct Shelf {
        std::map<std::string, std::unique_ptr<T>, std::less<>> named;
        std::vector<std::unique_ptr<T>> unnamed;
    };
};

}  // namespace brivolt
