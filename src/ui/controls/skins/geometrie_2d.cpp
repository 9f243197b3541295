// Plane geometry (see geometrie_2d.h).
#include "ui/controls/skins/geometrie_2d.h"

#include <cmath>

namespace nv {

namespace {
// Points combine coordinate by coordinate, while several line queries go through an equation
// rebuilt from the stored direction and point at each call, so nothing needs refreshing after
// either changes. A null direction makes the line queries return false. The distance to a line
// comes from intersecting it with a perpendicular drawn through the point. Null vectors are tested
// exactly, whereas normalising, equality and membership use the tolerance below.
constexpr double Epsilon = 1e-9;
}

TPoint2D* TPoint2D::Divise(double AFacteur) const {
  return AFacteur == 0 ? Creer<TPoint2D>(FX, FY) : Creer<TPoint2D>(FX / AFacteur, FY / AFacteur);
}

void TPoint2D::PlusEgale(const TPoint2D& APoint) {
  FX += APoint.FX;
  FY += APoint.FY;
}

void TPoint2D::MoinsEgale(const TPoint2D& APoint) {
  FX -= APoint.FX;
  FY -= APoint.FY;
}

void TPoint2D::MultiplieEgale(double AFacteur) {
  FX *= AFacteur;
  FY *= AFacteur;
}

void TPoint2D::DiviseEgale(double AFacteur) {
  if (AFacteur == 0) return;
  FX /= AFacteur;
  FY /= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(FX - APoint.FX) <= Epsilon && std::fabs(FY - APoint.FY) <= Epsilon;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (EstVecteurNul() || !AVecteurNormal) return false;
  AVecteurNormal->FX = FY;
  AVecteurNormal->FY = -FX;
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (EstVecteurNul() || !AVecteurRotated) return false;
  const double c = std::cos(AAngle), s = std::sin(AAngle);
  // Both coordinates are read before either is written, so the target may be this very vector.
  const double x = FX, y = FY;
  AVecteurRotated->FX = c * x - s * y;
  AVecteurRotated->FY = s * x + c * y;
  return true;
}

double TPoint2D::Norme() const { return std::hypot(FX, FY); }

bool TPoint2D::Normalise() {
  const double norme = Norme();
  if (std::fabs(norme) <= Epsilon) return false;
  FX /= norme;
  FY /= norme;
  return true;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

void TDroite2D::Assign(const TDroite2D& ADroite) {
  FVecteur.Assign(ADroite.FVecteur);
  FPoint.Assign(ADroite.FPoint);
}

// The direction keeps the full gap between the points, not a unit length; two identical points
// leave it null.
void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
  FVecteur.SetX(AP2.X() - AP1.X());
  FVecteur.SetY(AP2.Y() - AP1.Y());
  FPoint.Assign(AP1);
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
  FVecteur.Assign(AVecteur);
  FPoint.Assign(AP1);
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  if (FVecteur.EstVecteurNul()) {
    AA = AB = AC = 0;
    return false;
  }
  // Direction (2, 1) through (1, 3) gives A = 1, B = -2, C = 2·3 - 1·1 = 5, and the point checks:
  // 1 - 6 + 5 = 0.
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double a, b, c;
  // A zero A means a horizontal line, which has no single X for a Y; AX is then left untouched.
  if (!GetEquationForme(a, b, c) || a == 0) return false;
  AX = -(b * AY + c) / a;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || b == 0) return false;
  AY = -(a * AX + c) / b;
  return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const {
  if (FVecteur.EstVecteurNul()) return false;
  // Direction (2, 4) through (1, 5) gives 5 - 2·1 = 3. A vertical line has no slope to divide by,
  // and the X of its point is returned instead.
  AOrd0 = FVecteur.X() != 0 ? FPoint.Y() - (FVecteur.Y() / FVecteur.X()) * FPoint.X() : FPoint.X();
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  TPoint2D u(&FVecteur), v(&ADroite.FVecteur);
  if (u.EstVecteurNul() || v.EstVecteurNul() || !u.Normalise() || !v.Normalise()) return false;
  return u.EstEgalA(v);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite)) return false;
  double a1, b1, c1, a2, b2, c2;
  if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2)) return false;
  // Lines of opposite directions are not parallel by the test above, yet they never meet (or are the
  // same line): no single point.
  const double determinant = TPoint2D::Determinant(a1, b1, a2, b2);
  if (determinant == 0) return false;
  // Cramer's rule on a·x + b·y = -c, hence the negated constants.
  APt.SetX(TPoint2D::Determinant(-c1, b1, -c2, b2) / determinant);
  APt.SetY(TPoint2D::Determinant(a1, -c1, a2, -c2) / determinant);
  return true;
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c)) return false;
  // The sum equals the distance to the line times the length of the direction, and the tolerance
  // bears on that product.
  return std::fabs(a * APoint.X() + b * APoint.Y() + c) <= Epsilon;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
  TPoint2D normale;
  if (!GetVecteurNormal(&normale, true)) return false;
  // For the line through (0, 0) with direction (2, 0) and the point (3, 4), the unit normal is (0,
  // -1), the perpendicular meets the line at (3, 0) and the distance is 4.
  const TDroite2D perpendiculaire(normale, APoint, true);
  TPoint2D pied;
  if (!perpendiculaire.GetPointIntersection(*this, pied)) return false;
  ADistance = std::hypot(APoint.X() - pied.X(), APoint.Y() - pied.Y());
  if (APtOnDroite) APtOnDroite->Assign(pied);
  return true;
}

}  // namespace nv
