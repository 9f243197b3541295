// A number whose table a genre of resource chooses, declared over the product's base: the record types of
// the genres name tables of both bases (teachers and rooms of the shared base, groups, classes and class
// parts of the product's), and the description a client receives carries their stored names in the
// order of the genres.
#include <gtest/gtest.h>

#include <vector>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/serialisateurs_articles.h"
#include "services/shared/service_table.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"

#define NV_INTERFACE_IServiceRessourceEssai(E)                                                                \
  E(Guid, "{2D8F4B61-9C3E-4A07-B5D2-81E6F0A9C357}")                                                           \
  E(Methode, Noter, void, (Valeur, TypeGenreRessource, AGenre),                                               \
    (Valeur, NumeroSelonGenre(AGenre, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource))
namespace nv {
NV_INTERFACE(IServiceRessourceEssai, IInterface)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRessourceEssai)
}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

TEST(NumerosParGenreProduit, TheDescriptionNamesTheStoredTableOfEachGenreOfBothBases) {
  TStockageZYV s({&TInstanciateurProfesseur::Instancier, &TInstanciateurSalle::Instancier,
                  &TInstanciateurGroupe::Instancier, &TInstanciateurClasse::Instancier,
                  &TInstanciateurPartieDeClasse::Instancier});
  TBaseXiZYV& base = *s.BaseXi;
  IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<IServiceRessourceEssai>());
  ASSERT_NO_THROW(DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceRessourceEssai>(), base));
  TListeInfoParametresServiceInvocable* parametres = proxy->ChercherMethode("Noter")->Parametres();
  auto* serialisateur = ConversionDynamique<TSerialisateurNumeroEtGenreArticle>(
      parametres->ChercherParNom("ANumeroRessource")->Serialisateur());
  ASSERT_NE(serialisateur, nullptr);
  EXPECT_EQ(serialisateur->Tables(), (std::vector<TXiClientServeur_*>{base.FProfesseur, base.FGroupe, base.FClasse,
                                                                      base.FPartieDeClasse, base.FSalle}));
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserInterface(static_cast<ISerialisateurParametre*>(serialisateur),
                                          TFSComplet::ClasseFormat());
  EXPECT_EQ(Hex(Octets(flux)), Hex(Compte("TSERIALISATEURNUMEROETGENREARTICLE") + H("00") + Compte("AGenre") +
                                   Entier(5) + Compte("PROFESSEUR") + Compte("GROUPE") + Compte("CLASSE") +
                                   Compte("PARTIEDECLASSE") + Compte("SALLE")));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
