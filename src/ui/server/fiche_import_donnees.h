// The import window of the operator (`TFicheNewImport`, "Import des données"): a delimited text file or
// the clipboard imported into one of the product's tables. A thin form over its model
// (exchange/import_produit/import_donnees.h): the table combo, the format's name with "Ouvrir" and
// "Enregistrer", the file panel (hidden for the clipboard), the separators, the lines skipped, the list
// separator and the durations in sequences where the table offers them, the preview of the mapping frame
// (its headers the fields, a click on one the field menu by categories, its cells red, italic or bold by
// what the import would do, the missing-field count), "Importer" with its report and "Fermer".
//
// On an SQL or LDAP source the file panel gives way to the connection's (its text of pairs, the query) or
// the directory's (URL, root, bind, object class, filter); each edit finished previews the source again,
// its failure in the message label; the preview's headers show the column's name above its field, Delete
// or a drag out of the list (its ghost naming the column) leaves the selected column out, and the key
// button on the preview's scroll bar opens the column choice (fiche_import_selection_champs.h).
//
// The preview is a skinned list: one column per source column (the planning: the two leading columns,
// one per grid place under its day and sequence, the trailing ones, the pointer a hand over a place's
// headers), the field's header with the menu's mark, a width the operator drags and the first column
// and row in view kept across re-readings. The window opens where the operator left it, else centred on
// the main window; the operator resizes it by its edges, never below the width of its table and format
// panels + 25 and the height of its top, preview title and bottom panels + 160 (`FormCanResize`).
//
// `ImporterDonnees` opens it from the main window's menu: for a file, only once the operator confirmed a
// file in the dialog. Hiding it other than by cancelling with settings modified asks whether to save them.
// The dialogs and message boxes go through replaceable members, so that tests answer them.
//
// Ownership: the controls are the window's children; the model is the window's. Threads: the GUI thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QVBoxLayout>

#include "exchange/import_produit/import_donnees.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

class QPainter;

namespace nv {

class TNvFlatBoutonImage;
class TNvSkinListe;

// What the preview draws in a data cell: the source's value, red where the import would change or refuse
// it (bold when the line or the import is refused, italic otherwise), the not-editable colour on an
// unmapped column, the selection's colours on the selected column.
struct TypeDessinCelluleApercu {
  std::string Texte;
  bool Rouge = false, Gras = false, Italique = false, NonEditable = false, Selectionnee = false;
};

class TFicheNewImport : public TNvSkinFormArrondie {
 public:
  TFicheNewImport(bool ASourceClipboard, const std::string& ADossierBase, QWidget* AOwner = nullptr);
  TFicheNewImport(TypeSourceImport AGenre, const std::string& ADossierBase, QWidget* AOwner = nullptr);
  ~TFicheNewImport() override;

  // The main window's two commands; ADossierBase the folder of the open base.
  static void ImporterDonnees(bool AVersClipBoard, const std::string& ADossierBase, QWidget* AOwner = nullptr);
  // On any kind of source: an SQL or LDAP one asks no file.
  static void ImporterDonnees(TypeSourceImport AGenre, const std::string& ADossierBase, QWidget* AOwner = nullptr);

  TModeleImportDonnees& Modele() { return *FModele; }
  // The table of the list shown and its format; the controls and the preview.
  void ChoisirTableSelonMode();
  void Preparer();
  // The file dialog; true when a file was confirmed (opened or not).
  bool ChoisirSource();
  void RafraichirControles();
  void RafraichirApercu();
  void BtnImporterClick();
  void BtnSaveFormatClick();
  void BtnLoadFormatClick();
  // The field menu of a preview column (the header's click).
  void OuvrirMenuChamps(int32_t ACol);
  // The preview as its list draws it: the header rows (one, two in deletion mode and for the planning),
  // the text of header row ARow of a column, a data cell (ARow from 0); the selected column.
  int32_t NbLignesEntete() const;
  std::string TexteEntete(int32_t ACol, int32_t ARow) const;
  TypeDessinCelluleApercu DessinCellule(int32_t ACol, int32_t ARow) const;
  int32_t ColonneSelectionnee() const { return FSelectCol; }
  void SelectionnerColonne(int32_t ACol);
  // The SQL or LDAP source: its panel's settings given to the model; the selected column left out; the
  // column choice.
  void ValiderReglagesSource();
  void SupprimerColonneSelectionnee();
  void BtnColonnesClick();
  // The smallest client size, and a resize request raised to the window's smallest size: whether the
  // window's size then changes.
  QSize TailleClientMinimale() const;
  bool FormCanResize(int32_t& ANewWidth, int32_t& ANewHeight) const;
  // The pointer over the preview at (X, Y) of its list: a hand over the headers of a planning place.
  void AffListeMouseMove(int32_t X, int32_t Y);

  QComboBox* CBChoixDonnees;
  QLabel *LabelNomFormat, *LabelNomFichier, *LabelMessageErreur;
  TNvbsSkinButton *BtnLoadFormat, *BtnSaveFormat, *BtnChangerSource, *BtnFermer, *BtnImporter;
  QWidget *PanelHaut, *PanelTypeImport, *PanelFormatImport, *PanelHautVisualisation, *PanelBas;
  QGroupBox* GroupBoxOptionsImport;
  QWidget *PanelChoixSource, *PanelOptionsSeparateurListe;
  QRadioButton *SelTab, *SelPointVirgule, *SelEspace, *SelVirgule, *SelAutre;
  QLineEdit *EditAutre, *EditSeparateurListe;
  QCheckBox *CBChampsPremiereLigne, *CBDureeEnSequence, *CBToutVisualiser, *CheckBoxFermerImport;
  QComboBox* ComboLignesIgnorees;
  TNvSkinListe* AffListe;
  QWidget *PanelConnexion, *PanelAnnuaire;
  QLineEdit *EditConnexion, *EditRequete, *EditUrl, *EditRacine, *EditLogin, *EditMotDePasse, *EditObjet, *EditFiltre;
  QCheckBox* CBAnonyme;
  // The column choice's button on the preview's vertical scroll bar, shown in deletion mode.
  TNvFlatBoutonImage* BtnSelect;

  // The dialogs: a file to open (source or format) and a format's file to save; true when confirmed.
  std::function<bool(std::string&AFichier)> ChoisirFichierSource, ChoisirFormatAOuvrir, ChoisirFormatAEnregistrer;
  // A message box (title, text); a question answered yes.
  std::function<void(const std::string& ATitre, const std::string& ATexte)> Message;
  std::function<bool(const std::string& ATexte)> Confirmer;
  // The column choice's dialog over its model, anchored to the button; true when confirmed.
  std::function<bool(TModeleChoixColonnes& AChoix)> ChoisirColonnes;
  // Set when the window closes by cancelling (no save prompt then).
  bool FAnnule = false;

 protected:
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void Construire();
  void ConstruireSource(QVBoxLayout* AColonne);
  void ConstruireSourceBase(QVBoxLayout* AColonne);
  void ConstruireOptions(QVBoxLayout* AColonne);
  void ConstruireApercu(QVBoxLayout* AColonne);
  void ConstruireBas(QVBoxLayout* AColonne);
  // The window's smallest size from its panels; the preview's list in deletion mode or not.
  void AppliquerTailleMinimale();
  void PreparerListeApercu();
  // The hand kept over a planning place's headers, whatever pointer the list sets after a move.
  void PoserFiltrePointeurApercu();
  void Connecter();
  void ChoixSeparateurClick(char ACode);
  void RemplirApercuColonnes();
  void RemplirApercuPlanning();
  void DessinerEntete(int32_t ACol, int32_t ARow, const QRect& ARect);
  void DessinerCelluleApercu(int32_t ACol, int32_t ARow, const QRect& ARect);
  void AffListeMouseDown(int32_t X, int32_t Y);
  void AffListeDblClick();
  void AffListeKeyDown(int32_t& AKey, Qt::KeyboardModifiers AShift);
  void AffListeTailleColonneChangee(uint32_t ANumero);
  // The window's placement, restored when shown and stored when the window goes.
  void RestaurerPlacement();
  void SauverPlacement();

  std::unique_ptr<TModeleImportDonnees> FModele;
  std::vector<QWidget*> FOptionsTexte;  // the separator and the lines skipped, a text's only
  bool FRafraichissement = false;
  bool FConstructionApercu = false;
  int32_t FSelectCol = 0;
  int32_t FColonneClic = -1, FLigneClic = -1;  // the cell of the last press on the preview
  bool FPointeurEntete = false;                // the pointer over a planning place's headers
  QObject* FFiltrePointeur = nullptr;          // the viewport's filter that reads FPointeurEntete, freed first
  std::vector<std::pair<std::string, int32_t>> FLargeursPlanning;  // the planning's widths, by column name
};

}  // namespace nv
