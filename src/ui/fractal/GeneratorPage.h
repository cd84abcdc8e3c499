#pragma once

#include <QWidget>

namespace vorlane {
struct FractalPage;
}

namespace vorlane::ui {

// A generator page of the Fractals window: set selection, colours, iterations, file row, save
// row, the six window edits, the page's own run buttons and Boxer, Pointer, File Terminator
// and Help.
class GeneratorPage : public QWidget {
  Q_OBJECT
 public:
  explicit GeneratorPage(const FractalPage& page, QWidget* parent = nullptr);

 private:
  QWidget* makeRunButtons(const FractalPage& page);
};

}  // namespace vorlane::ui
