/*
 * Shows the system's alert; the two fixed messages look up their texts and go through
 * DisplayMessage, which adds the button's label.
 */
#include "services/device/AlertMessenger.h"

#include <utility>

#include "engine/scene/PerWorld.h"
#include "platform/NativeAlert.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {

// Header and body are shown as given, so a caller must pass text already in the player's language.
void AlertMessenger::DisplayMessage(std::string header, std::string body) {
    Service<NativeAlert>().Show({std::move(header), std::move(body), LocalizationService::Get("button_ok")});
}

void AlertMessenger::DisplayNoInternetMessage() {
    DisplayMessage(LocalizationService::Get("alert_oops"), LocalizationService::Get("alert_no_internet"));
}

void AlertMessenger::DisplayUndefinedMessage() {
    DisplayMessage(LocalizationService::Get("alert_oops"), LocalizationService::Get("alert_something_wrong"));
}

}  // namespace brivolt
