// The alternation queries: the alternation of a course on a domain and the numerators of a domain.
#include "model/params/requetes_alternance.h"

#include <limits>

namespace nv {

namespace {

using F = TypeFrequencePlace;

// The count, from 0 to 3, serves as the tie-break in the search below: among alternations that
// share as many wanted frequencies, the one with the lower count wins.
uint32_t NombreFrequences(const TypeChoixFrequencePlace& AChoix) {
  uint32_t nombre = 0;
  for (F f : {F::H, F::QZ1, F::QZ2}) nombre += AChoix.Contient(f) ? 1 : 0;
  return nombre;
}

// The frequencies the course wants: that of its placed or weekly week kind, else its chosen fortnights.
TypeChoixFrequencePlace FrequencesVoulues(const TypeCours& ACours) {
  const TypeGenrePeriode periode = ACours.Periode;
  const bool place = EstPlace(ACours.Etat);
  // For a placed course, or a SemaineAB one, the week kind alone decides and ChoixSemaine is not
  // read. A kind that is neither SemaineA nor SemaineB gives {H}.
  if (place || periode == TypeGenrePeriode::SemaineAB) {
    switch (periode) {
      case TypeGenrePeriode::SemaineA: return {F::QZ1};
      case TypeGenrePeriode::SemaineB: return {F::QZ2};
      default: return {F::H};
    }
  }
  // An unplaced SemaineQ course that accepts S1 and S2 wants {QZ1, QZ2}; with neither chosen the
  // set stays empty. An empty set shares nothing with an alternation, so short of an alternation
  // whose own set is also empty, the search then answers the empty alternation.
  TypeChoixFrequencePlace voulues;
  const bool quinzaine = periode == TypeGenrePeriode::SemaineQ;
  if ((quinzaine && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S1)) || periode == TypeGenrePeriode::SemaineA)
    voulues.Inclure(F::QZ1);
  if ((quinzaine && ACours.ChoixSemaine.Contient(TypeSemaineFrequence::S2)) || periode == TypeGenrePeriode::SemaineB)
    voulues.Inclure(F::QZ2);
  return voulues;
}

}  // namespace

TRequetesAlternance::TRequetesAlternance(
    TXiAlternance* AXiAlternance, TXiCalendrier* AXiCalendrier, TXiCours* AXiCours,
    TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
    TXiRelationCoursRessource* AXiRelationCoursRessource)
    : FXiAlternance(AXiAlternance),
      FXiCalendrier(AXiCalendrier),
      FXiCours(AXiCours),
      FXiRelationAlternancePeriodeCalendrierCalendrier(AXiRelationAlternancePeriodeCalendrierCalendrier),
      FXiRelationCoursRessource(AXiRelationCoursRessource) {}

// The template is defined in this source file, so it can be instantiated from here alone; a caller
// elsewhere would need the definition moved to the header.
template <class FVisiter>
void TRequetesAlternance::PourChaqueAlternanceDuDomaine(const TypeDomaine& ADomaine, FVisiter AVisiter) const {
  TypeAlternance masque{};
  masque.DomaineAlternance = ADomaine;
  TypeIter<TypeAlternance> iter = FXiAlternance->IndexParDomaineEtCode()->InitSearch(masque, 1);
  // The index groups the records of one domain, so the first record of another domain ends the
  // walk without reading the rest of the table.
  while (iter.Suivant() && iter.FArticle->FContenu.DomaineAlternance == ADomaine)
    if (AVisiter(iter.Numero(), iter.FArticle->FContenu)) return;
}

bool TRequetesAlternance::LieeAuCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) const {
  return FXiRelationAlternancePeriodeCalendrierCalendrier->NombreDePeriodesCalendrierDAlternanceDansCalendrier(
             ANumeroAlternance, ANumeroCalendrier) > 0;
}

uint32_t TRequetesAlternance::DeterminerNumeroAlternanceDuCoursSurLeDomaine(const TypeCours& AContenuCours,
                                                                            const TypeDomaine& APourLeDomaine) const {
  const uint32_t vide = FXiAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide);
  // A course that is not SemaineAB is given a real alternation on the full domain only; on a
  // partial domain the answer comes without any walk.
  if (!(APourLeDomaine == TypeDomaine::DomainePlein()) && AContenuCours.Periode != TypeGenrePeriode::SemaineAB)
    return vide;
  const TypeChoixFrequencePlace voulues = FrequencesVoulues(AContenuCours);
  uint32_t reponse = vide;
  // The highest possible count is the start value, so the first linked alternation always beats it
  // on a tie at 0 shared frequencies.
  uint32_t meilleuresCommunes = 0, meilleurNombre = std::numeric_limits<uint32_t>::max();
  PourChaqueAlternanceDuDomaine(APourLeDomaine, [&](uint32_t ANumero, const TypeAlternance& AAlternance) {
    if (!LieeAuCalendrier(ANumero, AContenuCours.NumeroCalendrier)) return false;
    // An exact match ends the walk at once and replaces a partial match kept earlier.
    if (AAlternance.ChoixFrequence == voulues) {
      reponse = ANumero;
      return true;
    }
    uint32_t communes = 0;
    for (F f : {F::H, F::QZ1, F::QZ2})
      communes += AAlternance.ChoixFrequence.Contient(f) && voulues.Contient(f) ? 1 : 0;
    const uint32_t nombre = NombreFrequences(AAlternance.ChoixFrequence);
    // With {QZ1} wanted, {H, QZ1} met first shares 1 and counts 2, so it is kept. {QZ1, QZ2} then
    // ties on both numbers and changes nothing, while {QZ1} itself would end the search.
    if (communes > meilleuresCommunes || (communes == meilleuresCommunes && nombre < meilleurNombre)) {
      meilleuresCommunes = communes;
      meilleurNombre = nombre;
      // An alternation that shares nothing may lower meilleurNombre but never becomes the answer.
      // That does no harm: the first one sharing a frequency wins on communes, whatever the count.
      if (communes > 0) reponse = ANumero;
    }
    return false;
  });
  return reponse;
}

uint32_t TRequetesAlternance::DeterminerNumeroAlternanceDuCours(const TypeCours& AContenuCours) const {
  return DeterminerNumeroAlternanceDuCoursSurLeDomaine(AContenuCours, AContenuCours.DomainePotentiel);
}

bool TRequetesAlternance::CodeDeLAlternanceModifiable(uint32_t ANumeroAlternance) const {
  using O = TypeOrigineCreationAlternance;
  const auto* article = FXiAlternance->GetArticle(ANumeroAlternance);
  // The record is tested for null before anything else, since the switch below dereferences it.
  if (!article || !FXiAlternance->EstModifiable(ANumeroAlternance)) return false;
  switch (article->FContenu.OrigineCreation) {
    case O::OCA_Pre_H:
    case O::OCA_Pre_Q:
    case O::OCA_Pre_Q1:
    case O::OCA_Pre_Q2: return false;
    case O::OCA_PreSiTrim_T1:
    case O::OCA_PreSiTrim_T2:
    case O::OCA_PreSiTrim_T3:
    case O::OCA_PreSiTrim_T12:
    case O::OCA_PreSiTrim_T13:
    case O::OCA_PreSiTrim_T23: return !FXiCalendrier->ExisteDeModele(TypeModeleCalendrier::Trimestriel);
    case O::OCA_PreSiSem_S1:
    case O::OCA_PreSiSem_S2: return !FXiCalendrier->ExisteDeModele(TypeModeleCalendrier::Semestriel);
    default: return true;
  }
}

uint32_t TRequetesAlternance::NumerateurAlternanceDuDomaineDansCalendrierNumero(const TypeDomaine& ADomaine,
                                                                                uint32_t ANumeroCalendrier) const {
  // The value 0 also stands for "none found", so a caller cannot tell it from an alternation whose
  // own numerator is 0.
  uint32_t numerateur = 0;
  const TypeChoixFrequencePlace hebdomadaire{F::H};
  PourChaqueAlternanceDuDomaine(ADomaine, [&](uint32_t ANumero, const TypeAlternance& AAlternance) {
    if (!(AAlternance.ChoixFrequence == hebdomadaire) || !LieeAuCalendrier(ANumero, ANumeroCalendrier)) return false;
    numerateur = AAlternance.Numerateur;
    return true;
  });
  return numerateur;
}

uint32_t TRequetesAlternance::NumerateurAlternanceAnnuelleDeFrequence(TypeFrequencePlace AFrequence) const {
  uint32_t numerateur = 0;
  const TypeChoixFrequencePlace seule{AFrequence};
  // Unlike the query above, this one does not ask for a link with a calendar.
  PourChaqueAlternanceDuDomaine(TypeDomaine::DomainePlein(), [&](uint32_t, const TypeAlternance& AAlternance) {
    if (!(AAlternance.ChoixFrequence == seule)) return false;
    numerateur = AAlternance.Numerateur;
    return true;
  });
  return numerateur;
}

}  // namespace nv
