// vorn-render: draws the viewer's frames headless and writes them as PNG.
#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <new>

#include "CanvasImage.h"
#include "Frame.h"
#include "RenderOptions.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

void Fail(const QString& message) { std::fprintf(stderr, "vorn-render: %s\n", qPrintable(message)); }

// Written to a temporary file beside the target and renamed when complete,
// so a failure never leaves a partial picture behind.
bool WritePng(const QImage& image, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    Fail(QStringLiteral("cannot write '%1': %2").arg(fileName, file.errorString()));
    return false;
  }
  if (!image.save(&file, "PNG") || !file.commit()) {
    Fail(QStringLiteral("cannot write '%1': %2").arg(fileName, file.errorString()));
    return false;
  }
  return true;
}

int Render(const TRenderOptions& o) {
  TKivoImage surface;
  surface.SetSize(o.Width, o.Height);
  surface.Paint();  // the origin at the centre, as after the window paints
  surface.SetZoom(4.0, 4.0);
  o.Perspective ? surface.UsePerspective() : surface.UseParallel();

  TViewSettings view = StartViewSettings();
  view.SolidNo = static_cast<std::uint8_t>(o.SolidNo);
  view.FaceStart = FaceStartOf(o.SolidNo);
  view.ShapeModes = o.ShapeModes;
  view.ColorNo = static_cast<std::uint8_t>(o.ColorNo);
  view.PaintNo = static_cast<std::uint8_t>(o.PaintNo);
  view.AxisOn = o.Axes;
  view.LookAt = o.LookAt;
  view.OrbitLat = o.Lat;
  view.OrbitLon = o.Lon;

  for (int i = 1; i <= o.Frames; ++i) {
    if (i == 1)
      DrawSolid(view, surface);
    else
      StepOrbit(view, surface);
    // Written from the canvas's own memory: no second picture.
    if (!WritePng(CanvasImage(surface.Canvas()), FrameFileName(o.Output, i, o.Frames))) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const TParsedOptions parsed = ParseRenderOptions(QCoreApplication::arguments());
  switch (parsed.Kind) {
    case TParsedOptions::Help:
      std::fputs(qPrintable(parsed.Text), stdout);
      return 0;
    case TParsedOptions::Error:
      Fail(parsed.Text + QStringLiteral(" (see --help)"));
      return 2;
    case TParsedOptions::Run:
      break;
  }
  try {
    return Render(parsed.Options);
  } catch (const ERunError& e) {
    Fail(QString::fromUtf8(e.what()));
  } catch (const std::bad_alloc&) {
    Fail(QStringLiteral("not enough memory for a %1x%2 picture").arg(parsed.Options.Width).arg(parsed.Options.Height));
  }
  return 1;
}
