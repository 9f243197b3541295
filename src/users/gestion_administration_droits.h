// The rights administration between the rights frame and the rights model (categories_droits_fonctionnels.h).
//
// `TGestionAdministrationDroits` knows which group is being edited (its kind, its name, whether it is a
// teacher group), offers the categories for that group in display order, and forwards every display
// request to its display object:
//   - `GA_Admin` gets the administration list; `GA_Modif` and `GA_Consult` their lists, or the teachers'
//     one for a teacher group; `GA_ModifRestreinte`, or a group without name, no category at all;
//   - `Init` rebuilds the list only when the name, the kind or the teacher flag changed, so that a
//     redisplay of the same group keeps the category the frame had selected.
//
// The display object (`IAffichageDroitsFonctionnels`, made by the window layer) owns the category shown
// and builds one control per visible right inside a parent the frame gives (`IParentControlesDroits`):
// a check box "SB" + key, or a number edit "SE" + key with its label "SL" + key. The controls are
// described here (`TControleDroit`) and made by the parent, so that the rules run without widgets.
//
// The group's rights record is never held here: every call receives the frame's copy.
//
// Ownership: the administration object owns its display object (none is allowed: then every request
// answers false and does nothing). Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/params/droits_fonctionnels.h"
#include "users/categories_droits_fonctionnels.h"

namespace nv {

// The code the frame passes when no category is selected: it has no category class.
inline constexpr TypeCategoriesAutorisations AucuneCategorieAutorisation =
    static_cast<TypeCategoriesAutorisations>(255);

enum class TypeControleDroit : uint8_t { CaseACocher, EditionNombre, Libelle, CaseCategorie };

inline constexpr const char* PrefixeCaseACocherDroit = "SB";
inline constexpr const char* PrefixeEditionNombreDroit = "SE";
inline constexpr const char* PrefixeLibelleDroit = "SL";
// A number edit: width, values 0..52, at most 2 characters.
inline constexpr int32_t LargeurEditionNombreDroit = 30;
inline constexpr int32_t MinimumEditionNombreDroit = 0;
inline constexpr int32_t MaximumEditionNombreDroit = 52;
inline constexpr int32_t LongueurEditionNombreDroit = 2;

// One control of the rights display as the display object sets it. The parent fills Largeur and
// Hauteur when it makes the control (check boxes and labels size themselves to their caption).
struct TControleDroit {
  TypeControleDroit Type = TypeControleDroit::CaseACocher;
  std::string Nom;
  std::string Texte;
  int32_t Gauche = 0;
  int32_t Haut = 0;
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  int32_t OrdreTab = 0;  // 0: no tab order of its own
  bool Active = true;
  bool Coche = false;  // a check box
  int32_t Nombre = 0;  // a number edit
};

// What the operator changed: the control's name (empty for the category switch in the caption of the
// rights box) and its state.
struct TModificationControleDroit {
  TypeControleDroit Type = TypeControleDroit::CaseACocher;
  std::string Nom;
  bool Coche = false;
  int32_t Nombre = 0;
};
using TSurModificationDroit = std::function<void(const TModificationControleDroit&)>;

// The control that receives the rights controls.
class IParentControlesDroits {
 public:
  virtual ~IParentControlesDroits() = default;
  // Makes the control as a visible child, wires its click or change to ASurModification (never fired by
  // the making itself), and fills its size.
  virtual void CreerControle(TControleDroit& AControle, const TSurModificationDroit& ASurModification) = 0;
  // Sets the enabled state and the value of a control made before, without firing its handler.
  virtual void ActualiserControle(const TControleDroit& AControle) = 0;
  // Detaches and frees every control made.
  virtual void LibererControles() = 0;
  virtual void SetTaille(int32_t ALargeur, int32_t AHauteur) = 0;
};

// The display of one category's rights (the window layer's `TAffichageDroitsFonctionnels`).
class IAffichageDroitsFonctionnels {
 public:
  virtual ~IAffichageDroitsFonctionnels() = default;
  // Replaces the category shown (none for a code without class) and gives its title and switch.
  virtual void InitialiserLesDroits(const std::string& ANomGroupeSelect, TypeCategoriesAutorisations ACategorie,
                                    const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                                    const TypeDroitsFonctionnelsZYV& ADroitsZyv, std::string& ALibelleCategorie,
                                    bool& AAvecGestionGlobale, bool& AValGestionGlobale) = 0;
  // Builds the controls of the visible rights in AParent, which is kept for the refreshes.
  virtual void AfficherLesDroits(const TypeDroitsFonctionnelsZYV& ADroitsZyv, IParentControlesDroits& AParent,
                                 bool AEtatAutorise, const TSurModificationDroit& AOnClickProcedure) = 0;
  virtual void ActualiserLesDroits(bool AEtatAutorise, const TypeDroitsFonctionnelsZYV& ADroitsZyv) = 0;
  // Writes one right (an empty key: the switch) into the record; the controls are not refreshed.
  virtual bool MiseAJourDroit(const std::string& ANomDroit, const TValeurDroit& AValeur,
                              TypeDroitsFonctionnelsZYV& ADroitsZyv) = 0;
  virtual bool GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) = 0;
};

class TGestionAdministrationDroits {
 public:
  explicit TGestionAdministrationDroits(std::unique_ptr<IAffichageDroitsFonctionnels> AAffichage);
  ~TGestionAdministrationDroits();
  TGestionAdministrationDroits(const TGestionAdministrationDroits&) = delete;
  TGestionAdministrationDroits& operator=(const TGestionAdministrationDroits&) = delete;

  // Stores the group and rebuilds the category list when the group, its kind or the teacher flag changed.
  void Init(TypeGenreAutorisation AAutorisation, const std::string& ANomGroupeSelectionne, bool ADroitsProfesseur);
  void InitialiserLesDroits(TypeCategoriesAutorisations ACategorieSelectionne,
                            const TypeDroitsFonctionnelsZYV& AValDefautDroits,
                            const TypeDroitsFonctionnelsZYV& ADroitsZyv, std::string& ALibelleCategorie,
                            bool& AAvecGestionGlobale, bool& AValGestionGlobale);
  void AfficherLesDroits(const TypeDroitsFonctionnelsZYV& ADroitsZyv, IParentControlesDroits& AParent,
                         bool AEtatAutorise, const TSurModificationDroit& AOnClickProcedure);
  void ActualiserDroitsFonctionnels(bool AEtatAutorise, const TypeDroitsFonctionnelsZYV& ADroitsZyv);
  bool MettreAJourDroitsFonctionnels(const std::string& ANomDroit, const TValeurDroit& AValeur,
                                     TypeDroitsFonctionnelsZYV& ADroitsZyv);
  bool GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur);
  bool GroupeEstDejaEnCours(TypeGenreAutorisation AAutorisation, const std::string& ANomGroupe) const;
  static std::string LibelleCategorie(TypeCategoriesAutorisations ACategorie);

  const std::vector<TypeCategoriesAutorisations>& ListeCategories() const { return FListeCategories; }
  TypeCategoriesAutorisations CategorieSelectionne() const { return FCategorieSelectionne; }
  IAffichageDroitsFonctionnels* Affichage() const { return FAffichageDroitsFonctionnels.get(); }

 private:
  void ConstruireListeCategories();

  TypeGenreAutorisation FAutorisation = TypeGenreAutorisation::GA_Admin;
  std::string FNomGroupeSelectionne;
  bool FDroitsProfesseur = false;
  TypeCategoriesAutorisations FCategorieSelectionne = AucuneCategorieAutorisation;
  std::vector<TypeCategoriesAutorisations> FListeCategories;
  std::unique_ptr<IAffichageDroitsFonctionnels> FAffichageDroitsFonctionnels;
};

}  // namespace nv
