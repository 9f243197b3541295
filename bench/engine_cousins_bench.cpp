// The cousin search and the occupation of a resource, on the placed generated base (base_generee_bench.h:
// 3,000 courses with parents and children, two-occurrence teachers, class parts, room groups inside
// outer groups, availabilities).
//   (a) the cousins of every course through all its resources, rooms through their room-group tree, on
//       the course's potential weeks (ParcoursCousinsCoursCourant), against SQLite in memory answering
//       the same question over the relation table, the course table and a table of the links between
//       resources (a part to its class, a room to its tree), all indexed; the relation numbers of each
//       course's cousins, ascending, on both sides;
//   (b) the occupation of every teacher and class (TOccupationRessource built from the base), against
//       its naive recomputation: the same picture from a scan of every relation and availability.
// Both sides of each run in the same process, interleaved, three times, measured in the thread's CPU
// time; each line gives the minimum, median and maximum, then the ratio and the time a course or a
// resource takes (aimed: 50 us and 100 us). The same comparisons then run on each example school of
// fet-data, a line a school, then each ratio over the schools, which each school must meet. Goals: 5 times
// faster than each other side. The answers are compared (a count and a checksum, or the pictures themselves) so that
// neither side does less work. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "engine/placement/cousins.h"
#include "engine/placement/occupation_ressource.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "sqlite_bench.h"

namespace bench_cousins {
namespace {

using G = nv::TypeGenreRessource;
using bench::Total;
using nv_bench::Executer;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
constexpr int RepetitionsCousins = 3;
constexpr int RepetitionsOccupation = 3;

// The resources a search from a resource reaches: itself, a part's class, and a room's tree (its
// outermost group and what lies in it two levels deep).
std::set<std::pair<G, uint32_t>> Liees(nv::TBaseXiZYV& B, G AGenre, uint32_t ANumero) {
  std::set<std::pair<G, uint32_t>> liees{{AGenre, ANumero}};
  if (AGenre == G::PartieDivision) liees.insert({G::Classe, B.FPartieDeClasse->Get(ANumero).NumeroClasse});
  if (AGenre == G::Salle) {
    const auto membres = [&](uint32_t AGroupe) {
      std::vector<uint32_t> m;
      for (uint32_t n = 1; n <= B.FRelationSalles->NumeroMax(); ++n)
        if (const auto* l = B.FRelationSalles->GetArticle(n); l && l->FContenu.NumeroGroupe == AGroupe)
          m.push_back(l->FContenu.NumeroSalle);
      return m;
    };
    const uint32_t racine = B.FRelationSalles->NumeroSalleRacineDeSalleNumero(ANumero);
    liees.insert({G::Salle, racine});
    for (uint32_t m : membres(racine)) {
      liees.insert({G::Salle, m});
      for (uint32_t s : membres(m)) liees.insert({G::Salle, s});
    }
  }
  return liees;
}

// --- (a) cousins ---

double CousinsNous(nv::TBaseXiZYV& B, Total& ATotal) {
  const nv::TypeEnsembleStatut normaux{nv::TypeStatutCours::EnseignementNormal};
  std::vector<uint32_t> relations;
  const nv::TypeMethodeParcoursGenreDomaine noter = [&](nv::TBaseXiZYV& ABase, G, const nv::TypeDomaine&, void*) {
    relations.push_back(ABase.FRelationCoursRessource->NumArticleCourant());
    return false;
  };
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < RepetitionsCousins; ++r)
    for (uint32_t cours = 1; cours <= B.FCours->NumeroMax(); ++cours) {
      B.FCours->AccederParNumero(cours);
      relations.clear();
      nv::ParcoursCousinsCoursCourant(B, B.FCours->Get(cours).DomainePotentiel, normaux, nullptr, noter, true);
      std::sort(relations.begin(), relations.end());
      for (uint32_t n : relations) ATotal.Ajouter(n);
    }
  return bench::TempsProcesseur() - debut;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(nv::TBaseXiZYV& B) {
    Executer(Base,
             "CREATE TABLE cours (id INTEGER PRIMARY KEY, statut INTEGER, potentiel INTEGER);"
             "CREATE TABLE relation (id INTEGER PRIMARY KEY, cours INTEGER, genre INTEGER, ressource INTEGER, "
             "semaines INTEGER);"
             "CREATE TABLE lien (genre INTEGER, ressource INTEGER, genre_lie INTEGER, ressource_lie INTEGER, "
             "PRIMARY KEY (genre, ressource, genre_lie, ressource_lie)) WITHOUT ROWID;"
             "CREATE INDEX relation_ressource ON relation (genre, ressource, id);"
             "CREATE INDEX relation_cours ON relation (cours, genre, ressource);");
    Executer(Base, "BEGIN");
    sqlite3_stmt* cours = Preparer("INSERT INTO cours VALUES (?, ?, ?)");
    for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n) {
      const nv::TypeCours c = B.FCours->Get(n);
      sqlite3_bind_int64(cours, 1, n);
      sqlite3_bind_int(cours, 2, static_cast<int>(c.StatutCours));
      sqlite3_bind_int64(cours, 3, static_cast<int64_t>(c.DomainePotentiel.ValeurMasquee()));
      Pas(cours);
    }
    sqlite3_finalize(cours);
    sqlite3_stmt* relation = Preparer("INSERT INTO relation VALUES (?, ?, ?, ?, ?)");
    std::set<std::pair<G, uint32_t>> ressources;
    for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
      const nv::TypeRelationCoursRessource r = B.FRelationCoursRessource->Get(n);
      sqlite3_bind_int64(relation, 1, n);
      sqlite3_bind_int64(relation, 2, r.NumeroCours);
      sqlite3_bind_int(relation, 3, static_cast<int>(r.GenreRessource));
      sqlite3_bind_int64(relation, 4, r.NumeroRessource);
      sqlite3_bind_int64(relation, 5, static_cast<int64_t>(r.DomaineRelation.ValeurMasquee()));
      Pas(relation);
      ressources.insert({r.GenreRessource, r.NumeroRessource});
    }
    sqlite3_finalize(relation);
    sqlite3_stmt* lien = Preparer("INSERT INTO lien VALUES (?, ?, ?, ?)");
    for (const auto& [genre, numero] : ressources)
      for (const auto& [genreLie, numeroLie] : Liees(B, genre, numero)) {
        sqlite3_bind_int(lien, 1, static_cast<int>(genre));
        sqlite3_bind_int64(lien, 2, numero);
        sqlite3_bind_int(lien, 3, static_cast<int>(genreLie));
        sqlite3_bind_int64(lien, 4, numeroLie);
        Pas(lien);
      }
    sqlite3_finalize(lien);
    Executer(Base, "COMMIT");
    Executer(Base, "ANALYZE");
    Cousins = Preparer(
        "SELECT DISTINCT r2.id FROM cours k JOIN relation r1 ON r1.cours = k.id "
        "JOIN lien l ON l.genre = r1.genre AND l.ressource = r1.ressource "
        "JOIN relation r2 ON r2.genre = l.genre_lie AND r2.ressource = l.ressource_lie "
        "JOIN cours c ON c.id = r2.cours "
        "WHERE k.id = ?1 AND l.genre_lie <> 1 AND c.statut = 0 AND (r2.semaines & r1.semaines & k.potentiel) <> 0 "
        "ORDER BY r2.id");
  }
  ~BaseSqlite() { sqlite3_finalize(Cousins); }

  sqlite3_stmt* Cousins = nullptr;
};

double CousinsSqlite(BaseSqlite& ABase, uint32_t ANombreCours, Total& ATotal) {
  sqlite3_stmt* s = ABase.Cousins;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < RepetitionsCousins; ++r)
    for (uint32_t cours = 1; cours <= ANombreCours; ++cours) {
      sqlite3_bind_int64(s, 1, cours);
      while (sqlite3_step(s) == SQLITE_ROW) ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(s, 0)));
      sqlite3_reset(s);
    }
  return bench::TempsProcesseur() - debut;
}

// --- (b) occupation ---

constexpr G GenresOccupes[] = {G::Professeur, G::Classe};

// What the pictures of a base are taken on: its week's places and its year's weeks.
struct Cadre {
  uint32_t Places;
  nv::TypeDomaine Annee;
};

// The occupation's pictures reduced to a checksum: every day record's counts and places, then the totals.
void AjouterImage(const nv::TOccupationRessource& AOccupation, Total& ATotal) {
  for (int w = 1; w <= nv::TypeDomaine::SemaineMax; ++w)
    for (uint32_t d = 0; d < nv::NombreJoursHebdo; ++d) {
      const nv::TypeOccupationParJour j = AOccupation.GetOccupationJour(w, d);
      for (int32_t n : j.NBCours) ATotal.Ajouter(static_cast<uint32_t>(n));
      for (const nv::EnsemblePlacesJour* e : {&j.PlacesOccupees, &j.Indisponible, &j.IndispoSouple, &j.Voeu})
        for (uint8_t o : e->Octets) ATotal.Ajouter(o);
    }
  ATotal.Ajouter(AOccupation.DureeCoursRecenses());
  ATotal.Ajouter(AOccupation.ScorePlacesCours());
}

// The pictures of the last pass are kept and compared once the time is taken.
using TImages = std::vector<std::unique_ptr<nv::TOccupationRessource>>;
void AjouterImages(const TImages& AImages, Total& ATotal) {
  for (const auto& image : AImages) AjouterImage(*image, ATotal);
}

double OccupationNous(nv::TBaseXiZYV& B, const Cadre& ACadre, TImages& AImages) {
  const nv::TypeDomaine& annee = ACadre.Annee;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < RepetitionsOccupation; ++r) {
    AImages.clear();
    for (G genre : GenresOccupes)
      for (uint32_t n = 1; n <= B.TableDuGenreRessource(genre)->NumeroMax(); ++n)
        AImages.push_back(std::make_unique<nv::TOccupationRessource>(B, ACadre.Places, annee, genre, n));
  }
  return bench::TempsProcesseur() - debut;
}

// The same pictures from scans of the whole availability and relation tables.
double OccupationNaive(nv::TBaseXiZYV& B, const Cadre& ACadre, TImages& AImages) {
  const nv::TypeDomaine& annee = ACadre.Annee;
  const nv::TypeGrilleOccupation grille = nv::TypeGrilleOccupation::DeParametres(*B.FParametresGrille);
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < RepetitionsOccupation; ++r) {
    AImages.clear();
    for (G genre : GenresOccupes)
      for (uint32_t n = 1; n <= B.TableDuGenreRessource(genre)->NumeroMax(); ++n) {
        auto image = std::make_unique<nv::TOccupationRessource>(grille, ACadre.Places, annee, genre, n);
        nv::TOccupationRessource& occupation = *image;
        occupation.Initialiser(genre, n);
        const auto genreDispo =
            genre == G::Professeur ? nv::TypeGenreArticleDispo::GA_Professeur : nv::TypeGenreArticleDispo::GA_Classe;
        for (nv::TypeGenreDisponibilite g :
             {nv::TypeGenreDisponibilite::GD_Voeu, nv::TypeGenreDisponibilite::GD_IndisponibiliteSouple,
              nv::TypeGenreDisponibilite::GD_IndisponibiliteDure})
          for (uint32_t d = 1; d <= B.FDisponibilite->NumeroMax(); ++d) {
            const auto* article = B.FDisponibilite->GetArticle(d);
            if (!article || article->FContenu.GenreArticle != genreDispo || article->FContenu.NumeroArticle != n ||
                article->FContenu.GenreDisponibilite != g)
              continue;
            const nv::TypeDisponibilite& dispo = article->FContenu;
            if (g == nv::TypeGenreDisponibilite::GD_Voeu)
              occupation.AjouterVoeu(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
            else if (g == nv::TypeGenreDisponibilite::GD_IndisponibiliteSouple)
              occupation.AjouterIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
            else
              occupation.AjouterIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
          }
        // Each course once, with the weeks of all its relations with the resource, in relation order.
        std::vector<std::pair<uint32_t, nv::TypeDomaine>> cours;
        for (uint32_t rel = 1; rel <= B.FRelationCoursRessource->NumeroMax(); ++rel) {
          const auto* relation = B.FRelationCoursRessource->GetArticle(rel);
          if (!relation || relation->FContenu.GenreRessource != genre || relation->FContenu.NumeroRessource != n)
            continue;
          const auto trouve = std::find_if(cours.begin(), cours.end(),
                                           [&](const auto& c) { return c.first == relation->FContenu.NumeroCours; });
          if (trouve == cours.end())
            cours.emplace_back(relation->FContenu.NumeroCours, relation->FContenu.DomaineRelation);
          else
            trouve->second = trouve->second + relation->FContenu.DomaineRelation;
        }
        for (const auto& [k, semaines] : cours) {
          const nv::TypeCours c = B.FCours->Get(k);
          if (c.StatutCours != nv::TypeStatutCours::EnseignementNormal || (semaines * annee).EstVide() ||
              c.Parente == nv::TypeParenteCours::CoursPere ||
              (c.Etat != nv::TypeEtatCours::Impose && c.Etat != nv::TypeEtatCours::Pose))
            continue;
          const uint32_t place = B.FCours->PlaceVraie(c);
          occupation.AjouterOccupation(place, place + c.Duree - 1, annee * semaines * c.DomaineCours);
        }
        AImages.push_back(std::move(image));
      }
  }
  return bench::TempsProcesseur() - debut;
}

// The two comparisons on one base, interleaved, NbMesures times.
struct Mesures {
  bench::Serie CousinsNous, CousinsSqlite, OccupationNous, OccupationNaive;
  uint32_t Cours = 0, Ressources = 0;
  uint64_t CousinsTrouves = 0;
  double RapportCousins() const { return CousinsSqlite.Mediane() / CousinsNous.Mediane(); }
  double RapportOccupation() const { return OccupationNaive.Mediane() / OccupationNous.Mediane(); }
  double MicrosecondesCours() const { return CousinsNous.Mediane() * 1e6 / (RepetitionsCousins * Cours); }
  double MicrosecondesRessource() const {
    return OccupationNous.Mediane() * 1e6 / (RepetitionsOccupation * Ressources);
  }
};

Mesures Mesurer(nv::TBaseXiZYV& B, const Cadre& ACadre) {
  Mesures m;
  BaseSqlite sqlite(B);
  m.Cours = B.FCours->NumeroMax();
  for (G genre : GenresOccupes) m.Ressources += B.TableDuGenreRessource(genre)->NumeroMax();
  for (int i = 0; i < NbMesures; ++i) {
    Total nous, eux;
    m.CousinsNous.Ajouter(CousinsNous(B, nous));
    m.CousinsSqlite.Ajouter(CousinsSqlite(sqlite, m.Cours, eux));
    bench::Comparer("(a)", nous, eux);
    m.CousinsTrouves = nous.Nombre / RepetitionsCousins;
    TImages images, imagesNaives;
    m.OccupationNous.Ajouter(OccupationNous(B, ACadre, images));
    m.OccupationNaive.Ajouter(OccupationNaive(B, ACadre, imagesNaives));
    Total nous2, naif;
    AjouterImages(images, nous2);
    AjouterImages(imagesNaives, naif);
    bench::Comparer("(b)", nous2, naif);
  }
  return m;
}

void BM_CousinsEtOccupation(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  nv::TypeDomaine annee;
  annee.InclureIntervalle(1, gen::SemainesPlacees);
  Mesures m;
  for (auto _ : AState) m = Mesurer(B, {gen::PlacesSemainePlacee, annee});
  std::printf(
      "Cousins and occupation: %u courses, %u relations, %llu cousin relations a pass; %u teachers and "
      "classes (min / median / max of %d runs)\n",
      m.Cours, B.FRelationCoursRessource->NumeroMax(), static_cast<unsigned long long>(m.CousinsTrouves), m.Ressources,
      NbMesures);
  bench::RapportContreSqlite("(a) cousins of every course", "(a) SQLite, the same", m.CousinsNous, m.CousinsSqlite);
  const bench::Unite parCours{1e6 / (RepetitionsCousins * m.Cours), "us"};
  bench::Ligne("(a) ours, a course", m.CousinsNous, parCours.Echelle, "us",
               bench::Vise(m.CousinsNous, 50 / parCours.Echelle, parCours));
  bench::RapportContre("naive", "(b) occupation of every teacher and class", "(b) naive recomputation",
                       m.OccupationNous, m.OccupationNaive, 5);
  const bench::Unite parRessource{1e6 / (RepetitionsOccupation * m.Ressources), "us"};
  bench::Ligne("(b) ours, a resource", m.OccupationNous, parRessource.Echelle, "us",
               bench::Vise(m.OccupationNous, 100 / parRessource.Echelle, parRessource));
  AState.counters["rapport_a"] = m.RapportCousins();
  AState.counters["rapport_b"] = m.RapportOccupation();
}
BENCHMARK(BM_CousinsEtOccupation)->Iterations(1)->Unit(benchmark::kSecond);

// The same on each example school of fet-data that imports: a line a school with the medians.
void BM_CousinsEtOccupationFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::printf(
      "Per example school (medians of %d runs): courses, teachers and classes; cousins: SQLite / ours, "
      "ours a course; occupation: naive / ours, ours a resource\n",
      NbMesures);
  bench::Serie rapportsCousins, rapportsOccupation;
  // NV_BENCH_ECOLE: only the schools whose path holds it (to profile one).
  const char* filtre = std::getenv("NV_BENCH_ECOLE");
  for (auto _ : AState)
    nv::fet::PourChaqueEcoleExemple(
        [&](const std::string& AEcole, nv::TBaseXiZYV& B, const nv::TypeDomaine& AAnnee) {
          if (filtre && AEcole.find(filtre) == std::string::npos) return true;
          nv::TypeInfoGrilleCalcul grille{};
          B.FParametresGrille->ExtractInfosBase(grille);
          const Mesures m = Mesurer(B, {grille.PlacesParSemaine, AAnnee});
          rapportsCousins.Ajouter(m.RapportCousins());
          rapportsOccupation.Ajouter(m.RapportOccupation());
          std::printf("  %-60s %5u %4u  %5.1f x %7.1f us  %5.1f x %7.1f us\n", AEcole.c_str(), m.Cours, m.Ressources,
                      m.RapportCousins(), m.MicrosecondesCours(), m.RapportOccupation(), m.MicrosecondesRessource());
          return true;
        },
        true);
  bench::Ligne("  cousins, SQLite / ours over the schools", rapportsCousins, 1, "x",
               bench::ObjectifChacun(rapportsCousins, 5, false), "%.1f");
  bench::Ligne("  occupation, naive / ours over the schools", rapportsOccupation, 1, "x",
               bench::ObjectifChacun(rapportsOccupation, 5, false), "%.1f");
}
BENCHMARK(BM_CousinsEtOccupationFet)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_cousins
