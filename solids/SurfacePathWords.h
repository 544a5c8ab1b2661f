// The string over the surface (SurfacePath.h) in the facts: its length
// exactly and as a decimal, the faces it goes over and the edges it crosses
// with the ratio each is divided in, as text lines or a JSON member.
#pragma once

#include <string>

#include "SurfacePath.h"

// "path's length: √5 ≈ 2.236068" and the faces' and the edges' lines.
std::string SurfacePathText(const TSurfacePath& Path, bool English);
// "\"path\": {\"length\": 2.236…, \"lengthExact\": \"√5\", \"faces\":
// [\"ABFE\", …], \"crosses\": [{\"edge\": \"BF\", \"ratio\": \"1:1\",
// \"fraction\": 0.5, \"fractionExact\": \"1/2\"}, …]}": a member for the
// solid's object.
std::string SurfacePathJson(const TSurfacePath& Path);
