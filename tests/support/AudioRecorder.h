#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace brivolt {

/// An output that notes what it is told and mixes nothing.
struct AudioRecorder final : AudioOutput {
    struct Played : Playback {
        int voice;
        std::string name;
    };

    void Play(int voice, const Playback& playback) override {
        played.push_back({playback, voice, std::filesystem::path(playback.sound->path).stem()});
        volumes[voice] = playback.volume;
    }
    void Stop(int voice) override { volumes.erase(voice); }
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

    std::vector<Played> played;
    std::map<int, float> volumes;  // of the voices that have not been stopped
    bool paused = false;
};

}  // namespace brivolt
