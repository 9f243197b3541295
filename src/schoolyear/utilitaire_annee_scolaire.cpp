#include "schoolyear/utilitaire_annee_scolaire.h"

#include <algorithm>

namespace nv {

namespace {

// Weeks a to b, clamped to 1 to 52 (a week outside them adds nothing); empty when b < a.
TypeDomaine Intervalle(int64_t a, int64_t b) {
  TypeDomaine d;
  a = std::max<int64_t>(a, 1);
  b = std::min<int64_t>(b, TypeDomaine::SemaineMax);
  if (a <= b) d.InclureIntervalle(static_cast<int>(a), static_cast<int>(b));
  return d;
}

}  // namespace

TUtilitaireAnneeScolaire::TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                                                   int32_t ANouvelleDerniereSemaine)
    : FDecaler(APourDecalage),
      FAncienNbSemaines(AAncienNbSemaines),
      FNouvellePremiereSemaine(int64_t{ADecalage} + 1),
      FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
      FDecalage(ADecalage) {}

TypeDomaine TUtilitaireAnneeScolaire::AnneeNouvelle() const {
  return Intervalle(1, FNouvelleDerniereSemaine - FDecalage);
}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) {
  if (!FDecaler || ADomaine == TypeDomaine::DomainePlein()) return true;
  const int64_t premiere = ADomaine.PremiereSemaine(), derniere = ADomaine.DerniereSemaine();
  // The whole old year is the whole new one, however short (an old year without weeks has none).
  const TypeDomaine ancienne = Intervalle(1, FAncienNbSemaines);
  if (!ancienne.EstVide() && ADomaine == ancienne) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? TypeDomaine::DomainePlein() : AnneeNouvelle();
    return true;
  }
  if (derniere < FNouvellePremiereSemaine || premiere > FNouvelleDerniereSemaine) {
    ADomaine = TypeDomaine::DomaineVide();
    return false;
  }
  TypeDomaine nouveau;
  if (ACompleterDomaine) {
    // The new weeks before old week 1, for a domain that starts the old year.
    if (FDecalage < 0 && premiere == 1) nouveau = nouveau + Intervalle(1, -FDecalage);
    // The old year's last week carried on to the end of a longer new year.
    const int64_t suite = FAncienNbSemaines - FDecalage;
    if (FNouvelleDerniereSemaine > FAncienNbSemaines && derniere == FAncienNbSemaines && suite > 0 &&
        suite <= TypeDomaine::SemaineMax)
      nouveau = nouveau + Intervalle(suite, FNouvelleDerniereSemaine - FDecalage);
  }
  const int64_t finNouvelle = std::min<int64_t>(FNouvelleDerniereSemaine - FDecalage, TypeDomaine::SemaineMax);
  for (int64_t i = premiere; i <= derniere; ++i) {
    const int64_t j = i - FDecalage;
    if (ADomaine.Contient(static_cast<int>(i)) && j > 0 && j <= finNouvelle) nouveau.Inclure(static_cast<int>(j));
  }
  const TypeDomaine annee = AnneeNouvelle();
  ADomaine =
      AAnneeCompleteSiAnneeScolaire && !annee.EstVide() && nouveau == annee ? TypeDomaine::DomainePlein() : nouveau;
  return true;
}

std::unique_ptr<IDecalageAnneeScolaire> FabriqueDecalageAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines,
                                                                      int32_t ADecalage,
                                                                      int32_t ANouvelleDerniereSemaine) {
  return std::make_unique<TUtilitaireAnneeScolaire>(APourDecalage, AAncienNbSemaines, ADecalage,
                                                    ANouvelleDerniereSemaine);
}

}  // namespace nv
