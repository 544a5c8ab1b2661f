#include "ShownSolid.h"

#include "NetChoice.h"
#include "PanelForm.h"
#include "SolidFacts.h"
#include "SolidWords.h"
#include "Viewer.h"

std::string SolidFactsText(int SolidNo, TShapeModes Outlines, bool English) {
  const TSolidFacts facts = FactsOf(SolidNo);
  // Items follow the outline modes, so 1 and 2 below are the truncated and midpoint names; the
  // regular outline adds no line.
  const auto panelNames = PanelControl("ClbKatachi").Items;
  std::string text = FactsText(SolidNo, English);
  if (Outlines.Contains(TShapeMode::Truncated))
    text += FactsLine(English ? "truncated outline" : panelNames[1], CountsText(facts.Truncated, English), English);
  if (Outlines.Contains(TShapeMode::Midpoint))
    text += FactsLine(English ? "midpoints-joined outline" : panelNames[2], CountsText(facts.Midpoint, English),
                      English);
  return text;
}

TNetSheet NetSheet(int SolidNo, const TNetPageOptions& Options, bool English) {
  TNetPage page = LayOutNetPage(SolidNo, Options);
  std::vector<std::string> caption = NetCaption(page, SolidNo, English);
  return {std::move(page), std::move(caption)};
}

std::string DualDrawnText(int SolidNo, bool English) {
  const int dual = FactsOf(SolidNo).Dual;
  return FactsLine(English ? "dual drawn" : "重ねた双対",
                   std::string(SolidName(dual, English)) + (English ? ", " : "、") + CountsText(FactsOf(dual).Counts, English),
                   English);
}

std::string ShownSolidFacts(TViewer& Viewer, bool English) {
  const TViewSettings& view = Viewer.View;
  return SolidFactsText(view.SolidNo, view.ShapeModes, English) + TasksFactsText(Viewer.TaskFrame(), English);
}

TNetSheet ShownSolidNet(const TViewer& Viewer, bool English) {
  TNetPageOptions options;
  CarryTasksOntoNet(options, Viewer.Tasks(), Viewer.View.SolidNo);
  return NetSheet(Viewer.View.SolidNo, options, English);
}
