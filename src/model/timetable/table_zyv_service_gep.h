// Table units of the teaching services as the national files describe them (the structure links are in
// table_zyv_structure_gep.h):
// - `TXiServiceGEP`: a national teacher teaching a national subject, with a modality and an election
//   modality, to a national division or a national group (`GenreGroupe` tells which `NumeroGroupe`
//   names; its reference follows the genre, so changing the genre alone checks the same number against
//   the other table), with its durations.
// - `TXiRelationMatiereMEFGEP`: the national subjects of each national MEF with their durations.
//
// A new article of either is all zero (a service given to a division, `SansModalite`, durations
// 0). Durations are whole numbers stored as given. Look-ups answer 0 or an empty list for a missing
// article. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/types_cours.h"

namespace nv {

// What a national service is given to.
NV_ENUM(TypeGenreGroupeServiceGEP, uint8_t, EstUneDivisionGEP, EstUnGroupeGEP)
// The kind of a national structure link.
NV_ENUM(TypeGenreRelationRessourceGEP, uint8_t, tgr_ClassePartie, tgr_GroupeComposante)

#define NV_TABLE_ServiceGEP(E)                                                                                     \
  E(Champ, uint32_t, Ident)                                                                                        \
  E(Champ, TypeGenreGroupeServiceGEP, GenreGroupe)                                                                 \
  E(Champ, TypeChaineCourte5, Matricule)                                                                           \
  E(Champ, TypeChaineCourte10, NumeroAgent)                                                                        \
  E(Champ, uint32_t, NumeroModalite)                                                                               \
  E(Champ, uint32_t, NumeroMatiere)                                                                                \
  E(Champ, uint32_t, NumeroProfesseur)                                                                             \
  E(Champ, uint32_t, NumeroGroupe)                                                                                 \
  E(Champ, uint32_t, NumeroDiscipline)                                                                             \
  E(Champ, uint32_t, DureeEnseignee)                                                                               \
  E(Champ, uint32_t, DureeEnseignementGroupe)                                                                      \
  E(Champ, uint32_t, DureeCoursPlaces)                                                                             \
  E(Champ, uint32_t, DureePonderee)                                                                                \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                               \
  E(Champ, bool, Traite)                                                                                           \
  E(Champ, uint32_t, NumeroEtablissement)                                                                          \
  E(Table, DisciplineGEP)                                                                                          \
  E(Table, EtablissementBase)                                                                                      \
  E(Table, GroupeGEP)                                                                                              \
  E(Table, MatiereGEP)                                                                                             \
  E(Table, ModaliteGEP)                                                                                            \
  E(Table, ProfesseurGEP)                                                                                          \
  E(Index, MatiereEtGroupe, NonUnique, "NumeroMatiere", "GenreGroupe", "NumeroGroupe")                             \
  E(Index, EtablissementProfGroupeMatiereModaliteEtModaliteDElection, Unique, "NumeroEtablissement",               \
    "NumeroProfesseur", "GenreGroupe", "NumeroGroupe", "NumeroMatiere", "NumeroModalite", "ModaliteDElection")     \
  E(Index, EtablissementMatricule, Unique, "NumeroEtablissement", "Matricule")                                     \
  E(Index, MatiereModaliteGroupeEtModaliteDElection, NonUnique, "NumeroMatiere", "NumeroModalite", "GenreGroupe",  \
    "NumeroGroupe", "ModaliteDElection")                                                                           \
  E(Reference, "NumeroDiscipline", DisciplineGEP, NullAutorise)                                                    \
  E(Reference, "NumeroEtablissement", EtablissementBase, NullInterdit)                                             \
  E(Reference, "NumeroMatiere", MatiereGEP, NullInterdit)                                                          \
  E(Reference, "NumeroModalite", ModaliteGEP, NullInterdit)                                                        \
  E(Reference, "NumeroProfesseur", ProfesseurGEP, NullAutorise)                                                    \
  E(ReferenceDuGenre, "NumeroGroupe", GenreGroupe, NullInterdit)                                                   \
  E(Cle, NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection,                                  \
    EtablissementProfGroupeMatiereModaliteEtModaliteDElection, NumeroEtablissement, NumeroProfesseur, GenreGroupe, \
    NumeroGroupe, NumeroMatiere, NumeroModalite, ModaliteDElection)                                                \
  E(Cle, NumeroArticleDEtablissementMatricule, EtablissementMatricule, NumeroEtablissement, Matricule)             \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                                                    \
  E(Liste, NumerosArticlesDeModaliteNumero, NumeroModalite)                                                        \
  E(Liste, NumerosArticlesDeProfesseurNumero, NumeroProfesseur)

NV_TABLE(ServiceGEP)

// The Boolean view of a service's genre: True exactly when it is given to a group; writing it stores
// the genre (a group for True, a division for False).
inline bool EstDonneAUnGroupe(const TypeServiceGEP& AService) {
  return AService.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
}
inline void DefinirDonneAUnGroupe(TypeServiceGEP& AService, bool AGroupe) {
  AService.GenreGroupe =
      AGroupe ? TypeGenreGroupeServiceGEP::EstUnGroupeGEP : TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
}

class TXiServiceGEP : public TXiServiceGEP_Base {
  NV_CLASSE(TXiServiceGEP, TXiServiceGEP_Base)
 public:
  using TXiServiceGEP_Base::TXiServiceGEP_Base;

  // The services of an establishment, by Matricule (index 4).
  TCardinalDynArray NumerosArticlesDEtablissementNumero(uint32_t ANumero);
  // The services of a national subject, in the order of index 5 (modality, genre, group...).
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // The services given to national group n, or to national division n (a division and a group may
  // carry the same number: the genre keeps them apart), ascending.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(uint32_t ANumero) {
    return NumerosArticlesDeGroupeGEPNumero(ANumero);
  }
  TCardinalDynArray NumerosArticlesDeGroupeGEPNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDivisionGEPNumero(uint32_t ANumero);
  // The discipline of the subject's first service in the order of index 2 (divisions before groups,
  // then by group number); 0 when the subject has no service, or when that first one has none.
  uint32_t NumeroDisciplineAffecteALaMatiereDansLesServices(uint32_t ANoMatiereGEP);
};

#define NV_TABLE_RelationMatiereMEFGEP(E)                                                                 \
  E(Champ, uint32_t, Ident)                                                                               \
  E(Champ, uint32_t, NumeroMatiere)                                                                       \
  E(Champ, uint32_t, NumeroMEF)                                                                           \
  E(Champ, uint32_t, DureeService)                                                                        \
  E(Champ, uint32_t, DureeMinimum)                                                                        \
  E(Champ, uint32_t, DureeMaximum)                                                                        \
  E(Champ, uint32_t, DureeDedoublee)                                                                      \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                      \
  E(Table, MatiereGEP)                                                                                    \
  E(Table, MEFGEP)                                                                                        \
  E(Index, MatiereGEPMEFGEPEtModalite, Unique, "NumeroMatiere", "NumeroMEF", "ModaliteDElection")         \
  E(Index, MEFGEP, NonUnique, "NumeroMEF")                                                                \
  E(Reference, "NumeroMatiere", MatiereGEP, NullInterdit)                                                 \
  E(Reference, "NumeroMEF", MEFGEP, NullInterdit)                                                         \
  E(Cle, NumeroArticleDeMatiereGEPMEFGEPEtModalite, MatiereGEPMEFGEPEtModalite, NumeroMatiere, NumeroMEF, \
    ModaliteDElection)                                                                                    \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                 \
  E(Liste, NumerosArticlesDeMEFNumero, NumeroMEF)

NV_TABLE(RelationMatiereMEFGEP)

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
  NV_CLASSE(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)
 public:
  using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;
};

}  // namespace nv
