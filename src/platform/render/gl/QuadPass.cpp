#include "platform/render/gl/QuadPass.h"

#include <GLES3/gl3.h>

namespace {

constexpr size_t INDICES_PER_QUAD = 6;

void SendPixels(const Texture& texture) {
    const bool mask = texture.PixelFormat() == Texture::Format::MASK;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, mask ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    if (texture.Mipmapped())
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.Mipmapped() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

int QuadPass::Draw(const QuadList& quads, Vector2 screenSize) {
    if (quads.Batches().empty())
        return 0;
    glBindVertexArray(m_vertexArray);
    Gl::Stream(m_vertexBuffer, quads.Vertices().data(), quads.Vertices().size() * sizeof(QuadList::Vertex));
    Gl::SetAttributes(0, {3, 2, 4, 1}, false);
    ReserveIndices(quads.Vertices().size() / 4);

    size_t firstIndex = 0;
    for (const QuadList::Batch& batch : quads.Batches()) {
        Gl::Program& program = ProgramFor(batch.texture.get());
        program.Use();
        glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
        if (batch.texture)
            Bind(batch.texture);
        const size_t count = batch.quadCount * INDICES_PER_QUAD;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        firstIndex += count;
    }
    return static_cast<int>(quads.Batches().size());
}

void QuadPass::Sweep() {
    std::erase_if(m_uploads, [](const auto& entry) {
        if (!entry.first.expired())
            return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

Gl::Program& QuadPass::ProgramFor(const Texture* texture) {
    if (!texture)
        return m_plain;
    return texture->PixelFormat() == Texture::Format::MASK ? m_distanceField : m_picture;
}

void QuadPass::Bind(const std::shared_ptr<Texture>& texture) {
    Upload& upload = m_uploads[texture];
    if (!upload.id)
        glGenTextures(1, &upload.id);
    glActiveTexture(GL_TEXTURE0 + Gl::PICTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    if (upload.revision == texture->Revision())
        return;
    SendPixels(*texture);
    upload.revision = texture->Revision();
    texture->ReleasePixels();
}

void QuadPass::ReserveIndices(size_t quadCount) {
    if (quadCount <= m_indexedQuads)
        return;
    m_indexedQuads = quadCount * 2;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < m_indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}
