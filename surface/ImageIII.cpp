#include "ImageIII.h"

#include <cmath>
#include <cstring>

#include "RunErrors.h"

namespace {

constexpr double Threshold = 1e-10;     // below this a division is not made
constexpr double FarRatio = 1e20;       // stands in for an unbounded ratio

constexpr double Identity[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

}  // namespace

void TImageIII::SetDefaults() {
  SetDirection(0.0, 0.0, 1.0);
  SetUpVector(0.0, 1.0, 0.0);
  SetTarget(0.0, 0.0, 0.0);
  SetEye(std::sqrt(3.0), 1.0, 6.0);
  UseParallel();
}

template <class Change>
void TImageIII::Transact(Change&& change) {
  struct TSaved {
    double Map[3][2], Rot[3][3];
    TPoint3D Target, Eye, EyeView, Direction, Up;
  } saved;
  std::memcpy(saved.Map, FParallelMap, sizeof saved.Map);
  std::memcpy(saved.Rot, FRotation, sizeof saved.Rot);
  saved.Target = FTarget, saved.Eye = FEye, saved.EyeView = FEyeView;
  saved.Direction = FDirection, saved.Up = FUpVector;
  try {
    change();
  } catch (...) {
    std::memcpy(FParallelMap, saved.Map, sizeof saved.Map);
    std::memcpy(FRotation, saved.Rot, sizeof saved.Rot);
    FTarget = saved.Target, FEye = saved.Eye, FEyeView = saved.EyeView;
    FDirection = saved.Direction, FUpVector = saved.Up;
    throw;
  }
}

void TImageIII::SetDirection(double X, double Y, double Z) {
  const double len = CheckedDouble(std::sqrt(CheckedDouble(X * X + Y * Y + Z * Z)));
  if (len == 0.0) {
    // 0/0 for the zero vector; a tiny one whose squares underflow divides
    // a non-zero value by zero.
    if (X == 0.0 && Y == 0.0 && Z == 0.0) throw EInvalidOp();
    throw EZeroDivide();
  }
  Transact([&] {
    FDirection = {CheckedDouble(X / len), CheckedDouble(Y / len), CheckedDouble(Z / len)};
    UpdateRotation();
  });
}

void TImageIII::SetUpVector(double X, double Y, double Z) {
  Transact([&] {
    FUpVector = {X, Y, Z};
    UpdateRotation();
  });
}

void TImageIII::SetTarget(double X, double Y, double Z) {
  Transact([&] {
    FTarget = {X, Y, Z};
    UpdateProjection();
  });
}

void TImageIII::SetEye(double X, double Y, double Z) {
  Transact([&] {
    FEye = {X, Y, Z};
    UpdateProjection();
  });
}

void TImageIII::WorldToView(double X, double Y, double Z, double& VX, double& VY,
                            double& VZ) const {
  const double dX = X - FTarget.X, dY = Y - FTarget.Y, dZ = Z - FTarget.Z;
  const double (&R)[3][3] = FRotation;
  const double vx = R[0][0] * dX + R[0][1] * dY + R[0][2] * dZ;
  const double vy = R[1][0] * dX + R[1][1] * dY + R[1][2] * dZ;
  const double vz = R[2][0] * dX + R[2][1] * dY + R[2][2] * dZ;
  VX = CheckedDouble(vx);
  VY = CheckedDouble(vy);
  VZ = CheckedDouble(vz);
}

// Each turn mixes two rows column by column: the first row's new value goes
// through a temporary, the second row's is computed from the values before.
void TImageIII::TurnAboutX(double C, double S) {
  for (int j = 0; j < 3; ++j) {
    const double t = C * FRotation[1][j] - S * FRotation[2][j];
    FRotation[2][j] = S * FRotation[1][j] + C * FRotation[2][j];
    FRotation[1][j] = t;
  }
}

void TImageIII::TurnAboutY(double C, double S) {
  for (int j = 0; j < 3; ++j) {
    const double t = C * FRotation[2][j] - S * FRotation[0][j];
    FRotation[0][j] = S * FRotation[2][j] + C * FRotation[0][j];
    FRotation[2][j] = t;
  }
}

void TImageIII::TurnAboutZ(double C, double S) {
  for (int j = 0; j < 3; ++j) {
    const double t = C * FRotation[0][j] - S * FRotation[1][j];
    FRotation[1][j] = S * FRotation[0][j] + C * FRotation[1][j];
    FRotation[0][j] = t;
  }
}

void TImageIII::UpdateRotation() {
  const TPoint3D& D = FDirection;
  const TPoint3D& U = FUpVector;
  std::memcpy(FRotation, Identity, sizeof FRotation);
  // Turn view Z onto the direction: first about world X ...
  const double L = std::sqrt(D.Z * D.Z + D.Y * D.Y);
  if (L > Threshold) TurnAboutX(D.Z / L, D.Y / L);
  // ... then about the new Y axis (also when the direction lies along X).
  TurnAboutY(L, -D.X);
  // Turn about view Z until view Y points along the up vector's part across
  // the direction; without such a part view Y stays where it is.
  const double A = CheckedDouble(FRotation[0][0] * U.X + FRotation[0][1] * U.Y + FRotation[0][2] * U.Z);
  const double B = CheckedDouble(FRotation[1][0] * U.X + FRotation[1][1] * U.Y + FRotation[1][2] * U.Z);
  const double M = CheckedDouble(std::sqrt(B * B + A * A));
  if (M > Threshold) TurnAboutZ(B / M, A / M);
  UpdateProjection();
}

void TImageIII::UpdateProjection() {
  double EX = 0.0, EY = 0.0, EZ = 0.0;
  WorldToView(FEye.X, FEye.Y, FEye.Z, EX, EY, EZ);
  double RX = FarRatio, RY = FarRatio;  // eye in the view plane
  if (!(std::fabs(EZ) < Threshold)) {
    RX = CheckedDouble(EX / EZ);
    RY = CheckedDouble(EY / EZ);
  }
  double map[3][2];
  for (int j = 0; j < 3; ++j) {
    map[j][0] = CheckedDouble(FRotation[0][j] - RX * FRotation[2][j]);
    map[j][1] = CheckedDouble(FRotation[1][j] - RY * FRotation[2][j]);
  }
  FEyeView = {EX, EY, EZ};
  std::memcpy(FParallelMap, map, sizeof map);
}

void TImageIII::WorldToPlane(double X, double Y, double Z, double& PX, double& PY) const {
  double px = 0.0, py = 0.0;
  if (FParallel) {
    const double dX = X - FTarget.X, dY = Y - FTarget.Y, dZ = Z - FTarget.Z;
    const double (&P)[3][2] = FParallelMap;
    px = P[0][0] * dX + P[1][0] * dY + P[2][0] * dZ;
    py = P[0][1] * dX + P[1][1] * dY + P[2][1] * dZ;
  } else {
    double VX = 0.0, VY = 0.0, VZ = 0.0;
    WorldToView(X, Y, Z, VX, VY, VZ);
    const double EX = FEyeView.X, EY = FEyeView.Y, EZ = FEyeView.Z;
    const double Q = EZ - VZ;  // depth in front of the eye
    if (Q > Threshold) {
      px = (EZ * VX - VZ * EX) / Q;
      py = (EZ * VY - VZ * EY) / Q;
    } else {
      // Level with the eye or behind it: far out on the ray from the eye's
      // foot point through the point's view position.
      px = EX + (VX - EX) * FarRatio;
      py = EY + (VY - EY) * FarRatio;
    }
  }
  PX = CheckedDouble(px);
  PY = CheckedDouble(py);
}

void TImageIII::MoveToWorld(double X, double Y, double Z) {
  double px = 0.0, py = 0.0;
  WorldToPlane(X, Y, Z, px, py);
  MoveToPlane(px, py);
}

void TImageIII::LineToWorld(double X, double Y, double Z) {
  double px = 0.0, py = 0.0;
  WorldToPlane(X, Y, Z, px, py);
  LineToPlane(px, py);
}

void TImageIII::FillAtWorld(TFillStyle FillStyle, double X, double Y, double Z) {
  double px = 0.0, py = 0.0;
  WorldToPlane(X, Y, Z, px, py);
  FillAtPlane(FillStyle, px, py);
}

void TImageIII::FillAtWorldWithin(TFillStyle FillStyle, double X, double Y, double Z, const TPoint3D* Outline,
                                  std::size_t Count, std::int32_t Grow) {
  const auto pixelOf = [this](const TPoint3D& p) {
    double px = 0.0, py = 0.0;
    TPoint pixel;
    WorldToPlane(p.X, p.Y, p.Z, px, py);
    PlaneToPixel(px, py, pixel.X, pixel.Y);
    return pixel;
  };
  const TPoint at = pixelOf({X, Y, Z});
  FOutlinePixels.clear();
  FOutlinePixels.reserve(Count);
  for (std::size_t i = 0; i < Count; ++i) FOutlinePixels.push_back(pixelOf(Outline[i]));
  FFillBounds.SetConvexOutline(FOutlinePixels.data(), FOutlinePixels.size(), Grow, Canvas().Height());
  FillAtPixel(FillStyle, at.X, at.Y, &FFillBounds);
}

void TImageIII::DrawAxes(double X0, double X1, double Y0, double Y1, double Z0, double Z1) {
  MoveToWorld(X0, 0.0, 0.0);
  LineToWorld(X1, 0.0, 0.0);
  MoveToWorld(0.0, Y0, 0.0);
  LineToWorld(0.0, Y1, 0.0);
  MoveToWorld(0.0, 0.0, Z0);
  LineToWorld(0.0, 0.0, Z1);
}
