// Base parameter blocks: the parameter objects of a base (week grid, school year...), the blocks that
// store them inside the base's "PARAMBASE" datum, their backups for transaction rollbacks, the
// factories of the named values a change carries, and the publisher of parameter events.
//
// A parameter object (`TParametresBase`) keeps plain fields. Each setter of a concrete object follows
// one pattern: stop when the value does not change; `CheckInitTransaction` (the block is saved once per
// open transaction level); store; and, unless `GestionLocale`, build the named values with the Make...
// factories and call `NetModifier` with the setter's method identifier. The block
// (`TNetParametresBase`) turns that call into a `TCommandeModificationParametreBase` that the
// transactional base journals and notifies; replaying the command calls the object's
// `TraiterCommandeModification` with the same identifier and values.
//
// The datum "PARAMBASE" itself is declared in parametres_base_donnee.h, kept apart so that the base of
// tables, which includes this header, does not depend on the net data.
//
// Ownership and lifetime: a base of tables owns its parameter objects; the "PARAMBASE" datum owns the
// blocks (its dictionary). A block and its parameter object point at each other without owning: the
// block is the object's persistence from the block's creation until either of them is destroyed (the
// one destroyed first unhooks the other). Parameters handed to `NetModifier` are taken over (given to
// the command, or freed when no command is made). A transaction level owns its backup formatters.
// Threads: the base's thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/dictionnaire_parametres.h"
#include "core/domaine.h"
#include "core/formatter.h"
#include "core/objet_interfacable.h"
#include "core/parametres.h"
#include "kernel/chemins_evenements.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TNetBaseTrans;
class TDictionnaireConvertisseurs;
class TParametresBase;
class TNetParametresBase;

// The name of the datum that holds the blocks and of the transaction information of the blocks.
inline constexpr const char* NomNetDonneeParametresBase = "PARAMBASE";
inline constexpr const char* NomInfosTransParametresBase = "INFOSTRANSPARAMBASE";
// The marker that concrete blocks put among their values to detect a shifted read.
inline constexpr uint32_t CanaryParametresBase = 0xFFEFCDABu;

inline constexpr const char* MsgNomParametresBaseIncorrect = "Nom de paramètres de base incorrect (décalage ?)";
inline constexpr const char* MsgCanaryParametresNonVerifie = "Canary non vérifié (décalage ?)";

// What a parameter object asks of the block that stores it.
struct IPersistanceParametresBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{6E1B4C27-93A5-4D08-B2F6-1C8E5A7D3F90}");
  // Saves the block in every open transaction level that has no backup of it yet.
  virtual void CheckInitTransaction() = 0;
  // Journals and notifies a change; the parameters are taken over.
  virtual void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture) = 0;
  // True when a change stays local (no command): no base, or modifications not saved.
  virtual bool GestionLocale() = 0;
  virtual int32_t GetRangBase() = 0;
  virtual std::string GetNomFichier() = 0;
  virtual bool NetBaseEstChargee() = 0;
};

// The publisher of parameter events. A parameter event's path is "PARAMBASE", the parameter object's
// class name, then, unless the operation is generic, the operation's word followed by the parameter's
// name when one is given. The base's own publisher derives from it.
class TPublisherParametresBase : public TPublisherStd {
  NV_CLASSE(TPublisherParametresBase, TPublisherStd)
 public:
  // Without a parameter object the path is "PARAMBASE" alone (every parameter event).
  static TypeCheminEvenement EvenementParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                                    const std::string& ANomParametre);
  void NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                             const std::string& ANomParametre, void* AArg);
  // Subscribes (AAbonner) or unsubscribes the method on the event's path; the publisher's answer.
  bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                      const TParametresBase* AParametreBase, const std::string& ANomParametre,
                                      TypeOperation AOperation);
};

// A parameter object of a base: plain fields with defaults.
class TParametresBase : public TObjetInterfacable {
  NV_CLASSE(TParametresBase, TObjetInterfacable)
 public:
  // Declares the parameter classes that the commands carry.
  TParametresBase();
  // Unhooks the block that stores this object.
  ~TParametresBase() override;

  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
  IPersistanceParametresBase* PersistanceParametresBase() const { return FPersistanceParametresBase; }
  void SetPersistanceParametresBase(IPersistanceParametresBase* APersistance) {
    FPersistanceParametresBase = APersistance;
  }

  // Declares the meta-information of the eight parameter classes a parameter command carries, under
  // the registry's critical section.
  static void DeclarerClassesParametres();

  // Sets the default values.
  virtual void Initialiser() = 0;
  // Replays a change made by the setter of that identifier with its named values. An object that
  // journals nothing has nothing to replay: nothing here.
  virtual void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres);

  // What the setters use, through the block; without a block: nothing, true, nothing (the
  // parameters are freed).
  void CheckInitTransaction();
  bool GestionLocale();
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture = false);

 private:
  IPersistanceParametresBase* FPersistanceParametresBase = nullptr;  // not owned (the block)
  TPublisherParametresBase* FPublisher = nullptr;                    // not owned
};

// Factories of the named values of a change: a new parameter (owned by the caller) named ANomParametre.
TCustomParametre* MakeBoolean(bool AValeur, const std::string& ANomParametre);
TCustomParametre* MakeInteger(int32_t AValeur, const std::string& ANomParametre);
TCustomParametre* MakeCardinal(uint32_t AValeur, const std::string& ANomParametre);
TCustomParametre* MakeChaine(const std::string& AValeur, const std::string& ANomParametre);
TCustomParametre* MakeReel(double AValeur, const std::string& ANomParametre);
TCustomParametre* MakeDateTime(TDateTime AValeur, const std::string& ANomParametre);
TCustomParametre* MakeInt64(int64_t AValeur, const std::string& ANomParametre);
TCustomParametre* MakeDomaine(const TypeDomaine& AValeur, const std::string& ANomParametre);
// Stores the parameter at position ANombre (growing the array when needed) and adds 1 to ANombre.
void AddParametre(TCustomParametres& AParametres, int32_t& ANombre, TCustomParametre* AParametre);

// One stored block of a base: its name, then (in the concrete blocks) its values and the marker.
class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  NV_CLASSE(TNetParametresBase, TObjetInterfacable)
 public:
  // ANetBase may be nil (a block read or written on its own). Becomes the parameter object's
  // persistence unless the base is a copy that does not own its base of tables.
  TNetParametresBase(TNetBaseTrans* ANetBase, const std::string& ANom, TParametresBase* AParametresBase);
  ~TNetParametresBase() override;

  const std::string& Nom() const { return FNom; }
  TNetBaseTrans* NetBase() const { return FNetBase; }
  TParametresBase* ParametresBase() const { return FParametresBase; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  void SetConvertisseurs(TDictionnaireConvertisseurs* AValeur) { FConvertisseurs = AValeur; }

  // The name at the head of the block; a concrete block calls these first, then moves its values.
  // Lire raises EExceptionLectureFichier when the name read differs (ignoring case) or cannot be read.
  virtual void Lire(IFormatter* AFormatter);
  virtual void Ecrire(IFormatter* AFormatter);

  // The block marker (WriteCardinal). LireCanary raises EExceptionLectureFichier when it is missing
  // or differs.
  static void EcrireCanary(IFormatter* AFormatter);
  static void LireCanary(IFormatter* AFormatter);

  // The transactional base's publisher; nil without base.
  TPublisherParametresBase* GetPublisher() const;

  // IPersistanceParametresBase
  void CheckInitTransaction() override;
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture) override;
  bool GestionLocale() override;
  int32_t GetRangBase() override;
  std::string GetNomFichier() override;
  bool NetBaseEstChargee() override;

  // The parameter object is being destroyed: the block forgets it.
  void OublierParametresBase(TParametresBase* AParametresBase);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  bool EstProprietaireDesParametres() const;

  std::string FNom;
  TNetBaseTrans* FNetBase;                                 // not owned
  TParametresBase* FParametresBase;                        // not owned
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;  // not owned (the base's)
};

// The blocks of a base by name; owns them.
class TDictionnaireNetParametresBase : public TObject {
  NV_CLASSE(TDictionnaireNetParametresBase, TObject)
 public:
  TDictionnaireNetParametresBase() = default;
  ~TDictionnaireNetParametresBase() override;

  // Adds the block under its name; a name already present raises EListError ("Doublons non
  // autorisés") and the block is freed. Nothing for nil.
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
  // The block of that name; nil when none.
  TNetParametresBase* GetParametre(const std::string& ANom) const;
  int32_t Count() const { return static_cast<int32_t>(FBlocs.size()); }

 private:
  std::map<std::string, TNetParametresBase*> FBlocs;  // owned
};

// The blocks' part of one transaction level: the content of each block at its first change within the
// level, read back when the level is rolled back.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  NV_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
 public:
  explicit TInfosRollbackParametresBase(TNetBaseTrans* ANetBase);

  // Saves the block unless this level holds a backup of it already; a failed save leaves no backup.
  void AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase);
  // Each saved block that the base still has reads its backup back.
  void Rollback(ITransactionBase* ATransaction, IBaseTrans* ABase) override;

  bool AUneSauvegarde(const std::string& ANomParametres) const;

 private:
  TNetBaseTrans* FNetBase;  // not owned
  // Created on first use.
  std::unique_ptr<std::map<std::string, IPtr<IBinaryFormatter>>> FAssociationNomParametreStreamBackup;
};

}  // namespace nv
