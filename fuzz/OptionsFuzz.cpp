// Allowed outcomes: a parsed run whose every value is in range and whose
// files are named by the rules of its kind (frames, a net, the facts, the
// views), the help, the version, or a one-line error.
// Anything else is reported and ends the run (abort), as a crash would.
#include "OptionsFuzz.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "MessageText.h"
#include "NetPrint.h"
#include "MotionTask.h"
#include "RenderOptions.h"
#include "ChosenView.h"
#include "CutChoice.h"
#include "Viewer.h"
#include "Section.h"
#include "SectionSteps.h"
#include "NetTrees.h"
#include "SolidPrintFiles.h"
#include "SolidToPrint.h"

namespace {

// Builds the command line by splitting the input at zero bytes, behind a fixed program name: the
// bytes of "a", zero, "b" give the arguments a and b.
std::vector<std::string> ArgumentsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"vorn-render"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  // The last argument has no zero after it. Input that ends in a zero therefore gives an empty
  // last argument, while empty input gives none at all.
  if (size > 0) args.push_back(current);
  return args;
}

// Reports the rule and the arguments, then aborts. As it does not return, a check may rely on the
// ones before it. Arguments are quoted because the input can hold arbitrary bytes.
[[noreturn]] void Broken(const std::vector<std::string>& args, const std::string& rule, const std::string& text) {
  std::fprintf(stderr, "vorn-options-fuzz: broken rule: %s\n  arguments:", rule.c_str());
  for (std::size_t i = 1; i < args.size(); ++i) std::fprintf(stderr, " %s", QuotedForMessage(args[i]).c_str());
  std::fprintf(stderr, "\n  text: %s\n", QuotedForMessage(text).c_str());
  std::abort();
}

// Keeps the final slash, so "/x.png" gives "/" and "x.png" gives an empty string; the two folders
// stay distinct.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The names of a run's PNG files: the output itself for one frame, else all
// of one length, rising with the number, in the output's folder, with its
// suffix and format.
void CheckFrameNames(const std::vector<std::string>& args, const TRenderOptions& o) {
  const int n = o.Frames;
  if (n == 1) {
    if (FrameFileName(o.Output, 1, 1) != o.Output) Broken(args, "one frame is written under the output's name", "");
    return;
  }
  // A sample of the numbers, since a run may have thousands of frames. The set drops repeats and
  // sorts: for n = 2 the list 1, 2, 1, 1, 2 becomes 1, 2. The comparison with the previous name
  // needs this rising order.
  std::set<int> indices;
  for (int index : {1, 2, n / 2, n - 1, n})
    if (index >= 1) indices.insert(index);
  std::string previous;
  for (int index : indices) {
    const std::string name = FrameFileName(o.Output, index, n);
    const std::string number = std::to_string(index);
    // The extra 1 is the hyphen: "out.png" has 7 characters, and "out-0001.png" has 7 + 1 + 4 =
    // 12.
    if (name.size() != o.Output.size() + 1 + static_cast<std::size_t>(FrameNumberWidth(n)))
      Broken(args, "numbered names have the output's length plus the number's", name);
    if (FrameNumberWidth(n) < 4 || FrameNumberWidth(n) < static_cast<int>(std::to_string(n).size()))
      Broken(args, "numbers have at least 4 digits and the count's", name);
    // This compares text, not numbers; zero padding is what puts 0009 before 0010.
    if (!previous.empty() && !(previous < name))
      Broken(args, "numbered names sort by their number", previous + " / " + name);
    if (FolderOf(name) != FolderOf(o.Output)) Broken(args, "numbered files stay in the output's folder", name);
    if (FormatOfName(name) != TPictureFormat::Png) Broken(args, "numbered files keep the suffix", name);
    // For frame 7 at width 4 this looks for "-0007". The width check above keeps the subtraction
    // from wrapping below zero.
    if (name.find("-" + std::string(static_cast<std::size_t>(FrameNumberWidth(n)) - number.size(), '0') + number) ==
        std::string::npos)
      Broken(args, "the number is in the name, zero-padded", name);
    previous = name;
  }
}

// A cut that parsed is one the solid has: three points making a section.
void CheckCut(const std::vector<std::string>& args, const TRenderOptions& o) {
  if (!o.HasCut) return;
  // Cuts the solid again from the parsed values; an empty Error means that the cut worked.
  if (!CutSolid(o.SolidNo, o.Cut).Error.empty()) Broken(args, "a cut that parsed cuts the solid", "");
}

// A sheet (a net, the views) is a PDF, SVG or PNG file, or the views as JSON
// to standard output.
void CheckSheet(const std::vector<std::string>& args, const TRenderOptions& o) {
  if (o.Work == TRenderOptions::Views) {
    // A NaN compares false with both bounds and would pass them, hence the separate isfinite test.
    if (!std::isfinite(o.Turn) || o.Turn < -360 || o.Turn > 360) Broken(args, "a turn is within -360..360", o.Output);
    // JSON has no file, so this returns before the rules for a sheet's name and suffix.
    if (o.Json) {
      if (!o.Output.empty()) Broken(args, "the views as JSON go to standard output", o.Output);
      return;
    }
  }
  if (o.Output.empty() || !IsUtf8(o.Output)) Broken(args, "a sheet's file is a UTF-8 name", o.Output);
  if (NetFormatOfName(o.Output) != o.NetFormat) Broken(args, "a sheet's suffix chooses its format", o.Output);
}

// The family is at a t from 0 to 1, alone, still or running a while.
void CheckFamily(const std::vector<std::string>& args, const TRenderOptions& o) {
  if (o.Morph == -1) {
    if (o.MorphRun != 0) Broken(args, "a run is of a family shown", o.Output);
    return;
  }
  if (!(o.Morph >= 0 && o.Morph <= 1) || o.MorphRun < 0 || o.MorphRun > 10000)
    Broken(args, "the family's t is within 0..1, its run within 0..10000", o.Output);
  if (o.HasCut || o.Unfold >= 0 || o.ViewsOnScreen) Broken(args, "the family is shown alone but for its letters", o.Output);
  if (o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::Facts)
    Broken(args, "the family is in frames or the facts", o.Output);
}

// The cut's pieces, its steps, the string over the surface and the chosen
// net: each with what it belongs to, within its range.
void CheckTasks(const std::vector<std::string>& args, const TRenderOptions& o) {
  if (!o.HasCut && (o.CutPieces != TCutPieces::AsCut || o.CutApart != 0 || o.CutApartRun != 0 || o.Steps))
    Broken(args, "the pieces, their gap and the steps are a cut's", o.Output);
  if (!(o.CutApart >= 0 && o.CutApart <= 1) || o.CutApartRun < 0 || o.CutApartRun > MaxCutApartRun)
    Broken(args, "the pieces' gap is within 0..1 edge, its run within 0..10000", o.Output);
  if (o.Steps &&
      ((o.Work != TRenderOptions::Facts && o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::StepsSheet) ||
       o.CutShiftTenths != 0))
    Broken(args, "the steps are the facts or frames of a plane through its three points", o.Output);
  if ((o.StepShown != -1 || o.Guess) && (!o.Steps || o.Work != TRenderOptions::DrawFrames))
    Broken(args, "a step shown and a guess are of the steps in frames", o.Output);
  if (o.StepShown < -1 ||
      (o.Steps && o.StepShown > static_cast<int>(SectionSteps(o.SolidNo, o.Cut).Steps.size())))
    Broken(args, "a step shown is one of the construction's", o.Output);
  if (o.Path) {
    if ((o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::Facts && o.Work != TRenderOptions::Net) ||
        o.NetSheet)
      Broken(args, "the string over the surface is in frames, the facts or on the net", o.Output);
    if (o.Unfold >= 0 || o.Morph != -1 || o.ViewsOnScreen || o.Path->SolidNo != o.SolidNo)
      Broken(args, "the string lies over the solid shown, whole", o.Output);
    if (!SurfacePathOf(*o.Path).Error.empty()) Broken(args, "a string that parsed is one over the solid", o.Output);
  }
  if (o.Work == TRenderOptions::Graph && !o.Motion) Broken(args, "a graph is of moving points", o.Output);
  if (o.PathSheet && (o.Work != TRenderOptions::Net || !o.Path || o.NetSheet || o.AllSolids))
    Broken(args, "the string's sheet is a net's, of one solid's string", o.Output);
  if (o.Motion) {
    if (o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::Facts && o.Work != TRenderOptions::Graph)
      Broken(args, "the moving points are in frames, the facts or their graph", o.Output);
    if (o.Unfold >= 0 || o.Morph != -1 || o.ViewsOnScreen || o.Motion->SolidNo != o.SolidNo)
      Broken(args, "the moving points go over the solid shown, whole or cut", o.Output);
    if (!MotionIsWhole(*o.Motion)) Broken(args, "moving points that parsed are the solid's, their time within the run", o.Output);
    if (o.Work == TRenderOptions::Facts && (o.Motion->Run != 0 || !o.Motion->Graph))
      Broken(args, "a run and the graph left out are for frames", o.Output);
  }
  if (o.NetNumber != 0 && ((o.Work != TRenderOptions::Net && o.Unfold < 0) || o.NetNumber < 0 ||
                           o.NetNumber > NetCount(o.SolidNo)))
    Broken(args, "a net's number is one of the solid's nets, printed or unfolded", o.Output);
  if (o.NetSheet && o.Work != TRenderOptions::Net) Broken(args, "a class's sheet is printed as a net", o.Output);
  if (o.Count) {
    if (o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::Facts)
      Broken(args, "the count is in frames or the facts", o.Output);
    if (o.Unfold >= 0 || o.ViewsOnScreen) Broken(args, "the count is of the solid shown where it stands", o.Output);
    if (o.Count->What > TCountWhat::Faces || o.Count->Counted < 0 || o.Count->Counted > MaxCounted ||
        o.Count->Run < 0 || o.Count->Run > MaxCountRun || o.Count->Tick != 0 ||
        (o.Count->Run != 0 && o.Work != TRenderOptions::DrawFrames))
      Broken(args, "the count is within its range, its run in frames", o.Output);
  }
}

void CheckRun(const std::vector<std::string>& args, const TRenderOptions& o) {
  CheckFamily(args, o);
  CheckTasks(args, o);
  if (o.Work != TRenderOptions::Net && (o.AllSolids || o.Copies != 1 || o.GlueNumbers || !o.FaceMark))
    Broken(args, "all five, copies, numbers and the face mark are a net's", o.Output);
  if (o.Dual && o.Unfold >= 0) Broken(args, "the dual is not drawn over an unfolding solid", o.Output);
  if (o.ZoomStep < TViewer::MinZoomStep || o.ZoomStep > TViewer::MaxZoomStep)
    Broken(args, "the zoom is one of the wheel's steps", o.Output);
  if (o.CutShiftTenths != 0 && (!o.HasCut || std::abs(o.CutShiftTenths) > CutShiftSteps))
    Broken(args, "the cut's shift is a cut's, within its reach", o.Output);
  if (o.Link) {
    const TChosenView& link = *o.Link;
    if ((o.Work != TRenderOptions::DrawFrames && o.Work != TRenderOptions::SolidPrint) || o.HasCut || o.Letters ||
        o.Dual || o.Morph != -1 || o.Unfold != -1 || o.ViewsOnScreen || o.ZoomStep != 0)
      Broken(args, "a link says its view alone, in frames or as the solid to print", o.Output);
    const bool inRange = (!link.Lat || (*link.Lat >= 0 && *link.Lat <= 359)) &&
                         (!link.Lon || (*link.Lon >= 0 && *link.Lon <= 359)) &&
                         (!link.Zoom || (*link.Zoom >= TViewer::MinZoomStep && *link.Zoom <= TViewer::MaxZoomStep)) &&
                         (!link.Morph || (*link.Morph >= 0 && *link.Morph <= 1)) &&
                         (!link.Unfold || (*link.Unfold >= 0 && *link.Unfold <= 1)) &&
                         (!link.Turn || std::abs(*link.Turn) <= 360) && CutFitsSolid(link) && MotionFitsSolid(link);
    if (!inRange) Broken(args, "a link's values are in their ranges and its cut is its solid's", o.Output);
  }
  switch (o.Work) {
    case TRenderOptions::Facts:
      if (!o.Output.empty()) Broken(args, "the facts go to standard output", o.Output);
      return CheckCut(args, o);
    case TRenderOptions::Net:
      if (o.HasCut && (o.AllSolids || o.NetSheet)) Broken(args, "a net's cut is of the one solid's net", o.Output);
      if (o.NetSheet && o.NetNumber != 0) Broken(args, "a class's sheet is of every net, not one", o.Output);
      if (o.Copies < 1 || o.Copies > 100) Broken(args, "a net's copies are 1..100", o.Output);
      if ((o.Copies > 1 || o.AllSolids) && o.NetFormat != TNetFormat::Pdf)
        Broken(args, "several sheets go into one PDF", o.Output);
      return CheckSheet(args, o);
    case TRenderOptions::Views:
      if (o.Letters || o.ViewsOnScreen) Broken(args, "a sheet of the views has no letters", o.Output);
      return CheckSheet(args, o);
    case TRenderOptions::SolidPrint:
      if (!SolidPrintFormatOfName(o.Output)) Broken(args, "a solid to print is named .stl or .3mf", o.Output);
      if (!(o.EdgeMm >= MinPrintEdgeMm && o.EdgeMm <= MaxPrintEdgeMm))
        Broken(args, "a solid to print's edge is 1 to 1000 mm", o.Output);
      return CheckCut(args, o);
    case TRenderOptions::Nets:
      if (!o.Output.empty() || o.NetNumber != 0 || o.NetSheet)
        Broken(args, "the nets' listing is the solid's alone, to standard output", o.Output);
      return;
    case TRenderOptions::StepsSheet:
      if (!o.HasCut || !o.Steps || o.CutShiftTenths != 0 || o.StepShown != -1 || o.Guess || o.Output.empty() ||
          NetFormatOfName(o.Output) != o.NetFormat || o.NetFormat == TNetFormat::Png)
        Broken(args, "the steps' sheet is of a plane through its points, to a .svg or .pdf", o.Output);
      return;
    case TRenderOptions::Graph:
      if (!o.Motion || o.Motion->Figure[0] == 0 || o.Motion->Run != 0 || !o.Motion->Graph)
        Broken(args, "a graph is of a still motion's figure", o.Output);
      if (o.HasCut || o.Path || o.Letters || o.Output.empty() || !IsUtf8(o.Output))
        Broken(args, "a graph is of the motion alone, to a UTF-8 name", o.Output);
      return;
    case TRenderOptions::DrawFrames:
      break;
  }
  CheckCut(args, o);
  if (o.ViewsOnScreen && (o.Letters || o.Unfold >= 0 || !std::isfinite(o.Turn) || std::abs(o.Turn) > 360))
    Broken(args, "the views on screen are the views alone, turned within -360..360", o.Output);
  const bool inRange = o.SolidNo >= 1 && o.SolidNo <= 5 && o.ColorNo >= 1 && o.ColorNo <= 6 && o.PaintNo >= 0 &&
                       o.PaintNo <= 2 && !o.ShapeModes.IsEmpty() && o.ShapeModes.Bits() <= 7 && o.Lat >= 0 &&
                       o.Lat <= 359 && o.Lon >= 0 && o.Lon <= 359 && o.Width >= 1 && o.Width <= 16384 &&
                       o.Height >= 1 && o.Height <= 16384 && o.Frames >= 1 && o.Frames <= 14400 && o.DelayMs >= 20 &&
                       o.DelayMs <= 655350;
  if (!inRange) Broken(args, "every value of a run is in its range", o.Output);
  for (double v : {o.LookAt.X, o.LookAt.Y, o.LookAt.Z})
    if (!std::isfinite(v) || v < -1.0 || v > 1.0) Broken(args, "the point looked at is inside -1..1", o.Output);
  if (o.Output.empty() || !IsUtf8(o.Output)) Broken(args, "the output is a UTF-8 name", o.Output);
  if (o.Output == "-") {
    if (o.Frames > 1 && o.Format != TPictureFormat::Gif)
      Broken(args, "standard output takes one picture or one animation", o.Output);
    return;
  }
  if (FormatOfName(o.Output) != o.Format) Broken(args, "the suffix chooses the format", o.Output);
  if (o.Format == TPictureFormat::Png) CheckFrameNames(args, o);
}

}  // namespace

// Runs once for each fuzzer input: splits it into arguments, parses them and checks the result by
// its kind. A broken rule aborts inside Broken, so returning 0 means that the outcome was an
// allowed one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::vector<std::string> args = ArgumentsOf(Data, Size);
  const TParsedOptions p = ParseRenderOptions(args);
  switch (p.Kind) {
    case TParsedOptions::Run:
      CheckRun(args, p.Options);
      break;
    case TParsedOptions::Help:
      if (p.Text.empty() || p.Text.back() != '\n') Broken(args, "the help ends its last line", p.Text);
      break;
    case TParsedOptions::Version:
      // rfind from position 0 tests only the start of the text. The second test wants the first
      // newline to be the last character, which rules out both a missing newline and a second
      // line.
      if (p.Text.rfind("vorn-render ", 0) != 0 || p.Text.find('\n') != p.Text.size() - 1)
        Broken(args, "the version is one line naming the program", p.Text);
      break;
    case TParsedOptions::Error:
      if (p.Text.empty()) Broken(args, "an error says something", p.Text);
      // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 names, would
      // be negative and pass for control characters.
      for (char c : p.Text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Broken(args, "an error is one printable line", p.Text);
      if (!IsUtf8(p.Text)) Broken(args, "an error is UTF-8", p.Text);
      break;
  }
  return 0;
}
