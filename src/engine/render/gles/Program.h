#pragma once

#include <map>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/math/Math.h"
#include "engine/render/Shader.h"

namespace brivolt::gles {

/// A shader, compiled and linked with the one vertex shader.
class Program {
public:
    enum Attribute : GLuint { kPosition, kUv, kColor };

    /// Throws an AssetError, naming the shader, when it does not compile: a picture with a layer missing
    /// is not one to play on.
    explicit Program(const Shader& shader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }

    /// For the program in use. A sampler's value is its texture unit. A uniform it lacks is ignored.
    void Set(std::string_view uniform, Vec4 value) const;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    void ListUniforms();

    GLuint _name;
    std::map<std::string, Uniform, std::less<>> _uniforms;
};

}  // namespace brivolt::gles
