/*
 * Hands sound orders from the caller to one thread, which alone makes and uses the mixer. The
 * public methods only add to `_orders` under the mutex and wake that thread; `Serve` takes the
 * whole batch and carries it out in the order given. Without a device the orders are still taken,
 * then dropped.
 */
#include "platform/desktop/Speakers.h"

#include <chrono>
#include <optional>

#include "platform/DeviceLog.h"
#include "platform/desktop/OpenAlMixer.h"

namespace brivolt {
namespace {

constexpr std::size_t kRoomForOrders = 256;
// Well inside the half second that `FeedStreams` allows between calls.
constexpr std::chrono::milliseconds kFeedInterval(150);

}  // namespace

Speakers::Speakers() {
    _orders.reserve(kRoomForOrders);
    _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

void Speakers::Play(int voice, const Playback& playback) {
    Post({Order::Kind::Play, voice, playback});
}

void Speakers::Stop(int voice) {
    Post({Order::Kind::Stop, voice});
}

void Speakers::SetVolume(int voice, float volume) {
    Post({Order::Kind::SetVolume, voice, {.volume = volume}});
}

void Speakers::SetPaused(bool paused) {
    Post({paused ? Order::Kind::Pause : Order::Kind::Resume});
}

void Speakers::Post(Order order) {
    {
        const std::scoped_lock lock(_mutex);
        _orders.push_back(std::move(order));
    }
    _posted.notify_one();
}

void Speakers::Serve(const std::stop_token& stop) {
    std::optional<OpenAlMixer> mixer;
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        mixer.emplace(device);
    } else {
        DeviceLog::Warning("There is no sound device; the game will be silent");
    }

    std::vector<Order> taken;
    taken.reserve(kRoomForOrders);
    while (!stop.stop_requested()) {
        const bool streaming = mixer && mixer->FeedStreams();
        {
            std::unique_lock lock(_mutex);
            const auto hasOrders = [this] { return !_orders.empty(); };
            if (streaming) {
                // Wakes without an order too, so that music is fed in time. A stop request ends
                // either wait.
                _posted.wait_for(lock, stop, kFeedInterval, hasOrders);
            } else {
                _posted.wait(lock, stop, hasOrders);
            }
            // The lock is held for a swap only, so a caller never waits for decoding. The two
            // vectors trade places, and each keeps its reserved room.
            taken.swap(_orders);
        }
        if (mixer) {
            for (const Order& order : taken) order.PassTo(*mixer);
        }
        taken.clear();
    }
}

void Speakers::Order::PassTo(AudioOutput& output) const {
    switch (kind) {
        case Kind::Play: return output.Play(voice, playback);
        case Kind::Stop: return output.Stop(voice);
        case Kind::SetVolume: return output.SetVolume(voice, playback.volume);
        case Kind::Pause: return output.SetPaused(true);
        case Kind::Resume: return output.SetPaused(false);
    }
}

}  // namespace brivolt
