// The guide that ships beside the program: a topic behind every help context the windows and
// pages open, and a search that finds them.
#include <gtest/gtest.h>

#include <set>

#include "core/HelpTopics.h"
#include "core/Registry.h"
#include "program/ProgramRegistry.h"

namespace vorlane {
namespace {

// Parses the help file on the first call only; every later call and every test shares that one
// topic list, read from the resource folder under the help file's name.
const std::vector<HelpTopic>& guide() {
  static const std::vector<HelpTopic> topics =
      readHelpTopics(std::filesystem::path(VORLANE_RESOURCE_DIR) / kHelpFileName);
  return topics;
}

TEST(HelpFile, EveryHelpContextHasATopic) {
  ASSERT_FALSE(guide().empty());
  // Contexts come from the window table plus each page whose helpTopic is above zero, since pages
  // at zero or below open no help; the set drops duplicates, so a context that lacks a topic is
  // reported once.
  std::set<int> contexts(std::begin(kWindowHelpTopics), std::end(kWindowHelpTopics));
  for (const PageDef& page : programRegistry().pages())
    if (page.helpTopic > 0) contexts.insert(page.helpTopic);
  for (int context : contexts) EXPECT_NE(findHelpTopic(guide(), context), nullptr) << context;
}

TEST(HelpFile, TopicsAreNumberedOnceAndTitled) {
  std::set<int> seen;
  for (const HelpTopic& topic : guide()) {
    // insert's second member is false when the number was already in the set, so a repeated topic
    // number fails and names that number.
    EXPECT_TRUE(seen.insert(topic.number).second) << topic.number;
    EXPECT_FALSE(topic.title.empty()) << topic.number;
  }
}

TEST(HelpFile, SearchFindsTopicsByWordsOfTheirText) {
  const std::pair<const char*, int> cases[] = {
      {"Boxer", 1000}, {"F_MANSET000.BMP", 30}, {"FRACTALS.KVZ", 500}, {"axiom", 3100}};
  for (const auto& [word, topic] : cases) {
    bool found = false;
    // A case passes when any result carries the expected number; other hits do not matter, and the
    // file names among the words must be found as written, dots and underscores included.
    for (const HelpTopic* t : searchHelpTopics(guide(), word)) found = found || t->number == topic;
    EXPECT_TRUE(found) << word << " in " << topic;
  }
}

TEST(HelpFile, EveryPictureOfATopicShipsWithIt) {
  const std::string_view src = "<img src=\"";
  int pictures = 0;
  for (const HelpTopic& topic : guide()) {
    for (std::size_t at = topic.html.find(src); at != std::string::npos;
         at = topic.html.find(src, at + 1)) {
      const std::size_t start = at + src.size();
      // The name runs from just after the prefix to the next double quote, so `<img src="a.bmp">`
      // gives "a.bmp", which is then looked for in the resource folder.
      const std::string file = topic.html.substr(start, topic.html.find('"', start) - start);
      EXPECT_TRUE(
          std::filesystem::is_regular_file(std::filesystem::path(VORLANE_RESOURCE_DIR) / file))
          << file << " in " << topic.number;
      ++pictures;
    }
  }
  // Without this, a guide whose pictures the scan never found would pass unchecked.
  EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace vorlane
