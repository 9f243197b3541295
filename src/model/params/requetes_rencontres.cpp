// The meeting queries: the guardians of a pupil, its meetings in a session and their guardians.
#include "model/params/requetes_rencontres.h"

#include "model/shared/constructeurs_requetes.h"

namespace nv {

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
  for (uint32_t eleve : FXiResponsablesEleve->NumerosElevesDeResponsableNumero(ANumeroResponsable))
    if (eleve != ANumeroEleve &&
        !FXiRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(eleve, ANumeroSession).empty())
      return true;
  return false;
}

TypeDomaine TRequetesRencontres::DomaineDeLaSessionRencontreNumero(uint32_t ANumeroSession) const {
  const TypeSessionRencontre session = FXiSessionRencontre->Get(ANumeroSession);
  TypePeriodeCalendrier periode;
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
  if (rencontres.empty()) return true;
  for (uint32_t rencontre : rencontres) {
    const size_t responsables = FXiRelationRencontreResponsable->NumerosResponsablesDeRencontreNumero(rencontre).size();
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

namespace {
// The timetable base creates its meeting queries by class name, given the guardians of the pupils, the
// meetings, the sessions, the guardians of the meetings and the calendar periods.
[[maybe_unused]] const bool GConstructeurRequetesRencontresEnregistre =
    (TConstructeursRequetes::Enregistrer("TRequetesRencontres",
                                         [](std::span<const TArgumentConstruction> AArguments) -> TRequetesXi* {
                                           if (AArguments.size() != 5) return nullptr;
                                           auto* responsables = AArguments[0].Vers<TXiResponsablesEleve>();
                                           auto* rencontres = AArguments[1].Vers<TXiRencontre>();
                                           auto* sessions = AArguments[2].Vers<TXiSessionRencontre>();
                                           auto* liens = AArguments[3].Vers<TXiRelationRencontreResponsable>();
                                           auto* periodes = AArguments[4].Vers<TXiPeriodeCalendrier>();
                                           if (!responsables || !rencontres || !sessions || !liens || !periodes)
                                             return nullptr;
                                           return Creer<TRequetesRencontres>(responsables, periodes, liens, sessions,
                                                                             rencontres);
                                         }),
     true);
}  // namespace

}  // namespace nv
