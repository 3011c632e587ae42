#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
struct TweenState;

/// A handle to a value that moves over time, or to a delayed call. Tweens begin with the next frame and run in the
/// order of their making, on game time, with `Ease::OutQuad`. They go on while their owner is switched off and end when
/// it is destroyed; a null owner lasts as long as the app. Calls on a handle whose tween has ended do nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;
    enum class Loop { Restart, PingPong };

    Tween() = default;

    /// Calls `apply` every frame with the eased share of the way, last with exactly 1.
    static Tween Progress(const Tracked* owner, float seconds, std::function<void(float)> apply);
    static Tween Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Delay(const Tracked* owner, float seconds, Action call);

    /// Moves a float, `Vec2` or `Color` that lives as long as `owner`, from where it is when the delay has passed.
    template <class T>
    static Tween To(const Tracked* owner, T& value, std::type_identity_t<T> to, float seconds) {
        return Progress(owner, seconds, [&value, to, from = value, begun = false](float share) mutable {
            if (!std::exchange(begun, true)) from = value;
            value = Lerp(from, to, share);
        });
    }

    /// To an anchored position.
    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveInWorld(Object& object, Vec2 to, float seconds);
    static Tween Scale(Object& object, float to, float seconds);
    /// To exactly that angle, through as many turns as lie between.
    static Tween Rotate(Object& object, float degrees, float seconds);

    /// Ends every tween of that owner where it stands, without its completion.
    static void StopAll(const Tracked* owner);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of passes: 2 with `PingPong` goes there and back.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween OnRealTime() const;
    Tween OnComplete(Action call) const;

    bool IsRunning() const;
    /// Ends it where it stands, without its completion.
    void Stop() const;

    /// For the `App`.
    static void AdvanceAll();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    std::weak_ptr<TweenState> m_state;
};

}  // namespace engine
