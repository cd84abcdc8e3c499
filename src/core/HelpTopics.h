#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

// The help file is HTML: each topic begins with a heading holding the anchor
// <a name="topic<number>"></a> and runs to the next topic's heading.
struct HelpTopic {
  int number = 0;
  std::string title;  // the heading's text
  std::string html;   // the topic's markup, heading included
  std::string text;   // the markup without tags, entities decoded, blanks collapsed
};

inline constexpr const char* kHelpFileName = "FRACTAL.HLP";
// The topic on using the help viewer ("&How to Use Help...").
inline constexpr int kHowToUseHelpTopic = 9000;
// The topics the windows open beside those of their pages: contents (and the resize dialog),
// about box, tool bar, picture, preferences, panels, Fractals window, drawing style palette,
// 3D window, using help.
inline constexpr int kWindowHelpTopics[] = {0,   222,  300,  400,  500,
                                            600, 1000, 2525, 4000, kHowToUseHelpTopic};

std::vector<HelpTopic> parseHelpTopics(std::string_view html);
// Empty when the file cannot be read.
std::vector<HelpTopic> readHelpTopics(const std::filesystem::path& helpFile);

// The topics holding every word of `keyword` (case-insensitive, as a part of a word of the
// title or the text): those with a word in the title first, then in file order. An empty
// keyword finds every topic.
std::vector<const HelpTopic*> searchHelpTopics(const std::vector<HelpTopic>& topics,
                                               std::string_view keyword);

const HelpTopic* findHelpTopic(const std::vector<HelpTopic>& topics, int number);

}  // namespace vorlane
