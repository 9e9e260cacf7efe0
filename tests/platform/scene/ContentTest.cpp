/*
 * Checks how JSON assets become live objects with their components and field values, and what
 * loading or unloading a scene does to objects already alive. The fixture registers the component
 * types and writes one template and one scene that uses it, so each test starts from the same
 * content. The tests load the scene, copy or instantiate objects, and read the results through
 * handles. Counts differ by layer (7 and 1 in the template, 2 in the scene), so a wrong value
 * tells which layer it came from.
 */
#include "platform/content/ComponentTypes.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

struct Tuning {
    float gain = 1;
    static void Describe(Fields<Tuning>& fields) { fields.Add("gain", &Tuning::gain); }
};

struct Counter : Component {
    int count = 0;
    // Starts at -1, a count that no asset here holds, so a test can tell whether the fields were
    // filled before OnCreate ran.
    int countAtCreation = -1;
    bool started = false;

    static void Describe(Fields<Counter>& fields) {
        // Actions are registered by name so that a binding in JSON can find them. Add receives the
        // number that the binding gives as "with".
        fields.Add("count", &Counter::count).Action("Bump", &Counter::Bump).Action("Add", &Counter::Add);
    }
    void Bump() { ++count; }
    void Add(int amount) { count += amount; }
    void OnCreate() override { countAtCreation = count; }
    void OnStart() override { started = true; }
};

// Has no Describe of its own, yet the assets set its count and a Handle<Counter> resolves to it.
// This covers both inherited fields and lookup by base type.
struct PlainCounter : Counter {};

struct Lever : Counter {
    enum class Side { Left, Right };
    struct Link {
        Handle<Counter> counter;
        static void Describe(Fields<Link>& fields) { fields.Add("counter", &Link::counter); }
    };

    Side side = Side::Left;
    Handle<SceneObject> outside;
    std::vector<Link> links;
    std::map<std::string, Color> colors;
    std::optional<Vector3> offset;
    std::shared_ptr<const Tuning> tuning;
    Binding onPull;

    static void Describe(Fields<Lever>& fields) {
        // The base's fields have to be included, or "count" under "Lever" would be refused as an
        // unknown field. The enum's names follow the order of its enumerators, so "Right" is read
        // as Side::Right.
        fields.Base<Counter>()
            .Enum("side", &Lever::side, {"Left", "Right"})
            .Add("outside", &Lever::outside)
            .Add("links", &Lever::links)
            .Add("colors", &Lever::colors)
            .Add("offset", &Lever::offset)
            .Add("tuning", &Lever::tuning)
            .Add("onPull", &Lever::onPull);
    }
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        ComponentTypes::Register<Counter, PlainCounter, Lever>();
        WriteAsset("Soft.json", R"({"gain": 0.5})");
        // "Bump" without a path acts on the Lever's own object, while "Box/Dial:Add" reaches a
        // descendant by its path and passes 10.
        WriteAsset("Machine.json", R"({"components": {"Lever": {"count": 7, "tuning": "soft",
            "links": [{"counter": "Box/Dial"}], "onPull": ["Bump", {"call": "Box/Dial:Add", "with": 10}]}},
            "children": [{"name": "Box", "children": [{"name": "Dial", "components": {"PlainCounter": {"count": 1}}}]}]})");
        // "outside" names Tree, which comes later in the list, so references have to be resolved
        // after all objects exist.
        WriteAsset("Scenes/Yard.json", R"({"objects": [{"template": "Machine", "position": [1, 2, 3],
            "components": {"Lever": {"side": "Right", "outside": "Tree"}}, "children": [{"name": "Extra"}],
            "overrides": {"Box/Dial": {"components": {"PlainCounter": {"count": 2}}}}}, {"name": "Tree"}]})");
    }
};

TEST_F(ContentTest, AnInstanceLaysItsOverridesOverTheTemplate) {
    Scenes::LoadNow("Yard");
    const auto lever = SceneObject::FindFirst<Lever>();
    // The scene's Lever block does not mention count, so the template's 7 survives: blocks are
    // merged field by field, not replaced.
    EXPECT_EQ(lever->countAtCreation, 7);
    EXPECT_EQ(lever->side, Lever::Side::Right);
    EXPECT_EQ(lever->links[0].counter->count, 2);
    // Compares pointers: "soft", "SOFT" and Soft.json have to lead to one shared asset, whatever
    // the case.
    EXPECT_EQ(lever->tuning, LoadAsset<Tuning>("SOFT"));
    // Extra has no position of its own and so sits at its parent's.
    EXPECT_EQ(lever->Object().Find("Extra")->Position(), (Vector3{1, 2, 3}));
    // The override of 2 belongs to the scene's instance; the template still yields 1.
    EXPECT_EQ(Template("Machine").Instantiate()->GetComponent<Lever>()->links[0].counter->count, 1);
}

TEST_F(ContentTest, ADeepCopyPointsInnerReferencesAndBindingsIntoItself) {
    Scenes::LoadNow("Yard");
    const auto first = SceneObject::FindFirst<Lever>();
    const auto copy = Instantiate(first->Object(), first->Object())->GetComponent<Lever>();
    copy->onPull.Invoke();
    // Bump takes the copy from 7 to 8 and Add takes its dial from 2 to 12. The original must stay
    // at 7 and 2, or a binding still points at it.
    EXPECT_EQ(copy->count, 8);
    EXPECT_EQ(copy->links[0].counter->count, 12);
    EXPECT_TRUE(copy->links[0].counter->Object().IsWithin(copy->Object()));
    EXPECT_EQ(first->count, 7);
    EXPECT_EQ(first->links[0].counter->count, 2);
    // Tree is not part of what was copied, so this reference stays as it was.
    EXPECT_EQ(copy->outside, SceneObject::FindNamed("Tree"));
}

TEST_F(ContentTest, AWrongAssetNamesItsFileObjectAndFieldAndLeavesNothingBehind) {
    // Each pair holds a JSON member to place inside the object Inner, and a part of the message it
    // must cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Lever": {"cuont": 1}})", "Top/Inner: Lever: cuont: no such field"},
        {R"("components": {"Lever": {"count": "x"}})", "Top/Inner: Lever: count: expected a whole number"},
        {R"("components": {"Lever": {"side": "Up"}})", "side: expected one of Left, Right"},
        {R"("components": {"Lever": {"links": [{"counter": "Gone"}]}})", "links: 0: counter: \"Gone\" leads to"},
        {R"("components": {"Lever": {"onPull": "Explode"}})", "onPull: Explode"},
        {R"("components": {"Lever": {"tuning": "../Soft"}})", "tuning: ../Soft: no such resource"},
        {R"("components": {"Levver": {}})", "no component \"Levver\""},
        {R"("postion": [0, 0, 0])", "Top/Inner: postion: no such property"},
        {R"("template": "Machine", "overrides": {"Lid": {}})", "Lid: the template has no such object"},
        {R"("template": "Loop")", "contains itself"},
    };
    WriteAsset("Loop.json", R"({"children": [{"template": "Loop"}]})");
    for (const auto& [member, message] : cases) {
        // To fmt, doubled braces are literal ones; the single pair takes the member.
        WriteAsset("Scenes/Bad.json",
                   fmt::format(R"({{"objects": [{{"name": "Top", "children": [{{"name": "Inner", {}}}]}}]}})", member));
        using namespace testing;
        EXPECT_THAT([] { Scenes::LoadNow("Bad"); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("Scenes/Bad: "), HasSubstr(message))));
        // Top itself is valid and only its child is wrong, so a load that gave up halfway would
        // leave Top behind.
        EXPECT_FALSE(SceneObject::FindNamed("Top"));
    }
}

// StartRoutine runs this up to its first wait, so the load is requested before the next frame
// begins. The flag must outlive the routine.
Routine LoadAndLook(bool* started) {
    Scenes::Load("Yard", Scenes::Mode::Additive);
    co_await Wait::NextFrame();
    *started = SceneObject::FindFirst<Lever>()->started;
}

TEST_F(ContentTest, AnAdditiveSceneIsStartedAfterOneFrameAndGoneOneFrameAfterItsUnload) {
    const auto host = SceneObject::Create("Host")->AddComponent<Counter>();
    bool started = false;
    host->StartRoutine(LoadAndLook(&started));
    RunFrames();
    EXPECT_TRUE(started);
    EXPECT_TRUE(Scenes::Unload("yard"));
    RunFrames();
    EXPECT_FALSE(SceneObject::FindFirst<Lever>());
    EXPECT_TRUE(host);
    // The same scene is already gone, so there is nothing to unload. Like an unknown scene name in
    // Load, this is reported by false, not by an exception.
    EXPECT_FALSE(Scenes::Unload("Yard"));
    EXPECT_FALSE(Scenes::Load("Nowhere"));
}

TEST_F(ContentTest, ASingleLoadSparesOnlyWhatIsKept) {
    const auto kept = SceneObject::Create("Kept");
    const auto lost = Template("Machine").Instantiate();
    kept->KeepAcrossLoads();
    Scenes::Load("Yard");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    EXPECT_TRUE(Template("Machine").Instantiate());
}

} // namespace
