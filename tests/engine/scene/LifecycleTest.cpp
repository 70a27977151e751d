/*
 * Pins down when things happen in a frame: the notices to components, work sent from another
 * thread, events and routines. Witness writes each notice it gets into a diary kept per world,
 * which Lifecycle hands over and empties, so a test can compare the exact order. Runner does the
 * same for routines by adding letters to a string.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/MainThreadDispatcher.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

struct Witness : Component {
    void Note(std::string_view what) {
        PerWorld<Diary>().push_back(Object().Name() + " " + std::string(what));
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update(float) override {
        Note("update");
        // The function is taken out of the member before it is called, so it runs in one update
        // and stays alive while it runs.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate(float) override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void()> onUpdate;
};

struct Lifecycle : WorldTest {
    static Diary TakeDiary() { return std::exchange(PerWorld<Diary>(), {}); }
};

// Object b is made during the update of a. It is created, enabled and started in the same frame,
// but gets its first late update without an update before it. The two calls of Destroy give one
// set of notices, and these wait until the late updates are over.
TEST_F(Lifecycle, AnObjectMadeOrDestroyedInMidFrameGetsItsNoticesInOrder) {
    Witness& a = Scene::Create("a").AddComponent<Witness>();
    const Handle<Witness> handle = a;
    a.onUpdate = [&] {
        Scene::Create("b").AddComponent<Witness>();
        a.Object().Destroy();
        a.Object().Destroy();
        EXPECT_TRUE(handle);
    };
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("a create", "a enable", "a start", "a update", "b create", "b enable", "b start",
                            "a late", "b late", "a disable", "a destroy"));

    // New objects may be put where the old ones were, and the old handle must not take them for
    // its own.
    Scene::Create("takes the freed slots").AddComponent<Component>();
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, CreationWaitsForTheFirstActivationAndStartRunsOnce) {
    SceneObject& parent = Scene::Create("parent");
    // The parent is inactive before a is added, so a gets no notice at all until the first
    // activation.
    parent.SetActive(false);
    Scene::Create("a", &parent).AddComponent<Witness>();
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre());

    // Create comes with the first activation and enable with both. Start waits for the next frame
    // and so sees one run, although a was switched on twice.
    for (const bool active : {true, false, true}) parent.SetActive(active);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable", "a disable", "a enable", "a start",
                                         "a update", "a late"));
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceInTheWorldAndSurvivesScaleZero) {
    SceneObject& mirror = Spawn("{position: [3, 1, 2], rotation: 30, scale: [-2, 2]}");
    SceneObject& object = Spawn("{position: [1, 5, -1], rotation: 70}");
    const Affine before = object.LocalToWorld();
    object.SetParent(&mirror);
    // A point away from the origin also moves if the rotation or the mirrored scale is lost.
    EXPECT_LT(glm::distance(object.LocalToWorld().Point({1, 2}), before.Point({1, 2})), 1e-4f);
    EXPECT_EQ(object.Position().z, -1);

    // A scale of 0 cannot be undone, so the place in the world is lost: the weapon must come out
    // with scale 1 at the origin, not with infinite or undefined numbers.
    SceneObject& flat = Spawn("scale: 0");
    SceneObject& weapon = Spawn("position: [1, 1]");
    weapon.SetParent(&flat);
    weapon.SetParent(nullptr);
    EXPECT_EQ(weapon.Scale(), Vec2(1));
    EXPECT_EQ(weapon.Position(), Vec3(0));
}

TEST_F(Lifecycle, WorkFromAnotherThreadRunsInTheNextFrame) {
    int runs = 0;
    // The dispatcher is looked up on the test's thread, as the capture is filled before the new
    // thread starts. After join the work is queued but must not have run.
    std::thread([&, dispatcher = PerWorld<MainThreadDispatcher>()] {
        dispatcher.Enqueue([&] { ++runs; });
    }).join();
    EXPECT_EQ(runs, 0);
    // The second frame shows that the work is not run again.
    Step(2);
    EXPECT_EQ(runs, 1);
}

TEST(Event, SkipsListenersThatLeftAndHoldsBackThoseThatJoined) {
    std::string heard;
    // Both subscriptions are declared outside the block, so they are destroyed after the event
    // they belong to.
    Subscription second;
    Subscription late;
    {
        Event<char> event;
        // Raising 'a' adds "a", cancels the second listener before its turn, and adds a late one
        // that must wait. Raising 'b' cancels again without effect and is heard as "b" and "L".
        const Subscription first = event.Subscribe([&](char tag) {
            heard += tag;
            second.Cancel();
            if (tag == 'a') late = event.Subscribe([&](char) { heard += "L"; });
        });
        second = event.Subscribe([&](char) { heard += "2"; });
        event.Raise('a');
        event.Raise('b');
    }
    EXPECT_EQ(heard, "abL");
}

struct Runner : Component {
    Routine Say(char letter) {
        said += letter;
        co_return;
    }
    Routine Script() {
        co_await Say('a');
        co_await Seconds(0.05f);
        said += 'b';
        // StopAll also stops the Script that waits for it, so neither 'y' nor 'x' is ever written.
        co_await StopAll();
        said += 'x';
    }
    Routine StopAll() {
        StopAllRoutines();
        co_await Say('y');
    }
    Routine Tick() {
        for (;;) {
            // The wait comes first, so starting Tick writes nothing until a frame has passed.
            co_await NextFrame();
            said += '.';
        }
    }

    std::string said;
};

TEST_F(Lifecycle, ARoutineRunsAtOnceAndMayStopItselfAndItsSiblings) {
    Runner& runner = Scene::Create("runner").AddComponent<Runner>();
    runner.StartRoutine(runner.Script());
    runner.StartRoutine(runner.Tick());
    // StartRoutine runs up to the first real wait; Say has none and finishes at once.
    EXPECT_EQ(runner.said, "a");
    Step(5);
    EXPECT_EQ(runner.said, "a..b");

    runner.StartRoutine(runner.Tick());
    // Switching the object off ends its routines, and switching it on again does not bring them
    // back, so no dot is added.
    runner.Object().SetActive(false);
    runner.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(runner.said, "a..b");
}

}  // namespace
}  // namespace brivolt
