/*
 * Prints the current picture centred on one page: at double size when Print Big is checked and the
 * doubled picture fits, at actual size when it fits, otherwise at half size once the user agrees.
 * placeOnPage picks the kind and the destination rectangle from the two sizes alone. PrintPicture
 * opens the print document, asks only in the TooBig case, prints, and ends every document it
 * began. The Print Big item's check mark is the only state these commands share.
 */
#include "mainwindow/PrintCommands.h"

#include "core/ErrorReport.h"
#include "core/MainMenuNames.h"
#include "core/Registry.h"
#include "core/Session.h"

namespace vorlane {

namespace {

constexpr const char* kTooBig =
    "Could not Print Image... too big\r\nTry again somewhere else? ... not!\r\nWill reduce image "
    "size while printing ?  OK?";

void PrintBigClick(Session& s) {
  s.controls.setChecked(menu::PrintBig, !s.controls.checked(menu::PrintBig));
}

}  // namespace

// Example: a 600 x 400 picture on a 2400 x 3000 page with printBig is Doubled at {600, 1100, 1800,
// 1900}. Without printBig it is Actual at {900, 1300, 1500, 1700}.
PrintPlacement placeOnPage(Size picture, Size page, bool printBig) {
  // Widened to long long so that 2 * w and 2 * h cannot overflow int for large pictures.
  const long long w = picture.width, h = picture.height;
  const long long pw = page.width, ph = page.height;
  if (2 * w < pw && 2 * h < ph && printBig) {
    const int left = static_cast<int>((pw - 2 * w) / 2), top = static_cast<int>((ph - 2 * h) / 2);
    return {PrintPlacement::Kind::Doubled,
            {left, top, left + static_cast<int>(2 * w), top + static_cast<int>(2 * h)}};
  }
  if (w < pw && h < ph) {
    const int left = static_cast<int>((pw - w) / 2), top = static_cast<int>((ph - h) / 2);
    return {PrintPlacement::Kind::Actual, {left, top, left + picture.width, top + picture.height}};
  }
  // Half size, centred. Example: 3000 x 2000 on 2400 x 3000 gives {450, 1000, 1950, 2000}. Left or
  // top goes negative when even half the picture is wider or taller than the page.
  const int left = static_cast<int>((pw - w / 2) / 2), top = static_cast<int>((ph - h / 2) / 2);
  return {PrintPlacement::Kind::TooBig,
          {left, top, left + picture.width / 2, top + picture.height / 2}};
}

void PrintPicture(Session& s) {
  const PrintDocument document = s.host.beginPrintDocument();
  if (!document.begun) {
    if (!document.error.empty()) generalErrorReport(s.host, document.error);
    return;
  }
  const Raster& picture = s.ImageSurface;
  // A missing Print Big item counts as unchecked.
  const bool big = s.controls.has(menu::PrintBig) && s.controls.checked(menu::PrintBig);
  const PrintPlacement place = placeOnPage({picture.width(), picture.height()}, document.page, big);
  // An empty picture prints nothing but still falls through to end the document.
  bool print = !picture.empty();
  if (print && place.kind == PrintPlacement::Kind::TooBig)
    print = s.host.ask(kTooBig, "Print Error", Buttons::OkCancel) == Answer::Ok;
  // The picture is taken now: the question let other commands run.
  if (print) s.host.printPicture(s.ImageSurface, place.dest);
  // Reached whether or not a picture was printed, so a begun document is always ended.
  const WriteResult ended = s.host.endPrintDocument();
  if (!ended.ok) generalErrorReport(s.host, ended.error);
}

void registerPrintCommands(Registry& r) {
  r.addHandler({.name = "FilePrintClick",
                .caption = "&Print",
                .window = "TMainForm",
                .run = PrintPicture,
                .hint = "Print current file"});
  r.addHandler({.name = "PrintBigClick",
                .caption = "Print &Big",
                .window = "TMainForm",
                .run = PrintBigClick,
                .hint = "Twice Image size"});
  r.addHandler({.name = "FilePrintSetupClick",
                .caption = "P&rint Setup...",
                .window = "TMainForm",
                .run = [](Session& s) { s.host.printSetupDialog(); },
                .hint = "Change printer setup"});
}

}  // namespace vorlane
