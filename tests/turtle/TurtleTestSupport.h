#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Dispatch.h"
#include "core/Raster.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"
#include "turtle/TurtleState.h"
#include "turtle/TurtlesPage.h"

namespace vorlane::testing {

// Colour sets whose entries tell their number: entry k of the 256 set is (k, 255 - k, 77),
// entry k of the 16 set (16 k, 100, 200).
inline Colour turtleEntry256(int k) {
  return composeColour(k, 255 - k, 77);
}
inline Colour turtleEntry16(int k) {
  return composeColour(16 * k, 100, 200);
}
inline bool isEntry256(Colour c) {
  return blueOf(c) == 77 && redOf(c) + greenOf(c) == 255;
}

// Pixels of the picture that a rule set drew (those of the 256 set): their bounding box, or
// nothing when there are none.
inline std::optional<Rect> drawnBox(const Raster& r) {
  std::optional<Rect> box;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) {
      if (!isEntry256(r.at(x, y))) continue;
      if (!box) box = Rect{x, y, x + 1, y + 1};
      box->left = std::min(box->left, x);
      box->top = std::min(box->top, y);
      box->right = std::max(box->right, x + 1);
      box->bottom = std::max(box->bottom, y + 1);
    }
  return box;
}

// A session over the Turtles page alone, its picture black and small unless a test says other.
class TurtlePageTest : public ::testing::Test {
 protected:
  TurtlePageTest() {
    for (int k = 0; k < 256; ++k) s.state.Colors256.setEntry(k, turtleEntry256(k));
    for (int k = 0; k < 16; ++k) s.state.Colors16.setEntry(k, turtleEntry16(k));
    usePicture(160, 120);
  }

  void usePicture(int width, int height) {
    s.state.ImageWidth = width;
    s.state.ImageHeight = height;
    s.state.BackgroundColor = colours::Black;
    s.ImageSurface.setSize(width, height);
  }

  // The page's axiom, alphabet and rules (rule 1 shown), an angle in degrees and a level item.
  void page(const std::string& axiom, const std::string& alphabet,
            const std::vector<std::string>& rules, const std::string& degrees, int levelItem) {
    set("TAxiomEdit", axiom);
    set("TKanEdit", alphabet);
    TurtleState& t = turtleState(s);
    for (std::size_t k = 0; k < t.TurtleRules.size(); ++k)
      t.TurtleRules[k] = k < rules.size() ? rules[k] : "";
    set("TProjEdit", rules.empty() ? "" : rules[0]);
    set("TPIEdit", "0");
    set("TCircledEdit", "0");
    set("TDegreeEdit", degrees);
    s.controls.setIndex("TurtleRG", levelItem);
  }

  void set(const char* control, const std::string& text) { s.controls.setText(control, text); }
  const std::string& text(const char* control) const { return s.controls.text(control); }
  void run(const char* handler) { ASSERT_TRUE(runHandler(s, handler)) << handler; }

  // Ends a drawing as a click on the picture would, when events are processed the n-th time.
  void clickAtProcessEvents(int n) {
    host.onProcessEvents = [this, n] {
      if (host.processEventsCalls == n) s.state.StopRequested = 1;
    };
  }

  TestHost host;
  Session s{host, registryOf<registerTurtlesPage>()};
};

}  // namespace vorlane::testing
