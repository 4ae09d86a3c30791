#pragma once

#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {
class SceneObject;
}

namespace QuillmereGames::Fernhollow::Preview {

/// Measures a loaded island against docs/models.md. Gives one line for each item that has no model, floats, hangs over
/// an edge, is buried, or runs into another item or into the scenery.
std::vector<std::string> SurveyIsland(const Engine::SceneObject& island);

} // namespace QuillmereGames::Fernhollow::Preview
