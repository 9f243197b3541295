// The functional rights of a user group as the rights administration shows them: 33 categories of
// named rights read from, and written back into, the group's rights record (`TypeDroitsFonctionnelsZYV`,
// model/params/droits_fonctionnels.h: the elementary set, written En, the transversal set, written Tn,
// and two week counts).
//
// The catalogue is data (`CatalogueDroitsFonctionnels`, categories_droits_fonctionnels_catalogue.cpp):
// each category has its code, class name, title, whether it has a category switch, and its rights in
// declaration order. Each right gives its key, label, kind, level, parent, the rule that reads its
// value (all of / any of / not the listed elements, or a week count), what writing true and false does
// to the record, and the element its visibility depends on (none: always visible).
//
// Writing effects are short texts of tokens separated by spaces, applied in order:
//   +LIST       add the elements          (LIST: "E34..45,T176", items separated by commas)
//   +LIST&D     add those of the elements that the group kind's defaults hold
//   -LIST       remove the elements
//   =D          the two week counts := the defaults' counts
//   =A,B        the two week counts := A and B
// Any token may end with a condition "?X" (X present) or "?!X" (X absent), X an element of the
// record as it stands at that token, or "dX" for an element of the defaults: "-E39?!E19".
// A null effect stands for the elements read: true adds them, false removes them.
//
// `TCategorieDroitsFonctionnels` is one category for one group: `Init` declares its rights (the
// switch, hidden, first), `ActualiserDroitDeLaCategorie` reads their values and activations from a
// record (a right is active when all its ancestors are on), `MettreAJourDroit` writes one right into a
// record (the caller reads again afterwards). The elements E152..E255 and T177..T255 are no right's and
// no write touches them. An undeclared key is never an error: getters answer false, empty or 0, the
// setter ignores it, a write answers true without change; only an empty key makes a write answer false.
//
// `TListeCategorieAutorisation` gives the categories offered for each kind of group and the short
// label of each code.
//
// Objects are short-lived, one per shown category. Threads: main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/type_info.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

NV_ENUM(TypeDroitFonct, uint8_t, tdf_Boolean, tdf_IntegerPUD, tdf_BooleanGlobalCategorie)

NV_ENUM(TypeCategoriesAutorisations, uint8_t, LCA_Matieres, LCA_Professeurs, LCA_Classes, LCA_Eleves, LCA_Salles,
        LCA_Cours, LCA_Previsionnel, LCA_Rencontres, LCA_ConseilsDeClasses, LCA_GestionParSemaine, LCA_CourriersSMS,
        LCA_Generalites, LCA_ImportExport, LCA_Parametres, LCA_STSweb, LCA_Matieres_Consult, LCA_Professeurs_Consult,
        LCA_Classes_Consult, LCA_Eleves_Consult, LCA_Salles_Consult, LCA_Cours_Consult, LCA_Previsionnel_Consult,
        LCA_Rencontres_Consult, LCA_ConseilsDeClasses_Consult, LCA_GestionParSemaine_Consult, LCA_CourriersSMS_Consult,
        LCA_Generalites_Consult, LCA_ImportExport_Consult, LCA_Parametres_Consult, LCA_ProfesseursDeProf,
        LCA_GestionParSemaineDeProf, LCA_SallesDeProf, LCA_RencontresDeProf)
inline constexpr size_t NombreCategoriesAutorisations = 33;
static_assert(static_cast<size_t>(TypeCategoriesAutorisations::LCA_RencontresDeProf) + 1 ==
              NombreCategoriesAutorisations);

// A right's value: none, a Boolean, or a number of weeks.
using TValeurDroit = std::variant<std::monostate, bool, int32_t>;

inline constexpr const char* NomDroitGlobalCategorie = "GlobalCategorie";

// --- the catalogue ---
enum class TypeLectureDroit : uint8_t { Tous, UnParmi, Non, SemainesAvant, SemainesApres };

struct TDroitCatalogue {
  const char* Nom;
  const char* Libelle;
  TypeDroitFonct Type;
  int32_t Niveau;
  const char* Pere;  // "" for a top-level right
  TypeLectureDroit Lecture;
  const char* Elements;             // the elements read ("" for a count)
  const char* SiVrai;               // null: the elements read are added
  const char* SiFaux;               // null: the elements read are removed
  const char* VisibleSi = nullptr;  // an element of the group's record; null: visible (the switch never)
};

struct TCategorieCatalogue {
  TypeCategoriesAutorisations Code;
  const char* Classe;
  const char* Titre;
  bool AvecGestionGlobale;  // the category has a switch (the greying and global write follow it)
  std::span<const TDroitCatalogue> Droits;
};

// The 33 categories, in the order their classes are declared.
std::span<const TCategorieCatalogue> CatalogueDroitsFonctionnels();
const TCategorieCatalogue& CategorieDuCatalogue(TypeCategoriesAutorisations ACategorie);

// The elements a list names ("E29..33,T8"), as the sets of a record (counts 0); raises
// std::invalid_argument for a malformed list.
TypeDroitsFonctionnelsZYV ElementsDeTexte(std::string_view ATexte);
// Applies an effect text (see above) to a record; raises std::invalid_argument for a malformed one.
void AppliquerEffetDroit(std::string_view AEffet, TypeDroitsFonctionnelsZYV& ADroits,
                         const TypeDroitsFonctionnelsZYV& ADefauts);
// The value a right of the catalogue reads from a record.
TValeurDroit LireDroitCatalogue(const TDroitCatalogue& ADroit, const TypeDroitsFonctionnelsZYV& ADroits);

// --- one category for one group ---
class TCategorieDroitsFonctionnels {
 public:
  struct TDroitFonctionnel {
    std::string FNomDroit;
    std::string FLibelle;
    int32_t FNiveau = 1;
    std::vector<std::string> FDescendance;
    std::string FNomPere;
    bool FVisibilite = true;
    bool FActivation = true;
    TValeurDroit FValeur = false;
    TypeDroitFonct FTypeDroit = TypeDroitFonct::tdf_Boolean;
  };

  TCategorieDroitsFonctionnels(std::string ANomGroupeSelectionne, TypeCategoriesAutorisations ACategorieAutorisation,
                               const TypeDroitsFonctionnelsZYV& AValDefautDroits);

  // Declares the category's rights; ADroitsFonctionnel (the group's record) decides the visibility of
  // the rights that depend on it.
  void Init(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel);
  // Reads the values, then the activations.
  void ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel);
  void ActualiserValeurDroits(const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel);
  void ActualiserActivations();

  // An empty key stands for the switch. AValeur is emptied, then receives the value of a declared right.
  bool GetValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) const;
  // True when the switch is declared; AValGestionGlobale receives its value.
  bool AvecGestionGlobale(bool& AValGestionGlobale) const;
  // The key at a position (declaration order); empty outside 0..NombreDroitsTotal()-1.
  std::string GetNomDroitFromIndex(int32_t AIndex) const;

  // Writes one right into the record (see above).
  bool MettreAJourDroit(const std::string& ANomDroit, const TValeurDroit& AValeur,
                        TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) const;
  // The switch's write; false and nothing changed for a category without switch.
  bool MettreAJourDroitGlobal(const TValeurDroit& AValeur, TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) const;
  std::string GetLibelleCategorie() const;
  // Every right of a category whose switch is off is greyed.
  bool EstToujoursGrise(const std::string& ANomDroit, const TypeDroitsFonctionnelsZYV& ADroitsFonctionnel) const;

  const std::string& NomGroupeSelectionne() const { return FNomGroupeSelectionne; }
  TypeCategoriesAutorisations CategorieAutorisation() const { return FCategorieAutorisation; }
  int32_t NombreDroitsTotal() const { return static_cast<int32_t>(FListeDroitsFonctionnels.size()); }
  int32_t NombreDroitsBoolean() const { return CompterDroitsVisibles(TypeDroitFonct::tdf_Boolean); }
  int32_t NombreDroitsInteger() const { return CompterDroitsVisibles(TypeDroitFonct::tdf_IntegerPUD); }

  // Declares a right, or redeclares it in place (keys compared without regard to case): value false,
  // activation true.
  void DeclarerDroitEtDescendance(const std::string& ANomDroit, const std::string& ALibelle, int32_t ANiveau,
                                  bool AVisibilite, const std::vector<std::string>& ADescendance,
                                  const std::string& ANomPere, TypeDroitFonct ATypeDroit);
  void DeclarerDroit(const std::string& ANomDroit, const std::string& ALibelle, int32_t ANiveau, bool AVisibilite,
                     const std::string& ANomPere, TypeDroitFonct ATypeDroit);
  const TDroitFonctionnel* ChercherDroit(const std::string& ANomDroit) const;
  std::string GetLibelleDroit(const std::string& ANomDroit) const;
  bool GetVisibiliteDroit(const std::string& ANomDroit) const;
  bool GetActivationDroit(const std::string& ANomDroit) const;
  TypeDroitFonct GetTypeDroit(const std::string& ANomDroit) const;
  // Boolean false for an undeclared key.
  void LireValeurDroit(const std::string& ANomDroit, TValeurDroit& AValeur) const;
  void SetValeurDroit(const std::string& ANomDroit, const TValeurDroit& AValeur);
  // Left offset in pixels of the right's control, by level.
  int32_t GetPositionDroit(const std::string& ANomDroit) const;
  int32_t CompterDroitsVisibles(TypeDroitFonct ATypeDroit) const;

 private:
  TDroitFonctionnel* Chercher(const std::string& ANomDroit) const;
  const TDroitCatalogue* DroitDuCatalogue(const std::string& ANomDroit) const;

  std::vector<std::unique_ptr<TDroitFonctionnel>> FListeDroitsFonctionnels;
  std::string FNomGroupeSelectionne;
  TypeCategoriesAutorisations FCategorieAutorisation;
  TypeDroitsFonctionnelsZYV FValDefautDroits;
  const TCategorieCatalogue& FCatalogue;
};

// The category lists offered per kind of group, in display order.
enum class TypeListeCategories : uint8_t { Admin, Modif, ModifDeProf, Consult, ConsultDeProf };

class TListeCategorieAutorisation : public TClasseNonInstanciable {
 public:
  static std::span<const TypeCategoriesAutorisations> GetListe(TypeListeCategories AListe);
  // The short label of a code; empty for a value above 32.
  static std::string GetLibelle(TypeCategoriesAutorisations ACategorie);
};

}  // namespace nv
