#pragma once

#include <filesystem>
#include <string_view>

#include "core/Registry.h"

namespace vorlane {

struct Session;

// A companion program of the Tools menu: its item, the folder it is installed in (with a
// trailing separator) and its program file. An entry without a handler is a disabled heading.
struct CompanionProgram {
  std::string_view itemName;
  std::string_view caption;
  std::string_view handlerName;
  std::string_view folder;
  std::string_view programFile;
};

inline constexpr CompanionProgram kCompanionPrograms[] = {
    {"ToolGimp", "&GIMP Image Editor", "ToolGimpClick", "/usr/bin/", "gimp"},
    {"ToolKrita", "&Krita Painting", "ToolKritaClick", "/usr/bin/", "krita"},
    {"ToolInkscape", "&Inkscape Drawing", "ToolInkscapeClick", "/usr/bin/", "inkscape"},
    {"ToolEog", "&Eye of GNOME Viewer", "ToolEogClick", "/usr/bin/", "eog"},
    {"ToolGthumb", "g&Thumb Picture Browser", "ToolGthumbClick", "/usr/bin/", "gthumb"},
    {"ToolDisplay", "Image&Magick Display", "ToolDisplayClick", "/usr/bin/", "display"},
    {"ToolExplorers", "Fractal Explorers", "", "", ""},
    {"ToolXaos", "&XaoS", "ToolXaosClick", "/usr/bin/", "xaos"},
    {"ToolGnofract", "Gnofract &4D", "ToolGnofractClick", "/usr/bin/", "gnofract4d"},
    {"ToolMandelbulber", "Mandel&bulber", "ToolMandelbulberClick", "/usr/bin/", "mandelbulber2"},
};
// The second group begins with this entry.
inline constexpr std::size_t kSecondCompanionGroup = 6;

// Starts `program` with `workingFolder` as its working folder when the file exists; otherwise
// tells "Program not found" followed by `shownPath`.
void startToolProgram(Session& s, const std::filesystem::path& program,
                      const std::filesystem::path& workingFolder, std::string_view shownPath);

MenuItemDef toolsMenu();
void registerToolsMenu(Registry& r);

}  // namespace vorlane
