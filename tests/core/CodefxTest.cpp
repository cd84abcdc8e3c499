/*
 * Checks that Codefx stays silent when the error position is 0, and otherwise sends the host
 * exactly one message, under the program caption, holding the position and the text on separate
 * lines.
 */
#include "core/Codefx.h"

#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/Session.h"
#include "support/TestHost.h"
#include "support/TestRegistry.h"

namespace vorlane {
namespace {

TEST(CodefxTest, ReportsOnlyABadPosition) {
  testing::TestHost host;
  Session s(host, testing::registryOf<>());
  Codefx(s, "12.5", 0);
  EXPECT_TRUE(host.messages.empty());

  // textToReal stops on the 'a' of "12a4", so position 3 appears in the message.
  const auto converted = textToReal("12a4");
  Codefx(s, "12a4", converted.errorPos);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Error in File data Number: \r\n3\r\n12a4");
  EXPECT_EQ(host.messages[0].caption, kProgramCaption);
}

}  // namespace
}  // namespace vorlane
