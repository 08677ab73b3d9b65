#include "platform/engine/Animator.h"

#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

constexpr std::size_t kTriggerLogSize = 64;

}  // namespace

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

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _values.clear();
  _names.clear();
  if (!_controller) return;
  for (const auto& parameter : _controller->parameters) {
    const int id = StringToHash(parameter.name);
    _values[id] = {parameter.kind, parameter.kind == ParameterKind::Trigger ? 0.0f : parameter.defaultValue};
    _names[id] = parameter.name;
  }
  Enter(_controller->defaultState);
}

std::string Animator::NameOf(int id) const {
  const auto found = _names.find(id);
  return found == _names.end() ? std::to_string(id) : found->second;
}

// Setting a parameter the controller does not declare is kept anyway, as a plain value, so a
// model without that clip simply ignores it.
void Animator::SetTrigger(int id) {
  _values[id] = {ParameterKind::Trigger, 1.0f};
  _triggerLog.push_back(NameOf(id));
  if (_triggerLog.size() > kTriggerLogSize) _triggerLog.erase(_triggerLog.begin());
}

void Animator::ResetTrigger(int id) { _values[id] = {ParameterKind::Trigger, 0.0f}; }
void Animator::SetInteger(int id, int value) { _values[id] = {ParameterKind::Int, static_cast<float>(value)}; }
void Animator::SetBool(int id, bool value) { _values[id] = {ParameterKind::Bool, value ? 1.0f : 0.0f}; }
void Animator::SetFloat(int id, float value) { _values[id] = {ParameterKind::Float, value}; }

int Animator::GetInteger(int id) const {
  const auto found = _values.find(id);
  return found == _values.end() ? 0 : static_cast<int>(std::lround(found->second.value));
}

bool Animator::GetBool(int id) const {
  const auto found = _values.find(id);
  return found != _values.end() && found->second.value != 0.0f;
}

float Animator::GetFloat(int id) const {
  const auto found = _values.find(id);
  return found == _values.end() ? 0.0f : found->second.value;
}

bool Animator::IsTriggerSet(int id) const {
  const auto found = _values.find(id);
  return found != _values.end() && found->second.kind == ParameterKind::Trigger && found->second.value != 0.0f;
}

void Animator::Play(std::string_view stateName) { Enter(std::string(stateName)); }

void Animator::Enter(const std::string& stateName) {
  _state = stateName;
  _time = 0;
  _clipEnded = false;
}

bool Animator::Holds(const TransitionCondition& condition) const {
  const float value = GetFloat(StringToHash(condition.parameter));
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

void Animator::OnAnimate() { Advance(Time().DeltaTime()); }

void Animator::Advance(double deltaTime) {
  if (!_controller) return;
  // At most one transition per step, the first that applies in the controller's order.
  for (const auto& transition : _controller->transitions) {
    if (!transition.from.empty() && transition.from != _state) continue;
    if (transition.hasExitTime && !_clipEnded) continue;
    bool all = true;
    for (const auto& condition : transition.conditions) all = all && Holds(condition);
    if (!all) continue;
    for (const auto& condition : transition.conditions) {
      const int id = StringToHash(condition.parameter);
      if (IsTriggerSet(id)) ResetTrigger(id);
    }
    Enter(transition.to);
    break;
  }
  const AnimatorState* state = _controller->FindState(_state);
  const AnimationClip* clip = state ? _controller->FindClip(state->clip) : nullptr;
  if (!clip || clip->length <= 0) {
    _clipEnded = true;
    return;
  }
  const double from = _time;
  const double to = from + deltaTime * _speed * (state ? state->speed : 1.0f);
  if (clip->loop) {
    if (to < clip->length) {
      FireEvents(*clip, from, to, false);
      _time = to;
    } else {
      FireEvents(*clip, from, clip->length, false);
      _time = std::fmod(to, clip->length);
      FireEvents(*clip, 0, _time, false);
    }
  } else if (!_clipEnded) {
    _time = std::min(to, clip->length);
    _clipEnded = _time >= clip->length;
    FireEvents(*clip, from, _time, _clipEnded);
  }
}

}  // namespace engine
