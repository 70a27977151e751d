/*
 * Leads from popups to the store page, the privacy page and the leaderboard. Each way first checks
 * that the internet is reachable and ends with an alert if it is not.
 */
#include "ui/popups/Links.h"

#include <algorithm>
#include <string>

#include "core/RSettings.h"
#include "engine/scene/World.h"
#include "platform/Browser.h"
#include "platform/Reachability.h"
#include "services/device/AlertMessenger.h"
#include "services/device/GameServicesHelper.h"
#include "ui/popups/RateUsSettings.h"

namespace brivolt {
namespace {

constexpr std::string_view kPrivacySetting = "dm.LinkPrivacy";

bool RequireInternet() {
    const bool reachable = Service<Reachability>().IsInternetReachable();
    if (!reachable) AlertMessenger::DisplayNoInternetMessage();
    return reachable;
}

// Accepts only a lower-case http or https scheme followed by at least one character, the first of
// them not a slash. A blank or control character anywhere fails the address.
bool IsWebAddress(std::string_view address) {
    const auto hasHostAfter = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/';
    };
    // The byte is taken as unsigned because a signed char above 127 would be negative and pass for
    // a control character.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return (hasHostAfter("https://") || hasHostAfter("http://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace

bool OpenStorePage() {
    if (!RequireInternet()) return false;
    Service<Browser>().Open(RateUsSettings::storeLink());
    return true;
}

void OpenPrivacyPage() {
    if (!RequireInternet()) return;
    // The setting comes from outside, and the system would open a local file as readily as a page.
    const std::string address = RSettings::GetString(kPrivacySetting);
    Service<Browser>().Open(IsWebAddress(address) ? address : RSettings::GetDefaultString(kPrivacySetting));
}

void OpenLeaderboard() {
    // The network is checked first, so a player who is offline sees that alert alone and the
    // leaderboard is not asked for.
    if (RequireInternet() && !GameServicesHelper::Instance()->ShowLeaderboard())
        AlertMessenger::DisplayUndefinedMessage();
}

}  // namespace brivolt
