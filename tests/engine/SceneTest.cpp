/*
 * Builds small objects from JSON with Make and checks how the scene treats them: lifecycle
 * callbacks, cloning, templates, scene loading, anchors and events. The Probe components in these
 * objects record each callback or call as a line with their object's name in front. Taken() hands
 * over the lines recorded since it was last asked, so each expectation covers only the steps after
 * the one before it. Objects that must not run yet are made inactive, which leaves time to install
 * a react hook before the first callback.
 */
#include "Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneTest = EngineTest;

TEST_F(SceneTest, CallbacksComeInOrder) {
    // Made inactive, so neither object has had a callback when the record is first read, and the
    // hook below can still catch the first create.
    Object& root =
        Make(R"({"active": false, "Probe": {"notesFrames": true}, "/Kid": {"Probe": {"notesFrames": true}}})");
    EXPECT_EQ(Taken(), Calls{});

    // The hook runs inside the callback. Both probes must already be found during the parent's
    // create, before the child has had its own, because callbacks may look for other objects of
    // the same tree.
    root.Get<Probe>()->react = [&](const std::string& call) {
        if (call != "create") return;
        EXPECT_EQ(World::FindAll<Probe>().size(), 2U);
    };
    root.SetActive(true);
    // Create and enable come as a pair for each object, parent first, while the call to SetActive
    // is still running. Start waits for the next frame, and update and late each go through all
    // objects before the next phase begins.
    EXPECT_EQ(Taken(), (Calls{"Made create", "Made enable", "Kid create", "Kid enable"}));
    Frames();
    EXPECT_EQ(Taken(), (Calls{"Made start", "Kid start", "Made update", "Kid update", "Made late", "Kid late"}));

    root.SetActive(false);
    // Switching off the parent leaves the child's own flag set; IsActive also takes the parents
    // into account, and World::Find passes over objects that are inactive in that sense.
    EXPECT_TRUE(root.At("Kid").IsActiveSelf());
    EXPECT_FALSE(root.At("Kid").IsActive());
    EXPECT_EQ(World::Find("Kid"), nullptr);
    root.SetActive(true);
    // The second activation brings enable without another create. Destroy then disables the whole
    // tree before the first destroy callback, and the weak reference to the child reads as empty
    // afterwards.
    const Weak<Object> kid = &root.At("Kid");
    root.Destroy();
    EXPECT_EQ(Taken(), (Calls{"Made disable", "Kid disable", "Made enable", "Kid enable", "Made disable", "Kid disable",
                              "Made destroy", "Kid destroy"}));
    EXPECT_FALSE(kid);
}

TEST_F(SceneTest, AnObjectMayBeSwitchedOffOrDestroyedByItsOwnCallback) {
    Object& root =
        Make(R"({"active": false, "Probe": {"notesFrames": true}, "/Kid": {"Probe": {"notesFrames": true}}})");
    // Two interruptions from inside a callback. Switching the root off during its create must stop
    // its own enable and everything due for the child; destroying it during its update must stop
    // the child's update later in the same frame.
    root.Get<Probe>()->react = [&](const std::string& call) {
        if (call == "create") root.SetActive(false);
        if (call == "update") root.Destroy();
    };
    root.SetActive(true);
    EXPECT_EQ(Taken(), Calls{"Made create"});
    // Create is not repeated here, so the hook does not switch the root off again and this time
    // the frames are reached.
    root.SetActive(true);
    Frames(2);
    EXPECT_THAT(Taken(), testing::Not(testing::Contains("Kid update")));
}

TEST_F(SceneTest, ACloneRefersToItsOwnParts) {
    // Both the target and the listener name Deep, which lies two levels down, so the references
    // have to be found through the whole tree.
    Object& first = Make(R"json({"Probe": {"target": "Deep", "onPoke": "Deep:Probe.Note(\"poked\")"},
                                 "/Kid": {"/Deep": {"Probe": {}}}})json");
    Object& second = first.Clone();
    // Renaming the clone's part tells the two apart: a listener still bound to the first object's
    // part would note "Deep poked".
    second.At("Kid/Deep").name = "Copy";
    EXPECT_EQ(second.name, "Made(Clone)");
    EXPECT_EQ(second.Get<Probe>()->target, &second.At("Kid/Copy"));

    auto& onPoke = second.Get<Probe>()->onPoke;
    // RemoveAllListeners drops the listener added in code but keeps the one the template declared,
    // so Invoke still reaches the probe.
    onPoke.Add([] { FAIL(); });
    onPoke.RemoveAllListeners();
    onPoke.Invoke();
    EXPECT_EQ(Taken(), Calls{"Copy poked"});
}

TEST_F(SceneTest, TemplatesBuildOnEachOther) {
    // The params are defaults: width is replaced by the 30 given in "with" below, which makes the
    // size 30 by 5, while word keeps "a" and gives "say a".
    SetResource("Test/Base.json", R"({"params": {"width": 10, "word": "a"}, "size": ["${width}", 5],
        "Probe": {"numbers": [1], "target": "Label"}, "/Gone": {}, "/Label": {"Text": {"text": "say ${word}", "fontSize": 9}}})");
    // Objects merge key by key, so Label keeps its text and changes its font size, but the list
    // [2, 3] replaces [1] instead of adding to it. A null removes the inherited child. In a
    // repeat, ${n} counts from one and ${i} from zero, so Dot2 stands at x = 1.
    const Object& made =
        Make(R"({"base": "Test/Base", "with": {"width": 30}, "Probe": {"numbers": [2, 3]}, "/Gone": null,
        "/Label": {"Text": {"fontSize": 12}}, "/Label/Dot${n}": {"repeat": 2, "pos": ["${i}", 0]}})");
    EXPECT_EQ(made.size, Vec2(30, 5));
    EXPECT_EQ(made.Get<Probe>()->numbers, (std::vector{2, 3}));
    EXPECT_EQ(made.Get<Probe>()->target, &made.At("Label"));
    EXPECT_EQ(made.Find("Gone"), nullptr);
    EXPECT_EQ(made.At<Text>("Label").text, "say a");
    EXPECT_EQ(made.At<Text>("Label").fontSize, 12);
    EXPECT_EQ(made.At("Label/Dot2").position.x, 1);
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileAndObject) {
    // Each pair is a faulty node and a word that the error must contain to point at the cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Nonesuch": {}})", "Nonesuch"},
        {R"({"Probe": {"nonesuch": 1}})", "nonesuch"},
        {R"({"Probe": {"target": "Nobody"}})", "Nobody"},
        {R"({"Probe": {"numbers": "x"}})", "expected a list"},
        {R"({"Probe": {"onPoke": "Probe.Nonesuch"}})", "Nonesuch"},
        {R"({"Sprite": {"picture": "No/Picture"}})", "No/Picture"},
        {R"({"colour": 1})", "colour"},
        {R"({"base": "No/Base"})", "No/Base"},
        {R"({"base": "Kit/Button", "with": {"nonesuch": 1}})", "nonesuch"},
        {"7", "expected an object"},
    };
    for (const auto& [node, reason] : cases) {
        // The node is put two levels deep, so the message has to carry the path of the object as
        // well as the file and the reason.
        EXPECT_THAT([&] { Make(std::string(R"({"/Outer": {"/Inner": )") + node + "}}"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("Made.json"), HasSubstr("Outer/Inner"), HasSubstr(reason))));
    }
    // A template based on itself has to end in an error, not in endless recursion.
    SetResource("Test/Loop.json", R"({"base": "Test/Loop"})");
    EXPECT_THROW(Template::Get("Test/Loop"), Error);
    EXPECT_THAT([&] { Make("{"); }, ThrowsMessage<Error>(HasSubstr("Made.json")));
}

TEST_F(SceneTest, AHeldLoadWaitsAndPersistentObjectsSurviveIt) {
    SetResource("Scenes/One.json", R"({"/Stays": {"persistent": true, "/Kid": {}}, "/Goes": {}})");
    // The file starts with a UTF-8 byte order mark, which the reader has to skip.
    SetResource("Scenes/Two.json", "\xEF\xBB\xBF{\"/New\": {}}");
    Scenes::LoadNow("One");
    const auto load = Scenes::Load("Two");
    // While activation is held back, progress stops at 0.9 and the old scene stays current,
    // however many frames pass.
    load->allowActivation = false;
    Frames(5);
    EXPECT_EQ(load->progress, 0.9F);
    EXPECT_EQ(Scenes::Current(), "One");

    load->allowActivation = true;
    // One frame after the release is enough to finish. The persistent object comes along with its
    // child; its sibling goes with the old scene.
    Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(World::Find("Stays/Kid") && World::Find("New"));
    EXPECT_EQ(World::Find("Goes"), nullptr);
}

TEST_F(SceneTest, AnchorsPlaceAndStretch) {
    // The root spans -200 to 200 by -100 to 100 after scaling. Margins count as left, top, right,
    // bottom and are scaled too: left -200 + 20, top 100 - 40, right 200 - 60, bottom -100 + 80.
    // The corner starts at (-180, 60), moves by (10, -10) and is 20 wide.
    Object& root = Make(R"({"size": [200, 100], "scale": 2, "/Fill": {"anchor": "fill", "margin": [10, 20, 30, 40],
        "/Corner": {"anchor": "top-left", "pivot": "top-left", "pos": [5, -5], "size": 10}}})");
    Object& corner = root.At("Fill/Corner");
    EXPECT_EQ(root.At("Fill").WorldRect(), (Rect{{-180, -20}, {140, 60}}));
    const Rect before = corner.WorldRect();
    EXPECT_EQ(before, (Rect{{-170, 30}, {-150, 50}}));
    // Without its parent the corner loses the scale of 2, so its own values have to change for the
    // world rectangle to stay the same.
    corner.SetParentInPlace(nullptr);
    EXPECT_EQ(corner.WorldRect(), before);
}

TEST_F(SceneTest, SavingComesAfterThePauseAndQuitCallbacks) {
    auto& probe = Make(R"({"Probe": {}})").Require<Probe>();
    // The save is noted through the same probe, so that its place among the callbacks shows in one
    // list.
    app->onSave.Add([&] { probe.Note("save"); });
    app->SetFocused(false);
    // Frames that pass without focus are not counted.
    Frames(3);
    EXPECT_EQ(Time::FrameCount(), 0);
    app->SetFocused(true);
    app->Quit();
    EXPECT_EQ(Taken(), (Calls{"Made pause", "Made save", "Made resume", "Made quit", "Made save"}));
}

TEST_F(SceneTest, AnEventFiresOnASnapshot) {
    auto& probe = Make(R"({"Probe": {}})").Require<Probe>();
    Event<> event;
    event.Add(&probe, &Probe::Ping);
    // The listener removes and adds itself while the event is firing. Were the live list walked,
    // the new entry could be called in the same round, and so on without end; each Invoke must
    // give one ping.
    probe.react = [&](const std::string&) {
        event.Remove(&probe, &Probe::Ping);
        event.Add(&probe, &Probe::Ping);
    };
    event.Invoke();
    event.Invoke();
    // The listener is still registered, but its component is gone, so the third Invoke adds
    // nothing.
    probe.Owner().Destroy();
    event.Invoke();
    EXPECT_EQ(Taken(), (Calls{"Made ping", "Made ping"}));
}
