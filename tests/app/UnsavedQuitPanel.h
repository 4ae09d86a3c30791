#pragma once

#include "app/VirtualDisplay.h"
#include "app/WindowedGame.h"
#include "engine/render/Bitmap.h"

namespace QuillmereGames::Fernhollow::Testing {

/// Where the buttons of the panel that says the last save could not be kept are authored.
constexpr Engine::Vec2 TRY_AGAIN{270, 558}, QUIT_WITHOUT_SAVING{270, 694};

/// The full colours of the panel's buttons, as nothing dims them: green for "Try again", red for "Quit without saving".
bool Green(Engine::Pixel pixel);
bool Red(Engine::Pixel pixel);

/// Both buttons of that panel show their own colours beside their captions.
bool UnsavedQuitPanelShows(const VirtualDisplay& display, glm::ivec2 size);

/// A way for the player to ask the game to end, the panel's buttons among them.
enum class QuitRequest { Close, Sighup, Sigterm, Sigint, TryAgain, QuitWithoutSaving };

void Ask(WindowedGame& game, const VirtualDisplay& display, QuitRequest request);

} // namespace QuillmereGames::Fernhollow::Testing
