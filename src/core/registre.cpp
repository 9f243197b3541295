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

std::string DossierConfigurationUtilisateur() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.config";
  if (const passwd* compte = ::getpwuid(::getuid()); compte && compte->pw_dir && *compte->pw_dir == '/')
    return std::string(compte->pw_dir) + "/.config";
  return {};
}

std::string DossierConfigurationMachine() {
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::string_view liste = dirs ? dirs : "";
  while (!liste.empty()) {
    const size_t fin = liste.find(':');
    const std::string_view entree = liste.substr(0, fin);
    if (!entree.empty() && entree.front() == '/') return std::string(entree);
    liste.remove_prefix(fin == std::string_view::npos ? liste.size() : fin + 1);
  }
  return "/etc/xdg";
}

size_t LongueurUtf16(std::string_view ATexte) { return Utf8VersUtf16(ATexte).size(); }

bool ValeurLisible(std::string_view AValeur) { return LongueurUtf16(AValeur) <= LongueurMaxValeurRegistre; }

// A read gives the text up to its first NUL, as a zero-terminated read does.
std::string JusquAuZero(std::string_view AValeur) { return std::string(AValeur.substr(0, AValeur.find('\0'))); }

bool CheminAcceptable(std::string_view APath) { return LongueurUtf16(APath) <= LongueurMaxCheminRegistre; }
bool NomAcceptable(std::string_view ANom) { return LongueurUtf16(ANom) <= LongueurMaxNomValeurRegistre; }

}  // namespace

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

std::string FormaterMessageRegistre(std::string_view AModele, std::string_view A1, std::string_view A2) {
  std::string r;
  const std::string_view arguments[] = {A1, A2};
  size_t suivant = 0;
  for (size_t i = 0; i < AModele.size(); ++i) {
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
  if (!utilisateur.empty()) e.DossierUtilisateur = utilisateur + "/" + NomDossierProduitRegistre;
  return e;
}

// ---------------------------------------------------------------------------------------------------
// TValeursClef

bool TValeursClef::Lire(std::string_view ANom, std::string& AValeur) const {
  const TDocumentIni::Valeur* v = TDocumentIni::TrouverValeur(FSection, ANom);
  if (!v || !ValeurLisible(v->Texte)) return false;
  AValeur = JusquAuZero(v->Texte);
  return true;
}

void TValeursClef::Ecrire(std::string_view ANom, std::string_view AValeur) {
  if (FPremierNomEcrit.empty() && !FModifie) FPremierNomEcrit = ANom;
  FModifie = true;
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
  Modifier(TypeRucheRegistre::LocalMachine, APath, [&](TValeursClef& v) { v.Ecrire(AKey, AValue); });
}

void TRegistre::EcrireUserClef(const std::string& APath, const std::string& AKey, const std::string& AValue) {
  Modifier(TypeRucheRegistre::CurrentUser, APath, [&](TValeursClef& v) { v.Ecrire(AKey, AValue); });
}

void TRegistre::ModifierUserClef(const std::string& APath, const std::function<void(TValeursClef&)>& AAction) {
  Modifier(TypeRucheRegistre::CurrentUser, APath, AAction);
}

std::string TRegistre::Lire(TypeRucheRegistre ARuche, const std::string& APath, const std::string& AKey) {
  fWasError = false;
  const std::string fichier = CheminFichier(ARuche);
  TDocumentIni doc;
  if (fichier.empty() || !CheminAcceptable(APath) || LireFichierIni(fichier, doc) != TypeLectureIni::Lu) {
    Echec(FormaterMessageRegistre(MsgRegistreOpenKey, APath));
    return {};
  }
  const TDocumentIni::Section* section = doc.TrouverSection(NormaliserCheminRegistre(APath));
  if (!section) {
    Echec(FormaterMessageRegistre(MsgRegistreOpenKey, APath));
    return {};
  }
  const TDocumentIni::Valeur* valeur = NomAcceptable(AKey) ? TDocumentIni::TrouverValeur(*section, AKey) : nullptr;
  if (!valeur || !ValeurLisible(valeur->Texte)) {
    Echec(FormaterMessageRegistre(MsgRegistreCleInexistante, AKey, APath));
    return {};
  }
  return JusquAuZero(valeur->Texte);
}

void TRegistre::Modifier(TypeRucheRegistre ARuche, const std::string& APath,
                         const std::function<void(TValeursClef&)>& AAction) {
  fWasError = false;
  const std::string fichier = CheminFichier(ARuche);
  auto echecCreation = [&] { Echec(FormaterMessageRegistre(MsgRegistreCreateKey, APath)); };
  if (fichier.empty() || !CheminAcceptable(APath)) return echecCreation();
  const std::string& dossier =
      ARuche == TypeRucheRegistre::LocalMachine ? FEmplacements.DossierMachine : FEmplacements.DossierUtilisateur;
  if (!TDirectory::CreateDirectory(dossier)) return echecCreation();

  TVerrouFichierIni verrou(fichier);
  TDocumentIni doc;
  // A file that exists but cannot be read must not be replaced: that would lose every other value.
  if (!verrou.Pris() || LireFichierIni(fichier, doc) == TypeLectureIni::Illisible) return echecCreation();
  SupprimerTemporairesAbandonnes(fichier);

  const std::string chemin = NormaliserCheminRegistre(APath);
  const bool nouvelle = doc.TrouverSection(chemin) == nullptr;
  TValeursClef valeurs(doc.AssurerSection(chemin));
  AAction(valeurs);
  if (valeurs.FRefus) return Echec(FormaterMessageRegistre(MsgRegistreSetValue, APath, valeurs.FNomRefuse));
  if (!valeurs.FModifie && !nouvelle) return;

  const mode_t mode = ARuche == TypeRucheRegistre::LocalMachine ? 0644 : 0600;
  if (!EnregistrerFichierIni(fichier, doc, mode)) {
    if (valeurs.FModifie)
      Echec(FormaterMessageRegistre(MsgRegistreSetValue, APath, valeurs.FPremierNomEcrit));
    else
      echecCreation();
  }
}

}  // namespace nv
