// The search of base files on a disk (`TRechercheFichiers`): the window's state and rules without its
// widgets, which the windowed server shows and the headless one runs (--rechercher-bases).
//
// A search walks a root folder breadth first, level by level: the root, then its sub-folders in the
// order read, then theirs. It follows no symbolic link (a link is listed when its name matches, never
// entered, so a loop of links ends), and a folder that cannot be read is skipped without stopping the
// search. Every entry of a folder whose name matches the file pattern (case-insensitive, "*" and "?"),
// folders included, becomes a found line; sizes are 64-bit, so a file of 2 GiB and more keeps its size.
//
// The search yields once per folder through the pump the caller gives (the window's message loop); a
// stop asked there (`ArreterClick`, or a row selected) ends the search before the next folder, with the
// counts and the stop text on the status panel. One object is one window: main thread only, no
// process-wide state.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace nv {

// One found entry: its name, its folder (without the trailing "/"; empty for the root of the disk), its
// size in bytes and its last-write time in seconds since 1970.
struct TypeLigne {
  std::string Nom;
  std::string Dossier;
  int64_t Taille = 0;
  int64_t Modifie = 0;
  std::string CheminComplet() const { return Dossier + "/" + Nom; }
};

// The file pattern a typed text searches, the text itself completed as the combo box then shows it: a
// text without "." takes ".zyv"; the first of ".ZYV", ".BAK", ".TMP", ".ARCH" found in it (upper-cased)
// gives the text up to four characters after its dot (a dot there dropped); a text with none of them
// searches "*".
std::string MotifRechercheFichiers(std::string& ATexte);

// Whether a file name matches a pattern of "*" and "?", case-insensitively (ASCII letters).
bool NomCorrespondAuMotif(const std::string& ANom, const std::string& AMotif);

// The size as the list shows it: below 1024 the bare number of bytes; from 1024 on, the quotient by
// 1024 plus one, followed by the unit text.
std::string TexteTaille(int64_t ATaille, const std::string& AUnite);

// The breadth-first walk alone: calls APourChaque for every entry of every folder read whose name
// matches, ADossierLu after each folder read, and before each folder but the root asks AContinuer
// whether to go on. Answers the number of folders read.
int64_t ParcourirEnLargeur(const std::string& ARacine, const std::string& AMotif,
                           const std::function<void(const TypeLigne&)>& APourChaque,
                           const std::function<bool()>& AContinuer = {}, const std::function<void()>& ADossierLu = {});

class TRechercheFichiers {
 public:
  // The columns of the list, and the indexes that sort it.
  enum class TypeColonne { Nom, Dossier, Taille, Modifie };

  struct TypeRangee {
    std::string Nom, Dossier, Taille, Modifie;
  };

  TRechercheFichiers();

  // The pattern combo box's text and its items.
  const std::string& TexteMotif() const { return FTexteMotif; }
  void SetTexteMotif(const std::string& ATexte);  // ComboRechChange
  const std::vector<std::string>& ItemsMotif() const { return FItemsMotif; }
  // The folder searched (the drive of the window).
  const std::string& Racine() const { return FRacine; }
  void SetRacine(const std::string& ARacine);  // LecteurChange

  // The window's message loop, run once per folder while a search runs.
  void SetPompe(std::function<void()> APompe) { FPompe = std::move(APompe); }

  void RechercherClick();
  void ArreterClick();
  // ListeRechercheClick / ListeRechercheChange: a row selected (-1 for none).
  void Selectionner(int32_t ARangee);
  void ColonneClick(TypeColonne AColonne);
  // The Delete key: asks AConfirmer with the question's text; on Yes deletes the selected file, and its
  // row only when the file went. Answers whether the row went.
  bool SupprimerSelection(const std::function<bool(const std::string&)>& AConfirmer);
  // Opens the selected file through AOuvrir (the main window's load of a base); answers whether the
  // window closes.
  bool OuvrirFichierClick(const std::function<bool(const std::string&)>& AOuvrir);

  const std::string& RechercheTexte() const { return FRechercheTexte; }
  const std::vector<TypeRangee>& Rangees() const { return FRangees; }
  const std::vector<TypeLigne>& Lignes() const { return FLignes; }
  int32_t Selection() const { return FSelection; }
  std::string CheminSelection() const;
  int64_t FichiersTrouves() const { return FFichiersTrouves; }
  int64_t DossiersParcourus() const { return FDossiersParcourus; }
  const std::string& TextePanneau() const { return FTextePanneau; }
  std::string Titre() const;
  bool RechercherActif() const { return FRechercherActif; }
  bool ArreterActif() const { return FArreterActif; }
  bool AnnulerActif() const { return FAnnulerActif; }
  bool OuvrirFichierActif() const { return FOuvrirActif; }
  bool Arrete() const { return FArret; }

 private:
  void AjouterUnFichierALaListe(const TypeLigne& ALigne);
  TypeRangee Rangee(const TypeLigne& ALigne) const;
  void EcrirePanneau(bool AArrete);

  std::string FTexteMotif;
  std::vector<std::string> FItemsMotif;
  std::string FRacine = "/";
  std::string FRechercheTexte = "*";
  std::function<void()> FPompe;
  std::vector<TypeLigne> FLignes;  // in the order found
  std::vector<size_t> FOrdre;      // the line of each row
  std::vector<TypeRangee> FRangees;
  int32_t FSelection = -1;
  int64_t FFichiersTrouves = 0;
  int64_t FDossiersParcourus = 0;
  std::string FTextePanneau;
  bool FArret = false;
  bool FRechercherActif = true, FArreterActif = false, FAnnulerActif = true, FOuvrirActif = false;
};

// --rechercher-bases <root> [pattern]: the search run to its end, one line a file found (name, folder,
// size, date, separated by tabs), then the status panel's text. False, with the reason on AErreur, when
// the root is not a folder that reads.
bool RechercherBasesEnLigneDeCommande(const std::string& ARacine, const std::string& AMotif, std::ostream& ASortie,
                                      std::ostream& AErreur);

}  // namespace nv
