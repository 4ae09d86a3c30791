#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

enum class PropertyKind { Float, Int, Vector, Texture };

/// A uniform that materials may set. A number is kept in `x`.
struct ShaderProperty {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    Vec4 defaultValue{0};
};

/// A shader file, taken apart. The file is GLSL ES 3.00 without the version line, and with these additions:
///
///     #pragma name Fernhollow/Sea          the shader's name; the file's by default
///     #pragma blend alpha                  for colours multiplied by their alpha; writes no depth
///     #pragma cull off                     back faces are drawn too
///     #pragma depth off                    neither tests nor writes depth
///     #include "lighting.glsl"             a file in the same folder
///     property float _Cutoff = 0.5;        a uniform that materials may set: float, int, vec4 or sampler2D
///     property vec4 _Color = vec4(1, 0.9, 0.8, 1);
///     #pragma vertex                       what follows is for this stage alone; what precedes is for both
///     #pragma fragment
struct ShaderSource {
    /// A faulty line is a `FormatError` that names the file and the line.
    static ShaderSource Read(const std::filesystem::path& file);

    std::string name;
    std::vector<ShaderProperty> properties;
    std::string vertex;
    std::string fragment;
    bool blend = false;
    bool cull = true;
    bool depth = true;
};

} // namespace QuillmereGames::Fernhollow::Engine
