// Table unit of the courses (`TXiCours`). A course is one recurring slot of the week grid (a lesson, a
// class council, a substitute lesson, a cancelled lesson, a supervision: its status) with its weeks,
// place and duration, placement state and links to a subject, site, weighting, alternation, modality,
// calendar, label and council chair. Its resources are elsewhere (the course-resource relation).
//
// Parentage, two levels: a father course groups child courses whose `Place` counts from the father's
// place. A child holds its father's number in `NumeroCoursPere`; a course that is not a child holds its
// own number there (the deletion check ignores that self-reference), so a father and its children stay
// together in the orders of indexes 4 and 8, the father first. The course services keep this, and the
// storage restores it on loading.
//
// The course identifier counter (`FCompteurIdentifiant`) belongs to the table object, not to the
// articles: it only grows (identifiers are never given twice in a run), fed by the storage with the
// identifiers it loads, and a rollback does not take it back.
//
// Look-ups by course number answer a neutral value for a missing course (0, EnEchec, an empty domain,
// the empty placement, false, an empty list); only GetPere raises. The tables given to the constructor
// are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_TABLE_Cours(E)                                                                                            \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, TypeStatutCours, StatutCours)                                                                             \
  E(Champ, bool, DansDomaine)                                                                                        \
  E(Champ, TypeChoixSemaine, ChoixSemaine)                                                                           \
  E(Champ, TypeDomaine, DomaineCours)                                                                                \
  E(Champ, TypeDomaine, DomainePotentiel)                                                                            \
  E(Champ, int32_t, ValeurTri1)                                                                                      \
  E(Champ, int32_t, ValeurTri2)                                                                                      \
  E(Champ, uint32_t, Place)                                                                                          \
  E(Champ, uint32_t, AnciennePlace)                                                                                  \
  E(Champ, uint32_t, Duree)                                                                                          \
  E(Champ, uint32_t, NumeroLibelle)                                                                                  \
  E(Champ, bool, EstExtrait)                                                                                         \
  E(Champ, TypeEtatCours, Etat)                                                                                      \
  E(Champ, TypeSmallSet, Familles)                                                                                   \
  E(Champ, TypeGenrePeriode, Periode)                                                                                \
  E(Champ, TypeRaisonEchec, RaisonEchec)                                                                             \
  E(Champ, uint32_t, NumeroServiceEVS)                                                                               \
  E(Champ, TypeModeRepartition, ModeRepartition)                                                                     \
  E(Champ, TypeModeRepartition, ModeRepartitionReel)                                                                 \
  E(Champ, TypeHomogeneiteCours, Homogeneite)                                                                        \
  E(Champ, TypeParenteCours, Parente)                                                                                \
  E(Champ, uint32_t, NumeroCoursPere)                                                                                \
  E(Champ, uint32_t, IdentifiantCours)                                                                               \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                                 \
  E(Champ, bool, AvecInterClasse)                                                                                    \
  E(Champ, TypeInfosCours, InfosCours)                                                                               \
  E(Champ, TDateTime, DerniereModif)                                                                                 \
  E(Champ, bool, Fractionnable)                                                                                      \
  E(Champ, uint32_t, NumeroMatiere)                                                                                  \
  E(Champ, uint32_t, NumeroSite)                                                                                     \
  E(Champ, uint32_t, NumeroPonderation)                                                                              \
  E(Champ, uint32_t, NumeroAlternance)                                                                               \
  E(Champ, uint32_t, NumeroModalite)                                                                                 \
  E(Champ, uint32_t, NumeroCalendrier)                                                                               \
  E(Champ, bool, AlternanceAutomatique)                                                                              \
  E(Champ, bool, CoursFilsVolatiles)                                                                                 \
  E(Champ, uint32_t, NumeroPresident)                                                                                \
  E(Champ, TypeStatusExportationTamBrix, StatusExportationTamBrix)                                                   \
  E(Champ, TypeStatutExportationSTSWEB, StatutExportationSTSWEB)                                                     \
  E(Champ, bool, CoEnseignement)                                                                                     \
  E(Champ, bool, PersonnaliseForce)                                                                                  \
  E(Champ, TypeImpsMonoBloc, ImpressionMonoBloc)                                                                     \
  E(Champ, TypeImpSeancesProfs, ImpressionSeancesProfs)                                                              \
  E(Champ, bool, VerrouJaune)                                                                                        \
  E(Table, Alternance)                                                                                               \
  E(Table, Calendrier)                                                                                               \
  E(Table, LibelleCours)                                                                                             \
  E(Table, Matiere)                                                                                                  \
  E(Table, Modalite)                                                                                                 \
  E(Table, Ponderation)                                                                                              \
  E(Table, PresidentConseil)                                                                                         \
  E(Table, Site)                                                                                                     \
  E(Index, StatutExtraitEtatEtParente, NonUnique, "StatutCours", "!DansDomaine", "!EstExtrait", "Etat", "Parente")   \
  E(Index, Matiere, NonUnique, "NumeroMatiere")                                                                      \
  E(Index, ExtraitTriEtParente, NonUnique, "StatutCours", "!DansDomaine", "!EstExtrait", "ValeurTri1", "ValeurTri2", \
    "NumeroCoursPere", "Parente")                                                                                    \
  E(Index, ServiceEVS, NonUnique, "NumeroServiceEVS")                                                                \
  E(Index, StatutParenteEtPere, NonUnique, "StatutCours", "Parente", "NumeroCoursPere")                              \
  E(Index, StatutParenteExtraitEtatEtEchec, NonUnique, "StatutCours", "Parente", "!DansDomaine", "!EstExtrait",      \
    "Etat", "RaisonEchec")                                                                                           \
  E(Index, ValeursTriEtParente, NonUnique, "StatutCours", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente")  \
  E(Index, Identifiant, NonUnique, "IdentifiantCours")                                                               \
  E(Index, PresidentEtMatiere, NonUnique, "NumeroPresident", "NumeroMatiere")                                        \
  E(Reference, "NumeroAlternance", Alternance, NullInterdit)                                                         \
  E(Reference, "NumeroCalendrier", Calendrier, NullAutorise)                                                         \
  E(ReferenceInterne, "NumeroCoursPere", NullAutorise)                                                               \
  E(Reference, "NumeroLibelle", LibelleCours, NullAutorise)                                                          \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                               \
  E(Reference, "NumeroModalite", Modalite, NullInterdit)                                                             \
  E(Reference, "NumeroPonderation", Ponderation, NullInterdit)                                                       \
  E(Reference, "NumeroPresident", PresidentConseil, NullAutorise)                                                    \
  E(Reference, "NumeroSite", Site, NullAutorise)                                                                     \
  E(Liste, NumerosArticlesDAlternanceNumero, NumeroAlternance)                                                       \
  E(Liste, NumerosArticlesDeCalendrierNumero, NumeroCalendrier)                                                      \
  E(Liste, NumerosArticlesDeCoursPereNumero, NumeroCoursPere)                                                        \
  E(Liste, NumerosArticlesDeLibelleNumero, NumeroLibelle)                                                            \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                            \
  E(Liste, NumerosArticlesDeModaliteNumero, NumeroModalite)                                                          \
  E(Liste, NumerosArticlesDePonderationNumero, NumeroPonderation)                                                    \
  E(Liste, NumerosArticlesDePresidentNumero, NumeroPresident)                                                        \
  E(Liste, NumerosArticlesDeSiteNumero, NumeroSite)

NV_TABLE(Cours)

// A lesson that is not part of a parentage and is taught by several teachers together.
inline bool EstUnCoursDeCoEnseignement(const TypeCours& ACours) {
  return ACours.StatutCours == TypeStatutCours::EnseignementNormal && ACours.Parente == TypeParenteCours::CoursSimple &&
         ACours.CoEnseignement;
}
inline bool EstImpose(const TypeCours& ACours) { return ACours.Etat == TypeEtatCours::Impose; }

class TXiCours : public TXiCours_Base {
  NV_CLASSE(TXiCours, TXiCours_Base)
 public:
  using TXiCours_Base::TXiCours_Base;

  // Emptied record (a normal, simple lesson in failure, week A, no weeks), no label, site, calendar or
  // chair, and the reserved articles of the other tables: the empty subject, the neutral weighting,
  // the empty alternation, the general-course modality (each 0 while its table has not registered it).
  void InitialiserArticle(TypeCours& AArticle) override;

  // --- Parentage and placement ---
  // The children of a father (normal lessons), in index 6 order (ascending number).
  TCardinalDynArray ListeFils(uint32_t ANumero);
  // The same children into the caller's array (emptied first; its storage kept).
  void ListeFils(uint32_t ANumero, TCardinalDynArray& AFils);
  // The same children, in the same order, given to AFaire(number) without a list until it answers true;
  // whether it did. AFaire must not change the course table.
  template <class F>
  bool ParcourirFils(uint32_t ANumero, F&& AFaire) {
    TypeCours masque{};
    masque.StatutCours = TypeStatutCours::EnseignementNormal;
    masque.Parente = TypeParenteCours::CoursFils;
    masque.NumeroCoursPere = ANumero;
    return FIndexParStatutParenteEtPere->ParcourirEgaux(masque, 0, AFaire);
  }
  uint32_t NombreFils(uint32_t ANumero);
  // The place of the course in the grid: its own place, except for a child, whose place counts from a
  // placed (or imposed) father's place, and which stands at its father's place while the father is not
  // placed. EExceptionArticleInexistant when a child's father does not exist.
  uint32_t PlaceVraie(const TypeCours& ACours);
  // The same for a course number; 0 when it does not exist.
  uint32_t PlaceVraie(uint32_t ANumero);
  // Real place, duration, week kind and weeks; the empty placement when the course does not exist.
  TypePlaceEtDuree PlaceVraieEtDuree(uint32_t ANumero);
  uint32_t NumeroPere(uint32_t ANumero);
  // The father's record; EExceptionArticleInexistant when the course or its father does not exist.
  TypeCours GetPere(uint32_t ANumero);
  bool EstPere(uint32_t ANumero);
  bool EstUnCoursFils(uint32_t ANumero);
  // The state of the course, a child taking its father's (followed up the chain to the first course
  // that is not a child); EnEchec when the course, or a father on the way, does not exist, and when the
  // chain turns in a cycle (records read from a file can hold one).
  TypeEtatCours EtatCours(uint32_t ANumero);
  // The sibling children of a child course that overlap it: same or either week kind AB, their own
  // places (not real places) sharing at least one place with the course. A course, or a sibling, of
  // duration 0 occupies no place and overlaps nothing. Empty for a course that is not a child.
  TCardinalDynArray NumerosCoursFreresVoisins(uint32_t ANumero);

  // --- Fields of a course number (neutral values for a missing course) ---
  TypeDomaine DomaineCoursDeCoursNumero(uint32_t ANumero);
  uint32_t NumeroCalendrierDeCoursNumero(uint32_t ANumero);
  uint32_t DureeEnPlacesDeCoursNumero(uint32_t ANumero);
  bool LeCoursNumeroEstUnCoursDeCoEnseignement(uint32_t ANumero);

  // --- Course identifiers ---
  // The next identifier (the first one given out is 1).
  uint32_t GetNewCompteurIdentifiant() { return ++FCompteurIdentifiant; }
  // Raises the counter to an identifier in use (unsigned comparison); a lower one changes nothing.
  void NourrirCompteurIdentifiant(uint32_t AIdentifiant) {
    if (AIdentifiant > FCompteurIdentifiant) FCompteurIdentifiant = AIdentifiant;
  }
  // The courses of an identifier (index 9).
  TCardinalDynArray ListeCoursDIdentifiant(uint32_t AIdentifiant);

  // --- Selections by status ---
  // The normal lessons, children and fathers included (index 2).
  ListeCardinal ListeCoursAnnuels();
  // The courses of a status (index 6).
  TCardinalDynArray NumerosArticlesDeStatut(TypeStatutCours AStatut);
  // For each status of the set in ascending order, its courses.
  TCardinalDynArray NumerosArticlesDeStatuts(const TypeEnsembleStatut& AStatuts);
  // The courses of a status that are not children.
  uint32_t NombreCoursDeStatut(TypeStatutCours AStatut);
  // The normal lessons of a subject, in index 3 order.
  TCardinalDynArray NumerosArticlesDeStatutNormalDeMatiereNumero(uint32_t ANumeroMatiere);
  // Some normal lesson of the working selection (in the domain and extracted) is not imposed.
  bool IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace();
  // Clears the list, then the normal lessons of the working selection in failure that are not children,
  // by ascending number.
  void ListeDesEchecsDeCours(ListeCardinal& AListe);

  // The fields that differ between two records, domains compared on the valid weeks only; the sort
  // values, the former place, the selection flags, the families, the EVS service, the homogeneity, the
  // automatic alternation and the yellow lock are not compared.
  static TypeChampsCours ChampsDifferentsEntreCours(const TypeCours& A, const TypeCours& B);

  uint32_t FCompteurIdentifiant = 0;

 private:
  // The mask of index 6 for a status, a parentage and a father.
  TCardinalDynArray CoursDeStatutParenteEtPere(TypeStatutCours AStatut, TypeParenteCours AParente, uint32_t APere);
};

}  // namespace nv
