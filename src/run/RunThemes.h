#pragma once

#include <vector>

#include "run/RunParts.h"

class ThemeValue;

/// Shows the town in one of its themes.
class RunThemes : public RunPart {
public:
    /// The themes, and so the zones, that every player's runs go through.
    static constexpr int TOTAL_THEMES = 6;
    static constexpr float themeFactor = TOTAL_THEMES / 12.0F;

    int currentThemeBackgroundIndex = 0;
    int currentThemeGroundTileIndex = 0;
    /// The palette of the theme that was shown last.
    ThemeValue* currentActiveTheme = nullptr;

    static void Describe(engine::TypeInfo& type);

    /// Adds the first theme to those that came with the scene.
    void LoadAllTheme();
    /// Shows the current theme alone. With `resetTheme` that is the player's choice, and the start strips begin anew.
    void GetTheme(bool resetTheme);
    void ChangeTheme();
    void AdvanceGroundTheme() { currentThemeGroundTileIndex = NextOwnedTheme(); }

private:
    /// The first after the one shown, or 0.
    int NextOwnedTheme() const;

    engine::Object* parentTheme = nullptr;
    std::vector<engine::Object*> themes;
};
