/*
 * Implements the currency interface with plain stored fields. The accessors only return them,
 * while balance and production stay with the base class, which works through the id.
 */
#pragma once

#include "foundations/SerializedBigNumber.h"
#include "model/economy/Currency.h"

namespace QuillmereGames::Fernhollow::Engine {
// The declaration is enough for the signature of `Describe`; the source file includes the full
// definition.
template <class T>
class Fields;
}

namespace QuillmereGames::Fernhollow::Currencies {

/// A currency that is defined in content.
class SerializedCurrency : public Currency {
public:
    static void Describe(Engine::Fields<SerializedCurrency>& fields);

    // The reference is to the member, so it is valid only as long as this object.
    const std::string& Id() const override { return _id; }
    std::shared_ptr<Engine::Sprite> Icon() const override { return _icon; }
    std::shared_ptr<Engine::Sprite> OfflineTimeIcon() const override { return _offlineTimeIcon; }
    std::shared_ptr<Engine::Sprite> TimewarpButtonIcon() const override { return _timewarpButtonIcon; }
    std::shared_ptr<Engine::Sprite> OfflineProductionIcon() const override { return _offlineProductionIcon; }
    BigNumber DefaultAmount() const override { return _defaultAmount; }

private:
    // Identifies the currency in the save and in the controller's map, so changing it separates
    // the currency from its saved amounts.
    std::string _id;
    std::shared_ptr<Engine::Sprite> _icon, _offlineTimeIcon, _timewarpButtonIcon, _offlineProductionIcon;
    SerializedBigNumber _defaultAmount;
};

} // namespace QuillmereGames::Fernhollow::Currencies
