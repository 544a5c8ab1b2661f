// A solid to print: the mesh of a closed polyhedron is watertight, turned
// outward, as large as its volume says, lying on its face on the plate and
// centred; several bodies lie apart; the binary STL holds those triangles;
// a cut's pieces print as the setting shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "BinaryStl.h"
#include "ExactCorners.h"
#include "PrintMesh.h"
#include "ExactCut.h"
#include "Section.h"
#include "SolidFacts.h"
#include "SolidToPrint.h"

namespace {

double LowestZ(const TMeshBody& b) {
  double z = b.Points.at(0).Z;
  for (const TPoint3D& p : b.Points) z = std::min(z, p.Z);
  return z;
}

struct TExtent {
  double Low[3], High[3];
};

TExtent ExtentOf(const std::vector<TMeshBody>& Bodies) {
  TExtent e{{1e300, 1e300, 1e300}, {-1e300, -1e300, -1e300}};
  for (const TMeshBody& b : Bodies)
    for (const TPoint3D& p : b.Points) {
      const double c[3] = {p.X, p.Y, p.Z};
      for (int i = 0; i < 3; ++i) {
        e.Low[i] = std::min(e.Low[i], c[i]);
        e.High[i] = std::max(e.High[i], c[i]);
      }
    }
  return e;
}

// Every solid at every size: closed, outward, of the solid's volume, its
// first face on the plate, centred over the plate's origin.
TEST(PrintMesh, TheFiveSolidsAreClosedOutwardOfTheirVolumeOnTheirFaceAndCentred) {
  for (int n = 1; n <= 5; ++n)
    for (const double edgeMm : {1.0, 40.0, 123.4}) {
      SCOPED_TRACE("solid " + std::to_string(n) + " edge " + std::to_string(edgeMm));
      const TClosedPolyhedron body = WholeSolidPolyhedron(n);
      const TPrintMesh mesh = MeshForPrinting({body}, edgeMm / ExactSolid(n).Edge, 5);
      ASSERT_EQ(mesh.Bodies.size(), 1u);
      const TMeshBody& m = mesh.Bodies[0];
      EXPECT_EQ(MeshLeak(m), "");
      const TSolidFacts facts = FactsOf(n);
      EXPECT_EQ(m.Points.size(), static_cast<std::size_t>(facts.Counts.V));
      EXPECT_EQ(m.Triangles.size(), static_cast<std::size_t>(facts.Counts.F * (facts.P - 2)));
      const double want = facts.Volume * edgeMm * edgeMm * edgeMm;
      EXPECT_NEAR(MeshVolume(m) / want, 1, 1e-6);
      // A fan's first side is a side of its face.
      const TPoint3D side = Minus(m.Points[m.Triangles[0][0]], m.Points[m.Triangles[0][1]]);
      EXPECT_NEAR(std::sqrt(Dot(side, side)), edgeMm, 1e-9 * edgeMm);
      EXPECT_EQ(LowestZ(m), 0.0);
      const std::size_t onPlate = static_cast<std::size_t>(
          std::count_if(m.Points.begin(), m.Points.end(), [&](const TPoint3D& p) { return p.Z < 1e-9 * edgeMm; }));
      EXPECT_EQ(onPlate, static_cast<std::size_t>(facts.P));
      const TExtent e = ExtentOf(mesh.Bodies);
      EXPECT_NEAR(e.Low[0] + e.High[0], 0, 1e-9 * edgeMm);
      EXPECT_NEAR(e.Low[1] + e.High[1], 0, 1e-9 * edgeMm);
    }
}

// Whichever face it is told to lie on, that face's corners touch the plate
// and nothing goes below it; faces given the wrong way round are turned.
TEST(PrintMesh, ItLiesOnTheFaceAskedAndTurnsFacesOutward) {
  for (int n = 1; n <= 5; ++n) {
    TClosedPolyhedron body = WholeSolidPolyhedron(n);
    for (std::size_t f = 0; f < body.Faces.size(); f += 3) std::reverse(body.Faces[f].begin(), body.Faces[f].end());
    for (int face = 0; face < static_cast<int>(body.Faces.size()); ++face) {
      SCOPED_TRACE("solid " + std::to_string(n) + " face " + std::to_string(face));
      body.RestOn = face;
      const TMeshBody m = MeshForPrinting({body}, 10, 0).Bodies.at(0);
      EXPECT_EQ(MeshLeak(m), "");
      EXPECT_GT(MeshVolume(m), 0);
      EXPECT_EQ(LowestZ(m), 0.0);
      int onPlate = 0;
      for (const TPoint3D& p : m.Points) onPlate += p.Z < 1e-9;
      EXPECT_EQ(onPlate, static_cast<int>(body.Faces[static_cast<std::size_t>(face)].size()));
    }
  }
}

TEST(PrintMesh, BodiesLieSideBySideTheGapApart) {
  const TClosedPolyhedron cube = WholeSolidPolyhedron(2), tetrahedron = WholeSolidPolyhedron(1);
  const TPrintMesh mesh = MeshForPrinting({cube, tetrahedron}, 20, 7.5);
  ASSERT_EQ(mesh.Bodies.size(), 2u);
  const TExtent a = ExtentOf({mesh.Bodies[0]}), b = ExtentOf({mesh.Bodies[1]}), all = ExtentOf(mesh.Bodies);
  EXPECT_NEAR(b.Low[0] - a.High[0], 7.5, 1e-9);
  EXPECT_NEAR(all.Low[0] + all.High[0], 0, 1e-9);
  for (const TMeshBody& m : mesh.Bodies) {
    EXPECT_EQ(MeshLeak(m), "");
    EXPECT_EQ(LowestZ(m), 0.0);
  }
  EXPECT_NEAR(MeshVolume(mesh), MeshVolume(mesh.Bodies[0]) + MeshVolume(mesh.Bodies[1]), 1e-9);
}

// What is no closed polyhedron is refused with the reason.
TEST(PrintMesh, WhatIsNotClosedIsRefused) {
  struct TRow {
    const char* Why;
    void (*Spoil)(TClosedPolyhedron&);
    const char* Says;
  };
  const TRow rows[] = {
      {"a face left out", [](TClosedPolyhedron& b) { b.Faces.pop_back(); }, "has one face only"},
      {"a face twice", [](TClosedPolyhedron& b) { b.Faces.push_back(b.Faces[0]); }, "same way"},
      {"a face of two corners", [](TClosedPolyhedron& b) { b.Faces[1].resize(2); }, "fewer than three"},
      {"a corner out of range", [](TClosedPolyhedron& b) { b.Faces[1][0] = 99; }, "out of range"},
      {"a negative corner", [](TClosedPolyhedron& b) { b.Faces[1][0] = -1; }, "out of range"},
      {"no face to lie on", [](TClosedPolyhedron& b) { b.RestOn = 6; }, "lie on"},
      {"three faces", [](TClosedPolyhedron& b) { b.Faces.resize(3); }, "four faces"},
  };
  for (const TRow& row : rows) {
    TClosedPolyhedron cube = WholeSolidPolyhedron(2);
    row.Spoil(cube);
    try {
      MeshForPrinting({cube}, 10, 0);
      ADD_FAILURE() << row.Why << ": taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(row.Says), std::string::npos) << row.Why << ": " << e.what();
    }
  }
}

float FloatAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
  return std::bit_cast<float>(u);
}

// The STL's triangles read back, as floats, give the mesh's volume and
// normals pointing out of the body.
TEST(BinaryStl, HoldsEveryTriangleWithItsNormalOutward) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const TPrintMesh mesh = MeshForPrinting({WholeSolidPolyhedron(n), WholeSolidPolyhedron(n)}, 30, 6);
    const std::vector<std::uint8_t> bytes = BinaryStl(mesh, "solid of Vorn");
    const std::size_t triangles = mesh.Bodies[0].Triangles.size() * 2;
    ASSERT_EQ(StlTriangleCount(bytes), static_cast<long long>(triangles));
    EXPECT_NE(std::string(bytes.begin(), bytes.begin() + 5), "solid");
    double six = 0;
    for (std::size_t t = 0; t < triangles; ++t) {
      const std::size_t at = 84 + 50 * t;
      TPoint3D c[4];
      for (int k = 0; k < 4; ++k)
        c[k] = {FloatAt(bytes, at + 12 * static_cast<std::size_t>(k)), FloatAt(bytes, at + 12 * static_cast<std::size_t>(k) + 4),
                FloatAt(bytes, at + 12 * static_cast<std::size_t>(k) + 8)};
      EXPECT_NEAR(Dot(c[0], c[0]), 1, 1e-6);
      EXPECT_GT(Dot(c[0], Cross(Minus(c[2], c[1]), Minus(c[3], c[1]))), 0);
      six += Dot(c[1], Cross(c[2], c[3]));
    }
    EXPECT_NEAR(six / 6 / MeshVolume(mesh), 1, 1e-5);
  }
  EXPECT_EQ(StlTriangleCount(std::vector<std::uint8_t>(83)), -1);
  EXPECT_EQ(StlTriangleCount(std::vector<std::uint8_t>(85)), -1);
}

}  // namespace

namespace {

TCutState CutOf(int SolidNo, const std::array<const char*, 3>& Points, int ShiftTenths, TCutPieces Pieces) {
  TCutState cut;
  cut.SolidNo = SolidNo;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPointText p = ReadCutPoint(SolidNo, Points[i]);
    EXPECT_EQ(p.Error, "") << Points[i];
    cut.Points[i] = p.Point;
  }
  cut.ShiftTenths = ShiftTenths;
  cut.Pieces = Pieces;
  return cut;
}

// The cut's pieces to print: each closed, outward, on its section, of its
// exact volume; the two together the solid's; as cut, the one the picture
// keeps (on the centre's side).
TEST(SolidToPrint, TheCutsPiecesAreClosedOnTheirSectionAndOfTheirExactVolume) {
  const struct {
    int SolidNo;
    std::array<const char*, 3> Points;
    int ShiftTenths;
  } cuts[] = {
      {2, {"B", "D", "E"}, 0},          {2, {"AB:0.5", "BC:0.5", "GH:0.5"}, 0}, {2, {"A", "C", "G"}, 0},
      {2, {"AB:1/3", "AD:0.5", "G"}, 0}, {1, {"AB:0.5", "AC:0.5", "D"}, 0},     {3, {"AB:0.5", "AC:0.5", "AD:0.5"}, 2},
      {4, {"A", "B", "C"}, -3},          {5, {"AB:0.25", "AC:0.25", "AD:0.25"}, 0},
  };
  const double edge = 30, cube = edge * edge * edge;
  for (const auto& c : cuts) {
    SCOPED_TRACE("solid " + std::to_string(c.SolidNo) + " " + c.Points[0] + "," + c.Points[1] + "," + c.Points[2] +
                 " shift " + std::to_string(c.ShiftTenths));
    double pieceVolume[2] = {};
    for (const TCutPieces pieces : {TCutPieces::First, TCutPieces::Second, TCutPieces::Both, TCutPieces::AsCut}) {
      const TCutState cut = CutOf(c.SolidNo, c.Points, c.ShiftTenths, pieces);
      const std::optional<TSection> section = SectionOfCut(cut);
      ASSERT_TRUE(section.has_value());
      const TSolidToPrint print = SolidToPrint(c.SolidNo, cut, edge, false);
      ASSERT_EQ(print.Mesh.Bodies.size(), pieces == TCutPieces::Both ? 2u : 1u);
      ASSERT_EQ(print.Names.size(), print.Mesh.Bodies.size());
      for (const TMeshBody& body : print.Mesh.Bodies) {
        EXPECT_EQ(MeshLeak(body), "");
        EXPECT_GT(MeshVolume(body), 0);
        EXPECT_EQ(LowestZ(body), 0.0);
        // On its section: as many corners on the plate as the section has.
        int onPlate = 0;
        for (const TPoint3D& p : body.Points) onPlate += p.Z < 1e-9 * edge;
        EXPECT_EQ(onPlate, static_cast<int>(section->Corners.size()));
      }
      EXPECT_NEAR(MeshVolume(print.Mesh) / print.VolumeMm3, 1, 1e-6);
      if (pieces == TCutPieces::First || pieces == TCutPieces::Second)
        pieceVolume[pieces == TCutPieces::Second] = print.VolumeMm3;
      if (pieces == TCutPieces::Both) {
        EXPECT_NEAR(print.VolumeMm3 / (FactsOf(c.SolidNo).Volume * cube), 1, 1e-12);
        const TExtent a = ExtentOf({print.Mesh.Bodies[0]}), b = ExtentOf({print.Mesh.Bodies[1]});
        EXPECT_NEAR(b.Low[0] - a.High[0], PrintPiecesGapEdges * edge, 1e-9);
      }
      if (pieces == TCutPieces::AsCut) {
        // The piece on the centre's side (the normal's back side for a
        // plane through it): every corner of it on that side.
        const bool first =
            SolidToPrint(c.SolidNo, CutOf(c.SolidNo, c.Points, c.ShiftTenths, TCutPieces::First), edge, false)
                .Mesh.Bodies[0]
                .Points == print.Mesh.Bodies[0].Points;
        const TExactCut exact = ExactCutOf(c.SolidNo, cut.Points, cut.ShiftTenths);
        // The sign Dot(Normal, x) - Offset has at the centre (-Offset).
        const double centreSide = section->Offset > 0 ? -1 : section->Offset < 0 ? 1 : -1;
        for (const TPoint3D& p : exact.Pieces.at(first ? 0 : 1).Points)
          EXPECT_GE(centreSide * (Dot(section->Normal, p) - section->Offset), -1e-9);
      }
    }
    EXPECT_NEAR((pieceVolume[0] + pieceVolume[1]) / (FactsOf(c.SolidNo).Volume * cube), 1, 1e-12);
  }
}

// A cut of another solid, or none, prints the solid whole.
TEST(SolidToPrint, ACutOfAnotherSolidPrintsTheSolidWhole) {
  const TSolidToPrint print = SolidToPrint(3, CutOf(2, {"B", "D", "E"}, 0, TCutPieces::Both), 10, true);
  EXPECT_EQ(print.Mesh.Bodies.size(), 1u);
  EXPECT_EQ(print.Title, "octahedron");
  EXPECT_NEAR(print.VolumeMm3, FactsOf(3).Volume * 1000, 1e-9);
}

}  // namespace
