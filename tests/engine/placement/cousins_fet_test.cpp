// The cousin search against a naive one on every example school of Debian's fet-data and on the placed
// generated base: for every teacher, class and room, with and without the room-group expansion, and from
// every course, the relations found are those that a scan of the whole relation table finds (the
// resource, a class part's class, a room's room group's members two levels deep, from the outermost
// group, when expanded; a normal course whose relation meets the weeks; from a course, the weeks of each
// relation and the searched weeks outside the course's potential ones).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/cousins.h"
#include "model/params/support/base_placee.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using TRessource = std::pair<G, uint32_t>;

// The naive search, from the tables' articles only.
class TCousinsNaifs {
 public:
  explicit TCousinsNaifs(TBaseXiZYV& ABase) : B(ABase) {}

  // The members of a room group, by a scan of the room relations.
  std::set<uint32_t> Membres(uint32_t AGroupe) const {
    std::set<uint32_t> membres;
    for (uint32_t n = 1; n <= B.FRelationSalles->NumeroMax(); ++n)
      if (const auto* l = B.FRelationSalles->GetArticle(n); l && l->FContenu.NumeroGroupe == AGroupe)
        membres.insert(l->FContenu.NumeroSalle);
    return membres;
  }
  std::set<TRessource> Liees(G AGenre, uint32_t ANumero, bool AGroupeSalles) const {
    std::set<TRessource> liees{{AGenre, ANumero}};
    if (AGenre == G::PartieDivision)
      liees.insert({G::Classe, B.FPartieDeClasse->GetArticle(ANumero)->FContenu.NumeroClasse});
    if (AGenre == G::Salle && AGroupeSalles) {
      // The outermost group reached (a room may be in several groups: the model's climb chooses), then
      // what lies in it two levels deep.
      const uint32_t racine = B.FRelationSalles->NumeroSalleRacineDeSalleNumero(ANumero);
      liees.insert({G::Salle, racine});
      for (uint32_t membre : Membres(racine)) {
        liees.insert({G::Salle, membre});
        for (uint32_t sousMembre : Membres(membre)) liees.insert({G::Salle, sousMembre});
      }
    }
    return liees;
  }
  // The relations of the linked resources whose normal course meets the weeks given for each.
  std::set<uint32_t> Relations(const std::map<TRessource, TypeDomaine>& ASemaines) const {
    std::set<uint32_t> relations;
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
      const auto* r = B.FRelationCoursRessource->GetArticle(n);
      if (!r) continue;
      const auto trouve = ASemaines.find({r->FContenu.GenreRessource, r->FContenu.NumeroRessource});
      if (trouve == ASemaines.end() || r->FContenu.GenreRessource == G::Groupe) continue;
      const auto* c = B.FCours->GetArticle(r->FContenu.NumeroCours);
      if (c && c->FContenu.StatutCours == TypeStatutCours::EnseignementNormal &&
          !(r->FContenu.DomaineRelation * trouve->second).EstVide())
        relations.insert(n);
    }
    return relations;
  }

 private:
  TBaseXiZYV& B;
};

std::set<uint32_t> Collecter(const std::function<void(const TypeMethodeParcoursGenreDomaine&)>& ARecherche) {
  std::set<uint32_t> relations;
  ARecherche([&](TBaseXiZYV& ABase, G, const TypeDomaine&, void*) {
    relations.insert(ABase.FRelationCoursRessource->NumArticleCourant());
    return false;
  });
  return relations;
}

// Every search of a base against the naive one: from every teacher, class and room with and without the
// room-group expansion, and from every course. Answers the searches made and the relations found from the
// resources.
std::pair<uint32_t, uint32_t> Comparer(TBaseXiZYV& B, const TypeDomaine& AAnnee) {
  const TypeEnsembleStatut normaux{TypeStatutCours::EnseignementNormal};
  const TCousinsNaifs naifs(B);
  TypeDomaine semaines = AAnnee;  // two weeks out, so that the weeks matter
  semaines.Exclure(2);
  semaines.Exclure(3);
  uint32_t recherches = 0, trouves = 0;
  for (G genre : {G::Professeur, G::Classe, G::Salle}) {
    TXiClientServeur_* table = B.TableDuGenreRessource(genre);
    for (uint32_t n = 1; n <= table->NumeroMax(); ++n) {
      if (!table->AccederParNumero(n)) continue;
      for (bool groupeSalles : {false, true}) {
        std::map<TRessource, TypeDomaine> attendues;
        for (const TRessource& r : naifs.Liees(genre, n, groupeSalles)) attendues[r] = semaines;
        const TCardinalDynArray obtenues =
            CousinsDeRessourceEnTableau(B, genre, n, normaux, semaines, nullptr, nullptr, true, groupeSalles);
        const std::set<uint32_t> attendu = naifs.Relations(attendues);
        EXPECT_EQ(std::set<uint32_t>(obtenues.begin(), obtenues.end()), attendu)
            << "genre " << static_cast<int>(genre) << " resource " << n << " expansion " << groupeSalles;
        if (::testing::Test::HasFailure()) return {recherches, trouves};
        ++recherches;
        trouves += static_cast<uint32_t>(obtenues.size());
      }
    }
  }
  TypeTamponsCousins tampons;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    B.FCours->AccederParNumero(k);
    // The searched weeks the course may not take are searched through each of its resources too.
    const auto* cours = B.FCours->GetArticle(k);
    const TypeDomaine horsCours = semaines - (cours ? cours->FContenu.DomainePotentiel : TypeDomaine());
    std::map<TRessource, TypeDomaine> attendues;
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
      const auto* r = B.FRelationCoursRessource->GetArticle(n);
      if (!r || r->FContenu.NumeroCours != k) continue;
      for (const TRessource& l : naifs.Liees(r->FContenu.GenreRessource, r->FContenu.NumeroRessource, true))
        attendues[l] = attendues[l] + r->FContenu.DomaineRelation * semaines + horsCours;
    }
    const std::set<uint32_t> obtenues = Collecter([&](const TypeMethodeParcoursGenreDomaine& AVisite) {
      ParcoursCousinsCoursCourant(B, semaines, normaux, nullptr, AVisite, true);
    });
    EXPECT_EQ(obtenues, naifs.Relations(attendues)) << "course " << k;
    // By number: the same relations, in the order of the positioning search.
    std::vector<uint32_t> positionnees, parNumero;
    ParcoursCousinsCoursCourant(
        B, semaines, normaux, nullptr,
        [&](TBaseXiZYV& ABase, G, const TypeDomaine&, void*) {
          positionnees.push_back(ABase.FRelationCoursRessource->NumArticleCourant());
          return false;
        },
        true);
    ParcoursCousinsCoursParNumero(
        B, k, semaines, normaux,
        [](void* AListe, const TypeCousinTrouve& ACousin) {
          static_cast<std::vector<uint32_t>*>(AListe)->push_back(ACousin.NumeroRelation);
          return false;
        },
        &parNumero, true, tampons);
    EXPECT_EQ(parNumero, positionnees) << "course " << k;
    if (::testing::Test::HasFailure()) break;
    ++recherches;
  }
  return {recherches, trouves};
}

TEST(CousinsFet, TheSearchFindsWhatAScanOfTheRelationsFinds) {
  const uint32_t retenus =
      fet::PourChaqueEcoleExemple([&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& AAnnee) {
        SCOPED_TRACE(AEcole);
        const auto [recherches, trouves] = Comparer(B, AAnnee);
        std::cout << AEcole << ": " << recherches << " searches, " << trouves
                  << " relations found from the resources\n";
        return !HasFailure();
      });
  EXPECT_GT(retenus, 0u);
}

TEST(CousinsGeneree, TheSearchFindsWhatAScanOfTheRelationsFindsOnThePlacedBase) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  const auto [recherches, trouves] = Comparer(*base.B, fet::SemainesDeLAnnee(*base.B));
  EXPECT_GT(recherches, base.Bilan.Cours);
  EXPECT_GT(trouves, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
