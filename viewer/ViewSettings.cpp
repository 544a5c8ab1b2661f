/*
 * Builds the start settings from the designed panel's start values and guards the two settings
 * that need more than an assignment.
 */
#include "ViewSettings.h"

#include "PanelForm.h"
#include "RunErrors.h"
#include "SolidTables.h"

TViewSettings StartViewSettings() {
  // What FormCreate reads from the controls, as they start.
  TViewSettings v;
  v.SelectSolid(PanelControl("RdoMensuu").Start + 1);
  v.MarkOutlines({TShapeMode::Regular});
  // Items count from 0 and colours from 1, hence the added one.
  v.ColorNo = RangeChecked<std::uint8_t>(PanelControl("RdoColor").Start + 1, 0, 255);
  v.PaintNo = RangeChecked<std::uint8_t>(PanelControl("RdoPaint").Start, 0, 255);
  v.AxisOn = PanelControl("ChkAxis").Start != 0;
  // The up-downs hold hundredths: a Start of 25 would be 0.25.
  v.LookAt = {PanelControl("UpdObjectX").Start / 100.0, PanelControl("UpdObjectY").Start / 100.0,
              PanelControl("UpdObjectZ").Start / 100.0};
  v.OrbitLat = StartOrbitLat;
  v.OrbitLon = StartOrbitLon;
  return v;
}

bool StartsInPerspective() { return PanelControl("RdoTouei").Start != 0; }

void TViewSettings::MarkOutlines(TShapeModes Marked) {
  ShapeModes = Marked.IsEmpty() ? TShapeModes{TShapeMode::Regular} : Marked;
}

void TViewSettings::SelectSolid(int Solid) {
  // Looked up before anything is assigned: if the number is refused, SolidNo and FaceStart both
  // keep their old, matching values.
  const std::uint8_t start = FaceStartOf(Solid);
  SolidNo = static_cast<std::uint8_t>(Solid);
  FaceStart = start;
}
