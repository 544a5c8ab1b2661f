// The words for the solids in the program's two languages, for what speaks
// of them without a window (a printed net's caption, vorn-render --facts,
// the web page): names, face polygons and the facts' labels.
#pragma once

#include <string>

#include "SolidFacts.h"

// The name of solid 1..5, in Japanese or English ("cube").
const char* SolidName(int SolidNo, bool English);
// The polygon of a face of p corners ("正方形", "square").
const char* FacePolygonName(int Corners, bool English);

// Corners, edges and faces in a line ("V = 8, E = 12, F = 6",
// "頂点 8、辺 12、面 6").
std::string CountsText(const TCounts& Counts, bool English);

// The facts of solid 1..5 as text, a line each, or as JSON (with the
// truncated and the midpoint outlines' counts when asked for; the keys and
// the solid's and the dual's names as --solid takes them, the name and the
// face's polygon in the language).
std::string FactsText(int SolidNo, bool English);
std::string FactsJson(int SolidNo, bool Truncated, bool Midpoint, bool English);

// A number with Places decimals ("0.707107").
std::string Decimals(double Value, int Places);

// The label of CountsText's line in the facts.
const char* CountsLabel(bool English);

// One line of the facts as text: the label, then the value.
std::string FactsLine(const std::string& Label, const std::string& Value, bool English);
