// The large school of the text export benchmark: 150 teachers (each with one non-teaching activity), 80
// classes, 30 rooms, 12 subjects, 2,000 pupils (25 a class) and 3,000 courses; a course holds one
// teacher (one in five two), its class and a room, lasts one to three places, stands placed on a place
// of the week (one in ten not placed) on a run of weeks. `Construire` draws the rows (the same for every
// run); a benchmark writes them into a product base with its services and into SQLite.
// Threads: one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mesures_bench.h"

namespace bench_ecole_cloee {

constexpr uint32_t NbProfs = 150;
constexpr uint32_t NbClasses = 80;
constexpr uint32_t NbSalles = 30;
constexpr uint32_t NbMatieres = 12;
constexpr uint32_t NbEleves = 2000;
constexpr uint32_t NbCours = 3000;
// The grid: 5 days of 8 places of one hour.
constexpr uint32_t PlacesParJour = 8;
constexpr uint32_t PlacesParSemaine = 5 * PlacesParJour;

struct Cours {
  uint32_t Matiere = 0, Duree = 0, Place = 0, Classe = 0, Salle = 0;
  std::vector<uint32_t> Profs;  // ascending
  int PremiereSemaine = 1, DerniereSemaine = 52;
  bool Place_ = true;
};

struct Donnees {
  std::vector<Cours> Cours_;  // course i + 1
};

inline Donnees Construire() {
  Donnees d;
  bench::Alea alea;
  for (uint32_t c = 1; c <= NbCours; ++c) {
    Cours k;
    k.Matiere = 1 + alea.Suivant(NbMatieres);
    k.Duree = 1 + alea.Suivant(3);
    k.Place_ = alea.Suivant(10) != 0;
    k.Place = k.Place_ ? alea.Suivant(5) * PlacesParJour + alea.Suivant(PlacesParJour - k.Duree + 1) : PlacesParSemaine;
    k.Classe = 1 + alea.Suivant(NbClasses);
    k.Salle = 1 + alea.Suivant(NbSalles);
    const uint32_t prof = 1 + alea.Suivant(NbProfs);
    k.Profs.push_back(prof);
    if (alea.Suivant(5) == 0) {
      const uint32_t second = 1 + alea.Suivant(NbProfs);
      if (second > prof) k.Profs.push_back(second);
      if (second < prof) k.Profs.insert(k.Profs.begin(), second);
    }
    k.PremiereSemaine = 1 + static_cast<int>(alea.Suivant(20));
    k.DerniereSemaine = k.PremiereSemaine + 10 + static_cast<int>(alea.Suivant(22));
    d.Cours_.push_back(k);
  }
  return d;
}

inline std::string NomProf(uint32_t AProf) { return "PROF" + std::to_string(AProf); }
inline std::string AbreviationProf(uint32_t AProf) { return "P" + std::to_string(AProf); }
inline std::string NomClasse(uint32_t AClasse) { return "C" + std::to_string(AClasse); }
inline std::string NomSalle(uint32_t ASalle) { return "S" + std::to_string(ASalle); }
inline std::string CodeMatiere(uint32_t AMatiere) { return "M" + std::to_string(AMatiere); }
inline std::string LibelleMatiere(uint32_t AMatiere) { return "MATIERE " + std::to_string(AMatiere); }

}  // namespace bench_ecole_cloee
