#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/PendingPose.h"

namespace engine {

struct Material;
class Animator;
class SceneObject;
class Transform;
class World;

enum class ParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterKind kind = ParameterKind::Trigger;
  float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct TransitionCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

// Seconds a transition blends the pose it leaves into the new state's clip.
inline constexpr float kDefaultCrossFade = 0.12f;

// A move from one state (or, with `from` empty, from any state) to another, taken when every
// condition holds and, with `hasExitTime`, once the current clip has played to its end.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float crossFade = kDefaultCrossFade;
};

// A clip a state plays instead of its own when its selector parameter holds `value`.
struct ClipVariant {
  int value = 0;
  std::string clip;
};

// A state plays `clip`, or, when it has a `selector`, the variant whose value the selector's
// integer parameter holds as the state is entered (the clip when none matches).
struct AnimatorState {
  std::string name;
  std::string clip;
  float speed = 1;
  std::string selector;
  std::vector<ClipVariant> variants;
};

namespace detail {
struct ResolvedController;

// The indexes an animator resolves a controller's names to, made by the first animator that plays
// the controller and shared by every later one. A copy of a controller starts without them, so
// the copy may be changed before it is played.
class ResolvedCache {
 public:
  ResolvedCache() = default;
  ResolvedCache(const ResolvedCache&) noexcept {}
  ResolvedCache& operator=(const ResolvedCache&) noexcept { return *this; }

 private:
  friend class engine::Animator;
  mutable std::shared_ptr<const ResolvedController> _resolved;
};
}  // namespace detail

// The states, clips and parameters an animator plays, shared by every animator made from the
// same template. A controller is not changed once an animator plays it: what its names resolve
// to is worked out once and kept with it.
struct AnimatorController {
  std::string name;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;
  detail::ResolvedCache resolved;

  [[nodiscard]] const AnimationClip* FindClip(std::string_view clipName) const;
  [[nodiscard]] const AnimatorState* FindState(std::string_view stateName) const;
};

// Implemented by components that take animation events ("CloseMember", "DestroyAtLast").
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(std::string_view function) = 0;
};

// Plays a controller as a timeline, in game time times its speed, and poses the objects below it
// from the current clip's tracks, blending from the previous pose for a transition's cross-fade.
// Parameters are addressed by name or by the id `StringToHash` gives. The game's flow never
// waits on an animator; it reads clip lengths and hears events.
//
// Each frame advances the clip, fires its events and takes its transitions, but the pose it gives
// is only written once someone looks: a read or write of a posed object's transform or material,
// or the front end about to draw (see PendingPose). What is then written is what the frames since
// the last look would have left, so a reader sees the pose of the last frame the animator ran. An
// event's receivers, a transition's cross-fade and a change of controller see the pose as it was
// before the frame that fires, takes or makes them. An object another animator poses as well is
// written as each frame runs, so the two keep the order they run in.
//
// Everything the controller names (parameters, states, clips, transitions, track targets) is
// resolved to indexes when the controller is attached, so a frame compares no strings and looks
// nothing up. The track targets are bound, and their rest values read, at the first advance
// after that: by then a template has built the whole model. An animator whose transitions cannot
// have changed (no parameter set, no clip end reached) and whose clip has no tracks does next to
// nothing in a frame.
class Animator : public Component, public PendingPose {
 public:
  Animator() = default;
  ~Animator() override;
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  [[nodiscard]] static int StringToHash(std::string_view name) noexcept;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] const AnimatorController* Controller() const noexcept { return _controller.get(); }

  void SetTrigger(int id);
  // By name: the trigger log shows the name even when no controller declares it.
  void SetTrigger(std::string_view name) {
    _spokenNames.try_emplace(StringToHash(name), name);
    SetTrigger(StringToHash(name));
  }
  void ResetTrigger(int id);
  void SetInteger(int id, int value);
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  [[nodiscard]] int GetInteger(int id) const;
  [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  void SetBool(int id, bool value);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  [[nodiscard]] bool GetBool(int id) const;
  void SetFloat(int id, float value);
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] bool IsTriggerSet(int id) const;
  [[nodiscard]] bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

  [[nodiscard]] float Speed() const noexcept { return _speed; }
  void SetSpeed(float speed) noexcept { _speed = speed; }
  [[nodiscard]] bool ApplyRootMotion() const noexcept { return _applyRootMotion; }
  void SetApplyRootMotion(bool apply) noexcept { _applyRootMotion = apply; }

  // Jumps to a state at its start, with no cross-fade.
  void Play(std::string_view stateName);
  [[nodiscard]] const std::string& CurrentStateName() const noexcept;
  // The clip the current state plays (its variant, for a state with a selector); empty for none.
  [[nodiscard]] const std::string& CurrentClipName() const noexcept;
  // Seconds into the current state's clip.
  [[nodiscard]] double StateTime() const noexcept { return _time; }
  // The triggers set so far, by name, oldest first (the last 64): what the model was asked to do.
  [[nodiscard]] std::vector<std::string> TriggerLog() const;

  // Advances the timeline and poses the tracks' targets (holding the pose back for a look); the
  // world calls it once per frame with the game-time step.
  void Advance(double deltaTime);

 protected:
  void OnAnimate() override;
  void OnDestroy() override;
  void WritePending() noexcept override;

 private:
  friend struct detail::ResolvedController;
  struct Value {
    ParameterKind kind = ParameterKind::Float;
    float value = 0;
  };
  struct Condition {
    int parameter;  // slot in _values
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // state index, -1 for any state
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float crossFade;
  };
  struct State {
    int clip;                                   // index into the controller's clips, -1 for none
    int selector;                               // slot in _values, -1 for none
    std::vector<std::pair<int, int>> variants;  // selector value, clip index
    float speed;
  };
  struct Track {
    AnimatedProperty property;
    const AnimationCurve* curve;
  };
  // The tracks of one clip on one target, a run of the clip's tracks.
  struct TargetTracks {
    std::uint16_t target;  // index into _targets
    std::uint16_t first;   // into the clip's tracks
    std::uint16_t count;
    std::uint8_t channels;  // what its tracks set (position, rotation, scale, colour, emission); the rest stays at rest
  };
  // A clip's tracks grouped by target (in the order the clip names them within a target), and
  // the targets they move, each once.
  struct ClipTracks {
    std::vector<Track> tracks;
    std::vector<TargetTracks> targets;
  };
  using Values = std::array<float, kAnimatedPropertyCount>;
  // One object the tracks move, with the values it had when bound.
  struct Target {
    // What a frame's write reads, together.
    Transform* transform = nullptr;
    Material* material = nullptr;
    float* emission = nullptr;
    const TargetTracks* run = nullptr;  // the current clip's tracks on it; null when the clip leaves it alone
    Vec3 position{0};
    Vec3 scale{1};
    Quat restRotation{1, 0, 0, 0};  // the rotation as written when no track turns it
    Values pose{};                  // the values last written
    Quat rotation{1, 0, 0, 0};
    Color color;
    float restEmission = 0;
    bool atRest = true;   // the last values written were its rest values
    bool shared = false;  // another animator poses it too: written as each frame runs
    Ref<SceneObject> object;
  };
  // What the frames since the pose was last written ask of it: the latest frame's clip time and
  // cross-fade, and whether any of them wrote every target off rest or moved (a frame that
  // entered a clip, or ran a cross-fade) or every target at all (a cross-fade).
  struct Frames {
    float time = 0;
    float weight = 1;
    bool wroteAll = false;
    bool faded = false;
    bool lastWroteAll = false;
    bool stillFading = false;
  };

  void Resolve();
  void MakeTargets();
  void Bind();
  void PointTargetsAtRuns() noexcept;
  void Hold(const Frames& first);
  [[nodiscard]] int Slot(int id) const noexcept;
  [[nodiscard]] Value* Find(int id) noexcept;
  [[nodiscard]] const Value* Find(int id) const noexcept;
  void Set(int id, Value value);
  [[nodiscard]] bool Holds(const Condition& condition) const noexcept;
  void Enter(int state, float crossFade);
  void FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd);
  void Claim(Target& target, Transform& transform);
  void Share(const Transform& transform) noexcept;
  void NoteSharedMoves() noexcept;
  void Release() noexcept;
  void Step(double deltaTime);
  void WriteTarget(std::size_t i, const Frames& frames) noexcept;
  void DropFreedTargets() noexcept;
  void Write(Target& target, const Values& values, std::uint8_t channels) noexcept;
  [[nodiscard]] std::string NameOf(int id) const;

  // What a frame reads, together: most frames touch nothing else of the animator.
  std::shared_ptr<const AnimatorController> _controller;
  World* _world = nullptr;  // once bound
  // What the current state plays, looked up once as it is entered.
  const AnimationClip* _playing = nullptr;
  const ClipTracks* _playingTracks = nullptr;
  double _time = 0;
  float _speed = 1;
  float _stateSpeed = 1;
  Frames _held;  // while a pose is pending
  bool _clipEnded = false;
  bool _checkTransitions = false;  // something a condition reads may have changed
  // As the frames so far have posed, written or not.
  bool _atRest = true;        // every target is at rest
  bool _settle = false;       // a cross-fade runs, or a target the current clip leaves alone may be off rest
  bool _sharedMoves = false;  // the current clip moves a target another animator poses too
  bool _bound = false;
  bool _applyRootMotion = false;

  std::shared_ptr<const detail::ResolvedController> _resolved;  // null without a controller
  std::vector<Target> _targets;
  std::vector<std::uint16_t> _shared;  // the targets another animator poses too, in index order
  std::uint64_t _aliveAt = 0;          // the world's count of freed objects when the targets were last checked

  std::vector<Value> _values;                         // per slot
  std::unordered_map<int, Value> _undeclared;         // set but named by no parameter or condition
  std::unordered_map<int, std::string> _spokenNames;  // triggers set by a name the controller lacks
  // The ids of the last triggers set, named when the log is read: kept in the animator itself, so
  // a model that lives for the whole game costs no more after its thousandth level than its first.
  static constexpr std::size_t kTriggerLogSize = 64;
  std::array<int, kTriggerLogSize> _triggerLog{};
  std::size_t _triggersSet = 0;  // in all; once the ring is full, the oldest is at this modulo its size
  int _state = -1;
  int _clip = -1;

  std::vector<Values> _fadeFrom;                   // per target, the pose when the cross-fade began
  std::vector<AnimationCurve::Sampler> _samplers;  // per track of the current clip
  float _fadeLength = 0;
  float _fadeTime = 0;
};

}  // namespace engine
