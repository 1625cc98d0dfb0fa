// The modal wait and the sound effects as the rules see them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "common/ScriptedPlayer.h"
#include "shell/Interaction.h"
#include "shell/audio/Audio.h"
#include "shell/ui/QtPlayer.h"

namespace kv {
namespace {

TEST(WaitWhileBusy, ReturnsAfterOnePassWhenNothingWaits) {
  test::TestGame tg;
  tg.g.ModalWait = kFalse;
  WaitWhileBusy(tg.g);
  EXPECT_EQ(tg.player.processEventsCalls, 1);
}

TEST(WaitWhileBusy, YieldsUntilTheWindowClearsTheFlag) {
  test::TestGame tg;
  tg.g.ModalWait = kTrue;
  tg.player.onProcessEvents = [&](Game& g) {
    if (tg.player.processEventsCalls == 4) g.ModalWait = kFalse;
  };
  WaitWhileBusy(tg.g);
  EXPECT_EQ(tg.player.processEventsCalls, 4);
}

TEST(WaitWhileBusy, StopsTheTurnWhenTheProgramEndsDuringTheWait) {
  test::TestGame tg;
  tg.g.ModalWait = kTrue;
  tg.player.onProcessEvents = [](Game& g) { g.Ending = true; };
  EXPECT_THROW(WaitWhileBusy(tg.g), GameEnded);
}

TEST(WaitWhileBusy, RealEventLoopRunsPendingEventsOnceAndReturns) {
  Game g;
  ui::QtPlayer player(g);
  g.ui = &player;
  int ticks = 0;
  QTimer::singleShot(0, [&] { ++ticks; });
  g.ModalWait = kFalse;
  WaitWhileBusy(g);
  EXPECT_EQ(ticks, 1);
  // A window closing later clears the flag; the wait returns then.
  g.ModalWait = kTrue;
  QTimer::singleShot(20, [&] { g.ModalWait = kFalse; });
  const auto t0 = std::chrono::steady_clock::now();
  WaitWhileBusy(g);
  EXPECT_EQ(g.ModalWait, kFalse);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

TEST(PlaySoundEffect, SilentWhileSoundEffectsAreOff) {
  test::TestGame tg;
  tg.g.SoundEffectsOn = kFalse;
  PlaySoundEffect(tg.g, "QLN.Wav");
  tg.g.SoundEffectsOn = kTrue;
  PlaySoundEffect(tg.g, "QEX.Wav");
  EXPECT_EQ(tg.player.Lines("sound"), std::vector<std::string>{"sound: QEX.Wav"});
}

TEST(Audio, OverlappingAndMissingWavesReturnAtOnce) {
  // With the dummy driver (or no device at all) every call returns at once.
  // The test programs live in the program folder, beside the wave files.
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  const auto t0 = std::chrono::steady_clock::now();
  for (const char* w : {"QEX2.Wav", "QLN.Wav", "QEX.Wav", "QPL.Wav", "QPT.Wav", "no-such-file.wav"})
    audio::PlayWave(folder + "/" + w);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
  audio::Shutdown();
}

}  // namespace
}  // namespace kv
