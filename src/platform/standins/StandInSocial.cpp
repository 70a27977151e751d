/*
 * Journals social calls and completes Initialize later.
 */
#include "platform/standins/StandInSocial.h"

#include <utility>

namespace brivolt {

void StandInSocial::Initialize(std::function<void()> done) {
    Record("initialize");
    answers().After(1, [this, done = std::move(done)] {
        // Set first, so that the callback finds IsInitialized true.
        _initialized = true;
        done();
    });
}

void StandInSocial::ReportAppActivation() {
    Record("activateApp");
}

}  // namespace brivolt
