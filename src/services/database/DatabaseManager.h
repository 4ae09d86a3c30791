#pragma once

#include "services/database/IDatabase.h"

namespace QuillmereGames::Fernhollow::Database {

/// The way to the running game's database.
class DatabaseManager {
public:
    /// Created, with its cache, on first use from any thread.
    static IDatabase& DefaultDatabase();
};

} // namespace QuillmereGames::Fernhollow::Database
