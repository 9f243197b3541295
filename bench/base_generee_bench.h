// The generated timetable bases of the benchmarks.
//
// The first (`Construire`, `Base`): 200 teachers (the first 20 of two occurrences), 60 classes of 3
// parts each, 80 rooms and 3,000 courses (one in ten a substitute), each with one teacher, its class or
// one of its parts and a room; a course of a two-occurrence teacher holds that teacher through two
// relations on two halves of its weeks. `Construire` draws the rows (the same for every run), `Base`
// builds them into a timetable base; a benchmark builds the same rows into SQLite. Nothing is placed.
//
// The placed base (`Planifier`, `RemplirBasePlacee`, `VerifierSansConflit`, `BasePlacee`, at a size given
// by `TaillePlacee`) is the tests' own (model/params/support/base_placee.h), which the differential tests
// check the engine on; it is seen here under the same names.
// Threads: one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/support/base_placee.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace bench_base_generee {

using G = nv::TypeGenreRessource;

constexpr uint32_t NbProfs = 200;
constexpr uint32_t NbProfsDoubles = 20;  // teachers 1 to 20 have two occurrences
constexpr uint32_t NbClasses = 60;
using nv::test::base_placee::PartiesParClasse;
constexpr uint32_t NbParties = NbClasses * PartiesParClasse;
constexpr uint32_t NbSalles = 80;
constexpr uint32_t NbCours = 3000;

using nv::test::base_placee::Alea;

using nv::test::base_placee::Relation;
struct Donnees {
  std::vector<bool> Remplacement;   // course i + 1
  std::vector<Relation> Relations;  // in creation order
};

using nv::test::base_placee::SemainesDe;

inline Donnees Construire() {
  Donnees d;
  Alea alea;
  for (uint32_t c = 1; c <= NbCours; ++c) {
    d.Remplacement.push_back(alea.Suivant(10) == 0);
    const int debut = 1 + static_cast<int>(alea.Suivant(30));
    const int fin = debut + 10 + static_cast<int>(alea.Suivant(12));
    const uint64_t semaines = SemainesDe(debut, fin);
    const uint32_t prof = 1 + alea.Suivant(NbProfs);
    if (prof <= NbProfsDoubles) {
      d.Relations.push_back({c, G::Professeur, prof, SemainesDe(debut, (debut + fin) / 2)});
      d.Relations.push_back({c, G::Professeur, prof, SemainesDe((debut + fin) / 2 + 1, fin)});
    } else {
      d.Relations.push_back({c, G::Professeur, prof, semaines});
    }
    if (alea.Suivant(2) == 0)
      d.Relations.push_back({c, G::Classe, 1 + alea.Suivant(NbClasses), semaines});
    else
      d.Relations.push_back({c, G::PartieDivision, 1 + alea.Suivant(NbParties), semaines});
    d.Relations.push_back({c, G::Salle, 1 + alea.Suivant(NbSalles), semaines});
  }
  return d;
}

inline uint32_t NombreDuGenre(G AGenre) {
  switch (AGenre) {
    case G::Professeur: return NbProfs;
    case G::Classe: return NbClasses;
    case G::PartieDivision: return NbParties;
    case G::Salle: return NbSalles;
    default: return 0;
  }
}
constexpr G GenresAvecRessources[] = {G::Professeur, G::Classe, G::PartieDivision, G::Salle};

// --- Our side ---

// The resources of a generated base, in this order: teachers (the first `ProfsDoubles` of two
// occurrences), classes, class parts (`PartiesParClasse` to a class, in class order) and rooms.
struct Ressources {
  uint32_t Profs, ProfsDoubles, Classes, PartiesParClasse, Salles;
};

inline void Verifier(uint32_t ANumero, uint32_t AAttendu) {
  if (ANumero != AAttendu) throw std::runtime_error("article refusé");
}

// Creates the resources; idents run on from AIdent, which is left on the last one given.
inline void CreerRessources(nv::TBaseXiZYV& ABase, const Ressources& AR, uint32_t& AIdent) {
  for (uint32_t i = 1; i <= AR.Profs; ++i) {
    nv::TypeProfesseur p;
    ABase.FProfesseur->InitialiserArticle(p);
    p.Ident = ++AIdent;
    p.Nom = "Prof " + std::to_string(i);
    p.NombreDoccurences = i <= AR.ProfsDoubles ? 2 : 1;
    Verifier(ABase.FProfesseur->CreerArticle(p), i);
  }
  for (uint32_t i = 1; i <= AR.Classes; ++i) {
    nv::TypeClasse c;
    ABase.FClasse->InitialiserArticle(c);
    c.Ident = ++AIdent;
    c.Nom = "C" + std::to_string(i);
    Verifier(ABase.FClasse->CreerArticle(c), i);
  }
  for (uint32_t i = 1; i <= AR.Classes * AR.PartiesParClasse; ++i) {
    nv::TypePartieDeClasse p;
    ABase.FPartieDeClasse->InitialiserArticle(p);
    p.Ident = ++AIdent;
    p.Nom = "P" + std::to_string(i);
    p.NumeroClasse = 1 + (i - 1) / AR.PartiesParClasse;
    Verifier(ABase.FPartieDeClasse->CreerArticle(p), i);
  }
  for (uint32_t i = 1; i <= AR.Salles; ++i) {
    nv::TypeSalle s;
    ABase.FSalle->InitialiserArticle(s);
    s.Ident = ++AIdent;
    s.Nom = "S" + std::to_string(i);
    Verifier(ABase.FSalle->CreerArticle(s), i);
  }
}

// Creates the course-resource relations in the given order, after the courses they name.
inline void CreerRelations(nv::TBaseXiZYV& ABase, const std::vector<Relation>& ARelations, uint32_t& AIdent) {
  uint32_t n = 0;
  for (const Relation& source : ARelations) {
    nv::TypeRelationCoursRessource r;
    ABase.FRelationCoursRessource->InitialiserArticle(r);
    r.Ident = ++AIdent;
    r.NumeroCours = source.Cours;
    r.GenreRessource = source.Genre;
    r.NumeroRessource = source.Ressource;
    r.DomaineRelation = nv::TypeDomaine::DepuisValeur(source.Semaines);
    Verifier(ABase.FRelationCoursRessource->CreerArticle(r), ++n);
  }
}

struct Base {
  explicit Base(const Donnees& ADonnees) : B(nv::Creer<nv::TBaseXiZYV>(0)) {
    uint32_t ident = 0;
    CreerRessources(*B, {NbProfs, NbProfsDoubles, NbClasses, PartiesParClasse, NbSalles}, ident);
    for (uint32_t i = 1; i <= NbCours; ++i) {
      nv::TypeCours c;
      B->FCours->InitialiserArticle(c);
      c.Ident = ++ident;
      c.StatutCours = ADonnees.Remplacement[i - 1] ? nv::TypeStatutCours::EnseignementRemplacement
                                                   : nv::TypeStatutCours::EnseignementNormal;
      Verifier(B->FCours->CreerArticle(c), i);
    }
    CreerRelations(*B, ADonnees.Relations, ident);
  }
  nv::UniqueObjet<nv::TBaseXiZYV> B;
};

// The whole year as the base's one calendar period, when it has none, and its weeks alternating A and B
// when the year does not say: the processing weeks of a course.
inline void AnneeComplete(nv::TBaseXiZYV& B) {
  if (B.FParametresAnnee && B.FParametresAnnee->DomainesFrequences()[0].EstVide()) {
    nv::TypeDomainesFrequences frequences{};
    frequences[0] = nv::TypeDomaine::DomainePlein();
    for (int w = 1; w <= nv::TypeDomaine::SemaineMax; ++w) frequences[w % 2 == 1 ? 1 : 2].Inclure(w);
    B.FParametresAnnee->InitialiserFrequences(frequences, {}, true);
  }
  if (B.FPeriodeCalendrier->NombreArticles() > 0) return;
  nv::TypePeriodeCalendrier p;
  B.FPeriodeCalendrier->InitialiserArticle(p);
  p.Libelle = "Année";
  p.DomainePeriode = nv::TypeDomaine::DomainePlein();
  B.FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(B.FPeriodeCalendrier->CreerCS(p));
}

// The grid of the placed base as the engine reads it, and a week set from its 64-bit image.
inline nv::TypeInfoGrilleCalcul GrilleBasePlacee() {
  namespace bp = nv::test::base_placee;
  nv::TypeInfoGrilleCalcul info;
  info.JoursParSemaine = bp::JoursPlaces;
  info.JoursParSemaineMoins1 = bp::JoursPlaces - 1;
  info.SequencesParJour = bp::PlacesParJourPlaces;
  info.PlacesParSequence = 1;
  info.PlacesParJour = bp::PlacesParJourPlaces;
  info.PlacesParJourMoins1 = bp::PlacesParJourPlaces - 1;
  info.PlacesParSemaine = bp::PlacesSemainePlacee;
  info.PlacesParSemaineMoins1 = bp::PlacesSemainePlacee - 1;
  return info;
}
inline nv::TypeDomaine DomaineDeBits(uint64_t ASemaines) {
  return nv::TypeDomaine::DepuisValeur(ASemaines & nv::TypeDomaine::Masque);
}

// --- The placed base ---

using namespace nv::test::base_placee;

}  // namespace bench_base_generee
