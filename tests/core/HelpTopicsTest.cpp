// The help file's topics: where each begins and ends, their text, and the keyword search.
#include "core/HelpTopics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlane {
namespace {

// Three topics, numbered by their anchors 0, 1100 and 2900, sit under h1 and h2 headings. The
// middle heading carries an attribute, and the text holds named and numeric entities that must be
// decoded.
constexpr const char* kGuide = R"(<html><body>
<h1><a name="topic0"></a>Contents</h1>
<p>Start with the <a href="#topic1100">Mandelbrot</a> page.</p>
<h2 class="x"><a name="topic1100"></a>Mandelbrot &amp; Julia</h2>
<p>Drag a box with the Boxer; z&sup2; + c &#8594; escape.</p>
<h2><a name="topic2900"></a>Mountains</h2>
<p>Sixteen waves make the <b>landscape</b>. Julia is not here.</p>
</body></html>)";

std::vector<int> numbersOf(const std::vector<const HelpTopic*>& found) {
  std::vector<int> numbers;
  for (const HelpTopic* t : found) numbers.push_back(t->number);
  return numbers;
}

TEST(HelpTopics, EachTopicRunsFromItsHeadingToTheNext) {
  const std::vector<HelpTopic> topics = parseHelpTopics(kGuide);
  ASSERT_EQ(topics.size(), 3u);
  EXPECT_EQ(topics[0].number, 0);
  EXPECT_EQ(topics[0].title, "Contents");
  // A topic's html starts at its heading tag, attributes included, and the last topic stops before
  // the closing body tag.
  EXPECT_TRUE(topics[1].html.starts_with("<h2 class=\"x\">"));
  EXPECT_EQ(topics[1].title, "Mandelbrot & Julia");
  // The text is the title followed by the paragraph, with tags removed, entities decoded and the
  // line break between them turned into one space.
  EXPECT_EQ(topics[1].text, "Mandelbrot & Julia Drag a box with the Boxer; z² + c → escape.");
  EXPECT_EQ(topics[2].html.find("</body>"), std::string::npos);
  EXPECT_NE(topics[2].html.find("Julia is not here."), std::string::npos);
  // findHelpTopic returns a pointer into the vector itself, or nullptr for an unknown number.
  EXPECT_EQ(findHelpTopic(topics, 2900), &topics[2]);
  EXPECT_EQ(findHelpTopic(topics, 7), nullptr);
}

TEST(HelpTopics, SearchFindsTopicsByWordsOfTitleAndText) {
  const std::vector<HelpTopic> topics = parseHelpTopics(kGuide);
  struct Case {
    const char* keyword;
    std::vector<int> found;
  };
  const Case cases[] = {
      {"landscape", {2900}},    // a word of the text only
      {"BOXER", {1100}},        // case does not matter
      {"julia", {1100, 2900}},  // the title's topic first
      {"box drag", {1100}},     // every word, in any order
      {"box landscape", {}},    // never in one topic together
      {"", {0, 1100, 2900}},    // an empty keyword lists everything
      {"   ", {0, 1100, 2900}}, {"nowhere", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbersOf(searchHelpTopics(topics, c.keyword)), c.found) << c.keyword;
}

TEST(HelpTopics, BrokenMarkupGivesWhatItCanAndNeverFails) {
  const char* inputs[] = {
      "",
      "<a name=\"topic",
      "<a name=\"topicX\"></a>",
      "<a name=\"topic99999999999999\">",
      "<h1><a name=\"topic5\"></a>Open heading &amp",
      "<p>&#99999999999; &#x; &bogus; <unclosed",
      "</body><h1><a name=\"topic6\"></a>After</h1>",
  };
  // The inputs are cut off inside an anchor, carry a non-numeric or over-long topic number, leave
  // a heading open, or hold broken entities and tags. Parsing must return for each rather than
  // throw.
  for (const char* input : inputs) EXPECT_NO_THROW(parseHelpTopics(input)) << input;
  const std::vector<HelpTopic> open = parseHelpTopics(inputs[4]);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].number, 5);
  // With the heading never closed, the title runs to the end of the input, and an entity without
  // its semicolon stays as written.
  EXPECT_EQ(open[0].title, "Open heading &amp");
  // A heading after the closing body tag still makes a topic.
  EXPECT_EQ(parseHelpTopics(inputs[6]).size(), 1u);
}

TEST(HelpTopics, AMissingFileHasNoTopics) {
  // An unreadable file gives an empty list instead of an error.
  EXPECT_TRUE(readHelpTopics("/nonexistent/FRACTAL.HLP").empty());
}

}  // namespace
}  // namespace vorlane
