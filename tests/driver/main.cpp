/*
 * Plays one game by commands from standard input, answering each on standard output, until a
 * command quits or the input ends.
 */
#include "driver/Commands.h"
#include "driver/Driver.h"

#include <CLI/CLI.hpp>

using namespace QuillmereGames::Fernhollow;

int main(int argc, char** argv) try {
    Testing::DriverOptions options;
    // Holds the default time as text, so without --at the parse below gives that same default
    // back.
    std::string start = options.at.ToString();
    CLI::App parser("Plays Fernhollow without a display: a command a line in, a line of JSON out (docs/driver.md).");
    options.AddTo(parser);
    parser.get_option("--data")->description("Folder of the saved game [a temporary one]");
    parser.add_option("--at", start, "Time at which the clock starts")->capture_default_str();
    parser.add_option("--seed", options.seed, "Seed of all chance")->capture_default_str();
    parser.add_flag("--past-tutorial", options.pastTutorial, "Start with the tutorial done");
    CLI11_PARSE(parser, argc, argv);
    options.at = Engine::DateTime::Parse(start).ToUniversalTime();

    Testing::Driver driver(options);
    Testing::Commands commands(driver);
    // HasQuit is tested before getline, so after a quitting command no further line is waited for.
    for (std::string line; !commands.HasQuit() && std::getline(std::cin, line);)
        std::cout << commands.Execute(line) << std::endl;
    driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "fernhollow-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
