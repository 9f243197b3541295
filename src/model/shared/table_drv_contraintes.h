// Table units of the timetable constraints of one class (`TXiContraintesClasse`) or one teacher
// (`TXiContraintesProfesseur`): half-day work, daily and half-day maxima, guaranteed free days and
// half-days, shortened days and the weekdays concerned by half board; and of the half-board count sheet
// of a day (`TXiControleDemiPension`, one per date).
//
// The constraint tables read the grid parameters through `TParametresGrilleContraintes` when an
// article is initialised, and only then: a constraints article takes the grid's places per sequence and
// half-board days of its creation, and keeps them when the grid changes later. Neither table has a
// reserved empty article (`NumeroArticleVide` is always 0).
//
// Ownership: the grid parameters are borrowed (nil until the parameter objects exist: the defaults that
// come from the grid are then 0 and no day). Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// A weekday of the grid, 0 to 6, and a set of them (seven bits).
using TypeJourSemaine = uint8_t;
using TypeJoursSemaine = TEnsemble<TypeJourSemaine, 7>;

// What the constraint tables read of the grid parameters (the grid parameter object implements it).
class TParametresGrilleContraintes {
 public:
  virtual ~TParametresGrilleContraintes() = default;
  // The number of places in one sequence of the grid.
  virtual uint32_t PlacesParSequence() const = 0;
  // The weekdays concerned by half board.
  virtual TypeJoursSemaine JoursSemaine_DemiPension() const = 0;
};

// The meals of a day.
NV_ENUM(TypeGenreRepasEleve, uint8_t, RepasMidi, RepasSoir)

using TypeTableauBooleanGenreRepasEleve = TTableauEnum<TypeGenreRepasEleve, bool, 2>;
using TypeTableauCardinalGenreRepasEleve = TTableauEnum<TypeGenreRepasEleve, uint32_t, 2>;

// The fields the two constraint records share: the teacher's record has two more in the middle.
#define NV_CONTRAINTES_DEBUT(E)           \
  E(Champ, uint32_t, Ident)               \
  E(Champ, bool, TravailEnDemiJournee)    \
  E(Champ, uint32_t, MaxHeuresParJour)    \
  E(Champ, uint32_t, MaxHeuresMatin)      \
  E(Champ, uint32_t, MaxHeuresApresMidi)  \
  E(Champ, uint32_t, MaxMatinsTravailles) \
  E(Champ, uint32_t, MaxApresMidisTravailles)
#define NV_CONTRAINTES_FIN(E)                         \
  E(Champ, uint32_t, JoursEcourtesAuPlusTotGarantis)  \
  E(Champ, uint32_t, NombreHeuresEcourteesAuPlusTot)  \
  E(Champ, uint32_t, JoursEcourtesAuPlusTardGarantis) \
  E(Champ, uint32_t, NombreHeuresEcourteesAuPlusTard) \
  E(Champ, TypeJoursSemaine, JoursConcernesDemiPension)

#define NV_TABLE_ContraintesClasse(E) NV_CONTRAINTES_DEBUT(E) NV_CONTRAINTES_FIN(E)

NV_TABLE(ContraintesClasse)

#define NV_TABLE_ContraintesProfesseur(E)     \
  NV_CONTRAINTES_DEBUT(E)                     \
  E(Champ, uint32_t, JoursLibresGarantis)     \
  E(Champ, uint32_t, DemiJoursLibresGarantis) \
  NV_CONTRAINTES_FIN(E)

NV_TABLE(ContraintesProfesseur)

// The rules the two constraint tables share: the defaults of a new article, read from the grid.
template <class TBase>
class TAvecDefautsDeGrille : public TBase {
 public:
  static constexpr uint32_t MaxDemiJourneesTravailleesParDefaut = 8;

  explicit TAvecDefautsDeGrille(const TParametresGrilleContraintes* AParamGrille) : FParametresGrille(AParamGrille) {}

  // Always 0: these tables have no reserved empty article.
  static constexpr uint32_t NumeroArticleVide() { return 0; }

  // Emptied record; at most 8 mornings and 8 afternoons; days shortened by the grid's places per
  // sequence; the grid's half-board days.
  void InitialiserArticle(typename TBase::TypeArticle& AArticle) override {
    this->ViderArticle(AArticle);
    AArticle.MaxMatinsTravailles = MaxDemiJourneesTravailleesParDefaut;
    AArticle.MaxApresMidisTravailles = MaxDemiJourneesTravailleesParDefaut;
    AArticle.NombreHeuresEcourteesAuPlusTot = FParametresGrille ? FParametresGrille->PlacesParSequence() : 0;
    AArticle.NombreHeuresEcourteesAuPlusTard = AArticle.NombreHeuresEcourteesAuPlusTot;
    AArticle.JoursConcernesDemiPension =
        FParametresGrille ? FParametresGrille->JoursSemaine_DemiPension() : TypeJoursSemaine{};
  }

  const TParametresGrilleContraintes* FParametresGrille;
};

class TXiContraintesClasse : public TAvecDefautsDeGrille<TXiContraintesClasse_Base> {
  NV_CLASSE(TXiContraintesClasse, TXiContraintesClasse_Base)
 public:
  explicit TXiContraintesClasse(const TParametresGrilleContraintes* AParamGrille)
      : TAvecDefautsDeGrille<TXiContraintesClasse_Base>(AParamGrille) {}
};

class TXiContraintesProfesseur : public TAvecDefautsDeGrille<TXiContraintesProfesseur_Base> {
  NV_CLASSE(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)
 public:
  explicit TXiContraintesProfesseur(const TParametresGrilleContraintes* AParamGrille)
      : TAvecDefautsDeGrille<TXiContraintesProfesseur_Base>(AParamGrille) {}
};

#define NV_TABLE_ControleDemiPension(E)                                 \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, TDateTime, Date)                                             \
  E(Champ, TDateTime, Heure)                                            \
  E(Champ, TypeTableauBooleanGenreRepasEleve, Verrouille)               \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreInscrits)          \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreAbsentsPrevus)     \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparer)    \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreRepasAPreparerSup) \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreRepasServis)       \
  E(Champ, TypeTableauCardinalGenreRepasEleve, NombreRepasServisSup)    \
  E(Index, Date, Unique, "Date")                                        \
  E(Cle, NumeroArticleDeDate, Date, Date)

NV_TABLE(ControleDemiPension)

class TXiControleDemiPension : public TXiControleDemiPension_Base {
  NV_CLASSE(TXiControleDemiPension, TXiControleDemiPension_Base)
 public:
  TXiControleDemiPension() = default;

  TIndexComparaison<TypeControleDemiPension>* IndexParDate() const { return FIndexParDate; }
};

}  // namespace nv
