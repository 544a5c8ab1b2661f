// The progress of a long run for a terminal: "frame 37 of 120, 3 s left",
// rewritten in place on one line, at most four times a second and only once
// the run has taken half a second, so that short runs show nothing. The
// caller decides whether there is a terminal; this only makes the text.
#pragma once

#include <chrono>
#include <string>

class TProgressLine {
public:
  using TClock = std::chrono::steady_clock;

  TProgressLine(int frames, TClock::time_point start) : FFrames(frames), FStart(start) {}

  // What to write after `done` frames at `now`: the line to show, or empty
  // when nothing is due yet.
  std::string Update(int done, TClock::time_point now);
  // What clears the line again, or empty when none was shown.
  std::string Clear() const;

  // "3 s", "2 min 05 s", "1 h 02 min".
  static std::string FormatDuration(std::chrono::seconds left);

private:
  int FFrames;
  TClock::time_point FStart;
  TClock::time_point FLastShown{};
  bool FShown = false;
};
