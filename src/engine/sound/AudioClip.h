#pragma once

#include <memory>
#include <string_view>

#include "platform/AudioOutput.h"

namespace brivolt {

/// A baked sound, named like its recipe in assets/sounds. Loading one decodes nothing.
class AudioClip {
public:
    /// A missing sound is not worth stopping the game for: it gives a warning and an empty clip.
    static std::unique_ptr<AudioClip> LoadResource(std::string_view name);

    explicit AudioClip(SoundFile file = {}) : _file(std::make_shared<SoundFile>(std::move(file))) {}

    double length() const { return _file->seconds; }
    const std::shared_ptr<const SoundFile>& file() const { return _file; }

private:
    std::shared_ptr<const SoundFile> _file;
};

}  // namespace brivolt
