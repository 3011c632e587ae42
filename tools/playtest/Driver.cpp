#include "playtest/Driver.h"

#include <algorithm>
#include <array>
#include <span>
#include <thread>

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UIElement.h"

using namespace engine;

namespace {

/// Between the screen's points and the driver's, either way.
Vec2 Flip(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

Vec2 MiddleOf(const Object& object) {
    return Screen::FromWorld(object.WorldRect().Center());
}

/// A quad that a visual draws in the world, drawn strongly enough to hide what lies beneath.
struct Cover {
    /// Among the stage's entries, from the back.
    int order;
    const Object* owner;
    const Texture* texture;
    Rect clip;
    Rect bounds{};
    std::array<Vertex, 4> corners{};
};

/// Nothing shows through a pixel of this opacity or more.
constexpr float OPAQUE_ALPHA = 0.99F;

/// How strongly the quad paints a point of the world: its colour's opacity times its picture's there, or 0 off it.
float OpacityAt(const Cover& cover, Vec2 point) {
    const auto& [a, b, c, d] = cover.corners;
    for (const auto& [first, second] : {std::pair(&b, &c), std::pair(&c, &d)}) {
        // The triangle a, first, second, as the screen draws it.
        const Vec2 along = first->position - a.position;
        const Vec2 across = second->position - a.position;
        const float area = along.x * across.y - along.y * across.x;
        if (std::abs(area) < 1e-6F) continue;
        const Vec2 offset = point - a.position;
        const float u = (offset.x * across.y - offset.y * across.x) / area;
        const float v = (along.x * offset.y - along.y * offset.x) / area;
        if (u < 0 || v < 0 || u + v > 1) continue;
        const float tint = static_cast<float>(a.color.a) / 255;
        if (!cover.texture) return tint;
        return tint * cover.texture->AlphaAt(a.uv + (first->uv - a.uv) * u + (second->uv - a.uv) * v);
    }
    return 0;
}

/// The quads that the stage draws opaque, as the screen would draw them but in world units. A label covers nothing:
/// its letters leave most of its rectangle clear.
std::vector<Cover> OpaqueQuads(std::span<const Stage::Entry> entries) {
    constexpr auto OPAQUE_TINT = static_cast<std::uint8_t>(OPAQUE_ALPHA * 255);
    std::vector<Cover> covers;
    DrawList scratch;
    for (int order = 0; order < static_cast<int>(entries.size()); ++order) {
        const auto& [visual, presentation, treeOrder] = entries[order];
        if (dynamic_cast<const Text*>(visual) || presentation.alpha < OPAQUE_ALPHA) continue;
        const Rect clip = presentation.clip.Intersection(Screen::View());
        scratch.Clear();
        scratch.BeginVisual();
        visual->Draw(Painter(scratch, presentation.matrix, clip, presentation.alpha));
        for (const DrawList::Batch& batch : scratch.Batches()) {
            for (size_t first = 0; first + 4 <= batch.vertices.size(); first += 4) {
                const auto quad = std::span(batch.vertices).subspan(first, 4);
                if (quad[0].color.a < OPAQUE_TINT) continue;
                Cover& cover = covers.emplace_back(order, &visual->Owner(), batch.texture, clip);
                std::ranges::copy(quad, cover.corners.begin());
                cover.bounds = {quad[0].position, quad[0].position};
                for (const Vertex& corner : quad) cover.bounds = cover.bounds.Union({corner.position, corner.position});
            }
        }
    }
    return covers;
}

/// Whether a picture drawn above the visual hides its middle with pixels that are opaque there: a label under a panel,
/// touchable or not, cannot be read, while one under a dimmed cover or inside a frame's hollow still can. What is drawn
/// on the same button belongs to it, as an icon on its well; off buttons, what lies on the visual's own object.
bool IsCovered(const Visual& visual, int order, const std::vector<Cover>& covers) {
    const Button* button = visual.Owner().GetInParent<Button>();
    const Object& whole = button ? button->Owner() : visual.Owner();
    const Vec2 middle = visual.Owner().WorldRect().Center();
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return cover.order > order && cover.bounds.Contains(middle) && cover.clip.Contains(middle) &&
               !cover.owner->IsInside(whole) && OpacityAt(cover, middle) >= OPAQUE_ALPHA;
    });
}

float AlphaOf(const Stage::Entry& entry) {
    const auto* graphic = dynamic_cast<const Graphic*>(entry.visual);
    return entry.presentation.alpha * (graphic ? graphic->color.a : 1);
}

/// The visuals of that type that a player can see: drawn with some alpha and at some scale, their middle inside their
/// clip, and not covered there.
template <class T>
std::vector<T*> OnShow() {
    std::vector<T*> shown;
    const auto entries = Shared<Stage>().Gather();
    const std::vector<Cover> covers = OpaqueQuads(entries);
    for (int order = 0; order < static_cast<int>(entries.size()); ++order) {
        const auto& [visual, presentation, treeOrder] = entries[order];
        auto* match = dynamic_cast<T*>(visual);
        const Vec2 scale = presentation.matrix.Scale();
        if (!match || AlphaOf(entries[order]) <= 0 || scale.x * scale.y <= 0) continue;
        const Vec2 middle = visual->Owner().WorldRect().Center();
        if (!presentation.clip.Intersection(Screen::View()).Contains(middle)) continue;
        if (!IsCovered(*visual, order, covers)) shown.push_back(match);
    }
    return shown;
}

const UIElement& ElementNamed(std::string_view name) {
    const UIElement* element = UIElement::Find(name);
    if (!element) throw Error("there is no view or dialog \"{}\"", name);
    return *element;
}

}  // namespace

void Driver::Frame(float seconds) {
    beforeFrame.Invoke();
    if (Http::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    App::Current().Frame(seconds);
}

void Driver::Wait(float seconds) {
    for (auto frames = std::lround(seconds / Time::FRAME); frames > 0; --frames) Frame();
}

void Driver::WaitFor(const std::function<bool()>& condition, std::string_view what, float limit) {
    for (auto frames = std::lround(limit / Time::FRAME); !condition(); --frames) {
        if (frames <= 0) throw Error("{} did not happen within {} s", what, limit);
        Frame();
    }
}

void Driver::Until(std::string_view element, float limit) {
    Weak<const UIElement> found;
    const auto isShown = [&] {
        if (!found) found = UIElement::Find(element);
        return found && found->IsVisible() && found->IsSettled();
    };
    WaitFor(isShown, fmt::format("showing \"{}\"", element), limit);
}

void Driver::UntilGone(std::string_view element, float limit) {
    const Weak<const UIElement> found = &ElementNamed(element);
    const auto isGone = [&] { return !found || (!found->IsVisible() && found->IsSettled()); };
    WaitFor(isGone, fmt::format("hiding \"{}\"", element), limit);
}

void Driver::Click(std::string_view path) {
    std::string failure = fmt::format("no visible object's path ends in \"{}\"", path);
    for (const Visual* visual : OnShow<Visual>()) {
        const Object& object = visual->Owner();
        if (!object.PathEndsWith(path)) continue;
        const auto [touchable, answers] = TouchRouter::HitAt(MiddleOf(object));
        // A label or an icon stands for the button that it is on.
        const bool reached =
            touchable && (touchable == object.GetInParent<Touchable>() || touchable->Owner().IsInside(object));
        if (reached && answers) return Tap(Flip(MiddleOf(object)));
        failure = reached ? fmt::format("{} is not interactable", object.Path())
                          : fmt::format("the touch would go to {}", touchable ? touchable->Owner().Path() : "nothing");
    }
    throw Error("{}", failure);
}

void Driver::Press(Vec2 point) {
    Input::SendPress(Flip(point));
    Frame();
}

void Driver::Release() {
    Input::SendRelease();
    Frame();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int FRAMES = 15;
    Press(from);
    for (int i = 1; i <= FRAMES; ++i) {
        Input::SendMove(Flip(Lerp(from, to, static_cast<float>(i) / FRAMES)));
        Frame();
    }
    Release();
}

void Driver::Back() {
    for (const bool down : {true, false}) {
        Input::SendKey(Key::Back, down);
        Frame();
    }
}

std::vector<Driver::Label> Driver::Texts() {
    std::vector<Label> labels;
    for (Text* text : OnShow<Text>()) {
        const float scale = text->Owner().WorldMatrix().Scale().y * Screen::Size().y / Screen::View().Height();
        if (!text->text.empty())
            labels.push_back({text->Owner().Path(), text->PlainText(), text->FittedSize() * scale});
    }
    return labels;
}

bool Driver::ShowsText(std::string_view text) {
    return std::ranges::any_of(Texts(), [&](const Label& label) { return label.text.find(text) != std::string::npos; });
}

std::vector<Driver::Target> Driver::Buttons() {
    std::vector<Target> targets;
    for (const Button* button : OnShow<Button>()) {
        const Vec2 middle = MiddleOf(button->Owner());
        const auto hit = TouchRouter::HitAt(middle);
        if (hit.touchable == button && hit.answers) targets.push_back({button->Owner().Path(), Flip(middle)});
    }
    return targets;
}

int Driver::Draw() {
    if (!m_window) m_window = std::make_unique<Window>("playtest", /*offscreen=*/true);
    m_window->Draw();
    return m_window->DrawCalls();
}

void Driver::Shot(const std::filesystem::path& file) {
    Draw();
    m_window->SaveShot(file);
}
