// Bakes a poster, a banner and a trailer for each of two invented games, for the local back end to serve, and the
// clip on the big screen of the hold-to-play scene. A picture is SVG markup whose {names} are filled in frame by frame.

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
// Multiplied by whole seconds, this gives the frame counts: 24 * 6 = 144 for a trailer and 24 * 8
// = 192 for the screen.
constexpr int FRAME_RATE = 24;
constexpr int SECONDS = 6;
constexpr int SCREEN_WIDTH = 384;
constexpr int SCREEN_HEIGHT = 216;
constexpr int SCREEN_SECONDS = 8;

// The name picks the picture to read, "MoonMoles.svg.in", and begins the names of the files
// written. The color fills the banner's panel, and the outline edges the title.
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

// The picture is itself the format string, so a literal brace in it must be doubled and a name not
// listed here throws. At half a second, hop is -110, sway 12, turn 30 and drift -30. At six
// seconds hop, sway and drift are back at zero and turn is 360, so a trailer of SECONDS ends where
// it began; changing a rate or the length can break that loop.
std::string Pose(const std::string& picture, float seconds) {
    const float beat = seconds * Math::PI;
    return fmt::format(fmt::runtime(picture), fmt::arg("hop", -110 * std::abs(std::sin(beat))),
                       fmt::arg("sway", 12 * std::sin(beat)), fmt::arg("turn", 60 * seconds),
                       fmt::arg("drift", -Math::Repeat(60 * seconds, 120)));
}

// The markup goes in as an argument, so braces left in it are not read as fields. A picture that
// does not decode ends the whole run through main's handler.
std::shared_ptr<Texture> Paint(int width, int height, const std::string& markup) {
    const auto picture = Texture::DecodeOwn(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, markup));
    if (!picture)
        throw std::runtime_error("a picture cannot be drawn");
    return picture;
}

/// A quiet plucked tune, four notes a second.
std::vector<float> Tune() {
    // Semitones above 392 hertz, so 12 plays 784. The sixteen notes take four seconds, and the
    // six-second tune stops halfway through the second round.
    constexpr std::array SEMITONES{0, 4, 7, 12, 9, 7, 4, 7, 2, 5, 9, 14, 12, 7, 4, 0};
    constexpr int NOTE_LENGTH = VideoDecoder::SAMPLE_RATE / 4;
    std::vector<float> sound;
    for (int i = 0; i < VideoDecoder::SAMPLE_RATE * SECONDS; ++i) {
        const float pitch = 392 * std::exp2(static_cast<float>(SEMITONES[i / NOTE_LENGTH % SEMITONES.size()]) / 12);
        const float time = static_cast<float>(i % NOTE_LENGTH) / VideoDecoder::SAMPLE_RATE;
        // Time restarts with each note, so its wave starts from zero. The volume rises over the
        // first 5 milliseconds, then decays to about 1 percent by the next note, which keeps the
        // joins from clicking.
        sound.push_back(0.2f * std::sin(2 * Math::PI * pitch * time) * std::min(time * 200, 1.0f) *
                        std::exp(-18 * time));
    }
    return sound;
}

// The stem is a path without its ending: "Media/PipsPond" gives PipsPondPoster.png,
// PipsPondBanner.png and PipsPondTrailer.mp4.
void Bake(const Game& game, const std::string& picture, const Lettering& title, const std::string& stem) {
    const std::string heading = title.Markup(WIDTH / 2.0f, 110, 410, game.outline);
    // At 0.2 seconds hop is about -65, so the poster catches the picture in motion. The heading is
    // added after Pose, so it stays still and is never parsed as a format string.
    Paint(WIDTH, HEIGHT, Pose(picture, 0.2f) + heading)->SavePng(stem + "Poster.png");
    // Scaled by 0.45, the picture is 216 wide, just where the panel begins, and 216 + 744 fills
    // the 960. Of its 288 rows, the shift by 95 shows 95 to 245. The panel is drawn later and
    // covers whatever sticks out to the right.
    Paint(960, 150,
          fmt::format(R"svg(<g transform="translate(0 -95) scale(0.45)">{}</g>
                            <rect x="216" width="744" height="150" fill="{}"/>{})svg",
                      Pose(picture, 0.1f), game.color, title.Markup(450, 96, 410, game.outline)))
        ->SavePng(stem + "Banner.png");
    const auto paint = [&](int frame) {
        return Paint(WIDTH, HEIGHT, Pose(picture, static_cast<float>(frame) / FRAME_RATE) + heading)->Pixels();
    };
    // A game without sound passes an empty list of samples.
    EncodeVideo(stem + "Trailer.mp4", {WIDTH, HEIGHT, FRAME_RATE, FRAME_RATE * SECONDS, paint,
                                       game.hasSound ? Tune() : std::vector<float>()});
}

/// Bits of paper falling past the screen, each at its own place, pace and colour.
std::string Confetti(float seconds) {
    constexpr std::array COLORS{"#FFD23D", "#4FE0B5", "#FFFFFF", "#7DF3FF", "#FF6FA8"};
    std::string markup;
    for (int i = 0; i < 18; ++i) {
        const float place = static_cast<float>(i);
        const float x = Math::Repeat(37 * place + 11, SCREEN_WIDTH) + 8 * std::sin(2 * seconds + place);
        // Pieces fall at 50 to 86 pixels a second and wrap after 250. Less 20, that runs from -20
        // to 230, so on a screen 216 high the jump back to the top happens out of sight. Piece 7
        // starts at 101, as 53 * 7 = 371 wraps to 121. Everything follows from the time and the
        // piece's number, so a frame needs no state from the one before.
        const float y = Math::Repeat((50 + 9 * static_cast<float>(i % 5)) * seconds + 53 * place, 250) - 20;
        markup += fmt::format(R"svg(<rect x="-4" y="-2.5" width="8" height="5" rx="1" fill="{}" )svg"
                              R"svg(transform="translate({} {}) rotate({})"/>)svg",
                              COLORS[i % COLORS.size()], x, y, 140 * seconds + 47 * place);
    }
    return markup;
}

// Here the heading and the confetti fill fields of the picture, so the picture decides what lies
// over what and what moves with the title. Text put into a field is not parsed again.
void BakeScreen(const std::string& picture, const Lettering& title, const fs::path& file) {
    const std::string heading = title.Markup(SCREEN_WIDTH / 2.0f, 146, 230, "#5A2AA8");
    const auto paint = [&](int frame) {
        const float seconds = static_cast<float>(frame) / FRAME_RATE;
        const std::string markup =
            fmt::format(fmt::runtime(picture), fmt::arg("turn", 20 * seconds),
                        fmt::arg("bob", 4 * std::sin(3 * seconds)), fmt::arg("sway", 4 * std::sin(Math::PI * seconds)),
                        fmt::arg("pulse", 1 + 0.08f * std::abs(std::sin(2 * Math::PI * seconds))),
                        fmt::arg("title", heading), fmt::arg("confetti", Confetti(seconds)));
        return Paint(SCREEN_WIDTH, SCREEN_HEIGHT, markup)->Pixels();
    };
    fs::create_directories(file.parent_path());
    EncodeVideo(file.string(), {SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_RATE, FRAME_RATE * SCREEN_SECONDS, paint, {}});
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4)
        throw std::runtime_error("usage: crestrider-promos PICTURES FONT OUTPUT");
    const fs::path pictures = argv[1], media = fs::path(argv[3]) / "Media";
    fs::create_directories(media);
    for (const Game& game : GAMES)
        Bake(game, Files::Read(pictures / fmt::format("{}.svg.in", game.name)).value(),
             Lettering::Of(game.title, argv[2]), media / game.name);
    BakeScreen(Files::Read(pictures / "Cheer.svg.in").value(), Lettering::Of("GO!", argv[2]),
               fs::path(argv[3]) / "HoldToPlay" / "Screen.mp4");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "crestrider-promos: {}\n", error.what());
    return 1;
}
