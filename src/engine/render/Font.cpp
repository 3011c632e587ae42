#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Encoding.h"
#include "engine/core/Error.h"
#include "engine/core/NameMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/Sdl.h"

namespace engine {

/// One font file, opened twice: at a fixed size for measuring, and at whatever size is being drawn. It is opened when
/// first asked, since a face for another script may never be needed.
class Typeface {
public:
    static constexpr float MEASURING_SIZE = 500;

    /// With `standsIn`, it fills in for the game's own faces, which are heavy: a lighter face then is drawn bold.
    Typeface(std::filesystem::path file, bool standsIn) : m_file(std::move(file)), m_standsIn(standsIn) {
        if (!std::filesystem::is_regular_file(m_file)) throw Error("there is no font {}", m_file.string());
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(Measuring(), character) != 0; }
    float CapHeight() const { return InkCorner(Measuring(), 'H').y / MEASURING_SIZE; }

    /// From the pen, y up.
    Rect Ink(char32_t character) const {
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(Measuring(), character, &left, &right, &bottom, &top, nullptr);
        return {Vec2{left, bottom} / MEASURING_SIZE, Vec2{right, top} / MEASURING_SIZE};
    }

    /// Measured between two capitals, so that neither end's overhang counts.
    float Width(const std::string& text) const { return (Measure("H" + text + "H") - Measure("HH")) / MEASURING_SIZE; }

    Surface Render(char32_t character, int pixelSize) {
        TTF_Font* drawing = Drawing();
        TTF_SetFontSize(drawing, pixelSize);
        return ToRgba(TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
    }

    /// The top left of the glyph last rendered, measured from the pen.
    Vec2 RenderedCorner(char32_t character) const { return InkCorner(Drawing(), character); }

private:
    using Handle = std::shared_ptr<TTF_Font>;

    TTF_Font* Measuring() const {
        if (!m_measuring) m_measuring = Open();
        return m_measuring.get();
    }
    TTF_Font* Drawing() const {
        if (!m_drawing) m_drawing = Open();
        return m_drawing.get();
    }

    Handle Open() const {
        TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(m_file.c_str(), static_cast<int>(MEASURING_SIZE)) : nullptr;
        if (!font) throw Error("cannot open the font {}: {}", m_file.string(), TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        const char* style = TTF_FontFaceStyleName(font);
        if (m_standsIn && (!style || std::string_view(style).find("Bold") == std::string_view::npos))
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        return {font, [](TTF_Font* done) {
                    TTF_CloseFont(done);
                    TTF_Quit();
                }};
    }

    static Vec2 InkCorner(TTF_Font* font, char32_t character) {
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        return {left, top};
    }

    float Measure(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(Measuring(), text.c_str(), &width, nullptr);
        return static_cast<float>(width);
    }

    std::filesystem::path m_file;
    bool m_standsIn;
    mutable Handle m_measuring;
    mutable Handle m_drawing;
};

namespace {

/// The glyph grown by `radius` pixels on every side, by a disc stamped along its edge. The font library's own outlines
/// leave holes in the small loops of a heavy face.
Surface Thickened(const SDL_Surface& glyph, int radius) {
    Surface grown(
        SDL_CreateRGBSurfaceWithFormat(0, glyph.w + 2 * radius, glyph.h + 2 * radius, 32, SDL_PIXELFORMAT_RGBA32));
    const auto inkAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= glyph.w || y >= glyph.h ? 0 : SurfaceRow(glyph, y)[x].a;
    };
    const auto stamp = [&](int x, int y, int reach) {
        const float rim = static_cast<float>(radius) + static_cast<float>(inkAt(x, y)) / 255;
        for (int dy = -reach; dy <= reach; ++dy) {
            Pixel* middle = static_cast<Pixel*>(grown->pixels) + (y + radius + dy) * grown->w + x + radius;
            for (int dx = -reach; dx <= reach; ++dx) {
                const float cover = Clamp01(rim - glm::length(Vec2{dx, dy}));
                middle[dx].a = std::max(middle[dx].a, static_cast<std::uint8_t>(cover * 255));
            }
        }
    };
    for (int y = 0; y < glyph.h; ++y) {
        for (int x = 0; x < glyph.w; ++x) {
            const bool isInside = std::min({inkAt(x - 1, y), inkAt(x + 1, y), inkAt(x, y - 1), inkAt(x, y + 1)}) == 255;
            if (inkAt(x, y) > 0) stamp(x, y, isInside ? 0 : radius);
        }
    }
    return grown;
}

/// The glyphs drawn so far, in rows on one texture.
class GlyphSheet {
public:
    using Key = std::tuple<const Typeface*, char32_t, int, int>;

    std::map<Key, Picture> glyphs;
    bool isFull = false;

    /// Copies the inked part of the surface, within a clear margin.
    Picture Add(const SDL_Surface& surface) {
        const SDL_Rect ink = InkOf(surface);
        const glm::ivec2 size{ink.w + 2 * MARGIN, ink.h + 2 * MARGIN};
        if (m_pen.x + size.x > WIDTH) m_pen = {0, m_rowEnd};
        isFull = isFull || size.x > WIDTH || m_pen.y + size.y > m_texture.Height();
        if (isFull || ink.w == 0) return {};
        for (int y = 0; y < ink.h; ++y) {
            const auto from = SurfaceRow(surface, ink.y + y).subspan(ink.x, ink.w);
            const auto to = m_texture.EditRow(m_pen.y + MARGIN + y).subspan(m_pen.x + MARGIN);
            for (size_t x = 0; x < from.size(); ++x) to[x].a = from[x].a;
        }
        const Vec2 whole{WIDTH, m_texture.Height()};
        const Rect uv{Vec2{m_pen.x, m_pen.y + size.y} / whole, Vec2{m_pen.x + size.x, m_pen.y} / whole};
        m_pen.x += size.x;
        m_rowEnd = std::max(m_rowEnd, m_pen.y + size.y);
        return {.texture = &m_texture, .uv = uv, .size = size};
    }

    /// A sheet that one frame alone has filled also grows. False when it can grow no more.
    bool Clear() {
        const bool mustGrow = std::exchange(m_clearedInFrame, Time::FrameCount()) == Time::FrameCount();
        if (mustGrow && m_texture.Height() >= LAST_HEIGHT) return false;
        m_texture = Texture(WIDTH, m_texture.Height() * (mustGrow ? 2 : 1));
        glyphs.clear();
        m_pen = {};
        m_rowEnd = 0;
        isFull = false;
        return true;
    }

    static constexpr int MARGIN = 1;

private:
    static constexpr int WIDTH = 1024;
    static constexpr int FIRST_HEIGHT = 512;
    static constexpr int LAST_HEIGHT = 4096;

    static SDL_Rect InkOf(const SDL_Surface& surface) {
        glm::ivec2 min{surface.w, surface.h};
        glm::ivec2 end{0};
        for (int y = 0; y < surface.h; ++y) {
            const auto row = SurfaceRow(surface, y);
            for (int x = 0; x < surface.w; ++x) {
                if (row[x].a == 0) continue;
                min = glm::min(min, {x, y});
                end = glm::max(end, {x + 1, y + 1});
            }
        }
        return end.x == 0 ? SDL_Rect{} : SDL_Rect{min.x, min.y, end.x - min.x, end.y - min.y};
    }

    Texture m_texture{WIDTH, FIRST_HEIGHT};
    std::int64_t m_clearedInFrame = -1;
    glm::ivec2 m_pen{0};
    int m_rowEnd = 0;
};

struct Fonts {
    NameMap<Typeface> faces;
    /// For the characters that a font lacks, in the order in which they are asked.
    std::vector<std::unique_ptr<Typeface>> fallbacks;
    NameMap<Font> byName;

    Fonts() {
        const Json config = Resources::ReadJson("Config/Engine.json");
        for (const auto& [name, file] : config.at("fonts").items()) {
            faces.try_emplace(name, Resources::Folder() / file.get<std::string>(), /*standsIn=*/false);
        }
        for (const auto& file : config.at("fallbackFonts")) {
            fallbacks.push_back(
                std::make_unique<Typeface>(Resources::Folder() / file.get<std::string>(), /*standsIn=*/true));
        }
        if (fallbacks.empty()) throw Error("Config/Engine.json names no fallback font");
        std::vector<Typeface*> chain;
        for (const auto& face : fallbacks) chain.push_back(face.get());
        for (auto& [name, face] : faces) byName.try_emplace(name, face, chain);
    }
};

}  // namespace

const Font& Font::Get(std::string_view name) {
    const auto& fonts = Shared<Fonts>().byName;
    const auto found = fonts.find(name);
    if (found == fonts.end()) throw Error("there is no font \"{}\"", name);
    return found->second;
}

Typeface& Font::FaceFor(char32_t character) const {
    if (m_face->Has(character)) return *m_face;
    const auto found = std::ranges::find_if(m_fallbacks, [&](const Typeface* face) { return face->Has(character); });
    // A character that no font has shows as the first fallback's box for a missing glyph.
    return found != m_fallbacks.end() ? **found : *m_fallbacks.front();
}

float Font::Advance(char32_t character, char32_t next) const {
    const auto [entry, isNew] = m_advances.try_emplace(std::uint64_t{character} << 32U | next);
    if (isNew) {
        const Typeface& face = FaceFor(character);
        // Glyphs are drawn one by one, so the pairs that a font joins into one must not be measured together.
        const bool kerns = next != 0 && character != 'f' && &FaceFor(next) == &face;
        const std::string after = kerns ? ToUtf8(next) : "";
        entry->second = face.Width(ToUtf8(character) + after) - face.Width(after);
    }
    return entry->second;
}

float Font::CapHeight() const {
    return m_face->CapHeight();
}

bool Font::Has(char32_t character) const {
    return m_face->Has(character) ||
           std::ranges::any_of(m_fallbacks, [&](const Typeface* face) { return face->Has(character); });
}

Rect Font::Ink(char32_t character) const {
    return FaceFor(character).Ink(character);
}

float Font::SmallLetterTop(char32_t character) const {
    return FaceFor(character).Ink('x').max.y;
}

const Picture& Font::Glyph(char32_t character, int pixelSize, int outlinePixels) const {
    auto& sheet = Shared<GlyphSheet>();
    const auto [entry, isNew] = sheet.glyphs.try_emplace({m_face, character, pixelSize, outlinePixels});
    Picture& glyph = entry->second;
    if (!isNew) return glyph;

    Typeface& face = FaceFor(character);
    if (const Surface surface = face.Render(character, pixelSize))
        glyph = sheet.Add(*Thickened(*surface, outlinePixels));
    if (!glyph.texture) return glyph;
    const Vec2 inkSize = glyph.size - static_cast<float>(2 * (GlyphSheet::MARGIN + outlinePixels));
    const Vec2 center = face.RenderedCorner(character) + inkSize * Vec2{0.5F, -0.5F};
    glyph.pivot = 0.5F - center / glyph.size;
    return glyph;
}

bool Font::MakeRoomForGlyphs() {
    return Shared<GlyphSheet>().isFull && Shared<GlyphSheet>().Clear();
}

}  // namespace engine
