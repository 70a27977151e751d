#include "app/standins/VideoView.h"

#include <cmath>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/PerWorld.h"
#include "platform/standins/StandIns.h"

namespace brivolt {
namespace {

/// How much the play sign swells at each count.
constexpr float kBeat = 0.14f;

}  // namespace

void VideoView::Describe(Fields& fields) {
    fields("progress", _progress);
    fields("countdown", _countdown);
    fields("playSign", _playSign);
}

void VideoView::Update(float) {
    const std::optional<float> progress = Service<StandIns>().ads.videoProgress();
    // No video is playing any more. Screens removes this view, so it leaves its last picture
    // alone.
    if (!progress) return;

    const float secondsLeft = (1 - *progress) * StandInAds::kVideoSeconds;
    const float count = std::ceil(secondsLeft);
    // Runs from 1 down towards 0 within each count. With 2.25 seconds left the count is 3 and this
    // is 0.25.
    const float leftOfCount = secondsLeft - (count - 1);
    _progress->SetFillAmount(*progress);
    _countdown->SetText(std::to_string(static_cast<int>(count)));
    // The cube makes the swell fade fast: the scale is 1.14 as a count begins, but about 1.02
    // halfway through it.
    _playSign->SetLocalScale(1 + kBeat * leftOfCount * leftOfCount * leftOfCount);
}

}  // namespace brivolt
