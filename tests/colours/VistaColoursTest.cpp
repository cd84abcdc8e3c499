/*
 * Tests the four vista-colour panel handlers and SetAllVColors. Each handler opens a colour dialog
 * preset to the image brush colour; on OK it stores the colour in its V1 to V4 slot and in the
 * brush, and the kVistaColoursChanged control text then holds the panel number. The host records
 * every preset, so the tests can check what each dialog started from.
 */
#include "colours/VistaColours.h"

#include <gtest/gtest.h>

#include "colours/ColourCommands.h"
#include "core/Dispatch.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

// Remembers the colour each dialog was preset to.
class ColourDialogHost : public testing::TestHost {
 public:
  std::vector<Colour> presets;
  // Logs the preset and then lets TestHost answer from its queue, cancelling when the queue is
  // empty.
  std::optional<Colour> colourDialog(Colour initial) override {
    presets.push_back(initial);
    return TestHost::colourDialog(initial);
  }
};

class VistaColoursTest : public ::testing::Test {
 protected:
  // A known brush colour, so each dialog preset can be checked against it.
  VistaColoursTest() { s.ImageSurface.canvas().brush.colour = 0x445566; }

  std::array<Colour, 4> vistaColours() const {
    // In panel order, so index n - 1 belongs to panel n.
    return {s.state.V1Color, s.state.V2Color, s.state.V3Color, s.state.V4Color};
  }
  // The tests expect "0" before any OK and the last accepted panel number after one.
  const std::string& changes() const { return s.controls.text(kVistaColoursChanged); }

  ColourDialogHost host;
  Session s{host, testing::registryOf<registerColourCommands>()};
};

TEST_F(VistaColoursTest, CancelChangesNothing) {
  const auto before = vistaColours();
  for (const char* panel : {"V1ColorClick", "V2ColorClick", "V3ColorClick", "V4ColorClick"})
    ASSERT_TRUE(runHandler(s, panel));
  // No answers are queued, so every dialog cancels, yet each one was preset to the brush colour.
  EXPECT_EQ(host.presets, std::vector<Colour>(4, 0x445566));
  EXPECT_EQ(vistaColours(), before);
  EXPECT_EQ(s.ImageSurface.canvas().brush.colour, 0x445566u);
  EXPECT_EQ(changes(), "0");
}

TEST_F(VistaColoursTest, OkSetsBrushAndThatVistaColourAndRepaintsThePanels) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    auto expected = vistaColours();
    // Greys 0x282828, 0x505050, 0x787878 and 0xA0A0A0 for n = 1 to 4.
    const Colour chosen = 0x010101u * static_cast<Colour>(n * 40);
    expected[static_cast<std::size_t>(n - 1)] = chosen;
    host.colourAnswers.push_back(chosen);
    runHandler(s, "V" + std::to_string(n) + "ColorClick");
    EXPECT_EQ(vistaColours(), expected);
    EXPECT_EQ(s.ImageSurface.canvas().brush.colour, chosen);
    EXPECT_EQ(changes(), std::to_string(n));
  }
  // Panel 3's OK set the brush to 0x010101 * 120, so panel 4's dialog was preset to it.
  EXPECT_EQ(host.presets.back(), 0x010101u * 120) << "preset to the brush colour";
}

TEST_F(VistaColoursTest, SetAllVColorsTellsTheWindowEachTime) {
  std::vector<std::string> told;
  // Collects the name of each control the session reports as changed.
  s.controls.subscribe([&](const std::string& name) { told.push_back(name); });
  SetAllVColors(s);
  SetAllVColors(s);
  // Two calls give two notices, even though nothing changed between them.
  EXPECT_EQ(told, (std::vector<std::string>{kVistaColoursChanged, kVistaColoursChanged}));
}

}  // namespace
}  // namespace vorlane
