// Hatch fills stay on their faces: over whole orbit circles of every solid,
// in both projections and with both hatches, every pixel a fill leaves in
// the picture lies at or next to a filled face's projected outline; and the
// frames in which no fill ran out look exactly as they did when they were
// recorded (tests/data/hatch-sweeps.txt; VORN_WRITE_SWEEPS=FILE records the
// pictures as they are now).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FrameTestUtil.h"
#include "SolidTables.h"

namespace {

using TOutline = std::vector<TPoint>;

// Whether the square of half side r about (x, y) meets the convex polygon:
// no separating axis among the square's two and the polygon's edge normals.
bool SquareMeetsPolygon(const TOutline& poly, double x, double y, double r) {
  const auto separated = [&](double nx, double ny) {
    double lo = INFINITY, hi = -INFINITY;
    for (const TPoint& p : poly) {
      const double v = nx * p.X + ny * p.Y;
      lo = std::min(lo, v), hi = std::max(hi, v);
    }
    const double c = nx * x + ny * y, e = r * (std::fabs(nx) + std::fabs(ny));
    return c + e < lo || c - e > hi;
  };
  if (separated(1, 0) || separated(0, 1)) return false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const TPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    if ((a.X != b.X || a.Y != b.Y) && separated(-double(b.Y - a.Y), double(b.X - a.X))) return false;
  }
  return true;
}

// The projected outlines of the faces the frame just drawn filled: front
// faces strictly, except the first.
std::vector<TOutline> FilledFaces(const TFrameFixture& t) {
  std::vector<TOutline> faces;
  const int n = FaceCorners(t.View.SolidNo);
  const TPoint3D& eye = t.View.EyePos;
  const TPoint3D& at = t.View.LookAt;
  int f = t.View.FaceStart;
  for (int face = 0; face < SolidFaces(t.View.SolidNo); ++face, f += n) {
    TPoint3D c;
    TOutline outline;
    for (int j = 1; j <= n; ++j) {
      const TPoint3D& v = Vertices(FaceList(f + j));
      c = {c.X + v.X, c.Y + v.Y, c.Z + v.Z};
      outline.push_back(t.PixelOf(v.X, v.Y, v.Z));
    }
    const double d = (eye.X - at.X) * c.X + (eye.Y - at.Y) * c.Y + (eye.Z - at.Z) * c.Z;
    if (f != t.View.FaceStart && d > 0) faces.push_back(outline);
  }
  return faces;
}

// Pixels that differ between two pictures of one size.
std::vector<TPoint> Differences(TCanvas& a, TCanvas& b) {
  std::vector<TPoint> out;
  for (std::int32_t y = 0; y < a.Height(); ++y)
    for (std::int32_t x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) out.push_back({x, y});
  return out;
}

void HashPicture(TCanvas& c, std::uint64_t& h) {  // FNV-1a over the colours
  for (std::int32_t y = 0; y < c.Height(); ++y)
    for (std::int32_t x = 0; x < c.Width(); ++x) {
      const TColor p = c.Pixel(x, y);
      for (int k = 0; k < 3; ++k) h = (h ^ ((p >> (8 * k)) & 0xFFu)) * 0x100000001b3ull;
    }
}

struct TSweep {
  int SolidNo;
  bool Perspective;
  int PaintNo;
  int Lon;
  std::string Key() const {
    std::ostringstream s;
    s << SolidNo << ' ' << (Perspective ? "perspective" : "parallel") << ' '
      << (PaintNo == 1 ? "diagcross" : "cross") << ' ' << Lon;
    return s.str();
  }
};

// A sweep as recorded: a hash of its frames but those left out, and the
// orbit angles (OrbitLat) of the frames left out: those in which a fill ran
// out when the sweep was recorded.
struct TSweepRecord {
  std::uint64_t Hash = 0xcbf29ce484222325ull;
  std::vector<int> LeftOut;
};

struct TSweepResult {
  TSweepRecord Record;
  std::vector<int> Escaped;  // OrbitLat of each frame with a fill pixel away from its face
};

// One circle of the orbit (120 ticks) from lat 0 at the given lon, with the
// regular outline, on a picture just large enough for the solid in either
// projection. A second surface draws the same frames without fills;
// both start with the hatch brush, so that the dotted lines' gaps are left
// alike, and what differs is what the fills left.
TSweepResult RunSweep(const TSweep& s, const std::vector<int>& leaveOut) {
  TFrameFixture filled(241, 241), bare(241, 241);
  for (TFrameFixture* t : {&filled, &bare}) {
    t->SelectSolid(s.SolidNo);
    t->View.OrbitLat = 0;
    t->View.OrbitLon = s.Lon;
    if (s.Perspective) t->Image.UsePerspective();
    t->Image.SetBrushStyle(s.PaintNo == 1 ? TBrushStyle::DiagCross : TBrushStyle::Cross);
  }
  filled.View.PaintNo = static_cast<std::uint8_t>(s.PaintNo);
  TSweepResult result;
  for (int tick = 0; tick < 120; ++tick) {
    StepOrbit(filled.View, filled.Image);
    StepOrbit(bare.View, bare.Image);
    const std::vector<TOutline> faces = FilledFaces(filled);
    const std::vector<TPoint> hatched = Differences(filled.Image.Canvas(), bare.Image.Canvas());
    const bool escaped = std::any_of(hatched.begin(), hatched.end(), [&](TPoint p) {
      return std::none_of(faces.begin(), faces.end(), [&](const TOutline& f) { return SquareMeetsPolygon(f, p.X, p.Y, 3); });
    });
    const int lat = filled.View.OrbitLat;
    if (escaped) result.Escaped.push_back(lat);
    if (std::find(leaveOut.begin(), leaveOut.end(), lat) != leaveOut.end())
      result.Record.LeftOut.push_back(lat);
    else
      HashPicture(filled.Image.Canvas(), result.Record.Hash);
  }
  return result;
}

std::vector<TSweep> SweepsOf(int SolidNo) {
  std::vector<TSweep> sweeps;
  for (const bool perspective : {false, true})
    for (const int paint : {1, 2})
      for (const int lon : {60, 117}) sweeps.push_back({SolidNo, perspective, paint, lon});
  return sweeps;
}

std::map<std::string, TSweepRecord> RecordedSweeps() {
  std::map<std::string, TSweepRecord> recorded;
  std::ifstream in(VORN_TEST_DATA "/hatch-sweeps.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string solid, projection, hatch, lon, hash;
    s >> solid >> projection >> hatch >> lon >> hash;
    TSweepRecord& r = recorded[solid + ' ' + projection + ' ' + hatch + ' ' + lon];
    r.Hash = std::stoull(hash, nullptr, 16);
    for (int lat = 0; s >> lat;) r.LeftOut.push_back(lat);
  }
  return recorded;
}

class HatchFill : public ::testing::TestWithParam<int> {};

TEST_P(HatchFill, StaysOnItsFaceAndOtherwiseDrawsAsBefore) {
  const auto recorded = RecordedSweeps();
  const char* write = std::getenv("VORN_WRITE_SWEEPS");
  for (const TSweep& s : SweepsOf(GetParam())) {
    if (write != nullptr) {
      // Frames in which a fill runs out now are left out of the record.
      const TSweepResult probe = RunSweep(s, {});
      const TSweepResult r = RunSweep(s, probe.Escaped);
      if (FILE* out = std::fopen(write, "a")) {
        std::fprintf(out, "%s %016llx", s.Key().c_str(), static_cast<unsigned long long>(r.Record.Hash));
        for (const int lat : r.Record.LeftOut) std::fprintf(out, " %d", lat);
        std::fprintf(out, "\n");
        std::fclose(out);
      }
      continue;
    }
    const auto it = recorded.find(s.Key());
    ASSERT_NE(it, recorded.end()) << s.Key() << " is not recorded";
    const TSweepResult r = RunSweep(s, it->second.LeftOut);
    EXPECT_TRUE(r.Escaped.empty()) << s.Key() << ": a fill left its face at lat " << r.Escaped.front();
    EXPECT_EQ(r.Record.Hash, it->second.Hash) << s.Key() << ": frames whose fills kept to their faces changed";
  }
}

INSTANTIATE_TEST_SUITE_P(EverySolid, HatchFill, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
