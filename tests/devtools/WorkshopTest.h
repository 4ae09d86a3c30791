#pragma once

#include "driver/PlayTest.h"

namespace QuillmereGames::Fernhollow::Testing {

/// Plays the workshop scene.
class WorkshopTest : public PlayTest {
protected:
    WorkshopTest() : PlayTest(WorkshopOptions()) {}

    void WaitForTutorial() {
        game.RunUntilShown("First Step");
        game.Run(1.1);
    }

    /// Plays through the tutorial, which brings out the bench.
    void Enter() {
        WaitForTutorial();
        Click("First Step/Next");
        Click("Second Step/Next");
    }

    void Click(const std::string& path) {
        game.Press(path);
        game.Frames(2);
    }

private:
    static DriverOptions WorkshopOptions() {
        DriverOptions options;
        options.scene = "workshop";
        return options;
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
