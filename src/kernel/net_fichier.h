// Database files of a network base and their command journal.
//
// A `TNetFichier` is one file of a base: it lists the net data stored in it (in writing order, not
// owned), opens and locks the file on disk (`TFichierReseau`, in the base's opening mode), reads the
// whole file through a memory copy (header, parameters, data, then the replay of the journal), writes
// it whole anew, appends committed modification commands at its end, flushes, copies, zips and
// serialises itself. The layout of the blocks is the database formatter's; this object only chooses
// the formatter class through the base's formatter list and moves the bytes.
//
// Durability. A full rewrite on disk never touches the only good copy: the new content goes to a file
// beside the old one, which is opened with the base's sharing locks, forced to disk, renamed over the
// old name, and the folder is forced to disk; the new file then replaces the old one as the open disk
// file. Another process can therefore never take the base between the two files. An append only adds
// bytes at the end; `Flush` forces them to disk. During a server treatment of the base the commits'
// blocks wait in memory and go to the file in one append: at the end of the treatment (its flush),
// before any of its commands is announced, once they pass `TailleMaxAjoutsEnAttente`, and before
// anything else reads, copies, rewrites, replaces or closes the file (`GetFichier` included), so that
// whoever sees the file finds every committed block in it. While the file is open for writing, the
// appends go over a room of zeros kept ahead of the journal, cut off when the file is closed, copied,
// zipped or serialised (kernel/reserve_journal.h); zeros behind the last block are that room, never a torn tail, and an
// opening for writing cuts them off. A journal whose last block was cut short (a crash in
// the middle of an append) is read up to its last complete command; the torn tail is cut off the disk
// file when it is open for writing and the event is reported (returned error, event journals). Before
// the cut the whole file is copied aside, forced to disk, as "<name>.avant-troncature" (".2", ".3"...
// after it when that name is taken), with the file's own mode; a copy that cannot be made leaves the tail
// where it is, and says why.
//
// Ownership: the base's array of files owns the file object; the file object owns its disk file, its
// formatters (only for the time of one operation) and its verification delegate. During `Lire`,
// `Ecrire` and `EcrireCommandes` the disk file is replaced by a file over a memory stream and put back
// at the end, also after an exception.
// Threads: the base's thread only (a duplicate of the disk file's descriptor, EcrireAvantSynchronisation, may be
// synchronised on another).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "core/objet_interfacable.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_donnees.h"
#include "kernel/reserve_journal.h"

namespace nv {

class TNetBase;
class TCommandeModification;
class TCompresseurZip;
class TCustomVerifiable;
struct IProgression;
struct IListeNetFormatterClass;
struct INetFormatter;

// Messages (the file name in place of %s unless said otherwise).
inline constexpr const char* MsgImpossibleOuvrirFichier = "Impossible d'ouvrir le fichier %s";
inline constexpr const char* MsgFichierInexistant = "Le fichier %s n'existe pas";
// The file name, then the base version.
inline constexpr const char* MsgFichierPasALire = "Le fichier %s n'est pas à lire dans la version %s";
inline constexpr const char* MsgErreurLectureFichier = "TNetFichier.Lire : Erreur de lecture %s";
inline constexpr const char* MsgFormatFichierInconnu = "TNetFichier.Lire : Format de fichier inconnu";
inline constexpr const char* MsgErreurLectureDonnees = "Erreur de lecture donnees";
inline constexpr const char* MsgErreurLectureCommandes = "%s : Erreur de lecture";
inline constexpr const char* MsgErreurEcritureFichier = "TNetFichier.Ecrire : Erreur sur écriture %s";
inline constexpr const char* MsgAucuneClasseEcriture = "TNetFichier.Ecrire : Aucune classe d'écriture trouvée";
inline constexpr const char* MsgErreurEcritureDonnee = "%s : Erreur d'écriture";
inline constexpr const char* MsgErreurEcritureCommandes =
    "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s";
inline constexpr const char* MsgFichierOuvertInvalide = "Fichier ouvert invalide";
inline constexpr const char* MsgReouvertureImpossible = "RéOuverture fichier impossible";
// The source, then the copy.
inline constexpr const char* MsgImpossibleCopierFichier = "Impossible de copier le fichier %s en %s";
// A journal cut short by a crash: the file name, then the offset of the torn block. Reported under
// MsgErreurLectureFichier; the base still opens.
inline constexpr const char* MsgJournalTronque =
    "Le journal du fichier %s se termine par une commande incomplète à la position %s : "
    "les commandes complètes ont été rejouées";
// What became of the torn tail: cut off the disk file, or left (file not open for writing, or read
// from a stream).
inline constexpr const char* MsgJournalTronqueRetire = "La fin incomplète a été retirée du fichier.";
inline constexpr const char* MsgJournalTronqueConserve =
    "La fin incomplète n'a pas pu être retirée du fichier (fichier non ouvert en écriture).";
// The tail left because the copy of the file could not be made: the reason.
inline constexpr const char* MsgJournalTronqueSansCopie =
    "La fin incomplète n'a pas été retirée du fichier : la copie du fichier avant la coupe a échoué (%s).";
// The copy of a file kept aside before its torn tail is cut: "<name>.avant-troncature".
inline constexpr const char* SuffixeCopieAvantTroncature = ".avant-troncature";
// The entry written to the event journals for a torn journal.
inline constexpr const char* CategorieJournalBase = "Base";
inline constexpr const char* MsgJournalTronqueEvenement = "Journal de commandes tronqué";
// The event of deferred journal blocks that could not be appended where the file must not fail (its
// closing): they keep waiting.
inline constexpr const char* MsgAjoutsEnAttenteNonEcrits = "Commandes en attente non écrites dans le journal";
// The room of zeros ahead of the journal could not be cut off the file given up (its name, then the
// system's reason): the next opening takes the zeros for the room.
inline constexpr const char* MsgReserveNonRetiree = "Réserve de zéros non retirée de la fin du fichier";
// The file could not be forced to disk (flush) or replaced (full rewrite).
// The file name, then the offset where the torn append starts.
inline constexpr const char* MsgAjoutNonRetire =
    "Ajout incomplet au journal du fichier %s impossible à retirer à partir de la position %s";
inline constexpr const char* MsgFlushImpossible = "Impossible d'écrire sur le disque le fichier %s : %s";
inline constexpr const char* MsgRemplacementImpossible = "Impossible de remplacer le fichier %s : %s";

// The size of the deferred appends past which they are written without waiting for the end of the
// treatment (a long treatment keeps a bounded memory).
inline constexpr int64_t TailleMaxAjoutsEnAttente = int64_t{1} << 20;

// The name that messages give a database file: its name on disk; a file that has none (the files of
// a base read from a stream, the bytes a formatter reads from a bare stream) is "<flux>" followed by
// its suffix.
std::string NomFichierDansMessages(const std::string& ANomFichier, const std::string& ASuffixe);

// The folder of the user files: under the folder of the base.
inline constexpr const char* DossierUtilisateurs = "UTILISATEURS";

// What a database file offers to its base, to the formatters and to the loading and saving.
struct INetFichier : virtual IInterface {
  static constexpr TGUID IID = Guid("{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
  virtual void SetSuffixe(const std::string& ASuffixe) = 0;
  virtual std::string GetSuffixe() = 0;
  virtual std::string GetNomFichier() = 0;
  virtual void SetNomFichier(const std::string& ANomFichier, bool AAffecterSuffixe, IPtr<IErreur>& AErreur) = 0;
  virtual bool LeFichierExiste() = 0;
  virtual bool SupprimerFichier() = 0;
  // The open disk file (nil when closed); during a read or a write, the memory file standing for it.
  virtual TFichierReseau* GetFichier() = 0;
  // Replaces the open disk file (the previous one is not freed: the caller owns it).
  virtual void SetFichier(TFichierReseau* AFichier) = 0;
  virtual TNetBase* GetNetBase() = 0;
  virtual int32_t GetNombreDonnees() = 0;
  virtual TCustomNetDonnee* GetNetDonnee(int32_t AIndice) = 0;
  virtual void CopierFichier(const std::string& ANomCopie, bool ACopieOS, bool AForcerSuffixe,
                             IPtr<IErreur>& AErreur) = 0;
  virtual void SerialiserFichier(IFormatter* AFormatter) = 0;
  virtual bool ZipperFichier(TCompresseurZip* AZipper) = 0;
  virtual void CreerFichier(TypeModeOuvertureFichier AModeOuverture, IPtr<IErreur>& AErreur) = 0;
  virtual void OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture,
                             IPtr<IErreur>& AErreur) = 0;
  virtual void FermerFichier() = 0;
  virtual void Flush() = 0;
  virtual int64_t GetTailleFichier() = 0;
  virtual int32_t GetTailleEntete() = 0;
  virtual void Lire(IFormatter* AFormatter, std::vector<std::string>* AListeDonneesLues, IProgression* AProgression,
                    IPtr<IErreur>& AErreur) = 0;
  virtual void Ecrire(IFormatter* AFormatter, IProgression* AProgression, bool ATentativeCorrection,
                      IPtr<IErreur>& AErreur) = 0;
};

// How a save-as chooses its file.
class TInfosFichierEnregistrerSous : public TObject {
  NV_CLASSE(TInfosFichierEnregistrerSous, TObject)
 public:
  bool FChoixUtilisateur = false;              // the user chooses the file
  std::string FInitialDir;                     // folder proposed to the user
  std::string FNomFichierControle;             // the imposed control file name
  bool FSuppressionFichiersResiduels = false;  // files of the same name are deleted before writing
};

class TNetFichier : public TObjetInterfacable, public virtual INetFichier, public virtual IEnvoiPartiel {
  NV_CLASSE(TNetFichier, TObjetInterfacable)
 public:
  TNetFichier(TNetBase* ANetBase, const std::string& ASuffixe, TBinaryFormatterClass AFormatterClass);
  ~TNetFichier() override;

  // --- data of the file ---
  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
  void EnleverNetDonnee(TCustomNetDonnee* ANetDonnee);
  int32_t GetNombreDonnees() override { return static_cast<int32_t>(FNetDonnees.size()); }
  TCustomNetDonnee* GetNetDonnee(int32_t AIndice) override;

  // --- names ---
  void SetSuffixe(const std::string& ASuffixe) override;
  std::string GetSuffixe() override { return FSuffixe; }
  std::string GetNomFichier() override { return FNomFichier; }
  // The name in the messages of reading and writing (see NomFichierDansMessages).
  std::string NomDansMessages() const { return NomFichierDansMessages(FNomFichier, FSuffixe); }
  void SetNomFichier(const std::string& ANomFichier, bool AAffecterSuffixe, IPtr<IErreur>& AErreur) override;

  // --- the disk file ---
  bool LeFichierExiste() override;
  bool SupprimerFichier() override;
  // The deferred appends are written first (see EcrireAjoutsEnAttente).
  TFichierReseau* GetFichier() override;
  void SetFichier(TFichierReseau* AFichier) override;
  void CreerFichier(TypeModeOuvertureFichier AModeOuverture, IPtr<IErreur>& AErreur) override;
  void OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture, IPtr<IErreur>& AErreur) override;
  void FermerFichier() override;
  // Writes the deferred appends, then forces the appended bytes to disk; EExceptionEcritureFichierPhysique
  // when the system refuses either.
  void Flush() override;
  // Flush's first half, for who forces the bytes to disk on another thread: the deferred appends written
  // (raising as Flush), then a duplicate of the disk file's descriptor that the caller closes once it has
  // synchronised it (-1 for a file that is not on disk). The file no longer waits for its flush.
  int EcrireAvantSynchronisation();
  bool NecessiteFlush() const { return FNecessiteFlush; }
  // Where the journal ends: the disk file's size without the room of zeros kept ahead of it (the
  // deferred appends written first).
  int64_t FinJournal();
  // The system calls of the appends over the room (nil: the system's); the tests stand in for them.
  void SetAccesDisqueJournal(TAccesDisqueJournal* AAcces) { FReserve.SetAcces(AAcces); }
  int64_t GetTailleFichier() override;
  int32_t GetTailleEntete() override;
  bool IsValidHandleFichier();
  // Raises EExceptionEcritureFichier when the open file is not valid and cannot be reopened.
  void VerifierValiditeFichierOuvert(bool ATentativeCorrection);

  // --- versions ---
  // Whether the file is read in the base's current version.
  bool EstALire();
  void SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease);
  const TypeVersion& VersionCreation() const { return FVersionCreation; }

  // --- reading and writing ---
  void Lire(IFormatter* AFormatter, std::vector<std::string>* AListeDonneesLues, IProgression* AProgression,
            IPtr<IErreur>& AErreur) override;
  void Ecrire(IFormatter* AFormatter, IProgression* AProgression, bool ATentativeCorrection,
              IPtr<IErreur>& AErreur) override;
  // Appends the commands, in order, as journal blocks (the caller keeps them): at once, or, during a
  // server treatment of the base, kept with the blocks of the treatment's earlier commits for one
  // append (see the top of this file).
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur);
  // The blocks deferred by EcrireCommandes, appended in one write (nothing when none wait, or while
  // EcrireCommandes itself stands a memory file for the disk file). When the append fails it is cut off
  // again and the blocks keep waiting: EExceptionEcritureFichier, or EExceptionEcritureCommande when the
  // torn append could not be cut off (no block is ever appended to that file again).
  void EcrireAjoutsEnAttente();
  bool AjoutsEnAttente() const { return !FAjoutsEnAttente.Contenu().empty(); }
  // Drops the deferred blocks unwritten (a treatment abandoned because its journal could not be written).
  void AbandonnerAjoutsEnAttente();
  // The offset where the torn tail of the journal began at the last read, -1 when the journal was whole.
  int64_t PositionJournalTronque() const { return FPositionJournalTronque; }
  // What the last read did with a torn tail: the bytes cut off the disk file (0 when it was left), the
  // copy of the whole file kept aside before the cut (empty when none), and whether the tail was the
  // only fault that read reported for this file.
  int64_t OctetsRetiresJournal() const { return FOctetsRetiresJournal; }
  const std::string& CopieAvantTroncature() const { return FCopieAvantTroncature; }
  bool TroncatureSeuleFaute() const { return FTroncatureSeuleFaute; }
  // A writing formatter on the file (opened read-write when closed); nil when it cannot be opened.
  IPtr<IFormatter> GetFormatterEcriture();
  void FreeFormatterEcriture();
  // The formatter being used for reading or writing (nil outside Lire, Ecrire, EcrireCommandes).
  INetFormatter* NetFormatterLecture() const { return FNetFormatterLecture.get(); }
  INetFormatter* NetFormatterEcriture() const { return FNetFormatterEcriture.get(); }

  // --- copies ---
  void CopierFichier(const std::string& ANomCopie, bool ACopieOS, bool AForcerSuffixe, IPtr<IErreur>& AErreur) override;
  void CopierFichierPossible(const std::string& ANomCopie, bool AForcerSuffixe, IPtr<IErreur>& AErreur);
  void SerialiserFichier(IFormatter* AFormatter) override;
  bool ZipperFichier(TCompresseurZip* AZipper) override;

  // --- partial sending ---
  void ActiverEnvoiPartiel() override { ActiverEnvoiPartielDonnees(); }
  void DesactiverEnvoiPartiel() override { DesactiverEnvoiPartielDonnees(); }
  bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
  // A new value is stored, then partial sending is switched on or off on each datum.
  void SetEnvoiPartiel(bool AValeur) override;

  // --- context ---
  TNetBase* GetNetBase() override { return FNetBase; }
  IContexteSerialisation* ContexteSerialisation() const { return FContexteSerialisation.get(); }
  TBinaryFormatterClass FormatterClass() const { return FFormatterClass; }
  IListeNetFormatterClass* ListeNetFormatterClass() const { return FListeNetFormatterClass.get(); }
  void SetListeNetFormatterClass(IListeNetFormatterClass* AListe);
  // This file is the base's control file (it offers IControleBase).
  bool EstFichierControle();

  // --- virtual operations, in the order of the class ---
  virtual void ActiverEnvoiPartielDonnees();
  virtual void DesactiverEnvoiPartielDonnees();
  virtual void LireEntete(IPtr<IErreur>& AErreur);
  virtual void LireDonnees(std::vector<std::string>* AListeDonneesLues, IProgression* AProgression,
                           IPtr<IErreur>& AErreur);
  virtual void LireCommandes(IPtr<IErreur>& AErreur);
  virtual void FaireAvantLecture(IPtr<IErreur>& AErreur);
  virtual void FaireApresLecture(IPtr<IErreur>& AErreur);
  virtual void EcrireEntete(IPtr<IErreur>& AErreur);
  virtual void EcrireDonnees(IProgression* AProgression, IPtr<IErreur>& AErreur);
  virtual void FaireAvantEcriture(IPtr<IErreur>& AErreur);
  virtual void FaireApresEcriture(IPtr<IErreur>& AErreur);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // Ecrire once, without the retry.
  void EcrireUneFois(IFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur);
  // Replaces the disk file by the content of AContenu: a new file beside it, forced to disk, renamed
  // over it; the new file becomes the open disk file. EExceptionEcritureFichierPhysique on failure,
  // the old file then left as it was.
  void RemplacerFichierDisque(TStream& AContenu);
  // Deletes the hidden new files of earlier rewrites of this file that a killed process left beside
  // it (".<name>.<braced GUID>.tmp", regular files only), unless a live process still holds one.
  // Runs when the file is rewritten and when it is opened or created for writing.
  void SupprimerNouveauxFichiersLaisses();
  // One append of ABlocs (whole) at the end of the file; a failed append is cut off again, so that the
  // journal never keeps a torn block in front of the blocks appended later. AEntete gives the message of
  // the failure. Raises as EcrireAjoutsEnAttente.
  // On a disk file open for writing that no one else may write, the blocks go over the room of zeros
  // kept ahead of the journal (see kernel/reserve_journal.h).
  void AjouterALaFin(TMemoryStream& ABlocs, const std::function<std::string()>& AEntete);
  // Cuts the room of zeros off the disk file (before it is closed, freed or given up); a refusal is
  // journalled as an anomaly: the next opening takes the zeros for a room again.
  void CouperReserve() noexcept;
  // EcrireAjoutsEnAttente where nothing may raise (the file closed, created anew or destroyed, an append
  // on the way of a long treatment): a failure is journalled as an anomaly and the blocks keep waiting.
  void EcrireAjoutsEnAttenteSansEchec() noexcept;
  // The deferred appends written before a flush: any failure raised as EExceptionEcritureFichierPhysique.
  void EcrireAjoutsAvantFlush();
  // After Lire found the journal torn at FPositionJournalTronque: the disk file copied aside and cut
  // there (ADepuisDisque: read from the disk file, not a stream), the cut told in AErreurTronque (the
  // commands' error, under AErreur) and in the event journal.
  void CouperJournalTronque(bool ADepuisDisque, const IPtr<IErreur>& AErreur, const IPtr<IErreur>& AErreurTronque);
  // Cuts the disk file at APosition and forces it to disk (the torn tail of a journal); false when
  // the file is not open for writing or the system refused.
  bool TronquerFichierDisque(int64_t APosition);
  // Copies the whole disk file aside under the first free name "<name>.avant-troncature[.N]", forced to
  // disk with the folder, with the file's mode: ACopie its name, ATaille the size copied. False when
  // the file is not open for writing (AErreur empty) or the copy fails (AErreur the reason; nothing is
  // left).
  bool GarderCopieAvantTroncature(std::string& ACopie, int64_t& ATaille, std::string& AErreur);
  // After Lire found zeros only behind the journal, from FDebutZerosLus: cut off the disk file open for
  // writing, else known to the appends as the room.
  void CouperZerosLus();

  TCustomVerifiable* FDelegueVerifiable = nullptr;  // owned, created on first request
  bool FEnvoiPartiel = false;
  std::string FSuffixe;
  TBinaryFormatterClass FFormatterClass;
  std::string FNomFichier;
  std::vector<TCustomNetDonnee*> FNetDonnees;  // not owned
  IPtr<INetFormatter> FNetFormatterLecture;
  IPtr<INetFormatter> FNetFormatterEcriture;
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  TypeVersion FVersionCreation{};
  bool FNecessiteFlush = false;
  TNetBase* FNetBase;  // not owned
  IPtr<IContexteSerialisation> FContexteSerialisation;
  TFichierReseau* FFichier = nullptr;  // owned, nil when closed
  // The memory file EcrireCommandes assembles its blocks in, kept from one commit to the next (emptied
  // before each use; dropped after a failed one) together with the formatter class it was made for.
  TFichierReseau* FMemoireCommandes = nullptr;  // owned
  TBinaryFormatterClass FClasseMemoireCommandes = nullptr;
  // The formatter EcrireCommandes writes with, made over that memory file's stream and kept with it (a
  // formatter for every commit was a tenth of a deletion's time), with the class it is of and the number
  // of the meta-information registry in place when it was made: any change of either, or a failed
  // commit, makes a new one.
  IPtr<INetFormatter> FFormatterCommandes;
  const TNetFormatterClass* FClasseFormatterCommandes = nullptr;
  uint64_t FGenerationFormatterCommandes = 0;
  // The blocks of the treatment's commits not appended yet, in order of commit.
  TMemoryStream FAjoutsEnAttente;
  // Where an append that could not be cut off began (-1: none): its torn block must stay the journal's
  // last.
  int64_t FPositionAjoutBloque = -1;
  // The room of zeros ahead of the journal of the disk file.
  TReserveJournal FReserve;
  // A memory file stands for the disk file in FFichier (during Lire, Ecrire, EcrireCommandes).
  bool FFichierRemplace = false;
  int64_t FPositionJournalTronque = -1;
  // Where zeros only began behind the journal at the last read (-1: none).
  int64_t FDebutZerosLus = -1;
  int64_t FOctetsRetiresJournal = 0;
  std::string FCopieAvantTroncature;
  bool FTroncatureSeuleFaute = false;
};

// --- the files around a base -----------------------------------------------------------------------------

// The folder of a base: the folder of the control file followed by its trimmed name without extension
// (/Bases/Lycee.zyv gives /Bases/Lycee).
std::string DossierBase(const std::string& ANomFichierControle);
// <folder>/UTILISATEURS/<kind, 2 hex digits>_<ident, 8 hex digits>.util (upper-case digits).
std::string NomFichierParametresUtilisateur(const std::string& ANomFichierControle, uint8_t AGenreUtilisateur,
                                            uint32_t AIdentUtilisateur);
// The same with "imp".
std::string NomFichierImpressionUtilisateur(const std::string& ANomFichierControle, uint8_t AGenreUtilisateur,
                                            uint32_t AIdentUtilisateur);
// <folder>/UTILISATEURS/*.*: every user's file.
std::string MasqueFichiersUtilisateurs(const std::string& ANomFichierControle);

// Writes AFichier into AFormatter as one stream without the data named in AExclus; when that cannot
// be done the whole base is serialised instead.
void SerialiserFichierSansDonnees(TNetBase* ABase, INetFichier* AFichier, const std::vector<std::string>& AExclus,
                                  IFormatter* AFormatter);

}  // namespace nv
