// Weightings, alternations, calendars and parent-child links of courses.
#include "engine/domain/ponderations_calendriers.h"

#include <algorithm>
#include <cstdio>

#include "core/textes_traduits.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_precisions.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The base is looked up again on each call and may be null; the public functions below test it and
// fall back to false, 0, an empty text or an empty domain.
TBaseXiZYV* Base() { return BaseZyvCourante(); }

// A real in the general format: up to 15 significant digits, the French decimal comma, "E" exponents
// without leading zeros.
std::string ReelGeneral(double AValeur) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", AValeur);
  std::string texte = tampon;
  std::replace(texte.begin(), texte.end(), '.', ',');
  const size_t e = texte.find('E');
  if (e == std::string::npos) return texte;
  // The exponent is taken apart to drop its plus sign and leading zeros: "1E+20" becomes "1E20"
  // and "1E-07" becomes "1E-7". The minus sign is remembered before it is erased, because the
  // zeros behind it have to be at the front to be removed.
  std::string exposant = texte.substr(e + 1);
  const bool negatif = !exposant.empty() && exposant[0] == '-';
  if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) exposant.erase(0, 1);
  while (exposant.size() > 1 && exposant[0] == '0') exposant.erase(0, 1);
  return texte.substr(0, e + 1) + (negatif ? "-" : "") + exposant;
}

const TypeCours* CoursCourant(TBaseXiZYV& ABase) { return ABase.FCours->Contenu(ABase.FCours->NumArticleCourant()); }

TRequetesDomaines* RequetesDomaines(TBaseXiZYV& ABase) { return ABase.FRequetesDomaines; }

// The weeks of the calendar's periods that the weeks touch; the whole year for calendar 0.
TypeDomaine DomainePeriodesTouchees(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroCalendrier) {
  // Calendar 0 answers the full domain whatever the weeks, so in HorsPeriodes only weeks equal to
  // the full domain fit it.
  if (ANumeroCalendrier == 0) return TypeDomaine::DomainePlein();
  TRequetesDomaines* domaines = RequetesDomaines(ABase);
  // Without the domain requests the answer is empty, and HorsPeriodes then takes any non-empty
  // weeks as outside the periods.
  return domaines ? domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, ANumeroCalendrier)
                  : TypeDomaine::DomaineVide();
}

// A course outside the calendar's periods (the course itself, no parent rule).
bool HorsPeriodes(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  // Weeks fit a calendar when they equal the union of the periods they touch. With periods of
  // weeks 1-10 and 11-20, a course on 1-10 fits; one on 1-12 touches both, is compared with 1-20
  // and is outside.
  TypeCours cours;
  if (!ABase.FCours->TryGet(ANumeroCours, cours)) return false;
  // A missing course, or one that isn't normal teaching, is not reported as outside.
  if (cours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  if (!(cours.DomainePotentiel == DomainePeriodesTouchees(ABase, cours.DomainePotentiel, ANumeroCalendrier)))
    return true;
  // Each row of the course must fit as well: a resource held on a part of the weeks can cut
  // through a period even when the course itself doesn't.
  for (uint32_t relation : ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeDomaine semaines = ABase.FRelationCoursRessource->Get(relation).DomaineRelation;
    if (!(semaines == DomainePeriodesTouchees(ABase, semaines, ANumeroCalendrier))) return true;
  }
  return false;
}

// The parent rule: a child stands for its parent; a parent is outside when a child or itself is.
bool HorsPeriodesAvecFils(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  TypeCours cours;
  if (!ABase.FCours->TryGet(ANumeroCours, cours)) return false;
  uint32_t numero = ANumeroCours;
  if (cours.Parente == TypeParenteCours::CoursFils) {
    numero = ABase.FRelationCours->NumeroCoursPereDeCoursNumero(ANumeroCours);
    // The parent's article replaces the child's in cours, so the test of parenthood below is made
    // on the parent and the siblings are examined too.
    if (!ABase.FCours->TryGet(numero, cours)) return false;
  }
  if (cours.Parente == TypeParenteCours::CoursPere)
    for (uint32_t fils : ABase.FRelationCours->NumerosCoursFilsDeCoursPereNumero(numero))
      if (fils != numero && HorsPeriodes(ABase, fils, ANumeroCalendrier)) return true;
  return HorsPeriodes(ABase, numero, ANumeroCalendrier);
}

}  // namespace

// --- Weightings ---

bool AccederPonderationParValeurs(double ANumerateur, double ADenominateur) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  const uint32_t numero = base->FPonderation->NumeroArticleDeNumerateurEtDenominateur(ANumerateur, ADenominateur);
  // A number of 0 means that the pair was not found. The table is then not moved and keeps its
  // former current article.
  return numero != 0 && base->FPonderation->AccederParNumero(numero);
}

// Reads the current article, so the weighting table must have been positioned first. Without one
// the rate is 0, not a neutral 1.
double TauxPonderationCourante() {
  TBaseXiZYV* base = Base();
  if (!base || base->FPonderation->NumArticleCourant() == 0) return 0;
  return TXiPonderation::Valeur(base->FPonderation->ArticleCourant());
}

TypeDuree MultiplierDuree(TypeDuree ADuree, double AFacteur) { return ADuree * AFacteur; }

// Uses the weighting of the current course when ADuCours is set, that of the current relation
// otherwise. The weighting table stays on the article it was moved to.
void DureePondereeRelationCourante(bool ADuCours, TypeDuree ADuree, TypeDuree& ADureeResultat) {
  // Set to zero before any exit, so a missing base, course or weighting leaves a zero duration and
  // not the caller's former value.
  ADureeResultat = TypeDuree();
  TBaseXiZYV* base = Base();
  if (!base) return;
  bool positionne = false;
  if (ADuCours) {
    const TypeCours* cours = CoursCourant(*base);
    positionne = cours && base->FPonderation->AccederParNumero(cours->NumeroPonderation);
  } else {
    positionne = AccederPonderationDeRelationCourante();
  }
  // A rate of 1.5 turns a duration of 2 hours into 3.
  if (positionne) ADureeResultat = MultiplierDuree(ADuree, TauxPonderationCourante());
}

// Accepts a weighting in three steps: the neutral one if the caller allows it, one marked
// DepuisSTSWEB, then one whose rate equals that of a marked weighting. ANumerateurNul is filled in
// whatever the answer, and stays true when the weighting is not found.
bool PonderationConnueDeSTSWEB(uint32_t ANumero, bool AAccepterNeutre, bool& ANumerateurNul) {
  ANumerateurNul = true;
  TBaseXiZYV* base = Base();
  if (!base) return false;
  TypePonderation ponderation;
  if (!base->FPonderation->TryGet(ANumero, ponderation)) return false;
  ANumerateurNul = ponderation.Numerateur == 0;
  if (AAccepterNeutre && ANumero == base->FPonderation->NumeroPonderationNeutre()) return true;
  if (ponderation.DepuisSTSWEB) return true;
  return ExistePonderationDeTaux(TXiPonderation::Valeur(ponderation));
}

bool ExistePonderationDeTaux(double ATaux) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  for (uint32_t numero : base->FPonderation->NumerosArticles()) {
    const TypePonderation ponderation = base->FPonderation->Get(numero);
    // The rates are compared exactly as reals. Both sides come from TXiPonderation::Valeur when
    // the call is made by PonderationConnueDeSTSWEB; another caller has to pass a rate computed
    // the same way.
    if (ponderation.DepuisSTSWEB && TXiPonderation::Valeur(ponderation) == ATaux) return true;
  }
  return false;
}

std::string StrTauxPonderation(double ANumerateur, double ADenominateur) {
  // A denominator of 1 is not written: 1.5 over 1 gives "1,5", and 1 over 2 gives "1/2".
  if (ADenominateur == 1) return ReelGeneral(ANumerateur);
  return ReelGeneral(ANumerateur) + "/" + ReelGeneral(ADenominateur);
}

std::string StrTauxPonderationCourante() {
  TBaseXiZYV* base = Base();
  if (!base || base->FPonderation->NumArticleCourant() == 0) return {};
  const TypePonderation& ponderation = base->FPonderation->ArticleCourant();
  return StrTauxPonderation(ponderation.Numerateur, ponderation.Denominateur);
}

// --- Alternations ---

bool AccederAlternanceParCode(const std::string& ACode) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  const uint32_t numero = base->FAlternance->NumeroArticleDeCode(TypeChaineCourte3(ACode));
  // As for the weightings, an unknown code leaves the alternation table where it was.
  return numero != 0 && base->FAlternance->AccederParNumero(numero);
}

// Puts the alternation table on the alternation of the first teacher row of the current course
// whose details name the given class or part. When no row does, the course's own alternation
// remains. The table's new position is the result, so it is deliberately not restored.
bool AccederAlternanceDeClasseOuPartie(G AGenre, uint32_t ANumero, const TypeDomaine& AFiltre) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  const uint32_t numeroCours = base->FCours->NumArticleCourant();
  const TypeCours* cours = CoursCourant(*base);
  if (!cours) return false;
  // Only the course table is put back on the way out; the alternation table is not in the list, as
  // its move must last.
  TSauvegardeCourants sauvegarde{base->FCours};
  // The fallback is positioned first, so both the exit without detail requests and the end of the
  // loop can simply report whether it succeeded.
  bool positionne = base->FAlternance->AccederParNumero(cours->NumeroAlternance);
  auto* precisions = base->FRequetesPrecisions;
  if (!precisions) return positionne;
  const TCardinalDynArray relations =
      base->FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(numeroCours, G::Professeur, AFiltre);
  TypePrecisionsDuCours trouvees;
  for (uint32_t relation : relations) {
    precisions->ChercherPrecisionsDeLaRelationCoursRessourceNumero(relation, TypeGenreRecherchePrecision::RP_Classe,
                                                                   AFiltre, trouvees, true);
    const TCardinalDynArray ressources = trouvees.Ressources(AGenre);
    // The details of a row may name other classes or parts only; such a row says nothing about
    // ANumero and the search goes on.
    if (std::find(ressources.begin(), ressources.end(), ANumero) == ressources.end()) continue;
    // The first matching row decides, even when its alternation can't be reached: the answer is
    // then false and later rows are not tried.
    return AccederAlternanceDeRelation(relation);
  }
  return positionne;
}

uint32_t NombreAlternances() {
  TBaseXiZYV* base = Base();
  return base ? static_cast<uint32_t>(base->FAlternance->NombreArticles()) : 0;
}

std::string StrCodeAlternanceCourante() {
  TBaseXiZYV* base = Base();
  if (!base || base->FAlternance->NumArticleCourant() == 0) return {};
  return base->FAlternance->ArticleCourant().Code;
}

std::string StrCodeAlternanceNumero(uint32_t ANumero) {
  TBaseXiZYV* base = Base();
  TypeAlternance alternance;
  // Reads a copy by number and doesn't move the alternation table, which matters to callers that
  // rely on its current article.
  return base && base->FAlternance->TryGet(ANumero, alternance) ? std::string(alternance.Code) : std::string();
}

// --- Parent-child links ---

bool AccederPereDeCours(uint32_t ANumeroFils) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  TypeRelationCours lien;
  // The link row is found from the child's number, then gives the parent's. A course without such
  // a row is not a child, and the course table stays where it was.
  const uint32_t ligne = base->FRelationCours->NumeroArticleDeCoursFilsNumero(ANumeroFils);
  if (ligne == 0 || !base->FRelationCours->TryGet(ligne, lien)) return false;
  return base->FCours->AccederParNumero(lien.NumeroCoursPere);
}

bool AccederPereDuCoursCourant() {
  TBaseXiZYV* base = Base();
  // On success the current course has changed from the child to its parent; a caller that still
  // needs the child must keep its number beforehand.
  return base && AccederPereDeCours(base->FCours->NumArticleCourant());
}

uint32_t NumeroCoursPere(uint32_t ANumeroFils) {
  TBaseXiZYV* base = Base();
  return base ? base->FRelationCours->NumeroCoursPereDeCoursNumero(ANumeroFils) : 0;
}

uint32_t NumeroCoursPereDuCoursCourant() {
  TBaseXiZYV* base = Base();
  return base ? NumeroCoursPere(base->FCours->NumArticleCourant()) : 0;
}

TypeParenteCours ParenteDeCours(uint32_t ANumero) {
  TBaseXiZYV* base = Base();
  if (!base) return TypeParenteCours::CoursSimple;
  // This relies on the relation table giving back a course's own number when it has no parent: a
  // different number marks a child. The child test comes before the count of children.
  if (NumeroCoursPere(ANumero) != ANumero) return TypeParenteCours::CoursFils;
  return base->FRelationCours->NombreFilsDeCoursNumero(ANumero) > 0 ? TypeParenteCours::CoursPere
                                                                    : TypeParenteCours::CoursSimple;
}

TypeParenteCours ParenteDuCoursCourant() {
  TBaseXiZYV* base = Base();
  return base ? ParenteDeCours(base->FCours->NumArticleCourant()) : TypeParenteCours::CoursSimple;
}

// --- Calendars and periods ---

std::string StrNomCalendrierCourant() {
  TBaseXiZYV* base = Base();
  // The number is checked first, since there is no article to read when the table has no current
  // one.
  if (!base || base->FCalendrier->NumArticleCourant() == 0) return {};
  return base->FCalendrier->ArticleCourant().Libelle;
}

std::string StrNomCalendrierNumero(uint32_t ANumero) {
  TBaseXiZYV* base = Base();
  TypeCalendrier calendrier;
  return base && base->FCalendrier->TryGet(ANumero, calendrier) ? std::string(calendrier.Libelle) : std::string();
}

namespace {
// The periods table on the first period of the calendar (the whole year aside) that APeriodeConvient
// accepts.
template <class F>
bool AccederPremierePeriode(uint32_t ANumeroCalendrier, F APeriodeConvient) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  // The first accepted period in the order of the relation table wins. The period table is moved
  // only then; when none is accepted it keeps its current article.
  for (uint32_t periode : base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
           ANumeroCalendrier, false))
    if (APeriodeConvient(*base->FPeriodeCalendrier, periode))
      return base->FPeriodeCalendrier->AccederParNumero(periode);
  return false;
}
}  // namespace

// Any week of the period will do: for a period of weeks 5 to 12, week 7 finds it here, while
// AccederPeriodeCalendrierCommencantLaSemaine finds it only by week 5.
bool AccederPeriodeCalendrierDeLaSemaine(uint32_t ANumeroCalendrier, uint32_t ASemaine) {
  return AccederPremierePeriode(ANumeroCalendrier, [ASemaine](const TXiPeriodeCalendrier& APeriodes, uint32_t AP) {
    return APeriodes.EstconcerneeParLaSemaine(AP, ASemaine);
  });
}

bool AccederPeriodeCalendrierCommencantLaSemaine(uint32_t ANumeroCalendrier, uint32_t ASemaine) {
  return AccederPremierePeriode(ANumeroCalendrier, [ASemaine](const TXiPeriodeCalendrier& APeriodes, uint32_t AP) {
    return APeriodes.APourPremiereSemaine(AP, ASemaine);
  });
}

// Walks the periods in the order of the index by weeks and label and counts those of the calendar.
// If the order is A, B, C and only A and C belong to the calendar, C has rank 2. The answer is 0
// when the period is not in the index.
uint32_t RangPeriodeDansCalendrier(uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode) {
  TBaseXiZYV* base = Base();
  if (!base) return 0;
  uint32_t rang = 0;
  for (uint32_t periode : base->FPeriodeCalendrier->IndexParDomaineEtLibelle()->NumerosArticles()) {
    // The count is raised before the comparison below, so the first period of the calendar has
    // rank 1.
    if (base->FRelationAlternancePeriodeCalendrierCalendrier->LaPeriodeCalendrierAppartientAucalendrier(
            periode, ANumeroCalendrier))
      ++rang;
    if (periode == ANumeroPeriode) return rang;
  }
  return 0;
}

// The result is emptied first, so an unknown period gives no weeks.
void DomainePeriodeCalendrier(uint32_t ANumero, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine::DomaineVide();
  TBaseXiZYV* base = Base();
  TypePeriodeCalendrier periode;
  if (base && base->FPeriodeCalendrier->TryGet(ANumero, periode)) ADomaine = periode.DomainePeriode;
}

// Keeps the periods of the calendar, or of the whole base for calendar 0, whose weeks all lie
// within one of the two frequencies read below. False means an empty list, whether for want of a
// base, of the year's parameters or of a fitting period.
bool ListePeriodesDuCalendrier(uint32_t ANumeroCalendrier, TCardinalDynArray& ANumeros) {
  ANumeros.clear();
  TBaseXiZYV* base = Base();
  if (!base) return false;
  auto* annee = base->FParametresAnnee;
  if (!annee) return false;
  const TypeDomaine& qz1 = annee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine& qz2 = annee->DomainesFrequences()[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  for (uint32_t periode : base->FPeriodeCalendrier->NumerosArticles()) {
    if (ANumeroCalendrier != 0) {
      const TCardinalDynArray calendriers =
          base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosCalendriersDePeriodeCalendrier(periode);
      if (std::find(calendriers.begin(), calendriers.end(), ANumeroCalendrier) == calendriers.end()) continue;
    }
    const TypeDomaine semaines = base->FPeriodeCalendrier->Get(periode).DomainePeriode;
    // An empty difference means that no week of the period lies outside that frequency. A period
    // with weeks left over on both sides is dropped.
    if ((semaines - qz1).EstVide() || (semaines - qz2).EstVide()) ANumeros.push_back(periode);
  }
  // Sorted by number, which also brings equal numbers together for the removal of duplicates.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return !ANumeros.empty();
}

// The union of the periods kept by ListePeriodesDuCalendrier, so a period which that function
// drops adds no weeks here either. The domain stays empty when the list is empty.
void DomaineDuCalendrier(uint32_t ANumeroCalendrier, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine::DomaineVide();
  TCardinalDynArray periodes;
  if (!ListePeriodesDuCalendrier(ANumeroCalendrier, periodes)) return;
  for (uint32_t periode : periodes) ADomaine = ADomaine + Base()->FPeriodeCalendrier->Get(periode).DomainePeriode;
}

uint32_t NombrePeriodesCalendrier() {
  TBaseXiZYV* base = Base();
  return base ? static_cast<uint32_t>(base->FPeriodeCalendrier->NombreArticles()) : 0;
}

std::string StrLibellePeriodeCalendrier(uint32_t ANumero) {
  TBaseXiZYV* base = Base();
  TypePeriodeCalendrier periode;
  if (!base || !base->FPeriodeCalendrier->TryGet(ANumero, periode)) return {};
  // The whole-year period shows a translated text in place of its stored label. The test follows
  // the lookup, so a missing article gives an empty text.
  if (ANumero == base->FPeriodeCalendrier->NumeroAnneeComplete()) return TexteTraduit("WinPeriodeAnneeComplete");
  return periode.Libelle;
}

// --- Course durations and calendar fit ---

void DureeMoyenneRelationCourante(G AGenre, TypeDuree ADuree, const TypeDomaine& ADomaine, TypeDuree& ADureeResultat,
                                  const TypeDomaine& AFiltre) {
  ADureeResultat = TypeDuree();
  TBaseXiZYV* base = Base();
  if (!base) return;
  const TypeCours* pCours = CoursCourant(*base);
  const auto* pRelation = base->FRelationCoursRessource->GetArticle(base->FRelationCoursRessource->NumArticleCourant());
  auto* alternances = base->FRequetesAlternance;
  auto* requetesCours = base->FRequetesCours;
  auto* annee = base->FParametresAnnee;
  if (!pCours || !pRelation || !alternances || !requetesCours || !annee) return;
  // The course and the relation's weeks are copied before the alternation is looked up, so the
  // calculation doesn't depend on where that lookup leaves the tables.
  const TypeCours cours = *pCours;
  const TypeDomaine semainesRelation = pRelation->FContenu.DomaineRelation;

  bool positionne = false;
  // The alternation comes from the relation for a teacher, from the row that concerns the current
  // class or part for these two, and from the course for any other genre.
  switch (AGenre) {
    case G::Professeur: positionne = AccederAlternanceDeRelationCourante(); break;
    case G::Classe:
      positionne =
          AccederAlternanceDeClasseOuPartie(G::Classe, base->FClasse->NumArticleCourant(), TypeDomaine::DomainePlein());
      break;
    case G::PartieDivision:
      positionne = AccederAlternanceDeClasseOuPartie(G::PartieDivision, base->FPartieDeClasse->NumArticleCourant(),
                                                     TypeDomaine::DomainePlein());
      break;
    default: positionne = base->FAlternance->AccederParNumero(cours.NumeroAlternance); break;
  }
  // Zero stands for "no usable alternation" and sends the calculation to the count of weeks.
  int64_t num =
      positionne && base->FAlternance->NumArticleCourant() != 0 ? base->FAlternance->ArticleCourant().Numerateur : 0;
  // Only the weeks common to the relation, the requested domain and the filter count as taught.
  const TypeDomaine r = semainesRelation * ADomaine * AFiltre;
  int64_t c = 0, a = 0, e = 0;
  if (num >= 1) {
    c = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(cours.DomainePotentiel, cours.NumeroCalendrier);
    a = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(r, cours.NumeroCalendrier);
    e = alternances->NumerateurAlternanceDuDomaineDansCalendrierNumero(ADomaine, cours.NumeroCalendrier);
  }
  // Equal values cancel out and leave ADuree * num / e. Setting both to 1 also covers the case
  // where both are 0, which would otherwise go to the count of weeks.
  if (num >= 1 && e >= 1 && c == a) {
    c = 1;
    // A single zero is enough to replace all four values, so that numerators and numbers of weeks
    // are not mixed in one ratio.
    a = 1;
  } else if (num == 0 || c == 0 || a == 0 || e == 0) {
    num = requetesCours->CalculerNombreSemainesDuCours(cours, TypeDomaine::DomainePlein());
    c = annee->NbSemainesTravaillees(cours.DomainePotentiel);
    a = annee->NbSemainesTravaillees(r);
    e = annee->NbSemainesTravaillees(ADomaine);
  }
  // Either zero would make a division by zero; the result keeps the zero duration set at the
  // start.
  if (c == 0 || e == 0) return;
  // The conversions to double come before the divisions, which would otherwise be whole: 15 / 30
  // would give 0.
  ADureeResultat =
      ADuree * static_cast<double>(num) / static_cast<double>(c) * static_cast<double>(a) / static_cast<double>(e);
}

// Judges the current course alone, whereas CoursOuFilsHorsPeriodesDuCalendrier goes up to the
// parent and takes in its children.
bool CoursCourantHorsPeriodesDuCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = Base();
  return base && HorsPeriodes(*base, base->FCours->NumArticleCourant(), ANumeroCalendrier);
}

bool CoursOuFilsHorsPeriodesDuCalendrier(uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = Base();
  return base && HorsPeriodesAvecFils(*base, base->FCours->NumArticleCourant(), ANumeroCalendrier);
}

// The opposite of HorsPeriodesAvecFils, except for what can't be found. That function answers
// false for a missing course, which would read here as aligned, so the lookups are made first and
// give false.
bool CoursAligneSurPeriodesDuCalendrier(uint32_t ANumeroCours, uint32_t ANumeroCalendrier) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  TypeCours cours;
  if (!base->FCours->TryGet(ANumeroCours, cours)) return false;
  if (cours.Parente == TypeParenteCours::CoursFils) {
    TypeCours pere;
    const uint32_t numeroPere = base->FRelationCours->NumeroCoursPereDeCoursNumero(ANumeroCours);
    // A child whose parent number is its own has no usable link and can't be judged through its
    // parent.
    if (numeroPere == ANumeroCours || !base->FCours->TryGet(numeroPere, pere)) return false;
  }
  return !HorsPeriodesAvecFils(*base, ANumeroCours, ANumeroCalendrier);
}

// Tells whether the resource ANumero can be in the course as far as calendars go. The course's
// groups, classes and parts must all share its calendar, apart from a replaced one that is exempt;
// with AVerifierDomaine the chosen period must also suit that calendar.
bool CalendrierCompatibleAvecCours(G AGenre, uint32_t ANumero, uint32_t ANumeroCours, bool AVerifierDomaine,
                                   const TypeDomaine& ADomaine, uint32_t ANumeroRemplace) {
  TBaseXiZYV* base = Base();
  if (!base) return false;
  // With at most one calendar there is nothing to conflict, and the answer doesn't even require
  // the course to exist.
  if (base->FCalendrier->NombreArticles() <= 1) return true;
  if (AGenre != G::Groupe && AGenre != G::Classe && AGenre != G::PartieDivision) return true;
  auto* ressources = base->FRequetesRessource;
  TRequetesDomaines* domaines = RequetesDomaines(*base);
  if (!ressources || !domaines) return false;
  // The course table is moved just below and the resource requests may move the others; the four
  // are put back on every exit.
  TSauvegardeCourants sauvegarde{base->FGroupe, base->FClasse, base->FPartieDeClasse, base->FCours};
  if (!base->FCours->AccederParNumero(ANumeroCours)) return false;
  const TypeCours cours = base->FCours->ArticleCourant();

  bool exempte = false;
  if (ANumeroRemplace != 0) {
    TypeDomaine semaines;
    DomaineRessourceDansCoursCourant(AGenre, ANumeroRemplace, TypeDomaine::DomainePlein(), semaines);
    const TypeDomaine traitement = domaines->DomaineTraitementCalendrierNumero(
        ressources->NumeroCalendrier(AGenre, ANumeroRemplace), ADomaine, true);
    // The replaced resource is ignored only if all its weeks in the course lie within the treated
    // weeks. If one lies outside, its calendar still counts against the newcomer.
    exempte = (semaines - traitement).EstVide();
  }

  const uint32_t k = ressources->NumeroCalendrier(AGenre, ANumero);
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision})
    for (uint32_t autre : base->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, genre,
                                                                                         TypeDomaine::DomainePlein())) {
      if (exempte && genre == AGenre && autre == ANumeroRemplace) continue;
      // One differing calendar is enough to refuse: a candidate of calendar 2 can't join a course
      // that holds a class of calendar 1.
      if (ressources->NumeroCalendrier(genre, autre) != k) return false;
    }

  // A course whose potential weeks are the full domain fits any calendar, so the weeks are not
  // examined.
  if (AVerifierDomaine && !(cours.DomainePotentiel == TypeDomaine::DomainePlein())) {
    const uint32_t v = base->FCalendrier->RangDuCalendrierOuZero(cours.NumeroCalendrier);
    const TypeDomaine cv = domaines->DomaineClotureDuCalendrier(cours.NumeroCalendrier);
    const TypeDomaine ck = domaines->DomaineClotureDuCalendrier(k);
    // The weeks that DomaineClotureDuCalendrier gives for the course's own calendar are taken out,
    // so they don't count when the chosen period is compared with the other calendar.
    const TypeDomaine choisie = DomainePeriodeChoisie(base) - cv;
    if (!CoursAligneSurPeriodesDuCalendrier(ANumeroCours, k)) {
      const TypeDomaine touchees =
          domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(DomainePeriodeChoisieParCalendrier(base, v), k);
      // For a course that doesn't fit the calendar, the periods touched must be exactly the chosen
      // weeks. If the choice is weeks 1-10 and the calendar has a period of weeks 1-12, the
      // touched weeks are 1-12 and the answer is false.
      if (!(touchees == choisie) || !(touchees * ck).EstVide()) return false;
    }
    // Checked for aligned courses too: the periods touched by the chosen weeks must not contain
    // any closure week of the candidate's calendar.
    if (!(domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(choisie, k) * ck).EstVide()) return false;
  }
  return true;
}

}  // namespace nv
