// The meeting queries: the guardians of a pupil, its meetings in a session and their guardians.
#include "model/params/requetes_rencontres.h"

namespace nv {

// Answers questions about a pupil's meetings in a session by crossing the guardian, meeting and
// attendance tables, which the constructor receives and keeps as plain pointers. The two public
// tests of common and separate meetings both go through RencontresDecidees and differ only in the
// flag they pass, so they share its guardian check and its answer for a session without meetings.
// Nothing is cached: a call reads the tables again.
TRequetesRencontres::TRequetesRencontres(TXiResponsablesEleve* AXiResponsablesEleve,
                                         TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                                         TXiRelationRencontreResponsable* AXiRelationRencontreResponsable,
                                         TXiSessionRencontre* AXiSessionRencontre, TXiRencontre* AXiRencontre)
    : FXiResponsablesEleve(AXiResponsablesEleve),
      FXiPeriodeCalendrier(AXiPeriodeCalendrier),
      FXiRelationRencontreResponsable(AXiRelationRencontreResponsable),
      FXiSessionRencontre(AXiSessionRencontre),
      FXiRencontre(AXiRencontre) {}

bool TRequetesRencontres::ResponsableNumeroAAutreEleveDansSessionNumero(uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroSession) const {
  // The walk stops at the first other pupil with a meeting; a guardian whose only pupil is
  // ANumeroEleve gives false without a look at the meetings.
  for (uint32_t eleve : FXiResponsablesEleve->NumerosElevesDeResponsableNumero(ANumeroResponsable))
    if (eleve != ANumeroEleve &&
        !FXiRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(eleve, ANumeroSession).empty())
      return true;
  return false;
}

TypeDomaine TRequetesRencontres::DomaineDeLaSessionRencontreNumero(uint32_t ANumeroSession) const {
  const TypeSessionRencontre session = FXiSessionRencontre->Get(ANumeroSession);
  TypePeriodeCalendrier periode;
  // A period number of 0 and a number TryGet does not find both end in the empty domain, so the
  // caller cannot tell them apart.
  if (session.NumeroPeriodeCalendrier == 0 || !FXiPeriodeCalendrier->TryGet(session.NumeroPeriodeCalendrier, periode))
    return TypeDomaine::DomaineVide();
  return periode.DomainePeriode;
}

bool TRequetesRencontres::RencontresDecidees(uint32_t ANumeroEleve, uint32_t ANumeroSession, bool ACommunes) const {
  if (FXiResponsablesEleve
          ->NumerosResponsablesDEleveNumero(ANumeroEleve, TypeIndiceRechercheResponsable::tRechercheTous)
          .size() <= 1)
    return false;
  const TCardinalDynArray rencontres =
      FXiRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(ANumeroEleve, ANumeroSession);
  // Placed after the guardian test on purpose: a pupil with one guardian and no meeting has
  // already answered false.
  if (rencontres.empty()) return true;
  for (uint32_t rencontre : rencontres) {
    const size_t responsables = FXiRelationRencontreResponsable->NumerosResponsablesDeRencontreNumero(rencontre).size();
    // A meeting attended by no guardian matches neither count, so the walk goes on to the next
    // one.
    if (ACommunes ? responsables > 1 : responsables == 1) return true;
  }
  return false;
}

bool TRequetesRencontres::LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroSession) const {
  return RencontresDecidees(ANumeroEleve, ANumeroSession, true);
}

bool TRequetesRencontres::LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroSession) const {
  return RencontresDecidees(ANumeroEleve, ANumeroSession, false);
}

}  // namespace nv
