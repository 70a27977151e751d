#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace brivolt {

class Component;

/// Names a started routine, to stop it by. The zero value names none.
enum class RoutineId : std::uint64_t {};

/// Work that spans frames, written top to bottom. It may `co_await NextFrame()`, `Seconds(t)`,
/// `RealSeconds(t)` or another routine, and does nothing until it is started or awaited.
///
/// Write routines as functions that take their arguments by value: a reference, or a lambda's captures,
/// would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        /// The routine that awaits this one, and the one that was started.
        Frame parent;
        promise_type* root = this;

        // Kept by the root only.
        RoutineId id{};
        const Component* owner = nullptr;
        Frame innermost;
        std::int64_t wakeFrame = 0;
        double wakeTime = 0;
        bool wakesInRealTime = false;
        bool ended = false;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame parent);
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Ends in the first later frame in which the time has passed.
struct Wait {
    float seconds;
    bool inRealTime;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {0, false};
}

inline Wait Seconds(float seconds) {
    return {seconds, false};
}

inline Wait RealSeconds(float seconds) {
    return {seconds, true};
}

}  // namespace brivolt
