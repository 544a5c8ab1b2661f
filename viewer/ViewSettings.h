// The view settings: what the controls of the main window choose and the
// orbit animation moves, read by the frame drawing.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Point3D.h"

// Outline modes, by their bit in ShapeModes.
enum class TShapeMode : std::uint8_t { Regular = 0, Truncated = 1, Midpoint = 2 };

// A set over the outline modes 0, 1 and 2, held in one byte.
class TShapeModes {
public:
  constexpr TShapeModes() = default;
  constexpr TShapeModes(std::initializer_list<TShapeMode> modes) {
    for (TShapeMode m : modes) Include(m);
  }
  constexpr bool Contains(TShapeMode m) const { return (FBits >> static_cast<int>(m)) & 1u; }
  constexpr void Include(TShapeMode m) { FBits = static_cast<std::uint8_t>(FBits | (1u << static_cast<int>(m))); }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr std::uint8_t Bits() const { return FBits; }
  friend constexpr bool operator==(TShapeModes, TShapeModes) = default;

private:
  std::uint8_t FBits = 0;
};

// All zero at program start; FormCreate then takes the controls' values.
struct TViewSettings {
  std::uint8_t SolidNo = 0;    // 1 tetrahedron .. 5 icosahedron
  std::uint8_t FaceStart = 0;  // FaceList position before the solid's first face
  TShapeModes ShapeModes;      // outline modes
  std::uint8_t ColorNo = 0;    // 1..6 red, green, yellow, blue, magenta, cyan
  std::uint8_t PaintNo = 0;    // 0 none, 1 diagonal cross, 2 cross
  TPoint3D LookAt;             // point looked at, each coordinate -1.00..1.00
  TPoint3D EyePos;             // set by PlaceCamera
  std::int32_t OrbitLat = 0;   // degrees, 0..357 in steps of 3
  std::int32_t OrbitLon = 0;   // degrees, multiples of 3 modulo 360
  bool AxisOn = false;

  // Solid 1..5 and the position of its first face, both at once: one
  // without the other draws another solid's faces. A number outside 1..5
  // raises the range error and changes nothing.
  void SelectSolid(int Solid);
  // The outlines as marked in the panel's list: with no mark at all the
  // regular outline is still drawn.
  void MarkOutlines(TShapeModes Marked);

  friend bool operator==(const TViewSettings&, const TViewSettings&) = default;
};

// The orbit angles FormCreate starts the eye at.
inline constexpr int StartOrbitLat = 0;
inline constexpr int StartOrbitLon = 60;

// The settings as the main window's controls leave them right after start
// (each control's start value in the designed panel, PanelForm.h, the
// regular outline marked, the start orbit angles): the cube, regular
// outlines, red, no fill, parallel, no axes, (0, 0, 0) looked at, (0, 60).
// Every front end starts from here.
TViewSettings StartViewSettings();
// Whether the window starts in perspective (the projection chosen at start).
bool StartsInPerspective();
