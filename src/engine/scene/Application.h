#pragma once

#include "engine/base/Services.h"

#include <array>
#include <filesystem>
#include <functional>

namespace QuillmereGames::Fernhollow::Engine {

class Scene;
class Scheduler;

struct ApplicationSettings {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    std::string version;
    /// Worker jobs finish at a fixed point of the frame, so that a run repeats exactly.
    bool lockstepWorkers = false;
};

/// The places in a frame at which the layers above the scene do their work.
enum class FramePhase { Input, Animation, Layout };

/// One running game: it owns the scene, the tasks and every service, and plays a frame when its host says so.
/// Destroying it leaves nothing behind.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    ~Application();

    static Application& Current() { return *Service<Self>().application; }
    const ApplicationSettings& Settings() const { return settings; }

    /// Physics steps, input, updates, waits, animation, end-of-frame waits, destruction, layout. Drawing is the host's.
    void Frame(double seconds);

    /// `step` runs in every frame from now on.
    void AddFrameStep(FramePhase phase, std::function<void()> step);

    /// Focus loss and pause, after which work in flight (a save) is let finish.
    void EnterBackground();
    void ReturnToForeground();
    /// A return with no leaving before it: a save made now would hide how long the machine has slept.
    void ReturnFromSleep();
    bool IsInBackground() const { return inBackground; }

    /// Runs the quit hooks and lets the work that they start finish.
    void Quit();

private:
    struct Self {
        Application* application;
    };

    void RunSteps(FramePhase phase);

    ApplicationSettings settings;
    std::array<std::vector<std::function<void()>>, 3> steps;
    Services services;
    Scheduler* scheduler;
    Scene* scene;
    double unsteppedSeconds = 0;
    bool inBackground = false;
    bool hasQuit = false;
};

} // namespace QuillmereGames::Fernhollow::Engine
