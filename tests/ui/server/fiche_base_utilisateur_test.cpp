// The users administration dialog over a real users base (its services on its local list), scripted
// through the view-models of its displays: group creation, names refused, the kind switch with its
// confirmation, the automatic-disconnection delay, users created in the list (login rules, passwords),
// moves in and out of "Administration", a non-supervisor's refusals, group deletion with its users in
// one transaction, and the forms grabbed offscreen.
#include "ui/server/fiche_base_utilisateur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/interlocuteurs.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "serveur/composant_serveur.h"
#include "serveur/utilisateurs_serveur.h"
#include "ui/server/support/administration_utilisateurs_essai.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"
#include "users/diffusion_base_utilisateurs.h"

#include <QApplication>
#include <QPixmap>

namespace nv::test {
namespace NV_FICHIER {

using enum TypeGenreAutorisation;

class AdminUtilisateurs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(U.Valide);
    Admin = Creer<TAdminEssai>();
    Reference = IPtr<IAdministrationBaseUtilisateur>(Admin);
    TXiProfilServeur& profils = *U.Gestion->GetBaseXiUTI()->FXiProfilServeur;
    Admin->Profil = profils.Get(profils.NumeroMonoProfil()).Nom;
    TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationBaseUtilisateur::IID, Reference.get());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationBaseUtilisateur::IID);
  }

  std::unique_ptr<TVueBaseUtilisateur> Vue(
      TVueBaseUtilisateur::TypeAffichage A = TVueBaseUtilisateur::TypeAffichage::Groupes) {
    auto vue = std::make_unique<TVueBaseUtilisateur>(
        A, Etat,
        [this](const std::string& AQuestion) {
          Questions.push_back(AQuestion);
          return Reponse;
        },
        [this] { ++Bips; });
    vue->Initialiser();
    return vue;
  }
  // The line of a group ("G name") or user ("U LOGIN") in the tree; 0 when absent.
  static uint32_t Ligne(TVueBaseUtilisateur& V, const std::string& ATexte) {
    for (uint32_t l = 1; l <= V.NbLignes(); ++l) {
      TypeAffichageBaseUtilisateur a;
      V.Infos().ExisteAffichageDeLigneNumero(l, a);
      const std::string t = a.Article.TableBaseUtilisateur == tbuGroupeUtilisateurs
                                ? "G " + a.Article.GroupeUtilisateurs.Nom
                                : "U " + LoginCrypteVersChaine(a.Article.Utilisateur.LoginUtilisateur);
      if (t == ATexte) return l;
    }
    return 0;
  }
  TypeGroupeUtilisateurs Groupe(const std::string& ANom) {
    TXiGroupeUtilisateurs& t = *U.Gestion->GetBaseXiUTI()->FXiGroupeUtilisateurs;
    return t.Get(t.NumeroDeNom(ANom));
  }
  bool GroupeExiste(const std::string& ANom) {
    return U.Gestion->GetBaseXiUTI()->FXiGroupeUtilisateurs->NumeroDeNom(ANom) != 0;
  }
  TypeOctetsDroits DroitsParDefaut(TypeGenreAutorisation AGenre) {
    TypeOctetsDroits d{};
    Admin->DroitsParDefaut(AGenre, d);
    return d;
  }
  // A group made through the dialog, selected.
  void CreerGroupe(TVueBaseUtilisateur& V, const std::string& ANom) {
    ASSERT_EQ(V.SaisirNomGroupe(true, ANom), TypeSaisieUtilisateur::Acceptee);
    ASSERT_NE(Ligne(V, "G " + ANom), 0u);
    V.SelectionnerLigne(Ligne(V, "G " + ANom));
  }
  // A user created in the users list of the selected group.
  TypeSaisieUtilisateur CreerUtilisateur(TVueBaseUtilisateur& V, const std::string& ALogin, const std::string& ANom) {
    TVueAdminUtilisateurs liste(
        V.Infos(), [&] { V.Actualiser(); }, nullptr, [this] { ++Bips; });
    liste.SetGroupeUtilisateur(V.GroupeCourant());
    if (!liste.CommencerCreation()) return TypeSaisieUtilisateur::Echec;
    const TypeSaisieUtilisateur login = liste.SaisirLoginCreation(ALogin);
    if (login != TypeSaisieUtilisateur::Acceptee) return login;
    return liste.SaisirNomCreation(ANom);
  }

  TUtilisateursServeurEssai U;
  TDialoguesEspionEnregistres D;
  TAdminEssai* Admin = nullptr;
  IPtr<IAdministrationBaseUtilisateur> Reference;
  TEtatAdministration Etat;
  std::vector<std::string> Questions;
  bool Reponse = true;
  int Bips = 0;
};

TEST_F(AdminUtilisateurs, GroupCreationNamesAndKindSwitch) {
  auto v = Vue();
  CreerGroupe(*v, "Professeurs");
  const TypeGroupeUtilisateurs g = Groupe("Professeurs");
  EXPECT_EQ(g.Autorisations, GA_Modif);
  const TypeOctetsDroits modif = DroitsParDefaut(GA_Modif);
  EXPECT_EQ(g.Droits, TypeDroitsGroupe(modif.begin(), modif.end()));
  EXPECT_EQ(v->TexteCellule(Ligne(*v, "G Professeurs"), 1), "MODIF");

  struct Cas {
    bool Creation;
    std::string Nom;
    TypeSaisieUtilisateur Resultat;
    std::string Message;
  };
  const Cas cas[] = {
      {true, "  Professeurs ", TypeSaisieUtilisateur::Refusee, "Groupe existant"},
      {true, "   ", TypeSaisieUtilisateur::Refusee, "Le nom doit comporter au moins un caractère !"},
      {false, "Professeurs", TypeSaisieUtilisateur::Acceptee, ""},  // the same name changes nothing
  };
  for (const Cas& c : cas) {
    D->Messages.clear();
    v->SelectionnerLigne(Ligne(*v, "G Professeurs"));
    EXPECT_EQ(v->SaisirNomGroupe(c.Creation, c.Nom), c.Resultat) << c.Nom;
    EXPECT_EQ(D->Messages, c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
  }

  // MODIF to CONSULT and back, each after the confirmation; the rights follow the kind.
  v->SelectionnerLigne(Ligne(*v, "G Professeurs"));
  Reponse = false;
  v->CliquerType();
  EXPECT_EQ(Groupe("Professeurs").Autorisations, GA_Modif);
  Reponse = true;
  v->CliquerType();
  EXPECT_EQ(Questions.back(), "Confirmez-vous cette modification");
  EXPECT_EQ(Groupe("Professeurs").Autorisations, GA_Consult);
  const TypeOctetsDroits consult = DroitsParDefaut(GA_Consult);
  EXPECT_EQ(Groupe("Professeurs").Droits, TypeDroitsGroupe(consult.begin(), consult.end()));
  v->SelectionnerLigne(Ligne(*v, "G Professeurs"));
  v->CliquerType();
  EXPECT_EQ(Groupe("Professeurs").Autorisations, GA_Modif);
  EXPECT_EQ(Groupe("Professeurs").Droits, TypeDroitsGroupe(modif.begin(), modif.end()));

  // The group "Administration" (ADMIN) never switches.
  const size_t questions = Questions.size();
  v->SelectionnerLigne(Ligne(*v, "G Administration"));
  ASSERT_NE(Ligne(*v, "G Administration"), 0u);
  v->CliquerType();
  EXPECT_EQ(Questions.size(), questions);
  EXPECT_EQ(Groupe("Administration").Autorisations, GA_Admin);
  // And is never renamed.
  D->Messages.clear();
  EXPECT_EQ(v->SaisirNomGroupe(false, "Autre"), TypeSaisieUtilisateur::Echec);
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgGroupeAdministration});
}

TEST_F(AdminUtilisateurs, DisconnectionDelayInMinutes) {
  auto v = Vue();
  CreerGroupe(*v, "Vie scolaire");
  EXPECT_TRUE(v->EtatDeconnexion().Actif);
  if (!v->EtatDeconnexion().Coche) v->CliquerDeconnexion();
  ASSERT_TRUE(Groupe("Vie scolaire").DeconnexionAuto);
  const uint32_t avant = Groupe("Vie scolaire").DelaiDeconnexion;
  struct Cas {
    std::string Saisie;
    uint32_t Secondes;
  };
  for (const Cas& c : {Cas{"0", avant}, Cas{"abc", avant}, Cas{"5", 300}, Cas{" 12 ", 720}, Cas{"0", 720}}) {
    v->SaisirDelai(c.Saisie);
    EXPECT_EQ(Groupe("Vie scolaire").DelaiDeconnexion, c.Secondes) << c.Saisie;
  }
  EXPECT_EQ(v->EtatDeconnexion().Valeur, "12");
  v->CliquerDeconnexion();
  EXPECT_FALSE(Groupe("Vie scolaire").DeconnexionAuto);
  EXPECT_FALSE(v->EtatDeconnexion().ValeurActive);
}

TEST_F(AdminUtilisateurs, UsersCreatedInTheListFollowTheLoginAndPasswordRules) {
  auto v = Vue(TVueBaseUtilisateur::TypeAffichage::Utilisateurs);
  CreerGroupe(*v, "Profs");
  struct Cas {
    std::string Login;
    std::string Nom;
    TypeSaisieUtilisateur Resultat;
    std::string Message;
  };
  const Cas cas[] = {
      {"a", "Un", TypeSaisieUtilisateur::Refusee, MsgCodeTropCourt},
      {" a b ", "Alain Bernard", TypeSaisieUtilisateur::Acceptee, ""},
      {"Ab", "Autre", TypeSaisieUtilisateur::Refusee, MsgUtilisateurExistant},
      {"spr", "X", TypeSaisieUtilisateur::Refusee, MsgUtilisateurExistant},
      {"cd", " Alain Bernard ", TypeSaisieUtilisateur::Refusee, MsgUtilisateurMemeNom},
  };
  for (const Cas& c : cas) {
    D->Messages.clear();
    v->SelectionnerLigne(Ligne(*v, "G Profs"));
    EXPECT_EQ(CreerUtilisateur(*v, c.Login, c.Nom), c.Resultat) << c.Login;
    EXPECT_EQ(D->Messages, c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message});
  }
  ASSERT_NE(U.NumeroDeLogin("AB"), 0u);
  EXPECT_EQ(U.Utilisateurs().Get(U.NumeroDeLogin("AB")).NomUtilisateur, "Alain Bernard");
  EXPECT_FALSE(U.Utilisateurs().Get(U.NumeroDeLogin("AB")).AdminPotentiel);
  ASSERT_NE(Ligne(*v, "U AB"), 0u);

  // Passwords: the mask never tells the length; an empty entry keeps; 7 refused; 8 stored upper-cased.
  v->SelectionnerLigne(Ligne(*v, "G Profs"));
  TVueAdminUtilisateurs liste(
      v->Infos(), [&] { v->Actualiser(); }, nullptr, nullptr);
  liste.SetGroupeUtilisateur(v->GroupeCourant());
  ASSERT_EQ(liste.NbLignes(), 1u);
  EXPECT_EQ(liste.TexteCellule(1, 2), "");
  D->Messages.clear();
  EXPECT_EQ(liste.ModifierMotDePasse(1, "abcdefg"), TypeSaisieUtilisateur::Refusee);
  EXPECT_EQ(D->Messages, std::vector<std::string>{"Le mot de passe doit comporter au moins 8 caractères !"});
  EXPECT_EQ(U.MotDePasse("AB"), "");
  EXPECT_EQ(liste.ModifierMotDePasse(1, "abcdefgh"), TypeSaisieUtilisateur::Acceptee);
  EXPECT_EQ(U.MotDePasse("AB"), "ABCDEFGH");
  EXPECT_EQ(liste.TexteCellule(1, 2), MasqueMotDePasse);
  EXPECT_EQ(liste.ModifierMotDePasse(1, ""), TypeSaisieUtilisateur::Acceptee);
  EXPECT_EQ(U.MotDePasse("AB"), "ABCDEFGH");
  EXPECT_EQ(liste.ModifierMotDePasse(1, "abcdefghijk"), TypeSaisieUtilisateur::Acceptee);
  EXPECT_EQ(liste.TexteCellule(1, 2), MasqueMotDePasse);  // the same mask for 8 and 11 characters
}

TEST_F(AdminUtilisateurs, MovesInAndOutOfAdministration) {
  auto v = Vue();
  CreerGroupe(*v, "Profs");
  ASSERT_EQ(CreerUtilisateur(*v, "dupont", "Dupont"), TypeSaisieUtilisateur::Acceptee);
  const uint32_t dupont = U.NumeroDeLogin("DUPONT");
  v->SelectionnerLigne(Ligne(*v, "U DUPONT"));
  ASSERT_TRUE(v->IlYaUnUtilisateurCourant());
  // Dropped on its own group: nothing.
  v->Deplacer(Ligne(*v, "G Profs"));
  EXPECT_EQ(v->GroupeCourant().Article.GroupeUtilisateurs.Nom, "Profs");
  // Into "Administration": a potential administrator.
  v->Deplacer(Ligne(*v, "G Administration"));
  EXPECT_TRUE(U.Utilisateurs().Get(dupont).AdminPotentiel);
  EXPECT_EQ(v->GroupeCourant().Article.GroupeUtilisateurs.Nom, "Administration");
  // Out again: no longer one.
  v->SelectionnerLigne(Ligne(*v, "U DUPONT"));
  v->Deplacer(Ligne(*v, "G Profs"));
  EXPECT_FALSE(U.Utilisateurs().Get(dupont).AdminPotentiel);
  EXPECT_EQ(v->GroupeCourant().Article.GroupeUtilisateurs.Nom, "Profs");
  // The supervisor never moves.
  D->Messages.clear();
  v->SelectionnerLigne(Ligne(*v, "U SPR"));
  v->Deplacer(Ligne(*v, "G Profs"));
  EXPECT_EQ(D->Messages, std::vector<std::string>{MsgUtilisateurSPRParDefaut});
}

TEST_F(AdminUtilisateurs, NonSupervisorRefusals) {
  auto v = Vue();
  CreerGroupe(*v, "Profs");
  ASSERT_EQ(CreerUtilisateur(*v, "dupont", "Dupont"), TypeSaisieUtilisateur::Acceptee);
  Admin->SPR = false;
  auto w = Vue();
  struct Cas {
    std::string Ligne;
    std::function<void(TVueBaseUtilisateur&)> Action;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"G Profs", [](TVueBaseUtilisateur& V) { V.SaisirNomGroupe(false, "Enseignants"); }, MsgGroupeAvecUtilisateurs},
      {"G Profs", [](TVueBaseUtilisateur& V) { V.CliquerType(); }, MsgGroupeAvecUtilisateurs},
      {"G Profs", [](TVueBaseUtilisateur& V) { V.SupprimerLigneCourante(); },
       "Des utilisateurs sont affectés dans le groupe 'Profs'.\nVous devez les réaffecter ou les supprimer."},
      {"U DUPONT", [](TVueBaseUtilisateur& V) { V.SupprimerLigneCourante(); }, MsgSuppressionInterdite},
      {"U DUPONT", [this](TVueBaseUtilisateur& V) { V.Deplacer(Ligne(V, "G Administration")); },
       MsgGroupeAdministration},
      {"U SPR", [this](TVueBaseUtilisateur& V) { V.Deplacer(Ligne(V, "G Profs")); }, MsgUtilisateurSPRParDefaut},
  };
  for (const Cas& c : cas) {
    D->Messages.clear();
    w->SelectionnerLigne(Ligne(*w, c.Ligne));
    c.Action(*w);
    EXPECT_EQ(D->Messages, std::vector<std::string>{c.Message}) << c.Ligne;
  }
  EXPECT_TRUE(GroupeExiste("Profs"));
  EXPECT_EQ(Groupe("Profs").Autorisations, GA_Modif);
  EXPECT_NE(U.NumeroDeLogin("DUPONT"), 0u);
  EXPECT_FALSE(U.Utilisateurs().Get(U.NumeroDeLogin("DUPONT")).AdminPotentiel);
  // A password locked is the supervisor operator's.
  w->SelectionnerLigne(Ligne(*w, "G Profs"));
  TVueAdminUtilisateurs liste(
      w->Infos(), [&] { w->Actualiser(); }, nullptr, nullptr);
  liste.SetGroupeUtilisateur(w->GroupeCourant());
  D->Messages.clear();
  EXPECT_FALSE(liste.EditionMotDePassePossible(1));
  EXPECT_EQ(D->Messages,
            std::vector<std::string>{std::string(MsgSeulLeSPR) + " " + MsgMotDePasseUtilisateurVerrouille});
}

TEST_F(AdminUtilisateurs, GroupDeletedWithItsUsersAtOnce) {
  auto v = Vue();
  CreerGroupe(*v, "Profs");
  ASSERT_EQ(CreerUtilisateur(*v, "dupont", "Dupont"), TypeSaisieUtilisateur::Acceptee);
  v->SelectionnerLigne(Ligne(*v, "G Profs"));
  ASSERT_EQ(CreerUtilisateur(*v, "martin", "Martin"), TypeSaisieUtilisateur::Acceptee);
  CreerGroupe(*v, "Vide");

  // A refused question keeps everything.
  Reponse = false;
  v->SelectionnerLigne(Ligne(*v, "G Profs"));
  v->SupprimerLigneCourante();
  EXPECT_EQ(Questions.back(),
            "Voulez-vous vraiment supprimer le groupe 'Profs et les utilisateurs affectés à ce groupe'?");
  EXPECT_TRUE(GroupeExiste("Profs"));

  Reponse = true;
  v->SelectionnerLigne(Ligne(*v, "G Vide"));
  v->SupprimerLigneCourante();
  EXPECT_EQ(Questions.back(), "Voulez-vous vraiment supprimer le groupe 'Vide'?");
  EXPECT_FALSE(GroupeExiste("Vide"));
  EXPECT_EQ(Ligne(*v, "G Vide"), 0u);

  v->SelectionnerLigne(Ligne(*v, "G Profs"));
  v->SupprimerLigneCourante();
  EXPECT_FALSE(GroupeExiste("Profs"));
  EXPECT_EQ(U.NumeroDeLogin("DUPONT"), 0u);
  EXPECT_EQ(U.NumeroDeLogin("MARTIN"), 0u);
  EXPECT_EQ(Ligne(*v, "U DUPONT"), 0u);
  EXPECT_NE(Ligne(*v, "G Administration"), 0u);
}

TEST_F(AdminUtilisateurs, ReadOnlyAdministration) {
  Admin->EnModification = false;
  auto v = Vue();
  EXPECT_TRUE(v->LectureSeule());
  EXPECT_EQ(v->SaisirNomGroupe(true, "Nouveau groupe"), TypeSaisieUtilisateur::Echec);
  EXPECT_FALSE(GroupeExiste("Nouveau groupe"));
  v->SelectionnerLigne(Ligne(*v, "G Administration"));
  TVueAdminUtilisateurs liste(v->Infos(), nullptr, nullptr, nullptr);
  liste.SetGroupeUtilisateur(v->GroupeCourant());
  EXPECT_TRUE(liste.LectureSeule());
  EXPECT_FALSE(liste.CommencerCreation());
}

TEST_F(AdminUtilisateurs, MissingInterfaceOrProfileLeavesThePageEmpty) {
  Admin->Profil = "Inconnu";
  TVueBaseUtilisateur vue(TVueBaseUtilisateur::TypeAffichage::Groupes, Etat, nullptr, nullptr);
  EXPECT_THROW(
      {
        try {
          vue.Initialiser();
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), MsgPasDeProfilServeur);
          throw;
        }
      },
      std::exception);
  TFicheBaseUtilisateur fiche(Etat, nullptr);
  EXPECT_EQ(fiche.Frame(0), nullptr);
  EXPECT_EQ(fiche.ControleOnglets->count(), 2);
}

TEST_F(AdminUtilisateurs, FormsGrabbed) {
  {
    auto v = Vue();
    CreerGroupe(*v, "Professeurs");
    ASSERT_EQ(CreerUtilisateur(*v, "dupont", "Jean Dupont"), TypeSaisieUtilisateur::Acceptee);
  }
  TFicheBaseUtilisateur fiche(Etat, [](const std::string&) { return false; });
  ASSERT_NE(fiche.Frame(0), nullptr);
  ASSERT_NE(fiche.Frame(1), nullptr);
  fiche.show();
  TFrameBaseUtilisateur& groupes = *fiche.Frame(0);
  groupes.Vue().SelectionnerLigne(Ligne(groupes.Vue(), "G Professeurs"));
  groupes.Actualiser();
  QApplication::processEvents();
  EXPECT_TRUE(fiche.grab().save("/tmp/admin_utilisateurs_groupes.png"));
  EXPECT_EQ(groupes.CBDeconnexionAutomatique->accessibleName(), groupes.LabelDebutDeconnexionAutomatique->text());
  EXPECT_EQ(groupes.LabelDebutDeconnexionAutomatique->text().toStdString(),
            "Déconnecter les utilisateurs de ce groupe en cas d'inactivité supérieure à");
  EXPECT_EQ(groupes.LabelFinDeconnexionAutomatique->text().toStdString(), "mn.");
  EXPECT_EQ(groupes.PanelTitreAutorisations->text().toStdString(), " Professeurs - MODIF - Autorisations");

  fiche.ControleOnglets->setCurrentIndex(1);
  TFrameBaseUtilisateur& utilisateurs = *fiche.Frame(1);
  utilisateurs.Vue().SelectionnerLigne(Ligne(utilisateurs.Vue(), "G Professeurs"));
  utilisateurs.Actualiser();
  QApplication::processEvents();
  EXPECT_TRUE(fiche.grab().save("/tmp/admin_utilisateurs_utilisateurs.png"));
  ASSERT_NE(utilisateurs.FFrameAdminUtilisateurs, nullptr);
  EXPECT_EQ(utilisateurs.FFrameAdminUtilisateurs->ListeUtilisateurs->rowCount(), 2);  // a user, the creation line
  EXPECT_EQ(utilisateurs.FFrameAdminUtilisateurs->ListeUtilisateurs->item(0, 0)->text().toStdString(), "DUPONT");
  fiche.hide();
}

// Over 127.0.0.1 with the server component in process: a user created in the dialog reaches the
// logged-in client as the users-base order, and is in the ".profils" file opened again.
class AdminUtilisateursServeur : public AdminUtilisateurs {
 protected:
  void SetUp() override {
    AdminUtilisateurs::SetUp();
    TypeMotDePasseCrypte m;
    ChaineVersMotDePasseCrypte(m, "MAITRE12");
    ASSERT_TRUE(ModifierMotDePasseUtilisateur(U.NumeroDeLogin("SPR"), m, true));
    Serveur.reset(Creer<TNvServeurDonnees>(Utilisateurs));
    Serveur->Tcp().FPortLocal = "0";
    Serveur->Tcp().FAdresseLocal = "127.0.0.1";
    Serveur->Tcp().FDelaiArretImminentMs = 0;
    Serveur->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Ecoute = std::make_unique<TEcouteTcpQt>(Serveur->Tcp());
    ASSERT_TRUE(Serveur->Activer());
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(Serveur.get())));
  }
  void TearDown() override {
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    if (Serveur) Serveur->Desactiver();
    Ecoute.reset();
    Serveur.reset();
    AdminUtilisateurs::TearDown();
  }

  TUtilisateursDeTable Utilisateurs{U.Gestion->GetBaseXiUTI()->TableUtilisateurs()};
  UniqueObjet<TNvServeurDonnees> Serveur;
  std::unique_ptr<TEcouteTcpQt> Ecoute;
};

TEST_F(AdminUtilisateursServeur, UserCreatedInTheDialogReachesTheClientAndTheFile) {
  TNvClientServeur client;
  std::string erreur;
  ASSERT_TRUE(client.Connecter("127.0.0.1", Serveur->Tcp().GetPortNum(), erreur)) << erreur;
  ASSERT_EQ(client.Identifier("SPR", "MAITRE12"), LoginOk);
  ASSERT_EQ(client.Authentifier(), LoginOk);
  ASSERT_EQ(client.Loguer(DemandeModif).Resultat, LoginOk);
  {
    TDiffusionModificationsBaseUtilisateurs diffusion;
    auto v = Vue(TVueBaseUtilisateur::TypeAffichage::Utilisateurs);
    CreerGroupe(*v, "Professeurs");
    ASSERT_EQ(CreerUtilisateur(*v, " le roy ", "Leroy"), TypeSaisieUtilisateur::Acceptee);
    // The orders of the group, the user and its assignment, in the order of the changes.
    std::vector<std::string> ordres;
    for (int i = 0; i < 3; ++i) {
      TypeOrdreServeur o;
      ASSERT_TRUE(client.AttendreOrdre(CM_ENVOYER_OrdreReseau, o));
      TypeOrdreReseauLu lu;
      ASSERT_TRUE(LireOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu));
      ordres.push_back(lu.Nom);
    }
    EXPECT_NE(std::find(ordres.begin(), ordres.end(), "TOrdreModificationUtilisateur"), ordres.end());
  }
  // The users file, as written, opened again by another manager (a copy: the server keeps the file
  // open) holds the user in its group.
  const std::string copie = U.Dossier / "Relue.profils";
  ASSERT_TRUE(std::filesystem::copy_file(U.Fichier(), copie));
  IPtr<TGestionBaseUtilisateurs> relue(
      Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), copie));
  relue->InstancierBases();
  ASSERT_TRUE(relue->OuvrirBase(false));
  TBaseXiUtilisateurs& base = *relue->GetBaseXiUTI();
  const uint32_t leroy = base.FXiUtilisateur->NumeroDeLoginEnClair("LEROY");
  ASSERT_NE(leroy, 0u);
  EXPECT_EQ(base.FXiUtilisateur->Get(leroy).NomUtilisateur, "Leroy");
  TypeGroupeUtilisateurs groupe;
  ASSERT_NE(base.FXiAffectationUtilisateur->GroupeDeLUtilisateurPourLeProfil(
                leroy, base.FXiProfilServeur->NumeroMonoProfil(), groupe),
            0u);
  EXPECT_EQ(groupe.Nom, "Professeurs");
  relue->LibererBases();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
