/*
 * Runs math-window handlers through runHandler on a session whose registry holds only the math
 * window. It checks that each help button opens its own topic, that the mouse buttons flip
 * CenteredCoords on and back off, and that the collage and torso buttons leave the picture, file
 * name, messages and dialogs untouched.
 */
#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "mathwindow/MathWindow.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

class MathButtonsTest : public ::testing::Test {
 protected:
  testing::TestHost host;
  Session s{host, testing::registryOf<registerMathWindow>()};
};

TEST_F(MathButtonsTest, HelpButtonsOpenTheirTopics) {
  // Pairs each help handler with the one topic number it must open.
  const std::vector<std::pair<const char*, int>> buttons{
      {"MGPHelpClick", 2200},   {"MGAHelpClick", 2100},  {"MGBMHelpBtnClick", 2250},
      {"MGCHelpClick", 2300},   {"THelpBtnClick", 3100}, {"FHelpClick", 2450},
      {"MtnsHelpClick", 2900},  {"MGIFHelpClick", 2400}, {"MGTreeHelpClick", 2600},
      {"SkyHelpClick", 2700},   {"NFHelpClick", 2800},   {"CollageHelpClick", 3000},
      {"TorsoHelpClick", 2750}, {"DIYHelpClick", 2500}};
  for (const auto& [name, topic] : buttons) {
    // Cleared per button, so each check sees only that click.
    host.helpTopics.clear();
    ASSERT_TRUE(runHandler(s, name)) << name;
    EXPECT_EQ(host.helpTopics, std::vector<int>{topic}) << name;
  }
}

TEST_F(MathButtonsTest, MouseButtonsToggleCentredCoordinates) {
  for (const char* name : {"TMouseBtnClick", "TreeMouserClick", "SkyMouserClick", "NumbMouserClick",
                           "CollageMouseClick", "TorsoMouseClick"}) {
    // Each loop starts at 0 because the second click of the previous button reset it.
    ASSERT_EQ(s.state.CenteredCoords, 0);
    ASSERT_TRUE(runHandler(s, name)) << name;
    EXPECT_EQ(s.state.CenteredCoords, 1) << name;
    runHandler(s, name);
    EXPECT_EQ(s.state.CenteredCoords, 0) << name;
  }
}

TEST_F(MathButtonsTest, CollageAndTorsoButtonsDoNothing) {
  // Gives the picture real content to compare afterwards.
  BeginRender(s);
  const Raster before = s.ImageSurface;
  const std::string name = s.state.ImageFileName;
  for (const char* button :
       {"CollageRunClick", "CollageClearClick", "CollageOpenClick", "CollageSaveClick",
        "TorsoOKClick", "TorsoClearClick", "TorsoOpenClick", "TorsoSaveClick"})
    ASSERT_TRUE(runHandler(s, button)) << button;
  EXPECT_TRUE(samePixels(before, s.ImageSurface));
  EXPECT_EQ(s.state.ImageFileName, name);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.dialogsShown.empty());
}

}  // namespace
}  // namespace vorlane
