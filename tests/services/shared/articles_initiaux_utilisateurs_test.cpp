// The built-in records of a users base, found or created by the four managers of the server in the
// kernel's order, their creations going through the real services: a new base, search-only passes, a
// renamed supervisor, a stand-alone base, a group table already holding groups, a kept assignment, the
// example rights.
#include "users/articles_initiaux_utilisateurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/identifiants_cryptes.h"
#include "model/params/droits_fonctionnels.h"
#include "services/shared/support/base_utilisateurs_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// A row of the expected groups: the name the group is looked up by and the authorisation kind its
// record must then carry.
struct TGroupeAttendu {
  std::string Nom;
  TypeGenreAutorisation Genre;
};

// The names come in the order `NumerosArticles` gives the records, with nothing sorted or removed.
// Comparing the result with a whole vector therefore checks the order and the absence of extra
// groups as well as the names.
std::vector<std::string> NomsGroupes(TBaseXiUtilisateurs& ABase) {
  std::vector<std::string> noms;
  for (uint32_t n : ABase.FXiGroupeUtilisateurs->NumerosArticles())
    noms.push_back(ABase.FXiGroupeUtilisateurs->Get(n).Nom);
  return noms;
}

TEST(ArticlesInitiauxUtilisateurs, ANewServerBaseGetsItsBuiltInRecordsAndTheExampleGroups) {
  TBaseUtilisateursEssai b;
  // The argument is the search-only switch: false lets the pass create what it doesn't find, true
  // makes it only look.
  b.PasseArticlesInitiaux(false);
  TBaseXiUtilisateurs& base = *b.Base;

  ASSERT_EQ(base.FXiProfilServeur->NombreArticles(), 1u);
  // The record is read through the number the pass left in the table, so this checks that number
  // as well as the row. Without a profile the number stays 0, as the search-only test shows.
  const TypeProfilServeur profil = base.FXiProfilServeur->Get(base.FXiProfilServeur->NumeroMonoProfil());
  EXPECT_EQ(profil.Nom, "MonoProfil");
  EXPECT_EQ(profil.PortTcpEcoute, "49500");

  // The login is written in clear here and compared after the stored one is decrypted.
  struct Cas {
    uint32_t numero;
    const char* nom;
    const char* login;
    TypeGenreUtilisateur genre;
    bool mdpModifiable;
  };
  TXiUtilisateur& utilisateurs = *base.FXiUtilisateur;
  ASSERT_EQ(utilisateurs.NombreArticles(), 2u);
  for (const Cas& c : {Cas{utilisateurs.NumeroSuperviseur(), "Superviseur", "SPR", GU_SuperUtilisateur, true},
                       Cas{utilisateurs.NumeroInvite(), "Invité", "INV", GU_Invite, false}}) {
    SCOPED_TRACE(c.nom);
    // A fatal check, because the number is used to read the record just below; 0 means the pass
    // neither found nor created the user.
    ASSERT_NE(c.numero, 0u);
    const TypeUtilisateur u = utilisateurs.Get(c.numero);
    EXPECT_EQ(u.NomUtilisateur, c.nom);
    EXPECT_EQ(LoginCrypteVersChaine(u.LoginUtilisateur), c.login);
    EXPECT_EQ(u.GenreUtilisateur, c.genre);
    // The two users differ here: the supervisor may change the password, the guest may not, though
    // both start with an empty one.
    EXPECT_EQ(u.MDPModifiable, c.mdpModifiable);
    EXPECT_EQ(MotDePasseCrypteVersChaine(u.MotDePasse), "");
    EXPECT_FALSE(utilisateurs.EstSupprimable(c.numero));
    // Both in Administration on the built-in profile.
    EXPECT_EQ(base.FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(
                  c.numero, base.FXiProfilServeur->NumeroMonoProfil()),
              base.FXiGroupeUtilisateurs->NumeroGroupeAdministration());
  }
  // Two users on one profile give exactly two rows, so a second assignment for either of them
  // would show here.
  EXPECT_EQ(base.FXiAffectationUtilisateur->NombreArticles(), 2u);

  TXiGroupeUtilisateurs& groupes = *base.FXiGroupeUtilisateurs;
  EXPECT_EQ(NomsGroupes(base), (std::vector<std::string>{"Administration", "Modification", "Consultation"}));
  for (const TGroupeAttendu& g : {TGroupeAttendu{"Administration", TypeGenreAutorisation::GA_Admin},
                                  TGroupeAttendu{"Modification", TypeGenreAutorisation::GA_Modif},
                                  TGroupeAttendu{"Consultation", TypeGenreAutorisation::GA_Consult}}) {
    SCOPED_TRACE(g.Nom);
    const TypeGroupeUtilisateurs groupe = groupes.Get(groupes.NumeroDeNom(g.Nom));
    EXPECT_EQ(groupe.Autorisations, g.Genre);
    EXPECT_TRUE(groupe.DeconnexionAuto);
    EXPECT_EQ(groupe.DelaiDeconnexion, 1800u);
    EXPECT_EQ(groupe.Droits.size(), 72u);
  }
  EXPECT_FALSE(groupes.EstModifiable(groupes.NumeroGroupeAdministration()));
}

TEST(ArticlesInitiauxUtilisateurs, SearchOnlyPassesCreateNothing) {
  TBaseUtilisateursEssai b;
  b.PasseArticlesInitiaux(true);
  // The counts are unsigned and can't cancel each other out, so one sum of 0 shows that the four
  // tables are all empty.
  EXPECT_EQ(b.Base->FXiProfilServeur->NombreArticles() + b.Base->FXiUtilisateur->NombreArticles() +
                b.Base->FXiGroupeUtilisateurs->NombreArticles() + b.Base->FXiAffectationUtilisateur->NombreArticles(),
            0u);
  EXPECT_EQ(b.Base->FXiProfilServeur->NumeroMonoProfil(), 0u);
  EXPECT_EQ(b.Base->FXiUtilisateur->NumeroSuperviseur(), 0u);
  EXPECT_EQ(b.Base->FXiGroupeUtilisateurs->NumeroGroupeAdministration(), 0u);
}

// A base as a file would give it: the supervisor renamed and put in another group, the guest missing,
// an administration group of another name, one group more.
TEST(ArticlesInitiauxUtilisateurs, ARenamedSupervisorIsFoundByItsKindAndItsAssignmentKept) {
  // The base is built anew in each turn, so the creating turn doesn't start from what the search
  // turn left. What already exists must be found alike in both modes.
  for (const bool chercherSeulement : {true, false}) {
    SCOPED_TRACE(chercherSeulement ? "search only" : "creating");
    TBaseUtilisateursEssai b;
    const uint32_t profil = b.Profil("MonoProfil", "49500");
    const uint32_t chef = b.Utilisateur("Chef", "SPR", GU_SuperUtilisateur);
    // No group here is named "Administration": this one can only be recognised by its kind,
    // `GA_Admin`.
    const uint32_t direction = b.Groupe("Direction", TypeGenreAutorisation::GA_Admin);
    const uint32_t profs = b.Groupe("Profs", TypeGenreAutorisation::GA_Modif);
    // The supervisor is deliberately placed outside the administration group, so that a pass
    // putting it back there would be noticed.
    b.Affectation(profil, chef, profs);
    b.PasseArticlesInitiaux(chercherSeulement);

    TBaseXiUtilisateurs& base = *b.Base;
    EXPECT_EQ(base.FXiProfilServeur->NumeroMonoProfil(), profil);
    EXPECT_EQ(base.FXiUtilisateur->NumeroSuperviseur(), chef);
    EXPECT_FALSE(base.FXiUtilisateur->EstSupprimable(chef));
    EXPECT_EQ(base.FXiGroupeUtilisateurs->NumeroGroupeAdministration(), direction);
    TypeAffectationUtilisateur affectation;
    // The call returns the assignment's number, 0 when there is none, and fills `affectation`,
    // which is read next; hence the fatal check.
    ASSERT_NE(base.FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(chef, profil, affectation),
              0u);
    EXPECT_EQ(affectation.NumeroGroupeUtilisateurs, profs);
    // The guest is created unless searching; no example group over a non-empty group table.
    EXPECT_EQ(base.FXiUtilisateur->NombreArticles(), chercherSeulement ? 1u : 2u);
    // Searching leaves the supervisor alone and the guest's number at 0; creating adds the guest,
    // which makes two users.
    EXPECT_EQ(base.FXiUtilisateur->NumeroInvite() != 0, !chercherSeulement);
    EXPECT_EQ(NomsGroupes(base), (std::vector<std::string>{"Direction", "Profs"}));
    // "Invité" has no assignment: the group named "Administration" does not exist.
    EXPECT_EQ(base.FXiAffectationUtilisateur->NombreArticles(), 1u);
  }
}

TEST(ArticlesInitiauxUtilisateurs, AStandAloneBaseGetsNoExampleGroup) {
  // In this mode the administration group is still created, but without the two example groups,
  // and its automatic disconnection is off where the server base has it on.
  TBaseUtilisateursEssai b(modeMono);
  b.PasseArticlesInitiaux(false);
  EXPECT_EQ(NomsGroupes(*b.Base), std::vector<std::string>{"Administration"});
  const TXiGroupeUtilisateurs& groupes = *b.Base->FXiGroupeUtilisateurs;
  EXPECT_FALSE(b.Base->FXiGroupeUtilisateurs->Get(groupes.NumeroGroupeAdministration()).DeconnexionAuto);
}

TEST(ArticlesInitiauxUtilisateurs, ACreationTheServiceRefusesIsSkippedWithWhatDependsOnIt) {
  // "SPR" taken by a standard user: no supervisor can be created, nor its assignment.
  TBaseUtilisateursEssai b;
  b.Utilisateur("Intrus", "SPR");
  b.PasseArticlesInitiaux(false);
  EXPECT_EQ(b.Base->FXiUtilisateur->NumeroSuperviseur(), 0u);
  EXPECT_NE(b.Base->FXiUtilisateur->NumeroInvite(), 0u);
  // The row left is the guest's: the usual two, less the supervisor's. One refused creation
  // doesn't stop the rest of the pass.
  EXPECT_EQ(b.Base->FXiAffectationUtilisateur->NombreArticles(), 1u);
}

TEST(ArticlesInitiauxUtilisateurs, ExampleRightsAreTheListedMembersWithFiftyTwoWeeks) {
  struct Cas {
    TypeGenreAutorisation genre;
    const char* nom;
    uint8_t present, absent;
    bool exemple;
  };
  // `present` and `absent` are member numbers in the elementary rights. The third row has the kind
  // of the first under another name, which shows that the name counts too; its two zeros are never
  // read, since `exemple` is false.
  for (const Cas& c : {Cas{TypeGenreAutorisation::GA_Modif, "Modification", 110, 111, true},
                       Cas{TypeGenreAutorisation::GA_Consult, "Consultation", 6, 2, true},
                       Cas{TypeGenreAutorisation::GA_Modif, "Autre", 0, 0, false}}) {
    SCOPED_TRACE(c.nom);
    const TByteDynArray octets = TGestionnaireGroupesUtilisateursInitiauxZYV::DroitsExemple(c.genre, c.nom);
    // The size is checked before the copy because `std::copy` doesn't check the room in its
    // destination.
    ASSERT_EQ(octets.size(), 72u);
    TypeOctetsDroits tableau{};
    std::copy(octets.begin(), octets.end(), tableau.begin());
    TypeDroitsFonctionnelsZYV droits{};
    // The bytes are decoded for the group's own kind, the same one used to encode the defaults
    // below.
    OctetsVersDroits(droits, c.genre, tableau);
    if (c.exemple) {
      EXPECT_TRUE(ContientDroit(droits, TypeEnsembleDroits::Elementaires, c.present));
      // The absent member matters as much as the present one: rights granting everything would
      // pass the check above.
      EXPECT_FALSE(ContientDroit(droits, TypeEnsembleDroits::Elementaires, c.absent));
      EXPECT_EQ(NbSemainesAvant(droits), 52u);
      EXPECT_EQ(NbSemainesApres(droits), 52u);
    } else {
      // For a name without example rights the result must equal the kind's defaults. These are
      // encoded to bytes first, so the comparison covers the whole array and not just chosen
      // members.
      TypeDroitsFonctionnelsZYV defauts{};
      DroitsParDefautDuGenreAutorisation(defauts, c.genre);
      TypeOctetsDroits attendus{};
      DroitsVersOctets(defauts, c.genre, attendus);
      EXPECT_EQ(tableau, attendus);
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
