// vorn-render's progress line on a terminal.
#include <gtest/gtest.h>

#include <chrono>

#include "ProgressLine.h"

namespace {

// The progress line: nothing for short runs, then at most four updates a
// second, each with the frame and the time left.
TEST(RenderProgress, ShowsFrameAndTimeLeftAFewTimesASecond) {
  using namespace std::chrono_literals;
  const TProgressLine::TClock::time_point start{};
  TProgressLine line(120, start);
  EXPECT_EQ(line.Clear(), "");
  EXPECT_EQ(line.Update(10, start + 400ms), "");  // a short run shows nothing
  EXPECT_EQ(line.Update(12, start + 600ms), "\rvorn-render: frame 12 of 120, 6 s left\x1b[K");
  EXPECT_EQ(line.Update(13, start + 700ms), "");  // too soon after the last
  EXPECT_EQ(line.Update(17, start + 849ms), "");
  EXPECT_EQ(line.Update(17, start + 850ms), "\rvorn-render: frame 17 of 120, 6 s left\x1b[K");
  EXPECT_EQ(line.Update(119, start + 60s), "\rvorn-render: frame 119 of 120, 1 s left\x1b[K");
  EXPECT_EQ(line.Clear(), "\r\x1b[K");
  const struct {
    long long Seconds;
    const char* Text;
  } rows[] = {{0, "0 s"}, {59, "59 s"}, {60, "1 min 00 s"}, {3599, "59 min 59 s"}, {3600, "1 h 00 min"},
              {86399, "23 h 59 min"}};
  for (const auto& r : rows) EXPECT_EQ(TProgressLine::FormatDuration(std::chrono::seconds(r.Seconds)), r.Text);
}

}  // namespace
