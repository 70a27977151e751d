/*
 * Registers the components of the user interface: the menus, the display during play, the popups,
 * the splash screen and the small blocks they are built from. The plain widgets, such as Button
 * and Text, come from the engine group instead. Nothing is created here; the function just makes
 * the types known to the registry.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/blocks/ButtonExt.h"
#include "ui/blocks/FullScreenBackdropController.h"
#include "ui/blocks/LabelScaler.h"
#include "ui/blocks/Nudge.h"
#include "ui/hud/ButtonBulletsController.h"
#include "ui/hud/ButtonOfferController.h"
#include "ui/hud/GameHudController.h"
#include "ui/hud/TutorialSpotlightController.h"
#include "ui/localization/LocalizBubbleController.h"
#include "ui/localization/LocalizBubbleLayout.h"
#include "ui/localization/LocalizedTextEventTarget.h"
#include "ui/popups/PopupContanerController.h"
#include "ui/popups/PopupContinueController.h"
#include "ui/popups/PopupFreeGemsController.h"
#include "ui/popups/PopupRateUsController.h"
#include "ui/popups/PopupRewardController.h"
#include "ui/popups/PopupSettingsController.h"
#include "ui/popups/PopupShopController.h"
#include "ui/popups/PopupSkipController.h"
#include "ui/screens/BtnPlayController.h"
#include "ui/screens/BtnShopController.h"
#include "ui/screens/LoseMenuController.h"
#include "ui/screens/MainMenuController.h"
#include "ui/screens/MenuController.h"
#include "ui/screens/PassMenuController.h"
#include "ui/screens/ProgressBarController.h"
#include "ui/splash/SplashScreenController.h"

namespace brivolt {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<ProgressBarController>();
    registry.Add<PassMenuController>();
    registry.Add<MenuController>();
    // The buttons and the spotlight that follow come from the same hud folder but are components
    // in their own right, each with its own line.
    registry.Add<GameHudController>();
    registry.Add<ButtonBulletsController>();
    registry.Add<ButtonOfferController>();
    registry.Add<TutorialSpotlightController>();
    registry.Add<MainMenuController>();
    registry.Add<LoseMenuController>();
    registry.Add<BtnShopController>();
    registry.Add<BtnPlayController>();
    registry.Add<SplashScreenController>();
    registry.Add<FullScreenBackdropController>();
    registry.Add<LabelScaler>();
    // The layout and the controller of the bubble are separate types, registered apart from each
    // other; a scene that names both needs both lines.
    registry.Add<LocalizBubbleLayout>();
    registry.Add<LocalizedTextEventTarget>();
    // Registered in addition to the engine's Button, which stays available under its own type.
    registry.Add<ButtonExt>();
    registry.Add<Nudge>();
    registry.Add<LocalizBubbleController>();

    // The popups have a block of their own. A new popup needs its include above and a line here
    // before a scene or template may name it.
    registry.Add<PopupContanerController>();
    registry.Add<PopupSettingsController>();
    registry.Add<PopupShopController>();
    registry.Add<PopupContinueController>();
    registry.Add<PopupSkipController>();
    registry.Add<PopupRewardController>();
    registry.Add<PopupFreeGemsController>();
    registry.Add<PopupRateUsController>();
}

}  // namespace brivolt
