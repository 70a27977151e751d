/*
 * Reads whole files below the current world's assets folder and parses the JSON ones into
 * Documents.
 */
#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/scene/World.h"

namespace brivolt {

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const std::filesystem::path file = World::Current().Assets() / path;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Failing to get the size counts as a missing file; a failure after this point throws instead.
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // Fewer bytes than the measured size also fail the stream, so a partial file is not returned.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw AssetError(file.string() + ": cannot be read");
    }
    return bytes;
}

std::optional<Document> Resources::ReadDocument(std::string_view name) {
    const std::optional<std::string> text = ReadFile(std::string(name) + ".json");
    if (!text) return std::nullopt;
    return Document(std::string(name), *text);
}

}  // namespace brivolt
