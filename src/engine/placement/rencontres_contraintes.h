// The rules of the parents' meetings: the meeting grid (one day of 1440 places, one per minute, 24
// sequences of 60, a single week: week 1), the meeting set (`TJeuDeContraintesRencontres`) that evaluates
// the current meeting of the meeting table into per-place values, and its seven rules:
//
//   stage 1  off the session's end, across a full hour, the session's unavailable minutes
//   stage 2  the unavailable minutes of the person evaluated (teacher or responsable)
//   stage 3  over the person's placed meetings of the session (the cousins): one meeting at a time
//            (imposed ones always hard), the gap the session asks between two meetings of a person, and
//            the grouping of a person's meetings (a cost, never a forbid)
//
// Evaluation of a meeting M: stages 0 and 1 once for M itself (resource kind 4, `GenreRessourceRencontre`),
// then stages 2 and 3 for M's teacher (kind 0) and for each responsable of M in the order of the
// meeting-responsable relations (kind 1); the cousins of a person are its meetings of M's session that are
// imposed or placed, M left out. Every forbid and cost is on week 1. No rule records a violation.
//
// Times: a meeting of duration d at place p takes the minutes p .. p + d - 1 of its session's day; a
// session spans [S, S + L) with S its `DebutSession` and L its `Duree`; every range written is clipped to
// the grid, so a session or a meeting whose figures run past the day never writes outside it.
//
// Ownership: the set owns its context and rules (`TJeuDeContraintes`); the succession and grouping rules
// own their per-place arrays. The set holds the state of the evaluation under way (session record,
// cousins, priority of M), so it serves one evaluation at a time. Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/tableau_indices.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

class TDiagnostics;

NV_ENUM(TypeModeEvaluationRencontre, uint8_t, meEvaluerRencontreMeilleurePlace, meEvaluerRencontreSolutionEchec)

// The resource kinds of the meeting context: the meeting itself (4), its teacher (0), a responsable (1).
inline constexpr TypeGenreRessource GenreRessourceRencontre = TypeGenreRessource::Salle;
inline constexpr TypeGenreRessource GenreRessourceProfesseurRencontre = TypeGenreRessource::Professeur;
inline constexpr TypeGenreRessource GenreRessourceResponsableRencontre = TypeGenreRessource::Groupe;
static_assert(static_cast<int>(GenreRessourceRencontre) == 4 &&
              static_cast<int>(GenreRessourceResponsableRencontre) == 1);

// The meeting grid: one day of 24 sequences of 60 places, one week.
TypeInfoGrilleCalcul InfoGrilleRencontres();

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
  NV_CLASSE(TJeuDeContraintesRencontres, TJeuDeContraintes)
 public:
  // No cousin, session 0, no diagnostic eliminated; the set owns the context.
  TJeuDeContraintesRencontres(TBaseXiZYV* ABase, TContexteContraintes* AContexte);
  ~TJeuDeContraintesRencontres() override;

  // Evaluates the current article of the meeting table into AValeursPlaces (initialised here, validated on
  // the context at the end) and ADiagnostics when given. Every table it moves is put back. A reference
  // evaluation (the benchmarks') derives and writes the same values its own way.
  virtual void AppliquerContraintesRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation,
                                                     TDiagnostics* ADiagnostics,
                                                     const TypeDiagnostics& ADiagnosticsInactifs,
                                                     TValeursPlaces& AValeursPlaces);
  TContexteContraintes& ContexteRencontres() const { return *Contexte(); }

  // --- the evaluation under way, as the rules read it ---
  uint32_t NumeroSession() const { return FNumeroSession; }
  const TypeSessionRencontre& Session() const { return FSession; }
  // The cousins of the person evaluated.
  const TypeTableauIndices& ListeCousins() const { return FListeCousins; }
  // The priority of the meeting evaluated.
  TypePrioriteRencontre PrioriteEvaluee() const { return FPrioriteEvaluee; }

 protected:
  // The evaluation of the current meeting begun: the session, the priority and the cousins' state read,
  // the context filled, the values initialised on it; no table moved. Answers the meeting's record.
  TypeRencontre PreparerEvaluation(TypeModeEvaluationRencontre AModeEvaluation, TDiagnostics* ADiagnostics,
                                   const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces);

 private:
  // Stage 2 directly and stage 3 over the person's imposed or placed meetings of the session, M left out.
  void AppliquerPersonne(TypeGenreRessource AGenre, uint32_t ANumero, const TCardinalDynArray& ARencontres,
                         TValeursPlaces& AValeursPlaces);

  uint32_t FNumeroSession = 0;
  TypeSessionRencontre FSession{};
  TypeTableauIndices FListeCousins{};
  TypePrioriteRencontre FPrioriteEvaluee = TypePrioriteRencontre::PR1;
};

// A rule over the cousins: the meeting table on each cousin in turn for `Appliquer`.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
  NV_CLASSE(TContrainteIndirecteRencontre, TContrainteIndirecte)
 public:
  using TContrainteIndirecte::TContrainteIndirecte;
  // Initialiser; Appliquer per cousin, the meeting table on it; Finaliser. The meeting table is put back
  // after the walk and after Finaliser, also when they raise.
  void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;

 protected:
  TJeuDeContraintesRencontres& JeuRencontres() const { return static_cast<TJeuDeContraintesRencontres&>(*Jeu()); }
};

// A meeting may not run past the session's end.
class TContrainteHorsGrille : public TContrainte {
  NV_CLASSE(TContrainteHorsGrille, TContrainte)
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// A meeting may not straddle a full hour.
class TContrainteChevauchementHeures : public TContrainte {
  NV_CLASSE(TContrainteChevauchementHeures, TContrainte)
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The session's unavailable minutes (its own availability record).
class TContrainteIndisponibilitesSessionRencontre : public TContrainte {
  NV_CLASSE(TContrainteIndisponibilitesSessionRencontre, TContrainte)
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The unavailable minutes of the teacher or responsable evaluated in the session.
class TContrainteIndisponibilitesRessourceRencontre : public TContrainte {
  NV_CLASSE(TContrainteIndisponibilitesRessourceRencontre, TContrainte)
 public:
  using TContrainte::TContrainte;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The gap the session asks between two meetings of a teacher, or of a responsable.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
  NV_CLASSE(TContrainteSuccessionRencontre, TContrainteIndirecteRencontre)
 public:
  TContrainteSuccessionRencontre(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics);
  // Inherited, and the person evaluated has a non-zero gap in the session.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  uint32_t Ecart() const;
  // The starts overlapping the cousin, left to the one-at-a-time rule.
  TTableauDomaine FGenants;
};

// One person, one meeting at a time.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
  NV_CLASSE(TContrainteNonSimultaneiteRessourceRencontre, TContrainteIndirecteRencontre)
 public:
  using TContrainteIndirecteRencontre::TContrainteIndirecteRencontre;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // Whether the cousin on the meeting table may be taken off for the meeting evaluated.
  bool Deplacable(const TypeRencontre& ACousin, uint32_t ANumeroCousin) const;
};

// The grouping of a person's meetings: starts near the person's other meetings cost less.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
  NV_CLASSE(TContrainteQualiteRessourceRencontre, TContrainteIndirecteRencontre)
 public:
  using TContrainteIndirecteRencontre::TContrainteIndirecteRencontre;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  static constexpr uint32_t DistanceInconnue = 0xFFFFFFFFu;
  uint32_t FPlaceDebutPresence = MinutesParJour;
  uint32_t FPlaceLiberation = 0;
  // Per start place: the distance to the meeting before, the distance to the meeting after.
  std::array<std::pair<uint32_t, uint32_t>, MinutesParJour> FDistance{};
};

// The meeting set of the base, its seven rules in their stages.
TJeuDeContraintesRencontres* ConstruireJeuDeContraintesRencontres(TBaseXiZYV& ABase);

}  // namespace nv
