#pragma once

#include <string>

namespace QuillmereGames::Fernhollow::Engine {

/// Starts the desktop's video, and gives whether there is a display to show things on. Without one SDL falls back to
/// drivers that show nothing, which count only when `SDL_VIDEODRIVER` asks for them by name. After a true answer the
/// caller ends the video with `SDL_QuitSubSystem(SDL_INIT_VIDEO)`.
bool StartVideoOnDisplay();

/// Shows the text in a window of its own and waits until the player closes it; SIGINT, SIGTERM and SIGHUP end the
/// process meanwhile, unless it was started to ignore them, and the window goes whenever the process ends. Gives
/// whether the window was shown and closed; where there is no display it shows nothing and gives false at once. The
/// window is shown from a copy of the process, so no other thread may be running.
bool ShowErrorWindow(const std::string& title, const std::string& text);

} // namespace QuillmereGames::Fernhollow::Engine
