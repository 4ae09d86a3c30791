/*
 * Polls the game's state each frame and passes it to labels and notices. The cash display
 * remembers the figures it last drew and skips the formatting while they are equal. The two
 * notices hand their condition to a `Widget`, which acts only on a change. The version is written
 * just once, at `Start`.
 */
#include "ui/hud/HudDisplays.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "foundations/ColorUtils.h"
#include "foundations/MathUtils.h"
#include "model/economy/BoostsController.h"
#include "model/economy/CrystalsController.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"
#include "model/state/SaveEvents.h"
#include "ui/framework/ScreenHelpers.h"
#include "ui/framework/Widget.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::UserInterface {

using Utils::MathUtils;

COMPONENT(CurrencyDisplay);
COMPONENT(CrystalsDisplay);
COMPONENT(SaveFailureDisplay);
COMPONENT(CloudCopyDisplay);
COMPONENT(VersionDisplay);

void CurrencyDisplay::Describe(Engine::Fields<CurrencyDisplay>& fields) {
    FIELDS(_currencyText, _boostsColor);
}

void CurrencyDisplay::Update(float) {
    // This also ensures that the boosts controller exists, which the figures below rely on.
    if (!EconomyIsReady())
        return;
    const auto& cash = Currencies::CurrencyController::Instance().Cash();
    // The balance is floored so that a change in its fraction alone does not cause a redraw.
    const Figures now{cash.Balance().Floor(), Production::ProductionHelpers::CalculateBoostedProduction(cash),
                      Boosts::BoostsController::Instance()->Cash().CombinedCount()};
    // `shown` starts empty, and an empty optional equals no figures, so the first update that gets
    // this far draws the text.
    if (std::exchange(shown, now) == now)
        return;

    std::string income = "+" + MathUtils::PrefixBigNumber(now.income) + "/s";
    // A factor of 0 leaves the income plain. Above that, the line takes the boosts' colour and
    // ends in the factor, as in "(x 2)".
    if (now.factor > 0)
        income = fmt::format("<color=#{}>{} (x {})</color>", Utils::ColorUtils::ToHex(_boostsColor), income,
                             now.factor.ToString());
    _currencyText->SetText(
        fmt::format("<b>{}</b>\n<size=11px>{}</size>", MathUtils::PrefixBigNumber(now.balance), income));
}

void CrystalsDisplay::Describe(Engine::Fields<CrystalsDisplay>& fields) {
    FIELDS(_crystalsText);
}

void CrystalsDisplay::Update(float) {
    _crystalsText->SetText(std::to_string(Currencies::CrystalsController::Instance().Balance()));
}

void SaveFailureDisplay::Describe(Engine::Fields<SaveFailureDisplay>& fields) {
    FIELDS(_notice);
}

void SaveFailureDisplay::Update(float) {
    _notice->SetShow(Runtime::SaveEvents::SavingFails());
}

void CloudCopyDisplay::Describe(Engine::Fields<CloudCopyDisplay>& fields) {
    FIELDS(_notice);
    ACTIONS(Dismiss);
}

void CloudCopyDisplay::Dismiss() {
    // Only the flag is cleared here; the notice goes when the next `Update` reads it.
    Runtime::SaveEvents::SetCloudCopyUsed(false);
}

void CloudCopyDisplay::Update(float) {
    // Failing saves mask this notice but do not clear its flag here, so it can appear again once
    // saving works.
    _notice->SetShow(Runtime::SaveEvents::CloudCopyUsed() && !Runtime::SaveEvents::SavingFails());
}

void VersionDisplay::Start() {
    // A version of "2.3" in the settings is shown as "v2.3.1".
    Object().Require<Engine::Label>().SetText("v" + Engine::Application::Current().Settings().version + ".1");
}

} // namespace QuillmereGames::Fernhollow::UserInterface
