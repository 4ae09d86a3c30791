/*
 * Measures a cash goal against the player's live balance, which is read afresh on each call, so
 * spending cash can undo a mission that was complete. Just the target is saved, as text inside a
 * small JSON object. Loading checks that target before taking it, because the progress bar divides
 * by it.
 */
#include "liveops/missions/CollectCashMission.h"

#include "foundations/JsonForms.h"
#include "foundations/MathUtils.h"
#include "model/economy/CurrencyController.h"

namespace QuillmereGames::Fernhollow::Missions {

using Utils::MathUtils;

namespace {

struct CashSave {
    // Text, since it carries a BigNumber through ToString and back.
    std::string TargetAmount;

    static void JsonMembers(auto& self, auto&& member) { member("target_amount", self.TargetAmount); }
};

BigNumber Balance() {
    return Currencies::CurrencyController::Instance().Cash().Balance();
}

} // namespace

bool CollectCashMission::CanCollect() const {
    return Balance() > targetAmount;
}

float CollectCashMission::Progress() const {
    // Cash of 125K toward 500K gives 0.25; 750K gives 1.5, which is cut to 1 before any narrowing
    // to float.
    const BigNumber share = Balance() / targetAmount;
    return share > 1 ? 1 : static_cast<float>(share.ToDecimal().ToDouble());
}

std::string CollectCashMission::ProgressText() const {
    return MathUtils::PrefixBigNumber(Balance()) + " / " + MathUtils::PrefixBigNumber(targetAmount);
}

bool CollectCashMission::IsSameTarget(const Mission& other) const {
    // The kind is checked first: the static_cast is valid just for another cash mission.
    return IsSameKind(other) && static_cast<const CollectCashMission&>(other).targetAmount == targetAmount;
}

Engine::Task<> CollectCashMission::LoadSave(std::string save) {
    const BigNumber target(FromJson<CashSave>(JsonText::Parse(save)).TargetAmount);
    if (target <= 0)
        throw Engine::FormatError("The target of a cash mission must be above zero.");
    // Assigned after the check, so a refused save leaves the old target in place.
    targetAmount = target;
    co_return;
}

Engine::Task<std::string> CollectCashMission::GetSavePref() const {
    co_return JsonText::Write(ToJson(CashSave{targetAmount.ToString()}));
}

} // namespace QuillmereGames::Fernhollow::Missions
