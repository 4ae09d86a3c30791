/*
 * Claims and releases the per-type slots through which the running game's services are found. The
 * constructor takes the slot of `Services` itself, and the destructor gives that one up last.
 */
#include "engine/base/Services.h"

#include "engine/base/Errors.h"

#include <boost/core/demangle.hpp>

namespace QuillmereGames::Fernhollow::Engine {

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first '<' spares scopes inside template arguments: `a::Box<b::C>`
    // gives `Box<b::C>`.
    const auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw InvalidOperationError("The running game has no " + TypeName(type) + ".");
}

Services::Services() {
    if (FindService<Services>())
        throw InvalidOperationError("Only one game can run in a process at a time.");
    detail::serviceSlot<Services> = this;
}

Services::~Services() {
    while (!entries.empty()) {
        // `last` holds the service until its slots are null, so its destructor runs with older
        // entries still alive.
        const Entry last = std::move(entries.back());
        entries.pop_back();
        last.withdraw();
    }
    detail::serviceSlot<Services> = nullptr;
}

Services& Services::Current() {
    return Service<Services>();
}

} // namespace QuillmereGames::Fernhollow::Engine
