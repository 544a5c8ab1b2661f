// The viewer left running: one full cycle of the orbit's plane (14,400 ticks)
// for each solid in turn, drawn headless into one surface as the window's
// timer draws it, with the outline modes, fill patterns, projections, axes,
// colours and point looked at switched at even intervals along each cycle.
// No tick may raise an error, and the process's memory after each cycle must
// equal that after the first hundred ticks.
//
// vorn_soak_tests TICKS runs TICKS ticks per solid instead of the full cycle
// (the short form everyday tests use); the figures go to stdout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "FrameTestUtil.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

constexpr int FullCycleTicks = 14400;  // 120 ticks a circle, 120 circles until the plane is back
int TicksPerSolid = FullCycleTicks;

// Settings switch this many times along each solid's cycle: enough that
// every outline mix, fill pattern and projection comes round on every solid.
constexpr int Stages = 24;
constexpr int WarmUpTicks = 4 * Stages;
constexpr int FirstReadingTicks = 100;

struct TMemory {
  long Resident = 0;  // pages, as /proc/self/statm gives them
  long Shared = 0;    // of those, pages backed by files (the program's code among them)
  long Private() const { return Resident - Shared; }
};

// Read with plain system calls into a buffer on the stack: a stream would
// allocate, and under the address sanitizer freed memory is not reused, so
// the reading itself would grow the process.
TMemory ReadMemory() {
  char text[128] = {};
  const int fd = ::open("/proc/self/statm", O_RDONLY);
  if (fd >= 0) {
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n < 0) text[0] = '\0';
  }
  long size = 0;
  TMemory m;
  if (std::sscanf(text, "%ld %ld %ld", &size, &m.Resident, &m.Shared) != 3) m = {};
  return m;
}

// The settings of stage k: the outline sets 1..7 (every mix of regular,
// truncated and midpoint), fills none, diagonal cross and cross, parallel
// and perspective, axes on and off, the six colours and a point looked at
// that wanders inside the controls' range.
void ApplyStage(int k, TFrameFixture& t) {
  using enum TShapeMode;
  const int modes = 1 + k % 7;
  t.View.ShapeModes = {};
  if (modes & 1) t.View.ShapeModes.Include(Regular);
  if (modes & 2) t.View.ShapeModes.Include(Truncated);
  if (modes & 4) t.View.ShapeModes.Include(Midpoint);
  t.View.PaintNo = static_cast<std::uint8_t>(k % 3);
  k % 2 ? t.Image.UsePerspective() : t.Image.UseParallel();
  t.View.AxisOn = (k / 2) % 2 == 1;
  t.View.ColorNo = static_cast<std::uint8_t>(1 + k % 6);
  const double w = 0.25 * k;
  t.View.LookAt = {std::round(100 * std::sin(w)) / 100, std::round(50 * std::cos(3 * w)) / 100, k % 4 == 3 ? -1.0 : 0.0};
}

TEST(Soak, FullOrbitCycleOfEverySolid) {
  TFrameFixture t;  // the window's surface: 525 x 500, origin at the centre, zoom 4
  const int stageTicks = std::max(1, TicksPerSolid / Stages);
  // Figures are kept here and reported at the end, so that nothing is
  // allocated or printed between the readings.
  TMemory base, after[SolidCount];
  ReadMemory();  // the first reading pages in the code that reads
  int tick = 0;

  for (int solid = 1; solid <= SolidCount; ++solid) {
    t.SelectSolid(solid);
    const int lon = t.View.OrbitLon;
    for (int i = 0; i < TicksPerSolid; ++i, ++tick) {
      // The first hundred ticks run through every stage once, four ticks
      // each, so that by the first reading every setting has been drawn.
      if (tick < WarmUpTicks && tick % 4 == 0)
        ApplyStage(tick / 4, t);
      else if (tick >= WarmUpTicks && i % stageTicks == 0)
        ApplyStage(i / stageTicks + solid, t);
      try {
        StepOrbit(t.View, t.Image);
      } catch (const ERunError& e) {
        FAIL() << "solid " << solid << ", tick " << i << " (orbit " << t.View.OrbitLat << ", " << t.View.OrbitLon
               << "): " << e.what();
      }
      if (tick + 1 == FirstReadingTicks) base = ReadMemory();
    }
    after[solid - 1] = ReadMemory();
    if (TicksPerSolid == FullCycleTicks) {
      EXPECT_EQ(t.View.OrbitLon, lon) << "a full cycle brings the orbit's plane back, solid " << solid;
    }
    // The picture really shows the solid: something besides the black clear.
    EXPECT_LT(t.Count(clBlack), t.Image.Width() * t.Image.Height()) << "solid " << solid;
  }
  std::printf("%d ticks (%d per solid)\n", tick, TicksPerSolid);
  const long kib = ::sysconf(_SC_PAGESIZE) / 1024;
  std::printf("after the first 100 ticks: resident %ld pages (%ld KiB), of them file-backed %ld, private %ld\n",
              base.Resident, base.Resident * kib, base.Shared, base.Private());
  for (int solid = 1; solid <= SolidCount; ++solid) {
    const TMemory& now = after[solid - 1];
    std::printf("after solid %d: resident %ld pages (%ld KiB), of them file-backed %ld, private %ld\n", solid,
                now.Resident, now.Resident * kib, now.Shared, now.Private());
    // Frames allocate nothing and every setting has run by the first
    // reading, so the process's pages stay as they were after the first
    // hundred ticks. Two pages of slack: a later orbit position may run a
    // deeper call chain and first touch one more page of stack (and, under
    // the sanitizer, of its shadow). The private pages (heap, stack, shadow)
    // are compared on their own too, so that new code paged in from the
    // program file cannot hide a heap that grows.
    EXPECT_LE(now.Resident, base.Resident + 2) << "solid " << solid;
    EXPECT_LE(now.Private(), base.Private() + 2) << "solid " << solid;
    EXPECT_GE(now.Private(), base.Private() - 2) << "solid " << solid;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) TicksPerSolid = std::atoi(argv[1]);
  if (TicksPerSolid < FirstReadingTicks) {
    std::fprintf(stderr, "usage: vorn_soak_tests [TICKS_PER_SOLID >= 100] (default %d)\n", FullCycleTicks);
    return 2;
  }
  return RUN_ALL_TESTS();
}
