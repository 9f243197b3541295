// Plane geometry of the recolouring curves: points and vectors (`TPoint2D`) and straight lines
// (`TDroite2D`, a direction and a point; equation A·x + B·y + C = 0 with A = direction.Y,
// B = -direction.X, C = direction.X·point.Y - direction.Y·point.X).
//
// Comparisons to zero and equalities use the tolerance 1e-9 where said. A line owns its two points.
// No state beyond the objects; any thread, one at a time per object.
#pragma once

#include "core/objet.h"

namespace nv {

class TPoint2D : public TObject {
  NV_CLASSE(TPoint2D, TObject)
 public:
  TPoint2D() = default;
  explicit TPoint2D(const TPoint2D* APoint) {
    if (APoint) Assign(*APoint);
  }
  TPoint2D(double AX, double AY) : FX(AX), FY(AY) {}

  double X() const { return FX; }
  double Y() const { return FY; }
  void SetX(double AX) { FX = AX; }
  void SetY(double AY) { FY = AY; }

  void Assign(const TPoint2D& APoint) {
    FX = APoint.FX;
    FY = APoint.FY;
  }
  // New points, owned by the caller.
  TPoint2D* Plus(const TPoint2D& APoint) const { return Creer<TPoint2D>(FX + APoint.FX, FY + APoint.FY); }
  TPoint2D* Moins(const TPoint2D& APoint) const { return Creer<TPoint2D>(FX - APoint.FX, FY - APoint.FY); }
  TPoint2D* Multiplie(double AFacteur) const { return Creer<TPoint2D>(FX * AFacteur, FY * AFacteur); }
  // Unchanged when the factor is 0.
  TPoint2D* Divise(double AFacteur) const;
  void PlusEgale(const TPoint2D& APoint);
  void MoinsEgale(const TPoint2D& APoint);
  void MultiplieEgale(double AFacteur);
  void DiviseEgale(double AFacteur);
  double ProduitScalaire(const TPoint2D& APoint) const { return FX * APoint.FX + FY * APoint.FY; }
  bool EstEgalA(const TPoint2D& APoint) const;
  void SetNull() { FX = FY = 0; }
  bool EstVecteurNul() const { return FX == 0 && FY == 0; }
  // False for a null vector or a nil target; otherwise the target := (y, -x), of length 1 with ANorme.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  // False for a null vector or a nil target; otherwise the target := this vector turned by AAngle
  // radians.
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  double Norme() const;
  // False when the length is within 1e-9 of 0; otherwise the vector takes the length 1.
  bool Normalise();
  static double Determinant(double AVct1x, double AVct1y, double AVct2x, double AVct2y) {
    return AVct1x * AVct2y - AVct1y * AVct2x;
  }
  static double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
    return Determinant(AVect1.FX, AVect1.FY, AVect2.FX, AVect2.FY);
  }

 private:
  double FX = 0;
  double FY = 0;
};

class TDroite2D : public TObject {
  NV_CLASSE(TDroite2D, TObject)
 public:
  TDroite2D() = default;
  // AEstVecteur: the direction AVecteur through APoint; otherwise the line from the point AVecteur to
  // the point APoint.
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);
  explicit TDroite2D(const TDroite2D& ADroite) { Assign(ADroite); }

  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  // The writers copy the given point; nil is ignored.
  void SetVecteur(const TPoint2D* AVecteur) {
    if (AVecteur) FVecteur.Assign(*AVecteur);
  }
  void SetPoint(const TPoint2D* APoint) {
    if (APoint) FPoint.Assign(*APoint);
  }

  void Assign(const TDroite2D& ADroite);
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);
  // False, all three 0, for a null direction.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  bool CalcXFromY(double AY, double& AX) const;
  bool CalcYFromX(double AX, double& AY) const;
  bool GetOrd0(double& AOrd0) const;
  // Opposite directions are not parallel.
  bool EstParallele(const TDroite2D& ADroite) const;
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
  }
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  // The distance from APoint to the line along its normal, and (when not nil) the foot of that normal.
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

}  // namespace nv
