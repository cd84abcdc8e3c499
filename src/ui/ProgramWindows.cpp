/*
 * Creates and owns the program's ten windows, all sharing one ControlBinder made from the session.
 * The host is attached before any window is built, so host calls made while the windows are built
 * find this object, with main still null until TMainForm exists. byClassName lets the host reach a
 * window by its class name.
 */
#include "ui/ProgramWindows.h"

#include "ui/QtHost.h"
#include "ui/binding/ControlBinder.h"
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TAnnotationForm.h"
#include "ui/dialogs/TDIYStyleForm.h"
#include "ui/dialogs/TJPEGForm.h"
#include "ui/dialogs/TPreferenceForm.h"
#include "ui/dialogs/TResizeForm.h"
#include "ui/fractal/TFractalForm.h"
#include "ui/main/TMainForm.h"
#include "ui/math/TMathForm.h"
#include "ui/xyz3d/TXYZ3DForm.h"

namespace vorlane::ui {

ProgramWindows::ProgramWindows(Session& session, QtHost& host)
    : binder_(new ControlBinder(session)) {
  // Attached before the windows are built, so mainWindow() returns null during their construction.
  host.attach(session, *this);
  main = new TMainForm(session, *binder_);
  fractal = new TFractalForm(session, *binder_);
  math = new TMathForm(session, *binder_);
  annotation = new TAnnotationForm(*binder_);
  preferences = new TPreferenceForm(session, *binder_);
  diyStyle = new TDIYStyleForm(session, *binder_);
  xyz3d = new TXYZ3DForm(session, *binder_);
  jpeg = new TJPEGForm();
  resize = new TResizeForm(*binder_);
  about = new TAboutBox();
}

ProgramWindows::~ProgramWindows() {
  // In reverse order of creation; the binder last, as windows may still tell it of changes.
  delete about;
  delete resize;
  delete jpeg;
  delete xyz3d;
  delete diyStyle;
  delete preferences;
  delete annotation;
  delete math;
  delete fractal;
  delete main;
  delete binder_;
}

std::vector<QWidget*> ProgramWindows::all() const {
  // The order here matches the order in which the constructor creates the windows.
  return {main, fractal, math, annotation, preferences, diyStyle, xyz3d, jpeg, resize, about};
}

QWidget* ProgramWindows::byClassName(std::string_view name) const {
  for (QWidget* w : all()) {
    const std::string_view cls = w->metaObject()->className();
    // Example: the class "vorlane::ui::TFractalForm" matches the name "TFractalForm", because it
    // ends with that name and the two characters before it are "::"; "XTFractalForm" does not
    // match.
    if (cls == name || (cls.size() > name.size() && cls.ends_with(name) &&
                        cls.substr(cls.size() - name.size() - 2, 2) == "::"))
      return w;
  }
  return nullptr;
}

}  // namespace vorlane::ui
