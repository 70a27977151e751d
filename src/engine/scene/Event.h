#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace brivolt {

class Subscription;

/// What events of all signatures share: who is subscribed, in order.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Drops every listener.
    void Clear();

protected:
    EventBase() = default;
    ~EventBase() { Clear(); }

    Subscription AddSubscriber();

    /// One per listener; null once it has left.
    std::vector<Subscription*> _subscribers;

private:
    friend class Subscription;
};

/// Keeps a listener on its event. Either of the two may go first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Cancel(); }

    void Cancel();

private:
    friend class EventBase;

    void HandPlaceTo(Subscription* successor);

    EventBase* _event = nullptr;
};

/// Calls its listeners in the order they subscribed. One that leaves during a raise is skipped, and one
/// that joins during a raise first hears the next. A static event is a `static inline` member.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        if (_raising == 0) Tidy();
        // The list must not move under a listener that is running.
        (_raising > 0 ? _latecomers : _listeners).push_back(std::move(listener));
        return AddSubscriber();
    }

    void Raise(Args... args) {
        if (_raising == 0) Tidy();
        const RaiseScope scope(_raising);
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (_subscribers[i]) _listeners[i](args...);
        }
    }

private:
    struct RaiseScope {
        explicit RaiseScope(int& raising) : depth(++raising) {}
        ~RaiseScope() { --depth; }
        int& depth;
    };

    void Tidy() {
        for (Listener& listener : _latecomers) _listeners.push_back(std::move(listener));
        _latecomers.clear();

        std::size_t kept = 0;
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (!_subscribers[i]) continue;
            if (kept != i) _listeners[kept] = std::move(_listeners[i]);
            _subscribers[kept++] = _subscribers[i];
        }
        _listeners.resize(kept);
        _subscribers.resize(kept);
    }

    std::vector<Listener> _listeners;
    std::vector<Listener> _latecomers;
    int _raising = 0;
};

}  // namespace brivolt
