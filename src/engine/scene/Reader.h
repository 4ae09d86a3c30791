/*
 * Chooses at compile time how a node becomes a value of a given C++ type. `Read<T>` goes to
 * `Reader<T>`, whose general form tries the built-in kinds first and then what the type itself
 * offers; containers, assets and references have their own specialisations, which call back into
 * `Reader` for their parts. The `context` object travels along, because references are resolved
 * relative to it.
 */
#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/References.h"
#include "engine/scene/Schema.h"

#include <limits>
#include <span>

namespace QuillmereGames::Fernhollow::Engine {

template <class T>
const Schema& SchemaOf();

/// A type with authored fields.
template <class T>
concept Described = requires { &T::Describe; };

/// How a value of type `T` is written in content. docs/engine.md lists the forms.
template <class T>
struct Reader;

// `context` may be null for values that hold no scene references.
template <class T>
T Read(const Node& node, SceneObject* context = nullptr) {
    return Reader<T>::Read(node, context);
}

namespace detail {
bool ReadBool(const Node& node);
long long ReadInteger(const Node& node, long double least, long double most);
double ReadNumber(const Node& node);
Vec4 ReadVector(const Node& node, int length);
Color ReadColor(const Node& node);
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);
std::shared_ptr<void> ReadAsset(const std::type_info& type, const Node& file,
                                const std::function<std::shared_ptr<void>()>& load);
Node ReadDocument(const Node& file);
} // namespace detail

template <class T>
struct Reader {
    // The order of the branches matters. `bool` is also integral and has to be caught first, and a
    // type's own `FromContent` takes precedence over its described fields. A type that matches
    // none of these must offer `Parse`, or this does not compile.
    static T Read(const Node& node, [[maybe_unused]] SceneObject* context) {
        if constexpr (std::same_as<T, Node>)
            return node;
        else if constexpr (std::same_as<T, std::string>)
            return node.Text();
        else if constexpr (std::same_as<T, bool>)
            return detail::ReadBool(node);
        else if constexpr (std::integral<T>)
            return detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        else if constexpr (std::floating_point<T>)
            return static_cast<T>(detail::ReadNumber(node));
        else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>)
            return T(detail::ReadVector(node, T::length()));
        else if constexpr (std::same_as<T, Color>)
            return detail::ReadColor(node);
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(detail::ReadEnumerator(node, ENUM_NAMES<T>));
        else if constexpr (requires { T::FromContent(node, context); })
            return T::FromContent(node, context);
        else if constexpr (requires { T::FromContent(node); })
            return T::FromContent(node);
        else if constexpr (Described<T>)
            return ReadRecord(node, context);
        else
            return T::Parse(node.Text());
    }

    static T ReadRecord(const Node& node, SceneObject* context) {
        T record{};
        SchemaOf<T>().Apply(&record, node, context);
        return record;
    }
};

// The inherited `Read` returns a plain `T`, which converts to a filled optional. A null node is
// treated just as it would be for `T`.
template <class T>
struct Reader<std::optional<T>> : Reader<T> {};

template <class T>
struct Reader<std::vector<T>> {
    // Null gives an empty vector, but a lone scalar is an error and not a list of one.
    static std::vector<T> Read(const Node& node, SceneObject* context) {
        std::vector<T> items;
        for (const Node& item : node.Items())
            items.push_back(Reader<T>::Read(item, context));
        return items;
    }
};

template <class Key, class Value>
struct Reader<std::map<Key, Value>> {
    static std::map<Key, Value> Read(const Node& node, SceneObject* context) {
        std::map<Key, Value> entries;
        // `emplace` keeps the first entry when two differently written keys read as the same
        // value, such as 1 and 01 for an integer key.
        for (const auto& [key, value] : node.Entries())
            entries.emplace(Reader<Key>::Read(key, context), Reader<Value>::Read(value, context));
        return entries;
    }
};

/// An asset: the path of a file, loaded once and shared, or the asset itself written in place.
template <class T>
struct Reader<std::shared_ptr<T>> {
    using Asset = std::remove_const_t<T>;

    // An asset written in place is built anew for each reader and may refer to objects around
    // `context`. One given by path is shared, so it is loaded with a null context and cannot
    // depend on whichever object asked first.
    static std::shared_ptr<T> Read(const Node& node, SceneObject* context) {
        if (!node.IsScalar())
            return Load(node, context);
        // `typeid` ignores const, so `shared_ptr<const T>` and `shared_ptr<T>` share one entry.
        return std::static_pointer_cast<T>(detail::ReadAsset(typeid(T), node, [&] { return Load(node, nullptr); }));
    }

    // An asset's own `Load` receives the node unchanged, even if it is only a path: `Prefab::Load`
    // expands that itself. Only the schema route below opens the document here.
    static std::shared_ptr<Asset> Load(const Node& node, [[maybe_unused]] SceneObject* context) {
        if constexpr (requires { Asset::Load(node, context); }) {
            return Asset::Load(node, context);
        } else if constexpr (requires { Asset::Load(node); }) {
            return Asset::Load(node);
        } else {
            auto asset = std::make_shared<Asset>();
            SchemaOf<Asset>().Apply(asset.get(), node.IsScalar() ? detail::ReadDocument(node) : node, context);
            return asset;
        }
    }
};

// Resolves the object first and then looks for the component on it, so the scene objects must
// exist before their references are read.
template <class T>
struct Reader<Ref<T>> {
    static Ref<T> Read(const Node& node, SceneObject* context) {
        SceneObject& object = ResolveObject(node, context);
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else if (T* component = object.Get<T>())
            return component;
        else
            node.Fail("'" + node.Text() + "' (" + object.Path() + ") has no " + TypeName(typeid(T)));
    }
};

/// Binds an event to one action or to a list of them.
template <class... Arguments>
void ReadListeners(Event<Arguments...>& event, const Node& node, SceneObject* context) {
    // The closing null keeps the array from being empty, so `types[0]` is null for an event
    // without arguments.
    const std::type_info* const types[] = {&typeid(Arguments)..., nullptr};
    for (const Node& binding : node.IsList() ? node.Items() : std::vector{node}) {
        auto [target, call] = ResolveAction(binding, context, types[0]);
        event.AddListener(target, [call = std::move(call)](Arguments... arguments) {
            // Built the same way, with an empty `any` at the end. Only the first argument of an
            // event is passed on to the action.
            const std::any values[] = {std::any(arguments)..., std::any()};
            call(values[0]);
        });
    }
}

} // namespace QuillmereGames::Fernhollow::Engine
