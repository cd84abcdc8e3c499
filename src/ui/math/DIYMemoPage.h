#pragma once

#include <QWidget>

namespace vorlane::ui {

// The DI&Y page with only its vista list DIYMemo, which the Feigenbaum search of the
// Population page writes its reports to.
class DIYMemoPage : public QWidget {
  Q_OBJECT
 public:
  explicit DIYMemoPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
