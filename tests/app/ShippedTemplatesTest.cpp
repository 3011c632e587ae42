// A template is read only when it is first needed, and a missing pool is silent, so mistakes in them are caught here.

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "run/BaseObject.h"
#include "support/GameTest.h"

namespace {

using ShippedTemplatesTest = GameTest;

bool IsTemplate(const std::string& path) {
    constexpr std::array DATA_FOLDERS{"Atlas/", "Config/", "levels/", "Sound/"};
    return !path.ends_with(".anim") &&
           std::ranges::none_of(DATA_FOLDERS, [&](const char* folder) { return path.starts_with(folder); });
}

TEST_F(ShippedTemplatesTest, EveryTemplateLoads) {
    const std::vector<std::string> paths = engine::Resources::List("", ".json");
    ASSERT_TRUE(std::ranges::any_of(paths, IsTemplate));
    std::string allText;
    for (const std::string& path : paths) allText += engine::Resources::ReadText(path + ".json").value();
    for (const std::string& path : paths) {
        // A base may need parameters or a host, so it is loaded through those that build on it.
        if (!IsTemplate(path) || allText.find("\"base\": \"" + path + '"') != std::string::npos) continue;
        EXPECT_NO_THROW(engine::Template::Get(path)) << path;
    }
}

TEST_F(ShippedTemplatesTest, EveryPoolOfTheRunHasAnActiveTemplate) {
    std::vector<std::string> pools = {"GroundObject", "GroundBufferObject", "HoleObject",       "DiamondObject",
                                      "BombObject",   "MovingCar",          "BonusObject",      "BalloonObject",
                                      "DragonObject", "GoldZObject",        "NinjaObject",      "GiantZObject",
                                      "RiderZObject", "WavelornObject",     "QuarterbackObject"};
    for (const auto& [kind, skins] : {std::pair("VehicleObject_", 9), {"HumanObject_", 6}, {"ZombieObject_", 3}}) {
        for (int skin = 1; skin <= skins; ++skin) pools.push_back(kind + std::to_string(skin));
    }
    std::vector<std::string> shipped;
    for (const engine::Template* sample : engine::Template::InFolder("preloads")) {
        shipped.push_back(sample->Name());
        EXPECT_TRUE(sample->Sample().IsActiveSelf()) << sample->Name();
        EXPECT_TRUE(sample->Sample().Get<BaseObject>()) << sample->Name();
    }
    EXPECT_THAT(shipped, testing::UnorderedElementsAreArray(pools));
}

}  // namespace
