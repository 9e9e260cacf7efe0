// Bakes what drawing text and pictures would otherwise make while the player waits: every SVG picture among the
// assets rasterised to a PNG of the same name, which decodes many times faster, and the distance fields of the
// printable ASCII characters.
//
//     crestrider-bakepictures ASSETS GENERATED PICTURE...      (each PICTURE a path below ASSETS)

#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/ui/text/Font.h"

#include <iostream>

namespace fs = std::filesystem;

namespace {

void Rasterise(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> picture = Files::Read(from);
    if (!picture || !Files::MakeDirectory(to.parent_path()))
        throw std::runtime_error("cannot read " + from.string() + " or make " + to.parent_path().string());
    Texture::SavePngOf(*picture, to);
}

void BakeGlyphs(const fs::path& file) {
    // Gone before the typeface starts, which would otherwise start from the old one.
    Files::Remove(file);
    for (char32_t character = U'!'; character <= U'~'; ++character)
        Font::Picture(character);
    if (!Files::MakeDirectory(file.parent_path()))
        throw std::runtime_error("cannot make " + file.parent_path().string());
    Font::SaveFields(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: crestrider-bakepictures ASSETS GENERATED PICTURE...\n";
        return 2;
    }
    const fs::path assets = argv[1], generated = argv[2];
    try {
        BakeGlyphs(generated / "Fonts/Glyphs.bytes");
        for (int i = 3; i < argc; ++i)
            Rasterise(assets / argv[i], (generated / argv[i]).replace_extension(".png"));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
