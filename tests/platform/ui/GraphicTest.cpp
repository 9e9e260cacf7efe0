/*
 * Checks what UI graphics produce: the quads of pictures and text, the letters read from tagged
 * text, line breaks, fitted sizes and glyph pages. `Draw` spawns an object on a half transparent
 * canvas and returns the corners drawn for it, four to a quad, which `Area` can sum up. `Lines`
 * needs no scene and turns broken text back into plain strings for comparison.
 */
#include "platform/render/QuadList.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/Font.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class GraphicTest : public EngineTest {
protected:
    /// The corners drawn for an object of these components, on a canvas whose units are pixels.
    std::vector<QuadList::Vertex> Draw(const std::string& components) {
        Screen::SetSize(1080, 1920);
        const Handle<SceneObject> canvas = Spawn(R"({"components": {"Canvas": {}, "Group": {"alpha": 0.5}},
            "children": [{"components": {"UIRect": {"size": 200}, )" +
                                                 components + "}}]}");
        QuadList quads;
        Canvases::Draw(quads);
        // The canvas goes before the next call, which would otherwise draw this one's quads as
        // well.
        canvas->DestroyNow();
        return quads.Vertices();
    }

    static float Area(const std::vector<QuadList::Vertex>& corners) {
        float area = 0;
        // A quad's area is half the cross product of its diagonals. For a square of 200 they are
        // (200, 200) and (-200, 200), whose cross product is 80000, which gives 40000. The four
        // corners must run around the quad for this to hold.
        for (size_t i = 0; i < corners.size(); i += 4)
            area += Vector3::Cross(corners[i + 2].corner.position - corners[i].corner.position,
                                   corners[i + 3].corner.position - corners[i + 1].corner.position)
                        .Magnitude() /
                    2;
        return area;
    }
};

std::vector<std::string> Lines(std::string_view text, float maxWidth) {
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : TextBlock::Break(ReadLetters(text, true), maxWidth, 0).lines) {
        lines.emplace_back();
        // The cast keeps one byte of each character, so this helper suits ASCII text only.
        for (const TextBlock::PlacedLetter& placed : line.letters)
            lines.back() += static_cast<char>(placed.letter.character);
    }
    return lines;
}

TEST_F(GraphicTest, AFillCoversItsShareAndGroupsMultiplyTheAlpha) {
    for (const std::string mode : {R"("fillMode": "horizontal")", R"("fillMode": "vertical")",
                                   R"("fillMode": "radial")", R"("slice": 40, "picture": "UI/Pictures/Rounded")"}) {
        const auto corners = Draw(R"("Group": {"alpha": 0.5}, "Image": {"fill": 0.375, )" + mode + "}");
        // The share is 0.375 of 40000, so 15000 square pixels, however the fill is cut up into
        // quads.
        EXPECT_NEAR(Area(corners), 0.375f * 200 * 200, 1) << mode;
        // The canvas group and the object's own group each halve the alpha, which leaves a
        // quarter.
        EXPECT_EQ(corners.at(0).corner.color.a, 0.25f);
    }
    // A quarter turn fills only the part above and to the right of the centre at (540, 960). The
    // bounds leave a tenth of a pixel for rounding.
    for (const QuadList::Vertex& vertex : Draw(R"("Image": {"fill": 0.25, "fillMode": "radial"})")) {
        EXPECT_GE(vertex.corner.position.x, 539.9f);
        EXPECT_GE(vertex.corner.position.y, 959.9f);
    }
}

TEST_F(GraphicTest, TagsStyleLettersAndAnythingElseStaysText) {
    // The bold tag closes before the color tag that was opened inside it, so tags may overlap
    // without being nested.
    const std::vector<Letter> letters = ReadLetters("<b>é<color=#FF0000>b</b></color>c", true);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].character, U'é');
    EXPECT_TRUE(letters[0].bold && !letters[0].color);
    EXPECT_EQ(letters[1].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(!letters[2].bold && !letters[2].color);

    // An unknown tag, a closing tag with nothing open and a tag cut short are all kept as letters.
    EXPECT_THAT(Lines("1 < 2 <x> </color> <b", INFINITY), ElementsAre("1 < 2 <x> </color> <b"));
    // With tags turned off, the three characters of the tag are letters themselves.
    EXPECT_EQ(ReadLetters("<b>", false).size(), 3u);
}

TEST_F(GraphicTest, LinesBreakAtSpacesFeedsAndInsideOverlongWords) {
    const float fourLetters = 4 * Font::Advance(U'o');
    // Two feeds in a row leave an empty line. The word of six letters is too long for any line and
    // is cut after the fourth.
    EXPECT_THAT(Lines("oo ooo\n\noooo oooooo", fourLetters), ElementsAre("oo", "ooo", "", "oooo", "oooo", "oo"));
    // Even with no width at all a line takes one letter, so breaking always moves forward.
    EXPECT_THAT(Lines("oo", 0), ElementsAre("o", "o"));
}

TEST_F(GraphicTest, TextShrinksOnlyAsFarAsItMust) {
    for (const std::string wrap : {"false", "true"}) {
        const Handle<Text> text =
            Spawn(R"({"components": {"Text": {"size": 50, "wrap": )" + wrap + "}}}")->GetComponent<Text>();
        text->SetText("Go");
        EXPECT_EQ(text->FittedSize({200, 100}), 50);

        text->SetText("A good deal more than there is room for");
        // The text has to shrink to fit, but the lower bound on the width shows that it does not
        // shrink much further than needed. Only wrapped text can fill more than half the height.
        const Vector2 size = text->ContentSize({200, 100});
        EXPECT_LE(size.x, 200.01f);
        EXPECT_LE(size.y, 100.01f);
        EXPECT_GT(size.x, 140);
        EXPECT_EQ(size.y > 50, wrap == "true");
    }
}

TEST_F(GraphicTest, EveryOutlineLiesUnderEveryFace) {
    std::vector<float> edges;
    const auto corners = Draw(R"("Text": {"text": "a b", "lettering": {"outline": 0.125}})");
    for (size_t i = 0; i < corners.size(); i += 4)
        edges.push_back(corners[i].edge);
    // The space draws nothing, so two letters give four quads. Quads drawn later lie on top, so
    // both outlines have to come before both faces, or the outline of b could cover the face of a.
    EXPECT_THAT(edges, ElementsAre(0.25f, 0.25f, 0.5f, 0.5f));
}

TEST_F(GraphicTest, AFullGlyphPageIsFollowedByAnother) {
    const auto firstPage = Font::Picture(U'A').page;
    // These are 320 characters, more than the rest of the first page can take.
    for (char32_t character = 0xC0; character < 0x200; ++character)
        ASSERT_TRUE(Font::Picture(character).page);
    EXPECT_NE(Font::Picture(0x1FF).page, firstPage);
    // A glyph placed earlier keeps its page when a new one is begun.
    EXPECT_EQ(Font::Picture(U'A').page, firstPage);
    // A character that the font lacks is as wide as a question mark.
    EXPECT_EQ(Font::Advance(U'你'), Font::Advance(U'?'));
}

} // namespace
