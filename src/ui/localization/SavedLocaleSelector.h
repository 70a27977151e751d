#pragma once

#include "engine/locale/Localization.h"

namespace brivolt {

/// Starts the game in the language that the player last chose.
class SavedLocaleSelector final : public StartupLocaleSelector {
public:
    const Locale* GetStartupLocale(std::span<const Locale> availableLocales) const override;
};

}  // namespace brivolt
