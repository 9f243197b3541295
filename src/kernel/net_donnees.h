// Net data and net tables: the stored side of a network base.
//
// A network base stores its content as named net data (`TCustomNetDonnee`), each written whole as one
// "DATA" block of a base file (and sent whole to a client loading the base). Most are net tables
// (`TNetXi`): the stored side of one in-memory client-server table. A net table converts each article
// between its in-memory record and a fixed-size net record (`SerialiserArticle_` /
// `DeserialiserArticle_`, given by the concrete tables), writes and reads every article behind a
// marker ("ArTi" for a written article, "AnEc" for one whose conversion failed), routes every change
// of an article through itself so that the change becomes a modification command, and replays the
// commands of the journal or of the server (`TraiterCommandeModification`).
//
// Ownership: a datum belongs to its network base (never to the commands or files that name it) and
// lives as long as the base; `OnDelete` tells its watchers when it goes. A net table does not own its
// in-memory table nor the base of tables; while it lives (and unless its base is a copy that does not
// own the tables) it is the table's persistence interface. The converters are the base's.
// Invariants: the net buffer always holds `TailleNetArticle` bytes; the ident counter of a table
// covers every ident loaded, read from the table header or given to a new article.
// Threads: the base's thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/associations.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/evenements.h"
#include "core/formatter.h"
#include "core/listes.h"
#include "core/objet_serialisable.h"
#include "core/type_version.h"
#include "kernel/net_base.h"
#include "kernel/rejeu_net_table.h"

namespace nv {

class TBaseXi;
class TBinaryFormatter;
class TXiClientServeur_;
class TDictionnaireConvertisseurs;
class TCommandeModification;
class TCommandeModificationArticle;
struct ISessionDeTravail;

// The kind of change of an article: creation, modification, deletion (one byte in memory; the
// commands carry it as an Integer).
enum class TypeNetCommande : uint8_t { C = 0, M = 1, S = 2 };

// Bytes of a net record.
using TByteDynArray = std::vector<uint8_t>;
// The bytes of one net record where they lie (a table's buffer, or in place in the bytes of a file
// being read), valid as long as those bytes do not change.
using TOctetsNetArticle = std::span<const uint8_t>;

// The markers written before each stored article (little-endian "ArTi" and "AnEc").
inline constexpr uint32_t CanaryArticleEcrit = 0x69547241;
inline constexpr uint32_t CanaryArticleNonEcrit = 0x63456E41;

inline constexpr const char* MsgErreurLectureNetArticle = "%s : Erreur lecture article";
inline constexpr const char* MsgErreurEcritureNetArticle = "%s : Erreur écriture article";
inline constexpr const char* MsgErreurSerialisationNetDonnee = "Erreur de sérialisation NetDonnee %s";
inline constexpr const char* MsgErreurDeserialisationNetDonnee = "Erreur de désérialisation NetDonnee %s";
inline constexpr const char* MsgErreurEcritureEntete = "%s : Erreur écriture entête";
inline constexpr const char* MsgErreurLectureEntete = "%s : Erreur lecture entête";
inline constexpr const char* MsgErreurEcritureDonneesTable = "Erreur écriture données de la table %s";
inline constexpr const char* MsgDemandeEcritureArticleInexistant = "Demande écriture article inexistant";
inline constexpr const char* MsgExceptionEgal = "Exception = ";
inline constexpr const char* MsgNombreArticlesDifferent = "%s : nombre d'articles écrits différent de l'entête";
inline constexpr const char* MsgLireDonneeErreurChargement = "LireDonnee %s : Erreur chargement";
inline constexpr const char* MsgCanaryNonVerifie = "%s - Canary article non vérifié (décalage ?)";
inline constexpr const char* MsgArticleNonEcrit = "%s - Article non écrit";
inline constexpr const char* MsgLireArticleErreurConvertion = "LireArticle %s : Erreur de convertion";
inline constexpr const char* MsgLireArticleIdentNul = "LireArticle %s : Ident = 0";
inline constexpr const char* MsgLireArticleDesynchronisation = "LireArticle %s : Désynchronisation compteur ident";
inline constexpr const char* MsgLireArticleWarning = "LireArticle %s : warning lecture";
inline constexpr const char* MsgLireArticleErreurCreation = "LireArticle %s : Erreur de création";
inline constexpr const char* MsgArticleInexistantTable = "Article inexistant %s (%s)";
inline constexpr const char* MsgErreurConversionDeserialisation = "Erreur conversion déserialisation %s (%s)";
inline constexpr const char* MsgErreurConversionSerialisation = "Erreur conversion sérialisation %s";
inline constexpr const char* MsgImpossibleCreerArticle = "Impossible de créer un article (%s) - Erreur = %d";
inline constexpr const char* MsgImpossibleModifierArticle = "Impossible de modifier unarticle (%s) - Erreur = %d";
// The event-journal entry of an initial-articles manager that failed (the datum's name; the detail is
// the failure's message), and the detail of a failure that carries no message.
inline constexpr const char* MsgArticlesInitiauxEnEchec = "Articles initiaux de %s non gérés";
inline constexpr const char* MsgExceptionInconnue = "exception inconnue";
inline constexpr const char* MsgImpossibleSupprimerArticle = "Impossible de supprimer un article (%s) - Erreur = %d";

// Partial sending: only the articles whose idents were added are written.
struct IEnvoiPartiel : virtual IInterface {
  static constexpr TGUID IID = Guid("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void ActiverEnvoiPartiel() = 0;
  virtual void DesactiverEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

class TCustomNetDonnee;
// The event raised when a datum goes.
struct TOnDeleteCustomNetDonnee {
  using Signature = void(TCustomNetDonnee* ADonnee);
};

class TCustomNetDonnee : public TObjetSerialisable, public virtual IEnvoiPartiel {
  NV_CLASSE(TCustomNetDonnee, TObjetSerialisable)
 public:
  TCustomNetDonnee(TNetBase* ANetBase, const std::string& ANomDonnee);
  // Tells the watchers first, then frees the event.
  ~TCustomNetDonnee() override;

  TMulticastEvent<TOnDeleteCustomNetDonnee>* OnDelete() const { return FOnDelete; }
  bool EnvoiPartiel() const { return FEnvoiPartiel; }
  const std::string& NomDonnee() const { return FNomDonnee; }
  int32_t IndiceRangement() const { return FIndiceRangement; }
  void SetIndiceRangement(int32_t AValeur) { FIndiceRangement = AValeur; }
  TObject* NetClient() const { return FNetClient; }
  void SetNetClient(TObject* AValeur) { FNetClient = AValeur; }
  TNetBase* NetBase() const { return FNetBase; }
  IInfosNetBase* InfosNetBase() const { return FInfosNetBase; }
  const TypeVersion& VersionCreation() const { return FVersionCreation; }
  void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
  // The datum belongs to that base.
  bool VerifierBase(TNetBase* ANetBase) const { return ANetBase != nullptr && ANetBase == FNetBase; }

  // IEnvoiPartiel: a new value is stored, then switched on or off.
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  void SetEnvoiPartiel(bool AValeur) override;
  void ActiverEnvoiPartiel() override {}
  void DesactiverEnvoiPartiel() override {}

  virtual void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void FaireAvantEcritureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresEcritureDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  // Free hooks around a treatment of the datum (no caller here).
  virtual void FaireAvantTraitementDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void FaireApresTraitementDonnee(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  // Replays a modification command that names this datum; the error of the replay, nil when none.
  virtual IPtr<IErreur> TraiterCommandeModification(TObject* /*ACommande*/) { return nullptr; }

  // Before-hook, header, data, after-hook; the errors are gathered and raised together
  // (EExceptionSerializationNetDonnee / EExceptionDeserializationNetDonnee). No temporary flag.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TMulticastEvent<TOnDeleteCustomNetDonnee>* FOnDelete;  // owned
  bool FEnvoiPartiel = false;
  std::string FNomDonnee;
  int32_t FIndiceRangement = 0;
  TObject* FNetClient = nullptr;  // not owned
  TNetBase* FNetBase;             // not owned
  IInfosNetBase* FInfosNetBase;   // the base itself, not counted
  TypeVersion FVersionCreation{};
};

// How a table's net record is stored.
struct TypeInfosArticle {
  int32_t TailleNetArticle = 0;
  // Written and read as exactly TailleNetArticle raw bytes.
  bool TailleNetArticlePersistanteFixe = true;
  // Holds managed values to finalise before the buffer is reused.
  bool NetArticleAvecFinalisation = false;
  // Each stored article is preceded by a marker (set by the concrete table from the version read).
  bool GestionCanaryArticle = false;
  // The stored record is the in-memory record, byte for byte: TailleNetArticle bytes, the size of the
  // table's record, which holds no managed value, and DeserialiserArticle_ does nothing but copy them.
  // A load then copies the stored articles of a series into their new records itself, and the replay of
  // a modification while the base loads copies the stored record over the article's, neither asking
  // DeserialiserArticle_; the ident is read at the table's ident offset (IdentArticle_ as TNetXi
  // answers it) and only a record whose first byte is 0xFF is asked of EstNetArticleVide.
  bool NetArticleEstLeRecord = false;
};

// The empty base of the information a table keeps across a change of net data.
class TInfoCustomNetTable : public TObject {
  NV_CLASSE(TInfoCustomNetTable, TObject)
};

// The articles every base of a table must hold.
struct IGestionnaireArticlesInitiaux : virtual IInterface {
  static constexpr TGUID IID = Guid("{3E6B1C84-5D2A-4F97-8B13-C0A7E9D45F62}");
  virtual void GererArticleVide(bool AChercherSeulement) = 0;
  virtual void GererArticlesPreExistants(bool AChercherSeulement) = 0;
  virtual void GererArticlesExemples(uint32_t ANombreArticlesInitiaux) = 0;
};

// Does nothing; the concrete managers fill the three operations. Dies at its last release.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  NV_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
 public:
  TGestionnaireArticlesInitiaux() : TObjetInterfacable(true) {}
  void GererArticleVide(bool /*AChercherSeulement*/) override {}
  void GererArticlesPreExistants(bool /*AChercherSeulement*/) override {}
  void GererArticlesExemples(uint32_t /*ANombreArticlesInitiaux*/) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

class TCustomNetTable : public TCustomNetDonnee {
  NV_CLASSE(TCustomNetTable, TCustomNetDonnee)
 public:
  TCustomNetTable(TNetBase* ANetBase, const std::string& ANomTable);
  // Asks the concrete table for its article information, then sizes the buffer.
  void AfterConstruction() override;

  int32_t TailleNetArticle() const { return FInfosArticle.TailleNetArticle; }
  const TypeInfosArticle& InfosArticle() const { return FInfosArticle; }
  TypeInfosArticle& InfosArticleModifiables() { return FInfosArticle; }
  TByteDynArray& BufferNetArticle() { return FBufferNetArticle; }
  void SetGestionnaireArticlesInitiaux(IGestionnaireArticlesInitiaux* AGestionnaire) {
    FGestionnaireArticlesInitiaux = AGestionnaire;
  }

  virtual void InitialiserInfosArticle(TypeInfosArticle& AInfos) = 0;
  virtual void AvantAppliquerNetArticle(TypeNetCommande /*ACommande*/, uint32_t /*ANumero*/) {}
  virtual void ApresAppliquerNetArticle(TypeNetCommande /*ACommande*/, uint32_t /*ANumero*/) {}
  // A free hook (no caller here).
  virtual void FaireSurTable(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void SauverInfosDans(TInfoCustomNetTable* /*AInfos*/) {}
  virtual void RestaurerInfosDepuis(TInfoCustomNetTable* /*AInfos*/) {}
  // A new information object (owned by the caller); nil when the table keeps none.
  virtual TInfoCustomNetTable* CreerInfos() { return nullptr; }
  virtual uint32_t GetNombreArticles() = 0;
  virtual void NotifierEntreeEtatBase(TypeEtatBase /*AEtatBase*/) {}
  virtual void NotifierSortieEtatBase(TypeEtatBase /*AEtatBase*/) {}
  // Net record -> in-memory record. A net table without in-memory table is given a nil AXiArticle:
  // the stored article is converted (into other tables, or not at all) and no article is created.
  virtual IPtr<IErreur> DeserialiserArticle_(TOctetsNetArticle ANetArticle, void* AXiArticle,
                                             TypeNetCommande ACommande) = 0;
  // In-memory record -> net record (TailleNetArticle bytes).
  virtual IPtr<IErreur> SerialiserArticle_(const void* AXiArticle, TByteDynArray& ANetArticle,
                                           TypeNetCommande ACommande, uint32_t ANumero) = 0;
  virtual void ConfigurationSurCreationBase() {}
  virtual void SauverArticleCourant() {}
  virtual void RestaurerArticleCourant() {}
  virtual IPtr<IErreur> OuvrirTable() = 0;
  virtual IPtr<IErreur> FermerTable() = 0;
  virtual IPtr<IErreur> FaireApresChargementArticle(const uint8_t* /*ANetBuffer*/, uint32_t /*ANumero*/,
                                                    const void* /*AArticle*/) {
    return nullptr;
  }

  // After the datum's own hook and without error: the initial articles (only searched when loading
  // from a stream or for a base of rank other than 0).
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override;
  // Nothing without a manager. A manager's failure does not stop the base: it is written to the event
  // journals ("Base", anomaly, MsgArticlesInitiauxEnEchec with the failure's message), and the later
  // steps of that manager do not run.
  void GererArticlesInitiaux(bool AChercherSeulement);
  void SauverInfos(TAssociationStringObject* AInfos);
  void RestaurerInfos(TAssociationStringObject* AInfos);

 protected:
  TypeInfosArticle FInfosArticle;
  IPtr<IErreur> FErreur;
  TByteDynArray FBufferNetArticle;
  IPtr<IGestionnaireArticlesInitiaux> FGestionnaireArticlesInitiaux;
};

// The persistence interface that a client-server table keeps (see IXiPersistanceCS).
struct IPersistanceXi : virtual IInterface {
  static constexpr TGUID IID = Guid("{B7D40E29-6A1C-4E58-93F2-1C8E5A06D7B3}");
  // Each raises the error result as an exception.
  virtual uint32_t NetCreerArticle(void* AContenu) = 0;
  virtual void NetModifierArticle(uint32_t ANumero, void* AContenu) = 0;
  virtual void NetDetruireArticle(uint32_t ANumero) = 0;
  virtual void GererArticlesInitiaux(bool AChercherSeulement) = 0;
  virtual std::string GetNomDonnee() = 0;
};

class TNetXi;
// Told of each article created while a block is read: the table, the new number and the stream
// position where the stored article starts.
struct IGestionCleEtrangereALaPosition : virtual IInterface {
  static constexpr TGUID IID = Guid("{E1F8C3A6-2B7D-4D05-A94E-7F3B1D6C8A20}");
  virtual void AjouterArticleALaPosition(TNetXi* ANetXi, uint32_t ANumero, int64_t APosition) = 0;
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi {
  NV_CLASSE(TNetXi, TCustomNetTable)
 public:
  TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable);
  ~TNetXi() override;

  TXiClientServeur_* XiObj() const { return FXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  void SetConvertisseurs(TDictionnaireConvertisseurs* AValeur) { FConvertisseurs = AValeur; }
  void SetGestionCleEtrangereALaPosition(IGestionCleEtrangereALaPosition* AValeur) {
    FGestionCleEtrangereALaPosition = AValeur;
  }
  int32_t NbArticles() const { return FNbArticles; }
  void SetNbArticles(int32_t AValeur) { FNbArticles = AValeur; }

  // IPersistanceXi.
  uint32_t NetCreerArticle(void* AContenu) override;
  void NetModifierArticle(uint32_t ANumero, void* AContenu) override;
  void NetDetruireArticle(uint32_t ANumero) override;
  void GererArticlesInitiaux(bool AChercherSeulement) override {
    TCustomNetTable::GererArticlesInitiaux(AChercherSeulement);
  }
  std::string GetNomDonnee() override { return NomDonnee(); }

  // True when every byte is 0xFF (an empty slot of a stored table).
  virtual bool EstNetArticleVide(TOctetsNetArticle ANetArticle);
  virtual void AbandonnerArticle(const void* /*AContenu*/) {}
  virtual void FinaliserNetArticle(TByteDynArray& /*ANetArticle*/) {}
  virtual void FaireAvantNetModificationArticle(TypeNetCommande /*ACommande*/, uint32_t /*ANumero*/,
                                                const void* /*AContenu*/) {}
  virtual void FaireApresNetModificationArticle(TypeNetCommande /*ACommande*/, uint32_t /*ANumero*/) {}
  virtual bool SignalerDesynchronisationIdent() { return false; }
  // Whether a load may read this table's articles in series: several records read and converted
  // before they enter the table together (and FaireApresChargementArticle called for each once its
  // series is in). Only for a table whose reading of a record looks into the table itself (a reference
  // to an article of the same table, a hook that searches it) through VoirTableChargee alone, and
  // whose after-load work may wait for the rest of its series; off by default.
  virtual bool LectureEnSerie() const { return false; }
  // A conversion about to look into this table calls this first. While articles read before it in
  // the series under way are not in the table yet, the series ends before the article being converted:
  // that article is read again, first of the next series, once they are in, and so sees the table as a
  // reading one by one would, the earlier articles of its run included. Nothing outside a series.
  void VoirTableChargee() const;
  // Whether FaireApresChargementArticle can do anything for this table: when it cannot, a load's series
  // do not call it for each article. True unless a class tells otherwise (RedefinitApresChargement).
  virtual bool AvecApresChargement() const { return true; }
  // Whether the conversion of a stored record (DeserialiserArticle_, of the table's size) writes every
  // field of the in-memory record whatever it holds: a load then converts a stored article into the
  // record of the article object just made, without the table's set-up of a new record, whose every
  // field the conversion would write again. False unless a class tells otherwise (the declared layouts).
  virtual bool ConversionEcritChaqueChamp() const { return false; }
  // Whether a load copies the stored records as they are (TypeInfosArticle::NetArticleEstLeRecord): the
  // table says so, and has an in-memory table whose record is of the stored size, holds no managed value
  // and, when it has an ident, keeps it within the record's bytes.
  bool NetArticleCopiable() const;
  // The net record as stored, read at the formatter's position: TailleNetArticle raw bytes (the
  // formatter's binary interface), answered in place in the formatter's memory stream when its
  // values take the direct path, else read into ATampon; a table whose records are not stored at a
  // fixed size reads nothing and answers ATampon as it is. EExceptionLectureFichier when the
  // transfer falls short.
  virtual TOctetsNetArticle LireNetArticle_(IFormatter* AFormatter, TByteDynArray& ATampon);
  // EExceptionEcritureFichier when the transfer falls short.
  virtual void EcrireNetArticle_(IFormatter* AFormatter, const TByteDynArray& ANetArticle);
  // Makes the modification command of a change (transactional tables).
  virtual void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) = 0;
  // The checked changes through the net layer: nil or the table's refusal as a result.
  virtual IPtr<IErreur> CreerArticle(void* AContenu, uint32_t& ANumeroCree);
  virtual IPtr<IErreur> ModifierArticle(uint32_t ANumero, void* AContenu);
  virtual IPtr<IErreur> DetruireArticle(uint32_t ANumero);
  virtual std::string StrTexteErreurArticleInexistant();
  virtual TCardinalDynArray GetTableauDArticles();

  // The changes of the table's current article.
  IPtr<IErreur> Creer();
  IPtr<IErreur> Modifier();
  IPtr<IErreur> Detruire();

  // The net record (kind M) and ident of an article; ident 0 and the record left alone when it does
  // not exist. Virtual so that a table kept elsewhere than in a client-server table can answer.
  virtual void SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, TByteDynArray& ANetArticle);
  // The ident stored in an in-memory record of the table.
  virtual uint32_t IdentArticle_(const void* AXiArticle) const;
  // Finalises the managed values of a net record when needed, then, when AFill, fills
  // TailleNetArticle bytes with AByte.
  void ClearNetArticle(TByteDynArray& ANetArticle, bool AFill, uint8_t AByte);
  bool ArticleExiste(uint32_t ANumero, const void*& AArticle) const;
  bool VerifierReferencementNumero(uint32_t ANumero) const;
  // Partial sending.
  bool AjouterIdentAEnvoyer(uint32_t AIdent);
  bool IdentAEnvoyerExiste(uint32_t AIdent) const;
  uint32_t GetIdentAEnvoyer(int32_t AIndice) const;
  int32_t NombreElementsAEnvoyer() const;
  void AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const std::string& ATexte);
  void AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const std::string& ATexte);

  // One stored article, by number / read at the formatter's position.
  IPtr<IErreur> EcrireArticle(IFormatter* AFormatter, uint32_t ANumero);
  IPtr<IErreur> LireArticle(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle);
  // At most ANombre stored articles read in series (LectureEnSerie), their errors added to AErreur
  // under AEntete in the order of the articles; answers how many were read.
  int32_t LireArticlesEnSerie(IFormatter* AFormatter, IGestionCleEtrangereALaPosition* AGestionCle, int32_t ANombre,
                              IPtr<IErreur>& AErreur, const std::string& AEntete);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void ActiverEnvoiPartiel() override;
  void DesactiverEnvoiPartiel() override;
  void LireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  uint32_t GetNombreArticles() override;
  void SauverArticleCourant() override;
  void RestaurerArticleCourant() override;
  IPtr<IErreur> OuvrirTable() override { return nullptr; }
  IPtr<IErreur> FermerTable() override { return nullptr; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  ISessionDeTravail* SessionDeTravail() const { return FSessionDeTravail.get(); }
  // The base is in that state.
  bool BaseDansEtat(TypeEtatBase AEtat) const;
  // In partial sending: the idents of the set that still have an article (what is written).
  int32_t NombreArticlesPartielsEcrits() const;
  // After the deletion that NetModifier announced: whether the table deleted the article.
  virtual void TerminerNetSuppression(bool /*AReussie*/) {}

  EnsembleCardinal FTableauArticles;
  int32_t FNbArticles = 0;
  TXiClientServeur_* FXi;  // not owned
  TBaseXi* FBaseXi;        // not owned
  IPtr<ISessionDeTravail> FSessionDeTravail;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;  // the base's
  IPtr<IGestionCleEtrangereALaPosition> FGestionCleEtrangereALaPosition;
  bool FPersistanceEnregistree = false;
  // The articles of the series under way filled before the one being converted, not in the table yet
  // (0 outside a series): what VoirTableChargee looks at.
  int32_t FRemplisEnAttente = 0;
  // While LireDonnees or EcrireDonnees runs: its formatter, that formatter's binary interface and
  // binary formatter object, looked up once for the whole loop rather than once per article (nil
  // outside the loops; the formatter outlives them). Set and cleared by a TBoucleArticles.
  IFormatter* FFormatterBoucle = nullptr;
  IPtr<IBinaryFormatter> FBinaireBoucle;
  TBinaryFormatter* FConcretBoucle = nullptr;
  friend class TBoucleArticles;

 public:
  // The binary formatter object behind AFormatter (nil for another kind of formatter).
  TBinaryFormatter* FormatterConcret(IFormatter* AFormatter) const;

 private:
  // What reading one stored article does before and after its bytes, shared by the article-by-article
  // and the series reading: the canary in front (false when the article was never written, the error
  // in AErreur) and the conversion of the stored bytes into the new article's record (false when the
  // article is dropped: given up by the table's conversion, or Ident 0; the Ident counter follows).
  // AContenu is the record of an article object just made, never written yet; AEcritChaqueChamp, what
  // ConversionEcritChaqueChamp answers (asked once for a series).
  bool LireCanaryArticle(IFormatter* AFormatter, TBinaryFormatter* AConcret, IPtr<IErreur>& AErreur);
  bool ConvertirArticleLu(TOctetsNetArticle ANet, void* AContenu, bool AEcritChaqueChamp, IPtr<IErreur>& AErreur);
  // What LireArticlesEnSerie keeps of each article of a series, the errors of its articles, and its
  // filler of the series (net_donnees_lecture.cpp).
  struct TArticleLu;
  struct TErreursLues;
  class TSerieLue;
  // The end of a series read: of its first ARangs articles, those in the table (ANumeros[r] not 0) get
  // their stored position (AGestionCle) and their after-load work, then every article's errors
  // (AErreurs) go to AErreur under AEntete, in article order.
  void TerminerSerieLue(TArticleLu* ALus, TErreursLues& AErreurs, const uint32_t* ANumeros, int32_t ARangs,
                        IGestionCleEtrangereALaPosition* AGestionCle, IPtr<IErreur>& AErreur,
                        const std::string& AEntete);

  mutable TConversionRetenue<TBinaryFormatter, IFormatter> FConversionFormatter;
};

// The error a concrete table's DeserialiserArticle_ gives to drop an article while a block is read.
struct IErreurAbandonLectureArticle : virtual IErreur {
  static constexpr TGUID IID = Guid("{4400596D-8305-4A5E-9609-E67E28546F7B}");
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IErreurAbandonLectureArticle {
  NV_OBJET_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
 public:
  TErreurAbandonLectureArticle() : TErreur(true) {}
  explicit TErreurAbandonLectureArticle(bool ADetacher) : TErreur(ADetacher) {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Whether the class T, or one of its bases below TCustomNetTable, has an after-load work of its own.
template <class T>
constexpr bool RedefinitApresChargement() {
  return !std::is_same_v<decltype(&T::FaireApresChargementArticle),
                         decltype(&TCustomNetTable::FaireApresChargementArticle)>;
}

// The net table of a transactional base: changes become commands, notified around them to the
// publisher of the base of tables.
class TNetXiTrans : public TNetXi {
  NV_CLASSE(TNetXiTrans, TNetXi)
 public:
  using TNetXi::TNetXi;
  ~TNetXiTrans() override;

  void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) override;
  // Applies an article command (ident, net record, kind) without making a new command. Final: the
  // journal's replay applies the common article blocks through AppliquerCommandeArticle directly.
  IPtr<IErreur> TraiterCommandeModification(TObject* ACommande) final;
  // What TraiterCommandeModification does with the decoded command: its kind, the ident and the net
  // record of its snapshot (the record is not used by a deletion); the table's refusal as the error.
  IPtr<IErreur> AppliquerCommandeArticle(TypeNetCommande ANature, uint32_t AIdent, TOctetsNetArticle ANetArticle);
  // What a run of replayed commands asks of the table once, at its start (see TypeRejeuNetTable).
  TypeRejeuNetTable PreparerRejeu() const;
  // AppliquerCommandeArticle for a command of a run, with what PreparerRejeu answered at its start.
  IPtr<IErreur> RejouerCommandeArticle(const TypeRejeuNetTable& ARejeu, TypeNetCommande ANature, uint32_t AIdent,
                                       TOctetsNetArticle ANetArticle);
  // RejouerCommandeArticle of a modification, without the work of the other cases when PreparerRejeu
  // answered CopieEnPlace: the stored record, when it keeps the article's ident, copied over the
  // article's from where it lies.
  IPtr<IErreur> RejouerModificationEnPlace(const TypeRejeuNetTable& ARejeu, uint32_t AIdent,
                                           TOctetsNetArticle ANetArticle);
  // RejouerModificationEnPlace of the modifications ACommandes in turn, every record of ATaille bytes:
  // those the copy in place takes (their records keep their idents) with their idents looked up
  // together and their records written together (TXi::ModifierArticlesSansHooks_), the others one by
  // one. Stops after the first that fails, its error in AErreur; answers the count of commands
  // replayed, that one included.
  size_t RejouerModificationsEnPlace(const TypeRejeuNetTable& ARejeu,
                                     std::span<const TypeModificationRejouee> ACommandes, int32_t ATaille,
                                     IPtr<IErreur>& AErreur);
  void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) override;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;

 protected:
  // The deletion's command, made before the article goes, is handed to the base only once the table
  // deleted it: a refused deletion journals nothing.
  void TerminerNetSuppression(bool AReussie) override;

 private:
  TCommandeModification* FCommandeSuppression = nullptr;  // owned until handed to the base
  TConversionRetenue<TCommandeModificationArticle, TObject> FConversionCommande;
  // What PreparerRejeu answers as TypeRejeuNetTable::ModificationSaufIdent, made again when the
  // table's hooks changed.
  mutable std::shared_ptr<const TModificationChamps> FModificationSaufIdent;
};

// The net table of a single-file base: an 8-byte header, the ident counter then the article count.
class TNetXiMonoFichier : public TNetXiTrans {
  NV_CLASSE(TNetXiMonoFichier, TNetXiTrans)
 public:
  using TNetXiTrans::TNetXiTrans;

  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
};

}  // namespace nv
