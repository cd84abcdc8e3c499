#pragma once

#include <QPushButton>

#include "core/Colour.h"

namespace vorlane::ui {

// A clickable panel that shows one colour.
class ColourSwatch : public QPushButton {
  Q_OBJECT
 public:
  explicit ColourSwatch(const QString& name, QWidget* parent = nullptr);
  void setColour(Colour colour);
};

}  // namespace vorlane::ui
