#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Typeface;

/// A typeface with a fallback for the characters that it lacks. Its measures are shares of the font size and do not
/// depend on the window, so a text breaks at the same words everywhere.
class Font {
public:
    Font(Typeface& face, Typeface& fallback) : m_face(&face), m_fallback(&fallback) {}

    /// By its name under "fonts" in Config/Engine.json; valid as long as the app.
    static const Font& Get(std::string_view name);

    /// From the pen's place at `character` to that at `next`, which is 0 at the end of a line.
    float Advance(char32_t character, char32_t next) const;
    float CapHeight() const;
    /// A white glyph, or its outline when that has a width, a unit to a pixel and with its pivot at the pen.
    const Picture& Glyph(char32_t character, int pixelSize, int outlinePixels) const;

    /// Empties the sheet of glyphs when one did not fit; the frame must then be painted again.
    static bool MakeRoomForGlyphs();

private:
    Typeface& FaceFor(char32_t character) const;

    Typeface* m_face;
    Typeface* m_fallback;
    mutable std::unordered_map<std::uint64_t, float> m_advances;
};

}  // namespace engine
