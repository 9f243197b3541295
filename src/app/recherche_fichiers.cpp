#include "app/recherche_fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <ostream>

#include "core/comparateurs.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

const char* const ExtensionsBases[] = {".ZYV", ".BAK", ".TMP", ".ARCH"};

std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

bool EstFichierDeBase(const std::string& AChemin) {
  const std::string chemin = Majuscules(AChemin);
  for (const char* e : ExtensionsBases)
    if (chemin.find(e) != std::string::npos) return true;
  return false;
}

std::string TexteDate(int64_t ASecondes) {
  const time_t t = static_cast<time_t>(ASecondes);
  tm local{};
  if (!localtime_r(&t, &local)) return {};
  char texte[32];
  return std::strftime(texte, sizeof texte, "%d/%m/%Y %H:%M:%S", &local) ? texte : std::string();
}

// A folder's path and the one of an entry in it; the root of the disk is "".
std::string CheminEntree(const std::string& ADossier, const char* ANom) { return ADossier + "/" + ANom; }

}  // namespace

std::string MotifRechercheFichiers(std::string& ATexte) {
  if (ATexte.find('.') == std::string::npos) ATexte += ".zyv";
  const std::string texte = Majuscules(ATexte);
  for (const char* e : ExtensionsBases) {
    const size_t p = texte.find(e);
    if (p == std::string::npos) continue;
    // Four characters after the dot; a dot that ends them ends no name, as the pattern would on disks
    // that drop a name's trailing dot.
    std::string motif = ATexte.substr(0, p + 5);
    if (motif.size() == p + 5 && motif.back() == '.') motif.pop_back();
    return motif;
  }
  return "*";
}

bool NomCorrespondAuMotif(const std::string& ANom, const std::string& AMotif) {
  // Greedy match with one back-track point per star, linear in practice.
  size_t n = 0, m = 0, etoile = std::string::npos, reprise = 0;
  const auto egal = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  while (n < ANom.size()) {
    if (m < AMotif.size() && (AMotif[m] == '?' || (AMotif[m] != '*' && egal(AMotif[m], ANom[n])))) {
      ++n;
      ++m;
    } else if (m < AMotif.size() && AMotif[m] == '*') {
      etoile = m++;
      reprise = n;
    } else if (etoile != std::string::npos) {
      m = etoile + 1;
      n = ++reprise;
    } else {
      return false;
    }
  }
  while (m < AMotif.size() && AMotif[m] == '*') ++m;
  return m == AMotif.size();
}

std::string TexteTaille(int64_t ATaille, const std::string& AUnite) {
  if (ATaille / 1024 == 0) return std::to_string(ATaille);
  return std::to_string(ATaille / 1024 + 1) + AUnite;
}

int64_t ParcourirEnLargeur(const std::string& ARacine, const std::string& AMotif,
                           const std::function<void(const TypeLigne&)>& APourChaque,
                           const std::function<bool()>& AContinuer, const std::function<void()>& ADossierLu) {
  std::string racine = ARacine;
  while (racine.size() > 1 && racine.back() == '/') racine.pop_back();
  if (racine == "/") racine.clear();
  int64_t lus = 0;
  // Reads one folder: its matching entries reported, its sub-folders (never a link) kept for the next level.
  const auto lire = [&](const std::string& ADossier, std::vector<std::string>& ASousDossiers) {
    DIR* dossier = ::opendir(ADossier.empty() ? "/" : ADossier.c_str());
    if (!dossier) return;  // unreadable: skipped
    const int fd = ::dirfd(dossier);
    while (const dirent* e = ::readdir(dossier)) {
      const char* nom = e->d_name;
      if (nom[0] == '.' && (nom[1] == 0 || (nom[1] == '.' && nom[2] == 0))) continue;
      unsigned char genre = e->d_type;
      const bool correspond = NomCorrespondAuMotif(nom, AMotif);
      struct stat etat {};
      bool etatLu = false;
      if (genre == DT_UNKNOWN || correspond) {
        etatLu = ::fstatat(fd, nom, &etat, AT_SYMLINK_NOFOLLOW) == 0;
        if (!etatLu) continue;
        if (genre == DT_UNKNOWN) genre = S_ISDIR(etat.st_mode) ? DT_DIR : S_ISLNK(etat.st_mode) ? DT_LNK : DT_REG;
      }
      if (genre == DT_DIR) ASousDossiers.push_back(CheminEntree(ADossier, nom));
      if (correspond && etatLu)
        APourChaque(TypeLigne{nom, ADossier.empty() ? std::string() : ADossier, static_cast<int64_t>(etat.st_size),
                              static_cast<int64_t>(etat.st_mtim.tv_sec)});
    }
    ::closedir(dossier);
    ++lus;
    if (ADossierLu) ADossierLu();
  };
  std::vector<std::string> niveau, suivant;
  lire(racine, niveau);
  while (!niveau.empty()) {
    suivant.clear();
    for (const std::string& d : niveau) {
      if (AContinuer && !AContinuer()) return lus;
      lire(d, suivant);
    }
    niveau.swap(suivant);
  }
  return lus;
}

TRechercheFichiers::TRechercheFichiers() {
  FTexteMotif = "*.zyv";
  const char* defauts[] = {"*.zyv", "*.bak", "*.tmp", "*.arch"};
  for (int i = 0; i < 4; ++i)
    FItemsMotif.push_back(TexteTraduitOuDefaut("FicRechComboRech" + std::to_string(i + 1), defauts[i]));
}

void TRechercheFichiers::SetTexteMotif(const std::string& ATexte) {
  FOuvrirActif = false;
  FTexteMotif = ATexte.empty() ? "*" : ATexte;
}

void TRechercheFichiers::SetRacine(const std::string& ARacine) {
  FOuvrirActif = false;
  FRacine = ARacine.empty() ? "/" : ARacine;
}

std::string TRechercheFichiers::Titre() const {
  return TexteTraduitOuDefaut("FicRechCaption", "Recherche de bases - ") + FRacine + " " + FTexteMotif;
}

void TRechercheFichiers::EcrirePanneau(bool AArrete) {
  FTextePanneau =
      std::to_string(FFichiersTrouves) + TexteTraduitOuDefaut("FicRechFichiersTrouves", " fichier(s) trouvé(s), ") +
      std::to_string(FDossiersParcourus) +
      (AArrete ? TexteTraduitOuDefaut("FicRechDossiersParcourusStop", " dossier(s) parcouru(s) : recherche arrêtée")
               : TexteTraduitOuDefaut("FicRechDossiersParcourus", " dossier(s) parcouru(s)"));
}

TRechercheFichiers::TypeRangee TRechercheFichiers::Rangee(const TypeLigne& ALigne) const {
  return {ALigne.Nom, ALigne.Dossier, TexteTaille(ALigne.Taille, TexteTraduitOuDefaut("FicRechKo", " Ko")),
          TexteDate(ALigne.Modifie)};
}

void TRechercheFichiers::AjouterUnFichierALaListe(const TypeLigne& ALigne) {
  FLignes.push_back(ALigne);
  FOrdre.push_back(FLignes.size() - 1);
  FRangees.push_back(Rangee(ALigne));
  ++FFichiersTrouves;
  EcrirePanneau(false);
}

void TRechercheFichiers::RechercherClick() {
  FRechercheTexte = MotifRechercheFichiers(FTexteMotif);
  FArreterActif = true;
  FAnnulerActif = false;
  FArret = false;
  FOuvrirActif = false;
  FLignes.clear();
  FOrdre.clear();
  FRangees.clear();
  FSelection = -1;
  FFichiersTrouves = FDossiersParcourus = 0;
  FRechercherActif = false;
  ParcourirEnLargeur(
      FRacine, FRechercheTexte, [this](const TypeLigne& l) { AjouterUnFichierALaListe(l); },
      [this] {
        if (FPompe) FPompe();
        return !FArret;
      },
      [this] {
        ++FDossiersParcourus;
        EcrirePanneau(false);
      });
  FAnnulerActif = true;
  FArreterActif = false;
  FRechercherActif = true;
  if (FArret) EcrirePanneau(true);
}

void TRechercheFichiers::ArreterClick() {
  FOuvrirActif = false;
  FArret = true;
}

void TRechercheFichiers::Selectionner(int32_t ARangee) {
  if (ARangee < 0 || ARangee >= static_cast<int32_t>(FRangees.size())) {
    FSelection = -1;
    return;
  }
  FSelection = ARangee;
  FArret = true;
  FOuvrirActif = EstFichierDeBase(CheminSelection());
}

std::string TRechercheFichiers::CheminSelection() const {
  return FSelection < 0 ? std::string() : FLignes[FOrdre[static_cast<size_t>(FSelection)]].CheminComplet();
}

void TRechercheFichiers::ColonneClick(TypeColonne AColonne) {
  FOuvrirActif = false;
  FSelection = -1;
  std::vector<size_t> ordre(FLignes.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  const auto avant = [&](size_t a, size_t b) {
    const TypeLigne& x = FLignes[a];
    const TypeLigne& y = FLignes[b];
    switch (AColonne) {
      case TypeColonne::Nom: return ComparerTextesLocale(x.Nom, y.Nom, false) < 0;
      case TypeColonne::Dossier: return ComparerTextesLocale(x.Dossier, y.Dossier, false) < 0;
      case TypeColonne::Taille: return x.Taille < y.Taille;
      case TypeColonne::Modifie: return x.Modifie < y.Modifie;
    }
    return false;
  };
  std::stable_sort(ordre.begin(), ordre.end(), avant);
  FOrdre = std::move(ordre);
  FRangees.clear();
  for (size_t i : FOrdre) FRangees.push_back(Rangee(FLignes[i]));
}

bool TRechercheFichiers::SupprimerSelection(const std::function<bool(const std::string&)>& AConfirmer) {
  if (FSelection < 0) return false;
  const std::string chemin = CheminSelection();
  if (!AConfirmer(TexteTraduitOuDefaut("FicRechEcraser", "Supprimer ce fichier ?") + "\r\n" + chemin)) return false;
  if (::unlink(chemin.c_str()) != 0) return false;  // a failed deletion leaves the row
  const size_t rangee = static_cast<size_t>(FSelection);
  const size_t ligne = FOrdre[rangee];
  FRangees.erase(FRangees.begin() + static_cast<std::ptrdiff_t>(rangee));
  FOrdre.erase(FOrdre.begin() + static_cast<std::ptrdiff_t>(rangee));
  FLignes.erase(FLignes.begin() + static_cast<std::ptrdiff_t>(ligne));
  for (size_t& i : FOrdre)
    if (i > ligne) --i;
  FSelection = -1;
  FOuvrirActif = false;
  return true;
}

bool TRechercheFichiers::OuvrirFichierClick(const std::function<bool(const std::string&)>& AOuvrir) {
  if (FSelection < 0) return false;
  return AOuvrir(CheminSelection());
}

bool RechercherBasesEnLigneDeCommande(const std::string& ARacine, const std::string& AMotif, std::ostream& ASortie,
                                      std::ostream& AErreur) {
  struct stat etat {};
  if (::stat(ARacine.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) || ::access(ARacine.c_str(), R_OK | X_OK) != 0) {
    AErreur << "Le dossier " << ARacine << " ne peut être parcouru" << std::endl;
    return false;
  }
  TRechercheFichiers recherche;
  recherche.SetRacine(ARacine);
  if (!AMotif.empty()) recherche.SetTexteMotif(AMotif);
  recherche.RechercherClick();
  for (const TRechercheFichiers::TypeRangee& r : recherche.Rangees())
    ASortie << r.Nom << '\t' << r.Dossier << '\t' << r.Taille << '\t' << r.Modifie << '\n';
  ASortie << recherche.TextePanneau() << std::endl;
  return true;
}

}  // namespace nv
