/*
 * Changes values over time, one step a frame. The factories add a state to a shared list that owns
 * it, while a Tween holds only a weak reference, so its setters do nothing once the tween is gone.
 * AdvanceAll moves each running state on, and Advance turns the elapsed time into a pass and a
 * share of it, which go through the ease to the callback. Tweens that have ended, or whose owner
 * is gone, are removed after the walk.
 */
#include "engine/routines/Tween.h"

#include <optional>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

struct TweenState {
    Weak<const Tracked> owner;
    float duration = 0;
    std::function<void(float)> apply;
    std::int64_t madeInFrame = Time::FrameCount();
    Action onComplete{};
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool realTime = false;
    double elapsed = 0;
    bool ended = false;

    bool IsOver() const { return ended || owner.IsExpired(); }

    void ApplyPass(int pass, float time) const {
        // Odd passes run back, so a ping-pong of two passes ends where it began, at 0.
        const bool backwards = loop == Tween::Loop::PingPong && pass % 2 == 1;
        if (apply) apply(Evaluate(ease, backwards ? 1 - time : time));
    }

    void Advance() {
        constexpr double TOLERANCE = 1e-5;
        elapsed += realTime ? Time::RealDelta() : Time::Delta();
        const double time = elapsed - delay;
        // Nothing is applied during the delay, so the value stays free for others to change.
        if (time < -TOLERANCE) return;
        if (duration > 0 && (passes == Tween::FOREVER || time + TOLERANCE < double{duration} * passes)) {
            // With a duration of 0.5, a delay of 0.2 and 1.0 elapsed, time is 0.8: pass 1, at a
            // share of 0.6, or 0.4 for a ping-pong.
            const double pass = std::floor(std::max(time, 0.0) / duration);
            ApplyPass(static_cast<int>(pass), static_cast<float>(time / duration - pass));
            return;
        }
        // Set before the callbacks, which therefore see the tween as no longer running. The last
        // step is at exactly 1, however far the frame overshot, and may destroy the owner, hence
        // the second check.
        ended = true;
        ApplyPass(passes - 1, 1);
        if (onComplete && !owner.IsExpired()) onComplete();
    }
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

}  // namespace

Tween Tween::Progress(const Tracked* owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>(TweenState{owner, seconds, std::move(apply)});
    return Tween(Shared<Tweens>().all.emplace_back(std::move(state)));
}

Tween Tween::Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Progress(owner, seconds, [=, apply = std::move(apply)](float share) { apply(Lerp(from, to, share)); });
}

Tween Tween::Delay(const Tracked* owner, float seconds, Action call) {
    return Progress(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
    return To(&object, object.position, to, seconds);
}

Tween Tween::MoveInWorld(Object& object, Vec2 to, float seconds) {
    // The start is read at the first step and not at the call, so movement during a delay counts;
    // later passes keep that start.
    return Progress(&object, seconds, [&object, to, from = std::optional<Vec2>()](float share) mutable {
        if (!from) from = object.WorldPosition();
        object.SetWorldPosition(Lerp(*from, to, share));
    });
}

Tween Tween::Scale(Object& object, float to, float seconds) {
    return To(&object, object.scale, Vec2{to}, seconds);
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    return To(&object, object.rotation, degrees, seconds);
}

void Tween::StopAll(const Tracked* owner) {
    for (const auto& state : Shared<Tweens>().all) {
        // Only marked, since a callback may call this while AdvanceAll walks the list.
        if (state->owner == owner) state->ended = true;
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = m_state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = m_state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (const auto state = m_state.lock()) {
        state->passes = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::OnRealTime() const {
    if (const auto state = m_state.lock()) state->realTime = true;
    return *this;
}

Tween Tween::OnComplete(Action call) const {
    if (const auto state = m_state.lock()) state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->IsOver();
}

void Tween::Stop() const {
    if (const auto state = m_state.lock()) state->ended = true;
}

void Tween::AdvanceAll() {
    auto& all = Shared<Tweens>().all;
    // Callbacks may add tweens, so the walk uses indices and a fixed count. A tween made in this
    // frame waits for the next, so that it is not charged for time before it existed.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& state = *all[i];
        if (!state.IsOver() && state.madeInFrame != Time::FrameCount()) state.Advance();
    }
    std::erase_if(all, [](const auto& state) { return state->IsOver(); });
}

}  // namespace engine
