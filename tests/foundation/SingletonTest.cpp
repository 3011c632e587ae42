/*
 * Compares the two singleton bases, which differ when the scene changes: a Singleton that was
 * found in the scene goes with it, while a found Singleton_Template stays. Instance creates an
 * object if there was none, but answers null once the one it knew is gone. Existing only looks and
 * does not create.
 */
#include "foundation/core/Singleton.h"

#include "FoundationTest.h"

using engine::Object;

namespace {

struct SceneManager : Singleton<SceneManager> {};
struct Service : Singleton_Template<Service> {};

struct SelfAsking : Singleton<SelfAsking> {
    SelfAsking* seen = nullptr;
    // Instance is asked while it is still creating this object, and must answer with it instead of
    // creating a second one.
    void OnCreate() override { seen = Instance(); }
};

struct HiddenPanel : Singleton<HiddenPanel> {
    void OnCreate() override {
        // Recording comes before hiding, so later lookups need not find an inactive object.
        RecordInstance();
        Owner().SetActive(false);
    }
};

using SingletonTest = FoundationTest;

TEST_F(SingletonTest, CreatesOneThatSurvivesTheScene) {
    SelfAsking* created = SelfAsking::Instance();
    EXPECT_EQ(created->Owner().name, "(singleton) SelfAsking");
    EXPECT_EQ(created->seen, created);
    ChangeScene();
    EXPECT_EQ(SelfAsking::Instance(), created);
}

TEST_F(SingletonTest, OnlyAFoundServiceSurvivesAndALostManagerIsNeverReplaced) {
    auto* manager = &Object::Create("manager").Add<SceneManager>();
    auto* service = &Object::Create("service").Add<Service>();
    EXPECT_EQ(SceneManager::Instance(), manager);
    EXPECT_EQ(Service::Instance(), service);

    ChangeScene();
    // The successor is not picked up: losing the known manager leaves Instance at null.
    Object::Create("successor").Add<SceneManager>();
    EXPECT_EQ(SceneManager::Instance(), nullptr);
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(SingletonTest, TheFirstOfTwoIsUsedUntilEitherIsDestroyed) {
    auto* first = &Object::Create("first").Add<Service>();
    Object& second = Object::Create("second").Add<Service>().Owner();
    EXPECT_EQ(Service::Instance(), first);
    // Destroying the second service, which was not the one in use, is enough to make Instance
    // answer null although the first still exists.
    second.Destroy();
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST_F(SingletonTest, AnOptionalPanelIsNotCreatedButIsFoundWhileHidden) {
    EXPECT_EQ(HiddenPanel::Existing(), nullptr);
    auto* panel = &Object::Create("panel").Add<HiddenPanel>();
    EXPECT_EQ(HiddenPanel::Existing(), panel);
    EXPECT_EQ(HiddenPanel::Instance(), panel);
}

}  // namespace
