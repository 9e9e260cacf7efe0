/*
 * Spawns small scenes from JSON, lets them run and compares poses, velocities and contacts with
 * values that follow from the shapes' dimensions. The fixture's helpers share one frame of
 * reference: the ground's top is y = 0, a runner's position is that of its feet, and a blob's
 * scale is its diameter. Contacts reach a test through ContactLog, whose callbacks fill it while
 * the simulation advances. Queries such as Raycast are instead asked between frames, and have to
 * reflect changes made since the last one.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace {

// The empty description leaves gMock to build one from the matcher's name and arguments; the
// listener adds the actual coordinates to a failure. A distance equal to the tolerance still
// matches.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
    return Vector3::Distance(arg, expected) <= tolerance;
}

// Holds names rather than handles, so the lists stay readable after the other object is gone.
// `normal` is overwritten by each collision and so belongs to the latest.
struct ContactLog : Component {
    void OnTriggerEnter(Collider& other) override { entered.push_back(other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionEnter(const Collision& collision) override {
        collided.push_back(collision.other.Object().Name());
        normal = collision.normal;
    }

    std::vector<std::string> entered;
    std::vector<std::string> collided;
    int stays = 0;
    Vector3 normal;
};

class PhysicsTest : public EngineTest {
protected:
    // A height of 2 centred on y = -1 puts the top face at y = 0. Along z it reaches from -200 to
    // 200, so a runner placed at z = 150 still has ground below it.
    Handle<SceneObject> SpawnGround() {
        return Spawn(R"({"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "scale": [40, 2, 400],
                         "components": {"BoxCollider": {}}})");
    }

    // The capsule's centre is 1 above the object's origin and its lowest point is at the origin,
    // so a runner at rest on the ground has y = 0.
    Handle<SceneObject> SpawnRunner(Vector3 position) {
        const Handle<SceneObject> runner = Spawn(R"({"name": "Runner", "layer": "Character", "components": {
            "RigidBody": {"turnAxes": 0}, "CapsuleCollider": {"radius": 0.4, "centre": [0, 1, 0]}}})");
        runner->SetPosition(position);
        return runner;
    }

    // Being kinematic, a blob stays where it is put and pushes others without being pushed. At
    // scale 2 its surface is 1 from its centre.
    Handle<SceneObject> SpawnBlob(Vector3 position, float scale) {
        const Handle<SceneObject> blob = Spawn(R"({"name": "Blob", "layer": "Globule", "components": {
            "RigidBody": {"kinematic": true}, "SphereCollider": {}}})");
        blob->SetPosition(position);
        blob->SetLocalScale(Vector3::ONE * scale);
        return blob;
    }
};

TEST_F(PhysicsTest, SphereGrowingFromNothingFiresAStaticTriggerOnce) {
    const auto log = Spawn(R"({"layer": "FoamSensor", "components": {"BoxCollider": {"trigger": true}}})")
                         ->AddComponent<ContactLog>();
    const Handle<SceneObject> blob = SpawnBlob({0, 0, 1}, 0);
    for (int frame = 0; frame <= 40; ++frame) {
        // The box reaches to z = 0.5 and the blob sits at z = 1 with a radius of 0.025 * frame, so
        // they touch at frame 20. This check precedes the growth of its own frame: at frame 20 the
        // largest radius simulated is 0.475, which must not have fired yet.
        EXPECT_TRUE(frame > 20 || log->entered.empty());
        blob->SetLocalScale(Vector3::ONE * (0.05f * frame));
        RunFrames();
    }
    EXPECT_THAT(log->entered, testing::ElementsAre("Blob"));
    EXPECT_GT(log->stays, 10);

    // This blob appears inside the box and never crosses its surface, yet has to be reported. The
    // runner's capsule runs through the box as well, from y = -1 to 1, but its layer keeps it out
    // of the log.
    SpawnBlob({}, 0.1f);
    SpawnRunner({0, -1, 0});
    RunFrames(3);
    EXPECT_THAT(log->entered, testing::ElementsAre("Blob", "Blob")) << "born inside fires; another layer does not";
}

TEST_F(PhysicsTest, CapsuleRestsOnTheGroundAtLongAndShortSteps) {
    SpawnGround();
    for (const float step : {0.02f, 0.003f}) {
        Time::SetPhysicsStep(step);
        const Handle<SceneObject> runner = SpawnRunner({0, 1, 150});
        const auto log = runner->AddComponent<ContactLog>();
        RunSeconds(3);
        EXPECT_THAT(runner->Position(), IsNear((Vector3{0, 0, 150}), 0.02f)) << step;
        EXPECT_THAT(runner->GetComponent<RigidBody>()->Velocity(), IsNear(Vector3::ZERO, 0.02f));
        // Exactly one entry: a body lying on the ground must not be reported as arriving again,
        // however many steps the three seconds are cut into.
        EXPECT_THAT(log->collided, testing::ElementsAre("Ground"));
        EXPECT_THAT(log->normal, IsNear(Vector3::UP, 0.01f));
        // Removed at once, because the next pass puts its own runner in the same place and expects
        // to meet nothing but the ground.
        runner->DestroyNow();
    }
}

TEST_F(PhysicsTest, SwellingSphereLiftsABodyWithoutFlingingIt) {
    SpawnGround();
    Time::SetPhysicsStep(0.003f);
    const Handle<SceneObject> runner = SpawnRunner({});
    const Handle<SceneObject> blob = SpawnBlob({}, 0.1f);
    for (int frame = 1; frame <= 30; ++frame) {
        // The scale reaches 2 at frame 10 and stays there, leaving 20 frames in which the body may
        // settle. The sphere's top is then at y = 1, where the runner's feet must end; the limit
        // of 1.05 inside the loop catches an overshoot on the way.
        blob->SetLocalScale(Vector3::ONE * std::min(0.2f * frame, 2.0f));
        RunFrames();
        EXPECT_LT(runner->Position().y, 1.05f);
    }
    EXPECT_NEAR(runner->Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, QueriesSeeWhatHasJustMovedAndPassOverTriggersAndOtherLayers) {
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const Handle<SceneObject> blob = SpawnBlob({}, 2);
    blob->SetParent(parent);
    RunFrames(2);
    // No frame runs after this move, and it is the parent that moves, so the queries below must
    // bring the child's collider up to date themselves. A stale pose would let the first of them
    // find the blob at the origin.
    parent->SetPosition({0, 0, 10});
    std::array<Handle<Collider>, 3> found;
    EXPECT_EQ(Physics::OverlapSphere({}, 1, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8.8f}, 0.3f, found), 1);
    // The point is about 1.27 from the blob's centre, more than the two radii together, 1 + 0.2,
    // although it lies within the box around the blob.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.9f, 9.1f}, 0.2f, found), 0) << "inside the bounds, outside the sphere";
    // The blob's centre is 10 away and its radius is 1, so the ray meets it at 9, and one of
    // length 8.9 falls short.
    EXPECT_FLOAT_EQ(Physics::Raycast({}, Vector3::FORWARD, 20).value().distance, 9);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::FORWARD, 8.9f));
    EXPECT_FALSE(Physics::Raycast({}, Vector3::FORWARD, 20, LayerMask::Of({"Ground"})));

    for (int i = 0; i < 4; ++i)
        SpawnBlob({0, 5, 0}, 1);
    // Four blobs overlap here, but the count returned stops at the three places that `found` has.
    EXPECT_EQ(Physics::OverlapSphere({0, 5, 0}, 1, found), 3);

    blob->GetComponent<Collider>()->SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::FORWARD, 20));
    blob->GetComponent<Collider>()->SetTrigger(false);
    blob->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({}, Vector3::FORWARD, 20));
    blob->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({}, Vector3::FORWARD, 20));
}

TEST_F(PhysicsTest, EveryShapeFollowsItsObjectsPoseAndScale) {
    // Each reaches 1 along its own +z, which the object turns to +x and doubles.
    const std::string corners = R"("vertices": [[-1, -1, 1], [1, -1, 1], [0, 2, 1], [0, 0, -1]])";
    // The sphere gets its reach from 0.25 + 0.75. The meshes have their front triangle at z = 1
    // with its centroid on the axis, so the ray meets the middle of the face rather than an edge.
    const std::string shapes[] = {
        R"("BoxCollider": {"size": [1, 1, 2]})",
        R"("SphereCollider": {"centre": [0, 0, 0.25], "radius": 0.75})",
        R"("CapsuleCollider": {"axis": "Z"})",
        R"("MeshCollider": {"convex": true, )" + corners + "}",
        R"("MeshCollider": {"triangles": [0, 1, 2], )" + corners + "}",
    };
    for (const std::string& shape : shapes) {
        SCOPED_TRACE(shape);
        const auto object =
            Spawn(R"({"position": [0, 3, 0], "rotation": [0, 90, 0], "scale": 2, "components": {)" + shape + "}}");
        const RayHit hit = Physics::Linecast({5, 3, 0}, {0, 3, 0}).value();
        EXPECT_THAT(hit.point, IsNear((Vector3{2, 3, 0}), 0.02f));
        EXPECT_THAT(hit.normal, IsNear(Vector3::RIGHT, 0.02f));
        EXPECT_THAT(hit.collider->ClosestPoint({5, 3, 0}), IsNear((Vector3{2, 3, 0}), 0.02f));
        EXPECT_FALSE(Physics::Linecast({0, 3, 0}, {-9, 3, 0})) << "from inside";

        // With radius 1 the blob reaches down to x = 1.75, which is 0.25 past the surface at x =
        // 2. The result is the shift that takes the first collider out of the second. At x = 3.2 a
        // gap of 0.2 remains.
        const Handle<SceneObject> blob = SpawnBlob({2.75f, 3, 0}, 2);
        EXPECT_THAT(Physics::Penetration(*blob->GetComponent<Collider>(), *hit.collider).value(),
                    IsNear((Vector3{0.25f, 0, 0}), 0.02f));
        blob->SetPosition({3.2f, 3, 0});
        EXPECT_FALSE(Physics::Penetration(*blob->GetComponent<Collider>(), *hit.collider));
        blob->DestroyNow();
        object->DestroyNow();
    }
}

TEST_F(PhysicsTest, ForcesAnswerToMassFrameAndKinematicState) {
    const auto object = Spawn(R"({"rotation": [0, 90, 0], "components": {
        "RigidBody": {"mass": 2, "useGravity": false, "angularDrag": 0}, "BoxCollider": {}}})");
    const Handle<RigidBody> body = object->GetComponent<RigidBody>();
    // The impulse of 4 over a mass of 2 gives 2, along the object's own z, which is the world's
    // +x. The velocity change of 1 ignores mass.
    body->AddRelativeForce({0, 0, 4}, ForceMode::Impulse);
    body->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    // A plain force acts for one step and is then forgotten: 100 * 0.02 / 2 = 1, where acting
    // through all five frames would give 5.
    body->AddForce({0, 0, 100});
    // A unit cube of mass 2 has a moment of inertia of 2 / 6, so this impulse of 1 turns it at 3
    // radians a second. After 0.1 s that adds about 17 degrees to the initial 90.
    body->AddTorque({0, 1, 0}, ForceMode::Impulse);
    RunFrames(5, 0.02f);
    EXPECT_THAT(body->Velocity(), IsNear((Vector3{2, 1, 1}), 1e-4f));
    EXPECT_THAT(body->AngularVelocity(), IsNear((Vector3{0, 3, 0}), 1e-3f));
    EXPECT_GT(object->EulerAngles().y, 100);

    body->SetKinematic(true);
    const Vector3 frozen = object->Position();
    // An impulse given while the body is kinematic must neither move it nor be saved up: the
    // velocity is exactly zero once it is dynamic again, with nothing left from before the switch
    // either.
    body->AddForce({9, 9, 9}, ForceMode::Impulse);
    RunFrames(5);
    EXPECT_EQ(object->Position(), frozen);
    body->SetKinematic(false);
    EXPECT_EQ(body->Velocity(), Vector3::ZERO);
}

TEST_F(PhysicsTest, BodyWithItsColliderOffFallsThroughAndATeleportHolds) {
    SpawnGround();
    const Handle<SceneObject> runner = SpawnRunner({});
    RunSeconds(0.5f);
    runner->SetPosition({0, 0, 30});
    RunSeconds(0.5f);
    EXPECT_THAT(runner->Position(), IsNear((Vector3{0, 0, 30}), 0.02f));
    runner->GetComponent<Collider>()->SetEnabled(false);
    RunSeconds(1);
    // One second of free fall covers about 4.9 units, so the body still feels gravity without its
    // collider.
    EXPECT_LT(runner->Position().y, -4);
}

TEST_F(PhysicsTest, JointedLimbsCollapseTogetherWithinTheirLimits) {
    SpawnGround();
    const auto hips = Spawn(R"({"name": "Hips", "layer": "Ragdoll", "position": [0, 3, 0], "rotation": [30, 0, 10],
        "components": {"RigidBody": {"kinematic": true}, "SphereCollider": {"radius": 0.3}},
        "children": [{"name": "Leg", "layer": "Ragdoll", "position": [0, -0.3, 0], "components": {
            "RigidBody": {"kinematic": true}, "CapsuleCollider": {"radius": 0.1, "height": 1, "centre": [0, -0.5, 0]},
            "RagdollJoint": {"connectedBody": "..", "axis": [0, -1, 0], "swingLimit": 30}}}]})");
    const SceneObject& leg = hips->Child(0);
    // The second fall shows that limbs can be frozen, lifted back and released again with the
    // joint still holding.
    for (int fall = 0; fall < 2; ++fall) {
        for (const Handle<RigidBody>& body : hips->GetComponentsInChildren<RigidBody>())
            body->SetKinematic(false);
        RunSeconds(3);
        EXPECT_NEAR(hips->Position().y, 0.3f, 0.05f);
        EXPECT_THAT(leg.LocalPosition(), IsNear((Vector3{0, -0.3f, 0}), 0.05f));
        // The swing limit is 30 degrees; the rest is slack for the solver.
        EXPECT_LT(Vector3::Angle(hips->Up(), leg.Up()), 36);
        for (const Handle<RigidBody>& body : hips->GetComponentsInChildren<RigidBody>())
            body->SetKinematic(true);
        hips->SetPosition({0, 3, 0});
    }
}

TEST_F(PhysicsTest, SameInputGivesTheSameSimulation) {
    const auto simulate = [this] {
        const Handle<SceneObject> root = SceneObject::Create("Root");
        SpawnGround()->SetParent(root);
        for (int i = 0; i < 12; ++i)
            SpawnBlob({0, 0.15f * i - 0.65f, 2 + 0.4f * i}, 1.5f)->SetParent(root);
        const Handle<SceneObject> runner = SpawnRunner({});
        runner->SetParent(root);
        for (int step = 0; step < 150; ++step) {
            // Added anew before each step, since a force lasts for one step only.
            runner->GetComponent<RigidBody>()->AddForce({0, 9, 20});
            Physics::Step(0.02f);
        }
        const Vector3 end = runner->Position();
        // Clears the scene, so that the second run starts with none of the first one's bodies.
        root->DestroyNow();
        return end;
    };
    const Vector3 first = simulate();
    // Makes sure the runner got in among the spheres; two runs that went nowhere would be equal
    // too.
    EXPECT_GT(first.z, 3);
    EXPECT_EQ(simulate(), first);
}

} // namespace
