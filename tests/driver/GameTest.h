#pragma once

#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace QuillmereGames::Fernhollow::Testing {

/// A test that plays the whole game. An error line that the test does not take fails it.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(DriverOptions options = {}) : game(std::move(options)) {}

    ~GameTest() override {
        game.Quit();
        for (const auto& error : game.TakeErrors())
            ADD_FAILURE() << "Unexpected error line: " << error;
    }

    Driver game;
};

} // namespace QuillmereGames::Fernhollow::Testing
