// The shared fixture of the network base tests: a small base of tables with two client-server tables
// (subjects over the records of xi_fixtures.h, and rooms), their two net tables of a single-file base
// with fixed net records, a manager of initial articles that writes down what it is asked, a
// database formatter class and its list, and `TNetBaseFixture`, a single-file base (control file
// ".nvb") that registers the two tables in a fixed order: "MATIERES" then "SALLES"; and the
// application information of the tests with a guard that registers it for a scope.
//
// Net records (little-endian, packed, each behind its 4-byte marker in a "DATA" block):
//   subject (20 bytes): ident (Cardinal), code (8 bytes, ANSI, zero-padded), group (Integer),
//                       order (Integer). A code longer than 8 bytes cannot be converted.
//   room    (12 bytes): ident (Cardinal), capacity (Integer), floor (Integer). A negative capacity
//                       read back drops the article (TErreurAbandonLectureArticle).
//
// Ownership: `TBaseReseauFixture` owns the base of tables and the network base and frees the network
// base first; the network base owns the net tables it creates (freed when it rebuilds them and when it
// goes); `ApplicationEnregistree` holds its information and withdraws it from the process-wide
// extension registry when it goes. Threads: one thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/support/octets.h"
#include "kernel/base_xi.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/support/xi_fixtures.h"
#include "kernel/verrouillage_base.h"

namespace nv_test_reseau {

using Journal = std::vector<std::string>;
using nv_test_xi::TypeMatiereTest;

// A room: the second table of the fixture.
struct TypeSalleTest {
  uint32_t Ident;
  int32_t Capacite;
  int32_t Etage;
};

}  // namespace nv_test_reseau

NV_RECORD(nv_test_reseau::TypeSalleTest, Ident, Capacite, Etage)

namespace nv_test_reseau {

inline constexpr const char* NomNetMatieres = "MATIERES";
inline constexpr const char* NomNetSalles = "SALLES";
inline constexpr int32_t TailleNetMatiere = 20;
inline constexpr int32_t TailleNetSalle = 12;

#pragma pack(push, 1)
struct TypeNetMatiere {
  uint32_t Ident;
  char Code[8];
  int32_t Groupe;
  int32_t Ordre;
};
struct TypeNetSalle {
  uint32_t Ident;
  int32_t Capacite;
  int32_t Etage;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMatiere) == TailleNetMatiere && sizeof(TypeNetSalle) == TailleNetSalle);

class TXiMatieresReseau : public nv::TXiClientServeur<TypeMatiereTest> {
  NV_CLASSE(TXiMatieresReseau, nv::TXiClientServeur<TypeMatiereTest>)
};

class TXiSallesReseau : public nv::TXiClientServeur<TypeSalleTest> {
  NV_CLASSE(TXiSallesReseau, nv::TXiClientServeur<TypeSalleTest>)
};

// The base of tables of the fixture: subjects, then rooms.
class TBaseXiReseau : public nv::TBaseXi {
  NV_CLASSE(TBaseXiReseau, nv::TBaseXi)
 public:
  explicit TBaseXiReseau(uint32_t ARang = 0) : TBaseXi(ARang) {}
  TXiMatieresReseau* Matieres() const { return TableDeClasse<TXiMatieresReseau>(); }
  TXiSallesReseau* Salles() const { return TableDeClasse<TXiSallesReseau>(); }

 protected:
  void InstancierTables() override;
};

// What both net tables of the fixture share: a journal of their hooks ("<table>:<hook>:<kind>:<n>"),
// and switches that make a hook raise.
class TNetXiFixture : public nv::TNetXiMonoFichier {
  NV_CLASSE(TNetXiFixture, nv::TNetXiMonoFichier)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  void AvantAppliquerNetArticle(nv::TypeNetCommande ACommande, uint32_t ANumero) override;
  void ApresAppliquerNetArticle(nv::TypeNetCommande ACommande, uint32_t ANumero) override;
  // The inherited notification, then raises when ExceptionAvantSuppression is set and this is a
  // deletion.
  void FaireAvantNetModificationArticle(nv::TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) override;
  void FaireApresNetModificationArticle(nv::TypeNetCommande ACommande, uint32_t ANumero) override;
  nv::IPtr<nv::IErreur> FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero,
                                                    const void* AArticle) override;

  Journal Appels;
  bool ExceptionAvantSuppression = false;

 protected:
  void Noter(const char* AHook, nv::TypeNetCommande ACommande, uint32_t ANumero);
};

class TNetXiMatieres : public TNetXiFixture {
  NV_CLASSE(TNetXiMatieres, TNetXiFixture)
 public:
  using TNetXiFixture::TNetXiFixture;
  // The factory given to AjouterNetXiMF.
  static nv::TNetXi* Creer(nv::TNetBase* ANetBase, nv::TBaseXi* ABaseXi, nv::TXiClientServeur_* AXi,
                           const std::string& ANomTable);
  void InitialiserInfosArticle(nv::TypeInfosArticle& AInfos) override;
  nv::IPtr<nv::IErreur> DeserialiserArticle_(nv::TOctetsNetArticle ANetArticle, void* AXiArticle,
                                             nv::TypeNetCommande ACommande) override;
  nv::IPtr<nv::IErreur> SerialiserArticle_(const void* AXiArticle, nv::TByteDynArray& ANetArticle,
                                           nv::TypeNetCommande ACommande, uint32_t ANumero) override;
};

class TNetXiSalles : public TNetXiFixture {
  NV_CLASSE(TNetXiSalles, TNetXiFixture)
 public:
  using TNetXiFixture::TNetXiFixture;
  static nv::TNetXi* Creer(nv::TNetBase* ANetBase, nv::TBaseXi* ABaseXi, nv::TXiClientServeur_* AXi,
                           const std::string& ANomTable);
  void InitialiserInfosArticle(nv::TypeInfosArticle& AInfos) override;
  nv::IPtr<nv::IErreur> DeserialiserArticle_(nv::TOctetsNetArticle ANetArticle, void* AXiArticle,
                                             nv::TypeNetCommande ACommande) override;
  nv::IPtr<nv::IErreur> SerialiserArticle_(const void* AXiArticle, nv::TByteDynArray& ANetArticle,
                                           nv::TypeNetCommande ACommande, uint32_t ANumero) override;
};

// Writes "vide:<flag>", "preexistants:<flag>", "exemples:<count>" into the journal it is given.
class TGestionnaireArticlesInitiauxTest : public nv::TGestionnaireArticlesInitiaux {
  NV_CLASSE(TGestionnaireArticlesInitiauxTest, nv::TGestionnaireArticlesInitiaux)
 public:
  explicit TGestionnaireArticlesInitiauxTest(Journal* AJournal) : FJournal(AJournal) {}
  void GererArticleVide(bool AChercherSeulement) override;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) override;
  // Each call raises after noting itself.
  bool Lever = false;

 private:
  Journal* FJournal;
};

// The database formatter of the fixture's files: signature "FX" (0x5846), product PNV_TEST.
class TNetFormatterFixture : public nv::TNetDatabaseFormatter {
  NV_CLASSE(TNetFormatterFixture, nv::TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return 0x5846; }
  static nv::TypeProduitNorvane GetProduitNorvane() { return nv::PNV_TEST; }
};

// Writes and reads with TNetFormatterFixture.
class TListeNetFormatterFixture : public nv::TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterFixture, nv::TListeNetFormatterClass)
 protected:
  void Initialiser() override;
};

// The version the fixture's base is given: "FIXTURE" 1.2.3.4.
nv::TypeVersion VersionFixture();

// The application's information of the tests: product, application and message names "FIXTURE", and
// the version it is given, which the bases take as the program's version.
class TInformationApplicationEssai : public nv::TObjetInterfacable, public virtual nv::IInformationApplication {
  NV_CLASSE(TInformationApplicationEssai, nv::TObjetInterfacable)
 public:
  explicit TInformationApplicationEssai(const nv::TypeVersion& AVersion);
  void GetVersion(nv::TypeVersion& AVersion) override { AVersion = FVersion; }
  std::string GetNomProduit() override { return "FIXTURE"; }
  std::string GetNomApplication() override { return "FIXTURE"; }
  std::string GetNomZyvMessage() override { return "FIXTURE"; }
  std::string NumeroVersionEnChaine(const nv::TypeVersion& AVersion, uint32_t, const std::string&) override;
  std::string GetIDNomProduit() override { return {}; }
  std::string GetIDNomComposant() override { return {}; }
  std::string GetNomLogicielMajFtp() override { return {}; }
  std::string GetMillesime() override { return {}; }
  std::string GetLangueMaj() override { return {}; }

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override;

 private:
  nv::TypeVersion FVersion;
};

// Registers a TInformationApplicationEssai in the extension registry for its lifetime (replacing any
// registered one) and withdraws it when it goes.
struct ApplicationEnregistree {
  explicit ApplicationEnregistree(const nv::TypeVersion& AVersion = VersionFixture());
  ~ApplicationEnregistree();
  ApplicationEnregistree(const ApplicationEnregistree&) = delete;
  ApplicationEnregistree& operator=(const ApplicationEnregistree&) = delete;
  nv::IPtr<TInformationApplicationEssai> FInformation;
};

class TNetBaseFixture : public nv::TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseFixture, nv::TNetBaseMonoFichier)
 public:
  TNetBaseFixture(TBaseXiReseau* ABaseXi, uint32_t ARang = 0, nv::TypeEtatsBase AEtats = {});
  ~TNetBaseFixture() override;

  // The inherited data, then MATIERES and SALLES (the tables of an earlier call are freed).
  void InstancierNetDonnees() override;

  TNetXiMatieres* NetMatieres() const { return FNetMatieres; }
  TNetXiSalles* NetSalles() const { return FNetSalles; }

 private:
  void LibererNetTables(std::vector<nv::TCustomNetDonnee*>& ADonnees);

  TNetXiMatieres* FNetMatieres = nullptr;  // owned
  TNetXiSalles* FNetSalles = nullptr;      // owned
  std::vector<nv::TCustomNetDonnee*> FNetDonnees;
};

// A base of tables and its network base, version VersionFixture(), with the formatter list of the
// fixture; named <ADossier>/fixture.nvb when a folder is given.
struct TBaseReseauFixture {
  explicit TBaseReseauFixture(const std::string& ADossier = std::string(), uint32_t ARang = 0,
                              nv::TypeEtatsBase AEtats = {});
  ~TBaseReseauFixture();
  TBaseReseauFixture(const TBaseReseauFixture&) = delete;
  TBaseReseauFixture& operator=(const TBaseReseauFixture&) = delete;

  TXiMatieresReseau* Matieres() const { return BaseXi->Matieres(); }
  TXiSallesReseau* Salles() const { return BaseXi->Salles(); }
  TNetXiMatieres* NetMatieres() const { return NetBase->NetMatieres(); }
  TNetXiSalles* NetSalles() const { return NetBase->NetSalles(); }

  TBaseXiReseau* BaseXi = nullptr;
  TNetBaseFixture* NetBase = nullptr;
  std::string NomFichier;
};

// Records and their net forms.
TypeMatiereTest Matiere(uint32_t AIdent, const char* ACode, int32_t AGroupe = 0, int32_t AOrdre = 0);
inline TypeSalleTest Salle(uint32_t AIdent, int32_t ACapacite, int32_t AEtage = 0) {
  return TypeSalleTest{AIdent, ACapacite, AEtage};
}
std::string NetMatiere(uint32_t AIdent, const char* ACode, int32_t AGroupe = 0, int32_t AOrdre = 0);
std::string NetSalle(uint32_t AIdent, int32_t ACapacite, int32_t AEtage = 0);
// The marker bytes.
inline std::string MarqueurEcrit() { return "ArTi"; }
inline std::string MarqueurNonEcrit() { return "AnEc"; }

// The automatic-tasks extension of the application with a periodic backup task (the recovery offer
// of a base is made only when one exists).
class TTacheBackupEssai : public nv::TObjetInterfacable, public virtual nv::ITacheBackup {
  NV_CLASSE(TTacheBackupEssai, nv::TObjetInterfacable)
 public:
  TTacheBackupEssai() : nv::TObjetInterfacable(true) {}

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::ITacheBackup>(this, iid, obj) || nv::TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TTachesAutoEssai : public nv::TObjetInterfacable, public virtual nv::ITachesAutoZYV {
  NV_CLASSE(TTachesAutoEssai, nv::TObjetInterfacable)
 public:
  TTachesAutoEssai() : nv::TObjetInterfacable(true) {}
  nv::IPtr<nv::ITacheBackup> GetTachePlanifieeBackup() override {
    return nv::IPtr<nv::ITacheBackup>(nv::Creer<TTacheBackupEssai>());
  }

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::ITachesAutoZYV>(this, iid, obj) ||
           nv::TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv_test_reseau
