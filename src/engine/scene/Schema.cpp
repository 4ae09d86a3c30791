/*
 * Writes authored values into objects by field name, and keeps the registry in which content finds
 * component types by name. Apply checks all the keys and then hands each value to the setter
 * stored under its key. Registration fills the registry before `main`; lookups read it afterwards.
 */
#include "engine/scene/Schema.h"

#include "engine/base/Services.h"
#include "engine/scene/Component.h"

namespace QuillmereGames::Fernhollow::Engine {

namespace {
std::map<std::string, ComponentType, std::less<>>& Registry() {
    // A local static is built on first use, so a registration in another source file can run
    // before this file's own globals are initialised.
    static std::map<std::string, ComponentType, std::less<>> registry;
    return registry;
}
} // namespace

void Schema::Check(const Node& values) const {
    for (const auto& [key, value] : values.Entries()) {
        if (fields.contains(key.Text()))
            continue;
        if (key.Text() == "<<")
            value.Fail("cannot merge '" + value.Text() + "'");
        key.Fail(name + " has no field '" + key.Text() + "'");
    }
}

void Schema::Apply(void* self, const Node& values, SceneObject* context) const {
    // The lookup below relies on this check, as it does not test for a missing key. It also means
    // that an unknown key fails before any setter has run.
    Check(values);
    for (const auto& [key, value] : values.Entries()) {
        try {
            // A null value leaves the field as it is.
            if (!value.IsNull())
                fields.find(key.Text())->second(self, value, context);
        } catch (const ContentError&) {
            // Passed on as it is, so that it is not wrapped again with this field's name.
            throw;
        } catch (const std::exception& error) {
            key.Fail(name + "." + key.Text() + ": " + error.what());
        }
    }
}

bool ComponentType::Register(const std::type_info& type, ComponentType entry) {
    if (!Registry().emplace(TypeName(type), entry).second)
        throw InvalidOperationError("Two components are named " + TypeName(type) + ".");
    return true;
}

const std::map<std::string, ComponentType, std::less<>>& ComponentType::All() {
    return Registry();
}

const ComponentType* ComponentType::Of(const Component& component) {
    // `typeid` on the reference gives the most derived type, which is the name that Register used.
    const auto found = Registry().find(TypeName(typeid(component)));
    return found == Registry().end() ? nullptr : &found->second;
}

} // namespace QuillmereGames::Fernhollow::Engine
