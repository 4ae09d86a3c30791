#include "app/Game.h"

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
    std::cerr << "fernhollow: " << error.what() << '\n';
    return EXIT_FAILURE;
}
