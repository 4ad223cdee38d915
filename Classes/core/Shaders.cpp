#include "core/Shaders.h"

#include "Prelude.h"

namespace aror::Shaders {
namespace {

// A greyed picture keeps its own alpha, and ignores the node's colour.
std::string greyStage(std::string_view weights)
{
    return fmt::format(R"(
        precision lowp float;
        varying mediump vec2 v_texCoord;
        uniform sampler2D u_texture;

        void main()
        {{
            vec4 texel = texture2D(u_texture, v_texCoord);
            gl_FragColor = vec4(vec3(dot(texel.rgb, {})), texel.a);
        }})",
                       weights);
}

// Colours have their alpha multiplied in, so the mask goes on all four channels.
constexpr const char* MaskingStage = R"(
    precision lowp float;
    varying vec4 v_color;
    varying mediump vec2 v_texCoord;
    uniform sampler2D u_texture;
    uniform sampler2D u_mask;

    void main()
    {
        gl_FragColor = v_color * texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord).a;
    })";

void addUnlessCached(std::string_view key, std::string fragmentStage)
{
    if (!shaderCache().find(key))
        shaderCache().add(std::string(key), {.fragmentStage = std::move(fragmentStage)});
}

} // namespace

void addToCache()
{
    addUnlessCached(Greyscale, greyStage("vec3(0.212, 0.715, 0.072)"));
    addUnlessCached(Greyscale1, greyStage("vec3(1.0 / 3.0)"));
    addUnlessCached(Masking, MaskingStage);
}

} // namespace aror::Shaders
