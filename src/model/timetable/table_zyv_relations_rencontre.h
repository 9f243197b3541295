// Table units of the links around the parents' meetings: the classes invited to a meeting session
// (`TXiRelationClasseSessionRencontre`, a class at most once per session), the responsibles who attend a
// meeting (`TXiRelationRencontreResponsable`, a responsible at most once per meeting) and the rooms in
// which teachers receive during a session (`TXiRelationSessionRencontreProfSalle`; the table allows a
// teacher several rooms in a session, one record per room, and the room service keeps one).
//
// No state beyond the articles; the referenced tables are borrowed. The walks through meetings read
// each meeting with `Get` (EExceptionArticleInexistant for a link naming a missing meeting), except
// `IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre`, which skips missing ones.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_RelationClasseSessionRencontre(E)                                     \
  E(Champ, uint32_t, Ident)                                                            \
  E(Champ, uint32_t, NumeroClasse)                                                     \
  E(Champ, uint32_t, NumeroSession)                                                    \
  E(Table, Classe)                                                                     \
  E(Table, SessionRencontre)                                                           \
  E(Index, SessionEtClasse, Unique, "NumeroSession", "NumeroClasse")                   \
  E(Index, ClasseEtSession, NonUnique, "NumeroClasse", "NumeroSession")                \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                                   \
  E(Reference, "NumeroSession", SessionRencontre, NullInterdit)                        \
  E(Cle, NumeroArticleDeSessionEtClasse, SessionEtClasse, NumeroSession, NumeroClasse) \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)                                \
  E(Liste, NumerosArticlesDeSessionNumero, NumeroSession)

#define NV_TABLE_RelationRencontreResponsable(E)                                  \
  E(Champ, uint32_t, Ident)                                                       \
  E(Champ, uint32_t, NumeroRencontre)                                             \
  E(Champ, uint32_t, NumeroResponsable)                                           \
  E(Table, Rencontre)                                                             \
  E(Table, Responsable)                                                           \
  E(Index, Rencontre, Unique, "NumeroRencontre", "NumeroResponsable")             \
  E(Index, Responsable, NonUnique, "NumeroResponsable", "NumeroRencontre")        \
  E(Reference, "NumeroRencontre", Rencontre, NullInterdit)                        \
  E(Reference, "NumeroResponsable", Responsable, NullInterdit)                    \
  E(Cle, NumeroArticleDeRencontre, Rencontre, NumeroRencontre, NumeroResponsable) \
  E(Liste, NumerosArticlesDeRencontreNumero, NumeroRencontre)                     \
  E(Liste, NumerosArticlesDeResponsableNumero, NumeroResponsable)

#define NV_TABLE_RelationSessionRencontreProfSalle(E)                                                  \
  E(Champ, uint32_t, Ident)                                                                            \
  E(Champ, uint32_t, NumeroProfesseur)                                                                 \
  E(Champ, uint32_t, NumeroSalle)                                                                      \
  E(Champ, uint32_t, NumeroSessionRencontre)                                                           \
  E(Table, Professeur)                                                                                 \
  E(Table, Salle)                                                                                      \
  E(Table, SessionRencontre)                                                                           \
  E(Index, Professeur, Unique, "NumeroProfesseur", "NumeroSessionRencontre", "NumeroSalle")            \
  E(Index, Salle, NonUnique, "NumeroSalle", "NumeroSessionRencontre", "NumeroProfesseur")              \
  E(Index, Session, NonUnique, "NumeroSessionRencontre", "NumeroProfesseur", "NumeroSalle")            \
  E(Reference, "NumeroProfesseur", Professeur, NullInterdit)                                           \
  E(Reference, "NumeroSalle", Salle, NullInterdit)                                                     \
  E(Reference, "NumeroSessionRencontre", SessionRencontre, NullInterdit)                               \
  E(Cle, NumeroArticleDeProfesseur, Professeur, NumeroProfesseur, NumeroSessionRencontre, NumeroSalle) \
  E(Liste, NumerosArticlesDeProfesseurNumero, NumeroProfesseur)                                        \
  E(Liste, NumerosArticlesDeSalleNumero, NumeroSalle)                                                  \
  E(Liste, NumerosArticlesDeSessionRencontreNumero, NumeroSessionRencontre)

NV_TABLE(RelationClasseSessionRencontre)
NV_TABLE(RelationRencontreResponsable)
NV_TABLE(RelationSessionRencontreProfSalle)

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
  NV_CLASSE(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base)
 public:
  using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;

  // The classes invited to the session, ascending; the sessions the class is invited to, ascending.
  TCardinalDynArray NumerosClassesDeSessionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosSessionsDeClasseNumero(uint32_t ANumero);
  bool LaClasseNumeroEstLieeALaSessionNumero(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
    return NumeroArticleDeSessionEtClasse(ANumeroSession, ANumeroClasse) != 0;
  }
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  NV_CLASSE(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)
 public:
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

  // Emptied record: no meeting, no responsible (both to be given).
  void InitialiserArticle(TypeRelationRencontreResponsable& AArticle) override { ViderArticle(AArticle); }

  // The responsibles of the meeting, ascending; the meetings of the responsible, ascending.
  TCardinalDynArray NumerosResponsablesDeRencontreNumero(uint32_t ANumero);
  TCardinalDynArray NumerosRencontresDeResponsableNumero(uint32_t ANumero);
  uint32_t NumeroArticleDeRencontreEtResponsable(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
    return NumeroArticleDeRencontre(ANumeroRencontre, ANumeroResponsable);
  }
  bool LaRencontreNumeroALeResponsableNumero(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);

  // The responsible's meetings in the session, ascending.
  TCardinalDynArray NumerosRencontresDeResponsableEtSessionRencontre(uint32_t ANumeroResponsable,
                                                                     uint32_t ANumeroSessionRencontre);
  // The responsible's meetings about that pupil in the session, ascending.
  TCardinalDynArray NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(uint32_t ANumeroResponsable,
                                                                                          uint32_t ANumeroEleve,
                                                                                          uint32_t ANumeroSession);
  // Some meeting the responsible attends is in the session with that teacher (missing links and
  // meetings skipped).
  bool IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(uint32_t ANumeroProfesseur,
                                                                        uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroSessionRencontre);
  // Some meeting the responsible attends in the session has that teacher and that pupil.
  bool LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(uint32_t ANumeroSession,
                                                                          uint32_t ANumeroResponsable,
                                                                          uint32_t ANumeroProfesseur,
                                                                          uint32_t ANumeroEleve);
  // The first meeting of the session, pupil and teacher (every teacher for 0, then ordered by teacher)
  // that the responsible attends; 0 when none.
  uint32_t NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(uint32_t ANumeroSession,
                                                                        uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroProfesseur,
                                                                        uint32_t ANumeroEleve);
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
  NV_CLASSE(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)
 public:
  using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

  // Emptied record; the empty teacher and the empty room (0 while their tables have not registered
  // them); no session (to be given: it is required).
  void InitialiserArticle(TypeRelationSessionRencontreProfSalle& AArticle) override;
  // The teacher's records in the session, ordered by room.
  TCardinalDynArray NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(uint32_t ANumeroSessionRencontre,
                                                                              uint32_t ANumeroProfesseur);
};

}  // namespace nv
