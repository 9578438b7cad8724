/*
 * Tests that a killed game keeps what the player owned, and that live amounts stay in range.
 * `monkeykill` plays at random while a callback compares the save from frame to frame, then notes
 * the stock in a file and kills the game. In the next life `kept` takes stock again and compares
 * it with that file, so it has to run after `monkeykill`. The range check stands apart and reads
 * only the running game.
 */
#include "Belongings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "Monkey.h"
#include "Session.h"
#include "framework/core/Constants.h"
#include "framework/core/PlayerPrefs.h"
#include "progression/Amounts.h"
#include "progression/EconomyManager.h"
#include "progression/EnergyManager.h"
#include "progression/FoodData.h"

namespace play {
namespace {

using namespace framework;
using namespace progression;
using Belongings = std::map<std::string, int>;
using SavedValues = platform::PreferenceStore::Values;

// Their enum names serve both as entries in the stock and as keys looked up in the save.
constexpr std::array currencies{CurrencyType::Coins, CurrencyType::Diamonds};

void ExpectWithin(std::string_view what, int amount, int lowest, int highest) {
    if (amount < lowest || amount > highest) throw Failure(fmt::format("{} is {}", what, amount));
}

/// The wallet and the food as the running game holds them, and all that the save marks as owned.
Belongings TakeStock(const SavedValues& saved) {
    // NothingIsLost reads these names back with >>, so a name must not contain a blank.
    Belongings owned;
    if (const Handle<EconomyManager> wallet = EconomyManager::TryGetInstance()) {
        for (const CurrencyType currency : currencies)
            owned[std::string(EnumName(currency))] = wallet->ReturnCurrencyValue(currency);
    }
    for (const FoodItem& food : FoodData::OwnedFoods())
        owned[fmt::format("Food{}", food.foodId)] = food.foodAmount;
    for (const auto& [key, value] : saved) {
        // Each flag becomes an entry of its own, such as "Bought[2]" with 1 or 0, so losing a
        // single one shows up.
        if (!key.starts_with("Unlocked") && !key.starts_with("Bought")) continue;
        const std::vector<bool> flags = PlayerPrefs::GetBoolArray(key);
        for (std::size_t index = 0; index < flags.size(); ++index)
            owned[fmt::format("{}[{}]", key, index)] = flags[index] ? 1 : 0;
    }
    return owned;
}

/// The next life finds the stock here.
std::filesystem::path StockFile(Session& session) {
    return session.Device().DataFolder() / "belongings.txt";
}

[[noreturn]] void NoteStockAndDie(Session& session) {
    std::ofstream file(StockFile(session));
    for (const auto& [name, amount] : TakeStock(session.Device().Preferences().All()))
        file << name << ' ' << amount << '\n';
    // Closed by hand so that the buffered lines are in the file before the game is killed.
    file.close();
    session.Kill(0);
}

Finding NothingIsLost(Session& session, Arguments& /*arguments*/) {
    std::ifstream file(StockFile(session));
    if (!file) throw Failure("this needs `monkeykill` before it");
    Belongings owned = TakeStock(session.Device().Preferences().All());
    std::string name;
    for (int amount = 0; file >> name >> amount;) {
        // The wallet does not wake until the consent form has been answered.
        if (ParseEnum<CurrencyType>(name)) owned.try_emplace(name, PlayerPrefs::GetInt(name, amount));
        // Only a drop is a loss; gains pass. A name missing from the new stock is created here as
        // 0, so a food noted as 2 and now gone reads "was 2 and is 0".
        if (owned[name] < amount)
            return {false, fmt::format("{} was {} and is {}", name, amount, owned[name])};
    }
    return {true, "all is still there"};
}

// Only a currency already in the earlier save can count as paid: 100 coins becoming 70 is a
// payment, a first saved balance is not.
bool WasPaidBetween(const SavedValues& before, const SavedValues& after) {
    return std::ranges::any_of(currencies, [&](CurrencyType currency) {
        const auto old = before.find(EnumName(currency));
        return old != before.end() && after.at(old->first) < old->second;
    });
}

/// A payment that is saved without what it buys would be lost to a kill at that moment.
void ExpectSomethingBought(const SavedValues& before, const SavedValues& after) {
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second == value) continue;
        // Any other changed value, or a currency that rose, counts as the purchase. Coins falling
        // while diamonds rise is thus fine. Keys that are new were skipped above and are caught
        // below by the size of the save.
        if (!ParseEnum<CurrencyType>(key) || value > old->second) return;
    }
    if (after.size() <= before.size()) throw Failure("a payment was saved, but nothing that it bought");
}

/// Lets the monkey play until a random frame, or until the frame of a payment, and kills the game there.
void PlayAndKill(Session& session, Arguments& arguments) {
    constexpr float deadlyPaymentShare = 0.5f;
    const double seconds = arguments.Seconds();
    arguments.ExpectEnd();
    Monkey monkey(session);
    // The last frame is drawn once at the start, as a random share of the given time.
    const std::int64_t lastFrame =
        session.FramesPlayed() + Session::FramesIn(seconds * monkey.random.Value());
    const SavedValues& saved = session.Device().Preferences().All();
    // A copy of its own, to hold the state of the frame before, while `saved` has to follow the
    // store.
    SavedValues before = saved;
    // The callback refers to locals of this function, which stay alive because the loop below
    // never ends by itself.
    session.BeforeEachFrame([&] {
        if (WasPaidBetween(before, saved)) {
            ExpectSomethingBought(before, saved);
            // Not each payment is deadly, so a run can also get past one and be killed later.
            if (monkey.random.Value() < deadlyPaymentShare) NoteStockAndDie(session);
        }
        if (session.FramesPlayed() > lastFrame) NoteStockAndDie(session);
        // Updated last, after the comparison, so that a payment is seen exactly once.
        if (before != saved) before = saved;
    });
    while (true) monkey.Play(seconds + 1);
}

const CommandRegistration monkeyKill("monkeykill LONGEST-SECONDS", When::Playing, PlayAndKill);
const CheckRegistration kept("kept", When::Playing, NothingIsLost);

}  // namespace

void ExpectAmountsInRange() {
    const Handle<EconomyManager> wallet = EconomyManager::TryGetInstance();
    const Handle<EnergyManager> needs = EnergyManager::TryGetInstance();
    // Without both managers nothing is checked, not even the level and the food.
    if (!wallet || !needs) return;
    for (const CurrencyType currency : currencies) {
        // The wallet gives two readings of a currency, and both must lie in range.
        ExpectWithin(EnumName(currency), wallet->ReturnCurrencyValue(currency), 0, maxAmount);
        ExpectWithin(EnumName(currency), wallet->ReturnCurrentCurrencyValue(currency), 0, maxAmount);
    }
    using enum RoomProgressId;
    for (const RoomProgressId room : {Livingroom, Kitchen, Bathroom, Bedroom})
        ExpectWithin(fmt::format("the need of the {}", EnumName(room)), needs->HeldEnergy(room), 0,
                     EnergyManager::full);
    ExpectWithin("the level", Constants::level, 1, maxAmount);
    for (const FoodItem& food : FoodData::OwnedFoods())
        ExpectWithin("a count of food", food.foodAmount, 0, maxAmount);
}

}  // namespace play
