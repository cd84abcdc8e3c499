/*
 * Builds the program in the order its parts depend on: the host, then the session that refers to
 * it, then the program folders, then the windows, then two application-wide event filters. The
 * filters take the main window as their QObject parent, so they go when it does. On destruction
 * the windows go before the session, and the host, declared first, is destroyed last.
 */
#include "ui/VorlaneApplication.h"

#include <QApplication>
#include <QScreen>
#include <filesystem>

#include "core/ProgramFolders.h"
#include "core/Session.h"
#include "program/ProgramRegistry.h"
#include "ui/ContextHelp.h"
#include "ui/HintRouter.h"
#include "ui/ProgramWindows.h"
#include "ui/QtHost.h"
#include "ui/WidgetMap.h"
#include "ui/main/TMainForm.h"

namespace vorlane::ui {

VorlaneApplication::VorlaneApplication(const char* argv0)
    : host_(std::make_unique<QtHost>()),
      session_(std::make_unique<Session>(*host_, programRegistry())) {
  // The folders are set before the windows exist, so ContextHelp below and help searches get the
  // shipped folder.
  setProgramFolders(session_->state, argv0);
  windows_ = std::make_unique<ProgramWindows>(*session_, *host_);
  qApp->installEventFilter(new HintRouter(*windows_->main));
  qApp->installEventFilter(new ContextHelp(session_->state.shippedFolder, windows_->main));
  WidgetMap::startIfRequested(qApp);
}

VorlaneApplication::~VorlaneApplication() {
  // The windows are built from the session, so they are deleted first.
  windows_.reset();
  session_.reset();
}

// True colour is 24 bits per pixel; today's displays commonly report 32 for the same colours.
bool VorlaneApplication::displayIsTrueColour() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Example: a display that reports 32 bits passes and one that reports 16 fails; with no screen
  // the result is false.
  return screen != nullptr && screen->depth() >= 24;
}

}  // namespace vorlane::ui
