// What the import window shows and does, without any control (`TModeleImportDonnees`): a delimited text
// file or the clipboard imported into one of the product's import tables, through the product's views,
// the preview, the saved formats and a mapping frame's model (the planning's for a table with
// `toiPlanning`, the columns' otherwise). The window's form only paints it and forwards its controls.
//
// Opening: the tables the product offers a text file; the table of the list the main window shows (the
// first when that one is not offered); the format of the session value "Format Import", else
// "DefautImport.XML" in the base's folder, read in silence when it is missing. The clipboard starts with
// the tab separator and has no file. The source file is opened read-only.
//
// Every change of an option or of the mapping marks the settings modified; saving or loading a format
// clears the mark, which otherwise asks to save when the window hides (`DoitProposerEnregistrement`).
//
// Import: every line of a new source, each of its columns given the field the frame maps it to, the real
// table's run, its report answered; whatever happens the source and its mapping are freed and the lists
// of the current display refreshed before the import's own error leaves.
//
// An SQL or LDAP source (`tsiSQL`, `tsiLDAP`): the connection's or the directory's settings in place of
// the file, read from the format and changed by their panel; the preview reads its lines from a source of
// the model's, through the columns' frame in deletion mode with its column choice; a source that cannot
// be read leaves the preview empty with its message (`ErreurSource`). The import reads every row of a new
// source with the preview's chosen columns.
//
// Ownership: the model owns its views, format reader, saved mapping, stream, preview source and frame
// model. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objet.h"
#include "exchange/import_produit/selection_planning.h"
#include "exchange/import_produit/views_import_zyv.h"
#include "exchange/importexport/formats_import_export.h"
#include "exchange/importexport/selection_champs.h"

namespace nv {

class TFileStream;

inline constexpr const char* ValeurSessionFormatImport = "Format Import";
inline constexpr const char* FichierFormatImportParDefaut = "DefautImport.XML";

class TModeleImportDonnees {
 public:
  // AAfficherErreur shows a format that cannot be read (loaded by the operator).
  TModeleImportDonnees(bool ASourceClipboard, std::string ADossierBase, TAfficheurErreurFormat AAfficherErreur = {});
  // Any kind of source.
  TModeleImportDonnees(TypeSourceImport AGenre, std::string ADossierBase, TAfficheurErreurFormat AAfficherErreur = {});
  ~TModeleImportDonnees();
  TModeleImportDonnees(const TModeleImportDonnees&) = delete;
  TModeleImportDonnees& operator=(const TModeleImportDonnees&) = delete;

  void ChoisirTableSelonMode();
  // From the combo: the position of a declared table.
  void SelectionnerTable(int32_t APosition);
  // The window shown: the clipboard's settings, then the preview with the source read.
  void Afficher();
  void Rafraichir(bool ARelire);

  // The file the operator confirmed, opened read-only; false, with the reason, when it cannot be.
  bool ChoisirFichier(const std::string& AFichier, std::string& AErreur);

  // The connection's panel (SQL): its text of key=value pairs and the table's query.
  void SetConnexion(const std::string& AConnexion);
  void SetRequete(const std::string& ARequete);
  // The directory's panel (LDAP): the server's URL, the root, the bind, the object class and the filter.
  void SetAnnuaire(const std::string& AUrl, const std::string& ARacine);
  void SetLiaison(bool AAnonyme, const std::string& ALogin, const std::string& AMotDePasse);
  void SetObjet(const std::string& AObjet);
  void SetFiltre(const std::string& AFiltre);
  // The column choice over the preview's source (false without one), then the columns it keeps.
  bool InitChoixColonnes(TModeleChoixColonnes& AChoix) const;
  void ColonnesChoisies();
  // The frame's column left out of the preview's source (deletion mode).
  void SupprimerColonne(int32_t ACol);

  // The option handlers.
  void ChoisirSeparateur(char ACode, const std::string& AAutre);
  void SetAutre(const std::string& AAutre);
  void SetLignesIgnorees(int32_t ANombre);
  void SetSauterLignes(bool ASauter);
  void SetToutVisualiser(bool ATout);
  void SetDureeEnSequence(bool AEnSequence);
  void SetFermerApresImport(bool AFermer);
  void SetSeparateurListe(const std::string& ASeparateur);
  void SurModificationChamp() { FParametresModifies = true; }

  // What the controls show.
  char Separateur() const;
  int32_t ElementLignesIgnorees() const;  // the combo's item: "1" to "5", or "2" for another value
  bool SauterLignes() const;
  bool ToutVisualiser() const;
  bool FermerApresImport() const;
  bool DureeEnSequence() const;
  char SeparateurListe() const;
  TypeSourceImport Genre() const { return FGenre; }
  bool PanneauSourceVisible() const { return FGenre == tsiTexteAvecSeparateur; }
  bool PanneauConnexionVisible() const { return FGenre == tsiSQL; }
  bool PanneauAnnuaireVisible() const { return FGenre == tsiLDAP; }
  bool SourceBase() const { return FGenre == tsiSQL || FGenre == tsiLDAP; }
  // Why the SQL or LDAP source cannot be read now, or empty.
  const std::string& ErreurSource() const { return FErreurSource; }
  bool SeparateurListeVisible() const;
  bool DureeEnSequenceVisible() const;
  std::string NomFormat() const;
  const std::string& FichierFormat() const { return FNomFichierFormatImport; }
  const std::string& FichierSource() const { return FNomFichierSource; }
  bool ParametresModifies() const { return FParametresModifies; }
  bool DoitProposerEnregistrement(bool AAnnule) const { return !AAnnule && FParametresModifies; }

  // The import; its report.
  std::string Importer(IPtr<IProgression> AProgression);
  void EnregistrerFormat(const std::string& AFichier);
  void OuvrirFormat(const std::string& AFichier);

  TViewImportBaseZYV& ViewBase() const { return *FViewBase; }
  TViewImportSimulationZYV& ViewSimul() const { return *FViewSimul; }
  bool EstPlanning() const { return FPlanning != nullptr; }
  // The frame model in use (one of the two).
  TModeleSelectionChamps* Colonnes() const { return FColonnes.get(); }
  TModeleSelectionPlanning* Planning() const { return FPlanning.get(); }
  TCorrespondanceImport* Correspondance() const;
  TImport* TableCourante() const;

 private:
  void AdapterCadre();
  void Modifier(bool ARafraichir);
  void RafraichirBase(TImport* ATable, bool ARelire);
  // A new SQL or LDAP source over the settings: the preview's lines or every row, the chosen columns.
  UniqueObjet<TSourceImport> CreerSourceBase(bool EnSimulation, const std::vector<std::string>* AColonnes) const;
  // The preview's action; a source that fails in it is dropped, its message kept.
  void ApercuProtege(const std::function<void()>& AAction);
  // The columns the preview's source keeps, or none.
  std::vector<std::string> ColonnesApercu() const;

  TypeSourceImport FGenre;
  bool FSourceClipboard;
  std::string FDossierBase;
  UniqueObjet<TFileStream> FStream;
  std::string FNomFichierSource;
  std::string FNomFichierFormatImport;
  UniqueObjet<TViewImportBaseZYV> FViewBase;
  UniqueObjet<TViewImportSimulationZYV> FViewSimul;
  UniqueObjet<TImportExportSauvegardeFormat> FSauvegardeProps;
  UniqueObjet<TCorrespondanceImport> FCorrespSauvee;
  UniqueObjet<TSourceImport> FSourceApercu;
  UniqueObjet<TCorrespondanceImport> FCorrespApercu;
  std::string FErreurSource;
  std::string FSignatureApercu;  // the settings the preview's source was made over
  std::unique_ptr<TModeleSelectionChamps> FColonnes;
  std::unique_ptr<TModeleSelectionPlanning> FPlanning;
  bool FParametresModifies = false;
};

}  // namespace nv
