// Table units around the class councils: who is convened to a council (`TXiConvocationConseil`, a
// participant at most once per council), the ranges of session places where a council may not be
// placed (`TXiIndisponibiliteConseil`) or where a participant is not available during a session
// (`TXiIndisponibiliteParticipantConseil`), and the ordinary courses in the way of a session
// (`TXiCoursGenantSession`, a course at most once per session, with its priority).
//
// A participant is a genre (`TypeGenreParticipantConseil`) and a number in the table of that genre
// (teacher, chair, pupil, parent, other participant), checked against that table: a teacher and a pupil
// of the same number are different participants. Places are places of the session grid; a range
// [PlaceDebut, PlaceFin] holds both ends, and a range whose start lies after its end holds none.
//
// No state beyond the articles; the referenced tables are borrowed. Look-ups never raise.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeGenreParticipantConseil, uint8_t, pcProfesseur, pcPresident, pcEleve, pcParentDEleve, pcAutre)
// A hindering course is obligatory, not obligatory, or cancelled in the weeks it is in the session's way.
NV_ENUM(TypePrioriteCoursGenant, uint8_t, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

#define NV_TABLE_ConvocationConseil(E)                                                                      \
  E(Champ, uint32_t, Ident)                                                                                 \
  E(Champ, uint32_t, NumeroConseil)                                                                         \
  E(Champ, TypeGenreParticipantConseil, GenreConvoque)                                                      \
  E(Champ, uint32_t, NumeroConvoque)                                                                        \
  E(Champ, bool, EstObligatoire)                                                                            \
  E(Table, AutreParticipantConseil)                                                                         \
  E(Table, ConseilDeClasse)                                                                                 \
  E(Table, Eleve)                                                                                           \
  E(Table, Responsable)                                                                                     \
  E(Index, ConvoqueEtConseil, Unique, "GenreConvoque", "NumeroConvoque", "NumeroConseil")                   \
  E(Index, ConseilEtConvoque, NonUnique, "NumeroConseil", "GenreConvoque", "NumeroConvoque")                \
  E(Reference, "NumeroConseil", ConseilDeClasse, NullInterdit)                                              \
  E(ReferenceDuGenre, "NumeroConvoque", GenreConvoque, NullInterdit)                                        \
  E(Cle, NumeroArticleDeConvoqueEtConseil, ConvoqueEtConseil, GenreConvoque, NumeroConvoque, NumeroConseil) \
  E(Liste, NumerosArticlesDeConseilNumero, NumeroConseil)

#define NV_TABLE_IndisponibiliteConseil(E)                            \
  E(Champ, uint32_t, Ident)                                           \
  E(Champ, uint32_t, NumeroConseil)                                   \
  E(Champ, uint32_t, PlaceDebut)                                      \
  E(Champ, uint32_t, PlaceFin)                                        \
  E(Table, ConseilDeClasse)                                           \
  E(Index, ConseilEtPlaceFin, NonUnique, "NumeroConseil", "PlaceFin") \
  E(Reference, "NumeroConseil", ConseilDeClasse, NullInterdit)        \
  E(Liste, NumerosArticlesDeConseilNumero, NumeroConseil)

#define NV_TABLE_IndisponibiliteParticipantConseil(E)                                                         \
  E(Champ, uint32_t, Ident)                                                                                   \
  E(Champ, uint32_t, NumeroSession)                                                                           \
  E(Champ, uint32_t, PlaceDebut)                                                                              \
  E(Champ, uint32_t, PlaceFin)                                                                                \
  E(Champ, TypeGenreParticipantConseil, GenreParticipant)                                                     \
  E(Champ, uint32_t, NumeroParticipant)                                                                       \
  E(Table, AutreParticipantConseil)                                                                           \
  E(Table, Eleve)                                                                                             \
  E(Table, PresidentConseil)                                                                                  \
  E(Table, Professeur)                                                                                        \
  E(Table, Responsable)                                                                                       \
  E(Table, SessionConseil)                                                                                    \
  E(Index, SessionParticipantEtPlaceFin, NonUnique, "NumeroSession", "GenreParticipant", "NumeroParticipant", \
    "PlaceFin")                                                                                               \
  E(Index, Participant, NonUnique, "GenreParticipant", "NumeroParticipant")                                   \
  E(Reference, "NumeroSession", SessionConseil, NullInterdit)                                                 \
  E(ReferenceDuGenre, "NumeroParticipant", GenreParticipant, NullInterdit)                                    \
  E(Liste, NumerosArticlesDeSessionNumero, NumeroSession)

#define NV_TABLE_CoursGenantSession(E)                                                    \
  E(Champ, uint32_t, Ident)                                                               \
  E(Champ, uint32_t, NumeroSession)                                                       \
  E(Champ, uint32_t, NumeroCours)                                                         \
  E(Champ, TypePrioriteCoursGenant, Priorite)                                             \
  E(Table, Cours)                                                                         \
  E(Table, SessionConseil)                                                                \
  E(Index, SessionEtCours, Unique, "NumeroSession", "NumeroCours")                        \
  E(Index, CoursEtSession, NonUnique, "NumeroCours", "NumeroSession")                     \
  E(Index, SessionPrioriteEtCours, NonUnique, "NumeroSession", "Priorite", "NumeroCours") \
  E(Reference, "NumeroCours", Cours, NullInterdit)                                        \
  E(Reference, "NumeroSession", SessionConseil, NullInterdit)                             \
  E(Cle, NumeroArticleDeSessionEtCours, SessionEtCours, NumeroSession, NumeroCours)       \
  E(Liste, NumerosArticlesDeCoursNumero, NumeroCours)

NV_TABLE(ConvocationConseil)
NV_TABLE(IndisponibiliteConseil)
NV_TABLE(IndisponibiliteParticipantConseil)
NV_TABLE(CoursGenantSession)

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  NV_CLASSE(TXiConvocationConseil, TXiConvocationConseil_Base)
 public:
  using TXiConvocationConseil_Base::Existe;
  using TXiConvocationConseil_Base::TXiConvocationConseil_Base;

  // The participant's convocations, by council.
  TCardinalDynArray NumerosArticlesDeConvoqueNumeroEtGenre(uint32_t ANumero, TypeGenreParticipantConseil AGenre);
  // The participant is convened to the council; ANumeroConvocation receives the convocation (0: none).
  bool Existe(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque, uint32_t ANumeroConseil,
              uint32_t& ANumeroConvocation);
  // The participant's convocations to councils of that session, by council (a convocation whose council
  // cannot be read is skipped).
  TCardinalDynArray NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(uint32_t ANumeroSession, uint32_t ANumeroConvoque,
                                                                      TypeGenreParticipantConseil AGenreConvoque);
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  NV_CLASSE(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)
 public:
  using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

  // The unavailabilities of the councils of that session, ascending.
  TCardinalDynArray NumerosArticlesDeSessionConseilNumero(uint32_t ANumeroSession);
  // Some range of the council holds the place.
  bool ConseilNumeroAUneIndisponibiliteALaPlace(uint32_t ANumeroConseil, uint32_t APlace);
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  NV_CLASSE(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)
 public:
  using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;

  // The participant's unavailabilities in every session, ascending.
  TCardinalDynArray NumerosArticlesDeParticipantNumeroEtGenre(uint32_t ANumero, TypeGenreParticipantConseil AGenre);
  // The same in one session (every session for 0).
  TCardinalDynArray NumerosArticlesDeParticipantNumeroEtGenrePourSession(uint32_t ANumero,
                                                                         TypeGenreParticipantConseil AGenre,
                                                                         uint32_t ANumeroSession);
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  NV_CLASSE(TXiCoursGenantSession, TXiCoursGenantSession_Base)
 public:
  using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

  // The session's links: obligatory, then not obligatory, then cancelled; each by course.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);
  // The session's hindering courses, ascending; the sessions the course hinders, ascending.
  TCardinalDynArray NumerosCoursDeSessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosSessionsDeCoursNumero(uint32_t ANumero);
  // The courses that may hinder a session, ascending: every course but the councils and the fathers.
  ListeCardinal GetListeCoursPourCoursGenantSession();
};

}  // namespace nv
