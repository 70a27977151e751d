/*
 * Turns a sound's name into a clip without opening the audio: for "click" it reads the length from
 * the document sounds/click and checks that sounds/click.ogg exists among the assets.
 */
#include "engine/sound/AudioClip.h"

#include <filesystem>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace brivolt {

std::unique_ptr<AudioClip> AudioClip::LoadResource(std::string_view name) {
    const std::string resource = "sounds/" + std::string(name);
    const std::optional<Document> facts = Resources::ReadDocument(resource);
    if (!facts) return nullptr;

    const std::filesystem::path sound = World::Current().Assets() / (resource + ".ogg");
    // Checked now, so that a missing sound shows when loading and not at the first Play.
    if (!std::filesystem::is_regular_file(sound))
        throw AssetError(sound.string() + ": there is no such file");
    return std::make_unique<AudioClip>(
        SoundFile{.path = sound.string(), .seconds = facts->Root()["seconds"].As<float>()});
}

}  // namespace brivolt
