#include "SolidToPrint.h"

#include <algorithm>

#include "ExactCorners.h"
#include "ExactCut.h"
#include "SolidFacts.h"
#include "SolidWords.h"

namespace {

// The pieces the setting shows: as cut the one the picture keeps, on the
// solid's centre's side (the normal's back side when the plane passes
// through the centre, as the frame decides it).
std::vector<std::size_t> PiecesShown(const TCutState& Cut, const TSection& Section) {
  switch (Cut.Pieces) {
    case TCutPieces::Both: return {0, 1};
    case TCutPieces::First: return {0};
    case TCutPieces::Second: return {1};
    case TCutPieces::AsCut: break;
  }
  const double keptSide = Section.Offset >= 0 ? -1 : 1;
  return {FirstPieceSide(Section) == keptSide ? std::size_t{0} : std::size_t{1}};
}

}  // namespace

TSolidToPrint SolidToPrint(int SolidNo, const std::optional<TCutState>& Cut, double EdgeMm, bool English) {
  TSolidToPrint print;
  const double scale = EdgeMm / ExactSolid(SolidNo).Edge, cube = EdgeMm * EdgeMm * EdgeMm;
  print.Title = SolidName(SolidNo, English);
  // A cut belongs to its solid: another solid prints whole, as it shows.
  const std::optional<TSection> section = Cut && Cut->SolidNo == SolidNo ? SectionOfCut(*Cut) : std::nullopt;
  const TExactCut cut = section ? ExactCutOf(SolidNo, Cut->Points, Cut->ShiftTenths) : TExactCut{};
  if (!section || !cut.Error.empty() || cut.Pieces.size() != 2) {
    print.Names = {print.Title};
    print.Mesh = MeshForPrinting({WholeSolidPolyhedron(SolidNo)}, scale, 0);
    print.VolumeMm3 = FactsOf(SolidNo).Volume * cube;
    return print;
  }
  std::vector<TClosedPolyhedron> bodies;
  for (const std::size_t p : PiecesShown(*Cut, *section)) {
    const TCutPiece& piece = cut.Pieces[p];
    bodies.push_back({piece.Points, piece.Faces, piece.SectionFace});
    print.Names.push_back(English ? piece.EnglishName : piece.Name);
    print.VolumeMm3 += piece.Volume.Value * cube;
  }
  // Both lie side by side, never touching, so that they print as two.
  const double gapEdges = std::max(CutApartNow(*Cut), PrintPiecesGapEdges);
  print.Mesh = MeshForPrinting(bodies, scale, gapEdges * EdgeMm);
  for (const std::string& name : print.Names) print.Title += (English ? ", " : "、") + name;
  return print;
}
