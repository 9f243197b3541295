// Generated part and rules of the courses' table.
#include "model/timetable/table_zyv_cours.h"

#include <bit>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

// Fills in new course records, resolves the links between father and child courses, selects
// courses by status, subject or identifier, and compares two records. Most selections set the key
// fields of an emptied mask and search an index with it; the number passed beside the mask is how
// many leading key fields count, 0 standing for the whole key. Look-ups by number go through
// GetArticle and turn a null result into a neutral value. Placement and state are not read from a
// child alone: both go through the father named in NumeroCoursPere.
NV_TABLE_DEFINITIONS(Cours)

namespace {

using TStatut = TypeStatutCours;
using TParente = TypeParenteCours;

// The places [Place, Place + Duree) of two courses meet; a duration of 0 occupies no place.
bool PlacesSeRecouvrent(const TypeCours& A, const TypeCours& B) {
  // Without this test an empty course inside another would count as meeting it: place 5, duration
  // 0 against place 4, duration 3 passes both comparisons below.
  if (A.Duree == 0 || B.Duree == 0) return false;
  // The sums are made in 64 bits so that a place near the 32-bit limit cannot wrap. The ends are
  // excluded: place 4 with duration 2 meets a course at 5 but not one at 6.
  return uint64_t{B.Place} < uint64_t{A.Place} + A.Duree && uint64_t{A.Place} < uint64_t{B.Place} + B.Duree;
}

bool PeriodesSeRecouvrent(TypeGenrePeriode A, TypeGenrePeriode B) {
  // SemaineAB meets either week kind; otherwise the two kinds must be equal, so a week A course
  // and a week B course may share places.
  return A == TypeGenrePeriode::SemaineAB || B == TypeGenrePeriode::SemaineAB || A == B;
}

}  // namespace

void TXiCours::InitialiserArticle(TypeCours& AArticle) {
  // Emptying comes first, since it would wipe the defaults set below.
  ViderArticle(AArticle);
  AArticle.NumeroLibelle = 0;
  AArticle.NumeroSite = 0;
  AArticle.NumeroCalendrier = 0;
  AArticle.NumeroPresident = 0;
  // Subject, weighting, alternation and modality are declared NullInterdit, so they start on a
  // reserved article; 0 is only the fallback while the table pointer is null. Label, site,
  // calendar and chair accept 0.
  AArticle.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  AArticle.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  AArticle.NumeroAlternance =
      FTableAlternance ? FTableAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  AArticle.NumeroModalite = FTableModalite ? FTableModalite->NumeroCG() : 0;
  AArticle.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_ExporterNotation;
  AArticle.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori;
  AArticle.CoEnseignement = false;
  AArticle.PersonnaliseForce = false;
  AArticle.ImpressionMonoBloc = {};
  AArticle.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
}

// --- Parentage and placement ---

TCardinalDynArray TXiCours::CoursDeStatutParenteEtPere(TypeStatutCours AStatut, TypeParenteCours AParente,
                                                       uint32_t APere) {
  TypeCours masque{};
  masque.StatutCours = AStatut;
  masque.Parente = AParente;
  masque.NumeroCoursPere = APere;
  // The whole key is compared, so the father's number counts as well as the status and parentage.
  return FIndexParStatutParenteEtPere->TrouverNumeros(masque, 0).ToArray();
}

TCardinalDynArray TXiCours::ListeFils(uint32_t ANumero) {
  return CoursDeStatutParenteEtPere(TStatut::EnseignementNormal, TParente::CoursFils, ANumero);
}

void TXiCours::ListeFils(uint32_t ANumero, TCardinalDynArray& AFils) {
  AFils.clear();
  ParcourirFils(ANumero, [&AFils](uint32_t AEnfant) {
    AFils.push_back(AEnfant);
    // False keeps the walk going; answering true would stop it after the first child.
    return false;
  });
}

// Counts with the same mask as ParcourirFils, so the result agrees with the length of ListeFils
// without building the list.
uint32_t TXiCours::NombreFils(uint32_t ANumero) {
  TypeCours masque{};
  masque.StatutCours = TStatut::EnseignementNormal;
  masque.Parente = TParente::CoursFils;
  masque.NumeroCoursPere = ANumero;
  return FIndexParStatutParenteEtPere->NombreArticlesEgaux(masque, 0);
}

uint32_t TXiCours::PlaceVraie(const TypeCours& ACours) {
  if (ACours.Parente != TParente::CoursFils) return ACours.Place;
  // Raises when the father does not exist; the two look-ups by number that call this function let
  // the exception through.
  const TArticleXi<TypeCours>* pere = GetArticleEx(ACours.NumeroCoursPere);
  // A child at place 2 of a father placed at 10 stands at 12. While the father is not placed the
  // child's offset is left out and the result is 10. The father's own Place is used without going
  // further up, which relies on parentage having two levels.
  if (EstPlace(pere->FContenu.Etat)) return ACours.Place + pere->FContenu.Place;
  return pere->FContenu.Place;
}

uint32_t TXiCours::PlaceVraie(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  // A result of 0 does not tell a missing course from one standing at place 0.
  return cours ? PlaceVraie(cours->FContenu) : 0;
}

TypePlaceEtDuree TXiCours::PlaceVraieEtDuree(uint32_t ANumero) {
  const TArticleXi<TypeCours>* article = GetArticle(ANumero);
  if (!article) {
    TypePlaceEtDuree vide;
    TypePlaceEtDuree::Initialiser(vide);
    return vide;
  }
  const TypeCours& cours = article->FContenu;
  return TypePlaceEtDuree::Create(PlaceVraie(cours), cours.Duree, cours.Periode, cours.DomaineCours);
}

uint32_t TXiCours::NumeroPere(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  return cours ? cours->FContenu.NumeroCoursPere : 0;
}

// A course that is not a child holds its own number as father, so it gets its own record back.
TypeCours TXiCours::GetPere(uint32_t ANumero) { return Get(Get(ANumero).NumeroCoursPere); }

bool TXiCours::EstPere(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  // Reads the parentage field, not the children: a father that has lost its last child still
  // answers true.
  return cours && cours->FContenu.Parente == TParente::CoursPere;
}

bool TXiCours::EstUnCoursFils(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  return cours && cours->FContenu.Parente == TParente::CoursFils;
}

TypeEtatCours TXiCours::EtatCours(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  // A chain without a cycle visits each article once at most.
  for (uint32_t pas = NombreArticles(); cours && cours->FContenu.Parente == TParente::CoursFils; --pas) {
    // The step count bounds the walk. With 3 articles and two children naming each other, three
    // steps are taken and the fourth finds 0, giving EnEchec instead of an endless loop.
    if (pas == 0) return TypeEtatCours::EnEchec;
    cours = GetArticle(cours->FContenu.NumeroCoursPere);
  }
  return cours ? cours->FContenu.Etat : TypeEtatCours::EnEchec;
}

TCardinalDynArray TXiCours::NumerosCoursFreresVoisins(uint32_t ANumero) {
  TCardinalDynArray voisins;
  const TArticleXi<TypeCours>* article = GetArticle(ANumero);
  if (!article || article->FContenu.Parente != TParente::CoursFils) return voisins;
  const TypeCours cours = article->FContenu;
  // Both children count their places from the same father, so comparing their own places is
  // enough, whether or not the father is placed.
  for (uint32_t frere : ListeFils(cours.NumeroCoursPere)) {
    // The list contains the course itself, which would overlap itself whenever its duration is not
    // 0.
    if (frere == ANumero) continue;
    const TArticleXi<TypeCours>* autre = GetArticle(frere);
    if (autre && PlacesSeRecouvrent(cours, autre->FContenu) &&
        PeriodesSeRecouvrent(cours.Periode, autre->FContenu.Periode))
      voisins.push_back(frere);
  }
  return voisins;
}

// --- Fields of a course number ---

TypeDomaine TXiCours::DomaineCoursDeCoursNumero(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  return cours ? cours->FContenu.DomaineCours : TypeDomaine::DomaineVide();
}

uint32_t TXiCours::NumeroCalendrierDeCoursNumero(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  return cours ? cours->FContenu.NumeroCalendrier : 0;
}

uint32_t TXiCours::DureeEnPlacesDeCoursNumero(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  return cours ? cours->FContenu.Duree : 0;
}

bool TXiCours::LeCoursNumeroEstUnCoursDeCoEnseignement(uint32_t ANumero) {
  const TArticleXi<TypeCours>* cours = GetArticle(ANumero);
  // The flag alone is not enough: a father or child course with CoEnseignement set answers false.
  return cours && EstUnCoursDeCoEnseignement(cours->FContenu);
}

// --- Identifiers and selections ---

TCardinalDynArray TXiCours::ListeCoursDIdentifiant(uint32_t AIdentifiant) {
  TypeCours masque{};
  masque.IdentifiantCours = AIdentifiant;
  // The index is not unique, so several courses may carry the same identifier.
  return FIndexParIdentifiant->TrouverNumeros(masque, 0).ToArray();
}

ListeCardinal TXiCours::ListeCoursAnnuels() {
  TypeCours masque{};
  masque.StatutCours = TStatut::EnseignementNormal;
  return FIndexParStatutExtraitEtatEtParente->TrouverNumeros(masque, 1);
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatut(TypeStatutCours AStatut) {
  TypeCours masque{};
  masque.StatutCours = AStatut;
  // Only the status counts here, so the result is grouped by parentage and then by father, not
  // sorted by course number.
  return FIndexParStatutParenteEtPere->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatuts(const TypeEnsembleStatut& AStatuts) {
  TCardinalDynArray numeros;
  for (size_t s = 0; s < NombreStatutsCours; ++s)
    if (AStatuts.Contient(static_cast<TypeStatutCours>(s))) {
      const TCardinalDynArray statut = NumerosArticlesDeStatut(static_cast<TypeStatutCours>(s));
      // A course has one status, so no number is added twice; the joined list is ordered by status
      // first.
      numeros.insert(numeros.end(), statut.begin(), statut.end());
    }
  return numeros;
}

uint32_t TXiCours::NombreCoursDeStatut(TypeStatutCours AStatut) {
  TypeCours masque{};
  masque.StatutCours = AStatut;
  const uint32_t tous = FIndexParStatutParenteEtPere->NombreArticlesEgaux(masque, 1);
  if (tous == 0) return 0;
  masque.Parente = TParente::CoursFils;
  // The second count covers status and parentage, whatever the father, and is a part of the first,
  // so the subtraction cannot go below 0: 10 courses of which 4 are children give 6.
  return tous - FIndexParStatutParenteEtPere->NombreArticlesEgaux(masque, 2);
}

TCardinalDynArray TXiCours::NumerosArticlesDeStatutNormalDeMatiereNumero(uint32_t ANumeroMatiere) {
  TCardinalDynArray numeros;
  TypeCours masque{};
  masque.NumeroMatiere = ANumeroMatiere;
  TypeIter<TypeCours> iter = FIndexParMatiere->InitSearch(masque, 1);
  // The search only sets the starting point, so the loop itself must stop at the first other
  // subject. The status is not in this index's key, hence a filter that skips rather than ends the
  // walk.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroMatiere == ANumeroMatiere)
    if (iter.FArticle->FContenu.StatutCours == TStatut::EnseignementNormal) numeros.push_back(iter.Numero());
  return numeros;
}

bool TXiCours::IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace() {
  TypeCours masque{};
  masque.StatutCours = TStatut::EnseignementNormal;
  masque.DansDomaine = true;
  masque.EstExtrait = true;
  TypeIter<TypeCours> iter = FIndexParStatutExtraitEtatEtParente->InitSearch(masque, 3);
  while (iter.Suivant()) {
    const TypeCours& cours = iter.FArticle->FContenu;
    // The three leading key fields keep the working selection in one run; the first article
    // outside it ends the search.
    if (cours.StatutCours != TStatut::EnseignementNormal || !cours.DansDomaine || !cours.EstExtrait) break;
    // The course's own state is read, also for a child, whose father's state is not consulted.
    if (cours.Etat != TypeEtatCours::Impose) return true;
  }
  return false;
}

void TXiCours::ListeDesEchecsDeCours(ListeCardinal& AListe) {
  AListe.Clear();
  TypeIter<TypeCours> iter = FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypeCours& cours = iter.FArticle->FContenu;
    // Walks the whole table in creation order, so a course that does not match is skipped and
    // cannot end the loop. Children are left out because their state is taken from their father.
    if (cours.StatutCours == TStatut::EnseignementNormal && cours.Etat == TypeEtatCours::EnEchec && cours.EstExtrait &&
        cours.DansDomaine && cours.Parente != TParente::CoursFils)
      AListe.Add(iter.Numero());
  }
}

// A field without a line below is never reported as different, so a field added to the article
// needs its own line to be noticed.
TypeChampsCours TXiCours::ChampsDifferentsEntreCours(const TypeCours& A, const TypeCours& B) {
  using C = TypeChampCours;
  TypeChampsCours champs;
  auto noter = [&champs](bool ADifferent, C AChamp) {
    // Flags are only added, so the order of the comparisons does not matter and identical records
    // leave the set as it started.
    if (ADifferent) champs.Inclure(AChamp);
  };
  noter(A.Ident != B.Ident, C::chIdent);
  noter(A.StatutCours != B.StatutCours, C::chStatutCours);
  noter(!(A.ChoixSemaine == B.ChoixSemaine), C::chChoixSemaine);
  noter(!(A.DomaineCours == B.DomaineCours), C::chDomaineCours);
  noter(!(A.DomainePotentiel == B.DomainePotentiel), C::chDomainePotentiel);
  noter(A.Place != B.Place, C::chPlace);
  noter(A.Duree != B.Duree, C::chDuree);
  noter(A.NumeroLibelle != B.NumeroLibelle, C::chNumeroLibelle);
  noter(A.Etat != B.Etat, C::chEtat);
  noter(A.Periode != B.Periode, C::chPeriode);
  noter(A.RaisonEchec != B.RaisonEchec, C::chRaisonEchec);
  noter(A.ModeRepartition != B.ModeRepartition, C::chModeRepartition);
  noter(A.ModeRepartitionReel != B.ModeRepartitionReel, C::chModeRepartitionReel);
  noter(A.Parente != B.Parente, C::chParente);
  noter(A.IdentifiantCours != B.IdentifiantCours, C::chIdentifiantCours);
  noter(A.ModaliteDElection != B.ModaliteDElection, C::chModaliteDElection);
  noter(A.AvecInterClasse != B.AvecInterClasse, C::chAvecInterClasse);
  noter(!(A.InfosCours == B.InfosCours), C::chInfosCours);
  // Exactly: the same bits (a date read as NaN equals itself).
  noter(std::bit_cast<uint64_t>(A.DerniereModif) != std::bit_cast<uint64_t>(B.DerniereModif), C::chDerniereModif);
  noter(A.Fractionnable != B.Fractionnable, C::chFractionnable);
  noter(A.NumeroMatiere != B.NumeroMatiere, C::chNumeroMatiere);
  noter(A.NumeroSite != B.NumeroSite, C::chNumeroSite);
  noter(A.NumeroPonderation != B.NumeroPonderation, C::chNumeroPonderation);
  noter(A.NumeroAlternance != B.NumeroAlternance, C::chNumeroAlternance);
  noter(A.NumeroModalite != B.NumeroModalite, C::chNumeroModalite);
  noter(A.NumeroCalendrier != B.NumeroCalendrier, C::chNumeroCalendrier);
  noter(A.CoursFilsVolatiles != B.CoursFilsVolatiles, C::chCoursFilsVolatiles);
  noter(A.NumeroPresident != B.NumeroPresident, C::chNumeroPresident);
  noter(A.StatusExportationTamBrix != B.StatusExportationTamBrix, C::chStatusExportationTamBrix);
  noter(A.CoEnseignement != B.CoEnseignement, C::chCoEnseignement);
  noter(A.PersonnaliseForce != B.PersonnaliseForce, C::chPersonnaliseForce);
  noter(!(A.ImpressionMonoBloc == B.ImpressionMonoBloc), C::chImpressionMonoBloc);
  noter(A.ImpressionSeancesProfs != B.ImpressionSeancesProfs, C::chImpressionSeancesProfs);
  return champs;
}

}  // namespace nv
