#pragma once

#include <QObject>
#include <string_view>
#include <vector>

class QWidget;

namespace vorlane {
struct Session;
}

namespace vorlane::ui {

class ControlBinder;
class QtHost;
class TMainForm;
class TFractalForm;
class TMathForm;
class TAnnotationForm;
class TPreferenceForm;
class TDIYStyleForm;
class TXYZ3DForm;
class TJPEGForm;
class TResizeForm;
class TAboutBox;

// The program's ten windows, one instance each, created at start in this order and kept for
// the whole run.
class ProgramWindows {
 public:
  ProgramWindows(Session& session, QtHost& host);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TMainForm* main = nullptr;
  TFractalForm* fractal = nullptr;
  TMathForm* math = nullptr;
  TAnnotationForm* annotation = nullptr;
  TPreferenceForm* preferences = nullptr;
  TDIYStyleForm* diyStyle = nullptr;
  TXYZ3DForm* xyz3d = nullptr;
  TJPEGForm* jpeg = nullptr;
  TResizeForm* resize = nullptr;
  TAboutBox* about = nullptr;

  // In creation order.
  std::vector<QWidget*> all() const;
  // By class name, e.g. "TFractalForm"; null when there is none.
  QWidget* byClassName(std::string_view name) const;
  ControlBinder& binder() { return *binder_; }

 private:
  ControlBinder* binder_;
};

}  // namespace vorlane::ui
