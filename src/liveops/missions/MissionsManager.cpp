/*
 * Runs the chain of missions for each type: the last one collected decides the next one. Update
 * waits for a user's save text, wipes the state of the user before, loads the text, starts the
 * first missions and then tells the listeners. After a claim, StartNextMission records the
 * collected mission, stores the save and puts the successor in its place. The save lists just the
 * last collected mission of each type, and loading rebuilds the current ones from that.
 */
#include "liveops/missions/MissionsManager.h"

#include "analytics/RemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/base/TextScanner.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "foundations/JsonForms.h"
#include "foundations/MathUtils.h"
#include "liveops/missions/CollectCashMission.h"
#include "liveops/missions/PurchaseMission.h"

namespace QuillmereGames::Fernhollow::Missions {

using Utils::MathUtils;

COMPONENT(MissionsManager);

namespace {

// Init starts one mission for each of these. A type added here needs a branch in NextMission too,
// or it logs an error and gets no mission.
constexpr MissionType TYPES_WITH_MISSIONS[] = {MissionType::COLLECT_CASH, MissionType::PURCHASE};
constexpr int FIRST_CASH_TARGET = 500'000;
constexpr int CASH_REWARD = 5;
constexpr int PURCHASE_REWARD = 30;

struct SavedMission {
    MissionType Type = MissionType::COLLECT_CASH;
    std::string Save;

    static void JsonMembers(auto& self, auto&& member) {
        // The key names and the numbers behind the types are part of stored saves, so changing
        // them cuts off the saves already written.
        member("mission_type", self.Type);
        member("save", self.Save);
    }
};

struct MissionsSave {
    std::vector<SavedMission> Collected;

    static void JsonMembers(auto& self, auto&& member) { member("collected_missions", self.Collected); }
};

// Falls back to the number for a value outside the enum or without a name, so 42 read from a save
// is logged as "42".
std::string NameOf(MissionType type) {
    const auto& names = Engine::ENUM_NAMES<MissionType>;
    const int value = static_cast<int>(type);
    return MathUtils::IndexInRange(names, value) && !names[value].empty() ? std::string(names[value])
                                                                          : std::to_string(value);
}

/// 500K, 10M, 500M, 10B, ...
BigNumber CashTargetAfter(const BigNumber& target) {
    // Goes by the first digit: 500,000 starts with 5, so times 20 gives 10,000,000; that starts
    // with 1, so times 50 gives 500,000,000.
    return target * (target.ToString().starts_with('5') ? 20 : 50);
}

} // namespace

void MissionsManager::IconContainer::Describe(Engine::Fields<IconContainer>& fields) {
    FIELDS(iconSprite, missionType);
}

void MissionsManager::Describe(Engine::Fields<MissionsManager>& fields) {
    FIELDS(missionIcons);
}

MissionsManager* MissionsManager::Instance() {
    return Engine::Scene::FindCached<MissionsManager>();
}

void MissionsManager::Update(float) {
    if (!saveText.NeedsLoading())
        return;
    // Cleared before loading, because LoadSave starts from a copy of the collected missions and
    // would otherwise mix in those of the last user.
    lastCollectedMissions.clear();
    currentMissions.clear();
    initialized = false;
    saveText.Load([this](const std::string& text) { LoadSave(text).Result(); });
    // Needed when the text was blank, as LoadSave then returns before its own Init. After a full
    // load the guard in Init makes this a no-op.
    Init();
    // Raised last, so listeners find the switch read and the current missions in place.
    Loaded.Invoke();
}

void MissionsManager::Init() {
    // The flag is set before the work, and Update resets it so that the switch is read again for
    // the next user.
    if (std::exchange(initialized, true))
        return;
    isEnabled = Database::RemoteConfig::Instance().Fetch<bool>(MISSIONS_ENABLED_PROPERTY);
    if (!isEnabled)
        return;
    for (const MissionType type : TYPES_WITH_MISSIONS)
        StartNextMission(type);
}

bool MissionsManager::MayPay(const Mission& mission) const {
    const auto current = currentMissions.find(mission.MissionType());
    // Compares the object itself, not its type or target, so a mission that has since been
    // replaced is refused even if its successor looks the same.
    return current != currentMissions.end() && current->second.get() == &mission && saveText.CanStoreWithGame();
}

std::shared_ptr<Mission> MissionsManager::StartNextMission(MissionType type) {
    const auto current = currentMissions.find(type);
    if (current != currentMissions.end() && current->second->IsCollected()) {
        // Recorded before saving and before NextMission, since both read this map: the save must
        // include this mission, and the next target grows from it.
        lastCollectedMissions[type] = current->second;
        saveText.StoreWithGame(GetSavePref().Result());
    }
    auto next = NextMission(type);
    if (next)
        currentMissions[type] = next;
    else
        currentMissions.erase(type);
    return next;
}

std::shared_ptr<Mission> MissionsManager::NextMission(MissionType type) const {
    if (type == MissionType::COLLECT_CASH)
        return NextCashMission();
    if (type == MissionType::PURCHASE)
        return NextPurchaseMission();
    Engine::Log::Error("Unknown mission type: " + NameOf(type));
    return nullptr;
}

std::shared_ptr<Mission> MissionsManager::NextCashMission() const {
    BigNumber target = FIRST_CASH_TARGET;
    if (const auto last = lastCollectedMissions.find(MissionType::COLLECT_CASH); last != lastCollectedMissions.end()) {
        // The map is keyed by type but holds base pointers, so the cast confirms the class before
        // its target is read.
        const auto* collected = dynamic_cast<const CollectCashMission*>(last->second.get());
        if (!collected) {
            Engine::Log::Error(
                "Can't generate next collect cash mission. Current mission is not a collect cash mission.");
            return nullptr;
        }
        target = CashTargetAfter(collected->TargetAmount());
    }
    const auto mission = std::make_shared<CollectCashMission>(target);
    mission->Title = "Collect " + MathUtils::PrefixBigNumber(target) + " cash";
    mission->Reward = CASH_REWARD;
    mission->Icon = IconOf(MissionType::COLLECT_CASH);
    return mission;
}

std::shared_ptr<Mission> MissionsManager::NextPurchaseMission() const {
    // There is one purchase mission in the chain; once it is collected, the type has no successor.
    if (lastCollectedMissions.contains(MissionType::PURCHASE))
        return nullptr;
    const auto mission = std::make_shared<PurchaseMission>(1);
    mission->Title = "Make any store purchase";
    mission->Reward = PURCHASE_REWARD;
    mission->Icon = IconOf(MissionType::PURCHASE);
    return mission;
}

std::shared_ptr<Engine::Sprite> MissionsManager::IconOf(MissionType type) const {
    const auto found = std::ranges::find(missionIcons, type, &IconContainer::missionType);
    return found == missionIcons.end() ? nullptr : found->iconSprite;
}

Engine::Task<> MissionsManager::LoadSave(std::string save) {
    if (Engine::Trimmed(save).empty())
        co_return;
    Init();
    if (!isEnabled)
        co_return;

    const auto saved = FromJson<MissionsSave>(JsonText::Parse(save));
    // Works on a copy, so an entry that throws while loading leaves the real map as it was.
    MissionsByType collected = lastCollectedMissions;
    for (const SavedMission& entry : saved.Collected) {
        // Builds an object of the right class, whose target the saved one then replaces. A type
        // without missions yields null and its entry is skipped. If a type appears twice, the
        // later entry wins.
        if (const auto mission = NextMission(entry.Type)) {
            co_await mission->LoadSave(entry.Save);
            collected[entry.Type] = mission;
        }
    }
    lastCollectedMissions = collected;
    for (const auto& entry : collected)
        StartNextMission(entry.first);
}

Engine::Task<std::string> MissionsManager::GetSavePref() const {
    if (!isEnabled)
        co_return "";
    MissionsSave save;
    for (const auto& [type, mission] : lastCollectedMissions) {
        const std::string text = co_await mission->GetSavePref();
        save.Collected.push_back({type, text});
    }
    co_return JsonText::Write(ToJson(save));
}

} // namespace QuillmereGames::Fernhollow::Missions
