#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace engine {
namespace {

const std::string kNoName;

constexpr std::array<float, kAnimatedPropertyCount> kRest = [] {
  std::array<float, kAnimatedPropertyCount> rest{};
  for (std::size_t p = 0; p < kAnimatedPropertyCount; ++p) rest[p] = RestValue(static_cast<AnimatedProperty>(p));
  return rest;
}();

// The rotation of Euler angles in degrees: about z, then x, then y (the product y * x * z of the
// turns about each axis, multiplied out), with the sine and cosine of the axes that turn only.
Quat Turn(float x, float y, float z) {
  const auto half = [](float degrees, float& c, float& s) {
    c = 1;
    s = 0;
    if (degrees == 0) return;
    const float angle = glm::radians(degrees) * 0.5f;
    c = std::cos(angle);
    s = std::sin(angle);
  };
  float cx, sx, cy, sy, cz, sz;
  half(x, cx, sx);
  half(y, cy, sy);
  half(z, cz, sz);
  const float w = cy * cx, i = cy * sx, j = sy * cx, k = -sy * sx;  // y * x
  return {w * cz - k * sz, i * cz + j * sz, j * cz - i * sz, w * sz + k * cz};
}

// The groups of properties a target's tracks in a clip set, as bits.
enum Channel : std::uint8_t { kMoves = 1, kTurns = 2, kScales = 4, kTints = 8, kGlows = 16, kEveryChannel = 31 };

std::uint8_t ChannelOf(AnimatedProperty property) {
  if (property <= AnimatedProperty::PositionZ) return kMoves;
  if (property <= AnimatedProperty::RotationZ) return kTurns;
  if (property <= AnimatedProperty::ScaleZ) return kScales;
  return property <= AnimatedProperty::ColorA ? kTints : kGlows;
}

// Marks an object two animators pose: each writes it as its frame runs, and neither holds it back.
class SharedTarget final : public PendingPose {
  void WritePending() noexcept override {}
};
SharedTarget g_sharedTarget;

Transform* FindPath(Transform& from, std::string_view path) {
  Transform* node = &from;
  while (node && !path.empty()) {
    const std::size_t slash = path.find('/');
    node = node->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node;
}

}  // namespace

namespace detail {

// What a controller's names resolve to; see Animator::Resolve.
struct ResolvedController {
  std::vector<std::pair<int, int>> ids;  // parameter id, slot; sorted by id
  std::vector<std::string> slotNames;
  std::vector<Animator::Value> values;  // per slot, as a new animator starts
  std::vector<Animator::State> states;
  std::vector<Animator::Transition> transitions;
  std::vector<Animator::ClipTracks> clips;
  std::vector<std::string> targetPaths;
  std::vector<std::uint8_t> targetChannels;  // per target, the channels some clip's tracks set
  std::size_t mostTracks = 0;                // in any one clip
};

}  // namespace detail

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  for (const auto& clip : clips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const auto& state : states)
    if (state.name == stateName) return &state;
  return nullptr;
}

int Animator::StringToHash(std::string_view name) noexcept {
  // FNV-1a: stable across runs, so ids can be computed once into static fields.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

Animator::~Animator() { Release(); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  Settle();
  Release();
  _controller = std::move(controller);
  Resolve();
  if (!_controller) return;
  const auto* state = _controller->FindState(_controller->defaultState);
  Enter(state ? static_cast<int>(state - _controller->states.data()) : -1, 0);
}

// Turns every name the controller uses into an index: parameters (declared ones first, then any
// a condition or selector names without declaring), states, clips, transitions and the objects
// the tracks move. The first animator to play a controller does the work; the others share it.
void Animator::Resolve() {
  // The log's triggers keep the names they were set under, whatever the next controller declares.
  std::unordered_map<int, std::string> logged;
  const std::size_t kept = std::min(_triggersSet, kTriggerLogSize);
  for (std::size_t i = 0; i < kept; ++i) logged.try_emplace(_triggerLog[i], NameOf(_triggerLog[i]));
  _spokenNames = std::move(logged);
  _resolved.reset();
  _values.clear();
  _undeclared.clear();
  _targets.clear();
  _shared.clear();
  _fadeFrom.clear();
  _samplers.clear();
  _bound = false;
  _atRest = true;
  _settle = false;
  _fadeLength = _fadeTime = 0;
  _state = _clip = -1;
  _playing = nullptr;
  _playingTracks = nullptr;
  _stateSpeed = 1;
  if (!_controller) return;
  const AnimatorController& c = *_controller;
  if (!c.resolved._resolved) {
    auto r = std::make_shared<detail::ResolvedController>();
    const auto slotOf = [&](const std::string& name, ParameterKind kind, float value) {
      const int id = StringToHash(name);
      for (const auto& [known, slot] : r->ids)
        if (known == id) return slot;
      const int slot = static_cast<int>(r->values.size());
      r->ids.emplace_back(id, slot);
      r->slotNames.push_back(name);
      r->values.push_back({kind, kind == ParameterKind::Trigger ? 0.0f : value});
      return slot;
    };
    for (const auto& parameter : c.parameters) slotOf(parameter.name, parameter.kind, parameter.defaultValue);

    const auto clipOf = [&](std::string_view name) {
      const AnimationClip* clip = c.FindClip(name);
      return clip ? static_cast<int>(clip - c.clips.data()) : -1;
    };
    const auto stateOf = [&](std::string_view name) {
      const AnimatorState* state = c.FindState(name);
      return state ? static_cast<int>(state - c.states.data()) : -1;
    };
    for (const auto& state : c.states) {
      State resolved{clipOf(state.clip), -1, {}, state.speed};
      if (!state.selector.empty()) resolved.selector = slotOf(state.selector, ParameterKind::Int, 0);
      for (const auto& variant : state.variants) resolved.variants.emplace_back(variant.value, clipOf(variant.clip));
      r->states.push_back(std::move(resolved));
    }
    for (const auto& transition : c.transitions) {
      const int to = stateOf(transition.to);
      if (to < 0) {
        Log::Warning("Animator " + c.name + ": a transition leads to no state \"" + transition.to + "\"");
        continue;
      }
      const int from = transition.from.empty() ? -1 : stateOf(transition.from);
      if (!transition.from.empty() && from < 0) continue;  // from a state that does not exist: never taken
      Transition resolved{from, to, {}, transition.hasExitTime, transition.crossFade};
      for (const auto& condition : transition.conditions)
        resolved.conditions.push_back(
            {slotOf(condition.parameter, ParameterKind::Float, 0), condition.mode, condition.threshold});
      r->transitions.push_back(std::move(resolved));
    }
    std::sort(r->ids.begin(), r->ids.end());

    for (const auto& clip : c.clips) {
      // Each track's target, then the tracks grouped by target: a target's tracks keep their
      // order, so of two tracks on one property the later still wins.
      std::vector<std::pair<std::uint16_t, const AnimationTrack*>> byTarget;
      for (const auto& track : clip.tracks) {
        auto path = std::find(r->targetPaths.begin(), r->targetPaths.end(), track.path);
        if (path == r->targetPaths.end()) {
          r->targetPaths.push_back(track.path);
          r->targetChannels.push_back(0);
          path = r->targetPaths.end() - 1;
        }
        const auto target = static_cast<std::uint16_t>(path - r->targetPaths.begin());
        r->targetChannels[target] |= ChannelOf(track.property);
        byTarget.emplace_back(target, &track);
      }
      std::stable_sort(byTarget.begin(), byTarget.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      ClipTracks tracks;
      for (const auto& [target, track] : byTarget) {
        if (tracks.targets.empty() || tracks.targets.back().target != target)
          tracks.targets.push_back({target, static_cast<std::uint16_t>(tracks.tracks.size()), 0, 0});
        ++tracks.targets.back().count;
        tracks.targets.back().channels |= ChannelOf(track->property);
        tracks.tracks.push_back({track->property, &track->curve});
      }
      r->mostTracks = std::max(r->mostTracks, tracks.tracks.size());
      r->clips.push_back(std::move(tracks));
    }
    c.resolved._resolved = std::move(r);
  }
  _resolved = c.resolved._resolved;
  _values = _resolved->values;
  // The targets are made as they are bound (see Bind): an animator that never plays (a hidden
  // part's) has none.
  _samplers.reserve(_resolved->mostTracks);
}

// One target per object the tracks name, each at rest.
void Animator::MakeTargets() {
  _targets.resize(_resolved->targetPaths.size());
  for (Target& target : _targets) target.pose = kRest;
  _fadeFrom.assign(_targets.size(), kRest);
}

// Reads the rest values of the tracks' targets. A colour or emission track gives the target's
// renderer its own material, so tinting one model leaves the others alone.
void Animator::Bind() {
  _bound = true;
  _world = &GetWorld();
  _aliveAt = _world->FreedObjects();
  MakeTargets();
  PointTargetsAtRuns();
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    Target& target = _targets[i];
    const std::string& path = _resolved->targetPaths[i];
    Transform* transform = FindPath(GetTransform(), path);
    if (!transform) {
      Log::Warning("Animator on " + GetObject().Path() + ": no object \"" + path + "\" to animate");
      continue;
    }
    target.object = &transform->Object();
    Claim(target, *transform);
    const std::uint8_t channels = _resolved->targetChannels[i];
    target.transform = (channels & (kMoves | kTurns | kScales)) ? transform : nullptr;
    target.position = transform->LocalPosition();
    target.rotation = transform->LocalRotation();
    target.restRotation = glm::normalize(target.rotation);
    target.scale = transform->LocalScale();
    if (!(channels & (kTints | kGlows))) continue;
    auto* renderer = transform->Object().GetComponent<Renderer>();
    if (!renderer) continue;
    Material& material = renderer->GetMaterial();
    target.material = &material;
    target.color = material.color;
    target.restEmission = material.GetFloat("_Emission", 0);
    target.emission = &material.floats["_Emission"];  // map values keep their address
    *target.emission = target.restEmission;
  }
}

// Each target the playing clip moves points at its tracks (targets not yet made have none to point).
void Animator::PointTargetsAtRuns() noexcept {
  if (!_playingTracks || _targets.empty()) return;
  for (const TargetTracks& run : _playingTracks->targets) _targets[run.target].run = &run;
}

// The first animator to pose an object may hold its pose back; once a second one poses it too,
// both write it as their frames run.
void Animator::Claim(Target& target, Transform& transform) {
  PendingPose*& poser = transform._pose;
  if (!poser) poser = this;
  if (poser == this) return;
  if (poser != &g_sharedTarget) {
    if (auto* other = dynamic_cast<Animator*>(poser)) other->Share(transform);
    poser = &g_sharedTarget;
  }
  target.shared = true;
  _shared.push_back(static_cast<std::uint16_t>(&target - _targets.data()));
  NoteSharedMoves();
}

void Animator::NoteSharedMoves() noexcept {
  _sharedMoves = false;
  for (const std::uint16_t i : _shared) _sharedMoves = _sharedMoves || _targets[i].run;
}

// What this animator holds back for the object is written first: from now on it writes it as its
// frames run.
void Animator::Share(const Transform& transform) noexcept {
  if (_pending) DropFreedTargets();
  for (Target& target : _targets) {
    SceneObject* object = target.object.Get();
    if (object && &object->GetTransform() == &transform && !target.shared) {
      if (_pending) WriteTarget(static_cast<std::size_t>(&target - _targets.data()), _held);
      target.shared = true;
      _shared.push_back(static_cast<std::uint16_t>(&target - _targets.data()));
    }
  }
  std::sort(_shared.begin(), _shared.end());
  NoteSharedMoves();
}

// The pose waits, listed with the world's pending poses, until something looks.
void Animator::Hold(const Frames& first) {
  _pending = true;
  _held = first;
  _world->Poses().Add(*this);
}

// The objects it poses no longer wait on it.
void Animator::Release() noexcept {
  for (const Target& target : _targets)
    if (SceneObject* object = target.object.Get(); object && object->GetTransform()._pose == this)
      object->GetTransform()._pose = nullptr;
  if (_world) _world->Poses().Remove(*this);
}

int Animator::Slot(int id) const noexcept {
  if (!_resolved) return -1;
  const auto& ids = _resolved->ids;
  const auto found = std::lower_bound(ids.begin(), ids.end(), std::pair<int, int>{id, -1});
  return found != ids.end() && found->first == id ? found->second : -1;
}

Animator::Value* Animator::Find(int id) noexcept {
  if (const int slot = Slot(id); slot >= 0) return &_values[static_cast<std::size_t>(slot)];
  const auto found = _undeclared.find(id);
  return found == _undeclared.end() ? nullptr : &found->second;
}

const Animator::Value* Animator::Find(int id) const noexcept { return const_cast<Animator*>(this)->Find(id); }

// Setting a parameter the controller does not name is kept anyway, as a plain value, so a model
// without that clip simply ignores it.
void Animator::Set(int id, Value value) {
  if (const int slot = Slot(id); slot >= 0) {
    _values[static_cast<std::size_t>(slot)] = value;
    _checkTransitions = true;
  } else {
    _undeclared[id] = value;
  }
}

std::string Animator::NameOf(int id) const {
  if (const int slot = Slot(id); slot >= 0) return _resolved->slotNames[static_cast<std::size_t>(slot)];
  const auto spoken = _spokenNames.find(id);
  return spoken != _spokenNames.end() ? spoken->second : std::to_string(id);
}

void Animator::SetTrigger(int id) {
  Set(id, {ParameterKind::Trigger, 1.0f});
  _triggerLog[_triggersSet % kTriggerLogSize] = id;
  ++_triggersSet;
}

std::vector<std::string> Animator::TriggerLog() const {
  const std::size_t kept = std::min(_triggersSet, kTriggerLogSize);
  std::vector<std::string> names;
  names.reserve(kept);
  for (std::size_t i = _triggersSet - kept; i < _triggersSet; ++i)
    names.push_back(NameOf(_triggerLog[i % kTriggerLogSize]));
  return names;
}

void Animator::ResetTrigger(int id) { Set(id, {ParameterKind::Trigger, 0.0f}); }
void Animator::SetInteger(int id, int value) { Set(id, {ParameterKind::Int, static_cast<float>(value)}); }
void Animator::SetBool(int id, bool value) { Set(id, {ParameterKind::Bool, value ? 1.0f : 0.0f}); }
void Animator::SetFloat(int id, float value) { Set(id, {ParameterKind::Float, value}); }

int Animator::GetInteger(int id) const {
  const Value* found = Find(id);
  return found ? static_cast<int>(std::lround(found->value)) : 0;
}

bool Animator::GetBool(int id) const {
  const Value* found = Find(id);
  return found && found->value != 0.0f;
}

float Animator::GetFloat(int id) const {
  const Value* found = Find(id);
  return found ? found->value : 0.0f;
}

bool Animator::IsTriggerSet(int id) const {
  const Value* found = Find(id);
  return found && found->kind == ParameterKind::Trigger && found->value != 0.0f;
}

void Animator::Play(std::string_view stateName) {
  const auto* state = _controller ? _controller->FindState(stateName) : nullptr;
  Enter(state ? static_cast<int>(state - _controller->states.data()) : -1, 0);
}

const std::string& Animator::CurrentStateName() const noexcept {
  return _state >= 0 ? _controller->states[static_cast<std::size_t>(_state)].name : kNoName;
}

const std::string& Animator::CurrentClipName() const noexcept {
  return _clip >= 0 ? _controller->clips[static_cast<std::size_t>(_clip)].name : kNoName;
}

void Animator::Enter(int state, float crossFade) {
  Settle();  // the cross-fade starts from the pose the last frame left
  _state = state;
  _clip = -1;
  if (state >= 0) {
    const State& entered = _resolved->states[static_cast<std::size_t>(state)];
    _clip = entered.clip;
    if (entered.selector >= 0) {
      const int selected = static_cast<int>(std::lround(_values[static_cast<std::size_t>(entered.selector)].value));
      for (const auto& [value, clip] : entered.variants)
        if (value == selected) _clip = clip;
    }
  }
  _stateSpeed = state >= 0 ? _resolved->states[static_cast<std::size_t>(state)].speed : 1.0f;
  _playing = _clip >= 0 ? &_controller->clips[static_cast<std::size_t>(_clip)] : nullptr;
  _playingTracks = _clip >= 0 ? &_resolved->clips[static_cast<std::size_t>(_clip)] : nullptr;
  _samplers.clear();
  for (Target& target : _targets) target.run = nullptr;
  if (_playingTracks)
    for (const Track& track : _playingTracks->tracks) _samplers.emplace_back(*track.curve);
  PointTargetsAtRuns();
  NoteSharedMoves();
  _time = 0;
  _clipEnded = false;
  _checkTransitions = true;
  for (std::size_t i = 0; i < _targets.size(); ++i) _fadeFrom[i] = _targets[i].pose;
  _fadeLength = crossFade;
  _fadeTime = 0;
  _settle = true;
}

bool Animator::Holds(const Condition& condition) const noexcept {
  const float value = _values[static_cast<std::size_t>(condition.parameter)].value;
  switch (condition.mode) {
    case ConditionMode::If:
      return value != 0.0f;
    case ConditionMode::IfNot:
      return value == 0.0f;
    case ConditionMode::Equals:
      return value == condition.threshold;
    case ConditionMode::NotEqual:
      return value != condition.threshold;
    case ConditionMode::Greater:
      return value > condition.threshold;
    case ConditionMode::Less:
      return value < condition.threshold;
  }
  return false;
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd) {
  for (const auto& event : clip.events) {
    const bool inside = event.time >= from && (event.time < to || (includeEnd && event.time <= to));
    if (!inside) continue;
    for (const auto& component : GetObject().Components())
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.get()))
        receiver->OnAnimationEvent(event.function);
  }
}

void Animator::OnAnimate() { Advance((_world ? _world->Time() : Time()).DeltaTime()); }

// A pose no one is left to look at is dropped with the objects; one an object that stays would
// show is written.
void Animator::OnDestroy() {
  if (!Pending()) return;
  for (const Target& target : _targets)
    if (const SceneObject* object = target.object.Get(); object && !object->IsPendingDestroy()) return Settle();
}

void Animator::Advance(double deltaTime) {
  if (!_controller) return;
  // At most one transition per step, the first that applies in the controller's order. The
  // conditions read only parameters and the clip's end, so without a change there is nothing
  // to check.
  if (_checkTransitions) {
    _checkTransitions = false;
    for (const Transition& transition : _resolved->transitions) {
      if (transition.from >= 0 && transition.from != _state) continue;
      if (transition.hasExitTime && !_clipEnded) continue;
      bool all = true;
      for (const Condition& condition : transition.conditions) all = all && Holds(condition);
      if (!all) continue;
      for (const Condition& condition : transition.conditions) {
        Value& value = _values[static_cast<std::size_t>(condition.parameter)];
        if (value.kind == ParameterKind::Trigger) value.value = 0;
      }
      Enter(transition.to, transition.crossFade);
      break;
    }
  }
  const AnimationClip* clip = _playing;
  if (!clip || clip->length <= 0) {
    if (!_clipEnded) _checkTransitions = true;
    _clipEnded = true;
  } else {
    const double from = _time;
    const double to = from + deltaTime * _speed * _stateSpeed;
    if (clip->loop) {
      if (to < clip->length) {
        if (!clip->events.empty()) FireEvents(*clip, from, to, false);
        _time = to;
      } else {
        FireEvents(*clip, from, clip->length, false);
        _time = std::fmod(to, clip->length);
        FireEvents(*clip, 0, _time, false);
      }
    } else if (!_clipEnded) {
      _time = std::min(to, clip->length);
      _clipEnded = _time >= clip->length;
      if (_clipEnded) _checkTransitions = true;
      FireEvents(*clip, from, _time, _clipEnded);
    }
  }
  // Most frames play a settled clip that moves only targets of its own: of the pose it holds, only
  // the time moves (the first frame since the pose was written holds just that).
  if (const ClipTracks* tracks = _playingTracks; !_settle && tracks && !tracks->targets.empty() && !_sharedMoves) {
    _atRest = false;
    const float time = static_cast<float>(_time);
    if (!_pending) Hold(Frames{});
    _held.time = time;
    _held.lastWroteAll = false;
    _held.stillFading = false;
    return;
  }
  Step(deltaTime * _speed);
}

// One frame of the pose: the current clip's values at the current time, blended from the pose a
// transition left while its cross-fade lasts (its last frame writes the clip's own values). A
// target no track of the clip moves goes back to rest, and then is left alone until a clip moves
// it again. Once that has happened and no cross-fade runs, a frame touches only the targets the
// clip moves, and of their values only those the tracks set (the frame that settled the clip
// left the others at rest).
//
// The frame keeps the account of what it did (the cross-fade's time, whether everything is at
// rest) and writes the targets another animator poses too; the rest wait, with what the frames
// since they were last written asked of them.
void Animator::Step(double deltaTime) {
  if (_resolved->targetPaths.empty()) return;
  const bool fading = _fadeTime < _fadeLength;
  const ClipTracks* clip = _playingTracks;
  if (!fading && (!clip || clip->tracks.empty()) && _atRest) return;
  if (!_bound) Bind();
  Frames frame;
  frame.time = static_cast<float>(_time);
  if (_settle || !clip) {
    if (fading) {
      _fadeTime += static_cast<float>(deltaTime);
      const float t = std::clamp(_fadeTime / _fadeLength, 0.0f, 1.0f);
      frame.weight = t * t * (3 - 2 * t);
    }
    frame.wroteAll = frame.lastWroteAll = true;
    frame.faded = fading;
    frame.stillFading = _fadeTime < _fadeLength;
    _atRest = (!clip || clip->targets.empty()) && !frame.stillFading;
    _settle = frame.stillFading;
  } else {
    _atRest = _atRest && clip->targets.empty();
  }
  if (!_shared.empty() && (frame.wroteAll || _sharedMoves)) {
    DropFreedTargets();
    for (const std::uint16_t i : _shared) WriteTarget(i, frame);
    if (_shared.size() == _targets.size()) return;
  }
  if (!_pending) {
    Hold(frame);
    return;
  }
  _held.time = frame.time;
  _held.weight = frame.weight;
  _held.wroteAll = _held.wroteAll || frame.wroteAll;
  _held.faded = _held.faded || frame.faded;
  _held.lastWroteAll = frame.wroteAll;
  _held.stillFading = frame.stillFading;
}

void Animator::WritePending() noexcept {
  _pending = false;
  DropFreedTargets();
  if (!_held.wroteAll) {
    // Only the clip's own targets move, and of their values only those its tracks set.
    if (const ClipTracks* clip = _playingTracks)
      for (const TargetTracks& run : clip->targets) {
        Target& target = _targets[run.target];
        if (target.shared) continue;
        for (std::uint16_t k = run.first; k < run.first + run.count; ++k)
          target.pose[static_cast<std::size_t>(clip->tracks[k].property)] = _samplers[k](_held.time);
        target.atRest = false;
        Write(target, target.pose, run.channels);
      }
    return;
  }
  for (std::size_t i = 0; i < _targets.size(); ++i)
    if (!_targets[i].shared) WriteTarget(i, _held);
}

// Writes a target as `frames` left it. A target any of the frames wrote is written once, with the
// latest frame's values: the clip is the same for all of them (entering a state writes what was
// pending first), so that is what it would hold.
void Animator::WriteTarget(std::size_t i, const Frames& frames) noexcept {
  Target& target = _targets[i];
  const TargetTracks* run = target.run;
  if (!run && (!frames.wroteAll || (target.atRest && !frames.faded))) return;
  Values& values = target.pose;
  if (frames.wroteAll) values = kRest;
  if (run)
    for (std::uint16_t k = run->first; k < run->first + run->count; ++k)
      values[static_cast<std::size_t>(_playingTracks->tracks[k].property)] = _samplers[k](frames.time);
  if (frames.stillFading) {
    const Values& from = _fadeFrom[i];
    const float w = frames.weight;
    for (std::size_t p = 0; p < kAnimatedPropertyCount; ++p) values[p] = from[p] + (values[p] - from[p]) * w;
  }
  target.atRest = !run && !frames.stillFading;
  Write(target, values, run && !frames.lastWroteAll ? run->channels : std::uint8_t{kEveryChannel});
}

// A target freed since the last look is left alone from now on.
void Animator::DropFreedTargets() noexcept {
  if (_aliveAt == _world->FreedObjects()) return;
  _aliveAt = _world->FreedObjects();
  for (Target& target : _targets) {
    if (target.object) continue;
    target.transform = nullptr;
    target.material = nullptr;
    target.emission = nullptr;
  }
}

// The channels not named are at rest in `values`: their rest values are written as they are.
void Animator::Write(Target& target, const Values& values, std::uint8_t channels) noexcept {
  // The transform's own setters would only check for a pose held back, which is this one.
  if (Transform* transform = target.transform) {
    transform->_localPosition =
        (channels & kMoves) ? target.position + Vec3{values[0], values[1], values[2]} : target.position;
    transform->_localRotation = (channels & kTurns) && (values[3] != 0 || values[4] != 0 || values[5] != 0)
                                    ? glm::normalize(target.rotation * Turn(values[3], values[4], values[5]))
                                    : target.restRotation;
    transform->_localScale = (channels & kScales) ? target.scale * Vec3{values[6], values[7], values[8]} : target.scale;
    transform->Changed();
  }
  if (target.material) {
    const Color& rest = target.color;
    target.material->color =
        (channels & kTints) ? Color{rest.r * values[9], rest.g * values[10], rest.b * values[11], rest.a * values[12]}
                            : rest;
    if (target.emission) *target.emission = target.restEmission + ((channels & kGlows) ? values[13] : 0.0f);
  }
}

}  // namespace engine
