/*
 * Ties the services of one game together and fixes the order in which a frame plays out. The
 * constructor provides the services, `Frame` drives scene and scheduler in turn, and the layers
 * above hook in through steps kept per phase. Going to the background and quitting tell the scene
 * first and then settle the scheduler, so that work started by those hooks is included.
 */
#include "engine/scene/Application.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"

namespace QuillmereGames::Fernhollow::Engine {

Application::Application(ApplicationSettings chosen) : settings(std::move(chosen)) {
    services.Provide<Self>(Self{this});
    services.Provide<Log>();
    services.Provide<Time>();
    scheduler = &services.Provide<Scheduler>(settings.lockstepWorkers);
    services.Provide<Content>(settings.contentFolder);
    scene = &services.Provide<Scene>();
}

Application::~Application() {
    scheduler->Stop();
    scene->Clear(true);
    scheduler->Settle();
    // Assets may hold on to services that were created after the content itself.
    Content::Current().ReleaseAssets();
}

void Application::Frame(double seconds) {
    Service<Time>().BeginFrame(seconds);

    // Time short of a whole step is carried over. With a step of 0.02, a rest of 0.01 and a delta
    // of 0.035, two steps run and 0.005 stays.
    for (unsteppedSeconds += Time::Delta(); unsteppedSeconds >= Time::PHYSICS_STEP;
         unsteppedSeconds -= Time::PHYSICS_STEP)
        scene->RunFixedUpdates();
    scene->RunStarts();
    RunSteps(FramePhase::Input);
    scene->RunUpdates(Time::Delta());
    scheduler->Update();
    RunSteps(FramePhase::Animation);
    // Catches components that went live since the first call, before the end-of-frame waits.
    scene->RunStarts();
    scheduler->EndFrame();
    scene->DestroyDoomed();
    RunSteps(FramePhase::Layout);
}

void Application::AddFrameStep(FramePhase phase, std::function<void()> step) {
    steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Application::RunSteps(FramePhase phase) {
    // A step may add another.
    const auto& list = steps[static_cast<size_t>(phase)];
    // The size is read anew each time, so a step added to this phase still runs in this frame.
    // Each function is copied because adding may move the list's storage while it runs.
    for (size_t i = 0; i < list.size(); ++i)
        Guarded(std::function(list[i]));
}

void Application::EnterBackground() {
    if (std::exchange(inBackground, true))
        return;
    scene->NotifyFocus(false);
    scene->NotifyPause(true);
    scheduler->Settle();
}

void Application::ReturnToForeground() {
    if (std::exchange(inBackground, false))
        ReturnFromSleep();
}

// Leaves `inBackground` alone, as the host may call this without `EnterBackground`.
void Application::ReturnFromSleep() {
    scene->NotifyPause(false);
    scene->NotifyFocus(true);
}

void Application::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    scene->NotifyQuit();
    scheduler->Settle();
}

} // namespace QuillmereGames::Fernhollow::Engine
