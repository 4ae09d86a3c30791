#pragma once

#include "foundations/BigNumber.h"

#include <memory>

namespace QuillmereGames::Fernhollow::Engine {
class Sprite;
}

namespace QuillmereGames::Fernhollow::Currencies {

/// The definition of a currency. It holds no amounts: those are in the current save, under the currency's id.
class Currency {
public:
    virtual ~Currency() = default;

    virtual const std::string& Id() const = 0;
    virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
    virtual std::shared_ptr<Engine::Sprite> OfflineTimeIcon() const = 0;
    virtual std::shared_ptr<Engine::Sprite> TimewarpButtonIcon() const = 0;
    virtual std::shared_ptr<Engine::Sprite> OfflineProductionIcon() const = 0;
    /// The balance of a new game, and after a prestige.
    virtual BigNumber DefaultAmount() const = 0;

    BigNumber Balance() const;
    void SetBalance(const BigNumber& balance) const;

    /// Per second, before prestige and boosts.
    BigNumber BaseProduction() const;
    void SetBaseProduction(const BigNumber& production) const;

    /// More than the balance is refused, with an error in the log.
    bool Spend(const BigNumber& amount) const;
    void Add(const BigNumber& amount) const;
    /// Takes plain or suffixed text.
    void Add(std::string_view text) const { Add(BigNumber(text)); }
};

} // namespace QuillmereGames::Fernhollow::Currencies
