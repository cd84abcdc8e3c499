#pragma once

class QWidget;

namespace vorlane::ui {

// The Collage and Torso pages: a red banner over edits and buttons that do nothing yet.
QWidget* makeCollagePage(QWidget* parent);
QWidget* makeTorsoPage(QWidget* parent);

}  // namespace vorlane::ui
