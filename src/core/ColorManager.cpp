/*
 * Picks one colour of the active theme by object type and sets it on the object's sprite renderer
 * or graphic. The colour is applied on enabling, again on start and at each theme change, and
 * these paths meet in the overload that takes a scheme.
 */
#include "core/ColorManager.h"

#include "core/DataManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Graphic.h"

namespace brivolt {
namespace {

using ObjectType = ColorManager::ObjectType;

Color ColorFor(ObjectType type, const ColorScheme& scheme) {
    switch (type) {
        case ObjectType::GameMain: return scheme.mainColor;
        case ObjectType::GameSub: return scheme.subColor;
        case ObjectType::GameHud:
        case ObjectType::Button: return scheme.buttonsColor;
        case ObjectType::PopupBg: return scheme.background;
        case ObjectType::LabelWhite: return scheme.lblWhite;
        case ObjectType::LabelSemiWhite: return scheme.lblSemiWhite;
        case ObjectType::LabelColored: return scheme.lblColored;
        case ObjectType::LabelSemiColored: return scheme.lblSemiColored;
    }
    // Reached only if the type holds a value that is none of the enumerators.
    return kWhite;
}

// Decides which component UpdateColor asks the object for, so the type chosen has to suit what the
// object carries.
bool PaintsSprite(ObjectType type) {
    return type == ObjectType::GameMain || type == ObjectType::GameSub || type == ObjectType::GameHud;
}

}  // namespace

void ColorManager::Describe(Fields& fields) {
    fields("objectType", objectType);
    fields("saveOpacity", saveOpacity);
    fields("darkenValueByHalf", _darkenValueByHalf);
}

void ColorManager::OnEnable() {
    Listen(DataManager::OnActiveColorChanged, [this](ColorScheme scheme) { UpdateColor(scheme); });
    UpdateColor();
}

void ColorManager::Start() {
    UpdateColor();
}

void ColorManager::UpdateColor() {
    // With no DataManager instance the object keeps its colour; the call from Start then gives a
    // second chance.
    if (const DataManager* data = DataManager::Instance()) UpdateColor(data->activeColorScheme());
}

void ColorManager::UpdateColor(const ColorScheme& scheme) {
    // When halved, a main colour of 1, 0.3, 0.6 comes out as 0.5, 0.15, 0.3.
    Color color = ColorFor(objectType, scheme);
    // Scaling all three channels alike scales the value and leaves hue and saturation.
    if (_darkenValueByHalf)
        color = color * Color{kDarkenValueMultiplier, kDarkenValueMultiplier, kDarkenValueMultiplier};

    if (PaintsSprite(objectType)) {
        Object().GetComponent<SpriteRenderer>().SetColor(color);
    } else {
        Graphic& graphic = Object().GetComponent<Graphic>();
        // With saveOpacity the graphic keeps its own alpha and takes only red, green and blue from
        // the theme.
        graphic.SetColor(saveOpacity ? color.WithAlpha(graphic.color().a) : color);
    }
}

}  // namespace brivolt
