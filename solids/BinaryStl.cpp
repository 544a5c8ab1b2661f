#include "BinaryStl.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t HeadingBytes = 80, TriangleBytes = 50;

void PutU32(std::vector<std::uint8_t>& Out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) Out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The float's bits as they lie (std::bit_cast is not in every library the
// page is built with).
void PutFloat(std::vector<std::uint8_t>& Out, double v) {
  const float f = static_cast<float>(v);
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  PutU32(Out, bits);
}

void PutPoint(std::vector<std::uint8_t>& Out, const TPoint3D& p) {
  PutFloat(Out, p.X);
  PutFloat(Out, p.Y);
  PutFloat(Out, p.Z);
}

}  // namespace

std::vector<std::uint8_t> BinaryStl(const TPrintMesh& Mesh, std::string_view Heading) {
  std::size_t triangles = 0;
  for (const TMeshBody& b : Mesh.Bodies) triangles += b.Triangles.size();
  std::vector<std::uint8_t> out;
  out.reserve(HeadingBytes + 4 + TriangleBytes * triangles);
  std::string heading(Heading.substr(0, HeadingBytes));
  if (heading.starts_with("solid")) heading[0] = 'S';
  out.insert(out.end(), heading.begin(), heading.end());
  out.resize(HeadingBytes, ' ');
  PutU32(out, static_cast<std::uint32_t>(triangles));
  for (const TMeshBody& b : Mesh.Bodies)
    for (const auto& t : b.Triangles) {
      const TPoint3D &p = b.Points[t[0]], &q = b.Points[t[1]], &r = b.Points[t[2]];
      const TPoint3D n = Cross(Minus(q, p), Minus(r, p));
      const double length = std::sqrt(Dot(n, n));
      PutPoint(out, length > 0 ? Mix(1 / length, n, 0, n) : TPoint3D{});
      PutPoint(out, p);
      PutPoint(out, q);
      PutPoint(out, r);
      out.push_back(0);  // no attributes
      out.push_back(0);
    }
  return out;
}

long long StlTriangleCount(const std::vector<std::uint8_t>& Bytes) {
  if (Bytes.size() < HeadingBytes + 4) return -1;
  std::uint32_t count = 0;
  for (int i = 0; i < 4; ++i) count |= static_cast<std::uint32_t>(Bytes[HeadingBytes + static_cast<std::size_t>(i)]) << (8 * i);
  return Bytes.size() == HeadingBytes + 4 + TriangleBytes * count ? static_cast<long long>(count) : -1;
}
