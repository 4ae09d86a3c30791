/*
 * Holds one value for each property of a shader and hands them over before a draw. `values` runs
 * parallel to the shader's `Properties()`, so one index from `IndexOf` serves both. `Load` passes
 * what content gives to `SetAuthored`, which picks a reader by the property's kind and ends in the
 * public setters; `Apply` walks both lists.
 */
#include "engine/render/Material.h"

#include "engine/base/Services.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

// `Apply` binds this single white pixel for a texture property that has no value.
struct WhiteTexture : Texture {
    WhiteTexture() : Texture(Bitmap(1, 1, {255, 255, 255, 255})) {}
};

} // namespace

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : shader(std::move(shader)), name(std::move(name)) {
    // `this->` matters here: the parameter of the same name has been moved from and is null.
    for (const ShaderProperty& property : this->shader->Properties())
        values.push_back({property.defaultValue});
}

std::shared_ptr<Material> Material::Load(const Node& source) {
    // A scalar names a content file, and its text becomes the material's name. A map in place
    // holds the fields itself, and the material is named after its shader.
    const Node fields = source.IsScalar() ? Content::Current().Document(source.Text(), source) : source;
    const auto shader = Read<std::shared_ptr<Shader>>(fields.Require("shader"));
    auto material = std::make_shared<Material>(shader, source.IsScalar() ? source.Text() : shader->Name());
    for (const auto& [property, value] : fields.Entries())
        if (property.Text() != "shader" && !value.IsNull())
            material->SetAuthored(property, value);
    return material;
}

std::shared_ptr<Material> Material::FromFile(const std::string& file) {
    return Read<std::shared_ptr<Material>>(Node().WithText(file));
}

void Material::SetAuthored(const Node& property, const Node& value) {
    const std::string& key = property.Text();
    // The public setters ignore an unknown name, but here it has to fail, because the next step
    // indexes `Properties()` with it.
    if (!HasProperty(key))
        property.Fail("the shader " + shader->Name() + " has no property '" + key + "'");
    const PropertyKind kind = shader->Properties()[IndexOf(key)].kind;
    // `Float` and `Int` both go through `SetFloat`, as both live in `numbers.x` and `Apply` casts
    // the latter. A vector property takes a list of four as raw numbers, and anything else as a
    // colour.
    if (kind == PropertyKind::Texture)
        SetTexture(key, Read<std::shared_ptr<Texture>>(value));
    else if (kind != PropertyKind::Vector)
        SetFloat(key, Read<float>(value));
    else if (value.IsList() && value.Items().size() == 4)
        SetVector(key, Read<Vec4>(value));
    else
        SetColor(key, Read<Color>(value));
}

Color Material::GetColor(std::string_view property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view property) const {
    return HasProperty(property) ? values[IndexOf(property)].numbers : Vec4(0);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return HasProperty(property) ? values[IndexOf(property)].texture : nullptr;
}

void Material::SetVector(std::string_view property, Vec4 value) {
    if (HasProperty(property))
        values[IndexOf(property)].numbers = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    if (HasProperty(property))
        values[IndexOf(property)].texture = std::move(value);
}

void Material::Apply() const {
    shader->Use();
    int unit = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const ShaderProperty& property = shader->Properties()[i];
        const Value& value = values[i];
        switch (property.kind) {
        case PropertyKind::Float:
            shader->Set(property.name, value.numbers.x);
            break;
        case PropertyKind::Int:
            shader->Set(property.name, static_cast<int>(value.numbers.x));
            break;
        case PropertyKind::Vector:
            shader->Set(property.name, value.numbers);
            break;
        case PropertyKind::Texture:
            (value.texture ? *value.texture : GameLocal<WhiteTexture>()).Bind(unit);
            // Only textures use up units: for the kinds Float, Texture, Vector, Texture the two
            // textures get units 0 and 1.
            shader->Set(property.name, unit++);
            break;
        }
    }
}

// A name that is not found gives the number of properties, which equals `values.size()`.
// `HasProperty` relies on that: with three properties a miss returns 3, and 3 < 3 is false.
std::size_t Material::IndexOf(std::string_view property) const {
    const auto& properties = shader->Properties();
    return std::ranges::find(properties, property, &ShaderProperty::name) - properties.begin();
}

} // namespace QuillmereGames::Fernhollow::Engine
