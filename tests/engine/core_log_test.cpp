/*
 * Sends sample messages through Log::Warn into a capturing sink and compares what arrives with the
 * expected escaped text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace eng;

TEST(Log, ControlBytesInAMessageAreEscaped) {
  struct Case {
    std::string in, out;
  };
  // The nul sample passes its length, 8, because a bare literal would end at the nul.
  const Case cases[] = {
      {"plain level name", "plain level name"},
      {"Niveau \xc3\xa9t\xc3\xa9", "Niveau \xc3\xa9t\xc3\xa9"},  // UTF-8 stays as it is
      {"two\nlines", "two\\x0alines"},
      {"fake\r[error] line", "fake\\x0d[error] line"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("nul\0tail", 8), "nul\\x00tail"},
      {"del\x7f", "del\\x7f"},
  };
  std::vector<std::string> got;
  auto old = Log::SetSink([&](LogLevel, const std::string& m) { got.push_back(m); });
  for (const Case& c : cases) Log::Warn("level '", c.in, "'");
  // Restored before the ASSERT, whose early return would otherwise leave a sink with a dangling
  // reference to got.
  Log::SetSink(old);
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], "level '" + cases[i].out + "'");
}
