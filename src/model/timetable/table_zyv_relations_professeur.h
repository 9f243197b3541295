// Table units of the seven link tables that hang on the teachers (model/shared/table_drv_professeur.h):
// - `TXiRelationProfMatiere`: the subjects a teacher teaches, some marked as main subjects (the flag is
//   not exclusive: a teacher may have several);
// - `TXiRelationProfNiveau`: the levels a teacher takes, each with its rank among the teacher's levels
//   (`Ordre`) and a maximum number of classes; `NombreClasses` and `DureeNiveau` are working values of
//   whoever reads the links, which the table neither sets nor reads and the stored record leaves out;
// - `TXiRelationProfPoleDisciplinaire`: the disciplinary poles a teacher belongs to;
// - `TXiRelationProfsIncompatibles`: pairs of teachers declared incompatible, kept in the order given
//   (nothing orders or merges (A, B) and (B, A); a pair (A, A) is accepted);
// - `TXiRelationRemplacantMatiere`: the subjects in which a teacher can substitute;
// - `TXiRelationProfAHE`: a teacher's AHE entries, each with a duration;
// - `TXiRelationProfesseurProfesseurGEP`: the teacher records of the national GEP files that stand for a
//   teacher (0: none), with the teacher's individual number in those files.
//
// Each pair occurs once per table (the unique index refuses a second one). Every reference is required
// but the GEP teacher's, so a teacher, subject, level, pole, AHE entry or GEP teacher still named by a
// link cannot be deleted. A new link is emptied. The look-ups never raise and answer 0 or an empty list
// for an unknown number, but for NumeroProfesseurGEPDeProfesseurEtDEtablissementBase (see there).
// Lists keep the order of the index they walk. The tables given to the constructors are borrowed.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/duree.h"
#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

// --- Subjects of a teacher ---

#define NV_TABLE_RelationProfMatiere(E)                                                                   \
  E(Champ, uint32_t, Ident)                                                                               \
  E(Champ, uint32_t, NumeroProf)                                                                          \
  E(Champ, uint32_t, NumeroMatiere)                                                                       \
  E(Champ, bool, MatierePrincipale)                                                                       \
  E(Champ, bool, CreationManuelle)                                                                        \
  E(Table, Matiere)                                                                                       \
  E(Table, Professeur)                                                                                    \
  E(Index, ProfesseurEtMatierePrincipale, NonUnique, "NumeroProf", "!MatierePrincipale", "NumeroMatiere") \
  E(Index, MatiereEtProfesseur, Unique, "NumeroMatiere", "NumeroProf")                                    \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                    \
  E(Reference, "NumeroProf", Professeur, NullInterdit)                                                    \
  E(Cle, NumeroArticleDeMatiereEtProfesseur, MatiereEtProfesseur, NumeroMatiere, NumeroProf)              \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                 \
  E(Liste, NumerosArticlesDeProfNumero, NumeroProf)

NV_TABLE(RelationProfMatiere)

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  NV_CLASSE(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)
 public:
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;

  // The teachers of a subject, ascending.
  TCardinalDynArray NumerosProfsDeMatiereNumero(uint32_t ANumero);
  // A teacher's subjects: the main ones first, then the others, each group ascending.
  TCardinalDynArray NumerosMatieresDeProfNumero(uint32_t ANumero);
  // The link of that teacher and subject (arguments teacher first); 0 when none.
  uint32_t NumeroParProfEtMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
    return NumeroArticleDeMatiereEtProfesseur(ANumeroMatiere, ANumeroProfesseur);
  }
};

// --- Levels of a teacher ---

#define NV_TABLE_RelationProfNiveau(E)                                          \
  E(Champ, uint32_t, Ident)                                                     \
  E(Champ, uint32_t, NumeroProf)                                                \
  E(Champ, uint32_t, NumeroNiveau)                                              \
  E(Champ, uint32_t, Ordre)                                                     \
  E(Champ, uint32_t, NombreMaxClasses)                                          \
  E(Champ, uint32_t, NombreClasses)                                             \
  E(Champ, TypeDuree, DureeNiveau)                                              \
  E(Champ, bool, CreationManuelle)                                              \
  E(Table, Niveau)                                                              \
  E(Table, Professeur)                                                          \
  E(Index, ProfEtNiveau, Unique, "NumeroProf", "NumeroNiveau")                  \
  E(Index, NiveauOrdreEtProf, NonUnique, "NumeroNiveau", "Ordre", "NumeroProf") \
  E(Index, ProfOrdreEtNiveau, NonUnique, "NumeroProf", "Ordre", "NumeroNiveau") \
  E(Reference, "NumeroNiveau", Niveau, NullInterdit)                            \
  E(Reference, "NumeroProf", Professeur, NullInterdit)                          \
  E(Cle, NumeroArticleDeProfEtNiveau, ProfEtNiveau, NumeroProf, NumeroNiveau)   \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)

NV_TABLE(RelationProfNiveau)

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
  NV_CLASSE(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)
 public:
  using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;

  // A teacher's links by rank, then level (index 4, not the first index on the teacher).
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
  // A teacher's levels, ascending; a level's teachers by rank, then teacher number.
  TCardinalDynArray NumerosNiveauxDeProfNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfsDeNiveauNumero(uint32_t ANumero);
  uint32_t NumeroArticleParProfEtNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) {
    return NumeroArticleDeProfEtNiveau(ANumeroProfesseur, ANumeroNiveau);
  }
};

// --- Poles of a teacher ---

#define NV_TABLE_RelationProfPoleDisciplinaire(E)                                   \
  E(Champ, uint32_t, Ident)                                                         \
  E(Champ, uint32_t, NumeroProf)                                                    \
  E(Champ, uint32_t, NumeroPole)                                                    \
  E(Table, PoleDisciplinaire)                                                       \
  E(Table, Professeur)                                                              \
  E(Index, PoleEtProfesseur, Unique, "NumeroPole", "NumeroProf")                    \
  E(Index, ProfesseurEtPole, NonUnique, "NumeroProf", "NumeroPole")                 \
  E(Reference, "NumeroPole", PoleDisciplinaire, NullInterdit)                       \
  E(Reference, "NumeroProf", Professeur, NullInterdit)                              \
  E(Cle, NumeroArticleDePoleEtProfesseur, PoleEtProfesseur, NumeroPole, NumeroProf) \
  E(Liste, NumerosArticlesDePoleNumero, NumeroPole)                                 \
  E(Liste, NumerosArticlesDeProfNumero, NumeroProf)

NV_TABLE(RelationProfPoleDisciplinaire)

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
  NV_CLASSE(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)
 public:
  using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

  // A pole's teachers, ascending; a teacher's poles, ascending.
  TCardinalDynArray NumerosProfsDePoleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosPolesDeProfNumero(uint32_t ANumero);
};

// --- Incompatible teachers ---

#define NV_TABLE_RelationProfsIncompatibles(E)                                \
  E(Champ, uint32_t, Ident)                                                   \
  E(Champ, uint32_t, NumeroProf1)                                             \
  E(Champ, uint32_t, NumeroProf2)                                             \
  E(Table, Professeur)                                                        \
  E(Index, Prof1EtProf2, Unique, "NumeroProf1", "NumeroProf2")                \
  E(Index, Prof2EtProf1, NonUnique, "NumeroProf2", "NumeroProf1")             \
  E(Reference, "NumeroProf1", Professeur, NullInterdit)                       \
  E(Reference, "NumeroProf2", Professeur, NullInterdit)                       \
  E(Cle, NumeroArticleDeProf1EtProf2, Prof1EtProf2, NumeroProf1, NumeroProf2) \
  E(Liste, NumerosArticlesDeProf1Numero, NumeroProf1)                         \
  E(Liste, NumerosArticlesDeProf2Numero, NumeroProf2)

NV_TABLE(RelationProfsIncompatibles)

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
  NV_CLASSE(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)
 public:
  using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

  // The second teachers of the pairs whose first teacher is n, ascending; and the reverse.
  TCardinalDynArray NumerosProf2sDeProf1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosProf1sDeProf2Numero(uint32_t ANumero);
  // Every pair naming the teacher: those where it is first (by second teacher), then those where it is
  // second (by first teacher). Nothing is removed: a pair (n, n) is listed twice. Callers wanting the
  // other teacher read both fields.
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
};

// --- Subjects a teacher can substitute in ---

#define NV_TABLE_RelationRemplacantMatiere(E)                                                      \
  E(Champ, uint32_t, Ident)                                                                        \
  E(Champ, uint32_t, NumeroRemplacant)                                                             \
  E(Champ, uint32_t, NumeroMatiere)                                                                \
  E(Table, Matiere)                                                                                \
  E(Table, Professeur)                                                                             \
  E(Index, RemplacantEtMatiere, Unique, "NumeroRemplacant", "NumeroMatiere")                       \
  E(Index, MatiereEtRemplacant, NonUnique, "NumeroMatiere", "NumeroRemplacant")                    \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                             \
  E(Reference, "NumeroRemplacant", Professeur, NullInterdit)                                       \
  E(Cle, NumeroArticleDeRemplacantEtMatiere, RemplacantEtMatiere, NumeroRemplacant, NumeroMatiere) \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                          \
  E(Liste, NumerosArticlesDeRemplacantNumero, NumeroRemplacant)

NV_TABLE(RelationRemplacantMatiere)

class TXiRelationRemplacantMatiere : public TXiRelationRemplacantMatiere_Base {
  NV_CLASSE(TXiRelationRemplacantMatiere, TXiRelationRemplacantMatiere_Base)
 public:
  using TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base;

  // A substitute's subjects, ascending; a subject's substitutes, ascending.
  TCardinalDynArray NumerosMatieresDeRemplacantNumero(uint32_t ANumero);
  TCardinalDynArray NumerosRemplacantsDeMatiereNumero(uint32_t ANumero);
};

// --- AHE entries of a teacher ---

#define NV_TABLE_RelationProfAHE(E)                                        \
  E(Champ, uint32_t, Ident)                                                \
  E(Champ, uint32_t, NumeroAHE)                                            \
  E(Champ, uint32_t, NumeroProfesseur)                                     \
  E(Champ, TypeDuree, DureeAHE)                                            \
  E(Table, AHE)                                                            \
  E(Table, Professeur)                                                     \
  E(Index, ProfEtAHE, Unique, "NumeroProfesseur", "NumeroAHE")             \
  E(Reference, "NumeroAHE", AHE, NullInterdit)                             \
  E(Reference, "NumeroProfesseur", Professeur, NullInterdit)               \
  E(Cle, NumeroArticleDeProfEtAHE, ProfEtAHE, NumeroProfesseur, NumeroAHE) \
  E(Liste, NumerosArticlesDAHENumero, NumeroAHE) /* no index: a walk */    \
  E(Liste, NumerosArticlesDeProfesseurNumero, NumeroProfesseur)

NV_TABLE(RelationProfAHE)

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
  NV_CLASSE(TXiRelationProfAHE, TXiRelationProfAHE_Base)
 public:
  using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

  // A teacher's AHE entries, ascending.
  TCardinalDynArray NumerosAHEDeProfesseurNumero(uint32_t ANumero);
};

// --- GEP teachers of a teacher ---

#define NV_TABLE_RelationProfesseurProfesseurGEP(E)                                                                  \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, uint32_t, NumeroProfesseur)                                                                               \
  E(Champ, uint32_t, NumeroProfesseurGEP)                                                                            \
  E(Champ, TypeChaineCourte10, NumeroIndividuGEP)                                                                    \
  E(Table, Professeur)                                                                                               \
  E(Table, ProfesseurGEP)                                                                                            \
  E(Index, ProfesseurGEP, NonUnique, "NumeroProfesseurGEP")                                                          \
  E(Index, ProfesseurEtProfesseurGEP, Unique, "NumeroProfesseur", "NumeroProfesseurGEP")                             \
  E(Reference, "NumeroProfesseur", Professeur, NullInterdit)                                                         \
  E(Reference, "NumeroProfesseurGEP", ProfesseurGEP, NullAutorise)                                                   \
  E(Cle, NumeroArticleDeProfesseurEtProfesseurGEP, ProfesseurEtProfesseurGEP, NumeroProfesseur, NumeroProfesseurGEP) \
  E(Liste, NumerosArticlesDeProfesseurNumero, NumeroProfesseur)                                                      \
  E(Liste, NumerosArticlesDeProfesseurGEPNumero, NumeroProfesseurGEP)

NV_TABLE(RelationProfesseurProfesseurGEP)

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
  NV_CLASSE(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base)
 public:
  using TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base;

  // A teacher's GEP teachers, ascending (a link without one gives 0, first); a GEP teacher's teachers,
  // in the order of their links' numbers.
  TCardinalDynArray NumerosProfesseursGEPDeProfesseurNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfesseursDeProfesseurGEPNumero(uint32_t ANumero);
  // The teacher's GEP teacher of that base establishment: the first in ascending GEP teacher number,
  // links without one skipped unread; 0 when none. Raises EExceptionArticleInexistant when a link names
  // a GEP teacher that no longer exists (the references keep such a link from arising).
  uint32_t NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(uint32_t ANumeroProfesseur,
                                                               uint32_t ANumeroEtablissementBase);
};

}  // namespace nv
