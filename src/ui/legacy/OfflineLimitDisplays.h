#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace QuillmereGames::Fernhollow::Currencies {
class Currency;
}

namespace QuillmereGames::Fernhollow::Engine {
class Image;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow {

/// Shows the icon of a currency's offline time. Its text is left as it was authored.
class UIMaxCurrencyOfflineTime : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIMaxCurrencyOfflineTime>& fields);

    const Currencies::Currency* Currency() const { return currency; }
    void SetCurrency(const Currencies::Currency& value);

private:
    Engine::Ref<Engine::Image> offlineTimeIcon;
    Engine::Ref<Engine::Label> offlineTimeText;
    const Currencies::Currency* currency = nullptr;
};

/// The same for its offline production.
class UIMaxCurrencyOfflineProduction : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIMaxCurrencyOfflineProduction>& fields);

    const Currencies::Currency* Currency() const { return currency; }
    void SetCurrency(const Currencies::Currency& value);

private:
    Engine::Ref<Engine::Image> offlineProductionIcon;
    Engine::Ref<Engine::Label> offlineProductionText;
    const Currencies::Currency* currency = nullptr;
};

} // namespace QuillmereGames::Fernhollow
