// The modal wait and the sound effects as the rules see them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <SDL_mixer.h>

#include <chrono>
#include <set>
#include <cstdlib>
#include <thread>

#include "audio/Audio.h"
#include "common/ScriptedPlayer.h"
#include "player/Interaction.h"
#include "ui/QtPlayer.h"

namespace kv {
namespace {

// ModalWait is already false on entry, yet one pass is expected: the wait yields first and tests
// the flag afterwards, so pending events get their turn even when no window is open.
TEST(WaitWhileBusy, ReturnsAfterOnePassWhenNothingWaits) {
  test::TestGame tg;
  tg.g.ModalWait = kFalse;
  WaitWhileBusy(tg.g);
  EXPECT_EQ(tg.player.processEventsCalls, 1);
}

TEST(WaitWhileBusy, YieldsUntilTheWindowClearsTheFlag) {
  test::TestGame tg;
  tg.g.ModalWait = kTrue;
  // The hook stands in for the window. The count already includes the current pass when the hook
  // runs, so the flag falls during pass 4 and the wait must stop there, without a fifth.
  tg.player.onProcessEvents = [&](Game& g) {
    if (tg.player.processEventsCalls == 4) g.ModalWait = kFalse;
  };
  WaitWhileBusy(tg.g);
  EXPECT_EQ(tg.player.processEventsCalls, 4);
}

TEST(WaitWhileBusy, StopsTheTurnWhenTheProgramEndsDuringTheWait) {
  test::TestGame tg;
  tg.g.ModalWait = kTrue;
  // ModalWait stays true, so the only way out is the GameEnded exception. A wait that tested
  // ModalWait alone would loop here for ever.
  tg.player.onProcessEvents = [](Game& g) { g.Ending = true; };
  EXPECT_THROW(WaitWhileBusy(tg.g), GameEnded);
}

TEST(WaitWhileBusy, RealEventLoopRunsPendingEventsOnceAndReturns) {
  Game g;
  ui::QtPlayer player(g);
  g.ui = &player;
  int ticks = 0;
  // A zero timer fires as soon as Qt handles events, so one tick shows that the single pass ran
  // the real event loop.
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
  // The QLN request made while the setting was off must not be kept and played now: the log may
  // hold only QEX.
  tg.g.SoundEffectsOn = kTrue;
  PlaySoundEffect(tg.g, "QEX.Wav");
  EXPECT_EQ(tg.player.Lines("sound"), std::vector<std::string>{"sound: QEX.Wav"});
}

TEST(Audio, OverlappingAndMissingWavesReturnAtOnce) {
  // With the dummy driver (or no device at all) every call returns at once.
  // The test programs live in the program folder, beside the wave files.
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  const auto t0 = std::chrono::steady_clock::now();
  // The time limit covers all six calls together. A call that waited for its wave to finish, or
  // for the file that is not there, would use it up.
  for (const char* w : {"QEX2.Wav", "QLN.Wav", "QEX.Wav", "QPL.Wav", "QPT.Wav", "no-such-file.wav"})
    audio::PlayWave(folder + "/" + w);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
  audio::Shutdown();
}

TEST(Audio, ManyAtOnceAllStartAndTheOldestMakesWay) {
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  // Starts from a closed device, so no channel still busy from an earlier test is counted below.
  audio::Shutdown();
  for (int i = 0; i < 40; ++i) audio::PlayWave(folder + "/QEX2.Wav");  // more than there are channels
  ASSERT_TRUE(audio::Available());
  audio::PlayWave(folder + "/QPL.Wav");  // the laser still sounds
  // A set of chunks, not of channels: the many channels playing QEX2 share one chunk and count
  // once, and QPL adds the second. If the full mixer had refused QPL, the size would be 1.
  std::set<Mix_Chunk*> playing;
  // Passing -1 only asks for the number of channels. Mix_GetChunk can still return the last chunk
  // of a channel that has stopped, so Mix_Playing is tested first.
  for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
    if (Mix_Playing(c)) playing.insert(Mix_GetChunk(c));
  EXPECT_EQ(playing.size(), 2u);
  audio::Shutdown();
}

TEST(Audio, NoSoundDeviceMeansSilenceAndTheGameGoesOn) {
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  // The device has to be closed before the driver name changes, because SDL reads the variable
  // when audio is opened.
  audio::Shutdown();
  const char* was = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may overwrite the text that getenv points to. Afterwards the old pointer
  // only tells whether the variable was set at all.
  const std::string keep = was ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  Game g;
  ui::QtPlayer player(g);
  g.ui = &player;
  g.programFolder = folder;
  g.SoundEffectsOn = kTrue;
  PlaySoundEffect(g, "QEX.Wav");
  // A second sound after the failed opening shows that the failure does not upset later calls.
  PlaySoundEffect(g, "QLN.Wav");
  EXPECT_FALSE(audio::Available());
  audio::Shutdown();
  if (was) setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace kv
