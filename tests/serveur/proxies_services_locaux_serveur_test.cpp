// The list of the published base: only rank 0 answers the proxy management and holds the external-file
// service (the real one); the proxies handed by client-type bits (2, 8, 31); a base of the shared tables alone gets
// the shared list.
#include "serveur/proxies_services_locaux_serveur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::test {
namespace NV_FICHIER {

struct BaseZYV {
  BaseZYV() : Base(Creer<TBaseXiZYV>(0)) {}
  ~BaseZYV() { Liberer(Base); }
  TBaseXiZYV* Base;
};

TEST(ProxiesServicesLocauxServeur, OnlyRankZeroAnswersTheProxyManagement) {
  BaseZYV b;
  const TGUID fichierExterne = LigneServiceLocal("TServiceFichierExterne")->Premier.Guid;
  struct Cas {
    uint32_t Rang;
    bool Gestion;
  };
  for (const Cas& c : {Cas{0, true}, Cas{1, false}, Cas{3, false}}) {
    SCOPED_TRACE(c.Rang);
    UniqueObjet<TListeProxiesServicesInvocables> liste(ListeProxiesServicesLocauxDeBase(c.Rang, b.Base, nullptr));
    EXPECT_EQ(liste->ProxyRecense(IServiceGestionProxies::IID), c.Gestion);
    EXPECT_EQ(liste->ProxyRecense(fichierExterne), c.Gestion);
    EXPECT_EQ(ConversionDynamique<TProxiesServicesLocauxServeurZYV>(liste.get()) != nullptr, c.Gestion);
    EXPECT_NE(ConversionDynamique<TProxiesServicesLocauxZYV>(liste.get()), nullptr);
    EXPECT_EQ(liste->NombreProxies(), 214 + (c.Gestion ? 2 : 0));
    if (c.Gestion) {
      EXPECT_EQ(liste->GetProxy(IServiceGestionProxies::IID)->GetVisibilite(), VisibiliteLocale);
      EXPECT_EQ(liste->GetProxy(fichierExterne)->GetVisibilite(), VisibiliteLocale);
      // The service itself, not a stand-in: its row in the product's manifest names it built.
      IPtr<IServiceFichierExterne> service;
      GetService(liste.get(), service);
      EXPECT_NE(service, nullptr);
    }
  }

  // A base of the shared tables alone.
  TBaseXiDrv* commune = Creer<TBaseXiDrv>(0);
  UniqueObjet<TListeProxiesServicesInvocables> liste(ListeProxiesServicesLocauxDeBase(0, commune, nullptr));
  EXPECT_EQ(ConversionDynamique<TProxiesServicesLocauxZYV>(liste.get()), nullptr);
  EXPECT_EQ(liste->NombreProxies(), 106 + 2 + 4);
  EXPECT_FALSE(liste->ProxyRecense(IServiceGestionProxies::IID));
  liste.reset();
  Liberer(commune);
}

TEST(ProxiesServicesLocauxServeur, TheProxiesHandedByClientTypeBits) {
  BaseZYV b;
  UniqueObjet<TListeProxiesServicesInvocables> liste(ListeProxiesServicesLocauxDeBase(0, b.Base, nullptr));
  IPtr<IServiceGestionProxies> gestion;
  GetService(liste.get(), gestion);
  ASSERT_NE(gestion, nullptr);

  // Counted from the rows: 2 and 10 by bit 2, 10 by bit 8, the local-only ones by bit 31.
  size_t produit = 0, commun = 0, locaux = 0;
  for (const TLigneServiceLocal& l : LignesServicesLocaux())
    for (const TEnregistrementProxyLocal* e : {&l.Premier, &l.Second}) {
      if (!e->Interface) continue;
      if (e->Masque == VisibiliteProduit) ++produit;
      if (e->Masque == VisibiliteCommune) ++commun;
      if (e->Masque == VisibiliteLocale) ++locaux;
    }
  EXPECT_EQ(produit + commun + locaux, 216u);
  EXPECT_EQ(locaux, 12u);  // the course writer's among them
  struct Cas {
    uint32_t Bits;
    size_t Nombre;
    std::vector<uint32_t> Masques;
  };
  for (const Cas& c : {Cas{2, produit + commun, {VisibiliteProduit, VisibiliteCommune}},
                       Cas{8, commun, {VisibiliteCommune}}, Cas{0x80000000u, locaux, {VisibiliteLocale}}}) {
    SCOPED_TRACE(c.Bits);
    TypeTableauProxies proxies = gestion->TableauProxies(c.Bits);
    EXPECT_EQ(proxies.size(), c.Nombre);
    for (const IPtr<IProxyServiceInvocable>& p : proxies) {
      EXPECT_NE(std::find(c.Masques.begin(), c.Masques.end(), p->GetVisibilite()), c.Masques.end());
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
