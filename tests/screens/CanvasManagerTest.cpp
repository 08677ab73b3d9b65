// The screen switcher: which screens close and open, in which order, with which sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gameplay/EnumNames.h"
#include "platform/engine/SceneObject.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Managers::Canvases::CanvasController;
using Managers::Canvases::CanvasManager;
using Managers::Canvases::CanvasType;
using Log = std::vector<std::string>;

// A screen that writes its hooks into a shared log, after the sounds played before them.
class LoggingScreen : public CanvasController {
 public:
  Log* log = nullptr;
  // Runs after "close" has been written, so whatever a switch made from inside it logs comes later
  // in the list.
  std::function<void()> onClosing;

 protected:
  void SpecialEnabling() override { Write("open"); }
  void SpecialDisabling() override {
    Write("close");
    if (onClosing) onClosing();
  }

 private:
  // TakePlayed hands over the clips played since it was last asked. Taking them before writing the
  // hook puts each sound into the log once, ahead of the hook it belongs to.
  void Write(const std::string& hook) {
    for (auto clip : Managers::Sound::SFXManager::Instance()->TakePlayed())
      log->push_back(std::string(Managers::EnumName(clip)));
    log->push_back(std::string(Managers::EnumName(canvasType)) + "." + hook);
  }
};

class CanvasManagerTest : public testing_support::SceneTest {
 protected:
  CanvasManagerTest() {
    // The manager is added before its screens exist. Building everything in one batch lets the
    // list be filled before the manager opens its first screen.
    world.Batch([&] {
      world.CreateObject("SFXManager").AddComponent<Managers::Sound::SFXManager>();
      auto& root = world.CreateObject("Canvas");
      manager = &root.AddComponent<CanvasManager>();
      // This is the manager's list order. Screens close and open in it whatever the order of a
      // request, so the expected logs below depend on it.
      for (CanvasType type : {CanvasType::EndLevel, CanvasType::InGame, CanvasType::Settings, CanvasType::ColorBlind,
                              CanvasType::Stage}) {
        auto& object = world.CreateObject(std::string(Managers::EnumName(type)), &root.GetTransform());
        auto& screen = object.AddComponent<LoggingScreen>();
        screen.canvasType = type;
        screen.log = &log;
        object.SetActive(false);
        screens.push_back(&screen);
        manager->canvases.push_back(&screen);
      }
    });
  }

  LoggingScreen& Screen(CanvasType type) {
    for (LoggingScreen* screen : screens)
      if (screen->canvasType == type) return *screen;
    throw std::logic_error("no such screen");
  }
  // Opens exactly these screens behind the manager's back, with an empty log.
  void OpenOnly(const std::set<CanvasType>& open) {
    // Sets the open flag and the object's active state together, because the manager and its
    // screens keep them as two separate facts. No switch is requested, and anything logged on the
    // way is thrown away.
    for (LoggingScreen* screen : screens) {
      screen->IsEnabled = open.count(screen->canvasType) > 0;
      screen->GetObject().SetActive(screen->IsEnabled);
    }
    TakeLog();
  }
  // Adds the sounds played after the last hook, which no screen has written yet, and leaves the
  // log empty for the next step.
  Log TakeLog() {
    for (auto clip : Managers::Sound::SFXManager::Instance()->TakePlayed())
      log.push_back(std::string(Managers::EnumName(clip)));
    return std::exchange(log, {});
  }

  Log log;
  CanvasManager* manager = nullptr;
  std::vector<LoggingScreen*> screens;
};

// The fixture's constructor has already done the work: the log holds what happened while the scene
// was built, and no frame has run since.
TEST_F(CanvasManagerTest, CreationOpensOnlyTheStageScreen) {
  EXPECT_EQ(TakeLog(), (Log{"MenuOpen", "Stage.open"}));
  EXPECT_EQ(manager->OpenCanvases(), (std::vector<CanvasType>{CanvasType::Stage}));
  EXPECT_TRUE(Screen(CanvasType::Stage).GetObject().ActiveSelf());
}

struct SwitchCase {
  const char* name;
  std::set<CanvasType> open;
  std::vector<CanvasType> request;
  Log expected;
};

// Each row sets its own starting screens, so rows do not depend on one another. The log fixes the
// order: for each screen the sound precedes the hook, and all closings precede the first opening.
TEST_F(CanvasManagerTest, SwitchTable) {
  const SwitchCase cases[] = {
      {"already open", {CanvasType::InGame}, {CanvasType::InGame}, {}},
      {"in game to end of level",
       {CanvasType::InGame},
       {CanvasType::EndLevel},
       {"MenuClose", "InGame.close", "MenuOpen", "EndLevel.open"}},
      {"two open and a third: both close in list order first",
       {CanvasType::Stage, CanvasType::InGame},
       {CanvasType::Settings},
       {"MenuClose", "InGame.close", "MenuClose", "Stage.close", "MenuOpen", "Settings.open"}},
      {"order inside the request plays no part",
       {},
       {CanvasType::Stage, CanvasType::EndLevel},
       {"MenuOpen", "EndLevel.open", "MenuOpen", "Stage.open"}},
      {"an empty list closes everything",
       {CanvasType::Stage, CanvasType::EndLevel},
       {},
       {"MenuClose", "EndLevel.close", "MenuClose", "Stage.close"}},
      {"a type no screen carries opens nothing",
       {CanvasType::Stage},
       {CanvasType::MainMenu},
       {"MenuClose", "Stage.close"}},
  };
  for (const SwitchCase& row : cases) {
    SCOPED_TRACE(row.name);
    OpenOnly(row.open);
    manager->ActivateCanvases(row.request);
    EXPECT_EQ(TakeLog(), row.expected);
    for (LoggingScreen* screen : screens) {
      // Holds for a type without a screen too: none of the screens is listed then, so all of them
      // must be closed.
      const bool listed = std::find(row.request.begin(), row.request.end(), screen->canvasType) != row.request.end();
      EXPECT_EQ(screen->IsEnabled, listed) << Managers::EnumName(screen->canvasType);
      EXPECT_EQ(screen->GetObject().ActiveSelf(), listed) << Managers::EnumName(screen->canvasType);
    }
  }
}

// The opener is given in the first switch only. The two switches of the detour name none and must
// leave the remembered one alone, or the way back from settings would lead elsewhere.
TEST_F(CanvasManagerTest, SettingsReturnsToItsOpenerAlsoAfterTheColourTestDetour) {
  OpenOnly({CanvasType::InGame});
  manager->ActivateCanvases({CanvasType::Settings}, &Screen(CanvasType::InGame));
  manager->ActivateCanvases({CanvasType::ColorBlind});  // the test screen, opened from settings
  manager->ActivateCanvases({CanvasType::Settings});    // and closed again
  TakeLog();
  manager->OpenBeforeCanvas();
  // OpenBeforeCanvas opens the remembered screen but does not close the current one, which takes
  // this second call; the log therefore shows the opening first.
  manager->CloseCanvas(Screen(CanvasType::Settings));
  EXPECT_EQ(TakeLog(), (Log{"MenuOpen", "InGame.open", "MenuClose", "Settings.close"}));
  EXPECT_EQ(manager->OpenCanvases(), (std::vector<CanvasType>{CanvasType::InGame}));
}

// Opening the stage screen at start-up leaves no opener remembered, so the call has nowhere to go:
// no sound, no hook, one warning.
TEST_F(CanvasManagerTest, OpenBeforeCanvasWithNothingRememberedOnlyWarns) {
  testing_support::LogCapture capture;
  TakeLog();
  manager->OpenBeforeCanvas();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
}

// The hook starts a second switch in the middle of the first. If the closing screen still counted
// as open at that point, the inner switch would close it again, and its hook would run again.
TEST_F(CanvasManagerTest, ClosingHookMayAskForAnotherSwitchWithoutClosingTwice) {
  // The colour test screen asks for the settings screen while it closes.
  Screen(CanvasType::ColorBlind).onClosing = [&] { manager->ActivateCanvases({CanvasType::Settings}); };
  OpenOnly({CanvasType::ColorBlind});
  manager->ActivateCanvases({CanvasType::Stage});
  // The outer switch's lists were fixed before the hook ran: it opens the stage screen and leaves
  // the screen the hook opened alone, and the test screen closes once.
  EXPECT_EQ(TakeLog(), (Log{"MenuClose", "ColorBlind.close", "MenuOpen", "Settings.open", "MenuOpen", "Stage.open"}));
  EXPECT_EQ(manager->OpenCanvases(), (std::vector<CanvasType>{CanvasType::Settings, CanvasType::Stage}));
}

// IsCanvasActive goes by the object's active state, not by IsEnabled, and answers false for a type
// that no screen carries.
TEST_F(CanvasManagerTest, ActiveFlagAndOpenFlagCanDiffer) {
  OpenOnly({CanvasType::Stage});
  Screen(CanvasType::Stage).GetObject().SetActive(false);  // behind the manager's back
  EXPECT_FALSE(manager->IsCanvasActive(CanvasType::Stage));
  EXPECT_TRUE(Screen(CanvasType::Stage).IsEnabled);
  EXPECT_FALSE(manager->IsCanvasActive(CanvasType::MainMenu));
}

}  // namespace
