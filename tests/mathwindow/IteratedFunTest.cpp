#include "mathwindow/IteratedFunDispatch.h"

#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "mathwindow/MathWindow.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

using namespace iterated_fun;

class IteratedFunTest : public ::testing::Test {
 protected:
  IteratedFunTest() { s.state.BackgroundColor = 0x123456; }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : host.messages) {
      EXPECT_EQ(m.caption, "State of Confusion");
      texts.push_back(m.text);
    }
    return texts;
  }
  bool pictureIsCleared() const {
    const Raster& p = s.ImageSurface;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (p.at(x, y) != 0x123456u) return false;
    return true;
  }

  testing::TestHost host;
  Session s{host, testing::registryOf<registerMathWindow>()};
};

TEST_F(IteratedFunTest, ChoosingInOneGroupClearsTheOtherTwo) {
  for (const char* chosen : kGroups) {
    SCOPED_TRACE(chosen);
    for (const char* group : kGroups) s.controls.setIndex(group, 2);
    ASSERT_TRUE(runHandler(s, std::string(chosen) + "Click"));
    for (const char* group : kGroups) EXPECT_EQ(s.controls.index(group), group == chosen ? 2 : -1);
  }
}

TEST_F(IteratedFunTest, TreeChosenAfterFernRunsOnlyTheTree) {
  ASSERT_EQ(s.controls.index(kFunctionsGroup), 0);  // Fern
  s.controls.setIndex(kCirclesGroup, 0);
  runHandler(s, "MGCirclesRGClick");
  runHandler(s, "MGIFOKClick");
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Tree is not available in this version"});
  EXPECT_TRUE(pictureIsCleared());
}

TEST_F(IteratedFunTest, GroupsAreLookedAtInTheOrderVistasCirclesFunctions) {
  s.controls.setIndex(kFunctionsGroup, 9);
  s.controls.setIndex(kVistasGroup, 3);
  s.controls.setIndex(kCirclesGroup, 1);
  MGIFOKClick(s);
  EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                "Lights on, Nobody home is not available in this version",
                                "Apolliania's Circles [1..8] is not available in this version",
                                "Sierpinski Forest is not available in this version"}));
  EXPECT_TRUE(pictureIsCleared());
}

TEST_F(IteratedFunTest, NothingChosenLeavesOnlyTheClearedPicture) {
  for (const char* group : kGroups) s.controls.setIndex(group, -1);
  MGIFOKClick(s);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(pictureIsCleared());
  EXPECT_TRUE(samePixels(s.BackupBitmap, s.ImageSurface));
}

}  // namespace
}  // namespace vorlane
