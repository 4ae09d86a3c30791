#pragma once

#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Node;

/// Notes on a grid of steps, written one step to a word: `C4` or `F#5` or `Bb2` is a note, `C4+E4+G4` a chord, `-`
/// holds the step before, `.` is a rest, and `|` is a bar line that takes no time.
struct Melody {
    struct Note {
        float frequency;
        int firstStep;
        int steps;
    };

    static Melody FromContent(const Node& node);

    std::vector<Note> notes;
    int steps = 0;
};

} // namespace QuillmereGames::Fernhollow::Engine
