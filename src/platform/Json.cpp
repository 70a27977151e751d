#include "platform/Json.h"

#include <nlohmann/json.hpp>

namespace brivolt {
namespace {

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    // The parser would take a NUL for the end of the text and ignore what follows.
    if (text.find('\0') != std::string_view::npos || NestsTooDeeply(text)) return std::nullopt;
    auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional<nlohmann::json>(std::move(value));
}

}  // namespace brivolt
