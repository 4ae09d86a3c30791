/*
 * Runs the life of the player's season: load, replacement when it has ended, claims and saving.
 * `Update` notices that a user's save must be loaded and starts `LoadForUser`, which restores the
 * season, readies the generator and starts a new season if none is left. Claims change the shared
 * `current` season and then raise the force-save event, whose listener `Store` writes it out.
 */
#include "liveops/seasonpass/SeasonPassManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "foundations/JsonForms.h"
#include "liveops/seasonpass/SeasonModel.h"
#include "liveops/seasonpass/SeasonPassGenerator.h"
#include "liveops/seasonpass/StarsManager.h"
#include "model/state/SaveEvents.h"
#include "world/scene/vehicles/VehicleModelsManager.h"

namespace QuillmereGames::Fernhollow::SeasonPass {

namespace {

// A zero-based index, so a vehicle needs at least eight parts to pass the check in
// `IsSeasonPassUnlocked`.
constexpr std::size_t UNLOCKING_PART = 7;
constexpr const char* NOT_INITIALIZED = "Not initialized.";

bool Refuse(const std::string& action, const std::string& reason) {
    Engine::Log::Error("[SEASON PASS MANAGER] Error " + action + ": " + reason);
    return false;
}

// Pointers are compared, not contents. An equal prize made by `Copy`, or one from a replaced
// season, is not found.
bool Holds(const Season::Track& track, const std::shared_ptr<SeasonPrize>& prize) {
    return std::ranges::find(track, prize) != track.end();
}

} // namespace

COMPONENT(SeasonPassManager);

SeasonPassManager* SeasonPassManager::Instance() {
    return Engine::Scene::FindCached<SeasonPassManager>();
}

void SeasonPassManager::Awake() {
    // `SaveSeason` depends on this listener. Force saves raised elsewhere store the season too.
    Runtime::SaveEvents::ForceSave().AddListener(this, &SeasonPassManager::Store);
}

void SeasonPassManager::Update(float /*seconds*/) {
    if (saveText.NeedsLoading())
        LoadForUser().Forget();
}

Engine::Task<> SeasonPassManager::LoadForUser() {
    // Dropping the old season first keeps it from passing to the next user when the load brings
    // none.
    current = nullptr;
    // `LoadSave` does not wait, so `Result` has its outcome at once and `current` is set before
    // the check for an ended season.
    saveText.Load([this](const std::string& text) { LoadSave(text).Result(); });
    if (current && current->HasEnded())
        current = nullptr;

    // A running season needs no settings, so it goes on even when those are slow or broken.
    initialized = current != nullptr;
    // If this throws, `Init` is not reached. A running season stays usable, because `initialized`
    // was set above; without one the manager stays uninitialized.
    co_await SeasonPassGenerator::Instance().Init();
    Init();
}

void SeasonPassManager::Store() {
    if (current)
        saveText.Store(GetSavePref().Result());
}

void SeasonPassManager::Init() {
    if (!current)
        StartNewSeason();
    initialized = true;
}

void SeasonPassManager::StartNewSeason() {
    // `Generate` can throw, and then `current` keeps its old value and nothing is saved.
    current = std::make_shared<Season>(SeasonPassGenerator::Instance().Generate());
    // `Store` looks at `current` alone, so this save works even though `Init` sets `initialized`
    // afterwards.
    SaveSeason();
}

bool SeasonPassManager::ClaimPrize(const std::shared_ptr<SeasonPrize>& prize) {
    if (const char* reason = WhyNotClaimable(prize))
        return Refuse("claiming prize", reason);
    prize->Claimed = true;
    SaveSeason();
    return true;
}

// The order matters: the prize is dereferenced only after it was found in a track, so a foreign
// pointer is refused unread.
const char* SeasonPassManager::WhyNotClaimable(const std::shared_ptr<SeasonPrize>& prize) const {
    if (!HasSeason())
        return NOT_INITIALIZED;
    const bool isPremium = Holds(current->PremiumPrizes, prize);
    if (!isPremium && !Holds(current->Prizes, prize))
        return "The prize in not in prizes or premium prizes collection.";
    if (prize->Claimed)
        return "Already claimed.";
    // Premium prizes return here and need no stars.
    if (isPremium)
        return current->PremiumActive ? nullptr : "Premium is not active.";
    const StarsManager* stars = StarsManager::Instance();
    // With a prize at 50 stars, 50 is enough and 49 is refused. Without a `StarsManager` the count
    // is taken as 0.
    return (stars ? stars->Stars() : 0) >= prize->Stars ? nullptr : "Not enough stars.";
}

bool SeasonPassManager::ActivatePremium() {
    if (!HasSeason())
        return Refuse("activating premium", NOT_INITIALIZED);
    // Activating twice is not refused; it succeeds and saves again.
    current->PremiumActive = true;
    SaveSeason();
    return true;
}

bool SeasonPassManager::ClaimBonus() {
    if (!HasSeason())
        return Refuse("claiming bonus", NOT_INITIALIZED);
    if (current->BonusClaimed)
        return Refuse("claiming bonus", "Already claimed.");
    current->BonusClaimed = true;
    SaveSeason();
    return true;
}

void SeasonPassManager::SaveSeason() {
    Runtime::SaveEvents::ForceSave().Invoke();
}

bool SeasonPassManager::IsSeasonPassUnlocked() {
    auto* vehicles = Data::VehicleModelsManager::Instance();
    // One vehicle with that part built to stage 1 or more is enough. Without a manager the pass
    // counts as locked.
    return vehicles && std::ranges::any_of(vehicles->VehicleModels(), [](const auto& entry) {
               const auto& parts = entry.second->Parts();
               return parts.size() > UNLOCKING_PART && parts[UNLOCKING_PART]->Stage() > 0;
           });
}

Engine::Task<std::string> SeasonPassManager::GetSavePref() const {
    if (!current)
        co_return "";
    SeasonModel model;
    co_await model.FromData(*current);
    co_return JsonText::WriteIndented(ToJson(model));
}

Engine::Task<> SeasonPassManager::LoadSave(std::string save) {
    auto model = FromJson<SeasonModel>(JsonText::Parse(save));
    Season season = co_await model.ToData({});
    // Assigned last, so a failure in parsing or conversion cannot leave a half-read season.
    // `initialized` is left to the caller.
    current = std::make_shared<Season>(std::move(season));
}

} // namespace QuillmereGames::Fernhollow::SeasonPass
