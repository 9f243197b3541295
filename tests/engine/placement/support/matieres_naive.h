// The day rules between the subjects of a class (engine/placement/contraintes_matieres_maxima.h: the
// maximum hours of a day, the two subjects never on the same day) found naively, for the differential
// test and the benchmark of the engine's normal course set restricted to the rules the naive references
// cover; and the settings that give a placed base such rules.
//
// `EvaluerMatieresNaivement` adds to the places given the impossible weeks of those rules, from plain
// scans of the course, relation and subject-rule tables, one start place and one week at a time:
// - the course's resources of kind class or class part (ressources_naives.h), each judged by the rules
//   of its class that name the course's subject first (the services keep the mirror of a rule between
//   two subjects beside it), on the weeks the course holds that resource;
// - the placed courses of the resource (ressources_naives.h: a part also sees its class's courses; of
//   normal status, within the weeks of their week kind), each of the subject of its course record;
// - `MaxHJournee` of threshold S between subjects m and x: a start of the day J is impossible on week w
//   when the course's places plus the places of the courses of m or x on that resource on day J of week w
//   exceed S; the same rule over twin weeks (each week of these bases its own twin: the year's twin table
//   is not computed, std::logic_error otherwise) weighs a course of every week twice and compares with
//   2 S, which the weekly rule implies on a grid of one place a sequence (the weekly threshold is not
//   rounded up then);
// - `MemeJournee` between m and x: a start of day J is impossible on week w when a course of x is on
//   that resource on day J of week w.
// The starts that would run past their day are left alone (the other references forbid them). Not
// covered: a course whose subjects come from its teachers' relations, a family (parent and children)
// holding a subject a rule names (std::logic_error), and every other kind of rule (the restricted set
// switches their reasons off, `DiagnosticsHorsReferences`).
//
// `PoserMatieresEtRegles` gives every course both fortnights in its week choice, each simple course one
// of `NombreMatieresRegles` subjects by its number, each family a subject of no rule, and each class ten
// rules of mixed kinds on distinct couples of subjects (the maxima of a day and of a half-day, same day,
// same half-day, two days, a forbidden and an imposed succession, a weekly order), the symmetric ones
// with their mirror.
// `TEvaluationJeuNormal`: the engine's normal set of a base and the values it fills.
// Threads: the base's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/disponibilites_naive.h"
#include "engine/placement/support/non_simultaneite_naive.h"
#include "engine/placement/support/ressources_naives.h"
#include "engine/placement/types_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// The subjects' reasons the naive subject rules answer.
inline constexpr TypeDiagnostics DiagnosticsMatieresNaives{TypeDiagnostic::DiagMaximumHoraireMatiereJourneeQ,
                                                           TypeDiagnostic::DiagMaximumHoraireMatiereJourneeAB,
                                                           TypeDiagnostic::DiagMatieresIncompatiblesJournee};

// Every reason but those of the naive references (non-simultaneity, availabilities, the subjects' day
// rules): the inactive reasons of the restricted normal set.
constexpr TypeDiagnostics DiagnosticsHorsReferences() {
  TypeDiagnostics inactifs;
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    const auto d = static_cast<TypeDiagnostic>(i);
    if (!DiagnosticsOccupation.Contient(d) && !DiagnosticsGroupeDeSalles.Contient(d) &&
        !DiagnosticsDisponibilitesCours.Contient(d) && !DiagnosticsDisponibilitesRessource.Contient(d) &&
        !DiagnosticsMatieresNaives.Contient(d))
      inactifs.Inclure(d);
  }
  return inactifs;
}

// The engine's normal course set of a base (ConstruireJeuDeContraintesCours) and the per-place values it
// fills (every place of the grid on the weeks asked, without diagnostics store), evaluated with the
// inactive reasons given.
class TEvaluationJeuNormal {
 public:
  explicit TEvaluationJeuNormal(TBaseXiZYV& ABase)
      : Grille(GrilleDeBase(ABase)), Jeu(Construire(ABase, Grille)), Valeurs(Grille, EtatMoteur(ABase).Reserves()) {}
  void Evaluer(uint32_t ACours, const TypeDomaine& ADomaine, const TypeDiagnostics& AInactifs = {}) {
    Jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, TypeModeEvaluationCours::meEvaluerCoursPlacesPossibles,
                                         false, AInactifs, Valeurs);
  }

  TypeInfoGrilleCalcul Grille;
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  TValeursPlaces Valeurs;

 private:
  static TJeuDeContraintesCours* Construire(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AGrille) {
    TJeuDeContraintesCours* jeu = nullptr;
    ConstruireJeuDeContraintesCours(jeu, ABase, AGrille, false);
    return jeu;
  }
};

inline constexpr uint32_t NombreMatieresRegles = 6;
inline constexpr uint32_t MatiereDesFamilles = NombreMatieresRegles + 3;

namespace matieres_naive {

using G = TypeGenreRessource;
using I = TypeIncompatibiliteMatiereClasse;

inline uint32_t Regle(TBaseXiZYV& B, uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AGenre,
                      uint32_t AMaxHeures) {
  TXiContrainteMatiereClasse& table = *B.FContrainteMatiereClasse;
  TypeContrainteMatiereClasse r;
  table.InitialiserArticle(r);
  r.Ident = 5'000'000 + table.NumeroMax() + 1;
  r.NumeroClasse = AClasse;
  r.NumeroMatiere1 = AMatiere1;
  r.NumeroMatiere2 = AMatiere2;
  r.Incompatibilite = AGenre;
  r.MaxHeures = AMaxHeures;
  if (AGenre == I::SuccessionImposee) r.GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiDemiJournee;
  return table.CreerArticle(r);
}

// A rule of the class and, for a symmetric kind between two subjects, its mirror.
inline void RegleEtMiroir(TBaseXiZYV& B, uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2, I AGenre,
                          uint32_t AMaxHeures) {
  Regle(B, AClasse, AMatiere1, AMatiere2, AGenre, AMaxHeures);
  if (AMatiere1 != AMatiere2 && !EstIncompatibiliteOrientee(AGenre))
    Regle(B, AClasse, AMatiere2, AMatiere1, AGenre, AMaxHeures);
}

}  // namespace matieres_naive

// See the top of this file.
inline void PoserMatieresEtRegles(TBaseXiZYV& B) {
  using namespace matieres_naive;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    const auto* article = B.FCours->GetArticle(k);
    if (!article) continue;
    TypeCours c = article->FContenu;
    c.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
    c.NumeroMatiere =
        c.Parente == TypeParenteCours::CoursSimple ? 1 + (k * 7 + k / 5) % NombreMatieresRegles : MatiereDesFamilles;
    B.FCours->ModifierArticle(k, c);
  }
  // The couples of distinct subjects, a class taking nine of them from a rank of its own.
  std::vector<std::pair<uint32_t, uint32_t>> couples;
  for (uint32_t a = 1; a <= NombreMatieresRegles; ++a)
    for (uint32_t b = a + 1; b <= NombreMatieresRegles; ++b) couples.emplace_back(a, b);
  struct Genre {
    I Incompatibilite;
    uint32_t MaxHeures;
  };
  constexpr std::array<Genre, 9> genres{{{I::MaxHJournee, 3},
                                         {I::MemeJournee, 0},
                                         {I::MaxHDemiJournee, 1},
                                         {I::MemeDemiJournee, 0},
                                         {I::DeuxJours, 0},
                                         {I::SuccessionInterdite, 0},
                                         {I::OrdreHebdo, 0},
                                         {I::SuccessionImposee, 0},
                                         {I::MemeJournee, 0}}};
  for (uint32_t n = 1; n <= B.FClasse->NumeroMax(); ++n) {
    if (!B.FClasse->GetArticle(n)) continue;
    for (size_t i = 0; i < genres.size(); ++i) {
      const auto [a, b] = couples[(n * 4 + i * (n % 2 == 0 ? 1 : 2)) % couples.size()];
      RegleEtMiroir(B, n, a, b, genres[i].Incompatibilite, genres[i].MaxHeures);
    }
    // A subject of the class at most two places a day.
    const uint32_t seule = 1 + n % NombreMatieresRegles;
    Regle(B, n, seule, seule, I::MaxHJournee, 2);
  }
}

// The naive evaluation's working storage, kept from one course to the next.
struct TMatieresNaives {
  struct Ressource {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDomaine Semaines;
  };
  struct Regle {
    TypeIncompatibiliteMatiereClasse Genre;
    uint32_t Matiere2, Seuil;
  };
  struct Cousin {
    uint32_t Jour, Duree, Matiere;
    TypeDomaine Semaines;
    bool ToutesSemaines;  // of every week: weighs twice over twin weeks
  };
  std::vector<Ressource> Ressources;
  std::vector<uint32_t> Porteurs;
  std::vector<TypeDomaine> Masque;
  std::vector<Regle> Regles;
  std::vector<Cousin> Cousins;
};

// The impossible weeks of the subjects' day rules for the course at every place on the weeks, added to
// APlaces (sized by the caller, as the other references leave it).
inline void EvaluerMatieresNaivement(TBaseXiZYV& B, uint32_t ACours, const TypeDomaine& ADomaine,
                                     const TypeInfoGrilleCalcul& AGrille, TMatieresNaives& ATravail,
                                     TPlacesCausees& APlaces) {
  using namespace ressources_naives;
  using D = TypeDiagnostic;
  using I = TypeIncompatibiliteMatiereClasse;
  const TypeCours k = B.FCours->Get(ACours);
  const uint32_t parJour = AGrille.PlacesParJour, jours = AGrille.JoursParSemaine;
  const uint32_t duree = std::max<uint32_t>(k.Duree, 1);
  if (parJour == 0 || duree > parJour) return;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (DomainesEvaluation(B).SemaineJumelle(w) != 0) throw std::logic_error("twin weeks are not covered");
  TXiContrainteMatiereClasse& table = *B.FContrainteMatiereClasse;
  const auto regles = [&](uint32_t AClasse, uint32_t AMatiere) {
    ATravail.Regles.clear();
    for (uint32_t n = 1; n <= table.NumeroMax(); ++n) {
      const auto* r = table.GetArticle(n);
      if (!r || r->FContenu.NumeroClasse != AClasse || r->FContenu.NumeroMatiere1 != AMatiere) continue;
      if ((r->FContenu.Incompatibilite == I::MaxHJournee && r->FContenu.MaxHeures != 0) ||
          r->FContenu.Incompatibilite == I::MemeJournee)
        ATravail.Regles.push_back({r->FContenu.Incompatibilite, r->FContenu.NumeroMatiere2, r->FContenu.MaxHeures});
    }
  };
  RessourcesDuCours(B, ACours, ADomaine, ATravail.Ressources, ATravail.Porteurs);
  for (const TMatieresNaives::Ressource& R : ATravail.Ressources) {
    if (R.Genre != G::Classe && R.Genre != G::PartieDivision) continue;
    const uint32_t classe = R.Genre == G::Classe ? R.Numero : ClasseDePartie(B, R.Numero);
    regles(classe, k.NumeroMatiere);
    if (ATravail.Regles.empty()) continue;
    if (k.Parente != TypeParenteCours::CoursSimple) throw std::logic_error("a family of a rule's subject");
    const auto garder = [&](const TypeRelationCoursRessource& ARelation) {
      return Liee(B, R.Genre, R.Numero, ARelation.GenreRessource, ARelation.NumeroRessource);
    };
    Masque(
        B, k, false, ATravail.Porteurs, ADomaine, duree,
        [&](const TypeRelationCoursRessource& ARelation) {
          return ARelation.GenreRessource == R.Genre && ARelation.NumeroRessource == R.Numero;
        },
        ATravail.Masque);
    const TypeDomaine besoin = Besoin(ATravail.Masque);
    ATravail.Cousins.clear();
    PourChaqueCoursPlace(B, ACours, besoin, AGrille.PlacesParSemaine, garder,
                         [&](uint32_t, const TypeCours& c, const TypeDomaine& ASemaines, uint32_t ADebut) {
                           const TypeDomaine semaines =
                               ASemaines * B.FParametresAnnee->DomaineDeGenrePeriode(c.Periode);
                           if (c.Duree == 0 || semaines.EstVide()) return;
                           ATravail.Cousins.push_back({ADebut / parJour, c.Duree, c.NumeroMatiere, semaines,
                                                       c.Periode == TypeGenrePeriode::SemaineAB});
                         });
    const uint32_t poidsCours = k.Periode == TypeGenrePeriode::SemaineAB ? 2 : 1;
    for (uint32_t J = 0; J < jours; ++J)
      for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
        if (!besoin.Contient(w)) continue;
        for (const TMatieresNaives::Regle& regle : ATravail.Regles) {
          // The cousins of the rule on that day and week: their places, plain and weighed over twin weeks.
          uint32_t places = 0, pesees = 0;
          bool incompatible = false;
          for (const TMatieresNaives::Cousin& c : ATravail.Cousins) {
            if (c.Jour != J || !c.Semaines.Contient(w)) continue;
            if (c.Matiere == k.NumeroMatiere || c.Matiere == regle.Matiere2) {
              places += c.Duree;
              pesees += c.Duree * (c.ToutesSemaines ? 2 : 1);
            }
            incompatible = incompatible || c.Matiere == regle.Matiere2;
          }
          D cause = D::DiagAucun;
          if (regle.Genre == I::MaxHJournee) {
            if (duree + places > regle.Seuil)
              cause = D::DiagMaximumHoraireMatiereJourneeQ;
            else if (duree * poidsCours + pesees > 2 * regle.Seuil)
              cause = D::DiagMaximumHoraireMatiereJourneeAB;
          } else if (incompatible) {
            cause = D::DiagMatieresIncompatiblesJournee;
          }
          if (cause == D::DiagAucun) continue;
          TypeDomaine semaine;
          semaine.Inclure(w);
          for (uint32_t s = J * parJour; s + duree <= (J + 1) * parJour; ++s) APlaces.Interdire(s, cause, semaine);
        }
      }
  }
}

}  // namespace nv::test
