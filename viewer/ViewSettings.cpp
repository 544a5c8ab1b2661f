#include "ViewSettings.h"

#include "SolidTables.h"

TViewSettings StartViewSettings() {
  TViewSettings v;
  v.SelectSolid(2);
  v.ShapeModes = {TShapeMode::Regular};
  v.ColorNo = 1;
  v.PaintNo = 0;
  v.OrbitLat = 0;
  v.OrbitLon = 60;
  return v;
}

void TViewSettings::SelectSolid(int Solid) {
  const std::uint8_t start = FaceStartOf(Solid);
  SolidNo = static_cast<std::uint8_t>(Solid);
  FaceStart = start;
}
