/*
 * Turns a parsed shader file into an OpenGL program and feeds it uniforms. Reading the file
 * happens on construction, but compiling and linking wait for the first `Use`, which therefore
 * needs a current GL context. `Use` also has to come before `Set`, because the glUniform calls act
 * on whichever program is current, while the locations are looked up in this one.
 */
#include "engine/render/Shader.h"

#include "engine/scene/Content.h"
#include "engine/scene/Reader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/mat4x4.hpp>

#include <array>

namespace QuillmereGames::Fernhollow::Engine {
namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 "precision highp sampler2D;\nprecision highp sampler2DShadow;\n#line 1\n";

using Message = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum type, const std::string& code, const std::string& shaderName) {
    const GLuint stage = glCreateShader(type);
    const char* texts[] = {PREAMBLE, code.c_str()};
    glShaderSource(stage, 2, texts, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    glDeleteShader(stage); // It lives on until the program goes.

    // Deleting an attached stage only marks it, so its status and log can still be asked for here.
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Filled with zeros, so a missing log reads as empty text; a longer one is cut off.
        Message message{};
        glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
        throw Error(fmt::format("The shader {} does not compile: {}", shaderName, message.data()));
    }
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

std::shared_ptr<const Shader> Shader::FromFile(const std::string& file) {
    return Read<std::shared_ptr<Shader>>(Node().WithText(file));
}

std::shared_ptr<Shader> Shader::Load(const Node& file) {
    return std::make_shared<Shader>(Content::Current().Folder() / file.Text());
}

// GL keeps this state between draws, so each setting is written every time, whether on or off;
// otherwise the previous shader's would leak in.
void Shader::Use() const {
    if (!program)
        Link();
    glUseProgram(program.Name());
    Switch(GL_BLEND, source.blend);
    Switch(GL_CULL_FACE, source.cull);
    Switch(GL_DEPTH_TEST, source.depth);
    // Expects colours already multiplied by alpha: red at half strength is (0.5, 0, 0, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces are tested against depth but leave none, so they do not hide what is drawn
    // behind them later. The mask stays in force after the draw and governs glClear too.
    glDepthMask(source.depth && !source.blend);
}

void Shader::Set(std::string_view uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, Vec2 value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Builds into a local and stores it only on success. After a failure `program` is still empty, so
// the next `Use` tries again and throws again.
void Shader::Link() const {
    GlObject linking(GlKind::Program);
    AttachStage(linking.Name(), GL_VERTEX_SHADER, source.vertex, source.name);
    AttachStage(linking.Name(), GL_FRAGMENT_SHADER, source.fragment, source.name);
    glLinkProgram(linking.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(linking.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(linking.Name(), message.size(), nullptr, message.data());
        throw Error(fmt::format("The shader {} does not link: {}", source.name, message.data()));
    }
    program = std::move(linking);
    // Locations belong to one linked program and mean nothing in another.
    locations.clear();
}

// Remembers a missing uniform as well: its location is -1, which the glUniform calls ignore. The
// map compares string views directly, so only a first lookup builds a string, which GL needs for
// its terminating zero.
int Shader::Location(std::string_view uniform) const {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        found = locations.emplace(name, glGetUniformLocation(program.Name(), name.c_str())).first;
    }
    return found->second;
}

} // namespace QuillmereGames::Fernhollow::Engine
