#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
struct Picture;
}  // namespace engine

enum class TypeShop { Upgrade, Mission, ConditionUpgrade };

/// The widgets that say which upgrade is selected and what it needs, on both pages of the shop.
class InfoInShop : public engine::Component {
public:
    struct Entry {
        const engine::Picture* icon = nullptr;
        std::string name;
    };

    static void Describe(engine::TypeInfo& type);
    /// Null until the shop has been built.
    static InfoInShop* instance();

    /// For both kinds of upgrade, shows the upgrade panels and hides the others.
    void ShowInfo(TypeShop typeHat, int idHat);
    void ShowCurrentUpgrade(const Entry& upgrade);
    /// Fills a place for each prerequisite and hides the places that are left.
    void ShowConditions(const std::vector<Entry>& conditions);

private:
    void OnCreate() override;
    /// No hat is won by missions, so there is nothing to show.
    void ShowMission() {}

    engine::Object* panel_Upgrade_Portrail = nullptr;
    engine::Object* panel_Upgrade_Landscape = nullptr;
    engine::Object* panel_Mission = nullptr;
    engine::Object* panel_ConditionUpgrade_Portrail = nullptr;
    engine::Object* panel_ConditionUpgrade_Landscape = nullptr;
    std::vector<engine::Object*> questEntries;
    engine::Image* currentUpgrade_Portrail = nullptr;
    engine::Image* currentUpgrade_Landscape = nullptr;
    engine::Text* currentUpgradeName_Portrail = nullptr;
    engine::Text* currentUpgradeName_Landscape = nullptr;
    std::vector<engine::Image*> listConditionImg_Portrail;
    std::vector<engine::Image*> listConditionImg_Landscape;
    std::vector<engine::Text*> nameCondition_Portrail;
    std::vector<engine::Text*> nameCondition_Landscape;
    engine::Object* titlePreUpgrade_Portrail = nullptr;
    engine::Object* titlePreUpgrade_Landscape = nullptr;
};
