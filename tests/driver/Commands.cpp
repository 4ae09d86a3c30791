/*
 * Turns one line of text into one call on the driver and one line of JSON. `Execute` takes the
 * first word as the command and offers it to `Act`, which carries out actions; what `Act` does not
 * know goes to `Ask`, which returns data or throws. Both draw their operands from the same
 * `Arguments`, which moves forward through the line, so the order of reading is the order of the
 * words. Exceptions from parsing or from the driver end up in the answer as an error.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "engine/base/Errors.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {
using Json = nlohmann::ordered_json;

/// The words of a command, taken from left to right.
class Arguments {
public:
    // Trailing blanks and a carriage return are cut off, so that `Rest` does not return them. For
    // a blank line `find_last_not_of` gives `npos`, which plus 1 wraps to 0 and leaves an empty
    // stream.
    explicit Arguments(const std::string& line) : stream(line.substr(0, line.find_last_not_of(" \t\r") + 1)) {}

    std::string Word() {
        std::string word;
        if (!(stream >> word))
            throw Engine::ArgumentError("The command is incomplete.");
        return word;
    }

    double Number() {
        const std::string word = Word();
        char* end = nullptr;
        const double number = std::strtod(word.c_str(), &end);
        // `strtod` stops at the first character it cannot use, so "5x" leaves `end` on the x and
        // is refused. It also accepts "inf" and "nan", which the second check keeps out.
        if (*end || !std::isfinite(number))
            throw Engine::ArgumentError("'" + word + "' is not a number.");
        return number;
    }

    // Braces evaluate from left to right, so x is read before y. Ordinary call arguments would not
    // promise that.
    Engine::Vec2 Point() { return {Number(), Number()}; }

    bool Switch() {
        const std::string word = Word();
        if (word != "on" && word != "off")
            throw Engine::ArgumentError("'" + word + "' is neither on nor off.");
        return word == "on";
    }

    /// Up to the end of the line, with any blanks within; it may be empty.
    std::string Rest() {
        std::string rest;
        // At the end of the line the read fails without throwing and `rest` stays empty.
        std::getline(stream >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream stream;
};

Json ToJson(const UiNode& node) {
    const Engine::Rect& rect = node.rect;
    Json json{{"path", node.path},
              {"components", node.components},
              {"rect", {rect.min.x, rect.min.y, rect.Width(), rect.Height()}}};
    // Absent values leave out their key instead of giving null, so a reader has to test for the
    // key.
    if (node.text)
        json["text"] = *node.text;
    if (node.interactable)
        json["interactable"] = *node.interactable;
    return json;
}

Json ToJson(const Engine::LogLine& line) {
    using enum Engine::LogLevel;
    return {{"level", line.level == Info ? "info" : line.level == Warning ? "warning" : "error"}, {"text", line.text}};
}

Json ToJson(const PendingNotification& pending) {
    return {{"type", pending.type}, {"title", pending.title}, {"text", pending.text}, {"at", pending.at.ToString()}};
}

// The overloads for the items must stand above this template. `LogLine` belongs to the namespace
// `Engine`, so lookup by argument would not find an overload declared here later.
template <class T>
Json ToJson(const std::vector<T>& items) {
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(ToJson(item));
    return list;
}

/// Gives false for a command that is no action.
bool Act(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "run") {
        driver.Run(arguments.Number());
    } else if (command == "away") {
        driver.Away(arguments.Number());
    } else if (command == "leave") {
        driver.Leave();
    } else if (command == "open") {
        driver.ReturnThrough(arguments.Word());
    } else if (command == "press") {
        driver.Press(arguments.Rest());
    } else if (command == "tap") {
        driver.Tap(arguments.Point());
    } else if (command == "drag") {
        // The first point gets its own statement because the order in which call arguments are
        // evaluated is unspecified; within one call the two points could be swapped. The same
        // holds for `set`, `fail` and `config`.
        const auto from = arguments.Point();
        driver.Drag(from, arguments.Point());
    } else if (command == "shot") {
        driver.Shot(arguments.Rest());
    } else if (command == "set") {
        const auto path = arguments.Word();
        driver.Set(path, arguments.Rest());
    } else if (command == "fail") {
        const auto service = arguments.Word();
        driver.Fail(service, arguments.Switch());
    } else if (command == "config") {
        const auto key = arguments.Word();
        driver.Config(key, arguments.Rest());
    } else if (command == "quit") {
        driver.Quit();
    } else {
        return false;
    }
    return true;
}

// Reached when `Act` has returned false, so a word that is unknown here is unknown altogether.
Json Ask(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "ui")
        return {{"nodes", ToJson(driver.Ui())}};
    if (command == "get")
        return {{"value", driver.Get(arguments.Word())}};
    if (command == "log")
        return {{"lines", ToJson(driver.TakeLog())}};
    if (command == "events")
        return {{"events", driver.TakeEvents()}};
    if (command == "notifications")
        return {{"notifications", ToJson(driver.PendingNotifications())}};
    if (command == "user") {
        const auto user = driver.User();
        // With nobody signed in, both keys are still there and hold null.
        return {{"id", user ? Json(user->id) : Json()}, {"anonymous", user ? Json(user->anonymous) : Json()}};
    }
    throw Engine::ArgumentError("There is no command '" + command + "'.");
}
} // namespace

std::string Commands::Execute(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        // Set before the command runs, so it is true even if quitting throws. A later command sets
        // it back to false, and a blank line leaves it as it was, since `Word` throws first.
        hasQuit = command == "quit";
        // An action leaves the answer at `{"ok":true}`, while a question adds its own key, as
        // `get` does with "value".
        if (!Act(driver, command, arguments))
            answer.update(Ask(driver, command, arguments));
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing of a half-built one remains beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps everything on one line. Invalid UTF-8 is replaced because `dump`
    // would otherwise throw, and this line is outside the `try`.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace QuillmereGames::Fernhollow::Testing
