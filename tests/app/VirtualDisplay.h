#pragma once

#include "engine/render/Bitmap.h"
#include "support/Folders.h"
#include "support/Processes.h"

#include <chrono>
#include <optional>
#include <string>

namespace QuillmereGames::Fernhollow::Testing {

/// An X server of the test's own, which is the process's `DISPLAY` for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs xdotool commands on the window with this title, which they call `%1`.
    void Operate(const std::string& title, const std::string& commands) const;

    /// Asks the window with this title to close, as a desktop's close button does, `times` times `apart` apart.
    void Close(const std::string& title, int times = 1, std::chrono::milliseconds apart = {}) const;

    /// Leaves the server with only the few fonts built into it, whatever fonts the machine has.
    void KeepOnlyBuiltInFonts() const;

    /// What the server shows.
    Engine::Bitmap Picture() const;

private:
    TemporaryFolder folder;
    std::optional<ChildProcess> server;
};

} // namespace QuillmereGames::Fernhollow::Testing
