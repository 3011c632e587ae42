/*
 * Harms JSON and comma-separated text at random, mostly so that it can still be read. Either kind
 * may be cut short or overwritten as raw bytes; otherwise JSON is parsed, spoilt from the leaves
 * up and written out again, and a table is rebuilt cell by cell. The draws share one generator, so
 * adding or reordering one changes what a seed does from there on.
 */
#include "Damage.h"

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

using engine::Json;

namespace {

// How rare each kind of harm is: one in so many.
constexpr std::array<size_t, 4> VALUE_RARITIES{3, 8, 25, 80};
constexpr size_t BYTES_RARITY = 8;
constexpr size_t WRONG_TYPE_RARITY = 40;

}  // namespace

Damage::Damage(std::uint32_t seed) : m_random(seed) {
    m_rarity = VALUE_RARITIES[Below(VALUE_RARITIES.size())];
    m_changesTypes = OneIn(5);
}

std::string Damage::ToJson(const std::string& text) {
    if (OneIn(BYTES_RARITY)) return ToBytes(text);
    Json root = Json::parse(text);
    // The root itself is not visited, so a root object keeps its type and all its keys.
    for (Json& member : root) Visit(member);
    return root.dump();
}

std::string Damage::ToTable(const std::string& text) {
    if (OneIn(BYTES_RARITY)) return ToBytes(text);
    std::string spoilt;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The header is mostly spared, or few rows would be read at all.
        const size_t rarity = spoilt.empty() ? WRONG_TYPE_RARITY : m_rarity;
        std::string row;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            if (OneIn(rarity)) cell = OneIn(4) ? OddText() : std::to_string(OddNumber());
            row += cell + ',';
        }
        // A struck row gets 0, 1 or 2 copies, so it is dropped, kept or doubled.
        for (size_t copies = OneIn(rarity) ? Below(3) : 1; copies > 0; --copies) spoilt += row + '\n';
    }
    return spoilt;
}

std::string Damage::ToBytes(std::string text) {
    // The shift favours short remains: of 1000 bytes, a draw of 800 shifted by 3 leaves 100.
    if (OneIn(2)) return text.substr(0, Below(text.size()) >> Below(8));
    for (size_t count = 1 + Below(4); count > 0; --count) text[Below(text.size())] = static_cast<char>(m_random());
    return text;
}

void Damage::Visit(Json& value) {
    if (value.is_string()) {
        // Text that does not parse yields a discarded value instead of an exception, and a string
        // such as "12" parses but is no object; both are then spoilt as plain text.
        if (Json inner = Json::parse(value.get<std::string>(), nullptr, false); inner.is_object()) {
            Visit(inner);
            value = inner.dump();
            return;
        }
    }
    if (value.is_structured()) {
        for (Json& child : value) Visit(child);
    }
    // The value's own turn comes after its children's, since Spoil may erase or resize what the
    // loop walks over.
    if (OneIn(m_rarity)) Spoil(value);
}

void Damage::Spoil(Json& value) {
    if (m_changesTypes && OneIn(WRONG_TYPE_RARITY)) {
        const std::array<Json, 5> strangers{nullptr, "text", 0.5, Json::array(), Json::object()};
        value = strangers[Below(strangers.size())];
    } else if (value.is_number()) {
        value = OddNumber();
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        // Dates, letters and height maps are rejected unless they keep their form, so mostly shuffle within it.
        auto& text = value.get_ref<std::string&>();
        // Single letters are swapped in pure ASCII only: a change inside a longer UTF-8 sequence
        // would make the text invalid, and dump() throws on that.
        if (text.empty() || OneIn(4))
            text = OddText();
        else if (std::ranges::all_of(text, [](unsigned char letter) { return letter < 0x80; }))
            for (char& letter : text) letter = OneIn(m_rarity) ? "013."[Below(4)] : letter;
    } else if (value.is_array() && !value.empty()) {
        const Json last = value.back();
        // An array of 5 ends up with 0 to 9 elements, the added ones being copies of the last.
        value.get_ref<Json::array_t&>().resize(OneIn(3) ? 0 : Below(2 * value.size()), last);
    } else if (value.is_object() && !value.empty()) {
        value.erase(std::next(value.begin(), static_cast<int>(Below(value.size()))));
    }
}

int Damage::OddNumber() {
    // Around the ends of the game's lists and enums, and far beyond them.
    constexpr std::array EDGES{-100'000'000, -1000, -1, 0, 22, 31, 32, 99, 100, 150, 9999, 100'000'000};
    // The cast comes before the subtraction, which would wrap around in size_t; the range is -3 to
    // 12.
    return OneIn(2) ? EDGES[Below(EDGES.size())] : static_cast<int>(Below(16)) - 3;
}

std::string Damage::OddText() {
    const std::array<std::string, 7> texts{"", "\"", "{0}{", "%d%d%s", "<color=<b>", "../ü", std::string(3000, '0')};
    return texts[Below(texts.size())];
}
