#include "devtools/Crash.h"

#include "engine/scene/Fields.h"

#include <sys/mman.h>

#include <csignal>
#include <cstdlib>

namespace QuillmereGames::Fernhollow::DevTools {

/// Calls its own method before the subclass that supplies it exists. In an unnamed namespace the compiler
/// would know the only subclass, and call that directly.
struct Unfinished {
    Unfinished() {
        // Through a volatile pointer, the compiler has to make the call that it would otherwise refuse.
        Unfinished* volatile self = this;
        self->Finish(); // NOLINT(clang-analyzer-cplusplus.PureVirtualCall)
    }
    virtual ~Unfinished() = default;
    virtual void Finish() = 0;
};

struct FinishedTooLate : Unfinished {
    void Finish() override {}
};

COMPONENT(Crash);

void Crash::Describe(Engine::Fields<Crash>& fields) {
    ACTIONS(CrashGameAbort, CrashGameAccessViolation, CrashGameFatalError, CrashGamePureVirtualFunction);
}

void Crash::CrashGameAbort() {
    std::abort();
}

void Crash::CrashGameAccessViolation() {
    // Not a null pointer: the optimiser may drop a write to that, and a sanitizer stops it before it faults.
    void* forbidden = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(forbidden) = 1;
}

void Crash::CrashGameFatalError() {
    std::raise(SIGILL);
}

void Crash::CrashGamePureVirtualFunction() {
    const FinishedTooLate object;
}

} // namespace QuillmereGames::Fernhollow::DevTools
