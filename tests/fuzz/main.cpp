/*
 * Connects libFuzzer to the one target that the environment variable FUZZ_TARGET names.
 */
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

using namespace QuillmereGames::Fernhollow::Testing;

namespace {

const FuzzTarget& ChosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    const auto targets = FuzzTargets();
    // A missing variable becomes an empty name, as a string_view must not be made from null, and
    // so ends in the message below.
    const auto found = std::ranges::find(targets, std::string_view(name ? name : ""), &FuzzTarget::name);
    if (found != targets.end())
        return *found;
    std::cerr << "fernhollow-fuzz: FUZZ_TARGET must name a folder in tests/fuzz/corpus.\n";
    std::_Exit(EXIT_FAILURE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The answer is dropped because a refusal is a good outcome too; only an exception that
    // escapes stops the fuzzer.
    ChosenTarget().Accepts({data, data + size});
    return 0;
}
