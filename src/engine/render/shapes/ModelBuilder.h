#pragma once

#include "engine/render/shapes/Finish.h"
#include "engine/scene/Node.h"

namespace QuillmereGames::Fernhollow::Engine {

/// Turns the shapes of a model, with its groups and the pieces that it uses, into one mesh. docs/models.md describes
/// the format.
class ModelBuilder {
public:
    /// From the path of a model file, or from a list of shapes.
    static Mesh Build(const Node& source);

private:
    /// What a shape inherits from the groups and pieces around it.
    struct Scope {
        glm::mat4 placement{1};
        Finish finish;
        Node parameters;
        Dice dice{0};
        int depth = 0;
    };

    static std::vector<Scope> ReadCopies(ShapeLine& line, const Scope& outer);

    void AddFile(const std::string& file, const Node& arguments, const Node& namedAt, std::vector<Scope> copies);
    void AddLines(const Node& lines, const Scope& scope);
    void AddLine(ShapeLine& line, const Scope& scope);
    void AddShape(ShapeLine& line, const std::vector<Scope>& copies);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace QuillmereGames::Fernhollow::Engine
