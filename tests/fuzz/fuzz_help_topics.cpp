// Feeds arbitrary help files to the help viewer's reader, then searches the topics for a word
// of the file: every topic found is one of those read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "core/HelpTopics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vorlane;
  const fuzz::fs::path file = fuzz::runFolder("help-topics") / kHelpFileName;
  fuzz::writeBytes(file, data, size);
  const std::vector<HelpTopic> topics = readHelpTopics(file);
  const std::string keyword(reinterpret_cast<const char*>(data), size < 8 ? size : 8);
  for (const HelpTopic* found : searchHelpTopics(topics, keyword))
    if (found < topics.data() || found >= topics.data() + topics.size()) std::abort();
  for (const HelpTopic& topic : topics)
    if (findHelpTopic(topics, topic.number) == nullptr) std::abort();
  return 0;
}
