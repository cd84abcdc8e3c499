#pragma once

#include <QFrame>

namespace vorlane::ui {

// A panel whose colour shows a check: the highlight colour while checked, the button face
// otherwise.
class HighlightPanel : public QFrame {
  Q_OBJECT
 public:
  explicit HighlightPanel(QWidget* parent = nullptr);
  void setHighlighted(bool on);
};

}  // namespace vorlane::ui
