/*
 * Declares a social service that remembers only whether it was initialized.
 */
#pragma once

#include "platform/SocialSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInSocial final : public SocialSdk, private StandIn {
public:
    explicit StandInSocial(const Context& context) : StandIn(context, "social") {}

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    void ReportAppActivation() override;

private:
    // Turns true when the answer to Initialize runs, not at the call.
    bool _initialized = false;
};

}  // namespace brivolt
