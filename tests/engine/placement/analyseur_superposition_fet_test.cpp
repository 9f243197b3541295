// The overlap analyser on every example school of Debian's fet-data (a missing package fails the test):
// each placed course studied at its own place and at the place of another placed course, against a plain
// scan of the tables for the placed courses that overlap it there on common weeks and share a teacher, a
// class or a single room with it. A course that holds a room of a multi-occurrence room tree may find more
// (a movable course of an overloaded room group); each such one holds a room of that tree. At its own
// place, on a school whose timetable holds no resource twice, a course finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

struct RessourceDeCours {
  G Genre;
  uint32_t Numero;
  TypeDomaine Semaines;
};

// The tables read once: each course's resources, and the root of each room's tree.
class TScanSimple {
 public:
  explicit TScanSimple(TBaseXiZYV& ABase) : B(ABase) {
    Ressources.resize(size_t{B.FCours->NumeroMax()} + 1);
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n)
      if (const auto* r = B.FRelationCoursRessource->GetArticle(n); r && r->FContenu.NumeroCours < Ressources.size())
        Ressources[r->FContenu.NumeroCours].push_back(
            {r->FContenu.GenreRessource, r->FContenu.NumeroRessource, r->FContenu.DomaineRelation});
  }

  uint32_t Occurrences(uint32_t ASalle) const {
    const auto* s = B.FSalle->GetArticle(ASalle);
    return s ? s->FContenu.NombreDOccurences : 0;
  }
  // The room's tree holds a room of several occurrences.
  bool DansArbreMulti(uint32_t ASalle) const {
    const uint32_t racine = B.FRelationSalles->NumeroSalleRacineDeSalleNumero(ASalle);
    return racine != ASalle || Occurrences(ASalle) > 1;
  }
  bool ADesSallesMulti(uint32_t ACours) const {
    for (const RessourceDeCours& r : Ressources[ACours])
      if (r.Genre == G::Salle && DansArbreMulti(r.Numero)) return true;
    return false;
  }
  bool PartageArbreDeSalles(uint32_t ACours, uint32_t AAutre) const {
    for (const RessourceDeCours& r : Ressources[ACours])
      for (const RessourceDeCours& s : Ressources[AAutre])
        if (r.Genre == G::Salle && s.Genre == G::Salle &&
            B.FRelationSalles->NumeroSalleRacineDeSalleNumero(r.Numero) ==
                B.FRelationSalles->NumeroSalleRacineDeSalleNumero(s.Numero))
          return true;
    return false;
  }

  // The placed courses other than ACours that overlap [APlace, APlace + ADuree) on common weeks of ASemaines
  // and share with it a teacher, a class or a single room on those weeks, ascending.
  std::vector<uint32_t> Genants(uint32_t ACours, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) const {
    std::vector<uint32_t> genants;
    for (uint32_t c = 1; c <= B.FCours->NumeroMax(); ++c) {
      const auto* article = B.FCours->GetArticle(c);
      if (c == ACours || !article || !EstPlace(article->FContenu) ||
          article->FContenu.Parente == TypeParenteCours::CoursPere ||
          article->FContenu.StatutCours != TypeStatutCours::EnseignementNormal)
        continue;
      const uint32_t place = B.FCours->PlaceVraie(article->FContenu);
      if (place >= APlace + ADuree || place + article->FContenu.Duree <= APlace) continue;
      const TypeDomaine communes = ASemaines * article->FContenu.DomaineCours;
      bool partage = false;
      for (const RessourceDeCours& r : Ressources[ACours])
        for (const RessourceDeCours& s : Ressources[c])
          if (r.Genre == s.Genre && r.Numero == s.Numero && (r.Genre != G::Salle || Occurrences(r.Numero) <= 1) &&
              r.Genre != G::Groupe && !(communes * r.Semaines * s.Semaines).EstVide())
            partage = true;
      if (partage) genants.push_back(c);
    }
    return genants;
  }

  std::vector<std::vector<RessourceDeCours>> Ressources;

 private:
  TBaseXiZYV& B;
};

struct Bilan {
  uint32_t Etudes = 0, Genants = 0, EnPlus = 0, ALeurPlace = 0;
};

TEST(AnalyseurSuperpositionFet, AtItsPlaceNothingBlocksAndElsewhereTheCoursesSharingATeacherClassOrRoom) {
  Bilan total;
  const uint32_t retenues = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        const bool sansDouble = fet::RessourcesEnDouble(B).empty();
        const TScanSimple scan(B);
        TAnalyseurSuperposition analyseur(B, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
        const uint32_t placesParJour = B.FParametresGrille->PlacesParJour();

        std::vector<uint32_t> places;  // the placed simple courses
        for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
          if (const auto* a = B.FCours->GetArticle(k); a && EstPlace(a->FContenu) && a->FContenu.Duree > 0 &&
                                                       a->FContenu.Parente == TypeParenteCours::CoursSimple)
            places.push_back(k);
        Bilan bilan;
        auto etudier = [&](uint32_t k, uint32_t APlace) {
          const TypeCours cours = B.FCours->Get(k);
          const TypeDomaine semaines = cours.DomaineCours * ASemaines;
          const TypeObstaclesSuperposition obstacles =
              analyseur.ChercherGenants(k, TypePlaceEtDuree::Create(APlace, cours.Duree, cours.Periode, semaines), {});
          const std::vector<uint32_t> trouves = analyseur.GetListeGenantsSimples();
          const std::vector<uint32_t> attendus = scan.Genants(k, APlace, cours.Duree, semaines);
          ++bilan.Etudes;
          bilan.Genants += static_cast<uint32_t>(attendus.size());
          EXPECT_EQ(obstacles.Contient(TypeObstacleSuperposition::rasGenantsSimples), !trouves.empty())
              << "course " << k << " at " << APlace;
          if (!scan.ADesSallesMulti(k)) {
            EXPECT_EQ(trouves, attendus) << "course " << k << " at " << APlace;
            return;
          }
          EXPECT_TRUE(std::includes(trouves.begin(), trouves.end(), attendus.begin(), attendus.end()))
              << "course " << k << " at " << APlace;
          std::vector<uint32_t> enPlus;
          std::set_difference(trouves.begin(), trouves.end(), attendus.begin(), attendus.end(),
                              std::back_inserter(enPlus));
          for (uint32_t c : enPlus)
            EXPECT_TRUE(scan.PartageArbreDeSalles(k, c)) << "course " << k << " at " << APlace << ": " << c;
          bilan.EnPlus += static_cast<uint32_t>(enPlus.size());
        };
        for (size_t i = 0; i < places.size() && !HasFailure(); ++i) {
          const uint32_t k = places[i];
          const TypeCours cours = B.FCours->Get(k);
          const uint32_t place = B.FCours->PlaceVraie(cours);
          etudier(k, place);
          if (sansDouble) {
            EXPECT_TRUE(analyseur.GetListeGenantsSimples().empty()) << "course " << k << " at its place " << place;
            ++bilan.ALeurPlace;
          }
          // The place of another placed course, where the course fits in the day.
          for (size_t j = 1; j < places.size(); ++j) {
            const uint32_t autre = B.FCours->PlaceVraie(places[(i + j * 7) % places.size()]);
            if (autre == place || autre % placesParJour + cours.Duree > placesParJour) continue;
            etudier(k, autre);
            break;
          }
        }
        std::cout << AEcole << ": " << bilan.Etudes << " studies, " << bilan.Genants
                  << " blocking courses found by the scan, " << bilan.EnPlus << " more through room groups, "
                  << bilan.ALeurPlace << " courses free at their place\n";
        total.Etudes += bilan.Etudes;
        total.Genants += bilan.Genants;
        total.ALeurPlace += bilan.ALeurPlace;
        return !HasFailure();
      },
      true);
  EXPECT_GT(retenues, 0u);
  EXPECT_GT(total.Genants, 0u);
  EXPECT_GT(total.ALeurPlace, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
