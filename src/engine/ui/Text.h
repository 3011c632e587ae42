#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Visual.h"
#include "engine/ui/TextLayout.h"

namespace engine {

/// A label in its object's rectangle. It shrinks until it fits, and is never cut. A side of length 0 sets no limit.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// UTF-8.
    std::string text;
    /// Null is the font "title".
    const Font* font = nullptr;
    float fontSize = 24;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// Takes <color> and <link> tags as markup; leave it off for texts that come from outside.
    bool rich = false;
    /// The outline's width, as a share of the font size.
    float outline = 0;
    Color outlineColor{0, 0, 0};

    static void Describe(TypeInfo& type);

    /// The size of the lines at the full font size, without wrapping.
    Vec2 PreferredSize() const;
    /// The font size after shrinking.
    float FittedSize();
    /// What is shown, without markup.
    std::string PlainText();

    /// The ids of the <link> tags, in order.
    const std::vector<std::string>& Links();
    /// The index of the link at a point of the world, or -1.
    int LinkAt(Vec2 worldPoint);
    /// Shows one link in another colour; -1 shows none so.
    void HighlightLink(int link, Color linkColor);

    void Draw(const Painter& painter) override;

private:
    /// All that the layout depends on, but for the text.
    struct Shape {
        const Font* font = nullptr;
        float fontSize = 0;
        Vec2 room{0};
        bool wrap = false;
        bool rich = false;

        bool operator==(const Shape&) const = default;
    };

    const Font& GetFont() const { return font ? *font : Font::Get("title"); }
    void LayOut();
    /// Where a glyph is drawn from, in the object's space: its pen, moved by its shift.
    Vec2 PenOf(const TextLayout::Glyph& glyph, const Rect& rect) const;
    int PixelSizeFor(float exactPixels);

    std::string m_laidOutText;
    Shape m_shape;
    TextLayout m_layout;
    float m_fittedSize = 0;
    float m_capHeight = 0;

    int m_highlightedLink = -1;
    Color m_highlightColor;

    int m_pixelSize = 0;
    float m_lastExactPixels = 0;
    std::int64_t m_lastDrawnFrame = -2;
};

}  // namespace engine
