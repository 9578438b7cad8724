/*
 * Checks how the analytics manager and its helpers treat data on its way out and in. Outgoing
 * events are read back from the request log or from the file on the device, and must keep their
 * order, drop repeated first steps and stay within a size limit. Incoming remote settings and
 * currency rates are offered in good and bad forms, and the tests check which ones take effect and
 * what is used in place of the rest.
 */
#include <fstream>

#include "services/ServicesTest.h"
#include "services/ads/GameAds.h"
#include "services/analytics/CurrencyConversationHelper.h"

namespace services {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public ServicesTest {
protected:
    RequestLog events{outside.analytics.line};
};

TEST_F(AnalyticsTest, EventsWaitForTheServiceInOrderAndEachFirstStepIsSentOnce) {
    // The manner has to be set before the services start, so that events are logged while the
    // analytics service has yet to answer.
    outside.analytics.line.SetManner(platform::ServiceLine::Manner::Late, 1);
    StartServices();
    for (const char* step : {"a", "b", "a"}) Analytics().LogFTUEEvent(step);
    // Three steps have been logged, but they are held back until this check is answered.
    EXPECT_THAT(events.Names(), ElementsAre("check"));

    Settle(60);
    for (const char* step : {"b", "c"}) Analytics().LogFTUEEvent(step);
    Settle();
    // The second "a" is dropped while waiting and the second "b" after the first has gone out, so
    // repeats are recognised in both phases.
    EXPECT_THAT(events.Values("ftue", "ftu_step"), ElementsAre("a", "b", "c"));

    std::ifstream file(device.DataFolder() / "analytics.jsonl");
    std::string firstLine;
    std::getline(file, firstLine);
    EXPECT_EQ(
        firstLine,
        R"({"event":"ftue","parameters":{"ftu_step":"a","ftu_time_spent":0,"ftu_first_session":"true"}})");
}

TEST_F(AnalyticsTest, TheEventFileStaysWithinItsLimit) {
    const std::filesystem::path path = device.DataFolder() / "events.jsonl";
    const platform::EventFile file(path);
    const std::string large(platform::EventFile::sizeLimit / 4, 'x');
    // Four of these records already exceed the limit, and twenty come to more than five times as
    // much, so the file has to shed old content. The bound of one and a half limits leaves room
    // for the record that crosses the line.
    for (int count = 0; count < 20; ++count) file.Append("large", {{"text", large}});
    EXPECT_LT(file_size(path), platform::EventFile::sizeLimit * 3 / 2);
}

TEST_F(AnalyticsTest, LowBalancesAreNamed) {
    StartServices();
    // Coins count as low below 100 and diamonds below 1: 99 and 5 give "coins", 100 and 0 give
    // "candy", 40 and 0 give "both", and 100 and 1 send nothing.
    for (const auto& [coins, diamonds] : {std::pair{99, 5}, {100, 0}, {40, 0}, {100, 1}})
        Analytics().LogEngageZeroHelps(coins, diamonds);
    EXPECT_THAT(events.Values("engage_zero_helps", "help_type"), ElementsAre("coins", "candy", "both"));
}

TEST_F(AnalyticsTest, OnlySwitchesComeFromTheServiceAndTheyAreTrueUntilItHasStarted) {
    // Both values are published before the start, but just the first is a switch. The second must
    // leave the built-in food shop with its six fruits.
    outside.remoteConfig.Publish("revoke_consent_settings_required_v1", "false");
    outside.remoteConfig.Publish("economy_food_shop_v1", "{}");
    // Before the service has started this switch reads true. After the start it reads false,
    // although nothing was published for it.
    EXPECT_TRUE(RemoteConfigController().Return_force_update());

    StartServices();
    const RemoteConfigController& config = AnalyticsManager::RemoteConfig();
    EXPECT_FALSE(config.Return_force_update());
    EXPECT_FALSE(config.Return_revoke_consent_settings_required());
    EXPECT_TRUE(config.Return_show_intro());
    EXPECT_EQ(config.Return_economy_food_shop().fruits.size(), 6u);
}

TEST_F(AnalyticsTest, EveryBuiltInRecordCanBeRead) {
    StartServices();
    const RemoteConfigController& config = AnalyticsManager::RemoteConfig();
    EXPECT_GE(config.Return_economy_currency_shop().hard_currency.size(), 6u);
    EXPECT_GE(config.Return_economy_dress_up_shop().costumes.size(), 24u);
    EXPECT_FALSE(config.Return_economy_mirror_shop().toothbrushes.empty());
    EXPECT_FALSE(config.Return_economy_room_decor_shop().bedroom.closet.empty());
    EXPECT_TRUE(config.Return_economy_special_offers().offers.empty());
    EXPECT_GT(config.Return_economy_needs().drains_one_in_sec.sleep_need, 0);
    EXPECT_GT(config.Return_economy_time_travel_xp().time_travel_progression, 1);
    EXPECT_GT(config.Return_rewards_lvl_up().reward_soft_currency, 1);
    EXPECT_GT(config.Return_rewards_daily_reward().rewards.soft_currency.max_amount, 0);
    EXPECT_GT(config.Return_rewards_time_travel().soft_currency_scale, 0);
    EXPECT_GT(config.Return_rewards_mini_games().soft_currency_scale, 0);
    // Compares two truth values: None must have an empty unit ID, and the other placements must
    // not.
    for (const AdPlacement placement : EnumValues<AdPlacement>())
        EXPECT_EQ(GameAds::Of(placement).adUnitID.empty(), placement == AdPlacement::None)
            << EnumName(placement);
}

TEST_F(AnalyticsTest, OnlyUsableRatesAreKeptOrUsed) {
    // So many open brackets would exhaust the stack of a parser that recurses without a limit. The
    // text has to be refused like other bad input.
    const std::string deep(200'000, '[');
    for (const char* text : {"", "<html>", "[]", R"({"rates": 1})", R"({"rates": {"EUR": 1}})",
                             R"({"rates": {"USD": 0}})", R"({"rates": {"USD": "1"}})", deep.c_str()})
        EXPECT_FALSE(CurrencyConversationHelper::StoreJsonInMemory(text))
            << std::string_view(text).substr(0, 30);
    // Refused texts leave the converter with rates it can use, so a price in euros still has a
    // value.
    EXPECT_GT(CurrencyConversationHelper().ReturnPriceInUSDollars("EUR", 1), 0);

    ASSERT_TRUE(CurrencyConversationHelper::StoreJsonInMemory(
        R"({"rates": {"USD": 1.1, "EUR": 0.9, "NIL": 0, "NEG": -2, "BIG": 1e300, "TXT": "x"}})"));
    CurrencyConversationHelper converter;
    // The price is divided by its own rate and multiplied by the dollar's: 4.99 / 0.9 * 1.1 is
    // about 6.10. The comparison is exact, so the order of the operations matters.
    EXPECT_EQ(converter.ReturnPriceInUSDollars("EUR", 4.99f), 4.99f / 0.9f * 1.1f);
    // One bad rate does not spoil the record. A rate that is zero, negative, too large for a
    // float, not a number or absent gives a price of 0.
    for (const char* code : {"NIL", "NEG", "BIG", "TXT", "XXX"})
        EXPECT_EQ(converter.ReturnPriceInUSDollars(code, 5), 0) << code;
}

}  // namespace
}  // namespace services
