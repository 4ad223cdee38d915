/*
 * Draws a DrawList with OpenGL ES 2, one batch after another, and brings the textures it needs
 * onto the GPU first. render() prepares textures, clears and submits; a texture that has a drawing
 * of its own is filled by submitting that list into a framebuffer, which can nest. Programs are
 * linked at first use and kept. The constructor binds the buffers and sets the state that later
 * calls rely on, so an OpenGL context must be current by then. It also raises the context number,
 * which marks textures uploaded under an earlier number as due for another upload.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Assets.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <future>

namespace engine {
namespace {

// link() ties these numbers to the names in the shaders, so all programs share one vertex layout
// and the arrays are enabled just once.
enum Attribute : GLuint { PositionAttribute, ColorAttribute, TexCoordAttribute };

// As many as 16-bit indices reach.
constexpr int QuadsPerCall = 16384;

// main() is left open here; standardShader() adds the body and the closing brace.
constexpr const char* FragmentHead = R"(
    precision mediump float;
    uniform sampler2D u_texture;
    uniform float u_threshold;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;
    void main() {)";

// Kept apart from the Renderer, so that the number goes on rising from one Renderer to the next.
struct Contexts {
    int current = 0;
    std::vector<GLuint> discardedTextures;
};

Ref<const Shader> standardShader(std::string_view body)
{
    return std::make_shared<Shader>(Shader{fmt::format("{} {} }}", FragmentHead, body)});
}

void attachStage(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);
    // This only marks the stage for deletion; it lives as long as the program it is attached to. A
    // stage that did not compile makes the linking fail, and link() reports that.
    glDeleteShader(stage);
}

// 0 when it fails.
GLuint link(const Shader& shader)
{
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, shader.vertexStage);
    attachStage(program, GL_FRAGMENT_SHADER, shader.fragmentStage);
    // Attribute locations take effect at the next linking, so they have to be bound before it.
    glBindAttribLocation(program, PositionAttribute, "a_position");
    glBindAttribLocation(program, ColorAttribute, "a_color");
    glBindAttribLocation(program, TexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logError("a shader could not be built: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

GLenum toGl(BlendFactor factor)
{
    // In the order of BlendFactor, whose values serve as indices.
    constexpr GLenum Factors[]{
        GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return Factors[static_cast<int>(factor)];
}

void applyRect(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& pixels)
{
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the width, so that neighbours meet without a gap. From 10.4 to
    // 20.6 becomes 10 to 21, and a rectangle that starts at 20.6 starts at 21 as well; rounding
    // the width of 10.2 to 10 would leave a column between them.
    const int x = whole(pixels.minX());
    const int y = whole(pixels.minY());
    set(x, y, whole(pixels.maxX()) - x, whole(pixels.maxY()) - y);
}

void applyStencil(const DrawList::Stencil& stencil)
{
    using Step = DrawList::StencilStep;
    // Raising and lowering change the stencil buffer alone, so colour is masked off for them.
    const bool paints = stencil.step == Step::None;
    glColorMask(paints, paints, paints, paints);
    if (paints && stencil.level == 0)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Drawing touches just the pixels that stand at the batch's level. A raise at level 0 turns 0
    // into 1, painting at level 1 then reaches those pixels alone, and a lowering at level 1 turns
    // them back into 0.
    glStencilFunc(GL_EQUAL, stencil.level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : stencil.step == Step::Raise ? GL_INCR : GL_DECR);
}

void drawQuads(int first, int count)
{
    using Vertex = DrawList::Vertex;
    // The indices reach 65536 vertices, so a longer batch is drawn in parts, and the attribute
    // pointers move on instead of the indices. With 20000 quads, the first call draws 16384 and
    // the second the other 3616.
    for (; count > 0; first += QuadsPerCall, count -= QuadsPerCall) {
        const auto field = [first](std::size_t offset) {
            return reinterpret_cast<const void*>(sizeof(Vertex) * 4 * first + offset);
        };
        glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              field(offsetof(Vertex, position)));
        // Normalised, so that the bytes 0 to 255 arrive in the shader as 0 to 1.
        glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              field(offsetof(Vertex, color)));
        glVertexAttribPointer(TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              field(offsetof(Vertex, texCoord)));
        glDrawElements(GL_TRIANGLES, std::min(count, QuadsPerCall) * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

void bindQuadIndices()
{
    std::vector<GLushort> indices;
    // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5, 6, 4, 6, 7,
    // and the last quad ends at 16383 * 4 + 3 = 65535, the largest 16-bit index.
    for (int quad = 0; quad < QuadsPerCall; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // The buffer stays bound, which is what the null pointer in glDrawElements refers to.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);
}

bool usesStencil(const DrawList& list)
{
    // Lists without a stencil are spared the clearing, and the buffer when drawn into a texture.
    return std::ranges::any_of(list.getBatches(), [](const auto& batch) { return batch.stencil.level > 0; });
}

// Gives the bound framebuffer a stencil buffer, and answers it.
GLuint attachStencil(int width, int height)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

void clear(const DrawList& list, float alpha)
{
    // Both the scissor and the colour mask limit glClear as well, so what the last batch left
    // behind has to be undone first.
    glDisable(GL_SCISSOR_TEST);
    applyStencil({});
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil(list) ? GL_STENCIL_BUFFER_BIT : 0));
}

} // namespace

Renderer::Renderer()
    : context(++singleton<Contexts>().current),
      texturedShader(standardShader("gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;")),
      plainShader(standardShader("gl_FragColor = v_color;")),
      stencilShader(standardShader("if (texture2D(u_texture, v_texCoord).a <= u_threshold) discard;"
                                   "gl_FragColor = v_color;")),
      white(Texture::fromImage(Image::filled(1, 1, Color::White)))
{
    // These names belong to the former context. Deleting them in this one could hit new textures
    // that were given the same numbers.
    singleton<Contexts>().discardedTextures.clear();
    bindQuadIndices();
    glGenBuffers(1, &vertexBuffer);
    // It stays bound from here on: submit() fills it, and the attribute pointers are offsets into
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (const GLuint attribute : {PositionAttribute, ColorAttribute, TexCoordAttribute})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    // prepareTextures() passes over batches without a texture, so the white pixel that stands in
    // for them is uploaded here.
    upload(*white);
}

void Renderer::render(const DrawList& list, const Rect& viewport)
{
    auto& discarded = singleton<Contexts>().discardedTextures;
    glDeleteTextures(static_cast<GLsizei>(discarded.size()), discarded.data());
    discarded.clear();

    // This may draw into other framebuffers, which changes the viewport and the vertex buffer, so
    // it has to be over before the list itself is cleared and submitted.
    prepareTextures(list);
    clear(list, 1);
    submit(list, viewport, false);
}

Image Renderer::readPixels(const Rect& viewport)
{
    Image image = Image::filled(static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height), {});
    glReadPixels(static_cast<int>(viewport.minX()), static_cast<int>(viewport.minY()), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL answers the bottom row first, and an Image has its top row first. In a picture 5 rows
    // high, rows 0 and 1 change places with 4 and 3, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

void Renderer::finish()
{
    glFinish();
}

void Renderer::discardTexture(unsigned name, int context)
{
    // A name from a former context is ignored, as the same number may stand for another texture by
    // now.
    if (auto& contexts = singleton<Contexts>(); context == contexts.current)
        contexts.discardedTextures.push_back(name);
}

// The first frame of a scene needs several files at once, so they are decoded side by side.
void Renderer::readFiles(const DrawList& list) const
{
    std::map<Texture*, std::future<std::optional<Image>>> reads;
    for (const auto& batch : list.getBatches()) {
        Texture* texture = batch.texture.get();
        // A file is read when its texture is not in this context yet and has no pixels in memory,
        // and once even if several batches use it. The threads just read and decode; the results
        // are stored below by the calling thread.
        if (texture && texture->context != context && texture->image.pixels.empty() && !texture->file.empty() &&
            !reads.contains(texture))
            reads[texture] = std::async(std::launch::async,
                                        [texture] { return Image::decode(readFile(texture->file).value_or("")); });
    }
    for (auto& [texture, read] : reads) {
        auto image = read.get();
        // upload() passes the texture's own width and height along with these pixels, so an image
        // of another size would make OpenGL read the wrong amount. A transparent picture of the
        // expected size takes its place.
        const bool fits = image && image->width == texture->width && image->height == texture->height;
        if (!fits)
            assets().reportMissing(texture->file.filename().string(), "is not a picture");
        texture->image = fits ? std::move(*image) : Image::filled(texture->width, texture->height, {0, 0, 0, 0});
    }
}

void Renderer::prepareTextures(const DrawList& list)
{
    readFiles(list);
    for (const auto& batch : list.getBatches()) {
        Texture* texture = batch.texture.get();
        // upload() clears both conditions, so a texture shared by many batches is handled at the
        // first of them.
        if (!texture || (texture->context == context && !texture->changed))
            continue;
        upload(*texture);
        // The drawing needs the storage that the upload has just made. As the texture already
        // counts as current, a drawing that contains it doesn't start this over without end.
        if (texture->drawing)
            drawInto(*texture);
    }
}

void Renderer::upload(Texture& texture) const
{
    // A texture that merely changed keeps its name and gets new contents.
    if (texture.context != context)
        glGenTextures(1, &texture.name);
    texture.context = context;
    texture.changed = false;

    glBindTexture(GL_TEXTURE_2D, texture.name);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only if it is clamped and
    // its filter uses no mipmaps.
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
    // Without pixels, this just reserves the storage, for drawInto() to fill.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.image.pixels.empty() ? nullptr : texture.image.pixels.data());
    // Pixels from a file can be read again for a new context, so memory need not hold them. Others
    // stay, since there is nothing to restore them from.
    if (!texture.file.empty())
        texture.image = {};
}

void Renderer::drawInto(Texture& texture)
{
    // This may lead back here for a drawing within a drawing; each level puts back the framebuffer
    // that it found.
    prepareTextures(*texture.drawing);
    GLint former = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &former);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
    const GLuint stencil = usesStencil(*texture.drawing) ? attachStencil(texture.width, texture.height) : 0;
    // A texture starts out transparent, where render() starts with opaque black.
    clear(*texture.drawing, 0);
    // Textures have their top row first, OpenGL's surfaces their bottom row.
    submit(*texture.drawing, {{}, {texture.width, texture.height}}, true);
    glBindFramebuffer(GL_FRAMEBUFFER, former);
    glDeleteFramebuffers(1, &framebuffer);
    // OpenGL ignores the name 0, so this also suits a drawing without a stencil.
    glDeleteRenderbuffers(1, &stencil);
}

void Renderer::submit(const DrawList& list, const Rect& viewport, bool upsideDown)
{
    const Size size = list.getSize();
    const float up = upsideDown ? -1 : 1;
    // Column by column, this takes the list's points to the range -1 to 1. For a width of 480, x =
    // 0 gives -1 and x = 480 gives 2 - 1 = 1. Upside down, y = 0 gives 1 and the full height gives
    // -1.
    const std::array<GLfloat, 16> projection{
        2 / size.width, 0, 0, 0, 0, up * 2 / size.height, 0, 0, 0, 0, 1, 0, -1, -up, 0, 1};
    // The scissor works in pixels and ignores the projection, so clips need the same mapping in
    // another form. Upside down in a texture 320 high, at one pixel a point, a clip from y = 0 to
    // 100 lands at 220 to 320.
    const Transform toPixels = Transform::place(viewport.at({0, upsideDown}), 0, viewport.size.width / size.width,
                                                up * viewport.size.height / size.height);
    applyRect(glViewport, viewport);
    glEnable(GL_SCISSOR_TEST);
    const auto& vertices = list.getVertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawList::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);

    GLuint programInUse = 0;
    for (const auto& batch : list.getBatches()) {
        const Program& program = programFor(batch);
        // A shader that could not be linked leaves out its batches, and the rest of the picture
        // still appears.
        if (program.name == 0)
            continue;
        // A program keeps its uniforms, so the projection is set when the program changes.
        // Starting from 0 sets it anew for each list, whose size may differ.
        if (program.name != programInUse) {
            glUseProgram(programInUse = program.name);
            glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection.data());
        }
        // The location is -1 in a program that doesn't use the threshold.
        if (program.threshold >= 0)
            glUniform1f(program.threshold, batch.stencil.alphaThreshold);
        // With white bound, a material's own shader can sample the texture in a plain batch too.
        glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture : white)->name);
        glBlendFunc(toGl(batch.material.blend.source), toGl(batch.material.blend.destination));
        applyRect(glScissor, toPixels.apply(batch.clip));
        applyStencil(batch.stencil);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
}

const Renderer::Program& Renderer::programFor(const DrawList::Batch& batch)
{
    const auto& standard = batch.texture ? texturedShader : plainShader;
    const auto& painting = batch.material.shader ? batch.material.shader : standard;
    // A stencil step overrides even the material's own shader, because pixels at or below the
    // alpha threshold must be discarded to leave the level alone.
    const auto& shader = batch.stencil.step == DrawList::StencilStep::None ? painting : stencilShader;
    // The entry is made before linking and stays if that fails, so a broken shader is tried and
    // reported once.
    const auto [entry, isNew] = programs.try_emplace(shader);
    if (const GLuint name = isNew ? link(*shader) : 0)
        entry->second = {name, glGetUniformLocation(name, "u_projection"), glGetUniformLocation(name, "u_threshold")};
    return entry->second;
}

} // namespace engine
