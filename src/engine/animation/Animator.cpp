/*
 * Plays the clips of a state machine and turns them into placed, coloured rig parts and moved
 * child objects. Advancing takes at most one transition, moves the clock and fires the events that
 * fell due; sampling reads the curves into poses, mixed with those of the clip being left while a
 * blend lasts. The poses feed both the mesh and the children through the table that Bind makes, so
 * a new rig or clip set needs a new Bind. Changes of clip are counted, which lets the firing of
 * events notice a handler that made one.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

Vec2 OffsetOf(const Pose& pose) {
    return {pose.values[Pose::X], pose.values[Pose::Y]};
}

Vec2 ScaleOf(const Pose& pose) {
    return Vec2{pose.values[Pose::SCALE_X], pose.values[Pose::SCALE_Y]} * pose.values[Pose::SCALE];
}

// Place and colour both build on the carrier's, so a part moves and fades with the part that
// carries it.
RigMesh::Part Place(const Pose& pose, Vec2 restInCarrier, const RigMesh::Part& carrier) {
    const float light = pose.values[Pose::BRIGHTNESS];
    return {carrier.place * Affine::From(restInCarrier + OffsetOf(pose), pose.values[Pose::ROTATION], ScaleOf(pose)),
            carrier.color * Color{light, light, light, pose.values[Pose::ALPHA]}};
}

}  // namespace

void Animator::Describe(TypeInfo& type) {
    Graphic::Describe(type);
    type.Field("rig", &Animator::m_rig).Field("clips", &Animator::m_clips).Field("realTime", &Animator::realTime);
}

void Animator::SetRig(const Rig* rig, const ClipSet* clips) {
    // Must come before Bind, which records where the children stand as their rest; a child still
    // moved by the old clips would keep that offset for good.
    Rewind();
    m_rig = rig;
    m_clips = clips;
    Bind();
    BeginAtEntry();
}

void Animator::Bind() {
    m_poseOfTarget.clear();
    m_movedChildren.clear();
    m_attachments.clear();
    const int partCount = m_rig ? static_cast<int>(m_rig->parts.size()) : 0;
    for (int target = 0; m_clips && target < std::ssize(m_clips->targets); ++target) {
        const std::string& name = m_clips->targets[target];
        const int part = m_rig ? m_rig->IndexOf(name) : -1;
        // A target that is no part gets a pose behind those of the parts: with 5 parts, target 2
        // gets pose 7.
        m_poseOfTarget.push_back(part >= 0 ? part : partCount + target);
        Object* child = name.starts_with('@') ? Owner().Find(name.substr(1)) : nullptr;
        if (child) m_movedChildren.push_back({target, child, *child});
    }
    for (int i = 0; m_rig && i < Owner().ChildCount(); ++i) {
        auto* sprite = Owner().ChildAt(i).Get<Sprite>();
        if (sprite && !sprite->part.empty()) m_attachments.push_back({m_rig->IndexOf(sprite->part), sprite});
    }
}

void Animator::Rewind() {
    speed = 1;
    m_parameters = 0;
    m_now = {};
    m_blendLeft = 0;
    m_onComplete = nullptr;
    // Counts as a change of clip, so that a handler which switches the object off also ends the
    // round of events it was called from.
    ++m_entries;
    for (const MovedChild& child : m_movedChildren) {
        if (child.object) static_cast<Placement&>(*child.object) = child.rest;
    }
}

void Animator::BeginAtEntry() {
    // A clip of -1 means that none has begun since the last rewind. Otherwise the clip goes on
    // from where it stood.
    if (m_clips && m_now.clip < 0) Enter(m_clips->entry, 0);
    MoveChildren();
}

void Animator::SetBool(AnimKey parameter, bool value) {
    const auto bit = m_clips ? m_clips->BitOf(parameter) : 0;
    m_parameters = value ? m_parameters | bit : m_parameters & ~bit;
}

bool Animator::GetBool(AnimKey parameter) const {
    return m_clips && (m_parameters & m_clips->BitOf(parameter)) != 0;
}

bool Animator::Play(std::string_view clip) {
    const int index = m_clips ? m_clips->IndexOf(clip) : -1;
    if (index >= 0 && index != m_now.clip) Enter(index, 0);
    return index >= 0;
}

bool Animator::Restart(std::string_view clip, bool loop, Action onComplete) {
    if (!Play(clip)) return false;
    // Play does nothing when the clip is already current, so it is entered again here. Enter also
    // picks the start time and drops the old callback, so the lines below must follow it.
    Enter(m_now.clip, 0);
    m_now.time = 0;
    m_now.loop = loop;
    m_onComplete = std::move(onComplete);
    return true;
}

const std::string& Animator::ClipName() const {
    static const std::string none;
    return m_clips ? CurrentClip().name : none;
}

void Animator::Enter(int clip, float blend) {
    const Clip& next = m_clips->clips[clip];
    // The clip being left plays on underneath during the blend. Entering another in mid-blend
    // drops the older of the two.
    m_fading = m_now;
    m_blendLength = m_blendLeft = blend;
    m_now = {clip, next.randomStart ? Random::Range(0.0F, next.length * 0.99F) : 0, next.loop};
    m_justEntered = true;
    m_onComplete = nullptr;
    ++m_entries;
}

void Animator::Animate() {
    Advance(realTime ? Time::RealDelta() : Time::Delta());
}

void Animator::Advance(float seconds) {
    if (!m_clips) return;
    if (m_now.clip < 0) Enter(m_clips->entry, 0);
    // Comes before the clock moves, so a trigger set since the last frame acts now and the whole
    // step goes to the new clip.
    TakeTransition();

    const float step = seconds * speed;
    const float from = m_now.time;
    m_now.time += step;
    m_fading.time += step;
    m_blendLeft = std::max(0.0F, m_blendLeft - step);
    // A handler that switched the object off has put the children back at rest; moving them now
    // would undo that.
    if (FireEvents(from, m_now.time)) MoveChildren();
}

void Animator::TakeTransition() {
    m_parameters &= ~CurrentClip().clears;
    for (const Clip::Transition& transition : CurrentClip().transitions) {
        // Progress counts whole passes: with a clip of 2 seconds, an exit of 1.5 holds from 3
        // seconds on.
        const bool holds = (m_parameters & transition.mustBeSet) == transition.mustBeSet &&
                           (m_parameters & transition.mustBeClear) == 0 && ClipProgress() >= transition.exit;
        if (!holds) continue;
        // Only the triggers that this transition asked for are used up; bools stay set.
        m_parameters &= ~(transition.mustBeSet & m_clips->triggers);
        Enter(transition.to, transition.blend);
        return;
    }
}

bool Animator::FireEvents(float from, float to) {
    const Clip& clip = CurrentClip();
    // Cleared before any handler runs, since one that enters a clip sets it anew for that clip.
    const bool justEntered = std::exchange(m_justEntered, false);
    const auto isDue = [&](float moment) {
        if (justEntered && moment == 0) return true;
        if (!m_now.loop) return from < moment && moment <= to;
        // Due when a new pass of the moment was reached in this step. With length 2, moment 0.5
        // and a step from 2.4 to 2.6, the floors are 1 and 0, so it is due. A step over several
        // passes still gives one call.
        const float pass = std::floor((to - moment) / clip.length);
        return pass >= 0 && pass > std::floor((from - moment) / clip.length);
    };
    const int entries = m_entries;
    for (const Clip::Cue& event : clip.events) {
        if (isDue(event.time)) CallHandlers(event.handler);
        if (entries != m_entries) return false;
    }
    if (m_onComplete && isDue(clip.length)) {
        const Action onComplete = m_onComplete;  // it may replace itself
        onComplete();
    }
    return entries == m_entries;
}

void Animator::CallHandlers(const std::string& name) const {
    for (size_t i = 0; i < Owner().Components().size(); ++i) {  // by index: handlers may add some
        Component& component = *Owner().Components()[i];
        component.Info().Call(component, name);
    }
}

void Animator::Sample(const Playback& playback, std::vector<Pose>& poses) const {
    const size_t partCount = m_rig ? m_rig->parts.size() : 0;
    poses.assign(partCount + m_poseOfTarget.size(), Pose{});
    // A hidden part shows only while a curve gives it some alpha.
    for (size_t i = 0; i < partCount; ++i) poses[i].values[Pose::ALPHA] = m_rig->parts[i].hidden ? 0 : 1;
    // Without clips there are no targets, so this also keeps CurrentClip from reading a null set.
    if (m_poseOfTarget.empty()) return;
    const Clip& clip = playback.clip < 0 ? CurrentClip() : m_clips->clips[playback.clip];
    const float time = playback.loop ? Repeat(playback.time, clip.length) : playback.time;
    for (const Clip::Curve& curve : clip.curves) {
        poses[m_poseOfTarget[curve.target]].values[curve.channel] = curve.ValueAt(time);
    }
}

void Animator::SampleBlended(RigMesh& mesh) const {
    Sample(m_now, mesh.poses);
    // Also keeps a blend of length 0 from dividing by zero below.
    if (m_blendLeft <= 0) return;
    Sample(m_fading, mesh.fadingPoses);
    for (size_t i = 0; i < mesh.poses.size(); ++i) {
        auto& now = mesh.poses[i].values;
        auto& fading = mesh.fadingPoses[i].values;
        // The short way round, or a somersault would be wound back.
        fading[Pose::ROTATION] =
            now[Pose::ROTATION] + std::remainder(fading[Pose::ROTATION] - now[Pose::ROTATION], 360.0F);
        // The weight of the old clip falls from 1 to 0. With 350 degrees fading into 10, the old
        // angle has become -10, so the turn covers 20 degrees and not 340.
        for (size_t c = 0; c < now.size(); ++c) now[c] = Lerp(now[c], fading[c], m_blendLeft / m_blendLength);
    }
}

void Animator::BuildMesh(RigMesh& mesh) const {
    mesh.parts.resize(m_rig ? m_rig->parts.size() : 0);
    if (!m_rig) return;
    SampleBlended(mesh);
    mesh.parts[0] = Place(mesh.poses[0], Vec2{0}, {});
    // The order matters: each part reads the place of its parent, which would otherwise be left
    // from an earlier build.
    for (const int i : m_rig->parentsFirst) {
        const Rig::Part& part = m_rig->parts[i];
        mesh.parts[i] = Place(mesh.poses[i], part.joint - m_rig->parts[part.parent].joint, mesh.parts[part.parent]);
    }
}

// Whatever Sample or BuildMesh comes to read must be copied here too. The rig and clips are shared
// by pointer and must outlive the copy.
void Animator::CopyPoseOf(const Animator& other) {
    m_rig = other.m_rig;
    m_clips = other.m_clips;
    m_poseOfTarget = other.m_poseOfTarget;
    m_now = other.m_now;
    m_fading = other.m_fading;
    m_blendLength = other.m_blendLength;
    m_blendLeft = other.m_blendLeft;
}

void Animator::MoveChildren() const {
    if (m_movedChildren.empty()) return;
    auto& scratch = Shared<RigMesh>();
    SampleBlended(scratch);
    for (const auto& [target, object, rest] : m_movedChildren) {
        if (!object) continue;
        const Pose& pose = scratch.poses[m_poseOfTarget[target]];
        // Reckoned from the rest and not from the present place, so offsets do not add up from
        // frame to frame.
        object->position = rest.position + OffsetOf(pose);
        object->rotation = rest.rotation + pose.values[Pose::ROTATION];
        object->scale = rest.scale * ScaleOf(pose);
        if (auto* group = object->Get<CanvasGroup>()) group->alpha = pose.values[Pose::ALPHA];
    }
}

void Animator::Draw(const Painter& painter) {
    if (!m_rig) return;
    if (!m_appliedMesh) BuildMesh(Shared<RigMesh>());
    const RigMesh& mesh = m_appliedMesh ? *m_appliedMesh : Shared<RigMesh>();
    // An applied mesh may have been built for a rig with another number of parts.
    for (int i = 0; i < std::min(std::ssize(mesh.parts), std::ssize(m_rig->parts)); ++i) {
        const auto& [place, partColor] = mesh.parts[i];
        if (const Picture* picture = m_rig->parts[i].picture) painter.Draw(*picture, color * partColor, place);
        // Drawn straight after their part, so they lie over it but under the parts that follow.
        for (const auto& [part, sprite] : m_attachments) {
            if (part != i || !sprite || !sprite->IsRunning() || !sprite->picture) continue;
            painter.Draw(*sprite->picture, color * partColor * sprite->color, place * sprite->Owner().MatrixIn({}));
        }
    }
}

}  // namespace engine
