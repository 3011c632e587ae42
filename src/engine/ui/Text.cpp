/*
 * Lays out a string in its object's rectangle, shrinks it to fit and draws it glyph by glyph.
 * `LayOut` fills `m_layout`, `m_fittedSize` and `m_capHeight`, and the public methods that read
 * these call it first; `PenOf` relies on its callers for that. The layout is in units of the font
 * size, and `PenOf` turns it into places in the object's space. Drawing and `LinkAt` share it, so
 * a link is found where it is seen.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/core/Encoding.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::max();
constexpr int LARGEST_GLYPH = 200;

}  // namespace

void Text::Describe(TypeInfo& type) {
    Graphic::Describe(type);
    type.Field("text", &Text::text).Field("font", &Text::font).Field("fontSize", &Text::fontSize);
    type.Choice("align", &Text::align, {"left", "center", "right"});
    type.Choice("verticalAlign", &Text::verticalAlign, {"top", "middle", "bottom"});
    type.Field("wrap", &Text::wrap).Field("rich", &Text::rich);
    type.Field("outline", &Text::outline).Field("outlineColor", &Text::outlineColor);
}

void Text::LayOut() {
    constexpr float SHRINK_STEP = 0.96F;
    const Shape shape{&GetFont(), fontSize, Owner().LocalRect().Size(), wrap, rich};
    // The fields are public and changed without notice, so each use compares them with those of
    // the last layout. Nothing is parsed again while they are equal.
    if (shape == m_shape && text == m_laidOutText) return;
    m_shape = shape;
    m_laidOutText = text;
    m_capHeight = shape.font->CapHeight();
    m_layout.Parse(text, rich, *shape.font);

    const Vec2 room{shape.room.x > 0 ? shape.room.x : UNLIMITED, shape.room.y > 0 ? shape.room.y : UNLIMITED};
    // Lines are broken in units of the font size, so each step must break them anew: a room of 240
    // holds 10 units at size 24, and about 10.4 at 23.04. Below size 1 it gives up and keeps what
    // it has.
    for (m_fittedSize = fontSize;; m_fittedSize *= SHRINK_STEP) {
        m_layout.Break(wrap ? room.x / m_fittedSize : UNLIMITED);
        // The gap under the last line need not fit.
        const Vec2 needed = (m_layout.Size() - Vec2{0, TextLayout::LINE_HEIGHT - 1}) * m_fittedSize;
        if ((needed.x <= room.x + 0.01F && needed.y <= room.y + 0.01F) || m_fittedSize < 1) return;
    }
}

Vec2 Text::PreferredSize() const {
    // A layout of its own, so that the one in use stays as it is. Unlike the fitting test, the
    // result includes the gap under the last line.
    TextLayout layout;
    layout.Parse(text, rich, GetFont());
    layout.Break(UNLIMITED);
    return layout.Size() * fontSize;
}

float Text::FittedSize() {
    LayOut();
    return m_fittedSize;
}

std::string Text::PlainText() {
    LayOut();
    std::string plain;
    // Takes the characters as written, not the forms drawn for them. The glyphs stay in reading
    // order, because breaking lines changes only their places.
    for (const auto& glyph : m_layout.glyphs) plain += ToUtf8(glyph.character);
    return plain;
}

const std::vector<std::string>& Text::Links() {
    LayOut();
    return m_layout.links;
}

int Text::LinkAt(Vec2 worldPoint) {
    LayOut();
    const Vec2 point = Owner().WorldMatrix().Inverse() * worldPoint;
    for (const auto& glyph : m_layout.glyphs) {
        // The pen stands on the baseline at the glyph's left, so half the advance and half the
        // height of a capital lead to the middle of its line. The cell is a full line high, which
        // lets a touch between short letters count too.
        const Vec2 middle = PenOf(glyph, Owner().LocalRect()) + Vec2{glyph.advance, m_capHeight} * (m_fittedSize / 2);
        const Vec2 cell = Vec2{glyph.advance, TextLayout::LINE_HEIGHT} * m_fittedSize;
        if (Rect::Around(middle, cell).Contains(point)) return glyph.link;
    }
    return -1;
}

void Text::HighlightLink(int link, Color linkColor) {
    m_highlightedLink = link;
    m_highlightColor = linkColor;
}

Vec2 Text::PenOf(const TextLayout::Glyph& glyph, const Rect& rect) const {
    // Rests on the order of the enumerators: 0, 1 and 2 become shares of 0, 0.5 and 1, counted
    // from the left and from the top.
    const Vec2 share = Vec2{static_cast<int>(align), static_cast<int>(verticalAlign)} / 2.0F;
    const float height = static_cast<float>(m_layout.lineWidths.size()) * TextLayout::LINE_HEIGHT;
    // Capitals stand in the middle of their line.
    const float baseline = (static_cast<float>(glyph.line) + 0.5F) * TextLayout::LINE_HEIGHT + m_capHeight / 2;
    const Vec2 fromAnchor =
        Vec2{glyph.x - m_layout.lineWidths[glyph.line] * share.x, height * share.y - baseline} + glyph.shift;
    // `At` counts from the bottom, hence the share is turned round.
    return rect.At({share.x, 1 - share.y}) + fromAnchor * m_fittedSize;
}

/// A text at rest gets glyphs of its exact size. One that grows or shrinks makes do with those it has, or each frame
/// would draw a new set.
int Text::PixelSizeFor(float exactPixels) {
    constexpr float MOST_STRETCH = 1.5F;
    // Both exchanges stand outside the condition below, where a short circuit could skip them and
    // leave an old frame or size behind.
    const bool drawnLastFrame = Time::FrameCount() - std::exchange(m_lastDrawnFrame, Time::FrameCount()) <= 1;
    const bool changes = std::abs(exactPixels - std::exchange(m_lastExactPixels, exactPixels)) > 1e-3F;
    // Glyphs of 20 pixels serve a growing text up to 30; beyond that it gets new ones. A shrinking
    // text keeps its larger ones until it rests.
    if (!drawnLastFrame || !changes || exactPixels > static_cast<float>(m_pixelSize) * MOST_STRETCH) {
        // Text above the largest size is drawn from glyphs of that size, scaled up. The lower
        // limit keeps `Draw` from dividing by 0.
        m_pixelSize = std::clamp(static_cast<int>(std::lround(exactPixels)), 1, LARGEST_GLYPH);
    }
    return m_pixelSize;
}

void Text::Draw(const Painter& painter) {
    if (text.empty()) return;
    LayOut();
    const int pixelSize = PixelSizeFor(m_fittedSize * painter.PixelsPerUnit());
    const Vec2 unitsPerPixel{m_fittedSize / static_cast<float>(pixelSize)};
    const Rect rect = Owner().LocalRect();

    const auto drawAll = [&](int outlinePixels, const auto& colorOf) {
        for (const auto& glyph : m_layout.glyphs) {
            // Skips blanks, line breaks and marks that have merged into their letter, whose form
            // is 0.
            if (glyph.form <= ' ') continue;
            const Picture& picture = m_shape.font->Glyph(glyph.form, pixelSize, outlinePixels);
            const Vec2 pen = PenOf(glyph, rect);
            // Only the height is snapped, so the distances between letters stay as laid out.
            const Vec2 onBaseline{pen.x, painter.Snap({0, pen.y}).y};
            if (picture.texture) painter.Draw(picture, colorOf(glyph), Affine::From(onBaseline, 0, unitsPerPixel));
        }
    };
    // The outlines of all glyphs come first, or one would cover the face of the letter before it.
    if (outline > 0) {
        // A share of 0.05 at 40 pixels gives 2; a thin outline still gets 1.
        const int width = std::max(1, static_cast<int>(std::lround(outline * static_cast<float>(pixelSize))));
        drawAll(width, [&](const auto& /*glyph*/) { return outlineColor.WithAlpha(outlineColor.a * color.a); });
    }
    drawAll(0, [&](const TextLayout::Glyph& glyph) {
        // Without the first test, -1 for no highlight would match every glyph outside a link.
        const bool highlighted = glyph.link >= 0 && glyph.link == m_highlightedLink;
        // A highlight goes before a tag's colour, and that before the text's own. The alpha is the
        // text's in each case, so that all of it fades together.
        return (highlighted ? m_highlightColor : glyph.color.value_or(color)).WithAlpha(color.a);
    });
}

}  // namespace engine
