/*
 * Glides a strip of pages to a target given as an offset plus an index, and plays a sound as the
 * current page changes. In each update the base scroller moves first, and only then is the page
 * compared with the last one that sounded. Pages enter and leave through one helper that lays the
 * strip out again. All strips share one arrival event.
 */
#include "shell/widgets/HorizontalScrollSnapRandom.h"

#include <cmath>

#include "engine/audio/UiSound.h"
#include "engine/core/Shared.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

constexpr float GLIDE_RATE = 2.2F;

struct Arrival {
    Event<> event;
};

}  // namespace

Event<>& HorizontalScrollSnapRandom::OnRunFinishHandle() {
    return Shared<Arrival>().event;
}

void HorizontalScrollSnapRandom::MovingToIndex(int index, int indexPlus) {
    m_index = index;
    // Only `index` is remembered: with index 3 and indexPlus 20 the glide goes to page 23, while
    // Index() answers 3.
    GlideTo(indexPlus + index, GLIDE_RATE);
}

void HorizontalScrollSnapRandom::Update() {
    PageScroller::Update();
    const int page = CurrentPage();
    // Page 0 is neither sounded nor remembered, so going from 1 to 0 and back to 1 stays silent.
    if (page == previousPage || page == 0) return;
    UiSound::Play("sfxTab1");
    previousPage = page;
}

void HorizontalScrollSnapRandom::MovePage(Object& page, Object* parent, bool worldPositionStays) {
    if (worldPositionStays) {
        page.SetParentInPlace(parent);
    } else {
        page.SetParent(parent);
    }
    UpdateLayout();
}

void HorizontalScrollSnapRandom::AddChild(Object& page, bool worldPositionStays) {
    MovePage(page, content, worldPositionStays);
}

Object* HorizontalScrollSnapRandom::RemoveChild(int index, bool worldPositionStays) {
    if (index < 0 || index >= PageCount()) return nullptr;
    Object& page = content->ChildAt(index);
    MovePage(page, nullptr, worldPositionStays);
    return &page;
}

std::vector<Object*> HorizontalScrollSnapRandom::RemoveAllChildren(bool worldPositionStays) {
    // The list is copied because each MovePage takes a child away from `content` while the loop
    // runs.
    std::vector<Object*> pages = content->Children();
    for (Object* page : pages) MovePage(*page, nullptr, worldPositionStays);
    return pages;
}

bool HorizontalScrollSnapRandom::IsRectMovingSlowerThanThreshold(float startingSpeed) const {
    // Both bounds are taken on the side towards which the strip moves.
    const float speed = std::abs(Velocity());
    return speed > 0 && speed > startingSpeed && speed < swipeVelocityThreshold;
}
