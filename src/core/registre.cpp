// Registry accessor over the hives' settings files.
#include "core/registre.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/encodage.h"
#include "core/fichiers.h"

namespace nv {

namespace {

// Tries XDG_CONFIG_HOME, then HOME, then the account database, and takes the first absolute path;
// a relative one is passed over. An empty answer means that no user folder is known, and every
// access to the user hive then fails through CheminFichier.
std::string DossierConfigurationUtilisateur() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.config";
  if (const passwd* compte = ::getpwuid(::getuid()); compte && compte->pw_dir && *compte->pw_dir == '/')
    return std::string(compte->pw_dir) + "/.config";
  return {};
}

// Answers the first absolute entry of the colon-separated list. With "rel::/opt/xdg:/etc/xdg",
// "rel" and the empty entry are skipped and "/opt/xdg" is returned. A list without an absolute
// entry ends at the fixed folder, so the result is never empty.
std::string DossierConfigurationMachine() {
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::string_view liste = dirs ? dirs : "";
  while (!liste.empty()) {
    const size_t fin = liste.find(':');
    const std::string_view entree = liste.substr(0, fin);
    if (!entree.empty() && entree.front() == '/') return std::string(entree);
    // Without a further colon the whole rest is dropped, which ends the loop.
    liste.remove_prefix(fin == std::string_view::npos ? liste.size() : fin + 1);
  }
  return "/etc/xdg";
}

// The limits count UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but counts 1, and a
// character beyond U+FFFF takes four bytes and counts 2.
size_t LongueurUtf16(std::string_view ATexte) { return Utf8VersUtf16(ATexte).size(); }

// The whole stored text is measured, including what follows a NUL that JusquAuZero would cut off.
bool ValeurLisible(std::string_view AValeur) { return LongueurUtf16(AValeur) <= LongueurMaxValeurRegistre; }

// A read gives the text up to its first NUL, as a zero-terminated read does.
std::string JusquAuZero(std::string_view AValeur) { return std::string(AValeur.substr(0, AValeur.find('\0'))); }

bool CheminAcceptable(std::string_view APath) { return LongueurUtf16(APath) <= LongueurMaxCheminRegistre; }
bool NomAcceptable(std::string_view ANom) { return LongueurUtf16(ANom) <= LongueurMaxNomValeurRegistre; }

}  // namespace

// Drops empty components, so "\Soft\\App\" becomes "Soft\App", and a path made only of backslashes
// becomes empty, which stands for the root of the hive. Letter case is kept; comparisons have to
// deal with it.
std::string NormaliserCheminRegistre(std::string_view APath) {
  std::string r;
  while (!APath.empty()) {
    const size_t fin = APath.find('\\');
    const std::string_view composant = APath.substr(0, fin);
    if (!composant.empty()) {
      if (!r.empty()) r += '\\';
      r += composant;
    }
    APath.remove_prefix(fin == std::string_view::npos ? APath.size() : fin + 1);
  }
  return r;
}

// Accepts an optional minus and 1 to 10 decimal digits, with no plus sign or spaces. AValeur is
// written only on success.
bool EntierRegistreDeTexte(std::string_view ATexte, int32_t& AValeur) {
  bool negatif = false;
  if (!ATexte.empty() && ATexte.front() == '-') {
    negatif = true;
    ATexte.remove_prefix(1);
  }
  // Ten digits keep n below 10^10, so the 64-bit sum cannot overflow before the range checks.
  if (ATexte.empty() || ATexte.size() > 10) return false;
  uint64_t n = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  if (negatif) {
    if (n > 0x80000000ull) return false;
    // The negation is done in 64 bits because 2147483648 has no positive int32_t form, while its
    // negative is a valid result.
    AValeur = static_cast<int32_t>(-static_cast<int64_t>(n));
  } else {
    if (n > 0xFFFFFFFFull) return false;
    // Unsigned 32-bit values are accepted and keep their bit pattern: "4294967295" gives -1 and
    // "2147483648" gives -2147483648.
    AValeur = static_cast<int32_t>(static_cast<uint32_t>(n));
  }
  return true;
}

std::string FormaterMessageRegistre(std::string_view AModele, std::string_view A1, std::string_view A2) {
  std::string r;
  const std::string_view arguments[] = {A1, A2};
  size_t suivant = 0;
  for (size_t i = 0; i < AModele.size(); ++i) {
    // At most two markers are replaced, in order; a third "%s" stays as text. Inserted arguments
    // are not scanned again, so a path that contains "%s" does not consume the next argument.
    if (AModele[i] == '%' && i + 1 < AModele.size() && AModele[i + 1] == 's' && suivant < 2) {
      r += arguments[suivant++];
      ++i;
    } else {
      r += AModele[i];
    }
  }
  return r;
}

TEmplacementsRegistre EmplacementsRegistreParDefaut() {
  TEmplacementsRegistre e;
  const std::string machine = DossierConfigurationMachine();
  const std::string utilisateur = DossierConfigurationUtilisateur();
  e.DossierMachine = machine + "/" + NomDossierProduitRegistre;
  // DossierUtilisateur stays empty when no home was found, rather than becoming a path directly
  // under the file system root.
  if (!utilisateur.empty()) e.DossierUtilisateur = utilisateur + "/" + NomDossierProduitRegistre;
  return e;
}

// ---------------------------------------------------------------------------------------------------
// TValeursClef

bool TValeursClef::Lire(std::string_view ANom, std::string& AValeur) const {
  // Reads the same section that Ecrire changes, so an action sees its own earlier writes before
  // they are saved. An overlong value counts as absent, and AValeur is then left alone.
  const TDocumentIni::Valeur* v = TDocumentIni::TrouverValeur(FSection, ANom);
  if (!v || !ValeurLisible(v->Texte)) return false;
  AValeur = JusquAuZero(v->Texte);
  return true;
}

void TValeursClef::Ecrire(std::string_view ANom, std::string_view AValeur) {
  // FModifie is tested too because a value name may be empty: if the first write used an empty
  // name, a later write must not take its place.
  if (FPremierNomEcrit.empty() && !FModifie) FPremierNomEcrit = ANom;
  FModifie = true;
  // Only the first refusal is remembered. The value still enters the section in memory, but
  // Modifier discards the whole document once FRefus is set.
  if (!FRefus && (!NomAcceptable(ANom) || !ValeurLisible(AValeur))) {
    FRefus = true;
    FNomRefuse = ANom;
  }
  TDocumentIni::DefinirValeur(FSection, ANom, AValeur);
}

// ---------------------------------------------------------------------------------------------------
// TRegistre

TRegistre::TRegistre() : TRegistre(EmplacementsRegistreParDefaut()) {}

TRegistre::TRegistre(TEmplacementsRegistre AEmplacements) : FEmplacements(std::move(AEmplacements)) {}

std::string TRegistre::CheminFichier(TypeRucheRegistre ARuche) const {
  const std::string& dossier =
      ARuche == TypeRucheRegistre::LocalMachine ? FEmplacements.DossierMachine : FEmplacements.DossierUtilisateur;
  return dossier.empty() ? std::string() : TPath::Make(dossier, NomFichierRegistre);
}

// LireValeur, Detruire and Modifier clear fWasError at their start but leave the text, so the
// message has a meaning only while the flag is set.
void TRegistre::Echec(std::string AMessage) {
  fWasError = true;
  fErrorMessage = std::move(AMessage);
}

std::string TRegistre::LireClef(const std::string& APath, const std::string& AKey) {
  return Lire(TypeRucheRegistre::LocalMachine, APath, AKey);
}

std::string TRegistre::LireUserClef(const std::string& APath, const std::string& AKey) {
  return Lire(TypeRucheRegistre::CurrentUser, APath, AKey);
}

void TRegistre::EcrireClef(const std::string& APath, const std::string& AKey, const std::string& AValue) {
  // Each call loads and saves the whole file for one value; ModifierUserClef lets an action group
  // several writes into one save.
  Modifier(TypeRucheRegistre::LocalMachine, APath, [&](TValeursClef& v) { v.Ecrire(AKey, AValue); });
}

void TRegistre::EcrireUserClef(const std::string& APath, const std::string& AKey, const std::string& AValue) {
  Modifier(TypeRucheRegistre::CurrentUser, APath, [&](TValeursClef& v) { v.Ecrire(AKey, AValue); });
}

void TRegistre::ModifierUserClef(const std::string& APath, const std::function<void(TValeursClef&)>& AAction) {
  Modifier(TypeRucheRegistre::CurrentUser, APath, AAction);
}

std::string TRegistre::Lire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey) {
  // A failed read gives an empty string, just as an empty value does; fWasError tells them apart.
  std::string r;
  LireValeur(ARuche, APath, AKey, r);
  return r;
}

bool TRegistre::LireValeur(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey,
                           std::string& AValeur) {
  fWasError = false;
  const std::string fichier = CheminFichier(ARuche);
  TDocumentIni doc;
  // Anything but a successful read is a failure here, whereas Modifier gives up only on an
  // unreadable file and can start from an empty document.
  if (fichier.empty() || !CheminAcceptable(APath) || LireFichierIni(fichier, doc) != TypeLectureIni::Lu) {
    Echec(FormaterMessageRegistre(MsgRegistreOpenKey, APath));
    return false;
  }
  const TDocumentIni::Section* section = doc.TrouverSection(NormaliserCheminRegistre(APath));
  if (!section) {
    Echec(FormaterMessageRegistre(MsgRegistreOpenKey, APath));
    return false;
  }
  // A name over the limit is reported like a missing value, without a search.
  const TDocumentIni::Valeur* valeur = NomAcceptable(AKey) ? TDocumentIni::TrouverValeur(*section, AKey) : nullptr;
  if (!valeur || !ValeurLisible(valeur->Texte)) {
    Echec(FormaterMessageRegistre(MsgRegistreCleInexistante, AKey, APath));
    return false;
  }
  AValeur = JusquAuZero(valeur->Texte);
  return true;
}

std::string TRegistre::LireStr(TypeRucheRegistre ARuche, const std::string& AKey, const std::string& AValeur) {
  // LireValeur writes its output only on success, so the default placed here survives a failure.
  std::string r = AValeur;
  LireValeur(ARuche, FPath, AKey, r);
  return r;
}

int32_t TRegistre::LireInt(TypeRucheRegistre ARuche, const std::string& AKey, int32_t AValeur) {
  std::string texte;
  if (!LireValeur(ARuche, FPath, AKey, texte)) return AValeur;
  int32_t r = 0;
  // Text that is present but not an integer is reported as a missing value, and the caller gets
  // the default.
  if (!EntierRegistreDeTexte(texte, r)) {
    Echec(FormaterMessageRegistre(MsgRegistreCleInexistante, AKey, FPath));
    return AValeur;
  }
  return r;
}

// Removes the key ANomCle below APath together with its subkeys; it does not remove a single
// value. APath must exist, or an error is recorded.
void TRegistre::Detruire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& ANomCle) {
  fWasError = false;
  const std::string fichier = CheminFichier(ARuche);
  auto echec = [&] { Echec(FormaterMessageRegistre(MsgRegistreCreateKey, APath)); };
  if (fichier.empty() || !CheminAcceptable(APath)) return echec();
  // Taken before the read and held until the method returns, so the document saved at the end is
  // based on what was read under the same lock.
  TVerrouFichierIni verrou(fichier);
  TDocumentIni doc;
  if (!verrou.Pris() || LireFichierIni(fichier, doc) != TypeLectureIni::Lu) return echec();
  const std::string chemin = NormaliserCheminRegistre(APath);
  // A key exists when it holds values or keys below it.
  auto sous = [](const std::string& ANom, const std::string& AParent) {
    const std::string n = NormaliserCheminRegistre(ANom);
    if (AParent.empty()) return true;
    // The character after the prefix must be a separator: "Soft\App" covers "Soft\App\Vue" but not
    // "Soft\Apps", whose character at index 8 is 's'. The equal-size test comes first so that this
    // index stays inside the text.
    return n.size() >= AParent.size() && NomsRegistreEgaux(std::string_view(n).substr(0, AParent.size()), AParent) &&
           (n.size() == AParent.size() || n[AParent.size()] == '\\');
  };
  // The root exists even in a file without sections.
  bool existe = chemin.empty();
  for (const TDocumentIni::Section& section : doc.Sections()) existe = existe || sous(section.Nom, chemin);
  if (!existe) return echec();
  SupprimerTemporairesAbandonnes(fichier);
  // An empty target must stop the method: with an empty chemin, complet would be empty as well and
  // sous would match every section of the hive.
  const std::string cible = NormaliserCheminRegistre(ANomCle);
  // The deletion's own result is not reported, as the component never did.
  if (cible.empty()) return;
  // No separator is added under the root, because normalised names have no leading backslash and
  // would not match.
  const std::string complet = chemin.empty() ? cible : chemin + "\\" + cible;
  if (doc.SupprimerSections([&](const TDocumentIni::Section& ASection) { return sous(ASection.Nom, complet); }) == 0)
    return;
  // The machine file is readable by all accounts, the user file by its owner only. Modifier uses
  // the same modes, so a deletion does not change the access.
  const mode_t mode = ARuche == TypeRucheRegistre::LocalMachine ? 0644 : 0600;
  EnregistrerFichierIni(fichier, doc, mode);
}

// The shorter forms from here on work on the current path FPath and differ only in the hive they
// choose.
std::string TRegistre::LireMachineClefStr(const std::string& ANomCle, const std::string& AValeur) {
  return LireStr(TypeRucheRegistre::LocalMachine, ANomCle, AValeur);
}
int32_t TRegistre::LireMachineClefInt(const std::string& ANomCle, int32_t AValeur) {
  return LireInt(TypeRucheRegistre::LocalMachine, ANomCle, AValeur);
}
void TRegistre::EcrireMachineClefStr(const std::string& ANomCle, const std::string& AValeur) {
  EcrireClef(FPath, ANomCle, AValeur);
}
void TRegistre::EcrireMachineClefInt(const std::string& ANomCle, int32_t AValeur) {
  EcrireClef(FPath, ANomCle, std::to_string(AValeur));
}
void TRegistre::DetruireMachineClef(const std::string& ANomCle) { DetruireMachineClef(FPath, ANomCle); }
void TRegistre::DetruireMachineClef(const std::string& APath, const std::string& ANomCle) {
  Detruire(TypeRucheRegistre::LocalMachine, APath, ANomCle);
}

std::string TRegistre::LireUserClefStr(const std::string& ANomCle, const std::string& AValeur) {
  return LireStr(TypeRucheRegistre::CurrentUser, ANomCle, AValeur);
}
int32_t TRegistre::LireUserClefInt(const std::string& ANomCle, int32_t AValeur) {
  return LireInt(TypeRucheRegistre::CurrentUser, ANomCle, AValeur);
}
void TRegistre::EcrireUserClefStr(const std::string& ANomCle, const std::string& AValeur) {
  EcrireUserClef(FPath, ANomCle, AValeur);
}
void TRegistre::EcrireUserClefInt(const std::string& ANomCle, int32_t AValeur) {
  EcrireUserClef(FPath, ANomCle, std::to_string(AValeur));
}
void TRegistre::DetruireUserClef(const std::string& ANomCle) { DetruireUserClef(FPath, ANomCle); }
void TRegistre::DetruireUserClef(const std::string& APath, const std::string& ANomCle) {
  Detruire(TypeRucheRegistre::CurrentUser, APath, ANomCle);
}

std::string TRegistre::LireClefsStr(const std::string& ANomCle, const std::string& AValeur,
                                    TypeOrdreLectureClefs AOrdre) {
  switch (AOrdre) {
    // The inner read runs first and its result is the default of the outer one, so the hive named
    // last wins. With machine "a" and user "b" the answer is "b"; without a user value it is "a",
    // and without either it is AValeur. fWasError describes the outer read, which resets it.
    case OLC_MachineUser: return LireUserClefStr(ANomCle, LireMachineClefStr(ANomCle, AValeur));
    case OLC_UserMachine: return LireMachineClefStr(ANomCle, LireUserClefStr(ANomCle, AValeur));
  }
  return AValeur;
}

int32_t TRegistre::LireClefsInt(const std::string& ANomCle, int32_t AValeur, TypeOrdreLectureClefs AOrdre) {
  switch (AOrdre) {
    // Same nesting as LireClefsStr; a value that is not an integer also falls back to the other
    // hive's result.
    case OLC_MachineUser: return LireUserClefInt(ANomCle, LireMachineClefInt(ANomCle, AValeur));
    case OLC_UserMachine: return LireMachineClefInt(ANomCle, LireUserClefInt(ANomCle, AValeur));
  }
  return AValeur;
}

void TRegistre::EcrireClefsStr(const std::string& ANomCle, const std::string& AValeur) {
  // The two writes are independent: the machine write is attempted even when the user write
  // failed, and nothing is rolled back.
  EcrireUserClefStr(ANomCle, AValeur);
  EcrireMachineClefStr(ANomCle, AValeur);
}

void TRegistre::EcrireClefsInt(const std::string& ANomCle, int32_t AValeur) {
  EcrireUserClefInt(ANomCle, AValeur);
  EcrireMachineClefInt(ANomCle, AValeur);
}

void TRegistre::DetruireClefs(const std::string& ANomCle) {
  DetruireUserClef(ANomCle);
  DetruireMachineClef(ANomCle);
}

void TRegistre::Modifier(TypeRucheRegistre ARuche, const std::string& APath,
                         const std::function<void(TValeursClef&)>& AAction) {
  fWasError = false;
  const std::string fichier = CheminFichier(ARuche);
  auto echecCreation = [&] { Echec(FormaterMessageRegistre(MsgRegistreCreateKey, APath)); };
  if (fichier.empty() || !CheminAcceptable(APath)) return echecCreation();
  const std::string& dossier =
      ARuche == TypeRucheRegistre::LocalMachine ? FEmplacements.DossierMachine : FEmplacements.DossierUtilisateur;
  // The folder has to exist before the lock and the save work on a file inside it.
  if (!TDirectory::CreateDirectory(dossier)) return echecCreation();

  // Held across the read, the action and the save, so that two writers using this lock cannot
  // overwrite each other's values.
  TVerrouFichierIni verrou(fichier);
  TDocumentIni doc;
  // A file that exists but cannot be read must not be replaced: that would lose every other value.
  if (!verrou.Pris() || LireFichierIni(fichier, doc) == TypeLectureIni::Illisible) return echecCreation();
  SupprimerTemporairesAbandonnes(fichier);

  const std::string chemin = NormaliserCheminRegistre(APath);
  // Must be asked before AssurerSection, after which the section is there in every case.
  const bool nouvelle = doc.TrouverSection(chemin) == nullptr;
  TValeursClef valeurs(doc.AssurerSection(chemin));
  // Nothing is on disk yet: if the action throws, the file keeps its old content.
  AAction(valeurs);
  // One refused value cancels the whole batch, including the valid writes made beside it.
  if (valeurs.FRefus) return Echec(FormaterMessageRegistre(MsgRegistreSetValue, APath, valeurs.FNomRefuse));
  // An action that writes nothing leaves an existing key's file alone, but a new key is still
  // saved, so that the call creates it.
  if (!valeurs.FModifie && !nouvelle) return;

  const mode_t mode = ARuche == TypeRucheRegistre::LocalMachine ? 0644 : 0600;
  // A failed save names the first value written; if there was none, the creation of the key is
  // what failed.
  if (!EnregistrerFichierIni(fichier, doc, mode)) {
    if (valeurs.FModifie)
      Echec(FormaterMessageRegistre(MsgRegistreSetValue, APath, valeurs.FPremierNomEcrit));
    else
      echecCreation();
  }
}

}  // namespace nv
