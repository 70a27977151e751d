// A configuration file is one JSON object with any of the members of `Config`, under the same names.
// `assignment`, `standIns` and `remoteSettings` are objects, overridden member by member in their turn.
// `standIns.reachable` and `standIns.haptics` may be null, which leaves the answer to the machine.

#include "platform/ConfigReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Cipher.h"
#include "platform/Json.h"

namespace brivolt {
namespace {

using nlohmann::json;

// ReadAssignment hands these to Text(length), so a prefix, postfix or separators text of any other
// length is refused while reading.
constexpr size_t kPrefixLength = 13;
constexpr size_t kPostfixLength = 6;
constexpr size_t kSeparatorCount = 9;

/// A value, and enough of its whereabouts to complain about it.
struct Member {
    // A reference into the parsed document, as `source` is a view of the caller's text: a Member
    // must not outlive either. ApplyConfigText keeps both alive for the whole walk.
    const json& value;
    std::string_view source;
    std::string path;

    [[noreturn]] void Reject(std::string_view why) const {
        // Dumping the path as JSON quotes it and escapes control characters, so a member name with
        // a line break in it still gives a message of one line.
        const std::string name = path.empty() ? "the configuration" : json(path).dump();
        throw ConfigError(fmt::format("{}: {} {}", source, name, why));
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        if (!value.is_object()) Reject("must be an object");
        for (const auto& [name, child] : value.items()) {
            // The root has an empty path, so its members go by their bare names, and deeper ones
            // are joined with dots: `ads` inside `standIns` becomes `standIns.ads`.
            visit(name, Member{child, source, path.empty() ? name : path + "." + name});
        }
    }

    std::string Text() const {
        if (!value.is_string()) Reject("must be a text");
        return value.get<std::string>();
    }

    std::string Text(size_t length) const {
        std::string text = Text();
        // Counted in bytes, which are characters only in ASCII.
        const auto isAscii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        if (text.size() != length || !std::ranges::all_of(text, isAscii))
            Reject(fmt::format("must be {} ASCII characters long", length));
        return text;
    }

    std::vector<std::string> Texts() const {
        // The array test is needed as well: a lone text iterates as one item and an object as its
        // values, so all_of could accept both. An empty list passes and replaces the earlier one.
        if (!value.is_array() || !std::ranges::all_of(value, &json::is_string))
            Reject("must be a list of texts");
        return value.get<std::vector<std::string>>();
    }

    bool Flag() const {
        if (!value.is_boolean()) Reject("must be true or false");
        return value.get<bool>();
    }

    // Null becomes an empty optional, which is distinct from false. Flag still refuses whatever is
    // neither null nor a boolean.
    std::optional<bool> FlagOrNull() const { return value.is_null() ? std::nullopt : std::optional(Flag()); }
};

Config::AdsMode ReadAdsMode(const Member& member) {
    using enum Config::AdsMode;
    constexpr std::array<std::pair<std::string_view, Config::AdsMode>, 5> kModes{{{"fill", Fill},
                                                                                  {"no-fill", NoFill},
                                                                                  {"fail-show", FailShow},
                                                                                  {"fail-start", FailStart},
                                                                                  {"silent", Silent}}};
    for (const auto& [name, mode] : kModes) {
        // The match is exact, so "Fill" is refused. A value that is not a text is already rejected
        // by Text on the first pass, with its own message.
        if (member.Text() == name) return mode;
    }
    member.Reject("must be fill, no-fill, fail-show, fail-start or silent");
}

// A real service may hand over anything, so nothing is refused here: the getters fall back instead.
Config::RemoteValue ReadRemoteValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return {};

    // Measured as a double, so that neither the absolute value nor the comparisons below can
    // overflow.
    const double size = std::abs(value.get<double>());
    // Whole numbers up to 2147483647 in size stay integers. A larger one such as 3000000000 falls
    // through to float, and so does 5.0, which the parser stores as a floating-point number.
    if (value.is_number_integer() && size <= std::numeric_limits<int>::max()) return value.get<int>();
    // A number beyond the range of float, such as 1e39, ends as the same empty value that null,
    // lists and objects give.
    if (size <= std::numeric_limits<float>::max()) return value.get<float>();
    return {};
}

void ReadAssignment(Config::Assignment& assignment, const Member& object) {
    object.ForEach([&](const std::string& name, const Member& member) {
        // Each `return void(...)` assigns and leaves the lambda, so the Reject at the end is
        // reached only by a name that no test matched.
        if (name == "endpoint") return void(assignment.endpoint = member.Text());
        if (name == "gameName") return void(assignment.gameName = member.Text());
        if (name == "gameDevName") return void(assignment.gameDevName = member.Text());
        if (name == "forceDevGameName") return void(assignment.forceDevGameName = member.Flag());
        if (name == "accessKey") return void(assignment.accessKey = member.Text());
        if (name == "prefix") return void(assignment.prefix = member.Text(kPrefixLength));
        if (name == "postfix") return void(assignment.postfix = member.Text(kPostfixLength));
        if (name == "separators") return void(assignment.separators = member.Text(kSeparatorCount));
        member.Reject("is unknown");
    });
}

void ReadStandIns(Config::StandIns& standIns, const Member& object) {
    object.ForEach([&](const std::string& name, const Member& member) {
        // A null clears an answer set by an earlier text, while leaving the member out keeps that
        // answer.
        if (name == "reachable") return void(standIns.reachable = member.FlagOrNull());
        if (name == "ads") return void(standIns.ads = ReadAdsMode(member));
        if (name == "signedIn") return void(standIns.signedIn = member.Flag());
        if (name == "haptics") return void(standIns.haptics = member.FlagOrNull());
        member.Reject("is unknown");
    });
}

void ReadRemoteSettings(Config::RemoteValues& values, const Member& object) {
    // Every name is accepted here. One that is already present gets the new value, and those the
    // object does not mention stay as they were.
    object.ForEach(
        [&](const std::string& name, const Member& member) { values[name] = ReadRemoteValue(member.value); });
}

// The parser's own message is not passed on, since it quotes the text around the fault.
json Parse(std::string_view text, std::string_view source) {
    std::string lastName;
    // Runs while the parser works, so a text that nests too deeply is given up before its whole
    // value is built. The ConfigError thrown here is neither of the types caught below and reaches
    // the caller unchanged.
    const auto watch = [&](int depth, json::parse_event_t event, const json& parsed) {
        if (depth > kMaxJsonDepth) throw ConfigError(fmt::format("{}: nested too deeply", source));
        if (event == json::parse_event_t::key) lastName = ", after " + parsed.dump();
        return true;
    };
    try {
        return json::parse(text, watch);
    } catch (const json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw ConfigError(fmt::format("{}: malformed JSON on line {}{}", source, line, lastName));
    } catch (const json::out_of_range&) {
        // Raised for a number too large even for a double, such as 1e999.
        throw ConfigError(fmt::format("{}: a number is out of range{}", source, lastName));
    }
}

}  // namespace

void ApplyConfigText(Config& config, std::string_view text, std::string_view source) {
    const json document = Parse(text, source);
    // Members are assigned as they are met, so when one is refused, those visited before it have
    // already changed `config`.
    Member{document, source, ""}.ForEach([&](const std::string& name, const Member& member) {
        if (name == "prefsKey") return void(config.prefsKey = member.Text(Cipher::kKeyLength));
        if (name == "timeServers") return void(config.timeServers = member.Texts());
        if (name == "assignment") return ReadAssignment(config.assignment, member);
        if (name == "remoteSettings") return ReadRemoteSettings(config.remoteSettings, member);
        if (name == "standIns") return ReadStandIns(config.standIns, member);
        member.Reject("is unknown");
    });
}

void ApplyConfigFile(Config& config, const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    // On some systems a directory opens like a file and only fails when read, so it is ruled out
    // here.
    if (!stream || std::filesystem::is_directory(file)) throw ConfigError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    ApplyConfigText(config, text.str(), file.string());
}

Config ReadBuildConfig(const std::filesystem::path& file) {
    Config config;
    ApplyConfigFile(config, file);
    // Only this function insists on the key. A text applied on top of a finished configuration may
    // omit it and keeps the one in place.
    if (config.prefsKey.empty()) throw ConfigError(file.string() + ": \"prefsKey\" is missing");
    return config;
}

}  // namespace brivolt
