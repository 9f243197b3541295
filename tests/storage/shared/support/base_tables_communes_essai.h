// The base of the tests of the shared base's storage tables that are not the subjects (the legacy
// tables of the marks product, the external files, the medical acts): a shared school base whose
// network base registers only the instantiators a test gives, opened as a file of the product and
// version given (the writing version is this product's 16.0.3.1), and a recording double of the
// external-file service on the in-memory base's proxy list, which notes each call with the number of
// external-file articles in memory at that moment ("Restaurer 2", "Vider 2"), and
// creates the external files added ("Creer LETTRE.DOC 3") in the in-memory table.
//
// Ownership: the fixture owns the base of tables and the network base (which owns the proxy list and
// the storage objects) and the double. Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/controle_base.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/support/base_stockage_essai.h"

namespace nv::test {

class TServiceFichierExterneEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceFichierExterne> {
  NV_CLASSE(TServiceFichierExterneEssai, TObjetInterfacable)
 public:
  TServiceFichierExterneEssai() : TObjetInterfacable(false) {}
  void ViderSauvegardesTransaction() override { Noter("Vider"); }
  void RestaurerSauvegardesTransaction() override { Noter("Restaurer"); }
  // Notes "Creer <path> <kind>" and creates the record in the table (raises when Echec is set).
  void AjouterFichier(const std::string& ACheminRelatif, uint32_t AGenre, uint32_t& ANumeroCree,
                      TFluxSerialisable*) override {
    Appels.push_back("Creer " + ACheminRelatif + " " + std::to_string(AGenre));
    if (Echec) throw Exception("service en échec");
    TypeFichierExterne article;
    Table->InitialiserArticle(article);
    article.Genre = AGenre;
    article.CheminRelatif = ACheminRelatif;
    ANumeroCree = Table->CreerCS(article);
  }

  // The operations the storage never calls.
  void RenommerFichier(uint32_t, const std::string&) override { Noter("Renommer"); }
  void EcrireFichier(uint32_t, TFluxSerialisable*, bool) override { Noter("Ecrire"); }
  void SupprimerFichier(uint32_t, bool) override { Noter("Supprimer"); }
  void AvantEcritureFichier(const std::string&, TFluxSerialisable*) override {}
  void SupprimerFichiersObsoletes() override { Noter("SupprimerObsoletes"); }
  bool RenommerFichierPhysique(const std::string&, const std::string&, uint32_t) override { return false; }
  bool SupprimerFichierPhysique(uint32_t) override { return false; }
  void ViderInfosFichier(uint32_t) override { Noter("ViderInfos"); }
  void CreerArticleFichier(const std::string&, uint32_t, uint32_t&, const std::string&, int64_t) override {
    Noter("CreerArticle");
  }
  void AjouterFichierExistant(const std::string&, uint32_t, uint32_t&, TFluxSerialisable*) override {
    Noter("AjouterExistant");
  }
  bool MettreAJourInfosFichier(uint32_t, TFluxSerialisable*) override { return false; }

  TXiFichierExterne* Table = nullptr;
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceFichierExterne>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel + " " + std::to_string(Table ? Table->NombreArticles() : 0));
  }
};

struct TStockageTables {
  TStockageTables(std::vector<TNetBaseTables::TInstanciation> AInstanciations, TypeProduitNorvane AProduit = PNV_ZYV,
                  const TypeVersion& AVersion = VersionEcritureEssai(), TypeEtatsBase AEtats = {},
                  bool AAvecService = true)
      : Service(Creer<TServiceFichierExterneEssai>()) {
    BaseXi = Creer<TBaseXiDrv>(0);
    NetBase = Creer<TNetBaseTables>(0, BaseXi, AEtats, &TBinaryFormatter::ClasseStatique(), std::move(AInstanciations),
                                    &TNetControleBase::CreateControleBase);
    NetBase->SetBaseXi(BaseXi);
    NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterEssai>());
    NetBase->DefinirVersionEcriture(VersionEcritureEssai());
    auto* proxies = Creer<TListeProxiesServicesInvocables>();
    if (AAvecService)
      proxies->SetProxy(IServiceFichierExterne::IID,
                        NouveauProxy(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(Service.get())));
    NetBase->SetProxiesServicesLocaux(proxies);
    Service->Table = BaseXi->FFichierExterne;
    NetBase->SetProduitLu(AProduit);
    NetBase->SetVersion(AVersion, true);
  }
  ~TStockageTables() {
    Liberer(NetBase);
    Liberer(BaseXi);
  }
  TStockageTables(const TStockageTables&) = delete;
  TStockageTables& operator=(const TStockageTables&) = delete;

  TNetXi* NetXi(const std::string& ANom) const { return NetBase->NetXiParNomDonnee(ANom); }

  TBaseXiDrv* BaseXi = nullptr;
  TNetBaseTables* NetBase = nullptr;
  UniqueObjet<TServiceFichierExterneEssai> Service;
};

}  // namespace nv::test
