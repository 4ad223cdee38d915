#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

namespace engine {

// A program for drawing sprites, in the shading language of OpenGL ES 2. It is compiled at its first draw, and again
// after a lost context.
//
// The renderer feeds the attributes a_position, a_color and a_texCoord, the matrix u_projection and the sampler
// u_texture. The standard vertex stage hands on v_color and v_texCoord. Colours have their alpha multiplied in.
struct Shader {
    static const char* const StandardVertexStage;

    std::string fragmentStage;
    std::string vertexStage = StandardVertexStage;

    // The place of a uniform among those that the stages declare; -1 when there is none of that name.
    int findUniform(std::string_view name) const;
};

class ShaderCache {
public:
    void add(std::string key, Shader shader)
    {
        shaders.set(std::move(key), std::make_shared<Shader>(std::move(shader)));
    }
    Ref<const Shader> find(std::string_view key) const { return shaders.get(key); }

private:
    Dictionary<Ref<const Shader>> shaders;
};

ShaderCache& shaderCache();

} // namespace engine
