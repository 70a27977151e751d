#pragma once

#include "ui/screens/MenuController.h"

namespace brivolt {

/// The start screen, where the daily reward is handed out.
class MainMenuController final : public MenuController {
private:
    void BtnPlayAnimationFinished() override;
};

}  // namespace brivolt
