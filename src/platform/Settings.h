#pragma once

#include <string>

namespace QuillmereGames::Fernhollow::Platform {

/// A key, unit id or address of an outside service, from content/backend/settings.yaml. One that is missing is a
/// `ContentError`.
std::string Setting(std::string_view name);

} // namespace QuillmereGames::Fernhollow::Platform
