#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/blocks/ButtonExt.h"
#include "ui/blocks/FullScreenBackdropController.h"
#include "ui/blocks/LabelScaler.h"
#include "ui/blocks/Nudge.h"
#include "ui/localization/LocalizBubbleController.h"
#include "ui/localization/LocalizBubbleLayout.h"
#include "ui/localization/LocalizedTextEventTarget.h"

namespace brivolt {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<FullScreenBackdropController>();
    registry.Add<LabelScaler>();
    registry.Add<LocalizBubbleLayout>();
    registry.Add<LocalizedTextEventTarget>();
    registry.Add<ButtonExt>();
    registry.Add<Nudge>();
    registry.Add<LocalizBubbleController>();
}

}  // namespace brivolt
