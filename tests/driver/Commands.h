#pragma once

#include <string>

namespace QuillmereGames::Fernhollow::Testing {

class Driver;

/// The text protocol of `fernhollow-drive`, described in docs/driver.md. Scripts depend on it: add to it, but do not
/// change it.
class Commands {
public:
    explicit Commands(Driver& driver) : driver(driver) {}

    /// Carries out one line and gives its answer, which is one line of JSON whatever goes wrong.
    std::string Execute(const std::string& line);

    bool HasQuit() const { return hasQuit; }

private:
    Driver& driver;
    bool hasQuit = false;
};

} // namespace QuillmereGames::Fernhollow::Testing
