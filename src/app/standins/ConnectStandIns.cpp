#include "app/standins/ConnectStandIns.h"

#include <string_view>

#include "app/standins/AlertView.h"
#include "app/standins/LeaderboardView.h"
#include "app/standins/VideoView.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "platform/standins/StandIns.h"

namespace brivolt {
namespace {

/// On a phone these would be windows of the system or of an SDK, above the game's own.
class Screens {
public:
    void Follow(const StandIns& standIns) {
        Keep(_video, standIns.ads.videoProgress().has_value(), "templates/services/Video");
        Keep(_leaderboard, standIns.gameServices.leaderboardOpen(), "templates/services/Leaderboard");
        Keep(_alert, standIns.alert.current() != nullptr, "templates/services/Alert");
    }

    /// The topmost takes the back key before the game can see it. A video cannot be left.
    void TakeBackKey() const {
        Input& input = PerWorld<Input>();
        if (!input.backPressed() || !(_alert || _leaderboard || _video)) return;
        // Also reached when just a video is open: the press is used up and nothing closes.
        input.CatchBack();
        if (_alert) {
            _alert->Close();
        } else if (_leaderboard) {
            _leaderboard->Close();
        }
    }

private:
    template <class View>
    static void Keep(Handle<View>& view, bool shown, std::string_view templateName) {
        if (view && !shown) view->Object().Destroy();
        if (view || !shown) return;
        SceneObject& object = Scene::Instantiate(Resources::Require<Template>(templateName));
        Scene::KeepAcrossScenes(object);
        view = object.GetComponent<View>();
    }

    Handle<VideoView> _video;
    Handle<LeaderboardView> _leaderboard;
    Handle<AlertView> _alert;
};

}  // namespace

void ConnectStandIns(World& world, StandIns& standIns) {
    // The views need the whole set, which they fetch with Service<StandIns>; the lines below offer
    // its parts one by one.
    world.Provide<StandIns>(standIns);
    world.Provide<AdsSdk>(standIns.ads);
    world.Provide<PrimaryAnalyticsSdk>(standIns.primaryAnalytics);
    world.Provide<SecondaryAnalyticsSdk>(standIns.secondaryAnalytics);
    world.Provide<AttributionSdk>(standIns.attribution);
    world.Provide<SocialSdk>(standIns.social);
    world.Provide<GameServicesSdk>(standIns.gameServices);
    world.Provide<LocalNotifications>(standIns.notifications);
    world.Provide<NativeAlert>(standIns.alert);
    world.Provide<JavaBridge>(standIns.javaBridge);

    world.EachFrame(Phase::Answers, [&standIns] {
        standIns.answers.BeginFrame();
        // Comes before Follow, so the key goes to a view already open from an earlier frame, and a
        // view closed by it is seen as closed in this same frame.
        PerWorld<Screens>().TakeBackKey();
        PerWorld<Screens>().Follow(standIns);
    });
    world.EachFrame(Phase::Commit, [&standIns] { standIns.answers.EndFrame(); });
}

}  // namespace brivolt
