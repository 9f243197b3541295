// Database files of a network base: names, the disk file (creation, opening, flush, replacement by
// rename), copies and the names of the files around a base. Reading and writing the content through
// the database formatters are in net_fichier_lecture.cpp.
#include "kernel/net_fichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/flux.h"
#include "core/garde_echec.h"
#include "core/guid.h"
#include "kernel/compresseur_zip.h"
#include "kernel/controle_base.h"
#include "kernel/formatters_net.h"
#include "kernel/internal/net_fichier_outils.h"
#include "kernel/net_base.h"
#include "kernel/verification.h"

namespace nv {

namespace {

// The position of the extension's dot in the last component of the name; npos when there is none.
size_t PositionExtension(const std::string& ANom) {
  const size_t point = ANom.find_last_of('.');
  const size_t separateur = ANom.find_last_of('/');
  if (point == std::string::npos) return std::string::npos;
  // The last dot may belong to a folder: in "a.b/c" the dot is at 1 and the slash at 3, so the
  // name has no extension. In "/d/x.tar.gz" only ".gz" counts.
  if (separateur != std::string::npos && point < separateur) return std::string::npos;
  return point;
}

std::string ExtensionDe(const std::string& ANom) {
  const size_t point = PositionExtension(ANom);
  return point == std::string::npos ? std::string() : ANom.substr(point);
}

// The new extension is appended as given, so it must bring its own dot: "d/x.a" with ".b" gives
// "d/x.b", "d/x" gives "d/x.b", and an empty extension just removes the old one.
std::string ChangerExtension(const std::string& ANom, const std::string& AExtension) {
  const size_t point = PositionExtension(ANom);
  return (point == std::string::npos ? ANom : ANom.substr(0, point)) + AExtension;
}

// The hidden new file of a full rewrite lives beside the file: ".<name>.<braced GUID>.tmp".
constexpr const char* SuffixeNouveauFichier = ".tmp";

// The new file must be in the same folder because a rename cannot cross file systems.
// EstNouveauFichierDe recognises exactly this layout, so the two must change together.
std::string NomNouveauFichier(const std::filesystem::path& AChemin) {
  return TPath::Make(AChemin.parent_path().string(),
                     "." + AChemin.filename().string() + "." + TNvFactoryGUID::CreateGUID() + SuffixeNouveauFichier);
}

// Whether AEntree (a name in the folder) is a hidden new file of the file named ANomFichier.
bool EstNouveauFichierDe(const std::string& AEntree, const std::string& ANomFichier) {
  const std::string prefixe = "." + ANomFichier + ".";
  const std::string suffixe = SuffixeNouveauFichier;
  // A braced GUID is 32 hexadecimal digits, 4 hyphens and 2 braces. For a file named "b.xi" the
  // prefix has 6 characters and the suffix 4, so a matching entry has exactly 6 + 38 + 4 = 48.
  constexpr size_t TailleGuid = 38;
  // Testing the exact length first keeps the positions used below in range and stops the prefix
  // and suffix from overlapping.
  if (AEntree.size() != prefixe.size() + TailleGuid + suffixe.size()) return false;
  if (AEntree.compare(0, prefixe.size(), prefixe) != 0) return false;
  if (AEntree.compare(AEntree.size() - suffixe.size(), suffixe.size(), suffixe) != 0) return false;
  const std::string guid = AEntree.substr(prefixe.size(), TailleGuid);
  return guid.front() == '{' && TGUID::Parse(guid).has_value();
}

// Forces the folder's entries (a rename) to disk.
bool SynchroniserDossier(const std::string& ADossier) {
  // The parent path of a bare file name is empty, which stands for the current folder.
  const int handle = ::open(ADossier.empty() ? "." : ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  const bool ok = ::fsync(handle) == 0;
  ::close(handle);
  return ok;
}

// ANbChiffres is a minimum width, padded with zeros, and never cuts: 10 on 2 digits gives "0A",
// 300 on 2 digits gives "12C". A 32-bit value needs at most 8 digits, so the buffer suffices for
// the widths of 2 and 8 used below.
std::string HexMaj(uint32_t AValeur, int ANbChiffres) {
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%0*X", ANbChiffres, AValeur);
  return tampon;
}

}  // namespace

namespace internal {

// Null when there is no file or when its stream is not a disk one. Callers use that null to skip
// the work that needs a system handle.
TFileStream* FluxDisque(TFichierReseau* AFichier) {
  return AFichier ? ConversionDynamique<TFileStream>(AFichier->Stream()) : nullptr;
}

bool FluxEnEcriture(const TFileStream* AFlux) {
  if (!AFlux) return false;
  const uint16_t mode = AFlux->Mode();
  // A created file counts as writable whatever its low bits hold. For the others only the low four
  // bits give the access, so the rest is masked out before comparing.
  if ((mode & 0xFF00) == fmCreate) return true;
  const uint16_t acces = mode & 0x000F;
  return acces == fmOpenWrite || acces == fmOpenReadWrite;
}

}  // namespace internal

using namespace internal;

// ---------------------------------------------------------------------------------------------------
// Construction

TNetFichier::TNetFichier(TNetBase* ANetBase, const std::string& ASuffixe, TBinaryFormatterClass AFormatterClass)
    : TObjetInterfacable(false), FSuffixe(ASuffixe), FFormatterClass(AFormatterClass), FNetBase(ANetBase) {
  if (ANetBase) FContexteSerialisation = IPtr<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(ANetBase));
  FNetDonnees.reserve(100);
}

TNetFichier::~TNetFichier() {
  // Blocks still waiting need the open file, so they go out before it is freed, and through the
  // variant that does not raise, since an exception must not leave a destructor.
  EcrireAjoutsEnAttenteSansEchec();
  CouperReserve();
  if (FNetBase) FNetBase->NotifierDestructionNetFichier(this);
  FNetFormatterLecture = nullptr;
  FNetFormatterEcriture = nullptr;
  // A datum can outlive this object. Its deletion event must forget the handler added by
  // AjouterNetDonnee, or it would later call a destroyed file.
  for (TCustomNetDonnee* donnee : FNetDonnees)
    if (donnee && donnee->OnDelete())
      donnee->OnDelete()->Remove(TMethode<void(TCustomNetDonnee*)>::De(this, &TNetFichier::EnleverNetDonnee));
  FNetDonnees.clear();
  Liberer(FFichier);
  FFormatterCommandes = nullptr;
  Liberer(FMemoireCommandes);
  Liberer(FDelegueVerifiable);
}

bool TNetFichier::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  if (iid == IVerifiable::IID) {
    // The delegate is made at the first request and kept until the destructor, so later requests
    // get the same object. The caller receives a counted reference that it must release.
    if (!FDelegueVerifiable) FDelegueVerifiable = Creer<TCustomVerifiable>(false, static_cast<IInterface*>(this));
    *obj = static_cast<IInterface*>(static_cast<IVerifiable*>(FDelegueVerifiable));
    (*obj)->_AddRef();
    return true;
  }
  return TrouverInterface<INetFichier, IEnvoiPartiel>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// Data of the file

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  if (!ANetDonnee) return;
  // A datum is listed once, so its deletion handler is also registered once and the single removal
  // in the destructor is enough.
  for (TCustomNetDonnee* donnee : FNetDonnees)
    if (donnee == ANetDonnee) return;
  FNetDonnees.push_back(ANetDonnee);
  if (ANetDonnee->OnDelete())
    ANetDonnee->OnDelete()->Add(TMethode<void(TCustomNetDonnee*)>::De(this, &TNetFichier::EnleverNetDonnee));
}

// Runs as the deletion handler of a datum, so it only compares addresses and never reads through
// the pointer. An unknown datum changes nothing. The erase invalidates the iterator, hence the
// immediate return.
void TNetFichier::EnleverNetDonnee(TCustomNetDonnee* ANetDonnee) {
  for (auto it = FNetDonnees.begin(); it != FNetDonnees.end(); ++it) {
    if (*it == ANetDonnee) {
      FNetDonnees.erase(it);
      return;
    }
  }
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(int32_t AIndice) {
  if (AIndice < 0 || AIndice >= GetNombreDonnees()) return nullptr;
  return FNetDonnees[static_cast<size_t>(AIndice)];
}

// ---------------------------------------------------------------------------------------------------
// Names

std::string NomFichierDansMessages(const std::string& ANomFichier, const std::string& ASuffixe) {
  // A base with no file name still needs something to show: with the suffix ".xi" the message
  // reads "<flux>.xi".
  return ANomFichier.empty() ? "<flux>" + ASuffixe : ANomFichier;
}

void TNetFichier::SetSuffixe(const std::string& ASuffixe) {
  FSuffixe = ASuffixe;
  // Only the stored name changes: a file on disk or already open is not renamed.
  if (!FNomFichier.empty()) FNomFichier = ChangerExtension(FNomFichier, FSuffixe);
}

void TNetFichier::SetNomFichier(const std::string& ANomFichier, bool AAffecterSuffixe, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // An empty name is no error: the former name and suffix both stay.
  if (ANomFichier.empty()) return;
  if (AAffecterSuffixe) {
    const std::string extension = ExtensionDe(ANomFichier);
    // With a suffix of ".a", the name "d/x.b" gives "d/x.b" and a new suffix ".b" when
    // AAffecterSuffixe is set, but "d/x.a" when it is not. A name without extension never clears
    // the suffix: "d/x" gives "d/x.a" either way.
    if (!extension.empty()) FSuffixe = extension;
  }
  FNomFichier = ChangerExtension(ANomFichier, FSuffixe);
}

// ---------------------------------------------------------------------------------------------------
// The disk file

bool TNetFichier::LeFichierExiste() { return !FNomFichier.empty() && TFile::Exists(FNomFichier); }

// The result tells whether the file is gone, so a file that was not there, or an empty name,
// counts as success.
bool TNetFichier::SupprimerFichier() { return !LeFichierExiste() || TFile::Delete(FNomFichier); }

TFichierReseau* TNetFichier::GetFichier() {
  // A caller that gets the file must find in it the blocks still waiting. This getter can
  // therefore write, and raise if the write fails.
  if (FFichier) EcrireAjoutsEnAttente();
  return FFichier;
}

void TNetFichier::SetFichier(TFichierReseau* AFichier) {
  // The waiting blocks belong to the former file and must reach it before the switch. That file is
  // detached but not freed here, whereas the new one will be freed by this object. Setting the
  // same file again does nothing.
  if (FFichier && AFichier != FFichier) {
    EcrireAjoutsEnAttente();
    CouperReserve();
  }
  FFichier = AFichier;
}

void TNetFichier::CreerFichier(TypeModeOuvertureFichier AModeOuverture, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // What the former file could not take is not the new one's.
  EcrireAjoutsEnAttenteSansEchec();
  AbandonnerAjoutsEnAttente();
  CouperReserve();
  Liberer(FFichier);
  // A position noted in the former file means nothing in the new one; -1 stands for none.
  FPositionAjoutBloque = -1;
  try {
    FFichier = Creer<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, true, true, false);
  } catch (const std::exception&) {
    FFichier = nullptr;
  }
  if (!FFichier) AErreur = NouvelleErreur(FormaterMessage(MsgImpossibleCreerFichier, {FNomFichier}));
  // A failed creation leaves FFichier null, which counts as not writable, so the folder is then
  // left alone.
  if (FluxEnEcriture(FluxDisque(FFichier))) SupprimerNouveauxFichiersLaisses();
}

void TNetFichier::OuvrirFichier(TypeModeOuvertureFichier AModeOuverture, bool AAttendreOuverture,
                                IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // A file already open is kept as it is and reported as a success, even if its mode differs from
  // the one asked for. To change the mode, close it first.
  if (FFichier) return;
  if (!LeFichierExiste()) {
    AErreur = NouvelleErreur(FormaterMessage(MsgFichierInexistant, {FNomFichier}));
    return;
  }
  try {
    FFichier = Creer<TFichierReseau>(FNomFichier, AModeOuverture, FFormatterClass, false, false, AAttendreOuverture);
  } catch (const std::exception&) {
    FFichier = nullptr;
    AErreur = NouvelleErreur(FormaterMessage(MsgImpossibleOuvrirFichier, {FNomFichier}));
  }
  // Opening for reading only never deletes anything in the folder.
  if (FluxEnEcriture(FluxDisque(FFichier))) SupprimerNouveauxFichiersLaisses();
}

void TNetFichier::FermerFichier() {
  // Blocks the closed file could not take never go to a file opened later (it may be a rewrite that
  // holds them already): the anomaly is journalled and they are dropped.
  EcrireAjoutsEnAttenteSansEchec();
  AbandonnerAjoutsEnAttente();
  CouperReserve();
  Liberer(FFichier);
  FPositionAjoutBloque = -1;
}

void TNetFichier::EcrireAjoutsAvantFlush() {
  try {
    // Callers of a flush see a single exception type for a write failure. One that already has it
    // passes unchanged, which keeps its message from being wrapped twice; that handler must stay
    // before the general one.
    EcrireAjoutsEnAttente();
  } catch (const EExceptionEcritureFichierPhysique&) {
    throw;
  } catch (const std::exception& e) {
    // The blocks that could not be appended fail the flush: what the treatment committed is not on disk.
    throw EExceptionEcritureFichierPhysique(
        NouvelleErreur(FormaterMessage(MsgFlushImpossible, {FNomFichier, e.what()})));
  }
}

void TNetFichier::Flush() {
  EcrireAjoutsAvantFlush();
  FNecessiteFlush = false;
  TFileStream* flux = FluxDisque(FFichier);
  // With no file, or a stream that is not on disk, there is nothing to force out.
  if (!flux) return;
  if (!flux->Flush()) {
    // errno is read at once, before another call can overwrite it.
    const std::string raison = TexteErreurSysteme(errno);
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(FormaterMessage(MsgFlushImpossible, {FNomFichier, raison})));
  }
}

// Prepares a synchronisation without doing it: the waiting blocks are written, then a duplicate of
// the descriptor is returned. It stays valid if this file is closed meanwhile, and the caller must
// synchronise it and close it. The result is -1 when there is no disk stream.
int TNetFichier::EcrireAvantSynchronisation() {
  EcrireAjoutsAvantFlush();
  TFileStream* flux = FluxDisque(FFichier);
  if (!flux) {
    FNecessiteFlush = false;
    return -1;
  }
  const int copie = ::fcntl(flux->Handle(), F_DUPFD_CLOEXEC, 0);
  if (copie < 0) {
    const std::string raison = TexteErreurSysteme(errno);
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(FormaterMessage(MsgFlushImpossible, {FNomFichier, raison})));
  }
  // Cleared only once the duplicate exists: if the duplication fails, the need for a flush remains
  // recorded.
  FNecessiteFlush = false;
  return copie;
}

int64_t TNetFichier::GetTailleFichier() {
  // Waiting blocks are written first so that they are part of the size.
  EcrireAjoutsEnAttente();
  int64_t taille = 0;
  if (FFichier)
    taille = FReserve.FinJournal(FFichier, FFichier->Stream()->Size());
  else if (LeFichierExiste())
    taille = TFile::GetSize(FNomFichier);
  // The bytes that a formatter of the file's class puts around a value.
  UniqueObjet<TMemoryStream> vide(Creer<TMemoryStream>());
  // A formatter is built on an empty memory stream only to ask for its sizes: 1000 bytes of
  // content with a preamble of 16 and a conclusion of 4 give 1020. If it raises EFormatterError,
  // the content's size is returned alone. The formatter is released before the stream it was built
  // on.
  try {
    IPtr<IBinaryFormatter> formatter(TClassesFormatter::CreerFormatter(FFormatterClass, vide.get(), false, nullptr));
    auto* custom = ConversionDynamique<TCustomFormatter>(formatter.get());
    if (custom) taille += custom->GetTaillePreambule() + custom->GetTailleConclusion();
  } catch (const EFormatterError&) {
  }
  return taille;
}

bool TNetFichier::IsValidHandleFichier() { return FFichier && FFichier->IsValidHandleFichier(); }

void TNetFichier::VerifierValiditeFichierOuvert(bool ATentativeCorrection) {
  if (IsValidHandleFichier()) return;
  if (!ATentativeCorrection) throw EExceptionEcritureFichier(NouvelleErreur(MsgFichierOuvertInvalide));
  CouperReserve();
  // The invalid file must be freed first, because OuvrirFichier returns at once when a file is
  // already there.
  Liberer(FFichier);
  IPtr<IErreur> erreur;
  OuvrirFichier(FNetBase ? FNetBase->ModeOuvertureFichier() : GOF_LectureEcriture, false, erreur);
  if (erreur) {
    IPtr<IErreur> resultat;
    AjouterSousErreur(erreur, resultat, MsgReouvertureImpossible);
    throw EExceptionEcritureFichier(resultat);
  }
}

void TNetFichier::SupprimerNouveauxFichiersLaisses() {
  if (FNomFichier.empty()) return;
  const std::filesystem::path chemin(FNomFichier);
  // A bare file name has an empty parent path, which cannot be listed, so the current folder is
  // named explicitly.
  const std::filesystem::path dossier =
      chemin.parent_path().empty() ? std::filesystem::path(".") : chemin.parent_path();
  const std::string nom = chemin.filename().string();
  // Names are collected first and deleted afterwards, so the folder does not change while it is
  // being walked. A folder that cannot be listed ends the walk without an error: this cleaning
  // never fails its caller.
  std::vector<std::string> laisses;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!EstNouveauFichierDe(it->path().filename().string(), nom)) continue;
    std::error_code ecType;
    // The type is read without following links, so a symbolic link with a matching name is left
    // alone.
    if (it->symlink_status(ecType).type() == std::filesystem::file_type::regular)
      laisses.push_back(it->path().string());
  }
  for (const std::string& laisse : laisses) {
    // A new file that a live rewrite holds refuses the exclusive lock and stays.
    try {
      // The exclusive hold lasts until the end of the block, so it still covers the file while its
      // name is removed.
      UniqueObjet<TFichierReseau> tenu(
          Creer<TFichierReseau>(laisse, GOF_LectureEcritureExclusive, FFormatterClass, false, false, false));
      ::unlink(laisse.c_str());
    } catch (const std::exception&) {
    }
  }
}

bool TNetFichier::TronquerFichierDisque(int64_t APosition) {
  TFileStream* flux = FluxDisque(FFichier);
  // Only shortening is allowed: a position past the end would lengthen the file, so it is refused.
  // A position equal to the size is accepted.
  if (!FluxEnEcriture(flux) || APosition < 0 || APosition > flux->Size()) return false;
  // The length is about to change under the reserve, so its state is dropped first, and stays
  // dropped even if the change of size fails.
  FReserve.Oublier();
  try {
    flux->SetSize(APosition);
  } catch (const EStreamError&) {
    return false;
  }
  return flux->Flush();
}

bool TNetFichier::GarderCopieAvantTroncature(std::string& ACopie, int64_t& ATaille, std::string& AErreur) {
  ACopie.clear();
  AErreur.clear();
  ATaille = 0;
  TFileStream* flux = FluxDisque(FFichier);
  // Returning false with an empty AErreur means that there was no writable disk file to copy; a
  // failed copy returns false with its reason.
  if (!FluxEnEcriture(flux)) return false;
  struct stat etat {};
  if (::fstat(flux->Handle(), &etat) != 0) {
    AErreur = TexteErreurSysteme(errno);
    return false;
  }
  // The first free name: an earlier copy is never overwritten.
  std::string nom;
  int cible = -1;
  for (int n = 1; cible < 0 && n <= 10000; ++n) {
    // The first copy has no number, the next ones end in ".2", ".3" and so on.
    nom = FNomFichier + SuffixeCopieAvantTroncature + (n == 1 ? std::string() : "." + std::to_string(n));
    // O_EXCL makes the test and the creation a single step, so two processes cannot take the same
    // name. The process's umask can reduce the mode given here, which is why the permissions are
    // set again below.
    cible = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, etat.st_mode & 07777);
    // Only a name already taken leads to the next number; any other error would come back for each
    // name.
    if (cible < 0 && errno != EEXIST) break;
  }
  if (cible < 0) {
    AErreur = TexteErreurSysteme(errno);
    return false;
  }
  // Read through the open descriptor: the file's locks stay as they are. The first failure's reason.
  int echec = ::fchmod(cible, etat.st_mode & 07777) == 0 ? 0 : errno;
  char tampon[65536];
  for (off_t position = 0; echec == 0;) {
    // Reading at an explicit position leaves the stream's own position untouched.
    const ssize_t lus = ::pread(flux->Handle(), tampon, sizeof tampon, position);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) echec = errno;
    if (lus <= 0) break;
    // A write may take only part of the block: if 40000 bytes of 65536 go out, the next turn
    // starts at 40000 with 25536 left.
    for (ssize_t ecrits = 0; echec == 0 && ecrits < lus;) {
      const ssize_t n = ::write(cible, tampon + ecrits, static_cast<size_t>(lus - ecrits));
      if (n < 0 && errno == EINTR) continue;
      // A write that takes nothing sets no errno, so it is reported as EIO; otherwise the loop
      // would never end.
      if (n <= 0) echec = n < 0 ? errno : EIO;
      if (n > 0) ecrits += n;
    }
    position += lus;
  }
  // The content, then the folder entry, are forced to disk before success is reported, so the
  // caller can truncate the original knowing that the copy will survive a crash.
  if (echec == 0 && ::fsync(cible) != 0) echec = errno;
  if (::close(cible) != 0 && echec == 0) echec = errno;
  if (echec == 0 && !SynchroniserDossier(std::filesystem::path(nom).parent_path().string())) echec = errno;
  if (echec != 0) {
    AErreur = TexteErreurSysteme(echec);
    ::unlink(nom.c_str());
    return false;
  }
  ACopie = nom;
  ATaille = static_cast<int64_t>(etat.st_size);
  return true;
}

void TNetFichier::RemplacerFichierDisque(TStream& AContenu) {
  TFileStream* ancien = FluxDisque(FFichier);
  // This always throws, so a call to it ends the current step. From inside the try below, it
  // passes through the cleanup first.
  auto echec = [&](const std::string& ARaison) {
    throw EExceptionEcritureFichierPhysique(
        NouvelleErreur(FormaterMessage(MsgRemplacementImpossible, {FNomFichier, ARaison})));
  };
  // A file opened for reading only is never rewritten: the write would have been refused in place.
  if (!FluxEnEcriture(ancien)) echec(TexteErreurSysteme(EBADF));
  SupprimerNouveauxFichiersLaisses();
  const std::filesystem::path chemin(FNomFichier);
  const std::string dossier = chemin.parent_path().string();
  const std::string nomNouveau = NomNouveauFichier(chemin);
  // The new file holds the same sharing as the old one, from before its renaming.
  const TypeModeOuvertureFichier mode =
      ancien->ModePartage() == fmShareExclusive ? GOF_LectureEcritureExclusive : GOF_LectureEcriture;
  TFichierReseau* nouveau = nullptr;
  try {
    nouveau = Creer<TFichierReseau>(nomNouveau, mode, FFichier->FormatterClass(), true, true, false);
    auto* flux = FluxDisque(nouveau);
    struct stat etat {};
    // The new file takes over the permissions of the old one. This is a best effort: a failure
    // here does not stop the replacement.
    if (::fstat(ancien->Handle(), &etat) == 0) ::fchmod(flux->Handle(), etat.st_mode & 07777);
    flux->SetSize(0);
    if (AContenu.Size() > 0 && flux->CopyFrom(AContenu, 0) != AContenu.Size()) echec("copie incomplète");
    // The content must be on disk before the rename. Otherwise a crash could leave the final name
    // on an incomplete file.
    if (!flux->Flush()) echec(TexteErreurSysteme(errno));
    // The rename replaces the old file in one step, so the name always leads to a whole file, old
    // or new. It is the last step of the try: any failure caught below leaves the old file in
    // place and FFichier unchanged.
    if (std::rename(nomNouveau.c_str(), FNomFichier.c_str()) != 0) echec(TexteErreurSysteme(errno));
  } catch (...) {
    Liberer(nouveau);
    TFile::Delete(nomNouveau);
    // The exception is thrown again only to sort it by type: a physical write error leaves as it
    // is, any other is turned into one with its reason.
    try {
      throw;
    } catch (const EExceptionEcritureFichierPhysique&) {
      throw;
    } catch (const std::exception& e) {
      echec(e.what());
    }
  }
  // The old file is left (its locks go with it); the new one, already locked, takes its place.
  Liberer(FFichier);
  // The former stream was freed with its file, so ancien must not be used from here on.
  FFichier = nouveau;
  FReserve.Oublier();
  // A failure here is raised after the swap: FFichier is already the new file, and only the
  // durability of the rename is in doubt.
  if (!SynchroniserDossier(dossier)) echec(TexteErreurSysteme(errno));
}

// ---------------------------------------------------------------------------------------------------
// Versions

void TNetFichier::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                     uint32_t ASousRelease) {
  FVersionCreation.NoVersion = AVersion;
  FVersionCreation.NoSousVersion = ASousVersion;
  FVersionCreation.NoRelease = ARelease;
  FVersionCreation.NoSousRelease = ASousRelease;
}

// ---------------------------------------------------------------------------------------------------
// Copies

void TNetFichier::CopierFichier(const std::string& ANomCopie, bool ACopieOS, bool AForcerSuffixe,
                                IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::string nomCopie = AForcerSuffixe ? ChangerExtension(ANomCopie, FSuffixe) : ANomCopie;
  auto erreur = [&]() {
    AErreur = NouvelleErreur(FormaterMessage(MsgImpossibleCopierFichier, {FNomFichier, nomCopie}));
  };
  EcrireAjoutsEnAttente();
  // A copy holds the blocks and nothing else, as the file closed.
  CouperReserve();
  // The system copy needs the file on disk and is final, even when it fails. Without it, or with
  // no file on disk, the content is copied from the open stream.
  if (LeFichierExiste() && ACopieOS) {
    if (!CopierFichierSysteme(FNomFichier, nomCopie, false)) erreur();
    return;
  }
  if (FFichier && FFichier->Stream()) {
    try {
      UniqueObjet<TFichierReseau> copie(
          Creer<TFichierReseau>(*FFichier, nomCopie, GOF_LectureEcriture, true, true, false));
      auto* flux = FluxDisque(copie.get());
      // The copy is reported as made only once it has been forced to disk.
      if (flux && !flux->Flush()) erreur();
    } catch (const std::exception&) {
      erreur();
    }
    return;
  }
  erreur();
}

void TNetFichier::CopierFichierPossible(const std::string& ANomCopie, bool AForcerSuffixe, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const std::string nomCopie = AForcerSuffixe ? ChangerExtension(ANomCopie, FSuffixe) : ANomCopie;
  // A target that does not exist is taken as possible without trying to create it.
  if (!TFile::Exists(nomCopie)) return;
  try {
    UniqueObjet<TFichierReseau> vide(
        Creer<TFichierReseau>(nomCopie, GOF_LectureEcriture, FFormatterClass, true, true, false));
  } catch (const std::exception&) {
    AErreur = NouvelleErreur(FormaterMessage(MsgImpossibleCopierFichier, {FNomFichier, nomCopie}));
  }
}

void TNetFichier::SerialiserFichier(IFormatter* AFormatter) {
  auto* binaire = ConversionDynamique<IBinaryFormatter>(AFormatter);
  if (!binaire) return;
  EcrireAjoutsEnAttente();
  CouperReserve();
  // A file opened only for this call is closed again on both the normal and the failing path; one
  // that was already open stays open.
  const bool ouvertIci = !FFichier;
  if (ouvertIci) {
    IPtr<IErreur> erreur;
    OuvrirFichier(GOF_LectureSeule, true, erreur);
    if (erreur || !FFichier) return;
  }
  {
    auto fermeture = EnCasDEchec([&] {
      if (ouvertIci) FermerFichier();
    });
    TStream* flux = FFichier->Stream();
    const int64_t position = flux->Position();
    binaire->WriteStream(*flux);
    // The stream is shared with the other users of the file, so it goes back to where they left
    // it.
    flux->Seek(position, soBeginning);
  }
  if (ouvertIci) FermerFichier();
}

bool TNetFichier::ZipperFichier(TCompresseurZip* AZipper) {
  // Unlike SerialiserFichier, this does not open the file itself: it must already be open and
  // present on disk.
  if (!AZipper || !LeFichierExiste() || !FFichier) return false;
  EcrireAjoutsEnAttente();
  CouperReserve();
  TStream* flux = FFichier->Stream();
  const int64_t position = flux->Position();
  // The archive must hold the file from its first byte, wherever the last reader stopped.
  flux->Seek(0, soBeginning);
  const bool ok = AZipper->AjouterFichierDepuisStream(FNomFichier, flux, false);
  flux->Seek(position, soBeginning);
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// Partial sending

void TNetFichier::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  // The flag is set before the data are told, so whatever they call back already sees the new
  // value. Setting the same value again does not tell them twice.
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartielDonnees();
  else
    DesactiverEnvoiPartielDonnees();
}

// ---------------------------------------------------------------------------------------------------
// Context

void TNetFichier::SetListeNetFormatterClass(IListeNetFormatterClass* AListe) { FListeNetFormatterClass = AListe; }

// The answer comes from the object's real type: true for a derived class that also implements
// IControleBase.
bool TNetFichier::EstFichierControle() { return ConversionDynamique<IControleBase>(this) != nullptr; }

// ---------------------------------------------------------------------------------------------------
// The files around a base

std::string DossierBase(const std::string& ANomFichierControle) {
  // The folder of a base is named after its control file without the extension: "/d/base.xi" gives
  // "/d/base".
  const std::filesystem::path chemin(ANomFichierControle);
  std::string dossier = chemin.parent_path().string();
  const std::string nom(Rogner(ChangerExtension(chemin.filename().string(), "")));
  return TPath::Make(dossier, nom);
}

std::string NomFichierParametresUtilisateur(const std::string& ANomFichierControle, uint8_t AGenreUtilisateur,
                                            uint32_t AIdentUtilisateur) {
  // Fixed widths give each pair of kind and ident its own name: kind 1 and ident 300 give
  // "01_0000012C.util".
  return DossierBase(ANomFichierControle) + "/" + DossierUtilisateurs + "/" + HexMaj(AGenreUtilisateur, 2) + "_" +
         HexMaj(AIdentUtilisateur, 8) + ".util";
}

std::string NomFichierImpressionUtilisateur(const std::string& ANomFichierControle, uint8_t AGenreUtilisateur,
                                            uint32_t AIdentUtilisateur) {
  // Same stem as the user's parameter file, so only the extension tells the two apart.
  return DossierBase(ANomFichierControle) + "/" + DossierUtilisateurs + "/" + HexMaj(AGenreUtilisateur, 2) + "_" +
         HexMaj(AIdentUtilisateur, 8) + ".imp";
}

std::string MasqueFichiersUtilisateurs(const std::string& ANomFichierControle) {
  // The pattern covers both the ".util" and the ".imp" files, for every user of the base.
  return DossierBase(ANomFichierControle) + "/" + DossierUtilisateurs + "/*.*";
}

}  // namespace nv
