#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/ShaderSource.h"

#include <glm/fwd.hpp>

#include <map>
#include <memory>
#include <string_view>

namespace QuillmereGames::Fernhollow::Engine {

class Node;

/// A program from content/shaders, in the format that `ShaderSource` describes. It is compiled when first used.
class Shader {
public:
    explicit Shader(const std::filesystem::path& file) : source(ShaderSource::Read(file)) {}

    /// The game's one copy of a content file, such as "shaders/lit.glsl".
    static std::shared_ptr<const Shader> FromFile(const std::string& file);
    static std::shared_ptr<Shader> Load(const Node& file);

    const std::string& Name() const { return source.name; }
    const std::vector<ShaderProperty>& Properties() const { return source.properties; }
    bool IsTransparent() const { return source.blend; }

    /// Makes it the current program, and sets blending, culling and the depth test as its file says.
    void Use() const;

    // These set a uniform of the shader, which must be in use. One that it does not have is passed over.
    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, Vec4 value) const;
    void Set(std::string_view uniform, const glm::mat4& value) const;

private:
    void Link() const;
    int Location(std::string_view uniform) const;

    ShaderSource source;
    mutable GlObject program;
    mutable std::map<std::string, int, std::less<>> locations;
};

} // namespace QuillmereGames::Fernhollow::Engine
