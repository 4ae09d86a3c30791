/*
 * Walks a model's lines and appends the vertices of its shapes to one mesh. A scope carries
 * placement, finish, parameters, dice and depth inwards, and a line yields one scope for each copy
 * it asks for. Groups and used pieces run their own lines once per copy, so nested repeats
 * multiply.
 */
#include "engine/render/shapes/ModelBuilder.h"

#include "engine/render/shapes/Placements.h"
#include "engine/render/shapes/ShapeLine.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/scene/Content.h"

#include <glm/ext/matrix_transform.hpp>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// Depth rises by one with each group as well as each used piece.
constexpr int DEEPEST_NESTING = 16;

std::string FileOfPiece(const std::string& name) {
    // `chair` becomes `models/chair.yaml`, while a name ending in `.yaml` is taken as a path.
    return name.ends_with(".yaml") ? name : "models/" + name + ".yaml";
}

/// Moves every corner a little. The top and the base stay level, so that the shape still stands and can be stood on.
void Roughen(Solid& solid, float reach, const Dice& dice) {
    const Bounds extent = solid.Extent();
    solid.SplitSidesIntoTriangles();
    for (Face& face : solid.faces) {
        for (Vec3& corner : face.corners) {
            // Dice drawn from the corner's position move it alike in the faces that share it,
            // which keeps them joined.
            Dice own = dice.For(corner);
            // There is no room at the top or base, so height stays put there. A corner 0.1 above
            // the base may move up or down by 0.05 at most.
            const float room = std::min(corner.y - extent.min.y, extent.max.y - corner.y);
            corner += Vec3{own.Around(0, reach), own.Around(0, std::min(reach, room / 2)), own.Around(0, reach)};
        }
    }
}

} // namespace

Mesh ModelBuilder::Build(const Node& source) {
    ModelBuilder builder;
    if (source.IsScalar())
        builder.AddFile(source.Text(), {}, source, {Scope()});
    else
        builder.AddLines(source, {});
    return {std::move(builder.vertices), std::move(builder.indices)};
}

std::vector<ModelBuilder::Scope> ModelBuilder::ReadCopies(ShapeLine& line, const Scope& outer) {
    const Finish finish = outer.finish.ChangedBy(line);
    const float vary = line.Number("vary", 0);
    const Dice dice = outer.dice.For(Vec3(line.Number("seed", 0)));
    std::vector<Scope> copies;
    for (const glm::mat4& placement : ReadPlacements(line)) {
        // The line's own placement acts first and that of the group around it second.
        Scope copy{outer.placement * placement, finish, outer.parameters, dice.For(Vec3(placement[3])),
                   outer.depth + 1};
        if (vary > 0) {
            // Multiplying on the right turns and scales a copy about its own origin, so it stays
            // at its place.
            copy.placement = glm::rotate(copy.placement, glm::radians(copy.dice.Between(0, 360)), Vec3(0, 1, 0));
            copy.placement = glm::scale(copy.placement, Vec3(copy.dice.Around(1, vary)));
            copy.finish.shade *= copy.dice.Around(1, vary / 4);
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

void ModelBuilder::AddFile(const std::string& file, const Node& arguments, const Node& namedAt,
                           std::vector<Scope> copies) {
    Content& content = Content::Current();
    const Node model = content.Expanded(file, arguments, namedAt);
    for (const auto& [key, value] : model.Entries())
        if (key.Text() != "shapes")
            key.Fail("a model has 'params' and 'shapes', not '" + key.Text() + "'");
    const Node parameters = content.Document(file)["params"].Merged(arguments);
    for (Scope& copy : copies) {
        // Formulas in the piece look names up here, not in the parameters of the model that uses
        // it.
        copy.parameters = parameters;
        AddLines(model.Require("shapes"), copy);
    }
}

void ModelBuilder::AddLines(const Node& lines, const Scope& scope) {
    if (scope.depth > DEEPEST_NESTING)
        lines.Fail("the piece uses itself");
    for (const Node& written : lines.Items()) {
        ShapeLine line(written, scope.parameters);
        AddLine(line, scope);
        // This has to come last, when whatever handles the line has taken its keys.
        line.RefuseRest();
    }
}

void ModelBuilder::AddLine(ShapeLine& line, const Scope& scope) {
    const std::vector<Scope> copies = ReadCopies(line, scope);
    if (line.Kind().Text() == "use") {
        // Placement and finish keys are gone by now, so what remains are the piece's arguments.
        // Their formulas are worked out with the caller's parameters.
        AddFile(FileOfPiece(line.Value().Text()), line.TakeRest(), line.Value(), copies);
    } else if (line.Kind().Text() == "group") {
        for (const Scope& copy : copies)
            AddLines(line.Value(), copy);
    } else {
        AddShape(line, copies);
    }
}

void ModelBuilder::AddShape(ShapeLine& line, const std::vector<Scope>& copies) {
    // Reading takes keys off the line, so the shape is read once and then copied.
    Solid shape = ReadShape(line);
    if (line.Flag("center"))
        shape.Transform(glm::translate(glm::mat4(1), -shape.Extent().Center()));
    const float jitter = line.Number("jitter", 0);
    for (const Scope& copy : copies) {
        Solid solid = shape;
        // Roughening comes before placement, so `jitter` is in the shape's own units and level
        // means level in its own space.
        if (jitter > 0)
            Roughen(solid, jitter, copy.dice);
        solid.Transform(copy.placement);
        copy.finish.Paint(solid, copy.dice, vertices, indices);
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
