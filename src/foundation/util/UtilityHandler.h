#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ease.h"
#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/util/EnumName.h"

namespace engine {
class Object;
}

/// A side of the screen, or the side that a move comes from.
enum class Direction_Define { LEFT, TOP, RIGHT, BOTTOM };
enum class Face_Define { LEFT, TOP, RIGHT, DOWN };

/// Small helpers that the whole game shares. Every callback may be empty, and positions are in the world.
namespace UtilityHandler {

/// A routine that calls `cb` so many frames after it is started; at once for 0 or fewer.
engine::Routine WaitForFrames(int frameCount, engine::Action cb);

/// Moves an object along a curve to `targetPos` in `time` seconds of game time. The curve's middle is raised by
/// `midPointOffset` for LEFT and RIGHT, and shifted that far towards the start's side for TOP and BOTTOM.
void MoveDOTweenSpline(engine::Object& gameObject, engine::Vec2 targetPos, float midPointOffset,
                       Direction_Define fromDirect, float time, engine::Ease easeType,
                       engine::Action moveComplete = {});
/// The same, to where another object is now.
void MoveDOTweanSpline(engine::Object& gameObject, const engine::Object& targetTransform, float midPointOffset,
                       Direction_Define fromDirect, float time, engine::Ease easeType,
                       engine::Action moveComplete = {});
/// Second names of the two curved moves.
inline constexpr auto& MoveLeanTweenSpline = MoveDOTweenSpline;
inline constexpr auto& MoveLeanTweanSpline = MoveDOTweanSpline;

/// Activates an object and slides it from just outside the main camera's view to where it is now.
void MoveIn(engine::Object& gameObject, Direction_Define fromDirect, float time,
            engine::Action moveInDoneCallback = {});
/// Slides an object just out of the main camera's view.
void MoveOut(engine::Object& gameObject, Direction_Define toDirect, float time, bool disableWhenHide,
             engine::Action moveOutDoneCallback = {});
/// The box around an object's position and all that it and its descendants draw.
engine::Rect GetObjectBound(engine::Object& gameObject);
/// Where an object would be, moved straight to just outside that side of the main camera's view.
engine::Vec2 GetOutSideCameraViewPosition(Direction_Define dir, engine::Object& gameObject);
bool IsOutSideCameraBound(engine::Object& gameObject, Direction_Define fromDirect);

/// Where the main camera shows a point, measured from the middle of a canvas that fills the screen.
engine::Vec2 ConvertWorldPositionToScreenPosition(engine::Vec2 worldPos, const engine::Object& screenCanvas);
/// The anchored position that puts `to` over `from`.
engine::Vec2 switchToRectTransform(const engine::Object& from, const engine::Object& to);
/// The middle of an object's rectangle.
engine::Vec2 GetWorldPosOfRectTrans(const engine::Object& rectTrans);
float ChangeUnitToPixel(float a_fUnit, int ppu);
/// The height comes out without its sign.
engine::Vec2 ConvertUnitToPixel(engine::Vec2 a_vUnit, int ppu);

/// A number made from this device's identifier and the time.
std::uint64_t GenerateUserId();
/// Any int, negative ones too, from a generator that the engine's random source seeds on first use.
int GetARandomNumber();
/// To `digits` decimals; halves go to the even neighbour.
float Round(float value, int digits);

/// "1 d, 2 hs, 5 ss": the places that are not zero, or "0 s".
std::string ToReadableString(engine::TimeSpan span);
/// The span in years, rounded.
std::string ToReadableAgeString(engine::TimeSpan span);
/// "1,234,567".
std::string FormatMoneyText(std::int64_t money);

template <class T>
std::string GetEnumName(T value) {
    return std::string(EnumName(value));
}

/// The record in which a bare list is stored.
template <class T>
struct Wrapper {
    std::vector<T> array;
    void Describe(JsonRecord& json) { json("array", array); }
};

/// {"array":[...]}, for a list of anything that JsonRecord can write.
template <class T>
std::string arrayToJson(const std::vector<T>& array) {
    return JsonRecord::Write(Wrapper<T>{array});
}

/// The way back. Throws when the text does not read; for stored text prefer `JsonRecord::Read<Wrapper<T>>`.
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
    std::optional<Wrapper<T>> wrapper = JsonRecord::Read<Wrapper<T>>(json);
    if (!wrapper) throw engine::Error("the text is not a stored list");
    return std::move(wrapper->array);
}

}  // namespace UtilityHandler
