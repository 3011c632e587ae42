#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Letters and digits are their lower-case characters, as in `Key{'s'}`.
enum class Key : int {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    /// Escape.
    Back = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Shift,
    Control,
    RightMouse,
};

/// The finger, or the mouse while its left button is down. Positions are on the `Screen`.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// What the player does in this frame. A press and a release that come within one frame arrive in two.
namespace Input {

std::optional<Touch> GetTouch();
/// Where the mouse is, pressed or not.
Vec2 PointerPosition();
/// Notches; away from the player is positive.
float Wheel();
bool WentDown(Key key);
bool WentUp(Key key);
bool IsHeld(Key key);
/// UTF-8.
const std::string& TypedText();

/// While something lies over the whole game, as a full-screen ad does, `GetTouch` and the keys answer nothing, and what
/// is pressed meanwhile stays unseen until it has been released. Widgets still get their touches.
void SetCaptured(bool captured);
/// For the widgets, and for whatever has captured the input.
std::optional<Touch> GetRawTouch();
bool RawWentUp(Key key);

// For the window and the test driver. What they send arrives in the next frame.
void SendPress(Vec2 position);
void SendMove(Vec2 position);
void SendRelease();
void SendKey(Key key, bool down);
void SendWheel(float notches);
void SendText(const std::string& text);
/// Ends a touch without a click and lets go of every key, as when the window loses focus.
void SendCancel();

/// For the `App`.
void BeginFrame();

}  // namespace Input
}  // namespace engine
