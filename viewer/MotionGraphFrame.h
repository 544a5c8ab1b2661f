// The moving points' graph on the picture itself, in the canvas's own
// glyphs so that the window, the page and vorn-render draw the same pixels:
// a box beside the solid (on its right, or under it on a picture taller
// than wide or narrower than a tablet's) laid out as the graph's sheet is
// (MotionGraphSheet.h), its words in the sheet's English forms, which the
// glyphs have: the axes x (s) and y, the times where a point reaches a
// corner and the measures there, the curve, each piece's formula and the
// time shown marked on it. While the points run the curve grows with the
// time, a corner's guides and a piece's formula coming as it reaches them;
// still, it is drawn whole.
#pragma once

#include <cstdint>

#include "Graphics.h"
#include "KivoImage.h"
#include "MotionGraphSheet.h"
#include "MovingPoints.h"

// Where the graph goes on a picture: its box, the solid's centre moved by
// (ShiftX, ShiftY) pixels to make room, and the glyphs' scale.
struct TMotionGraphBox {
  TRect Box;
  std::int32_t ShiftX = 0, ShiftY = 0;
  std::int32_t Scale = 1;  // pixels a glyph pixel
};
TMotionGraphBox MotionGraphBoxOf(const TKivoImage& Image);

// The graph's drawing in the box's pixels at time Now: MotionGraphLayout's
// (MotionGraphSheet.h) in a box as many times smaller as the glyphs' scale,
// so that its words take the glyphs' size, then scaled up and moved there.
TGraphLayout MotionGraphPixels(const TMotionGraphBox& Box, const TMotionGraph& Graph, const TRational& Now);

// Where the glyphs of one of the graph's words stand on the picture, at
// Scale pixels a glyph pixel: from its baseline up, its start or its middle
// at its place.
TRect MotionGraphWordsRect(const TGraphText& Text, std::int32_t Scale);

// The graph's drawing as a frame last worked it out, kept while the graph,
// the time shown and the box stand still (the layout's placing of words is
// too slow for every tick). Whoever works the graph out again empties it.
struct TMotionGraphKept {
  bool Kept = false;
  TRational Now;
  TMotionGraphBox Box;
  TGraphLayout Pixels;
};

// Whether a frame draws the graph beside the solid: a motion with its graph
// asked for and a figure whose graph there is.
bool MotionGraphBeside(const TMotionState& Motion, const TMotionGraph* Graph);

// The graph in its box at time Now, its curve in colour code Colour, over
// what the frame holds there; its drawing taken from Kept where that is
// the same, else worked out and kept there.
void DrawMotionGraphBox(TKivoImage& Image, const TMotionState& Motion, const TMotionGraph& Graph, const TRational& Now,
                        std::uint8_t Colour, TMotionGraphKept& Kept);
