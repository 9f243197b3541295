// Modification commands: the unit of change of the stored database. Every creation, modification or
// deletion of an article of a stored table (`TCommandeModificationArticle`) and every change of a
// stored block of base parameters (`TCommandeModificationParametreBase`) makes one; it is journalled,
// notified to the logged-in clients, and replayed by the stored datum it names
// (`TCustomNetDonnee::TraiterCommandeModification`) when the journal is read or the notification
// arrives.
//
// Forms (after the class name; the network carries the full class name, the journal its alias "MA"
// or "MP", see formats_commandes.h):
//   network (TFSModeRequete): ReponseAttendue (Boolean), then the fields below;
//   journal (TFSFichierCommandes): the fields below alone.
//   1 the datum's name (String); article: 2 the kind 0/1/2 (Integer), 3 the article block (4-byte
//   length, then the snapshot written by a separate binary formatter with the format in use: for the
//   journal ident (Cardinal), size (Integer), net record; for the network its temporary flag
//   (Boolean) first); parameters: 2 the block's name (String), 3 the method identifier (Integer),
//   4 the count (Integer), 5 per parameter its name (String) and the parameter in the elements
//   format (class name, value).
// The older journal forms (read only) begin with discarded values, and their article snapshot follows
// in place, without length.
//
// Reading finds the datum by name through the formatter's serialisation context (a network base's
// context answers its own data first). Outside input: an unknown name, a datum of the wrong kind, a
// kind outside 0..2, a negative count or a snapshot whose size differs from the table's record raise
// before anything is replayed.
//
// Ownership: a command is created temporary (a table's own, TPossedee, not) and owned by its creator
// until committed; the notifier frees it after sending, the journal's formatter after the replay. The
// datum is not owned. The snapshot of an article command is taken when the command is created (a
// deletion carries the deleted content); a command read back keeps its block undecoded until Buffer or
// Ident is asked for, then decodes it once with the format that read it.
//
// Reading in place (`SetLectureEnPlace`): the journal's replay reads one command object per class again
// and again and executes each command before the bytes it read change. Such a command keeps its block
// where it lies in the reading formatter's memory stream (borrowed, not copied), decodes it into the
// same snapshot with the same block formatter each time, and takes the datum it found for a name's
// bytes again when the same bytes come through the same formatter (the data of a base do not change
// while its journal is replayed). What it decodes and every error are those of a command read anew.
// An article command whose block is the common case (a datum met before, a kind in range, a snapshot
// of the table's fixed size) is read and decoded from those bytes in one step
// (`TCommandeModificationArticle::LireJournalEnPlace`); anything else takes the general reading.
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionnaire_parametres.h"
#include "core/flux.h"
#include "kernel/commandes_reseau.h"
#include "kernel/formats_commandes.h"
#include "kernel/net_donnees.h"

namespace nv {

inline constexpr const char* MsgDonneeCommandeInvalide =
    "La donnée %s n'est pas une donnée réseau de la classe attendue";
inline constexpr const char* MsgSansContexteCommande = "Pas de contexte de sérialisation pour retrouver la donnée %s";
inline constexpr const char* MsgNatureCommandeInvalide = "Nature de commande invalide : %s";
inline constexpr const char* MsgTailleArticleInvalide = "%s : taille d'article invalide (%s)";
inline constexpr const char* MsgNombreParametresInvalide = "Nombre de paramètres invalide : %s";
inline constexpr const char* MsgFormatterNonBinaire = "Le bloc d'un article ne passe que par un formatter binaire";
inline constexpr const char* MsgCommandeSansDonnee = "Commande de modification sans donnée";

// The alias GUIDs and names of the journal.
inline constexpr TGUID GuidAliasCommandeModificationArticle = Guid("{51FE3DCF-49BA-482C-843B-55AB0950D83A}");
inline constexpr const char* NomAliasCommandeModificationArticle = "MA";
inline constexpr TGUID GuidAliasCommandeModificationParametreBase = Guid("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}");
inline constexpr const char* NomAliasCommandeModificationParametreBase = "MP";

class TCommandeModification : public TNotificationReseau,
                              public virtual ISerialisationFichierCommandes,
                              public virtual ISerialisationFichierCommandesPlusFormat,
                              public virtual ISerialisationFichierCommandesAvantArticleNetXiSerialise {
  NV_ORDRE_RESEAU(TCommandeModification, TNotificationReseau)
 public:
  // The command always goes to the logged-in clients: AInterlocuteur is not used.
  TCommandeModification(TCustomNetDonnee* ANetDonnee, TInterlocuteur* AInterlocuteur);
  // The constructor of the readers: no datum yet, toward AInterlocuteur (nil for the default one).
  explicit TCommandeModification(TInterlocuteur* AInterlocuteur)
      : TNotificationReseau(AInterlocuteur), FNetDonnee(nullptr) {}

  TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }
  // Reading in place (see the top of this file).
  void SetLectureEnPlace(bool AValeur) { FLectureEnPlace = AValeur; }
  bool LectureEnPlace() const { return FLectureEnPlace; }

  // The datum's replay; its error is the result.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;

  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // ReadString and ReadBool discarded, then the current journal form.
  void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // ReadBool discarded, then the current journal form.
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The fields that follow the datum's name, for each class.
  virtual void SerialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  // The datum read must be of this class.
  virtual const TClasse& ClasseDonneeAttendue() const { return TCustomNetDonnee::ClasseStatique(); }

 private:
  void LireDonnee(IFormatter* AFormatter);

  TCustomNetDonnee* FNetDonnee;  // not owned
  bool FLectureEnPlace = false;
  // Reading in place: the formatter last read through and its binary formatter object, and the datum
  // found for each name's bytes through it (a base has few data: a scan beats a hash).
  const IFormatter* FFormatterLu = nullptr;
  TBinaryFormatter* FBinaireLu = nullptr;
  struct TDonneeLue {
    std::string Octets;
    uint64_t Debut;  // DebutNom(Octets)
    TCustomNetDonnee* Donnee;
  };
  // The first 8 bytes of a name as one word (zeros past its end).
  static uint64_t DebutNom(std::string_view ANom) {
    uint64_t mot = 0;
    const size_t n = ANom.size() < sizeof mot ? ANom.size() : sizeof mot;
    for (size_t i = 0; i < n; ++i) mot |= uint64_t{static_cast<uint8_t>(ANom[i])} << (8 * i);
    return mot;
  }
  std::vector<TDonneeLue> FDonneesLues;
  size_t FDerniereLue = 0;  // the entry of FDonneesLues found last

 protected:
  // Reading in place: the binary formatter object behind AFormatter, else nil (not reading in place,
  // or another kind of formatter).
  TBinaryFormatter* FormatterEnPlace(IFormatter* AFormatter);
  // Reading in place: the datum already found for a name of these bytes through the formatter
  // FormatterEnPlace last took, else nil. AHuitOctets: eight bytes may be read from AOctets.data()
  // (the name followed by others in the same memory).
  TCustomNetDonnee* DonneeDejaLue(std::string_view AOctets, bool AHuitOctets);
  void SetNetDonneeLue(TCustomNetDonnee* ADonnee) { FNetDonnee = ADonnee; }
};

// One article of a net table in its stored form.
class TArticleNetXiSerialise : public TObjetSerialisable, public virtual ISerialisationFichierCommandes {
  NV_OBJET_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)
 public:
  explicit TArticleNetXiSerialise(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  // Base, name and size from the table; for a non-zero number the net record and ident of that
  // article (ident 0 and an empty record when it does not exist).
  TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle);
  // The same, the snapshot knowing ANetXi as its table from the start (ConnaitreTable): the snapshot of
  // a command, which never needs the name copied.
  struct TTableConnue {};
  TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle, TTableConnue);
  // The same from an in-memory record of the table: its ident, and the net record made with number 0
  // and kind M.
  static TArticleNetXiSerialise* CreerEtSerialiserContenu(TNetXi* ANetXi, const void* AContenu);
  // Has the table finalise the record when the base still has it.
  ~TArticleNetXiSerialise() override;

  const TByteDynArray& NetArticle() const { return FNetArticle; }
  uint32_t Ident() const { return FIdent; }
  void SetIdent(uint32_t AValeur) { FIdent = AValeur; }
  const std::string& NomDonnee() const { return FTableConnue ? FTableConnue->NomDonnee() : FNomDonnee; }

  // Ident (Cardinal), size (Integer), the record as the table writes it.
  virtual void EcrireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  // Ident, size, then the record through the table when the base still has it (else left zero).
  virtual void LireContenu(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    EcrireContenu(AFormatter, AFormat);
  }
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    LireContenu(AFormatter, AFormat);
  }

  // An empty snapshot of the table, ready to be read.
  static TArticleNetXiSerialise* CreerVide(TNetXi* ANetXi);
  // The snapshot knows ANetXi, the table it was made from, as its table from then on, without looking
  // it up by name, for as long as it lives: the snapshot of a command, whose table is the command's own
  // datum.
  void ConnaitreTable(TNetXi* ANetXi) { FTableConnue = ANetXi; }
  // Makes the snapshot an empty one of ANetXi again (as CreerVide), its record first finalised by the
  // table that has it: a command reading in place decodes every block into the same snapshot. The
  // snapshot then knows ANetXi as its table, without looking it up by name, for as long as it lives
  // (the command's own datum).
  void Reinitialiser(TNetXi* ANetXi);
  // Reinitialiser(ANetXi), then the journal's form of a snapshot (ident, size, record of the table's
  // fixed size) decoded from AOctets where they lie, as LireContenu decodes it. False, with nothing
  // changed, when the bytes are not that form (too few, another size, a record of no fixed size).
  bool DecoderEnPlace(TNetXi* ANetXi, const uint8_t* AOctets, int64_t ATaille);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // The table known to the snapshot, else the table of that name in the base; nil when the base has no
  // such datum any more.
  TNetXi* TableVivante() const;
  // Base, size, and for a non-zero number the net record and ident of that article (see the constructors).
  void PrendreArticle(TNetXi* ANetXi, uint32_t ANumeroArticle);
  // Reinitialiser but for the record's bytes, left as they are (finalised when they were filled).
  void LacherRecord(TNetXi* ANetXi);

  TNetBase* FNetBase = nullptr;  // not owned
  std::string FNomDonnee;        // the name while no table is known
  int32_t FTaille = 0;
  TByteDynArray FNetArticle;
  uint32_t FIdent = 0;
  TNetXi* FTableConnue = nullptr;  // not owned; set by Reinitialiser
};

class TCommandeModificationArticle : public TCommandeModification {
  NV_ORDRE_RESEAU(TCommandeModificationArticle, TCommandeModification)
 public:
  explicit TCommandeModificationArticle(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeModification(AInterlocuteur) {}
  // The snapshot of article ANumeroArticle is taken at once. ANetDonnee must be a net table
  // (EInvalidCast otherwise).
  TCommandeModificationArticle(TCustomNetDonnee* ANetDonnee, TypeNetCommande ACommande, uint32_t ANumeroArticle,
                               TInterlocuteur* AInterlocuteur = nullptr);
  // The same, owned by its creator from the start, never temporary: the command a table makes of its
  // own change, held until its transaction or the commit takes it over.
  struct TPossedee {};
  TCommandeModificationArticle(TCustomNetDonnee* ANetDonnee, TypeNetCommande ACommande, uint32_t ANumeroArticle,
                               TPossedee);

  int32_t Commande() const { return FCommande; }
  void SetCommande(int32_t AValeur) { FCommande = AValeur; }
  TypeNetCommande NatureCommande() const { return static_cast<TypeNetCommande>(FCommande); }
  // The net record and ident, decoding a block read back on first use.
  const TByteDynArray& Buffer();
  uint32_t Ident();
  // The snapshot, decoding the pending block once (Buffer and Ident are its NetArticle and Ident).
  TArticleNetXiSerialise& Article();
  void SetIdent(uint32_t AValeur);
  // The block read back is still undecoded.
  bool DecodageEnAttente() const { return FBlocLu; }
  // Reading in place (a journal's replay, the journal's current form): the fields that follow the
  // class name (the datum's name, the kind, the snapshot's block) from the ATaille bytes at
  // AFormatter's position, the snapshot decoded from them at once, and the position moved past them.
  // Only the common case: a datum already met through this formatter, a kind in range, a block that
  // fills the rest and holds a snapshot of the table's fixed size. False, with nothing read or
  // changed, for anything else: the general reading then reads the bytes and reports what is wrong.
  // The command then holds what the general reading followed by Article() would give.
  bool LireJournalEnPlace(IFormatter* AFormatter, int64_t ATaille);

  static IPtr<IMetaInfo> MetaInfoAlias();
  // The class meta-information with its alias link.
  static IPtr<IMetaInfoClasse> DeclarerAvecAlias();

 protected:
  void SerialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  const TClasse& ClasseDonneeAttendue() const override { return TNetXi::ClasseStatique(); }

 private:
  // The command's datum, a net table (checked when it was read or given).
  TNetXi* NetXi() const;
  // Decodes a snapshot with AFormatter in AFormat: into the command's snapshot when it reads in place
  // (emptied again if the decoding fails), else into a new snapshot that replaces it on success.
  void DecoderArticle(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat);
  // Replaces the snapshot (nil: none).
  void RemplacerArticle(TArticleNetXiSerialise* AArticle);

  int32_t FCommande = 0;
  UniqueObjet<TArticleNetXiSerialise> FArticleNetXiSerialise;
  // The snapshot is there and of exactly its class (it decodes the journal's form as the class does).
  bool FArticleDeBase = false;
  // The block read back and what decodes it: its bytes (copied, or borrowed when reading in place),
  // the format and the encoding that read it, and the formatter over the block (made once).
  TMemoryStream FBlocNetXiSerialise;
  bool FBlocLu = false;
  TypeClasseFormatSerialisation FFormatNetXiSerialise = nullptr;
  TEncodage* FEncodageNetXiSerialise = nullptr;
  IPtr<IBinaryFormatter> FLecteurBloc;
  TEncodage* FEncodageLecteurBloc = nullptr;  // the encoding FLecteurBloc was last given
  // Reading in place: the reading of the snapshot in the format that last decoded it (after the
  // snapshot: it goes first).
  TLecturePreparee FLectureArticle;
  TypeClasseFormatSerialisation FFormatLectureArticle = nullptr;
  // The format last read with and whether it is an older one.
  TypeClasseFormatSerialisation FFormatLu = nullptr;
  bool FFormatLuAncien = false;
};

class TCommandeModificationParametreBase : public TCommandeModification {
  NV_ORDRE_RESEAU(TCommandeModificationParametreBase, TCommandeModification)
 public:
  explicit TCommandeModificationParametreBase(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeModification(AInterlocuteur) {}
  // Takes the parameters over, each stored under its own name (a later one replaces an earlier one
  // of the same name).
  TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, const std::string& ANomParametres,
                                     int32_t AIdentifiantMethode, const std::vector<TCustomParametre*>& AParametres,
                                     TInterlocuteur* AInterlocuteur = nullptr);

  const std::string& NomParametres() const { return FNomParametresBase; }
  int32_t IdentifiantMethode() const { return FIdentifiantMethode; }
  // Nil until a parameter is stored or read.
  TDictionnaireParametres* Parametres() const { return FParametres.get(); }

  static IPtr<IMetaInfo> MetaInfoAlias();
  static IPtr<IMetaInfoClasse> DeclarerAvecAlias();

 protected:
  void SerialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserChamps(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TDictionnaireParametres& ParametresCrees();

  std::string FNomParametresBase;
  int32_t FIdentifiantMethode = 0;
  UniqueObjet<TDictionnaireParametres> FParametres;
};

// Declares the modification commands (with their alias links), the snapshot, the journal formats and
// the bundle of notifications in the registry (done at start-up; callable again after the registry
// was finalised).
void DeclarerCommandesModification();

}  // namespace nv
