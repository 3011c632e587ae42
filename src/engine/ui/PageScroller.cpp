/*
 * Turns free scrolling into scrolling that settles on a page. A drag sets `m_mustSettle`; once the
 * finger is off and the base class's glide has slowed down, `Update` starts a glide of its own to
 * the nearest page. `GoToPage` ends that glide and jumps. All offsets derive from `m_pageSize`, so
 * `UpdateLayout` runs again whenever the owner's size differs from it.
 */
#include "engine/ui/PageScroller.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float DEFAULT_STEP = 3;
constexpr float SETTLING_RATE = 7.5F;
/// A glide that is this near to its page jumps the rest.
constexpr float ARRIVAL_DISTANCE = 2;

void AnchorLeft(Object& object, float x, Vec2 size) {
    object.anchorMin = object.anchorMax = object.pivot = {0, 0.5F};
    object.position = {x, 0};
    object.size = size;
}

}  // namespace

void PageScroller::Describe(TypeInfo& type) {
    ScrollView::Describe(type);
    using Self = PageScroller;
    type.Field("pageStep", &Self::pageStep).Field("startingScreen", &Self::startingScreen).Field("mask", &Self::mask);
    type.Field("swipeVelocityThreshold", &Self::swipeVelocityThreshold);
}

float PageScroller::Pitch() const {
    // Whole units only: a width of 320.5 with the default step gives 960.
    return (pageStep == 0 ? DEFAULT_STEP : pageStep) * std::trunc(m_pageSize.x);
}

float PageScroller::OffsetOf(int page) const {
    // Without pages the inner minimum is -1, and the outer maximum makes it 0.
    return std::trunc(Pitch() * static_cast<float>(std::max(0, std::min(page, PageCount() - 1))));
}

int PageScroller::CurrentPage() const {
    // Before the first layout the page size is 0, and so is the pitch, which must not divide.
    return Pitch() > 0 ? static_cast<int>(std::lround(Offset() / Pitch())) : 0;
}

void PageScroller::OnEnable() {
    horizontal = true;
    UpdateLayout();
    GoToPage(startingScreen);
}

void PageScroller::UpdateLayout() {
    // Read before the page size changes, because the offset still belongs to the old pitch: 2880
    // is page 3 at 960, but would round to page 2 at 1200.
    const int page = CurrentPage();
    m_pageSize = Owner().LocalRect().Size();
    for (int i = 0; i < PageCount(); ++i) AnchorLeft(content->ChildAt(i), OffsetOf(i), m_pageSize);
    // One page more than the last offset, so that `MaxOffset` is exactly the place of the last
    // page.
    AnchorLeft(*content, 0, m_pageSize + Vec2{OffsetOf(PageCount() - 1), 0});
    GoToPage(page);
}

void PageScroller::GoToPage(int page) {
    StopGlide();
    ScrollTo(OffsetOf(page));
}

void PageScroller::GlideTo(int page, float rate) {
    // Otherwise `Update` would start a new glide in each frame after a drag.
    m_mustSettle = false;
    m_glide = {page, rate};
}

void PageScroller::OnDrag(const Touch& touch) {
    StopGlide();
    m_mustSettle = true;
    ScrollView::OnDrag(touch);
}

void PageScroller::Update() {
    if (Owner().LocalRect().Size() != m_pageSize) UpdateLayout();
    if (m_mustSettle && !IsDragged() && std::abs(Velocity()) < swipeVelocityThreshold) {
        GlideTo(CurrentPage(), SETTLING_RATE);
    }
    if (!m_glide) return;

    const float target = OffsetOf(m_glide->page);
    // At a rate of 7.5, a frame of 0.02 seconds covers 0.15 of the way left. The clamp keeps a
    // long frame from overshooting.
    ScrollTo(Lerp(Offset(), target, Clamp01(Time::Delta() * m_glide->rate)));
    if (std::abs(Offset() - target) >= ARRIVAL_DISTANCE) return;
    // Clears the glide before `OnArrived`, so that an override can start the next one.
    GoToPage(m_glide->page);
    OnArrived();
}

void PageScroller::OnScrolled() {
    if (!mask) return;
    const Rect seen = mask->WorldRect();
    for (Object* page : content->Children()) page->SetActive(page->WorldRect().Overlaps(seen));
}

}  // namespace engine
