#pragma once

#include <string>
#include <vector>

#include "foundation/config/LevelConfig.h"
#include "run/RunParts.h"
#include "run/level/UIZoneData.h"

/// Chooses and reads the level of a zone step, or has one generated, and readies it for the streaming.
class LevelLoader : public RunPart {
public:
    /// Which of a zone's files to play.
    struct Choice {
        int key;
        std::string version = "a";
    };

    /// In the order of the run's zones.
    std::vector<UIZoneData> zoneDataConfig;

    static void Describe(engine::TypeInfo& type);

    /// The level of the zone step being streamed, with its grounds and holes as placements.
    LevelConfig LoadLevelMap() const;
    /// A form that the player has unlocked, or else Ninja.
    BonusType RandomNextBonusType() const;

    /// A key that the zone does not list becomes the largest that it does; a zone that lists none keeps it, as version
    /// "a". `zone` may be null.
    static Choice ChooseVersion(const UIZoneData* zone, int key);
    /// Puts a placement for each ground and hole of the height map before the level's own. A hole gets a rising
    /// platform after every `maxGap` columns.
    static void LoadGroundInfoFromHeightMap(LevelConfig& level, int maxGap);
    /// Draws one of the models of that class.
    static int VehicleTypeToId(VehicleType vehicleType);
    /// A raised, empty stretch as long as the ground between two zones.
    static LevelConfig GenerateTransitionGround();

private:
    void OnCreate() override { zoneDataConfig = UIZoneData::LoadAll(); }
    LevelConfig ReadOrGenerate(int maxJump) const;
    void PreparePlacements(std::vector<PlacementObjectInfo>& placements) const;

    engine::Object* nameMap = nullptr;
};
