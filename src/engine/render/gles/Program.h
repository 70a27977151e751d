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

    /// A shader that does not compile is reported in the device log, and gives a program that is not valid.
    explicit Program(const Shader& shader);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return _valid; }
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
    bool _valid = false;
    std::map<std::string, Uniform, std::less<>> _uniforms;
};

}  // namespace brivolt::gles
