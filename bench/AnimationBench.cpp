// The animation of a full board: 36 people on their idle clips (the three kinds in turn), each
// with the head's blink animator, in a world of nothing else. One frame, so the figure is what
// the animators cost a frame when every member sits and waits: headless, where no one looks at
// the poses, and drawn, where the front end has every pose written before it draws.
#include <benchmark/benchmark.h>

#include <string>

#include "app/MemberClips.h"
#include "platform/engine/Animator.h"
#include "platform/engine/World.h"

namespace {

constexpr int kMembers = 36;

engine::SceneObject& Part(engine::World& world, engine::SceneObject& parent, const char* name, engine::Vec3 at) {
  auto& part = world.CreateObject(name, &parent.GetTransform());
  part.GetTransform().SetLocalPosition(at);
  return part;
}

// The parts the person clips name, below the object that carries the body animator.
void PersonModel(engine::World& world, int index) {
  auto& model = world.CreateObject("Member" + std::to_string(index));
  model.GetTransform().SetLocalPosition({static_cast<float>(index % 6), 0, static_cast<float>(index / 6)});
  auto& rig = Part(world, model, "Rig", {0, 0, 0});
  Part(world, rig, "Body", {0, 0.3f, 0});
  auto& head = Part(world, rig, "Head", {0, 0.7f, 0});
  Part(world, head, "Mouth", {0, -0.1f, -0.2f});
  for (const char* eye : {"EyeLeft", "EyeRight"}) Part(world, Part(world, head, eye, {0, 0.05f, -0.2f}), "Pupil", {});
  Part(world, rig, "HandLeft", {-0.3f, 0.3f, 0});
  Part(world, rig, "HandRight", {0.3f, 0.3f, 0});

  auto& body = model.AddComponent<engine::Animator>();
  body.SetController(app::BodyController(Person::MemberType::Default));
  body.SetInteger("idleType", index % 3);
  body.Play("Idle");
  head.AddComponent<engine::Animator>().SetController(app::BlinkController());
}

void IdleBoard(benchmark::State& state, bool drawn) {
  engine::WorldSettings settings;
  settings.clock.maxDeltaTime = 0;
  engine::World world(settings);
  for (int i = 0; i < kMembers; ++i) PersonModel(world, i);
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);
  for (auto _ : state) {
    world.Step(1.0 / 60);
    if (drawn) world.Poses().SettleAll();
  }
  state.SetLabel(std::to_string(kMembers) + " members");
}

// No goal of its own: a part of the level's time, beside the build before a change.
void IdleBoardAnimationFrame(benchmark::State& state) { IdleBoard(state, false); }
BENCHMARK(IdleBoardAnimationFrame)->Unit(benchmark::kMicrosecond);

// No goal of its own: a part of the window's frame, beside the build before a change.
void IdleBoardAnimationDrawnFrame(benchmark::State& state) { IdleBoard(state, true); }
BENCHMARK(IdleBoardAnimationDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
