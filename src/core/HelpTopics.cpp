/*
 * Splits an HTML help file into numbered topics and searches them. parseHelpTopics finds each
 * anchor named topic followed by digits and a closing quote. Each topic starts at the heading that
 * holds its anchor and ends where the next topic starts, or at the last closing body tag. A
 * plain-text title and body are then derived for each topic. readHelpTopics feeds a whole file to
 * it, and searchHelpTopics and findHelpTopic return pointers into the resulting vector, which stay
 * valid while that vector is left unchanged.
 */
#include "core/HelpTopics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vorlane {

namespace {

constexpr std::string_view kAnchor = "<a name=\"topic";

struct Entity {
  std::string_view name;
  std::string_view text;
};

constexpr Entity kEntities[] = {
    {"amp", "&"},    {"lt", "<"},     {"gt", ">"},    {"quot", "\""},  {"apos", "'"},
    {"nbsp", " "},   {"sup2", "²"},   {"sup3", "³"},  {"times", "×"},  {"mdash", "—"},
    {"ndash", "–"},  {"rarr", "→"},   {"larr", "←"},  {"deg", "°"},    {"pi", "π"},
    {"hellip", "…"}, {"middot", "·"}, {"minus", "−"}, {"plusmn", "±"}, {"frac12", "½"},
};

// Writes the code point as UTF-8 in one to four bytes: 0xB2 becomes C2 B2.
void appendCodePoint(std::string& out, unsigned long c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the entity whose name (after '&', before ';') is `name`; false when unknown.
bool decodeEntity(std::string_view name, std::string& out) {
  // Numeric references take up to eight decimal digits, or hex digits after x. strtoul must
  // consume every digit, so "#12a" and "#x" are refused.
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits(name.substr(hex ? 2 : 1));
    if (digits.empty() || digits.size() > 8) return false;
    char* end = nullptr;
    const unsigned long c = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    if (*end != '\0') return false;
    appendCodePoint(out, c);
    return true;
  }
  for (const Entity& e : kEntities) {
    if (e.name == name) {
      out += e.text;
      return true;
    }
  }
  return false;
}

// The markup's text: tags dropped (a block tag counts as a blank), entities decoded, runs
// of white space made one blank.
std::string plainText(std::string_view html) {
  std::string raw;
  for (std::size_t i = 0; i < html.size();) {
    const char c = html[i];
    // Every tag, whatever its name, becomes one blank; a '<' with no later '>' ends the text
    // there.
    if (c == '<') {
      const std::size_t close = html.find('>', i);
      if (close == std::string_view::npos) break;
      raw += ' ';
      i = close + 1;
    } else if (c == '&') {
      const std::size_t semi = html.find(';', i);
      // An entity must close within ten characters of its '&'. Otherwise, or when the entity is
      // unknown, the '&' is kept and the rest is copied as text, so "&foo;" stays as written.
      if (semi != std::string_view::npos && semi - i <= 10 &&
          decodeEntity(html.substr(i + 1, semi - i - 1), raw)) {
        i = semi + 1;
      } else {
        raw += c;
        ++i;
      }
    } else {
      raw += c;
      ++i;
    }
  }
  std::string text;
  for (const char c : raw) {
    const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
    // Leading blanks and repeated blanks are dropped, so " a \n b " becomes "a b" once the
    // trailing blank is removed below.
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The start of the heading that holds the anchor at `anchor`: the last "<h" before it.
std::size_t headingStart(std::string_view html, std::size_t anchor) {
  std::size_t at = anchor;
  // Steps back over "<h" matches that are not headings, such as "<hr" or "<head", until one is
  // followed by a digit from 1 to 6. If there is none, the topic starts at the anchor itself.
  while (at > 0) {
    at = html.rfind("<h", at - 1);
    if (at == std::string_view::npos) return anchor;
    const char next = at + 2 < html.size() ? html[at + 2] : '\0';
    if (next >= '1' && next <= '6') return at;
  }
  return anchor;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::vector<std::string> wordsOf(std::string_view keyword) {
  std::istringstream in(lowered(keyword));
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

}  // namespace

std::vector<HelpTopic> parseHelpTopics(std::string_view html) {
  struct Found {
    std::size_t start;
    int number;
  };
  std::vector<Found> found;
  for (std::size_t at = html.find(kAnchor); at != std::string_view::npos;
       at = html.find(kAnchor, at + 1)) {
    std::size_t digits = at + kAnchor.size();
    int number = 0;
    bool any = false;
    // Reading stops once the number reaches 100000000, which keeps it within int. If more digits
    // follow, the anchor is skipped because the next character is not the closing quote.
    while (digits < html.size() && std::isdigit(static_cast<unsigned char>(html[digits])) &&
           number < 100000000) {
      number = number * 10 + (html[digits++] - '0');
      any = true;
    }
    if (any && digits < html.size() && html[digits] == '"')
      found.push_back({headingStart(html, at), number});
  }
  std::size_t bodyEnd = html.rfind("</body>");
  if (bodyEnd == std::string_view::npos) bodyEnd = html.size();
  std::vector<HelpTopic> topics;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::size_t start = found[i].start;
    // Clamping to start keeps the length from wrapping when the next topic starts no later than
    // this one. When two anchors share a heading, for example, the first topic gets empty html.
    const std::size_t end =
        std::max(start, i + 1 < found.size() ? found[i + 1].start : std::max(bodyEnd, start));
    HelpTopic topic;
    topic.number = found[i].number;
    topic.html = std::string(html.substr(start, end - start));
    // With no closing heading tag, the whole topic becomes the title.
    const std::size_t headingEnd = topic.html.find("</h");
    topic.title = plainText(std::string_view(topic.html).substr(0, headingEnd));
    topic.text = plainText(topic.html);
    topics.push_back(std::move(topic));
  }
  return topics;
}

std::vector<HelpTopic> readHelpTopics(const std::filesystem::path& helpFile) {
  std::ifstream in(helpFile, std::ios::binary);
  // An unreadable file gives no topics rather than an error.
  if (!in) return {};
  const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parseHelpTopics(html);
}

std::vector<const HelpTopic*> searchHelpTopics(const std::vector<HelpTopic>& topics,
                                               std::string_view keyword) {
  // Words are the keyword lowered and split at white space. A topic matches when each word is a
  // substring of its title or its text. Topics with any word in the title come first, and each
  // group keeps file order. An empty keyword matches every topic, all in the second group.
  const std::vector<std::string> words = wordsOf(keyword);
  std::vector<const HelpTopic*> inTitle, inText;
  for (const HelpTopic& topic : topics) {
    const std::string title = lowered(topic.title);
    const std::string text = lowered(topic.text);
    bool all = true, titled = false;
    for (const std::string& w : words) {
      const bool t = title.find(w) != std::string::npos;
      titled = titled || t;
      all = all && (t || text.find(w) != std::string::npos);
    }
    if (all) (titled ? inTitle : inText).push_back(&topic);
  }
  inTitle.insert(inTitle.end(), inText.begin(), inText.end());
  return inTitle;
}

// With repeated numbers the first topic wins; an unknown number gives null.
const HelpTopic* findHelpTopic(const std::vector<HelpTopic>& topics, int number) {
  for (const HelpTopic& topic : topics)
    if (topic.number == number) return &topic;
  return nullptr;
}

}  // namespace vorlane
