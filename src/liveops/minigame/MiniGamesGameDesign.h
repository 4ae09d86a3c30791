#pragma once

#include "engine/scene/Component.h"
#include "liveops/minigame/MiniGamesData.h"

namespace QuillmereGames::Fernhollow::MiniGame {

struct MiniGamesDefaultData;

/// Holds the catalogue of mini games: the authored defaults with the cloud's values merged over them.
class MiniGamesGameDesign : public Engine::Component {
public:
    static constexpr const char* MINI_GAMES_DATABASE_PATH = "mini_games";

    static void Describe(Engine::Fields<MiniGamesGameDesign>& fields);

    /// Fetches, and starts again from the defaults. A failed fetch leaves the catalogue as it was; a bad reward or a
    /// failed icon leaves the games merged so far.
    Engine::Task<> Init();

    /// Empty until a fetch has succeeded.
    const MiniGamesData& Data() const { return _data; }

private:
    void Start() override;
    Engine::Task<> InitWhenReady();
    void Merge(MiniGameData remote);

    std::shared_ptr<MiniGamesDefaultData> _defaultData;
    MiniGamesData _data;
};

} // namespace QuillmereGames::Fernhollow::MiniGame
