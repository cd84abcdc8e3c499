#include "drawing/Annotation.h"

#include <string>

#include "core/ErrorReport.h"
#include "core/MainMenuNames.h"
#include "core/NumberText.h"
#include "core/Session.h"
#include "drawing/VistaFontFile.h"

namespace vorlane {

namespace {

void endAnnotationMode(Session& s, const std::string& text, Point at) {
  ProgramState& st = s.state;
  if (s.controls.has(menu::Annotate)) s.controls.setChecked(menu::Annotate, false);
  st.AnnotationText = text;
  st.PolygonPoints[0] = at;
  st.AnnotationPending = 0;
  s.host.hideWindow("TAnnotationForm");
}

// The vista composer's save dialog, proposing the font's name; the font the text was written
// in (a copy: dialogs let other commands run) goes to the chosen file and the vista list
// learns of the annotation.
void offerFontFile(Session& s, Font font, Point at) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = "Vista Font(*.vft)|*.vft";
  request.fileName = font.name + kVistaFontExtension;
  request.initialFolder = s.state.documentFolder;
  request.promptOverwrite = true;
  const auto chosen = s.host.fileDialog(request);
  if (chosen.empty()) return;
  const std::string file = chosen.front().string();
  const WriteResult written = writeVistaFontFile(file, font);
  if (!written.ok) {
    generalErrorReport(s.host, written.error);
    return;
  }
  if (!s.controls.has(kVistaList)) return;
  for (const std::string& line : {std::string("Annotation"), file, s.state.AnnotationText,
                                  "X: " + intToText(at.x), "Y: " + intToText(at.y)})
    s.controls.appendLine(kVistaList, line);
}

}  // namespace

void PlaceAnnotation(Session& s, int x, int y) {
  const std::string text =
      s.controls.has(kAnnotationEdit) ? s.controls.text(kAnnotationEdit) : std::string();
  Canvas& canvas = s.ImageSurface.canvas();
  canvas.textOut(x, y, text);
  s.host.pictureChanged();
  endAnnotationMode(s, text, {x, y});
  offerFontFile(s, canvas.font, {x, y});
  canvas.refresh();
  s.host.pictureChanged();
  s.host.processEvents();
}

}  // namespace vorlane
