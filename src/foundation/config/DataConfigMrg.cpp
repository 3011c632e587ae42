/*
 * Loads the configuration tables from CSV resources into vectors of records and answers lookups in
 * them. `Init` passes each table through `ReadTable`, which hands every row below the header to
 * the reader for that record; a reader adds a record, skips the row or, for birds, may extend the
 * last record. `Instance` runs `Init` only on a manager that it creates itself. Level files are
 * separate: they are JSON, read on request and not kept here.
 */
#include "foundation/config/DataConfigMrg.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/scene/World.h"
#include "foundation/config/CSVSheet.h"
#include "foundation/core/Persistent.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/util/EnumName.h"

namespace {

// The fallback for an id cell without a number. A cell that spells -1 cannot be told from an empty
// one.
constexpr int NO_KEY = -1;

/// One row of a sheet, read by column name.
struct Row {
    // A reference, so a row must not outlive its sheet; `ReadTable` keeps the sheet until the last
    // row is read.
    const CSVSheet& sheet;
    int index;

    // An unknown column reads as empty and raises no error, so a misspelled name shows only as
    // missing values.
    std::string Text(std::string_view column) const { return sheet.GetValue(index, column); }
    int Int(std::string_view column, int fallback = 0) const { return sheet.GetValueInt(index, column, fallback); }

    /// The one of `choices` that the cell names.
    template <class Enum>
    Enum Choice(std::string_view column, std::initializer_list<Enum> choices, Enum fallback) const {
        // Compares the cell with the name of each choice, to the letter. An enumerator that is not
        // among `choices` gives the fallback even when the cell names it.
        const auto named = std::ranges::find(choices, Text(column), EnumName<Enum>);
        return named == choices.end() ? fallback : *named;
    }
};

/// Hands `read` each row below the header, with the records made so far.
template <class Record>
std::vector<Record> ReadTable(std::string_view name, void (*read)(const Row&, std::vector<Record>&)) {
    CSVSheet sheet;
    sheet.LoadResource(name);
    std::vector<Record> records;
    // A final line break in the resource leaves a last row with one empty field. Each reader drops
    // it through its own check of the id or the name.
    for (int index = 1; index < sheet.NumberRow(); ++index) read({sheet, index}, records);
    return records;
}

// A missing `PotionRequire` becomes -1, which keeps it apart from a written 0; the other numbers
// fall back to 0.
void ReadZone(const Row& row, std::vector<ZoneParam>& zones) {
    if (row.Text("Id").empty()) return;
    zones.push_back({.Id = row.Text("Id"),
                     .Name = row.Text("Name"),
                     .PotionRequire = row.Int("PotionRequire", -1),
                     .ShortJump = row.Int("ShortJump"),
                     .MediumJump = row.Int("MediumJump"),
                     .LongJump = row.Int("LongJump"),
                     .ImposibleJump = row.Int("ImposibleJump"),
                     .SwitchLane = row.Int("SwitchLane"),
                     .MoveGround = row.Int("MoveGround")});
}

void ReadMarketObject(const Row& row, std::vector<MarketObjectInfo>& objects) {
    using enum MarketObjectType;
    // Here the id has to be a number, where other readers take any text. It only marks the row as
    // used and is not stored.
    if (row.Int("Id", NO_KEY) == NO_KEY) return;
    objects.push_back({.ObjectType = row.Choice("ObjectType", {Ticket, Consume}, SkipMission),
                       .Name = row.Text("Name"),
                       .Price = row.Int("Price"),
                       .Slot = row.Int("Slot"),
                       .Multipack = row.Int("Multipack"),
                       .Desc = row.Text("Desc")});
}

// The id is not stored, so an upgrade is known by its position alone: step 1 of form 2 is index 9.
// Adding or blanking a row in the middle shifts all that follow.
void ReadMarketUpgrade(const Row& row, std::vector<MarketUpgradeInfo>& upgrades) {
    if (row.Text("Id").empty()) return;
    upgrades.push_back({.Name = row.Text("Name"),
                        .Price = row.Int("Price"),
                        .PotionRequire = row.Int("PotionRequire"),
                        .Desc = row.Text("Desc")});
}

void ReadMarketCoin(const Row& row, std::vector<MarketCoinInfo>& packs) {
    using enum MarketCoinItemType;
    if (row.Text("Id").empty()) return;
    // Any text but the two names listed, an empty cell included, makes the pack `Custom`.
    packs.push_back({.ItemType = row.Choice("ItemType", {IAP, Diamond}, Custom),
                     .PayValue = row.Int("PayValue"),
                     .GainValue = row.Int("GainValue"),
                     .Name = row.Text("Name"),
                     .GainText = row.Text("GainText"),
                     .Desc = row.Text("Desc")});
}

void ReadLotte(const Row& row, std::vector<LotteInfo>& prizes) {
    using enum LottePrizeType;
    if (row.Text("Id").empty()) return;
    prizes.push_back({.PrizeType = row.Choice("PrizeType", {Coin, Consume, ConsumeEX, Background, Over}, None),
                      .Name = row.Text("Name"),
                      .Ratio = row.Int("Ratio", 1),
                      .Slot = row.Int("Slot")});
}

/// Consecutive rows with one id are the levels of one bird.
void ReadBird(const Row& row, std::vector<BirdInfo>& birds) {
    using enum BirdKind;
    if (row.Text("Name").empty()) return;
    const int id = row.Int("Id", NO_KEY);
    // Only the last bird is compared: ids 4, 4, 4, 5 give two birds with three levels and one,
    // while 4, 5, 4 give three birds. Name, tip and kind come from the first row of each group.
    if (birds.empty() || birds.back().Id != id) {
        BirdInfo& added = birds.emplace_back();
        added.Id = id;
        added.Name = row.Text("Name");
        added.Tip = row.Text("Tip");
        added.Kind = row.Choice("Kind", {Super, Hyper, Ultra, Legendary}, Classic);
    }
    BirdInfo& bird = birds.back();
    // `MaxLevel` is both the count so far and the next free index. The check keeps it inside the
    // array, so a fourth row of one bird is dropped.
    if (bird.MaxLevel < BirdInfo::MAX_LEVELS) bird.LevelDesc[bird.MaxLevel++] = row.Text("LevelDesc");
}

/// A cell without a number repeats the row above.
void ReadTunnel(const Row& row, std::vector<TunnelParam>& tunnels) {
    // Starts from a copy of the last kept row, or from zeros for the first one.
    TunnelParam tunnel = tunnels.empty() ? TunnelParam{} : tunnels.back();
    // The id is the one value that is not inherited: a row without it is dropped, and the next row
    // copies from the one before.
    tunnel.Id = row.Int("Tunnel", NO_KEY);
    if (tunnel.Id == NO_KEY) return;
    // The field's present value is the fallback: with 4 in the row above, an empty cell gives 4
    // and a written 0 gives 0.
    const auto update = [&row](std::string_view column, int& field) { field = row.Int(column, field); };
    update("CoinGroup", tunnel.CoinGroup);
    update("NumHumanGroup", tunnel.NumHumanGroup);
    update("MinSizeHuman", tunnel.MinSizeHuman);
    update("MaxSizeHuman", tunnel.MaxSizeHuman);
    update("NumVehicles", tunnel.NumVehicles);
    update("MinVehicleSize", tunnel.MinVehicleSize);
    update("MaxVehicleSize", tunnel.MaxVehicleSize);
    update("NumBombGroup", tunnel.NumBombGroup);
    update("MinBombSize", tunnel.MinBombSize);
    update("MaxBombSize", tunnel.MaxBombSize);
    update("MaxCarRace", tunnel.MaxCarRace);
    update("MaxPlaneRace", tunnel.MaxPlaneRace);
    update("BonusRate", tunnel.BonusRate);
    tunnels.push_back(tunnel);
}

}  // namespace

DataConfigMrg* DataConfigMrg::Instance() {
    engine::Weak<DataConfigMrg>& instance = InstanceSlot<DataConfigMrg>();
    // Reached on first use, and again once the remembered manager is gone. One that is already in
    // the world is preferred to a new one.
    if (!instance) instance = engine::World::Find<DataConfigMrg>();
    if (!instance) {
        instance = &CreatePersistent<DataConfigMrg>("DataConfigMrg");
        instance->Init();
    }
    return instance;
}

void DataConfigMrg::Init() {
    // Stays false when a table is missing or one of the checks below throws.
    m_bFinishInit = false;
    m_zoneParams = ReadTable("config_zones", ReadZone);
    m_marketObjectInfos = ReadTable("config_market_objects", ReadMarketObject);
    m_marketUpgradeInfos = ReadTable("config_market_upgrades", ReadMarketUpgrade);
    m_marketCoinInfos = ReadTable("config_market_coins", ReadMarketCoin);
    m_lotteInfos = ReadTable("config_lottes", ReadLotte);
    m_birdInfos = ReadTable("config_birds", ReadBird);
    m_tunnelParams = ReadTable("config_tunnels", ReadTunnel);
    // No run can be laid out without these two, and that is better said now than in the middle of one.
    if (m_zoneParams.empty()) throw engine::Error("the table config_zones.csv has no rows");
    if (m_tunnelParams.empty()) throw engine::Error("the table config_tunnels.csv has no rows");
    m_bFinishInit = true;
}

// The type is compared too, because only a consumable's slot is a `ConsumeType`. The pointer leads
// into the vector, so it must not be kept across another `Init`.
const MarketObjectInfo* DataConfigMrg::GetMarketConsumeObject(int slot) const {
    const auto found = std::ranges::find_if(m_marketObjectInfos, [slot](const MarketObjectInfo& info) {
        return info.ObjectType == MarketObjectType::Consume && info.Slot == slot;
    });
    return found == m_marketObjectInfos.end() ? nullptr : &*found;
}

const TunnelParam& DataConfigMrg::GetTunnelParam(int idx) const {
    // Needed before the clamp, whose upper bound would be -1 for an empty table.
    if (m_tunnelParams.empty()) throw engine::Error("the table config_tunnels.csv has no rows");
    // Steps past the end repeat the last row: with 10 rows, 12 gives row 9, and a negative index
    // gives row 0.
    return m_tunnelParams[std::clamp(idx, 0, static_cast<int>(m_tunnelParams.size()) - 1)];
}

// Uses the id as a position among the birds, counting birds and not sheet rows, and does not
// compare it with `Id`. The table must therefore list its birds by id from 0 without gaps.
const BirdInfo* DataConfigMrg::FindBird(int birdId) const {
    return birdId >= 0 && birdId < std::ssize(m_birdInfos) ? &m_birdInfos[birdId] : nullptr;
}

std::optional<LevelConfig> DataConfigMrg::LoadRawLevelConfig(std::string_view rawFileName) {
    constexpr std::string_view EXTENSION = ".json";
    std::string path(rawFileName);
    // The name may come with or without its extension.
    if (!path.ends_with(EXTENSION)) path += EXTENSION;
    const std::optional<std::string> text = engine::Resources::ReadText(path);
    // A missing level file is an ordinary result here, unlike a missing table, which throws.
    return text ? JsonRecord::Read<LevelConfig>(*text) : std::nullopt;
}
