#include "chaos/FeigenbaumNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chaos/ChaosPagesTestSupport.h"
#include "chaos/PopulationDispatch.h"
#include "core/NumberText.h"

namespace vorlane {
namespace {

struct Report {
  long double lambda, delta;
};

// "lambda: " + 22 characters + ", delta: " + 22 characters.
Report parse(const std::string& line) {
  EXPECT_EQ(line.size(), 8u + 22u + 9u + 22u) << line;
  EXPECT_EQ(line.substr(0, 8), "lambda: ");
  EXPECT_EQ(line.substr(30, 9), ", delta: ");
  const auto blanksGone = [](std::string t) { return t.substr(t.find_first_not_of(' ')); };
  return {textToReal(blanksGone(line.substr(8, 22))).value,
          textToReal(blanksGone(line.substr(39))).value};
}

class FeigenbaumNumbersTest : public testing::ChaosPagesTest {
 protected:
  // The search appends to a vista list that holds its header.
  void search() {
    s.controls.setLines("DIYMemo", {"Vista List"});
    usePicture(16, 12, 0x123456);
    display(population::kEquationGroup, 3, "MGPOKClick");
  }
  std::vector<std::string> reports() const {
    const auto& lines = s.controls.lines("DIYMemo");
    return {lines.begin() + 1, lines.end()};
  }
};

// A release before the search started (a stale request) does not stop it: it runs to its
// end, reporting every tested rate on HiddenFX and in the vista list.
TEST_F(FeigenbaumNumbersTest, FindsTheSuperstableRatesAndDeltaApproaching4_6692) {
  s.state.JobActive = 1;
  s.state.StopRequested = 1;
  search();
  ASSERT_EQ(s.controls.lines("DIYMemo").front(), "Vista List");
  const std::vector<std::string> lines = reports();
  ASSERT_GT(lines.size(), 1000u);
  EXPECT_EQ(lines, host.hiddenFX);
  EXPECT_EQ(host.processEventsCalls, static_cast<int>(lines.size()));
  EXPECT_EQ(lines.front(), "lambda:   3.000000000000000000, delta:   3.000000000000000000");

  // Rates near the superstable ones of periods 2, 4 and 8 come up in that order, delta
  // staying 3 until period 8 has converged; then about 4.68.
  const long double superstable[] = {3.2360680L, 3.4985617L, 3.5546409L};
  std::size_t next = 0, firstDelta = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Report r = parse(lines[i]);
    if (next < 3 && std::fabs(r.lambda - superstable[next]) < 1e-7L) ++next;
    if (r.delta != 3) {
      firstDelta = i;
      break;
    }
  }
  EXPECT_EQ(next, 3u);
  ASSERT_GT(firstDelta, 0u);
  const Report converged8 = parse(lines[firstDelta]);
  EXPECT_NEAR(static_cast<double>(converged8.lambda), 3.5546409, 1e-7);
  EXPECT_NEAR(static_cast<double>(converged8.delta), 4.68, 0.01);
  EXPECT_NEAR(static_cast<double>(parse(lines.back()).delta), 4.6692, 5e-4);
  EXPECT_EQ(host.hiddenFX.back(), lines.back());

  // Nothing is drawn.
  EXPECT_EQ(countWhere(s.ImageSurface, [](int, int, Colour c) { return c != 0x123456; }), 0);
}

TEST_F(FeigenbaumNumbersTest, AReleaseOverThePictureEndsTheSearchAtThatReport) {
  releaseAt(50);
  search();
  EXPECT_EQ(reports().size(), 50u);
  EXPECT_EQ(host.hiddenFX.size(), 50u);
  EXPECT_EQ(host.hiddenFX.back(), reports().back());
  EXPECT_EQ(s.state.JobActive, 1);
}

}  // namespace
}  // namespace vorlane
