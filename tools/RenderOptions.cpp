#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

struct TName {
  const char* Name;
  int Value;
};

constexpr TName Solids[] = {{"tetrahedron", 1}, {"cube", 2},         {"octahedron", 3}, {"dodecahedron", 4},
                            {"icosahedron", 5}, {"4", 1},            {"6", 2},          {"8", 3},
                            {"12", 4},          {"20", 5}};
constexpr TName Outlines[] = {{"regular", 0}, {"truncated", 1}, {"midpoint", 2}};
constexpr TName Colors[] = {{"red", 1}, {"green", 2}, {"yellow", 3}, {"blue", 4}, {"magenta", 5}, {"cyan", 6}};
constexpr TName Fills[] = {{"none", 0}, {"diagcross", 1}, {"cross", 2}};

template <std::size_t N>
bool Lookup(const TName (&table)[N], const QString& name, int& value) {
  for (const TName& t : table)
    if (name == QLatin1String(t.Name)) {
      value = t.Value;
      return true;
    }
  return false;
}

template <std::size_t N>
QString Choices(const TName (&table)[N]) {
  QStringList names;
  for (const TName& t : table) names << QLatin1String(t.Name);
  return names.join(", ");
}

bool ParseInt(const QString& text, int lo, int hi, int& value) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  if (!digits.match(text).hasMatch()) return false;
  value = text.toInt();
  return value >= lo && value <= hi;
}

QString Bad(const QString& option, const QString& want, const QString& got) {
  return QStringLiteral("%1: expected %2, got '%3'").arg(option, want, got);
}

}  // namespace

TParsedOptions ParseRenderOptions(const QStringList& args) {
  QCommandLineParser p;
  p.setApplicationDescription(
      "Draws the frames the Vorn viewer would show and writes them as PNG files.\n"
      "Frames are consecutive timer ticks on one surface, so what carries over\n"
      "from frame to frame shows as in the window.");
  const QCommandLineOption help({"h", "help"}, "Show this help.");
  const QCommandLineOption solid("solid", "Solid: " + Choices(Solids) + " (default cube).", "NAME", "cube");
  const QCommandLineOption outline("outline", "Comma-separated outline modes: " + Choices(Outlines) +
                                                  " (default regular).", "LIST", "regular");
  const QCommandLineOption color("color", "Colour: " + Choices(Colors) + " (default red).", "NAME", "red");
  const QCommandLineOption fill("fill", "Fill pattern of front faces: " + Choices(Fills) + " (default none).",
                                "NAME", "none");
  const QCommandLineOption axes("axes", "Draw the axes.");
  const QCommandLineOption perspective("perspective", "Perspective projection (default parallel).");
  const QCommandLineOption lookAt("look-at", "Point looked at, each coordinate -1.00 to 1.00 (default 0,0,0).",
                                  "X,Y,Z", "0,0,0");
  const QCommandLineOption lat("lat", "Orbit angle of the first frame, integer 0 to 359 (default 3).", "DEG", "3");
  const QCommandLineOption lon("lon", "Orbit plane angle of the first frame, integer 0 to 359 (default 60).",
                               "DEG", "60");
  const QCommandLineOption size("size", "Picture size, 1 to 16384 a side (default 525x500).", "WxH", "525x500");
  const QCommandLineOption frames("frames", "Consecutive frames, 1 to 14400 (default 1); with more than one\n"
                                            "the files are numbered: out-0001.png, ...", "N", "1");
  const QCommandLineOption output({"o", "output"}, "The PNG file to write (required).", "FILE");
  p.addOptions({help, solid, outline, color, fill, axes, perspective, lookAt, lat, lon, size, frames, output});

  TParsedOptions r;
  if (!p.parse(args)) {
    r.Text = p.errorText();
    return r;
  }
  if (p.isSet(help)) {
    r.Kind = TParsedOptions::Help;
    r.Text = p.helpText();
    return r;
  }
  if (!p.positionalArguments().isEmpty()) {
    r.Text = QStringLiteral("unexpected argument '%1'").arg(p.positionalArguments().first());
    return r;
  }
  TRenderOptions& o = r.Options;
  if (!Lookup(Solids, p.value(solid), o.SolidNo)) {
    r.Text = Bad("--solid", "one of " + Choices(Solids), p.value(solid));
    return r;
  }
  o.ShapeModes = {};
  for (const QString& name : p.value(outline).split(',')) {
    int mode = 0;
    if (!Lookup(Outlines, name, mode)) {
      r.Text = Bad("--outline", "a comma-separated list of " + Choices(Outlines), p.value(outline));
      return r;
    }
    o.ShapeModes.Include(static_cast<TShapeMode>(mode));
  }
  if (!Lookup(Colors, p.value(color), o.ColorNo)) {
    r.Text = Bad("--color", "one of " + Choices(Colors), p.value(color));
    return r;
  }
  if (!Lookup(Fills, p.value(fill), o.PaintNo)) {
    r.Text = Bad("--fill", "one of " + Choices(Fills), p.value(fill));
    return r;
  }
  o.Axes = p.isSet(axes);
  o.Perspective = p.isSet(perspective);
  {
    const QStringList parts = p.value(lookAt).split(',');
    double xyz[3] = {};
    bool good = parts.size() == 3;
    for (int i = 0; good && i < 3; ++i) {
      bool ok = false;
      xyz[i] = parts[i].trimmed().toDouble(&ok);
      good = ok && std::isfinite(xyz[i]) && xyz[i] >= -1.0 && xyz[i] <= 1.0;
    }
    if (!good) {
      r.Text = Bad("--look-at", "X,Y,Z each from -1.00 to 1.00", p.value(lookAt));
      return r;
    }
    o.LookAt = {xyz[0], xyz[1], xyz[2]};
  }
  if (!ParseInt(p.value(lat), 0, 359, o.Lat)) {
    r.Text = Bad("--lat", "an integer from 0 to 359", p.value(lat));
    return r;
  }
  if (!ParseInt(p.value(lon), 0, 359, o.Lon)) {
    r.Text = Bad("--lon", "an integer from 0 to 359", p.value(lon));
    return r;
  }
  {
    const QStringList wh = p.value(size).split('x');
    if (wh.size() != 2 || !ParseInt(wh[0], 1, 16384, o.Width) || !ParseInt(wh[1], 1, 16384, o.Height)) {
      r.Text = Bad("--size", "WxH with sides from 1 to 16384", p.value(size));
      return r;
    }
  }
  if (!ParseInt(p.value(frames), 1, 14400, o.Frames)) {
    r.Text = Bad("--frames", "an integer from 1 to 14400", p.value(frames));
    return r;
  }
  if (!p.isSet(output) || p.value(output).isEmpty()) {
    r.Text = QStringLiteral("-o/--output: an output file is required");
    return r;
  }
  o.Output = p.value(output);
  r.Kind = TParsedOptions::Run;
  return r;
}

QString FrameFileName(const QString& output, int index, int frames) {
  if (frames == 1) return output;
  const QFileInfo info(output);
  const QString number = QStringLiteral("-%1").arg(index, 4, 10, QLatin1Char('0'));
  const QString suffix = info.suffix();
  QString base = output;
  if (!suffix.isEmpty() && !info.completeBaseName().isEmpty()) base.chop(suffix.size() + 1);
  return suffix.isEmpty() || info.completeBaseName().isEmpty() ? base + number : base + number + "." + suffix;
}
