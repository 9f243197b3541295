// The INI document of a registry hive: parsing, text form, escapes, atomic saving and the lock of
// read-modify-write cycles.
#include "core/registre_ini.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "core/chaines.h"
#include "core/octets.h"

namespace nv {

namespace {

// A settings file larger than this is not one the program wrote; it is refused rather than loaded.
constexpr off_t TailleMaxFichierIni = 64 * 1024 * 1024;

// The cast keeps a byte above 0x7F from turning negative where char is signed. "=" comes out as
// "%3D".
void AjouterEchappe(std::string& r, char c) {
  const auto o = static_cast<unsigned char>(c);
  r += '%';
  AjouterOctetHexadecimal(r, o);
}

// "%" is in the set so that text holding "%41" is written "%2541" and does not come back as "A".
bool AEchapperPartout(char c) { return c == '%' || c == '\r' || c == '\n' || c == '\0'; }

// The predicate also gets the character's index, which lets a name treat its first character
// differently.
template <class Predicat>
std::string Echapper(std::string_view ATexte, Predicat AEchapper) {
  std::string r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (AEchapper(ATexte[i], i))
      AjouterEchappe(r, ATexte[i]);
    else
      r += ATexte[i];
  }
  return r;
}

// write may take fewer bytes than asked, so each pass resumes at `fait`. On failure errno is still
// write's, and EnregistrerFichierIni picks it up.
bool EcrireTout(int fd, const std::string& texte) {
  size_t fait = 0;
  while (fait < texte.size()) {
    const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    fait += static_cast<size_t>(n);
  }
  return true;
}

// "/x/a.ini" gives "/x", "/a.ini" gives "/" and "a.ini" gives ".", so the result can always be
// opened as a folder.
std::string DossierDe(const std::string& chemin) {
  const size_t p = chemin.rfind('/');
  if (p == std::string::npos) return ".";
  if (p == 0) return "/";
  return chemin.substr(0, p);
}

}  // namespace

bool NomsRegistreEgaux(std::string_view a, std::string_view b) { return EgauxSansCasse(a, b); }

std::string EchapperSectionIni(std::string_view ATexte) {
  return Echapper(ATexte, [](char c, size_t) { return AEchapperPartout(c); });
}

std::string EchapperNomIni(std::string_view ATexte) {
  return Echapper(ATexte, [](char c, size_t i) {
    // Analyser splits at the first raw "=", so "a=b" must become "a%3Db". The leading characters
    // matter only at index 0: "x;y" stays as it is.
    return AEchapperPartout(c) || c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#'));
  });
}

std::string EchapperValeurIni(std::string_view ATexte) {
  return Echapper(ATexte, [](char c, size_t) { return AEchapperPartout(c); });
}

// A single pass, never rescanning what it decoded: "%2541" gives "%41". A "%" with fewer than two
// characters after it is copied as it stands.
std::string DesechapperIni(std::string_view ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '%' && i + 2 < ATexte.size()) {
      const int h = ValeurChiffreHexadecimal(ATexte[i + 1], CasseHexadecimale::Indifferente);
      const int l = ValeurChiffreHexadecimal(ATexte[i + 2], CasseHexadecimale::Indifferente);
      if (h >= 0 && l >= 0) {
        r += static_cast<char>(h * 16 + l);
        i += 2;
        continue;
      }
    }
    r += ATexte[i];
  }
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Document

TDocumentIni TDocumentIni::Analyser(std::string_view ATexte) {
  TDocumentIni doc;
  // With the byte order mark left in place, a header on the first line would not start with "[",
  // and the values below it would be dropped.
  if (ATexte.substr(0, 3) == "\xEF\xBB\xBF") ATexte.remove_prefix(3);
  Section* courante = nullptr;
  while (!ATexte.empty()) {
    const size_t fin = ATexte.find('\n');
    std::string_view ligne = ATexte.substr(0, fin);
    ATexte.remove_prefix(fin == std::string_view::npos ? ATexte.size() : fin + 1);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#') continue;
    if (ligne.front() == '[' && ligne.size() >= 2 && ligne.back() == ']') {
      // AssurerSection may reallocate the section vector, so `courante` is valid only until the
      // next header, where it is set again. A repeated header, even in another case, continues the
      // first section of that name.
      courante = &doc.AssurerSection(DesechapperIni(ligne.substr(1, ligne.size() - 2)));
      continue;
    }
    const size_t egal = ligne.find('=');
    if (!courante || egal == std::string_view::npos) continue;
    // The split comes before the unescaping, so a "%3D" inside a name is not taken for the
    // separator.
    DefinirValeur(*courante, DesechapperIni(ligne.substr(0, egal)), DesechapperIni(ligne.substr(egal + 1)));
  }
  return doc;
}

// Comments and skipped lines never enter the document, so reading a file and saving it again drops
// them.
std::string TDocumentIni::Texte() const {
  std::string r;
  for (const Section& s : FSections) {
    if (!r.empty()) r += '\n';
    r += '[';
    r += EchapperSectionIni(s.Nom);
    r += "]\n";
    for (const Valeur& v : s.Valeurs) {
      r += EchapperNomIni(v.Nom);
      r += '=';
      r += EchapperValeurIni(v.Texte);
      r += '\n';
    }
  }
  return r;
}

const TDocumentIni::Section* TDocumentIni::TrouverSection(std::string_view ANom) const {
  for (const Section& s : FSections)
    if (NomsRegistreEgaux(s.Nom, ANom)) return &s;
  return nullptr;
}

// The reference points into the vector: adding or removing sections can invalidate it.
TDocumentIni::Section& TDocumentIni::AssurerSection(std::string_view ANom) {
  for (Section& s : FSections)
    if (NomsRegistreEgaux(s.Nom, ANom)) return s;
  FSections.push_back(Section{std::string(ANom), {}});
  return FSections.back();
}

size_t TDocumentIni::SupprimerSections(const std::function<bool(const Section&)>& AQuoi) {
  const size_t avant = FSections.size();
  std::erase_if(FSections, AQuoi);
  return avant - FSections.size();
}

const TDocumentIni::Valeur* TDocumentIni::TrouverValeur(const Section& ASection, std::string_view ANom) {
  for (const Valeur& v : ASection.Valeurs)
    if (NomsRegistreEgaux(v.Nom, ANom)) return &v;
  return nullptr;
}

void TDocumentIni::DefinirValeur(Section& ASection, std::string_view ANom, std::string_view ATexte) {
  for (Valeur& v : ASection.Valeurs)
    if (NomsRegistreEgaux(v.Nom, ANom)) {
      // Only the text changes; the entry keeps its place and the spelling of its name.
      v.Texte = ATexte;
      return;
    }
  ASection.Valeurs.push_back(Valeur{std::string(ANom), std::string(ATexte)});
}

// ---------------------------------------------------------------------------------------------------
// Files

TypeLectureIni LireFichierIni(const std::string& AChemin, TDocumentIni& ADocument) {
  ADocument = TDocumentIni();
  const int fd = ::open(AChemin.c_str(), O_RDONLY | O_CLOEXEC);
  // Absent and unreadable are kept apart: a writer that took an unreadable file for a missing one
  // would replace its contents with an almost empty document.
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? TypeLectureIni::Absent : TypeLectureIni::Illisible;
  struct stat etat {};
  // The checks use the open descriptor, so they apply to the very file that is read, even if the
  // path is renamed over meanwhile.
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_size > TailleMaxFichierIni) {
    ::close(fd);
    return TypeLectureIni::Illisible;
  }
  std::string texte;
  char tampon[16384];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    // The size is checked again because the file can grow after fstat. The n < 0 test comes first,
    // so the cast never sees a negative count.
    if (n < 0 || texte.size() + static_cast<size_t>(n) > static_cast<size_t>(TailleMaxFichierIni)) {
      ::close(fd);
      return TypeLectureIni::Illisible;
    }
    if (n == 0) break;
    texte.append(tampon, static_cast<size_t>(n));
  }
  ::close(fd);
  ADocument = TDocumentIni::Analyser(texte);
  return TypeLectureIni::Lu;
}

bool EnregistrerFichierIni(const std::string& AChemin, const TDocumentIni& ADocument, mode_t AModeNouveau) {
  const std::string texte = ADocument.Texte();
  mode_t mode = AModeNouveau;
  struct stat etat {};
  if (::stat(AChemin.c_str(), &etat) == 0) mode = etat.st_mode & 07777;

  // The temporary file sits beside the target because rename cannot cross file systems. mkostemp
  // rewrites the X's in this string, which then names the file for rename and unlink.
  std::string temporaire = AChemin + ".XXXXXX";
  const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file with mode 0600, hence the fchmod. fsync must precede the rename, or
  // a crash could leave the final name on incomplete data.
  bool ok = EcrireTout(fd, texte) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // The first failure's errno is saved here because the close and unlink that follow may overwrite
  // it.
  int erreur = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    erreur = errno;
  }
  if (ok && ::rename(temporaire.c_str(), AChemin.c_str()) != 0) {
    ok = false;
    erreur = errno;
  }
  if (!ok) {
    ::unlink(temporaire.c_str());
    errno = erreur;
    return false;
  }
  // The rename is durable only once the folder's entry is on disk.
  const int dossier = ::open(DossierDe(AChemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open or flush the folder does not change the result, since the new file is already
  // in place.
  if (dossier >= 0) {
    ::fsync(dossier);
    ::close(dossier);
  }
  return true;
}

void SupprimerTemporairesAbandonnes(const std::string& AChemin) {
  const std::string dossier = DossierDe(AChemin);
  const std::string prefixe =
      AChemin.substr(AChemin.rfind('/') == std::string::npos ? 0 : AChemin.rfind('/') + 1) + ".";
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view nom = e->d_name;
    // mkostemp's suffix: six letters or digits.
    if (nom.size() != prefixe.size() + 6 || nom.substr(0, prefixe.size()) != prefixe) continue;
    // The length test also spares the lock file: ".lock" leaves a four-character suffix, not six.
    const std::string_view suffixe = nom.substr(prefixe.size());
    if (std::all_of(suffixe.begin(), suffixe.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      ::unlinkat(::dirfd(d), std::string(nom).c_str(), 0);
  }
  ::closedir(d);
}

// The lock is on a companion file because each save renames a new file over AChemin, and a lock on
// the replaced one would not stop a process opening the new one. On failure the descriptor stays
// -1, so callers must test Pris().
TVerrouFichierIni::TVerrouFichierIni(const std::string& AChemin) {
  const std::string chemin = AChemin + ".lock";
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  // Zeroed start and length cover the whole file, and open file description locks require l_pid to
  // be 0.
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  int r;
  do {
    // This lock belongs to the open file description, not the process, so two objects in one
    // process exclude each other too. A thread taking the same path twice would wait on itself
    // forever.
    r = ::fcntl(fd, F_OFD_SETLKW, &verrou);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return;
  }
  FDescripteur = fd;
}

TVerrouFichierIni::~TVerrouFichierIni() {
  // Closing the last descriptor of the open file description releases its lock.
  if (FDescripteur >= 0) ::close(FDescripteur);
}

}  // namespace nv
