#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace brivolt {

class Text;

/// One weapon's button in the HUD's column: the weapon's picture and the shots it has left. The button of the
/// loaded weapon is lit in the theme's colour and takes no touches.
class ButtonBulletsController final : public Component {
public:
    void Describe(Fields& fields) override;

    bool activated() const { return _activated; }
    void SetActivated(bool activated);
    void SetBullets(std::string_view bullets);

    /// Its weapon has shots, so it has a slot in the column. A button that has just lost its slot is still on
    /// its way out.
    bool inColumn() const { return _inColumn; }
    void SetInColumn(bool inColumn) { _inColumn = inColumn; }

private:
    Handle<SceneObject> _activadedBg;
    Handle<SceneObject> _deactivadedBg;
    Handle<Text> _bulletsText;
    bool _activated = true;
    bool _inColumn = false;
};

}  // namespace brivolt
