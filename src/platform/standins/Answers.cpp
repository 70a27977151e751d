/*
 * Keeps callbacks sorted by the frame they are due in and runs them as BeginFrame reaches it.
 */
#include "platform/standins/Answers.h"

#include <algorithm>
#include <utility>

namespace brivolt {

void Answers::After(int frames, Answer answer) {
    // At least one frame ahead, so an answer that asks again while it runs cannot keep BeginFrame
    // looping.
    const long dueFrame = _frame + std::max(frames, 1);
    // Goes behind those due in the same frame, which keeps them in the order of asking.
    const auto place = std::ranges::upper_bound(_pending, dueFrame, {}, &Pending::dueFrame);
    _pending.insert(place, {dueFrame, std::move(answer)});
}

void Answers::FromWorker(Answer answer) {
    After(1, [this, answer = std::move(answer)] { _workers.emplace_back(answer); });
}

void Answers::BeginFrame() {
    ++_frame;
    while (!_pending.empty() && _pending.front().dueFrame <= _frame) {
        // Taken out before it runs, since it may call After and so change the list.
        const Answer answer = std::move(_pending.front().answer);
        _pending.erase(_pending.begin());
        answer();
    }
}

}  // namespace brivolt
