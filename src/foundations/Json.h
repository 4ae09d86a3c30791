#pragma once

#include "platform/JsonText.h"

namespace QuillmereGames::Fernhollow {

/// How a `T` is stored: `static Json Write(const T&)` and `static T Read(const Json&)`. foundations/JsonForms.h has the
/// forms of the common types, and is for source files only, since it includes the whole JSON library.
///
/// A record needs no form of its own. It lists its members once, for writing and for reading:
///
///     static void JsonMembers(auto& self, auto&& member) {
///         member("free_spins", self.FreeSpins);
///         member("tier", self.Tier, 1);   // with the value that it takes when missing, in place of zero
///         member("end", self.End());      // computed: written, and ignored when read
///     }
template <class T>
struct JsonForm;

} // namespace QuillmereGames::Fernhollow
