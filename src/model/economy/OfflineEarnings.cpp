/*
 * Takes a snapshot of the unpaid absence with its income, and later pays it only if the save still
 * agrees. The figures are not recalculated between `Unpaid` and `Pay`.
 */
#include "model/economy/OfflineEarnings.h"

#include "engine/base/Clock.h"
#include "model/economy/CurrencyController.h"
#include "model/economy/ProductionHelpers.h"

namespace QuillmereGames::Fernhollow::Production {

using Currencies::CurrencyController;
using Runtime::RuntimeData;

std::optional<OfflineEarnings> OfflineEarnings::Unpaid() {
    const auto absence = RuntimeData::Instance().UnpaidAbsence();
    if (!absence)
        return std::nullopt;
    // An absence without a recorded end is measured up to now.
    const Engine::DateTime end = absence->End.value_or(Engine::Clock::UtcNow());
    OfflineEarnings earnings;
    earnings.absence = *absence;
    // This is the whole absence, while the income below stops at the offline time cap.
    earnings.length = end - absence->Start;
    earnings.income =
        ProductionHelpers::CalculateOfflineIncome(CurrencyController::Instance().Cash(), absence->Start, end);
    return earnings;
}

bool OfflineEarnings::IsPayable() const {
    const auto unpaid = RuntimeData::Instance().UnpaidAbsence();
    // The start time identifies the absence, so a different unpaid one does not match.
    return unpaid && unpaid->Start == absence.Start;
}

void OfflineEarnings::Pay(int factor) const {
    // Settling comes first and guards the payment: when the save refuses it, no cash is added.
    if (RuntimeData::Instance().SettleAbsence(absence))
        CurrencyController::Instance().Cash().Add(income * factor);
}

} // namespace QuillmereGames::Fernhollow::Production
