/*
 * Runs the life of a game: launching it, playing its frames, waiting, sending it away and ending
 * it. `Launch` builds the game but leaves the scene to the first frame, and the other ways to play
 * time all pass through `Frames`. When a game ends, its clock is stored in `options.at`, from
 * which the next launch starts. An empty `game` pointer marks the end, whoever caused it, and
 * playing on then throws until `Restart`.
 */
#include "driver/Driver.h"

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/base/Errors.h"
#include "engine/host/HeadlessHost.h"
#include "model/state/RuntimeData.h"
#include "world/tutorial/TutorialController.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace QuillmereGames::Fernhollow::Testing {

using namespace Engine;

Driver::Driver(DriverOptions chosen) : options(std::move(chosen)) {
    // The folder belongs to the driver and not to the game, so it outlives a restart and the next
    // game finds the same data.
    if (options.dataFolder.empty())
        options.dataFolder = ownDataFolder.emplace().Path();
    Launch();
}

Driver::~Driver() {
    Quit();
}

// Resets what is tracked per start. `log` is left alone, so lines from a game that has ended can
// still be taken after a restart.
void Driver::Launch() {
    game = std::make_unique<App::Game>(
        options, App::Headless{options.at, options.seed, options.lockstepWorkers, options.preferenceWrites});
    sceneIsLoaded = false;
    tutorialIsDue = options.pastTutorial;
    Service<Log>().AddListener([this](const LogLine& line) { log.push_back(line); });
}

void Driver::EnsureSceneIsLoaded() {
    if (!game)
        throw InvalidOperationError("The game has ended.");
    if (!sceneIsLoaded)
        game->LoadScene();
    // Set after the loading, so a load that throws is tried again with the next frame.
    sceneIsLoaded = true;
}

void Driver::Frames(std::int64_t count) {
    // Done even for a count of 0, which therefore loads the scene without playing a frame.
    EnsureSceneIsLoaded();
    for (; count > 0; --count) {
        Service<HeadlessHost>().PlayFrame();
        // As in a window, the frame in which the game asks to quit is its last.
        if (Service<HeadlessHost>().QuitRequested()) {
            Quit();
            // The game is gone by now, so neither another frame nor the look at its save below may
            // follow.
            return;
        }
        PassTutorialOnceLoaded();
    }
}

void Driver::PassTutorialOnceLoaded() {
    // The tutorial reads its level when the loading screen has gone, which is frames after the save is loaded.
    const auto* save = tutorialIsDue ? Scene::FindCached<Runtime::RuntimeData>() : nullptr;
    if (save && save->Initialized()) {
        save->Levels().TutorialStep = CameraControls::TutorialController::FINISHED;
        // The step is written once per launch; from then on the game may change it without being
        // overruled.
        tutorialIsDue = false;
    }
}

void Driver::Run(double seconds) {
    if (seconds < 0)
        throw ArgumentError("Frames cannot be played backwards.");
    // Rounds to the nearest whole frame, so a time shorter than half a frame plays none.
    Frames(std::llround(seconds * HeadlessHost::FRAME_RATE));
}

void Driver::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    EnsureSceneIsLoaded();
    // Workers beside the frames wait for the disk and for the processor in real time, against which frames cost next
    // to nothing.
    const bool inRealTime = !options.lockstepWorkers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
    // The condition is tested before the first frame, so one that already holds costs no frame,
    // and it is tested again after the last frame before time is called.
    for (int frame = 0; !condition(); ++frame) {
        const bool late =
            inRealTime ? std::chrono::steady_clock::now() > deadline : frame > mostSeconds * HeadlessHost::FRAME_RATE;
        if (late)
            throw Error(
                fmt::format("Still waiting after {} seconds{}.", mostSeconds, inRealTime ? " of real time" : ""));
        if (inRealTime)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
        // The frame may have ended the game, and the condition must not be asked again without
        // one.
        if (!game)
            throw InvalidOperationError("The game has ended.");
    }
}

void Driver::Away(double seconds) {
    const auto absence = TimeSpan::FromSeconds(seconds);
    // The clock moves while the game is in the background, so to the game the whole absence passes
    // between leaving and returning, without a frame.
    Application::Current().EnterBackground();
    Clock::Advance(absence);
    Application::Current().ReturnToForeground();
}

void Driver::Quit() {
    if (game)
        Application::Current().Quit();
    // Ends the game that was just told to quit. If it had already ended, both steps do nothing, so
    // the destructor can call this after `Kill`.
    Kill();
}

void Driver::Kill() {
    // The time has to be read before the game is destroyed; the next launch continues from it.
    if (game)
        options.at = Clock::UtcNow();
    game.reset();
}

void Driver::Restart(double secondsLater) {
    Quit();
    // Comes after `Quit`, which has just stored the time of the ending in `options.at`. For a game
    // that ended earlier, that time was stored then.
    options.at += TimeSpan::FromSeconds(secondsLater);
    Launch();
}

Bitmap Driver::Picture() {
    return Service<HeadlessHost>().Picture();
}

std::vector<LogLine> Driver::TakeLog() {
    return std::exchange(log, {});
}

std::vector<std::string> Driver::TakeErrors() {
    std::vector<std::string> errors;
    // `TakeLog` empties the log, so the lines below the level of errors are lost here as well.
    for (LogLine& line : TakeLog())
        if (line.level >= LogLevel::Error)
            errors.push_back(std::move(line.text));
    return errors;
}

std::vector<std::string> Driver::OpenedLinks() const {
    return Service<HeadlessHost>().OpenedLinks();
}

} // namespace QuillmereGames::Fernhollow::Testing
