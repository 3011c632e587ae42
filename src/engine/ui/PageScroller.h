#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// A row of pages, the children of `content`, that comes to rest on one of them. Each page is as large as the
/// scroller's own rectangle. The neighbours show beside that, so put it into a `CanvasGroup` that clips.
class PageScroller : public ScrollView {
public:
    /// The distance between two pages, in page widths; 0 means 3.
    float pageStep = 0;
    /// The page that it shows whenever it is switched on.
    int startingScreen = 0;
    /// Pages that lie outside this object's rectangle are switched off; may be null.
    Object* mask = nullptr;
    /// After a drag it glides freely until it is slower than this, in units a second.
    float swipeVelocityThreshold = 100;

    static void Describe(TypeInfo& type);

    int PageCount() const { return content->ChildCount(); }
    /// The page that is nearest to the scroller's rectangle.
    int CurrentPage() const;
    bool IsGliding() const { return m_glide.has_value(); }
    /// Goes there at once.
    void GoToPage(int page);
    /// Ends a glide and places the pages anew; call it after changing them.
    void UpdateLayout();

    void Modify(Presentation& /*presentation*/) const override {}
    void OnDrag(const Touch& touch) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnScrolled() override;

    /// Each frame it covers the frame's time, times `rate`, of the way that is left. A page past either end counts as
    /// the end one: the content scrolls no further, and a glide aimed beyond it would never arrive.
    void GlideTo(int page, float rate);
    void StopGlide() { m_glide.reset(); }
    /// A glide has arrived.
    virtual void OnArrived() {}

private:
    struct Glide {
        int page;
        float rate;
    };

    float Pitch() const;
    float OffsetOf(int page) const;

    std::optional<Glide> m_glide;
    bool m_mustSettle = false;
    Vec2 m_pageSize{0};
};

}  // namespace engine
