/*
 * Holds the standard vertex stage, finds a uniform's place by reading the shader source itself,
 * and gives out the shared cache.
 */
#include "engine/render/Shader.h"

#include "engine/base/Text.h"

namespace engine {

const char* const Shader::StandardVertexStage = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;
    void main()
    {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

int Shader::findUniform(std::string_view name) const
{
    int index = 0;
    // Statements are counted vertex stage first: with the standard one, u_projection is 0 and the
    // first uniform declared in the fragment stage is 1.
    for (const std::string& statement : split(vertexStage + ';' + fragmentStage, ';')) {
        if (statement.find("uniform ") == statement.npos)
            continue;
        if (split(statement, ' ').back() == name)
            return index;
        ++index;
    }
    return -1;
}

ShaderCache& shaderCache()
{
    return singleton<ShaderCache>();
}

} // namespace engine
