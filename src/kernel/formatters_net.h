// The formatters of database files and their choice by the file's 2-byte signature.
//
// `TNetFormatter` is a binary formatter that works on one database file (`INetFichier`) and adds the
// block operations the file object drives (header, "DATA" blocks, "CMD" blocks); by default they read
// and write nothing. `TNetDatabaseFormatter` gives them the layout of the database file
// (kernel/format_fichier_base.h, docs/formats/fichier_base.md):
//   276-byte header, optional 4-byte base header, optional "PARAM" block, one "DATA" block per datum,
//   then the "CMD" journal; every block size is patched after its content and checked on reading;
// it also builds a file's skeleton, copies a file from a skeleton without some data, and rewrites the
// parameter block in place. It writes the journal's command classes under their alias names; an
// article command's block is written field by field, straight into the file's formatter (the bytes the
// command's serialisation in the journal form writes through a block formatter of its own).
//
// Class-level operations. A formatter class is described by a `TNetFormatterClass` (name, signature,
// header switch, encoding, command format, product, header size, whether it reads a signature, and
// its two factories), obtained with `ClasseNetFormatter<F>()`. A concrete class hides the static
// members it changes (SignatureFichier, GetProduitNorvane, EncodageFichier...) and the descriptor made
// for it picks them up; a formatter instance answers its class's values through its descriptor.
// `TListeNetFormatterClass` holds the class that writes new files and the classes that read files,
// asked in order; a product fills it in `Initialiser`.
//
// Journal torn by a crash: when the bytes after the last complete block cannot hold the "CMD" block
// that starts there (tag, size or content cut short), or are not a block at all, the reader raises
// `EExceptionJournalTronque` carrying the offset where the torn part starts; every complete command
// before it was already handed to the caller. Zeros only after the last complete block are the room a
// writer keeps ahead of the journal: no block, no torn tail (`EstBlocCommande` answers false there, and
// `DebutZerosFinaux` says where they start, so that its caller need not scan them again). A
// complete block whose content is corrupt keeps its own error. Every size read is checked against what
// remains of the stream before anything is skipped.
//
// Ownership and lifetime: formatters are self-destroying, held through IPtr; a net formatter holds
// its file without a reference (the file creates and frees its formatters) and never owns its stream. Descriptors are
// static and never freed. Threads: one thread per formatter; the descriptors are immutable.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/objet_interfacable.h"
#include "core/serialisation.h"
#include "core/type_version.h"
#include "kernel/format_fichier_base.h"
#include "kernel/net_base.h"
#include "kernel/rejeu_net_table.h"
#include "kernel/squelette_net_fichier.h"

namespace nv {

struct INetFichier;
class TCustomNetDonnee;
class TCommandeModification;
class TCommandeModificationArticle;
class TNetFormatter;
class TNetXiTrans;

// --- messages ------------------------------------------------------------------------------------------
// The file name in place of %s.
inline constexpr const char* MsgLireEnteteFichier = "LireEnteteFichier %s : Erreur chargement";
// The datum's name in place of %s.
inline constexpr const char* MsgTailleNetDonnee = "Différence de taille écrite et lue de la netdonnee %s";
inline constexpr const char* MsgNombreTablesLues = "Nombre de tables lues inférieur au nombre de tables écrites";
// The file name in place of %s.
inline constexpr const char* MsgLireCommande = "LireCommande %s : Erreur chargement";
// The datum's name in place of %s.
inline constexpr const char* MsgNetDonneeInconnue =
    "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)";
inline constexpr const char* MsgReecritureParametres = "Erreur lors de la réécriture des paramètres";
// The file name, then the offset of the torn block.
inline constexpr const char* MsgJournalTronqueLecture = "LireCommande %s : commande incomplète à la position %s";

// The file name, then the offset of bytes that start no "CMD" block and are not a cut append either.
inline constexpr const char* MsgBlocJournalIllisible = "LireCommande %s : bloc illisible à la position %s";

// A journal whose last "CMD" block was cut short by an append that did not finish (the first bytes of a
// block, or an append over the room whose first byte did not land): the offset where the torn part
// starts.
class EExceptionJournalTronque : public EExceptionLectureStream {
  NV_EXCEPTION_SERIALISABLE(EExceptionJournalTronque, EExceptionLectureStream)
 public:
  EExceptionJournalTronque(IPtr<IResultat> AResultat, int64_t APosition)
      : EExceptionLectureStream(std::move(AResultat)), FPosition(APosition) {}
  int64_t Position() const { return FPosition; }

 private:
  int64_t FPosition = -1;
};

// Whether the bytes of AFlux from ADebut to its end are zeros only (the room ahead of a journal); the
// stream's position is left where it was.
bool QueDesZerosJusquALaFin(TStream* AFlux, int64_t ADebut);

// --- class descriptors ---------------------------------------------------------------------------------

// The class-level operations of a formatter class.
struct TNetFormatterClass {
  const TClasse* Classe;
  uint16_t (*SignatureFichier)();
  bool (*GestionEnteteNetBase)();
  // The shared text encoding of the class's files (never freed).
  TEncodage* (*EncodageFichier)();
  TypeClasseFormatSerialisation (*FormatCommandes)();
  TypeProduitNorvane (*GetProduitNorvane)();
  int32_t (*GetTailleEnteteFichier)();
  bool (*EstConcerneEnLecture)(uint16_t ASignature, const std::string& ASuffixe, IFormatter* AFormatter);
  // A formatter of the class on the file's open disk file (or memory file), self-destroying.
  TNetFormatter* (*Create)(INetFichier* ANetFichier);
  // A formatter of the class on another formatter's stream and encoding, with no file.
  TNetFormatter* (*CreateFromStream)(IFormatter* AFormatter);

  const char* Nom() const { return Classe->Nom; }
  bool HeriteDe(const TClasse& AClasse) const { return Classe->HeriteDe(AClasse); }
};

template <class F>
const TNetFormatterClass* ClasseNetFormatter() {
  static const TNetFormatterClass classe{
      &F::ClasseStatique(),
      &F::SignatureFichier,
      &F::GestionEnteteNetBase,
      &F::EncodageFichier,
      &F::FormatCommandes,
      &F::GetProduitNorvane,
      &F::GetTailleEnteteFichier,
      [](uint16_t ASignature, const std::string& ASuffixe, IFormatter* AFormatter) {
        return F::EstConcerneEnLecture(ClasseNetFormatter<F>(), ASignature, ASuffixe, AFormatter);
      },
      [](INetFichier* ANetFichier) -> TNetFormatter* { return Creer<F>(ClasseNetFormatter<F>(), ANetFichier); },
      [](IFormatter* AFormatter) -> TNetFormatter* { return Creer<F>(ClasseNetFormatter<F>(), AFormatter); }};
  return &classe;
}

// --- interfaces ----------------------------------------------------------------------------------------

struct INetTranslateurNomNetDonnee : virtual IInterface {
  static constexpr TGUID IID = Guid("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  // The name under which the datum stored as ANom in a file of version AVersion is known today.
  virtual void TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion, std::string& ANomTraduit) = 0;
};

struct INetFormatter : virtual IFormatter {
  static constexpr TGUID IID = Guid("{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}");
  virtual void LireEntete(IPtr<IErreur>& AErreur) = 0;
  virtual bool EstBlocDonnee() = 0;
  // The datum read (nil when the base does not know it).
  virtual void LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) = 0;
  virtual bool EstBlocCommande() = 0;
  // The command read, owned by the caller.
  virtual void LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) = 0;
  // The command of the next block for the replay of the journal, the same command read as
  // LireBlocCommande reads it but owned by the formatter: it keeps one command object per class name
  // met in the file and reads each block into it again (reading in place, see
  // commandes_modification.h), so the caller executes it before the next read.
  virtual void LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireEntete(IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) = 0;
};

struct INetDatabaseFormatter : virtual IInterface {
  static constexpr TGUID IID = Guid("{D8AE344D-0C41-4DD1-A594-E9D5D837969B}");
  // AConstructeur: nil to read for the base; a skeleton constructor to map the file.
  virtual void LireEnteteFichier(TConstructeurSquelette* AConstructeur, IPtr<IErreur>& AErreur) = 0;
  virtual void LireNetDonnee(TCustomNetDonnee*& ADonnee, TConstructeurSquelette* AConstructeur,
                             IPtr<IErreur>& AErreur) = 0;
  virtual void LireCommande(TCommandeModification*& ACommande, TConstructeurSquelette* AConstructeur,
                            IPtr<IErreur>& AErreur) = 0;
  // A new skeleton owned by the caller.
  virtual TSqueletteNetFichier* ConstruireSquelette() = 0;
  virtual void EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                     const std::vector<std::string>& AExclus) = 0;
};

// --- the formatter base class --------------------------------------------------------------------------

class TNetFormatter : public TBinaryFormatter,
                      public virtual INetFormatter,
                      public virtual INetTranslateurNomNetDonnee {
  NV_CLASSE(TNetFormatter, TBinaryFormatter)
 public:
  // On the stream of the file's open disk file, whose formatter takes this class's encoding; the
  // stream is not owned and short reads answer -1.
  TNetFormatter(const TNetFormatterClass* AClasse, INetFichier* ANetFichier);
  // On another formatter's stream, with its encoding, with no file.
  TNetFormatter(const TNetFormatterClass* AClasse, IFormatter* AFormatter);
  ~TNetFormatter() override;

  // The transfers and the simple values are the binary formatter's own, sealed here: every net
  // formatter class, whatever it changes at class level, takes the binary formatter's direct path on a
  // memory stream (binary_formatter.h), so the bytes of a file in memory are read without a virtual
  // call per value.
  TStream* GetStream() final { return TBinaryFormatter::GetStream(); }
  int32_t WriteRaw(const void* AValeur, int32_t ATaille) final { return TBinaryFormatter::WriteRaw(AValeur, ATaille); }
  int32_t ReadRaw(void* AValeur, int32_t ATaille) final { return TBinaryFormatter::ReadRaw(AValeur, ATaille); }
  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) final {
    return TBinaryFormatter::WriteBuffer(AValeur, ATaille);
  }
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) final { return TBinaryFormatter::ReadBuffer(AValeur, ATaille); }
  int32_t WriteBool(bool AValeur) final { return TBinaryFormatter::WriteBool(AValeur); }
  int32_t ReadBool(bool& AValeur) final { return TBinaryFormatter::ReadBool(AValeur); }
  int32_t WriteChar(char16_t AValeur) final { return TBinaryFormatter::WriteChar(AValeur); }
  int32_t ReadChar(char16_t& AValeur) final { return TBinaryFormatter::ReadChar(AValeur); }
  int32_t WriteShortInt(int8_t AValeur) final { return TBinaryFormatter::WriteShortInt(AValeur); }
  int32_t ReadShortInt(int8_t& AValeur) final { return TBinaryFormatter::ReadShortInt(AValeur); }
  int32_t WriteSmallInt(int16_t AValeur) final { return TBinaryFormatter::WriteSmallInt(AValeur); }
  int32_t ReadSmallInt(int16_t& AValeur) final { return TBinaryFormatter::ReadSmallInt(AValeur); }
  int32_t WriteLongInt(int32_t AValeur) final { return TBinaryFormatter::WriteLongInt(AValeur); }
  int32_t ReadLongInt(int32_t& AValeur) final { return TBinaryFormatter::ReadLongInt(AValeur); }
  int32_t WriteInt64(int64_t AValeur) final { return TBinaryFormatter::WriteInt64(AValeur); }
  int32_t ReadInt64(int64_t& AValeur) final { return TBinaryFormatter::ReadInt64(AValeur); }
  int32_t WriteByte(uint8_t AValeur) final { return TBinaryFormatter::WriteByte(AValeur); }
  int32_t ReadByte(uint8_t& AValeur) final { return TBinaryFormatter::ReadByte(AValeur); }
  int32_t WriteWord(uint16_t AValeur) final { return TBinaryFormatter::WriteWord(AValeur); }
  int32_t ReadWord(uint16_t& AValeur) final { return TBinaryFormatter::ReadWord(AValeur); }
  int32_t WriteLongWord(uint32_t AValeur) final { return TBinaryFormatter::WriteLongWord(AValeur); }
  int32_t ReadLongWord(uint32_t& AValeur) final { return TBinaryFormatter::ReadLongWord(AValeur); }
  int32_t WriteSingle(float AValeur) final { return TBinaryFormatter::WriteSingle(AValeur); }
  int32_t ReadSingle(float& AValeur) final { return TBinaryFormatter::ReadSingle(AValeur); }
  int32_t WriteDouble(double AValeur) final { return TBinaryFormatter::WriteDouble(AValeur); }
  int32_t ReadDouble(double& AValeur) final { return TBinaryFormatter::ReadDouble(AValeur); }
  int32_t WriteGUID(const TGUID& AValeur) final { return TBinaryFormatter::WriteGUID(AValeur); }
  int32_t ReadGUID(TGUID& AValeur) final { return TBinaryFormatter::ReadGUID(AValeur); }
  int32_t WriteValeurs(const TValeursSimples& AValeurs, const void* ARecord) final {
    return TBinaryFormatter::WriteValeurs(AValeurs, ARecord);
  }
  int32_t ReadValeurs(const TValeursSimples& AValeurs, void* ARecord) final {
    return TBinaryFormatter::ReadValeurs(AValeurs, ARecord);
  }
  bool GetWithExceptions() final { return TBinaryFormatter::GetWithExceptions(); }
  void SetWithExceptions(bool AValeur) final { TBinaryFormatter::SetWithExceptions(AValeur); }

  const TNetFormatterClass* ClasseNet() const { return FClasse; }
  INetFichier* NetFichier() const { return FNetFichier; }
  // The name its messages give the file (see NomFichierDansMessages): the file object's, or, on a bare
  // stream, the name given with SetNomFichierFlux.
  std::string NomFichier();
  // The name of the file whose bytes a formatter made on a bare stream reads (the checker's file, a
  // copy); messages show "<flux>" when none is given.
  void SetNomFichierFlux(const std::string& ANom) { FNomFichierFlux = ANom; }

  // Block operations: by default they read and write nothing.
  void LireEntete(IPtr<IErreur>& AErreur) override;
  bool EstBlocDonnee() override { return false; }
  void LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
  bool EstBlocCommande() override { return false; }
  void LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) override;
  void LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) override;
  void EcrireEntete(IPtr<IErreur>& AErreur) override;
  void EcrireDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) override;
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override;
  void TraduireNomNetDonnee(const std::string& ANom, const TypeVersion& AVersion, std::string& ANomTraduit) override;
  virtual void VerifierDonnee(TCustomNetDonnee* ANetDonnee, IPtr<IErreur>& AErreur);
  virtual void EcrireParametresBases(IPtr<IErreur>& AErreur);
  // 1 when the header was read, -1 otherwise.
  virtual int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) = 0;

  // Class-level values (see TNetFormatterClass).
  static uint16_t SignatureFichier() { return 0; }
  static bool GestionEnteteNetBase() { return false; }
  static TEncodage* EncodageFichier();
  static TypeClasseFormatSerialisation FormatCommandes();
  static TypeProduitNorvane GetProduitNorvane() { return PNV_NONASSIGNE; }
  static int32_t GetTailleEnteteFichier() { return 0; }
  static bool EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature, const std::string& ASuffixe,
                                   IFormatter* AFormatter);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The values' direct path for every net formatter class: the operations it stands for are sealed.
  TypeVoieDirecte VoieDirecte() const final { return TypeVoieDirecte::vdValeurs; }

  const TNetFormatterClass* FClasse;
  INetFichier* FNetFichier;  // not owned (the file outlives the formatters it creates); nil from a stream
  std::string FNomFichierFlux;
};

// --- the database formatter ----------------------------------------------------------------------------

class TNetDatabaseFormatter : public TNetFormatter, public virtual INetDatabaseFormatter {
  NV_CLASSE(TNetDatabaseFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  // Frees the commands the replay kept.
  ~TNetDatabaseFormatter() override;

  // INetFormatter: the layout of the database file.
  void LireEntete(IPtr<IErreur>& AErreur) override;
  bool EstBlocDonnee() override;
  void LireDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
  bool EstBlocCommande() override;
  void LireBlocCommande(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) override;
  // One command object per class name, the name's bytes compared where they lie: the class is looked
  // up (and the object made) by the first block of each name only.
  void LireCommandeARejouer(TCommandeModification*& ACommande, IPtr<IErreur>& AErreur) override;
  // The journal's replay, for the run of blocks that starts at the position: each block of the
  // common article form (the class name of the article command and a datum name met before in
  // LireCommandeARejouer, a transactional net table with records of a fixed size and nothing to
  // finalise, a kind in range, a snapshot of exactly the table's size, the whole block in place) is
  // read where it lies and applied to its table as its command's treatment applies it
  // (TNetXiTrans::AppliquerCommandeArticle), its error added to AErreur under AMessage. Stops at the
  // first block of any other form, the position at its tag, for the general reading; answers the
  // number of blocks applied.
  int32_t RejouerArticlesEnPlace(IPtr<IErreur>& AErreur, const std::string& AMessage);
  void EcrireEntete(IPtr<IErreur>& AErreur) override;
  void EcrireDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) override;
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override;
  void EcrireParametresBases(IPtr<IErreur>& AErreur) override;
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitNorvane& AProduit) override;

  // INetDatabaseFormatter.
  void LireEnteteFichier(TConstructeurSquelette* AConstructeur, IPtr<IErreur>& AErreur) override;
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, TConstructeurSquelette* AConstructeur,
                     IPtr<IErreur>& AErreur) override;
  void LireCommande(TCommandeModification*& ACommande, TConstructeurSquelette* AConstructeur,
                    IPtr<IErreur>& AErreur) override;
  TSqueletteNetFichier* ConstruireSquelette() override;
  void EcrireDepuisSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                             const std::vector<std::string>& AExclus) override;

  // The journal stores the alias of a command class and reads it back as the class.
  int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) override;

  static uint16_t SignatureFichier() { return 0; }
  static bool GestionEnteteNetBase() { return true; }
  static TypeClasseFormatSerialisation FormatCommandes();
  static int32_t GetTailleEnteteFichier() { return TailleEnteteNetFichier; }
  static bool EstConcerneEnLecture(const TNetFormatterClass* AClasse, uint16_t ASignature, const std::string& ASuffixe,
                                   IFormatter* AFormatter);

  const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
  const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }
  int32_t NbNetDonneesLues() const { return FNbNetDonneesLues; }
  // Where the zeros only that the last EstBlocCommande answering no stopped at start (the room ahead of
  // the journal, found by its one scan of them); -1 when it stopped at the end of the stream.
  int64_t DebutZerosFinaux() const { return FDebutZerosFinaux; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // Writes the Integer 0 in place of a block size and answers its position.
  int64_t ReserverTaille();
  // Patches the size reserved at APosition with the bytes written since; answers the end position.
  int64_t EcrireTaille(int64_t APosition);
  // Exactly ATaille bytes were consumed since APositionApresTaille.
  bool TailleConforme(int64_t APositionApresTaille, int32_t ATaille);
  // The next block's tag is ATag (the position then stands behind it); otherwise the position is
  // restored and the answer is no.
  bool EstBloc(const char* ATag);
  // Writes the header, the base header when the class manages one, and the parameter block when the
  // file carries it: the beginning of a whole file, and all that the parameters' rewrite in place changes.
  void EcrireEnteteEtParametres(IPtr<IErreur>& AErreur);
  // The size of the parameter block as it stands in the stream; 0 when it cannot be read.
  int32_t TailleParametresEcrite();
  // Whether this file carries the parameter block (with a file: it offers INetFichierParametres;
  // without one: the next tag is "PARAM").
  bool AvecParametres();

  TypeEnteteNetFichier FEnteteNetFichier{};
  TypeEnteteNetBase FEnteteNetBase{};
  int32_t FNbNetDonneesLues = 0;
  int64_t FDebutZerosFinaux = -1;

 private:
  // The size of the "CMD" block whose tag was just passed, checked against what remains (a torn
  // block raises EExceptionJournalTronque): the position then stands behind the size.
  int32_t LireTailleCommande();
  // The content of a command block read as an object (class name, then the journal form) into a new
  // command; AApresTaille and ATaille frame the block.
  TCommandeModification* LireObjetCommande(int64_t AApresTaille, int32_t ATaille);
  // The content of a command block written field by field for an article command (exactly of that
  // class, its snapshot exactly of its own, in the journal's current form): the class name the journal
  // gives it, the datum's name, the kind, then the snapshot's block, its length reserved and patched and
  // its content (ident, size, record as the table writes it) written straight into this formatter.
  // These are the bytes SerialiserObjet writes through the block formatter of the command's journal
  // form. False, with nothing written, for any other command: SerialiserObjet then writes it.
  bool EcrireCommandeArticle(TCommandeModification* ACommande);
  // The class name the journal gives the article command, kept once the command's journal alias answers.
  std::string FNomJournalArticle;

  // The replay's commands: one per class name met, with the name's bytes in the file; owned.
  struct TCommandeReemployee {
    std::string Nom;
    TCommandeModification* Commande;
    TLecturePreparee Lecture;  // its reading in the journal form
    // The same command when it is exactly an article command read in the journal's current form: its
    // common blocks are read in one step (TCommandeModificationArticle::LireJournalEnPlace).
    TCommandeModificationArticle* Article = nullptr;
  };
  std::vector<TCommandeReemployee> FCommandesReemployees;
  // The last command read for the replay that could not be kept (its name not in place); owned.
  TCommandeModification* FCommandeNonReemployee = nullptr;
  // RejouerArticlesEnPlace: the class name of the article command, and the tables met by their
  // names' bytes (found by the hash of their first word; those that share a hash slot by a scan from
  // the last one found). For one table, every byte of its blocks up to the end of the datum's name is
  // the same, and so are the snapshot's lengths: they are laid out once, when the table is met. Those
  // bytes are compared 16 at a time.
  std::string FNomClasseArticle;
  using TypeMots16 = uint64_t __attribute__((vector_size(16)));
  struct TypeSeize {
    TypeMots16 Mots;
  };
  struct TTableRejouee {
    std::string Nom;
    TNetXiTrans* Table;             // not owned
    uint64_t Debut;                 // the name's first 8 bytes as one word (zeros past its end)
    int32_t LongueurNom;            // -1: the table's blocks are left to the general reading
    int32_t TailleTable;            // the record's size in the net form
    int32_t TailleTotale;           // the whole block, tag included
    std::vector<TypeSeize> Seizes;  // the bytes up to the end of the name, the last 16 zero-padded
    TypeSeize MasqueDernier;        // the bytes of the last 16 that belong to the name
    TypeRejeuNetTable Rejeu;        // asked of the table at the start of each run
    // The table's modifications of the run's window, waiting to be replayed together.
    std::vector<TypeModificationRejouee> EnAttente;
    // The index of the table whose block followed one of this table last; -1 none yet.
    int32_t Suivante = -1;
  };
  std::vector<TTableRejouee> FTablesRejouees;
  // By hash of the name's first word: 0 none, -1 several, else the table's index + 1.
  static constexpr int BitsTablesParMot = 6;
  std::array<int32_t, size_t{1} << BitsTablesParMot> FTablesParMot{};
  size_t FDerniereRejouee = 0;
  // Keeps the table of an article command just read by LireCommandeARejouer under the bytes of its
  // datum's name (AClasse: the command's class name).
  void RetenirTableRejouee(std::string_view AClasse, std::string_view ANom, TCommandeModificationArticle* ACommande);
  // RejouerArticlesEnPlace: the modifications copied in place wait, by table, up to a window of them;
  // each table then replays its own together (TNetXiTrans::RejouerModificationsEnPlace), in their
  // order. Such a modification touches the bytes of its own article alone (no hook follows them, its
  // ident stays), so the tables' runs may be replayed one after the other; any other command replays
  // the window first. The tables with modifications waiting, and the count.
  std::vector<TTableRejouee*> FTablesEnAttente;
  int32_t FNbEnAttente = 0;
  // The table of a block of the common article form (AAvantNom: its bytes before the datum's name;
  // APrecedente: the table of the block before it, null for the first).
  TTableRejouee* TableDuBloc(const uint8_t* AOctets, int64_t AReste, int32_t AAvantNom, TTableRejouee* APrecedente);
  TTableRejouee* TableDuNom(uint64_t AMot, int32_t ALongueur);
  // Replays the window, the errors added in the journal's order.
  void RejouerFenetre(IPtr<IErreur>& AErreur, const std::string& AMessage);
};

// --- the formatter list --------------------------------------------------------------------------------

struct IListeNetFormatterClass : virtual IInterface {
  static constexpr TGUID IID = Guid("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  virtual const TNetFormatterClass* GetNetFormatterEcriture() = 0;
  // The class that reads the file's open disk file; nil when none claims it.
  virtual const TNetFormatterClass* ClasseLecture(INetFichier* ANetFichier) = 0;
  // -3 file missing, -2 file cannot be opened, -1 no reading class or unreadable header, 1 header read.
  virtual int32_t InfosVersionFichierParNom(const std::string& ANomFichier, const TNetFormatterClass*& AClasse,
                                            TypeVersion& AVersion, TypeProduitNorvane& AProduit) = 0;
  virtual int32_t InfosVersionFichierParFormatter(IFormatter* AFormatter, const std::string& ASuffixe,
                                                  const TNetFormatterClass*& AClasse, TypeVersion& AVersion,
                                                  TypeProduitNorvane& AProduit) = 0;
};

class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
  NV_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
 public:
  TListeNetFormatterClass() : TObjetInterfacable(true) {}
  // Calls Initialiser.
  void AfterConstruction() override;

  const TNetFormatterClass* GetNetFormatterEcriture() override { return FNetFormatterEcriture; }
  const TNetFormatterClass* ClasseLecture(INetFichier* ANetFichier) override;
  int32_t InfosVersionFichierParNom(const std::string& ANomFichier, const TNetFormatterClass*& AClasse,
                                    TypeVersion& AVersion, TypeProduitNorvane& AProduit) override;
  int32_t InfosVersionFichierParFormatter(IFormatter* AFormatter, const std::string& ASuffixe,
                                          const TNetFormatterClass*& AClasse, TypeVersion& AVersion,
                                          TypeProduitNorvane& AProduit) override;
  // The first reading class that claims the stream's signature (0 for a stream of 1 byte or less).
  const TNetFormatterClass* ClasseLectureFormatter(IFormatter* AFormatter, const std::string& ASuffixe);
  const std::vector<const TNetFormatterClass*>& NetFormattersClassLecture() const { return FNetFormattersClassLecture; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Fills FNetFormatterEcriture and FNetFormattersClassLecture.
  virtual void Initialiser() = 0;

  const TNetFormatterClass* FNetFormatterEcriture = nullptr;
  std::vector<const TNetFormatterClass*> FNetFormattersClassLecture;
};

// The signature of a stream: the Word at offset 0, or 0 for a stream of 1 byte or less; the position
// is kept.
uint16_t SignatureFlux(TStream* AFlux);

}  // namespace nv
