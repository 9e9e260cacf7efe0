/*
 * Checks how palettes reach the materials of a scene, and which pipeline and water a device gets
 * for its graphics memory. The first test spawns a small world with two palettes and repaints it
 * after a change of level. The second boots the game once on each side of the memory threshold.
 */
#include "game/palettes/ProjectPaletteManager.h"
#include "game/palettes/ReColour.h"
#include "gameplay/progress/GameProgressManager.h"
#include "platform/content/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/SpriteRenderer.h"
#include "support/app/AppTest.h"

namespace {

using PaletteTest = AppTest;

TEST_F(PaletteTest, EachLevelIsPaintedWithThePaletteOfItsTurn) {
    Boot();
    // The two palettes differ in every value checked below, so that a part left with the first one
    // shows.
    Spawn(R"({"template": "Worlds/Palettes/Manager", "components": {"ProjectPaletteManager": {"projectPalettes": [
        {"terrainColor": "#00FF00", "skyMaterial": {"hazeEnd": 100}, "waterMaterial": {"gloss": 1}},
        {"terrainColor": "#0000FF", "skyMaterial": {"hazeEnd": 200}, "waterMaterial": {"gloss": 0.5}}]}}})");
    WriteAsset("Own.json", "{}");
    WriteAsset("Shared.json", "{}");
    // The null entry must be passed over, and "." stands for the object itself.
    const auto terrain = Spawn(R"({"components": {"SpriteRenderer": {}, "MeshRenderer": {"material": "Own"},
        "ReColour": {"meshRenderers": [null, "."], "skinnedMeshRenderers": ["Skin"]}},
        "children": [{"name": "Skin", "components": {"MeshRenderer": {"material": "Shared"}}}]})");
    const auto sea = Template("Worlds/Shared/Sea").Instantiate()->GetComponent<MeshRenderer>();
    RunFrames();
    EXPECT_EQ(terrain->GetComponent<MeshRenderer>()->SharedMaterial()->color, (Color{0, 1, 0}));

    // With two palettes, level 3 is expected to get the second, as 3 % 2 is 1.
    NuGameplay::GameProgressManager::Instance()->OverrideLevel(3);
    ReColour::SendRecolour();
    const Color blue{0, 0, 1};
    EXPECT_EQ(terrain->GetComponent<MeshRenderer>()->SharedMaterial()->color, blue);
    EXPECT_EQ(terrain->GetComponent<SpriteRenderer>()->GetColor(), blue);
    // The skinned renderer's asset is itself recoloured, while the mesh renderer above turns blue
    // and leaves its asset "Own" white.
    EXPECT_EQ(LoadAsset<Material>("Shared")->color, blue);
    EXPECT_EQ(LoadAsset<Material>("Own")->color, Color::WHITE);
    EXPECT_EQ(Graphics::Sky()->hazeEnd, 200);
    EXPECT_EQ(sea->SharedMaterial()->gloss, 0.5f);
}

class PipelineChoiceTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(PipelineChoiceTest, OnlyADeviceBelowTheThresholdGetsTheLowEndPipelineAndWater) {
    Configure({{"graphicsMemoryMb", GetParam()}});
    // Neither case expects 2 samples, so the boot must have made the choice.
    Graphics::SetPipeline({.samples = 2});
    BootGame();
    const bool lowEnd = GetParam() < 512;
    EXPECT_EQ(Graphics::Pipeline().samples, lowEnd ? 1 : 4);

    // A copy, so that clearing a material below leaves the manager's palette as it was.
    ProjectPalette palette = *ProjectPaletteManager::Instance()->GetPalette(0);
    EXPECT_EQ(palette.GetMaterial(PaletteLocation::WATER),
              lowEnd ? palette.lowEndWaterMaterial : palette.waterMaterial);
    // Without low-end water, even the device with 511 must fall back to the ordinary one.
    palette.lowEndWaterMaterial = nullptr;
    EXPECT_EQ(palette.GetMaterial(PaletteLocation::WATER), palette.waterMaterial);
}

// The two values next to the threshold: 511 is below it, and 512 is not.
INSTANTIATE_TEST_SUITE_P(GraphicsMemory, PipelineChoiceTest, testing::Values(511, 512));

} // namespace
