#include "app/Game.h"

#include "app/LocalServices.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Svg.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"
#include "platform/Preferences.h"
#include "ui/framework/UnsavedQuitMenu.h"

#include <cstdio>

namespace QuillmereGames::Fernhollow::App {

namespace {
/// Closes of the window this soon after the panel shows go unheard: a player who quits with a double click on the close
/// button has not read the panel yet when the second click comes.
constexpr std::chrono::seconds TIME_TO_READ_THE_PANEL{1};

Options WithDefaults(Options options) {
    if (options.dataFolder.empty())
        options.dataFolder = options.DefaultDataFolder();
    if (options.cloudFile.empty())
        options.cloudFile = options.dataFolder / "cloud.db";
    return options;
}

/// The emblem of the loading screen, which the installed game's menu entry shows too.
Engine::Bitmap WindowIcon() {
    constexpr int SIDE = 128;
    return Engine::Svg(Engine::Content::Current().ReadBytes(Options::ICON)).Rasterise(SIDE);
}
} // namespace

Game::Game(Options chosen, std::optional<Headless> headless)
    : options(WithDefaults(std::move(chosen))),
      lock(options.dataFolder),
      application(
          {options.contentFolder, options.dataFolder, Options::Version(), headless && headless->lockstepWorkers}) {
    ReportToStandardError();
    auto& services = Engine::Services::Current();
    if (headless) {
        Engine::Clock::SetVirtual(headless->start);
        Engine::Random::Seed(headless->seed);
        services.Provide<Engine::Host, Engine::HeadlessHost>(options.size);
    } else {
        services.Provide<Engine::Host, Engine::WindowHost>("Fernhollow", options.size, WindowIcon());
    }
    ProvideLocalServices(options.dataFolder, options.cloudFile,
                         headless ? headless->preferenceWrites : Platform::LocalPreferences::Writes::ByWorker);
}

void Game::LoadScene() {
    Engine::Scene::Current().Load("scenes/" + options.scene + ".yaml");
}

void Game::PlayInWindow() {
    auto& host = Engine::Service<Engine::WindowHost>();
    host.Run();
    application.Quit();
    // The window is still up to say that the last save could not be kept. The preferences try once more as they close.
    if (const auto refusal = Engine::Service<Platform::Preferences>().Refusal()) {
        std::fprintf(stderr, "The last of your game could not be saved. %s\n", refusal->c_str());
        if (auto* menu = UserInterface::UnsavedQuitMenu::Find()) {
            menu->Show(*refusal);
            host.Raise();
            host.CancelQuit();
            host.Run(TIME_TO_READ_THE_PANEL);
        }
    }
    host.Hide();
}

void Game::ReportToStandardError() const {
    const auto least = options.verbose ? Engine::LogLevel::Info : Engine::LogLevel::Error;
    Engine::Service<Engine::Log>().AddListener([least](const Engine::LogLine& line) {
        if (line.level < least)
            return;
        std::fprintf(stderr, "%s\n", line.text.c_str());
        if (!line.stackTrace.empty())
            std::fprintf(stderr, "%s\n", line.stackTrace.c_str());
    });
}

} // namespace QuillmereGames::Fernhollow::App
