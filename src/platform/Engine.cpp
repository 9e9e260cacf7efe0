/*
 * Drives the program one frame at a time. `RunFrame` first delivers life-cycle changes, which can
 * end the frame right there, and then sets the clock before anything reads `Time`. Requests, scene
 * loading and input come ahead of the components' own turns; animation, late work and drawing
 * follow. Waiting routines resume at three points: inside a physics step, after the ordinary
 * updates and after presenting.
 */
#include "platform/Engine.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/Voice.h"
#include "platform/content/ComponentTypes.h"
#include "platform/device/LifeCycle.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/Physics.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/internal/RunningRoutine.h"
#include "platform/scene/internal/World.h"
#include "platform/sdk/StandIn.h"
#include "platform/sdk/ads/TestAd.h"
#include "platform/ui/Canvases.h"
#include "platform/video/VideoPlayer.h"
#include "platform/window/Window.h"

namespace {

// May run several steps in a frame or none, as `Time::BeginStep` decides.
void RunPhysicsSteps(World& world) {
    while (Time::BeginStep()) {
        world.RunPhysicsStep();
        Physics::Step(Time::Delta());
        RunningRoutine::ResumeAll(Wait::Phase::PhysicsStep);
        Time::EndStep();
    }
}

} // namespace

void Engine::RegisterComponents() {
    Canvases::RegisterComponents();
    ComponentTypes::Register<TestAd, Animator, Timeline, VideoPlayer>();
    Physics::RegisterComponents();
    Graphics::RegisterComponents();
}

void Engine::RunFrame(float realDelta) {
    LifeCycle::Deliver();
    if (LifeCycle::IsPaused())
        return HttpClient::Advance(); // What was sent on the way into the background still goes out.

    World& world = World::Get();
    Time::BeginFrame(realDelta);
    HttpClient::Poll();
    StandIn::Poll();
    Scenes::LoadPending();
    Input::BeginFrame();
    Canvases::DispatchPointer();

    world.RunStarts();
    RunPhysicsSteps(world);
    world.RunFrame();
    RunningRoutine::ResumeAll(Wait::Phase::Frame);

    // Clips pose after the ordinary updates and before the late ones, so late code can read or
    // adjust this frame's pose.
    Animator::AdvanceAll();
    world.RunLateFrame();
    Voice::AdvanceAll(realDelta);
    Window::Present();

    RunningRoutine::ResumeAll(Wait::Phase::EndOfFrame);
    world.EndFrame();
}
