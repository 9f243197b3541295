// The users-profiles file: a new file byte for byte against a file laid out by hand, reopened and
// rewritten equal; the refusals of the reading; the rewrite after each committed change and never
// inside a transaction; the in-memory data of the profiles; files of the older format; the server's
// start on its file and the supervisor's first password.
#include "users/fichier_profils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "app/gestion_utilisateur_connecte.h"
#include "core/binary_formatter.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/textes_erreurs.h"
#include "kernel/identifiants_cryptes.h"
#include "users/bases_utilisateurs.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/objets_serveur_programme.h"

namespace nv {
namespace NV_FICHIER {

using test::Compte;
using test::Entier;

std::string Octet(uint8_t AValeur) { return std::string(1, static_cast<char>(AValeur)); }
std::string Chaine(const std::string& ATexte) { return Compte(ATexte); }
std::string Article(const std::string& AContenu) { return "ArTi" + AContenu; }

// The 276-byte header and the 4-byte base header of a users file.
std::string Entete(const std::string& AProduit, uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                   uint32_t ASousRelease, uint16_t ASignature = 341) {
  std::string r;
  r += Octet(ASignature & 0xFF) + Octet(ASignature >> 8);
  r += Octet(1) + Octet(0);
  r += Octet(static_cast<uint8_t>(AProduit.size())) + AProduit + std::string(255 - AProduit.size(), '\0');
  r += Entier(static_cast<int32_t>(AVersion)) + Entier(static_cast<int32_t>(ASousVersion)) +
       Entier(static_cast<int32_t>(ARelease)) + Entier(static_cast<int32_t>(ASousRelease));
  return r;
}

std::string Bloc(const std::string& ANom, const std::string& AClasse, int32_t ACompteur,
                 const std::vector<std::string>& AArticles) {
  std::string contenu = Entier(ACompteur) + Entier(static_cast<int32_t>(AArticles.size()));
  for (const std::string& a : AArticles) contenu += Article(a);
  return Chaine("DATA") + Chaine(ANom) + Chaine(AClasse) + Compte(contenu);
}

std::string Profil(uint32_t AIdent, const std::string& ANom, const std::string& APort, uint32_t AAdresse = 0) {
  std::string r = Entier(static_cast<int32_t>(AIdent)) + Chaine(ANom) + Chaine(APort) + Chaine("") + Chaine("") +
                  Entier(static_cast<int32_t>(AAdresse));
  for (int i = 0; i < 20; ++i) r += Entier(0);
  return r + Octet(0) + Octet(0);
}

std::string Utilisateur(uint32_t AIdent, TypeGenreUtilisateur AGenre, const std::string& ANom,
                        const std::string& ALoginHexa, const std::string& AMotDePasseHexa, bool AMDPModifiable = false,
                        bool AAdminPotentiel = false) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(AGenre) + Chaine(ANom) + Chaine(ALoginHexa) +
         Chaine(AMotDePasseHexa) + Octet(AMDPModifiable) + Octet(AAdminPotentiel) + Chaine("") + Chaine("");
}

std::string Groupe(uint32_t AIdent, const std::string& ANom, TypeGenreAutorisation AGenre,
                   const std::vector<uint8_t>& ADroits, bool ADeconnexion, uint32_t ADelai) {
  return Entier(static_cast<int32_t>(AIdent)) + Chaine(ANom) + Entier(static_cast<int32_t>(AGenre)) +
         Compte(std::string(ADroits.begin(), ADroits.end())) + Octet(ADeconnexion) +
         Entier(static_cast<int32_t>(ADelai));
}

std::string Affectation(uint32_t AIdent, uint32_t AProfil, uint32_t AUtilisateur, uint32_t AGroupe) {
  return Entier(static_cast<int32_t>(AIdent)) + Entier(static_cast<int32_t>(AProfil)) +
         Entier(static_cast<int32_t>(AUtilisateur)) + Entier(static_cast<int32_t>(AGroupe));
}

// A whole users file of the current format around the blocks given (an empty text: no block).
std::string Fichier(const std::string& AEntete, const std::string& AProfils, const std::string& AUtilisateurs,
                    const std::string& AGroupes, const std::string& AAffectations) {
  int32_t blocs = 0;
  for (const std::string* b : {&AProfils, &AUtilisateurs, &AGroupes, &AAffectations}) blocs += !b->empty();
  return AEntete + Entier(blocs) + Chaine("PARAM") + Entier(0) + AProfils + AUtilisateurs + AGroupes + AAffectations;
}

std::vector<uint8_t> Droits(uint8_t AGraine) {
  std::vector<uint8_t> d(72);
  for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<uint8_t>(AGraine + i);
  return d;
}

class FichierProfils : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FPrefixe = 0x10203040;
    FChiffrementPrecedent = InstallerChiffrementReel([this] { return FPrefixe++; });
    InstallerTablesUtilisateurs();
    FAfficheurPrecedent =
        DefinirAfficheurMessageInformation([this](const std::string& ATexte) { FMessages.push_back(ATexte); });
    FFichier = FDossier / "Base.profils";
  }
  void TearDown() override {
    DefinirAfficheurMessageInformation(std::move(FAfficheurPrecedent));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }

  IPtr<TGestionBaseUtilisateurs> Gestionnaire(const std::string& ANom) {
    IPtr<TGestionBaseUtilisateurs> g(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), ANom));
    g->InstancierBases();
    return g;
  }
  static TBaseXiUtilisateurs& Base(TGestionBaseUtilisateurs& G) { return *G.GetBaseXiUTI(); }
  static TNetBaseUtilisateurs& Net(TGestionBaseUtilisateurs& G) { return *G.GetNetBaseUTI(); }

  template <class T>
  static uint32_t Creer_(TNetXiBaseUtilisateurs* ATable, T& AArticle) {
    uint32_t numero = 0;
    if (IPtr<IErreur> erreur = ATable->CreerArticle(&AArticle, numero)) erreur->DeclencherException();
    return numero;
  }
  // The records of the hand-made fixture, created through the net layer.
  void Remplir(TGestionBaseUtilisateurs& G) {
    TBaseXiUtilisateurs& b = Base(G);
    TypeProfilServeur p;
    b.FXiProfilServeur->InitialiserArticle(p);
    p.Nom = "MonoProfil";
    p.PortTcpEcoute = "49500";
    const uint32_t profil = Creer_(Net(G).FNetProfilServeur, p);
    uint32_t utilisateurs[2];
    const char* noms[2] = {"Superviseur", "Invité"};
    const char* logins[2] = {"SPR", "INV"};
    for (int i = 0; i < 2; ++i) {
      TypeUtilisateur u;
      b.FXiUtilisateur->InitialiserArticle(u);
      u.NomUtilisateur = noms[i];
      u.GenreUtilisateur = i == 0 ? GU_SuperUtilisateur : GU_Invite;
      ChaineVersLoginCrypte(u.LoginUtilisateur, logins[i]);
      ChaineVersMotDePasseCrypte(u.MotDePasse, "");
      u.MDPModifiable = i == 1;
      u.AdminPotentiel = i == 0;
      utilisateurs[i] = Creer_(Net(G).FNetUtilisateur, u);
    }
    uint32_t groupes[3];
    const char* groupesNoms[3] = {"Administration", "Modification", "Consultation"};
    const TypeGenreAutorisation genres[3] = {TypeGenreAutorisation::GA_Admin, TypeGenreAutorisation::GA_Modif,
                                             TypeGenreAutorisation::GA_Consult};
    for (int i = 0; i < 3; ++i) {
      TypeGroupeUtilisateurs g;
      b.FXiGroupeUtilisateurs->InitialiserArticle(g);
      g.Nom = groupesNoms[i];
      g.Autorisations = genres[i];
      g.Droits = Droits(static_cast<uint8_t>(10 * i));
      g.DeconnexionAuto = true;
      g.DelaiDeconnexion = 1800;
      groupes[i] = Creer_(Net(G).FNetGroupeUtilisateurs, g);
    }
    for (int i = 0; i < 2; ++i) {
      TypeAffectationUtilisateur a;
      b.FXiAffectationUtilisateur->InitialiserArticle(a);
      a.NumeroProfilServeur = profil;
      a.NumeroUtilisateur = utilisateurs[i];
      a.NumeroGroupeUtilisateurs = groupes[0];
      Creer_(Net(G).FNetAffectationUtilisateur, a);
    }
  }
  // The file Remplir makes, laid out by hand; the credentials as the table holds them.
  std::string FichierAttendu(TGestionBaseUtilisateurs& G) {
    TXiUtilisateur& u = *Base(G).FXiUtilisateur;
    std::vector<std::string> utilisateurs;
    const char* noms[2] = {"Superviseur", "Invité"};
    for (uint32_t ident = 1; ident <= 2; ++ident) {
      const TypeUtilisateur& r = u.Get(u.IdentEnNumero(ident));
      utilisateurs.push_back(Utilisateur(ident, ident == 1 ? GU_SuperUtilisateur : GU_Invite, noms[ident - 1],
                                         LoginCrypteVersHexa(r.LoginUtilisateur),
                                         MotDePasseCrypteVersHexa(r.MotDePasse), ident == 2, ident == 1));
    }
    return Fichier(Entete("ZYV", 3, 0, 0, 1),
                   Bloc("ProfilServeur", "TNetProfilServeur", 1, {Profil(1, "MonoProfil", "49500")}),
                   Bloc("Utilisateur", "TNetUtilisateur", 2, utilisateurs),
                   Bloc("GroupeUtilisateurs", "TNetGroupeUtilisateurs", 3,
                        {Groupe(1, "Administration", TypeGenreAutorisation::GA_Admin, Droits(0), true, 1800),
                         Groupe(2, "Modification", TypeGenreAutorisation::GA_Modif, Droits(10), true, 1800),
                         Groupe(3, "Consultation", TypeGenreAutorisation::GA_Consult, Droits(20), true, 1800)}),
                   Bloc("AffectationUtilisateur", "TNetAffectationUtilisateur", 2,
                        {Affectation(1, 1, 1, 1), Affectation(2, 1, 2, 1)}));
  }

  test::DossierTemporaire FDossier;
  std::string FFichier;
  uint32_t FPrefixe = 0;
  std::vector<std::string> FMessages;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TAfficheurMessageInformation FAfficheurPrecedent;
};

TEST_F(FichierProfils, FichierNeufOctetPourOctetPuisRelu) {
  std::string attendu;
  {
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(true));
    struct stat etat {};
    ASSERT_EQ(::stat(FFichier.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    Remplir(*g);
    attendu = FichierAttendu(*g);
    // Each change is on disk already.
    EXPECT_EQ(test::Hex(test::LireFichier(FFichier)), test::Hex(attendu));
    g->LibererBases();
  }
  EXPECT_EQ(test::LireFichier(FFichier), attendu);
  auto g = Gestionnaire(FFichier);
  ASSERT_TRUE(g->OuvrirBase(false));
  TBaseXiUtilisateurs& b = Base(*g);
  EXPECT_EQ(b.FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(b.FXiUtilisateur->NombreArticles(), 2u);
  EXPECT_EQ(b.FXiGroupeUtilisateurs->NombreArticles(), 3u);
  EXPECT_EQ(b.FXiAffectationUtilisateur->NombreArticles(), 2u);
  EXPECT_EQ(LoginCrypteVersChaine(b.FXiUtilisateur->Get(b.FXiUtilisateur->IdentEnNumero(1)).LoginUtilisateur), "SPR");
  const TypeGroupeUtilisateurs& modification = b.FXiGroupeUtilisateurs->Get(b.FXiGroupeUtilisateurs->IdentEnNumero(2));
  EXPECT_EQ(modification.Droits, Droits(10));
  EXPECT_TRUE(modification.DeconnexionAuto);
  EXPECT_EQ(modification.DelaiDeconnexion, 1800u);
  Net(*g).EcrireBase();
  EXPECT_EQ(test::LireFichier(FFichier), attendu);
}

TEST_F(FichierProfils, BaseTransmiseParFlux) {
  auto source = Gestionnaire(FFichier);
  ASSERT_TRUE(source->OuvrirBase(true));
  Remplir(*source);
  TMemoryStream flux;
  source->SerialiserVersFlux(&flux, false);
  auto cible = Gestionnaire(FDossier / "cible.profils");
  ASSERT_TRUE(cible->OuvrirBase(true));
  cible->DeserialiserDepuisFlux(&flux, true);
  TBaseXiUtilisateurs& b = Base(*cible);
  EXPECT_EQ(b.FXiUtilisateur->NombreArticles(), 2u);
  EXPECT_EQ(b.FXiGroupeUtilisateurs->NombreArticles(), 3u);
  ASSERT_EQ(b.FXiAffectationUtilisateur->NombreArticles(), 2u);
  const TypeAffectationUtilisateur& a = b.FXiAffectationUtilisateur->Get(2);
  EXPECT_EQ(b.FXiUtilisateur->Get(a.NumeroUtilisateur).NomUtilisateur, "Invité");
  EXPECT_EQ(b.FXiGroupeUtilisateurs->Get(a.NumeroGroupeUtilisateurs).Nom, "Administration");
}

TEST_F(FichierProfils, LecturesRefusees) {
  const std::string profils = Bloc("ProfilServeur", "TNetProfilServeur", 1, {Profil(1, "MonoProfil", "49500")});
  const std::string loginMinuscule(136, 'a');
  const std::string motDePasse(56, '0');
  struct Cas {
    const char* Nom;
    std::string Contenu;
    std::string Cause;
  };
  const std::vector<Cas> cas = {
      {"mauvais nom de produit", Fichier(Entete("ABC", 3, 0, 0, 1), profils, "", "", ""),
       "Fichier profils avec mauvais nom de produit"},
      {"chiffre hexadécimal en minuscule",
       Fichier(Entete("ZYV", 3, 0, 0, 1), profils,
               Bloc("Utilisateur", "TNetUtilisateur", 1,
                    {Utilisateur(1, GU_Standard, "DUPONT", loginMinuscule, motDePasse)}),
               "", ""),
       "Valeur héxadécimale incorrecte"},
      {"version ultérieure", Fichier(Entete("ZYV", 4, 0, 0, 0), profils, "", "", ""),
       "Lecture de base ultérieure impossible"},
      // Any other signature is taken for the older format, which refuses it.
      {"fichier étranger", std::string("n'importe quoi, mais pas un fichier des profils"),
       "Version ProfilServeur inconnue"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    test::EcrireFichier(FFichier, c.Contenu);
    FMessages.clear();
    auto g = Gestionnaire(FFichier);
    EXPECT_FALSE(g->OuvrirBase(true));
    EXPECT_EQ(FMessages.size(), 1u);
    g->LibererBases();
    EXPECT_EQ(test::LireFichier(FFichier), c.Contenu);
    // The cause, as the base reports it.
    auto h = Gestionnaire(FFichier);
    try {
      Net(*h).LireBaseDepuisFichiers(FFichier, {GOF_LectureSeule});
      ADD_FAILURE() << "lu";
    } catch (const std::exception& e) {
      EXPECT_NE(test::TexteException(e).find(c.Cause), std::string::npos) << test::TexteException(e);
    }
  }
}

TEST_F(FichierProfils, AnciennesVersionsAdaptees) {
  // A file of version 2: the rights of its groups are converted; one of version 1: "Bidon" is renamed.
  const std::string groupes =
      Bloc("GroupeUtilisateurs", "TNetGroupeUtilisateurs", 1,
           {Groupe(1, "Modification", TypeGenreAutorisation::GA_Modif, std::vector<uint8_t>(32, 0xFF), false, 900)});
  const std::string profils = Bloc("ProfilServeur", "TNetProfilServeur", 1, {Profil(1, "Bidon", "49500")});
  {
    test::EcrireFichier(FFichier, Fichier(Entete("ZYV", 2, 0, 0, 0), profils, "", groupes, ""));
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(false)) << (FMessages.empty() ? "" : FMessages[0]);
    const TypeGroupeUtilisateurs& groupe = Base(*g).FXiGroupeUtilisateurs->Get(1);
    EXPECT_EQ(groupe.Droits.size(), 72u);
    EXPECT_EQ(Base(*g).FXiProfilServeur->Get(1).Nom, "Bidon");
  }
  {
    test::EcrireFichier(FFichier, Fichier(Entete("ZYV", 1, 0, 0, 0), profils, "", groupes, ""));
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(false));
    EXPECT_EQ(Base(*g).FXiProfilServeur->Get(1).Nom, "MonoProfil");
  }
  {
    // The current version: the rights stay as stored.
    test::EcrireFichier(FFichier, Fichier(Entete("ZYV", 3, 0, 0, 1), profils, "", groupes, ""));
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(false));
    EXPECT_EQ(Base(*g).FXiGroupeUtilisateurs->Get(1).Droits, std::vector<uint8_t>(32, 0xFF));
  }
}

TEST_F(FichierProfils, AffectationDontLeGroupeManque) {
  const std::string contenu =
      Fichier(Entete("ZYV", 3, 0, 0, 1), Bloc("ProfilServeur", "TNetProfilServeur", 1, {Profil(1, "MonoProfil", "1")}),
              Bloc("Utilisateur", "TNetUtilisateur", 1,
                   {Utilisateur(1, GU_Standard, "DUPONT", std::string(136, '0'), std::string(56, '0'))}),
              Bloc("GroupeUtilisateurs", "TNetGroupeUtilisateurs", 0, {}),
              Bloc("AffectationUtilisateur", "TNetAffectationUtilisateur", 1, {Affectation(1, 1, 1, 7)}));
  test::EcrireFichier(FFichier, contenu);
  auto g = Gestionnaire(FFichier);
  g->OuvrirBase(false);
  // The assignment whose group is unknown is not kept with a group.
  TXiAffectationUtilisateur& a = *Base(*g).FXiAffectationUtilisateur;
  for (uint32_t n : a.NumerosArticles()) EXPECT_EQ(a.Get(n).NumeroGroupeUtilisateurs, 0u);
}

TEST_F(FichierProfils, ReecritureApresCommitSeulement) {
  auto g = Gestionnaire(FFichier);
  ASSERT_TRUE(g->OuvrirBase(true));
  const std::string vide = test::LireFichier(FFichier);
  TypeProfilServeur p;
  Base(*g).FXiProfilServeur->InitialiserArticle(p);
  {
    IPtr<ITransactionBase> t = Net(*g).CreerTransaction(false);
    p.Nom = "A";
    p.PortTcpEcoute = "1";
    Creer_(Net(*g).FNetProfilServeur, p);
    p.Nom = "B";
    p.PortTcpEcoute = "2";
    Creer_(Net(*g).FNetProfilServeur, p);
    EXPECT_EQ(test::LireFichier(FFichier), vide);
    t->Rollback();
  }
  EXPECT_EQ(test::LireFichier(FFichier), vide);
  EXPECT_EQ(Base(*g).FXiProfilServeur->NombreArticles(), 0u);
  {
    IPtr<ITransactionBase> t = Net(*g).CreerTransaction(false);
    p.Nom = "C";
    p.PortTcpEcoute = "3";
    Creer_(Net(*g).FNetProfilServeur, p);
    EXPECT_EQ(test::LireFichier(FFichier), vide);
    t->Commit();
  }
  auto relu = Gestionnaire(FDossier / "autre.profils");
  g->LibererBases();
  auto g2 = Gestionnaire(FFichier);
  ASSERT_TRUE(g2->OuvrirBase(false));
  ASSERT_EQ(Base(*g2).FXiProfilServeur->NombreArticles(), 1u);
  EXPECT_EQ(Base(*g2).FXiProfilServeur->Get(1).Nom, "C");
}

// A change through a net table outside any transaction runs in one of its own: when the file cannot
// be rewritten, the change fails and is undone in memory as well.
TEST_F(FichierProfils, ReecritureImpossibleFaitEchouerLeChangement) {
  {
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(true));
    Remplir(*g);
  }
  const std::string avant = test::LireFichier(FFichier);
  auto g = Gestionnaire(FFichier);
  // Opened for reading only: the file cannot be replaced.
  Net(*g).LireBaseDepuisFichiers(FFichier, {GOF_LectureSeule});
  TXiProfilServeur& profils = *Base(*g).FXiProfilServeur;
  TXiAffectationUtilisateur& affectations = *Base(*g).FXiAffectationUtilisateur;
  TNetXiBaseUtilisateurs& net = *Net(*g).FNetProfilServeur;
  ASSERT_FALSE(Net(*g).EnTransaction());
  ASSERT_EQ(profils.NombreArticles(), 1u);
  const uint32_t mono = profils.NumerosArticles().front();
  const TypeProfilServeur initial = profils.Get(mono);
  const TCardinalDynArray affectationsInitiales = affectations.NumerosArticles();
  ASSERT_FALSE(affectationsInitiales.empty());
  struct Cas {
    const char* Nom;
    std::function<IPtr<IErreur>()> Changement;
  };
  const Cas cas[] = {
      {"creation",
       [&] {
         TypeProfilServeur p;
         profils.InitialiserArticle(p);
         p.Nom = "A";
         p.PortTcpEcoute = "1";
         uint32_t numero = 0;
         return net.CreerArticle(&p, numero);
       }},
      {"modification",
       [&] {
         TypeProfilServeur p = initial;
         p.Nom = "Autre";
         return net.ModifierArticle(mono, &p);
       }},
      {"suppression",
       [&] { return Net(*g).FNetAffectationUtilisateur->DetruireArticle(affectationsInitiales.front()); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    bool echec = false;
    try {
      echec = c.Changement() != nullptr;
    } catch (const std::exception&) {
      echec = true;
    }
    EXPECT_TRUE(echec);
    EXPECT_EQ(test::LireFichier(FFichier), avant);
    EXPECT_FALSE(Net(*g).EnTransaction());
    ASSERT_EQ(profils.NombreArticles(), 1u);
    EXPECT_EQ(profils.Get(mono).Nom, initial.Nom);
    EXPECT_EQ(affectations.NumerosArticles(), affectationsInitiales);
  }
}

TEST_F(FichierProfils, DonneesMemoireDesProfils) {
  auto g = Gestionnaire(FFichier);
  ASSERT_TRUE(g->OuvrirBase(true));
  TXiProfilServeur& profils = *Base(*g).FXiProfilServeur;
  for (const char* nom : {"A", "B", "C"}) {
    TypeProfilServeur p;
    profils.InitialiserArticle(p);
    p.Nom = nom;
    p.PortTcpEcoute = std::string("100") + nom;
    const uint32_t numero = Creer_(Net(*g).FNetProfilServeur, p);
    p = profils.Get(numero);
    p.Charge = true;
    p.EnService = nom[0] == 'B';
    p.HeureActivation = 45000.5;
    profils.ModifierArticle(numero, p);
  }
  TMemoryStream flux;
  IPtr<IFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
  Net(*g).SerialiserDonneesMemoire(f.get(), false);
  // Marker, count, then per profile 1 + 2 + 2 Booleans... 4 + 4 + 3 * (4 + 4 + 47 * 4 + 8).
  EXPECT_EQ(flux.Size(), 8 + 3 * (4 + 4 + 47 * 4 + 8));
  const std::string octets(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
  EXPECT_EQ(octets.substr(0, 13), Entier(0x01020304) + Entier(3) + Entier(1) + Octet(1));

  // Read back by a base with the same profiles: the volatile state follows.
  auto copie = Gestionnaire(FDossier / "copie.profils");
  ASSERT_TRUE(copie->OuvrirBase(true));
  for (const char* nom : {"A", "B", "C"}) {
    TypeProfilServeur p;
    Base(*copie).FXiProfilServeur->InitialiserArticle(p);
    p.Nom = nom;
    p.PortTcpEcoute = std::string("100") + nom;
    Creer_(Net(*copie).FNetProfilServeur, p);
  }
  flux.SetPosition(0);
  Net(*copie).DeserialiserDonneesMemoire(f.get());
  const TypeProfilServeur& b = Base(*copie).FXiProfilServeur->Get(2);
  EXPECT_TRUE(b.Charge);
  EXPECT_TRUE(b.EnService);
  EXPECT_EQ(b.HeureActivation, 45000.5);

  // Two profiles only, or another marker: refused, nothing changed.
  auto deux = Gestionnaire(FDossier / "deux.profils");
  ASSERT_TRUE(deux->OuvrirBase(true));
  for (const char* nom : {"A", "B"}) {
    TypeProfilServeur p;
    Base(*deux).FXiProfilServeur->InitialiserArticle(p);
    p.Nom = nom;
    p.PortTcpEcoute = std::string("100") + nom;
    Creer_(Net(*deux).FNetProfilServeur, p);
  }
  flux.SetPosition(0);
  test::AttendreErreur<Exception>([&] { Net(*deux).DeserialiserDonneesMemoire(f.get()); },
                                  "décalage entre nombre d'articles");
  EXPECT_FALSE(Base(*deux).FXiProfilServeur->Get(1).Charge);
  TMemoryStream autre;
  IPtr<IFormatter> fa(Creer<TBinaryFormatter>(nullptr, true, &autre, false));
  fa->WriteLongInt(0x01020305);
  autre.SetPosition(0);
  test::AttendreErreur<Exception>([&] { Net(*deux).DeserialiserDonneesMemoire(fa.get()); }, "décalage");
}

TEST_F(FichierProfils, AncienFormatLuPuisReecritAuFormatCourant) {
  // Four empty blocks of the older format: profiles of layout 5, users 10, groups 10, assignments.
  auto blocVide = [](uint32_t ADisposition, uint32_t AMarque) {
    return Entier(static_cast<int32_t>(ADisposition)) + Entier(0) + Entier(0) + Entier(static_cast<int32_t>(AMarque));
  };
  const std::string ancien = blocVide(5, 555) + blocVide(9, 666) + blocVide(9, 666) + blocVide(1, 555);
  test::EcrireFichier(FFichier, ancien);
  auto g = Gestionnaire(FFichier);
  ASSERT_TRUE(g->OuvrirBase(false));
  TypeProfilServeur p;
  Base(*g).FXiProfilServeur->InitialiserArticle(p);
  p.Nom = "MonoProfil";
  p.PortTcpEcoute = "49500";
  Creer_(Net(*g).FNetProfilServeur, p);
  const std::string ecrit = test::LireFichier(FFichier);
  EXPECT_EQ(ecrit.substr(0, 276), Entete("ZYV", 3, 0, 0, 1));

  // The end marker 556 after the profiles refuses the file, which stays as it was.
  const std::string faux = blocVide(5, 556) + blocVide(9, 666) + blocVide(9, 666) + blocVide(1, 555);
  test::EcrireFichier(FFichier, faux);
  auto h = Gestionnaire(FFichier);
  EXPECT_FALSE(h->OuvrirBase(true));
  EXPECT_EQ(test::LireFichier(FFichier), faux);
}

TEST_F(FichierProfils, DemarrageDuServeurEtPremierMotDePasse) {
  IPtr<TObjetsServeurUtilisateurs> objets(Creer<TObjetsServeurUtilisateurs>());
  // A damaged file stops the start, left as it was.
  test::EcrireFichier(FFichier, "abîmé");
  test::AttendreErreur<Exception>([&] { objets->OuvrirBaseUtilisateurs(FFichier); },
                                  "Problème sur le fichier des profils utilisateurs");
  EXPECT_EQ(test::LireFichier(FFichier), "abîmé");
  EXPECT_EQ(GetExtensionGestionBaseUtilisateurs(), nullptr);
  EXPECT_EQ(GetTableUtilisateursUTI(), nullptr);

  // A new file without supervisor (the built-in records come through the services, not installed in
  // this library alone): the supervisor cannot log in, the start stops and the file is closed.
  std::filesystem::remove(FFichier);
  FMessages.clear();
  test::AttendreErreur<Exception>([&] { objets->OuvrirBaseUtilisateurs(FFichier); }, "Pas de connexion");
  EXPECT_EQ(FMessages, std::vector<std::string>{"WinConst/PasDeConnection"});
  EXPECT_EQ(GetExtensionGestionBaseUtilisateurs(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(FFichier));
  {
    // The supervisor, as the initial articles give it, under another login: known by its kind.
    auto g = Gestionnaire(FFichier);
    ASSERT_TRUE(g->OuvrirBase(true));
    TypeUtilisateur spr;
    Base(*g).FXiUtilisateur->InitialiserArticle(spr);
    spr.NomUtilisateur = "Superviseur";
    spr.GenreUtilisateur = GU_SuperUtilisateur;
    ChaineVersLoginCrypte(spr.LoginUtilisateur, "DIRECTION");
    Creer_(Net(*g).FNetUtilisateur, spr);
    g->LibererBases();
  }
  objets->OuvrirBaseUtilisateurs(FFichier);
  IPtr<IGestionBaseUtilisateurs> gestion = GetExtensionGestionBaseUtilisateurs();
  ASSERT_NE(gestion, nullptr);
  EXPECT_EQ(GetTableUtilisateursUTI(), gestion->GetBaseXiUTI()->FXiUtilisateur);
  EXPECT_EQ(GetTableAffectationsUtilisateurs(), gestion->GetBaseXiUTI()->FXiAffectationUtilisateur);
  TInfoUtilisateurLogue* superviseur = TBasesUtilisateurs::GetInfoUtilisateurLogue(IxBaseUtilisateurPartagee);
  EXPECT_TRUE(superviseur->Reussi());
  EXPECT_EQ(LoginCrypteVersChaine(superviseur->LoginUtilisateurConnecte()), "DIRECTION");
  // The operator, the user connected outside any client's request, is that supervisor: the operator's
  // windows act as him.
  IPtr<IGestionUtilisateurConnecte> operateur = GetExtensionGestionUtilisateurConnecte();
  ASSERT_NE(operateur, nullptr);
  EXPECT_EQ(LoginCrypteVersChaine(operateur->GetLogin()), "DIRECTION");

  // The password goes through the user service; without the services installed (this library alone)
  // it is refused and nothing changes (the services' tests show it set).
  EXPECT_THROW(objets->DefinirPremierMotDePasseSuperviseur("Secret-1"), EServiceInvocable);
  objets->Retirer();
  EXPECT_EQ(GetExtensionGestionBaseUtilisateurs(), nullptr);
  EXPECT_EQ(GetExtensionGestionUtilisateurConnecte(), nullptr) << "the operator goes with the users base";
  EXPECT_EQ(GetTableProfilsServeur(), nullptr);
  auto g = Gestionnaire(FFichier);
  ASSERT_TRUE(g->OuvrirBase(false));
  EXPECT_EQ(MotDePasseCrypteVersChaine(Base(*g).FXiUtilisateur->Get(1).MotDePasse), "");
}

}  // namespace NV_FICHIER
}  // namespace nv
