#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

class Node;
class Shader;
class Texture;

/// A shader with values for its properties, shared through `std::shared_ptr`; a copy is independent of its original.
/// A property that the shader does not declare reads as zero or none, and writing it does nothing.
class Material {
public:
    /// Starts with the shader's defaults. A texture that is not set samples as white.
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});

    /// In content: a file, or a map in place, such as `{shader: shaders/lit.glsl, _Color: FFE0B0}`.
    static std::shared_ptr<Material> Load(const Node& source);
    /// The game's one copy of a content file.
    static std::shared_ptr<Material> FromFile(const std::string& file);

    const std::string& Name() const { return name; }
    const std::shared_ptr<const Shader>& GetShader() const { return shader; }
    bool HasProperty(std::string_view property) const { return IndexOf(property) < values.size(); }

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, value.ToVec4()); }
    void SetVector(std::string_view property, Vec4 value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    /// Uses the shader and hands it the values. Textures take the units from 0 up, in the order of declaration.
    void Apply() const;

private:
    struct Value {
        Vec4 numbers{0};
        std::shared_ptr<Texture> texture;
    };

    void SetAuthored(const Node& property, const Node& value);
    std::size_t IndexOf(std::string_view property) const;

    std::shared_ptr<const Shader> shader;
    std::string name;
    std::vector<Value> values;
};

} // namespace QuillmereGames::Fernhollow::Engine
