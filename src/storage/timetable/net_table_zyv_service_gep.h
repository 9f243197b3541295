// Storage of the national services ("SERVICEGEP"): the current 81-byte block, the same bytes before the
// 16 format, and the 68-byte aligned layout before the 15 format (ANSI texts whose length byte beyond
// their slot reads the whole slot). Every layout is one block.
//
// The stored truth value `TypeGroupe` is the service's genre (1 a national group, 0 a national
// division; another value is reported and reads as a division), and the group is resolved in the table
// of that genre, last of the references. Before the 16 format the establishment is an old establishment:
// its Ident goes through the translator "SuppressionEtablissementZYVAvantDravon" (registered by the old
// establishments' table of such a file; an unknown one translates to 0, which the mandatory reference
// reports), and the national discipline that equals the number of the old empty discipline of the
// disciplines table reads as the initial one (that comparison is kept as the older bases made it).
//
// Threads: the base's.
#pragma once

#include <cstdint>

#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

struct TReglesNetServiceGEP {
  // Before 16: the national discipline (optional), unless it is the number of the old empty discipline.
  static void DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                  TypeServiceGEP& AArticle);
  // Before 16: the old establishment translated into a base establishment (mandatory).
  static void EtablissementAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                     TypeServiceGEP& AArticle);
};

// clang-format off
// The fields of the 81-byte layouts but the discipline and the establishment; the group last.
#define NV_STOCKAGE_SERVICE_GEP_81(E, L, Discipline, Etablissement)                                     \
  E(Champ, L, 0, Cardinal, Ident, Ident, Copie)                                                         \
  E(Champ, L, 4, Enum, TypeGroupe, GenreGroupe, Copie)                                                  \
  E(Champ, L, 5, W(5), Matricule, Matricule, Copie)                                                     \
  E(Champ, L, 17, W(10), NumeroAgent, NumeroAgent, Copie)                                               \
  E(Champ, L, 59, Cardinal, DureeEnseignee, DureeEnseignee, Copie)                                      \
  E(Champ, L, 63, Cardinal, DureeEnseignementGroupe, DureeEnseignementGroupe, Copie)                    \
  E(Champ, L, 67, Cardinal, DureeCoursPlaces, DureeCoursPlaces, Copie)                                  \
  E(Champ, L, 71, Cardinal, DureePonderee, DureePonderee, Copie)                                        \
  E(Champ, L, 75, Enum, ModaliteDElection, ModaliteDElection, Copie)                                    \
  E(Champ, L, 76, Booleen, Traite, Traite, Copie)                                                       \
  E(Champ, L, 39, Cardinal, IdentModalite, NumeroModalite, Ident(ModaliteGEP, Oui, Non, 0))             \
  E(Champ, L, 43, Cardinal, IdentMatiere, NumeroMatiere, Ident(MatiereGEP, Oui, Non, 0))                \
  E(Champ, L, 47, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(ProfesseurGEP, Non, Non, 0))       \
  Discipline                                                                                            \
  Etablissement                                                                                         \
  E(Champ, L, 51, Cardinal, IdentGroupe, NumeroGroupe, IdentDuGenre(GenreGroupe, Oui, Non, 0))

#define NV_STOCKAGE_ServiceGEP(E)                                                                       \
  E(Nom, "SERVICEGEP")                                                                                  \
  E(Regles, TReglesNetServiceGEP)                                                                       \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
  E(Choix, ZYVAvant1600, TousProduits, 16, 0, 0, 0)                                                     \
                                                                                                        \
  E(Courante, TNetServiceGEP, "TypeNetServiceGEP", Bloc, 81)                                            \
  NV_STOCKAGE_SERVICE_GEP_81(E, Courante,                                                               \
    E(Champ, Courante, 55, Cardinal, IdentDiscipline, NumeroDiscipline, Ident(DisciplineGEP, Non, Non, 0)), \
    E(Champ, Courante, 77, Cardinal, IdentEtablissement, NumeroEtablissement, Ident(EtablissementBase, Oui, Non, 0))) \
                                                                                                        \
  E(Ancienne, ZYVAvant1600, TNetServiceGEPZYVAvant1600, "TypeNetServiceGEPZYVAvant1600", Bloc, 81)      \
  NV_STOCKAGE_SERVICE_GEP_81(E, ZYVAvant1600,                                                           \
    E(Crochet, ZYVAvant1600, 55, Cardinal, IdentDiscipline, DisciplineAvant1600),                       \
    E(Crochet, ZYVAvant1600, 77, Cardinal, IdentEtablissement, EtablissementAvant1600))                 \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetServiceGEPZYVAvant1500, "TypeNetServiceGEPZYVAvant1500", Bloc, 68)      \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Enum, TypeGroupe, GenreGroupe, Copie)                                       \
  E(Champ, ZYVAvant1500, 5, ASat(5), Matricule, Matricule, Copie)                                       \
  E(Champ, ZYVAvant1500, 11, ASat(10), NumeroAgent, NumeroAgent, Copie)                                 \
  E(Bourrage, ZYVAvant1500, 22, 2)                                                                      \
  E(Champ, ZYVAvant1500, 44, Cardinal, DureeEnseignee, DureeEnseignee, Copie)                           \
  E(Champ, ZYVAvant1500, 48, Cardinal, DureeEnseignementGroupe, DureeEnseignementGroupe, Copie)         \
  E(Champ, ZYVAvant1500, 52, Cardinal, DureeCoursPlaces, DureeCoursPlaces, Copie)                       \
  E(Champ, ZYVAvant1500, 56, Cardinal, DureePonderee, DureePonderee, Copie)                             \
  E(Champ, ZYVAvant1500, 60, Enum, ModaliteDElection, ModaliteDElection, Copie)                         \
  E(Champ, ZYVAvant1500, 61, Booleen, Traite, Traite, Copie)                                            \
  E(Bourrage, ZYVAvant1500, 62, 2)                                                                      \
  E(Champ, ZYVAvant1500, 24, Cardinal, IdentModalite, NumeroModalite, Ident(ModaliteGEP, Oui, Non, 0))  \
  E(Champ, ZYVAvant1500, 28, Cardinal, IdentMatiere, NumeroMatiere, Ident(MatiereGEP, Oui, Non, 0))     \
  E(Champ, ZYVAvant1500, 32, Cardinal, IdentProfesseur, NumeroProfesseur, Ident(ProfesseurGEP, Non, Non, 0)) \
  E(Crochet, ZYVAvant1500, 40, Cardinal, IdentDiscipline, DisciplineAvant1600)                          \
  E(Crochet, ZYVAvant1500, 64, Cardinal, IdentEtablissement, EtablissementAvant1600)                    \
  E(Champ, ZYVAvant1500, 36, Cardinal, IdentGroupe, NumeroGroupe, IdentDuGenre(GenreGroupe, Oui, Non, 0))
// clang-format on

NV_STOCKAGE(ServiceGEP)

}  // namespace nv
