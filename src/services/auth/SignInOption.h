#pragma once

namespace QuillmereGames::Fernhollow::Authentication {

/// `Default` stands for `Google`.
enum class SignInOption { Default, Editor, Google, AppleId };

} // namespace QuillmereGames::Fernhollow::Authentication
