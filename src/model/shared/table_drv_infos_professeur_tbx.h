// Table unit of the teacher information that the marks product's bases older than 12.0.0 kept apart from
// their teachers (`TXiInfosProfesseurTbxAvantDravon`): the teacher's three logins and address record by
// number, national staff number, internet settings, mailing flags, teacher code and failed connections.
// Reading the teachers of such a base takes these data over (storage/shared/net_table_drv_professeur.h).
// No storage of this system registers the table: the teachers' conversion looks it up by class and does
// without it when the base has none. Only the ident index; no declared reference.
//
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/horloge_tables.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_professeur.h"

namespace nv {

#define NV_TABLE_InfosProfesseurTbxAvantDravon(E)            \
  E(Champ, uint32_t, Ident)                                  \
  E(Champ, uint32_t, NumeroAuthentifiant)                    \
  E(Champ, uint32_t, NumeroAuthentifiantENT)                 \
  E(Champ, uint32_t, NumeroAuthentifiantCAS)                 \
  E(Champ, uint32_t, NumeroCoordonnees)                      \
  E(Champ, std::string, NUMEN)                               \
  E(Champ, std::string, ParametresInternet)                  \
  E(Champ, bool, DestinataireInfosGenerales)                 \
  E(Champ, bool, DestinataireInfosParents)                   \
  E(Champ, bool, ConsultationCDTAutorisee)                   \
  E(Champ, std::string, CodeProfesseur)                      \
  E(Champ, TDateTime, DateDerniereTentativeAuthentification) \
  E(Champ, TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec)

NV_TABLE(InfosProfesseurTbxAvantDravon)

class TXiInfosProfesseurTbxAvantDravon : public TAvecHorloge<TXiInfosProfesseurTbxAvantDravon_Base> {
  NV_CLASSE(TXiInfosProfesseurTbxAvantDravon, TXiInfosProfesseurTbxAvantDravon_Base)
 public:
  TXiInfosProfesseurTbxAvantDravon() = default;

  // Emptied record; the last connection attempt is now (the table's clock).
  void InitialiserArticle(TypeInfosProfesseurTbxAvantDravon& AArticle) override {
    ViderArticle(AArticle);
    AArticle.DateDerniereTentativeAuthentification = Maintenant();
  }
};

}  // namespace nv
