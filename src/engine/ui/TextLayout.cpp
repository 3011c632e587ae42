#include "engine/ui/TextLayout.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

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

/// An accent or the like, which is drawn over or under the letter before it and takes no room of its own.
bool IsMark(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_NON_SPACING_MARK;
}

/// The one character that a letter and a mark after it make, such as "é" for "e" and an acute; 0 where there is none.
char32_t Composed(char32_t letter, char32_t mark) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* composer = unorm2_getNFCInstance(&status);
    const UChar32 composed = U_SUCCESS(status) ? unorm2_composePair(composer, letter, mark) : U_SENTINEL;
    return composed < 0 ? 0 : static_cast<char32_t>(composed);
}

/// Hebrew, Arabic and the scripts written like them.
bool IsRightToLeft(char32_t character) {
    return !IsDigit(character) && IsInAny(character, {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}});
}

/// Blanks and punctuation, which take the direction of the letters around them; and marks, which go with their letter.
bool IsNeutral(char32_t character) {
    constexpr char32_t ASCII_END = 0x80;
    if (character < ASCII_END) return !std::isalnum(static_cast<int>(character));
    return IsMark(character) || IsInAny(character, {{0x00A0, 0x00BF}, {0x2000, 0x206F}});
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
    JoinMarks(font);
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
        const char32_t form = glyph->form;
        if (form == '\n' || form == 0 || IsMark(glyph->character)) continue;
        // Pairs are kerned in the order of reading, which is not that of drawing from the right, and over the marks
        // between them.
        const auto next =
            std::find_if(glyph + 1, glyphs.end(), [](const Glyph& after) { return !IsMark(after.character); });
        const bool kerns = next != glyphs.end() && next->form != '\n' && !IsRightToLeft(form);
        glyph->advance = font.Advance(form, kerns ? next->form : 0);
    }
    PlaceMarks(font);
}

void TextLayout::JoinMarks(const Font& font) {
    int base = -1;
    // Whether every mark so far has joined the letter: one that stays apart is drawn over it, and so are those after.
    bool joins = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        Glyph& glyph = glyphs[i];
        if (!IsMark(glyph.character)) {
            base = glyph.character == '\n' ? -1 : static_cast<int>(i);
            joins = true;
            continue;
        }
        glyph.base = base;
        if (base < 0 || !joins) continue;
        const char32_t letter = Composed(glyphs[base].form, glyph.character);
        joins = letter != 0 && font.Has(letter);
        if (!joins) continue;
        glyphs[base].form = letter;
        glyph.form = 0;
    }
}

void TextLayout::PlaceMarks(const Font& font) {
    constexpr char32_t NO_BREAK_SPACE = 0x00A0;
    // The ink of the letter that the last mark sat on, and of its marks so far: the next one goes over or under them.
    int inkedBase = -1;
    Rect inked;
    for (Glyph& glyph : glyphs) {
        if (!IsMark(glyph.character) || glyph.form == 0) continue;
        // With no letter before it, a mark sits on a blank of its own, as a mark is shown alone.
        if (glyph.base < 0) glyph.advance = font.Advance(NO_BREAK_SPACE, 0);
        const Glyph& base = glyph.base < 0 ? glyph : glyphs[glyph.base];
        const bool drawsBase = &base != &glyph && base.form > ' ';
        const Rect letter = drawsBase ? font.Ink(base.form) : Rect{Vec2{0}, Vec2{base.advance, 0}};
        const bool sameLetter = glyph.base >= 0 && std::exchange(inkedBase, glyph.base) == glyph.base;
        if (!sameLetter) inked = letter;

        const Rect ink = font.Ink(glyph.form);
        // A face's marks are made to clear its small letters: over a taller letter, or under a deeper one, they move.
        const float smallTop = font.SmallLetterTop(glyph.form);
        if (ink.min.y >= smallTop / 2) {
            glyph.shift.y = std::max(0.0F, inked.max.y - smallTop);
        } else if (ink.max.y <= smallTop / 2) {
            glyph.shift.y = std::min(0.0F, inked.min.y);
        }
        glyph.shift.x = letter.Center().x - ink.Center().x;
        inked = inked.Union({ink.min + glyph.shift, ink.max + glyph.shift});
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
    for (Glyph& glyph : glyphs) {
        if (glyph.base < 0) continue;
        glyph.x = glyphs[glyph.base].x;
        glyph.line = glyphs[glyph.base].line;
    }
}

Vec2 TextLayout::Size() const {
    return {*std::ranges::max_element(lineWidths), static_cast<float>(lineWidths.size()) * LINE_HEIGHT};
}

}  // namespace engine
