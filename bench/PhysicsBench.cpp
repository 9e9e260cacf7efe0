/*
 * Builds a heap of blobs with a runner in it, then times one physics step together with the three
 * overlap queries made before it. The clones and the runner all hang under the heap object, so
 * destroying that one object clears the run.
 */
#include "Timing.h"
#include "platform/Engine.h"
#include "platform/content/Fields.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr float STEP = 0.02f;

/// A runner, probing at foot, waist and head, pushes along a heap of that many overlapping blobs.
void PhysicsStep(benchmark::State& state) {
    Engine::RegisterComponents();
    const Handle<SceneObject> heap = Template("Showcase/BlobHeap").Instantiate();
    const Handle<SceneObject> blob = heap->Find("Blob"), runner = heap->Find("Runner");
    Random random;
    // Starts at 1 because the heap already brings one blob: an argument of 2000 adds 1999 clones.
    for (int i = 1; i < state.range(0); ++i)
        Instantiate(*blob, {0, random.Range(0.0f, 2.0f), random.Range(0.0f, 100.0f)}, {}, heap);

    const LayerMask blobs = LayerMask::Of({"Globule"});
    const Handle<RigidBody> body = runner->GetComponent<RigidBody>();
    std::array<Handle<Collider>, 16> touched;
    TimeEach(state, [&] {
        for (const float height : {0.2f, 1.0f, 1.8f})
            benchmark::DoNotOptimize(
                Physics::OverlapSphere(runner->Position() + Vector3{0, height, 0.5f}, 0.3f, touched, blobs));
        // Set again before every step, so contacts cannot bring the runner to rest: it asks for 5
        // * 0.02 = 0.1 units a step. The vertical speed is left to the simulation.
        body->SetVelocity({0, body->Velocity().y, 5});
        Physics::Step(STEP);
    });
    heap->DestroyNow();
}

BENCHMARK(PhysicsStep)->Arg(2000)->Apply(Steps);

} // namespace
