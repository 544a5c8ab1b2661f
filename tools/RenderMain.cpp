// vorn-render: draws the viewer's frames headless and writes them as PNG
// pictures or one animated GIF. Exit status 0 when everything was written,
// 1 when a write failed, 2 for wrong options.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "GifEncoder.h"
#include "MotionGraphPrint.h"
#include "NetChoice.h"
#include "NetPage.h"
#include "NetPath.h"
#include "NetPrint.h"
#include "NetTrees.h"
#include "OutputFile.h"
#include "PathUnfolded.h"
#include "PngEncoder.h"
#include "ProgressLine.h"
#include "RenderOptions.h"
#include "RowCheck.h"
#include "RunErrors.h"
#include "Section.h"
#include "SectionWords.h"
#include "ShownSolid.h"
#include "SolidFamily.h"
#include "SolidPrintFiles.h"
#include "SolidToPrint.h"
#include "SolidWords.h"
#include "TemporaryFiles.h"
#include "Viewer.h"
#include "ChosenView.h"
#include "Tasks.h"
#include "ShownSolid.h"
#include "ViewsPage.h"
#include "StepsSheet.h"
#include "ViewsSheet.h"

namespace {

volatile std::sig_atomic_t GInterrupt = 0;

extern "C" void NoteInterrupt(int signal) {
  GInterrupt = signal;
  // The next one of these ends the program at once, its temporary files removed.
  struct sigaction next {};
  next.sa_handler = RemoveTemporariesAndEnd;
  sigfillset(&next.sa_mask);
  sigaction(signal, &next, nullptr);
}

bool WasInterrupted() { return GInterrupt != 0; }

// Thrown between frames or rows after an interrupt, so that the files being
// written are abandoned (their temporary files removed) on the way out.
struct TInterrupted {
  int Signal;
};

// Between the rows of a clear of a large picture.
void StopWhenInterrupted() {
  if (GInterrupt != 0) throw TInterrupted{GInterrupt};
}

// Ctrl-C, a terminal's hang-up and a polite kill end the run between frames
// or rows, or in a write that waits on a reader, so that the files being
// written are abandoned; a second one ends it at once, the temporary files
// removed. Every other signal that ends a program removes them and ends it.
// A signal that was ignored when the program started (nohup, a background
// job) stays ignored. A write past the file-size limit fails like any other
// failed write, instead of ending the program with its temporary file left
// behind.
void CatchSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  static constexpr int Interrupts[] = {SIGINT, SIGTERM, SIGHUP};
  RemoveTemporariesOnSignals(Interrupts, 3);
  for (const int signal : Interrupts) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction note {};
    note.sa_handler = NoteInterrupt;
    sigemptyset(&note.sa_mask);
    note.sa_flags = 0;  // no SA_RESTART: a waiting write returns
    sigaction(signal, &note, nullptr);
  }
  TOutputFile::SetInterruptCheck(WasInterrupted);
  SetRowCheck(StopWhenInterrupted);
}

// Ends the program as the signal that interrupted it would have.
[[noreturn]] void EndAsInterrupted(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

void Fail(const std::string& message) { std::fprintf(stderr, "vorn-render: %s\n", message.c_str()); }

std::unique_ptr<TOutputFile> OpenOutput(const std::string& name) {
  return name == "-" ? TOutputFile::StandardOutput() : std::make_unique<TOutputFile>(name);
}

// Shows the progress on stderr when it is a terminal.
class TProgress {
public:
  explicit TProgress(int frames)
      : FOn(isatty(STDERR_FILENO) == 1), FLine(frames, TProgressLine::TClock::now()) {}
  ~TProgress() { Show(FLine.Clear()); }
  void Done(int frames) {
    if (FOn) Show(FLine.Update(frames, TProgressLine::TClock::now()));
  }

private:
  void Show(const std::string& text) {
    if (FOn && !text.empty()) std::fputs(text.c_str(), stderr);
  }
  bool FOn;
  TProgressLine FLine;
};

int Render(const TRenderOptions& o) {
  TViewer viewer(o.Width, o.Height);
  viewer.SetPixelRatio(o.Scale);
  o.Perspective ? viewer.Image.UsePerspective() : viewer.Image.UseParallel();
  viewer.SelectSolid(o.SolidNo);
  TViewSettings& view = viewer.View;
  view.ShapeModes = o.ShapeModes;
  view.ColorNo = static_cast<std::uint8_t>(o.ColorNo);
  view.PaintNo = static_cast<std::uint8_t>(o.PaintNo);
  view.AxisOn = o.Axes;
  view.LookAt = o.LookAt;
  view.OrbitLat = o.Lat;
  view.OrbitLon = o.Lon;
  viewer.SetZoomStep(o.ZoomStep);
  viewer.SetZoomFit(o.ZoomFit);
  viewer.SetTasks(TasksOf(o));
  // A link's pose is a picture stopped there after the tick before it, as
  // the page shows it: that tick drawn first, unwritten.
  const bool tickBefore = o.Link && o.Link->Lat;
  if (o.Link) SetChosenTasks(viewer, *o.Link, tickBefore);
  if (tickBefore) viewer.Redraw();

  // The first frame shows the given angles, each one after it a tick on.
  const auto drawFrame = [&](int i) {
    if (GInterrupt != 0) throw TInterrupted{GInterrupt};
    i == 1 && !tickBefore ? viewer.Redraw() : viewer.Tick();
  };

  TProgress progress(o.Frames);
  if (o.Format == TPictureFormat::Gif) {
    const std::unique_ptr<TOutputFile> file = OpenOutput(o.Output);
    TGifWriter gif(*file, o.Width, o.Height, o.DelayMs);
    for (int i = 1; i <= o.Frames; ++i) {
      drawFrame(i);
      gif.AddFrame(viewer.Image.Canvas());
      progress.Done(i);
    }
    gif.Finish();
    file->Commit();
  } else {
    for (int i = 1; i <= o.Frames; ++i) {
      drawFrame(i);
      const std::unique_ptr<TOutputFile> file = OpenOutput(FrameFileName(o.Output, i, o.Frames));
      WritePng(viewer.Image.Canvas(), *file);
      file->Commit();
      progress.Done(i);
    }
  }
  return 0;
}

// The solid's net on a sheet, to print, cut and fold.
int WriteNet(const TRenderOptions& o) {
  TNetChoice choice;
  choice.Page = {o.Paper, o.EdgeMm, o.Letters, o.GlueNumbers, o.FaceMark};
  choice.Copies = o.Copies;
  choice.AllSolids = o.AllSolids;
  choice.Page.Cut = NetCutOf(TasksOf(o));
  choice.Page.Path = NetPathOf(TasksOf(o));
  if (o.PathSheet) {
    // The faces the string goes over, unfolded, on a sheet of their own.
    const std::array<std::string, 2> names = PathEndNames(o.SolidNo, o.Path->From, o.Path->To);
    WriteNetSheets({PathUnfoldedSheet(SurfacePathOf(*o.Path), names, o.Paper, o.EdgeMm, o.English)}, o.Output,
                   o.NetFormat, o.Dpi);
    return 0;
  }
  choice.Page.NetNumber = o.NetNumber;
  if (o.NetSheet) {
    // A sheet for the class: its pages in one PDF, or a file each.
    const std::vector<TNetSheet> sheets = ClassSheets(o.SolidNo, *o.NetSheet, o.Paper, o.NetNumber, o.English);
    if (o.NetFormat == TNetFormat::Pdf) {
      WriteNetSheets(sheets, o.Output, o.NetFormat, o.Dpi);
    } else {
      const int pages = static_cast<int>(sheets.size());
      for (int i = 0; i < pages; ++i)
        WriteNetFile(sheets[static_cast<std::size_t>(i)].Page, sheets[static_cast<std::size_t>(i)].Caption,
                     FrameFileName(o.Output, i + 1, pages), o.NetFormat, o.Dpi);
    }
    return 0;
  }
  WriteNetSheets(NetSheets(o.SolidNo, choice, o.English), o.Output, o.NetFormat, o.Dpi);
  return 0;
}

int WriteViews(const TRenderOptions& o) {
  const TNetPage page = LayOutViewsSheet(o.SolidNo, o.Turn, o.Paper, TasksOf(o));
  WriteNetFile(page, ViewsCaption(o.SolidNo, o.Turn, page.EdgeMm, o.English), o.Output, o.NetFormat, o.Dpi);
  return 0;
}

// The section's construction as a sheet.
int WriteStepsSheet(const TRenderOptions& o) {
  const TSectionSteps steps = SectionSteps(o.SolidNo, o.Cut);
  WritePaintedSheet([&](TSheetPainter& painter) { PaintStepsSheet(painter, o.SolidNo, steps, o.English); },
                    StepsSheetWidthMm, StepsSheetHeightMm, o.Output, o.NetFormat, 300);
  return 0;
}

// The moving figure's graph alone: its sheet, or its values as CSV.
int WriteGraph(const TRenderOptions& o) {
  const TMotionGraph graph = MotionGraphOf(*o.Motion);
  if (!graph.Error.empty()) {
    Fail("--graph: " + graph.Error);
    return 1;
  }
  if (!o.GraphCsv) {
    WriteMotionGraphSheet(graph, MotionTimeNow(*o.Motion), o.English, o.Output, o.NetFormat);
    return 0;
  }
  const std::string csv = MotionGraphCsv(*o.Motion, graph, o.English);
  TOutputFile file(o.Output);
  file.Write(csv.data(), csv.size());
  file.Commit();
  return 0;
}

// The solid to print, or what its cut's pieces show, as the name's suffix
// asks.
int WriteSolidPrint(const TRenderOptions& o) {
  // A link's cut and pieces as the frames take them, through a viewer.
  TViewer viewer(1, 1);
  viewer.SelectSolid(o.SolidNo);
  viewer.SetTasks(TasksOf(o));
  if (o.Link) SetChosenTasks(viewer, *o.Link, false);
  TSolidToPrint print;
  try {
    print = SolidToPrint(o.SolidNo, viewer.Tasks().Cut, o.EdgeMm, o.English);
  } catch (const std::invalid_argument& e) {
    // A piece that is no closed solid is written as no file at all.
    Fail(std::string("no solid to print: ") + e.what());
    return 1;
  }
  WriteSolidPrintFile(print.Mesh, o.Output, print.Title, print.Names);
  return 0;
}

// The facts --facts prints: the solid's, and the section's, the family's
// and the dual's where asked; as text or as one JSON object.
std::string FactsToPrint(const TRenderOptions& o) {
  TViewer viewer;
  viewer.SelectSolid(o.SolidNo);
  viewer.View.ShapeModes = o.ShapeModes;
  viewer.SetTasks(TasksOf(o));
  if (!o.Json) return ShownSolidFacts(viewer, o.English);
  // The tasks' facts as more members of the solid's object.
  const bool truncated = o.ShapeModes.Contains(TShapeMode::Truncated), midpoint = o.ShapeModes.Contains(TShapeMode::Midpoint);
  std::string json = FactsJson(o.SolidNo, truncated, midpoint, o.English);
  json.erase(json.rfind('}'));
  while (!json.empty() && (json.back() == '\n' || json.back() == ' ')) json.pop_back();
  return json + TasksFactsJson(viewer.TaskFrame(), o.English) + "\n}\n";
}

// Help and version go to standard output, which may fail too.
// A failed write says why (a full disk, the file-size limit, a closed
// standard output, a pipe whose reader has gone).
int Print(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) >= 0;
  int why = written ? 0 : errno;
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
    if (why == 0) why = errno;
    Fail(std::string("cannot write to standard output") + (why != 0 ? std::string(": ") + std::strerror(why) : ""));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Past the file-size limit, or to a reader that has gone (`| head -c1`), a
  // write fails and is told, text as pictures, with status 1, instead of the
  // signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  const TParsedOptions parsed = ParseRenderOptions(std::vector<std::string>(argv, argv + argc));
  switch (parsed.Kind) {
    case TParsedOptions::Help:
    case TParsedOptions::Version:
      return Print(parsed.Text);
    case TParsedOptions::Error:
      Fail(parsed.Text + " (see --help)");
      return 2;
    case TParsedOptions::Run:
      break;
  }
  const TRenderOptions& o = parsed.Options;
  if (o.Output == "-" && isatty(STDOUT_FILENO) == 1) {
    Fail("-o -: standard output is a terminal; redirect it to a file or a pipe (see --help)");
    return 2;
  }
  if (o.Work == TRenderOptions::Facts) return Print(FactsToPrint(o));
  if (o.Work == TRenderOptions::Nets) return Print(NetsJson(o.SolidNo) + "\n");
  if (o.Work == TRenderOptions::Views && o.Json) return Print(ViewsJson(o.SolidNo, o.Turn));
  CatchSignals();
  try {
    if (o.Work == TRenderOptions::Net) return WriteNet(o);
    if (o.Work == TRenderOptions::Views) return WriteViews(o);
    if (o.Work == TRenderOptions::SolidPrint) return WriteSolidPrint(o);
    if (o.Work == TRenderOptions::Graph) return WriteGraph(o);
    if (o.Work == TRenderOptions::StepsSheet) return WriteStepsSheet(o);
    return Render(o);
  } catch (const EWriteError& e) {
    // A write the interrupt cut short: everything half-written is gone.
    if (GInterrupt != 0) EndAsInterrupted(GInterrupt);
    Fail(e.what());
  } catch (const ERunError& e) {
    Fail(e.what());
  } catch (const std::bad_alloc&) {
    Fail(o.Work == TRenderOptions::Net
             ? std::string("not enough memory for the net")
             : "not enough memory for a " + std::to_string(o.Width) + "x" + std::to_string(o.Height) + " picture");
  } catch (const ENetDoesNotFit& e) {
    Fail(std::string("--edge: ") + e.what() + " (see --help)");
    return 2;
  } catch (const TInterrupted& i) {
    // Everything half-written is gone.
    EndAsInterrupted(i.Signal);
  }
  return 1;
}
