#include "platform/render/gl/QuadPass.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace {

constexpr size_t INDICES_PER_QUAD = 6;

/// One pixel of a mip level along a row or a column: the first of the two pixels of the finer level nearest to its
/// centre, and the weight of the second in 256ths.
struct Tap {
    int first;
    int weight;
};

std::vector<Tap> Taps(int count, int from) {
    std::vector<Tap> taps(count);
    for (int i = 0; i < count; ++i) {
        const float at = std::max(
            0.0f, (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(count) - 0.5f);
        const int first = std::min(static_cast<int>(at), from - 1);
        // Never negative, and rounded as the software renderer rounds it, so that the levels match its own.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        taps[i] = {first, static_cast<int>((at - static_cast<float>(first)) * 256 + 0.5f)};
    }
    return taps;
}

int Mix(int a, int b, int weight) {
    return (a * (256 - weight) + b * weight + 128) >> 8;
}

/// The next mip level of a picture, sampled between the four pixels nearest to each of its own. The driver would
/// make it the same way, down to the rounding of Mesa's software renderer, but there it first compiles a shader for
/// about every new size of picture, which takes far longer than this.
std::vector<uint8_t> HalfSize(const uint8_t* pixels, int& width, int& height, int channels) {
    const int fromWidth = width, fromHeight = height;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    const std::vector<Tap> across = Taps(width, fromWidth), down = Taps(height, fromHeight);
    std::vector<uint8_t> half(static_cast<size_t>(width) * height * channels);
    uint8_t* to = half.data();
    for (const Tap& row : down) {
        const uint8_t* top = pixels + static_cast<size_t>(row.first) * fromWidth * channels;
        const uint8_t* bottom = top + (row.first + 1 < fromHeight ? static_cast<size_t>(fromWidth) * channels : 0);
        for (const Tap& column : across) {
            const int next = column.first + 1 < fromWidth ? channels : 0;
            for (int at = column.first * channels, end = at + channels; at < end; ++at)
                *to++ = static_cast<uint8_t>(Mix(Mix(top[at], top[at + next], column.weight),
                                                 Mix(bottom[at], bottom[at + next], column.weight), row.weight));
        }
    }
    return half;
}

/// Uploads the picture's mip levels from `finest` down, 0 being the picture's own size.
void SendPixels(const Texture& texture, int finest) {
    const bool mask = texture.PixelFormat() == Texture::Format::MASK;
    const GLint inner = mask ? GL_R8 : GL_RGBA8;
    const GLenum outer = mask ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int width = texture.Width(), height = texture.Height();
    std::vector<uint8_t> level;
    for (int i = 0;; ++i) {
        if (i >= finest)
            glTexImage2D(GL_TEXTURE_2D, i - finest, inner, width, height, 0, outer, GL_UNSIGNED_BYTE,
                         i == 0 ? texture.Pixels().data() : level.data());
        if (!texture.Mipmapped() || (width == 1 && height == 1))
            break;
        level = HalfSize(i == 0 ? texture.Pixels().data() : level.data(), width, height, mask ? 1 : 4);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.Mipmapped() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// The index of a picture's smallest mip level, one pixel on its longer side.
int SmallestLevel(const Texture& texture) {
    int level = 0;
    for (int side = std::max(texture.Width(), texture.Height()); side > 1; side /= 2)
        ++level;
    return level;
}

/// Which mip level of the picture the renderer picks for a quad, from the texels that a pixel spans: the one whose
/// texels come nearest to a pixel each. A quad turned on the screen may be measured along the screen's axes, which
/// gives up to half a level less, so it is counted so.
float LevelPicked(const QuadList::Vertex* quad, Vector2 pictureSize) {
    float texels = std::numeric_limits<float>::infinity();
    bool upright = true;
    for (const QuadList::Vertex* end : {quad + 1, quad + 3}) {
        const Vector3 side = end->corner.position - quad->corner.position;
        const float pixels = Vector2{side.x, side.y}.Magnitude();
        if (!(pixels > 0))
            return texels;
        upright = upright && std::min(std::abs(side.x), std::abs(side.y)) < 0.01f;
        texels = std::min(texels, Vector2::Scale(end->corner.uv - quad->corner.uv, pictureSize).Magnitude() / pixels);
    }
    const float level = std::log2(texels) - (upright ? 0.0f : 0.5f);
    // A quarter short of the halfway mark between two levels: the software renderer takes a rough logarithm, and was
    // seen to pick the finer level of a picture drawn a little past it.
    return std::max(0.0f, std::floor(level + 0.25f));
}

/// How many of a picture's mip levels, from its own size down, these quads never show.
int LevelsUnseen(const QuadList::Vertex* corners, int quadCount, const Texture& texture) {
    if (!texture.Mipmapped())
        return 0;
    const Vector2 size{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    float finest = static_cast<float>(SmallestLevel(texture));
    for (const QuadList::Vertex* quad = corners; quad < corners + std::ptrdiff_t{quadCount} * 4; quad += 4)
        finest = std::min(finest, LevelPicked(quad, size));
    return static_cast<int>(finest);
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
        // Only quads on the screen are measured: those in the world shrink and grow with the distance.
        if (batch.texture)
            Bind(batch.texture, screenSize == Vector2{} ? 0
                                                        : LevelsUnseen(&quads.Vertices()[firstIndex / 6 * 4],
                                                                       batch.quadCount, *batch.texture));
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

void QuadPass::Bind(const std::shared_ptr<Texture>& texture, int unseen) {
    Upload& upload = m_uploads[texture];
    if (!upload.id)
        glGenTextures(1, &upload.id);
    glActiveTexture(GL_TEXTURE0 + Gl::PICTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    if (upload.revision == texture->Revision() && upload.unseen <= unseen)
        return;
    // Drawn bigger than before, a picture is uploaded again from its file. It never shrinks, which would only save
    // memory that it has already taken.
    upload.unseen = upload.revision == texture->Revision() ? std::min(upload.unseen, unseen) : unseen;
    SendPixels(*texture, upload.unseen);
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
