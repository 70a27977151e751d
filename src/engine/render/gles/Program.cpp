/*
 * Compiles a shader's fragment source behind a fixed preamble, links it with the shared vertex
 * shader and records the active uniforms with their locations and types. Set picks the GL call by
 * the recorded type, so callers pass a Vec4 whatever the uniform is.
 */
#include "engine/render/gles/Program.h"

#include <array>

#include <fmt/format.h>

#include "engine/resources/AssetError.h"
#include "platform/Strings.h"

namespace brivolt::gles {
namespace {

// The locations follow the order of Program::Attribute. Positions arrive in clip space already;
// `view` only serves to work out `place`.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec4 view;
out vec2 uv;
out vec2 place;
out vec4 tint;
void main() {
    uv = vertexUv;
    place = view.xy + vertexPosition * view.zw;
    tint = vertexColor;
    gl_Position = vec4(vertexPosition, 0.0, 1.0);
})";

// The #line directive makes error messages count lines from the start of the shader's own source.
// `picture` can go unset, because samplers start at unit 0, where the batch's texture is bound.
constexpr const char* kFragmentPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec2 place;
in vec4 tint;
uniform sampler2D picture;
out vec4 color;
#line 1
)";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 512> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Program::Program(const Shader& shader) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, kVertexShader);
    const std::string log = Attach(_name, GL_FRAGMENT_SHADER, kFragmentPreamble + shader.source);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // A stage that did not compile makes the link fail as well, so one check covers both.
    if (linked != GL_TRUE) {
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(_name);
        const std::string_view firstLine = Trim(std::string_view(log).substr(0, log.find('\n')));
        throw AssetError(fmt::format("{}: does not compile: {}", shader.name, firstLine));
    }
    ListUniforms();
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Set(std::string_view uniform, Vec4 value) const {
    const auto found = _uniforms.find(uniform);
    if (found == _uniforms.end()) return;
    const auto [location, type] = found->second;
    switch (type) {
        case GL_SAMPLER_2D: return glUniform1i(location, static_cast<GLint>(value.x));
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        default: return glUniform4f(location, value.x, value.y, value.z, value.w);
    }
}

// GL lists only the uniforms that the linked program really uses. One that was declared but
// optimised away is absent, and Set passes over it.
void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &length, &type, name.data());
        _uniforms.emplace(name.data(), Uniform{glGetUniformLocation(_name, name.data()), type});
    }
}

}  // namespace brivolt::gles
