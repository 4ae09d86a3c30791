#pragma once

#include "app/Options.h"
#include "driver/UiNode.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "platform/local/LocalPreferences.h"
#include "support/Folders.h"

#include <nlohmann/json_fwd.hpp>

namespace QuillmereGames::Fernhollow::App {
class Game;
}

namespace QuillmereGames::Fernhollow::Testing {

/// Without a data folder, the driver makes one that lasts as long as it does.
struct DriverOptions : App::Options {
    Engine::DateTime at{2026, 3, 2, 12, 0, 0, Engine::DateTimeKind::Utc};
    std::uint64_t seed = 1;
    /// Otherwise workers run beside the frames, as in a window. Frames then cost next to nothing against them, and a
    /// machine under load may give them little of the processor while many frames pass.
    bool lockstepWorkers = true;
    /// With `EachGroupAtOnce`, a test can end the game between any two commits of its preferences.
    Platform::LocalPreferences::Writes preferenceWrites = Platform::LocalPreferences::Writes::ByWorker;
    /// Each start marks the tutorial of the saved game done as soon as that is loaded, as for one who has been through
    /// it.
    bool pastTutorial = false;
};

struct SignedInUser {
    std::string id;
    bool anonymous;
};

struct PendingNotification {
    /// The name of its `NotificationType`.
    std::string type;
    std::string title, text;
    /// In UTC.
    Engine::DateTime at;
};

/// Plays the real game, with its real content and local services, on a virtual clock and without a display. The scene
/// loads with the first frame, so `Set`, `Config` and `Fail` can prepare a start. What cannot be done throws.
///
/// An object is named by its path, or by the end of it ("Sheet/Buy") when only one object on show has that.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    void Frames(std::int64_t count);
    void Run(double seconds);
    /// Plays frames until the condition holds. With workers in lockstep, at most `mostSeconds` of the game's time;
    /// with workers beside the frames, for at most `mostSeconds` of real time, and it lets them have the processor
    /// between frames.
    void RunUntil(const std::function<bool()>& condition, double mostSeconds = 60);
    void RunUntilShown(const std::string& path, double mostSeconds = 60);

    template <class T>
    T Await(const Engine::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Goes to the background, moves the clock (also backwards) and returns.
    void Away(double seconds);
    /// Goes to the background and stays there, until `Away` or `ReturnThrough`.
    void Leave();
    /// Earliest first.
    std::vector<PendingNotification> PendingNotifications() const;
    /// Moves the clock to a second after the pending notification of this type is shown, and returns by tapping it.
    void ReturnThrough(const std::string& type);
    /// Ends the game as closing the window does, or as a kill does. The game may also end itself, after which only
    /// `Restart` works.
    void Quit();
    bool HasEnded() const { return !game; }
    void Kill();
    /// Quits if the game still runs, and sets up the next start on the same data folder.
    void Restart(double secondsLater = 0);

    /// The interface objects on show: active, with an alpha above 0, scrolled into view or not.
    std::vector<UiNode> Ui() const;
    UiNode Node(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    /// The text of the label on the object, or of the first one under it.
    std::string Text(const std::string& path) const;
    /// Whether some label on show has this within its text.
    bool ShowsText(const std::string& text) const;

    /// The component on that object, or the scene's first of its kind, active or not.
    template <class T>
    T& Find(const std::string& path) const {
        return Node(path).object->template Require<T>();
    }
    template <class T>
    T& Find() const {
        return *Engine::Ref<T>(Engine::Scene::Find<T>(Engine::Search::IncludeInactive));
    }

    /// Scrolls the object into view and taps its centre, so that whatever covers it takes the tap. No frame passes.
    void Press(const std::string& path);
    /// In pixels from the top left.
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Resize(glm::ivec2 size);

    Engine::Bitmap Picture();
    void Shot(const std::filesystem::path& file) { Picture().SavePng(file); }

    std::optional<SignedInUser> User() const;
    /// A node of the cloud, past the game's cache; null when it is absent.
    nlohmann::ordered_json Get(const std::string& path) const;
    void Set(const std::string& path, const std::string& json);
    void Config(const std::string& key, const std::string& value);
    /// `service` is "cloud", "auth", "web", "ads", "store" or "content". It lasts until the game ends.
    void Fail(const std::string& service, bool failing = true);

    /// What came since the last call. Taking the errors drops the other lines.
    std::vector<Engine::LogLine> TakeLog();
    std::vector<std::string> TakeErrors();
    /// An array of objects with "service", "name" and "parameters".
    nlohmann::ordered_json TakeEvents();
    std::vector<std::string> OpenedLinks() const;

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

private:
    void Launch();
    void EnsureSceneIsLoaded();
    void PassTutorialOnceLoaded();

    std::optional<TemporaryFolder> ownDataFolder;
    DriverOptions options;
    std::vector<Engine::LogLine> log;
    std::unique_ptr<App::Game> game;
    bool sceneIsLoaded = false;
    bool tutorialIsDue = false;
};

} // namespace QuillmereGames::Fernhollow::Testing
