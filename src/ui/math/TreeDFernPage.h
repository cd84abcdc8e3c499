#pragma once

#include <QWidget>

namespace vorlane::ui {

// The "&Tree &D Fern" page: the tree's edits with its run, load and save buttons, and the
// fern and dragon edits with theirs.
class TreeDFernPage : public QWidget {
  Q_OBJECT
 public:
  explicit TreeDFernPage(QWidget* parent = nullptr);
};

}  // namespace vorlane::ui
