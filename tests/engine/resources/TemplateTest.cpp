/*
 * Builds objects from scene text and checks the values that reach their components, the messages
 * for faulty text and the layout of nested rectangles. Gadget is a component made for this, with
 * fields of many kinds. Its Describe ties the names in the text to its members, so the same list
 * decides what loading fills in, what a copy takes over and which path a fault names.
 */
#include <gmock/gmock.h>

#include "engine/scene/ActionRef.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/sound/AudioClip.h"
#include "support/WorldTest.h"
#include "weapons/WeaponType.h"

namespace brivolt {
namespace {

struct Gadget : Component {
    // A nested value with its own Describe, so a fault inside it gets a longer path such as
    // /Gadget/slots/0/holder.
    struct Slot {
        void Describe(Fields& fields) { fields("holder", holder); }
        Handle<SceneObject> holder;
    };

    void Describe(Fields& fields) override {
        fields("tint", tint);
        fields("weapon", weapon);
        fields("flags", flags);
        fields("slots", slots);
        fields("peer", peer);
        fields("onUse", onUse);
        fields("sound", sound);
        // An action is called by name through an ActionRef, here with the arg from the text.
        fields.Action("Count", [this](int amount) { count += amount; });
    }

    Color tint;
    WeaponType weapon = WeaponType::Undefined;
    std::vector<bool> flags;
    std::vector<Slot> slots;
    Handle<Gadget> peer;
    ActionRef onUse;
    const AudioClip* sound = nullptr;
    // Not listed in Describe, so a copy starts at 0 whatever the original has counted.
    int count = 0;
};

struct TemplateTest : WorldTest {
    // The component has to be registered before a text can name it.
    TemplateTest() { world.Components().Add<Gadget>(); }
};

TEST_F(TemplateTest, ACopyRefersToItsOwnChildrenAndStartsAfresh) {
    SceneObject& outsider = Spawn("Gadget: {}");
    // There are two objects called Hand, and the path Arm/Hand must pick the nested one. The
    // target called test is the root of the spawned text.
    SceneObject& original = Spawn(R"(
        Gadget: {tint: "#ff000080", weapon: Bomb, flags: [true, false], slots: [{holder: Arm/Hand}]}
        children:
          - {name: Hand}
          - {name: Arm, children: [{name: Hand, Gadget: {onUse: {target: test, action: Count, arg: 2}}}]}
    )");
    Gadget& gadget = original.GetComponent<Gadget>();
    // The peer stands outside the copied tree, so the copy must refer to the same object, while
    // its holder moves to its own child.
    gadget.peer = outsider.GetComponent<Gadget>();
    gadget.count = 40;

    SceneObject& copy = Scene::Instantiate(original);
    const Gadget& twin = copy.GetComponent<Gadget>();
    // The last two digits are alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(twin.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(twin.weapon, WeaponType::Bomb);
    EXPECT_EQ(twin.flags, (std::vector{true, false}));
    EXPECT_EQ(twin.peer, gadget.peer);
    ASSERT_EQ(twin.slots[0].holder, &copy.Child(1).Child(0));

    // The copied action must reach the copied root: the twin goes from 0 to 2 and the original
    // stays at 40.
    twin.slots[0].holder->GetComponent<Gadget>().onUse.Invoke();
    EXPECT_EQ(twin.count, 2);
    EXPECT_EQ(gadget.count, 40);
}

TEST_F(TemplateTest, AFaultNamesItsFileAndFieldAndLoadsNothing) {
    // A path names a child by its name where it has one, as in /children/Arm, and otherwise by its
    // index, as in /children/0.
    const std::pair<const char*, const char*> faults[] = {
        {"Gadgit: {}", "test: /Gadgit: there is no such component"},
        {"children: [{name: Arm, Gadget: {tnit: 1}}]",
         "test: /children/Arm/Gadget/tnit: there is no such field"},
        {"Gadget: {tint: red}", "/Gadget/tint: must be a colour"},
        {"Gadget: {weapon: Spoon}", "/Gadget/weapon: must be one of"},
        {"Gadget: {slots: [{holder: Leg}]}", "/Gadget/slots/0/holder: there is no object \"Leg\""},
        {"{Gadget: {peer: Arm}, children: [{name: Arm}]}", "the object \"Arm\" has no"},
        {"Gadget: {onUse: Explode}", "nothing there has the action \"Explode\""},
        {"Gadget: {sound: Hum}", "/Gadget/sound: there is no \"Hum\""},
        {"use: templates/nowhere", "/use: there is no such template"},
        {"position: [1]", "/position: must be a list of 3 numbers"},
        {"children: [3]", "/children/0: must be a map"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Spawn(fault.first); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.second)));
    }
    // Some faults lie in a child whose parent is in order, and that parent must not stay behind
    // either.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(TemplateTest, AWidgetFollowsItsParentsRectangle) {
    SceneObject& panel = Spawn(R"(
        RectTransform: {size: [400, 200]}
        children:
          - {name: Corner, RectTransform: {anchor: [1, 1], pivot: [1, 1], position: [-10, -20], size: [50, 50]}}
          - {name: Fill, RectTransform: {anchorMin: 0, anchorMax: 1, size: [-20, -20]}}
    )");
    SceneObject& corner = panel.Child(0);
    // The panel's top right corner is at (200, 100), and the offset (-10, -20) puts the pivot at
    // (190, 80).
    EXPECT_EQ(corner.Position(), Vec3(190, 80, 0));

    panel.Rectangle()->SetSizeDelta({600, 200});
    EXPECT_EQ(corner.Position(), Vec3(290, 80, 0));
    // Anchors from 0 to 1 stretch the widget with its parent, and the size is added to that: 600 -
    // 20 = 580 and 200 - 20 = 180.
    EXPECT_EQ(panel.Child(1).Rectangle()->Size(), Vec2(580, 180));

    corner.SetParent(&panel.Child(1));
    EXPECT_EQ(corner.Position(), Vec3(290, 80, 0));
    // Fill's top right corner is at (290, 90), so staying at (290, 80) in the world takes an
    // offset of (0, -10).
    EXPECT_EQ(corner.Rectangle()->AnchoredPosition(), Vec2(0, -10));
}

}  // namespace
}  // namespace brivolt
