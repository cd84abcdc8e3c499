// The frame around every picture: BeginRender, FinishRender, the done signal, progress and
// the stop protocol.
#include "core/RenderFrame.h"

#include <gtest/gtest.h>

#include "core/MainMenuNames.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// The two items of the main window's Options menu that choose the done signal.
void addDoneSignalItems(Registry& r) {
  // Both items are checkable, so the tests can tick and untick them through setChecked.
  MenuItemDef alarm{.name = menu::ProcessingDoneAlarm, .checkable = true};
  MenuItemDef voices{.name = menu::ProcessingDoneVoices, .checkable = true};
  r.addMenu({.window = "TMainForm", .name = "MainMenu1", .items = {alarm, voices}});
}

// Each test gets a fresh host and session. The session's registry holds only the main menu with
// the two done-signal items.
class RenderFrameTest : public ::testing::Test {
 protected:
  testing::TestHost host;
  Session s{host, testing::registryOf<addDoneSignalItems>()};
};

// The pen and font colours are the complement of the background, each byte being 255 minus the
// background's. So 0x123456 gives 0xEDCBA9 and white gives black. The whole 640 by 480 surface is
// cleared, checked here at two opposite corners.
TEST_F(RenderFrameTest, BeginRenderClearsToTheBackgroundAndInvertsPenAndFont) {
  struct Case {
    Colour background, pen;
  };
  for (const Case& c : {Case{0x123456, 0xEDCBA9}, Case{colours::White, colours::Black}}) {
    s.state.BackgroundColor = c.background;
    BeginRender(s);
    const Canvas& canvas = s.ImageSurface.canvas();
    EXPECT_EQ(canvas.pen.colour, c.pen);
    EXPECT_EQ(canvas.font.colour, c.pen);
    EXPECT_EQ(s.ImageSurface.at(0, 0), c.background);
    EXPECT_EQ(s.ImageSurface.at(639, 479), c.background);
  }
}

// A surface of zero size is brought back to the default 640 by 480 before drawing.
TEST_F(RenderFrameTest, BeginRenderBringsAnOddSizedPictureBackToTheImageSize) {
  s.ImageSurface.setSize(0, 0);  // what a crop of zero width leaves
  BeginRender(s);
  EXPECT_EQ(s.ImageSurface.width(), 640);
  EXPECT_EQ(s.ImageSurface.height(), 480);
}

// FinishRender copies the picture into BackupBitmap every time. The signal sounds only when
// DoneSignalOn is set: a ticked alarm gives one 400, 400 beep, ticked voices plays DONE.WAV, and
// neither ticked gives silence. With the signal off, a ticked alarm still stays silent.
TEST_F(RenderFrameTest, FinishRenderKeepsACopyAndSignalsAsTheMenuSays) {
  struct Case {
    bool signalOn, alarm, voices;
    int beeps, sounds;
  };
  for (const Case& c : {Case{true, true, false, 1, 0}, Case{true, false, true, 0, 1},
                        Case{true, false, false, 0, 0}, Case{false, true, false, 0, 0}}) {
    // The host's records build up across calls, so they are cleared here to make the counts refer
    // to this case alone.
    host.beeps.clear();
    host.soundsPlayed.clear();
    s.state.DoneSignalOn = c.signalOn;
    s.controls.setChecked(menu::ProcessingDoneAlarm, c.alarm);
    s.controls.setChecked(menu::ProcessingDoneVoices, c.voices);
    s.ImageSurface.put(3, 4, 0xABCDEF);
    FinishRender(s);
    EXPECT_EQ(s.BackupBitmap.at(3, 4), 0xABCDEFu);
    EXPECT_EQ(static_cast<int>(host.beeps.size()), c.beeps);
    if (c.beeps) {
      EXPECT_EQ(host.beeps[0], std::make_pair(400, 400));
    }
    ASSERT_EQ(static_cast<int>(host.soundsPlayed.size()), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(host.soundsPlayed[0].filename(), "DONE.WAV");
    }
  }
}

// All four results fit (row + 1) * 100 / rows rounded down: 240 * 100 / 480 = 50. The last row
// always reads 100.
TEST_F(RenderFrameTest, ProgressOfRows) {
  EXPECT_EQ(progressPercent(239, 480), 50);
  EXPECT_EQ(progressPercent(0, 480), 0);
  EXPECT_EQ(progressPercent(479, 480), 100);
  EXPECT_EQ(progressPercent(0, 1), 100);  // one row: no division by zero
}

// The stop flag set before the loop starts does not end it. The host's event hook sets the flag
// again once five rounds have run, and keepGoing then returns false. JobActive is not cleared
// afterwards.
TEST_F(RenderFrameTest, ALoopRunsUntilAReleaseOverThePictureAndIgnoresAStaleOne) {
  s.state.JobActive = 1;
  s.state.StopRequested = 1;  // a release while nothing ran
  int rounds = 0;
  host.onProcessEvents = [&] {
    if (rounds == 5) s.state.StopRequested = 1;
  };
  ClickStopLoop loop(s);
  do {
    ++rounds;
  } while (loop.keepGoing());
  EXPECT_EQ(rounds, 5);
  EXPECT_EQ(s.state.JobActive, 1);  // stays set after the loop
}

// The test host is handed the session's stop flag for its waits. After WaitForPictureClick
// returns, the flag reads 1 and JobActive is 1.
TEST_F(RenderFrameTest, WaitingForAClickReturnsAfterIt) {
  host.stopFlagForWaits = &s.state.StopRequested;
  WaitForPictureClick(s);
  EXPECT_EQ(s.state.StopRequested, 1);
  EXPECT_EQ(s.state.JobActive, 1);
}

}  // namespace
}  // namespace vorlane
