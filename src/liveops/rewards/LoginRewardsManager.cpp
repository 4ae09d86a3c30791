/*
 * Keeps the login record in the preferences. Each operation reads a fresh copy with State and lets
 * a LoginCalendar judge or change it; a change lasts only if Store then writes the copy back,
 * since nothing is held between calls.
 */
#include "liveops/rewards/LoginRewardsManager.h"

#include "analytics/RemoteConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Services.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::LoginRewards {

using Engine::Clock;
using Engine::DateTime;
using Runtime::LoginRewardState;

namespace {

Platform::Preferences& Preferences() {
    return Engine::Service<Platform::Preferences>();
}

std::vector<bool> ParseClaimedDays(std::string_view text) {
    auto days = nlohmann::json::parse(text).get<std::vector<bool>>();
    // Missing days are filled in as claimed, because a false flag would make them claimable:
    // [true, false] becomes true, false and five times true. Extra entries are cut off.
    days.resize(LoginCalendar::STREAK_DAYS, true);
    return days;
}

// The value keeps its default when the key is missing or its text cannot be parsed, since it is
// assigned only after a successful parse.
template <class Value>
void ReadInto(Value& value, const std::string& key, Value (*parse)(std::string_view)) {
    try {
        if (const auto text = Preferences().Find(key))
            value = parse(*text);
    } catch (...) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "The preference " + key + " is damaged.");
        // Update reads the state each time it runs, so a damaged text left in place would be
        // logged again and again.
        Preferences().DeleteKey(key);
    }
}

} // namespace

COMPONENT(LoginRewardsManager);

LoginRewardState LoginRewardsManager::State() {
    LoginRewardState state;
    state.PassiveDay = Preferences().GetInt(PASSIVE_COUNT_KEY);
    state.PassiveClaimed = Preferences().GetInt(PASSIVE_CLAIM_KEY);
    // -1 is valid: it marks the time between a claim on the seventh day and the next new day. The
    // upper bound keeps the index within the flags, so a stored 9 becomes 6.
    state.AggressiveDay = std::clamp(Preferences().GetInt(AGGRESSIVE_COUNT_KEY), -1, LoginCalendar::STREAK_DAYS - 1);
    ReadInto(state.AggressiveClaimedDays, AGGRESSIVE_COUNT_CLAIMED_KEY, &ParseClaimedDays);
    ReadInto(state.PreviousCheckTime, PREVIOUS_CHECK_KEY, &DateTime::Parse);
    ReadInto(state.PreviousClaimTime, PREVIOUS_CLAIM_KEY, &DateTime::Parse);
    return state;
}

void LoginRewardsManager::Store(const LoginRewardState& state) {
    Preferences().SetInt(PASSIVE_COUNT_KEY, state.PassiveDay);
    Preferences().SetInt(PASSIVE_CLAIM_KEY, state.PassiveClaimed);
    Preferences().SetInt(AGGRESSIVE_COUNT_KEY, state.AggressiveDay);
    Preferences().SetString(AGGRESSIVE_COUNT_CLAIMED_KEY, nlohmann::json(state.AggressiveClaimedDays).dump());
    Preferences().SetString(PREVIOUS_CHECK_KEY, state.PreviousCheckTime.ToGeneralString());
    Preferences().SetString(PREVIOUS_CLAIM_KEY, state.PreviousClaimTime.ToGeneralString());
}

void LoginRewardsManager::Update(float) {
    // The calendar holds a reference to this local copy, which must outlive it.
    auto state = State();
    if (LoginCalendar(state, PASSIVE_CLAIM_DAYS).UpdateState(Clock::Now()))
        Store(state);
}

bool LoginRewardsManager::PassiveEnabled() {
    return Database::RemoteConfig::Instance().Fetch<bool>(PASSIVE_REMOTE_CONFIG_KEY);
}

bool LoginRewardsManager::PassiveAvailable() {
    auto state = State();
    // The remote switch holds back only the reward; Update goes on counting days without it.
    return PassiveEnabled() && LoginCalendar(state, PASSIVE_CLAIM_DAYS).PassiveAvailable();
}

bool LoginRewardsManager::AggressiveAvailable() {
    auto state = State();
    return LoginCalendar(state, PASSIVE_CLAIM_DAYS).AggressiveAvailable();
}

Engine::TimeSpan LoginRewardsManager::AggressiveLeft() {
    // 20 hours after the last check this gives 4 hours; it is negative once the day is over and
    // until Update has run.
    return LoginCalendar::DAY_LENGTH - (Clock::Now() - State().PreviousCheckTime);
}

void LoginRewardsManager::ClaimPassiveReward() {
    auto state = State();
    LoginCalendar(state, PASSIVE_CLAIM_DAYS).ClaimPassiveReward();
    Store(state);
}

void LoginRewardsManager::ClaimAggressiveReward(int index) {
    auto state = State();
    LoginCalendar(state, PASSIVE_CLAIM_DAYS).ClaimAggressiveReward(index);
    Store(state);
}

void LoginRewardsManager::SetAggressiveDayClaimedValue(int day, bool claimed) {
    auto state = State();
    // An index out of range throws here, before anything is stored.
    state.AggressiveClaimedDays.at(day) = claimed;
    Store(state);
}

} // namespace QuillmereGames::Fernhollow::LoginRewards
