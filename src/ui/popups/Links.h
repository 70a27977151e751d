#pragma once

// The ways from a popup out of the game. Without a network each shows an alert instead.

namespace brivolt {

/// False when the page was not opened.
bool OpenStorePage();
void OpenPrivacyPage();
void OpenLeaderboard();

}  // namespace brivolt
