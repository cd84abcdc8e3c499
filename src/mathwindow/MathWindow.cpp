/*
 * Registers the Math Graphics window. It walks the page table once to add each page's frame, its
 * help button and, where one is named, its mouse button. Then it hands the Iterated Fun, Collage
 * and Torso pages to their own registration functions.
 */
#include "mathwindow/MathWindow.h"

#include <string>

#include "core/RadioGroups.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "mathwindow/IteratedFunDispatch.h"
#include "mathwindow/MathPages.h"

namespace vorlane {

namespace {

void registerPageFrames(Registry& r) {
  for (const MathPage& page : kMathPages) {
    r.addPage({.window = kMathWindow,
               .name = page.name,
               .caption = page.caption,
               .hint = page.hint,
               .helpTopic = page.helpTopic});
    // The handler name is built from helpButton, so each entry must set one, as every entry of
    // kMathPages does. The lambda captures the topic by value, so each page's Help opens that
    // page's own topic.
    r.addHandler({.name = std::string(page.helpButton) + "Click",
                  .caption = "Help",
                  .window = kMathWindow,
                  .run = [topic = page.helpTopic](Session& s) { s.host.showHelp(topic); },
                  .hint = page.helpHint});
    if (page.mouseButton != nullptr) {
      r.addHandler({.name = std::string(page.mouseButton) + "Click",
                    .caption = "Mouse",
                    .window = kMathWindow,
                    .run = [](Session& s) { s.state.CenteredCoords ^= 1; },
                    .hint = "Mouse Coordinates|View Vista X,Y Coordinates"});
    }
  }
}

}  // namespace

void registerMathWindow(Registry& r) {
  registerPageFrames(r);
  registerIteratedFunPage(r);
  registerCollageTorsoPages(r);
}

}  // namespace vorlane
