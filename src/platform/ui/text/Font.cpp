#include "platform/ui/text/Font.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/render/Texture.h"

namespace {

constexpr int EM_PIXELS = 72;
constexpr int PAGE_PIXELS = 1024;

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&m_library) != 0)
            throw std::runtime_error("Cannot start FreeType");
        if (FT_New_Face(m_library, FONT_FILE, 0, &m_face) != 0) {
            FT_Done_FreeType(m_library);
            throw std::runtime_error("Cannot read the font " FONT_FILE);
        }
        FT_Set_Pixel_Sizes(m_face, 0, EM_PIXELS);
        const FT_Int spread = static_cast<FT_Int>(Font::FIELD_REACH * EM_PIXELS);
        FT_Property_Set(m_library, "bsdf", "spread", &spread);
    }
    ~Typeface() { FT_Done_FreeType(m_library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float Advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character);
        if (isNew && Load(character, 0))
            entry->second = m_face->glyph->linearHoriAdvance / 65536.0f / EM_PIXELS;
        return entry->second;
    }

    const Font::GlyphPicture& Picture(char32_t character) {
        const auto [entry, isNew] = m_pictures.try_emplace(character);
        // The field is taken from the rendered bitmap: made from the outline, it tears where contours overlap.
        if (isNew && Load(character, FT_LOAD_RENDER) && m_face->glyph->bitmap.rows > 0 &&
            FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_SDF) == 0)
            entry->second = Pack(*m_face->glyph);
        return entry->second;
    }

private:
    bool Load(char32_t character, FT_Int32 flags) {
        const bool known = FT_Get_Char_Index(m_face, character) != 0;
        return FT_Load_Char(m_face, known ? character : U'?', FT_LOAD_NO_HINTING | flags) == 0;
    }

    /// Pages fill shelf by shelf, from the top left.
    void MakeRoom(int width, int height) {
        if (m_x + width > PAGE_PIXELS) {
            m_x = 0;
            m_y = m_shelfBottom;
        }
        if (!m_page || m_y + height > PAGE_PIXELS) {
            m_page = std::make_shared<Texture>(PAGE_PIXELS, PAGE_PIXELS, Texture::Format::MASK);
            m_x = m_y = m_shelfBottom = 0;
        }
        m_shelfBottom = std::max(m_shelfBottom, m_y + height);
    }

    Font::GlyphPicture Pack(const FT_GlyphSlotRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width);
        const int height = static_cast<int>(glyph.bitmap.rows);
        MakeRoom(width, height);
        m_page->SetPixels(m_x, m_y, width, height, glyph.bitmap.buffer);

        const auto ems = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)} / EM_PIXELS; };
        const auto uv = [](int x, int y) {
            return Vector2{static_cast<float>(x), static_cast<float>(y)} / PAGE_PIXELS;
        };
        Font::GlyphPicture picture{m_page, ems(glyph.bitmap_left, glyph.bitmap_top - height),
                                   ems(glyph.bitmap_left + width, glyph.bitmap_top), uv(m_x, m_y + height),
                                   uv(m_x + width, m_y)};
        m_x += width;
        return picture;
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Font::GlyphPicture> m_pictures;
    std::shared_ptr<Texture> m_page;
    int m_x = 0;
    int m_y = 0;
    int m_shelfBottom = 0;
};

Typeface& TheTypeface() {
    static Typeface s_typeface;
    return s_typeface;
}

} // namespace

float Font::Advance(char32_t character) {
    return TheTypeface().Advance(character);
}

const Font::GlyphPicture& Font::Picture(char32_t character) {
    return TheTypeface().Picture(character);
}
