#pragma once

#include <QPushButton>

#include "core/Colour.h"

namespace vorlane::ui {

// The vista colour (1..4) a panel of the Math Graphics window shows.
inline constexpr const char* kVistaColourProperty = "vistaColour";

// A clickable panel that shows one colour.
class ColourSwatch : public QPushButton {
  Q_OBJECT
 public:
  explicit ColourSwatch(const QString& name, QWidget* parent = nullptr);
  void setColour(Colour colour);
};

}  // namespace vorlane::ui
