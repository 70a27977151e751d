#pragma once

#include <functional>
#include <string>

#include "engine/scene/RectTransform.h"

namespace brivolt {

class ProgressBarController;
class Text;

/// The base of the four screens. The controls here are shared among them: each screen says which it shows,
/// and brings them in and out when the game controller tells it to.
class MenuController : public Component {
public:
    void Describe(Fields& fields) override;

    /// `animationFinished` runs when the play button has grown. It may be empty.
    void ResetContent(std::function<void()> animationFinished);

    /// Parks the controls out of sight.
    virtual void ResetContent();
    virtual void AnimateContent();
    /// Only for the way to the first level, which no fade covers.
    virtual void HideContent();

protected:
    virtual void BtnPlayAnimationFinished();

    void OnEnable() override;

    ProgressBarController& Progress() const;

    Handle<RectTransform> btnShop;
    /// How far every slide overshoots.
    float bounds = 20;

private:
    void DropIn(const RectTransform& control, Vec2 restingPosition) const;
    void LiftOut(const RectTransform& control, Vec2 restingPosition) const;
    void UpdateLocalizedText();
    void UpdateLevelLabel();

    bool showBtnPlay = true;
    Handle<RectTransform> btnPlay;
    Handle<Text> lblBtnPlay;
    std::string btnPlayText;  // a key of the string table
    bool showBtnSettings = true;
    Handle<RectTransform> btnSettings;
    Vec2 btnSettingsPosition{};
    bool showProgressBar = true;
    bool animateProgressBar = true;
    Handle<RectTransform> progressBar;
    Vec2 progressBarPosition{};
    bool showBtnShop = true;
    Vec2 btnShopPosition{};
    bool _showlevelLabel = true;
    Handle<RectTransform> _levelLabel;
    Vec2 _levelLabelPosition{};
    Handle<Text> _levelLabelText;
    std::function<void()> _animationFinished;
};

}  // namespace brivolt
