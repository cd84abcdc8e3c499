/*
 * Maps a page name to the function that builds that page's controls. makeMathPageBody scans the
 * kBodies table in order and calls the first entry whose name equals the page, passing the session
 * and the parent; only the DIY entry uses the session. A name with no entry yields an empty widget
 * instead of failing, so every page still gets a body.
 */
#include "ui/math/MathPageBodies.h"

#include <QWidget>

#include "ui/math/AttractorsPage.h"
#include "ui/math/BumpsPage.h"
#include "ui/math/CollageTorsoPages.h"
#include "ui/math/CurvesPage.h"
#include "ui/math/DiyPage.h"
#include "ui/math/IteratedFunPage.h"
#include "ui/math/MtnsPage.h"
#include "ui/math/Numb3DPage.h"
#include "ui/math/PopulationPage.h"
#include "ui/math/RandomPage.h"
#include "ui/math/Sky2DPage.h"
#include "ui/math/TreeDFernPage.h"
#include "ui/math/TurtlesPage.h"

namespace vorlane::ui {

namespace {

using BodyFactory = QWidget* (*)(Session&, QWidget*);

// One table row: the page name compared against the caller's, and the function that builds its
// body under the given parent.
struct PageBody {
  std::string_view page;
  BodyFactory make;
};

// One entry per page of the window.
const PageBody kBodies[] = {
    {"Population", [](Session&, QWidget* p) -> QWidget* { return new PopulationPage(p); }},
    {"Attractors", [](Session&, QWidget* p) -> QWidget* { return new AttractorsPage(p); }},
    {"Curves", [](Session&, QWidget* p) -> QWidget* { return new CurvesPage(p); }},
    {"RandomPage", [](Session&, QWidget* p) -> QWidget* { return new RandomPage(p); }},
    {"Turtles", [](Session&, QWidget* p) -> QWidget* { return new TurtlesPage(p); }},
    {"Bumps", [](Session&, QWidget* p) -> QWidget* { return new BumpsPage(p); }},
    {"IteratedFun", [](Session&, QWidget* p) -> QWidget* { return new IteratedFunPage(p); }},
    {"Mtns", [](Session&, QWidget* p) -> QWidget* { return new MtnsPage(p); }},
    {"TreeDFern", [](Session&, QWidget* p) -> QWidget* { return new TreeDFernPage(p); }},
    {"Sky2D", [](Session&, QWidget* p) -> QWidget* { return new Sky2DPage(p); }},
    {"Numb3D", [](Session&, QWidget* p) -> QWidget* { return new Numb3DPage(p); }},
    {"Collage", [](Session&, QWidget* p) { return makeCollagePage(p); }},
    {"Torso", [](Session&, QWidget* p) { return makeTorsoPage(p); }},
    {"DIY", [](Session& s, QWidget* p) -> QWidget* { return new DiyPage(s, p); }},
};

}  // namespace

// A linear search that stops at the first match, so with a duplicated name only the earlier entry
// would ever be used.
QWidget* makeMathPageBody(Session& session, std::string_view page, QWidget* parent) {
  for (const PageBody& body : kBodies)
    if (body.page == page) return body.make(session, parent);
  return new QWidget(parent);  // a page without controls
}

}  // namespace vorlane::ui
