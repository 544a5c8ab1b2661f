// Command-line options of the frame renderer, checked before anything is
// drawn or written; and the names of the files a run writes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ClassSheets.h"
#include "NetPage.h"
#include "NetPrint.h"
#include "PictureFormat.h"
#include "Point3D.h"
#include "ChosenView.h"
#include "CutFrame.h"
#include "TaskState.h"
#include "Section.h"
#include "ViewSettings.h"


struct TRenderOptions {
  // The first tick the window draws after start: its view settings, its
  // drawing area's size and its speed.
  TRenderOptions();

  int SolidNo;
  TShapeModes ShapeModes;
  int ColorNo;
  int PaintNo;
  bool Axes;
  bool Perspective;
  TPoint3D LookAt;
  int Lat;  // orbit angles of the first frame drawn
  int Lon;
  int Width;
  int Height;
  double Scale = 1.0;  // device pixels a pixel of the design
  int Frames = 1;
  int DelayMs;  // a GIF frame's delay
  std::string Output;  // "-" is standard output
  TPictureFormat Format = TPictureFormat::Png;
  double Unfold = -1;  // 0..1: the solid opened so far into its net (and its cycle on); -1 not unfolding

  // What the run makes: frames, a printable net, the facts, the two views,
  // a solid to print (-o .stl or .3mf), or the moving points' graph.
  enum TWork { DrawFrames, Net, Facts, Views, SolidPrint, Nets, Graph, StepsSheet } Work = DrawFrames;
  bool English = false;       // the net's caption and the facts in English
  TPaper Paper = TPaper::A4;  // --net
  double EdgeMm = 0;          // --net: 0 the largest that fits; a solid to print: 0 its default
  bool AllSolids = false;     // --net --solid all: the five nets, a page each
  int Copies = 1;             // --net --copies
  bool GlueNumbers = false;   // --net --glue-numbers
  bool FaceMark = true;       // --net without --no-face-mark
  int Dpi = 150;              // --net as PNG
  int NetNumber = 0;          // --net-number: the net printed or unfolded, 0 the designed one
  std::optional<TClassSheet> NetSheet;  // --net-sheet: a sheet for the class instead of the net
  TNetFormat NetFormat = TNetFormat::Pdf;
  bool Json = false;          // --facts, --views
  bool HasCut = false;        // --cut
  std::array<TCutPoint, 3> Cut{};
  TCutAway CutAway = TCutAway::Dotted;
  double Turn = 0;            // --views: degrees about the vertical
  bool Letters = false;       // --letters: beside the solid, or on the net
  bool ViewsOnScreen = false; // --views --on-screen: the views in frames, as the viewer shows them
  bool Dual = false;          // --outline …,dual: the dual's edges over the solid
  double Morph = -1;          // --morph: the family at this t (0..1); -1 none
  int MorphRun = 0;           // --morph-run: ticks each way of its run there and back; 0 still
  int CutShiftTenths = 0;     // --cut-shift: the cut's plane moved, in tenths of an edge
  TCutPieces CutPieces = TCutPieces::AsCut;  // --piece: both pieces, or one alone
  double CutApart = 0;        // --cut-apart: the pieces' gap, edges
  int CutApartRun = 0;        // --cut-apart-run: ticks each way of pulling apart and back; 0 still
  int ZoomStep = 0;           // --zoom: the wheel's steps from the start zoom
  bool ZoomFit = false;       // --zoom fit: the solid fitted to the picture
  bool Steps = false;          // --steps: the cut's construction in the facts or the frames
  int StepShown = -1;          // --step: its first steps drawn; -1 all, the section as cut
  bool Guess = false;          // --guess: the given points alone
  std::optional<TPathState> Path;  // --path, --over: the string over the surface
  bool PathSheet = false;          // --path-sheet: the faces unfolded with the string, instead of the net
  std::optional<TCountState> Count;  // --count, --count-at, --count-run
  std::optional<TMotionState> Motion;  // --move and what goes with it: the moving points
  bool GraphCsv = false;               // --graph -o NAME.csv: the values rather than the drawing (NetFormat's)
  // --link: the view a link shows (ChosenView.h), its pose and tasks set
  // as the page sets them; the settings above then hold its panel's.
  std::optional<TChosenView> Link;
};

// The tasks the frames show (or whose facts are told).
TTaskState TasksOf(const TRenderOptions& o);

struct TParsedOptions {
  enum TKind { Run, Help, Version, Error } Kind = Error;
  TRenderOptions Options;
  std::string Text;  // the help or version text, or a one-line error
};

// args includes the program name first, as main's argv.
TParsedOptions ParseRenderOptions(const std::vector<std::string>& args);


// The file of frame `index` (1-based) of a run of `frames` PNG frames: the
// output itself for one frame, otherwise the output with "-0001" and so on
// before its suffix; numbers have FrameNumberWidth(frames) digits.
std::string FrameFileName(const std::string& output, int index, int frames);
// At least 4 digits (the names of earlier versions), more when the count
// has more, so that every name of a run has the same length and they sort.
int FrameNumberWidth(int frames);
