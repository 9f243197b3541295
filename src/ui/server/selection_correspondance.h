// What three uses of the selection form (fiche_selection.h) add to it:
// - the class correspondence mode (kind 11): the actions "Mettre en correspondance", "Créer la classe GEP"
//   and "Ignorer la classe GEP", the filter of the classes without correspondence and the kept name; its
//   rules without widgets (`TModeCorrespondance`: Valider off in matching until a row is chosen, also after
//   the filter refreshes the list; the list and the names disabled when creating or ignoring) and the
//   classes it lists (`RemplirClassesPourCorrespondance`);
// - Nouveau (`BoutonNouveauClick`), by the kind of item it creates (`nouveau::TypeGenreEdition`, the
//   selection form's own list of kinds): a parameters page, the list editor of a reference table through
//   its edit-and-select routine (the one mapping to the editor's kinds, `GenreListeDeNouveau`), or nothing;
//   inert while a parameters window is registered, except for the establishment types;
// - the export to the marks product (kind 16): the explanatory label under the list.
// The panels (`TPanneauxCorrespondance`) are the form's children, made on the first use.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "ui/server/liste_edition.h"

class QWidget;
class QLabel;

namespace nv {

class TBaseXiZYV;
class TContexteSelection;
class TFicheSelection;
class TNvSkinCheckBox;
class TNvSkinRadioButton;

namespace nouveau {
// The kind of item the selection form's Nouveau creates.
enum class TypeGenreEdition : uint8_t {
  SansEdition,
  EditionAlternance,
  EditionDiscipline,
  EditionSite,
  EditionModalite,
  EditionNiveaux,
  EditionPonderation,
  EditionTypologie,
  EditionPartition,
  EditionLibelleCours,
  EditionCodeGrade,
  EditionModaliteAffectation,
  EditionModaliteService,
  EditionFonctionProf,
  EditionNatureSupport,
  EditionGenreEtablissement,
  EditionStatutProfesseur,
  EditionEtablissementVS,
  EditionRegimeEleve,
  EditionRegimeSortieEleve,
};
}  // namespace nouveau

// The list editor's kind of a Nouveau kind that opens it (none for the others).
std::optional<TypeGenreEdition> GenreListeDeNouveau(nouveau::TypeGenreEdition AGenre);

// What Nouveau opens for a kind.
struct TActionNouveau {
  // The parameters page (empty category: none).
  std::string Categorie, Onglet;
  std::optional<TypeGenreEdition> Liste;
  // The selection form hidden while the list editor shows.
  bool CacherSelection = false;
};
TActionNouveau ActionNouveau(nouveau::TypeGenreEdition AGenre);
// Nouveau does nothing while a parameters window is registered, but for the establishment types.
bool NouveauInerte(nouveau::TypeGenreEdition AGenre);
// Nouveau clicked on the form (its GenreEdition): the editor opened, then the form's rows reset.
void BoutonNouveauClick(TFicheSelection& AFiche);

// The correspondence mode's rules.
class TModeCorrespondance {
 public:
  enum class Action : uint8_t { Correspondance, Creer, Ignorer };
  Action Choix = Action::Correspondance;
  bool NomZYV = true, NomGEP = false;
  bool NomsActifs = true;
  bool ListeActive = true;
  bool ValiderActif = false;
  bool SansCorrespondance = true;

  void RadioButtonCorrespondanceClick();
  void RadioButtonCreerClick();
  void RadioButtonIgnorerClick();
  // Any selection enables Valider.
  void SelectionChangee(uint32_t ANombreSelectionnees);
  // The filter's box released: the list refilled, then Valider by the rows selected.
  void ApresFiltre(uint32_t ANombreSelectionnees);
};

// The product's classes in creation order but the reserved empty class; with the filter, only those
// without national division and not among the classes already matched.
void RemplirClassesPourCorrespondance(TContexteSelection& AContexte, TBaseXiZYV& ABase, bool ASansCorrespondance,
                                      const std::set<uint32_t>& AEnCorrespondance);

// The panels of the correspondence mode and the export label, on a selection form.
class TPanneauxCorrespondance {
 public:
  explicit TPanneauxCorrespondance(TFicheSelection& AFiche);
  // The panels taken off the form, its list and routines given back.
  ~TPanneauxCorrespondance();
  TPanneauxCorrespondance(const TPanneauxCorrespondance&) = delete;
  TPanneauxCorrespondance& operator=(const TPanneauxCorrespondance&) = delete;

  // Prepares the form for kind 11 over ABase (its list's columns are the caller's).
  void Preparer(TBaseXiZYV& ABase, const std::set<uint32_t>& AEnCorrespondance, bool ASansCorrespondance);
  // The rules applied to the controls.
  void Appliquer();
  // The controls' handlers.
  void CBClassesZYVSansCorrespondanceMouseUp();

  TModeCorrespondance Mode;
  QWidget *PanelCorrespondance1, *PanelCorrespondance2;
  TNvSkinRadioButton *RadioButtonCorrespondance, *RadioButtonCreer, *RadioButtonIgnorer;
  TNvSkinRadioButton *RadioButtonNomZYV, *RadioButtonNomGEP;
  TNvSkinCheckBox* CBClassesZYVSansCorrespondance;

 private:
  TFicheSelection& FFiche;
  TBaseXiZYV* FBase = nullptr;
  std::set<uint32_t> FEnCorrespondance;
};

// The export to the marks product: the label under the list (shown for kind 16 only).
void AfficherLabelExportTambrix(TFicheSelection& AFiche, bool AVisible);

}  // namespace nv
