#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/core/Event.h"
#include "engine/render/Rig.h"
#include "engine/render/Visual.h"
#include "engine/scene/Placement.h"

namespace engine {

class Sprite;

/// A rig's parts as they stand at one moment, in the order of `Rig::parts`.
struct RigMesh {
    struct Part {
        Affine place;
        Color color;
    };
    std::vector<Part> parts;

    /// Working memory of `Animator::BuildMesh`.
    std::vector<Pose> poses;
    std::vector<Pose> fadingPoses;
};

/// Draws a rig and moves it, and child objects, by the clips of a state machine. While it is disabled it stands still
/// but is drawn, and its triggers wait. Switching its object off takes it back to the entry clip, at speed 1 and with
/// no parameter set. A clip's events call the handlers of that name on the object's components, where there are any.
class Animator : public Graphic {
public:
    /// A factor on time.
    float speed = 1;
    /// Plays on while game time stands still.
    bool realTime = false;

    static void Describe(TypeInfo& type);

    /// Either may be null. Starts again at the entry clip.
    void SetRig(const Rig* rig, const ClipSet* clips);
    const Rig* GetRig() const { return m_rig; }
    const ClipSet* GetClips() const { return m_clips; }

    /// A trigger stays set until a transition takes it. Parameters that the clips do not declare are ignored.
    void SetTrigger(AnimKey trigger) { SetBool(trigger, true); }
    void ResetTrigger(AnimKey trigger) { SetBool(trigger, false); }
    void SetBool(AnimKey parameter, bool value);
    bool GetBool(AnimKey parameter) const;

    /// Goes to a clip at once, unless it is the current one. False when there is no such clip.
    bool Play(std::string_view clip);
    /// Plays a clip from its start, looping or not whatever its file says. `onComplete` runs each time that it ends.
    bool Restart(std::string_view clip, bool loop, Action onComplete = {});

    /// Empty, or 0, without clips.
    const std::string& ClipName() const;
    float ClipLength() const { return m_clips ? CurrentClip().length : 0; }
    /// How often the current clip has played, with the share of the present pass.
    float ClipProgress() const { return m_clips ? m_now.time / ClipLength() : 0; }

    // Each frame these three happen by themselves. To do the middle one on another thread, disable the animator and
    // call them in this order; nothing else may touch the animator meanwhile.
    void Advance(float seconds);
    void BuildMesh(RigMesh& mesh) const;
    /// Draws this mesh from now on; it must last that long. Null goes back to building one for each drawing.
    void ApplyMesh(const RigMesh* mesh) { m_appliedMesh = mesh; }
    /// Takes over all that `BuildMesh` reads, so that an animator without an object can build the mesh of another.
    void CopyPoseOf(const Animator& other);

    bool TakesPart() const override { return true; }
    void Draw(const Painter& painter) override;

private:
    struct Playback {
        int clip = -1;
        float time = 0;
        bool loop = false;
    };
    /// A child object that clips move, with the place that its template gave it.
    struct MovedChild {
        int target;
        Weak<Object> object;
        Placement rest;
    };
    struct Attachment {
        int part;
        Weak<Sprite> sprite;
    };

    void OnCreate() override { Bind(); }
    void OnEnable() override { BeginAtEntry(); }
    void OnSwitchedOff() override { Rewind(); }
    void Animate() override;

    void Bind();
    void Rewind();
    void BeginAtEntry();
    const Clip& CurrentClip() const { return m_clips->clips[m_now.clip < 0 ? m_clips->entry : m_now.clip]; }
    void Enter(int clip, float blend);
    void TakeTransition();
    /// Makes the calls that fall into the time just played. False when one of them changed the clip.
    bool FireEvents(float from, float to);
    void CallHandlers(const std::string& name) const;
    void Sample(const Playback& playback, std::vector<Pose>& poses) const;
    /// Fills `mesh.poses`: first one for each part, then one for each target that is not a part.
    void SampleBlended(RigMesh& mesh) const;
    void MoveChildren() const;

    const Rig* m_rig = nullptr;
    const ClipSet* m_clips = nullptr;
    const RigMesh* m_appliedMesh = nullptr;
    /// For each target of the clips, its place among the poses.
    std::vector<int> m_poseOfTarget;
    std::vector<MovedChild> m_movedChildren;
    std::vector<Attachment> m_attachments;

    std::uint64_t m_parameters = 0;
    Playback m_now;
    Playback m_fading;
    float m_blendLength = 0;
    float m_blendLeft = 0;
    /// The events at time 0 of the current clip are still to come.
    bool m_justEntered = false;
    /// Counts the changes of clip, so that a handler's change is noticed.
    int m_entries = 0;
    Action m_onComplete;
};

}  // namespace engine
