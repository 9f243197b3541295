// Test doubles of the users database for the tests of the user-base manager, the connected user and
// the application-state controller: a users table in memory, a user base and a persistent base that keeps
// its users in a small text file opened with the real sharing rules of the base files, the instantiator
// that makes them, and a users-base manager that only gives a base and notes the streams it is handed.
// The enciphering and rights doubles they stand on are the kernel's (kernel/support/identifiants_doubles.h).
//
// The persistent base treats a file without its owner's write permission as read-only (as root would
// otherwise open it for writing anyway). Its failure switches are process-wide and reset by
// `ReinitialiserDoubles`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/base_utilisateurs.h"
#include "app/gestion_base_utilisateurs.h"
#include "core/objet_interfacable.h"
#include "kernel/fichiers_partages.h"
#include "kernel/instanciateur_base.h"

namespace nv::test {

class TTableUtilisateursTest : public TObjetInterfacable, public virtual ITableUtilisateurs {
  NV_CLASSE(TTableUtilisateursTest, TObjetInterfacable)
 public:
  TTableUtilisateursTest() : TObjetInterfacable(true) {}

  // Appends a user (identifier 100 + its number) and answers its number.
  uint32_t Ajouter(const std::string& ALogin, const std::string& AMotDePasse, TypeGenreUtilisateur AGenre);

  uint32_t NombreArticles() override { return static_cast<uint32_t>(Utilisateurs.size()); }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) override;
  uint32_t IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin) override;
  TypeLoginCrypte LoginUtilisateurDIdent(uint32_t AIdent) override;
  uint32_t IdentEnNumero(uint32_t AIdent) override;
  bool TryGet(uint32_t ANumero, TypeUtilisateur& AUtilisateur) override;
  uint32_t NumeroArticleSuperviseur() override { return NumeroSuperviseur; }

  std::vector<TypeUtilisateur> Utilisateurs;
  uint32_t NumeroSuperviseur = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

class TBaseXiUtilisateursTest : public TBaseXiUtilisateurs {
  NV_CLASSE(TBaseXiUtilisateursTest, TBaseXiUtilisateurs)
 public:
  explicit TBaseXiUtilisateursTest(uint32_t ARang);
  void InstancierTables() override {}

  ITableUtilisateurs* TableUtilisateurs() override { return FTable.get(); }
  TTableUtilisateursTest& Table() { return *FTable; }
  void Desynchroniser() override { ++NombreDesynchronisations; }
  void Synchroniser() override { ++NombreSynchronisations; }
  // Appends the users of the other base whose login is not here yet.
  void FusionnerAvec(TBaseXiUtilisateurs* ABase) override;

  int NombreDesynchronisations = 0;
  int NombreSynchronisations = 0;

 private:
  IPtr<TTableUtilisateursTest> FTable;
};

class TNetBaseUtilisateursTest : public TNetBaseUtilisateurs {
  NV_CLASSE(TNetBaseUtilisateursTest, TNetBaseUtilisateurs)
 public:
  TNetBaseUtilisateursTest();
  ~TNetBaseUtilisateursTest() override;

  void AffecterBaseXi(TBaseXi* ABaseXi) override;
  bool GetEstChargee() override { return FFichier != nullptr; }
  bool GetEstModifiee() override { return false; }

  void LireBaseDepuisFichiers(const std::string& ANomFichier,
                              const std::vector<TypeModeOuvertureFichier>& AStrategies) override;
  void CreerBaseAvecFichiers(const std::string& ANomFichier,
                             const std::vector<TypeModeOuvertureFichier>& AStrategies) override;
  std::vector<TypeModeOuvertureFichier> StrategiesParDefaut() override { return {GOF_LectureEcritureExclusive}; }
  void LireBaseDepuisStream(IFormatter* AFormateur) override;
  void SerialiserBase(IFormatter* AFormateur) override;
  void SerialiserDonnees(const std::vector<std::string>& ANoms, IFormatter* AFormateur) override;
  void SerialiserDonneesMemoire(IFormatter* AFormateur, bool APartielle) override;
  void DeserialiserDonneesMemoire(IFormatter* AFormateur) override;
  void EnregistrerUneCopieSous(const std::string& ANomFichier, bool ASupprimerFichiersResiduels) override;
  void EcrireBase() override;
  void FermerBase() override;
  void GererArticlesInitiaux(bool AForcer) override;
  TStream* FluxFichier() override;

  // The text form of the users (what the file holds), and back (raises on a malformed text).
  std::string Texte();
  void LireTexte(const std::string& ATexte);

  int NombreEcritures = 0;
  int NombreGestionsArticlesInitiaux = 0;
  bool DonneesMemoireLues = false;
  bool DonneesMemoirePartielles = false;

  // Process-wide switches.
  static bool AutoriserLectureSeule;
  static bool EchecEcriture;
  static bool EchecCopie;

 private:
  TBaseXiUtilisateursTest* FBase = nullptr;  // not owned
  TFichierReseau* FFichier = nullptr;        // owned
};

class TInstanciateurBaseUtilisateursTest : public TObjetInterfacable, public virtual IInstanciateurBase {
  NV_CLASSE(TInstanciateurBaseUtilisateursTest, TObjetInterfacable)
 public:
  TInstanciateurBaseUtilisateursTest() : TObjetInterfacable(true) {}
  void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
  TNetBase* GetNetBasePubliee() override;

  // Gives a persistent base of the wrong class (to test the typed checks).
  bool MauvaiseClasse = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// A users-base manager that gives the base a test sets (none by default) and streams nothing of it:
// the stream it writes is the text "partielle" or "entiere", and it notes each stream it is given to
// read (with "+base" when the base itself is to be read). It does nothing else. Not counted: it
// lives in the test's scope.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  NV_CLASSE(TGestionBaseUtilisateursEssai, TObjetInterfacable)
 public:
  TGestionBaseUtilisateursEssai() : TObjetInterfacable(false) {}
  TBaseXiUtilisateurs* GetBaseXiUTI() override { return Base; }
  TNetBaseUtilisateurs* GetNetBaseUTI() override { return nullptr; }
  std::string GetNomFichier() override { return ""; }
  void InstancierBases() override {}
  void LibererBases() override {}
  void InstancierBasesTemporaires(TBaseXiUtilisateurs*&, TNetBaseUtilisateurs*&) override {}
  bool OuvrirBase(bool) override { return true; }
  void SerialiserVersFlux(TStream* AStream, bool APartielle) override;
  void DeserialiserDepuisFlux(TStream* AStream, bool ALireBase) override;
  bool RemplacerDepuisFichier(const std::string&) override { return false; }
  bool VerifierEcriture() override { return true; }
  void FusionnerAvec(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }

  TBaseXiUtilisateurs* Base = nullptr;  // not owned
  std::vector<std::string> Lus;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Switches back to their defaults.
void ReinitialiserDoubles();

}  // namespace nv::test
