/*
 * Handles the DI&Y page's tool buttons. Land arms the mouse for placing the palette's object, and
 * the bitmap and magic loaders choose files whose names later fill file fields. The font button
 * starts an annotation, and the paint brush toggles free drawing. Light, Rotate and Polygon only
 * show a message, though Light also sets LightningPick. These handlers pass state through
 * ProgramState, VistaState and the canvas rather than through return values.
 */
#include "vista/VistaTools.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "core/BmpFile.h"
#include "core/ErrorReport.h"
#include "core/MainMenuNames.h"
#include "core/NumberText.h"
#include "core/RenderFrame.h"
#include "core/Session.h"
#include "core/Zoom.h"
#include "vista/VistaObjects.h"
#include "vista/VistaState.h"

namespace vorlane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kStylePalette = "TDIYStyleForm";
constexpr const char* kAnnotationDialog = "TAnnotationForm";
constexpr std::array<std::string_view, 9> kObjectExtensions{".VLA", ".VLC", ".VLD", ".VLF", ".VLM",
                                                            ".VLN", ".VLS", ".VLT", ".VLW"};

std::string upperExtension(const fs::path& file) {
  std::string ext = file.extension().string();
  for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return ext;
}

// Any index outside the palette, including -1 for no selection, becomes -1.
int selectedItem(Session& s) {
  const int item = s.controls.index(diy::kPalette);
  return item >= 0 && item < kPaletteItems ? item : -1;
}

}  // namespace

void DIYLandClick(Session& s) {
  const int item = selectedItem(s);
  if (item < 0 || vistaState(s).VistaSetUp == 0) return;
  ProgramState& st = s.state;
  // Arms mouse placement: area picking with centred coordinates, and no polygon clicks counted
  // yet. DIYAddClick clears CenteredCoords again.
  st.AreaPick = 1;
  st.CenteredCoords = 1;
  st.PolygonClicks = 0;
  UnZoom(s);
  const ToolStyle& land = vistaTypes()[static_cast<std::size_t>(item)].land;
  Canvas& c = s.ImageSurface.canvas();
  c.pen.colour = st.V1Color;
  c.brush.colour = st.V1Color;
  // Pen and brush colours come from V1Color, and the brush style and ShapeTool from the item's
  // land style; the pen style is left as it was.
  c.brush.style = land.brush;
  st.ShapeTool = land.tool;
}

void DIYBitmapLoaderClick(Session& s) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.title = "Vista BMP loader";
  request.filter = "Bitmaps (*.bmp)|*.bmp";
  const auto chosen = s.host.fileDialog(request);
  if (chosen.empty()) return;
  const fs::path& file = chosen.front();
  const std::string name = file.string();
  if (upperExtension(file) != ".BMP") {
    s.host.message("No can do\r\n" + name + "\r\n" + " is not a .BMP file", kProgramCaption);
    return;
  }
  auto preview = std::make_shared<Raster>();
  const BmpReadResult read = readBmp(file, *preview);
  if (!read.ok) {
    generalErrorReport(s.host, name + "\r\n" + read.error);
    return;
  }
  // The preview and the G_Math_Image counter change before the true-colour check. A bitmap that
  // fails the check therefore still shows in the preview, but it is not taken as BrushBitmapName.
  vistaState(s).previewBitmap = preview;
  const int shown = textToInt(s.controls.text(diy::kPreviewShown)).value;
  s.controls.setText(diy::kPreviewShown, intToText(shown + 1));
  if (!read.trueColour()) {
    s.host.message("No can do... Trouble in the water\r\n" + name + "\r\n" +
                       " is not a True Color BMP file" + "\r\n" + "Please Select a different file",
                   kProgramCaption);
    return;
  }
  s.controls.setText(diy::kBitmapEdit, file.filename().string());
  s.state.BrushBitmapName = name;
}

void DIYMagicLoaderClick(Session& s) {
  VistaState& v = vistaState(s);
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Open;
  request.filter = "Vista Objects (*.vl?)|*.vla;*.vlc;*.vld;*.vlf;*.vlm;*.vln;*.vls;*.vlt;*.vlw";
  request.fileName = v.ObjectFileName;
  const auto chosen = s.host.fileDialog(request);
  if (chosen.empty()) return;
  // Made absolute so that the stored ObjectFileName is a full path.
  const fs::path file = fs::absolute(chosen.front());
  const std::string ext = upperExtension(file);
  bool known = false;
  for (std::string_view e : kObjectExtensions) known = known || e == ext;
  std::error_code ec;
  // Unknown extensions, missing files and filesystem errors are all dropped without a message.
  if (!known || !fs::exists(file, ec)) return;
  v.ObjectFileName = file.string();
  s.controls.setText(diy::kFileEdit, file.filename().string());
}

void DIYFontClick(Session& s) {
  BeginRender(s);
  // Only the clearing is wanted here: the normal cursor comes back at once.
  s.host.busyCursor(false);
  const auto font = s.host.fontDialog(s.state.AnnotationFont);
  if (!font) return;
  ProgramState& st = s.state;
  st.AnnotationFont = *font;
  Canvas& c = s.ImageSurface.canvas();
  c.font = st.AnnotationFont;
  // The brush is the background colour, unless the font colour equals it; then a colour computed
  // from the background is used.
  c.brush.colour =
      c.font.colour == st.BackgroundColor ? 16000000 - st.BackgroundColor : st.BackgroundColor;
  // A cancelled font dialog returns before this point, so it neither sets AnnotationPending nor
  // opens the annotation dialog.
  st.AnnotationPending = 1;
  s.host.showWindow(kAnnotationDialog);
}

void DIYPaintBrushClick(Session& s) {
  // Without the Draw menu item this is always false, so the button can only switch drawing on.
  const bool drawing = s.controls.has(menu::Draw) && s.controls.checked(menu::Draw);
  if (drawing) {
    s.controls.setChecked(menu::Draw, false);
    s.host.hideWindow(kStylePalette);
    s.state.MouseDragging = 0;
    return;
  }
  UnZoom(s);
  if (s.controls.has(menu::Draw)) s.controls.setChecked(menu::Draw, true);
  s.host.showWindow(kStylePalette);
  s.state.MouseDragging = 1;
}

void DIYLightClick(Session& s) {
  // The flag is set before the message is shown, and DIYAddClick clears it.
  s.state.LightningPick = 1;
  s.host.message("  LIGHT  is from the Left\r\nnot available for changing\r\nin the here and now",
                 diy::kConfusion);
}

void DIYRotateClick(Session& s) {
  s.host.message("             Rotation            \r\nnot available in the here and now",
                 diy::kConfusion);
}

void PolygonBtnClick(Session& s) {
  s.host.message("POLYGON and POLYLINE are PAINTING TOOLS\r\nnot available in the here and now",
                 diy::kConfusion);
}

}  // namespace vorlane
