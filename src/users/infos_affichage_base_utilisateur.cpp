// The display model of the users-administration screens.
#include "users/infos_affichage_base_utilisateur.h"

#include <algorithm>
#include <exception>

#include "core/comparateurs.h"
#include "kernel/identifiants_cryptes.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {

namespace {

// Holds the rows of a two-level tree, groups and their users, and answers which row stands on
// which line. Rows live in numbered slots; three sorted orders of the slot numbers are built on
// demand and marked stale by each write. On top of that store, the second class fills the rows
// from the user tables, sets their visible and expanded flags, and remembers a selection and a
// sub-selection as slot numbers. ConstruireAffichage must run before lines or selections mean
// anything, and it drops both selections. A user row points to its group through NumeroGroupe, the
// slot number of the group's row, so a group has to be added before its users.
bool EstUtilisateur(const TypeAffichageBaseUtilisateur& A) { return A.Article.TableBaseUtilisateur == tbuUtilisateur; }
bool EstGroupe(const TypeAffichageBaseUtilisateur& A) {
  return A.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs;
}

// The deciphered login; empty when it cannot be deciphered.
std::string Login(const TypeAffichageBaseUtilisateur& A) {
  try {
    return LoginCrypteVersChaine(A.Article.Utilisateur.LoginUtilisateur);
  } catch (const std::exception&) {
    // The comparators call this while sorting, so a login that cannot be read must not throw
    // there. Such users compare as having equal, empty logins and are separated by the later keys.
    return {};
  }
}

// -1, 0 or 1 for two groups: kind, then name ignoring case.
int ComparerGroupes(const TypeGroupeUtilisateurs& A, const TypeGroupeUtilisateurs& B) {
  if (A.Autorisations != B.Autorisations) return A.Autorisations < B.Autorisations ? -1 : 1;
  return ComparerTextesLocale(A.Nom, B.Nom, false);
}

}  // namespace

// Groups are at level 1 and users at level 2; the other tables have no place in the tree. Article
// number 0 marks a record not stored yet, which counts only when AAvecCreation is set: a user row
// with article 0 gives 2 with it and NiveauAffichageHorsArbre without it.
int32_t NiveauAffichageBaseUtilisateur(const TypeAffichageBaseUtilisateur& AAffichage, bool AAvecCreation) {
  if (AAffichage.Article.NumeroArticle == 0 && !AAvecCreation) return NiveauAffichageHorsArbre;
  switch (AAffichage.Article.TableBaseUtilisateur) {
    case tbuGroupeUtilisateurs: return 1;
    case tbuUtilisateur: return 2;
    default: return NiveauAffichageHorsArbre;
  }
}

// ---------------------------------------------------------------------------------------------------
// TAffichageBaseUtilisateur

uint32_t TAffichageBaseUtilisateur::Creer(const TypeAffichageBaseUtilisateur& AAffichage) {
  // Takes the lowest free slot and grows the vector only when there is none, so numbers are
  // reused: with rows 1, 2 and 3 and row 2 destroyed, the next row becomes 2. 0 can mean "none
  // found" because slot numbers start at 1.
  uint32_t numero = 0;
  for (size_t i = 0; i < FLignes.size() && numero == 0; ++i)
    if (FLignes[i].NumeroAffichage == 0) numero = static_cast<uint32_t>(i + 1);
  if (numero == 0) {
    FLignes.emplace_back();
    numero = static_cast<uint32_t>(FLignes.size());
  }
  // AAffichage must not refer to an element of FLignes: the growth above may have moved the rows
  // and left such a reference dangling.
  FLignes[numero - 1] = AAffichage;
  // The slot's own number marks it as used, whatever the row given carries.
  FLignes[numero - 1].NumeroAffichage = numero;
  ++FNombre;
  Invalider();
  return numero;
}

// Gives null for 0, for a number past the end and for a freed slot. The pointer goes into FLignes,
// so it must not be kept across a call that creates, destroys or clears rows.
const TypeAffichageBaseUtilisateur* TAffichageBaseUtilisateur::Ligne(uint32_t ANumero) const {
  if (ANumero == 0 || ANumero > FLignes.size() || FLignes[ANumero - 1].NumeroAffichage == 0) return nullptr;
  return &FLignes[ANumero - 1];
}

bool TAffichageBaseUtilisateur::TryGet(uint32_t ANumero, TypeAffichageBaseUtilisateur& AAffichage) const {
  const TypeAffichageBaseUtilisateur* ligne = Ligne(ANumero);
  if (!ligne) return false;
  AAffichage = *ligne;
  return true;
}

bool TAffichageBaseUtilisateur::Existe(uint32_t ANumero) const { return Ligne(ANumero) != nullptr; }

// Replaces the whole row but keeps its slot number, whatever AAffichage carries, so selections and
// NumeroGroupe links to it still hold. A missing row is refused, not created.
bool TAffichageBaseUtilisateur::Modifier(uint32_t ANumero, const TypeAffichageBaseUtilisateur& AAffichage) {
  if (!Ligne(ANumero)) return false;
  FLignes[ANumero - 1] = AAffichage;
  FLignes[ANumero - 1].NumeroAffichage = ANumero;
  Invalider();
  return true;
}

// The other rows keep their numbers, since a slot is emptied and not erased; only free slots at
// the end are dropped. With rows 1, 2 and 3, destroying 2 leaves three slots, and destroying 3
// next leaves one.
bool TAffichageBaseUtilisateur::Detruire(uint32_t ANumero) {
  if (!Ligne(ANumero)) return false;
  FLignes[ANumero - 1] = TypeAffichageBaseUtilisateur{};
  while (!FLignes.empty() && FLignes.back().NumeroAffichage == 0) FLignes.pop_back();
  --FNombre;
  Invalider();
  return true;
}

void TAffichageBaseUtilisateur::Vider() {
  FLignes.clear();
  FNombre = 0;
  Invalider();
}

// Only the flags fall: the vectors keep their former content until the next call of Ordre for that
// index. Each change to a row must pass here, because any field may be a sort key.
void TAffichageBaseUtilisateur::Invalider() {
  for (bool& valide : FOrdreValide) valide = false;
}

bool TAffichageBaseUtilisateur::AvantAffichage(const TypeAffichageBaseUtilisateur& A,
                                               const TypeAffichageBaseUtilisateur& B) const {
  // Visible rows sort before hidden ones, so the first NbLignes lines are exactly the rows on
  // screen, without gaps.
  if (A.EstVisible != B.EstVisible) return A.EstVisible;
  if (A.NumeroGroupe != B.NumeroGroupe) {
    // Rows of different groups are ordered by their groups: a user is represented by the row of
    // its group, a group by itself. This keeps a group and its visible users together, in the
    // order of the group names.
    const TypeAffichageBaseUtilisateur* ga = EstUtilisateur(A) ? Ligne(A.NumeroGroupe) : &A;
    const TypeAffichageBaseUtilisateur* gb = EstUtilisateur(B) ? Ligne(B.NumeroGroupe) : &B;
    if (ga && gb && EstGroupe(*ga) && EstGroupe(*gb)) {
      const int c = ComparerGroupes(ga->Article.GroupeUtilisateurs, gb->Article.GroupeUtilisateurs);
      if (c != 0) return c < 0;
    }
    // Reached when two groups have the same kind and name, or when a group row cannot be found.
    // The slot number then keeps the users of one group from mixing with those of the other.
    return A.NumeroGroupe < B.NumeroGroupe;
  }
  if (A.Article.TableBaseUtilisateur != B.Article.TableBaseUtilisateur)
    return A.Article.TableBaseUtilisateur > B.Article.TableBaseUtilisateur;
  if (EstUtilisateur(A)) {
    // A user being created comes ahead of the other users of its group, whatever its login.
    if (A.EstEnCreation != B.EstEnCreation) return A.EstEnCreation;
    // The case flag is true here and false in AvantDeploiement, so the users of one group may
    // follow each other differently in the two orders. Both logins are deciphered again at each
    // comparison.
    const int c = ComparerTextesLocale(Login(A), Login(B), true);
    if (c != 0) return c < 0;
  } else if (EstGroupe(A)) {
    const int c = ComparerGroupes(A.Article.GroupeUtilisateurs, B.Article.GroupeUtilisateurs);
    if (c != 0) return c < 0;
  }
  // Slot numbers are unique, so two different rows never tie and the order is the same after each
  // rebuild.
  return A.NumeroAffichage < B.NumeroAffichage;
}

// Visibility takes no part, so expanding or collapsing leaves this order as it was. Groups follow
// by slot number, not by name, and the rows sharing a NumeroGroupe are contiguous, which
// SousLignes and the expansion loops need.
bool TAffichageBaseUtilisateur::AvantDeploiement(const TypeAffichageBaseUtilisateur& A,
                                                 const TypeAffichageBaseUtilisateur& B) {
  if (A.NumeroGroupe != B.NumeroGroupe) return A.NumeroGroupe < B.NumeroGroupe;
  if (A.Article.TableBaseUtilisateur != B.Article.TableBaseUtilisateur)
    return A.Article.TableBaseUtilisateur > B.Article.TableBaseUtilisateur;
  if (EstUtilisateur(A)) {
    if (A.EstEnCreation != B.EstEnCreation) return A.EstEnCreation;
    const int c = ComparerTextesLocale(Login(A), Login(B), false);
    if (c != 0) return c < 0;
  }
  if (A.Article.NumeroArticle != B.Article.NumeroArticle) return A.Article.NumeroArticle < B.Article.NumeroArticle;
  return A.NumeroAffichage < B.NumeroAffichage;
}

// Only table, article number and slot number count here. ExisteAffichageDeArticleBaseUtilisateur
// searches the index by bisection with this same comparison, so a change to the keys must suit the
// probe it builds.
bool TAffichageBaseUtilisateur::AvantArticle(const TypeAffichageBaseUtilisateur& A,
                                             const TypeAffichageBaseUtilisateur& B) {
  if (A.Article.TableBaseUtilisateur != B.Article.TableBaseUtilisateur)
    return A.Article.TableBaseUtilisateur > B.Article.TableBaseUtilisateur;
  if (A.Article.NumeroArticle != B.Article.NumeroArticle) return A.Article.NumeroArticle < B.Article.NumeroArticle;
  return A.NumeroAffichage < B.NumeroAffichage;
}

// Returns the cached order, or rebuilds it when a write has made it stale. The reference is to the
// cache itself: after a write, the next call for the same index refills that vector, so a caller
// that writes while it walks should hold a copy.
const std::vector<uint32_t>& TAffichageBaseUtilisateur::Ordre(TypeIndex AIndex) {
  const size_t i = static_cast<size_t>(AIndex);
  if (FOrdreValide[i]) return FOrdres[i];
  std::vector<uint32_t>& ordre = FOrdres[i];
  ordre.clear();
  for (const TypeAffichageBaseUtilisateur& ligne : FLignes)
    if (ligne.NumeroAffichage != 0) ordre.push_back(ligne.NumeroAffichage);
  // Indexes without a check, because the numbers collected above all come from used slots.
  auto ligneDe = [this](uint32_t n) -> const TypeAffichageBaseUtilisateur& { return FLignes[n - 1]; };
  switch (AIndex) {
    case TypeIndex::Affichage:
      std::sort(ordre.begin(), ordre.end(),
                [&](uint32_t a, uint32_t b) { return AvantAffichage(ligneDe(a), ligneDe(b)); });
      break;
    case TypeIndex::PourDeploiement:
      std::sort(ordre.begin(), ordre.end(),
                [&](uint32_t a, uint32_t b) { return AvantDeploiement(ligneDe(a), ligneDe(b)); });
      break;
    case TypeIndex::ArticleBaseUtilisateur:
      std::sort(ordre.begin(), ordre.end(),
                [&](uint32_t a, uint32_t b) { return AvantArticle(ligneDe(a), ligneDe(b)); });
      break;
  }
  // Set only once the sort has ended, so that an exception on the way leaves the index stale and
  // not half sorted.
  FOrdreValide[i] = true;
  return ordre;
}

// ---------------------------------------------------------------------------------------------------
// TInfosAffichageBaseUtilisateur

TInfosAffichageBaseUtilisateur::TInfosAffichageBaseUtilisateur(
    IPtr<IAdministrationBaseUtilisateur> AIAdminBU, const TypeAffichageBaseUtilisateur& AAffichageProfilServeur,
    int32_t ANiveauMax, int32_t ANiveau)
    : FNiveau(ANiveau),
      FNiveauMax(ANiveauMax),
      FIAdminBU(std::move(AIAdminBU)),
      FAffichageProfilServeur(AAffichageProfilServeur) {}

TInfosAffichageBaseUtilisateur::~TInfosAffichageBaseUtilisateur() = default;

// Gives an unsaved row, article number 0, with the defaults that the matching table sets. If the
// table is not available, the record keeps its plain initial values and no error is reported.
void TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(TypeEnumTableDeBaseUtilisateur ATable,
                                                                            TypeAffichageBaseUtilisateur& AAffichage) {
  AAffichage = TypeAffichageBaseUtilisateur{};
  AAffichage.Article.TableBaseUtilisateur = ATable;
  AAffichage.Article.NumeroArticle = 0;
  try {
    switch (ATable) {
      case tbuProfilServeur:
        if (TXiProfilServeur* t = GetTableProfilsServeur()) t->InitialiserArticle(AAffichage.Article.ProfilServeur);
        break;
      case tbuUtilisateur:
        if (TXiUtilisateur* t = GetTableUtilisateursUTI()) t->InitialiserArticle(AAffichage.Article.Utilisateur);
        break;
      case tbuGroupeUtilisateurs:
        if (TXiGroupeUtilisateurs* t = GetTableGroupesUtilisateurs())
          t->InitialiserArticle(AAffichage.Article.GroupeUtilisateurs);
        break;
      case tbuAffectationUtilisateur:
        if (TXiAffectationUtilisateur* t = GetTableAffectationsUtilisateurs())
          t->InitialiserArticle(AAffichage.Article.AffectationUtilisateur);
        break;
    }
  } catch (const std::exception&) {
    // The zeroed record stands.
  }
}

// The row is visible up to the level FNiveau and expanded when a deeper level is shown too. With
// FNiveau 1 a group is visible and collapsed and a user hidden; with FNiveau 2 the group is
// visible and expanded and the user visible. A row with article number 0 is judged as outside the
// tree.
void TInfosAffichageBaseUtilisateur::AppliquerNiveau(TypeAffichageBaseUtilisateur& AAffichage) const {
  const int32_t niveau = NiveauAffichageBaseUtilisateur(AAffichage, false);
  AAffichage.EstVisible = FNiveau >= niveau;
  AAffichage.EstDeploye = niveau < FNiveau;
}

void TInfosAffichageBaseUtilisateur::SetNiveau(int32_t AValeur) {
  // Setting the same level again keeps the rows that were expanded or collapsed one by one; a real
  // change overwrites them all.
  if (AValeur == FNiveau) return;
  FNiveau = AValeur;
  // Walks a copy, since Modifier makes the index stale during the loop. The choice of index does
  // not matter here: it only lists each stored row once.
  for (uint32_t numero : std::vector<uint32_t>(Ordre(TypeIndex::ArticleBaseUtilisateur))) {
    TypeAffichageBaseUtilisateur ligne;
    if (!TryGet(numero, ligne)) continue;
    AppliquerNiveau(ligne);
    Modifier(numero, ligne);
  }
}

// Without an administration object, or when it throws, the answer is no: the record is left out of
// the display and the build goes on.
bool TInfosAffichageBaseUtilisateur::EstAffichable(const TypeArticleBaseUtilisateur& AArticle) const {
  try {
    return FIAdminBU && FIAdminBU->Affichable(AArticle);
  } catch (const std::exception&) {
    return false;
  }
}

// The flags given by the caller are replaced by those of the current level. AAffichage comes back
// with its slot number, which ConstruireAffichage reads to attach the users.
bool TInfosAffichageBaseUtilisateur::Ajouter(TypeAffichageBaseUtilisateur& AAffichage) {
  AppliquerNiveau(AAffichage);
  AAffichage.NumeroAffichage = 0;
  const uint32_t numero = Creer(AAffichage);
  AAffichage.NumeroAffichage = numero;
  if (EstGroupe(AAffichage)) {
    // A group belongs to itself, but its number is known only after Creer, hence the second write.
    // A group stored in slot 4 gets NumeroGroupe 4, the value its users then carry.
    AAffichage.NumeroGroupe = numero;
    Modifier(numero, AAffichage);
  }
  return numero != 0;
}

void TInfosAffichageBaseUtilisateur::ConstruireAffichage() {
  // Vider frees the slots and the rebuild hands the same numbers to other rows, so an old
  // selection would point to a different record.
  FNumeroAffichageSelection = 0;
  FNumeroAffichageSousSelection = 0;
  Vider();
  TXiGroupeUtilisateurs* groupes = GetTableGroupesUtilisateurs();
  TXiUtilisateur* utilisateurs = GetTableUtilisateursUTI();
  TXiAffectationUtilisateur* affectations = GetTableAffectationsUtilisateurs();
  // If one of the three tables is missing, the display stays empty and is not filled in part.
  if (!groupes || !utilisateurs || !affectations) return;
  for (uint32_t numeroGroupe : groupes->FIndexCreation->NumerosArticles()) {
    TypeAffichageBaseUtilisateur groupe;
    InitialiserAffichage(tbuGroupeUtilisateurs, groupe);
    if (!groupes->TryGet(numeroGroupe, groupe.Article.GroupeUtilisateurs)) continue;
    groupe.Article.NumeroArticle = numeroGroupe;
    // A group that may not be shown takes its users with it, since they are read only after this
    // test.
    if (!EstAffichable(groupe.Article)) continue;
    Ajouter(groupe);
    // Only the users assigned to this group for the current server profile are listed. A user
    // assigned to two groups there would get one row in each.
    for (uint32_t numeroUtilisateur : affectations->NumerosUtilisateursDeGroupeEtDeProfilNumero(
             numeroGroupe, FAffichageProfilServeur.Article.NumeroArticle)) {
      TypeAffichageBaseUtilisateur utilisateur;
      InitialiserAffichage(tbuUtilisateur, utilisateur);
      if (!utilisateurs->TryGet(numeroUtilisateur, utilisateur.Article.Utilisateur)) continue;
      utilisateur.Article.NumeroArticle = numeroUtilisateur;
      if (!EstAffichable(utilisateur.Article)) continue;
      // Must be set before Ajouter, which fills this link for groups only; without it the user
      // would not be found under its group.
      utilisateur.NumeroGroupe = groupe.NumeroAffichage;
      Ajouter(utilisateur);
    }
  }
}

void TInfosAffichageBaseUtilisateur::MettreAJourAffichage(TypeAffichageBaseUtilisateur& AAffichage) {
  TypeAffichageBaseUtilisateur selection;
  // Noted before the change, because the order is recomputed afterwards and the former line would
  // be lost.
  uint32_t ligneSelection = 0;
  if (FNumeroAffichageSelection != 0 && TryGet(FNumeroAffichageSelection, selection))
    ligneSelection = LigneNumeroDeAffichage(selection);
  bool reussi = false;
  // The two numbers choose the action. Slot set and article 0: the record is gone and the row is
  // destroyed. Slot and article set: the row is replaced. Slot 0 and article set: a row is added.
  // Both 0: nothing applies, reussi stays false and the tree is rebuilt.
  if (AAffichage.NumeroAffichage != 0 && AAffichage.Article.NumeroArticle == 0) {
    reussi = Detruire(AAffichage.NumeroAffichage);
    // The freed number may go to the next row created, so neither selection may keep it.
    if (AAffichage.NumeroAffichage == FNumeroAffichageSelection) FNumeroAffichageSelection = 0;
    if (AAffichage.NumeroAffichage == FNumeroAffichageSousSelection) FNumeroAffichageSousSelection = 0;
    AAffichage.NumeroAffichage = 0;
  } else if (AAffichage.NumeroAffichage != 0) {
    reussi = Modifier(AAffichage.NumeroAffichage, AAffichage);
  } else if (AAffichage.Article.NumeroArticle != 0) {
    reussi = Ajouter(AAffichage);
  }
  if (!reussi) {
    ConstruireAffichage();
    return;
  }
  if (FNumeroAffichageSelection != 0 && ligneSelection != 0 && TryGet(FNumeroAffichageSelection, selection) &&
      LigneNumeroDeAffichage(selection) != ligneSelection)
    FNumeroAffichageSelection = 0;
}

// The answer says only whether a number was given: for a nonzero number without a row it is true
// and AAffichage is a default row. ExisteAffichageDeNumero is the one that tests the row.
bool TInfosAffichageBaseUtilisateur::AffichageDeNumero(uint32_t ANumero,
                                                       TypeAffichageBaseUtilisateur& AAffichage) const {
  if (!TryGet(ANumero, AAffichage)) AAffichage = TypeAffichageBaseUtilisateur{};
  return ANumero != 0;
}

bool TInfosAffichageBaseUtilisateur::ExisteAffichageDeNumero(uint32_t ANumero,
                                                             TypeAffichageBaseUtilisateur& AAffichage) const {
  if (TryGet(ANumero, AAffichage)) return true;
  AAffichage = TypeAffichageBaseUtilisateur{};
  return false;
}

bool TInfosAffichageBaseUtilisateur::AffichageDeLigneNumero(uint32_t ALigne, TypeAffichageBaseUtilisateur& AAffichage) {
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::Affichage);
  // Lines count from 1; a line out of range becomes number 0, which gives a default row and false.
  // Hidden rows have lines too, after the visible ones, so a line above NbLignes may still find a
  // row.
  return AffichageDeNumero(ALigne >= 1 && ALigne <= ordre.size() ? ordre[ALigne - 1] : 0, AAffichage);
}

bool TInfosAffichageBaseUtilisateur::ExisteAffichageDeLigneNumero(uint32_t ALigne,
                                                                  TypeAffichageBaseUtilisateur& AAffichage) {
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::Affichage);
  return ExisteAffichageDeNumero(ALigne >= 1 && ALigne <= ordre.size() ? ordre[ALigne - 1] : 0, AAffichage);
}

uint32_t TInfosAffichageBaseUtilisateur::LigneNumeroDeAffichage(const TypeAffichageBaseUtilisateur& AAffichage) {
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::Affichage);
  // A stored row is found by its number; any other by the place it would take.
  if (AAffichage.NumeroAffichage != 0 && Existe(AAffichage.NumeroAffichage)) {
    // A plain search, because the order is sorted by the display keys and not by slot number. The
    // result counts from 1, as lines do, and 0 means not found.
    const auto it = std::find(ordre.begin(), ordre.end(), AAffichage.NumeroAffichage);
    return it == ordre.end() ? 0 : static_cast<uint32_t>(it - ordre.begin() + 1);
  }
  return 0;
}

bool TInfosAffichageBaseUtilisateur::ExisteAffichageDeArticleBaseUtilisateur(
    const TypeArticleBaseUtilisateur& AArticle, TypeAffichageBaseUtilisateur& AAffichageTrouve) {
  // The probe keeps slot number 0, lower than any stored row's, so the bisection stops on the
  // first row of that table and article. If a user has several rows, the one with the lowest slot
  // number is found.
  TypeAffichageBaseUtilisateur masque;
  masque.Article.TableBaseUtilisateur = AArticle.TableBaseUtilisateur;
  masque.Article.NumeroArticle = AArticle.NumeroArticle;
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::ArticleBaseUtilisateur);
  const auto it = std::lower_bound(ordre.begin(), ordre.end(), masque,
                                   [this](uint32_t n, const auto& m) { return AvantArticle(*Ligne(n), m); });
  // Unsaved rows all share article number 0, so 0 identifies none of them and is refused. The
  // table and number are compared again below because the bisection stops on the next greater row
  // when there is no match.
  if (AArticle.NumeroArticle != 0 && it != ordre.end()) {
    const TypeAffichageBaseUtilisateur& trouve = *Ligne(*it);
    if (trouve.Article.TableBaseUtilisateur == AArticle.TableBaseUtilisateur &&
        trouve.Article.NumeroArticle == AArticle.NumeroArticle) {
      AAffichageTrouve = trouve;
      return true;
    }
  }
  AAffichageTrouve = TypeAffichageBaseUtilisateur{};
  return false;
}

// Two groups, one of them expanded with three users, give 5: the collapsed group's users are
// stored but not counted.
uint32_t TInfosAffichageBaseUtilisateur::NbLignes() {
  uint32_t n = 0;
  for (uint32_t numero : Ordre(TypeIndex::Affichage))
    if (Ligne(numero)->EstVisible) ++n;
  return n;
}

// Counts from 0 and gives -1 for a missing row, unlike the line numbers, which count from 1 and
// use 0.
int64_t TInfosAffichageBaseUtilisateur::PositionDeploiement(uint32_t ANumero) {
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::PourDeploiement);
  const auto it = std::find(ordre.begin(), ordre.end(), ANumero);
  return it == ordre.end() ? -1 : it - ordre.begin();
}

// Reads the users that directly follow their group in the deployment order and stops at the first
// row of another group. Visibility is not tested, so a collapsed group gives the same users as an
// expanded one. A row that is not a group, or a group without NumeroGroupe, gives an empty list.
std::vector<uint32_t> TInfosAffichageBaseUtilisateur::SousLignes(const TypeAffichageBaseUtilisateur& AAffichagePere) {
  std::vector<uint32_t> sousLignes;
  if (!CEstUnGroupe(AAffichagePere)) return sousLignes;
  const int64_t position = PositionDeploiement(AAffichagePere.NumeroAffichage);
  if (position < 0) return sousLignes;
  const std::vector<uint32_t>& ordre = Ordre(TypeIndex::PourDeploiement);
  for (size_t i = static_cast<size_t>(position) + 1; i < ordre.size(); ++i) {
    const TypeAffichageBaseUtilisateur& ligne = *Ligne(ordre[i]);
    if (ligne.NumeroGroupe != AAffichagePere.NumeroGroupe || EstGroupe(ligne)) break;
    sousLignes.push_back(ordre[i]);
  }
  return sousLignes;
}

uint32_t TInfosAffichageBaseUtilisateur::GetNbSousLignes(const TypeAffichageBaseUtilisateur& AAffichage) {
  return static_cast<uint32_t>(SousLignes(AAffichage).size());
}

bool TInfosAffichageBaseUtilisateur::AffichageDeSousLigneNumero(const TypeAffichageBaseUtilisateur& AAffichagePere,
                                                                uint32_t ANumeroSousLigne,
                                                                TypeAffichageBaseUtilisateur& AAffichage) {
  const std::vector<uint32_t> sousLignes = SousLignes(AAffichagePere);
  // Ranks count from 1; 0 or a rank past the last user gives a default row and false.
  if (ANumeroSousLigne >= 1 && ANumeroSousLigne <= sousLignes.size())
    return ExisteAffichageDeNumero(sousLignes[ANumeroSousLigne - 1], AAffichage);
  AAffichage = TypeAffichageBaseUtilisateur{};
  return false;
}

uint32_t TInfosAffichageBaseUtilisateur::SousLigneNumeroDeAffichage(const TypeAffichageBaseUtilisateur& AAffichagePere,
                                                                    const TypeAffichageBaseUtilisateur& AAffichage) {
  // A user still being created has no rank, even when its row is already stored among the group's
  // users.
  if (AAffichage.NumeroAffichage == 0 || AAffichage.EstEnCreation) return 0;
  const std::vector<uint32_t> sousLignes = SousLignes(AAffichagePere);
  const auto it = std::find(sousLignes.begin(), sousLignes.end(), AAffichage.NumeroAffichage);
  return it == sousLignes.end() ? 0 : static_cast<uint32_t>(it - sousLignes.begin() + 1);
}

// Switches the row between expanded and collapsed, so a second call on it undoes the first.
// Visibility is the first display key, so the lines of other rows may shift and line numbers read
// earlier no longer hold.
bool TInfosAffichageBaseUtilisateur::DeployerLigneNumero(uint32_t ALigne) {
  TypeAffichageBaseUtilisateur ligne;
  if (!ExisteAffichageDeLigneNumero(ALigne, ligne)) return false;
  const int32_t niveau = NiveauAffichageBaseUtilisateur(ligne, false);
  // Rows of the deepest level have nothing below them to expand: with FNiveauMax 2, a user's line
  // is refused.
  if (niveau == FNiveauMax || niveau == NiveauAffichageHorsArbre) return false;
  const int64_t position = PositionDeploiement(ligne.NumeroAffichage);
  if (position < 0) return false;
  // The order is copied before the first write, so the walk does not depend on an index that
  // Modifier marks stale.
  const std::vector<uint32_t> ordre = Ordre(TypeIndex::PourDeploiement);
  const bool etaitReplie = !ligne.EstDeploye;
  ligne.EstDeploye = !ligne.EstDeploye;
  const bool resultat = Modifier(ligne.NumeroAffichage, ligne);
  for (size_t i = static_cast<size_t>(position) + 1; i < ordre.size(); ++i) {
    TypeAffichageBaseUtilisateur suivante;
    if (!TryGet(ordre[i], suivante)) break;
    const int32_t niveauSuivante = NiveauAffichageBaseUtilisateur(suivante, false);
    // A row of the same or a higher level ends the branch: for a group at level 1, the next group
    // stops the loop.
    if (niveauSuivante <= niveau) break;
    // Only the level directly below appears, and it appears collapsed. When the row was expanded,
    // the whole branch is hidden.
    suivante.EstVisible = etaitReplie && niveauSuivante == niveau + 1;
    suivante.EstDeploye = false;
    Modifier(ordre[i], suivante);
  }
  return resultat;
}

// Always collapses, where DeployerLigneNumero toggles: on a row already collapsed it writes the
// same state again and still succeeds.
bool TInfosAffichageBaseUtilisateur::ReplierLigneNumero(uint32_t ALigne) {
  TypeAffichageBaseUtilisateur ligne;
  if (!ExisteAffichageDeLigneNumero(ALigne, ligne)) return false;
  const int32_t niveau = NiveauAffichageBaseUtilisateur(ligne, false);
  if (niveau == FNiveauMax || niveau == NiveauAffichageHorsArbre) return false;
  const int64_t position = PositionDeploiement(ligne.NumeroAffichage);
  if (position < 0) return false;
  const std::vector<uint32_t> ordre = Ordre(TypeIndex::PourDeploiement);
  ligne.EstDeploye = false;
  const bool resultat = Modifier(ligne.NumeroAffichage, ligne);
  for (size_t i = static_cast<size_t>(position) + 1; i < ordre.size(); ++i) {
    TypeAffichageBaseUtilisateur suivante;
    if (!TryGet(ordre[i], suivante)) break;
    if (NiveauAffichageBaseUtilisateur(suivante, false) <= niveau) break;
    suivante.EstVisible = false;
    suivante.EstDeploye = false;
    Modifier(ordre[i], suivante);
  }
  return resultat;
}

bool TInfosAffichageBaseUtilisateur::SelectionValide(uint32_t ANumero) const {
  const TypeAffichageBaseUtilisateur* ligne = Ligne(ANumero);
  // A row in creation has article number 0, so its own flag is passed to give it the level of its
  // table; otherwise it would count as outside the tree. With FNiveauMax 1, a user row is refused.
  return ligne && NiveauAffichageBaseUtilisateur(*ligne, ligne->EstEnCreation) <= FNiveauMax &&
         ligne->NumeroAffichage == ANumero;
}

// A number that is refused clears the selection; the former one is not kept.
void TInfosAffichageBaseUtilisateur::SetSelection(uint32_t ANumeroAffichage) {
  FNumeroAffichageSelection = SelectionValide(ANumeroAffichage) ? ANumeroAffichage : 0;
}

// The row may have gone since it was selected, so the number is checked at each reading and
// forgotten if it no longer leads to a row. AAffichage is then a default row.
uint32_t TInfosAffichageBaseUtilisateur::GetSelection(TypeAffichageBaseUtilisateur& AAffichage) {
  if (!ExisteAffichageDeNumero(FNumeroAffichageSelection, AAffichage)) FNumeroAffichageSelection = 0;
  return FNumeroAffichageSelection;
}

// Follows the same rule as SetSelection but leaves the main selection alone, so a group and one of
// its users can be held at the same time.
void TInfosAffichageBaseUtilisateur::SetSousSelection(uint32_t ANumeroAffichage) {
  FNumeroAffichageSousSelection = SelectionValide(ANumeroAffichage) ? ANumeroAffichage : 0;
}

uint32_t TInfosAffichageBaseUtilisateur::GetSousSelection(TypeAffichageBaseUtilisateur& AAffichage) {
  if (!ExisteAffichageDeNumero(FNumeroAffichageSousSelection, AAffichage)) FNumeroAffichageSousSelection = 0;
  return FNumeroAffichageSousSelection;
}

// A selected group is its own answer; for a selected user, the row of its group is fetched. With
// no selection, or one without group, the caller gets an initialised group row and 0.
uint32_t TInfosAffichageBaseUtilisateur::GroupeCourant(TypeAffichageBaseUtilisateur& AAffichageGroupe) {
  TypeAffichageBaseUtilisateur selection;
  if (GetSelection(selection) != 0 && IlYaUnGroupeCourant(selection)) {
    if (CEstUnGroupe(selection)) {
      AAffichageGroupe = selection;
      return selection.NumeroAffichage;
    }
    return GroupeDeUtilisateurCourant(selection, AAffichageGroupe);
  }
  InitialiserAffichage(tbuGroupeUtilisateurs, AAffichageGroupe);
  return 0;
}

// Looks at the main selection only: when a group is selected, the answer is 0 even if a user is
// sub-selected. GetUtilisateurDeGroupeCourant reads the sub-selection.
uint32_t TInfosAffichageBaseUtilisateur::UtilisateurCourant(TypeAffichageBaseUtilisateur& AAffichageUtilisateur) {
  TypeAffichageBaseUtilisateur selection;
  if (GetSelection(selection) != 0 && EstUtilisateur(selection)) {
    AAffichageUtilisateur = selection;
    return selection.NumeroAffichage;
  }
  InitialiserAffichage(tbuUtilisateur, AAffichageUtilisateur);
  return 0;
}

bool TInfosAffichageBaseUtilisateur::GetUtilisateurDeGroupeCourant(
    TypeAffichageBaseUtilisateur& AAffichageUtilisateur) {
  TypeAffichageBaseUtilisateur sousSelection;
  if (GetSousSelection(sousSelection) != 0 && EstUtilisateur(sousSelection)) {
    AAffichageUtilisateur = sousSelection;
    return true;
  }
  InitialiserAffichage(tbuUtilisateur, AAffichageUtilisateur);
  return false;
}

bool TInfosAffichageBaseUtilisateur::GetUtilisateurDeGroupeUtilisateurDeRang(
    const TypeAffichageBaseUtilisateur& AGroupeUtilisateur, uint32_t ARangUtilisateur,
    TypeAffichageBaseUtilisateur& AUtilisateur) {
  // The tests run in this order: without a current group AUtilisateur is left untouched, while a
  // rank out of range resets it. A user row passes the first test, but it has no sub-rows and so
  // ends in false.
  return IlYaUnGroupeCourant(AGroupeUtilisateur) &&
         AffichageDeSousLigneNumero(AGroupeUtilisateur, ARangUtilisateur, AUtilisateur) && EstUtilisateur(AUtilisateur);
}

// Prepares a user row attached to the group without storing it. The group must already have its
// slot number, or the link is 0 and the user counts as having no group.
void TInfosAffichageBaseUtilisateur::InitUtilisateurPourGroupe(
    const TypeAffichageBaseUtilisateur& AAffichageGroupe,
    TypeAffichageBaseUtilisateur& AAffichageUtilisateurDeGroupe) const {
  InitialiserAffichage(tbuUtilisateur, AAffichageUtilisateurDeGroupe);
  AAffichageUtilisateurDeGroupe.NumeroGroupe = AAffichageGroupe.NumeroAffichage;
}

uint32_t TInfosAffichageBaseUtilisateur::GroupeDeUtilisateurCourant(
    const TypeAffichageBaseUtilisateur& AAffichage, TypeAffichageBaseUtilisateur& AAffichageGroupe) const {
  // The link is followed only if its row still exists; otherwise the caller gets an initialised
  // group row and 0, not the old number.
  if (AAffichage.NumeroGroupe != 0 && TryGet(AAffichage.NumeroGroupe, AAffichageGroupe)) return AAffichage.NumeroGroupe;
  InitialiserAffichage(tbuGroupeUtilisateurs, AAffichageGroupe);
  return 0;
}

bool TInfosAffichageBaseUtilisateur::IlYaUnGroupeCourant(const TypeAffichageBaseUtilisateur& AAffichage) {
  return AAffichage.NumeroGroupe != 0 && (EstUtilisateur(AAffichage) || EstGroupe(AAffichage));
}

// A group row receives its NumeroGroupe in Ajouter, so one that was only initialised does not
// count as a group here, even though its table matches.
bool TInfosAffichageBaseUtilisateur::CEstUnGroupe(const TypeAffichageBaseUtilisateur& AAffichage) {
  return AAffichage.NumeroGroupe != 0 && EstGroupe(AAffichage);
}

// The slot number is tested, not the article number, so a stored row for a user still being
// created counts.
bool TInfosAffichageBaseUtilisateur::IlYaUnUtilisateurCourant(const TypeAffichageBaseUtilisateur& AAffichage) {
  return EstUtilisateur(AAffichage) && AAffichage.NumeroAffichage != 0;
}

bool TInfosAffichageBaseUtilisateur::EstSuper(const TypeArticleBaseUtilisateur& AArticle) {
  // Unsaved articles are refused first, so that 0 cannot match a table that would answer 0 for its
  // supervisor or administration group.
  if (AArticle.NumeroArticle == 0) return false;
  if (AArticle.TableBaseUtilisateur == tbuUtilisateur) {
    TXiUtilisateur* t = GetTableUtilisateursUTI();
    return t && AArticle.NumeroArticle == t->NumeroSuperviseur();
  }
  if (AArticle.TableBaseUtilisateur == tbuGroupeUtilisateurs) {
    TXiGroupeUtilisateurs* t = GetTableGroupesUtilisateurs();
    return t && AArticle.NumeroArticle == t->NumeroGroupeAdministration();
  }
  return false;
}

// Searches by the text that identifies a record: the name for a profile or a group, the login for
// a user. Only the returned value tells success: a number found whose record cannot be read gives
// false with NumeroArticle still set.
bool TInfosAffichageBaseUtilisateur::GetArticleSiExiste(TypeEnumTableDeBaseUtilisateur ATable,
                                                        const std::string& AStringUnique,
                                                        TypeArticleBaseUtilisateur& AArticle) {
  try {
    AArticle = TypeArticleBaseUtilisateur{};
    AArticle.TableBaseUtilisateur = ATable;
    switch (ATable) {
      case tbuProfilServeur: {
        TXiProfilServeur* t = GetTableProfilsServeur();
        if (!t) return false;
        // The index is searched with a whole record, in which only the name is filled.
        TypeProfilServeur masque{};
        masque.Nom = AStringUnique;
        AArticle.NumeroArticle = t->FIndexParNom->TrouverNumero(masque);
        return AArticle.NumeroArticle != 0 && t->TryGet(AArticle.NumeroArticle, AArticle.ProfilServeur);
      }
      case tbuUtilisateur: {
        TXiUtilisateur* t = GetTableUtilisateursUTI();
        if (!t) return false;
        TypeLoginCrypte login;
        // The table is searched by enciphered login, so the plain text is enciphered first.
        ChaineVersLoginCrypte(login, AStringUnique);
        AArticle.NumeroArticle = t->NumeroDeLogin(login);
        return AArticle.NumeroArticle != 0 && t->TryGet(AArticle.NumeroArticle, AArticle.Utilisateur);
      }
      case tbuGroupeUtilisateurs: {
        TXiGroupeUtilisateurs* t = GetTableGroupesUtilisateurs();
        if (!t) return false;
        AArticle.NumeroArticle = t->NumeroDeNom(AStringUnique);
        return AArticle.NumeroArticle != 0 && t->TryGet(AArticle.NumeroArticle, AArticle.GroupeUtilisateurs);
      }
      // An assignment links three numbers and has no text of its own to search by.
      case tbuAffectationUtilisateur: return false;
    }
  } catch (const std::exception&) {
  }
  // Reached after an exception, which may come after the number was found; it is cleared so that a
  // failed search does not look like a stored article.
  AArticle.NumeroArticle = 0;
  return false;
}

bool TInfosAffichageBaseUtilisateur::IlYaDesUtilisateursAffectes(
    const TypeArticleBaseUtilisateur& AProfilServeur, const TypeArticleBaseUtilisateur& AGroupeUtilisateurs) {
  TXiAffectationUtilisateur* t = GetTableAffectationsUtilisateurs();
  // An unsaved group, number 0, has no assigned users and the table is not asked.
  return t && AGroupeUtilisateurs.NumeroArticle != 0 &&
         !t->NumerosUtilisateursDeGroupeEtDeProfilNumero(AGroupeUtilisateurs.NumeroArticle,
                                                         AProfilServeur.NumeroArticle)
              .empty();
}

// Finds the user's assignment for the profile, or prepares an unsaved one with the three numbers
// filled in and returns false. The group is not part of the search: if user 12 is in group 3 for
// the profile and group 5 is asked, the answer is true and the record still names group 3.
bool TInfosAffichageBaseUtilisateur::GetArticleAffectationSiExiste(
    const TypeArticleBaseUtilisateur& AProfilServeur, const TypeArticleBaseUtilisateur& AGroupeUtilisateurs,
    TypeArticleBaseUtilisateur& AArticle, const TypeArticleBaseUtilisateur& AUtilisateur) {
  TypeAffichageBaseUtilisateur defaut;
  InitialiserAffichageEtArticleParDefaut(tbuAffectationUtilisateur, defaut);
  // AArticle is overwritten before the other articles are read, so it must not be the same object
  // as one of them.
  AArticle = defaut.Article;
  TXiAffectationUtilisateur* t = GetTableAffectationsUtilisateurs();
  if (t) {
    TypeAffectationUtilisateur affectation;
    const uint32_t numero = t->TrouverAffectationDeLUtilisateurPourLeProfil(AUtilisateur.NumeroArticle,
                                                                            AProfilServeur.NumeroArticle, affectation);
    if (numero != 0) {
      AArticle.NumeroArticle = numero;
      AArticle.AffectationUtilisateur = affectation;
      return true;
    }
  }
  // No assignment was found or the table is missing: the article number stays 0, and the links
  // come from the arguments, including the group that the search ignored.
  AArticle.AffectationUtilisateur.NumeroProfilServeur = AProfilServeur.NumeroArticle;
  AArticle.AffectationUtilisateur.NumeroGroupeUtilisateurs = AGroupeUtilisateurs.NumeroArticle;
  AArticle.AffectationUtilisateur.NumeroUtilisateur = AUtilisateur.NumeroArticle;
  return false;
}

}  // namespace nv
