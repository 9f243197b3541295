// The statistics record's gap counter and texts, and the running accumulator.
#include "engine/domain/accumulateurs_statistiques.h"

#include <cmath>

#include "engine/domain/parcours_articles.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// Assigning a fresh record also resets the analysed week count and the averages, not only the
// seven gap fields.
void ViderStatistique(TypeStatistique& AStats) { AStats = TypeStatistique{}; }

// With P = 4, a gap of 2 places is a half-hour gap, 3 a one-hour gap and 6 a longer one. The 6 is
// split into 4 full-hour places and 2 left over, and the answer is 1. The answer can be 0 for a
// gap counted as at least one hour: length 3 gives 3 div 4 = 0.
uint32_t CompterTrou(TypeStatistique& AStats, uint32_t ALongueur, uint32_t APlacesParSequence) {
  if (ALongueur == 0) return 0;
  const uint32_t p = APlacesParSequence;
  if (p != 0 && ALongueur <= p / 2) {
    ++AStats.FTrousDemiHeure;
  } else if (p != 0 && ALongueur <= p) {
    ++AStats.FTrous1h;
    ++AStats.FNbTrousAuMoins1h;
  } else {
    ++AStats.FTrousNh;
    ++AStats.FNbTrousAuMoins1h;
  }
  ++AStats.FTrousGlobal;
  // Leaves before the divisions below, which need a non-zero P.
  if (p == 0) {
    AStats.FDureeTrousReliquats += ALongueur;
    return 0;
  }
  AStats.FDureeTrousHeuresPleines += p * (ALongueur / p);
  AStats.FDureeTrousReliquats += ALongueur % p;
  return ALongueur / p;
}

uint32_t CompterTrou(TypeStatistique& AStats, uint32_t ALongueur) {
  const TBaseXiZYV* base = BaseZyvCourante();
  const uint32_t p = base && base->FParametresGrille ? base->FParametresGrille->PlacesParSequence() : 0;
  return CompterTrou(AStats, ALongueur, p);
}

uint32_t DureeTotaleTrous(const TypeStatistique& AStats) {
  return AStats.FDureeTrousHeuresPleines + AStats.FDureeTrousReliquats;
}

namespace {
// AValeur / ASemaines truncated to one decimal, the decimal left out when 0; ASemaines > 0.
std::string ParSemaine(uint32_t AValeur, uint32_t ASemaines) {
  std::string texte = std::to_string(AValeur / ASemaines);
  // The product is widened to 64 bits so that a large remainder times 10 cannot overflow. The
  // remainder is below ASemaines, so the result is a single digit: 17 over 4 weeks leaves 1, 10 /
  // 4 = 2, and the text is "4,2".
  const uint64_t decimale = uint64_t{AValeur % ASemaines} * 10 / ASemaines;
  if (decimale != 0) {
    texte += SeparateurDecimalStatistiques;
    texte += static_cast<char>('0' + decimale);
  }
  return texte;
}
}  // namespace

std::string StrMoyenneParSemaine(const TypeStatistique& AStats, uint32_t ATotal) {
  return AStats.NBSemaines == 0 ? std::string() : ParSemaine(ATotal, AStats.NBSemaines);
}

std::string StrEcartParSemaine(const TypeStatistique& AStats, uint32_t AValeur, uint32_t AReference) {
  if (AStats.NBSemaines == 0) return {};
  if (AValeur == AReference) return "-";
  // The smaller value is subtracted from the larger because both are unsigned. With 3 against 8
  // over 2 weeks, the difference 5 gives "-2,5".
  return (AValeur < AReference ? "-" : "+") +
         ParSemaine(AValeur < AReference ? AReference - AValeur : AValeur - AReference, AStats.NBSemaines);
}

void InitialiserCumul(TypeCumul& ACumul) { ACumul = TypeCumul{}; }

void AjouterAuCumul(TypeCumul& ACumul, double AValeur) {
  ACumul.Somme += AValeur;
  ACumul.SommeCarres += AValeur * AValeur;
  ++ACumul.Nombre;
}

// The square is weighted by ANombre, not the product squared: 3 added twice gives 6 to the sum and
// 18 to the squares, as two single calls would.
void AjouterAuCumul(TypeCumul& ACumul, double AValeur, uint32_t ANombre) {
  ACumul.Somme += AValeur * ANombre;
  ACumul.SommeCarres += AValeur * AValeur * ANombre;
  ACumul.Nombre += static_cast<int32_t>(ANombre);
}

double MoyenneCumul(const TypeCumul& ACumul) { return ACumul.Nombre == 0 ? 0.0 : ACumul.Somme / ACumul.Nombre; }

double EcartTypeCumul(const TypeCumul& ACumul) {
  if (ACumul.Nombre == 0) return 0.0;
  const double moyenne = MoyenneCumul(ACumul);
  const double variance = ACumul.SommeCarres / ACumul.Nombre - moyenne * moyenne;
  // For 2 and 4 the variance is 20 / 2 - 9 = 1. Rounding can bring equal values slightly below 0,
  // where the square root would give NaN.
  return variance > 0 ? std::sqrt(variance) : 0.0;
}

}  // namespace nv
