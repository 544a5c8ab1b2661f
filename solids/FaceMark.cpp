#include "FaceMark.h"

#include <array>
#include <cstdint>

namespace {

struct TMarkPoint {
  double U, V;
};

// Points 1..31 in face coordinates: u along the first edge, v towards it,
// both in apothems.
constexpr TMarkPoint MarkPoints[31] = {
    {-0.5, 0.4}, {-0.6, 0.3}, {-0.6, 0.1}, {-0.5, 0.0}, {-0.4, 0.0}, {-0.3, 0.1}, {-0.3, 0.3}, {-0.4, 0.4},
    {-0.5, 0.2}, {-0.4, 0.1}, {-0.2, 0.1}, {0.4, 0.4},   {0.3, 0.3},  {0.3, 0.1},  {0.4, 0.0},  {0.5, 0.0},
    {0.6, 0.1},  {0.6, 0.3},  {0.5, 0.4},  {0.4, 0.2},   {0.5, 0.1},  {0.7, 0.1},  {-0.3, 0.7}, {0.3, 0.7},
    {0.0, 0.4},  {0.0, -0.1}, {0.0, -0.3}, {-0.2, -0.5}, {-0.3, -0.6}, {0.2, -0.5}, {0.3, -0.6},
};

struct TMarkStroke {
  std::uint8_t Pen;    // 0: move to the point; otherwise a line to it
  std::uint8_t Point;  // 1..31
};

constexpr TMarkStroke MarkStrokes[36] = {
    // an octagon through 1..8 closed at 1, continued through 9, 10, 11; its mirror 12..22
    {0, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 1}, {2, 9}, {2, 10}, {2, 11},
    {0, 12}, {4, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {4, 12}, {4, 20}, {4, 21}, {4, 22},
    // from 23 down to 25, up to 24, back to 25, down to 26
    {0, 23}, {1, 25}, {1, 24}, {1, 25}, {1, 26},
    // from 29 up through 28 to 27, down through 30 to 31, back to 30 and across to 28
    {0, 29}, {6, 28}, {6, 27}, {6, 30}, {6, 31}, {6, 30}, {6, 28},
};

constexpr std::array<TMarkStep, std::size(MarkStrokes)> MakeSteps() {
  std::array<TMarkStep, std::size(MarkStrokes)> steps{};
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const TMarkPoint& p = MarkPoints[MarkStrokes[k].Point - 1];
    steps[k] = {MarkStrokes[k].Pen != 0, p.U, p.V};
  }
  return steps;
}

constexpr std::array<TMarkStep, std::size(MarkStrokes)> MarkSteps = MakeSteps();

}  // namespace

std::span<const TMarkStep> FaceMarkSteps() { return MarkSteps; }
