// File handles of the network base: the sharing guard over open-file-description locks, the registry
// of formatter classes and the opening of a base file (overwrite, creation, waiting).
#include "kernel/fichiers_partages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/garde_echec.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Sharing guard

namespace {

// The first of the four lock bytes: far past the end of any real file, so the locks never cover data
// nor meet a range lock taken on a file's content.
constexpr off_t DebutOctetsPartage = off_t{0x7FFFFFFFFFFF0000};
constexpr off_t OctetLit = 0;
constexpr off_t OctetEcrit = 1;
constexpr off_t OctetRefuseLecteurs = 2;
constexpr off_t OctetRefuseEcrivains = 3;
constexpr off_t NombreOctetsPartage = 4;

int Verrouiller(int AHandle, int ACommande, short AType, off_t AOctet, off_t ALongueur, short* ATypeTrouve) {
  struct flock verrou {};
  verrou.l_type = AType;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = DebutOctetsPartage + AOctet;
  verrou.l_len = ALongueur;
  verrou.l_pid = 0;
  int resultat;
  do {
    resultat = ::fcntl(AHandle, ACommande, &verrou);
  } while (resultat != 0 && errno == EINTR);
  if (resultat != 0) return errno;
  if (ATypeTrouve) *ATypeTrouve = verrou.l_type;
  return 0;
}

// The file systems that keep no open-file-description locks: their files are opened unguarded.
bool VerrousNonGeres(int AErreur) {
  return AErreur == EINVAL || AErreur == ENOLCK || AErreur == EOPNOTSUPP || AErreur == ENOSYS;
}

int AcquerirPartage(int AHandle, uint16_t AMode, int* AHandleAnnexe) {
  *AHandleAnnexe = -1;
  const bool creation = (AMode & 0xFF00) == fmCreate;
  const uint16_t acces = AMode & 0x000F;
  const uint16_t partage = AMode & 0x00F0;
  const bool lit = creation || acces == fmOpenRead || acces == fmOpenReadWrite;
  const bool ecrit = creation || acces == fmOpenWrite || acces == fmOpenReadWrite;
  const bool refuseLecteurs = partage == fmShareExclusive || partage == fmShareDenyRead;
  const bool refuseEcrivains = partage == fmShareExclusive || partage == fmShareDenyWrite;

  // Shared locks need a descriptor open for reading: a write-only stream takes them on a read-only
  // descriptor of the same file, which the stream keeps. A file that cannot be read stays unguarded.
  int verrou = AHandle;
  int annexe = -1;
  const int drapeaux = ::fcntl(AHandle, F_GETFL);
  if (drapeaux < 0) return errno;
  if ((drapeaux & O_ACCMODE) == O_WRONLY) {
    const std::string chemin = "/proc/self/fd/" + std::to_string(AHandle);
    annexe = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (annexe < 0) return 0;
    verrou = annexe;
  }
  auto abandonner = [&](int AResultat) {
    Verrouiller(verrou, F_OFD_SETLK, F_UNLCK, 0, NombreOctetsPartage, nullptr);
    if (annexe >= 0) ::close(annexe);
    return AResultat;
  };

  const std::pair<bool, off_t> poses[] = {{lit, OctetLit},
                                          {ecrit, OctetEcrit},
                                          {refuseLecteurs, OctetRefuseLecteurs},
                                          {refuseEcrivains, OctetRefuseEcrivains}};
  for (const auto& [pose, octet] : poses) {
    if (!pose) continue;
    int erreur = Verrouiller(verrou, F_OFD_SETLK, F_RDLCK, octet, 1, nullptr);
    if (erreur == EAGAIN || erreur == EACCES) return abandonner(EBUSY);
    if (erreur != 0) return abandonner(VerrousNonGeres(erreur) ? 0 : erreur);
  }
  // Each thing done or refused here against the byte of its opposite held by any other open file.
  const std::pair<bool, off_t> controles[] = {{lit, OctetRefuseLecteurs},
                                              {ecrit, OctetRefuseEcrivains},
                                              {refuseLecteurs, OctetLit},
                                              {refuseEcrivains, OctetEcrit}};
  for (const auto& [controle, octet] : controles) {
    if (!controle) continue;
    short trouve = F_UNLCK;
    int erreur = Verrouiller(verrou, F_OFD_GETLK, F_WRLCK, octet, 1, &trouve);
    if (erreur != 0) return abandonner(VerrousNonGeres(erreur) ? 0 : erreur);
    if (trouve != F_UNLCK) return abandonner(EBUSY);
  }
  *AHandleAnnexe = annexe;
  return 0;
}

[[maybe_unused]] const bool GGardeInstallee = (InstallerGardePartage(), true);

}  // namespace

void InstallerGardePartage() { DefinirGardePartage(&AcquerirPartage); }

uint16_t ModeFluxOuverture(TypeModeOuvertureFichier AModeOuverture) {
  switch (AModeOuverture) {
    case GOF_LectureSeule: return fmOpenRead | fmShareDenyNone;
    case GOF_LectureEcriture: return fmOpenReadWrite | fmShareDenyWrite;
    case GOF_LectureEcritureExclusive: return fmOpenReadWrite | fmShareExclusive;
    default: return fmOpenRead | fmShareDenyWrite;
  }
}

// ---------------------------------------------------------------------------------------------------
// TClassesFormatter

namespace {

struct TEntreeClasseFormatter {
  TBinaryFormatterClass Classe;
  TClassesFormatter::TCreateur Createur;
};

std::vector<TEntreeClasseFormatter>* GClassesFormatter = nullptr;

std::vector<TEntreeClasseFormatter>& ClassesFormatter() {
  if (!GClassesFormatter) {
    GClassesFormatter = new std::vector<TEntreeClasseFormatter>();
    TClasseFinalisable::AjouterClasse<TClassesFormatter>();
    TClassesFormatter::Declarer<TBinaryFormatter>();
    TClassesFormatter::Declarer<TBinaryFormatterWithSize>();
  }
  return *GClassesFormatter;
}

}  // namespace

void TClassesFormatter::Enregistrer(TBinaryFormatterClass AClasse, TCreateur ACreateur) {
  if (!AClasse || !ACreateur) return;
  for (TEntreeClasseFormatter& entree : ClassesFormatter()) {
    if (entree.Classe == AClasse) {
      entree.Createur = ACreateur;
      return;
    }
  }
  ClassesFormatter().push_back({AClasse, ACreateur});
}

bool TClassesFormatter::EstDeclaree(TBinaryFormatterClass AClasse) {
  if (!AClasse) return true;
  for (const TEntreeClasseFormatter& entree : ClassesFormatter())
    if (entree.Classe == AClasse) return true;
  return false;
}

TBinaryFormatter* TClassesFormatter::CreerFormatter(TBinaryFormatterClass AClasse, TStream* AStream, bool AOwnedStream,
                                                    IInterface* AConteneur) {
  if (!AClasse) AClasse = &TBinaryFormatter::ClasseStatique();
  for (const TEntreeClasseFormatter& entree : ClassesFormatter())
    if (entree.Classe == AClasse) return entree.Createur(AStream, AOwnedStream, AConteneur);
  throw EFormatterError(std::string("Classe de formatter non déclarée : ") + AClasse->Nom);
}

void TClassesFormatter::Finaliser() {
  delete GClassesFormatter;
  GClassesFormatter = nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TFichierReseau

namespace {

void AttendreUnDixieme(const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

TFichierReseau::TAttenteOuverture GAttenteOuverture = &AttendreUnDixieme;

EFCreateError ErreurCreation(const std::string& ANomComplet) {
  return EFCreateError(FormaterMessage(MsgImpossibleCreerFichier, {ANomComplet}));
}

void CreerFichierVide(const std::string& ANomFichier) {
  UniqueObjet<TFileStream>(Creer<TFileStream>(ANomFichier, fmCreate | fmShareExclusive));
}

}  // namespace

TFichierReseau::TAttenteOuverture TFichierReseau::DefinirAttenteOuverture(TAttenteOuverture AAttente) {
  return std::exchange(GAttenteOuverture, AAttente ? AAttente : &AttendreUnDixieme);
}

TFichierReseau::TFichierReseau(TStream* AStream, bool AOwnedStream, TBinaryFormatterClass AFormatterClass)
    : TObjetInterfacable(false) {
  _AddRef();  // held for life: see the header
  if (!TClassesFormatter::EstDeclaree(AFormatterClass) && AOwnedStream && AStream) AStream->Free();
  FDelegueFormatter =
      TClassesFormatter::CreerFormatter(AFormatterClass, AStream, AOwnedStream, static_cast<IInterface*>(this));
}

TFichierReseau::TFichierReseau(const std::string& AFileName, TypeModeOuvertureFichier AModeOuverture,
                               TBinaryFormatterClass AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
                               bool AAttendreOuverture)
    : TObjetInterfacable(false) {
  _AddRef();
  Ouvrir(AFileName, AModeOuverture, AFormatterClass, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture);
}

TFichierReseau::TFichierReseau(TFichierReseau& AFichierReseau, const std::string& AFileName,
                               TypeModeOuvertureFichier AModeOuverture, bool ACreerSiInexistant, bool AEcraserFichier,
                               bool AAttendreOuverture, TBinaryFormatterClass AFormatterClass)
    : TObjetInterfacable(false) {
  _AddRef();
  Ouvrir(AFileName, AModeOuverture, AFormatterClass ? AFormatterClass : AFichierReseau.FormatterClass(),
         ACreerSiInexistant, AEcraserFichier, AAttendreOuverture);
  TStream* source = AFichierReseau.Stream();
  if (source->Size() <= 0) return;
  const int64_t position = source->Position();
  {
    auto abandon = EnCasDEchec([&] {
      source->Seek(position, soBeginning);
      Liberer(FDelegueFormatter);
    });
    Stream()->CopyFrom(*source, 0);
  }
  source->Seek(position, soBeginning);
}

TFichierReseau::~TFichierReseau() { Liberer(FDelegueFormatter); }

void TFichierReseau::Ouvrir(const std::string& AFileName, TypeModeOuvertureFichier AModeOuverture,
                            TBinaryFormatterClass AFormatterClass, bool ACreerSiInexistant, bool AEcraserFichier,
                            bool AAttendreOuverture) {
  InstallerGardePartage();
  const std::string nomComplet = TPath::GetFullPath(AFileName);
  std::string nomDeCote;
  // Holds the old file exclusively from before its renaming until it is deleted or put back, so that
  // no one opens it meanwhile; refused while any open file holds it (a renamed file would keep being
  // used, then deleted under its user).
  UniqueObjet<TFileStream> ancien;

  if (TFile::Exists(AFileName)) {
    if (AEcraserFichier) {
      try {
        ancien.reset(Creer<TFileStream>(AFileName, fmOpenRead | fmShareExclusive));
      } catch (const EFileStreamError&) {
        throw ErreurCreation(nomComplet);
      }
      const std::filesystem::path chemin(AFileName);
      nomDeCote =
          TPath::Make(chemin.parent_path().string(), TNvFactoryGUID::CreateGUID() + chemin.extension().string());
      if (!DeplacerFichierSysteme(AFileName, nomDeCote)) throw ErreurCreation(nomComplet);
    }
  } else if (!ACreerSiInexistant) {
    throw ErreurCreation(nomComplet);
  }

  auto remettre = [&]() {
    if (!nomDeCote.empty()) DeplacerFichierSysteme(nomDeCote, AFileName);
  };
  if (!TFile::Exists(AFileName)) {
    auto remise = EnCasDEchec([&] { remettre(); });
    CreerFichierVide(AFileName);
  }

  for (;;) {
    try {
      UniqueObjet<TFileStream> flux(Creer<TFileStream>(AFileName, ModeFluxOuverture(AModeOuverture)));
      TBinaryFormatter* formatter =
          TClassesFormatter::CreerFormatter(AFormatterClass, flux.get(), true, static_cast<IInterface*>(this));
      flux.release();
      if (!nomDeCote.empty() && !TFile::Delete(nomDeCote)) {
        Liberer(formatter);
        TFile::Delete(AFileName);
        throw ErreurCreation(nomComplet);
      }
      FDelegueFormatter = formatter;
      return;
    } catch (const EViolationPartage&) {
      if (!AAttendreOuverture) {
        remettre();
        throw;
      }
      GAttenteOuverture(AFileName);
    } catch (...) {
      // Retrying any other failure could not end: only a refused sharing is waited for.
      remettre();
      throw;
    }
  }
}

bool TFichierReseau::IsValidHandleFichier() {
  try {
    auto* fichier = ConversionDynamique<TFileStream>(FDelegueFormatter ? FDelegueFormatter->Stream() : nullptr);
    struct stat etat {};
    return fichier && ::fstat(fichier->Handle(), &etat) == 0;
  } catch (...) {
    return false;
  }
}

bool TFichierReseau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  if (FDelegueFormatter &&
      (iid == IFormatterTypesSimples::IID || iid == IFormatter::IID || iid == IBinaryFormatter::IID)) {
    *obj = static_cast<IInterface*>(static_cast<IBinaryFormatter*>(FDelegueFormatter));
    (*obj)->_AddRef();
    return true;
  }
  return TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv
