#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {
class Label;
}

namespace QuillmereGames::Fernhollow::Platform {

/// The root of a window that a local service puts on top of the game. Its buttons are bound to `Answer` and `Cancel`.
class ServiceDialog : public Engine::Component {
public:
    static void Describe(Engine::Fields<ServiceDialog>& fields);

    static ServiceDialog& Open(const std::string& prefabFile);

    void SetTexts(const std::string& title, const std::string& detail);

    /// The player's answer, or nothing when they backed out. The dialog closes with it.
    Engine::Task<std::optional<std::string>> Outcome() const { return outcome.GetTask(); }

    void Answer(std::string answer) { Close(std::move(answer)); }
    void Cancel() { Close(std::nullopt); }

private:
    void OnDestroy() override { outcome.SetResult(std::nullopt); }
    void Close(std::optional<std::string> answer);

    Engine::Ref<Engine::Label> _title, _detail;
    Engine::CompletionSource<std::optional<std::string>> outcome;
};

/// The placeholder that stands for an ad. Closing it answers the dialog once its countdown has run out, and cancels
/// it before that.
class AdCard : public ServiceDialog {
public:
    static void Describe(Engine::Fields<AdCard>& fields);

    void Dismiss();

private:
    void Awake() override { ShowCountdown(); }
    void Update(float) override;
    void ShowCountdown();

    float _seconds = 3;
    Engine::Ref<Engine::Label> _countdown;
    Engine::Ref<Engine::SceneObject> _whileRunning, _whenFinished;
};

} // namespace QuillmereGames::Fernhollow::Platform
