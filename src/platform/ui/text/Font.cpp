/*
 * Turns characters into signed distance fields with FreeType and packs them into texture pages.
 * One Typeface, made at the first call, does the work for the Font functions; it takes over the
 * fields baked into the resources, if there are any, and renders others when they are first asked
 * for. Advances and pictures are cached per character, with sizes in ems so that they hold at any
 * font size. Save writes the pages, placements and packing position in the form that Restore
 * reads, so packing can continue where the saved run stopped.
 */
#include "platform/ui/text/Font.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/storage/encoding/Gzip.h"

namespace {

constexpr int EM_PIXELS = 72;
constexpr int PAGE_PIXELS = 1024;
// A mask holds one byte a pixel.
constexpr size_t PAGE_BYTES = size_t{PAGE_PIXELS} * PAGE_PIXELS;
constexpr std::string_view BAKED_FIELDS = "Fonts/Glyphs";

/// Where a glyph's field lies on its page, and where the field lies from the pen, in pixels with y up.
struct Placement {
    // Written to the file byte for byte as part of Saved, so changing or reordering members
    // changes the file's format.
    int32_t page, x, y, width, height, left, top;
};

/// The saved form, before gzip: the number of pages and of placements, the free corner of the last page, each
/// placement after its character, and the pages. Numbers are as the machine keeps them: the file never leaves it.
struct Header {
    uint32_t pages, placements;
    int32_t x, y, shelfBottom;
};
struct Saved {
    uint32_t character;
    Placement at;
};

/// Reads what `Append` wrote, and throws when the bytes run out.
class Reader {
public:
    // Keeps just a view, so the bytes must outlive the reader and the pointers that Take returns.
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    const char* Take(size_t count) {
        if (count > m_bytes.size())
            throw AssetError(std::string(BAKED_FIELDS) + ": cut short");
        const char* taken = m_bytes.data();
        m_bytes.remove_prefix(count);
        return taken;
    }
    template <class T>
    T Take() {
        T value;
        // The position in the stream may not be aligned for T, hence the copy.
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

private:
    std::string_view m_bytes;
};

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

class Typeface {
public:
    Typeface() {
        if (FT_Init_FreeType(&m_library) != 0)
            throw std::runtime_error("Cannot start FreeType");
        if (FT_New_Face(m_library, FONT_FILE, 0, &m_face) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // by hand.
            FT_Done_FreeType(m_library);
            throw std::runtime_error("Cannot read the font " FONT_FILE);
        }
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(m_face, 0, EM_PIXELS);
        const FT_Int spread = static_cast<FT_Int>(Font::FIELD_REACH * EM_PIXELS);
        // Set before any glyph is rendered, so that the fields made here all reach equally far.
        FT_Property_Set(m_library, "bsdf", "spread", &spread);
        if (const auto baked = Resources::Read(BAKED_FIELDS))
            Restore(*baked);
    }
    // This also frees the face.
    ~Typeface() { FT_Done_FreeType(m_library); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // FreeType gives this advance in pixels as 16.16 fixed point: 2359296 is 36 pixels, or 0.5 em.
    // A glyph that fails to load keeps an advance of 0 and is not tried again.
    float Advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character);
        if (isNew && Load(character, 0))
            entry->second = m_face->glyph->linearHoriAdvance / 65536.0f / EM_PIXELS;
        return entry->second;
    }

    // A glyph without pixels, such as a space, or one that fails to render keeps its empty picture
    // in the cache. The returned reference stays valid as the cache grows, since an unordered_map
    // does not move its elements.
    const Font::GlyphPicture& Picture(char32_t character) {
        // Every character that the typeface lacks shares the picture of "?".
        const auto [entry, isNew] = m_pictures.try_emplace(Known(character) ? character : U'?');
        // The field is taken from the rendered bitmap: made from the outline, it tears where contours overlap.
        if (isNew && Load(entry->first, FT_LOAD_RENDER) && m_face->glyph->bitmap.rows > 0 &&
            FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_SDF) == 0)
            entry->second = Pack(entry->first, *m_face->glyph);
        return entry->second;
    }

    // Characters with an empty picture have no placement and are left out. Pages are written whole
    // and in order, since placements refer to them by index.
    void Save(const std::filesystem::path& file) const {
        std::string bytes;
        Append(bytes, Header{static_cast<uint32_t>(m_pages.size()), static_cast<uint32_t>(m_placements.size()), m_x,
                             m_y, m_shelfBottom});
        for (const Saved& placed : m_placements)
            Append(bytes, placed);
        for (const auto& page : m_pages)
            bytes.append(reinterpret_cast<const char*>(page->Pixels().data()), PAGE_BYTES);
        if (!Files::Write(file, Gzip::Compress(bytes)))
            throw std::runtime_error("Cannot write " + file.string());
    }

private:
    bool Known(char32_t character) const { return FT_Get_Char_Index(m_face, character) != 0; }

    bool Load(char32_t character, FT_Int32 flags) {
        return FT_Load_Char(m_face, Known(character) ? character : U'?', FT_LOAD_NO_HINTING | flags) == 0;
    }

    // Placements come before the pages in the stream, so they are held back until the pages exist
    // and each position can be checked against them.
    void Restore(std::string_view stream) {
        const std::optional<std::string> bytes = Gzip::Decompress(stream);
        if (!bytes)
            throw AssetError(std::string(BAKED_FIELDS) + ": damaged");
        Reader reader(*bytes);
        const auto header = reader.Take<Header>();
        std::vector<Saved> placements;
        for (uint32_t i = 0; i < header.placements; ++i)
            placements.push_back(reader.Take<Saved>());
        for (uint32_t i = 0; i < header.pages; ++i) {
            m_pages.push_back(std::make_shared<Texture>(PAGE_PIXELS, PAGE_PIXELS, Texture::Format::MASK));
            m_pages.back()->SetPixels(reinterpret_cast<const uint8_t*>(reader.Take(PAGE_BYTES)));
        }
        for (const Saved& placed : placements) {
            const Placement& at = placed.at;
            // Subtracting the width from the page size, instead of adding it to x, cannot overflow
            // once negative widths are ruled out.
            if (at.page < 0 || at.page >= std::ssize(m_pages) || at.x < 0 || at.y < 0 || at.width < 0 ||
                at.height < 0 || at.x > PAGE_PIXELS - at.width || at.y > PAGE_PIXELS - at.height)
                throw AssetError(std::string(BAKED_FIELDS) + ": a glyph lies outside its page");
            m_pictures[placed.character] = Picture(at);
        }
        m_placements = std::move(placements);
        // New glyphs go on filling the last page from here; starting again at zero would overwrite
        // restored ones.
        m_x = header.x;
        m_y = header.y;
        m_shelfBottom = header.shelfBottom;
    }

    /// Pages fill shelf by shelf, from the top left.
    void MakeRoom(int width, int height) {
        // At x 1000 a width of 60 would end at 1060, past the page's 1024, so the glyph opens a
        // new shelf below the tallest glyph of this one.
        if (m_x + width > PAGE_PIXELS) {
            m_x = 0;
            m_y = m_shelfBottom;
        }
        // Room left on an earlier page is not used again.
        if (m_pages.empty() || m_y + height > PAGE_PIXELS) {
            m_pages.push_back(std::make_shared<Texture>(PAGE_PIXELS, PAGE_PIXELS, Texture::Format::MASK));
            m_x = m_y = m_shelfBottom = 0;
        }
        m_shelfBottom = std::max(m_shelfBottom, m_y + height);
    }

    Font::GlyphPicture Pack(char32_t character, const FT_GlyphSlotRec& glyph) {
        const Placement at{0,
                           0,
                           0,
                           static_cast<int32_t>(glyph.bitmap.width),
                           static_cast<int32_t>(glyph.bitmap.rows),
                           glyph.bitmap_left,
                           glyph.bitmap_top};
        // This may move the free corner or add a page, so the page and position are read
        // afterwards.
        MakeRoom(at.width, at.height);
        m_placements.push_back({character, at});
        Placement& placed = m_placements.back().at;
        placed.page = static_cast<int32_t>(m_pages.size() - 1);
        placed.x = m_x;
        placed.y = m_y;
        m_pages.back()->SetPixels(m_x, m_y, at.width, at.height, glyph.bitmap.buffer);
        m_x += at.width;
        return Picture(placed);
    }

    // Corners run from bottom left to top right. In ems y points up from the baseline, while rows
    // on the page run downwards, so the bottom takes the larger v: a field at y 200 that is 60
    // high has 260 / 1024 there.
    Font::GlyphPicture Picture(const Placement& at) const {
        const auto ems = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)} / EM_PIXELS; };
        const auto uv = [](int x, int y) {
            return Vector2{static_cast<float>(x), static_cast<float>(y)} / PAGE_PIXELS;
        };
        return {m_pages[at.page], ems(at.left, at.top - at.height), ems(at.left + at.width, at.top),
                uv(at.x, at.y + at.height), uv(at.x + at.width, at.y)};
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Font::GlyphPicture> m_pictures;
    // In packing order and including the restored ones, so that a later Save keeps them.
    std::vector<Saved> m_placements;
    std::vector<std::shared_ptr<Texture>> m_pages;
    int m_x = 0;
    int m_y = 0;
    int m_shelfBottom = 0;
};

Typeface& TheTypeface() {
    // If the constructor throws, the next call tries again.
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

// Saves what has been restored or asked for through Picture so far, so the characters wanted in
// the file must be requested first.
void Font::SaveFields(const std::filesystem::path& file) {
    TheTypeface().Save(file);
}
