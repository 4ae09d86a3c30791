/*
 * Flattens authored objects into blueprints and builds scene objects from them. `Load` runs
 * `Blueprint::From`, which expands the named prefab first and then applies the object's own
 * entries over it, so later layers win. `Create` then works in strict phases: build the whole
 * tree, fill in the fields, run `OnLoaded`, and only then notify the parent and refresh activity.
 * The blueprint is not changed by this, so one prefab can be instantiated repeatedly.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {

namespace {
// Counts prefab expansions, children and overrides together. A prefab that includes itself would
// otherwise recurse until the stack ran out.
constexpr int DEEPEST_NESTING = 64;

/// A position on the canvas may leave out the depth.
Vec3 ReadPosition(const Node& node) {
    // [3, 4] becomes (3, 4, 0). A single number goes to `Read<Vec3>` and fills the depth too.
    return node.IsList() && node.Items().size() == 2 ? Vec3(Read<Vec2>(node), 0) : Read<Vec3>(node);
}
} // namespace

/// One object with every prefab and override folded in.
struct Prefab::Blueprint {
    struct Part {
        const ComponentType* type;
        Node typeName, values;
    };

    std::string name;
    bool active = true;
    Vec3 position{0}, rotation{0}, scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;

    // `source` is either a scalar, the path of a prefab file, or a map that may name one under
    // `prefab`. `depth` grows by one with each expansion or level of children.
    static Blueprint From(const Node& source, int depth) {
        if (depth > DEEPEST_NESTING)
            source.Fail("the prefab contains itself");
        Blueprint blueprint;
        if (const Node file = source.IsScalar() ? source : source["prefab"]; !file.IsNull()) {
            // Only the map form can pass arguments.
            const Node arguments = source.IsMap() ? source["with"] : Node();
            blueprint = From(Content::Current().Expanded(file.Text(), arguments, file), depth + 1);
        }
        // `prefab` and `with` are used up by now and would be refused as unknown properties.
        // Without a `prefab`, a stray `with` is left in and does fail.
        if (source.IsMap())
            blueprint.Apply(source["prefab"].IsNull() ? source : source.Without({"prefab", "with"}), depth);
        return blueprint;
    }

    // Entries take effect in written order, so `overrides` reaches only children that came from
    // the prefab or from a `children` entry above it. New children are appended to inherited ones.
    void Apply(const Node& source, int depth) {
        for (const auto& [key, value] : source.Entries()) {
            const std::string& word = key.Text();
            // The capital letter alone separates components from properties. The cast is needed
            // because `isupper` is undefined for negative characters.
            if (std::isupper(static_cast<unsigned char>(word[0])))
                SetComponent(key, value);
            else if (word == "children")
                for (const Node& child : value.Items())
                    children.push_back(From(child, depth + 1));
            else if (word == "overrides")
                for (const auto& [path, changes] : value.Entries())
                    Descendant(path.Text(), path).Apply(changes, depth + 1);
            else if (!value.IsNull())
                SetProperty(key, value);
        }
    }

    void SetProperty(const Node& key, const Node& value) {
        if (key.Text() == "name")
            name = value.Text();
        else if (key.Text() == "active")
            active = Read<bool>(value);
        else if (key.Text() == "position")
            position = ReadPosition(value);
        else if (key.Text() == "rotation")
            rotation = value.IsScalar() ? Vec3(0, 0, Read<float>(value)) : Read<Vec3>(value);
        else if (key.Text() == "scale")
            scale = Read<Vec3>(value);
        else
            key.Fail("an object has no property '" + key.Text() + "'");
    }

    // An object holds at most one component of each type: a second mention merges its fields over
    // the first. The kept `typeName` is the first one, so a failing `OnLoaded` is reported where
    // the component was introduced.
    void SetComponent(const Node& typeName, const Node& values) {
        const auto known = ComponentType::All().find(typeName.Text());
        if (known == ComponentType::All().end())
            typeName.Fail("unknown component '" + typeName.Text() + "'");
        const ComponentType* type = &known->second;
        type->schema().Check(values);

        const auto existing = std::ranges::find(components, type, &Part::type);
        if (existing == components.end())
            components.push_back({type, typeName, values});
        else
            existing->values = existing->values.Merged(values);
    }

    /// Each name of the path is the shallowest object of that name under the one before.
    Blueprint& Descendant(std::string_view path, const Node& written) {
        // For 'Panel/Door' the queue finds the shallowest Panel, then the call repeats below it
        // with 'Door'. Among equals at one depth the first wins, and a Panel without a Door is not
        // retried with another Panel.
        const auto slash = path.find('/');
        std::vector<Blueprint*> queue{this};
        for (size_t i = 0; i < queue.size(); ++i) {
            for (Blueprint& child : queue[i]->children) {
                if (child.name == path.substr(0, slash))
                    return slash == std::string_view::npos ? child : child.Descendant(path.substr(slash + 1), written);
                queue.push_back(&child);
            }
        }
        written.Fail("there is no object '" + written.Text() + "' to override");
    }
};

/// The components of one instantiation, between their construction and their first hook.
struct Prefab::Creation {
    // Points into the blueprints, which must stay in place until `FillIn` is done.
    std::vector<std::pair<Component*, const Blueprint::Part*>> components;

    SceneObject* Build(const Blueprint& blueprint, SceneObject& parent) {
        auto* object = new SceneObject(blueprint.name, &parent);
        object->activeSelf = blueprint.active;
        // Can only switch the object off, never on, if it is already inactive in the hierarchy.
        object->activeInHierarchy &= blueprint.active;
        object->Transform().SetLocalPosition(blueprint.position);
        object->Transform().SetLocalEuler(blueprint.rotation);
        object->Transform().SetLocalScale(blueprint.scale);
        for (const auto& part : blueprint.components)
            components.emplace_back(&object->Attach(part.type->create()), &part);
        for (const Blueprint& child : blueprint.children)
            Build(child, *object);
        return object; // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): its parent owns it.
    }

    // Needs the complete tree from `Build`, since a field may refer to an object anywhere in it.
    // The second loop starts when the fields of each component are set, so a hook can read its
    // neighbours.
    void FillIn() const {
        // `dynamic_cast<void*>` yields the start of the most derived object, which a plain
        // conversion from `Component*` need not do.
        for (const auto& [component, part] : components)
            part->type->schema().Apply(dynamic_cast<void*>(component), part->values, &component->Object());
        for (const auto& [component, part] : components) {
            try {
                component->OnLoaded();
            } catch (const ContentError&) {
                // Already a content error, so it passes on unchanged; other exceptions gain the
                // component's name and place below.
                throw;
            } catch (const std::exception& error) {
                part->typeName.Fail(part->typeName.Text() + ": " + error.what());
            }
        }
    }
};

std::shared_ptr<Prefab> Prefab::Load(const Node& source) {
    auto prefab = std::make_shared<Prefab>();
    prefab->root = std::make_shared<Blueprint>(Blueprint::From(source, 0));
    return prefab;
}

std::shared_ptr<Prefab> Prefab::FromFile(const std::string& file) {
    // A node without file or line, so a failure reported on it carries the message alone.
    return Load(Node().WithText(file));
}

SceneObject& Prefab::Instantiate(SceneObject& parent) const {
    return *Create({root.get(), 1}, parent).front();
}

// The root's own components and transform are not used here, only its children.
void Prefab::InstantiateChildren(SceneObject& parent) const {
    Create(root->children, parent);
}

std::vector<SceneObject*> Prefab::Create(std::span<const Blueprint> blueprints, SceneObject& parent) {
    Creation creation;
    std::vector<SceneObject*> objects;
    for (const Blueprint& blueprint : blueprints)
        objects.push_back(creation.Build(blueprint, parent));
    try {
        creation.FillIn();
    } catch (...) {
        // Undoes the whole batch, not just the object that failed.
        for (const SceneObject* object : objects)
            delete object;
        throw;
    }
    // Comes after `FillIn`, so the parent hears of the children only once they are complete.
    parent.NotifyChildrenChanged();
    for (SceneObject* object : objects)
        object->RefreshActivity();
    return objects;
}

} // namespace QuillmereGames::Fernhollow::Engine
