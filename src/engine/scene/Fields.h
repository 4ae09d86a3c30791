#pragma once

#include "engine/scene/Reader.h"

namespace QuillmereGames::Fernhollow::Engine {

/// What a type's `Describe` declares its authored fields and bindable actions on, usually through `FIELDS` and
/// `ACTIONS`. Include this from source files only; Component.h declares the name for headers.
template <class T>
class Fields {
public:
    using Type = T;

    /// `cast` finds the `T` within the most derived object.
    Fields(Schema& schema, std::function<T*(void*)> cast) : schema(schema), cast(std::move(cast)) {}

    /// Takes over the fields and actions of a base class.
    template <class Base>
    void Inherit() {
        DescribeWith(&Base::Describe);
    }

    /// In content the field goes by `name` without a leading underscore, and with a small first letter.
    template <class Value, class Owner>
    void Add(std::string name, Value Owner::*member) {
        name.erase(0, name.find_first_not_of('_'));
        if (name[0] >= 'A' && name[0] <= 'Z')
            name[0] += 'a' - 'A';
        schema.fields[name] = [cast = cast, member](void* self, const Node& node, SceneObject* context) {
            if constexpr (requires { ReadListeners(cast(self)->*member, node, context); })
                ReadListeners(cast(self)->*member, node, context);
            else
                cast(self)->*member = Read<Value>(node, context);
        };
    }

    /// A field that is not simply stored: `set` gets the authored `Value`.
    template <class Value>
    void Custom(const std::string& name, std::function<void(T&, Value)> set) {
        schema.fields[name] = [cast = cast, set](void* self, const Node& node, SceneObject* context) {
            set(*cast(self), Read<Value>(node, context));
        };
    }

    /// A method with at most one parameter. A task that it returns is forgotten.
    template <class Result, class Owner, class... Parameter>
    void Action(const std::string& name, Result (Owner::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        Schema::Action& action = schema.actions[name];
        ((action.parameter = &typeid(Parameter)), ...);
        ((action.readArgument = Read<std::remove_cvref_t<Parameter>>), ...);
        action.call = [cast = cast, method](void* self, [[maybe_unused]] const std::any& argument) {
            const auto call = [&] {
                return (cast(self)->*method)(std::any_cast<std::remove_cvref_t<Parameter>>(argument)...);
            };
            if constexpr (requires { call().Forget(); })
                call().Forget();
            else
                call();
        };
    }

private:
    /// `Base` is the nearest class that has a `Describe` of its own.
    template <class Base>
    void DescribeWith(void (*describe)(Fields<Base>&)) {
        Fields<Base> fields(schema, cast);
        describe(fields);
    }

    Schema& schema;
    std::function<T*(void*)> cast;
};

template <class T>
const Schema& SchemaOf() {
    static const Schema SCHEMA = [] {
        Schema schema{TypeName(typeid(T))};
        Fields<T> fields(schema, [](void* self) { return static_cast<T*>(self); });
        if constexpr (std::derived_from<T, Component>)
            fields.template Inherit<Component>();
        fields.template Inherit<T>();
        return schema;
    }();
    return SCHEMA;
}

template <class T>
bool RegisterComponent() {
    return ComponentType::Register(typeid(T),
                                   {SchemaOf<T>, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
}

} // namespace QuillmereGames::Fernhollow::Engine

/// In a component's source file, inside its namespace: lets content name the component.
#define COMPONENT(Class)                                                                                               \
    [[maybe_unused]] static const bool REGISTERED_##Class =                                                            \
        ::QuillmereGames::Fernhollow::Engine::RegisterComponent<Class>()

/// In a `Describe` whose parameter is called `fields`: declares up to 40 data members, or methods, under their names.
#define FIELDS(...) ENGINE_DECLARE_ALL(Add, __VA_ARGS__)
#define ACTIONS(...) ENGINE_DECLARE_ALL(Action, __VA_ARGS__)

// The preprocessor cannot loop: each rescan of the text declares one more member.
#define ENGINE_DECLARE_ALL(kind, ...) ENGINE_RESCAN(ENGINE_RESCAN_MANY(ENGINE_DECLARE(kind, __VA_ARGS__)))
#define ENGINE_DECLARE(kind, member, ...)                                                                              \
    fields.kind(#member, &std::remove_reference_t<decltype(fields)>::Type::member)                                     \
        __VA_OPT__(; ENGINE_DECLARE_NEXT ENGINE_PARENTHESES(kind, __VA_ARGS__))
#define ENGINE_DECLARE_NEXT() ENGINE_DECLARE
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN_MANY(...) ENGINE_RESCAN_12(ENGINE_RESCAN_12(ENGINE_RESCAN_12(__VA_ARGS__)))
#define ENGINE_RESCAN_12(...) ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(__VA_ARGS__)))
#define ENGINE_RESCAN_3(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__)))
#define ENGINE_RESCAN(...) __VA_ARGS__
