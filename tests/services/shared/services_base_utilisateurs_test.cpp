// The users database's services on a base holding its built-in records: their checks as one table of
// cases, the rules of the profile's host against a fake server component, the announcements (once
// each, after the outermost commit, none for a rolled-back change) and the committed changes sent to
// the clients, the rights declared (the password's own rule), the registration, and the import of
// another base.
#include "services/shared/services_base_utilisateurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/support/utilisateurs_doubles.h"
#include "kernel/identifiants_cryptes.h"
#include "services/shared/support/base_utilisateurs_essai.h"
#include "services/shared/support/services_partages_essai.h"
#include "users/diffusion_base_utilisateurs.h"
#include "users/ordres_modification_base_utilisateurs.h"

namespace nv::test {
namespace NV_FICHIER {

// The case table looks for this text inside the message raised, so words around it do not make a
// case fail.
constexpr const char* MsgArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

// The message of the exception AAction raises; empty when it raises none.
std::string Refus(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const std::exception& e) {
    // A null or empty what() is replaced by a non-empty text. Without this, an exception with no
    // message would read as "accepted".
    return e.what() && *e.what() ? e.what() : "(exception sans message)";
  }
  return {};
}

// A new base with its built-in records, a standard user "Paul" (not a potential administrator) and a
// user "Zoe" who may change her password.
struct TBaseInitiale {
  TBaseInitiale() {
    // The built-in records have to be in the base before the lookups below, which read their
    // numbers.
    B.PasseArticlesInitiaux(false);
    Superviseur = B.Base->FXiUtilisateur->NumeroSuperviseur();
    Invite = B.Base->FXiUtilisateur->NumeroInvite();
    Administration = B.Base->FXiGroupeUtilisateurs->NumeroGroupeAdministration();
    Modification = B.Base->FXiGroupeUtilisateurs->NumeroDeNom(NomGroupeModification);
    MonoProfil = B.Base->FXiProfilServeur->NumeroMonoProfil();
    // One zero factor makes the whole product zero, so this single check covers the five lookups.
    // It is an EXPECT, so the setup goes on after a failure and the later checks may then fail in
    // turn.
    EXPECT_NE(Superviseur * Invite * Administration * Modification * MonoProfil, 0u);
    // Creer writes the new record's number into its last argument, and every later use of Paul
    // relies on it.
    Utilisateurs()->Creer("Paul", LoginCrypteDe("paul"), GU_Standard, Paul);
    // This is what makes the direct assignment of Paul to Administration refusable in the case
    // table.
    Utilisateurs()->ModifierAdminPotentiel(Paul, false);
    Utilisateurs()->Creer("Zoe", LoginCrypteDe("zoe"), GU_Standard, Zoe);
    // Paul does not get this right. The password cases rest on that difference between the two
    // users.
    Utilisateurs()->ModifierMDPModifiable(Zoe, true);
  }
  IPtr<IServiceUtilisateur> Utilisateurs() { return B.Service<IServiceUtilisateur>(); }
  IPtr<IServiceGroupeUtilisateurs> Groupes() { return B.Service<IServiceGroupeUtilisateurs>(); }
  IPtr<IServiceProfilServeur> Profils() { return B.Service<IServiceProfilServeur>(); }
  IPtr<IServiceAffectationUtilisateur> Affectations() { return B.Service<IServiceAffectationUtilisateur>(); }
  // Services take a record's number, while the caller's identity, the announcements and the orders
  // to clients carry its Ident. This converts the first into the second.
  uint32_t IdentDe(uint32_t AUtilisateur) { return B.Base->FXiUtilisateur->Get(AUtilisateur).Ident; }
  // Reads the table again at each call and returns a copy, so a profile kept from before an action
  // still holds the old values afterwards.
  TypeProfilServeur Profil() { return B.Base->FXiProfilServeur->Get(MonoProfil); }

  TBaseUtilisateursEssai B;
  uint32_t Superviseur = 0, Invite = 0, Administration = 0, Modification = 0, MonoProfil = 0, Paul = 0, Zoe = 0;
};

// The same for a test; the calls run for Appelant.
class BaseAvecArticlesInitiaux : public ::testing::Test, public TBaseInitiale {
 protected:
  // TBaseInitiale is a base class, so its constructor creates Paul and Zoe before this member
  // exists, and the member is destroyed before the base is.
  TExtensionEssai<TAppelantEssai, IGestionUtilisateurConnecte> Appelant;
};

// Each case states an action, the refusal expected and a condition on the base afterwards. To add
// a rule, add a row; no row depends on another.
TEST(ServicesBaseUtilisateurs, ChecksOfTheServicesAsOneTable) {
  // Not derived from the gtest fixture, so the loop can build a new one for each row.
  struct Test : TBaseInitiale {
    TExtensionEssai<TAppelantEssai, IGestionUtilisateurConnecte> Appelant;
  };
  struct Cas {
    const char* quoi;
    std::function<void(Test&)> action;
    const char* refus;  // "" when accepted
    // Run after refused actions too, which lets a row show that the refusal left the records as
    // they were.
    std::function<bool(Test&)> apres;
  };
  // For rows where the presence or absence of a refusal is the whole check.
  const auto rien = [](Test&) { return true; };
  const Cas cas[] = {
      {"a second super-user",
       [](Test& t) {
         uint32_t n = 0;
         t.Utilisateurs()->Creer("Chef", LoginCrypteDe("CHEF"), GU_SuperUtilisateur, n);
       },
       MsgGenreUtilisateurUniqueExiste, rien},
      {"a second guest",
       [](Test& t) {
         uint32_t n = 0;
         t.Utilisateurs()->Creer("Autre", LoginCrypteDe("AUTRE"), GU_Invite, n);
       },
       MsgGenreUtilisateurUniqueExiste, rien},
      {"a second standard user, whose password is fixed",
       [](Test& t) {
         uint32_t n = 0;
         t.Utilisateurs()->Creer("Luc", LoginCrypteDe("luc"), GU_Standard, n);
       },
       "",
       [](Test& t) {
         // The login is created as "luc" and looked up as "LUC", so the row also needs the lookup
         // to ignore case. The password flag is read only if the record was found.
         TypeUtilisateur u;
         return t.B.Base->FXiUtilisateur->TryGet(t.B.Base->FXiUtilisateur->NumeroDeLoginEnClair("LUC"), u) &&
                !u.MDPModifiable;
       }},
      {"a login taken whatever its case",
       [](Test& t) {
         // The login differs from Paul's by its case and by the spaces around it; it still counts
         // as the same one.
         uint32_t n = 0;
         t.Utilisateurs()->Creer("Paul bis", LoginCrypteDe(" PAUL "), GU_Standard, n);
       },
       "Cet article existe déjà", rien},
      {"another user's password, though that user may change it",
       [](Test& t) {
         // The caller is Paul and the target Zoe. Her own right to change her password does not
         // extend to him.
         t.Appelant.Objet.Ident = t.IdentDe(t.Paul);
         t.Utilisateurs()->ModifierMotDePasse(t.Zoe, MotDePasseCrypteDe("x"));
       },
       MsgMotDePasseNonModifiable, rien},
      {"one's own password without the right to change it",
       [](Test& t) {
         // Caller and target are now the same user, so the refusal comes from Paul's missing right
         // alone.
         t.Appelant.Objet.Ident = t.IdentDe(t.Paul);
         t.Utilisateurs()->ModifierMotDePasse(t.Paul, MotDePasseCrypteDe("x"));
       },
       MsgMotDePasseNonModifiable, rien},
      {"one's own password with the right",
       [](Test& t) {
         t.Appelant.Objet.Ident = t.IdentDe(t.Zoe);
         t.Utilisateurs()->ModifierMotDePasse(t.Zoe, MotDePasseCrypteDe("secret"));
       },
       "",
       [](Test& t) {
         // "secret" was stored and "SECRET" is compared, so the comparison of encrypted passwords
         // has to ignore case.
         return MotsDePasseCryptesEgaux(t.B.Base->FXiUtilisateur->Get(t.Zoe).MotDePasse, MotDePasseCrypteDe("SECRET"));
       }},
      {"any password by the super-user",
       [](Test& t) {
         // Paul's password is not changeable by himself, yet the super-user flag on the caller is
         // enough to change it.
         t.Appelant.Objet.SuperUtilisateur = true;
         t.Utilisateurs()->ModifierMotDePasse(t.Paul, MotDePasseCrypteDe("p"));
       },
       "", rien},
      {"deleting the supervisor", [](Test& t) { t.Utilisateurs()->Supprimer(t.Superviseur); }, MsgArticleParDefaut,
       rien},
      {"deleting the guest", [](Test& t) { t.Utilisateurs()->Supprimer(t.Invite); }, MsgArticleParDefaut, rien},
      {"renaming the supervisor and changing its login",
       [](Test& t) {
         // The built-in supervisor cannot be deleted, as the row above shows, but its name and
         // login stay editable.
         t.Utilisateurs()->ModifierNom(t.Superviseur, "Chef");
         t.Utilisateurs()->ModifierLogin(t.Superviseur, LoginCrypteDe("chef"));
       },
       "", [](Test& t) { return t.B.Base->FXiUtilisateur->Get(t.Superviseur).NomUtilisateur == "Chef"; }},
      {"a second administration group",
       [](Test& t) {
         uint32_t n = 0;
         t.Groupes()->Creer(TypeGenreAutorisation::GA_Admin, "Direction", {}, n);
       },
       MsgGroupeAdminExiste, rien},
      {"a group turned into an administration one",
       [](Test& t) { t.Groupes()->ModifierAutorisations(t.Modification, TypeGenreAutorisation::GA_Admin); }, "", rien},
      {"renaming the Administration group", [](Test& t) { t.Groupes()->ModifierNom(t.Administration, "Direction"); },
       MsgArticleParDefaut, rien},
      {"deleting the Administration group", [](Test& t) { t.Groupes()->Supprimer(t.Administration); },
       MsgArticleParDefaut, [](Test& t) { return t.B.Base->FXiAffectationUtilisateur->NombreArticles() == 2; }},
      {"the Administration group's rights and kind",
       [](Test& t) {
         // The built-in group refuses a new name and deletion, while its rights and its kind can
         // both be changed.
         t.Groupes()->ModifierDroits(t.Administration, TByteDynArray(72, 0));
         t.Groupes()->ModifierAutorisations(t.Administration, TypeGenreAutorisation::GA_Consult);
       },
       "", rien},
      {"a user who is no potential administrator put in Administration",
       [](Test& t) {
         uint32_t n = 0;
         // Paul was marked as no potential administrator in the setup, and creating the assignment
         // checks that mark.
         t.Affectations()->Creer(t.MonoProfil, t.Paul, t.Administration, n);
       },
       MsgUtilisateurNonAdministrateur, rien},
      {"the same user moved into Administration",
       [](Test& t) {
         uint32_t n = 0;
         // Paul first enters Modification, then the assignment is moved. ModifierGroupe accepts
         // for him the group that Creer refuses in the row above.
         t.Affectations()->Creer(t.MonoProfil, t.Paul, t.Modification, n);
         t.Affectations()->ModifierGroupe(n, t.Administration);
       },
       "", rien},
      {"a second assignment of a user on a profile",
       [](Test& t) {
         uint32_t n = 0;
         // The supervisor already has an assignment on this profile among the built-in records, so
         // one more for the same user and profile is a duplicate, whatever the group.
         t.Affectations()->Creer(t.MonoProfil, t.Superviseur, t.Modification, n);
       },
       "Cet article existe déjà", rien},
      {"an assignment moved to no group",
       [](Test& t) {
         uint32_t n = 0;
         t.Affectations()->Creer(t.MonoProfil, t.Zoe, t.Modification, n);
         // Number 0 names no record. The condition below then checks that the assignment made just
         // before is still in Modification.
         t.Affectations()->ModifierGroupe(n, 0);
       },
       MsgExceptionArticleInexistant,
       [](Test& t) {
         TypeAffectationUtilisateur a;
         // The call fills the assignment and returns a non-zero number when it finds one, so the
         // group is compared only after a successful search.
         return t.B.Base->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(t.Zoe, t.MonoProfil,
                                                                                                  a) != 0 &&
                a.NumeroGroupeUtilisateurs == t.Modification;
       }},
      {"a second profile in a single-profile table",
       [](Test& t) {
         // The table already holds its built-in profile, so once it is in single-profile mode the
         // next creation is one too many.
         t.B.Base->FXiProfilServeur->SetEstMonoProfil(true);
         uint32_t n = 0;
         t.Profils()->Creer("Autre", "49600", n);
       },
       MsgPlusieursProfilsEnMonoProfil, rien},
      {"a record that does not exist", [](Test& t) { t.Utilisateurs()->ModifierNom(999, "X"); },
       MsgExceptionArticleInexistant, rien},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Built anew for each row, so the users, flags and caller set by one action never reach the
    // next.
    Test t;
    const std::string refus = Refus([&] { c.action(t); });
    // Acceptance needs its own branch: searching for an empty text succeeds at position 0 in any
    // string, so the test by find would let an unexpected refusal pass.
    if (*c.refus == 0)
      EXPECT_EQ(refus, "");
    else
      EXPECT_NE(refus.find(c.refus), std::string::npos) << refus;
    EXPECT_TRUE(c.apres(t));
  }
}

TEST_F(BaseAvecArticlesInitiaux, DeletingAUserOrAGroupTakesItsAssignmentsInOneGo) {
  uint32_t a = 0, b = 0;
  Affectations()->Creer(MonoProfil, Paul, Modification, a);
  Affectations()->Creer(MonoProfil, Zoe, Modification, b);
  // Paul's assignment must go with him while Zoe's, in the same group, stays. The list compared
  // below therefore holds b alone.
  Utilisateurs()->Supprimer(Paul);
  TypeUtilisateur u;
  EXPECT_FALSE(B.Base->FXiUtilisateur->TryGet(Paul, u));
  EXPECT_EQ(B.Base->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(Modification),
            TCardinalDynArray{b});
  Groupes()->Supprimer(Modification);
  // There were two built-in assignments plus a and b, four in all. Deleting Paul took a, deleting
  // the group took b, and two remain.
  EXPECT_EQ(B.Base->FXiAffectationUtilisateur->NombreArticles(), 2u);
  // A name that is not found gives number 0, which shows the group itself is gone.
  EXPECT_EQ(B.Base->FXiGroupeUtilisateurs->NumeroDeNom(NomGroupeModification), 0u);
  // The profile goes with its assignments, the built-in ones included.
  Profils()->Supprimer(MonoProfil);
  EXPECT_EQ(B.Base->FXiAffectationUtilisateur->NombreArticles(), 0u);
  EXPECT_EQ(B.Base->FXiProfilServeur->NombreArticles(), 0u);
}

// --- announcements ---------------------------------------------------------------------------------

class Annonces : public BaseAvecArticlesInitiaux {
 protected:
  // Keeps each announcement as "table class, kind of change, Ident" in order of arrival, so a test
  // can compare the whole sequence at once.
  struct TAbonne {
    void Noter(TypeGenreModif AGenre, uint32_t AIdent, TObject* ATable) {
      // A null table is noted as "?", which makes the comparison fail with readable text instead
      // of a crash.
      Notes.push_back((ATable ? ATable->ClassName() : std::string("?")) + " " + std::to_string(int(AGenre)) + " " +
                      std::to_string(AIdent));
    }
    std::vector<std::string> Notes;
  };
  // Runs after the fixture is constructed, so the creation of the built-in records, Paul and Zoe
  // is not in the notes.
  void SetUp() override {
    for (TListeNotificationsBaseUtilisateurs* l : Listes())
      l->Ajouter(TypeNotifierChangementUtilisateurs::De(&Abonne, &TAbonne::Noter), nullptr);
  }
  void TearDown() override {
    // The lists are shared and outlive the test, while Abonne is a member of it. Leaving the
    // subscription in place would let a later change call a destroyed object. The same object and
    // method are given as in SetUp to designate the entry.
    for (TListeNotificationsBaseUtilisateurs* l : Listes())
      l->Retirer(TypeNotifierChangementUtilisateurs::De(&Abonne, &TAbonne::Noter));
  }
  static std::vector<TListeNotificationsBaseUtilisateurs*> Listes() {
    return {&NotificationsUtilisateurs(), &NotificationsGroupesUtilisateurs(), &NotificationsProfilsServeurs(),
            &NotificationsAffectationsUtilisateurs()};
  }
  // Must build exactly the text that TAbonne::Noter builds; change both together.
  std::string Note(const char* ATable, TypeGenreModif AGenre, uint32_t AIdent) {
    return std::string(ATable) + " " + std::to_string(int(AGenre)) + " " + std::to_string(AIdent);
  }
  TAbonne Abonne;
};

TEST_F(Annonces, EachChangeIsAnnouncedOnceOnItsTablesList) {
  uint32_t affectation = 0;
  Affectations()->Creer(MonoProfil, Paul, Modification, affectation);
  // Both Idents are read now because the two records no longer exist when their deletions are
  // compared.
  const uint32_t identAffectation = B.Base->FXiAffectationUtilisateur->Get(affectation).Ident;
  const uint32_t identPaul = IdentDe(Paul);
  Utilisateurs()->ModifierEmail(Paul, "paul@ecole.fr");
  // One call, two announcements: the assignment's deletion comes first, then the user's.
  Utilisateurs()->Supprimer(Paul);
  // A refused deletion must add nothing, which the exact comparison of the list below verifies.
  EXPECT_NE(Refus([&] { Utilisateurs()->Supprimer(Superviseur); }), "");
  EXPECT_EQ(Abonne.Notes, (std::vector<std::string>{Note("TXiAffectationUtilisateur", GM_Creation, identAffectation),
                                                    Note("TXiUtilisateur", GM_Modification, identPaul),
                                                    Note("TXiAffectationUtilisateur", GM_Suppression, identAffectation),
                                                    Note("TXiUtilisateur", GM_Suppression, identPaul)}));
}

TEST_F(Annonces, InsideACallersTransactionTheyWaitForTheOutermostCommit) {
  // The rolled-back turn has to come first: it leaves no "Eve", so the second turn can create the
  // same login. In the other order the second creation would meet a login already taken.
  for (const bool valider : {false, true}) {
    SCOPED_TRACE(valider ? "committed" : "rolled back");
    Abonne.Notes.clear();
    // Opened before the services are called, so whatever they commit stays inside this
    // transaction.
    IPtr<ITransactionBase> exterieure = B.Base->CreerTransaction(false);
    uint32_t n = 0;
    Utilisateurs()->Creer("Eve", LoginCrypteDe("eve"), GU_Standard, n);
    Utilisateurs()->ModifierNom(n, "Eve M.");
    // Taken while the transaction is open, since after a rollback there is no record left to read
    // it from.
    const uint32_t ident = IdentDe(n);
    // Both service calls have returned by now, yet nothing may be announced before the outer
    // transaction ends.
    EXPECT_TRUE(Abonne.Notes.empty());
    if (valider) {
      exterieure->Commit();
      // The commit releases the two announcements in the order of the calls; a creation followed
      // by a change of the same user is not merged into one.
      EXPECT_EQ(Abonne.Notes, (std::vector<std::string>{Note("TXiUtilisateur", GM_Creation, ident),
                                                        Note("TXiUtilisateur", GM_Modification, ident)}));
    } else {
      exterieure->Rollback();
      EXPECT_TRUE(Abonne.Notes.empty());
      // Checks the data as well as the silence: the user must be gone from the table.
      EXPECT_EQ(B.Base->FXiUtilisateur->NumeroDeLoginEnClair("EVE"), 0u);
    }
  }
}

// A transport that keeps the names of the orders it is given and to whom.
class TTransportNoteur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  NV_CLASSE(TTransportNoteur, TObjetInterfacable)
 public:
  TTransportNoteur() : TObjetInterfacable(true) {}
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                              int32_t AAutorisations) override {
    // Both ways of sending end in the same list, so a test does not depend on which one the sender
    // uses.
    return EnvoyerOrdreReseauAsynchrone(AInfos, AOrdre, AAutorisations);
  }
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre, int32_t) override {
    // varies: the transport sends orders of every class
    auto* m = dynamic_cast<TOrdreModificationBaseUtilisateurs*>(AOrdre);
    // The text is the order's class, the kind of recipient, then the kind of change and the Ident.
    // An order of another class leaves the last part empty, after the space.
    Envois.push_back(std::string(AOrdre->ClassType().Nom) + " " + std::to_string(int(AInfos.Genre)) + " " +
                     (m ? std::to_string(int(m->GenreModification())) + " " + std::to_string(m->IdentArticle()) : ""));
    return nullptr;
  }
  bool GetActifUdp() override { return false; }
  bool GetActifTcp() override { return true; }
  bool GetModeExclusif() override { return false; }
  std::vector<std::string> Envois;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The transport's own interface is tried first, and other requests go on to the parent class.
    return TrouverInterface<ICommuniquantReseau>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// What the services change in the server's users base goes to the clients once committed: users and
// assignments to the logged-in ones, profiles to every connected one; a rolled-back change never.
TEST_F(BaseAvecArticlesInitiaux, CommittedChangesAreSentToTheClients) {
  TExtensionEssai<TGestionBaseUtilisateursEssai, IGestionBaseUtilisateurs> gestion;
  // The managed base is the very one whose services the test calls below.
  gestion.Objet.Base = B.Base;
  // This pointer keeps the transport alive until the end of the test, and both groups of clients
  // use the same one. Its list therefore shows the order of sending across them.
  IPtr<TTransportNoteur> transport(Creer<TTransportNoteur>());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(transport.get())));
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(
      Creer<TInterlocuteurClientsConnectes>(IPtr<ICommuniquantReseau>(transport.get())));
  {
    // Created after the setup, so the creation of Paul and Zoe is not sent. The inner block
    // destroys it before the two groups of clients are cleared.
    TDiffusionModificationsBaseUtilisateurs diffusion;
    const std::string paul = std::to_string(IdentDe(Paul));
    Utilisateurs()->ModifierEmail(Paul, "paul@ecole.fr");
    uint32_t affectation = 0;
    Affectations()->Creer(MonoProfil, Paul, Modification, affectation);
    const std::string identAffectation = std::to_string(B.Base->FXiAffectationUtilisateur->Get(affectation).Ident);
    Profils()->ModifierNom(MonoProfil, "Salle des profs");
    const std::string profil = std::to_string(Profil().Ident);
    {
      IPtr<ITransactionBase> annulee = B.Base->CreerTransaction(false);
      Utilisateurs()->ModifierNom(Paul, "Paul B.");
      // The name change is undone here, so the list below must hold three orders and not four.
      annulee->Rollback();
    }
    // In "TOrdreModificationUtilisateur 1 1", the first 1 is the recipient kind, shared with
    // assignments, where profiles have 0. The second is the change: 1 for the two modifications, 0
    // for the created assignment.
    EXPECT_EQ(transport->Envois,
              (std::vector<std::string>{"TOrdreModificationUtilisateur 1 1 " + paul,
                                        "TOrdreModificationAffectationUtilisateur 1 0 " + identAffectation,
                                        "TOrdreModificationProfilServeur 0 1 " + profil}));
  }
  // These are static settings, so without the two resets the following tests would still send to
  // this transport.
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(nullptr);
}

// --- the profile's host --------------------------------------------------------------------------

class PosteHote : public BaseAvecArticlesInitiaux {
 protected:
  void SetUp() override {
    // Connections 5 and 6 are two different machines and 7 is the loopback address. A connection
    // not entered here, such as 9 or 42, is unknown to the server.
    Serveur.Objet.Clients[5] = AdresseIPv4(10, 0, 0, 5, 4000);
    Serveur.Objet.Clients[6] = AdresseIPv4(10, 0, 0, 6, 4000);
    Serveur.Objet.Clients[7] = AdresseIPv4(127, 0, 0, 1, 4000);
  }
  // A call from a peer on the connection.
  void Depuis(int32_t AConnexion) { Serveur.Objet.Courante = AConnexion; }
  TExtensionEssai<TServeurEssai, IServeur> Serveur;
};

TEST_F(PosteHote, LoadingMakesTheCallerTheHostAndOnlyTheHostChangesTheProfile) {
  Depuis(5);
  // The profile has no host yet, so this first load records the machine behind connection 5 and
  // the name given.
  Profils()->ModifierPlanningCharge(MonoProfil, 5, true, "salle-info");
  EXPECT_TRUE(Profil().Charge);
  EXPECT_EQ(Profil().PosteHote, "salle-info");
  // The client's address has port 4000 and the expected one port 0; the Adresse field alone is
  // compared.
  EXPECT_EQ(Profil().AdresseHote.Adresse, AdresseIPv4(10, 0, 0, 5, 0).Adresse);
  // The server is told the connection and the profile's Ident, not its number in the table.
  EXPECT_EQ(Serveur.Objet.ProfilsCharges, (std::vector<std::pair<int32_t, uint32_t>>{{5, Profil().Ident}}));

  // Unlike the first table, these rows run one after another on the same loaded profile, so their
  // order matters. The row giving the same base again works because the host has just set it.
  struct Cas {
    const char* quoi;
    // Distinct from the connection number passed inside the action: the first two rows make the
    // two disagree to get the sender refused.
    int32_t connexion;  // the call's
    std::function<void(IServiceProfilServeur&)> action;
    const char* refus;
  };
  const Cas cas[] = {
      {"another connection's ident given", 5, [](IServiceProfilServeur& s) { s.ModifierBaseAssociee(1, 6, "B"); },
       MsgEmetteurInconnu},
      {"the server's own ident given by a peer", 6,
       [](IServiceProfilServeur& s) { s.ModifierPlanningCharge(1, IdentConnexionServeurLocal, false, ""); },
       MsgEmetteurInconnu},
      {"the base changed from another machine", 6, [](IServiceProfilServeur& s) { s.ModifierBaseAssociee(1, 6, "B"); },
       MsgBaseAssocieeDepuisCePoste},
      {"put in service from another machine", 6,
       [](IServiceProfilServeur& s) { s.ModifierPlanningEnService(1, 6, true); }, MsgMiseEnServiceDepuisCePoste},
      {"unloaded from another machine", 6, [](IServiceProfilServeur& s) { s.ModifierPlanningCharge(1, 6, false, ""); },
       MsgDechargerDepuisCePoste},
      {"the host forgotten while loaded", 5, [](IServiceProfilServeur& s) { s.SupprimerAssociationPosteHote(1); },
       MsgViderAssociationPlanningCharge},
      {"a connection the server does not know", 9,
       [](IServiceProfilServeur& s) { s.ModifierPlanningEnService(1, 9, true); }, MsgEmetteurInconnu},
      {"the base changed by the host", 5, [](IServiceProfilServeur& s) { s.ModifierBaseAssociee(1, 5, "Lycee"); }, ""},
      {"the same base again from anywhere", 6, [](IServiceProfilServeur& s) { s.ModifierBaseAssociee(1, 6, "LYCEE"); },
       ""},
      {"put in service by the host", 5, [](IServiceProfilServeur& s) { s.ModifierPlanningEnService(1, 5, true); }, ""},
  };
  // The actions above write the profile's number as a literal 1, so the rows mean nothing if it
  // has another value.
  ASSERT_EQ(MonoProfil, 1u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Depuis(c.connexion);
    // Kept to prove that a refused call changes none of the three fields compared below.
    const TypeProfilServeur avant = Profil();
    const std::string refus = Refus([&] { c.action(*Profils()); });
    if (*c.refus == 0) {
      EXPECT_EQ(refus, "");
    } else {
      // Here the message must match in full, whereas the first table accepts it as a part of the
      // text.
      EXPECT_EQ(refus, c.refus);
      EXPECT_EQ(Profil().BaseAssociee, avant.BaseAssociee);
      EXPECT_EQ(Profil().EnService, avant.EnService);
      EXPECT_EQ(Profil().Charge, avant.Charge);
    }
  }
  // "LYCEE" came from machine 6 and was accepted because it equals "Lycee" without regard to case.
  // The stored spelling is still the host's, so that call wrote nothing over it.
  EXPECT_EQ(Profil().BaseAssociee, "Lycee");
  EXPECT_TRUE(Profil().EnService);
  EXPECT_GT(Profil().HeureActivation, 0.0);

  // The server's own code unloads from anywhere, and the planning leaves service.
  Depuis(0);
  // With no peer's call in progress, the server's own ident is accepted. The same ident sent from
  // connection 6 was refused in the table.
  Profils()->ModifierPlanningCharge(MonoProfil, IdentConnexionServeurLocal, false, "");
  EXPECT_FALSE(Profil().Charge);
  // The profile had been put in service by the host; unloading alone takes it out.
  EXPECT_FALSE(Profil().EnService);
  // The host stays the profile's: another machine cannot load it, the host can.
  Depuis(6);
  // Unloading does not clear the host, so machine 6 is refused although the planning is free.
  EXPECT_EQ(Refus([&] { Profils()->ModifierPlanningCharge(MonoProfil, 6, true, "autre"); }), MsgChargerDepuisCePoste);
  Depuis(5);
  Profils()->ModifierPlanningCharge(MonoProfil, 5, true, "");
  // The host loaded again with an empty name, which leaves the earlier one in place.
  EXPECT_EQ(Profil().PosteHote, "salle-info");
}

TEST_F(PosteHote, TheLoopbackAddressStandsForTheMachinesOwnAddress) {
  B.AdressesLocales = {AdresseIPv4(192, 168, 1, 20, 0).Adresse};
  Depuis(7);
  Profils()->ModifierPlanningCharge(MonoProfil, 7, true, "serveur");
  EXPECT_EQ(Profil().AdresseHote.Adresse, B.AdressesLocales[0]);
  // The loopback caller is matched again with the stored host address, and so is recognised as the
  // host.
  Profils()->ModifierPlanningEnService(MonoProfil, 7, true);
  EXPECT_TRUE(Profil().EnService);
  // Without that address among the machine's, the loopback caller is no longer the host.
  B.AdressesLocales = {AdresseIPv4(192, 168, 1, 21, 0).Adresse};
  EXPECT_EQ(Refus([&] { Profils()->ModifierPlanningEnService(MonoProfil, 7, false); }), MsgMiseEnServiceDepuisCePoste);
}

TEST_F(PosteHote, TheServersOwnCodeNeedsAKnownConnectionToLoad) {
  Depuis(0);
  // The local ident designates no client and so gives no machine to record as host; loading is
  // refused, although unloading with the same ident is accepted.
  EXPECT_EQ(Refus([&] { Profils()->ModifierPlanningCharge(MonoProfil, IdentConnexionServeurLocal, true, "x"); }),
            MsgChargerDepuisCePoste);
  // No client has number 42, so the sender is reported as unknown and not as the wrong machine.
  EXPECT_EQ(Refus([&] { Profils()->ModifierPlanningCharge(MonoProfil, 42, true, "x"); }), MsgEmetteurInconnu);
  // In the server's own code the given connection is taken as it is.
  Profils()->ModifierPlanningCharge(MonoProfil, 5, true, "x");
  EXPECT_TRUE(Profil().Charge);
}

TEST_F(PosteHote, TheTransportReleasesTheDepartedServersPlanningThroughTheService) {
  Depuis(5);
  Profils()->ModifierPlanningCharge(MonoProfil, 5, true, "serveur-b");
  Depuis(0);
  // Asks the same service object for its other interface, the one through which the planning is
  // released.
  IPtr<IPlanningsProfilsServeurs> plannings = Supports<IPlanningsProfilsServeurs>(Profils().get());
  ASSERT_TRUE(plannings);
  const uint32_t numero = plannings->NumeroProfilServeur(Profil().Ident);
  EXPECT_EQ(numero, MonoProfil);
  // An Ident that matches no profile gives 0 and raises nothing.
  EXPECT_EQ(plannings->NumeroProfilServeur(Profil().Ident + 100), 0u);
  EXPECT_TRUE(plannings->PlanningCharge(numero));
  // Connection 5 loaded the planning, but the release is made with a special ident and no current
  // peer. The host check that stops other machines does not stop it.
  plannings->ModifierPlanningCharge(numero, IdentConnexionPlanningLibere, false, "");
  EXPECT_FALSE(plannings->PlanningCharge(numero));
}

// --- rights and registration -------------------------------------------------------------------------

TEST(ServicesBaseUtilisateurs, RightsSubjectAndThePasswordsOwnRule) {
  // Starts with no right granted and notes each question asked, so the test sees both the answer
  // and what was asked.
  TDroitsAppelEnregistres appel;
  for (const TGUID& guid : {IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID, IServiceProfilServeur::IID,
                            IServiceAffectationUtilisateur::IID, IServiceImportBaseUtilisateurs::IID}) {
    const TDroitsServiceDeclares* d = TDroitsServices::Chercher(guid);
    // Stops the test here when a service has no declaration, since the next line dereferences the
    // pointer.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Sujet, TypeDroitQuoi::DQ_UtilisateursServeur);
  }
  // Nothing granted: the password change reaches its service, every other method is refused.
  EXPECT_EQ(Refus([] { TDroitsServices::VerifierAppel(IServiceUtilisateur::IID, "ModifierMotDePasse", nullptr); }), "");
  EXPECT_NE(Refus([] { TDroitsServices::VerifierAppel(IServiceUtilisateur::IID, "ModifierNom", nullptr); }), "");
  EXPECT_NE(
      Refus([] { TDroitsServices::VerifierAppel(IServiceImportBaseUtilisateurs::IID, "RecupererDonnees", nullptr); }),
      "");
  // Three calls gave two questions: changing the password asked none, changing the name asked for
  // DE_Modifier and the import for DE_Gerer. This is compared before the last call, which could
  // add a question.
  EXPECT_EQ(appel.Droits.Questions,
            (std::vector<std::string>{"DE_Modifier DQ_UtilisateursServeur", "DE_Gerer DQ_UtilisateursServeur"}));
  appel.Droits.Accordes.insert({TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_UtilisateursServeur});
  // The same call as the one refused above; the single right just granted makes the difference.
  EXPECT_EQ(Refus([] { TDroitsServices::VerifierAppel(IServiceUtilisateur::IID, "ModifierNom", nullptr); }), "");
}

TEST(ServicesBaseUtilisateurs, FiveProxiesWithTheUsersMaskAndTheProfileSlotsKept) {
  TBaseUtilisateursEssai b;
  for (const TGUID& guid : {IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID, IServiceProfilServeur::IID,
                            IServiceAffectationUtilisateur::IID, IServiceImportBaseUtilisateurs::IID}) {
    IPtr<IProxyServiceInvocable> proxy = b.Liste->GetProxy(guid);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetVisibilite(), 16u);
  }
  std::vector<std::string> methodes;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServiceProfilServeur>().Methodes) methodes.push_back(m.Nom);
  // The order of the names is part of the check. The reserved entries hold places 6 and 7, so that
  // ModifierPlanningCharge stays eighth; removing one would shift the methods after it.
  EXPECT_EQ(methodes,
            (std::vector<std::string>{"Creer", "ModifierNom", "ModifierPortTcp", "SupprimerAssociationPosteHote",
                                      "ModifierBaseAssociee", "PositionReservee6", "PositionReservee7",
                                      "ModifierPlanningCharge", "ModifierPlanningEnService", "Supprimer"}));
  // The reserved places exist in the interface but raise when called.
  EXPECT_EQ(Refus([&] { b.Service<IServiceProfilServeur>()->PositionReservee6(); }), MsgPositionReservee);
}

// --- import ----------------------------------------------------------------------------------------

// The base imported from: its profile, the groups "Profs" and "Administration", the users "Ana" (a
// teacher), "Paul" (known here), a supervisor of its own "ADM", a guest "INV2", and "SPR" renamed.
class Import : public BaseAvecArticlesInitiaux {
 protected:
  void SetUp() override {
    TXiProfilServeur& profils = *S.Base->FXiProfilServeur;
    // The number is read back below to attach both source assignments to this profile.
    profils.SetNumeroMonoProfil(S.Profil("MonoProfil", "49500"));
    Profs = S.Groupe("Profs", TypeGenreAutorisation::GA_Modif);
    AdminSource = S.Groupe("Administration", TypeGenreAutorisation::GA_Admin);
    Ana = S.Utilisateur("Ana", "ana");
    // The login matches the local Paul whatever its case, while the name differs, so an update
    // shows in the name.
    PaulSource = S.Utilisateur("Paul L.", "PAUL");
    S.Utilisateur("Admin", "ADM", GU_SuperUtilisateur);
    S.Utilisateur("Invité 2", "INV2", GU_Invite);
    S.Utilisateur("Autre superviseur", "SPR");
    S.Affectation(profils.NumeroMonoProfil(), Ana, Profs);
    S.Affectation(profils.NumeroMonoProfil(), PaulSource, Profs);
  }
  TypeCompteursImport Importer(bool ACreer, bool AMettreAJour) {
    // Goes from the interface to the class that implements it, because the import is given the
    // source base directly here, without a stream.
    auto* service = ConversionDynamique<TServiceImportBaseUtilisateurs>(
        ConversionDynamique<TObject>(B.Service<IServiceImportBaseUtilisateurs>().get()));
    return service->Importer(*S.Base, ACreer, AMettreAJour);
  }
  uint32_t GroupeDe(uint32_t AUtilisateur) {
    // Gives 0 when the user has no assignment on the profile, which the tests use to mean "not
    // assigned".
    return B.Base->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(AUtilisateur, MonoProfil);
  }
  TBaseUtilisateursEssai S{modeSrv, 8};
  uint32_t Profs = 0, AdminSource = 0, Ana = 0, PaulSource = 0;
};

TEST_F(Import, NeitherCreatingNorUpdatingCreatesTheGroupsOfKnownMembersOnly) {
  const TypeCompteursImport c = Importer(false, false);
  // "Profs" is created because one of its members, Paul, is known here by login, even though Ana
  // is not.
  EXPECT_EQ(c.GroupesCrees, 1u);
  // The three counters are unsigned, so a zero sum of such small values means that each is zero.
  EXPECT_EQ(c.GroupesModifies + c.UtilisateursCrees + c.UtilisateursModifies, 0u);
  const uint32_t profs = B.Base->FXiGroupeUtilisateurs->NumeroDeNom("Profs");
  // Without this check, 0 would mean that the group created was not found by its name.
  ASSERT_NE(profs, 0u);
  EXPECT_EQ(B.Base->FXiUtilisateur->NumeroDeLoginEnClair("ANA"), 0u);
  EXPECT_EQ(GroupeDe(Paul), 0u);  // the user's key was not mapped: no assignment
}

TEST_F(Import, CreatingAddsUsersButNeverASecondUniqueKind) {
  const uint32_t avant = B.Base->FXiUtilisateur->NombreArticles();
  const TypeCompteursImport c = Importer(true, false);
  EXPECT_EQ(c.UtilisateursCrees, 1u);  // "Ana" only: the other supervisor and guest are refused
  EXPECT_EQ(B.Base->FXiUtilisateur->NombreArticles(), avant + 1);
  EXPECT_EQ(B.Base->FXiUtilisateur->NumeroDeLoginEnClair("ADM"), 0u);
  EXPECT_EQ(B.Base->FXiUtilisateur->NumeroDeLoginEnClair("INV2"), 0u);
  const uint32_t ana = B.Base->FXiUtilisateur->NumeroDeLoginEnClair("ANA");
  // Ana's assignment is carried over to the local profile and to the new local group, whose
  // numbers need not be those of the source.
  EXPECT_EQ(GroupeDe(ana), B.Base->FXiGroupeUtilisateurs->NumeroDeNom("Profs"));
  EXPECT_EQ(GroupeDe(Paul), 0u);  // found, not updated: not mapped
  EXPECT_EQ(c.GroupesCrees, 1u);  // "Administration" exists here
}

TEST_F(Import, UpdatingKeepsTheSupervisorTheAdministrationGroupAndTheUniqueKinds) {
  // "Zoe" here would take the guest's kind from the other base's "Zoe".
  S.Utilisateur("Zoe G.", "ZOE", GU_Invite);
  uint32_t affectation = 0;
  // Gives Paul a local assignment before the import, so the test can tell a move from an addition.
  Affectations()->Creer(MonoProfil, Paul, Modification, affectation);
  const TypeCompteursImport c = Importer(false, true);
  EXPECT_EQ(c.UtilisateursModifies, 1u);  // "Paul" only
  EXPECT_EQ(B.Base->FXiUtilisateur->Get(Paul).NomUtilisateur, "Paul L.");
  // The source has a user with login "SPR" under another name, and updating must leave the local
  // supervisor's name alone.
  EXPECT_EQ(B.Base->FXiUtilisateur->Get(Superviseur).NomUtilisateur, NomSuperviseur);
  // Both the kind and the name are checked: the refused change of kind must not leave Zoe half
  // updated with the name "Zoe G.".
  EXPECT_EQ(B.Base->FXiUtilisateur->Get(Zoe).GenreUtilisateur, GU_Standard);
  EXPECT_EQ(B.Base->FXiUtilisateur->Get(Zoe).NomUtilisateur, "Zoe");
  EXPECT_EQ(c.GroupesModifies, 0u);  // the Administration group is never overwritten
  EXPECT_EQ(c.GroupesCrees, 1u);     // "Profs", whose member "Paul" is known
  EXPECT_EQ(GroupeDe(Paul), B.Base->FXiGroupeUtilisateurs->NumeroDeNom("Profs"));  // moved, not added
  // The list still holds the one assignment number created above, so its group was changed in
  // place.
  EXPECT_EQ(B.Base->FXiAffectationUtilisateur->NumerosArticlesDUtilisateurNumero(Paul), TCardinalDynArray{affectation});
}

TEST(ServicesBaseUtilisateurs, AnImportWithoutStreamOrUsersBaseManagerIsRefused) {
  TBaseUtilisateursEssai b;
  IPtr<IServiceImportBaseUtilisateurs> service = b.Service<IServiceImportBaseUtilisateurs>();
  // Non-zero values show that the service itself resets its outputs, even when it refuses the
  // import.
  uint32_t gc = 7, gm = 7, uc = 7, um = 7;
  EXPECT_NE(Refus([&] { service->RecupererDonnees(nullptr, true, true, gc, gm, uc, um); }), "");
  EXPECT_EQ(gc + gm + uc + um, 0u);
  TFluxSerialisable flux;
  // The stream is now given, but this test sets up no users base manager, so the call is still
  // refused.
  EXPECT_NE(Refus([&] { service->RecupererDonnees(&flux, true, true, gc, gm, uc, um); }), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
