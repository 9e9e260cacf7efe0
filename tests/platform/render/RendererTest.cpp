/*
 * Checks camera projection, material sharing, the choice of what to draw and the particle count,
 * by numbers rather than by pixels. Scenes are spawned from JSON and, where needed, the screen
 * size is set directly. Collect yields a DrawList that can be inspected, and emitters are advanced
 * by running frames.
 */
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "platform/window/Screen.h"
#include "support/EngineTest.h"

namespace {

using RendererTest = EngineTest;

TEST_F(RendererTest, FromThePlusXSideForwardRunsToTheRightOfTheScreen) {
    Screen::SetSize(500, 1000);
    const auto camera =
        Spawn(R"({"position": [10, 0, 0], "rotation": [0, -90, 0], "components": {"Camera": {"fieldOfView": 90}}})")
            ->GetComponent<Camera>();
    ASSERT_EQ(Camera::Main(), camera);
    // The camera looks along -x with +z on its right. At depth 10 the view is 10 high and, with an
    // aspect of 0.5, 5 wide to each side. So z = 5 is the right edge, x = 500, and y = 5 is three
    // quarters up, 750.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({0, 5, 5}), {500, 750, 10}), 0.01f);
    // A negative z marks a point behind the camera.
    EXPECT_LT(camera->WorldToViewportPoint({20, 0, 0}).z, 0);

    // The viewport is now 500 by 500 pixels and starts at y = 250, so a point at the top of the
    // view lands at 250 + 500 = 750.
    camera->SetViewport({0, 0.25f, 1, 0.5f});
    EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({0, 10, 0}), {250, 750, 10}), 0.01f);
    const Vector3 point{-3, 2, 1};
    EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 0.001f);

    camera->Object().DestroyNow();
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RendererTest, ATallScreenKeepsTheSidesOfTheMinimumAspectAndAWideOneItsHeight) {
    const auto camera =
        Spawn(R"({"components": {"Camera": {"fieldOfView": 90, "minAspect": 0.5}}})")->GetComponent<Camera>();
    const Vector3 side{5, 0, 10}, top{0, 10, 10};
    struct Size {
        int width, height;
        Vector3 side, top;
    };
    // At depth 10 the half-height is 10 and the half-width 5 at the minimum aspect. The 500x1500
    // screen keeps the half-width, so its half-height grows to 15 and `top` falls to 0.5 + 10 / 30
    // = 5/6. The 750x1000 one keeps the height and widens to 7.5, which moves `side` to 5/6.
    for (const Size size :
         {Size{500, 1000, {1, 0.5f, 10}, {0.5f, 1, 10}}, Size{500, 1500, {1, 0.5f, 10}, {0.5f, 5.0f / 6, 10}},
          Size{750, 1000, {5.0f / 6, 0.5f, 10}, {0.5f, 1, 10}}}) {
        Screen::SetSize(size.width, size.height);
        EXPECT_LT(Vector3::Distance(camera->WorldToViewportPoint(side), size.side), 1e-4f) << size.height;
        EXPECT_LT(Vector3::Distance(camera->WorldToViewportPoint(top), size.top), 1e-4f) << size.height;
        EXPECT_LT(Vector3::Distance(camera->ViewportToWorldPoint(size.top), top), 1e-3f) << size.height;
    }
}

TEST_F(RendererTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    WriteAsset("Green.json", R"({"color": "#00FF00"})");
    const char* box = R"({"components": {"MeshRenderer": {"mesh": "box", "material": "Green"}}})";
    const auto first = Spawn(box)->GetComponent<MeshRenderer>(), second = Spawn(box)->GetComponent<MeshRenderer>();
    EXPECT_EQ(first->SharedMaterial(), second->SharedMaterial());
    first->OwnMaterial()->color = Color::BLACK;
    // Asking again must return the copy already made, with its change, and not a fresh one.
    EXPECT_EQ(first->OwnMaterial()->color, Color::BLACK);
    EXPECT_EQ(second->SharedMaterial()->color, (Color{0, 1, 0, 1}));
}

TEST_F(RendererTest, OnlyWhatIsSeenOrShadesItIsListedAndFarShapesAreCoarse) {
    Spawn(R"({"components": {"Camera": {}}})");
    const auto ballAt = [this](Vector3 position) {
        const auto ball = Spawn(R"({"components": {"MeshRenderer": {"mesh": "sphere"}}})");
        ball->SetPosition(position);
        return ball;
    };
    // Renderers destroyed before the list is collected must leave nothing behind in it.
    for (int i = 0; i < 5; ++i)
        ballAt({0, 0, 6})->DestroyNow();
    ballAt({0, 0, 5});
    ballAt({0, 0, 7})->SetActive(false);
    ballAt({0, 0, 100});
    ballAt({0, 18, 12});
    ballAt({0, 0, -100});

    DrawList list;
    Graphics::Collect(list);
    // The balls at z = 5 and z = 100 are in view, the farther with fewer indices. The inactive one
    // and the one behind the camera are left out.
    ASSERT_EQ(list.solids.size(), 2u);
    EXPECT_GT(list.solids[0].geometry->indices.size(), list.solids[1].geometry->indices.size());
    ASSERT_EQ(list.casters.size(), 2u);
    // This ball is above the view, so it is no solid, but its shadow may still fall into it.
    EXPECT_EQ(list.casters[1].pose.origin.y, 18);
}

TEST_F(RendererTest, AnEmitterBurstsStreamsAndLetsItsParticlesLiveOnAfterAStop) {
    const auto emitter = Spawn(R"({"components": {"ParticleEmitter": {"burst": 10, "rate": 60, "lifetime": 2}}})")
                             ->GetComponent<ParticleEmitter>();
    RunFrames(30);
    // Play on an emitter already playing must change nothing: a second burst would give 80, a
    // restart 40. One second of streaming gives 10 + 60 = 70.
    emitter->Play();
    RunFrames(30);
    EXPECT_NEAR(emitter->ParticleCount(), 70, 1);

    emitter->Stop();
    Time::SetScale(0);
    // Longer than the lifetime of 2, so particles that aged while time stands still would be gone.
    RunSeconds(3);
    EXPECT_NEAR(emitter->ParticleCount(), 70, 1);
    Time::SetScale(1);
    // Just over one lifetime, enough for even the youngest particle to die, with none added since
    // the stop.
    RunSeconds(2.1f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

} // namespace
