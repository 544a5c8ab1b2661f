#include "NetGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>

#include "NetLayout.h"
#include "NetTrees.h"
#include "RunErrors.h"

namespace {

void CheckSolid(int SolidNo) {
  if (SolidNo < 1 || SolidNo > 5) throw ERangeError();
}

void CheckCell(double Cell, double Margin) {
  if (!std::isfinite(Cell) || !std::isfinite(Margin) || Margin < 0 || Cell <= 2 * Margin) throw ERangeError();
}

int PageSizeOf(int SolidNo) { return std::min(NetCount(SolidNo), NetGalleryPageSize); }

// SplitMix64: the same numbers from a seed on every machine and library,
// which std's distributions do not promise.
struct TSeededDraw {
  std::uint64_t State;
  std::uint64_t Next() {
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0..Below-1, without the modulo's lean (Below is far under 2^32).
  int Below(int Below) {
    const auto n = static_cast<std::uint64_t>(Below);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    for (;;)
      if (const std::uint64_t r = Next(); r < limit) return static_cast<int>(r % n);
  }
};

}  // namespace

int NetGalleryPages(int SolidNo) {
  CheckSolid(SolidNo);
  const int size = PageSizeOf(SolidNo);
  return (NetCount(SolidNo) + size - 1) / size;
}

int NetGalleryPageOf(int SolidNo, int Number) {
  CheckSolid(SolidNo);
  if (Number < 1 || Number > NetCount(SolidNo)) throw ERangeError();
  return (Number - 1) / PageSizeOf(SolidNo);
}

TNetThumb NetThumbOf(int SolidNo, int Number, double Cell, double Margin) {
  CheckCell(Cell, Margin);
  const TNet net = LaidFlat(NetTreeOf(SolidNo, Number));
  TNetThumb thumb;
  thumb.Number = Number;
  thumb.CornersPerFace = static_cast<int>(net.Faces.front().Corners.size());
  thumb.Corners.reserve(net.Faces.size() * net.Faces.front().Corners.size());
  // The box of the faces alone: the tabs are for paper, not for the eye.
  double left = std::numeric_limits<double>::max(), right = -left, top = -left, bottom = left;
  for (const TNetFace& face : net.Faces)
    for (const TPoint2D& p : face.Corners) {
      left = std::min(left, p.X);
      right = std::max(right, p.X);
      bottom = std::min(bottom, p.Y);
      top = std::max(top, p.Y);
    }
  const double room = Cell - 2 * Margin;
  const double scale = room / std::max(right - left, top - bottom);
  const double dx = Margin + (room - (right - left) * scale) / 2;
  const double dy = Margin + (room - (top - bottom) * scale) / 2;
  // The plane's y goes up, the cell's down: the net as seen on the sheet.
  for (const TNetFace& face : net.Faces)
    for (const TPoint2D& p : face.Corners)
      thumb.Corners.push_back({std::clamp(dx + (p.X - left) * scale, 0.0, Cell),
                               std::clamp(dy + (top - p.Y) * scale, 0.0, Cell)});
  return thumb;
}

TNetGalleryPage NetGalleryPage(int SolidNo, int Page, double Cell, double Margin) {
  CheckCell(Cell, Margin);
  TNetGalleryPage page;
  page.SolidNo = SolidNo;
  page.Pages = NetGalleryPages(SolidNo);
  if (Page < 0 || Page >= page.Pages) throw ERangeError();
  page.Page = Page;
  page.NetCount = NetCount(SolidNo);
  page.Cell = Cell;
  const int size = PageSizeOf(SolidNo);
  const int first = Page * size + 1, last = std::min(page.NetCount, first + size - 1);
  page.Nets.reserve(static_cast<std::size_t>(last - first + 1));
  for (int n = first; n <= last; ++n) page.Nets.push_back(NetThumbOf(SolidNo, n, Cell, Margin));
  return page;
}

TNetGalleryPage RandomNetGalleryPage(int SolidNo, std::uint32_t Seed, double Cell, double Margin) {
  CheckSolid(SolidNo);
  CheckCell(Cell, Margin);
  TNetGalleryPage page;
  page.SolidNo = SolidNo;
  page.NetCount = NetCount(SolidNo);
  page.Cell = Cell;
  page.Random = true;
  const int size = PageSizeOf(SolidNo);
  // A partial shuffle of the numbers, kept sparse: the drawn places only.
  std::vector<std::pair<int, int>> moved;  // place, number now there
  const auto at = [&](int place) {
    for (const auto& [p, n] : moved)
      if (p == place) return n;
    return place + 1;
  };
  const auto put = [&](int place, int number) {
    for (auto& [p, n] : moved)
      if (p == place) return void(n = number);
    moved.emplace_back(place, number);
  };
  TSeededDraw draw{Seed};
  page.Nets.reserve(static_cast<std::size_t>(size));
  for (int k = 0; k < size; ++k) {
    const int j = k + draw.Below(page.NetCount - k);
    const int chosen = at(j);
    put(j, at(k));
    put(k, chosen);
    page.Nets.push_back(NetThumbOf(SolidNo, chosen, Cell, Margin));
  }
  return page;
}

std::string NetThumbSvg(const TNetThumb& Thumb, double Cell) {
  char number[32];
  const auto write = [&](double x) {
    const int length = std::snprintf(number, sizeof number, "%.2f", x);
    // A point for the decimal mark, whatever the locale's.
    for (int k = 0; k < length; ++k)
      if (number[k] == ',') number[k] = '.';
    return std::string_view(number, static_cast<std::size_t>(length));
  };
  std::string svg;
  svg.reserve(96 + Thumb.Corners.size() * 14);
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
  svg += write(Cell);
  svg += ' ';
  svg += write(Cell);
  svg += "\"><path fill=\"#fff8dc\" stroke=\"#202020\" stroke-width=\"1\" stroke-linejoin=\"round\" d=\"";
  const auto n = static_cast<std::size_t>(Thumb.CornersPerFace);
  for (std::size_t k = 0; k < Thumb.Corners.size(); ++k) {
    svg += k % n == 0 ? 'M' : 'L';
    svg += write(Thumb.Corners[k].X);
    svg += ' ';
    svg += write(Thumb.Corners[k].Y);
    if (k % n == n - 1) svg += 'Z';
  }
  svg += "\"/></svg>";
  return svg;
}
