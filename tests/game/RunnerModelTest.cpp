/*
 * Checks runner models in motion. One test poses each cosmetic in a list of animation states and
 * measures its right hand against the gun, the other hands a model from its animator to physics
 * and back. The fixture registers the components first, as the templates are built from them.
 */
#include "app/Components.h"
#include "gameplay/cosmetics/CosmeticData.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

class RunnerModelTest : public EngineTest {
protected:
    RunnerModelTest() { RegisterAllComponents(); }
};

TEST_F(RunnerModelTest, EveryCosmeticKeepsItsHandOnTheGunInEveryState) {
    const Handle<SceneObject> runner = Template("Prefabs/Runners/Runner").Instantiate();
    // The gun's place as seen from the model. The cosmetics below are instantiated without a
    // runner around them, so this offset is compared directly with the hand's world position.
    const Vector3 grip = runner->Find("Gun")->LocalPosition() - runner->Find("Model")->LocalPosition();
    const std::vector<std::string> cosmetics = Resources::List("Runners/Cosmetics");
    ASSERT_FALSE(cosmetics.empty());
    for (const std::string& name : cosmetics) {
        const Handle<Animator> animator =
            LoadAsset<NuGameplay::CosmeticData>(name)->model.Instantiate()->GetComponent<Animator>();
        animator->SetRightHandGoal(grip, {}, 1);
        for (const char* state :
             {"UmotionIdle_01", "Run", "UmotionClimb", "Character_Jump", "Character_Fall", "Character_Land"}) {
            ASSERT_TRUE(animator->HasState(state));
            animator->Play(state);
            for (int step = 0; step < 10; ++step) {
                animator->Advance(0.05f);
                EXPECT_LT(Vector3::Distance(animator->RightHand()->Position(), grip), 0.06f) << name << " in " << state;
            }
        }
        // Character_Land comes last in the list, so this reads the state half a second (10 steps
        // of 0.05) after the landing began.
        EXPECT_EQ(animator->State().name, "Run") << "landing passes to running by itself";
    }
}

TEST_F(RunnerModelTest, TheRagdollFallsInOnePieceAndStandsUpAgain) {
    // The box is 2 high and centred on y = -1, which puts its top at y = 0: a head above 0 has not
    // sunk through.
    Spawn(R"({"layer": "Ground", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [40, 2, 40]}}})");
    const Handle<SceneObject> model = Template("Runners/Default").Instantiate();
    const Handle<SceneObject> head = model->Find("Body/Head");
    const auto setRagdoll = [&](bool ragdoll) {
        // Animator and physics must not both move the limbs, so one is switched off as the other
        // takes over.
        model->GetComponent<Animator>()->SetEnabled(!ragdoll);
        for (const Handle<RigidBody>& body : model->GetComponentsInChildren<RigidBody>())
            body->SetKinematic(!ragdoll);
    };
    model->GetComponent<Animator>()->Play("Run");
    RunFrames(5);
    const Vector3 neck = head->LocalPosition();

    setRagdoll(true);
    RunSeconds(2);
    EXPECT_THAT(head->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    for (const Handle<RigidBody>& limb : model->Find("Body/LegL")->GetComponentsInChildren<RigidBody>())
        EXPECT_LT(limb->Object().LocalPosition().Magnitude(), 0.4f);

    setRagdoll(false);
    RunFrames(5);
    EXPECT_EQ(head->LocalPosition(), neck);
    EXPECT_GT(head->Position().y, 1.1f);
}

} // namespace
