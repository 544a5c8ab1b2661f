// Camera layer: eye, target, direction and up vector in space; the view
// rotation, the eye in view coordinates and the parallel map they imply,
// always up to date; projection of world points and drawing in world
// coordinates.
#pragma once

#include <cstddef>
#include <vector>

#include "FillBounds.h"
#include "ImageII.h"
#include "Point3D.h"

class TImageIII : public TImageII {
public:
  TImageIII() { SetDefaults(); }

  // Each setter recomputes what depends on its value. A floating-point error
  // leaves the camera exactly as it was before the call.
  void SetDirection(double X, double Y, double Z);  // eye minus target; normalised
  void SetUpVector(double X, double Y, double Z);   // kept as given
  void SetTarget(double X, double Y, double Z);
  void SetEye(double X, double Y, double Z);
  void UseParallel() { FParallel = true; }
  void UsePerspective() { FParallel = false; }

  // World point relative to the target, turned into the view frame.
  void WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const;
  // The plane point of a world point under the current projection.
  void WorldToPlane(double X, double Y, double Z, double& PX, double& PY) const;

  void MoveToWorld(double X, double Y, double Z);
  void LineToWorld(double X, double Y, double Z);
  void FillAtWorld(TFillStyle FillStyle, double X, double Y, double Z);
  // FillAtWorld kept inside a convex outline (its corners in world
  // coordinates, projected like any point) grown by Grow pixels: a fill that
  // finds a gap in a face's drawn outline stops near the face instead of
  // running over the picture.
  void FillAtWorldWithin(TFillStyle FillStyle, double X, double Y, double Z, const TPoint3D* Outline,
                         std::size_t Count, std::int32_t Grow);
  // Three segments on the world axes, with the current pen.
  void DrawAxes(double X0, double X1, double Y0, double Y1, double Z0, double Z1);

  // Read access for tests and tools; nothing in the program draws through it.
  using TRotation = double[3][3];
  using TParallelMap = double[3][2];
  const TRotation& Rotation() const { return FRotation; }
  const TParallelMap& ParallelMap() const { return FParallelMap; }
  TPoint3D Target() const { return FTarget; }
  TPoint3D Eye() const { return FEye; }
  TPoint3D EyeView() const { return FEyeView; }
  TPoint3D Direction() const { return FDirection; }
  TPoint3D UpVector() const { return FUpVector; }
  bool Parallel() const { return FParallel; }

protected:
  double FParallelMap[3][2] = {};  // per world axis: (plane X coefficient, plane Y coefficient)
  double FRotation[3][3] = {};     // rows: view X, view Y, view Z in world coordinates
  TPoint3D FTarget;
  TPoint3D FEye;
  TPoint3D FEyeView;
  TPoint3D FDirection;
  TPoint3D FUpVector;
  bool FParallel = false;

private:
  // Scratch of FillAtWorldWithin, kept so that fills allocate nothing.
  std::vector<TPoint> FOutlinePixels;
  TFillBounds FFillBounds;

  void SetDefaults();
  void UpdateRotation();
  void UpdateProjection();
  void TurnAboutX(double C, double S);
  void TurnAboutY(double C, double S);
  void TurnAboutZ(double C, double S);
  // Runs a setter's change; on an error the camera goes back to where it was.
  template <class Change>
  void Transact(Change&& change);
};
