/*
 * Measures a goal of store purchases against the count kept in the runtime data, so the mission
 * itself counts nothing. Its save holds the target, not the progress made toward it.
 */
#include "liveops/missions/PurchaseMission.h"

#include "foundations/JsonForms.h"
#include "model/state/RuntimeData.h"
#include "ui/legacy/UIStore.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Missions {

namespace {

struct PurchaseSave {
    int TargetPurchases = 0;

    // This key is what stored saves contain, so it must stay the same for them to be read.
    static void JsonMembers(auto& self, auto&& member) { member("target_purchases", self.TargetPurchases); }
};

int PurchasesCount() {
    return Runtime::RuntimeData::Instance().Purchases().PurchasesCount;
}

} // namespace

bool PurchaseMission::CanCollect() const {
    // Reaching the target is enough: with a target of 1, the first purchase completes the mission.
    return PurchasesCount() >= targetPurchasesCount;
}

float PurchaseMission::Progress() const {
    // Cast before dividing, as whole numbers would turn 1 of 2 into 0 instead of 0.5.
    return static_cast<float>(PurchasesCount()) / static_cast<float>(targetPurchasesCount);
}

std::string PurchaseMission::ProgressText() const {
    return fmt::format("{0} / {1}", PurchasesCount(), targetPurchasesCount);
}

void PurchaseMission::OpenLocation() const {
    // Does nothing when the scene has no store.
    if (UIStore* store = Engine::Scene::Find<UIStore>())
        store->Open();
}

bool PurchaseMission::IsSameTarget(const Mission& other) const {
    // IsSameKind must come first, since the cast relies on it.
    return IsSameKind(other) && static_cast<const PurchaseMission&>(other).targetPurchasesCount == targetPurchasesCount;
}

Engine::Task<> PurchaseMission::LoadSave(std::string save) {
    targetPurchasesCount = FromJson<PurchaseSave>(JsonText::Parse(save)).TargetPurchases;
    co_return;
}

Engine::Task<std::string> PurchaseMission::GetSavePref() const {
    co_return JsonText::Write(ToJson(PurchaseSave{targetPurchasesCount}));
}

} // namespace QuillmereGames::Fernhollow::Missions
