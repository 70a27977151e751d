/*
 * Drives the speech bubble through language changes, its timed exit, taps and phrases of different
 * lengths. The bubble is silent in English, so the tests first move to a neighbouring language.
 * What it says is read from the texts visible on screen, and its size from its rectangle after a
 * step.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Inspection.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"
#include "ui/localization/LocalizBubbleController.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalizBubbleTest : public WidgetTest {
protected:
    // The members below are initialised before this body runs, so the bubble already exists when
    // the service starts.
    LocalizBubbleTest() { LocalizationService::Initialize(); }

    SceneObject& object = Add("use: templates/ui/Bubble");
    LocalizBubbleController& bubble = object.GetComponent<LocalizBubbleController>();
};

TEST_F(LocalizBubbleTest, SpeaksEveryLanguageButEnglish) {
    bubble.Show(LocalizBubbleState::WellDone);
    LocalizationService::SelectPreviousLocale();
    // The language before English is Turkish, as the list wraps round. A phrase asked for in
    // English is dropped, not kept for the change.
    EXPECT_FALSE(object.IsActive());

    bubble.Show(LocalizBubbleState::WellDone);
    RunFor(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Aferin!"));
    LocalizationService::SelectPreviousLocale();
    EXPECT_THAT(VisibleTexts(), ElementsAre("Bra gjort!"));
    // Two steps lead from Swedish through Turkish to English, which must dismiss the bubble that
    // is showing.
    LocalizationService::SelectNextLocale();
    LocalizationService::SelectNextLocale();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(LocalizBubbleTest, LeavesAfterThreeSecondsOrAtATap) {
    LocalizationService::SelectNextLocale();
    bubble.Show(LocalizBubbleState::BadLuck);
    RunFor(3.4f);
    EXPECT_EQ(object.LocalScale().x, 1);
    RunFor(0.7f);
    EXPECT_FALSE(object.IsActive());

    bubble.Show(LocalizBubbleState::BadLuck);
    RunFor(1);
    // The first tap has 0.52 seconds in all to finish the exit, while an exit begun again by the
    // second would have only 0.26.
    for (int tap = 0; tap < 2; ++tap) {  // the second must not start the exit over
        Down({500, 900});
        Up();
        RunFor(0.26f);
    }
    EXPECT_FALSE(object.IsActive());
}

TEST_F(LocalizBubbleTest, IsAsWideAsItsTextWithinBounds) {
    Text& text = object.Find("Phrase")->GetComponent<Text>();
    // Activated directly instead of through Show, so that the text can be set freely.
    object.SetActive(true);
    const auto sizeFor = [&](std::string_view phrase) {
        text.SetText(phrase);
        Step();
        EXPECT_THAT(TextFaults(), IsEmpty());
        return object.Rectangle()->Size();
    };
    const Vec2 smallest = sizeFor("Oi!");
    EXPECT_EQ(smallest.x, 222);
    // Between the bounds the width is that of the text at size 44 plus 80, and the height stays
    // that of one line. Past 720 the width stops and the height grows instead.
    EXPECT_EQ(sizeFor("Spitzenklasse!"), Vec2(Text::WidthOf("Spitzenklasse!", 44) + 80, smallest.y));
    const Vec2 largest = sizeFor("A phrase that is far too long for a single line");
    EXPECT_EQ(largest.x, 720);
    EXPECT_GT(largest.y, smallest.y);
}

}  // namespace
}  // namespace brivolt
