#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace QuillmereGames::Fernhollow::Testing {

/// A test with a running engine and an empty scene. An error line that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// Content comes from the game's own folder unless another is named.
    explicit EngineTest(std::filesystem::path contentFolder = SourceFolder() / "content");
    ~EngineTest() override;

    /// Ends the game without its quit hooks, as a kill would, and starts an empty one on the same data folder.
    void Restart();

    /// Instantiates an object written as in a content file.
    Engine::SceneObject& Create(const std::string& yaml);

    /// Plays frames, moving the virtual clock along.
    void Frames(int count);
    void Run(double seconds);

    /// Plays frames until the task is done, for a minute of game time at most, and gives its result.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }
    void RunUntil(const std::function<bool()>& condition);

    /// The texts logged since the last call, at any level or as errors and exceptions.
    std::vector<std::string> TakeLog();
    std::vector<std::string> TakeErrors();

    TemporaryFolder data;
    std::unique_ptr<Engine::Application> application;

private:
    std::filesystem::path contentFolder;
    std::vector<Engine::LogLine> log;
};

} // namespace QuillmereGames::Fernhollow::Testing
