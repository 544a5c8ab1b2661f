// The drawing surface: canvas, unit, plane and camera layers, and the
// component the main window holds.
#pragma once

#include "ColorCodes.h"
#include "ImageI.h"
#include "ImageII.h"
#include "ImageIII.h"
#include "ImageO.h"
#include "Point3D.h"

// The component: a camera-layer surface with the defaults of every layer.
// Headless it can be created and drawn into with no display at all.
class TKivoImage : public TImageIII {
public:
  TKivoImage() = default;
};
