#pragma once

#include "app/standins/DialogView.h"
#include "engine/widgets/Text.h"

namespace brivolt {

/// The stand-in leaderboard: the player's own best, and nobody else's.
class LeaderboardView final : public DialogView {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnClosed() override;

    Handle<Text> _best;
};

}  // namespace brivolt
