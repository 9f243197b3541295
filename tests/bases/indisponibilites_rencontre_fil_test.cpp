// The unavailabilities of a meeting session's participants called as a client calls them, over stored
// tables and the product's local proxy list (the calling-side proxy read from the serving one's
// description, each call looped back through its stream): the 45 words travel and are stored byte for
// byte as the client's array holds them (minutes 0 and 1439 at their bits); an array of 44 words is
// refused by the service, the refusal coming back to the client, nothing written; one of 46 gives its
// first 45; the creation asks the rights of its element's genre.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_rencontres.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using Q = TypeDroitQuoi;

// Minutes 0 and 1439 unavailable, the 45 words as their bytes lie in memory.
std::vector<uint8_t> Fixture() {
  std::vector<uint8_t> octets(MotsIndisponibiliteRencontre * sizeof(BitSet), 0);
  octets.front() = 0x01;
  octets.back() = 0x80;
  return octets;
}
TypeDynArrayIndisponibiliteRencontre Mots(size_t ANombre) {
  const std::vector<uint8_t> octets = Fixture();
  TypeDynArrayIndisponibiliteRencontre mots(ANombre, BitSet::DeMot(0xFFFFFFFFu));
  std::memcpy(mots.data(), octets.data(), std::min(octets.size(), ANombre * sizeof(BitSet)));
  return mots;
}

TEST(IndisponibilitesRencontreFil, TheFortyFiveWordsTravelByteForByteAndAShortArrayIsRefused) {
  // Every table an element's genre can name is stored, the meetings among them.
  TStockageZYV s({&TInstanciateurProfesseur::Instancier, &TInstanciateurResponsable::Instancier,
                  &TInstanciateurSessionRencontre::Instancier, &TInstanciateurRencontre::Instancier,
                  &TInstanciateurDisponibiliteRencontre::Instancier});
  TBaseXiZYV& b = *s.BaseXi;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), s.NetBase));
  // Idents far from the numbers, so that a number sent as it is would be seen.
  const uint32_t session = ChargerArticle(*b.FSessionRencontre, 60, [](TypeSessionRencontre& r) { r.Libelle = "S"; });
  const uint32_t professeur = ChargerArticle(*b.FProfesseur, 80, [](TypeProfesseur& p) { p.Nom = "PROF"; });
  const uint32_t parent = ChargerArticle(*b.FResponsable, 90, [](TypeResponsable& r) { r.Nom = "PARENT"; });
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{TypeDroitDe::DE_Creer, Q::DQ_Rencontre_IndispoProfesseur},
                            {TypeDroitDe::DE_Creer, Q::DQ_Rencontre_IndispoParent}};
  IPtr<TInvocateurBouclage> invocateur;
  IPtr<IServiceDisponibiliteRencontre> client =
      Client<IServiceDisponibiliteRencontre>(*liste, invocateur, s.NetBase->ContexteSerialisation());

  uint32_t numero = 0;
  client->Creer(session, TypeGenreRencontre::GR_Professeur, professeur, Mots(45), numero);
  ASSERT_TRUE(b.FDisponibiliteRencontre->Existe(numero));
  const TypeDisponibiliteRencontre d = b.FDisponibiliteRencontre->Get(numero);
  EXPECT_EQ(d.NumeroSessionRencontre, session);
  EXPECT_EQ(d.NumeroElement, professeur);
  std::vector<uint8_t> stockes(sizeof d.Indisponibilites);
  std::memcpy(stockes.data(), d.Indisponibilites, stockes.size());
  EXPECT_EQ(stockes, Fixture());

  const uint32_t avant = b.FDisponibiliteRencontre->NombreArticles();
  EXPECT_THROW(client->Creer(session, TypeGenreRencontre::GR_Responsable, parent, Mots(44), numero), EArgumentInvalide);
  EXPECT_EQ(b.FDisponibiliteRencontre->NombreArticles(), avant);

  client->Creer(session, TypeGenreRencontre::GR_Responsable, parent, Mots(46), numero);
  std::memcpy(stockes.data(), b.FDisponibiliteRencontre->Get(numero).Indisponibilites, stockes.size());
  EXPECT_EQ(stockes, Fixture()) << "the 46th word is not taken";
  EXPECT_EQ(b.FDisponibiliteRencontre->Get(numero).GenreElement, TypeGenreRencontre::GR_Responsable);

  EXPECT_EQ(droits.Droits.Questions,
            (std::vector<std::string>{"DE_Creer DQ_Rencontre_IndispoProfesseur", "DE_Creer DQ_Rencontre_IndispoParent",
                                      "DE_Creer DQ_Rencontre_IndispoParent"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
