// Zip archives of a base: the names of a restore, the check of an archive before anything is written
// (libzip's directory read directly: names, sizes, the attributes that mark a link), the extraction to
// temporary names through the kernel's extractor, and the archiving through the kernel's compressor.
#include "exchange/gep/utilitaire_zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "app/application_commune.h"
#include "app/programme_serveur.h"
#include "core/chaines.h"
#include "core/empreintes.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/objet_interfacable.h"
#include "core/octets.h"
#include "core/textes_traduits.h"
#include "kernel/compresseur_zip.h"
#include "kernel/format_fichier_base.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/net_base.h"

namespace nv {

namespace fs = std::filesystem;

namespace {

// One call fills the first "%s" only, so a message with two values takes two nested calls, the
// inner one filling the first mark. A template without a mark comes back unchanged.
std::string Remplir(std::string AModele, std::string_view AValeur) {
  const size_t p = AModele.find("%s");
  if (p != std::string::npos) AModele.replace(p, 2, AValeur);
  return AModele;
}

// Empty parts are kept: "a/b/" gives "a", "b" and "". An empty path gives one empty part, so the
// result is never empty and the callers may take back() without a test.
std::vector<std::string> Composants(const std::string& AChemin) {
  std::vector<std::string> parties;
  std::string partie;
  for (char c : AChemin) {
    if (c == '/' || c == '\\') {
      parties.push_back(partie);
      partie.clear();
    } else {
      partie += c;
    }
  }
  parties.push_back(partie);
  return parties;
}

// A base file copied while it was open for writing (a killed server's file, copied by the operator)
// ends with the room of zeros its writer kept behind the journal: cut off at the last block, the file's
// dates kept, so that the restored file holds the blocks alone, as a closed file does. Only a file of a
// class of the database layout whose walk by the checker ends on zeros behind its last block is cut
// (the zeros that the opening of the base would cut); any other stays as extracted. EArchiveZip when
// it cannot be read or cut.
void RetirerReserveZeros(const fs::path& AFichier) {
  struct stat etat {};
  // The status read here also supplies the dates put back at the end, so it must be taken before
  // the file is cut. A file no longer than its header has no block to keep and is left alone.
  if (::stat(AFichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size <= TailleEnteteNetFichier) return;
  {
    // Its signature and its last byte, before the whole file is read: a room ends with a zero.
    TFileStream flux(AFichier.string(), fmOpenRead | fmShareDenyNone);
    uint8_t signature[2] = {};
    uint8_t dernier = 1;
    if (flux.Read(signature, 2) != 2 || flux.Seek(-1, soEnd) < 0 || flux.Read(&dernier, 1) != 1 || dernier != 0) return;
    // The signature is the first two bytes, low byte first: 0x34 0x12 reads as 0x1234. An unknown
    // signature, or a class with the layout Propre, leaves the file as extracted.
    const TClasseFormatFichierBase* classe = ClasseFormatDeSignature(LirePetitBoutiste<uint16_t>(signature));
    if (!classe || classe->Disposition == TypeDispositionFichierBase::Propre) return;
  }
  std::string octets;
  std::string raison;
  if (!LireFichierBase(AFichier.string(), octets, raison)) throw EArchiveZip(raison);
  // A negative offset means there is nothing to cut. Otherwise it is the new length: a file of
  // 1000 bytes whose final zeros start at 600 is cut to 600.
  const int64_t debut = InspecterFichierBase(octets, AFichier.string()).DebutZerosFinaux;
  if (debut < 0) return;
  std::error_code erreur;
  fs::resize_file(AFichier, static_cast<uintmax_t>(debut), erreur);
  if (erreur) throw EArchiveZip(erreur.message());
  // Cutting the file changes its modification time, so the access and modification times read at
  // the start are set again last.
  const timespec dates[2] = {etat.st_atim, etat.st_mtim};
  ::utimensat(AT_FDCWD, AFichier.c_str(), dates, 0);
}

// The stem and the extension (with its '.') of a file name.
std::pair<std::string, std::string> NomEtExtension(const std::string& ANom) {
  // The extension keeps its dot, so stem plus extension gives the name back: "a.tar.gz" splits
  // into "a.tar" and ".gz". A name whose only dot comes first, such as ".zyv", is all stem with no
  // extension.
  const size_t point = ANom.rfind('.');
  if (point == std::string::npos || point == 0) return {ANom, std::string()};
  return {ANom.substr(0, point), ANom.substr(point)};
}

// The whole text must be a number above zero. "500x", "0", "-3" and a number too large for 64 bits
// all give the default, so a mistyped setting neither removes a limit nor blocks every restore.
int64_t ParametreEntier(const char* ANom, int64_t ADefaut) {
  const std::optional<std::string> texte = LireParametreEchange(ANom);
  if (!texte) return ADefaut;
  int64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(texte->data(), texte->data() + texte->size(), valeur);
  return erreur == std::errc() && fin == texte->data() + texte->size() && valeur > 0 ? valeur : ADefaut;
}

// Marked noreturn because the checks in VerifierArchive go straight on after calling it, relying
// on the exception to leave the function.
[[noreturn]] void RefuserArchive(const std::string& AArchive, const std::string& AFaute) {
  throw EArchiveBaseRefusee(Remplir(Remplir(MsgArchiveRefusee, AArchive), AFaute));
}

// Closes the archive without writing anything to it, on the normal return as well as when a
// refusal throws.
struct TFermerZip {
  void operator()(zip_t* AZip) const { zip_discard(AZip); }
};

// The entries' names (with '/'), once the whole archive has passed the check.
std::vector<std::string> VerifierArchive(const std::string& AArchive, const TLimitesRestauration& ALimites) {
  int erreur = 0;
  std::unique_ptr<zip_t, TFermerZip> archive(zip_open(AArchive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &erreur));
  if (!archive) RefuserArchive(AArchive, MsgArchiveIllisible);
  const zip_int64_t nombre = zip_get_num_entries(archive.get(), 0);
  if (nombre < 0) RefuserArchive(AArchive, MsgArchiveIllisible);
  if (nombre > ALimites.EntreesMax)
    RefuserArchive(AArchive, Remplir(MsgArchiveTropDEntrees, std::to_string(ALimites.EntreesMax)));
  std::vector<std::string> noms;
  int64_t total = 0;
  for (zip_int64_t i = 0; i < nombre; ++i) {
    zip_stat_t etat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &etat) != 0 || !etat.name)
      RefuserArchive(AArchive, MsgArchiveIllisible);
    std::string nom = etat.name;
    // Done before the tests below, so that "\dir\x" is recognised as absolute by its leading '/',
    // and the names returned use a single separator.
    std::replace(nom.begin(), nom.end(), '\\', '/');
    // Catches both "C:/x" and "C:x": a drive letter takes the path out of the target folder even
    // without a slash after it.
    const bool lecteur = nom.size() >= 2 && nom[1] == ':';
    if (nom.empty() || nom[0] == '/' || lecteur) RefuserArchive(AArchive, Remplir(MsgArchiveCheminAbsolu, nom));
    // Whole components are compared: "a/../b" is refused, while "a..b" is an ordinary name and
    // passes.
    for (const std::string& partie : Composants(nom))
      if (partie == "..") RefuserArchive(AArchive, Remplir(MsgArchiveRemonte, nom));
    // For an entry made on Unix, the upper 16 bits of the attributes hold the file mode. Example:
    // 0xA1FF0000 shifted by 16 gives 0xA1FF, octal 120777, a symbolic link. For another system
    // those bits have no such meaning, hence the test on systeme.
    zip_uint8_t systeme = 0;
    zip_uint32_t attributs = 0;
    if (zip_file_get_external_attributes(archive.get(), static_cast<zip_uint64_t>(i), 0, &systeme, &attributs) == 0 &&
        systeme == ZIP_OPSYS_UNIX && S_ISLNK(attributs >> 16))
      RefuserArchive(AArchive, Remplir(MsgArchiveLien, nom));
    // A size beyond the signed 64-bit range turns negative here, which is why the test below
    // refuses taille < 0 as well as a total over the limit. The total runs over the entries so
    // far, so the loop stops at the first one that crosses the limit.
    const auto taille = static_cast<int64_t>(etat.size), compresse = static_cast<int64_t>(etat.comp_size);
    total += taille;
    if (taille < 0 || total > ALimites.OctetsMax)
      RefuserArchive(AArchive, Remplir(MsgArchiveTropGrande, std::to_string(ALimites.OctetsMax)));
    // Entries up to OctetsSansRatio are exempt, since short repetitive files compress strongly.
    // The divisor is at least 1 to avoid dividing by zero. The division drops the remainder: 1009
    // bytes from 10 count as a ratio of 100.
    if (taille > ALimites.OctetsSansRatio && taille / std::max<int64_t>(compresse, 1) > ALimites.RatioMax)
      RefuserArchive(AArchive, Remplir(Remplir(MsgArchiveBombe, nom), std::to_string(ALimites.RatioMax)));
    // One name is added per entry, in archive order: RestaurerArchiveBase uses the position in
    // this list as the entry's index when extracting, so no entry may be skipped or reordered
    // here.
    noms.push_back(nom);
  }
  return noms;
}

// The kernel's compressor with entry names always relative to its base folder.
class TCompresseurBase : public TCompresseurAbZipper {
  NV_CLASSE(TCompresseurBase, TCompresseurAbZipper)
 public:
  using TCompresseurAbZipper::TCompresseurAbZipper;
  // The flag received is ignored and true passed on. The base's own routines add files through the
  // TCompresseurZip interface, and this override settles the naming for them whatever they ask
  // for.
  bool AjouterFichier(const std::string& ANomFichier, bool) override {
    return TCompresseurAbZipper::AjouterFichier(ANomFichier, true);
  }
  bool AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream, bool) override {
    return TCompresseurAbZipper::AjouterFichierDepuisStream(ANomFichier, AStream, true);
  }
};

// Archives into a temporary name renamed once saved; a failure of the addition shows the alert and
// leaves no archive.
bool Archiver(const std::string& ADossierBase, const std::string& ANomArchive, IProgression* AProgression,
              const std::function<void(TCompresseurZip&)>& AAjouter) {
  const std::string archive = NomArchiveAvecExtension(ANomArchive);
  // The temporary name only adds a suffix, so it lies in the same folder as the archive and the
  // final rename stays within one file system.
  const std::string temporaire = archive + ".tmp~";
  std::error_code erreur;
  // Removes what an interrupted run may have left. The error code is not looked at because the
  // file is normally absent.
  fs::remove(temporaire, erreur);
  try {
    TUtilitaireZip utilitaire(AProgression);
    utilitaire.SetTitreProgression(TexteTraduitOuDefaut(CleCompactageBaseCours, TexteCompactageBaseCours));
    TArchiveurZip& zipper = utilitaire.Zipper();
    zipper.SetNomFichier(temporaire);
    zipper.SetOptionsStockage(osSupprimerLecteur | osSupprimerPoints);
    utilitaire.SuivreSauvegarde();
    // Declared after the utility whose zipper it works on, so it is destroyed first. It must not
    // be moved out of this block.
    UniqueObjet<TCompresseurBase> compresseur(Creer<TCompresseurBase>(zipper));
    compresseur->SetBaseDirectory(ADossierBase);
    // A file the base names but that is not there is left out, as the base's own copy does; only an
    // error stops the archiving.
    AAjouter(*compresseur);
    zipper.Sauver();
  } catch (const std::exception&) {
    // By the time the handler runs, unwinding has destroyed the compressor and the utility, so the
    // zipper is gone before its file is removed.
    fs::remove(temporaire, erreur);
    AfficherMessageOperateur(std::string(), MsgCompactageInterrompu, TypeMessageOperateur::Alerte);
    return false;
  }
  // An existing archive of that name stays untouched until here, where the finished file replaces
  // it. A failure before this point therefore leaves the previous archive in place.
  fs::rename(temporaire, archive, erreur);
  if (erreur) {
    fs::remove(temporaire, erreur);
    AfficherMessageOperateur(std::string(), MsgCompactageInterrompu, TypeMessageOperateur::Alerte);
    return false;
  }
  return true;
}

// The headless forms of the server program.
class TArchivageBaseProgramme : public TObjetInterfacable, public virtual IArchivageBaseProgramme {
  NV_CLASSE(TArchivageBaseProgramme, TObjetInterfacable)
 public:
  TArchivageBaseProgramme() : TObjetInterfacable(true) {}
  bool ArchiverBase(TNetBase& ABase, const std::string& AArchive) override {
    // The users' profiles beside the base are the users base's, which the server holds open alone.
    return ArchiverBaseChargee(ABase, AArchive, false);
  }
  // Gives neither limits nor progress, so the defaults declared for RestaurerArchiveBase apply. A
  // refusal reaches the caller as an exception.
  std::string RestaurerArchive(const std::string& AArchive, const std::string& ABaseCible) override {
    return RestaurerArchiveBase(AArchive, ABaseCible);
  }

 protected:
  // Answers for its own interface first and leaves every other identifier to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IArchivageBaseProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerArchivageBaseProgramme() {
  auto* archivage = Creer<TArchivageBaseProgramme>();
  TSingletonDictionnaireExtensions::AjouterExtension(IArchivageBaseProgramme::IID,
                                                     static_cast<IArchivageBaseProgramme*>(archivage));
}

TUtilitaireZip::TUtilitaireZip(IProgression* AProgression)
    : FProgression(AProgression),
      FZipper(std::make_unique<TArchiveurZip>()),
      FUnzipper(std::make_unique<TExtracteurZip>()) {
  // The progress is optional: without it each method that reports tests the pointer and shows
  // nothing. With it the scale is fixed at 0 to 100, which SuivreSauvegarde and EntreeExtraite
  // convert to.
  if (!FProgression) return;
  FProgression->SetOptions({NvPOPourcentageProgression});
  FProgression->SetValeurMin(0);
  FProgression->SetValeurMax(100);
  FProgression->SetValeur(0);
  FProgression->Afficher();
}

TUtilitaireZip::~TUtilitaireZip() {
  // The zipper's hook points at this utility: it goes first.
  FZipper.reset();
  if (FProgression) FProgression->Masquer();
}

void TUtilitaireZip::SetTitreProgression(const std::string& ATitre) {
  if (FProgression) FProgression->SetChangeTitre(ATitre);
}

void TUtilitaireZip::SuivreSauvegarde() {
  if (!FProgression) return;
  // The hook captures this object, so the zipper must not outlive it. The fraction is held within
  // 0 to 1, then rounded: 0.256 gives 25.6 + 0.5 = 26.1, shown as 26.
  FZipper->SetSurProgression([this](double AFraction) {
    FProgression->SetValeur(static_cast<uint32_t>(std::clamp(AFraction, 0.0, 1.0) * 100 + 0.5));
  });
}

void TUtilitaireZip::DebuterEntrees(uint32_t ANombre) {
  FNombreEntrees = ANombre;
  FEntreesExtraites = 0;
  if (FProgression) FProgression->SetValeur(0);
}

void TUtilitaireZip::EntreeExtraite() {
  ++FEntreesExtraites;
  // Example: 3 entries out of 8 give 300 / 8 = 37. The product is made in 64 bits because in 32 it
  // would overflow past 42949672 entries. The min keeps the value at 100 at most, and a count of
  // zero is skipped to avoid dividing by it.
  if (FProgression && FNombreEntrees > 0)
    FProgression->SetValeur(
        static_cast<uint32_t>(uint64_t{std::min(FEntreesExtraites, FNombreEntrees)} * 100 / FNombreEntrees));
}

std::vector<std::string> VerifierArchiveZip(const std::string& AArchive, const TLimitesRestauration& ALimites) {
  return VerifierArchive(AArchive, ALimites);
}

// Each limit starts from its built-in value, which is also the fallback when its parameter is
// missing or unusable. OctetsSansRatio has no parameter and keeps that value.
TLimitesRestauration TLimitesRestauration::DesParametres() {
  TLimitesRestauration r;
  r.EntreesMax = ParametreEntier(NomParametreEntreesMax, r.EntreesMax);
  r.OctetsMax = ParametreEntier(NomParametreOctetsMax, r.OctetsMax);
  r.RatioMax = ParametreEntier(NomParametreRatioMax, r.RatioMax);
  return r;
}

std::string NomFichierDecompacte(const std::string& AChemin, const std::string& AAncienNom,
                                 const std::string& ANouveauNom) {
  std::vector<std::string> parties = Composants(AChemin);
  // A reference into the list, so renaming the file here changes the part joined below. Folders
  // are compared whole, the file by its stem: with ecole becoming lycee, "ecole/ECOLE.zyv" gives
  // "lycee/lycee.zyv", while "ecole2.zyv" keeps its name.
  std::string& fichier = parties.back();
  if (auto [nom, extension] = NomEtExtension(fichier); EgauxSansCasse(nom, AAncienNom))
    fichier = ANouveauNom + extension;
  std::string r;
  for (size_t k = 0; k < parties.size(); ++k) {
    if (k + 1 < parties.size() && EgauxSansCasse(parties[k], AAncienNom)) parties[k] = ANouveauNom;
    if (k > 0) r += '/';
    r += parties[k];
  }
  return r;
}

std::string NomArchiveProposee(const std::string& ANomBase) {
  const std::string nom = fs::path(ANomBase).filename().string();
  // Replaces the last three characters and keeps the dot, counting on a three-letter extension:
  // "ecole.zyv" gives "ecole.ZIP".
  return nom.size() >= 3 ? nom.substr(0, nom.size() - 3) + "ZIP" : nom + "ZIP";
}

std::string NomArchiveAvecExtension(const std::string& ANomArchive) {
  // Another extension is kept and ".zip" added after it: "ecole.old" becomes "ecole.old.zip",
  // while "ecole.ZIP" stays as it is.
  return EgauxSansCasse(fs::path(ANomArchive).extension().string(), ".zip") ? ANomArchive : ANomArchive + ".zip";
}

bool ArchiverFichiersBase(const std::string& ANomBase, const std::string& ANomArchive, IProgression* AProgression) {
  const std::string base = fs::absolute(ANomBase).lexically_normal().string();
  try {
    // Opened only to learn whether the file can be read, and closed at once. The operator then
    // gets a message naming the base rather than the general one for an interrupted archiving.
    TFileStream essai(base, fmOpenRead | fmShareDenyNone);
  } catch (const std::exception&) {
    AfficherMessageOperateur(std::string(), Remplir(MsgFichierBaseIndisponible, ANomBase),
                             TypeMessageOperateur::Alerte);
    return false;
  }
  return Archiver(fs::path(base).parent_path().string(), ANomArchive, AProgression, [&](TCompresseurZip& AZipper) {
    TNetBase::ZipperFichiersBase(base, &AZipper, TNetBase::ExtensionsIgnorees(), true, true);
  });
}

bool ArchiverBaseChargee(TNetBase& ABase, const std::string& ANomArchive, bool AAvecFichiersAutour,
                         IProgression* AProgression) {
  // Takes the path from the loaded base and lets that object supply its files, where
  // ArchiverFichiersBase works from a file name alone. Both use the base's folder as the root of
  // the entry names.
  const std::string base = fs::absolute(ABase.GetNomBase()).lexically_normal().string();
  return Archiver(fs::path(base).parent_path().string(), ANomArchive, AProgression, [&](TCompresseurZip& AZipper) {
    if (AAvecFichiersAutour)
      ABase.ZipperBase(&AZipper, TNetBase::ExtensionsIgnorees(), true, true);
    else
      ABase.ZipperBase(&AZipper);
  });
}

std::string RestaurerArchiveBase(const std::string& ANomArchive, const std::string& ANomBaseCible,
                                 const TLimitesRestauration& ALimites, IProgression* AProgression) {
  // The whole archive is checked before the extractor opens it, so a refused archive leaves
  // nothing on the disk.
  const std::vector<std::string> noms = VerifierArchive(ANomArchive, ALimites);
  // The old name to replace is the stem of the first ".zyv" entry; the archive's own name serves
  // only when there is none. Example: "copie.zip" holding "ecole.zyv", restored to "lycee.zyv",
  // takes ecole as the old name and writes "lycee.zyv".
  std::string ancien = NomEtExtension(fs::path(ANomArchive).filename().string()).first;
  for (const std::string& nom : noms) {
    const auto [radical, extension] = NomEtExtension(Composants(nom).back());
    if (EgauxSansCasse(extension, ".zyv")) {
      ancien = radical;
      break;
    }
  }
  const fs::path cible = fs::absolute(ANomBaseCible).lexically_normal();
  const std::string nouveau = NomEtExtension(cible.filename().string()).first;
  TUtilitaireZip utilitaire(AProgression);
  utilitaire.SetTitreProgression(TexteTraduitOuDefaut(CleDecompactageBaseCours, TexteDecompactageBaseCours));
  TExtracteurZip& extracteur = utilitaire.Unzipper();
  extracteur.Ouvrir(ANomArchive);
  utilitaire.DebuterEntrees(static_cast<uint32_t>(noms.size()));
  extracteur.SetRepertoireBase(cible.parent_path().string());
  extracteur.SetOptionsExtraction(oeCreerRepertoires | oeRestaurerChemins);
  std::vector<std::pair<std::string, std::string>> extraits;  // temporary name, target, under the base folder
  std::error_code erreur;
  try {
    for (size_t i = 0; i < noms.size(); ++i) {
      const std::string& nom = noms[i];
      // The check has refused empty names, so back() is valid. A folder entry has no content to
      // put in place later: it is extracted directly and stays out of the list of renames.
      if (nom.back() == '/') {
        extracteur.ExtraireEntree(static_cast<int64_t>(i), nom);
        utilitaire.EntreeExtraite();
        continue;
      }
      // Without an old name there is nothing to match: the file takes the new name with its own
      // extension, and its folders are dropped.
      const std::string destination = ancien.empty() ? nouveau + NomEtExtension(Composants(nom).back()).second
                                                     : NomFichierDecompacte(nom, ancien, nouveau);
      const std::string temporaire = destination + ".tmp~restauration";
      extracteur.ExtraireEntree(static_cast<int64_t>(i), temporaire);
      extraits.emplace_back(temporaire, destination);
      utilitaire.EntreeExtraite();
    }
    extracteur.Fermer();
    // The base files (".zyv") without the room of zeros a copy of a file open for writing holds.
    for (const auto& extrait : extraits)
      if (EgauxSansCasse(NomEtExtension(Composants(extrait.second).back()).second, ".zyv"))
        RetirerReserveZeros(cible.parent_path() / extrait.first);
    // Renaming starts only once every entry is extracted and the base files are trimmed, so a
    // failure in those steps leaves the files already bearing the target names as they were.
    for (const auto& [temporaire, destination] : extraits) {
      fs::rename(cible.parent_path() / temporaire, cible.parent_path() / destination, erreur);
      if (erreur) throw EArchiveZip(erreur.message());
    }
  } catch (...) {
    // Temporary names already renamed no longer exist, and removing an absent file is not an error
    // here. The original exception then goes on to the caller.
    for (const auto& extrait : extraits) fs::remove(cible.parent_path() / extrait.first, erreur);
    throw;
  }
  return cible.string();
}

bool ArchiverOuDecompacterBase(int AMode, std::string& ANomBase, IDialoguesArchivage& ADialogues,
                               TNetBase* ABaseChargee) {
  // Only a restore fills this name, once it has succeeded. It stays empty after a cancellation and
  // after an archiving, so the caller can tell whether there is a restored base to open.
  ANomBase.clear();
  const std::string chargee = ABaseChargee ? fs::absolute(ABaseChargee->GetNomBase()).string() : std::string();
  // Mode 0 restores; any other value archives.
  if (AMode == 0) {
    const std::string archive =
        ADialogues.ChoisirArchiveARestaurer(chargee.empty() ? std::string() : fs::path(chargee).parent_path().string());
    if (archive.empty()) return false;
    // Drops four characters, the length of ".zip": "ecole.zip" leads to the proposal "ecole.zyv".
    const std::string propose = archive.size() >= 4 ? archive.substr(0, archive.size() - 4) : archive;
    const std::string cible = ADialogues.ChoisirBaseCible(propose + ".zyv");
    if (cible.empty()) return false;
    const IPtr<IProgression> attente = ADialogues.CreerAttente();
    ANomBase = RestaurerArchiveBase(archive, cible, TLimitesRestauration::DesParametres(), attente.get());
    return true;
  }
  const std::string base = ADialogues.ChoisirBaseAArchiver(chargee);
  if (base.empty()) return false;
  // Absolute paths are compared without case to recognise the loaded base, which is then archived
  // through its object. Any other base goes through its file, hence the opening trial below for
  // that case alone.
  const bool estChargee = !chargee.empty() && EgauxSansCasse(fs::absolute(base).string(), chargee);
  if (!estChargee) {
    try {
      TFileStream essai(base, fmOpenRead | fmShareDenyNone);
    } catch (const std::exception&) {
      AfficherMessageOperateur(std::string(), Remplir(MsgFichierBaseIndisponible, base), TypeMessageOperateur::Alerte);
      return false;
    }
  }
  const std::string archive =
      ADialogues.ChoisirArchiveACreer((fs::path(base).parent_path() / NomArchiveProposee(base)).string());
  if (archive.empty()) return false;
  // Tests the name with its extension, the one Archiver will write: for "ecole" the file looked
  // for is "ecole.zip". Testing the name as typed would miss the archive about to be replaced.
  if (fs::exists(NomArchiveAvecExtension(archive)) &&
      !ADialogues.Confirmer("Le fichier " + archive + " est présent sur le disque. Désirez-vous l'écraser ?"))
    return false;
  const IPtr<IProgression> attente = ADialogues.CreerAttente();
  if (estChargee)
    ArchiverBaseChargee(*ABaseChargee, archive, true, attente.get());
  else
    ArchiverFichiersBase(base, archive, attente.get());
  return true;
}

}  // namespace nv
