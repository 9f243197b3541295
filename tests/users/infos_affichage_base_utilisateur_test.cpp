// The display model of the users-administration screens over a users base filled directly in its
// tables: the screen order (groups by kind then name ignoring case, the user in creation first, then by
// login), counts at both levels, expand and collapse, the guest never shown, selections, sub-lines, and
// the incremental update checked against a full rebuild after random changes.
#include "users/infos_affichage_base_utilisateur.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/identifiants_cryptes.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace nv {
namespace NV_FICHIER {

using enum TypeGenreAutorisation;

// Shows everything but the guest.
class TAdminEssai : public TObjetInterfacable, public virtual IAdministrationBaseUtilisateur {
  NV_CLASSE(TAdminEssai, TObjetInterfacable)
 public:
  TAdminEssai() : TObjetInterfacable(true) {}
  bool AdministrationParSPR() override { return true; }
  bool AvecCouleurNonEditable() override { return false; }
  bool Modifiable() override { return true; }
  bool Modifiable(TypeEnumTableDeBaseUtilisateur) override { return true; }
  bool Modifiable(const TypeArticleBaseUtilisateur&) override { return true; }
  // Only a row of the user table can be refused, and only when its number is the guest's. The
  // guest number is read from the table at each call, so a guest set after this object was created
  // is still taken into account.
  bool Affichable(const TypeArticleBaseUtilisateur& A) override {
    return A.TableBaseUtilisateur != tbuUtilisateur || A.NumeroArticle != GetTableUtilisateursUTI()->NumeroInvite();
  }
  bool Supprimable(const TypeArticleBaseUtilisateur&) override { return true; }
  std::string NomProfilServeurCourant() override { return "MonoProfil"; }
  void DroitsParDefaut(TypeGenreAutorisation, TypeOctetsDroits&) override {}

 protected:
  // Offers the administration interface first and leaves any other identifier to the base class;
  // the base is not asked when the first search succeeds.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAdministrationBaseUtilisateur>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Each test gets a new users base with two server profiles and no group or user. Tests fill the
// tables through Groupe and Utilisateur, then build a model on them with Modele.
class InfosAffichageBU : public ::testing::Test {
 protected:
  // The encryption comes first because logins are written and read through it. What the
  // installation returns is kept so that TearDown can put it back. The manager must be registered
  // before a model is built: without it the model finds no base and stays empty.
  void SetUp() override {
    FChiffrement = InstallerChiffrementReel();
    Gestion = test::GestionnaireUtilisateursEssai(modeSrv);
    test::EnregistrerGestionnaireUtilisateurs(Gestion.get());
    Admin = IPtr<IAdministrationBaseUtilisateur>(Creer<TAdminEssai>());
    TypeProfilServeur p;
    Base().FXiProfilServeur->InitialiserArticle(p);
    p.Ident = ++FIdent;
    p.Nom = "MonoProfil";
    p.PortTcpEcoute = "49200";
    Profil = Base().FXiProfilServeur->CreerArticle(p);
    // The lambda is called at once. It reuses the record p with another identifier, name and port,
    // so the second profile is a separate article.
    AutreProfil = [&] {
      p.Ident = ++FIdent;
      p.Nom = "Autre";
      p.PortTcpEcoute = "49201";
      return Base().FXiProfilServeur->CreerArticle(p);
    }();
  }
  // The manager is registered as a raw pointer, so it is unregistered before the last reference
  // held here is dropped. The encryption is put back after that.
  void TearDown() override {
    test::EnregistrerGestionnaireUtilisateurs(nullptr);
    Gestion = nullptr;
    InstallerChiffrementIdentifiants(FChiffrement.get());
  }
  TBaseXiUtilisateurs& Base() { return *Gestion->GetBaseXiUTI(); }

  // Returns the article number given by the table, which is what assignments and rows refer to,
  // and not Ident. FIdent is shared by all the tables, so no two records made by this fixture have
  // the same identifier.
  uint32_t Groupe(const std::string& ANom, TypeGenreAutorisation AGenre) {
    TypeGroupeUtilisateurs g;
    Base().FXiGroupeUtilisateurs->InitialiserArticle(g);
    g.Ident = ++FIdent;
    g.Nom = ANom;
    g.Autorisations = AGenre;
    return Base().FXiGroupeUtilisateurs->CreerArticle(g);
  }
  // Creates two records: the user, then the assignment that ties it to a group and a profile.
  // Without the assignment the user would belong to no group. A profile of 0 means the fixture's
  // main one. The number returned is the user's, not the assignment's.
  uint32_t Utilisateur(const std::string& ALogin, uint32_t AGroupe, uint32_t AProfil = 0) {
    TypeUtilisateur u;
    Base().FXiUtilisateur->InitialiserArticle(u);
    u.Ident = ++FIdent;
    u.NomUtilisateur = "Nom " + ALogin;
    ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
    const uint32_t numero = Base().FXiUtilisateur->CreerArticle(u);
    TypeAffectationUtilisateur a;
    Base().FXiAffectationUtilisateur->InitialiserArticle(a);
    a.Ident = ++FIdent;
    a.NumeroProfilServeur = AProfil != 0 ? AProfil : Profil;
    a.NumeroUtilisateur = numero;
    a.NumeroGroupeUtilisateurs = AGroupe;
    Base().FXiAffectationUtilisateur->CreerArticle(a);
    return numero;
  }
  // The model is tied to the profile "MonoProfil" through its article number. At level 2 the users
  // show under their groups; at level 1 only the groups show. ConstruireAffichage must run before
  // the lines are read, since it fills the rows from the base.
  std::unique_ptr<TInfosAffichageBaseUtilisateur> Modele(int32_t ANiveau = 2) {
    TypeAffichageBaseUtilisateur profil;
    TInfosAffichageBaseUtilisateur::InitialiserAffichageEtArticleParDefaut(tbuProfilServeur, profil);
    profil.Article.NumeroArticle = Profil;
    auto modele = std::make_unique<TInfosAffichageBaseUtilisateur>(Admin, profil, 2, ANiveau);
    modele->ConstruireAffichage();
    return modele;
  }
  // The visible lines: "G name" for a group, "U login" for a user.
  static std::vector<std::string> Lignes(TInfosAffichageBaseUtilisateur& M) {
    std::vector<std::string> lignes;
    // Lines are numbered from 1 up to and including NbLignes.
    for (uint32_t l = 1; l <= M.NbLignes(); ++l) {
      TypeAffichageBaseUtilisateur a;
      EXPECT_TRUE(M.ExisteAffichageDeLigneNumero(l, a));
      lignes.push_back(Texte(a));
    }
    return lignes;
  }
  // Whatever is not a group is read as a user, so only rows of these two kinds should be given.
  // The login is turned back into plain text for the comparison.
  static std::string Texte(const TypeAffichageBaseUtilisateur& A) {
    if (A.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs) return "G " + A.Article.GroupeUtilisateurs.Nom;
    return "U " + LoginCrypteVersChaine(A.Article.Utilisateur.LoginUtilisateur);
  }
  // Returns 0 when no visible line has this text; 0 cannot be mistaken for a line because lines
  // start at 1.
  uint32_t LigneDe(TInfosAffichageBaseUtilisateur& M, const std::string& ATexte) {
    for (uint32_t l = 1; l <= M.NbLignes(); ++l) {
      TypeAffichageBaseUtilisateur a;
      M.ExisteAffichageDeLigneNumero(l, a);
      if (Texte(a) == ATexte) return l;
    }
    return 0;
  }

  IPtr<IGestionBaseUtilisateurs> Gestion;
  IPtr<IAdministrationBaseUtilisateur> Admin;
  uint32_t Profil = 0, AutreProfil = 0;

 private:
  IPtr<IChiffrementIdentifiants> FChiffrement;
  uint32_t FIdent = 0;
};

// Zeta comes first although its name is last, because GA_Admin sorts before GA_Modif and
// GA_Consult. ALPHA is listed without users since its only user is assigned to the other profile:
// a group is shown even when it is empty for this profile.
TEST_F(InfosAffichageBU, GroupsByKindThenNameIgnoringCaseUsersByLogin) {
  const uint32_t profs = Groupe("profs", GA_Modif);
  Groupe("Vie scolaire", GA_Consult);
  const uint32_t admin = Groupe("Zeta", GA_Admin);
  const uint32_t alpha = Groupe("ALPHA", GA_Modif);
  Utilisateur("DUPONT", profs);
  Utilisateur("BERNARD", profs);
  Utilisateur("CHEF", admin);
  Utilisateur("AUTREPROFIL", alpha, AutreProfil);  // another profile: not shown
  auto m = Modele();
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G Zeta", "U CHEF", "G ALPHA", "G profs", "U BERNARD", "U DUPONT",
                                                  "G Vie scolaire"}));
  EXPECT_EQ(m->NbLignes(), 7u);
  // Changing the level updates the visible lines at once, with no new call to ConstruireAffichage.
  m->SetNiveau(1);
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G Zeta", "G ALPHA", "G profs", "G Vie scolaire"}));
}

TEST_F(InfosAffichageBU, GuestNeverShownAndUserInCreationFirst) {
  const uint32_t g = Groupe("Profs", GA_Modif);
  const uint32_t invite = Utilisateur("INV", g);
  // Set before the model is built, because Affichable compares each user with this number during
  // the build.
  Base().FXiUtilisateur->SetNumeroInvite(invite);
  Utilisateur("AAA", g);
  auto m = Modele();
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G Profs", "U AAA"}));

  TypeAffichageBaseUtilisateur groupe, creation;
  ASSERT_TRUE(m->ExisteAffichageDeLigneNumero(1, groupe));
  // Prepares creation as a user row attached to this group. It runs before the flag, login and
  // number are set, so that it cannot overwrite them.
  m->InitUtilisateurPourGroupe(groupe, creation);
  creation.EstEnCreation = true;
  // "ZZZ" would sort after "AAA", so finding it first shows that the creation flag outranks the
  // login.
  ChaineVersLoginCrypte(creation.Article.Utilisateur.LoginUtilisateur, "ZZZ");
  creation.Article.NumeroArticle = 99;  // stands for an element of the base while it is displayed
  m->MettreAJourAffichage(creation);
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G Profs", "U ZZZ", "U AAA"}));
  EXPECT_EQ(m->SousLigneNumeroDeAffichage(groupe, creation), 0u);  // a row in creation has no position
}

TEST_F(InfosAffichageBU, ExpandCollapseAndSubLines) {
  const uint32_t a = Groupe("A", GA_Modif);
  const uint32_t b = Groupe("B", GA_Modif);
  Utilisateur("A1", a);
  Utilisateur("A2", a);
  Utilisateur("B1", b);
  // At level 1 the model starts with both groups collapsed, which gives two lines for five rows.
  auto m = Modele(1);
  EXPECT_EQ(m->NbLignes(), 2u);
  EXPECT_TRUE(m->DeployerLigneNumero(1));
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G A", "U A1", "U A2", "G B"}));
  // Only groups can be expanded or collapsed; on a user line both calls answer false and change
  // nothing.
  EXPECT_FALSE(m->DeployerLigneNumero(2));  // a user line
  EXPECT_FALSE(m->ReplierLigneNumero(2));
  EXPECT_TRUE(m->ReplierLigneNumero(1));
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G A", "G B"}));
  // Goes through display numbers and not lines, because hidden rows have no visible line but can
  // still be found by number. Collapsing must have cleared their flags as well.
  for (uint32_t n = 1; n <= m->NombreArticles(); ++n) {
    TypeAffichageBaseUtilisateur r;
    if (m->ExisteAffichageDeNumero(n, r) && r.Article.TableBaseUtilisateur == tbuUtilisateur) {
      EXPECT_FALSE(r.EstDeploye);
      EXPECT_FALSE(r.EstVisible);
    }
  }

  // Sub-lines follow the tree order whatever is shown.
  TypeAffichageBaseUtilisateur ga, gb, u;
  ASSERT_TRUE(m->ExisteAffichageDeLigneNumero(1, ga));
  ASSERT_TRUE(m->ExisteAffichageDeLigneNumero(2, gb));
  // Both groups are collapsed here, yet their users are counted: sub-lines do not depend on
  // visibility.
  EXPECT_EQ(m->GetNbSousLignes(ga), 2u);
  EXPECT_EQ(m->GetNbSousLignes(gb), 1u);
  ASSERT_TRUE(m->GetUtilisateurDeGroupeUtilisateurDeRang(ga, 2, u));
  EXPECT_EQ(Texte(u), "U A2");
  EXPECT_EQ(m->SousLigneNumeroDeAffichage(ga, u), 2u);
  EXPECT_EQ(m->SousLigneNumeroDeAffichage(gb, u), 0u);  // a user of another group
  // Ranks start at 1 and group A has two users, so rank 3 does not exist.
  EXPECT_FALSE(m->GetUtilisateurDeGroupeUtilisateurDeRang(ga, 3, u));
  EXPECT_EQ(m->GetNbSousLignes(u), 0u);
}

TEST_F(InfosAffichageBU, SelectionsAndCurrentRows) {
  const uint32_t g = Groupe("Profs", GA_Modif);
  Groupe("Vide", GA_Consult);
  Utilisateur("DUPONT", g);
  auto m = Modele();
  TypeAffichageBaseUtilisateur u, groupe, courant;
  ASSERT_TRUE(m->ExisteAffichageDeLigneNumero(LigneDe(*m, "U DUPONT"), u));
  m->SetSelection(u.NumeroAffichage);
  // With a user selected, the current group is the one that holds it. The result is the group's
  // display number, and the row is filled at the same time.
  EXPECT_EQ(m->GroupeCourant(groupe), u.NumeroGroupe);
  EXPECT_EQ(groupe.Article.GroupeUtilisateurs.Nom, "Profs");
  EXPECT_EQ(m->UtilisateurCourant(courant), u.NumeroAffichage);
  m->SetSelection(groupe.NumeroAffichage);
  // A selected group gives no current user, so the result is 0, but the row handed back is still
  // marked as belonging to the user table.
  EXPECT_EQ(m->UtilisateurCourant(courant), 0u);
  EXPECT_EQ(courant.Article.TableBaseUtilisateur, tbuUtilisateur);
  // No row has this number, so the selection falls back to 0 instead of keeping an unknown number.
  m->SetSelection(12345);
  EXPECT_EQ(m->NumeroAffichageSelection(), 0u);
  EXPECT_EQ(m->GroupeCourant(groupe), 0u);

  // Deleting the selected user removes its row and clears the selection.
  m->SetSelection(u.NumeroAffichage);
  m->SetSousSelection(u.NumeroAffichage);
  // An article number of 0 tells MettreAJourAffichage that the element is gone; the display number
  // still in the row says which row to remove. The selection and the sub-selection both pointed to
  // it and must both return to 0.
  u.Article.NumeroArticle = 0;
  m->MettreAJourAffichage(u);
  EXPECT_EQ(m->NumeroAffichageSelection(), 0u);
  EXPECT_EQ(m->NumeroAffichageSousSelection(), 0u);
  EXPECT_EQ(Lignes(*m), (std::vector<std::string>{"G Profs", "G Vide"}));
}

TEST_F(InfosAffichageBU, LookupsInTheUsersBase) {
  const uint32_t g = Groupe("Profs", GA_Modif);
  const uint32_t u = Utilisateur("DUPONT", g);
  // The group and the user are marked in their own tables, and EstSuper is then checked for each
  // of the two kinds of article.
  Base().FXiGroupeUtilisateurs->SetNumeroGroupeAdministration(g);
  Base().FXiUtilisateur->SetNumeroSuperviseur(u);
  TypeArticleBaseUtilisateur article, profil, affectation;
  // The leading space and the lower case are deliberate: the search must still find the login
  // "DUPONT".
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuUtilisateur, " dupont", article));
  EXPECT_EQ(article.NumeroArticle, u);
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::EstSuper(article));
  EXPECT_FALSE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuUtilisateur, "X", article));
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuGroupeUtilisateurs, "Profs", article));
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::EstSuper(article));
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuProfilServeur, "MonoProfil", profil));
  EXPECT_EQ(profil.NumeroArticle, Profil);
  // An assignment has no name to search by, so this table answers false.
  EXPECT_FALSE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuAffectationUtilisateur, "x", article));
  // Fetches the group again, since article has just been passed to a search that failed and the
  // checks below need the group in it.
  TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuGroupeUtilisateurs, "Profs", article);
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::IlYaDesUtilisateursAffectes(profil, article));
  // Only the number is filled in; it is enough to name the other profile in the calls below.
  // DUPONT is assigned through the main profile, so this one has no user in the group.
  TypeArticleBaseUtilisateur autre;
  autre.NumeroArticle = AutreProfil;
  EXPECT_FALSE(TInfosAffichageBaseUtilisateur::IlYaDesUtilisateursAffectes(autre, article));
  TypeArticleBaseUtilisateur utilisateur;
  utilisateur.NumeroArticle = u;
  EXPECT_TRUE(TInfosAffichageBaseUtilisateur::GetArticleAffectationSiExiste(profil, article, affectation, utilisateur));
  // When no assignment exists, the output is prepared as a new one: its number is 0, but the
  // profile and the user asked for are already filled in, as the next checks show.
  EXPECT_FALSE(TInfosAffichageBaseUtilisateur::GetArticleAffectationSiExiste(autre, article, affectation, utilisateur));
  EXPECT_EQ(affectation.NumeroArticle, 0u);
  EXPECT_EQ(affectation.AffectationUtilisateur.NumeroProfilServeur, AutreProfil);
  EXPECT_EQ(affectation.AffectationUtilisateur.NumeroUtilisateur, u);
}

TEST_F(InfosAffichageBU, WithoutUsersBaseEverythingIsEmpty) {
  // Removes the manager registered by SetUp, so the model is built with no base behind it.
  // Building, reading a line and expanding must all give an empty or false result.
  test::EnregistrerGestionnaireUtilisateurs(nullptr);
  auto m = Modele();
  EXPECT_EQ(m->NbLignes(), 0u);
  TypeArticleBaseUtilisateur a;
  EXPECT_FALSE(TInfosAffichageBaseUtilisateur::GetArticleSiExiste(tbuUtilisateur, "SPR", a));
  TypeAffichageBaseUtilisateur r;
  EXPECT_FALSE(m->ExisteAffichageDeLigneNumero(1, r));
  EXPECT_FALSE(m->DeployerLigneNumero(1));
}

// Every row, hidden ones included, in screen order: kind, element, its group's element, visibility.
std::vector<std::string> Etat(TInfosAffichageBaseUtilisateur& M) {
  // A user row reads, for example, "U AAA #5 in 2 v-": article 5 in group article 2, visible and
  // not expanded. Article numbers are used and not display numbers, so the comparison does not
  // depend on how each model numbers its rows.
  std::vector<std::string> etat;
  // Goes up to NombreArticles and not NbLignes, so that rows hidden at the current level are
  // compared too.
  for (uint32_t l = 1; l <= M.NombreArticles(); ++l) {
    TypeAffichageBaseUtilisateur a, g;
    M.ExisteAffichageDeLigneNumero(l, a);
    M.ExisteAffichageDeNumero(a.NumeroGroupe, g);
    const bool groupe = a.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs;
    etat.push_back((groupe ? "G " + a.Article.GroupeUtilisateurs.Nom +
                                 std::to_string(int(a.Article.GroupeUtilisateurs.Autorisations))
                           : "U " + LoginCrypteVersChaine(a.Article.Utilisateur.LoginUtilisateur)) +
                   " #" + std::to_string(a.Article.NumeroArticle) + " in " + std::to_string(g.Article.NumeroArticle) +
                   (a.EstVisible ? " v" : " h") + (a.EstDeploye ? "d" : "-"));
  }
  return etat;
}

TEST_F(InfosAffichageBU, IncrementalUpdatesEqualAFullRebuild) {
  // A fixed seed replays the same steps at each run, so a failing step can be found again. The raw
  // numbers are reduced with %, because the standard fixes the output of mt19937 but not that of
  // its distributions.
  std::mt19937 alea(20261218);
  auto m = Modele();
  int compteur = 0;
  // Mixes upper case, lower case and an accented letter to test the sort. The counter makes each
  // name unique, as in "a1" then "B2", so no two rows tie and the expected order is never in
  // doubt.
  auto nom = [&] {
    static const char* debuts[] = {"a", "B", "c", "D", "é", "E"};
    return std::string(debuts[alea() % 6]) + std::to_string(++compteur);
  };
  // Picks a random row of the given table and copies it to ARow. It searches by display number, so
  // hidden rows can be picked as well. Numbers that hold no row are skipped.
  auto rangee = [&](TypeEnumTableDeBaseUtilisateur ATable, TypeAffichageBaseUtilisateur& ARow) {
    std::vector<uint32_t> numeros;
    for (uint32_t n = 1; n <= m->NombreArticles() + 4; ++n) {
      TypeAffichageBaseUtilisateur r;
      if (m->ExisteAffichageDeNumero(n, r) && r.Article.TableBaseUtilisateur == ATable) numeros.push_back(n);
    }
    // Must come before the draw below: with no candidate, the modulo would divide by zero.
    if (numeros.empty()) return false;
    return m->ExisteAffichageDeNumero(numeros[alea() % numeros.size()], ARow);
  };
  TXiGroupeUtilisateurs& groupes = *Base().FXiGroupeUtilisateurs;
  TXiUtilisateur& utilisateurs = *Base().FXiUtilisateur;
  TXiAffectationUtilisateur& affectations = *Base().FXiAffectationUtilisateur;
  for (int pas = 0; pas < 400; ++pas) {
    TypeAffichageBaseUtilisateur r;
    // Each step makes one random change. Cases 2 and 3 both add a user, so additions are twice as
    // likely as deletions and the base tends to grow.
    switch (alea() % 8) {
      case 0: {  // a new group
        static const TypeGenreAutorisation genres[] = {GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult};
        m->InitialiserAffichage(tbuGroupeUtilisateurs, r);
        // The base is written first, then the row receives the stored record and goes to the
        // model. The model does not read the change by itself, so both must carry the same content
        // or the rebuild would differ.
        r.Article.NumeroArticle = Groupe(nom(), genres[alea() % 4]);
        r.Article.GroupeUtilisateurs = groupes.Get(r.Article.NumeroArticle);
        m->MettreAJourAffichage(r);
        break;
      }
      case 1:  // a group renamed or its kind changed
        if (rangee(tbuGroupeUtilisateurs, r)) {
          TypeGroupeUtilisateurs g = groupes.Get(r.Article.NumeroArticle);
          if (alea() % 2)
            g.Nom = nom();
          else
            g.Autorisations = static_cast<TypeGenreAutorisation>(alea() % 4);
          // The same record g goes to the base and to the row. A new name or kind can move the
          // group, and its users must move with it.
          groupes.ModifierArticle(r.Article.NumeroArticle, g);
          r.Article.GroupeUtilisateurs = g;
          m->MettreAJourAffichage(r);
        }
        break;
      case 2:
      case 3: {  // a new user in a group
        TypeAffichageBaseUtilisateur g;
        // This leaves the switch and not the loop, so the comparison below still runs for a step
        // that found no group.
        if (!rangee(tbuGroupeUtilisateurs, g)) break;
        m->InitUtilisateurPourGroupe(g, r);
        // No profile is given, so the user is assigned to the main one, which is the profile the
        // model displays.
        r.Article.NumeroArticle = Utilisateur(nom(), g.Article.NumeroArticle);
        r.Article.Utilisateur = utilisateurs.Get(r.Article.NumeroArticle);
        m->MettreAJourAffichage(r);
        break;
      }
      case 4:  // a login changed
        if (rangee(tbuUtilisateur, r)) {
          TypeUtilisateur u = utilisateurs.Get(r.Article.NumeroArticle);
          // The new login can change the user's place among the others of its group, which the
          // incremental update has to follow.
          ChaineVersLoginCrypte(u.LoginUtilisateur, nom());
          utilisateurs.ModifierArticle(r.Article.NumeroArticle, u);
          r.Article.Utilisateur = u;
          m->MettreAJourAffichage(r);
        }
        break;
      case 5:  // a user deleted
        if (rangee(tbuUtilisateur, r)) {
          // The assignments go before the user, so that none is left in the base pointing to a
          // user that no longer exists.
          for (uint32_t a : affectations.NumerosArticlesDUtilisateurNumero(r.Article.NumeroArticle))
            affectations.DetruireArticle(a);
          utilisateurs.DetruireArticle(r.Article.NumeroArticle);
          r.Article.NumeroArticle = 0;
          m->MettreAJourAffichage(r);
        }
        break;
      case 6:  // an empty group deleted
        // GetNbSousLignes counts hidden users too, so a collapsed group that still has users is
        // not taken for an empty one.
        if (rangee(tbuGroupeUtilisateurs, r) && m->GetNbSousLignes(r) == 0) {
          groupes.DetruireArticle(r.Article.NumeroArticle);
          r.Article.NumeroArticle = 0;
          m->MettreAJourAffichage(r);
        }
        break;
      case 7:  // the level changed
        // Draws level 1 or 2, so that later changes are also made while the users are hidden.
        m->SetNiveau(1 + static_cast<int32_t>(alea() % 2));
        break;
    }
    // The rebuilt model takes the same profile and the current level. It reads everything from the
    // base, so any difference comes from the incremental path.
    TypeAffichageBaseUtilisateur profil = m->AffichageProfilServeur();
    TInfosAffichageBaseUtilisateur complet(Admin, profil, 2, m->Niveau());
    complet.ConstruireAffichage();
    // Stops at the first difference, because later steps would start from a model that is already
    // wrong. The step number tells which change caused it.
    ASSERT_EQ(Etat(*m), Etat(complet)) << "after step " << pas;
    ASSERT_EQ(m->NbLignes(), complet.NbLignes());
  }
  // Makes sure the run ended with a fair number of rows: comparing nearly empty models would prove
  // little.
  EXPECT_GT(m->NombreArticles(), 20u);
}

}  // namespace NV_FICHIER
}  // namespace nv
