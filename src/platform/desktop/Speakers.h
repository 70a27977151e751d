#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AudioOutput.h"

namespace brivolt {

/// The machine's sound device, or silence when it has none. Opening it and decoding take longer than a
/// frame, so orders are passed to a thread that does both.
class Speakers final : public AudioOutput {
public:
    Speakers();

    void Play(int voice, const Playback& playback) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Order {
        enum class Kind { Play, Stop, SetVolume, Pause, Resume };

        void PassTo(AudioOutput& output) const;

        Kind kind;
        int voice = 0;
        Playback playback;
    };

    void Post(Order order);
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::vector<Order> _orders;
    std::jthread _thread;  // last, so that it has ended before the rest goes
};

}  // namespace brivolt
