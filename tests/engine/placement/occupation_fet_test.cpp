// The occupation of every teacher, class and room of every example school of Debian's fet-data, and of
// the placed generated base, against a naive recomputation from scans of the relation and availability
// tables: for each week and day, the courses touching each zone, the places occupied, the unavailable,
// softly unavailable and wished places (a room in a room group: its outermost group's; the lunch of a
// worked half-board day taken), and the place-weeks of the courses.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/occupation_ressource.h"
#include "model/params/support/base_placee.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
constexpr size_t Matin = 0, DemiPension = 1, ApresMidi = 2;

struct TJourNaif {
  std::array<int32_t, 3> NBCours{};
  EnsemblePlacesJour Occupees, Indisponibles, Souples, Voeux;
};

// The picture of one resource, each field worked out on its own from the tables.
struct TOccupationNaive {
  std::map<std::pair<int, uint32_t>, TJourNaif> Jours;  // (week, day)
  uint32_t Duree = 0;
};

TOccupationNaive Recalculer(TBaseXiZYV& B, G AGenre, uint32_t ANumero, const TypeDomaine& AEvaluees) {
  const TypeGrilleOccupation g = TypeGrilleOccupation::DeParametres(*B.FParametresGrille);
  TOccupationNaive o;
  const auto genreDispo = AGenre == G::Professeur ? TypeGenreArticleDispo::GA_Professeur
                          : AGenre == G::Classe   ? TypeGenreArticleDispo::GA_Classe
                                                  : TypeGenreArticleDispo::GA_Salle;
  // A room of a room group has its outermost group's availabilities.
  uint32_t article = ANumero;
  if (AGenre == G::Salle)
    if (const uint32_t racine = B.FRelationSalles->NumeroGroupeDeSallesRacine(ANumero)) article = racine;
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const auto* a = B.FDisponibilite->GetArticle(n);
    if (!a || a->FContenu.GenreArticle != genreDispo || a->FContenu.NumeroArticle != article) continue;
    const TypeDisponibilite& d = a->FContenu;
    for (int w = 1; w <= 52; ++w) {
      if (!(d.DomaineDisponibilite * AEvaluees).Contient(w)) continue;
      for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p) {
        TJourNaif& j = o.Jours[{w, p / g.PlacesParJour}];
        if (d.GenreDisponibilite == TypeGenreDisponibilite::GD_Voeu) j.Voeux.Inclure(p % g.PlacesParJour);
        if (d.GenreDisponibilite == TypeGenreDisponibilite::GD_IndisponibiliteSouple)
          j.Souples.Inclure(p % g.PlacesParJour);
        if (d.GenreDisponibilite == TypeGenreDisponibilite::GD_IndisponibiliteDure)
          j.Indisponibles.Inclure(p % g.PlacesParJour);
      }
    }
  }
  std::map<uint32_t, TypeDomaine> cours;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (r && r->FContenu.GenreRessource == AGenre && r->FContenu.NumeroRessource == ANumero)
      cours[r->FContenu.NumeroCours] = cours[r->FContenu.NumeroCours] + r->FContenu.DomaineRelation;
  }
  for (const auto& [k, relations] : cours) {
    const TypeCours c = B.FCours->Get(k);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal || c.Parente == TypeParenteCours::CoursPere ||
        (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose))
      continue;
    const TypeDomaine semaines = relations * c.DomaineCours * AEvaluees;
    if (semaines.EstVide()) continue;
    const uint32_t debut = B.FCours->PlaceVraie(c), fin = debut + c.Duree - 1;
    const uint32_t s = debut % g.PlacesParJour, e = fin % g.PlacesParJour;
    std::array<bool, 3> zones{};
    zones[Matin] = g.DebutDemiPension > s;
    zones[ApresMidi] = g.FinDemiPension <= e;
    zones[DemiPension] = (zones[Matin] && g.DebutDemiPension <= e) || (zones[ApresMidi] && g.FinDemiPension > s) ||
                         (!zones[Matin] && !zones[ApresMidi]);
    o.Duree += static_cast<uint32_t>(semaines.NombreSemaines()) * c.Duree;
    for (int w = 1; w <= 52; ++w) {
      if (!semaines.Contient(w)) continue;
      TJourNaif& j = o.Jours[{w, debut / g.PlacesParJour}];
      for (size_t z = 0; z < 3; ++z) j.NBCours[z] += zones[z] ? 1 : 0;
      j.Occupees.InclureIntervalle(s, e);
    }
  }
  for (auto& [jour, j] : o.Jours)
    if (g.DemiPensionActive && g.JoursDemiPension[jour.second] && j.NBCours[Matin] > 0 && j.NBCours[ApresMidi] > 0 &&
        g.FinDemiPension > 0) {
      EnsemblePlacesJour repas;
      if (g.FinDemiPension > g.DebutDemiPension) repas.InclureIntervalle(g.DebutDemiPension, g.FinDemiPension - 1);
      j.Indisponibles.Unir(repas);
      j.Voeux.Retirer(repas);
    }
  return o;
}

// The occupation of every teacher, class and room of a base against the naive one; answers the resources.
uint32_t Comparer(TBaseXiZYV& B, const TypeDomaine& AAnnee) {
  TypeDomaine evaluees = AAnnee;  // a week out, so that the weeks matter
  evaluees.Exclure(AAnnee.PremiereSemaine());
  uint32_t ressources = 0;
  for (G genre : {G::Professeur, G::Classe, G::Salle}) {
    TXiClientServeur_* table = B.TableDuGenreRessource(genre);
    for (uint32_t n = 1; n <= table->NumeroMax(); ++n) {
      if (!table->GetArticle_(n)) continue;
      const TOccupationRessource obtenue(B, 0, evaluees, genre, n);
      const TOccupationNaive attendue = Recalculer(B, genre, n, evaluees);
      EXPECT_EQ(obtenue.DureeCoursRecenses(), attendue.Duree) << static_cast<int>(genre) << " " << n;
      for (int w = 1; w <= 52; ++w)
        for (uint32_t d = 0; d < 7; ++d) {
          const TypeOccupationParJour j = obtenue.GetOccupationJour(w, d);
          const auto trouve = attendue.Jours.find({w, d});
          const TJourNaif a = trouve == attendue.Jours.end() ? TJourNaif{} : trouve->second;
          EXPECT_EQ(j.NBCours, a.NBCours) << static_cast<int>(genre) << " " << n << " week " << w << " day " << d;
          EXPECT_EQ(j.PlacesOccupees, a.Occupees) << static_cast<int>(genre) << " " << n << " week " << w;
          EXPECT_EQ(j.Indisponible, a.Indisponibles) << static_cast<int>(genre) << " " << n << " week " << w;
          EXPECT_EQ(j.IndispoSouple, a.Souples) << static_cast<int>(genre) << " " << n << " week " << w;
          EXPECT_EQ(j.Voeu, a.Voeux) << static_cast<int>(genre) << " " << n << " week " << w;
          if (::testing::Test::HasFailure()) return ressources;
        }
      ++ressources;
    }
  }
  return ressources;
}

TEST(OccupationFet, TheOccupationIsWhatScansOfTheTablesGive) {
  const uint32_t retenus =
      fet::PourChaqueEcoleExemple([&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& AAnnee) {
        SCOPED_TRACE(AEcole);
        const uint32_t ressources = Comparer(B, AAnnee);
        std::cout << AEcole << ": " << ressources << " resources\n";
        return !HasFailure();
      });
  EXPECT_GT(retenus, 0u);
}

TEST(OccupationGeneree, TheOccupationIsWhatScansOfTheTablesGiveOnThePlacedBase) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  EXPECT_GT(Comparer(*base.B, fet::SemainesDeLAnnee(*base.B)), base.Numeros.Profs.size());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
