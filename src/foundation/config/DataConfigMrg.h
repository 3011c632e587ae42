#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/ConfigRecords.h"
#include "foundation/config/LevelConfig.h"

/// The seven configuration tables, read once at start-up, and the reader of level files.
///
/// Never place one in a scene: `Instance` would take it as it is, with empty tables.
class DataConfigMrg : public engine::Component {
public:
    /// Never null. The first call reads the tables.
    static DataConfigMrg* Instance();

    /// Reads every table anew. Throws, naming the table, when one is missing.
    void Init();
    bool isFinishInit() const { return m_bFinishInit; }

    // The rows in table order; valid until the next Init.
    const std::vector<ZoneParam>& zoneParams() const { return m_zoneParams; }
    const std::vector<MarketObjectInfo>& marketObjectInfos() const { return m_marketObjectInfos; }
    const std::vector<MarketUpgradeInfo>& marketUpgradeInfos() const { return m_marketUpgradeInfos; }
    const std::vector<MarketCoinInfo>& marketCoinInfos() const { return m_marketCoinInfos; }
    const std::vector<LotteInfo>& lotteInfos() const { return m_lotteInfos; }
    const std::vector<BirdInfo>& birdInfos() const { return m_birdInfos; }
    const std::vector<TunnelParam>& tunnelParams() const { return m_tunnelParams; }

    /// The first consumable of that slot, or null.
    const MarketObjectInfo* GetMarketConsumeObject(int slot) const;
    /// The row at that position; the last one repeats for ever, and a negative index gives the first.
    const TunnelParam& GetTunnelParam(int idx) const;
    /// The bird at that position, or null. A saved bird slot can hold any number, and counts as empty when this is
    /// null.
    const BirdInfo* FindBird(int birdId) const;

    // For the level editor, whose changes last until the next Init.
    std::vector<ZoneParam>& EditZoneParams() { return m_zoneParams; }
    TunnelParam& EditTunnelParam(int idx) { return m_tunnelParams[&GetTunnelParam(idx) - m_tunnelParams.data()]; }

    /// The level of a resource name ("levels/harbour_1_a") or of a path that ends in ".json", which may be absolute.
    /// Nothing when there is no such file or it does not read; the values in it are not checked.
    static std::optional<LevelConfig> LoadRawLevelConfig(std::string_view rawFileName);

private:
    std::vector<ZoneParam> m_zoneParams;
    std::vector<MarketObjectInfo> m_marketObjectInfos;
    std::vector<MarketUpgradeInfo> m_marketUpgradeInfos;
    std::vector<MarketCoinInfo> m_marketCoinInfos;
    std::vector<LotteInfo> m_lotteInfos;
    std::vector<BirdInfo> m_birdInfos;
    std::vector<TunnelParam> m_tunnelParams;
    bool m_bFinishInit = false;
};
