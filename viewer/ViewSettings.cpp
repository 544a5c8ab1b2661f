#include "ViewSettings.h"

#include "SolidTables.h"

TViewSettings StartViewSettings() {
  TViewSettings v;
  v.SolidNo = 2;
  v.FaceStart = FaceStartOf(v.SolidNo);
  v.ShapeModes = {TShapeMode::Regular};
  v.ColorNo = 1;
  v.PaintNo = 0;
  v.OrbitLat = 0;
  v.OrbitLon = 60;
  return v;
}
