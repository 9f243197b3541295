// Generated part and rules of the weightings' table.
#include "model/timetable/table_zyv_ponderation.h"

#include <cmath>

#include "core/comparateurs.h"

namespace nv {

// Turns a weighting into a number and keeps an extra index ordered by it. The index and the
// duration calculation share the static Valeur, so both treat a zero denominator alike.
NV_TABLE_DEFINITIONS(Ponderation)

TXiPonderation::TXiPonderation() {
  FIndexParValeur =
      CreerIndex(false, 0, TMethodeComparaisonXi<TypePonderation>::De(this, &TXiPonderation::ComparerParValeur));
}

double TXiPonderation::Valeur(const TypePonderation& APonderation) {
  // Tested before dividing: 3/0 would give infinity, which the isnan test lets through.
  if (APonderation.Denominateur == 0) return 0;
  const double valeur = APonderation.Numerateur / APonderation.Denominateur;
  return std::isnan(valeur) ? 0 : valeur;
}

double TXiPonderation::Valeur(uint32_t ANumero) {
  TypePonderation ponderation;
  return TryGet(ANumero, ponderation) ? Valeur(ponderation) : 1;
}

TypeDuree TXiPonderation::DureePonderee(TypeDuree ADuree, uint32_t ANumero) {
  TypePonderation ponderation;
  return TryGet(ANumero, ponderation) ? ADuree * Valeur(ponderation) : ADuree;
}

int TXiPonderation::ComparerParValeur(const TypePonderation& A, const TypePonderation& B, int32_t /*ALevel*/) {
  // 3/2 and 6/4 both become 1.5 and compare equal here.
  const double a = Valeur(A), b = Valeur(B);
  return TBaseComparer::ComparerReal(&a, &b);
}

}  // namespace nv
