#pragma once

#include <string>

#include "core/lives/MyHeartManager.h"
#include "core/save/DataManager.h"
#include "core/save/SaveFile.h"
#include "platform/storage/DataFolder.h"
#include "screens/CanvasManager.h"
#include "tests/gameplay/flow/PlayFixture.h"
#include "tests/platform/storage/TempFolder.h"

namespace testing_support {

// The game scene's board and screens with a save record (in a folder of its own) and the lives
// manager, as the screens find them in play.
class ScreenWorld : public PlayTest {
 protected:
  ScreenWorld() {
    storage::SetPersistentDataPath(folder.Path());
    world.Batch([&] {
      world.CreateObject("DataManager").AddComponent<Managers::Data::DataManager>().stageCount =
          static_cast<int>(SampleContent().stages.size());
      world.CreateObject("MyHeartManager").AddComponent<Managers::Data::MyHeartManager>();
    });
    RunFrames(1);  // their start runs before any level does
    Reopen(Managers::Canvases::CanvasType::Stage);
  }
  ~ScreenWorld() override { storage::SetPersistentDataPath(""); }

  // Closes every screen and opens `type`, so its opening runs again.
  void Reopen(Managers::Canvases::CanvasType type) {
    Managers::Canvases::CanvasManager::Instance()->ActivateCanvases({});
    Managers::Canvases::CanvasManager::Instance()->ActivateCanvases({type});
    (void)Sounds();
  }
  Managers::Data::UserSave& Save() { return *Managers::Data::DataManager::Instance()->UserData(); }
  Managers::Data::MyHeartManager& Hearts() { return *Managers::Data::MyHeartManager::Instance(); }
  int GoldOnFile() {
    const auto onFile = Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(folder.Path()));
    return onFile.save ? onFile.save->GoldAmount() : -1;
  }
  int LivesOnFile() {
    const auto onFile = Managers::Data::ReadSaveFile(Managers::Data::SaveFilePath(folder.Path()));
    return onFile.save ? onFile.save->HeartCount() : -1;
  }
  std::vector<Managers::Canvases::CanvasType> Open() {
    return Managers::Canvases::CanvasManager::Instance()->OpenCanvases();
  }

  TempFolder folder;
};

}  // namespace testing_support
