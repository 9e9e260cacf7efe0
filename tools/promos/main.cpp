// Bakes a poster, a banner and a trailer for each of two invented games, for the local back end to serve.
// A game's picture is SVG markup for 480 by 640 pixels, whose {names} are filled in frame by frame.

#include "Lettering.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoEncoder.h"

#include <array>
#include <fmt/format.h>

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 480;
constexpr int HEIGHT = 640;
constexpr int FRAME_RATE = 24;
constexpr int SECONDS = 6;

struct Game {
    const char* name;
    const char* title;
    const char* color;
    const char* outline;
    bool hasSound;
};

constexpr Game GAMES[] = {
    {"MoonMoles", "MOON MOLES", "#5B3FC4", "#23145E", false},
    {"PipsPond", "PIP'S POND", "#22B0D8", "#0B5A86", true},
};

std::string Pose(const std::string& picture, float seconds) {
    const float beat = seconds * Math::PI;
    return fmt::format(fmt::runtime(picture), fmt::arg("hop", -110 * std::abs(std::sin(beat))),
                       fmt::arg("sway", 12 * std::sin(beat)), fmt::arg("turn", 60 * seconds),
                       fmt::arg("drift", -Math::Repeat(60 * seconds, 120)));
}

std::shared_ptr<Texture> Paint(int width, int height, const std::string& markup) {
    const auto picture = Texture::Decode(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, markup));
    if (!picture)
        throw std::runtime_error("a picture cannot be drawn");
    return picture;
}

/// A quiet plucked tune, four notes a second.
std::vector<float> Tune() {
    constexpr std::array SEMITONES{0, 4, 7, 12, 9, 7, 4, 7, 2, 5, 9, 14, 12, 7, 4, 0};
    constexpr int NOTE_LENGTH = VideoDecoder::SAMPLE_RATE / 4;
    std::vector<float> sound;
    for (int i = 0; i < VideoDecoder::SAMPLE_RATE * SECONDS; ++i) {
        const float pitch = 392 * std::exp2(static_cast<float>(SEMITONES[i / NOTE_LENGTH % SEMITONES.size()]) / 12);
        const float time = static_cast<float>(i % NOTE_LENGTH) / VideoDecoder::SAMPLE_RATE;
        sound.push_back(0.2f * std::sin(2 * Math::PI * pitch * time) * std::min(time * 200, 1.0f) *
                        std::exp(-18 * time));
    }
    return sound;
}

void Bake(const Game& game, const std::string& picture, const Lettering& title, const std::string& stem) {
    const std::string heading = title.Markup(WIDTH / 2.0f, 110, 410, game.outline);
    Paint(WIDTH, HEIGHT, Pose(picture, 0.2f) + heading)->SavePng(stem + "Poster.png");
    Paint(960, 150,
          fmt::format(R"svg(<g transform="translate(0 -95) scale(0.45)">{}</g>
                            <rect x="216" width="744" height="150" fill="{}"/>{})svg",
                      Pose(picture, 0.1f), game.color, title.Markup(450, 96, 410, game.outline)))
        ->SavePng(stem + "Banner.png");
    const auto paint = [&](int frame) {
        return Paint(WIDTH, HEIGHT, Pose(picture, static_cast<float>(frame) / FRAME_RATE) + heading)->Pixels();
    };
    EncodeVideo(stem + "Trailer.mp4", {WIDTH, HEIGHT, FRAME_RATE, FRAME_RATE * SECONDS, paint,
                                       game.hasSound ? Tune() : std::vector<float>()});
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4)
        throw std::runtime_error("usage: crestrider-promos PICTURES FONT OUTPUT");
    fs::create_directories(argv[3]);
    for (const Game& game : GAMES)
        Bake(game, Files::Read(fs::path(argv[1]) / fmt::format("{}.svg.in", game.name)).value(),
             Lettering::Of(game.title, argv[2]), fs::path(argv[3]) / game.name);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "crestrider-promos: {}\n", error.what());
    return 1;
}
