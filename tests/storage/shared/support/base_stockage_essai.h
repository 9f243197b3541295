// The base of the storage tests: a shared school base with the trial tables, its single-file network
// base registering "MATIERE", "ESSAIBLOC" and "ESSAICHAMPS" through their instantiators, recording fakes
// of the services the storage calls (reached through the base's proxies), and the database formatters
// of the tests (this product's files in UTF-8, the marks product's in Windows-1252), and a record of any
// table made as a load makes it (`ChargerArticle`).
//
// `TStockageEssai` opens the base as if a file of the given product and version were being read: the
// product first, then the version, which instantiates the storage objects; the writing version is
// 16.0.3.1 of this product, so an older version makes the base's converters exist. It owns the base of
// tables, the network base (which owns the proxy list and the storage objects) and the fakes.
// Threads: one.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "kernel/formatters_net.h"
#include "kernel/proxies_services.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_matiere.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/support/tables_stockees_essai.h"

namespace nv::test {

// The writing version of the tests: this product's 16.0.3.1.
TypeVersion VersionEcritureEssai();

class TBaseXiDrvEssai : public TBaseXiDrv {
  NV_CLASSE(TBaseXiDrvEssai, TBaseXiDrv)
 public:
  explicit TBaseXiDrvEssai(uint32_t ARang = 0) : TBaseXiDrv(ARang) {}

  TNomenclatureMatieresGEP* NomenclatureMatieresGEP() override { return AvecNomenclature ? FEssaiMatiereGEP : nullptr; }

  TXiEssaiBloc* FEssaiBloc = nullptr;
  TXiEssaiChamps* FEssaiChamps = nullptr;
  TXiEssaiProfesseur* FEssaiProfesseur = nullptr;
  TXiEssaiMatiereGEP* FEssaiMatiereGEP = nullptr;
  bool AvecNomenclature = true;

 protected:
  // The shared tables, then the trial tables.
  void InstancierTables() override;
  // gesMatiere: the subjects; gesBloc: ESSAIBLOC; gesAutre: ESSAICHAMPS.
  void InstancierInfoParGenre() override;
};

// IServiceMatiere: records "<label>|<code>|<meta>|<colour>" and creates the subject through the
// subjects' storage object (so the creation is a command); raises while Echec is set. Its other methods
// raise.
class TServiceMatiereEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceMatiere> {
  NV_CLASSE(TServiceMatiereEssai, TObjetInterfacable)
 public:
  TServiceMatiereEssai() : TObjetInterfacable(false) {}
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere, TColor ACouleur,
             bool AvecSousMatieresParDefaut, uint32_t& ANumeroCree) override;

  TNetBase* NetBase = nullptr;  // whose "MATIERE" storage object creates
  std::vector<std::string> Appels;
  bool Echec = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// IServiceRelationMatiereMatiereGEP: records "<subject>|<national subject>|<code>|<registration>";
// raises for a subject of Refuses.
class TServiceLiensMatiereGEPEssai : public TObjetInterfacable,
                                     public virtual TNonAttendu<IServiceRelationMatiereMatiereGEP> {
  NV_CLASSE(TServiceLiensMatiereGEPEssai, TObjetInterfacable)
 public:
  TServiceLiensMatiereGEPEssai() : TObjetInterfacable(false) {}
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP, const std::string& ACodeMatiereGEP,
             const std::string& AMatriculeMatiereGEP, uint32_t& ANumeroCree) override;

  std::vector<std::string> Appels;
  std::set<uint32_t> Refuses;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The database formatters of the tests: this product's files (UTF-8) and the marks product's
// (Windows-1252).
class TNetFormatterEssaiZYV : public TNetDatabaseFormatter {
  NV_CLASSE(TNetFormatterEssaiZYV, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x5A45; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_ZYV; }
};
class TNetFormatterEssaiTBX : public TNetDatabaseFormatter {
  NV_CLASSE(TNetFormatterEssaiTBX, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x5845; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_TAMBRIX; }
  static TEncodage* EncodageFichier();
};
class TListeNetFormatterEssai : public TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterEssai, TListeNetFormatterClass)
 protected:
  void Initialiser() override;
};

// A record with the table's defaults and an ident of its own, as a load leaves it (the references left as
// the defaults give them, the table's ident counter moved past it), changed by AModifier; its number.
template <class T, class F>
uint32_t ChargerArticle(T& ATable, uint32_t AIdent, F AModifier) {
  typename T::TypeArticle article;
  ATable.InitialiserArticle(article);
  article.Ident = AIdent;
  AModifier(article);
  const uint32_t numero = ATable.CreerArticle(article);
  if (AIdent > ATable.CompteurIdent()) ATable.SetCompteurIdent(AIdent);
  return numero;
}

// A database formatter of the class on the stream: what a base file's datum is read and written with.
template <class F>
IPtr<IFormatter> FormatterBase(TStream& AFlux) {
  IPtr<IBinaryFormatter> binaire(Creer<TBinaryFormatter>(F::EncodageFichier(), false, &AFlux, false));
  return IPtr<IFormatter>(ClasseNetFormatter<F>()->CreateFromStream(binaire.get()));
}

struct TStockageEssai {
  explicit TStockageEssai(TypeProduitNorvane AProduit = PNV_ZYV, const TypeVersion& AVersion = VersionEcritureEssai(),
                          uint32_t ARang = 0, TypeEtatsBase AEtats = {});
  ~TStockageEssai();
  TStockageEssai(const TStockageEssai&) = delete;
  TStockageEssai& operator=(const TStockageEssai&) = delete;

  TNetXi* NetXi(const std::string& ANom) const { return NetBase->NetXiParNomDonnee(ANom); }
  TNetXi* NetMatieres() const { return NetXi("MATIERE"); }
  TXiMatiere* Matieres() const { return BaseXi->FMatiere; }
  // A subject created in memory (no command) with those fields and the table's defaults.
  uint32_t Matiere(const std::string& ALibelle, const std::string& ACode, uint32_t AMeta = 0, uint32_t ADiscipline = 0);

  TBaseXiDrvEssai* BaseXi = nullptr;
  TNetBaseTables* NetBase = nullptr;
  UniqueObjet<TServiceMatiereEssai> ServiceMatiere;
  UniqueObjet<TServiceLiensMatiereGEPEssai> ServiceLiens;
};

}  // namespace nv::test
