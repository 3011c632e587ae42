#include "engine/ui/TextLayout.h"

#include "engine/core/Encoding.h"
#include "engine/render/Font.h"

namespace engine {

void TextLayout::Parse(std::string_view text, bool rich, const Font& font) {
    glyphs.clear();
    links.clear();
    Glyph style{0, std::nullopt, -1};
    while (!text.empty()) {
        if (rich && TakeTag(text, style)) continue;
        style.character = TakeCodePoint(text);
        if (style.character >= ' ' || style.character == '\n') glyphs.push_back(style);
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].character == '\n') continue;
        const char32_t next = i + 1 < glyphs.size() && glyphs[i + 1].character != '\n' ? glyphs[i + 1].character : 0;
        glyphs[i].advance = font.Advance(glyphs[i].character, next);
    }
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
}

Vec2 TextLayout::Size() const {
    return {*std::ranges::max_element(lineWidths), static_cast<float>(lineWidths.size()) * LINE_HEIGHT};
}

}  // namespace engine
