/*
 * Splits one annotated shader file into the texts of its two stages, its draw settings and its
 * list of properties. A single `Reader` goes through the file line by line and calls itself for
 * includes, so the settings and the current stage carry over from an included file into the one
 * that includes it. Lines it does not recognise as additions pass through unchecked, for the GLSL
 * compiler to judge.
 */
#include "engine/render/ShaderSource.h"

#include "engine/base/Errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// The file itself is at depth 0, so includes may nest eight deep. The limit ends a file that
// includes itself.
constexpr int MAX_INCLUDE_DEPTH = 8;

class Reader {
public:
    explicit Reader(ShaderSource& source) : source(source) {}

    void ReadFile(const std::filesystem::path& file, int depth) {
        std::ifstream input(file);
        if (!input || depth > MAX_INCLUDE_DEPTH)
            throw FormatError(fmt::format("Cannot read the shader {}.", file.string()));
        std::string line;
        for (int number = 1; std::getline(input, line); ++number) {
            if (line.starts_with("#include \"") && line.ends_with('"')) {
                const std::size_t start = line.find('"') + 1;
                // The path is taken from the including file's folder. In `#include
                // "lighting.glsl"`, 24 characters long, the name starts at 10 and is 24 - 10 - 1 =
                // 13 long.
                ReadFile(file.parent_path() / line.substr(start, line.size() - start - 1), depth + 1);
                Emit(fmt::format("#line {}", number + 1));
            } else if (!ReadLine(line)) {
                throw FormatError(fmt::format("{}:{}: cannot understand '{}'", file.string(), number, line));
            }
        }
    }

private:
    enum class Stage { Both, Vertex, Fragment };

    bool ReadLine(const std::string& line) {
        if (line.starts_with("property "))
            return ReadProperty(line);
        if (line.starts_with("#pragma ")) {
            Emit("");
            return ReadPragma(line.substr(line.find(' ') + 1));
        }
        Emit(line);
        return true;
    }

    bool ReadPragma(const std::string& pragma) {
        if (pragma.starts_with("name "))
            source.name = pragma.substr(pragma.find(' ') + 1);
        else if (pragma == "blend alpha")
            source.blend = true;
        else if (pragma == "cull off")
            source.cull = false;
        else if (pragma == "depth off")
            source.depth = false;
        else if (pragma == "vertex")
            stage = Stage::Vertex;
        else if (pragma == "fragment")
            stage = Stage::Fragment;
        else
            return false;
        return true;
    }

    bool ReadProperty(std::string line) {
        // Whatever follows the semicolon, such as a comment, is dropped.
        line = line.substr(0, line.find(';'));
        // With the punctuation blanked, `property vec4 _Color = vec4(1, 0.9, 0.8, 1)` splits at
        // spaces into the keyword, type, name, `vec4` and four numbers.
        std::ranges::replace_if(
            line, [](char c) { return c == '=' || c == '(' || c == ',' || c == ')'; }, ' ');
        std::istringstream words(line);
        std::string keyword, type;
        ShaderProperty property;
        words >> keyword >> type >> property.name;
        Vec4& value = property.defaultValue;
        if (type == "float" || type == "int") {
            property.kind = type == "int" ? PropertyKind::Int : PropertyKind::Float;
            words >> value.x;
        } else if (type == "vec4") {
            property.kind = PropertyKind::Vector;
            // `keyword` is reused to swallow the second `vec4`, ahead of the numbers.
            words >> keyword >> value.x >> value.y >> value.z >> value.w;
        } else if (type == "sampler2D") {
            property.kind = PropertyKind::Texture;
        } else {
            return false;
        }
        // GLSL ES does not allow a uniform an initial value, so the default travels in
        // `properties` instead.
        Emit(fmt::format("uniform {} {};", type, property.name));
        source.properties.push_back(property);
        // A stream that has failed stays failed, so one check covers every word. Numbers must
        // therefore have a default, and a vec4 all four parts; a sampler2D needs just its name.
        return !words.fail();
    }

    // The other stage gets an empty line, so that the compiler's line numbers are the file's.
    void Emit(const std::string& line) {
        source.vertex += (stage == Stage::Fragment ? "" : line) + '\n';
        source.fragment += (stage == Stage::Vertex ? "" : line) + '\n';
    }

    ShaderSource& source;
    Stage stage = Stage::Both;
};

} // namespace

ShaderSource ShaderSource::Read(const std::filesystem::path& file) {
    ShaderSource source;
    source.name = file.stem().string();
    Reader(source).ReadFile(file, 0);
    return source;
}

} // namespace QuillmereGames::Fernhollow::Engine
