/*
 * Builds the drawing style palette: four radio bars for tools, pen styles, brush styles and copy
 * modes, two up-downs, three toggles, and one handler per button. The button tables give each
 * handler its name, caption and hint. A handler's index into its table chooses both the value it
 * sets and the radio index shown, so each table's order must follow its enum or companion array.
 * The bitmap brush is held by both DrawingState and the canvas brush. BrushBitmapLoaded is the
 * flag that showBrush and removeBitmapBrush read.
 */
#include "drawing/StylePalette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/BmpFile.h"
#include "core/ControlBuilders.h"
#include "core/ErrorReport.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "core/ShapeTools.h"
#include "drawing/DrawingState.h"

namespace vorlane {

namespace {

constexpr const char* kWindow = "TDIYStyleForm";
constexpr const char* kPage = "DIYStyleForm";
constexpr int kStyleHelpTopic = 2525;
constexpr const char* kNoBitmap = "NONE.BMP";

// This table runs parallel to kTools: the button at index i selects kTools[i] and sets radio index
// i.
constexpr std::array<StyleButton, 5> kToolButtons{{
    {"StyleLineClick", "Line", "Line"},
    {"StyleRectangleClick", "Rectangle", "Rectangle"},
    {"StyleEllipseClick", "Ellipse", "Ellipse"},
    {"StyleRoundRectClick", "RoundRect", "RoundRect"},
    {"StylePaintBrushClick", "Paint Brush", "Activate Paint Brush"},
}};
constexpr std::array<std::uint8_t, 5> kTools{shape_tool::Line, shape_tool::Rectangle,
                                             shape_tool::Ellipse, shape_tool::RoundRectangle,
                                             shape_tool::PaintBrush};

// In the order of PenStyle.
constexpr std::array<StyleButton, 6> kPenButtons{{
    {"PenSolidClick", "Solid", "Solid pen"},
    {"PenDashClick", "Dash", "Dashed pen"},
    {"PenDotClick", "Dot", "Dotted pen"},
    {"PenDashDotClick", "Dash Dot", "Dash-dot pen"},
    {"PenDashDotDotClick", "Dash Dot Dot", "Dash-dot-dot pen"},
    {"PenClearClick", "Clear", "No pen"},
}};

// In the order of BrushStyle, then the bitmap brush.
constexpr std::array<StyleButton, 9> kBrushButtons{{
    {"BrushSolidClick", "Solid", "Solid brush"},
    {"BrushClearClick", "Clear", "No brush"},
    {"BrushHorizontalClick", "Horizontal", "Horizontal lines"},
    {"BrushVerticalClick", "Vertical", "Vertical lines"},
    {"BrushFDiagonalClick", "Forward Diagonal", "Forward diagonal lines"},
    {"BrushBDiagonalClick", "Backward Diagonal", "Backward diagonal lines"},
    {"BrushCrossClick", "Cross", "Crossed lines"},
    {"BrushDiagCrossClick", "Diagonal Cross", "Diagonally crossed lines"},
    {"BrushBitmapClick", "Bitmap Brush", "Bitmap Brush|Make the bitmap be the Brush Pattern"},
}};
// The first eight buttons map straight to BrushStyle values. showBrush selects this index instead
// while a bitmap is loaded.
constexpr int kBitmapBrushIndex = 8;

struct CopyModeButton {
  StyleButton button;
  std::uint32_t mode;
};
// Each copy-mode button carries its own mode value, so this order only has to match the radio bar
// built from kCopyModeButtons.
constexpr std::array<CopyModeButton, 15> kCopyModes{{
    {{"CopyModeSrcCopyClick", "Source Copy", "Source copy"}, copymode::SourceCopy},
    {{"CopyModeBlacknessClick", "Blackness", "Blackness"}, copymode::Blackness},
    {{"CopyModeDstInvertClick", "Destination Invert", "Destination invert"},
     copymode::DestinationInvert},
    {{"CopyModeMergeCopyClick", "Merge Copy", "Merge copy"}, copymode::MergeCopy},
    {{"CopyModeMergePaintClick", "Merge Paint", "Merge paint"}, copymode::MergePaint},
    {{"CopyModeNotSrcCopyClick", "Not Source Copy", "Not-source copy"}, copymode::NotSourceCopy},
    {{"CopyModeNotSrcEraseClick", "Not Source Erase", "Not-source erase"},
     copymode::NotSourceErase},
    {{"CopyModePatCopyClick", "Pattern Copy", "Pattern copy"}, copymode::PatternCopy},
    {{"CopyModePatInvertClick", "Pattern Invert", "Pattern invert"}, copymode::PatternInvert},
    {{"CopyModePatPaintClick", "Pattern Paint", "Pattern paint"}, copymode::PatternPaint},
    {{"CopyModeSrcAndClick", "Source And", "Source and"}, copymode::SourceAnd},
    {{"CopyModeSrcEraseClick", "Source Erase", "Source erase"}, copymode::SourceErase},
    {{"CopyModeSrcInvertClick", "Source Invert", "Source invert"}, copymode::SourceInvert},
    {{"CopyModeSrcPaintClick", "Source Paint", "Source paint"}, copymode::SourcePaint},
    {{"CopyModeWhitenessClick", "Whiteness", "Whiteness"}, copymode::Whiteness},
}};
// Copies the buttons out of kCopyModes so the radio captions and copyModeButtons() see a plain
// StyleButton array in the same order.
const std::array<StyleButton, 15> kCopyModeButtons = [] {
  std::array<StyleButton, 15> buttons{};
  for (std::size_t i = 0; i < kCopyModes.size(); ++i) buttons[i] = kCopyModes[i].button;
  return buttons;
}();

Canvas& pictureCanvas(Session& s) {
  return s.ImageSurface.canvas();
}

std::vector<std::string> captions(std::span<const StyleButton> buttons) {
  std::vector<std::string> out;
  for (const StyleButton& b : buttons) out.emplace_back(b.caption);
  return out;
}

// The whole number of an up-down's edit, within the up-down's range; the edit shows it.
int upDownValue(Session& s, const char* name) {
  const auto n = textToInt(s.controls.text(name));
  // Example: an edit holding -3 gives 0 and is rewritten to show 0, and a value above
  // style::kUpDownMax is cut down to it.
  const int value = std::clamp<int>(n.value, 0, style::kUpDownMax);
  s.controls.setText(name, intToText(value));
  return value;
}

// The bitmap of BrushBitmapName, when it names a true-colour BMP; otherwise the reason is
// shown and there is none.
std::shared_ptr<const Raster> loadBrushBitmap(Session& s) {
  const std::string& name = s.state.BrushBitmapName;
  // Only the file name, upper-cased, is compared, so a file with that name in any folder counts as
  // no bitmap.
  if (upperCase(fileNameOnly(name)) == kNoBitmap) {
    s.host.message("No Bitmap loaded from Math Graphics", "No Bitmap Error");
    return nullptr;
  }
  // The raster is shared so that the canvas brush pattern and DrawingState can both hold it.
  auto bitmap = std::make_shared<Raster>();
  const BmpReadResult read = readBmp(name, *bitmap);
  if (!read.ok) {
    generalErrorReport(s.host, name + ": " + read.error);
    return nullptr;
  }
  // A file that reads correctly but is not true colour gets its own message rather than a general
  // error report.
  if (!read.trueColour()) {
    s.host.message("No can do... Trouble in the water\r\n" + name + "\r\n" +
                       " is not a True Color BMP file" + "\r\n" + "Please Select a different file",
                   kProgramCaption);
    return nullptr;
  }
  return bitmap;
}

// The brush bar shows the canvas's brush: its style, or the bitmap while one is loaded.
void showBrush(Session& s) {
  // This relies on BrushStyle values matching the first eight radio indexes of the brush bar.
  const int index = s.state.BrushBitmapLoaded ? kBitmapBrushIndex
                                              : static_cast<int>(pictureCanvas(s).brush.style);
  s.controls.setIndex(style::BrushGroup, index);
  s.controls.setChecked(style::BitmapIndicator, s.state.BrushBitmapLoaded != 0);
}

void chooseBitmapBrush(Session& s) {
  DrawingState& d = drawingState(s);
  // The flag drops to 0 before loading, so a failed load leaves no bitmap: both the DrawingState
  // pointer and the canvas pattern become null.
  s.state.BrushBitmapLoaded = 0;
  d.BrushBitmap = loadBrushBitmap(s);
  pictureCanvas(s).brush.pattern = d.BrushBitmap;
  // Example: a failed read returns null, so BrushBitmapLoaded stays 0 and showBrush selects the
  // canvas's brush style instead of index 8.
  s.state.BrushBitmapLoaded = d.BrushBitmap ? 1 : 0;
  showBrush(s);
}

void addHandler(Registry& r, const StyleButton& b, std::function<void(Session&)> run) {
  r.addHandler({.name = b.handler,
                .caption = b.caption,
                .window = kWindow,
                .run = std::move(run),
                .hint = b.hint});
}

void registerBars(Registry& r) {
  // Each lambda captures its index i by value, and that index picks both the tool from kTools and
  // the radio position.
  for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
    addHandler(r, kToolButtons[i], [i](Session& s) {
      s.state.ShapeTool = kTools[i];
      s.controls.setIndex(style::ToolGroup, static_cast<int>(i));
    });
  }
  for (std::size_t i = 0; i < kPenButtons.size(); ++i) {
    addHandler(r, kPenButtons[i], [i](Session& s) {
      // The button index is cast to PenStyle, which is why kPenButtons follows PenStyle's order.
      pictureCanvas(s).pen.style = static_cast<PenStyle>(i);
      s.controls.setIndex(style::PenGroup, static_cast<int>(i));
    });
  }
  // The loop stops before the bitmap button. Choosing a plain style also drops any loaded bitmap,
  // and showBrush then shows that style.
  for (std::size_t i = 0; i < kBitmapBrushIndex; ++i) {
    addHandler(r, kBrushButtons[i], [i](Session& s) {
      pictureCanvas(s).brush.style = static_cast<BrushStyle>(i);
      removeBitmapBrush(s);
      showBrush(s);
    });
  }
  // Every click reloads from BrushBitmapName and replaces any bitmap the canvas already shares.
  addHandler(r, kBrushButtons[kBitmapBrushIndex], chooseBitmapBrush);
  for (std::size_t i = 0; i < kCopyModes.size(); ++i) {
    addHandler(r, kCopyModes[i].button, [i](Session& s) {
      pictureCanvas(s).copyMode = kCopyModes[i].mode;
      s.controls.setIndex(style::CopyModeGroup, static_cast<int>(i));
    });
  }
}

void registerColoursAndSizes(Registry& r) {
  addHandler(r, {"PenColorClick", "Pen Color", "Pen Color"}, [](Session& s) {
    // A cancelled colour dialog returns nothing and leaves the colour as it was.
    if (const auto c = s.host.colourDialog(pictureCanvas(s).pen.colour))
      pictureCanvas(s).pen.colour = *c;
  });
  addHandler(r, {"BrushColorClick", "Brush Color", "Brush Color"}, [](Session& s) {
    if (const auto c = s.host.colourDialog(pictureCanvas(s).brush.colour))
      pictureCanvas(s).brush.colour = *c;
  });
  addHandler(r, {"PenWidthChange", "Pen Width", "Pen Width"},
             [](Session& s) { pictureCanvas(s).pen.width = upDownValue(s, style::PenWidth); });
  addHandler(r, {"PaintBrushSizeChange", "Paint Brush Size", "Select Paint Brush Size"},
             [](Session& s) { s.state.PaintBrushSize = upDownValue(s, style::PaintBrushSize); });
  // A click on the indicator only removes a loaded bitmap and never loads one.
  addHandler(r,
             {"BrushIndicatorClick", "Brush Bitmap",
              "Brush Bitmap|Red: Brush has NO Bitmap, Green: Brush has a Bitmap"},
             removeBitmapBrush);
  addHandler(r, {"StyleHelpClick", "Help", "Style Help"},
             [](Session& s) { s.host.showHelp(kStyleHelpTopic); });
  addHandler(r, {"StyleExitClick", "Exit", "Exit"}, [](Session& s) {
    // Leaving the palette drops the bitmap brush before the window is hidden.
    removeBitmapBrush(s);
    s.host.hideWindow(kWindow);
  });
}

void registerControls(Registry& r) {
  using namespace builders;
  // Every radio bar starts at index 0, and the up-downs start at pen width 1 and paint brush size
  // 10.
  r.addControls(
      kWindow, kPage,
      {radio(style::ToolGroup, "Tools", captions(kToolButtons), 0),
       radio(style::PenGroup, "Pen Styles", captions(kPenButtons), 0),
       radio(style::BrushGroup, "Brush Styles", captions(kBrushButtons), 0),
       radio(style::CopyModeGroup, "Copy Modes", captions(kCopyModeButtons), 0),
       upDown(style::PenWidth, "1", "Pen Width"),
       upDown(style::PaintBrushSize, "10", "Paint Brush Size|Select Paint Brush Size"),
       check(style::PenBar, ControlKind::Toggle, "Pen", "Pen|Show the pen styles"),
       check(style::BrushBar, ControlKind::Toggle, "Brush", "Brush|Show the brush styles"),
       check(style::BitmapIndicator, ControlKind::Toggle, "Brush Bitmap",
             "Brush Bitmap|Red: Brush has NO Bitmap, Green: Brush has a Bitmap")});
}

}  // namespace

std::span<const StyleButton> toolButtons() {
  return kToolButtons;
}
std::span<const StyleButton> penStyleButtons() {
  return kPenButtons;
}
std::span<const StyleButton> brushStyleButtons() {
  return kBrushButtons;
}
std::span<const StyleButton> copyModeButtons() {
  return kCopyModeButtons;
}

void removeBitmapBrush(Session& s) {
  // With no bitmap loaded nothing happens, so the brush bar is only refreshed after an actual
  // removal.
  if (!s.state.BrushBitmapLoaded) return;
  pictureCanvas(s).brush.pattern.reset();
  drawingState(s).BrushBitmap.reset();
  s.state.BrushBitmapLoaded = 0;
  showBrush(s);
}

void registerStylePalette(Registry& r) {
  registerControls(r);
  registerBars(r);
  registerColoursAndSizes(r);
}

}  // namespace vorlane
