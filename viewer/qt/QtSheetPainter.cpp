#include "QtSheetPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

QColor ColourOf(unsigned Rgb) {
  return QColor(static_cast<int>((Rgb >> 16) & 0xff), static_cast<int>((Rgb >> 8) & 0xff), static_cast<int>(Rgb & 0xff));
}

}  // namespace

void TQtSheetPainter::Paper(double WidthMm, double HeightMm) {
  FPainter.setRenderHint(QPainter::Antialiasing);
  FPainter.fillRect(QRectF(0, 0, WidthMm * FScale, HeightMm * FScale), Qt::white);
}

void TQtSheetPainter::FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) {
  QPolygonF polygon;
  for (const TPoint2D& p : Corners) polygon << QPointF(p.X * FScale, p.Y * FScale);
  const int level = static_cast<int>(Grey * 255 + 0.5);
  FPainter.setPen(Qt::NoPen);
  FPainter.setBrush(QColor(level, level, level));
  FPainter.drawPolygon(polygon);
}

void TQtSheetPainter::StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) {
  // At least a pixel wide, so that a small drawing keeps its thin lines.
  QPen pen(ColourOf(Pen.Colour), std::max(1.0, Pen.WidthMm * FScale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (!Pen.DashMm.empty()) {
    QList<qreal> dashes;
    for (const double d : Pen.DashMm) dashes << d / Pen.WidthMm;
    pen.setDashPattern(dashes);
  }
  FPainter.setPen(pen);
  FPainter.setBrush(Qt::NoBrush);
  for (const TNetSegment& s : Segments)
    FPainter.drawLine(QPointF(s.From.X * FScale, s.From.Y * FScale), QPointF(s.To.X * FScale, s.To.Y * FScale));
}

void TQtSheetPainter::Text(TPoint2D At, const std::string& Text, const TSheetType& Type) {
  QFont font(QString::fromLatin1(Type.Font));
  font.setPixelSize(std::max(1, static_cast<int>(Type.SizeMm * FScale + 0.5)));
  FPainter.setFont(font);
  FPainter.setPen(ColourOf(Type.Colour));
  const QString text = QString::fromStdString(Text);
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  const double x = At.X * FScale - (Type.Anchor == TSheetAnchor::Middle ? width / 2 : 0);
  FPainter.drawText(QPointF(x, At.Y * FScale), text);
}
