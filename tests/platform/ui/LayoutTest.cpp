/*
 * Checks where layout puts rectangles on the screen, from anchors and pivots up to columns, rows
 * and grids. `Show` spawns children on a canvas of 1000 by 2000 units, and `Bounds` finds one by
 * name and gives its screen rectangle as rounded text. Positions count from the bottom left with y
 * upwards. Tests then change the screen size or an object and read the bounds again, which must
 * follow at once, with no frame run between.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/layout/Placement.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"
#include "support/Pointer.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() { Screen::SetSize(1000, 2000); }

    /// One canvas unit is one pixel.
    Handle<SceneObject> Show(const std::string& children) {
        return Spawn(R"({"components": {"Canvas": {"reference": [1000, 2000]}}, "children": [)" + children + "]}");
    }

    static std::string Bounds(std::string_view name) {
        const Rect bounds = Placement::Of(*FindOnScreen(name)).ScreenBounds();
        return fmt::format("{},{} {}x{}", std::lround(bounds.x), std::lround(bounds.y), std::lround(bounds.width),
                           std::lround(bounds.height));
    }
};

TEST_F(LayoutTest, AnchorsPivotsAndTransformsPlaceARectangle) {
    // For the top right case the corner is (1000, 2000), the offset puts the centre at (940,
    // 1930), and half the size off that gives 890,1880. For an axis that is filled, the size is
    // added to the parent's, so -100 leaves 900 of 1000. In the last case the pivot stays at (500,
    // 1000) while the quarter turn sends the length of 100 upwards and the height of 40 to the
    // left.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {})", "0,0 1000x2000"},
        {R"("components": {"UIRect": {"size": 100}})", "450,950 100x100"},
        {R"("components": {"UIRect": {"anchor": "top-right", "pos": [-60, -70], "size": 100}})", "890,1880 100x100"},
        {R"("components": {"UIRect": {"anchor": "fill", "size": [-100, -200]}})", "50,100 900x1800"},
        {R"("components": {"UIRect": {"anchor": "fill-top", "size": [0, 80], "pivot": [0, 1]}})", "0,1920 1000x80"},
        {R"("position": [10, 20, 0], "scale": 2, "components": {"UIRect": {"size": 100}})", "410,920 200x200"},
        {R"("rotation": [0, 0, 90], "components": {"UIRect": {"size": [100, 40], "pivot": 0}})", "460,1000 40x100"},
    };
    for (const auto& [members, expected] : cases) {
        const Handle<SceneObject> canvas = Show(R"({"name": "It", )" + members + "}");
        EXPECT_EQ(Bounds("It"), expected) << members;
        canvas->DestroyNow();
    }
}

TEST_F(LayoutTest, TheReferenceAreaAlwaysFitsAndTheScreenAnchorIgnoresItsParent) {
    const Handle<Canvas> canvas = Show(R"({"name": "Panel", "components": {"UIRect": {"size": [1000, 100]}},
        "children": [{"name": "Dim", "components": {"UIRect": {"anchor": "screen"}}}]})")
                                      ->GetComponent<Canvas>();
    // The smaller of 750/1000 and 1000/2000 sets the scale, so a unit is half a pixel and the
    // canvas grows to 1500 units across. The panel is then 500 pixels wide and starts at (750 -
    // 500) / 2 = 125.
    Screen::SetSize(750, 1000);
    EXPECT_EQ(canvas->Size(), (Vector2{1500, 2000}));
    EXPECT_EQ(Bounds("Panel"), "125,475 500x50");
    // Now the width is the tighter side, again with half a pixel to the unit, and the spare room
    // goes to the height: 1400 / 0.5 = 2800.
    Screen::SetSize(500, 1400);
    EXPECT_EQ(canvas->Size(), (Vector2{1000, 2800}));
    // A child sized by its parent would shrink along with it, but one with the screen anchor must
    // still cover the screen.
    FindOnScreen("Panel")->SetLocalScale(Vector3::ONE * 0.5f);
    EXPECT_EQ(Bounds("Dim"), "0,0 500x1400");
}

TEST_F(LayoutTest, AColumnClosesUpAndItsPanelFollows) {
    Show(R"({"name": "Panel",
        "components": {"UIRect": {"size": [400, 0], "fit": "height"}, "Layout": {"spacing": 10, "padding": 20}},
        "children": [
            {"name": "A", "components": {"UIRect": {"size": 100}}},
            {"name": "Badge", "components": {"UIRect": {"size": 30, "anchor": "top", "floating": true}}},
            {"name": "B", "components": {"UIRect": {"anchor": "fill-x", "size": [0, 50]}}}]})");
    // The height is 20 + 100 + 10 + 50 + 20 = 200, centred on y = 1000. A starts 20 below the top
    // edge at 1100, and B follows after a gap of 10.
    EXPECT_EQ(Bounds("Panel"), "300,900 400x200");
    EXPECT_EQ(Bounds("A"), "450,980 100x100");
    EXPECT_EQ(Bounds("B"), "320,920 360x50");
    // A floating child takes no room in the column and is placed by its own anchor, here centred
    // on the panel's top edge.
    EXPECT_EQ(Bounds("Badge"), "485,1085 30x30");

    FindOnScreen("A")->SetActive(false);
    // The hidden child takes its gap with it: 20 + 50 + 20 = 90.
    EXPECT_EQ(Bounds("Panel"), "300,955 400x90");
    EXPECT_EQ(Bounds("B"), "320,975 360x50");
}

TEST_F(LayoutTest, RowsShareTheirLengthAndGridsWrap) {
    const std::string cells = R"("children": [{"components": {"UIRect": {"size": 100}}},
        {"components": {"UIRect": {"size": 100}}}, {"name": "Third", "components": {"UIRect": {"size": 100}}}])";
    Show(R"({"name": "Row", "components": {"Layout": {"direction": "row", "expand": true, "spacing": 50}}, )" + cells +
         R"(}, {"name": "Grid", "components": {"Layout": {"direction": "grid", "columns": 2, "spacing": 20}}, )" +
         cells + "}");
    // Two gaps of 50 leave 900 of the row's 1000, so 300 for each cell. The third share runs from
    // 700 to 1000 and its cell sits in the middle of it.
    EXPECT_EQ(Bounds("Row/Third"), "800,950 100x100");
    // Two columns and two rows of 100 with a gap of 20 make a block of 220, centred from 390 to
    // 610 across. The third cell starts the second row, at the left and not centred.
    EXPECT_EQ(Bounds("Grid/Third"), "390,890 100x100");
}

} // namespace
