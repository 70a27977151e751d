#include "engine/sound/AudioClip.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "platform/DeviceLog.h"

namespace brivolt {

std::unique_ptr<AudioClip> AudioClip::LoadResource(std::string_view name) {
    const std::string resource = "sounds/" + std::string(name);
    const std::optional<Document> facts = Resources::ReadDocument(resource);
    if (!facts) {
        DeviceLog::Warning(resource + ": there is no such sound");
        return std::make_unique<AudioClip>();
    }
    return std::make_unique<AudioClip>(
        SoundFile{.path = (World::Current().Assets() / (resource + ".ogg")).string(),
                  .seconds = facts->Root()["seconds"].As<float>()});
}

}  // namespace brivolt
