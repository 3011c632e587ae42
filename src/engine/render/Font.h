#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Typeface;

/// A typeface with fallbacks for the characters that it lacks, tried in order. Its measures are shares of the font size
/// and do not depend on the window, so a text breaks at the same words everywhere.
class Font {
public:
    /// `fallbacks` is not empty.
    Font(Typeface& face, std::vector<Typeface*> fallbacks) : m_face(&face), m_fallbacks(std::move(fallbacks)) {}

    /// By its name under "fonts" in Config/Engine.json; valid as long as the app.
    static const Font& Get(std::string_view name);

    /// From the pen's place at `character` to that at `next`, which is 0 at the end of a line.
    float Advance(char32_t character, char32_t next) const;
    float CapHeight() const;
    /// Whether some face draws it, so that it does not show as the box for a missing glyph.
    bool Has(char32_t character) const;
    /// Where the glyph is inked, from the pen and y up.
    Rect Ink(char32_t character) const;
    /// The top of the small letters in the face that draws `character`: the marks of a face are made to sit over them.
    float SmallLetterTop(char32_t character) const;
    /// A white glyph, or its outline when that has a width, a unit to a pixel and with its pivot at the pen.
    const Picture& Glyph(char32_t character, int pixelSize, int outlinePixels) const;

    /// Empties the sheet of glyphs when one did not fit; the frame must then be painted again.
    static bool MakeRoomForGlyphs();

private:
    Typeface& FaceFor(char32_t character) const;

    Typeface* m_face;
    std::vector<Typeface*> m_fallbacks;
    mutable std::unordered_map<std::uint64_t, float> m_advances;
};

}  // namespace engine
