#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/widgets/Inspection.h"
#include "services/device/AlertMessenger.h"
#include "services/device/GameServicesHelper.h"
#include "services/device/NotificationsHelper.h"
#include "services/device/SocialSdkStarter.h"
#include "support/WidgetTest.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceServicesTest : public WidgetTest {
protected:
    // Initializing only begins the sign-in; the five steps let its answer arrive.
    void SignIn() {
        GameServicesHelper::Instance()->Initialize();
        Step(5);
    }

    // The press is handled in the next step, so a dialog is gone only after that.
    void Back() {
        input.PressBack();
        Step();
    }
};

TEST_F(DeviceServicesTest, EachChannelHasOnePendingNotification) {
    NotificationsHelper& notifications = *NotificationsHelper::Instance();
    // Comes before `Initialize` and is dropped. It uses up no id either, as the first notification
    // below still gets 1.
    notifications.ScheduleNotification("too", "early", 5);
    // A channel with an empty name gets the bare id, a named one gets its name appended after a
    // dot.
    notifications.Initialize({{"", "", ""}, {"news", "", ""}});
    EXPECT_THAT(journal.Read().Calls("notifications", "registerChannel"),
                ElementsAre(testing::HasSubstr(R"("com.tarvenix.brivolt.channel")"),
                            testing::HasSubstr(R"("com.tarvenix.brivolt.channel.news")")));

    journal.Clear();
    // Nothing is pending yet, so this leaves no "cancel" in the journal. The delay of 0 in the
    // next line is ignored as well.
    notifications.CancelAllNotifications();
    notifications.ScheduleNotification("no", "time", 0);
    // The ids run 1, 2, 3 across all channels. The third call finds id 1 pending on the unnamed
    // channel, cancels it and schedules 3, so the preferences end with 3 for that channel and 2
    // for "news".
    for (const char* channel : {"", "news", ""}) notifications.ScheduleNotification("a", "b", 5, channel);
    EXPECT_THAT(journal.Read().Calls("notifications"),
                ElementsAre("schedule", "schedule", "cancel", "schedule"));
    EXPECT_EQ(preferences.GetInt("com.tarvenix.brivolt.notification"), 3);
    EXPECT_EQ(preferences.GetInt("com.tarvenix.brivolt.notification.news"), 2);

    notifications.CancelAllNotifications();
    // The journal was not cleared in between, so the 1 is from the replacement above. Cancelling
    // everything adds 3 and 2.
    EXPECT_THAT(journal.Read().Calls("notifications", "cancel"),
                ElementsAre(R"({"id":1})", R"({"id":3})", R"({"id":2})"));
    EXPECT_FALSE(preferences.HasKey("com.tarvenix.brivolt.notification"));
}

TEST_F(DeviceServicesTest, TheReminderFollowsTheSwitchAndTheLanguage) {
    LocalizationService::Initialize();
    NotificationsHelper::Instance()->Initialize();
    DataManager& data = *DataManager::Instance();
    data.InitializeAfterGDPR();
    journal.Clear();

    data.SetNotificationsOn(true);
    // The pending reminder has its text in the old language, so it is cancelled and scheduled
    // again in the new one.
    LocalizationService::SelectNextLocale();
    // Looks the texts up when it is called, after the change of language, so it builds the line
    // expected in the new language. The 86400 seconds are one day; doubled braces are literal ones
    // to fmt.
    const auto reminder = [](const char* title, const char* body) {
        return fmt::format(R"({{"title":"{}","body":"{}","seconds":86400}})", LocalizationService::Get(title),
                           LocalizationService::Get(body));
    };
    // Either of two texts may be picked, but title and body must belong together.
    EXPECT_THAT(journal.Read().Calls("notifications", "schedule").back(),
                testing::AnyOf(reminder("notification_title_destroy", "notification_body_play"),
                               reminder("notification_title_signs", "notification_body_fun")));

    data.SetNotificationsOn(false);
    EXPECT_THAT(journal.Read().Calls("notifications"),
                ElementsAre("schedule", "cancel", "schedule", "cancel"));
}

TEST_F(DeviceServicesTest, TheLeaderboardShowsTheScoreThatWasPosted) {
    int closings = 0;
    const Subscription closed = GameServicesHelper::OnGameServiceViewClosed.Subscribe([&] { ++closings; });
    SignIn();
    // Level 0 posts no score; the journal holds only the 12.
    DataManager::Instance()->SetCurrentLevel(0);
    DataManager::Instance()->SetCurrentLevel(12);
    EXPECT_THAT(journal.Read().Calls("gameServices", "reportScore"), ElementsAre(R"({"score":12})"));

    ASSERT_TRUE(GameServicesHelper::Instance()->ShowLeaderboard());
    Step(20);
    EXPECT_THAT(VisibleTexts(), Contains("Your best: level 12"));
    EXPECT_TRUE(GameServicesHelper::Instance()->viewOpened());

    Back();
    // Losing and regaining the focus after the view was closed must not report a second closing.
    world.SetFocused(false);
    world.SetFocused(true);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(DeviceServicesTest, ThereIsNoLeaderboardWithoutSignIn) {
    config.standIns.signedIn = false;
    SignIn();
    EXPECT_FALSE(GameServicesHelper::Instance()->ShowLeaderboard());
    // No call to show the leaderboard may reach the service.
    EXPECT_THAT(journal.Read().Calls("gameServices"), ElementsAre("activate", "signIn"));
}

TEST_F(DeviceServicesTest, AlertsTakeTouchesAndTheBackKeyAndComeOneAfterAnother) {
    AlertMessenger::DisplayMessage("First", "");
    AlertMessenger::DisplayMessage("Second", "");
    Step();
    // The touch is caught by the alert without closing it, so nothing beneath receives it.
    Down({0, -800});
    EXPECT_TRUE(input.touchCaught());
    Up();
    EXPECT_THAT(VisibleTexts(), Contains("First"));

    Back();
    // The alert uses up the key press, so it does not also act on what lies beneath.
    EXPECT_FALSE(input.backPressed());
    // The second alert needs one more step after the first has gone.
    Step();
    EXPECT_THAT(VisibleTexts(), Contains("Second"));
    Back();
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(DeviceServicesTest, TheDialogsFitInEveryLanguage) {
    SignIn();
    // A four-digit level makes the leaderboard's text longer than usual.
    DataManager::Instance()->SetCurrentLevel(1000);
    // Lets the dialog settle before its texts are measured, then closes it so that the next one
    // can open.
    const auto check = [&] {
        Step(20);
        EXPECT_THAT(TextFaults(), IsEmpty()) << LocalizationService::CurrentLocaleName();
        Back();
    };
    // Changes the language at the end of each round, so the language set at the start is checked
    // too. Texts are looked up again in every round.
    for (std::size_t i = 0; i < LocalizationService::SupportedLocaleCodes.size(); ++i) {
        for (const char* key : {"alert_no_internet", "alert_no_video", "alert_something_wrong"}) {
            AlertMessenger::DisplayMessage(LocalizationService::Get("alert_oops"),
                                           LocalizationService::Get(key));
            check();
        }
        GameServicesHelper::Instance()->ShowLeaderboard();
        check();
        LocalizationService::SelectNextLocale();
    }
}

TEST_F(DeviceServicesTest, TheSocialSdkHearsOfTheLaunchAndOfEachReturn) {
    auto& starter = Spawn("SocialSdkStarter: {}").GetComponent<SocialSdkStarter>();
    Step(2);
    EXPECT_THAT(journal.Read().Calls("social"), IsEmpty());
    // Spawning the starter and stepping does nothing; this call is what initializes the SDK.
    starter.TryToInit();
    Step(2);
    world.SetPaused(true);
    world.SetPaused(false);
    // The first "activateApp" belongs to the launch, the second to the return. The pause itself
    // adds no call.
    EXPECT_THAT(journal.Read().Calls("social"), ElementsAre("initialize", "activateApp", "activateApp"));
}

}  // namespace
}  // namespace brivolt
