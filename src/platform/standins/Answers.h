#pragma once

#include <functional>
#include <thread>
#include <vector>

namespace brivolt {

/// What the stand-ins have yet to answer. Its time is counted in frames, so nothing is answered while the
/// game is paused, and a scripted run gets the same answers in the same frames every time.
class Answers {
public:
    using Answer = std::function<void()>;

    static constexpr int kFramesPerSecond = 60;

    /// On the main thread, in a later frame.
    void After(int frames, Answer answer);

    /// On a worker thread, alongside the next frame.
    void FromWorker(Answer answer);

    void BeginFrame();

    /// Waits for the workers.
    void EndFrame() { _workers.clear(); }

    long frame() const { return _frame; }

private:
    struct Pending {
        long dueFrame;
        Answer answer;
    };

    long _frame = 0;
    std::vector<Pending> _pending;
    std::vector<std::jthread> _workers;
};

}  // namespace brivolt
