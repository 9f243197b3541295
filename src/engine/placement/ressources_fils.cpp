// Child-course resources within the parent: per-offset counts of the child's resources already taken.
#include "engine/placement/ressources_fils.h"

#include <algorithm>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/zyv_quinzaine.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

// One call's context: the parent, its place and duration, the two arrays.
class TComptageFilsDansPere {
 public:
  // FCours is bound as a reference, so the caller must have ruled out a null course table first.
  // Without a grid the week has 0 places, which makes the parent count as unplaced and makes
  // CompterCoursCourant reject the courses it sees.
  TComptageFilsDansPere(TBaseXiZYV& ABase, TypeOccupationFilsDansPere& AOccupation)
      : FBase(ABase), FCours(*ABase.FCours), FOccupation(AOccupation) {
    FPlacesParSemaine = ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParSemaine() : 0;
  }

  // Takes the child from the table's current position and copies the parent's place and duration
  // before the walks start moving the table. If either article is missing, the arrays are left as
  // they were.
  void Executer() {
    const auto* fils = FCours.GetArticle(FCours.NumArticleCourant());
    if (!fils) return;
    FPere = fils->FContenu.NumeroCoursPere;
    const auto* pere = FCours.GetArticle(FPere);
    if (!pere) return;
    FPlacePere = pere->FContenu.Place;
    FDureePere = pere->FContenu.Duree;
    // A place at or past the end of the week means unplaced: with 50 places a week, 49 is placed
    // and 50 is not. The choice decides whether offsets come from the children's relative places
    // or from places of the week.
    FPerePlace = FPlacePere < FPlacesParSemaine;
    ParcoursRessourcesDuCoursCourantSurDomaine(FBase, TypeDomaine::DomainePlein(), {},
                                               [&](TypeRessourceParcourue& ARessource) {
                                                 VisiterRessourceDuFils(ARessource);
                                                 return false;
                                               });
  }

 private:
  void VisiterRessourceDuFils(const TypeRessourceParcourue& ARessource) {
    // A relation count of 0 is raised to 1. With a need of 0, a resource at 3 taken out of 3 would
    // still look free, since 3 + 0 does not exceed 3.
    const uint32_t besoin = std::max<uint32_t>(ARessource.NombreOccurrencesDansCours, 1);
    TypeOptionsParcoursRessource options;
    // Each linked part reached is counted separately with the child's own need, so one offset can
    // collect counts from several parts.
    options.AvecLies = ARessource.Genre == TypeGenreRessource::PartieDivision;
    ParcoursRessourceCourante(
        FBase, ARessource.Genre,
        [&](TypeRessourceParcourue& AAtteinte) {
          Compter(AAtteinte, besoin);
          return false;
        },
        nullptr, options);
  }

  // Below a capacity of 2 the result is a number of courses: two that overlap on an offset add 2.
  // From 2 upwards it is a yes or no per offset and week, so the resource adds at most 1 there.
  void Compter(const TypeRessourceParcourue& ARessource, uint32_t ABesoin) {
    const uint32_t capacite = ARessource.NombreOccurrences;
    if (capacite < 2)
      CompterCoursUniques(ARessource);
    else if (FPerePlace)
      ComparerOccupationPlacee(ARessource, ABesoin, capacite);
    else
      ComparerOccupationFreres(ARessource, ABesoin, capacite);
  }

  // The courses of a single-occurrence resource, in the window of the parent.
  void CompterCoursUniques(const TypeRessourceParcourue& ARessource) {
    const TypeDomaine tout = TypeDomaine::DomainePlein();
    if (!FPerePlace) {
      // The walk over the children starts from the current course, so the parent is made current.
      // The guard puts the child back at the end of the block, including on the early return.
      TSauvegardeCourants sauvegarde{&FCours};
      if (!FCours.AccederParNumero(FPere)) return;
      ParcoursFilsDuCoursCourantAvecRessource(FBase, ARessource.Genre, ARessource.Numero, tout, [&] {
        CompterCoursCourant();
        return false;
      });
    } else {
      ParcoursCoursDeRessourceSurDomaine(FBase, ARessource.Genre, ARessource.Numero,
                                         TypeStatutCours::EnseignementNormal, tout, {}, [&] {
                                           CompterCoursCourant();
                                           return false;
                                         });
    }
  }

  // The current course's span clipped to the window [s0, s0 + pd), added on its weeks.
  void CompterCoursCourant() {
    const auto* article = FCours.GetArticle(FCours.NumArticleCourant());
    if (!article) return;
    const TypeCours& cours = article->FContenu;
    // A parent course is left out because its time is held by its children; counting both would
    // add the same offsets twice.
    if (cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Place >= FPlacesParSemaine ||
        cours.Parente == TypeParenteCours::CoursPere)
      return;
    uint64_t debut = cours.Place;
    // A child's place is relative to its parent, so the parent's place is added to get a place of
    // the week. A child whose own parent is unplaced has no such place and is dropped. While FPere
    // is unplaced, the relative place is already the offset.
    if (FPerePlace && cours.Parente == TypeParenteCours::CoursFils) {
      const auto* pere = FCours.GetArticle(cours.NumeroCoursPere);
      if (!pere || pere->FContenu.Place >= FPlacesParSemaine) return;
      debut += pere->FContenu.Place;
    }
    const uint64_t fenetre = FPerePlace ? FPlacePere : 0;
    // With the parent at 20 for 4 places and a course at 22 for 3, de is 22 and a is min(25, 24) =
    // 24, so offsets 2 and 3 are raised. A course outside the window gives de >= a and adds
    // nothing.
    const uint64_t de = std::max<uint64_t>(debut, fenetre);
    const uint64_t a = std::min<uint64_t>(debut + cours.Duree, fenetre + FDureePere);
    for (uint64_t x = de; x < a; ++x) Ajouter(static_cast<size_t>(x - fenetre), cours.Periode, 1, 1);
  }

  // A resource of several occurrences while the parent is unplaced: the occurrences its children take.
  void ComparerOccupationFreres(const TypeRessourceParcourue& ARessource, uint32_t ABesoin, uint32_t ACapacite) {
    // The occurrences are summed over the children before any comparison, because several children
    // may each fit the capacity while their total does not.
    std::vector<uint64_t> prisA(FDureePere, 0), prisB(FDureePere, 0);
    {
      TSauvegardeCourants sauvegarde{&FCours};
      if (!FCours.AccederParNumero(FPere)) return;
      ParcoursFilsDuCoursCourantAvecRessource(
          FBase, ARessource.Genre, ARessource.Numero, TypeDomaine::DomainePlein(), [&](void*, uint32_t AOccurrences) {
            const auto* frere = FCours.GetArticle(FCours.NumArticleCourant());
            if (!frere) return false;
            const TypeCours& v = frere->FContenu;
            // Places here are relative to the parent. A child at 3 for 4 places in a parent of 5
            // fills entries 3 and 4; one whose place is at or past the parent's duration fills
            // none, which keeps the indices inside both vectors.
            const uint64_t fin = std::min<uint64_t>(static_cast<uint64_t>(v.Place) + v.Duree, FDureePere);
            for (uint64_t x = v.Place; x < fin; ++x) {
              if (v.Periode != TypeGenrePeriode::SemaineB) prisA[x] += AOccurrences;
              if (v.Periode != TypeGenrePeriode::SemaineA) prisB[x] += AOccurrences;
            }
            return false;
          });
    }
    // With a capacity of 3 and a need of 2, 1 taken gives 3 and the child fits, while 2 taken
    // gives 4 and the offset counts.
    for (size_t i = 0; i < FDureePere; ++i) {
      if (prisA[i] + ABesoin > ACapacite) AjouterA(i);
      if (prisB[i] + ABesoin > ACapacite) AjouterB(i);
    }
  }

  // A resource of several occurrences once the parent is placed: its two-week timetable in count mode.
  void ComparerOccupationPlacee(const TypeRessourceParcourue& ARessource, uint32_t ABesoin, uint32_t ACapacite) {
    TypeZYVRessource zyv;
    // No resource number is passed, so this has to run inside the resource walk's callback, while
    // the walk holds its position on the resource.
    ConstruireZYVRessourceParcourue(FBase, ARessource.Genre, true, DomaineTravailCourant(&FBase), zyv, false);
    for (uint64_t x = FPlacePere; x < static_cast<uint64_t>(FPlacePere) + FDureePere; ++x) {
      const size_t i = static_cast<size_t>(x - FPlacePere);
      // The index x is a place of the week and i the offset in the parent. The mask keeps the
      // count and drops the cell's other bits, which would distort the sum; places past the end of
      // the timetable add nothing.
      if (x < zyv[0].size() && (zyv[0][x] & CaseZyvMasqueValeur) + uint64_t{ABesoin} > ACapacite) AjouterA(i);
      if (x < zyv[1].size() && (zyv[1][x] & CaseZyvMasqueValeur) + uint64_t{ABesoin} > ACapacite) AjouterB(i);
    }
  }

  // A course of both weeks passes both tests. Each array is checked against its own size, so they
  // may differ in length.
  void Ajouter(size_t AIndice, TypeGenrePeriode APeriode, int32_t AValeurA, int32_t AValeurB) {
    if (APeriode != TypeGenrePeriode::SemaineB && AIndice < FOccupation.A.size()) FOccupation.A[AIndice] += AValeurA;
    if (APeriode != TypeGenrePeriode::SemaineA && AIndice < FOccupation.B.size()) FOccupation.B[AIndice] += AValeurB;
  }
  void AjouterA(size_t AIndice) {
    if (AIndice < FOccupation.A.size()) ++FOccupation.A[AIndice];
  }
  void AjouterB(size_t AIndice) {
    if (AIndice < FOccupation.B.size()) ++FOccupation.B[AIndice];
  }

  TBaseXiZYV& FBase;
  TXiCours& FCours;
  TypeOccupationFilsDansPere& FOccupation;
  uint32_t FPlacesParSemaine = 0;
  // Copied once by Executer; FPlacePere is used as a place of the week just when FPerePlace is
  // true.
  uint32_t FPere = 0, FPlacePere = 0, FDureePere = 0;
  bool FPerePlace = false;
};

}  // namespace

// The null test must come before the construction, which dereferences FCours.
void OccupationRessourcesFilsDansPere(TBaseXiZYV& ABase, TypeOccupationFilsDansPere& AOccupation) {
  if (!ABase.FCours) return;
  TComptageFilsDansPere(ABase, AOccupation).Executer();
}

}  // namespace nv
