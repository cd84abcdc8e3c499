/*
 * Builds the Tools menu and its handlers for starting outside programs. The menu follows the
 * kCompanionPrograms table, with a separator before the second group and a last separator before a
 * Loaded... item. Registration adds a handler for each table entry that has a handler name, which
 * starts that entry's program from its folder. It also adds LoadedProgramClick for the path kept
 * in the settings. Both kinds of handler go through startToolProgram, which checks the file and
 * the desktop link before starting anything.
 */
#include "mainwindow/ToolsMenu.h"

#include <string>
#include <system_error>

#include "core/DesktopLink.h"
#include "core/Session.h"

namespace vorlane {

void startToolProgram(Session& s, const std::filesystem::path& program,
                      const std::filesystem::path& workingFolder, std::string_view shownPath) {
  std::error_code ec;
  // If the check itself fails, `ec` makes it return false, so that case is also reported as not
  // found.
  if (!std::filesystem::is_regular_file(program, ec)) {
    s.host.message("Program not found\r\n" + std::string(shownPath), kProgramCaption);
    return;
  }
  const DesktopLink& desktop = desktopLink(s);
  // The desktop link's start function can be empty. In that case the user is told and nothing is
  // started.
  if (!desktop.startProgram) {
    s.host.message("Starting " + program.string() + " needs the desktop program", kProgramCaption);
    return;
  }
  desktop.startProgram(program, workingFolder);  // a failure to start is not reported
}

namespace {

void LoadedProgramClick(Session& s) {
  const std::string& path = s.state.LoadedProgramPath;
  const std::filesystem::path program(path);
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(program, ec);
  // The full path, so that a bare name never goes looking along the PATH.
  const std::filesystem::path full = ec ? program : absolute;
  // The program's own folder becomes its working folder. The message shows the path as stored in
  // the settings, not the absolute one.
  startToolProgram(s, full, full.parent_path(), path);
}

void startCompanion(Session& s, const CompanionProgram& entry) {
  const std::filesystem::path folder(entry.folder);
  // The folder ends in a separator, so "/usr/bin/" and "gimp" join to "/usr/bin/gimp".
  const std::filesystem::path program = folder / entry.programFile;
  startToolProgram(s, program, folder, program.string());
}

MenuItemDef toolItem(std::string_view name, std::string_view caption, std::string_view handler) {
  MenuItemDef m;
  m.name = name;
  m.caption = caption;
  m.handler = handler;
  return m;
}

}  // namespace

MenuItemDef toolsMenu() {
  MenuItemDef menu = toolItem("Tools1", "&Tools", "");
  // With kSecondCompanionGroup at 6, the separator goes just before the "Fractal Explorers"
  // heading.
  for (std::size_t i = 0; i < std::size(kCompanionPrograms); ++i) {
    const CompanionProgram& entry = kCompanionPrograms[i];
    if (i == kSecondCompanionGroup) menu.items.push_back({.separator = true});
    menu.items.push_back(toolItem(entry.itemName, entry.caption, entry.handlerName));
  }
  menu.items.push_back({.separator = true});
  menu.items.push_back(toolItem("LoadedProgram", "Loaded...", "LoadedProgramClick"));
  return menu;
}

void registerToolsMenu(Registry& r) {
  for (const CompanionProgram& entry : kCompanionPrograms) {
    // The heading entry has no handler name, so it gets no handler.
    if (entry.handlerName.empty()) continue;
    r.addHandler({.name = std::string(entry.handlerName),
                  .caption = std::string(entry.caption),
                  .window = "TMainForm",
                  .run = [&entry](Session& s) { startCompanion(s, entry); }});
  }
  r.addHandler({.name = "LoadedProgramClick",
                .caption = "Loaded...",
                .window = "TMainForm",
                .run = LoadedProgramClick});
}

}  // namespace vorlane
