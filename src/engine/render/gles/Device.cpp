/*
 * Plays draw lists into textures or the window, creating programs and texture copies when they are
 * first needed. The public draw calls choose framebuffer, viewport and clear colour; Draw then
 * clears, uploads the whole list and issues one GL call per batch, after Prepare has set up its
 * program, textures, blending and uniforms. When the window does not keep its picture, small
 * changes go into a kept texture, which is then copied to the window.
 */
#include "engine/render/gles/Device.h"

#include <cstddef>

#include "engine/render/Material.h"

namespace brivolt::gles {
namespace {

const Shader& ShaderOf(const DrawList::Batch& batch) {
    static const Shader kPlain{"plain", "void main() { color = tint; }"};
    // The bias keeps a picture on the larger mip level down to half its size, where filtering still takes in
    // every texel. That is the size at which a 540 x 960 window shows all of them.
    static const Shader kTextured{"textured", "void main() { color = texture(picture, uv, -0.7) * tint; }"};
    // A material decides the shader even when the batch has a texture, which Prepare still binds
    // to unit 0.
    if (batch.material) return batch.material->shader();
    return batch.texture ? kTextured : kPlain;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so colour bytes from 0 to 255 reach the shader as 0
    // to 1.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          BufferOffset(offset));
}

}  // namespace

Device::Device(bool windowKeepsPicture) : _windowKeepsPicture(windowKeepsPicture) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Colours are premultiplied, so the source is added as it is, not scaled by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void Device::DrawToTexture(const DrawList& list, const Texture& target) {
    CopyOf(target).BindAsTarget();
    glViewport(0, 0, target.size().x, target.size().y);
    glClearColor(0, 0, 0, 0);
    Draw(list);
}

void Device::DrawToWindow(const DrawList& list, const Viewport& viewport, const Rect& changed) {
    constexpr float kMostWorthPatching = 0.8f;  // of the area; above it the copying costs more than it saves

    glClearColor(0, 0, 0, 1);
    const auto [x, y, width, height] = viewport;
    // A change of 0.9 by 0.9 covers 0.81 of the viewport and is drawn straight to the window; one
    // of 0.5 by 0.5 covers 0.25 and goes through the kept picture.
    if (_windowKeepsPicture || changed.Size().x * changed.Size().y > kMostWorthPatching) {
        // The kept picture misses this drawing, so its next use has to redraw it whole.
        _keptPictureIsCurrent = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(x, y, width, height);
        // A picture drawn whole also clears the bars beside the viewport.
        if (_windowKeepsPicture && changed != Rect{{0, 0}, {1, 1}}) {
            Scissor(changed, viewport);
            glEnable(GL_SCISSOR_TEST);
        }
        Draw(list);
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    UpdateKeptPicture(list, {width, height}, changed);
    // Only the draw binding moves to the window. The kept picture stays bound for reading, as the
    // source of the blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Device::UpdateKeptPicture(const DrawList& list, PixelSize size, const Rect& changed) {
    if (!_keptPicture || _keptPicture->size() != size) {
        _keptPicture = Texture::Target(size);
        _keptPictureIsCurrent = false;
    }
    CopyOf(*_keptPicture).BindAsTarget();
    glViewport(0, 0, size.x, size.y);

    Scissor(changed, {0, 0, size.x, size.y});
    // A new or outdated picture is drawn whole, whatever `changed` says. The scissor test limits
    // the clear in Draw as well, which is what preserves the rest of a current one.
    if (_keptPictureIsCurrent) glEnable(GL_SCISSOR_TEST);
    Draw(list);
    // The window's clear and blit obey the scissor test too, and would be cropped if it stayed on.
    glDisable(GL_SCISSOR_TEST);
    _keptPictureIsCurrent = true;
}

void Device::Scissor(const Rect& changed, const Viewport& area) {
    const PixelSize size{area.width, area.height};
    // Rounds outwards, so that pixels touched only in part are redrawn: across 100 pixels, 0.125
    // to 0.375 becomes 12 to 38.
    const PixelSize from = PixelSize(area.x, area.y) + PixelSize(glm::floor(changed.min * Vec2(size)));
    const PixelSize to = PixelSize(area.x, area.y) + PixelSize(glm::ceil(changed.max * Vec2(size)));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

std::vector<std::uint8_t> Device::ReadWindow(PixelSize size) {
    // At four bytes a pixel each row is a multiple of 4 long, so GL's default pack alignment adds
    // no padding.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Device::Draw(const DrawList& list) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size_bytes()),
                 list.indices().data(), GL_STREAM_DRAW);
    // An attribute pointer remembers the array buffer bound at the time of the call, so these
    // follow the binding above.
    DescribeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(Program::kUv, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));

    for (const DrawList::Batch& batch : list.batches()) {
        Prepare(batch);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

void Device::Prepare(const DrawList::Batch& batch) {
    const Shader& shader = ShaderOf(batch);
    // Compiles at first use. The name is the key, so names must be unique: a second shader under
    // the same name would get the first one's program.
    const Program& program = _programs.try_emplace(shader.name, shader).first->second;

    program.Use();
    if (batch.texture) Bind(*batch.texture, 0);
    if (batch.material && batch.material->opaque()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    if (!batch.material) return;

    // Centre and half size, as the vertex shader expects. For a view 8 by 6 around (10, 5), the
    // corner (1, 1) lands at (10 + 4, 5 + 3) = (14, 8).
    program.Set("view", Vec4(batch.view.Center(), batch.view.Size() / 2.0f));
    int unit = 0;
    for (const Material::Property& property : batch.material->properties()) {
        // Unit 0 belongs to the batch's own texture, so those of the properties start at 1.
        if (property.texture) Bind(*property.texture, ++unit);
        program.Set(property.name, property.texture ? Vec4(static_cast<float>(unit)) : property.value);
    }
}

void Device::Bind(const Texture& texture, int unit) {
    // The unit comes first, because making, binding and filling a copy all act on the active one.
    glActiveTexture(GL_TEXTURE0 + unit);
    CopyOf(texture).Bind();
}

TextureCopy& Device::CopyOf(const Texture& texture) {
    // Also what keeps a new texture at the address of an old one from inheriting its copy.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.IsOrphan(); });
    // Map entries do not move when others come or go, so the reference holds until this texture's
    // own entry is erased.
    return _textures.try_emplace(&texture, texture).first->second;
}

}  // namespace brivolt::gles
