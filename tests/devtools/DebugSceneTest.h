/*
 * Starts the played game in the debug scene and offers a shortcut to its panels.
 */
#pragma once

#include "driver/PlayTest.h"

namespace QuillmereGames::Fernhollow::Testing {

/// Plays the debug scene.
class DebugSceneTest : public PlayTest {
protected:
    DebugSceneTest() : PlayTest(Options()) {}

    // Static, because it runs before the base class is constructed.
    static DriverOptions Options() {
        DriverOptions options;
        options.scene = "debug";
        return options;
    }

    void BeginWithPanelsOpen() {
        Begin();
        Press("Open Debug");
    }
};

} // namespace QuillmereGames::Fernhollow::Testing
