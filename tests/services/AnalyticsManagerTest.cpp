/*
 * Logs events through the analytics manager and compares the journal's JSON lines with the
 * expected text, field order included. Events pass through two gates: `Initialize` opens the
 * secondary destination, and the primary one also waits for a dependency check that takes a few
 * steps. Most tests therefore begin with `Open`, which passes both, while the tests about waiting
 * and sessions call `Initialize` themselves. Attribution is a third destination, reached through
 * static calls that need neither.
 */
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "engine/resources/Data.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Parameters = AnalyticsManager::Parameters;

constexpr AnalyticsNetwork kPrimary = AnalyticsNetwork::PrimaryAnalytics;
constexpr AnalyticsNetwork kBoth = kPrimary | AnalyticsNetwork::SecondaryAnalytics;

class AnalyticsManagerTest : public WorldTest {
protected:
    // Five steps are enough for the dependency check to finish. Without them primary events would
    // still be queued when the journal is read.
    void Open() {
        analytics.Initialize();
        Step(5);
    }

    JournalEntries::Texts Secondary() const {
        return journal.Read().Calls("analytics.secondary", "reportEvent");
    }

    AnalyticsManager& analytics = *AnalyticsManager::Instance();
};

TEST_F(AnalyticsManagerTest, EventsWaitInOrderForInitializeAndThenForTheDependencyCheck) {
    analytics.LogUAEvent(kBoth, "level_failed");
    EXPECT_THAT(journal.Read().lines(), IsEmpty());

    analytics.Initialize();
    analytics.LogFirstStart();
    EXPECT_THAT(journal.Read().Events(), IsEmpty());
    // The secondary destination gets the queued event at once. Without parameters its JSON text is
    // "null".
    EXPECT_THAT(Secondary(), ElementsAre(R"({"name":"level_failed","json":"null"})"));

    Step(5);
    analytics.LogFirstStart();
    // The session start comes before the event that was logged ahead of `Initialize`; the queued
    // events follow in the order they were logged.
    EXPECT_THAT(journal.Read().Events(),
                ElementsAre("game_session_start", "level_failed", "app_first_open", "app_first_open"));
    // The value is taken when the event is logged, not when it is sent. The first call came before
    // the instance id was known and keeps its empty value, although it went out later.
    EXPECT_THAT(journal.Read().Events("app_first_open"),
                ElementsAre(R"({"value":""})", R"({"value":"local-instance"})"));
    EXPECT_EQ(Secondary().size(), 1u);
}

// After the failed check the primary journal holds nothing but the check itself, while the same
// event still reaches the secondary destination.
TEST_F(AnalyticsManagerTest, AFailedDependencyCheckClosesOnlyThePrimaryDestination) {
    const LogCapture log;
    standIns.primaryAnalytics.status = "UnavailableMissing";
    Open();
    analytics.LogUAEvent(kBoth, "level_started");
    EXPECT_THAT(journal.Read().Calls("analytics.primary"), ElementsAre("checkDependencies"));
    EXPECT_EQ(Secondary().size(), 1u);
    EXPECT_EQ(log.Count("Could not resolve dependencies: UnavailableMissing"), 1);
}

TEST_F(AnalyticsManagerTest, ALoneValueIsTypedAndParametersGoBeforeIt) {
    Open();
    // "42" becomes an integer and "4.5" a floating-point number. 3000000000 exceeds the 32-bit
    // maximum of 2147483647 and so becomes floating-point as well. "4 gems" is not a number as a
    // whole and stays text.
    for (const char* value : {"42", "4.5", "3000000000", "4 gems"})
        analytics.LogUAEvent(kPrimary, "e", value);
    // With parameters present the lone value 42 is dropped. The parameters keep the order given, b
    // before a, and remain text.
    analytics.LogUAEvent(kPrimary, "e", Parameters{{"b", "1"}, {"a", "2"}}, "42");
    EXPECT_THAT(journal.Read().Events("e"),
                ElementsAre(R"({"value":42})", R"({"value":4.5})", R"({"value":3000000000.0})",
                            R"({"value":"4 gems"})", R"({"b":"1","a":"2"})"));
}

TEST_F(AnalyticsManagerTest, OnlyWellFormedLevelEventsReachTheSecondaryDestination) {
    Open();
    // Removes the lines from start-up, so the one line expected below is all that the four calls
    // produce.
    journal.Clear();
    analytics.LogQZGameEvent(AnalyticsKeys::shop_opened);
    analytics.LogQZLevelEvent(AnalyticsKeys::skip_pressed, {{"type", "gems"}});
    // The byte 0xff cannot occur in UTF-8, so this event cannot be written as JSON and is dropped
    // whole.
    analytics.LogQZLevelEvent(AnalyticsKeys::level_failed, {{"type", "\xff"}});
    analytics.LogQZLevelEvent(AnalyticsKeys::level_started);
    // The parameters travel as JSON text inside a JSON string, hence the escaped quotes. The level
    // id is added by the manager, as the call passes none.
    EXPECT_THAT(
        journal.Read().lines(),
        ElementsAre(
            R"({"service":"analytics.secondary","call":"reportEvent","name":"level_started","json":"{\"level_id\":\"1\"}"})"));
}

// A pause ends the session and a return starts the next.
TEST_F(AnalyticsManagerTest, SessionsFollowThePauses) {
    analytics.Initialize();
    RunFor(2.4f);
    world.SetPaused(true);
    // The expected first timestamp, 08:00:00, is 1800000000 in Unix seconds; 61.25 seconds more
    // give 08:01:01.25.
    clock.SetUnixSeconds(1'800'000'061.25);
    world.SetPaused(false);
    RunFor(3.6f);
    world.SetPaused(true);

    EXPECT_THAT(journal.Read().Events("game_session_start"),
                ElementsAre(R"({"session_id":"0","timestamp":"2027-01-15T08:00:00.0000000Z"})",
                            R"({"session_id":"1","timestamp":"2027-01-15T08:01:01.2500000Z"})"));
    // Lengths are rounded to the nearest second: 2.4 gives 2 and 3.6 gives 4. The session number
    // goes up between start and end, so the session that starts as 0 ends as 1.
    EXPECT_THAT(journal.Read().Events("game_session_end"),
                ElementsAre(R"({"session_id":"1","session_length_sec":"2"})",
                            R"({"session_id":"2","session_length_sec":"4"})"));
}

TEST_F(AnalyticsManagerTest, LevelEventsNameEachWeaponInOrder) {
    Open();
    // `kUnlimited` is written as the plain number 4294967295, the largest 32-bit unsigned value.
    const Loadout table{{WeaponType::Bomb, 2}, {WeaponType::Ball, Loadout::kUnlimited}};
    analytics.LogLevelStart(7, table);
    // The total of 3 is passed separately and is not the sum of the weapons used. A weapon missing
    // from the used loadout, here Ball, gets no "_used" field.
    analytics.LogLevelComplete(7, 3, {{WeaponType::Bomb, 1}}, table);
    EXPECT_THAT(journal.Read().Events("level_started"),
                ElementsAre(R"({"level_number":"7","Bomb":"2","Ball":"4294967295"})"));
    EXPECT_THAT(journal.Read().Events("level_complete"),
                ElementsAre(R"({"level_number":"7","projectiles_used_total":"3","Bomb_used":"1",)"
                            R"("Bomb_leftover":"2","Ball_leftover":"4294967295"})"));
}

TEST_F(AnalyticsManagerTest, OnlyASpendThatSucceedsIsReported) {
    Open();
    // Gaining 3 and changing by 0 are no spends, and the -5 does not succeed. Only the -2 is
    // reported, as a positive amount.
    for (const int amount : {3, -5, 0, -2}) DataManager::Instance()->IncreaseGemsCountBy(amount, true);
    EXPECT_THAT(journal.Read().Events("currency_spent"),
                ElementsAre(R"({"level_number":"1","item_id":"gems","amount":"2"})"));
}

TEST_F(AnalyticsManagerTest, RevenueGoesToAttributionWithoutItsToken) {
    // Zero revenue leaves no line at all.
    AnalyticsManager::LogAttributionAdRevenue(0, "net", "unit", "");
    AnalyticsManager::LogAttributionAdRevenue(0.5, "net", "unit", "");
    const Document settings("test", R"({"attributionAdRevenueEventTokenAndroid": "secret"})");
    // Sets the token as if it had been read from the settings file. The 0.5 before it therefore
    // yields only `trackAdRevenue`, and the 2 afterwards yields `trackEvent` as well.
    Fields().Of(AnalyticsSettings::Instance()).Read(settings.Root());
    AnalyticsManager::LogAttributionAdRevenue(2, "net", "unit", "shop");

    // An empty placement is left out rather than written as empty text, so the first line ends
    // with the unit.
    EXPECT_THAT(
        journal.Read().Calls("attribution", "trackAdRevenue"),
        ElementsAre(testing::EndsWith(R"("revenue":0.5,"currency":"USD","network":"net","unit":"unit"})"),
                    testing::EndsWith(R"("placement":"shop"})")));
    // The whole line is compared, which proves that the token does not appear in it.
    EXPECT_THAT(
        journal.Read().Calls("attribution", "trackEvent"),
        ElementsAre(R"({"revenue":2.0,"currency":"USD",)"
                    R"("parameters":{"event_name":"adrevenue","ad_unit_id":"unit","network":"net"}})"));
}

}  // namespace
}  // namespace brivolt
