// The external-file service (`TServiceFichierExterne`) and the external-file configurations of the
// bases (`TConfigurationFichierExterne`, the shared base's `TConfigurationFichierExterneDRV` and its
// factory).
//
// The service changes the files kept beside a base (letter templates, sent letters) and their
// external-file articles together, inside transactions of the base (model/shared/service_cp_fichier_externe.h
// lists the operations). It serves the server's own code only: it registers a local-only proxy (mask
// 0x80000000) on the proxy list it is given.
//
// Paths. A relative path that is empty, absolute, holds "..", a drive or a NUL, or that resolves
// outside its kind's root folder once the links on the way are followed, is refused with
// EArgumentInvalide before anything changes; so is a kind the configuration does not know (except for
// an article added without content, which writes no file: only the path's form is checked). An
// article's file is found as the table finds it (each part ignoring letter case, never outside the
// root). The sweep of obsolete files walks the root without following links: a link is an entry of
// the root, deleted as itself when no article names it.
//
// Pending copies. While the base's save-modifications flag is off, the content a file had before its
// first change since the last save is kept in "_SysTransaction" under the configuration's transaction
// root, in a file named by the article's decimal ident and created exclusively (the oldest content
// stays). A pending copy that the restoration cannot write back (no article of that ident, a refused
// path, a file error) is moved aside into "_SysTransactionEcartes" of the same root and journalled,
// never deleted.
//
// Digests are the table's: 32 upper-case hexadecimal digits of MD5 (model/shared/table_cp_fichier_externe.h).
//
// The configurations: `TConfigurationFichierExterne` owns its kinds (kind -> `TInfosGenreFichierExterne`)
// and calls a per-kind hook before storing each; the shared base's knows kinds 2 (letter templates)
// and 3 (sent letters), each in the sub-folder named by the translation of "RepertoireLettreType" and
// "RepertoireLettreEnvoyee" (a missing or unsafe translation gives "LettresTypes" and
// "LettresEnvoyees") under the root folder its factory was given (the server's data folder; the
// program's folder when none was given), which is also the transaction root.
//
// Ownership: the service is counted and kept alive by its proxy; the table, the control interface and
// the base are borrowed and outlive it. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/fichiers_externes.h"
#include "kernel/controle_base.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "net/services/services_invocables.h"

namespace nv {

inline constexpr const char* NomRepertoireTransaction = "_SysTransaction";
inline constexpr const char* NomRepertoireTransactionEcartes = "_SysTransactionEcartes";
inline constexpr const char* MsgCheminFichierExterneRefuse = "Chemin de fichier externe refusé : %s";
inline constexpr const char* MsgGenreFichierExterneInconnu = "Genre de fichier externe inconnu : %s";
inline constexpr const char* MsgFluxFichierExterneAbsent = "Contenu du fichier externe absent";
// The journal entry of a pending copy moved aside: the copy's name, then where it went and why.
inline constexpr const char* CategorieJournalFichiersExternes = "FichiersExternes";
inline constexpr const char* MsgSauvegardeTransactionEcartee =
    "Copie en attente du fichier externe %s non restaurée, mise de côté";
// The checksum text kept in an article.
inline constexpr size_t TailleMaxChecksumFichierExterne = 65;

class TServiceFichierExterne : public TServicesBaseTransactionnel, public virtual IServiceFichierExterne {
  NV_CLASSE(TServiceFichierExterne, TServicesBaseTransactionnel)
 public:
  // AControleBase may be nil (copies then taken as when the save-modifications flag is off).
  TServiceFichierExterne(TListeProxiesServicesInvocables* AListeProxies, TXiFichierExterne* ATableFichierExterne,
                         IControleBase* AControleBase, TBaseXi* ABaseXi);

  void AjouterFichier(const std::string& ACheminRelatif, uint32_t AGenre, uint32_t& ANumeroCree,
                      TFluxSerialisable* AStream) override;
  void RenommerFichier(uint32_t ANumero, const std::string& ANouveauCheminRelatif) override;
  void EcrireFichier(uint32_t ANumero, TFluxSerialisable* AStream, bool ASansMiseAJourArticle) override;
  void SupprimerFichier(uint32_t ANumero, bool ATolererFichierAbsent) override;
  void AvantEcritureFichier(const std::string& ACheminRelatif, TFluxSerialisable* AStream) override;
  void SupprimerFichiersObsoletes() override;
  bool RenommerFichierPhysique(const std::string& AAncienCheminRelatif, const std::string& ANouveauCheminRelatif,
                               uint32_t AGenre) override;
  bool SupprimerFichierPhysique(uint32_t ANumero) override;
  void ViderInfosFichier(uint32_t ANumero) override;
  void ViderSauvegardesTransaction() override;
  void RestaurerSauvegardesTransaction() override;
  void CreerArticleFichier(const std::string& ACheminRelatif, uint32_t AGenre, uint32_t& ANumeroCree,
                           const std::string& AChecksum, int64_t ATaille) override;
  void AjouterFichierExistant(const std::string& ACheminRelatif, uint32_t AGenre, uint32_t& ANumeroCree,
                              TFluxSerialisable* AStream) override;
  bool MettreAJourInfosFichier(uint32_t ANumero, TFluxSerialisable* AStream) override;

  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }
  // The pending folder (with no trailing delimiter); empty without transaction root.
  std::string RepertoireTransaction();
  // The file on disk of a relative path of a kind; EArgumentInvalide for a refused path or kind.
  std::string CheminSur(uint32_t AGenre, const std::string& ACheminRelatif);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  // The article, else the exception of TResultatBaseArticleInexistant.
  TypeFichierExterne Article(uint32_t ANumero);
  // The article's file on disk; EArgumentInvalide when its path or kind is refused.
  std::string CheminArticle(uint32_t ANumero);
  // The file's content before a change, when the flag is off and the file can be read.
  UniqueObjet<TMemoryStream> PrendreSauvegarde(uint32_t ANumero);
  void ConserverSauvegarde(uint32_t AIdent, TMemoryStream* ASauvegarde);
  // Creates the folders (code 7), then the file, and copies the whole stream into it.
  static void EcrireFichierPhysique(const std::string& AChemin, TStream* AStream);
  void MettreDeCote(const std::string& AFichier, const std::string& ARaison);

  TXiFichierExterne* FTableFichierExterne;  // not owned
  IControleBase* FControleBase;             // not owned
};

class TConfigurationFichierExterne : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  NV_CLASSE(TConfigurationFichierExterne, TObjetInterfacable)
 public:
  explicit TConfigurationFichierExterne(TBaseXi* ABaseXi);

  TInfosGenreFichierExterne* InfosDuGenre(uint32_t AGenre) override;
  TAssociationCardinalObjet* GetAssociationGenreInformations() override { return FAssociationGenreInformations.get(); }
  // Forgets the kinds; a product's configuration adds its own.
  void Initialiser(const std::string& ANomBase) override;
  // None here.
  std::string GetRacineRepertoireTransaction() override { return std::string(); }

  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Called before each kind is stored (nothing here).
  virtual void AvantAjoutGenre(TInfosGenreFichierExterne& AInfos);
  // Stores the kind (the configuration takes it), after the hook.
  void AjouterGenre(TInfosGenreFichierExterne* AInfos);

 private:
  UniqueObjet<TAssociationCardinalObjet> FAssociationGenreInformations;  // owns its values
  TBaseXi* FBaseXi;                                                      // not owned
};

class TConfigurationFichierExterneDRV : public TConfigurationFichierExterne {
  NV_CLASSE(TConfigurationFichierExterneDRV, TConfigurationFichierExterne)
 public:
  // ARepertoireRacine: the root of the kinds and of the pending folder; empty: the program's folder.
  TConfigurationFichierExterneDRV(TBaseXi* ABaseXi, std::string ARepertoireRacine)
      : TConfigurationFichierExterne(ABaseXi), FRacineDonnee(std::move(ARepertoireRacine)) {}

  // Kinds 2 and 3, without options; the base's name is not used.
  void Initialiser(const std::string& ANomBase) override;
  std::string GetRacineRepertoireTransaction() override { return FRepertoireRacineExecutable; }

 private:
  std::string FRacineDonnee;
  std::string FRepertoireRacineExecutable;
};

class TInstanciateurConfigurationFichierExterneDRV : public TInstanciateurConfigurationFichierExterne {
  NV_CLASSE(TInstanciateurConfigurationFichierExterneDRV, TInstanciateurConfigurationFichierExterne)
 public:
  TInstanciateurConfigurationFichierExterneDRV(TBaseXi* ABaseXi, std::string ARepertoireRacine = std::string())
      : TInstanciateurConfigurationFichierExterne(ABaseXi), FRepertoireRacine(std::move(ARepertoireRacine)) {}
  IPtr<IConfigurationFichierExterne> Instancier() override;

 private:
  std::string FRepertoireRacine;
};

}  // namespace nv
