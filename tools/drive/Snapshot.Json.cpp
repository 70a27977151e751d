/*
 * Turns a snapshot into one line of JSON. The scalar fields and empty containers are laid down
 * first, which fixes the order of the keys, and the loops then fill the containers. Each key is
 * therefore present even when there is nothing to report.
 */
#include "drive/Snapshot.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace brivolt {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to three decimals in double. 0.1f widened as it is would print as 0.10000000149011612;
// here it becomes 100 / 1000 and prints as 0.1.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json Point(Vec2 point) {
    return {Rounded(point.x), Rounded(point.y)};
}

// An empty optional becomes JSON null, so the key stays in the answer.
template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

std::string ToJson(const Snapshot& snapshot) {
    Json json = {{"frame", snapshot.frame},
                 {"state", snapshot.state},
                 {"level", snapshot.level},
                 {"gems", snapshot.gems},
                 {"streak", snapshot.streak},
                 {"playable", snapshot.playable},
                 {"anchor", Point(snapshot.anchor)},
                 {"unit", Rounded(snapshot.unit)},
                 {"weapon", OrNull(snapshot.weapon)},
                 {"ammo", Json::object()},
                 {"lamps", Json::array()},
                 {"projectiles", Json::array()},
                 {"popups", snapshot.popups},
                 {"buttons", Json::array()},
                 {"texts", snapshot.texts},
                 {"alert", nullptr},
                 {"objects", snapshot.objects},
                 {"drawCalls", snapshot.drawCalls}};

    // Keyed by weapon name, so if a name came twice the later count would stand.
    for (const auto& [weapon, shots] : snapshot.ammo) json["ammo"][weapon] = shots;
    for (const auto& [at, state] : snapshot.lamps)
        json["lamps"].push_back({{"at", Point(at)}, {"state", state}});
    for (const auto& [type, at] : snapshot.projectiles) {
        json["projectiles"].push_back({{"type", type}, {"at", Point(at)}});
    }
    for (const auto& [action, arg, at] : snapshot.buttons) {
        json["buttons"].push_back({{"action", action}, {"arg", OrNull(arg)}, {"at", Point(at)}});
    }
    if (snapshot.alert) json["alert"] = {{"title", snapshot.alert->title}, {"text", snapshot.alert->text}};
    // An indent of -1 keeps everything on one line. Invalid UTF-8 in a text is replaced, where the
    // default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace brivolt
