#include "SectionPens.h"

void SetSectionPens(TKivoImage& Image, bool Seen, std::int32_t FrontWidth) {
  Image.SetPenWidth(Seen ? FrontWidth : 0);
  Image.SetPenStyle(Seen ? TPenStyle::Solid : TPenStyle::Dot);
  Image.SetPenMode(Seen ? TPenMode::Copy : TPenMode::Merge);
  Image.SetPenColor(Seen ? SectionPenColor : SectionDimPenColor);
}
