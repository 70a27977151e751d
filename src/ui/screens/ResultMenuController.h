#pragma once

#include "ui/screens/MenuController.h"

namespace brivolt {

class Image;

/// What the win and lose screens share: the progress of the level just played, and the bar of the win streak.
class ResultMenuController : public MenuController {
public:
    void Describe(Fields& fields) override;
    void ResetContent() override;

protected:
    /// The wins in a row that fill the bar and earn gems.
    static constexpr int kStreakLength = 10;

    static float FillFor(int wins);
    static Vec2 MarkerPositionFor(int wins);

    /// The bar holds still behind a popup or an advertisement.
    static bool IsCovered();

    void ShowStreak(int wins, int targetWins);

    /// One frame's step towards the target, with the marker hidden. True once the target is reached.
    bool StepFill();

    Handle<SceneObject> _gemsBarProgress;
    Handle<RectTransform> _gemsBarCircleTransform;

private:
    Handle<Image> _gemsBarProgressImage;
    float _gemsBarFillAmount = 0;
    float _gemsBarFillAmountTarget = 0;
};

}  // namespace brivolt
