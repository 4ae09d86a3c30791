#include "services/database/DatabaseManager.h"

#include "engine/base/Services.h"
#include "services/database/FirebaseDatabaseImplementation.h"

namespace QuillmereGames::Fernhollow::Database {

IDatabase& DatabaseManager::DefaultDatabase() {
    return Engine::GameLocal<FirebaseDatabaseImplementation>();
}

} // namespace QuillmereGames::Fernhollow::Database
