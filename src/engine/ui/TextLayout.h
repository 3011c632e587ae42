#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

/// A text broken into lines. Its measures are shares of the font size, from the top left of the first line, y up.
class TextLayout {
public:
    static constexpr float LINE_HEIGHT = 1.15F;

    struct Glyph {
        char32_t character;
        /// What is drawn for it: the form that a joining letter takes between its neighbours, the one letter that a
        /// letter and its marks make, or the character itself; 0 for what another glyph draws.
        char32_t form = 0;
        /// From a <color> tag.
        std::optional<Color> color;
        /// An index into `links`, or -1.
        int link;
        float x = 0;
        float advance = 0;
        int line = 0;
        /// Where it is drawn from its pen, y up: a mark is moved onto its letter.
        Vec2 shift{0};
        /// The index of the glyph that a mark sits on, whose pen and line it shares; -1 for the rest.
        int base = -1;
    };

    std::vector<Glyph> glyphs;
    /// The ids of the <link> tags.
    std::vector<std::string> links;
    std::vector<float> lineWidths;

    /// With `rich`, <color=#rrggbb>...</color> and <link="id">...</link> are markup.
    void Parse(std::string_view text, bool rich, const Font& font);
    /// Breaks at line feeds, and at blanks where a line would be wider than `width`. Within a line, what is written
    /// from the right is laid out so; its numbers still read from the left.
    void Break(float width);
    Vec2 Size() const;

private:
    bool TakeTag(std::string_view& text, Glyph& style);
    void PickForms();
    /// Gives each mark the letter before it, and has the two drawn as one letter where a font has that letter.
    void JoinMarks(const Font& font);
    /// Puts the marks that are drawn apart over or under their letters, and those with no letter in a place of their
    /// own.
    void PlaceMarks(const Font& font);
};

}  // namespace engine
