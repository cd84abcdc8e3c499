// Feeds arbitrary files to the loaders of the "Tree & D Fern" page, as a tree file (".vlt")
// and as a fern or dragon file (".vlf", ".vld"): a file is taken whole or reported once and
// changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/TestHost.h"
#include "../support/TestRegistry.h"
#include "FuzzFiles.h"
#include "colours/VistaColours.h"
#include "core/Session.h"
#include "ifs/IteratedFunctionSystems.h"
#include "ifs/TreeDFernPage.h"
#include "ifs/TreeFernFiles.h"

namespace {

using namespace vorlane;

std::vector<std::string> editTexts(const Session& s) {
  std::vector<std::string> texts;
  for (const char* edit : tree_page::kTreeEdits) texts.push_back(s.controls.text(edit));
  for (const char* edit : tree_page::kFernEdits) texts.push_back(s.controls.text(edit));
  return texts;
}

void load(const fuzz::fs::path& file, bool (*loader)(Session&, const fuzz::fs::path&)) {
  testing::TestHost host;
  Session s(host, testing::registryOf<registerIteratedFunctionSystems, registerVistaColours>());
  const std::vector<std::string> before = editTexts(s);
  const Colour v1 = s.state.V1Color;
  if (loader(s, file)) return;
  if (editTexts(s) != before || s.state.V1Color != v1 || host.messages.size() != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::fs::path& folder = fuzz::runFolder("tree-fern-files");
  fuzz::writeBytes(folder / "T.vlt", data, size);
  fuzz::writeBytes(folder / "F.vlf", data, size);
  load(folder / "T.vlt", DoTreeLoader);
  load(folder / "F.vlf", DoFernLoader);
  return 0;
}
