/*
 * Tests the Chemicals group: each of the seven chemicals leaves its own caption and file name,
 * starts drawing in its expected first colour entry, and names its file on HiddenFX once at the
 * start and once per colour. The alphabet soup item draws A to G on one picture in order and
 * leaves G's name.
 */
#include "chaos/Chemicals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "chaos/AttractorsDispatch.h"
#include "chaos/ChaosTestSupport.h"

namespace vorlane {
namespace {

using testing::entryOf256;
using testing::inside;

class ChemicalsTest : public testing::ChaosTest {
 protected:
  // Selects a Chemicals item and presses OK, the same path the user takes.
  void display(int item) {
    s.controls.setIndex(attractors::kChemicalsGroup, item);
    MGAOKClick(s);
  }
};

// Events are processed after the caption and before every colour: the third time, the first
// colour's dots are all there is besides the caption.
TEST_F(ChemicalsTest, EachChemicalStartsAtItsFirstColourEntry) {
  struct Case {
    int item;
    const char* caption;
    const char* fileName;
    int firstEntry;
  };
  for (const Case& c :
       {Case{0, "Chemical A", "A_ST_CA0.BMP", 1}, Case{1, "Chemical  B", "A_ST_CB0.BMP", 1},
        Case{2, "Chemical   C", "A_ST_CC0.BMP", 1}, Case{3, "Chemical    D", "A_ST_CD0.BMP", 1},
        Case{4, "Chemical      E", "A_ST_CE0.BMP", 1},
        Case{5, "Chemical       F", "A_ST_CF0.BMP", 1},
        Case{6, "Chemical       G", "A_ST_CG0.BMP", 0}}) {
    SCOPED_TRACE(c.caption);
    host.hiddenFX.clear();
    host.processEventsCalls = 0;
    usePicture(640, 480, colours::Black);
    const Rect caption = textBox({10, 10}, c.caption);
    std::set<int> firstEntries;
    // On a black background the caption's inverse colour is no 256-set entry, but the caption box
    // is excluded anyway. Every other pixel that decodes to an entry must come from the first
    // colour.
    atProcessEvents(3, [&] {
      const Raster& p = s.ImageSurface;
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
          if (auto e = entryOf256(p.at(x, y)); e && !inside(caption, x, y)) firstEntries.insert(*e);
    });
    display(c.item);
    EXPECT_EQ(firstEntries, std::set<int>{c.firstEntry});
    EXPECT_EQ(s.state.ImageFileName, c.fileName);
    const auto named = std::count(host.hiddenFX.begin(), host.hiddenFX.end(), c.fileName);
    // For example, chemical A starts at entry 1 and is named 1 + 255 = 256 times, and G starts at
    // entry 0 and is named 257 times.
    EXPECT_EQ(named, 1 + 256 - c.firstEntry) << "once at the start and once per colour";
    EXPECT_EQ(host.hiddenFX.back(), "HiddenFX");
  }
}

TEST_F(ChemicalsTest, AlphabetSoupRunsAToGOnOnePicture) {
  usePicture(320, 240, colours::Black);
  display(attractors::kAlphabetSoupItem);
  std::vector<std::string> order;
  // Dropping the plain "HiddenFX" readouts and repeated neighbours leaves one name per chemical,
  // in the order they ran.
  for (const std::string& text : host.hiddenFX)
    if (text != "HiddenFX" && (order.empty() || order.back() != text)) order.push_back(text);
  EXPECT_EQ(order, (std::vector<std::string>{"A_ST_CA0.BMP", "A_ST_CB0.BMP", "A_ST_CC0.BMP",
                                             "A_ST_CD0.BMP", "A_ST_CE0.BMP", "A_ST_CF0.BMP",
                                             "A_ST_CG0.BMP"}));
  EXPECT_EQ(s.state.ImageFileName, "A_ST_CG0.BMP");
}

}  // namespace
}  // namespace vorlane
