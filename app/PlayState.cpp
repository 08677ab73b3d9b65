/*
 * Reports the state of the running game as JSON, one function for each area, by asking the
 * managers at the moment of the call. Nothing is cached here and no function depends on another. A
 * manager that does not exist gives a null, an empty list or a plain default instead of an error,
 * so the functions can be called before a scene is complete.
 */
#include "app/PlayState.h"

#include "gameplay/board/Chair.h"
#include "gameplay/board/MonitorKissController.h"
#include "gameplay/features/MissionManager.h"
#include "gameplay/level/ComboMaker.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/TutorialManager.h"
#include "gameplay/match/SelectedRoom.h"
#include "gameplay/members/MemberController.h"
#include "platform/engine/World.h"
#include "screens/CVDFilter.h"
#include "screens/CameraMover.h"
#include "screens/CanvasManager.h"
#include "screens/PlaylistManager.h"
#include "screens/SFXManager.h"

namespace app {

// Gives null outside a level, so a reader must test for that before looking up a key.
Json LevelState() {
  const auto* level = Managers::Level::LevelManager::Instance();
  const auto* game = Managers::GameManager::Instance();
  if (!level || !level->InLevel() || !game) return nullptr;
  Json state = Json::object();
  state["stage"] = game->CurrentStageNumber();
  state["level"] = game->CurrentLevelNumber();
  // An ID of 0 stands for a level without data.
  state["levelID"] = level->InstantLevelData() ? level->InstantLevelData()->levelID : 0;
  // One less than the counter, so a counter of 3 is reported as 2. The total in "rounds" is not
  // shifted.
  state["round"] = level->RoundCounter() - 1;
  state["rounds"] = level->RoundCountsOfLevel();
  state["moves"] = level->MoveCounter();
  state["KissCountOnLevel"] = level->KissCountOnLevel;
  const auto* combo = Managers::Level::ComboMaker::Instance();
  // The stack is read through a static call and needs no instance; the time left does, and is 0
  // without one.
  state["combo"] = Managers::Level::ComboMaker::ComboStack();
  state["comboTimer"] = combo ? combo->TimeLeft() : 0.0;
  state["InteractivityLockerList"] = level->InteractivityLockerList;
  const auto* tutorial = Managers::Level::Tutorial::TutorialManager::Instance();
  state["InteractivityLockedByTutorial"] = tutorial && tutorial->InteractivityLockedByTutorial;
  Json missions = Json::array();
  if (const auto* manager = Managers::Mission::MissionManager::Instance())
    for (const auto& goal : manager->MissionOnPlay)
      missions.push_back({{"MissionType", Managers::EnumText(goal.GetMissionType())},
                          {"MemberColor", Managers::EnumText(goal.Color())},
                          {"remaining", goal.Counter()}});
  state["missions"] = std::move(missions);
  Json rooms = Json::array();
  // Empty rooms are written as null and not skipped, so the index in the list stays the index of
  // the room: a member of chair 5 in the first of two rooms gives [5, null].
  for (const Managers::SelectedRoom* room : level->rooms) {
    const Person::MemberController* member = room ? room->SelectedMemberController() : nullptr;
    const Managers::Chair* chair = member ? member->ChairBelonging() : nullptr;
    rooms.push_back(chair ? Json(chair->chairID) : Json(nullptr));
  }
  state["rooms"] = std::move(rooms);
  const auto* monitor = Managers::MonitorKissController::Instance();
  // A missing monitor and one that shows nobody both come out as an empty list.
  state["monitor"] = monitor ? Json(monitor->ShownIds()) : Json::array();
  return state;
}

// An empty list can mean that no canvas is open or that there is no canvas manager.
Json ScreensState() {
  Json screens = Json::array();
  if (const auto* canvases = Managers::Canvases::CanvasManager::Instance())
    for (const auto type : canvases->OpenCanvases()) screens.push_back(Managers::EnumText(type));
  return screens;
}

// The clips are taken from the manager, not just looked at, so do not count on a second call
// giving the same list.
Json SoundsState() {
  Json sounds = Json::array();
  if (auto* sfx = Managers::Sound::SFXManager::Instance())
    for (const auto clip : sfx->TakePlayed()) sounds.push_back(Managers::EnumText(clip));
  return sounds;
}

Json CameraState() {
  engine::World* world = engine::World::Current();
  // The rig is searched for in the current world on each call, so no pointer to it can go stale
  // between scenes.
  const auto* rig = world ? world->FindFirst<Managers::Camera::CameraMover>() : nullptr;
  if (!rig) return nullptr;
  const engine::Vec3 at = rig->GetTransform().Position();
  return Json{{"position", {at.x, at.y, at.z}}, {"gliding", rig->IsGliding()}};
}

Json FilterState() {
  const CVDFilter* filter = CVDFilter::Instance();
  const engine::PostProcessVolume* volume = filter ? filter->postProcessVolume : nullptr;
  const auto* level = Managers::Level::LevelManager::Instance();
  // A stage profile counts only when it is both switched on and named. "profile" is read from the
  // filter's volume on its own, so the two values can differ or be null separately.
  const bool staged = level && level->postProcessVolumeEnabled && !level->postProcessProfile.empty();
  return Json{{"profile", volume && volume->profile ? Json(volume->profile->name) : Json(nullptr)},
              {"stage", staged ? Json(level->postProcessProfile) : Json(nullptr)}};
}

Json AudioState() {
  // The snapshot passed in serves only as a way to its mixer. The name reported is the mixer's
  // current one, which need not be that of the argument.
  const auto snapshotOf = [](const engine::AudioMixerSnapshot& any) -> Json {
    return any.mixer && !any.mixer->Snapshot().empty() ? Json(any.mixer->Snapshot()) : Json(nullptr);
  };
  const auto* music = Managers::Sound::PlaylistManager::Instance();
  const auto* sfx = Managers::Sound::SFXManager::Instance();
  Json volumes = Json::array();
  // With music there are two entries, in the order of the sources, and a missing source holds its
  // place as null. Without music the list is empty.
  if (music)
    for (const engine::AudioSource* source : {music->source1, music->source2})
      volumes.push_back(source ? Json(source->volume) : Json(nullptr));
  // The four keys are present in every case. In "track", the text "Null" means a playlist type
  // other than Idle, while a JSON null means there is no playlist manager.
  return Json{{"musicSnapshot", music ? snapshotOf(music->on) : Json(nullptr)},
              {"sfxSnapshot", sfx ? snapshotOf(sfx->on) : Json(nullptr)},
              {"track", music ? Json(music->TrackOnPlay() == Managers::Sound::PlaylistType::Idle ? "Idle" : "Null")
                              : Json(nullptr)},
              {"volumes", std::move(volumes)}};
}

}  // namespace app
