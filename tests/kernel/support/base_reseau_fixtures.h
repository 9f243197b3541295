// The shared fixture of the network base tests: a small base of tables with two client-server tables
// (subjects over the records of xi_fixtures.h, and rooms), their two net tables of a single-file base
// with fixed net records, a manager of initial articles that writes down what it is asked, a
// database formatter class and its list, and `TNetBaseFixture`, a single-file base (control file
// ".nvb") that registers the two tables in a fixed order: "MATIERES" then "SALLES", made copiable by
// `TNetBaseCopiable`; `TBaseReseau`, the holder of a base of tables and its network base of any of
// these classes (`TBaseReseauFixture` for the plain pair), and a base of tables with one parameter
// object. The application information of the tests and its guard are the core's
// (core/support/application_essai.h), named here too.
//
// Net records (little-endian, packed, each behind its 4-byte marker in a "DATA" block):
//   subject (20 bytes): ident (Cardinal), code (8 bytes, ANSI, zero-padded), group (Integer),
//                       order (Integer). A code longer than 8 bytes cannot be converted.
//   room    (12 bytes): ident (Cardinal), capacity (Integer), floor (Integer). A negative capacity
//                       read back drops the article (TErreurAbandonLectureArticle).
//
// Ownership: `TBaseReseau` owns the base of tables and the network base and frees the network
// base first; the network base owns the net tables it creates (freed when it rebuilds them and when it
// goes). Threads: one thread.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "kernel/base_xi.h"
#include "kernel/formatters_net.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_donnees.h"
#include "kernel/support/parametres_base_fixtures.h"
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

  // The articles of a load read in series (else one by one).
  bool LectureEnSerie() const override { return EnSerie; }
  bool AvecApresChargement() const override { return ApresChargement; }

  Journal Appels;
  bool ExceptionAvantSuppression = false;
  bool EnSerie = false;
  bool ApresChargement = true;  // what the table says of its after-load work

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

  // The stored floor read as the ident of a room of this same table (0: none), which becomes its
  // number: a reading that looks into its own table (through VoirTableChargee). A floor that no room
  // has is the record's error "SALLES - Étage <ident> inconnu" and reads as 0.
  bool EtageEstUneSalle = false;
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

// The version the fixture's base is given, and the application's information of the tests.
using nv::test::ApplicationEnregistree;
using nv::test::TInformationApplicationEssai;
using nv::test::VersionFixture;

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

// The fixture's network base TNet made copiable: its copies (save-as and copies of the base need
// them) are of its own class. TNet is built from (base of tables, rank, states), as TNetBaseFixture is.
template <class TNet>
class TNetBaseCopiable : public TNet {
  NV_CLASSE(TNetBaseCopiable, TNet)
 public:
  using TNet::TNet;
  nv::TNetBase* NouvelleInstance(uint32_t AIBase, nv::TBaseXi* ABaseXi, nv::TypeEtatsBase AEtatsBase,
                                 nv::TBinaryFormatterClass, nv::IPersonnalisationNetBase*, nv::TMulticastEventsManager*,
                                 nv::TNetControleBaseClass, nv::TSessionDeTravailClass) override {
    // varies: the kernel hands the base it made as any base
    return nv::Creer<TNetBaseCopiable>(dynamic_cast<TBaseXiReseau*>(ABaseXi), AIBase, AEtatsBase);
  }
};

// The fixture's base of tables with one parameter object (TParametresEssai, block "ESSAI" of a base
// whose datum NouvelleDonneeParametresEssai makes).
class TBaseXiParametresReseau : public TBaseXiReseau {
  NV_CLASSE(TBaseXiParametresReseau, TBaseXiReseau)
 public:
  using TBaseXiReseau::TBaseXiReseau;
  nv::test::TParametresEssai* Parametres() const {
    return static_cast<nv::test::TParametresEssai*>(ParametresBaseDIndice(0));
  }

 protected:
  void InstancierParametresBase() override;
};

// A base of tables of class TXi and its network base of class TNet, version VersionFixture(), with
// the formatter list of the fixture; named <ADossier>/fixture.nvb when a folder is given, or as
// Nommer says. TNet is built from (TXi*, rank, states), as TNetBaseFixture is. The network base is
// freed first.
template <class TNet = TNetBaseFixture, class TXi = TBaseXiReseau>
struct TBaseReseau {
  explicit TBaseReseau(const std::string& ADossier = std::string(), uint32_t ARang = 0, nv::TypeEtatsBase AEtats = {})
      : BaseXi(nv::Creer<TXi>(ARang)), NetBase(nv::Creer<TNet>(BaseXi, ARang, AEtats)) {
    NetBase->AffecterListeNetFormatterClass(nv::Creer<TListeNetFormatterFixture>());
    NetBase->SetVersion(VersionFixture(), false);
    if (!ADossier.empty()) Nommer(ADossier + "/fixture.nvb");
  }
  ~TBaseReseau() {
    nv::Liberer(NetBase);
    nv::Liberer(BaseXi);
  }
  TBaseReseau(const TBaseReseau&) = delete;
  TBaseReseau& operator=(const TBaseReseau&) = delete;

  void Nommer(const std::string& ANomFichier) {
    NomFichier = ANomFichier;
    NetBase->SetNomBase(NomFichier);
  }

  TXiMatieresReseau* Matieres() const { return BaseXi->Matieres(); }
  TXiSallesReseau* Salles() const { return BaseXi->Salles(); }
  TNetXiMatieres* NetMatieres() const { return NetBase->NetMatieres(); }
  TNetXiSalles* NetSalles() const { return NetBase->NetSalles(); }

  TXi* BaseXi = nullptr;
  TNet* NetBase = nullptr;
  std::string NomFichier;
};

using TBaseReseauFixture = TBaseReseau<>;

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
  void ConserveBackup() override {}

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
  void DesactiveTachesAuto() override {}
  void ChargerParametresPourTachesAuto(bool) override {}
  void EnregistrerAbonnements(nv::TBaseXi*) override {}

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::ITachesAutoZYV>(this, iid, obj) ||
           nv::TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace nv_test_reseau
