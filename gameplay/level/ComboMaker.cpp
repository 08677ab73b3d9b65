/*
 * Turns matches and mismatches into a shared stack with a countdown. A match raises the stack,
 * restarts the countdown and only then scores, so the score uses the raised stack. A mismatch, or
 * a countdown that runs out, empties it.
 */
#include "gameplay/level/ComboMaker.h"

#include <algorithm>

#include "gameplay/level/LevelManager.h"
#include "platform/engine/Clock.h"
#include "screens/CanvasManager.h"
#include "screens/SFXManager.h"

namespace Managers::Level {

void ComboMaker::OnStart() {
  // The stack is static and begins at 1, or at what an earlier instance left, so it is emptied
  // before the first match can count.
  SetCombo(false);
  OnMatch.Add(this, &ComboMaker::OnMatchCombo);
  OnUnmatch.Add(this, &ComboMaker::StopComboMaker);
}

void ComboMaker::OnDestroy() {
  OnMatch.Remove(this, &ComboMaker::OnMatchCombo);
  OnUnmatch.Remove(this, &ComboMaker::StopComboMaker);
}

void ComboMaker::SetCombo(bool combo) {
  if (!combo) _comboStack = 0;
  else if (_comboStack < maxComboCount) ++_comboStack;
  if (auto* inGame = Canvases::CanvasManager::InGame())
    inGame->ComboIndicator(_comboStack, static_cast<float>(comboTime));
}

void ComboMaker::OnMatchCombo() {
  SetCombo(true);
  // With a combo time of 0 the timer's first test, inside this call, already drops the stack, so
  // the match scores nothing.
  RestartComboTimer();
  Sound::SFXManager::PlayIfPresent(Sound::SfxClip::Combo, 1);
  // With 2 members removed per match, the first match from an empty stack adds 2 × 1 kisses and
  // the second 2 × 2.
  if (LevelManager* level = LevelManager::Instance())
    level->KissCountOnLevel += level->MatchedCharacterCount() * _comboStack;
}

void ComboMaker::StopComboMaker() {
  SetCombo(false);
  RestartComboTimer();
}

void ComboMaker::RestartComboTimer() {
  StopRoutine(_comboTimeRoutine);
  _comboTimeRoutine = StartRoutine(ComboTime());
}

engine::Routine ComboMaker::ComboTime() {
  double elapsed = 0;
  while (elapsed < comboTime) {
    elapsed += Time().DeltaTime();
    _timeLeft = std::max(0.0, comboTime - elapsed);
    co_await engine::NextFrame();
  }
  _timeLeft = 0;
  SetCombo(false);
}

}  // namespace Managers::Level
