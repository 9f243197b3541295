// Table units of the parents' meetings: the sessions (`TXiSessionRencontre`: one evening, a day, a start
// and a length in minutes, with the durations the meeting services and the solver read), the meetings
// (`TXiRencontre`: one teacher and the responsibles of one pupil, placed to the minute inside their
// session) and the unavailable minutes of an element in a session (`TXiDisponibiliteRencontre`).
//
// Time in a session counts minutes from midnight of its day. A placed meeting takes the minutes from
// `Place` to `Place` + `Duree` - 1; `Place` 1440 (one past 23:59) means no place. An availability
// record names its element by genre (`GenreElement`: the session itself, a teacher, a responsible or a
// meeting; `GR_Aucun` has no table and is not checked); one record at most per (session, genre,
// element). Its `Indisponibilites` keeps one bit per minute of the day, minute m at bit m mod 32 of
// word m div 32 (the order the solver reads and the storage writes).
//
// A session label is unique (letter case aside). The session table holds the table clock (today's date
// for a new session) and borrows the year's dates; the other tables keep no state of their own.
// Look-ups answer 0 / empty / false for missing articles, except `EstFacultative`, `VoeuDe` and
// `Priorite`, which raise EExceptionArticleInexistant. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/bits.h"
#include "core/chaine_courte.h"
#include "model/shared/horloge_tables.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/parametres_sessions.h"
#include "model/timetable/types_cours.h"

namespace nv {

// The wish of one side for a meeting.
NV_ENUM(TypeVoeuRencontre, uint8_t, Facultatif, Souhaite, Indispensable, PasRencontre)
// The priority of a meeting, from the highest (PR1) to the lowest (PR8).
NV_ENUM(TypePrioriteRencontre, uint8_t, PR1, PR2, PR3, PR4, PR5, PR6, PR7, PR8)
// The kind of element an availability record describes.
NV_ENUM(TypeGenreRencontre, uint8_t, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre)

// Minutes of a day, and the start that stands for "no place".
inline constexpr uint32_t MinutesParJour = 1440;
inline constexpr uint32_t PlaceRencontreAucune = MinutesParJour;
inline constexpr uint32_t MotsIndisponibiliteRencontre = 45;

// One bit per minute of the day; a set bit: unavailable. All clear: available all day.
using TypeIndisponibiliteRencontre = BitSet[MotsIndisponibiliteRencontre];

// Minute AMinute (0 to 1439) is unavailable; false beyond the day.
bool MinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute);
// Marks minute AMinute unavailable or available; a minute beyond the day is ignored.
void AffecterMinuteIndisponible(TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute, bool AIndisponible);

#define NV_TABLE_SessionRencontre(E)                                       \
  E(Champ, uint32_t, Ident)                                                \
  E(Champ, TypeChaineCourte25, Libelle)                                    \
  E(Champ, TDateTime, Jour)                                                \
  E(Champ, uint32_t, DebutSession)                                         \
  E(Champ, uint32_t, Duree)                                                \
  E(Champ, uint32_t, NumeroPeriodeCalendrier)                              \
  E(Champ, uint32_t, DureeRencontreParDefaut)                              \
  E(Champ, uint32_t, DureeInterRencontresProfesseurs)                      \
  E(Champ, uint32_t, DureeInterRencontresResponsables)                     \
  E(Champ, bool, DoublerDureeRencontreParDefaut)                           \
  E(Table, PeriodeCalendrier)                                              \
  E(Index, Libelle, Unique, "Libelle")                                     \
  E(Reference, "NumeroPeriodeCalendrier", PeriodeCalendrier, NullInterdit) \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                         \
  E(Liste, NumerosArticlesDePeriodeCalendrierNumero, NumeroPeriodeCalendrier)

#define NV_TABLE_Rencontre(E)                                                                  \
  E(Champ, uint32_t, Ident)                                                                    \
  E(Champ, uint32_t, NumeroSessionRencontre)                                                   \
  E(Champ, uint32_t, NumeroEleve)                                                              \
  E(Champ, uint32_t, NumeroClasse)                                                             \
  E(Champ, uint32_t, NumeroProfesseur)                                                         \
  E(Champ, uint32_t, RaisonEchec)                                                              \
  E(Champ, uint32_t, NumeroMatiere)                                                            \
  E(Champ, uint32_t, Place)                                                                    \
  E(Champ, uint32_t, Duree)                                                                    \
  E(Champ, uint32_t, MeilleurePlace)                                                           \
  E(Champ, int32_t, NonUrgence)                                                                \
  E(Champ, TypeEtatCours, Etat)                                                                \
  E(Champ, TypeVoeuRencontre, VoeuEleve)                                                       \
  E(Champ, TypeVoeuRencontre, VoeuProfesseur)                                                  \
  E(Champ, bool, EstExtraite)                                                                  \
  E(Champ, bool, EstIndispensable)                                                             \
  E(Champ, bool, CreationManuelle)                                                             \
  E(Champ, bool, MatiereModifieeParUtilisateur)                                                \
  E(Table, Classe)                                                                             \
  E(Table, Eleve)                                                                              \
  E(Table, Matiere)                                                                            \
  E(Table, Professeur)                                                                         \
  E(Table, SessionRencontre)                                                                   \
  E(Index, Session, NonUnique, "NumeroSessionRencontre", "NumeroEleve", "NumeroProfesseur")    \
  E(Index, Eleve, NonUnique, "NumeroEleve", "NumeroSessionRencontre", "NumeroProfesseur")      \
  E(Index, Professeur, NonUnique, "NumeroProfesseur", "NumeroSessionRencontre", "NumeroEleve") \
  E(Index, Classe, NonUnique, "NumeroClasse", "NumeroSessionRencontre")                        \
  E(Index, Urgence, NonUnique, "NumeroSessionRencontre", "!EstExtraite", "Etat", "NonUrgence") \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                                           \
  E(Reference, "NumeroEleve", Eleve, NullInterdit)                                             \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                         \
  E(Reference, "NumeroProfesseur", Professeur, NullInterdit)                                   \
  E(Reference, "NumeroSessionRencontre", SessionRencontre, NullInterdit)                       \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)                                        \
  E(Liste, NumerosArticlesDEleveNumero, NumeroEleve)                                           \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                      \
  E(Liste, NumerosArticlesDeProfesseurNumero, NumeroProfesseur)

#define NV_TABLE_DisponibiliteRencontre(E)                                                     \
  E(Champ, uint32_t, Ident)                                                                    \
  E(Champ, uint32_t, NumeroSessionRencontre)                                                   \
  E(Champ, uint32_t, NumeroElement)                                                            \
  E(Champ, TypeGenreRencontre, GenreElement)                                                   \
  E(Champ, TypeIndisponibiliteRencontre, Indisponibilites)                                     \
  E(Table, Professeur)                                                                         \
  E(Table, Rencontre)                                                                          \
  E(Table, Responsable)                                                                        \
  E(Table, SessionRencontre)                                                                   \
  E(Index, Session, Unique, "NumeroSessionRencontre", "GenreElement", "NumeroElement")         \
  E(Index, Element, NonUnique, "GenreElement", "NumeroElement", "NumeroSessionRencontre")      \
  E(Reference, "NumeroSessionRencontre", SessionRencontre, NullInterdit)                       \
  E(ReferenceDuGenre, "NumeroElement", GenreElement, NullInterdit)                             \
  E(Cle, NumeroArticleDeSession, Session, NumeroSessionRencontre, GenreElement, NumeroElement) \
  E(Liste, NumerosArticlesDeSessionRencontreNumero, NumeroSessionRencontre)

NV_TABLE(SessionRencontre)
NV_TABLE(Rencontre)
NV_TABLE(DisponibiliteRencontre)

class TXiSessionRencontre : public TAvecHorloge<TXiSessionRencontre_Base> {
  NV_CLASSE(TXiSessionRencontre, TXiSessionRencontre_Base)
 public:
  // AParamAnnee: the year's dates (borrowed; nil: the day of a new session is not bounded).
  TXiSessionRencontre(TXiPeriodeCalendrier* ATablePeriodeCalendrier, const TParametresAnneeSessions* AParamAnnee)
      : TAvecHorloge<TXiSessionRencontre_Base>(ATablePeriodeCalendrier), FParametresAnnee(AParamAnnee) {}

  // Emptied record; today's date brought within the year (the last date first, so that the first date
  // wins when it lies after the last); 17:00 for two hours; meetings of 5 minutes; the whole-year period
  // (0 while the period table has not registered it).
  void InitialiserArticle(TypeSessionRencontre& AArticle) override;

  const TParametresAnneeSessions* FParametresAnnee;  // borrowed
};

class TXiRencontre : public TXiRencontre_Base {
  NV_CLASSE(TXiRencontre, TXiRencontre_Base)
 public:
  using TXiRencontre_Base::TXiRencontre_Base;

  // Emptied record, no place (1440, best place too), to place, 5 minutes, no session nor pupil (to be
  // given: both are required), the empty class, teacher and subject, extracted, both wishes `Souhaite`,
  // wanted.
  void InitialiserArticle(TypeRencontre& AArticle) override;

  // The meetings of the session: extracted first, then by state (EnEchec, Impose, Pose, APoser), then
  // by ascending non-urgency.
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero);
  // The meetings of the session and pupil, with that teacher unless ANumeroProfesseur is 0 (then every
  // teacher, ordered by teacher).
  TCardinalDynArray NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(uint32_t ANumeroSession,
                                                                                   uint32_t ANumeroEleve,
                                                                                   uint32_t ANumeroProfesseur);
  TCardinalDynArray NumerosArticlesDEleveNumeroDeSessionNumero(uint32_t ANumeroEleve, uint32_t ANumeroSession);
  // The teacher's meetings in the session, ordered by pupil.
  TCardinalDynArray NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(uint32_t ANumeroProfesseur,
                                                                         uint32_t ANumeroSession);
  // The session's meetings in failure or to place (only the extracted ones when asked), ordered by
  // pupil, then teacher.
  TCardinalDynArray NumerosArticlesAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits);
  // The session's extracted meetings in failure, by ascending non-urgency.
  TCardinalDynArray NumerosArticlesEnEchecAResoudrePourSession(uint32_t ANumeroSession);

  // The meeting exists, is placed (Pose or Impose) and starts before ADebut or ends after AFin.
  bool RencontreNumeroHorsSession(uint32_t ANumeroRencontre, uint32_t ADebut, uint32_t AFin);
  // The meeting and its session exist, it has a place, and it runs past the first full hour after its
  // start.
  bool LaRencontreNumeroEstAChevalSur2HeuresPleines(uint32_t ANumeroRencontre);

  // Either side wants no meeting, or both find it optional.
  bool EstFacultative(uint32_t ANumeroRencontre) const;
  // The combined wish: PasRencontre from either side, then Facultatif from both, then Indispensable
  // from either, else Souhaite.
  TypeVoeuRencontre VoeuDe(uint32_t ANumeroRencontre) const;
  // The priority of the pair (teacher's wish, pupil's wish); between pairs of the same levels, the one
  // where the teacher holds the higher wish comes first.
  TypePrioriteRencontre Priorite(uint32_t ANumeroRencontre) const;
  static TypeVoeuRencontre VoeuCombine(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);
  static TypePrioriteRencontre PrioriteDesVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);

  // The meetings of the whole table that are wanted (`EstIndispensable`).
  uint32_t NombreVoulues();
};

class TXiDisponibiliteRencontre : public TXiDisponibiliteRencontre_Base {
  NV_CLASSE(TXiDisponibiliteRencontre, TXiDisponibiliteRencontre_Base)
 public:
  using TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base;

  uint32_t NumeroArticleParSessionEtElement(uint32_t ANumeroSessionRencontre, TypeGenreRencontre AGenreElement,
                                            uint32_t ANumeroElement) {
    return NumeroArticleDeSession(ANumeroSessionRencontre, AGenreElement, ANumeroElement);
  }
  // The records of that element (of that genre) in every session, ordered by session.
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreRencontre AGenre);
  // Every record whose element has that number, whatever its genre, in ascending article number.
  TCardinalDynArray NumerosArticlesDElementNumero(uint32_t ANumero);
};

}  // namespace nv
