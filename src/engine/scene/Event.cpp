/*
 * Keeps each Subscription's current address in a slot of its event's list, so that whichever of
 * the two goes first can clear the other's pointer.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace brivolt {

void EventBase::Clear() {
    for (Subscription*& subscriber : _subscribers) {
        if (subscriber) std::exchange(subscriber, nullptr)->_event = nullptr;
    }
}

Subscription EventBase::AddSubscriber() {
    Subscription subscription;
    subscription._event = this;
    // If returning moves the local instead of eliding it, the move hands this slot to the new
    // address.
    _subscribers.push_back(&subscription);
    return subscription;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Cancel();
        _event = other._event;
        other.HandPlaceTo(this);
    }
    return *this;
}

void Subscription::Cancel() {
    HandPlaceTo(nullptr);
}

void Subscription::HandPlaceTo(Subscription* successor) {
    if (_event) *std::ranges::find(std::exchange(_event, nullptr)->_subscribers, this) = successor;
}

}  // namespace brivolt
