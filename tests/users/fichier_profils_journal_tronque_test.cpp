// The users file over a journal torn by a crash: cut at every byte of its last command, and in the
// middle of the command before it, the file opens at the first try with every complete change (the
// changes of assignments, whose records the journal carries at their fixed size), the whole file copied
// aside (for its owner only) before the cut, and one journal line saying the offset and the bytes
// dropped; reopened, it holds the complete changes and nothing torn. A file damaged elsewhere is still
// refused: a complete command that does not read (alone, or before a torn one), or a record that does
// not read before a torn command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "app/net_base_utilisateurs.h"
#include "core/binary_formatter.h"
#include "core/flux.h"
#include "core/formatter.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/journaux_tronques.h"
#include "kernel/net_fichier.h"
#include "users/chiffrement_identifiants.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv {
namespace NV_FICHIER {

using test::Compte;
using test::Entier;
using test::LireFichier;

// The file before two changes (a group created, the guest renamed) and their two journal blocks.
struct TJournal {
  std::string Base, Creation, Modification;
  std::string LoginInvite;  // the guest's login as the file stores it (hexadecimal)
  std::string Complet() const { return Base + Creation + Modification; }
};

class FichierProfilsJournalTronque : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FChiffrementPrecedent = InstallerChiffrementReel();
    InstallerTablesUtilisateurs();
    FAfficheurPrecedent =
        DefinirAfficheurMessageInformation([this](const std::string& ATexte) { FMessages.push_back(ATexte); });
    FFichier = FDossier / "Base.profils";
  }
  void TearDown() override {
    DefinirAfficheurMessageInformation(std::move(FAfficheurPrecedent));
    InstallerChiffrementIdentifiants(FChiffrementPrecedent.get());
  }

  IPtr<TGestionBaseUtilisateurs> Gestionnaire() {
    IPtr<TGestionBaseUtilisateurs> g(
        Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), FFichier));
    g->InstancierBases();
    return g;
  }
  template <class T>
  static uint32_t Creer_(TNetXiBaseUtilisateurs* ATable, T& AArticle) {
    uint32_t numero = 0;
    if (IPtr<IErreur> erreur = ATable->CreerArticle(&AArticle, numero)) erreur->DeclencherException();
    return numero;
  }
  // The journal block of the change of kind ANature on the article, as a base that journals its
  // changes would append it: the alias "MA", the datum's name, the kind, then the article's ident, the
  // table's record size and the article's fields as the file stores them.
  static std::string Bloc(TNetXiBaseUtilisateurs* ATable, TypeNetCommande ANature, uint32_t ANumero) {
    uint32_t ident = 0;
    TByteDynArray net;
    ATable->SerialisationXiArticle(ANumero, ident, net);
    TMemoryStream flux;
    IPtr<IFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    ATable->EcrireNetArticle_(f.get(), net);
    const std::string champs(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.Size()));
    const std::string contenu =
        Compte("MA") + Compte(ATable->NomDonnee()) + Entier(static_cast<int32_t>(ANature)) +
        Compte(Entier(static_cast<int32_t>(ident)) + Entier(ATable->TailleNetArticle()) + champs);
    return Compte("CMD") + Compte(contenu);
  }
  // A new file with a profile, the supervisor and the guest, the groups "Administration" and
  // "Prévision", the supervisor in the first; then two changes of assignments and their blocks: the
  // guest put in "Prévision", the supervisor moved there.
  TJournal FaireJournal() {
    TJournal journal;
    auto g = Gestionnaire();
    EXPECT_TRUE(g->OuvrirBase(true));
    TBaseXiUtilisateurs& b = *g->GetBaseXiUTI();
    TNetBaseUtilisateurs& net = *g->GetNetBaseUTI();
    TypeProfilServeur p;
    b.FXiProfilServeur->InitialiserArticle(p);
    p.Nom = "MonoProfil";
    p.PortTcpEcoute = "49500";
    const uint32_t profil = Creer_(net.FNetProfilServeur, p);
    uint32_t utilisateurs[2] = {};
    for (const TypeGenreUtilisateur genre : {GU_SuperUtilisateur, GU_Invite}) {
      TypeUtilisateur u;
      b.FXiUtilisateur->InitialiserArticle(u);
      u.NomUtilisateur = genre == GU_Invite ? "Invité" : "Superviseur";
      u.GenreUtilisateur = genre;
      ChaineVersLoginCrypte(u.LoginUtilisateur, genre == GU_Invite ? "INV" : "SPR");
      ChaineVersMotDePasseCrypte(u.MotDePasse, "");
      utilisateurs[genre == GU_Invite] = Creer_(net.FNetUtilisateur, u);
    }
    uint32_t groupes[2] = {};
    for (const TypeGenreAutorisation genre : {TypeGenreAutorisation::GA_Admin, TypeGenreAutorisation::GA_Modif}) {
      TypeGroupeUtilisateurs groupe;
      b.FXiGroupeUtilisateurs->InitialiserArticle(groupe);
      groupe.Nom = genre == TypeGenreAutorisation::GA_Admin ? "Administration" : "Prévision";
      groupe.Autorisations = genre;
      groupes[genre != TypeGenreAutorisation::GA_Admin] = Creer_(net.FNetGroupeUtilisateurs, groupe);
    }
    TypeAffectationUtilisateur a;
    b.FXiAffectationUtilisateur->InitialiserArticle(a);
    a.NumeroProfilServeur = profil;
    a.NumeroUtilisateur = utilisateurs[0];
    a.NumeroGroupeUtilisateurs = groupes[0];
    const uint32_t superviseur = Creer_(net.FNetAffectationUtilisateur, a);
    journal.Base = LireFichier(FFichier);
    journal.LoginInvite = LoginCrypteVersHexa(b.FXiUtilisateur->Get(utilisateurs[1]).LoginUtilisateur);
    a.NumeroUtilisateur = utilisateurs[1];
    a.NumeroGroupeUtilisateurs = groupes[1];
    journal.Creation =
        Bloc(net.FNetAffectationUtilisateur, TypeNetCommande::C, Creer_(net.FNetAffectationUtilisateur, a));
    a = b.FXiAffectationUtilisateur->Get(superviseur);
    a.NumeroGroupeUtilisateurs = groupes[1];
    if (IPtr<IErreur> erreur = net.FNetAffectationUtilisateur->ModifierArticle(superviseur, &a))
      erreur->DeclencherException();
    journal.Modification = Bloc(net.FNetAffectationUtilisateur, TypeNetCommande::M, superviseur);
    g->LibererBases();
    return journal;
  }
  // Empties the folder and writes the file's bytes alone there.
  void Poser(const std::string& AContenu) {
    std::vector<std::filesystem::path> entrees;
    for (const auto& entree : std::filesystem::directory_iterator(FDossier.Chemin())) entrees.push_back(entree.path());
    for (const auto& entree : entrees) std::filesystem::remove_all(entree);
    test::EcrireFichier(FFichier, AContenu);
    ::chmod(FFichier.c_str(), 0600);
  }
  // Each assignment, in the order of its number: the user's name, then the group's.
  static std::vector<std::string> Affectations(TGestionBaseUtilisateurs& G) {
    TBaseXiUtilisateurs& b = *G.GetBaseXiUTI();
    std::vector<std::string> affectations;
    for (uint32_t n : b.FXiAffectationUtilisateur->NumerosArticles()) {
      const TypeAffectationUtilisateur& a = b.FXiAffectationUtilisateur->Get(n);
      affectations.push_back(b.FXiUtilisateur->Get(a.NumeroUtilisateur).NomUtilisateur + " : " +
                             b.FXiGroupeUtilisateurs->Get(a.NumeroGroupeUtilisateurs).Nom);
    }
    return affectations;
  }

  test::DossierTemporaire FDossier;
  std::string FFichier;
  std::vector<std::string> FMessages;
  IPtr<IChiffrementIdentifiants> FChiffrementPrecedent;
  TAfficheurMessageInformation FAfficheurPrecedent;
};

TEST_F(FichierProfilsJournalTronque, TheFileOpensAtTheFirstTryWithEveryCompleteChange) {
  const TJournal journal = FaireJournal();
  ASSERT_GT(journal.Creation.size(), 11u);
  ASSERT_GT(journal.Modification.size(), 11u);
  const std::string complet = journal.Complet();
  const int64_t debutCreation = static_cast<int64_t>(journal.Base.size());
  const int64_t debutModification = debutCreation + static_cast<int64_t>(journal.Creation.size());

  // The whole journal replays both changes, with nothing to say.
  Poser(complet);
  {
    auto g = Gestionnaire();
    ASSERT_TRUE(g->OuvrirBase(true)) << (FMessages.empty() ? "" : FMessages[0]);
    EXPECT_EQ(Affectations(*g), (std::vector<std::string>{"Superviseur : Prévision", "Invité : Prévision"}));
    EXPECT_TRUE(g->GetNetBaseUTI()->JournauxTronques().empty());
  }

  struct Cas {
    int64_t Coupe;
    int64_t Debut;  // where the incomplete tail begins
  };
  std::vector<Cas> cas{{debutCreation + static_cast<int64_t>(journal.Creation.size()) / 2, debutCreation}};
  for (int64_t coupe = debutModification + 1; coupe < static_cast<int64_t>(complet.size()); ++coupe)
    cas.push_back({coupe, debutModification});
  const std::string copie = FFichier + SuffixeCopieAvantTroncature;
  const std::vector<std::string> sans{"Superviseur : Administration"};
  const std::vector<std::string> avecCreation{"Superviseur : Administration", "Invité : Prévision"};
  for (const Cas& c : cas) {
    SCOPED_TRACE("coupe " + std::to_string(c.Coupe));
    const std::string tronque = complet.substr(0, static_cast<size_t>(c.Coupe));
    Poser(tronque);
    FMessages.clear();
    {
      auto g = Gestionnaire();
      ASSERT_TRUE(g->OuvrirBase(true)) << (FMessages.empty() ? "" : FMessages[0]);
      EXPECT_TRUE(FMessages.empty());
      EXPECT_EQ(Affectations(*g), c.Debut == debutModification ? avecCreation : sans);
      EXPECT_EQ(
          g->GetNetBaseUTI()->JournauxTronques(),
          (std::vector<std::string>{FormaterMessage(
              MsgJournalBaseTronque, {FFichier, std::to_string(c.Debut), std::to_string(c.Coupe - c.Debut), copie})}));
    }
    EXPECT_EQ(LireFichier(copie), tronque) << "the whole file kept aside";
    struct stat etat {};
    ASSERT_EQ(::stat(copie.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    // Opened again: the complete changes are in the file, and nothing torn is left.
    auto g = Gestionnaire();
    ASSERT_TRUE(g->OuvrirBase(true));
    EXPECT_EQ(Affectations(*g), c.Debut == debutModification ? avecCreation : sans);
    EXPECT_TRUE(g->GetNetBaseUTI()->JournauxTronques().empty());
  }
}

TEST_F(FichierProfilsJournalTronque, AFileDamagedElsewhereIsStillRefused) {
  const TJournal journal = FaireJournal();
  // A command block of a datum the file does not have: whole, but it does not read.
  std::string illisible = journal.Creation;
  const size_t nom = illisible.find("AffectationUtilisateur");
  ASSERT_NE(nom, std::string::npos);
  illisible[nom + 6] = 'X';
  // A login that is no upper-case hexadecimal in the stored users.
  std::string base = journal.Base;
  const size_t hexa = base.find(journal.LoginInvite);
  ASSERT_NE(hexa, std::string::npos);
  base[hexa] = 'z';
  const std::string tronquee = journal.Modification.substr(0, journal.Modification.size() / 2);
  struct Cas {
    const char* Nom;
    std::string Contenu;
    bool Intact;  // the file left as it was, nothing copied
  };
  const std::vector<Cas> cas = {
      {"a complete command that does not read", journal.Base + illisible + journal.Modification, true},
      {"a command that does not read before a torn one", journal.Base + illisible + tronquee, false},
      {"a record that does not read before a torn command", base + journal.Creation + tronquee, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Poser(c.Contenu);
    FMessages.clear();
    {
      auto g = Gestionnaire();
      EXPECT_FALSE(g->OuvrirBase(true));
      EXPECT_EQ(FMessages.size(), 1u);
      EXPECT_TRUE(g->GetNetBaseUTI()->JournauxTronques().empty());
    }
    if (c.Intact) {
      EXPECT_EQ(LireFichier(FFichier), c.Contenu);
      EXPECT_FALSE(std::filesystem::exists(FFichier + SuffixeCopieAvantTroncature));
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
