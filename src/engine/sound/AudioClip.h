#pragma once

#include <memory>
#include <string_view>

#include "platform/AudioOutput.h"

namespace brivolt {

/// A baked sound, named like its recipe in assets/sounds. Loading one decodes nothing.
class AudioClip {
public:
    /// Null when there is none, so that the field naming it is reported; a description without its sound
    /// is an AssetError.
    static std::unique_ptr<AudioClip> LoadResource(std::string_view name);

    explicit AudioClip(SoundFile file = {}) : _file(std::make_shared<SoundFile>(std::move(file))) {}

    double length() const { return _file->seconds; }
    const std::shared_ptr<const SoundFile>& file() const { return _file; }

private:
    std::shared_ptr<const SoundFile> _file;
};

}  // namespace brivolt
