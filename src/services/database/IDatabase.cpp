/*
 * Turns the failure of a fetch into one log entry made of the path, the kind of the exception and
 * its message.
 */
#include "services/database/IDatabase.h"

#include "engine/base/Services.h"
#include "foundations/Logger.h"

namespace QuillmereGames::Fernhollow::Database {

void IDatabase::LogFetchError(const std::string& path, const std::exception_ptr& error) {
    Logger::LogExceptionOnMainThread("[DATABASE] Fetch Error from " + path + ": " + Describe(error));
}

std::string IDatabase::Describe(const std::exception_ptr& error) {
    try {
        // An exception held by pointer shows its type only when it is thrown again and caught.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Engine::TypeName(typeid(known)) + ": " + known.what();
    } catch (...) {
        return Engine::MessageOf(error);
    }
}

} // namespace QuillmereGames::Fernhollow::Database
