#include "foundation/config/LevelConfig.h"

#include "foundation/json/JsonRecord.h"

void PlacementObjectInfo::Describe(JsonRecord& json) {
    json("ObjectType", ObjectType);
    json("SizeX", SizeX);
    json("SizeY", SizeY);
    json("MapX", MapX);
    json("MapY", MapY);
    json("Count", Count);
    json("hasPlacedOnMap", hasPlacedOnMap);
}

void LevelConfig::Describe(JsonRecord& json) {
    json("Version", Version);
    json("ZoneIdx", ZoneIdx);
    json("TunnelIdx", TunnelIdx);
    json("HeightMap", HeightMap);
    json("PlacementObjects", PlacementObjects);
}
