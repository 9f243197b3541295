// The display model of the users-administration screens: the groups of the current server profile as a
// two-level tree (each group on a line, its users on the lines below it), kept apart from the users base.
//
// `TAffichageBaseUtilisateur` is a small table of display rows (`TypeAffichageBaseUtilisateur`),
// numbered from 1, freed numbers reused, with three orders over it:
//   - the screen order (`IndexAffichage`): visible rows first; rows of different groups by their group's
//     kind (GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult), then its name ignoring case, then the
//     group's display number; in one group the group row first, then the row in creation, then the
//     users by login;
//   - the tree order (`IndexPourDeploiement`): by group display number, the group row directly followed
//     by all its users (creation first, then logins ignoring case, then article number);
//   - the lookup of the row of an element (table, then article number).
// The orders are sorted again on the first read after a change; two rows never compare equal (the
// display number ends every order), so the orders are total and the same rows always give the same
// lines.
//
// `TInfosAffichageBaseUtilisateur` adds the current level (1: groups only, 2: groups and users), the
// selected row of the tree and of the users sub-list, the full rebuild from the users base
// (`ConstruireAffichage`) and the update of one row after a change (`MettreAJourAffichage`: a failed
// update falls back to the rebuild). It reads the users base of the registered users-base manager
// (users/instanciateur_base_utilisateurs.h) and never writes it: the screens change it through the user
// services and report each change here. Without a users base every lookup answers false and the
// rebuild gives an empty table.
//
// Display numbers are valid until the next full rebuild, which renumbers every row.
//
// Ownership: the model holds a counted reference to the administration interface. Threads: the main
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "users/bases_utilisateurs_zyv.h"

namespace nv {

// One display row.
struct TypeAffichageBaseUtilisateur {
  bool EstVisible = false;
  bool EstDeploye = false;
  // A user being created, not yet in the users base.
  bool EstEnCreation = false;
  // The display number of the row of its group (a group row carries its own); 0: no group.
  uint32_t NumeroGroupe = 0;
  // The row's own number in the display table; 0: not in the table.
  uint32_t NumeroAffichage = 0;
  TypeArticleBaseUtilisateur Article;
};

inline constexpr int32_t NiveauAffichageHorsArbre = 2147483647;

// 1 for a group row, 2 for a user row, NiveauAffichageHorsArbre for any other row, and for a row without
// article unless AAvecCreation.
int32_t NiveauAffichageBaseUtilisateur(const TypeAffichageBaseUtilisateur& AAffichage, bool AAvecCreation);

class TAffichageBaseUtilisateur {
 public:
  enum class TypeIndex : uint8_t { Affichage, PourDeploiement, ArticleBaseUtilisateur };

  TAffichageBaseUtilisateur() = default;
  virtual ~TAffichageBaseUtilisateur() = default;
  TAffichageBaseUtilisateur(const TAffichageBaseUtilisateur&) = delete;
  TAffichageBaseUtilisateur& operator=(const TAffichageBaseUtilisateur&) = delete;

  // The new row's number (the lowest free one); the row is stored as given.
  uint32_t Creer(const TypeAffichageBaseUtilisateur& AAffichage);
  bool TryGet(uint32_t ANumero, TypeAffichageBaseUtilisateur& AAffichage) const;
  bool Existe(uint32_t ANumero) const;
  // False when there is no such row.
  bool Modifier(uint32_t ANumero, const TypeAffichageBaseUtilisateur& AAffichage);
  bool Detruire(uint32_t ANumero);
  void Vider();
  uint32_t NombreArticles() const { return FNombre; }

  // The row numbers in the order of the index.
  const std::vector<uint32_t>& Ordre(TypeIndex AIndex);

 protected:
  // The screen order; reads other rows (the group row of a user row).
  bool AvantAffichage(const TypeAffichageBaseUtilisateur& A, const TypeAffichageBaseUtilisateur& B) const;
  static bool AvantDeploiement(const TypeAffichageBaseUtilisateur& A, const TypeAffichageBaseUtilisateur& B);
  static bool AvantArticle(const TypeAffichageBaseUtilisateur& A, const TypeAffichageBaseUtilisateur& B);
  // The row of that number, nil when none (valid until the next change).
  const TypeAffichageBaseUtilisateur* Ligne(uint32_t ANumero) const;

 private:
  void Invalider();

  std::vector<TypeAffichageBaseUtilisateur> FLignes;  // index = number - 1; NumeroAffichage 0: free
  uint32_t FNombre = 0;
  std::vector<uint32_t> FOrdres[3];
  bool FOrdreValide[3] = {false, false, false};
};

class TInfosAffichageBaseUtilisateur : public TAffichageBaseUtilisateur {
 public:
  TInfosAffichageBaseUtilisateur(IPtr<IAdministrationBaseUtilisateur> AIAdminBU,
                                 const TypeAffichageBaseUtilisateur& AAffichageProfilServeur, int32_t ANiveauMax,
                                 int32_t ANiveau);
  ~TInfosAffichageBaseUtilisateur() override;

  // An empty row of that table: number 0, the table's default record (zeroed without a users base).
  static void InitialiserAffichageEtArticleParDefaut(TypeEnumTableDeBaseUtilisateur ATable,
                                                     TypeAffichageBaseUtilisateur& AAffichage);
  void InitialiserAffichage(TypeEnumTableDeBaseUtilisateur ATable, TypeAffichageBaseUtilisateur& AAffichage) const {
    InitialiserAffichageEtArticleParDefaut(ATable, AAffichage);
  }

  int32_t Niveau() const { return FNiveau; }
  // A change recomputes the visibility and deployment of every row from its level.
  void SetNiveau(int32_t AValeur);
  int32_t NiveauMax() const { return FNiveauMax; }
  IAdministrationBaseUtilisateur* IAdminBU() const { return FIAdminBU.get(); }
  const TypeAffichageBaseUtilisateur& AffichageProfilServeur() const { return FAffichageProfilServeur; }

  void ConstruireAffichage();
  // The row after a change of its element: deleted (article number 0), stored, or added (no display
  // number); a failure rebuilds everything. AAffichage takes its display number.
  void MettreAJourAffichage(TypeAffichageBaseUtilisateur& AAffichage);

  // The row of that number (an empty row when absent); true when ANumero is not 0.
  bool AffichageDeNumero(uint32_t ANumero, TypeAffichageBaseUtilisateur& AAffichage) const;
  bool ExisteAffichageDeNumero(uint32_t ANumero, TypeAffichageBaseUtilisateur& AAffichage) const;
  // The same for the row at a 1-based line of the screen order.
  bool AffichageDeLigneNumero(uint32_t ALigne, TypeAffichageBaseUtilisateur& AAffichage);
  bool ExisteAffichageDeLigneNumero(uint32_t ALigne, TypeAffichageBaseUtilisateur& AAffichage);
  // The 1-based line of the row; 0 when it has none.
  uint32_t LigneNumeroDeAffichage(const TypeAffichageBaseUtilisateur& AAffichage);
  bool ExisteAffichageDeArticleBaseUtilisateur(const TypeArticleBaseUtilisateur& AArticle,
                                               TypeAffichageBaseUtilisateur& AAffichageTrouve);
  // The visible rows.
  uint32_t NbLignes();
  // The user rows of a group row (0 for any other row).
  uint32_t GetNbSousLignes(const TypeAffichageBaseUtilisateur& AAffichage);
  bool AffichageDeSousLigneNumero(const TypeAffichageBaseUtilisateur& AAffichagePere, uint32_t ANumeroSousLigne,
                                  TypeAffichageBaseUtilisateur& AAffichage);
  // The 1-based position of a stored user row among its group's users; 0 otherwise.
  uint32_t SousLigneNumeroDeAffichage(const TypeAffichageBaseUtilisateur& AAffichagePere,
                                      const TypeAffichageBaseUtilisateur& AAffichage);
  // False when the line cannot be read or its level is the deepest.
  bool DeployerLigneNumero(uint32_t ALigne);
  bool ReplierLigneNumero(uint32_t ALigne);

  // Selections: a number is kept only when its row exists under it at a level shown; else 0.
  void SetSelection(uint32_t ANumeroAffichage);
  uint32_t GetSelection(TypeAffichageBaseUtilisateur& AAffichage);
  uint32_t NumeroAffichageSelection() const { return FNumeroAffichageSelection; }
  void SetSousSelection(uint32_t ANumeroAffichage);
  uint32_t GetSousSelection(TypeAffichageBaseUtilisateur& AAffichage);
  uint32_t NumeroAffichageSousSelection() const { return FNumeroAffichageSousSelection; }

  uint32_t GroupeCourant(TypeAffichageBaseUtilisateur& AAffichageGroupe);
  uint32_t UtilisateurCourant(TypeAffichageBaseUtilisateur& AAffichageUtilisateur);
  bool GetUtilisateurDeGroupeCourant(TypeAffichageBaseUtilisateur& AAffichageUtilisateur);
  bool GetUtilisateurDeGroupeUtilisateurDeRang(const TypeAffichageBaseUtilisateur& AGroupeUtilisateur,
                                               uint32_t ARangUtilisateur, TypeAffichageBaseUtilisateur& AUtilisateur);
  void InitUtilisateurPourGroupe(const TypeAffichageBaseUtilisateur& AAffichageGroupe,
                                 TypeAffichageBaseUtilisateur& AAffichageUtilisateurDeGroupe) const;
  uint32_t GroupeDeUtilisateurCourant(const TypeAffichageBaseUtilisateur& AAffichage,
                                      TypeAffichageBaseUtilisateur& AAffichageGroupe) const;

  static bool IlYaUnGroupeCourant(const TypeAffichageBaseUtilisateur& AAffichage);
  static bool CEstUnGroupe(const TypeAffichageBaseUtilisateur& AAffichage);
  static bool IlYaUnUtilisateurCourant(const TypeAffichageBaseUtilisateur& AAffichage);

  // The supervisor, or the group "Administration".
  static bool EstSuper(const TypeArticleBaseUtilisateur& AArticle);
  // A profile or a group by name, a user by login (typed in clear); false for assignments.
  static bool GetArticleSiExiste(TypeEnumTableDeBaseUtilisateur ATable, const std::string& AStringUnique,
                                 TypeArticleBaseUtilisateur& AArticle);
  static bool IlYaDesUtilisateursAffectes(const TypeArticleBaseUtilisateur& AProfilServeur,
                                          const TypeArticleBaseUtilisateur& AGroupeUtilisateurs);
  // The user's assignment on the profile; without one, a default record numbered 0 carrying the three
  // numbers given (false).
  static bool GetArticleAffectationSiExiste(const TypeArticleBaseUtilisateur& AProfilServeur,
                                            const TypeArticleBaseUtilisateur& AGroupeUtilisateurs,
                                            TypeArticleBaseUtilisateur& AArticle,
                                            const TypeArticleBaseUtilisateur& AUtilisateur);

 private:
  // Visibility and deployment of a row from its level.
  void AppliquerNiveau(TypeAffichageBaseUtilisateur& AAffichage) const;
  bool EstAffichable(const TypeArticleBaseUtilisateur& AArticle) const;
  // Adds a new row (its number in NumeroAffichage, and in NumeroGroupe for a group).
  bool Ajouter(TypeAffichageBaseUtilisateur& AAffichage);
  // The position of a row in the tree order; -1 when absent.
  int64_t PositionDeploiement(uint32_t ANumero);
  bool SelectionValide(uint32_t ANumero) const;
  // The user rows of a group row, in the tree order.
  std::vector<uint32_t> SousLignes(const TypeAffichageBaseUtilisateur& AAffichagePere);

  uint32_t FNumeroAffichageSelection = 0;
  uint32_t FNumeroAffichageSousSelection = 0;
  int32_t FNiveau;
  int32_t FNiveauMax;
  IPtr<IAdministrationBaseUtilisateur> FIAdminBU;
  TypeAffichageBaseUtilisateur FAffichageProfilServeur;
};

}  // namespace nv
