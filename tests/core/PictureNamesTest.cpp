/*
 * Tests how a taken image file name is moved on to a free one. NextFreeFileName looks in the
 * current working folder for the name it is given. If that name is taken, it steps a three-digit
 * counter that sits just before the extension until it reaches a free name, and it stops at 999.
 * MakeUniqueImageName applies this to the session's ImageFileName. If no free name is found, it
 * reports the failure through the host. Each test creates its files inside a fresh TempFolder, so
 * no test sees another test's files.
 */
#include "core/PictureNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::TestHost;

// The name is marked as taken by creating a file with that relative name; the single byte it holds
// is never read.
void touch(const std::string& name) {
  std::ofstream(name) << "x";
}

// The counter is zero-padded to three digits, so 7 gives the name ending in 007.BMP; the 32-byte
// buffer holds the longest result.
std::string counterName(int i) {
  char name[32];
  std::snprintf(name, sizeof name, "A_LORENZ%03d.BMP", i);
  return name;
}

// The counter carries across digits, so 009 goes to 010 and 099 goes to 100. With 005 and 006 both
// taken, the search steps past each of them to 007.
TEST(NextFreeFileName, AdvancesTheCounterWithCarries) {
  TempFolder folder;
  touch("A_LORENZ009.BMP");
  EXPECT_EQ(NextFreeFileName("A_LORENZ009.BMP"), "A_LORENZ010.BMP");
  touch("A_LORENZ099.BMP");
  EXPECT_EQ(NextFreeFileName("A_LORENZ099.BMP"), "A_LORENZ100.BMP");
  EXPECT_EQ(NextFreeFileName("A_LORENZ005.BMP"), "A_LORENZ005.BMP");  // free: unchanged
  touch("A_LORENZ005.BMP");
  touch("A_LORENZ006.BMP");
  EXPECT_EQ(NextFreeFileName("A_LORENZ005.BMP"), "A_LORENZ007.BMP");
}

// With every counter from 000 to 999 taken, the search ends at 999 and returns it even though it
// is taken. This happens whether the search starts at 000 or at 999.
TEST(NextFreeFileName, AllCountersTakenEndsAt999) {
  TempFolder folder;
  for (int i = 0; i < 1000; ++i) touch(counterName(i));
  EXPECT_EQ(NextFreeFileName("A_LORENZ000.BMP"), "A_LORENZ999.BMP");
  EXPECT_EQ(NextFreeFileName("A_LORENZ999.BMP"), "A_LORENZ999.BMP");
}

// A name with no digits before its extension has nothing to step, so a taken name comes back
// unchanged.
TEST(NextFreeFileName, NameWithoutCounterStaysAsItIs) {
  TempFolder folder;
  touch("SAN_MARCOS.BMP");
  EXPECT_EQ(NextFreeFileName("SAN_MARCOS.BMP"), "SAN_MARCOS.BMP");
}

// A free name is kept exactly as it was given, as a relative name. A taken name becomes the next
// free counter, given as an absolute path in the current folder. Neither case shows a message.
TEST(MakeUniqueImageName, FreeNameStaysAndTakenNameAdvancesToAnAbsolutePath) {
  TempFolder folder;
  TestHost host;
  Session s(host, testing::registryOf<>());
  s.state.ImageFileName = "F_MANSET000.BMP";
  MakeUniqueImageName(s);
  EXPECT_EQ(s.state.ImageFileName, "F_MANSET000.BMP");
  touch("F_MANSET000.BMP");
  MakeUniqueImageName(s);
  EXPECT_EQ(fs::path(s.state.ImageFileName), fs::current_path() / "F_MANSET001.BMP");
  EXPECT_TRUE(host.messages.empty());
}

// When no counter is free, the name still moves to 999, and the host receives exactly one message
// with this text and caption.
TEST(MakeUniqueImageName, AllTakenKeeps999AndSaysSo) {
  TempFolder folder;
  for (int i = 0; i < 1000; ++i) touch(counterName(i));
  TestHost host;
  Session s(host, testing::registryOf<>());
  s.state.ImageFileName = "A_LORENZ000.BMP";
  MakeUniqueImageName(s);
  EXPECT_EQ(fs::path(s.state.ImageFileName).filename(), "A_LORENZ999.BMP");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "DID NOT!! change File Name");
  EXPECT_EQ(host.messages[0].caption, "Reallly BAD Error");
}

}  // namespace
}  // namespace vorlane
