#pragma once

#include "foundations/Singleton.h"

namespace QuillmereGames::Fernhollow::Currencies {

/// The premium currency: a count in the save, whose every credit and spending is reported to analytics. Until `Init`
/// has seen the save, the balance reads as zero and cannot be changed.
class CrystalsController : public Core::Singleton<CrystalsController> {
public:
    Engine::Task<> Init();
    bool Initialized() const { return initialized; }

    int Balance() const;
    void SetBalance(int balance);

    /// `description` names the source or the purchase. The balance stops at the ends of its range.
    void AddCrystals(int amount, const std::string& description);
    /// False, and nothing happens, when the balance is too small.
    bool SpendCrystals(int amount, const std::string& description);
    /// Is not reported.
    void SetCrystals(int amount) { SetBalance(amount); }

private:
    void ChangeBalance(std::int64_t change);

    bool initialized = false;
};

} // namespace QuillmereGames::Fernhollow::Currencies
