#include "ViewsSheet.h"

#include <optional>

#include "ViewsPage.h"

double ViewsPieceSide(const TSection& Section, TCutPieces Pieces) {
  if (Pieces != TCutPieces::First && Pieces != TCutPieces::Second) return 0;
  const double first = FirstPieceSide(Section);
  return Pieces == TCutPieces::First ? first : -first;
}

TNetPage LayOutViewsSheet(int SolidNo, double TurnDegrees, TPaper Paper, const TTaskState& Tasks) {
  const std::optional<TSection> section =
      Tasks.Cut && Tasks.Cut->SolidNo == SolidNo ? SectionOfCut(*Tasks.Cut) : std::nullopt;
  if (!section) return LayOutViewsPage(SolidNo, TurnDegrees, Paper);
  return LayOutViewsPage(SolidNo, TurnDegrees, Paper, &*section, ViewsPieceSide(*section, Tasks.Cut->Pieces));
}
