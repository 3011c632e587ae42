/*
 * Lets a developer replace a level with one chosen kind of object, and shows the scroll speed as a
 * coloured bar. Start fills the two dropdowns from the tables below, and LoadSingleObjectMap later
 * uses the chosen option numbers as indices into the same tables. The mode number is likewise the
 * index of its button, which Refresh paints.
 */
#include "shell/debug/DebugLayer.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "foundation/config/LevelConfig.h"
#include "foundation/defines/GameDefines.h"
#include "foundation/util/EnumName.h"

using namespace engine;

namespace {

constexpr int SINGLE_OBJECT_MODE = 0;
constexpr int COIN_COLUMNS = 3;
constexpr int COIN_ROWS = 2;
// An entry's place is its option number. A type without a branch of its own in LoadSingleObjectMap
// is placed as a group.
constexpr std::array TYPES{ObjectType::Vehicle, ObjectType::Human, ObjectType::Bomb, ObjectType::Diamond,
                           ObjectType::None};

// What one option of the size dropdown means for the types: a vehicle uses vehicleId, humans and
// bombs use groupMembers.
struct Size {
    std::string_view name;
    int vehicleId;
    int groupMembers;
    /// The columns of a group of humans or bombs, and the number of coin groups.
    int scale;
};
constexpr std::array SIZES{Size{"Small", 1, 2, 1}, Size{"Medium", 4, 5, 2}, Size{"Big", 6, 10, 3}};

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color CYAN{0, 1, 1};

}  // namespace

void DebugLayer::Describe(TypeInfo& type) {
    Component::Describe(type);
    type.Field("m_debugButton", &DebugLayer::m_debugButton)
        .Field("m_debugModes", &DebugLayer::m_debugModes)
        .Field("m_objectTypeDropDown", &DebugLayer::m_objectTypeDropDown)
        .Field("m_objectCountDropDown", &DebugLayer::m_objectCountDropDown)
        .Field("m_maximiumLayer", &DebugLayer::m_maximiumLayer)
        .Field("m_chopXFill", &DebugLayer::m_chopXFill)
        .Handler("OnMaximiumSwitch", &DebugLayer::OnMaximiumSwitch)
        .Handler("OnChangeDebugMode", &DebugLayer::OnChangeDebugMode);
}

void DebugLayer::Start() {
    std::vector<std::string> types;
    std::vector<std::string> sizes;
    types.reserve(TYPES.size());
    sizes.reserve(SIZES.size());
    for (const ObjectType type : TYPES) types.emplace_back(EnumName(type));
    for (const Size& size : SIZES) sizes.emplace_back(size.name);
    m_objectTypeDropDown->SetOptions(std::move(types));
    m_objectCountDropDown->SetOptions(std::move(sizes));
    Refresh();
}

void DebugLayer::Refresh() const {
    m_maximiumLayer->SetActive(m_bMaximium);
    for (int mode = 0; mode < std::ssize(m_debugModes); ++mode) {
        m_debugModes[mode]->Owner().Require<Image>().color = mode == m_debugMode ? RED : CYAN;
    }
}

void DebugLayer::OnMaximiumSwitch() {
    m_bMaximium = !m_bMaximium;
    Refresh();
}

void DebugLayer::OnChangeDebugMode(int idx) {
    m_debugMode = idx == m_debugMode ? NO_MODE : idx;
    Refresh();
}

void DebugLayer::SetChopX(float v) const {
    // The length drops the sign and the colour keeps it: -0.4 fills 0.4 of the bar in red.
    m_chopXFill->fillAmount = std::abs(v);
    m_chopXFill->color = v >= 0 ? GREEN : RED;
}

bool DebugLayer::LoadDebugMap(LevelConfig& levelConfig) const {
    // In other modes the config is left untouched.
    if (m_debugMode != SINGLE_OBJECT_MODE) return false;
    LoadSingleObjectMap(levelConfig);
    return true;
}

void DebugLayer::LoadSingleObjectMap(LevelConfig& levelConfig) const {
    levelConfig.Clear();
    levelConfig.HeightMap = "00000011111100000011111";
    std::vector<PlacementObjectInfo>& objects = levelConfig.PlacementObjects;
    const ObjectType type = TYPES[m_objectTypeDropDown->Value()];
    const Size& size = SIZES[m_objectCountDropDown->Value()];
    if (type == ObjectType::Vehicle) {
        // The footprint comes from the vehicle's own zone, so vehicleId must be a valid index
        // there.
        const Vec2 footprint = GameDefines::VEHICLE_ZONES[size.vehicleId];
        objects.push_back({type, footprint.x, footprint.y, 0, 0, size.vehicleId});
    } else if (type == ObjectType::Diamond) {
        // Big makes three coin groups, offset by 0, 3 and 6, so each begins where the one before
        // ends.
        for (int i = 0; i < size.scale; ++i) objects.push_back({type, COIN_COLUMNS, COIN_ROWS, COIN_COLUMNS * i, 0, 1});
    } else if (type != ObjectType::None) {
        // Big gives a group of 3 columns and 1 row with 10 members. The cast is needed because
        // braces refuse to narrow a runtime int to float.
        objects.push_back({type, static_cast<float>(size.scale), 1, 0, 0, size.groupMembers});
    }
}
