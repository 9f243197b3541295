// Conversion of a base file through a converter library: the candidates, the loading by absolute
// path, the backup of the unconverted file and the all-or-nothing rewrite.
#include "app/compactage_net_base.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/information_application.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/fichiers.h"
#include "core/garde_echec.h"

namespace fs = std::filesystem;

namespace nv {

namespace {

using TVersionEstGeree = uint8_t (*)(uint8_t, uint32_t, uint32_t, uint32_t, uint32_t);
using TConvertir = int32_t (*)(const void*, int64_t, void**, uint32_t*);
using TLibererMemoire = void (*)(void*);

// Process-wide settings, made at start-up on the main thread.
std::string* GRepertoireConvertisseurs = nullptr;
// Stays null until SetDllConvBase is first called; Candidats reads null as an empty name, which
// adds no candidate.
std::string* GDllConvBase = nullptr;

// An empty folder stays empty: adding the delimiter would turn it into "/", the root. "/opt/conv"
// gives "/opt/conv/", and a path that already ends with "/" is unchanged.
std::string AvecDelimiteur(std::string ARepertoire) {
  if (!ARepertoire.empty() && ARepertoire.back() != '/') ARepertoire += '/';
  return ARepertoire;
}

// Unloads the library when the operation ends, whatever the way (its class tables go with it: the
// remembered dynamic conversions are forgotten).
struct TBibliotheque {
  void* Handle = nullptr;
  // RTLD_NOW resolves the functions the library needs at once, so a missing dependency fails here
  // and not in the middle of a conversion. RTLD_LOCAL keeps its symbols from serving libraries
  // loaded later.
  explicit TBibliotheque(const std::string& AChemin) : Handle(::dlopen(AChemin.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~TBibliotheque() {
    if (!Handle) return;
    ::dlclose(Handle);
    // Must follow the unloading: a remembered conversion refers to class tables that are no longer
    // mapped, and another library may later be loaded at the same addresses.
    OublierConversionsDynamiques();
  }
  // A copy would close the same handle twice.
  TBibliotheque(const TBibliotheque&) = delete;
  TBibliotheque& operator=(const TBibliotheque&) = delete;
  // Gives null when the export is absent, so the caller tests the pointer before use. Handle must
  // be non-null. The type F is taken on trust: nothing checks it against the library's real
  // signature.
  template <class F>
  F Fonction(const char* ANom) const {
    return reinterpret_cast<F>(::dlsym(Handle, ANom));
  }
};

// One write may take only part of the data, so the loop advances by what was accepted: of 10
// bytes, a first write of 4 leaves 6 for the next. An interruption by a signal is retried; another
// error gives false, with part of the data possibly written.
bool EcrireTout(int AFd, const char* AOctets, size_t ATaille) {
  while (ATaille > 0) {
    const ssize_t n = ::write(AFd, AOctets, ATaille);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    AOctets += n;
    ATaille -= static_cast<size_t>(n);
  }
  return true;
}

// The number 0 gives no digit: for "ecole" the names are "ecole_CMD.bak", "ecole_CMD1.bak",
// "ecole_CMD2.bak". SauvegarderOriginal and NomSauvegardeLibre share this form and must keep doing
// so.
std::string NomSauvegarde(const fs::path& ARepertoire, const std::string& ANom, int ANumero) {
  return (ARepertoire / (ANom + "_CMD" + (ANumero == 0 ? std::string() : std::to_string(ANumero)) + ".bak")).string();
}

// Exclusive bound: the numbers tried run from 0 to 99999, after which the search gives up.
constexpr int NumeroSauvegardeMax = 100000;

// Copies the unconverted content beside the base under the first free backup name; a partial backup
// is removed.
bool SauvegarderOriginal(const std::string& AFichier, const std::vector<char>& AContenu) {
  const fs::path chemin(AFichier);
  // The stem drops the last extension only: "a.b.ext" gives "a.b".
  const std::string nom = chemin.stem().string();
  for (int numero = 0; numero < NumeroSauvegardeMax; ++numero) {
    const std::string sauvegarde = NomSauvegarde(chemin.parent_path(), nom, numero);
    // O_EXCL makes the test and the creation a single step, so an existing backup is never
    // overwritten, even if another process creates it at that moment.
    const int fd = ::open(sauvegarde.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Only a name already taken leads to the next number; another error, such as a folder
      // without write permission, would recur with each name.
      if (errno == EEXIST) continue;
      return false;
    }
    // The backup must have reached the disk before the caller replaces the base, hence the fsync
    // as part of success.
    const bool ecrit = EcrireTout(fd, AContenu.data(), AContenu.size()) && ::fsync(fd) == 0;
    // Closed in a statement of its own, so that the descriptor is released even when the writing
    // failed; a failed close also counts as a failed backup.
    const bool ferme = ::close(fd) == 0;
    if (ecrit && ferme) return true;
    ::unlink(sauvegarde.c_str());
    return false;
  }
  return false;
}

// Writes the converted content to a temporary file of the base's folder, then puts it in the base's
// place: the base file holds either its former or its whole new content.
bool Remplacer(const std::string& AFichier, const void* AContenu, uint32_t ATaille) {
  // Same folder means same file system, which rename needs to replace the base in one step.
  // mkstemp writes the chosen name over the X's in this string, so modele then holds the real
  // path.
  std::string modele = AFichier + ".conv.XXXXXX";
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) return false;
  bool ok = EcrireTout(fd, static_cast<const char*>(AContenu), ATaille) && ::fsync(fd) == 0;
  // The close stands first in the expression: with ok first, a failed write would skip it and leak
  // the descriptor.
  ok = (::close(fd) == 0) && ok;
  std::error_code ec;
  // mkstemp creates the file for its owner alone; without this copy of the base's permissions,
  // other accounts could lose access after the rename. An error here does not stop the
  // replacement.
  if (ok) fs::permissions(modele, fs::status(AFichier, ec).permissions(), ec);
  // Until this call succeeds the base is untouched, so a failure at an earlier step only leaves
  // the temporary file to remove.
  ok = ok && ::rename(modele.c_str(), AFichier.c_str()) == 0;
  if (!ok) ::unlink(modele.c_str());
  return ok;
}

// Pointers into a loaded library: valid only while its TBibliotheque lives. CompacterFichierBase
// checks both before ConvertirFichier uses them.
struct TConvertisseur {
  TConvertir Convertir;
  TLibererMemoire LibererMemoire;
};

// Reads the whole base into memory, converts it, then backs up and replaces the file. False covers
// an unreadable file, a refused conversion, a failed backup and a failed replacement. An exception
// from the conversion goes on to the caller after the cleanup.
bool ConvertirFichier(const TConvertisseur& AConvertisseur, const std::string& AFichier, IProgression* AProgression) {
  std::vector<char> contenu;
  try {
    // Opened for writing too: a base that cannot be rewritten is not converted.
    std::fstream fichier(AFichier, std::ios::in | std::ios::out | std::ios::binary);
    if (!fichier) return false;
    contenu.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
    if (fichier.bad()) return false;
  } catch (const Exception&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }

  TNvPatienceOptions options;
  // The indicator belongs to the caller: its options are kept here and put back by terminer,
  // whether the conversion succeeds or not.
  if (AProgression) {
    options = AProgression->GetOptions();
    AProgression->SetOptions({NvPOInfinie});
    AProgression->SetTexteInfo(TexteCompactageEnCours);
    AProgression->Afficher();
  }
  void* converti = nullptr;
  uint32_t tailleConvertie = 0;
  bool converti_appele = false;
  bool resultat = false;
  auto terminer = [&] {
    // The library frees only what its conversion handed back.
    if (converti_appele && converti) AConvertisseur.LibererMemoire(converti);
    if (AProgression) {
      AProgression->Masquer();
      AProgression->SetOptions(options);
    }
  };
  {
    // Covers an exception leaving this block; the normal path goes through the call of terminer
    // below it. Both need the library still loaded, since terminer calls LibererMemoire.
    auto fin = EnCasDEchec([&] { terminer(); });
    // Set before the call, so that a buffer handed back just before an exception is still freed.
    converti_appele = true;
    const int32_t succes =
        AConvertisseur.Convertir(contenu.data(), static_cast<int64_t>(contenu.size()), &converti, &tailleConvertie);
    // A null buffer is accepted only with a size of 0; null with a size of 500 is a failure, since
    // Remplacer would read 500 bytes from it.
    const bool contenuValide = converti != nullptr || tailleConvertie == 0;
    // The order matters: the && stops at the first failure, so the base is replaced only once its
    // former content is saved.
    if (succes != 0 && contenuValide && SauvegarderOriginal(AFichier, contenu))
      resultat = Remplacer(AFichier, converti, tailleConvertie);
  }
  terminer();
  return resultat;
}

// The application's own formatting is preferred; the general one serves when no application
// information is registered. Both are asked for four components.
std::string TexteVersion(const TypeVersion& AVersion) {
  if (IPtr<IInformationApplication> info = GetInformationApplication())
    return info->NumeroVersionEnChaine(AVersion, 4, std::string());
  return VersionEnChaine(AVersion, true, 4);
}

[[noreturn]] void Abandonner(TypeCauseAbandonLecture ACause, const std::string& AMessage) {
  EExceptionAbandonLecture e(ACause, NouvelleErreur(AMessage));
  e.SetTitre(TitreOuvertureImpossible);
  throw e;
}

// Plain text replacement in order, the first "%s" by A1 and the next by A2. A format with fewer
// places ignores the remaining values.
std::string Remplir(std::string AFormat, const std::string& A1, const std::string& A2) {
  for (const std::string* valeur : {&A1, &A2}) {
    const size_t p = AFormat.find("%s");
    if (p == std::string::npos) break;
    AFormat.replace(p, 2, *valeur);
  }
  return AFormat;
}

}  // namespace

bool TCompactageNetBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICompactageNetBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

std::string TCompactageNetBase::RepertoireConvertisseurs() {
  if (GRepertoireConvertisseurs && !GRepertoireConvertisseurs->empty()) return *GRepertoireConvertisseurs;
  return AvecDelimiteur(RepertoireExecutable());
}

void TCompactageNetBase::SetRepertoireConvertisseurs(const std::string& ARepertoire) {
  if (!GRepertoireConvertisseurs) GRepertoireConvertisseurs = new std::string();
  *GRepertoireConvertisseurs = ARepertoire.empty() ? std::string() : AvecDelimiteur(ARepertoire);
}

void TCompactageNetBase::SetDllConvBase(const std::string& ANom) {
  if (!GDllConvBase) GDllConvBase = new std::string();
  *GDllConvBase = ANom;
}

std::vector<std::string> TCompactageNetBase::Candidats() {
  std::vector<std::string> candidats;
  std::error_code ec;
  // Made absolute so that each path given to dlopen contains a "/", which keeps the loader from
  // searching for it. If this fails there is no candidate.
  const fs::path repertoire = fs::absolute(RepertoireConvertisseurs(), ec);
  if (ec) return candidats;
  // The error code replaces exceptions: an unreadable folder just ends the scan. The order is that
  // of the file system, not alphabetical.
  for (fs::directory_iterator it(repertoire, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    // 11 is the 8 characters of "ConvBase" plus the 3 of ".so": the shortest accepted name is
    // "ConvBase.so", and prefix and suffix cannot overlap.
    if (nom.size() >= 11 && nom.rfind("ConvBase", 0) == 0 && nom.compare(nom.size() - 3, 3, ".so") == 0 &&
        fs::is_regular_file(it->path(), ec))
      candidats.push_back(it->path().string());
  }
  // The switch names a library of the same folder, never one found through the system's search path.
  const std::string nom = GDllConvBase ? *GDllConvBase : std::string();
  if (!nom.empty() && nom.find('/') == std::string::npos && nom != "." && nom != "..") {
    const std::string chemin = (repertoire / nom).string();
    // A library already found by the scan is not listed twice. The named one otherwise comes last,
    // so it is tried only after the others have declined.
    if (fs::is_regular_file(chemin, ec) && std::find(candidats.begin(), candidats.end(), chemin) == candidats.end())
      candidats.push_back(chemin);
  }
  return candidats;
}

// A query only: nothing is reserved, and the name may be taken before it is used. The conversion
// itself picks its name in SauvegarderOriginal. Empty when all the numbers are taken.
std::string TCompactageNetBase::NomSauvegardeLibre(const std::string& AFichier) {
  const fs::path chemin(AFichier);
  std::error_code ec;
  for (int numero = 0; numero < NumeroSauvegardeMax; ++numero) {
    std::string nom = NomSauvegarde(chemin.parent_path(), chemin.stem().string(), numero);
    if (!fs::exists(nom, ec)) return nom;
  }
  return std::string();
}

// Returns true or throws. Each library is loaded for its turn of the loop and unloaded at the end
// of it, before the next is tried.
bool TCompactageNetBase::CompacterFichierBase(const std::string& AFichier, bool AFlag, IProgression* AProgression,
                                              const TypeVersion& AVersion) {
  for (const std::string& chemin : Candidats()) {
    TBibliotheque bibliotheque(chemin);
    // A library that cannot be loaded is passed over like one that declines the version.
    if (!bibliotheque.Handle) continue;
    auto versionEstGeree = bibliotheque.Fonction<TVersionEstGeree>("VersionEstGeree");
    if (!versionEstGeree || versionEstGeree(AFlag ? 1 : 0, AVersion.NoVersion, AVersion.NoSousVersion,
                                            AVersion.NoRelease, AVersion.NoSousRelease) == 0)
      continue;
    const TConvertisseur convertisseur{bibliotheque.Fonction<TConvertir>("Convertir"),
                                       bibliotheque.Fonction<TLibererMemoire>("LibererMemoire")};
    const bool converti = convertisseur.Convertir && convertisseur.LibererMemoire &&
                          ConvertirFichier(convertisseur, AFichier, AProgression);
    if (converti) return true;
    // No other library is tried once one has accepted the version: a missing Convertir or
    // LibererMemoire ends here, as does a failed conversion.
    Abandonner(ErreurInconnue, MessageConversionImpossible);
  }
  // Reached only when no candidate accepted the version. The message names the base's version
  // first, then that of the running application.
  Abandonner(CommandeSurConversion,
             Remplir(FormatBaseNonCompactee, TexteVersion(AVersion), TexteVersion(VersionApplicationCourante())));
}

}  // namespace nv
