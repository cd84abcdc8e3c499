#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Canvas.h"
#include "core/Clock.h"
#include "core/Colour.h"
#include "core/Geometry.h"

namespace vorlane {

class Raster;

// The client size of the main window's scroll box as the window opens.
inline constexpr Size kDefaultScrollBoxSize{480, 386};

enum class Buttons {
  Ok,
  OkCancel,
  YesNo,
  YesNoCancel,
  YesNoAll
};  // YesNoAll: + No to All, Yes to All
enum class Answer { Ok, Cancel, Yes, No, NoToAll, YesToAll };

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string filter;                   // "Description|pattern|Description|pattern..."
  std::string fileName;                 // proposed name
  std::filesystem::path initialFolder;  // empty: the current folder
  std::string defaultExtension;
  bool multiSelect = false;
  bool mustExist = false;
  bool promptOverwrite = false;
};

// The answer of the print dialog: on OK a document is begun on the chosen printer.
struct PrintDocument {
  bool begun = false;
  Size page;          // the page's paintable area in printer pixels
  std::string error;  // why no document could be begun after OK; empty when cancelled
};

// What a loop tells the host before it lets events be processed while it waits for a click
// on the picture: the command line answers a wait at once and a working step after a count.
enum class StopPoint { Wait, Step };

// Everything a generator needs from whoever runs the engine: the desktop windows, the command
// line, or a test. Every message, status text and progress step goes through here.
class Host {
 public:
  virtual ~Host() = default;

  // Let pending window events be processed. May throw RunAborted when the program is ending.
  virtual void processEvents() = 0;
  virtual void stopPoint(StopPoint) {}
  // A long loop is about to let events be processed before its step `step`: a script or a
  // test may act there (press a key, click the picture). Loops name themselves, e.g.
  // "column" for the escape-time runs' columns.
  virtual void checkpoint(std::string_view /*loop*/, long long /*step*/) {}

  virtual void message(std::string_view text, std::string_view caption) = 0;
  virtual Answer ask(std::string_view text, std::string_view caption, Buttons buttons) = 0;

  virtual void setHiddenFX(std::string_view text) = 0;
  virtual void setMousePanel(std::string_view text) = 0;
  virtual void setHintPanel(std::string_view text) = 0;
  virtual void setProgress(bool visible, int position) = 0;
  virtual void setMainTitle(std::string_view) {}

  virtual void busyCursor(bool) {}
  virtual void bringMainWindowForward() {}
  // Shows one of the program's windows by its class name, e.g. "TFractalForm".
  virtual void showWindow(std::string_view) {}
  // Hides one of the program's windows by its class name, e.g. "TPreferenceForm".
  virtual void hideWindow(std::string_view) {}
  // Closes the main window, which ends the program.
  virtual void closeMainWindow() {}
  // The picture's pixels or size changed; the window repaints it.
  virtual void pictureChanged() {}
  // Client size of the scroll box that shows the picture.
  virtual Size scrollBoxSize() { return kDefaultScrollBoxSize; }

  virtual void beep(int hz, int ms) = 0;
  // Plays a sound file and returns when it has played; silent when it cannot.
  virtual void playSoundFile(const std::filesystem::path& file) = 0;

  // Chosen files; empty when cancelled.
  virtual std::vector<std::filesystem::path> fileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<Colour> colourDialog(Colour initial) = 0;
  virtual std::optional<Font> fontDialog(const Font&) { return std::nullopt; }

  // The JPEG options dialog, modal; true on OK.
  virtual bool jpegOptions() { return true; }

  // Opens a media file in the Fractals window's media player.
  virtual void openMedia(const std::filesystem::path&) {}

  virtual void showHelp(int) {}
  virtual void copyTextToClipboard(std::string_view) {}
  virtual bool printText(const std::vector<std::string>&) { return false; }

  // The clipboard's bitmap. Asking whether it holds one is cheap; its size comes before its
  // pixels so that a bitmap too large to take is refused before it is copied.
  virtual bool clipboardHasBitmap() { return false; }
  virtual std::optional<Size> clipboardBitmapSize() { return std::nullopt; }
  // Copies the clipboard's bitmap into `into` as 24 bits at its own size; false when there is
  // none (`into` then stays as it was).
  virtual bool clipboardBitmap(Raster& /*into*/) { return false; }
  virtual void setClipboardBitmap(const Raster&) {}

  // Printing a picture: the print dialog and, on OK, a document on the chosen printer; then
  // pictures scaled into rectangles of the page (printer pixels); then the end of the
  // document, which says why it could not be printed.
  virtual PrintDocument beginPrintDocument() { return {}; }
  virtual void printPicture(const Raster& /*picture*/, const Rect& /*dest*/) {}
  virtual WriteResult endPrintDocument() { return {true, {}}; }
  virtual void printSetupDialog() {}

  virtual Clock& clock() = 0;
};

// Thrown out of Host::processEvents when the program ends in the middle of a loop; the
// handler dispatch catches it.
struct RunAborted {};

// The program's general error report: the system's text of a failed operation.
inline constexpr std::string_view kProgramCaption = "Vorlane";

}  // namespace vorlane
