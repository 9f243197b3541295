// The dated changes and publications of the resources' timetables called as a client calls them, over a
// product base whose resource tables are stored: the number of a resource travels as the ident of a
// record of its extended genre's table (a pupil, a guardian) and arrives as the local number; a number
// that designates no record of that genre's table is refused while the call is written, before the
// service runs; a marking, whose action its name does not give, asks the rights to modify, under the
// services' subject `DQ_SansDroit`.
#include <gtest/gtest.h>

#include <string>

#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "net/services/proxies_services_locaux.h"
#include "services/shared/support/services_partages_essai.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using GX = TypeGenreRessourceEx;
using GM = TypeGenreModificationRessource;

TypeDomaineHebdomadaire Semaine(int ASemaine) {
  TypeDomaineHebdomadaire d;
  d.Octets[ASemaine >> 3] = static_cast<uint8_t>(1u << (ASemaine & 7));
  return d;
}

TEST(ModificationsPublicationsFil, AResourceTravelsAsAnIdentOfItsGenresTable) {
  TStockageZYV s(
      {&TInstanciateurProfesseur::Instancier, &TInstanciateurSalle::Instancier, &TInstanciateurGroupe::Instancier,
       &TInstanciateurClasse::Instancier, &TInstanciateurPartieDeClasse::Instancier, &TInstanciateurEleve::Instancier,
       &TInstanciateurResponsable::Instancier, &TInstanciateurCalendrier::Instancier, &TInstanciateurCours::Instancier,
       &TInstanciateurPublication::Instancier, &TInstanciateurModificationRessource::Instancier});
  TBaseXiZYV& b = *s.BaseXi;
  UniqueObjet<TProxiesServicesLocauxZYV> liste(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(&b), s.NetBase));
  // Idents apart from the numbers, so that a number sent untranslated would name another record.
  ChargerArticle(*b.FEleve, 40, [](TypeEleve& e) { e.Nom = "PREMIER"; });
  const uint32_t eleve = ChargerArticle(*b.FEleve, 41, [](TypeEleve& e) { e.Nom = "SECOND"; });
  ASSERT_NE(eleve, 0u);
  const uint32_t responsable = ChargerArticle(*b.FResponsable, 70, [](TypeResponsable&) {});
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{TypeDroitDe::DE_Creer, TypeDroitQuoi::DQ_SansDroit},
                            {TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_SansDroit}};

  IPtr<TInvocateurBouclage> invocateurModifs, invocateurPublis;
  IPtr<IServiceModificationRessource> modifs =
      Client<IServiceModificationRessource>(*liste, invocateurModifs, s.NetBase->ContexteSerialisation());
  IPtr<IServicePublication> publis =
      Client<IServicePublication>(*liste, invocateurPublis, s.NetBase->ContexteSerialisation());

  uint32_t numero = 0;
  modifs->Creer(GX::greEleve, eleve, GM::gmrEdt, Semaine(2), numero);
  ASSERT_TRUE(b.FModificationRessource->Existe(numero));
  EXPECT_EQ(b.FModificationRessource->Get(numero).NumeroRessource, eleve);
  EXPECT_EQ(b.FModificationRessource->Get(numero).GenreRessource, GX::greEleve);

  modifs->MarquerModifieeALaDateRessourceNumeroDuGenre(GX::greResponsable, responsable, {GM::gmrEdtActualise},
                                                       TypeDomaine::DomainePlein());
  EXPECT_NE(b.FModificationRessource->NumeroArticleDeGenreModificationEtRessource(GX::greResponsable, responsable,
                                                                                  GM::gmrEdtActualise),
            0u);
  EXPECT_EQ(droits.Droits.Questions, (std::vector<std::string>{"DE_Creer DQ_SansDroit", "DE_Modifier DQ_SansDroit"}));

  publis->Creer(GX::greResponsable, responsable, TypeGenrePublication::gpEdtHTML, 45000.0, Semaine(1), 0, numero);
  ASSERT_TRUE(b.FPublication->Existe(numero));
  EXPECT_EQ(b.FPublication->Get(numero).NumeroRessource, responsable);

  // The pupil's number is no teacher's: refused on the way, nothing created.
  const uint32_t modifications = b.FModificationRessource->NombreArticles();
  const uint32_t publications = b.FPublication->NombreArticles();
  EXPECT_THROW(modifs->Creer(GX::greProfesseur, eleve, GM::gmrEdt, Semaine(2), numero), EExceptionArticleInexistant);
  EXPECT_THROW(
      publis->Creer(GX::greSalle, responsable, TypeGenrePublication::gpEdtHTML, 45000.0, Semaine(1), 0, numero),
      EExceptionArticleInexistant);
  EXPECT_EQ(b.FModificationRessource->NombreArticles(), modifications);
  EXPECT_EQ(b.FPublication->NombreArticles(), publications);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
