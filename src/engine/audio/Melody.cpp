/*
 * Turns a content node's text into notes with frequencies on a grid of steps, and reports a
 * malformed note name at that node.
 */
#include "engine/audio/Melody.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <sstream>

namespace QuillmereGames::Fernhollow::Engine {

namespace {

float FrequencyOf(const std::string& name, const Node& writtenAt) {
    // A letter's place in this string is its semitone above C: D is at 2, F at 5, B at 11.
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;

    const bool isSharp = name.size() == 3 && name[1] == '#';
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !isSharp && !isFlat) || SCALE.find(name[0]) == SCALE.npos || name.back() < '0' ||
        name.back() > '8')
        writtenAt.Fail("'" + name + "' is not a note");

    // C4 gives 48, which is 9 below A4's 57, and so about 261.6 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(SCALE.find(name[0])) + isSharp - isFlat;
    return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

} // namespace

Melody Melody::FromContent(const Node& node) {
    Melody melody;
    std::istringstream words(node.Text());
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            // Only notes that end exactly here grow, so a whole chord is held together, while
            // after a rest nothing is extended and the step stays silent.
            for (Note& note : melody.notes)
                if (note.firstStep + note.steps == melody.steps)
                    ++note.steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                melody.notes.push_back({FrequencyOf(name, node), melody.steps, 1});
        }
        ++melody.steps;
    }
    return melody;
}

} // namespace QuillmereGames::Fernhollow::Engine
