// The users-profiles file (".profils"): the four net tables of the users base, its control file, its
// formatters (the current one and the reader of the older format) and the creation of the net tables
// that the instantiator gives every users base.
//
// File (current format, signature 341): the kernel's database file (docs/formats/fichier_base.md) -
// 276-byte header whose application name must be the base's product (else "Fichier profils avec mauvais
// nom de produit"), the 4-byte base header, an empty "PARAM" block, then the "DATA" blocks
// "ProfilServeur", "Utilisateur", "GroupeUtilisateurs", "AffectationUtilisateur", each article behind
// the marker "ArTi". Articles (Cardinal/Integer 4 bytes, Boolean 1 byte, string = Integer length then
// UTF-8 bytes, enumerations as Cardinals, byte arrays as Integer count then bytes):
//   ProfilServeur: Ident; Nom, PortTcpEcoute, BaseAssociee, PosteHote; the IPv4 address of AdresseHote
//     (Integer, network order); twenty reserved Integers (0 written, ignored); Iconifier;
//     DemarrerEnService.
//   Utilisateur: Ident; GenreUtilisateur; NomUtilisateur; the login as 136 upper-case hexadecimal
//     digits, the password as 56; MDPModifiable; AdminPotentiel; Email; IdentifiantLDAP.
//   GroupeUtilisateurs: Ident; Nom; Autorisations; Droits; DeconnexionAuto; DelaiDeconnexion.
//   AffectationUtilisateur: 16 raw bytes: Ident, profile ident, user ident, group ident.
// The volatile fields (Charge, EnService, HeureActivation, Synchronise) are never stored. A reference
// that designates no article is written and read as 0 with a conversion error in the operation's list.
//
// Writing: the file is written whole (a new file forced to disk and renamed over the old one) after
// every committed change of the four tables - once per outermost commit, never inside a transaction,
// never while the base loads; a failed rewrite fails the change's commit. Nothing is appended.
//
// Net records (what the kernel's commands carry) are this module's own byte form of the stored record:
// the strings as Cardinal length and UTF-8 bytes, the login and password as their 68 and 28 bytes.
//
// Threads: the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/net_base_utilisateurs.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "users/base_utilisateurs_ancienne.h"
#include "users/tables_utilisateurs.h"

namespace nv {

inline constexpr uint16_t SignatureFichierProfils = 341;
inline constexpr const char* SuffixeFichierProfils = ".profils";
inline constexpr const char* MsgMauvaisNomDeProduit = "Fichier profils avec mauvais nom de produit";
inline constexpr int32_t NombreReservesProfilStocke = 20;

// A change made through a net table of a base on its file (TNetBaseProfils) outside any transaction
// runs in a transaction of its own, so that the file is rewritten before the change is committed in
// memory and a failed rewrite undoes it (raised); inside a transaction, or with nothing to write, it
// runs as it is. A refusal (an error answered) changes nothing.
IPtr<IErreur> ChangementEnTransaction(TNetBase* ABase, const std::function<IPtr<IErreur>()>& AChangement);

// The typed operations over the kernel's untyped ones for the records T of a table; its changes
// through the net layer go through ChangementEnTransaction.
template <class T>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
 public:
  using TypeArticle = T;
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;

  IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle ANetArticle, void* AXiArticle, TypeNetCommande) override {
    T article{};
    IPtr<IErreur> erreur;
    DeserialiserArticle(ANetArticle, AXiArticle ? *static_cast<T*>(AXiArticle) : article, erreur);
    return erreur;
  }
  IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle, TypeNetCommande,
                                   uint32_t) override {
    IPtr<IErreur> erreur;
    ANetArticle.clear();
    SerialiserArticle(*static_cast<const T*>(AXiArticle), ANetArticle, erreur);
    return erreur;
  }
  TOctetsNetArticle LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon) override {
    if (FInfosArticle.TailleNetArticlePersistanteFixe)
      return TNetXiBaseUtilisateurs::LireNetArticle_(AFormatter, ATampon);
    ATampon.clear();
    LireNetArticle(AFormatter, ATampon);
    return ATampon;
  }
  void EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override {
    if (FInfosArticle.TailleNetArticlePersistanteFixe)
      return TNetXiBaseUtilisateurs::EcrireNetArticle_(AFormatter, ANetArticle);
    EcrireNetArticle(AFormatter, ANetArticle);
  }
  IPtr<IErreur> CreerArticle(void* AContenu, uint32_t& ANumeroCree) override {
    return ChangementEnTransaction(NetBase(),
                                   [&] { return TNetXiBaseUtilisateurs::CreerArticle(AContenu, ANumeroCree); });
  }
  IPtr<IErreur> ModifierArticle(uint32_t ANumero, void* AContenu) override {
    return ChangementEnTransaction(NetBase(),
                                   [&] { return TNetXiBaseUtilisateurs::ModifierArticle(ANumero, AContenu); });
  }
  IPtr<IErreur> DetruireArticle(uint32_t ANumero) override {
    return ChangementEnTransaction(NetBase(), [&] { return TNetXiBaseUtilisateurs::DetruireArticle(ANumero); });
  }

 protected:
  virtual void DeserialiserArticle(TOctetsNetArticle ANetArticle, T& AArticle, IPtr<IErreur>& AErreur) = 0;
  virtual void SerialiserArticle(const T& AArticle, TByteDynArray& ANetArticle, IPtr<IErreur>& AErreur) = 0;
  // The file's fields into the net record, and back (tables whose records hold strings).
  virtual void LireNetArticle(IFormatter*, TByteDynArray&) {}
  virtual void EcrireNetArticle(IFormatter*, const TByteDynArray&) {}
};

class TNetProfilServeur : public TNetXiBaseUtilisateursType<TypeProfilServeur> {
  NV_CLASSE(TNetProfilServeur, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // Per profile, in the order of the article numbers: Ident, Charge, EnService, two reserved Booleans,
  // 47 reserved Integers, HeureActivation.
  void SerialiserDonneesMemoire(IFormatter* AFormatter) override;
  // The entries are all read before any profile changes; an unknown ident is skipped.
  void DeserialiserDonneesMemoire(IFormatter* AFormatter) override;

 protected:
  void DeserialiserArticle(TOctetsNetArticle ANetArticle, TypeProfilServeur& AArticle, IPtr<IErreur>& AErreur) override;
  void SerialiserArticle(const TypeProfilServeur& AArticle, TByteDynArray& ANetArticle,
                         IPtr<IErreur>& AErreur) override;
  void LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANetArticle) override;
  void EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override;
};

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur> {
  NV_CLASSE(TNetUtilisateur, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;

 protected:
  void DeserialiserArticle(TOctetsNetArticle ANetArticle, TypeUtilisateur& AArticle, IPtr<IErreur>& AErreur) override;
  void SerialiserArticle(const TypeUtilisateur& AArticle, TByteDynArray& ANetArticle, IPtr<IErreur>& AErreur) override;
  // A login or password whose text is not exact upper-case hexadecimal raises EConvertError.
  void LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANetArticle) override;
  void EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override;
};

class TNetGroupeUtilisateurs : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs> {
  NV_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;

 protected:
  // After a file earlier than the write version (four numbers), the hooks adapt the rights.
  void DeserialiserArticle(TOctetsNetArticle ANetArticle, TypeGroupeUtilisateurs& AArticle,
                           IPtr<IErreur>& AErreur) override;
  void SerialiserArticle(const TypeGroupeUtilisateurs& AArticle, TByteDynArray& ANetArticle,
                         IPtr<IErreur>& AErreur) override;
  void LireNetArticle(IFormatter* AFormatter, TByteDynArray& ANetArticle) override;
  void EcrireNetArticle(IFormatter* AFormatter, const TByteDynArray& ANetArticle) override;
};

class TNetAffectationUtilisateur : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur> {
  NV_CLASSE(TNetAffectationUtilisateur, TNetXiBaseUtilisateurs)
 public:
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // 16 raw bytes, written and read by the kernel.
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;

 protected:
  void DeserialiserArticle(TOctetsNetArticle ANetArticle, TypeAffectationUtilisateur& AArticle,
                           IPtr<IErreur>& AErreur) override;
  void SerialiserArticle(const TypeAffectationUtilisateur& AArticle, TByteDynArray& ANetArticle,
                         IPtr<IErreur>& AErreur) override;
};

// The data of the file, each added to its base (the users base) with its stored name and set in the
// base's typed member; the users base's manifest (src/bases) gives each its place in the file.
struct TInstanciateurProfilServeur {
  static constexpr const char* NomStocke = "ProfilServeur";
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};
struct TInstanciateurUtilisateur {
  static constexpr const char* NomStocke = "Utilisateur";
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};
struct TInstanciateurGroupeUtilisateurs {
  static constexpr const char* NomStocke = "GroupeUtilisateurs";
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};
struct TInstanciateurAffectationUtilisateur {
  static constexpr const char* NomStocke = "AffectationUtilisateur";
  static TNetXi* Instancier(TNetBaseMonoFichier* ABase);
};
// The net tables in the order of the file's blocks, from the registered assembly
// (assemblage_utilisateurs.h): the base's TInstanciationNetTables.
void InstancierNetTablesUtilisateurs(TNetBaseUtilisateurs& ABase);

// The control file: suffix ".profils", the parameters in the same file; each committed change
// rewrites the whole file in place of a journal append.
class TNetControleBaseUtilisateurs : public TNetControleBase {
  NV_CLASSE(TNetControleBaseUtilisateurs, TNetControleBase)
 public:
  TNetControleBaseUtilisateurs(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass);
  // Rewrites the file, unless the commit's transaction wrote it already (EcrireAvantCommit).
  void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) override;
  // Whether a committed change is to be written now: the file open, saving on, changes allowed, the
  // base neither being read nor being written.
  bool EcritureAttendue();
  // Rewrites the file before the memory commits (raises on failure), so that the commit's own write
  // is skipped until TerminerCommit.
  void EcrireAvantCommit();
  void TerminerCommit() { FEcritAvantCommit = false; }

 private:
  bool FEcritAvantCommit = false;
};

// The users base on its ".profils" file: its outermost transaction rewrites the file before its
// changes are committed in memory, so that a failed rewrite rolls them back (the call fails with
// memory and file agreeing). The services of the users base make each change in a transaction; a
// change through a net table outside any opens its own (ChangementEnTransaction).
class TNetBaseProfils : public TNetBaseUtilisateurs {
  NV_CLASSE(TNetBaseProfils, TNetBaseUtilisateurs)
 public:
  using TNetBaseUtilisateurs::TNetBaseUtilisateurs;

 protected:
  TNetTransaction* InstancierTransaction(bool APourSimulation) override;
};

class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  NV_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t SignatureFichier() { return SignatureFichierProfils; }
  static TypeProduitNorvane GetProduitNorvane() { return PNV_BASEUTILISATEUR; }
  // The kernel's header and parameters, then the product check.
  void LireEntete(IPtr<IErreur>& AErreur) override;
};

// Reads a file of the older format (every signature but 341) through TLecteurAncienneBaseUtilisateurs,
// one block per datum; it never writes.
class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
  NV_CLASSE(TNetFormatterBaseUtilisateursAncienne, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  ~TNetFormatterBaseUtilisateursAncienne() override;

  static TypeProduitNorvane GetProduitNorvane() { return PNV_BASEUTILISATEUR; }
  static bool EstConcerneEnLecture(const TNetFormatterClass*, uint16_t ASignature, const std::string&, IFormatter*) {
    return ASignature != SignatureFichierProfils;
  }
  void LireEntete(IPtr<IErreur>& AErreur) override;
  bool EstBlocDonnee() override;
  void LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
  // 1.0.0.0, the users-base product.
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) override;

 private:
  std::unique_ptr<TLecteurAncienneBaseUtilisateurs> FLecteur;
};

// Writes with TNetFormatterBaseUtilisateurs; reads with it, then with the older format's reader.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)
 protected:
  void Initialiser() override;
};

}  // namespace nv
