/*
 * Turns each script argument into an action. Values are checked and converted here, once, at parse
 * time: numbers, colours, times, fonts and answers. A bad value sets an error text through error
 * and returns an empty Action; the returned closures touch the session or the host only when the
 * script runs. makeValueAction routes each option to its builder, answerAction catches what is
 * left, and settingAction reports any option no builder handles. Answers for dialogs and questions
 * are queued on the host in the order the options appear.
 */
#include "cli/ScriptActions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "cli/CliHost.h"
#include "cli/ViewNames.h"
#include "colours/ColourMenuItems.h"
#include "colours/ColourSets.h"
#include "core/BmpFile.h"
#include "core/Dispatch.h"
#include "core/FileNames.h"
#include "core/JpegFile.h"
#include "core/NumberText.h"
#include "core/PictureLimits.h"
#include "core/Registry.h"
#include "core/Session.h"
#include "drawing/DrawToolShape.h"
#include "fractals/FractalState.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/PictureMouse.h"
#include "program/ProgramRegistry.h"

namespace vorlane {

namespace {

using Action = Script::Action;
using Context = Script::Context;

std::optional<long long> wholeNumber(const std::string& text, long long min, long long max) {
  const auto n = textToInt(text);
  // Both bounds are inclusive; text that textToInt does not accept fails the same way as a number
  // out of range.
  if (!n.ok() || n.value < min || n.value > max) return std::nullopt;
  return n.value;
}

// "a,b,c" -> numbers; nullopt when a part is not a whole number.
std::optional<std::vector<int>> numberList(const std::string& text, char separator,
                                           std::size_t count) {
  std::vector<int> out;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    // At npos, end - start reaches past the end and substr stops at the text's end, so the last
    // part is taken whole: "1,2,3" gives {1, 2, 3}.
    const auto n = wholeNumber(text.substr(start, end - start), -1000000, 1000000);
    if (!n) return std::nullopt;
    out.push_back(static_cast<int>(*n));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The count must match exactly: "640x480x1" for a two-number list is rejected, not truncated.
  if (out.size() != count) return std::nullopt;
  return out;
}

std::optional<Colour> colourValue(const std::string& text) {
  std::string hex = text;
  if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0) hex = hex.substr(2);
  // At most six hex digits, so the value fits in 0xFFFFFF; "0x" alone leaves nothing and fails.
  if (hex.empty() || hex.size() > 6 ||
      !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
    return std::nullopt;
  return static_cast<Colour>(std::stoul(hex, nullptr, 16));
}

std::optional<TimeOfDay> clockValue(const std::string& text) {
  int h = 0, m = 0, sec = 0, ms = 0;
  char tail = 0;
  // The trailing %c catches extra text: "12:00:00.000x" fills five fields and is refused. The
  // milliseconds are read as a plain number, so ".5" means 5, not 500.
  if (std::sscanf(text.c_str(), "%d:%d:%d.%d%c", &h, &m, &sec, &ms, &tail) != 4)
    return std::nullopt;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59 || ms < 0 || ms > 999)
    return std::nullopt;
  return TimeOfDay{h, m, sec, ms};
}

std::optional<Answer> answerValue(std::string text) {
  // Lower-cased first, so "YES" and "NoToAll" are accepted.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static const std::map<std::string, Answer> answers{{"yes", Answer::Yes},
                                                     {"no", Answer::No},
                                                     {"ok", Answer::Ok},
                                                     {"cancel", Answer::Cancel},
                                                     {"yestoall", Answer::YesToAll},
                                                     {"notoall", Answer::NoToAll}};
  const auto it = answers.find(text);
  if (it == answers.end()) return std::nullopt;
  return it->second;
}

std::string writePicture(const Session& s, const std::string& file) {
  std::error_code ec;
  // A trailing slash or an existing folder is refused before any write; with the error_code
  // overload, is_directory reports false for a path that does not exist.
  if (file.empty() || file.back() == '/' || std::filesystem::is_directory(file, ec))
    return file + ": is a folder; --out needs the name of a picture file";
  const std::string ext = upperExtension(file);
  // Only .JPG and .JPEG, as upperExtension returns them, choose JPEG; every other name gets BMP
  // data.
  const WriteResult r = (ext == ".JPG" || ext == ".JPEG") ? writeJpeg(file, s.ImageSurface)
                                                          : writeBmp(file, s.ImageSurface);
  return r.ok ? std::string() : file + ": " + r.error;
}

}  // namespace

Action makeHandlerAction(const std::string& name, std::string& error) {
  // Checked at parse time, so an unavailable command stops the script before anything runs.
  if (!programRegistry().runs(name)) {
    error = "the command " + name + " is not available";
    return {};
  }
  return [name](Context& c) {
    runHandler(c.session, name);
    return std::string();
  };
}

namespace {

Action setAction(const std::string& value, std::string& error) {
  const auto eq = value.find('=');
  const std::string name = value.substr(0, eq);
  // The control must exist at parse time; its value is checked only when the action runs, by
  // assign.
  if (eq == std::string::npos || programRegistry().control(name) == nullptr) {
    error = eq == std::string::npos ? "--set needs NAME=VALUE" : "unknown control: " + name;
    return {};
  }
  const std::string text = value.substr(eq + 1);
  return [name, text](Context& c) {
    Controls& controls = c.session.controls;
    // A toggle button with a handler is clicked, as in the window: the handler does its work
    // (and sets the check).
    const std::string click = name + "Click";
    // The click comes before assign and only when the check would change, so the handler toggles
    // from the old state; assign then sets the requested value. For example, "--set XName=1" on an
    // unchecked toggle that has an XNameClick handler runs XNameClick, then assigns 1.
    if (controls.def(name).kind == ControlKind::Toggle && programRegistry().runs(click) &&
        (text == "0" || text == "1") && controls.checked(name) != (text == "1"))
      runHandler(c.session, click);
    // A value that assign refuses ends the action with an error text; the radio click below
    // follows assign, so its handler sees the new index, and "-1" clears the group without a
    // click.
    if (!controls.assign(name, text)) return "bad value for " + name + ": " + text;
    // Choosing an item of a radio group with a handler is a click too: the page's other
    // groups lose their selection.
    if (controls.def(name).kind == ControlKind::RadioGroup && controls.index(name) >= 0 &&
        programRegistry().runs(click))
      runHandler(c.session, click);
    return std::string();
  };
}

Action mouseAction(const std::string& option, const std::string& value, std::string& error) {
  const bool drag = option == "--drag";
  const auto p = numberList(value, ',', drag ? 4 : 2);
  if (!p) {
    error = option + (drag ? " needs X1,Y1,X2,Y2" : " needs X,Y");
    return {};
  }
  const std::vector<int> v = *p;
  return [v, drag](Context& c) {
    runGuarded(c.session, [&] {
      // A click presses and releases at one point with no move; a drag makes one move, straight to
      // the end point, before the release.
      ImageMouseDown(c.session, v[0], v[1]);
      if (drag) ImageMouseMove(c.session, v[2], v[3]);
      ImageMouseUp(c.session, drag ? v[2] : v[0], drag ? v[3] : v[1]);
    });
    return std::string();
  };
}

// The vista composer's way to the shape tools: a tool chosen, the vertices of a finished pick,
// and a shape drawn from one point to another.
Action shapeAction(const std::string& option, const std::string& value, std::string& error) {
  if (option == "--tool") {
    const auto n = wholeNumber(value, 0, 255);
    // Any byte is stored; the comma expression sets error and returns an empty Action in one
    // statement.
    if (!n) return error = "--tool needs 0..255", Action{};
    return [tool = static_cast<std::uint8_t>(*n)](Context& c) {
      c.session.state.ShapeTool = tool;
      return std::string();
    };
  }
  if (option == "--polygon") {
    std::optional<std::vector<int>> p;
    // Tries 4, 6 and then 8 numbers; since numberList wants an exact count, at most one can match.
    for (std::size_t count : {4u, 6u, 8u})
      if (!p) p = numberList(value, ',', count);
    if (!p) return error = "--polygon needs X0,Y0,X1,Y1[,X2,Y2[,X3,Y3]]", Action{};
    return [v = *p](Context& c) {
      ProgramState& st = c.session.state;
      // Each pair fills one corner in order: 6 numbers fill PolygonPoints[0] to [2].
      for (std::size_t i = 0; i + 1 < v.size(); i += 2) st.PolygonPoints[i / 2] = {v[i], v[i + 1]};
      st.PolygonClicks = 102;
      st.AreaPick = 0;
      return std::string();
    };
  }
  // Whatever is not --tool or --polygon is --shape, the only other option routed here.
  const auto p = numberList(value, ',', 4);
  if (!p) return error = "--shape needs X1,Y1,X2,Y2", Action{};
  return [v = *p](Context& c) {
    runGuarded(c.session, [&] {
      DrawToolShape(c.session, {v[0], v[1]}, {v[2], v[3]}, PenMode::Copy);
    });
    return std::string();
  };
}

Action sizeAction(const std::string& value, std::string& error) {
  const auto p = numberList(value, 'x', 2);
  // Checked here, so a refused size stops the script before anything runs.
  if (!p || !pictureSizeAllowed((*p)[0], (*p)[1])) {
    error = "--size needs WxH, at most 4096 x 3072 pixels in all (a side up to 32767)";
    return {};
  }
  const int w = (*p)[0], h = (*p)[1];
  // Not the Image Size menu's handlers: a script may ask for any size, and each --size starts
  // a fresh picture as a new program would. The state changes as the menu's items change it.
  return [w, h](Context& c) {
    c.session.state.ImageWidth = w;
    c.session.state.ImageHeight = h;
    checkImageSizeItem(c.session);  // any size is fine here: no message for the odd ones
    NewPicture(c.session);
    return std::string();
  };
}

Action colourSetAction(const std::string& option, const std::string& value, std::string& error) {
  const bool sixteen = option == "--colors16";
  const auto n = wholeNumber(value, 1, sixteen ? 5 : 10);
  if (!n) {
    error = option + (sixteen ? " needs 1..5" : " needs 1..10");
    return {};
  }
  std::string handler;
  if (sixteen) {
    // Set n maps straight to item n - 1; the range check above keeps the index in bounds.
    handler = kColourSet16Items[static_cast<std::size_t>(*n - 1)].handlerName;
  } else {
    // The 256-colour items are found by their number; if none matches, handler stays empty and
    // makeHandlerAction decides.
    for (const ColourSetItem& item : kColourSet256Items)
      if (item.number == *n) handler = item.handlerName;
  }
  return makeHandlerAction(handler, error);
}

// Options that set something of the host or the session.
Action settingAction(const std::string& option, const std::string& value, std::string& error) {
  if (option == "--background") {
    const auto colour = colourValue(value);
    if (!colour) return error = "--background needs 0xBBGGRR", Action{};
    // Any colour, not only the menu's: set as the settings file sets it, with the menu's
    // checks following the colour.
    return [c = *colour](Context& ctx) {
      ctx.session.state.BackgroundColor = c;
      FalseColors(ctx.session);
      return std::string();
    };
  }
  if (option == "--clock") {
    const auto t = clockValue(value);
    if (!t) return error = "--clock needs HH:MM:SS.mmm", Action{};
    return [t = *t](Context& c) {
      c.host.pinClock(t);
      return std::string();
    };
  }
  if (option == "--steps" || option == "--threads" || option == "--stop-at-column") {
    const auto n = wholeNumber(value, 0, 2000000000);
    if (!n) return error = option + " needs a whole number", Action{};
    return [option, n = *n](Context& c) {
      // Zero becomes one, so --steps 0 clicks on the first round, as --steps 1 does.
      if (option == "--steps") c.host.stepLimit = std::max<long long>(n, 1);
      if (option == "--threads") fractalState(c.session).threads = static_cast<int>(n);
      if (option == "--stop-at-column") c.host.stopAtColumn = static_cast<int>(n);
      return std::string();
    };
  }
  if (option == "--every-view") {
    // The pattern is tried with view 1 at parse time, so a bad pattern fails before anything runs.
    if (!viewName(value, 1))
      return error = "--every-view needs a file name with one number in it, e.g. view%02d.bmp",
             Action{};
    return [value](Context& c) {
      c.host.everyViewPattern = value;
      return std::string();
    };
  }
  // settingAction is the last stop of the option chain, so this is the error for any option that
  // no builder handles.
  error = "unknown option: " + option;
  return {};
}

// What the clipboard holds: the picture of a BMP file, decoded to 24 bits as the desktop's
// clipboard gives any bitmap.
Action clipboardAction(const std::string& file) {
  // The file is read when the action runs, not at parse time, so an unreadable file fails the
  // script at that point.
  return [file](Context& c) {
    Raster bitmap;
    const BmpReadResult read = readBmp(file, bitmap);
    if (!read.ok) return file + ": " + read.error;
    c.host.clipboard = std::move(bitmap);
    return std::string();
  };
}

// "Family,Size" with optional ",bold", ",italic", ",underline", ",strikeout".
std::optional<Font> fontValue(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find(',', start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // parts always holds at least one element, so parts[0] is valid even for empty text, which then
  // fails as an empty family.
  const auto size = parts.size() >= 2 ? wholeNumber(parts[1], 1, 1000) : std::nullopt;
  if (parts[0].empty() || !size) return std::nullopt;
  Font f;
  f.name = parts[0];
  f.size = static_cast<int>(*size);
  for (std::size_t i = 2; i < parts.size(); ++i) {
    // Each flag word sets its field, and a word given twice just sets it again; an unknown word,
    // or an empty part from a trailing comma, rejects the whole font.
    bool* flag = parts[i] == "bold"        ? &f.bold
                 : parts[i] == "italic"    ? &f.italic
                 : parts[i] == "underline" ? &f.underline
                 : parts[i] == "strikeout" ? &f.strikeOut
                                           : nullptr;
    if (flag == nullptr) return std::nullopt;
    *flag = true;
  }
  return f;
}

// The printer: answers of the print dialog and its page.
Action printerAction(const std::string& option, const std::string& value, std::string& error) {
  if (option == "--print-to") {
    return [file = std::filesystem::path(value)](Context& c) {
      // Queued, so several --print-to answers serve the print dialogs in order.
      c.host.printAnswers.push_back(file);
      return std::string();
    };
  }
  const auto p = numberList(value, 'x', 2);
  if (!p || (*p)[0] < 1 || (*p)[1] < 1 || (*p)[0] > 100000 || (*p)[1] > 100000) {
    error = "--page needs WxH in printer pixels, each 1..100000";
    return {};
  }
  return [page = Size{(*p)[0], (*p)[1]}](Context& c) {
    c.host.printerPage = page;
    return std::string();
  };
}

// Answers for the next dialog or question.
Action answerAction(const std::string& option, const std::string& value, std::string& error) {
  if (option == "--dialog") {
    std::vector<std::filesystem::path> files;
    std::size_t start = 0;
    while (true) {
      const auto end = value.find(';', start);
      // Splits on semicolons: "a.bmp;b.bmp" gives one answer of two files, used by a single
      // dialog.
      files.emplace_back(value.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return [files](Context& c) {
      c.host.dialogAnswers.push_back(files);
      return std::string();
    };
  }
  if (option == "--answer") {
    const auto a = answerValue(value);
    if (!a) return error = "--answer needs yes, no, ok, cancel, yestoall or notoall", Action{};
    return [a = *a](Context& c) {
      c.host.questionAnswers.push_back(a);
      return std::string();
    };
  }
  if (option == "--colour") {
    const auto colour = colourValue(value);
    if (!colour) return error = "--colour needs 0xBBGGRR", Action{};
    return [c = *colour](Context& ctx) {
      ctx.host.colourAnswers.push_back(c);
      return std::string();
    };
  }
  if (option == "--font") {
    const auto font = fontValue(value);
    if (!font) return error = "--font needs FAMILY,SIZE[,bold][,italic]...", Action{};
    return [f = *font](Context& c) {
      c.host.fontAnswers.push_back(f);
      return std::string();
    };
  }
  if (option == "--print-to" || option == "--page") return printerAction(option, value, error);
  if (option == "--clipboard") return clipboardAction(value);
  return settingAction(option, value, error);
}

}  // namespace

Action makeValueAction(const std::string& option, const std::string& value, std::string& error) {
  if (option == "--set") return setAction(value, error);
  if (option == "--drag" || option == "--click") return mouseAction(option, value, error);
  if (option == "--size") return sizeAction(value, error);
  if (option == "--tool" || option == "--polygon" || option == "--shape")
    return shapeAction(option, value, error);
  if (option == "--colors16" || option == "--colors256")
    return colourSetAction(option, value, error);
  // The value of --key is consumed but not used: every key goes through FormKeyDown.
  if (option == "--key") return makeHandlerAction("FormKeyDown", error);
  if (option == "--out") {
    // The folder check and the format choice happen when the action runs, with the picture as it
    // is at that moment.
    return [value](Context& c) { return writePicture(c.session, value); };
  }
  if (option == "--open") {
    Action open = makeHandlerAction("FileOpenClick", error);
    if (!open) return {};
    return [value, open](Context& c) {
      // Pushed to the front so this file answers the dialog FileOpenClick opens, ahead of any
      // --dialog answers queued earlier.
      c.host.dialogAnswers.push_front({value});
      return open(c);
    };
  }
  return answerAction(option, value, error);
}

namespace {

// A memo's lines on one line, each line break written as \n.
std::string memoText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Written as a backslash and an n, so each control stays on one line of the listing.
    if (i > 0) text += "\\n";
    text += lines[i];
  }
  return text;
}

}  // namespace

std::string listRegistry() {
  const Registry& r = programRegistry();
  std::string out = "Handlers:\n";
  for (const HandlerDef& h : r.handlers())
    out += "  " + h.name + "  \"" + h.caption + "\"  (" + h.window + ")\n";
  out += "Controls:\n";
  for (const PageDef& p : r.pages()) {
    for (const ControlDef& c : p.controls) {
      // The default shown depends on the kind: a radio group shows its index, a check box or
      // toggle 0 or 1, a memo its joined lines, and any other control its text.
      std::string value = c.defaultText;
      if (c.kind == ControlKind::RadioGroup) value = std::to_string(c.defaultIndex);
      if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::Toggle)
        value = c.defaultChecked ? "1" : "0";
      if (c.kind == ControlKind::Memo) value = memoText(c.defaultLines);
      out += "  " + c.name + "=" + value + "  (" + p.window + " " + p.name + ")\n";
    }
  }
  return out;
}

}  // namespace vorlane
