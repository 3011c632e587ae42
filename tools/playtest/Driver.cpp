#include "playtest/Driver.h"

#include <thread>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Shared.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

/// Where a visual stands among those drawn, and how strongly it is drawn.
struct Drawn {
    int order;
    float alpha;
};
using DrawnVisuals = std::unordered_map<const Visual*, Drawn>;

/// An image drawn so strongly that nothing beneath it shows through.
constexpr float OPAQUE_ALPHA = 0.99F;

float AlphaOf(const Stage::Entry& entry) {
    const auto* graphic = dynamic_cast<const Graphic*>(entry.visual);
    return entry.presentation.alpha * (graphic ? graphic->color.a : 1);
}

/// Whether a touchable drawn above the visual, and opaque, lies on its middle and so hides it there: a label under a
/// panel can be neither read nor touched, while one under a dimmed cover can still be read.
bool IsCovered(const Visual& visual, const DrawnVisuals& drawn) {
    const int order = drawn.at(&visual).order;
    bool isCovered = false;
    TouchRouter::VisitHitsAt(MiddleOf(visual.Owner()), [&](const TouchRouter::Hit& hit) {
        const Object& cover = hit.touchable->Owner();
        if (drawn.at(hit.touchable).order < order) return false;
        const auto* image = &cover == &visual.Owner() ? nullptr : cover.Get<Image>();
        const auto look = image ? drawn.find(image) : drawn.end();
        isCovered = look != drawn.end() && look->second.alpha >= OPAQUE_ALPHA;
        return !isCovered;
    });
    return isCovered;
}

/// The visuals of that type that a player can see: drawn with some alpha and at some scale, their middle inside their
/// clip, and not covered there.
template <class T>
std::vector<T*> OnShow() {
    std::vector<T*> shown;
    DrawnVisuals drawn;
    const auto entries = Shared<Stage>().Gather();
    for (int order = 0; order < static_cast<int>(entries.size()); ++order) {
        const auto& [visual, presentation, treeOrder] = entries[order];
        const float alpha = AlphaOf(entries[order]);
        drawn[visual] = {order, alpha};
        auto* match = dynamic_cast<T*>(visual);
        const Vec2 scale = presentation.matrix.Scale();
        if (!match || alpha <= 0 || scale.x * scale.y <= 0) continue;
        const Vec2 middle = visual->Owner().WorldRect().Center();
        if (presentation.clip.Intersection(Screen::View()).Contains(middle)) shown.push_back(match);
    }
    // The touch router gathers the stage anew, which ends the entries above.
    std::erase_if(shown, [&](const T* visual) { return IsCovered(*visual, drawn); });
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
