#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PageScroller.h"

/// A row of pages that can glide to a far one, ticking at every page on the way: the strip of a roulette.
class HorizontalScrollSnapRandom : public engine::PageScroller {
public:
    /// Fires when any such strip arrives.
    static engine::Event<>& OnRunFinishHandle();

    /// Glides to page `indexPlus` + `index`.
    void MovingToIndex(int index, int indexPlus);
    int Index() const { return m_index; }
    /// Stops a glide.
    void FirstInit() { StopGlide(); }

    /// Appends a page.
    void AddChild(engine::Object& page, bool worldPositionStays = false);
    /// Answers the page, which is then a top-level object; null when there is no such page.
    engine::Object* RemoveChild(int index, bool worldPositionStays = false);
    std::vector<engine::Object*> RemoveAllChildren(bool worldPositionStays = false);

    /// Whether the speed lies between `startingSpeed` and the swipe threshold, both taken on its own side of zero.
    bool IsRectMovingSlowerThanThreshold(float startingSpeed) const;

private:
    void Update() override;
    void OnArrived() override { OnRunFinishHandle().Invoke(); }
    void MovePage(engine::Object& page, engine::Object* parent, bool worldPositionStays);

    int m_index = 0;
    int previousPage = 0;
};
