#pragma once

#include "engine/scene/Component.h"
#include "foundations/BigNumber.h"

namespace QuillmereGames::Fernhollow::Engine {
class Label;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class Widget;

/// The cash balance over its income per second, with the factor of the boosts while any runs.
class CurrencyDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<CurrencyDisplay>& fields);

private:
    struct Figures {
        BigNumber balance, income;
        Engine::Decimal factor;
        bool operator==(const Figures&) const = default;
    };

    void Update(float) override;

    Engine::Ref<Engine::Label> _currencyText;
    Engine::Color _boostsColor;
    std::optional<Figures> shown;
};

class CrystalsDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<CrystalsDisplay>& fields);

private:
    void Update(float) override;

    Engine::Ref<Engine::Label> _crystalsText;
};

/// Shows its notice while the game cannot be saved on this device, and lets it go after the next save that is kept.
class SaveFailureDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<SaveFailureDisplay>& fields);

private:
    void Update(float) override;

    Engine::Ref<Widget> _notice;
};

/// Shows its notice while the game goes on from the cloud's copy because this device's copy was lost, until the player
/// taps it. The notice that saving fails comes first.
class CloudCopyDisplay : public Engine::Component {
public:
    static void Describe(Engine::Fields<CloudCopyDisplay>& fields);

    void Dismiss();

private:
    void Update(float) override;

    Engine::Ref<Widget> _notice;
};

/// Writes the game's version into the label on its object.
class VersionDisplay : public Engine::Component {
    void Start() override;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
