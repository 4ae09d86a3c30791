#pragma once

#include "engine/scene/Component.h"
#include "model/economy/BuildSite.h"

namespace QuillmereGames::Fernhollow::Engine {
class CanvasGroup;
}

namespace QuillmereGames::Fernhollow::UserInterface {

class SheetRow;

/// One of the build sheet's two lists. It keeps a row for each item of the opened island, making them anew when the
/// player travels or the saved game is replaced, and fades them in one after another.
class SheetPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<SheetPanel>& fields);

    bool Show() const { return shown; }
    void SetShow(bool show);

    Engine::Task<> LoadItems(int islandId);
    void ClearItems();

protected:
    /// Called once the design and the saved game are there. The rows it gives stand first, and stay.
    virtual std::vector<Engine::Ref<SheetRow>> SetUpFixedRows() { return {}; }
    virtual SheetRow& CreateItem(const Gameplay::BuildSite& site) = 0;

    /// Once per physics step, while the rows are those of the opened island.
    virtual void Refresh() = 0;

    const std::vector<Engine::Ref<SheetRow>>& Rows() const { return rows; }

private:
    void Awake() override;
    void Start() override { WaitForGame().Forget(); }
    void FixedUpdate() override;

    Engine::Task<> WaitForGame();
    void RestartFade();
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();

    float _fadeInDelay = 0.02f;
    Engine::Ref<Engine::CanvasGroup> group;
    std::vector<Engine::Ref<SheetRow>> rows;
    size_t fixedRows = 0;
    int id = -1;
    std::shared_ptr<Runtime::BuildSetProgress> progress;
    Engine::RoutineHandle fade;
    bool shown = false, initialized = false, itemsLoaded = false;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
