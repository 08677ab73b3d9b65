// velmora-poses: a developer's look at the member animations. Opens the window front end (SDL's
// off-screen driver without a display), plays into the first round of the content, has the
// front-row members strike a pose, and writes the window as a PNG after some frames:
//
//   velmora-poses OUT.png dance|love|idle [VARIANT] [FRAMES]
//
// dance plays SetRandomDanceAnimation(VARIANT), love falls in love towards direction VARIANT
// (0 up, 1 right, 2 down, 3 left) with the heart eyes on, idle a random idle. The window's shape
// follows VELMORA_WINDOW_SIZE as the game's does.
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "desktop/DesktopFrontEnd.h"
#include "desktop/WindowCommands.h"
#include "gameplay/board/Chair.h"
#include "gameplay/board/ChairManager.h"
#include "gameplay/members/Member.h"
#include "gameplay/members/MemberController.h"

namespace {

int Usage() {
  std::cerr << "usage: velmora-poses OUT.png dance|love|idle [VARIANT] [FRAMES]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string out = argv[1];
  const std::string pose = argv[2];
  const int variant = argc > 3 ? std::atoi(argv[3]) : 0;
  const int frames = argc > 4 ? std::atoi(argv[4]) : 20;
  if (pose != "dance" && pose != "love" && pose != "idle") return Usage();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  app::GameSettings game;
  game.seed = 7;
  char folder[] = "/tmp/velmora-poses-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  game.dataDir = folder;
  desktop::DesktopSettings settings;
  settings.fixedStep = true;
  settings.audio = false;
  if (const char* size = std::getenv("VELMORA_WINDOW_SIZE")) {
    std::istringstream in(size);
    char x = 0;
    in >> settings.width >> x >> settings.height;
  }
  auto opened = desktop::DesktopFrontEnd::Open(std::move(game), settings);
  if (!opened) {
    std::cerr << opened.GetError().message << "\n";
    return 1;
  }
  desktop::DesktopFrontEnd& frontEnd = **opened;
  frontEnd.RunFrames(2);
  std::ostringstream quiet;
  app::ScriptRunner runner(frontEnd, desktop::WindowCommands(frontEnd), quiet, std::cerr);
  if (!runner.RunLine("play")) return 1;
  frontEnd.RunFrames(300);

  const auto* chairs = Managers::ChairManager::Instance();
  if (!chairs) return 1;
  for (Managers::Chair* chair : chairs->FullChairs) {
    Person::MemberController* controller = chair->memberControllerOnTile;
    Person::Member* member = controller ? controller->GetMember() : nullptr;
    if (!member || member->type != Person::MemberType::Default) continue;
    if (pose == "dance") {
      member->SetRandomDanceAnimation(variant);
    } else if (pose == "love") {
      member->FallInLoveEyesActivation(true);
      const Managers::Direction directions[] = {Managers::Direction::Upper, Managers::Direction::Right,
                                                Managers::Direction::Lower, Managers::Direction::Left};
      member->TriggerFallInLoveAnimation(directions[variant & 3]);
    } else {
      member->SetRandomIdleAnimation(false);
    }
  }
  frontEnd.RunFrames(frames);
  if (auto written = frontEnd.WriteScreenshot(out); !written) {
    std::cerr << written.GetError().message << "\n";
    return 1;
  }
  std::cout << "wrote " << out << "\n";
  return 0;
}
