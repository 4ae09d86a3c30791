#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace QuillmereGames::Fernhollow::Engine {
class Button;
class Image;
class Label;
} // namespace QuillmereGames::Fernhollow::Engine

namespace QuillmereGames::Fernhollow::UserInterface {

/// The toggle that chooses how many stages a tap buys. The choice is part of the saved game.
class BuildAmount : public Engine::Component {
public:
    struct State {
        const char* label;
        int stages;
    };
    static constexpr std::array<State, 4> STATES = {{{"+1", 1}, {"+10", 10}, {"+100", 100}, {"MAX", 0}}};

    static void Describe(Engine::Fields<BuildAmount>& fields);

    static int& Index();
    void SetState(int index);
    void SetNextState();

private:
    void Start() override { WaitForSave().Forget(); }
    void FixedUpdate() override;
    Engine::Task<> WaitForSave();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _text;
    std::vector<Engine::Ref<Engine::Image>> _indicators;
    Engine::Color _inactiveColor;
    std::optional<int> shownIndex;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
