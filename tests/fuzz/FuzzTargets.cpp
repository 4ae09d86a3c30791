/*
 * Feeds arbitrary text to the game's readers, one for each entry of TARGETS. A reader may refuse
 * its input with an Engine::Error, which FuzzTarget::Accepts turns into false. Where a reader goes
 * on to use what it accepted, it does so inside OnceAccepted, which turns the same error into a
 * std::logic_error. Neither that nor a rule broken in Require is caught by Accepts, so both leave
 * it as faults. The place of a call, inside or outside OnceAccepted, thus decides whether its
 * failure is a refusal or a fault.
 */
#include "fuzz/FuzzTargets.h"

#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "engine/scene/Application.h"
#include "engine/ui/text/TextLayout.h"
#include "foundations/JsonForms.h"
#include "foundations/MathUtils.h"
#include "liveops/dailygift/DailyGiftManager.h"
#include "liveops/minigame/MiniGamesModel.h"
#include "liveops/missions/MissionsManager.h"
#include "liveops/notifications/NotificationQueue.h"
#include "liveops/notifications/NotificationsHistory.h"
#include "liveops/offers/OfferListModel.h"
#include "liveops/rewards/LoginCalendar.h"
#include "liveops/rewards/LoginRewardsManager.h"
#include "liveops/seasonpass/SeasonGenerationSettingsModel.h"
#include "liveops/seasonpass/SeasonModel.h"
#include "liveops/seasonpass/SeasonPassGenerator.h"
#include "model/state/SaveReader.h"
#include "platform/Preferences.h"
#include "platform/RemoteConfiguration.h"
#include "services/database/CacheManager.h"
#include "services/download/ConstructionResult.h"
#include "support/Folders.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Initialization::ConstructionResult;
using Utils::MathUtils;

// Keeps the preferences in memory, so that a reader can plant the very text that the code under
// test will find stored.
class MemoryPreferences : public Platform::Preferences {
public:
    std::optional<std::string> Find(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const override {
        std::vector<std::string> keys;
        // The map is sorted, so the keys that share a prefix stand side by side from lower_bound
        // on, and the walk can end at the first key without it. For "db_", the keys "db_a" and
        // "db_b" are taken and "dc" stops the loop. An empty prefix gives all keys.
        for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix);
             ++entry)
            keys.push_back(entry->first);
        return keys;
    }

private:
    std::map<std::string, std::string> values;
};

/// Gives the defaults, and has nothing to fetch.
class DefaultsOnly : public Platform::RemoteConfiguration {
public:
    Engine::Task<> SetDefaults(Values defaults) override {
        values = std::move(defaults);
        co_return;
    }
    // Without a co_return this is a plain function and no coroutine, so the error comes from the
    // call itself and not from awaiting the task.
    Engine::Task<> Fetch(Engine::TimeSpan) override { throw Engine::Error("There is no server."); }
    Engine::Task<> Activate() override { co_return; }
    const Values& AllValues() const override { return values; }

private:
    Values values;
};

// Throws a std::logic_error because that is no Engine::Error: neither OnceAccepted nor Accepts
// catches it, so a broken rule cannot pass for a refusal.
void Require(bool holds, const char* rule) {
    if (!holds)
        throw std::logic_error(rule);
}

/// What has been accepted has to be usable, so an error past that point is a fault and not a refusal.
void OnceAccepted(const auto& use) try { use(); } catch (const Engine::Error& error) {
    // The text of the first error and its stack trace are copied into the new one, since the error
    // itself ends here.
    throw std::logic_error(std::string("Accepted, and then failed: ") + error.what() + "\n" + error.StackTrace());
}

// Compares the second writing with the first, and not with the input, because an accepted text may
// be spelled differently from what the game writes. It may change once, but must then stay as it
// is. The first rewrite runs outside the OnceAccepted below and relies on the one that the callers
// open around this function.
void RequireStableText(const std::string& input, const auto& rewrite) {
    const std::string written = rewrite(input);
    OnceAccepted([&] { Require(rewrite(written) == written, "What the game writes, it reads back unchanged."); });
}

// The file is read and parsed on the first call and kept for later inputs, while CompleteDesign
// runs on every call. Should the parsing throw, the static stays uninitialised and the next call
// tries again.
void CompleteShippedDesign() {
    static const ConstructionResult SETTINGS = [] {
        std::ifstream file(SourceFolder() / "content/backend/Android/tansy_construction_v1.json");
        return ConstructionResult::FromJson({std::istreambuf_iterator<char>(file), {}});
    }();
    SETTINGS.CompleteDesign();
}

/// Counted by the library's own parser, which keeps the last of a repeated member.
void RequireNoRepeatedMember(const std::string& input) {
    // The parser reports a key each time it meets one, but a finished object holds a repeated one
    // once: {"a": 1, "a": 2} gives 2 names and 1 member. Both sums run over the nested objects
    // too, so a repeat shows at any depth.
    size_t names = 0, members = 0;
    std::ignore = Json::parse(input, [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        names += event == Json::parse_event_t::key;
        members += event == Json::parse_event_t::object_end ? parsed.size() : 0;
        return true;
    });
    Require(names == members, "An accepted text repeats no member.");
}

/// The counts of the save that nothing mends: an accepted one is read as it was written, and is never negative.
void RequireCountsAsWritten(const Json& document, const Json& written) {
    const std::pair<const char*, const char*> COUNTS[] = {{"currencies", "crystals"},       {"levels", "free_spins"},
                                                          {"levels", "prestige_time"},      {"levels", "tutorial_step"},
                                                          {"purchases", "purchases_count"}, {"rewards", "passive_day"},
                                                          {"rewards", "passive_claimed"}};
    for (const auto& [section, member] : COUNTS) {
        // The save as written must hold all of these members, since at throws on a missing one,
        // and that exception is not an Engine::Error either.
        Require(FromJson<std::int64_t>(written.at(section).at(member)) >= 0,
                "An accepted save holds no negative count.");
        // The input may leave out a section or a member, and then there is nothing to compare.
        // Where it gives one, both sides are read as Decimal, so that a count that lost its
        // fraction, say 1.5 kept as 1, shows up as changed.
        const auto given = document.find(section);
        if (given != document.end() && given->is_object() && given->contains(member))
            Require(FromJson<Engine::Decimal>(given->at(member)) == FromJson<Engine::Decimal>(written[section][member]),
                    "An accepted save keeps its counts as they were written.");
    }
}

// Parsing the text and reading the save may both refuse the input. Completing the design between
// them may not, as it does not depend on the input. The save that comes out is then checked for
// its amounts and has to survive being written and read again.
void ReadSave(const std::string& input) {
    const Json document = JsonText::Parse(input);
    OnceAccepted(CompleteShippedDesign);
    const auto save = Runtime::ReadSave(document);
    OnceAccepted([&] {
        // Counted only after the save was accepted: a repeated member is a fault in a text that
        // was let through, while a text refused for it never gets here.
        RequireNoRepeatedMember(input);
        RequireCountsAsWritten(document, ToJson(*save));
        // A currency without a record is allowed, so the pointer is tested before the amounts.
        for (const auto& [id, record] : save->Currencies->Currencies())
            Require(!record || (record->Balance >= 0 && record->Production >= 0 && record->Prestige >= 1),
                    "An accepted save holds no negative amount and no prestige below 1.");
        Require(save->Purchases->StarterPackCash >= 0, "An accepted save holds no negative amount.");
        for (const auto& [index, island] : save->Progress->BuildSets)
            for (const auto* values : {&island->ItemsProgress, &island->ItemsUpgrade})
                Require(std::ranges::all_of(*values, [](int value) { return value >= 0; }),
                        "An accepted save holds no negative stage or upgrade level.");
        RequireStableText(JsonText::Write(ToJson(*save)), [](const std::string& text) {
            return JsonText::Write(ToJson(*Runtime::ReadSave(JsonText::Parse(text))));
        });
    });
}

// Sets the input up as one stored entry of a cache beside a good one, then opens the cache afresh.
// A skipped entry counts as a refusal, but it must not harm its neighbour.
void ReadCacheEntry(const std::string& input) {
    auto& preferences = Engine::Services::Current().Provide<Platform::Preferences, MemoryPreferences>();
    Data::CacheManager("db_").Write("sound", "1");
    // The raw texts are planted after the cache has written "sound", as the key list it left has
    // to be replaced by one that also names "fuzzed". The fuzzed entry stands first, so that
    // damage is met before the good entry.
    preferences.SetString("db_cache_keys", "fuzzed;sound");
    preferences.SetString("db_fuzzed", input);

    std::optional<Data::CacheItem> entry;
    OnceAccepted([&] {
        Data::CacheManager cache("db_");
        Require(cache.TryGetFromCache("sound").has_value(), "A damaged entry does not take the others with it.");
        entry = cache.TryGetFromCache("fuzzed");
        if (!entry)
            return;
        // The content goes back in under another key and is looked up through a new CacheManager
        // over the same preferences, which plays the part of the restart.
        cache.Write("copy", entry->Json);
        const auto copy = Data::CacheManager("db_").TryGetFromCache("copy");
        Require(copy && copy->Json == entry->Json, "An entry survives a restart.");
    });
    // The cache reports a skipped entry by an empty result, which has to become an Engine::Error
    // to count as a refusal. It is thrown out here because OnceAccepted would make a fault of it.
    if (!entry)
        throw Engine::FormatError("The entry was skipped.");
    OnceAccepted([&] { RequireNoRepeatedMember(input); });
}

void ReadConstructionSettings(const std::string& input) {
    const auto settings = ConstructionResult::FromJson(input);
    OnceAccepted([&] { settings.CompleteDesign(); });
}

// Reads the text as a player sees amounts, with a prefix or suffix, but makes the round trip
// through ToString and BigNumber::Parse. The form for display is only asked not to be empty.
void ReadAmount(const std::string& input) {
    const BigNumber amount = MathUtils::DePrefixBigNumber(input);
    OnceAccepted([&] {
        Require(input.size() <= BigNumber::MAX_TEXT_LENGTH + 2, "No text is read that is longer than any amount's.");
        RequireStableText(amount.ToString(), [](const std::string& text) { return BigNumber::Parse(text).ToString(); });
        Require(!MathUtils::PrefixBigNumber(amount).empty(), "Every amount can be shown.");
    });
}

// The whole body lies inside OnceAccepted, so no markup may be refused: even broken tags have to
// give a layout. The check for finite numbers catches a size of NaN or infinity, as from a
// division by zero.
void ReadMarkup(const std::string& input) {
    OnceAccepted([&] {
        const Engine::TextStyle base;
        Engine::TextLayout layout(Engine::StyledText::FromMarkup(input, base), base, 1);
        layout.Fit({200, 60}, true, 0.5f);
        Require(std::isfinite(layout.Size().x) && std::isfinite(layout.Size().y), "Every text has a size.");
    });
}

// The conversion is the whole test. Either step may refuse the input, and the offers that come out
// are dropped.
void ReadOffers(const std::string& input) {
    FromJson<Offers::OfferListModel>(JsonText::Parse(input)).ToData({}).Result();
}

// The prizes are generated outside OnceAccepted, so settings with a prize that cannot be made
// count as refused and not as a fault.
void ReadSeasonSettings(const std::string& input) {
    auto model = FromJson<SeasonPass::SeasonGenerationSettingsModel>(JsonText::Parse(input));
    const auto settings = model.ToData({}).Result();
    for (const auto& level : settings.Levels)
        for (const auto& prize : {level.Prize, level.PremiumPrize})
            SeasonPass::SeasonPassGenerator::GenerateSeasonPrize(level, prize);
}

void ReadMiniGames(const std::string& input) {
    auto model = FromJson<MiniGame::MiniGamesModel>(JsonText::Parse(input));
    // Made-up addresses must not be fetched.
    for (auto& game : model.GamesList)
        for (auto& product : game.Products)
            product.IconUrl.clear();
    model.ToData({}).Result();
}

// The texts that the live features keep in the device's preferences.

void ReadGift(const std::string& input) {
    // Loading may refuse the text; after that the manager has to answer sensible values and write
    // a text that loads again.
    DailyGift::DailyGiftManager gift;
    gift.LoadSave(input);
    OnceAccepted([&] {
        Require(gift.CurrentStep() >= 0 && gift.CurrentStep() <= DailyGift::DailyGiftManager::MAX_STEPS,
                "A period has at most four gifts.");
        std::ignore = gift.IsAdGiftAvailable();
        Require(gift.NextGiftResetTime() >= gift.LastGiftResetTime(), "A period does not end before it starts.");
        // The first rewrite starts from the input itself, so a text that loaded once has to load a
        // second time in a new manager, and what that one writes has to load as well.
        RequireStableText(input, [](const std::string& text) {
            DailyGift::DailyGiftManager again;
            again.LoadSave(text);
            return again.GetSavePref();
        });
    });
}

// Turns a season into text by way of its model, which lets ReadSeasonSave compare two seasons as
// plain strings.
std::string SeasonText(const SeasonPass::Season& season) {
    SeasonPass::SeasonModel model;
    model.FromData(season).Result();
    return JsonText::Write(ToJson(model));
}

// The text passes from model to season and back to text, and then once more, so a value lost or
// altered in either direction makes the two texts differ.
void ReadSeasonSave(const std::string& input) {
    auto model = FromJson<SeasonPass::SeasonModel>(JsonText::Parse(input));
    const SeasonPass::Season season = model.ToData({}).Result();
    OnceAccepted([&] {
        std::ignore = season.HasEnded();
        RequireStableText(SeasonText(season), [](const std::string& text) {
            return SeasonText(FromJson<SeasonPass::SeasonModel>(JsonText::Parse(text)).ToData({}).Result());
        });
    });
}

void ReadNotificationQueue(const std::string& input) {
    const auto queue = Notifications::NotificationQueue::Parse(input);
    OnceAccepted([&] {
        std::ignore = queue.Entries();
        RequireStableText(queue.ToString(), [](const std::string& text) {
            return Notifications::NotificationQueue::Parse(text).ToString();
        });
    });
}

void ReadNotificationHistory(const std::string& input) {
    auto history = Notifications::NotificationsHistory::Parse(input);
    OnceAccepted([&] {
        RequireStableText(history.ToString(), [](const std::string& text) {
            return Notifications::NotificationsHistory::Parse(text).ToString();
        });
        // The history is altered only after its text has been compared. The numbers are arbitrary
        // days; these calls are merely required not to fail.
        history.Add(31, Notifications::NotificationType::DailyRewardAvailable);
        history.Clean(1);
        std::ignore = history.Count(1, Notifications::NotificationType::DailyRewardAvailable);
    });
}

/// The input is an object of preference texts by key. A damaged one is set aside, so every object is accepted.
void ReadLoginPreferences(const std::string& input) {
    const Json values = JsonText::Parse(input);
    if (!values.is_object())
        throw Engine::FormatError("Not an object of preferences.");
    auto& preferences = Engine::Services::Current().Provide<Platform::Preferences, MemoryPreferences>();
    // A value that is no string is stored as its JSON text, so {"a": 5} puts "5" under "a". Asking
    // it for a std::string would throw an exception of the JSON library, which would count as a
    // fault.
    for (const auto& [key, value] : values.items())
        preferences.SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
    OnceAccepted([&] {
        using LoginRewards::LoginCalendar;
        // State takes no argument and finds the planted texts through the preferences, so these
        // must be provided and filled before it is called.
        auto state = LoginRewards::LoginRewardsManager::State();
        LoginCalendar calendar(state, LoginRewards::LoginRewardsManager::PASSIVE_CLAIM_DAYS);
        calendar.UpdateState(Engine::Clock::Now());
        for (int index = 0; index < LoginCalendar::MILESTONES; ++index)
            std::ignore = calendar.MilestoneStatus(index);
        for (int index = 0; index < LoginCalendar::STREAK_DAYS; ++index)
            std::ignore = calendar.StreakStatus(index);
        std::ignore = calendar.PassiveProgress();
        std::ignore = LoginRewards::LoginRewardsManager::AggressiveLeft();
    });
}

// Takes and gives a text, so that it can serve as the rewrite of RequireStableText. A new manager
// for each call keeps missions of an earlier text out of the result.
std::string MissionsText(const std::string& input) {
    Missions::MissionsManager missions;
    missions.LoadSave(input).Result();
    return missions.GetSavePref().Result();
}

void ReadMissions(const std::string& input) {
    // Missions have to be switched on before the manager is built and loaded. The setup is
    // independent of the input, so it stands in OnceAccepted, where a failure cannot be mistaken
    // for a refusal.
    Engine::Services::Current().Provide<Platform::RemoteConfiguration, DefaultsOnly>();
    OnceAccepted([] {
        Database::RemoteConfig::Instance()
            .Init({{Missions::MissionsManager::MISSIONS_ENABLED_PROPERTY, true}})
            .Result();
    });
    Missions::MissionsManager missions;
    missions.LoadSave(input).Result();
    OnceAccepted([&] {
        for (const auto& [type, mission] : missions.CurrentMissions())
            Require(!mission->Title.empty() && mission->Reward > 0, "Every mission has a title and a reward.");
        RequireStableText(missions.GetSavePref().Result(), MissionsText);
    });
}

// A name is also the folder of the target's seeds and the value of FUZZ_TARGET, so renaming one
// means renaming the folder too. The array lives as long as the program, which keeps the span from
// FuzzTargets valid.
constexpr FuzzTarget TARGETS[] = {
    {"save", ReadSave},
    {"cache", ReadCacheEntry},
    {"construction", ReadConstructionSettings},
    {"amount", ReadAmount},
    {"markup", ReadMarkup},
    {"offers", ReadOffers},
    {"season", ReadSeasonSettings},
    {"minigames", ReadMiniGames},
    {"gift", ReadGift},
    {"season_save", ReadSeasonSave},
    {"notification_queue", ReadNotificationQueue},
    {"notification_history", ReadNotificationHistory},
    {"login", ReadLoginPreferences},
    {"missions", ReadMissions},
};

} // namespace

// The application is built before the try, so an error while it starts leaves this function
// instead of passing for a refused input. It lives until the reader is done.
bool FuzzTarget::Accepts(const std::string& input) const {
    const Engine::Application application({SourceFolder() / "content", {}, "1.0.0", true});
    try {
        read(input);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

std::span<const FuzzTarget> FuzzTargets() {
    return TARGETS;
}

} // namespace QuillmereGames::Fernhollow::Testing
