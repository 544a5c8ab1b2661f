#include "SolidToPrint.h"

#include "ExactCorners.h"
#include "SolidFacts.h"
#include "SolidWords.h"

TSolidToPrint SolidToPrint(int SolidNo, const std::optional<TCutState>& Cut, double EdgeMm, bool English) {
  (void)Cut;  // FIXME: the cut's pieces, once their exact corners are there.
  TSolidToPrint print;
  const double scale = EdgeMm / ExactSolid(SolidNo).Edge;
  print.Title = SolidName(SolidNo, English);
  print.Names = {print.Title};
  print.Mesh = MeshForPrinting({WholeSolidPolyhedron(SolidNo)}, scale, 0);
  print.VolumeMm3 = FactsOf(SolidNo).Volume * EdgeMm * EdgeMm * EdgeMm;
  return print;
}
