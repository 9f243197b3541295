// Zip archives of base files over the zip library: the archiver, the extractor with its checks of
// target paths, and the compressor of the base files.
#include "kernel/compresseur_zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/fichiers.h"
#include "core/garde_echec.h"

namespace nv {

namespace {

constexpr const char* MsgAucuneArchive = "Aucune archive zip n'est ouverte.";

// The reason of a failure of the zip library, in French.
std::string TexteErreurZip(int ACode, int ASysteme) {
  switch (ACode) {
    case ZIP_ER_NOZIP: return "Le fichier n'est pas une archive zip.";
    case ZIP_ER_INCONS: return "L'archive zip est incohérente : le fichier est endommagé.";
    case ZIP_ER_CRC: return "Le contenu d'une entrée est altéré (contrôle CRC en échec).";
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA: return "Les données compressées sont invalides.";
    case ZIP_ER_EOF: return "L'archive zip s'arrête prématurément.";
    case ZIP_ER_COMPNOTSUPP: return "La méthode de compression n'est pas gérée.";
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return "Les entrées chiffrées ne sont pas gérées.";
    case ZIP_ER_MULTIDISK: return "Les archives en plusieurs volumes ne sont pas gérées.";
    case ZIP_ER_MEMORY: return "Mémoire insuffisante.";
    case ZIP_ER_NOENT: return TexteErreurSysteme(ENOENT);
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_WRITE:
    case ZIP_ER_SEEK:
    case ZIP_ER_TELL:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE: return ASysteme != 0 ? TexteErreurSysteme(ASysteme) : TexteErreurSysteme(EIO);
    default: {
      zip_error_t erreur;
      zip_error_init_with_code(&erreur, ACode);
      std::string texte = "Erreur zip " + std::to_string(ACode) + " (" + zip_error_strerror(&erreur) + ").";
      zip_error_fini(&erreur);
      return texte;
    }
  }
}

std::string TexteErreurZip(zip_error_t* AErreur) {
  return TexteErreurZip(zip_error_code_zip(AErreur), zip_error_code_system(AErreur));
}

[[noreturn]] void Echouer(const char* ADebut, const std::string& ANom, const std::string& ARaison) {
  throw EArchiveZip(std::string(ADebut) + " \"" + ANom + "\". " + ARaison);
}

// The parts of a name between its delimiters ('/' or '\'), without the empty and "." parts.
std::vector<std::string> Parties(const std::string& ANom) {
  std::vector<std::string> parties;
  std::string partie;
  for (char c : ANom + '/') {
    if (c != '/' && c != '\\') {
      partie += c;
      continue;
    }
    if (!partie.empty() && partie != ".") parties.push_back(partie);
    partie.clear();
  }
  return parties;
}

bool EstLecteur(const std::string& APartie) {
  return APartie.size() == 2 && std::isalpha(static_cast<unsigned char>(APartie[0])) && APartie[1] == ':';
}

std::string Joindre(const std::vector<std::string>& AParties) {
  std::string nom;
  for (const std::string& partie : AParties) nom += (nom.empty() ? "" : "/") + partie;
  return nom;
}

::zip* OuvrirArchive(const std::string& ANomFichier, int ADrapeaux) {
  int code = ZIP_ER_OK;
  ::zip* archive = zip_open(ANomFichier.c_str(), ADrapeaux, &code);
  if (!archive) {
    const int systeme = errno;
    Echouer("Impossible d'ouvrir l'archive zip", ANomFichier, TexteErreurZip(code, systeme));
  }
  return archive;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TArchiveurZip

TArchiveurZip::~TArchiveurZip() { Fermer(); }

void TArchiveurZip::Fermer() {
  if (FArchive) zip_discard(FArchive);
  FArchive = nullptr;
}

void TArchiveurZip::SetNomFichier(const std::string& ANomFichier) {
  Fermer();
  FNomFichier = ANomFichier;
  FArchive = OuvrirArchive(ANomFichier, ZIP_CREATE | ZIP_CHECKCONS);
}

std::string TArchiveurZip::NomStocke(const std::string& ANom) const {
  std::vector<std::string> parties = Parties(ANom);
  if ((FOptions & osSupprimerLecteur) && !parties.empty() && EstLecteur(parties.front()))
    parties.erase(parties.begin());
  std::vector<std::string> gardees;
  for (const std::string& partie : parties) {
    if (partie != "..")
      gardees.push_back(partie);
    else if (!(FOptions & osSupprimerPoints))
      return {};
  }
  return Joindre(gardees);
}

int64_t TArchiveurZip::AjouterFlux(TStream& AStream, const std::string& ANom) {
  if (!FArchive) throw EArchiveZip(MsgAucuneArchive);
  const std::string nom = NomStocke(ANom);
  if (nom.empty()) Echouer("Nom d'entrée invalide pour l'archive zip", ANom, "Le nom est vide ou sort de son dossier.");

  // The library reads the content when the archive is saved: it gets its own copy now.
  const int64_t position = AStream.Position();
  const int64_t taille = AStream.Size();
  void* contenu = taille > 0 ? std::malloc(static_cast<size_t>(taille)) : nullptr;
  if (taille > 0 && !contenu)
    Echouer("Impossible d'ajouter à l'archive zip", FNomFichier, TexteErreurZip(ZIP_ER_MEMORY, 0));
  {
    auto liberation = EnCasDEchec([&] {
      std::free(contenu);
      AStream.Seek(position, soBeginning);
    });
    AStream.SetPosition(0);
    AStream.ReadBuffer(contenu, taille);
    AStream.SetPosition(position);
  }
  zip_source_t* source = zip_source_buffer(FArchive, contenu, static_cast<zip_uint64_t>(taille), 1);
  if (!source) {
    std::free(contenu);
    Echouer("Impossible d'ajouter à l'archive zip", FNomFichier, TexteErreurZip(zip_get_error(FArchive)));
  }
  const zip_int64_t index = zip_file_add(FArchive, nom.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    Echouer("Impossible d'ajouter à l'archive zip", FNomFichier, TexteErreurZip(zip_get_error(FArchive)));
  }
  return index;
}

void TArchiveurZip::DefinirDateEntree(int64_t AIndex, std::time_t ADate) {
  if (!FArchive) throw EArchiveZip(MsgAucuneArchive);
  if (AIndex < 0 || zip_file_set_mtime(FArchive, static_cast<zip_uint64_t>(AIndex), ADate, 0) != 0)
    Echouer("Impossible de dater une entrée de l'archive zip", FNomFichier, TexteErreurZip(zip_get_error(FArchive)));
}

int64_t TArchiveurZip::NbEntrees() const { return FArchive ? zip_get_num_entries(FArchive, 0) : 0; }

std::string TArchiveurZip::NomEntree(int64_t AIndex) const {
  const char* nom =
      FArchive && AIndex >= 0 ? zip_get_name(FArchive, static_cast<zip_uint64_t>(AIndex), ZIP_FL_ENC_GUESS) : nullptr;
  return nom ? nom : std::string();
}

void TArchiveurZip::Sauver() {
  if (!FArchive) throw EArchiveZip(MsgAucuneArchive);
  if (FSurProgression) {
    zip_register_progress_callback_with_state(
        FArchive, 0.01,
        [](zip_t*, double AFraction, void* AEtat) { (*static_cast<TSurProgression*>(AEtat))(AFraction); }, nullptr,
        &FSurProgression);
  }
  if (zip_close(FArchive) != 0) {
    const std::string raison = TexteErreurZip(zip_get_error(FArchive));
    Fermer();
    Echouer("Impossible d'enregistrer l'archive zip", FNomFichier, raison);
  }
  FArchive = nullptr;
  // The library's last report may fall short of the whole by less than its step.
  if (FSurProgression) FSurProgression(1.0);
  SetNomFichier(FNomFichier);
}

// ---------------------------------------------------------------------------------------------------
// TExtracteurZip

TExtracteurZip::~TExtracteurZip() { Fermer(); }

void TExtracteurZip::Ouvrir(const std::string& ANomFichier) {
  Fermer();
  FArchive = OuvrirArchive(ANomFichier, ZIP_RDONLY | ZIP_CHECKCONS);
  FNomFichier = ANomFichier;
}

void TExtracteurZip::Fermer() {
  if (FArchive) zip_discard(FArchive);
  FArchive = nullptr;
}

int64_t TExtracteurZip::NbEntrees() const { return FArchive ? zip_get_num_entries(FArchive, 0) : 0; }

std::string TExtracteurZip::NomEntree(int64_t AIndex) const {
  if (!FArchive) throw EArchiveZip(MsgAucuneArchive);
  const char* nom = AIndex >= 0 ? zip_get_name(FArchive, static_cast<zip_uint64_t>(AIndex), ZIP_FL_ENC_GUESS) : nullptr;
  if (!nom)
    Echouer(("Impossible de lire l'entrée " + std::to_string(AIndex) + " de l'archive zip").c_str(), FNomFichier,
            "Cette entrée n'existe pas.");
  return nom;
}

void TExtracteurZip::ExtraireEntree(int64_t AIndex, const std::string& ANomCible) {
  const std::string entree = NomEntree(AIndex);
  const std::string designation = "Entrée \"" + entree + "\" de l'archive zip";
  auto refuser = [&](const std::string& ARaison) { Echouer(designation.c_str(), FNomFichier, ARaison); };

  std::vector<std::string> parties = Parties(ANomCible);
  const bool absolu = !ANomCible.empty() && (ANomCible[0] == '/' || ANomCible[0] == '\\');
  bool sort = absolu || parties.empty() || EstLecteur(parties.front());
  for (const std::string& partie : parties) sort = sort || partie == "..";
  if (sort) refuser("Sa cible \"" + ANomCible + "\" sort du dossier d'extraction : elle est refusée.");
  if (!(FOptions & oeRestaurerChemins)) parties.erase(parties.begin(), parties.end() - 1);
  const bool dossier = !entree.empty() && entree.back() == '/';

  // Walk the target from the base folder: no symbolic link may lead it elsewhere.
  std::string chemin = FRepertoireBase.empty() ? "." : FRepertoireBase;
  for (size_t i = 0; i < parties.size(); ++i) {
    chemin += "/" + parties[i];
    const bool derniere = i + 1 == parties.size();
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) == 0) {
      if (S_ISLNK(etat.st_mode)) refuser("Sa cible passe par un lien symbolique : elle est refusée.");
      if ((!derniere || dossier) && !S_ISDIR(etat.st_mode)) refuser("\"" + chemin + "\" n'est pas un dossier.");
      if (derniere && !dossier && S_ISDIR(etat.st_mode)) refuser("\"" + chemin + "\" est un dossier.");
    } else if (!derniere || dossier) {
      if (!(FOptions & oeCreerRepertoires)) refuser("Le dossier \"" + chemin + "\" n'existe pas.");
      if (::mkdir(chemin.c_str(), 0777) != 0 && errno != EEXIST) refuser(TexteErreurSysteme(errno));
    }
  }
  if (dossier) return;

  zip_file_t* source = zip_fopen_index(FArchive, static_cast<zip_uint64_t>(AIndex), 0);
  if (!source) refuser(TexteErreurZip(zip_get_error(FArchive)));
  std::string raison;
  {
    UniqueObjet<TFileStream> cible;
    {
      auto abandon = EnCasDEchec([&] {
        zip_fclose(source);
        cible.reset();
        TFile::Delete(chemin);
      });
      cible.reset(Creer<TFileStream>(chemin, fmCreate));
      std::vector<char> tampon(64 * 1024);
      for (;;) {
        const zip_int64_t lus = zip_fread(source, tampon.data(), tampon.size());
        if (lus < 0) {
          raison = TexteErreurZip(zip_file_get_error(source));
          break;
        }
        if (lus == 0) break;
        cible->WriteBuffer(tampon.data(), lus);
      }
    }
    const int fin = zip_fclose(source);
    if (raison.empty() && fin != 0) raison = TexteErreurZip(fin, 0);
  }
  if (!raison.empty()) {
    TFile::Delete(chemin);
    refuser(raison);
  }

  zip_stat_t infos;
  if (zip_stat_index(FArchive, static_cast<zip_uint64_t>(AIndex), 0, &infos) == 0 && (infos.valid & ZIP_STAT_MTIME)) {
    const timespec dates[2] = {{infos.mtime, 0}, {infos.mtime, 0}};
    ::utimensat(AT_FDCWD, chemin.c_str(), dates, 0);
  }
}

// ---------------------------------------------------------------------------------------------------
// TCompresseurZip

void TCompresseurZip::AfterConstruction() {
  TObject::AfterConstruction();
  if (!FNomFichierZipInitial.empty()) OuvrirArchive(FNomFichierZipInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const std::string&, TStream*, bool) { return false; }

// ---------------------------------------------------------------------------------------------------
// TCompresseurAbZipper

void TCompresseurAbZipper::OuvrirArchive(const std::string& ANomFichierZip) {
  const std::string extension = std::filesystem::path(ANomFichierZip).extension().string();
  FZipper->SetNomFichier(EgauxSansCasseAscii(extension, ".ZIP") ? ANomFichierZip : ANomFichierZip + ".zip");
}

bool TCompresseurAbZipper::AjouterFichier(const std::string& ANomFichier, bool AAvecBaseDirectory) {
  if (!TFile::Exists(ANomFichier)) return false;
  UniqueObjet<TFileStream> flux(Creer<TFileStream>(ANomFichier, fmOpenRead | fmShareDenyNone));
  return AjouterFichierDepuisStream(ANomFichier, flux.get(), AAvecBaseDirectory);
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const std::string& ANomFichier, TStream* AStream,
                                                      bool AAvecBaseDirectory) {
  if (!AStream) return false;
  auto* fichier = ConversionDynamique<TFileStream>(AStream);
  if (fichier && !TFile::Exists(ANomFichier)) return false;
  // The base folder is taken off only where it really is the name's folder.
  std::string nom = ANomFichier;
  const std::string& base = FBaseDirectory;
  if (AAvecBaseDirectory && !base.empty() && nom.compare(0, base.size(), base) == 0 &&
      (base.back() == '/' || nom.size() == base.size() || nom[base.size()] == '/'))
    nom.erase(0, base.size());
  if (FZipper->NomStocke(nom).empty()) return false;
  const int64_t index = FZipper->AjouterFlux(*AStream, nom);
  struct stat etat {};
  if (fichier && ::stat(ANomFichier.c_str(), &etat) == 0) FZipper->DefinirDateEntree(index, etat.st_mtime);
  return true;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const std::string& ARepertoire, const std::string& AMasque,
                                                        bool AAvecBaseDirectory) {
  std::string dossier = ARepertoire;
  const bool absolu = !dossier.empty() && dossier[0] == '/';
  if (!absolu && (FBaseDirectory.empty() || dossier.find(FBaseDirectory) == std::string::npos))
    dossier = TPath::Make(FBaseDirectory, dossier);
  int32_t ajoutes = 0;
  for (const std::string& nom : TDirectory::GetFiles(dossier, AMasque, false)) {
    const std::string chemin = TPath::Make(dossier, nom);
    if (TDirectory::Exists(chemin))
      ajoutes += AjouterFichiersAvecFiltre(chemin, AMasque, AAvecBaseDirectory);
    else if (AjouterFichier(chemin, AAvecBaseDirectory))
      ++ajoutes;
  }
  return ajoutes;
}

}  // namespace nv
