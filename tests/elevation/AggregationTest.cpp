/*
 * Tests diffusion-limited aggregation: an AggregationField examines the eight neighbours of a
 * point in a given order and adds the contacts to a Contacts that lasts over a walker's steps,
 * sticking once the count reaches the stickiness. Whole runs, AggregateFromBottom and
 * AggregateAroundCentroid, draw their walkers from the session's seeded generator and stop when
 * StopRequested is set from the host's event hook. afterBatches uses that hook to stop a run after
 * a fixed number of batches, so pictures from different stickinesses can be compared. The end of
 * each run is checked from the FX lines the host keeps, one per batch.
 */
#include "elevation/Aggregation.h"

#include <functional>
#include <regex>
#include <string>

#include "elevation/AggregationWalk.h"
#include "elevation/BumpsTestSupport.h"

namespace vorlane {
namespace {

using testing::BumpsTest;

// The eight neighbour offsets, with (0, -1) last; the colour test below relies on that order.
constexpr NeighbourOrder kOrder{
    {{1, 1}, {-1, 1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {-1, -1}, {0, -1}}};
constexpr Colour kFirst = 0x0000AA, kSecond = 0x00BB00;

class AggregationFieldTest : public BumpsTest {
 protected:
  AggregationFieldTest() { usePicture(8, 8); }
  // A second step of the same walk reuses the Contacts, so contacts add up, but only if the first
  // step did not stick.
  Contacts examineTwice(int stickiness) {
    Contacts c;
    AggregationField field(s);
    field.examine(4, 4, kOrder, stickiness, c);
    if (!c.stuck) field.examine(4, 4, kOrder, stickiness, c);
    return c;
  }
};

// Any stickiness of 1 or less, negatives included, sticks at the first contact.
TEST_F(AggregationFieldTest, StickinessZeroAndOneStickAtTheFirstContact) {
  s.ImageSurface.put(5, 5, kFirst);
  for (int stickiness : {-3, 0, 1}) {
    Contacts c;
    AggregationField(s).examine(4, 4, kOrder, stickiness, c);
    EXPECT_TRUE(c.stuck) << stickiness;
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c.colour, kFirst);
  }
}

// One neighbour gives a count of 2 over two steps, enough for stickiness 2 but not 3. With two
// neighbours, the first step counts both and sticks, and the colour comes from (4, 3), examined
// last.
TEST_F(AggregationFieldTest, ContactsAddUpOverTheWalkAndTheLastNeighbourGivesTheColour) {
  s.ImageSurface.put(5, 5, kFirst);
  const Contacts two = examineTwice(2);
  EXPECT_TRUE(two.stuck);
  EXPECT_EQ(two.count, 2);
  EXPECT_FALSE(examineTwice(3).stuck);
  s.ImageSurface.put(4, 3, kSecond);  // (x, y - 1), examined last
  const Contacts both = examineTwice(1);
  EXPECT_EQ(both.count, 2);
  EXPECT_EQ(both.colour, kSecond);
}

TEST_F(AggregationFieldTest, NeighboursOutsideThePictureAreEmpty) {
  // The background is kFirst, so only the kSecond pixel counts as a contact.
  s.ImageSurface.fill(kFirst);
  s.state.BackgroundColor = kFirst;
  s.ImageSurface.put(1, 0, kSecond);
  Contacts c;
  AggregationField field(s);
  field.examine(0, 0, kOrder, 1, c);
  EXPECT_EQ(c.count, 1);
  field.examine(-5, 3, kOrder, 1, c);
  field.put(-1, 0, kSecond);  // draws nothing, and does not fail
  EXPECT_EQ(c.count, 1);
}

// The picture a growth leaves after `batches` batches from the generator's seed 0.
template <class Grow>
Raster afterBatches(Session& s, testing::TestHost& host, int batches, Grow grow) {
  // Seed 0 and a black picture make each run repeatable; the hook sets StopRequested once the
  // host's count of event calls reaches batches.
  s.random.seed = 0;
  s.ImageSurface.fill(colours::Black);
  host.processEventsCalls = 0;
  host.onProcessEvents = [&] {
    if (host.processEventsCalls >= batches) s.state.StopRequested = 1;
  };
  grow(s);
  return s.ImageSurface;
}

// Stickiness 0 and 1 give the same picture and 2 gives a different one, for each of the three
// growths.
TEST_F(BumpsTest, GrowthsWithStickinessZeroAndOneAreTheSame) {
  usePicture(200, 150);
  using Grow = std::function<long long(Session&, int)>;
  const Grow growths[] = {
      [](Session& s, int k) { return AggregateFromBottom(s, k, false); },
      [](Session& s, int k) { return AggregateFromBottom(s, k, true); },
      [](Session& s, int k) { return AggregateAroundCentroid(s, k); },
  };
  for (const Grow& grow : growths) {
    const auto with = [&](int k) {
      return afterBatches(s, host, 5, [&](Session& session) { grow(session, k); });
    };
    const Raster zero = with(0), one = with(1), two = with(2);
    EXPECT_TRUE(samePixels(zero, one));
    EXPECT_FALSE(samePixels(one, two));
    EXPECT_TRUE(samePixels(two, with(2)));  // a fixed seed gives the same picture
  }
}

TEST_F(BumpsTest, TheCentroidRunEndsWhenItsBoxReachesTheBorder) {
  usePicture(64, 48);
  // The hook only ends a run that hangs; StopRequested still 0 afterwards shows the run ended by
  // itself.
  host.onProcessEvents = [this] {
    if (host.processEventsCalls > 100000) s.state.StopRequested = 1;  // a run that hangs
  };
  const long long stuck = AggregateAroundCentroid(s, 1);
  EXPECT_EQ(s.state.StopRequested, 0);
  EXPECT_GT(stuck, 20);
  // One FX line per event call, and so per batch.
  EXPECT_EQ(host.processEventsCalls, static_cast<int>(host.hiddenFX.size()));
  EXPECT_TRUE(std::regex_match(host.hiddenFX.back(),
                               std::regex("FX: -?[0-9]+, FY: -?[0-9]+,  High: [0-9]+")));
  // The seed: 5 x 5 pixels of random colours at the centre.
  for (int y = 22; y <= 26; ++y)
    for (int x = 30; x <= 34; ++x) EXPECT_NE(s.ImageSurface.at(x, y), colours::Black);
}

TEST_F(BumpsTest, TheBottomRunEndsWhenItsLaunchLineNearsTheTop) {
  usePicture(40, 30);
  host.onProcessEvents = [this] {
    if (host.processEventsCalls > 100000) s.state.StopRequested = 1;
  };
  AggregateFromBottom(s, 2, false);
  EXPECT_EQ(s.state.StopRequested, 0);
  ASSERT_GE(host.hiddenFX.size(), 2u);
  // On the 30-row picture the first batch launches at FY 25 with High 25, the last High is at most
  // 6, and the bottom row is entirely grown.
  EXPECT_TRUE(std::regex_match(host.hiddenFX.front(), std::regex("FX: [0-9]+, FY: 25,  High: 25")));
  std::smatch last;
  ASSERT_TRUE(std::regex_match(host.hiddenFX.back(), last,
                               std::regex("FX: [0-9]+, FY: -?[0-9]+,  High: (-?[0-9]+)")));
  EXPECT_LE(std::stoi(last[1]), 6);
  for (int x = 0; x < 40; ++x) EXPECT_NE(s.ImageSurface.at(x, 29), colours::Black);
}

// A stickiness no walker reaches still lets the run call for events, and it stops after the second
// call.
TEST_F(BumpsTest, AHighStickinessStillLetsEventsRunAndStops) {
  clickAtProcessEvents(2);
  AggregateFromBottom(s, 2000000000, false);
  EXPECT_EQ(host.processEventsCalls, 2);
}

}  // namespace
}  // namespace vorlane
