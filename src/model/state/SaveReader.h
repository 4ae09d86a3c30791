#pragma once

#include "foundations/Json.h"
#include "model/state/RuntimeModel.h"

namespace QuillmereGames::Fernhollow::Runtime {

/// Turns a stored document into a save that nothing in the game can trip over: missing sections are filled in, and
/// arrays and indexes are made to fit the design. Where the meaning is not plain, as for any value that the game never
/// writes, it throws a `FormatError`.
std::shared_ptr<RuntimeModel> ReadSave(const Json& document);

} // namespace QuillmereGames::Fernhollow::Runtime
