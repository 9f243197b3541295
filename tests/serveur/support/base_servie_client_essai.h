// The base the server program serves with a scripted client told of its changes (`BaseServieAvecClient`):
// the program's users base (serveur/support/programme_servi_essai.h), its base side over a temporary data
// folder holding a new product base with its main establishment (saved once, then opened again), and a
// client logged into the server component (serveur/support/serveur_essai.h) as DUPONT with modification
// rights, the notifier of the logged-in clients registered; the orders the client received read back
// and their changes of a table counted. For the tests of a run on the served base that its clients must
// see, then find in its journal and its file.
//
// The derived fixture names its test program in its own SetUpTestSuite (AssurerApplicationQt). Header
// only; one thread (the test's).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {

class BaseServieAvecClient : public ::testing::Test {
 protected:
  static TBaseXiZYV& Produit(TNetBase& ANetBase) {
    // varies: the network base holds its tables' base as the kernel's base class, of the product it opened
    auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
    if (!base) throw std::runtime_error("la base n'est pas une base du produit");
    return *base;
  }

  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    // The new base gets its main establishment and is saved at its close.
    ASSERT_TRUE(Programme.OuvrirBase(Donnees()));
    {
      TNetBase& net = *Programme.Base->NetBase();
      TBaseXiZYV& base = Produit(net);
      if (base.FEtablissementBase->NombreArticles() == 0) {
        TypeEtablissementBase e;
        base.FEtablissementBase->InitialiserArticle(e);
        e.Rang = TypeRangEtablissement::Et_Principal;
        net.NetXiParNomDonnee("ETABLISSEMENTBASE")->NetCreerArticle(&e);
      }
    }
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
    E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    E.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    ASSERT_EQ(E.Loguer(Client, DemandeModif).first, AutoriseModif);
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(&*E)));
    E.Recus(Client);
  }
  void TearDown() override {
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    Programme.Arreter();
  }
  std::string Donnees() { return FDossier.Chemin() + "/"; }
  // The base closed without being saved, then opened again: what its journal alone gives back.
  void RouvrirSansEnregistrer() {
    Programme.Base = nullptr;
    ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
  }
  // The base saved, closed and opened again.
  void RouvrirApresEnregistrement() {
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
  }
  TBaseXiZYV& Servie() { return Produit(*Programme.Base->NetBase()); }

  // The bytes of the orders the client received since the last call.
  std::string Notifie() {
    std::string octets;
    for (const TOrdreEmis& o : E.Recus(Client)) {
      TypeOrdreReseauLu lu;
      if (o.Code == CM_ENVOYER_OrdreReseau &&
          LireOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
        octets += lu.Nom + ":" + std::string(lu.Buffer) + "\n";
    }
    return octets;
  }
  // How many changes of articles of that table the bytes carry (each names its table's datum).
  static size_t Changements(const std::string& AOctets, const std::string& ATable) {
    const std::string nom = Compte(ATable);
    size_t nombre = 0;
    for (size_t p = AOctets.find(nom); p != std::string::npos; p = AOctets.find(nom, p + 1)) ++nombre;
    return nombre;
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  TComposantEssai E;
  TClientEssai Client;
};

}  // namespace nv::test
