#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/widgets/Inspection.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/WidgetTest.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using enum Config::AdsMode;

/// Says nothing until the test makes it.
struct ScriptedAds final : AdsSdk {
    void SetListener(Listener* newListener) override { listener = newListener; }
    void Start(std::string_view) override {}
    void DeclareConsentGiven() override {}
    bool IsRewardedReady(std::string_view) const override { return false; }
    void LoadRewarded(std::string_view) override { ++loads; }
    void ShowRewarded(std::string_view) override { ++shows; }

    Listener* listener = nullptr;
    int loads = 0;
    int shows = 0;
};

class AdsManagerTest : public WidgetTest {
protected:
    void StartUp() {
        DataManager::Instance()->InitializeAdsServicesAndShowGDPR();
        AnalyticsManager::Instance()->Initialize();
        RunFor(1);
    }

    bool Request(RewardType type = RewardType::ContinueGame) {
        return ads.ShowRewardedVideo([this] { ++rewards; }, type);
    }

    /// The alert on the screen is the one of that key, and is then dismissed. An empty key stands for none.
    void ExpectAlert(std::string_view key) {
        const NativeAlert::Message* alert = standIns.alert.current();
        EXPECT_EQ(alert ? alert->text : "", key.empty() ? "" : LocalizationService::Get(key));
        standIns.alert.Dismiss();
    }

    // Insists on a single pressable button, so it also proves that nothing else can be pressed at
    // that moment.
    void Press(std::string_view action) {
        const std::vector<PressableButton> buttons = PressableButtons();
        ASSERT_EQ(buttons.size(), 1u);
        ASSERT_EQ(buttons[0].action, action);
        Down(canvas.ScreenToCanvas(buttons[0].screenPoint));
        Up();
    }

    AdsManager& ads = *AdsManager::Instance();
    int rewards = 0;
    std::string events;  // '<' for each start and '>' for each finish
    // Both subscriptions are made while the fixture is constructed, before `StartUp` runs, so
    // events from the start-up would show in the string too.
    Subscription started = AdsManager::OnFullscreenAdStarted.Subscribe([this](AdsType) { events += '<'; });
    Subscription finished = AdsManager::OnFullscreenAdFinish.Subscribe([this](AdsType) { events += '>'; });
};

// The SDK comes first, as it must outlive the world.
struct WithScriptedAds {
    ScriptedAds sdk;
};

// `WithScriptedAds` is listed first because bases are constructed in that order and destroyed in
// reverse. The SDK has to be provided before `StartUp`, which makes the manager look for one.
class ScriptedAdsTest : protected WithScriptedAds, public AdsManagerTest {
protected:
    ScriptedAdsTest() {
        world.Provide<AdsSdk>(sdk);
        StartUp();
    }

    void Answer() { sdk.listener->AdsSdk_OnSdkInitializedEvent({.success = true, .consentDialogState = ""}); }
    void FailLoad() { sdk.listener->AdsSdk_Rewarded_OnAdLoadFailedEvent("", "no fill"); }
};

TEST_F(AdsManagerTest, AVideoPlaysRewardsOnceAndReportsItsRevenue) {
    standIns.ads.revenue = 0.0125;
    StartUp();
    ASSERT_TRUE(Request(RewardType::SkipLevel));
    // The refused request must not add a reward either: `rewards` is 1, not 2, once the video is
    // over.
    EXPECT_FALSE(Request()) << "one is pending";
    RunFor(2.9f);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Placeholder video"));
    EXPECT_TRUE(ads.isFullScreenAdsShowing());
    EXPECT_EQ(rewards, 0);

    // The video ends somewhere between 2.9 and 3.4 seconds after the request.
    RunFor(0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(events, "<>");
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    ExpectAlert("");

    const JournalEntries entries = journal.Read();
    // The first load is the preload at start-up, the second fetches the next video after this one
    // was shown.
    EXPECT_THAT(entries.Calls("ads"),
                ElementsAre("start", "declareConsent", "loadRewarded", "showRewarded", "loadRewarded"));
    EXPECT_THAT(
        entries.Events("ad_reward_shown"),
        ElementsAre(
            R"({"level_number":"1","ad_network":"placeholder","reward_type":"SkipLevel","ecpm_usd":"0.0125"})"));
    EXPECT_THAT(entries.Events("ad_reward_claim"),
                ElementsAre(R"({"level_number":"1","reward_type":"SkipLevel"})"));
    EXPECT_THAT(entries.Calls("attribution"), ElementsAre("start", "trackAdRevenue"));
}

// The cooldown runs from the end of the video, not from the request. The video ends about 3
// seconds in, so 20 seconds of cooldown end at about 23: at 4 + 18 = 22 seconds gems are still
// refused, at 24 they are available.
TEST_F(AdsManagerTest, OnlyFreeGemsWaitForTheCooldown) {
    remoteSettings = LocalRemoteSettings({{"ads.RewardedFreeCoinsCooldown", 20.0f}});
    StartUp();
    ASSERT_TRUE(Request(RewardType::FreeGems));
    RunFor(4);
    EXPECT_FALSE(ads.isRewardFreeCoinsAvailable());
    EXPECT_FALSE(Request(RewardType::FreeGems));
    ExpectAlert("alert_no_video");

    // This video plays during the cooldown and must not restart it, or gems would still be blocked
    // at 24 seconds.
    EXPECT_TRUE(Request(RewardType::ContinueGame));
    RunFor(18);
    EXPECT_FALSE(ads.isRewardFreeCoinsAvailable());
    RunFor(2);
    EXPECT_TRUE(ads.isRewardFreeCoinsAvailable());
}

TEST_F(AdsManagerTest, WithoutPreloadingEachRequestLoadsItsOwnVideo) {
    remoteSettings = LocalRemoteSettings({{"ads.PreloadRewardedVideo", false}});
    StartUp();
    ASSERT_TRUE(Request());
    RunFor(10);
    EXPECT_EQ(rewards, 1);
    ExpectAlert("");
    // With preloading off, the one load belongs to the request, and none follows the show.
    EXPECT_THAT(journal.Read().Calls("ads"),
                ElementsAre("start", "declareConsent", "loadRewarded", "showRewarded"));
}

// `StartUp` has already used one second, so the checks fall at 2.9 and 3.1 seconds. The SDK
// answers only after about 10 seconds, and that still starts the preload.
TEST_F(ScriptedAdsTest, StartUpWaitsThreeSecondsAtMostAndALateAnswerStillCounts) {
    RunFor(1.9f);
    EXPECT_FALSE(AdsManager::canContinueLoad());
    RunFor(0.2f);
    EXPECT_TRUE(AdsManager::canContinueLoad());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());

    RunFor(7);
    Answer();
    // Available here means that a request would be accepted; no video has been loaded yet.
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
    EXPECT_EQ(sdk.loads, 1);
}

TEST_F(ScriptedAdsTest, FailedLoadsBackOffUntilOneSucceeds) {
    Answer();
    // Fails the load in flight, then checks that the next one starts within 0.1 seconds of the
    // expected delay. That next load is the one the following call fails, so the calls build one
    // chain.
    const auto expectRetryAfter = [&](float seconds) {
        const int before = sdk.loads;
        FailLoad();
        RunFor(seconds - 0.1f);
        EXPECT_EQ(sdk.loads, before) << seconds;
        RunFor(0.2f);
        EXPECT_EQ(sdk.loads, before + 1) << seconds;
    };
    // The delay doubles from 2 seconds and stays at 64. The second 64 proves the cap.
    for (const float seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetryAfter(seconds);
    // A success resets the delay, so the next failure waits 2 seconds again, not 64.
    sdk.listener->AdsSdk_Rewarded_OnAdLoadedEvent({});
    expectRetryAfter(2);

    // No request was pending, so failed preloads stay silent: no show, no events, no alert.
    EXPECT_EQ(sdk.shows, 0);
    EXPECT_EQ(events, "");
    ExpectAlert("");
}

TEST_F(ScriptedAdsTest, ARequestTimesOutAfterItsOwnFiveSeconds) {
    Answer();
    Request();
    RunFor(3);
    // A failed load ends the pending request at once, without waiting for its five seconds.
    FailLoad();
    ExpectAlert("alert_something_wrong");

    Request();
    // The first request would have timed out 2 seconds into this wait. The missing second '>'
    // shows that its timer no longer counts for the new request, which ends only between 4.9 and
    // 5.1 seconds.
    RunFor(4.9f);
    EXPECT_EQ(events, "<><");
    RunFor(0.2f);
    EXPECT_EQ(events, "<><>");
    ExpectAlert("alert_something_wrong");
}

// The close button appears between 4.9 and 5.2 seconds after the SDK was told to show the video.
TEST_F(ScriptedAdsTest, ThePlayerCanLeaveAVideoThatHangsAndIsStillRewardedOnce) {
    Answer();
    Request();
    sdk.listener->AdsSdk_Rewarded_OnAdLoadedEvent({});
    EXPECT_EQ(sdk.shows, 1);
    RunFor(4.9f);
    EXPECT_THAT(PressableButtons(), testing::IsEmpty());
    RunFor(0.3f);
    Press("BtnClosePressed");
    EXPECT_FALSE(ads.isFullScreenAdsShowing());

    // The SDK reports late and twice, after the player has left. The reward is given once, and the
    // hidden event adds no second '>'.
    sdk.listener->AdsSdk_Rewarded_OnAdReceivedRewardEvent({}, {});
    sdk.listener->AdsSdk_Rewarded_OnAdReceivedRewardEvent({}, {});
    sdk.listener->AdsSdk_Rewarded_OnAdHiddenEvent({});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(events, "<>");
    ExpectAlert("");
}

// One way for ads to fail. `starts` tells whether the request is accepted, and with it whether the
// start and finish events and the muting happen at all; `alert` is the key of the message shown in
// the end.
struct Outage {
    const char* name;
    Config::AdsMode mode;
    bool reachable;
    bool starts;
    const char* alert;
};

// GoogleTest finds this by argument-dependent lookup, and `PrintToStringParamName` turns the text
// into the test's name, so names must keep to letters, digits and underscores.
void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class AdsOutageTest : public AdsManagerTest, public testing::WithParamInterface<Outage> {};

TEST_P(AdsOutageTest, EndsInAnAlertWithTheSoundRestored) {
    const Outage& outage = GetParam();
    config.standIns.ads = outage.mode;
    reachability = FixedReachability(outage.reachable);
    StartUp();
    // Together with the second in `StartUp` this passes the three-second limit, so loading can go
    // on even if the SDK stays silent.
    RunFor(2.1f);
    ASSERT_TRUE(AdsManager::canContinueLoad());

    DataManager& data = *DataManager::Instance();
    data.InitializeAfterGDPR();
    // Music is switched off before the subscriptions are made, so the lists hold only what the
    // request causes.
    data.SetMusicOn(false);
    std::vector<bool> soundMutes;
    std::vector<bool> musicMutes;
    const Subscription sound =
        DataManager::OnSoundMute.Subscribe([&](bool mute) { soundMutes.push_back(mute); });
    const Subscription music =
        DataManager::OnMusicMute.Subscribe([&](bool mute) { musicMutes.push_back(mute); });

    EXPECT_EQ(Request(), outage.starts);
    // Longer than the five seconds after which a request times out.
    RunFor(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(events, outage.starts ? "<>" : "");
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(soundMutes, (outage.starts ? std::vector{true, false} : std::vector<bool>{}));
    // Sound goes from muted to unmuted, but music the player has switched off must stay muted
    // afterwards, hence true twice.
    EXPECT_EQ(musicMutes, (outage.starts ? std::vector{true, true} : std::vector<bool>{}));
    EXPECT_THAT(VisibleTexts(),
                testing::UnorderedElementsAre("Oops!", LocalizationService::Get(outage.alert), "OK"));

    Press("alertOk");
    Step();
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

// In "NoNetwork" the SDK would have a video, so the refusal comes from reachability alone.
// "NoFill" and "FailShow" fail after the request was accepted; "FailStart" and "Silent" leave no
// started SDK, so the request is refused.
INSTANTIATE_TEST_SUITE_P(, AdsOutageTest,
                         testing::Values(Outage{"NoNetwork", Fill, false, false, "alert_no_internet"},
                                         Outage{"NoFill", NoFill, true, true, "alert_something_wrong"},
                                         Outage{"FailShow", FailShow, true, true, "alert_something_wrong"},
                                         Outage{"FailStart", FailStart, true, false, "alert_something_wrong"},
                                         Outage{"Silent", Silent, true, false, "alert_something_wrong"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brivolt
