// The course queries: durations, weeks, classes, sites and the processing domain of a course.
#include "model/params/requetes_cours.h"

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
// Answers questions about courses by combining the course table, the links between courses and
// resources, the year, the grid and other query objects, keeping no result between calls, so the
// methods can be called in any order. Variants taking a course number mostly look up the article
// and pass its content to the variant that works on a TypeCours. Week counts go through
// SemainesTravaillees and feed the alternated duration, which the teaching duration then sums over
// child courses. The same-day searches all end in the variant taking a date, which turns it into a
// week and compares whole days.
TypeDuree DureeNulle() { return TypeDuree::Create(0); }
}  // namespace

// Only stores the pointers, without reading or testing them, so the tables and query objects must
// outlive this one.
TRequetesCours::TRequetesCours(
    TXiAlternance* AXiAlternance, TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse,
    TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
    TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours, TParametresGrille* AParametresGrille,
    TParametresAnnee* AParametresAnnee, TRequetesAlternance* ARequetesAlternances, TRequetesDomaines* ARequetesDomaines,
    TRequetesPlaces* ARequetesPlaces, TRequetesRessource* ARequetesRessource)
    : FXiAlternance(AXiAlternance),
      FXiProfesseur(AXiProfesseur),
      FXiClasse(AXiClasse),
      FXiPartieDeClasse(AXiPartieDeClasse),
      FXiSalle(AXiSalle),
      FXiRelationAlternancePeriodeCalendrierCalendrier(AXiRelationAlternancePeriodeCalendrierCalendrier),
      FXiRelationCoursRessource(AXiRelationCoursRessource),
      FXiCours(AXiCours),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesAlternances(ARequetesAlternances),
      FRequetesDomaines(ARequetesDomaines),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesRessource(ARequetesRessource) {}

uint32_t TRequetesCours::SemainesTravaillees(const TypeDomaine& ADomaine) const {
  // The count is clamped at 0 before the cast, because a negative value would become a huge
  // unsigned number of weeks.
  return static_cast<uint32_t>(std::max(0, FParametresAnnee->NbSemainesTravaillees(ADomaine)));
}

TypeDuree TRequetesCours::DureeCours(const TypeCours& ACours) const {
  // ACours.Duree is a number of grid places, not a time, so the grid has to convert it.
  return FParametresGrille->NombrePlacesEnDuree(ACours.Duree);
}

TypeDuree TRequetesCours::DureeCoursNumero(uint32_t ANumeroCours) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  return article ? DureeCours(article->FContenu) : DureeNulle();
}

uint32_t TRequetesCours::CalculerNombreSemainesMaxDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  const uint32_t semaines = SemainesTravaillees(ACours.DomainePotentiel * ADomaine);
  // Rounding up keeps the extra week of an odd count: 7 worked weeks give (7 + 1) / 2 = 4 for a
  // course that is not weekly, and 0 weeks still give 0.
  return ACours.Periode == TypeGenrePeriode::SemaineAB ? semaines : (semaines + 1) / 2;
}

uint32_t TRequetesCours::CalculerNombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  // The weeks of a placed course are counted as they stand in DomaineCours, with no halving. Only
  // an unplaced course needs the estimate from its potential weeks and its period.
  if (EstPlace(ACours.Etat)) return SemainesTravaillees(ACours.DomaineCours * ADomaine);
  return CalculerNombreSemainesMaxDuCours(ACours, ADomaine);
}

uint32_t TRequetesCours::CalculerNombreSemainesDuCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  return article ? CalculerNombreSemainesDuCours(article->FContenu, ADomaine) : 0;
}

uint32_t TRequetesCours::CalculerNombreSemainesMaxDuCoursNumero(uint32_t ANumeroCours,
                                                                const TypeDomaine& ADomaine) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  return article ? CalculerNombreSemainesMaxDuCours(article->FContenu, ADomaine) : 0;
}

TCardinalDynArray TRequetesCours::NumerosClassesDeCoursNumero(uint32_t ANumeroCours,
                                                              const TypeDomaine& ADomaine) const {
  TCardinalDynArray classes =
      FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, TypeGenreRessource::Classe, ADomaine);
  // A class can be reached both directly and through several of its parts, so duplicates are
  // expected here. A part whose article is missing is skipped.
  for (uint32_t partie : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           ANumeroCours, TypeGenreRessource::PartieDivision, ADomaine))
    if (const auto* article = FXiPartieDeClasse->GetArticle(partie)) classes.push_back(article->FContenu.NumeroClasse);
  // The sort must come before unique, which only removes neighbouring duplicates: a direct class 4
  // and parts of classes 7 and 4 give 4, 7, 4, then 4, 4, 7, then 4, 7.
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return classes;
}

bool TRequetesCours::LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(uint32_t ANumeroCours,
                                                                          uint32_t ANumeroEtablissement) const {
  for (uint32_t classe : NumerosClassesDeCoursNumero(ANumeroCours, TypeDomaine::DomainePlein()))
    if (FXiClasse->Get(classe).NumeroEtablissement == ANumeroEtablissement) return true;
  return false;
}

bool TRequetesCours::LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(uint32_t ANumeroProfesseur,
                                                                            uint32_t ANumeroEtablissement) const {
  // These two numbers do not stand for an actual teacher, so the test comes before the search
  // through their courses.
  if (ANumeroProfesseur == FXiProfesseur->NumeroArticleVide() ||
      ANumeroProfesseur == FXiProfesseur->NumeroProfesseurNonDesigne())
    return false;
  for (uint32_t cours : FXiRelationCoursRessource->NumerosCoursDeRessource(
           TypeGenreRessource::Professeur, ANumeroProfesseur, {TypeStatutCours::EnseignementNormal},
           TypeDomaine::DomainePlein(), {}, false))
    if (LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(cours, ANumeroEtablissement)) return true;
  return false;
}

bool TRequetesCours::LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(uint32_t ANumeroCoursPere,
                                                                                 const TypeDomaine& ADomaine) const {
  using GAP = TypeGenreGenerationAutomatiquePartie;
  // The search stops at the first part generated in some way other than the three listed. A father
  // without children, or whose children hold no part on the domain, gives false.
  for (uint32_t fils : FXiCours->ListeFils(ANumeroCoursPere))
    for (uint32_t partie : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
             fils, TypeGenreRessource::PartieDivision, ADomaine)) {
      const GAP generation = FXiPartieDeClasse->Get(partie).GenerationAutomatique;
      if (generation != GAP::GAPDedoublement && generation != GAP::GAPUnTiersDeuxTiers &&
          generation != GAP::GAPFillesGarcons)
        return true;
    }
  return false;
}

bool TRequetesCours::LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(uint32_t ANumeroCours,
                                                                   uint32_t ANumeroPeriodeCalendrier) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  // The null test must stay on the left of the conjunction, since the right side reads the
  // calendar from the article.
  return article && FXiRelationAlternancePeriodeCalendrierCalendrier->LaPeriodeCalendrierAppartientAucalendrier(
                        ANumeroPeriodeCalendrier, article->FContenu.NumeroCalendrier);
}

TCardinalDynArray TRequetesCours::ListeDesSitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       bool AAjouterSiteCoursSiImpose) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  if (!article) return {};
  const TypeCours& cours = article->FContenu;
  TCardinalDynArray sites;
  // The imposed site is added before the sort, so it merges with the same site found through a
  // room. With imposed site 2 and rooms at sites 3, 2 and 0, the result is 0, 2, 3.
  if (AAjouterSiteCoursSiImpose && cours.NumeroSite != 0) sites.push_back(cours.NumeroSite);
  for (uint32_t salle : FXiRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(
           ANumeroCours, TypeGenreRessource::Salle, cours.DomainePotentiel * ADomaine))
    sites.push_back(FXiSalle->Get(salle).NumeroSite);
  std::sort(sites.begin(), sites.end());
  sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
  return sites;
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourceSurMemeJourneeQue(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours,
    TDateTime ADateTime, const TypeEnsembleParenteCours& AParentesRefusees) const {
  // The integer part of a TDateTime is the day and the fraction the time, so 45000.75 becomes
  // 45000.
  const TDateTime jour = std::floor(ADateTime);
  const int32_t placeAnnuelle = FRequetesPlaces->DateEnPlaceAnnuelle(jour);
  // A negative place means the date has no place in the year; it must be ruled out before the cast
  // to unsigned below.
  if (placeAnnuelle < 0) return {};
  uint32_t semaine = 0;
  bool ouvre = false;
  FRequetesPlaces->PlaceAnnuelleEnPlaceZyV(static_cast<uint32_t>(placeAnnuelle), semaine, ouvre);
  // The week is checked against 1 to SemaineMax before it is put into a domain, and a day that is
  // not worked ends the search here.
  if (!ouvre || semaine < 1 || semaine > static_cast<uint32_t>(TypeDomaine::SemaineMax)) return {};
  TypeDomaine laSemaine;
  laSemaine.Inclure(static_cast<int>(semaine));
  TCardinalDynArray retenus;
  for (uint32_t numero : FXiRelationCoursRessource->NumerosCoursDeRessource(
           AGenreRessource, ANumeroressource, AStatutsCours, laSemaine, AParentesRefusees, false)) {
    const TypeCours& cours = FXiCours->GetArticle(numero)->FContenu;
    // The week given to the relation query does not replace this test on the course's own weeks: a
    // course that does not hold the week is dropped before its place is dated.
    if (!cours.DomaineCours.Contient(static_cast<int>(semaine))) continue;
    // Both sides are whole days, so the exact comparison is sound: a course dated 45000.33 matches
    // day 45000 whatever its hour.
    if (std::floor(FRequetesPlaces->PlaceZyvEnDate(FXiCours->PlaceVraie(cours), semaine)) == jour)
      retenus.push_back(numero);
  }
  return retenus;
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourceSurMemeJourneeQue(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours,
    uint32_t ANumeroCours, uint32_t ANumeroSemaine, const TypeEnsembleParenteCours& AParentesRefusees) const {
  // The time of day in this date does not matter, as the called variant keeps only the day. The
  // reference course is not removed from the result, so it can appear there if the resource has
  // it.
  const TDateTime date =
      FRequetesPlaces->PlaceZyvEnDate(FXiCours->PlaceVraie(FXiCours->Get(ANumeroCours)), ANumeroSemaine);
  return NumerosCoursDeRessourceSurMemeJourneeQue(AGenreRessource, ANumeroressource, AStatutsCours, date,
                                                  AParentesRefusees);
}

TCardinalDynArray TRequetesCours::NumerosCoursDeRessourcesLieesSurMemeJourneeQue(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours,
    TDateTime ADateTime, const TypeEnsembleParenteCours& AParentesRefusees) const {
  TCardinalDynArray cours;
  // Each linked resource is searched separately for the same date. A course shared by several of
  // them is collected several times, which the final sort and unique put right.
  for (const TypeGenreRessourceEtNumero& r :
       FRequetesRessource->ListeRessourcesLiees(AGenreRessource, ANumeroressource, true, true, false, false)) {
    const TCardinalDynArray duJour =
        NumerosCoursDeRessourceSurMemeJourneeQue(r.Genre, r.Numero, AStatutsCours, ADateTime, AParentesRefusees);
    cours.insert(cours.end(), duJour.begin(), duJour.end());
  }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

TypeDuree TRequetesCours::CalculerDureeAlterneeDuCours(uint32_t ANumeroCours, TypeDuree ADuree,
                                                       const TypeDomaine& ADomaineReference,
                                                       const TypeDomaine& ADomaineIntersection,
                                                       int64_t ANumeroAlternance) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  if (!article) return DureeNulle();
  const TypeCours& cours = article->FContenu;
  // Only -1 selects the course's own alternation. Any other negative number is never looked up, as
  // the test below leaves alt null, and the calculation then falls back on weeks.
  const uint32_t alternance =
      ANumeroAlternance == -1 ? cours.NumeroAlternance : static_cast<uint32_t>(ANumeroAlternance);
  const TypeDomaine concerne = cours.DomainePotentiel * ADomaineReference * ADomaineIntersection;
  uint32_t numerateur = 0, potentiel = 0, retenu = 0, reference = 0;
  const auto* alt = ANumeroAlternance >= 0 || ANumeroAlternance == -1 ? FXiAlternance->GetArticle(alternance) : nullptr;
  // Without an alternation that has a positive numerator, the four values stay at 0, which leads
  // to the branch counting weeks.
  if (alt && alt->FContenu.Numerateur > 0) {
    const uint32_t calendrier = cours.NumeroCalendrier;
    numerateur = alt->FContenu.Numerateur;
    potentiel =
        FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(cours.DomainePotentiel, calendrier);
    retenu = FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(concerne, calendrier);
    reference = FRequetesAlternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(ADomaineReference, calendrier);
  }
  // Equal values make the ratio retenu / potentiel 1, so both are set to 1 and the result is
  // ADuree * numerateur / reference. This also covers the case where both are 0, which would
  // otherwise fall to the weeks.
  if (numerateur > 0 && reference > 0 && potentiel == retenu) {
    potentiel = retenu = 1;
  } else if (numerateur == 0 || potentiel == 0 || retenu == 0 || reference == 0) {
    // Without numerators, the course's share of weeks.
    numerateur = CalculerNombreSemainesMaxDuCours(cours, TypeDomaine::DomainePlein());
    // All four values are replaced together, so numerators and week counts never mix in one ratio.
    // For a course that is not weekly, with 36 worked potential weeks all in the reference and the
    // intersection, numerateur is 18 and the others 36: the duration is multiplied by 18 / 36,
    // then by 36 / 36, so it is halved.
    potentiel = SemainesTravaillees(cours.DomainePotentiel);
    retenu = SemainesTravaillees(concerne);
    reference = SemainesTravaillees(ADomaineReference);
  }
  // Only the two divisors need this guard; a retenu of 0 simply multiplies the duration down to
  // zero.
  if (potentiel == 0 || reference == 0) return DureeNulle();
  // ADuree must stay first in the expression. Grouping numerateur / potentiel would divide
  // unsigned integers, and 18 / 36 would give 0.
  return ADuree * numerateur / potentiel * retenu / reference;
}

TypeDuree TRequetesCours::DureeDEnseignementDuCoursNumero(uint32_t ANumeroCours,
                                                          const TypeDomaine& ADomaineReference) const {
  TypeDuree duree = DureeNulle();
  // For a father course the children replace it in the sum, so its own duration is not added to
  // theirs. Each course counted uses its own alternation, and the full domain as intersection
  // removes no week.
  const TCardinalDynArray cours =
      FXiCours->EstPere(ANumeroCours) ? FXiCours->ListeFils(ANumeroCours) : TCardinalDynArray{ANumeroCours};
  for (uint32_t numero : cours)
    duree = duree + CalculerDureeAlterneeDuCours(numero, DureeCoursNumero(numero), ADomaineReference,
                                                 TypeDomaine::DomainePlein(), -1);
  return duree;
}

TypeDomaine TRequetesCours::DomaineTraitementDuCours(const TypeCours& AContenuCours, const TypeDomaine& ADomaine,
                                                     bool AModeAutomatique, bool ASaufDomaineCloture) const {
  // These three statuses use DomaineCours instead of the potential weeks and return at once, so
  // neither the automatic mode nor the closed weeks affect them.
  switch (AContenuCours.StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence: return AContenuCours.DomaineCours * ADomaine;
    default: break;
  }
  TypeDomaine domaine = !AContenuCours.Fractionnable && AModeAutomatique ? AContenuCours.DomainePotentiel
                                                                         : AContenuCours.DomainePotentiel * ADomaine;
  // Closed weeks are removed before the widening to periods, so a period met only through closed
  // weeks stays out. With periods 1 to 6 and 7 to 12, a domain of weeks 5 to 7 and week 7 closed,
  // weeks 5 and 6 remain and only the first period is kept. In the reverse order the second period
  // would come in too, less week 7.
  if (ASaufDomaineCloture)
    domaine = domaine - FRequetesDomaines->DomaineClotureDuCalendrier(AContenuCours.NumeroCalendrier);
  return FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(domaine, AContenuCours.NumeroCalendrier);
}

TypeDomaine TRequetesCours::DomaineTraitementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                         bool AModeAutomatique, bool ASaufDomaineCloture) const {
  const auto* article = FXiCours->GetArticle(ANumeroCours);
  return article ? DomaineTraitementDuCours(article->FContenu, ADomaine, AModeAutomatique, ASaufDomaineCloture)
                 : TypeDomaine::DomaineVide();
}

}  // namespace nv
