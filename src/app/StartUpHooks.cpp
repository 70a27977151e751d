/*
 * Lists the functions to run before the first scene. The order of the list is the order of
 * running, so a hook that relies on another must stand after it.
 */
#include "app/StartUpHooks.h"

#include "engine/input/Input.h"
#include "engine/scene/PerWorld.h"
#include "remote_assignment/VantroNetworkCohortInitializer.h"
#include "services/analytics/SecondaryAnalyticsActivator.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/SavedLocaleSelector.h"

namespace brivolt {
namespace {

// The list holds plain function pointers without arguments, so a call that needs an object or an
// argument is wrapped in a function like this one. It stands after LocalizationService::Initialize
// in the list.
void SelectStartupLocale() {
    PerWorld<Localization>().SelectStartupLocale(SavedLocaleSelector());
}

void UseSingleTouch() {
    PerWorld<Input>().SetMultiTouchEnabled(false);
}

}  // namespace

std::vector<void (*)()> StartUpHooks() {
    return {
        VantroNetworkCohortInitializer::Initialize,
        LocalizationService::Initialize,
        SelectStartupLocale,
        SecondaryAnalyticsActivator::Activate,
        UseSingleTouch,
    };
}

}  // namespace brivolt
