#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "engine/core/Encoding.h"
#include "engine/render/Font.h"
#include "engine/ui/ArabicForms.h"

namespace engine {
namespace {

using Ranges = std::initializer_list<std::pair<char32_t, char32_t>>;

bool IsInAny(char32_t character, Ranges ranges) {
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

bool IsDigit(char32_t character) {
    return IsInAny(character, {{'0', '9'}, {0x0660, 0x0669}, {0x06F0, 0x06F9}});
}

/// Hebrew, Arabic and the scripts written like them.
bool IsRightToLeft(char32_t character) {
    return !IsDigit(character) && IsInAny(character, {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}});
}

/// Blanks and punctuation, which take the direction of the letters around them.
bool IsNeutral(char32_t character) {
    constexpr char32_t ASCII_END = 0x80;
    if (character < ASCII_END) return !std::isalnum(static_cast<int>(character));
    return IsInAny(character, {{0x00A0, 0x00BF}, {0x2000, 0x206F}});
}

/// How deep a glyph lies in runs of either direction, which the bidirectional algorithm counts from 0 for a paragraph
/// that reads from the left: odd levels read from the right.
std::vector<int> LevelsOf(std::span<const TextLayout::Glyph> glyphs, bool fromRight) {
    const int base = fromRight ? 1 : 0;
    const int leftLetter = fromRight ? 2 : 0;
    std::vector<int> levels(glyphs.size(), -1);
    // Whether a glyph counts as written from the right when it comes to the blanks beside it: numbers do.
    std::vector<bool> isRight(glyphs.size());
    bool afterRight = fromRight;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (IsRightToLeft(character)) {
            levels[i] = 1;
            afterRight = true;
        } else if (IsDigit(character)) {
            // A number reads from the left, among letters from the right too.
            levels[i] = fromRight || afterRight ? 2 : 0;
        } else if (!IsNeutral(character)) {
            levels[i] = leftLetter;
            afterRight = false;
        }
        isRight[i] = levels[i] >= 1 && (levels[i] == 1 || IsDigit(character));
    }
    for (size_t i = 0; i < glyphs.size();) {
        if (levels[i] >= 0) {
            ++i;
            continue;
        }
        const size_t end =
            std::find_if(levels.begin() + i, levels.end(), [](int level) { return level >= 0; }) - levels.begin();
        const bool before = i > 0 ? isRight[i - 1] : fromRight;
        const bool after = end < glyphs.size() ? isRight[end] : fromRight;
        const int level = before != after ? base : (before ? 1 : leftLetter);
        std::fill(levels.begin() + i, levels.begin() + end, level);
        i = end;
    }
    return levels;
}

/// Lays out a line in the order in which it is seen, when some of it is written from the right. The direction of the
/// whole is that of its first letter. The blanks at its end stay there, where the line's width leaves them out.
void OrderRightToLeft(std::span<TextLayout::Glyph> line) {
    auto end = line.end();
    while (end != line.begin() && ((end - 1)->character == ' ' || (end - 1)->character == '\n')) --end;
    const std::span<TextLayout::Glyph> shown{line.begin(), end};
    const auto isRight = [](const TextLayout::Glyph& glyph) { return IsRightToLeft(glyph.character); };
    if (std::ranges::none_of(shown, isRight)) return;
    const auto first = std::ranges::find_if(
        shown, [](const auto& glyph) { return !IsNeutral(glyph.character) && !IsDigit(glyph.character); });
    const std::vector<int> levels = LevelsOf(shown, isRight(*first));

    std::vector<size_t> order(shown.size());
    std::iota(order.begin(), order.end(), 0);
    for (int level = *std::ranges::max_element(levels); level >= 1; --level) {
        for (auto run = order.begin(); run != order.end();) {
            const auto deep = [&](size_t index) { return levels[index] >= level; };
            run = std::find_if(run, order.end(), deep);
            const auto runEnd = std::find_if_not(run, order.end(), deep);
            std::reverse(run, runEnd);
            run = runEnd;
        }
    }
    float pen = shown.front().x;
    for (const size_t index : order) {
        shown[index].x = pen;
        pen += shown[index].advance;
    }
}

}  // namespace

void TextLayout::Parse(std::string_view text, bool rich, const Font& font) {
    glyphs.clear();
    links.clear();
    Glyph style{0, 0, std::nullopt, -1};
    while (!text.empty()) {
        if (rich && TakeTag(text, style)) continue;
        style.character = TakeCodePoint(text);
        if (style.character >= ' ' || style.character == '\n') glyphs.push_back(style);
    }
    PickForms();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t form = glyphs[i].form;
        if (form == '\n' || form == 0) continue;
        // Pairs are kerned in the order of reading, which is not that of drawing from the right.
        const bool kerns = i + 1 < glyphs.size() && !IsRightToLeft(form);
        glyphs[i].advance = font.Advance(form, kerns && glyphs[i + 1].form != '\n' ? glyphs[i + 1].form : 0);
    }
}

void TextLayout::PickForms() {
    for (auto& glyph : glyphs) glyph.form = glyph.character;
    // Most texts have no letters that join, and are laid out anew without taking memory.
    if (std::ranges::none_of(glyphs, [](const Glyph& glyph) { return IsRightToLeft(glyph.character); })) return;
    std::vector<char32_t> characters(glyphs.size());
    std::ranges::transform(glyphs, characters.begin(), &Glyph::character);
    std::vector<char32_t> forms(glyphs.size());
    PickArabicForms(characters, forms);
    for (size_t i = 0; i < glyphs.size(); ++i) glyphs[i].form = forms[i];
}

bool TextLayout::TakeTag(std::string_view& text, Glyph& style) {
    const auto close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos) return false;
    const std::string_view tag = text.substr(1, close - 1);
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=") || tag == "/color") {
        style.color = Color::Parse(value);
    } else if (tag.starts_with("link=")) {
        style.link = static_cast<int>(links.size());
        std::erase(links.emplace_back(value), '"');
    } else if (tag == "/link") {
        style.link = -1;
    } else {
        return false;
    }
    text.remove_prefix(close + 1);
    return true;
}

void TextLayout::Break(float width) {
    const auto isGap = [](const Glyph& glyph) { return glyph.character == ' ' || glyph.character == '\n'; };
    lineWidths.assign(1, 0);
    float pen = 0;
    for (auto word = glyphs.begin(); word != glyphs.end();) {
        const auto end = isGap(*word) ? word + 1 : std::find_if(word, glyphs.end(), isGap);
        float wordWidth = 0;
        for (auto glyph = word; glyph != end; ++glyph) wordWidth += glyph->advance;
        if (word->character == '\n' || (!isGap(*word) && lineWidths.back() > 0 && pen + wordWidth > width)) {
            lineWidths.push_back(0);
            pen = 0;
        }
        for (; word != end; ++word) {
            word->line = static_cast<int>(lineWidths.size()) - 1;
            word->x = pen;
            pen += word->advance;
            if (!isGap(*word)) lineWidths.back() = pen;
        }
    }
    for (auto line = glyphs.begin(); line != glyphs.end();) {
        const auto end = std::find_if(line, glyphs.end(), [&](const Glyph& glyph) { return glyph.line != line->line; });
        OrderRightToLeft({line, end});
        line = end;
    }
}

Vec2 TextLayout::Size() const {
    return {*std::ranges::max_element(lineWidths), static_cast<float>(lineWidths.size()) * LINE_HEIGHT};
}

}  // namespace engine
