/*
 * Turns a frame count and a time handed in by the caller into terminal text, reading no clock and
 * writing nothing itself; Update notes that a line was shown, and Clear gives text only after
 * that.
 */
#include "ProgressLine.h"

#include <cstdio>

namespace {

constexpr auto FirstAfter = std::chrono::milliseconds(500);
constexpr auto Every = std::chrono::milliseconds(250);
// Back to the line's start, and erase to its end (VT100, every terminal).
constexpr const char* LineStart = "\r";
constexpr const char* EraseToEnd = "\x1b[K";

}  // namespace

std::string TProgressLine::Update(int done, TClock::time_point now) {
  if (done <= 0 || now - FStart < FirstAfter) return "";
  if (FShown && now - FLastShown < Every) return "";
  FShown = true;
  FLastShown = now;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - FStart);
  // The frames left are taken to cost the mean of those done: 30 of 120 after 3000 ms gives 3000 *
  // 90 / 30 = 9000 ms. The first check keeps done above zero for this division.
  const auto left = elapsed * (FFrames - done) / done;
  return std::string(LineStart) + "vorn-render: frame " + std::to_string(done) + " of " + std::to_string(FFrames) +
         ", " + FormatDuration(std::chrono::ceil<std::chrono::seconds>(left)) + " left" + EraseToEnd;
}

std::string TProgressLine::Clear() const { return FShown ? std::string(LineStart) + EraseToEnd : std::string(); }

std::string TProgressLine::FormatDuration(std::chrono::seconds left) {
  const long long s = left.count();
  char text[48];
  if (s < 60)
    std::snprintf(text, sizeof text, "%lld s", s);
  else if (s < 3600)
    std::snprintf(text, sizeof text, "%lld min %02lld s", s / 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%lld h %02lld min", s / 3600, s / 60 % 60);
  return text;
}
