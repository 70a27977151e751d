/*
 * Covers text from its letters to its place on the canvas: upper case by language, kerning,
 * fitting into a box, the faults reported for a screen, batching with images and layout in a row.
 * Widgets are added from scene text, then measured through their bounds and fitted size or
 * collected into a DrawList, so no pixels are needed.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = WidgetTest;

// Upper case may be longer than its source, as ß becomes SS, and Turkish keeps the dotted and
// dotless i apart. A byte that is not valid UTF-8 turns into the replacement character.
TEST(Unicode, UpperCaseFollowsTheLanguage) {
    EXPECT_EQ(ToUpper("Українська", "uk"), "УКРАЇНСЬКА");
    EXPECT_EQ(ToUpper("Spaß in Bokmål", "de"), "SPASS IN BOKMÅL");
    EXPECT_EQ(ToUpper("iyi ışık", "tr-TR"), "İYİ IŞIK");
    EXPECT_EQ(ToUpper("a\xFFz", "en"), "A\uFFFDZ");
}

TEST_F(TextTest, IsKerned) {
    // The pair must be narrower than its two letters apart by more than 1 unit.
    EXPECT_LT(Text::WidthOf("AV", 100), Text::WidthOf("A", 100) + Text::WidthOf("V", 100) - 1);
}

TEST_F(TextTest, WrapsBeforeItShrinksAndGrowsBack) {
    auto& text =
        Add("{RectTransform: {size: [300, 120]}, Text: {size: 40, wrap: true}}").GetComponent<Text>();
    // Breaking the line keeps the size at 40, as the height of 100 fits into 120.
    text.SetText("Gratis-Juwelen hier");
    EXPECT_EQ(text.FittedSize(), 40);
    EXPECT_EQ(text.PreferredHeight(), 100);

    // A single word has nowhere to break, so it shrinks until it nearly fills the width of 300.
    text.SetText("Конфиденциальность");
    EXPECT_LT(text.FittedSize(), 40);
    EXPECT_NEAR(text.InkRect().Size().x, 294, 7);

    text.Rectangle().SetSize({600, 120});
    EXPECT_EQ(text.FittedSize(), 40);
}

TEST_F(TextTest, FaultsNameWhatIsClippedOrOverlaps) {
    Add("{RectTransform: {size: [50, 50], position: [0, 500]}, Text: {text: Far too long}}");
    Add("{RectTransform: {size: [300, 50], position: [540, 0]}, Text: {text: Edge}}");
    Add("{RectTransform: {size: [300, 50]}, Text: {text: Under}}");
    Add("{RectTransform: {size: [300, 50]}, Text: {text: Over}}");
    // This image covers the texts added before it, so Popup is not reported as running into Under
    // or Over. The second text is centred on x = 540 and so has half its width past that point.
    Add("{RectTransform: {size: 2000}, Image: {catchesTouches: true}}");
    Add("{RectTransform: {size: [300, 50]}, Text: {text: Popup}}");
    EXPECT_THAT(TextFaults(), ElementsAre(HasSubstr("does not fit"), HasSubstr("leaves the screen"),
                                          HasSubstr("\"Over\" runs into \"Under\"")));
}

TEST_F(TextTest, LabelsShareADrawCallUntilOneIsCovered) {
    for (const int y : {-200, 0, 200}) {
        Add(
            fmt::format("{{RectTransform: {{size: 100, position: [0, {}]}}, Image: {{}}, "
                        "children: [{{RectTransform: {{size: 100}}, Text: {{text: A}}}}]}}",
                        y));
    }
    const auto drawCalls = [] {
        DrawList list;
        DrawCanvases(list);
        return list.batches().size();
    };
    // Images and labels are added by turns but do not overlap across the three widgets, so the
    // images go into one batch and the letters into another.
    EXPECT_EQ(drawCalls(), 2);
    // The new image lies over the middle label and has to be drawn after the letters, which takes
    // a third batch.
    Add("{RectTransform: {size: 100}, Image: {}}");
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(TextTest, ARowCentresItsMembersAndSqueezesOnlyTheText) {
    // The inactive member must take neither width nor spacing, or its 500 would push the others
    // aside.
    SceneObject& row = Add(R"(
        RectTransform: {size: [300, 80]}
        Row: {spacing: 10}
        children:
          - {RectTransform: {}, Text: {text: "5", size: 40}}
          - {RectTransform: {size: 500}, Image: {}, active: false}
          - {RectTransform: {size: 50}, Image: {}}
    )");
    auto& text = row.Child(0).GetComponent<Text>();
    const auto& icon = row.Child(2).GetComponent<Graphic>();
    Step();
    // A centred row reaches equally far to both sides of x = 0.
    EXPECT_NEAR(text.WorldBounds().min.x, -icon.WorldBounds().max.x, 0.01f);
    EXPECT_NEAR(icon.WorldBounds().min.x - text.WorldBounds().max.x, 10, 0.01f);
    EXPECT_EQ(text.FittedSize(), 40);

    text.SetText("oder für 5000000");
    Step();
    // The text gets what the icon and the spacing leave: 300 - 50 - 10 = 240.
    EXPECT_NEAR(text.Rectangle().Size().x, 240, 0.01f);
    EXPECT_EQ(icon.Rectangle().Size(), Vec2(50));
    EXPECT_FALSE(text.Overflows());
}

}  // namespace
}  // namespace brivolt
