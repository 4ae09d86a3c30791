#include "app/Game.h"
#include "engine/host/ErrorWindow.h"

#include <CLI/CLI.hpp>

using namespace QuillmereGames::Fernhollow;

int main(int argc, char** argv) try {
    App::Options options;
    CLI::App parser("Fernhollow: build up six islands, one stage at a time.");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    App::Game game(options);
    game.LoadScene();
    game.PlayInWindow();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // A player who started the game from the desktop sees no standard error.
    std::cerr << "fernhollow: " << error.what() << '\n';
    // The game, and every thread it ran, ended as the error left the block above.
    Engine::ShowErrorWindow("Fernhollow", error.what());
    return EXIT_FAILURE;
}
