/*
 * Turns input events into a state that holds still for a frame. The Send functions only queue;
 * BeginFrame clears what lasted one frame and then applies the queue in order, up to the first
 * event that has to wait. The getters read the result. Capturing works at once and hides touch and
 * keys from the ordinary getters, while the raw ones, the pointer, the wheel and the typed text
 * still answer.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/core/Shared.h"

namespace engine::Input {
namespace {

using Phase = Touch::Phase;

// A queued event. `kind` decides which fields count: `value` is a position for Press and Move and
// holds the notches in y for Wheel.
struct Sent {
    enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Wheel, Text };

    Kind kind;
    Vec2 value{0};
    Key key{};
    std::string text{};
};

// `wentDown` and `wentUp` last one frame and are never both set, since TakeKey lets a second
// change wait.
struct KeyState {
    Key key;
    bool wentDown;
    bool wentUp;
    // Pressed while input was captured; the key stays hidden until it is released, even if the
    // capture ends earlier.
    bool unseen;
};

struct State {
    std::vector<Sent> queue;
    bool captured = false;

    Vec2 pointer{0};
    std::optional<Touch> touch;
    // The same for a touch that began during a capture: its later moves and its end stay hidden
    // too.
    bool touchUnseen = false;
    /// The keys that are held, or were until this frame.
    std::vector<KeyState> keys;
    float wheel = 0;
    std::string text;

    bool IsTouchOver() const { return touch && (touch->phase == Phase::Ended || touch->phase == Phase::Cancelled); }

    KeyState* Find(Key key) {
        const auto found = std::ranges::find(keys, key, &KeyState::key);
        return found == keys.end() ? nullptr : &*found;
    }

    const KeyState* Seen(Key key) {
        const KeyState* state = Find(key);
        return state && !captured && !state->unseen ? state : nullptr;
    }

    /// False when it has to wait for the next frame.
    bool Take(const Sent& sent) {
        // A beginning and an end must each be visible for a whole frame. A press and a release
        // sent together show as Began in this frame and Ended in the next, while several moves may
        // merge into one frame.
        const bool touchChanged = IsTouchOver() || (touch && touch->phase == Phase::Began);
        switch (sent.kind) {
            case Sent::Kind::Press:
            case Sent::Kind::Move:
            case Sent::Kind::Release:
            case Sent::Kind::Cancel:
                if (!touchChanged) TakePointer(sent);
                // A refusal stops the queue, so keys, wheel and text sent later wait as well and
                // the order is kept.
                return !touchChanged;
            case Sent::Kind::KeyDown:
            case Sent::Kind::KeyUp: return TakeKey(sent.key, sent.kind == Sent::Kind::KeyDown);
            case Sent::Kind::Wheel: wheel += sent.value.y; return true;
            case Sent::Kind::Text: text += sent.text; return true;
        }
        return true;
    }

    void TakePointer(const Sent& sent) {
        // Release and Cancel carry no position; taking their default value would throw the pointer
        // to the origin.
        if (sent.kind == Sent::Kind::Press || sent.kind == Sent::Kind::Move) pointer = sent.value;
        // Held keys are forgotten without a `wentUp`, so no getter reports their release.
        if (sent.kind == Sent::Kind::Cancel) keys.clear();
        if (!touch) {
            if (sent.kind != Sent::Kind::Press) return;
            touch = Touch{Phase::Began, pointer};
            touchUnseen = captured;
            return;
        }
        // Adds up over the frame: moves by 3 and then 4 give a delta of 7.
        touch->delta += pointer - touch->position;
        touch->position = pointer;
        touch->phase = sent.kind == Sent::Kind::Release  ? Phase::Ended
                       : sent.kind == Sent::Kind::Cancel ? Phase::Cancelled
                                                         : Phase::Moved;
    }

    bool TakeKey(Key key, bool down) {
        KeyState* state = Find(key);
        // A key tapped within one frame goes down now and up in the next.
        if (state && (state->wentDown || state->wentUp)) return false;
        // A further down for a held key, such as a keyboard repeat, reports `wentDown` again; an
        // up for an unknown key is dropped.
        if (state) {
            (down ? state->wentDown : state->wentUp) = true;
        } else if (down) {
            keys.push_back({key, true, false, captured});
        }
        return true;
    }
};

void Send(Sent sent) {
    Shared<State>().queue.push_back(std::move(sent));
}

}  // namespace

std::optional<Touch> GetTouch() {
    const auto& state = Shared<State>();
    return state.captured || state.touchUnseen ? std::nullopt : state.touch;
}

std::optional<Touch> GetRawTouch() {
    return Shared<State>().touch;
}

Vec2 PointerPosition() {
    return Shared<State>().pointer;
}

float Wheel() {
    return Shared<State>().wheel;
}

bool WentDown(Key key) {
    const KeyState* state = Shared<State>().Seen(key);
    return state && state->wentDown;
}

bool WentUp(Key key) {
    return Shared<State>().Seen(key) && RawWentUp(key);
}

bool RawWentUp(Key key) {
    const KeyState* state = Shared<State>().Find(key);
    return state && state->wentUp;
}

// A key released in this frame is still listed, so that WentUp can see it, but no longer counts as
// held.
bool IsHeld(Key key) {
    return Shared<State>().Seen(key) && !RawWentUp(key);
}

const std::string& TypedText() {
    return Shared<State>().text;
}

// A touch or key that began before the capture shows again once the capture ends, if it is still
// there.
void SetCaptured(bool captured) {
    Shared<State>().captured = captured;
}

void SendPress(Vec2 position) {
    Send({Sent::Kind::Press, position});
}

void SendMove(Vec2 position) {
    Send({Sent::Kind::Move, position});
}

void SendRelease() {
    Send({Sent::Kind::Release});
}

void SendKey(Key key, bool down) {
    Send({.kind = down ? Sent::Kind::KeyDown : Sent::Kind::KeyUp, .key = key});
}

void SendWheel(float notches) {
    Send({Sent::Kind::Wheel, {0, notches}});
}

void SendText(const std::string& text) {
    Send({.kind = Sent::Kind::Text, .text = text});
}

void SendCancel() {
    Send({Sent::Kind::Cancel});
}

void BeginFrame() {
    auto& state = Shared<State>();
    // Has to precede the next line, which would turn a finished touch into a resting one that
    // never ends.
    if (state.IsTouchOver()) state.touch.reset();
    // Built anew from the position alone, so the last frame's movement is not reported twice.
    if (state.touch) state.touch = Touch{Phase::Stationary, state.touch->position};
    std::erase_if(state.keys, [](const KeyState& key) { return key.wentUp; });
    for (KeyState& key : state.keys) key.wentDown = false;
    state.wheel = 0;
    state.text.clear();

    auto waiting = state.queue.begin();
    while (waiting != state.queue.end() && state.Take(*waiting)) ++waiting;
    // Drops just the events that were taken; the one that was refused heads the queue in the next
    // frame.
    state.queue.erase(state.queue.begin(), waiting);
}

}  // namespace engine::Input
