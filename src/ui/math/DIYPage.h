#pragma once

#include <QWidget>

namespace vorlane::ui {

// The DI&Y page, for now only its vista list DIYMemo, which the Feigenbaum search of the
// Population page writes its reports to.
class DIYPage : public QWidget {
  Q_OBJECT
 public:
  explicit DIYPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
