/*
 * Checks the math window as assembled in the full program registry. Its pages must match the
 * kMathPages table in caption, help topic and hint, and its controls must start with fixed texts,
 * chosen indexes and item lists. Its buttons' handlers must exist and belong to the TMathForm
 * window. The tests build only a Session over programRegistry, so they check whatever the
 * registration code produced.
 */
#include <gtest/gtest.h>

#include "core/Registry.h"
#include "core/Session.h"
#include "mathwindow/MathPages.h"
#include "program/ProgramRegistry.h"
#include "support/TestHost.h"

namespace vorlane {
namespace {

TEST(MathWindowTest, EveryPageOfTheTableIsRegisteredWithItsCaptionTopicAndHint) {
  int registered = 0;
  // Each TMathForm page adds 1 as a bool; an equal count means no page is registered beyond the
  // table.
  for (const PageDef& p : programRegistry().pages()) registered += p.window == "TMathForm";
  EXPECT_EQ(registered, static_cast<int>(kMathPages.size()));
  for (const MathPage& page : kMathPages) {
    // Looks up by window and page name, so a page filed under another window fails here.
    const PageDef* p = programRegistry().page("TMathForm", page.name);
    ASSERT_NE(p, nullptr) << page.name;
    EXPECT_EQ(p->caption, page.caption);
    EXPECT_EQ(p->helpTopic, page.helpTopic);
    EXPECT_EQ(p->hint, page.hint);
  }
}

TEST(MathWindowTest, ControlsStartWithTheirDefaults) {
  testing::TestHost host;
  // A fresh session, so each control holds its registered default.
  Session s(host, programRegistry());
  // Default texts, compared as strings, so "0.01" and "0.010" would differ.
  const std::vector<std::pair<const char*, const char*>> edits{{"KEdit1", "1.3"},
                                                               {"KEdit2", "0.1"},
                                                               {"KEdit3", "0.01"},
                                                               {"KEdit4", "30"},
                                                               {"KEdit5", "3000"},
                                                               {"k2Edit1", "0.3"},
                                                               {"k2Edit2", "1.75"},
                                                               {"k2Edit3", "0.02"},
                                                               {"k2Edit4", "36"},
                                                               {"k2Edit5", "3000"},
                                                               {"AHREdit1", "1.42"},
                                                               {"AHREdit2", "0.02"},
                                                               {"AHREdit3", "3"},
                                                               {"ApollianiaEdit", "4"},
                                                               {"SierpinskiEdit", "4"},
                                                               {"CollageA", "0"},
                                                               {"CollageP", "0.01"},
                                                               {"CollageR", "0"},
                                                               {"CollageUpDown", "0"},
                                                               {"CollageFileEdit", "Collage.vlc"},
                                                               {"TorsoX", "16"},
                                                               {"TorsoY", "8"},
                                                               {"TorsoZx", "30"},
                                                               {"TorsoZy", "30"},
                                                               {"TorsoI", "2"},
                                                               {"TorsoR", "30"},
                                                               {"TorsoH", "22"},
                                                               {"TorsoD", "0.0005"},
                                                               {"TorsoFileEdit", "Torso.vlw"},
                                                               {"VColorsChanged", "0"}};
  for (const auto& [name, text] : edits) EXPECT_EQ(s.controls.text(name), text) << name;

  // A radio group's expected chosen index, where -1 means nothing is chosen, and its items in
  // order.
  struct Group {
    const char* name;
    int index;
    std::vector<std::string> items;
  };
  for (const Group& g : {
           // Only MGLCRG and MGIFRG start with their first item chosen; the other groups start
           // with none.
           Group{"MGLCRG", 0, {"Rayleigh", "Vanderpol", "Brusselator", "All 3 in 1"}},
           Group{"MGARG",
                 -1,
                 {"Lorenz (x,y,z)", "Vortex (x,z)", "Duffing", "Rossler", "Henon Stairs"}},
           Group{"MGACRG",
                 -1,
                 {"Achoo", "Beckon", "Corkscrew", "D  ...3+V", "E  ...3", "F  ...2+V", "Google 2",
                  "Alphabet Soup"}},
           Group{"MGASARG", -1, {"Kaneko [ ]", "Kaneko.2 [ ]", "Henon Range [ ]"}},
           Group{"MGIFRG",
                 0,
                 {"Fern", "4 3D Ferns", "Tree", "Sierpinski what", "Sierpinski when",
                  "Determined Fern", "Determined Triangle", "Sierpinski Triangle",
                  "Sierpinski Arches", "Sierpinski Forest", "Sierpinski Level [n]"}},
           Group{"MGVRG",
                 -1,
                 {"Hello, Buttes", "Puerto Rico Peak", "Forest for the Trees",
                  "Lights on, Nobody home", "Earth Viewed from Moon"}},
           Group{"MGCirclesRG",
                 -1,
                 {"Tree", "Apolliania's Circles [1..8]", "Pharoah's Collar Boned"}},
       }) {
    EXPECT_EQ(s.controls.index(g.name), g.index) << g.name;
    // Items are compared in order, so reordering a group fails the test.
    EXPECT_EQ(s.controls.def(g.name).items, g.items) << g.name;
  }
  // The two number edits carry hints that name what needs input.
  EXPECT_EQ(s.controls.def("ApollianiaEdit").hint, "Apolliania needs input");
  EXPECT_EQ(s.controls.def("SierpinskiEdit").hint, "Sierpinski needs input");
}

TEST(MathWindowTest, EveryButtonHasItsHandler) {
  for (const char* name :
       {"MGAOKClick",       "MGARGClick",      "MGLCRGClick",       "MGASARGClick",
        "MGACRGClick",      "MGIFRGClick",     "MGVRGClick",        "MGCirclesRGClick",
        "MGIFOKClick",      "V1ColorClick",    "V2ColorClick",      "V3ColorClick",
        "V4ColorClick",     "CollageRunClick", "CollageClearClick", "CollageOpenClick",
        "CollageSaveClick", "TorsoOKClick",    "TorsoClearClick",   "TorsoOpenClick",
        "TorsoSaveClick"}) {
    // Null means no handler of that name is registered.
    const HandlerDef* h = programRegistry().handler(name);
    ASSERT_NE(h, nullptr) << name;
    // Each button's handler must belong to the math window.
    EXPECT_EQ(h->window, "TMathForm") << name;
  }
}

}  // namespace
}  // namespace vorlane
