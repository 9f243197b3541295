// Searching folders with masks, case-insensitive names, error texts and date-time conversions.
#include "core/internal/recherche_fichiers.h"

#include <dirent.h>
#include <unicode/unistr.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "core/chaines.h"
#include "core/flux.h"

namespace nv::internal {

namespace {

constexpr double JoursAvantEpoqueUnix = 25569.0;  // 1 January 1970 as a TDateTime
constexpr double SecondesParJour = 86400.0;

// The name case-folded, one code point per element.
std::u32string Plier(const std::string& texte) {
  // ICU strings hold UTF-16 units; moveIndex32 steps over a surrogate pair as a whole, so such a
  // character is one element for '?'.
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(texte);
  u.foldCase();
  std::u32string r;
  r.reserve(static_cast<size_t>(u.length()));
  for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1)) r.push_back(static_cast<char32_t>(u.char32At(i)));
  return r;
}

// '*' and '?' matching with one backtracking point (the last star), linear in practice.
bool Globe(const std::u32string& nom, const std::u32string& masque) {
  // etoile is the mask position of the last star, and reprise the name position where the mask
  // after that star was last tried.
  size_t n = 0, m = 0, etoile = std::u32string::npos, reprise = 0;
  while (n < nom.size()) {
    if (m < masque.size() && (masque[m] == U'?' || masque[m] == nom[n])) {
      ++n;
      ++m;
    } else if (m < masque.size() && masque[m] == U'*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::u32string::npos) {
      // On a mismatch the last star takes one more character and its tail restarts. For abcbd
      // against a*bd, the tail bd fails at index 1, then at 2, and fits at 3.
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < masque.size() && masque[m] == U'*') ++m;
  return m == masque.size();
}

std::string Joindre(const std::string& dossier, const std::string& nom) {
  if (dossier == "/") return "/" + nom;
  return dossier + "/" + nom;
}

}  // namespace

void SeparerMotif(const std::string& motif, std::string& dossier, std::string& masque) {
  size_t p = motif.rfind('/');
  if (p == std::string::npos) {
    dossier = ".";
    masque = motif;
  } else {
    dossier = p == 0 ? "/" : motif.substr(0, p);
    masque = motif.substr(p + 1);
  }
}

bool EstMasqueGenerique(const std::string& masque) { return masque.find_first_of("*?") != std::string::npos; }

bool CorrespondAuMasque(const std::string& nom, const std::string& masque) {
  const std::u32string n = Plier(nom);
  std::u32string m = Plier(masque);
  if (Globe(n, m)) return true;
  // "x.*" also matches "x", so "*.*" matches every name.
  if (m.size() >= 2 && m.compare(m.size() - 2, 2, U".*") == 0) {
    // readme.* is cut to readme and so accepts README, both sides being folded already.
    m.resize(m.size() - 2);
    return Globe(n, m);
  }
  return false;
}

int Rechercher(const std::string& motif, std::vector<EntreeTrouvee>& entrees) {
  std::string dossier, masque;
  SeparerMotif(motif, dossier, masque);
  if (masque.empty() || masque == "." || masque == "..") return 0;
  // A mask without wildcards is first looked up directly, which avoids reading the folder and
  // reports the name as typed in the mask. If that fails, the scan below can still find it in
  // another case.
  if (!EstMasqueGenerique(masque)) {
    struct stat etat {};
    if (::lstat(Joindre(dossier, masque).c_str(), &etat) == 0) {
      entrees.push_back({masque, S_ISDIR(etat.st_mode)});
      return 0;
    }
  }
  DIR* d = ::opendir(dossier.c_str());
  if (!d) return errno;
  int erreur = 0;
  for (;;) {
    // readdir answers null both at the end and on failure; only an errno cleared beforehand tells
    // them apart. It is saved before closedir, which may change it.
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) {
      erreur = errno;
      break;
    }
    const std::string nom = e->d_name;
    if (nom == "." || nom == ".." || !CorrespondAuMasque(nom, masque)) continue;
    bool estDossier = e->d_type == DT_DIR;
    // Some file systems do not fill in d_type, so the entry is then examined itself; lstat keeps a
    // link to a folder from counting as one.
    if (e->d_type == DT_UNKNOWN) {
      struct stat etat {};
      estDossier = ::lstat(Joindre(dossier, nom).c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
    }
    entrees.push_back({nom, estDossier});
  }
  ::closedir(d);
  return erreur;
}

bool PremiereEntree(const std::string& motif, std::string& chemin) {
  std::vector<EntreeTrouvee> entrees;
  // The error number is ignored, since entries found before a failure still count. chemin is left
  // untouched when there are none.
  Rechercher(motif, entrees);
  if (entrees.empty()) return false;
  std::string dossier, masque;
  SeparerMotif(motif, dossier, masque);
  chemin = Joindre(dossier, entrees.front().nom);
  return true;
}

std::string MessageSysteme(int erreur) {
  std::string texte = TexteErreurSysteme(erreur);
  while (!texte.empty() && (texte.back() == '.' || EstBlanc(texte.back()))) texte.pop_back();
  return texte;
}

TDateTime DateTimeLocale(const timespec& moment) {
  struct tm local {};
  time_t secondes = moment.tv_sec;
  // tm_gmtoff is the offset east of UTC in force at that moment, daylight saving included; if the
  // conversion fails the result stays in UTC. 43200 s with an offset of 3600 gives 46800 s, or
  // 25569.5417 (13:00).
  long decalage = ::localtime_r(&secondes, &local) ? local.tm_gmtoff : 0;
  double total = static_cast<double>(moment.tv_sec + decalage) + static_cast<double>(moment.tv_nsec) / 1e9;
  return JoursAvantEpoqueUnix + total / SecondesParJour;
}

timespec MomentDepuisDateTimeLocale(TDateTime date) {
  // The wall-clock time, in milliseconds, read as if it were UTC, then placed in the local zone.
  const long long ms = std::llround((date - JoursAvantEpoqueUnix) * SecondesParJour * 1000.0);
  long long secondes = ms / 1000;
  long long reste = ms % 1000;
  // Division truncates toward zero, but tv_nsec must not be negative: -1500 ms gives -1 s and -500
  // ms, corrected to -2 s and 500 ms.
  if (reste < 0) {
    reste += 1000;
    --secondes;
  }
  time_t horloge = static_cast<time_t>(secondes);
  struct tm champs {};
  timespec r{};
  if (!::gmtime_r(&horloge, &champs)) return r;
  // gmtime_r has set this flag to 0, meaning standard time; -1 makes mktime work out whether
  // daylight saving applies on that date.
  champs.tm_isdst = -1;
  r.tv_sec = ::mktime(&champs);
  r.tv_nsec = static_cast<long>(reste) * 1000000L;
  return r;
}

}  // namespace nv::internal
