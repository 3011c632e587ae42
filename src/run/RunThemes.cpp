/*
 * Shows one child of a common parent as the town and hides its siblings. LoadAllTheme gathers the
 * candidates and has to run before GetTheme, which picks among them by name. Background and ground
 * tiles have separate indexes, but both take their next value from the background's, so the ground
 * can change first and the background follow.
 */
#include "run/RunThemes.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/core/LoggerUtils.h"
#include "run/PlayerRecord.h"
#include "run/level/LevelStreamer.h"
#include "world/scenery/ThemeValue.h"

using namespace engine;

void RunThemes::Describe(TypeInfo& type) {
    RunPart::Describe(type);
    type.Field("parentTheme", &RunThemes::parentTheme);
}

void RunThemes::LoadAllTheme() {
    Template::Get("Theme/Theme0").Instantiate(parentTheme).position = Vec2{0};
    themes = parentTheme->Children();
    std::erase_if(themes, [](const Object* child) { return child->tag != "Theme"; });
}

void RunThemes::GetTheme(bool resetTheme) {
    if (resetTheme) {
        currentThemeBackgroundIndex = currentThemeGroundTileIndex = Player().indexCurrentThemeSelect();
        Parts().streamer.RestartStrips();
    }
    std::string shown = fmt::format("Theme{}(Clone)", currentThemeBackgroundIndex);
    // A save may name a theme that is not there.
    if (!parentTheme->Find(shown)) shown = "Theme0(Clone)";
    for (Object* theme : themes) {
        theme->SetActive(theme->name == shown);
        // A shown theme without a palette leaves the previous palette in place.
        if (auto* palette = theme->Get<ThemeValue>(); palette && theme->name == shown) currentActiveTheme = palette;
    }
}

void RunThemes::ChangeTheme() {
    LoggerUtils::Log("Change Theme");
    currentThemeBackgroundIndex = NextOwnedTheme();
    GetTheme(/*resetTheme=*/false);
}

int RunThemes::NextOwnedTheme() const {
    const std::vector<bool>& owned = Player().ownThemes();
    // If 0 and 2 are owned, 0 leads to 2, and 2 falls through to 0, which is returned without
    // asking whether it is owned.
    for (auto theme = std::max(currentThemeBackgroundIndex + 1L, 0L); theme < std::ssize(owned); ++theme) {
        if (owned[theme]) return static_cast<int>(theme);
    }
    return 0;
}
