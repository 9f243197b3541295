// The server-file information service in a private folder whose "bases/" is the folder of the served base:
// the database files of a mask listed with their cards, hidden files, garbage, folders and whatever lies or
// leads outside skipped; the cards kept by base name; the findings of the checks, flag by flag; nothing
// outside the base folders tested or created; the creation of a folder reserved to those who manage the
// server's users; the program's name; the change of base through its extension alone, with names inside.
#include "serveur/infos_fichiers_serveur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fichiers.h"
#include "kernel/liste_net_bases.h"
#include "kernel/proxies_services.h"
#include "net/services/support/droits_appel_essai.h"
#include "serveur/support/bases_fichiers_essai.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;
using V = TypeExisteAVerifier;
using C = TypeExisteCptr;

class InfosFichiersServeur : public BasesFichiersEssai {
 protected:
  void SetUp() override {
    BasesFichiersEssai::SetUp();
    Servir();
    // The tests call the service through the local proxies of the served base, not through an
    // object they build themselves.
    GetService(FServie->NetBase()->ProxiesServicesLocaux(), FService);
    ASSERT_NE(FService, nullptr);
  }
  void TearDown() override {
    // Let go before the parent's TearDown, because the service was obtained from the base served
    // by that fixture.
    FService = nullptr;
    BasesFichiersEssai::TearDown();
  }

  // Parallel arrays: entry i of each describes the same file. Masques holds the rank, from 0, of
  // the mask that found it, so a file matched by two masks has two entries.
  struct Liste {
    TStringDynArray Cartes, Fichiers;
    TIntegerDynArray Masques;
    TDoubleDynArray Dates;
  };
  // The size checks let the tests use one index for the four arrays.
  Liste Lister(const TStringDynArray& AMasques, const TStringDynArray& ANoms = {}) {
    Liste l;
    FService->CarteIdentiteBasesZYV(AMasques, ANoms, l.Cartes, l.Masques, l.Fichiers, l.Dates);
    EXPECT_EQ(l.Cartes.size(), l.Fichiers.size());
    EXPECT_EQ(l.Masques.size(), l.Fichiers.size());
    EXPECT_EQ(l.Dates.size(), l.Fichiers.size());
    return l;
  }
  TypesExisteCptr Existe(TypesExisteAVerifier AVerifier, const std::string& ANom) {
    // None of the expected results holds these two values, so a service that added to the set
    // instead of replacing it would fail every comparison.
    TypesExisteCptr cptr{C::eTEC_PasDroitEcriture, C::eTEC_NotLocal};  // overwritten whole
    FService->ExisteRepertoireOuFichier(AVerifier, ANom, cptr);
    return cptr;
  }
  // The files the tests meet: bases inside, one hidden, garbage, a folder named like a base, a base
  // outside and links inside to it and to its folder.
  void PreparerFichiers() {
    Copier(Bases() + "Autre.zyv");
    Copier(Bases() + ".Cachee.zyv");
    // The right extension over 2048 bytes that are no base: the name alone must not get a file
    // listed.
    EcrireFichier(Bases() + "Dechet.zyv", std::string(2048, '\x7f'));
    EcrireFichier(Bases() + "notes.txt", "pas une base");
    // Two traps in one: a folder whose name matches the masks, and a real base one level down,
    // which a listing of the parent folder must not reach.
    Copier(Bases() + "Dossier.zyv/Dedans.zyv");
    Copier(Racine() + "dehors/Dehors.zyv");
    // Both links have a name inside the base folder and a target outside it, so a comparison of
    // the path's text alone would accept them.
    fs::create_symlink(Racine() + "dehors/Dehors.zyv", Bases() + "Lien.zyv");
    fs::create_directory_symlink(Racine() + "dehors", Bases() + "LienDossier");
  }

  IPtr<IServiceInfosFichiersServeur> FService;
};

TEST_F(InfosFichiersServeur, AFolderListsItsBasesWithTheirCardsAndSkipsTheRest) {
  PreparerFichiers();
  // Only masks 0 and 1 find something: the folder itself, then a pattern whose capitals still
  // match "Autre.zyv". Masks 2 to 4 lead outside, directly, through ".." and through a link; 5 is
  // empty, 6 has no folder and 7 names a missing one. These six give no entry and do not stop the
  // call.
  const Liste l = Lister({Bases(), Bases() + "A*.ZYV", Racine() + "dehors/", Bases() + "../dehors/*.zyv",
                          Bases() + "LienDossier/", "", "*.zyv", Bases() + "absent/"});
  std::vector<std::string> vus;
  for (size_t i = 0; i < l.Fichiers.size(); ++i)
    vus.push_back(std::to_string(l.Masques[i]) + " " + fs::path(l.Fichiers[i]).filename().string());
  // Sorted so that the order in which files are found does not matter.
  std::sort(vus.begin(), vus.end());
  // Not the served base: its file is held exclusively while it is served.
  EXPECT_EQ(vus, (std::vector<std::string>{"0 Autre.zyv", "1 Autre.zyv"}));
  for (size_t i = 0; i < l.Fichiers.size(); ++i) {
    SCOPED_TRACE(l.Fichiers[i]);
    EXPECT_EQ(l.Fichiers[i].rfind(Bases(), 0), 0u) << "the full name in the folder asked";
    // The copy keeps the original name "Base" in its card, whatever its file is called.
    EXPECT_NE(l.Cartes[i].find("<NOMBASEORIGINAL>Base</NOMBASEORIGINAL>"), std::string::npos);
    EXPECT_EQ(l.Dates[i], TFile::CreationTime(l.Fichiers[i]));
    EXPECT_GT(l.Dates[i], 0.0);
  }
  // Reading the cards must leave no trace among the open bases: rank 0 is still the current one
  // and rank 1 was not left assigned.
  EXPECT_EQ(RangBaseCourante(), 0u);
  EXPECT_FALSE(NetBaseDeRangAssignee(1));
}

TEST_F(InfosFichiersServeur, CardsAreKeptByTheBaseNameAsked) {
  Copier(Bases() + "Autre.zyv");
  const std::string masque = Bases() + "Autre.zyv";
  // Name i goes with mask i. "BASE" matches the card's "Base" whatever the case; "Autre" is the
  // name of the file, not the original one, and drops mask 1; the empty name keeps mask 2; mask 3
  // has no name at all and is kept too. Hence 0, 2, 3.
  const Liste l = Lister({masque, masque, masque, masque}, {"BASE", "Autre", ""});
  EXPECT_EQ(l.Masques, (TIntegerDynArray{0, 2, 3})) << "another original name is not listed";

  struct Cas {
    const char* Nom;
    std::string Carte, NomBase;
    bool Gardee;
  };
  // A card is dropped only when it does name a base and that name differs: one that is empty,
  // unreadable or without a name is kept.
  const std::string sansNom = "<CARTEIDENTITEZYV><NBMATIERES>3</NBMATIERES></CARTEIDENTITEZYV>";
  // Accented on purpose: "Été" must equal "ÉTÉ", which a comparison folding only ASCII letters
  // would miss.
  const std::string ete = "<CARTEIDENTITEZYV><NOMBASEORIGINAL>Été</NOMBASEORIGINAL></CARTEIDENTITEZYV>";
  for (const Cas& c :
       {Cas{"no name asked", ete, "", true}, Cas{"empty card", "", "Base", true},
        Cas{"card without original name", sansNom, "Base", true}, Cas{"same name, other case", ete, "ÉTÉ", true},
        Cas{"another name", ete, "Hiver", false}, Cas{"card that is no XML", "<<<", "Base", true}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(CarteIdentiteConvient(c.Carte, c.NomBase), c.Gardee);
  }
}

TEST_F(InfosFichiersServeur, TheChecksFlagByFlag) {
  PreparerFichiers();
  struct Cas {
    const char* Nom;
    TypesExisteAVerifier Verifier;
    std::string Chemin;
    TypesExisteCptr Attendu;
  };
  // An empty expected set means no finding. With eTAV_NomFichierComplet the path ends in a file
  // name and the folder part is what gets created: "neuf2/x.zyv" gives the folder "neuf2". Of the
  // two links, the one to a folder ends in a processing error, while the one to a file, whose own
  // folder is inside, is reported as a missing file.
  const std::vector<Cas> cas = {
      {"empty name", {V::eTAV_ExisteRepertoire}, "", {C::eTEC_NomRepertoireVide}},
      {"full name without folder", {V::eTAV_NomFichierComplet}, "Autre.zyv", {C::eTEC_NomRepertoireVide}},
      {"existing folder", {V::eTAV_ExisteRepertoire}, Bases(), {}},
      {"existing file", {V::eTAV_NomFichierComplet, V::eTAV_ExisteFichier}, Bases() + "Autre.zyv", {}},
      {"missing file",
       {V::eTAV_NomFichierComplet, V::eTAV_ExisteFichier},
       Bases() + "Absente.zyv",
       {C::eTEC_FichierNotExiste}},
      {"missing folder", {V::eTAV_ExisteRepertoire}, Bases() + "absent/", {C::eTEC_RepertoireNotExiste}},
      {"created folder", {V::eTAV_CreerRepertoire}, Bases() + "neuf/a/b", {}},
      {"created folder of a full name",
       {V::eTAV_NomFichierComplet, V::eTAV_CreerRepertoire},
       Bases() + "neuf2/x.zyv",
       {}},
      {"writable folder", {V::eTAV_DroitReelDEcrire}, Bases(), {}},
      {"local folder", {V::eTAV_Local}, Bases(), {}},
      {"local unless a service: not one", {V::eTAV_UNCOuLocalSiEnServiceWindows}, Bases(), {}},
      {"folder outside", {V::eTAV_ExisteRepertoire}, Racine() + "dehors/", {C::eTEC_ErreurLorsDuTraitement}},
      {"creation outside", {V::eTAV_CreerRepertoire}, Racine() + "cree_dehors/", {C::eTEC_ErreurLorsDuTraitement}},
      {"creation through ..",
       {V::eTAV_CreerRepertoire},
       Bases() + "x/../../evasion/",
       {C::eTEC_ErreurLorsDuTraitement}},
      {"share", {V::eTAV_ExisteRepertoire, V::eTAV_Local}, "//serveur/partage/", {C::eTEC_ErreurLorsDuTraitement}},
      {"link to a folder outside",
       {V::eTAV_ExisteRepertoire},
       Bases() + "LienDossier/",
       {C::eTEC_ErreurLorsDuTraitement}},
      {"link to a file outside",
       {V::eTAV_NomFichierComplet, V::eTAV_ExisteFichier},
       Bases() + "Lien.zyv",
       {C::eTEC_FichierNotExiste}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Whole sets are compared, so one finding too many fails just like a missing one.
    EXPECT_EQ(Existe(c.Verifier, c.Chemin), c.Attendu);
  }
  // An empty set of findings would not prove a creation, nor an error its absence: the disk is
  // looked at for both.
  EXPECT_TRUE(fs::is_directory(Bases() + "neuf/a/b"));
  EXPECT_TRUE(fs::is_directory(Bases() + "neuf2"));
  EXPECT_FALSE(fs::exists(Racine() + "cree_dehors"));
  // "bases/x/../../evasion/" climbs out of "bases/" and would land here.
  EXPECT_FALSE(fs::exists(Racine() + "evasion"));
}

TEST_F(InfosFichiersServeur, WithoutTheProgramsBaseNothingIsShown) {
  Copier(Bases() + "Autre.zyv");
  // The same service object is still called afterwards, but a folder accepted in the other tests
  // now gives an error, and creation is refused as well.
  TSingletonDictionnaireExtensions::SupprimerExtension(IBaseServeurProgramme::IID);
  EXPECT_TRUE(Lister({Bases()}).Fichiers.empty());
  EXPECT_EQ(Existe({V::eTAV_ExisteRepertoire}, Bases()), (TypesExisteCptr{C::eTEC_ErreurLorsDuTraitement}));
  EXPECT_EQ(Existe({V::eTAV_CreerRepertoire}, Bases() + "neuf/"), (TypesExisteCptr{C::eTEC_ErreurLorsDuTraitement}));
  EXPECT_FALSE(fs::exists(Bases() + "neuf"));
}

TEST_F(InfosFichiersServeur, CreatingAFolderManagesTheServersUsers) {
  TDroitsAppelEnregistres droits;
  droits.Droits.Accordes = {{TypeDroitDe::DE_Voir, TypeDroitQuoi::DQ_UtilisateursServeur}};
  // Checking an existing folder passes without the right to manage; only the creation below asks
  // for it.
  EXPECT_EQ(Existe({V::eTAV_ExisteRepertoire}, Bases()), TypesExisteCptr{});
  TypesExisteCptr cptr;
  EXPECT_ANY_THROW(FService->ExisteRepertoireOuFichier({V::eTAV_CreerRepertoire}, Bases() + "neuf/", cptr));
  // The refusal must come before any work on the disk.
  EXPECT_FALSE(fs::exists(Bases() + "neuf"));
  // Exactly one line: the accepted check before it logged nothing.
  EXPECT_EQ(droits.Droits.Journal,
            (std::vector<std::string>{"Appel refusé : utilisateur UTIL7, service IServiceInfosFichiersServeur, méthode "
                                      "ExisteRepertoireOuFichier"}));
  droits.Droits.Accordes.insert({TypeDroitDe::DE_Gerer, TypeDroitQuoi::DQ_UtilisateursServeur});
  EXPECT_EQ(Existe({V::eTAV_CreerRepertoire}, Bases() + "neuf/"), TypesExisteCptr{});
  EXPECT_TRUE(fs::is_directory(Bases() + "neuf"));
}

TEST_F(InfosFichiersServeur, TheProgramsName) {
  std::string nom;
  FService->NomExecutable(nom);
  // On Linux this link leads to the running program; resolved, it gives the full path, so a bare
  // file name would not do.
  EXPECT_EQ(nom, fs::canonical("/proc/self/exe").string());
}

// A base change that records what it is asked.
class TChangementBaseEssai : public TObjetInterfacable, public virtual IChangementBaseServeur {
  NV_CLASSE(TChangementBaseEssai, TObjetInterfacable)
 public:
  TChangementBaseEssai() : TObjetInterfacable(false) {}
  bool ChangerBase(const std::string& ACharger, const std::string& AEnregistrerSous) override {
    // Recorded before answering, so a change that the extension itself declines appears in the
    // list too.
    Demandes.push_back(ACharger + " -> " + AEnregistrerSous);
    return Reponse;
  }
  bool Reponse = true;
  std::vector<std::string> Demandes;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // Answers for its own interface first and leaves the others to the parent class.
    return TrouverInterface<IChangementBaseServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST_F(InfosFichiersServeur, TheBaseChangeGoesToItsExtensionWithNamesInside) {
  const std::string autre = Copier(Bases() + "Autre.zyv");
  // The expected names are in resolved form, so the folder is resolved here before the comparison.
  const std::string dossier = fs::canonical(Bases()).string() + "/";
  // One message for every cause: the caller cannot tell a missing extension from a refused name or
  // a declined change.
  auto refuse = [&](const std::string& ACharger, const std::string& AEnregistrer) {
    try {
      FService->ChangerBaseServeurEnService(ACharger, AEnregistrer);
      ADD_FAILURE() << "the change should have been refused";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Action refusée par le serveur");
    }
  };
  refuse(autre, "Nouvelle.zyv");  // no extension
  TChangementBaseEssai changement;
  // Only the address of a local object is given here, so the extension is removed before the test
  // ends.
  TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                     static_cast<IChangementBaseServeur*>(&changement));
  // A bare name is placed in the folder of the bases; a full one may point to a subfolder, here
  // one the test has not made.
  FService->ChangerBaseServeurEnService(autre, "Nouvelle.zyv");
  FService->ChangerBaseServeurEnService(autre, Bases() + "sous/Pleine.zyv");
  refuse(Racine() + "dehors/Dehors.zyv", "Nouvelle.zyv");
  refuse(autre, Racine() + "Dehors.zyv");
  refuse(autre, "");
  // The names are good again, so this refusal comes from the extension's own answer.
  changement.Reponse = false;
  refuse(autre, "Nouvelle.zyv");
  TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
  // Three requests for seven calls: the two accepted and the one declined by the extension. The
  // three refused names never reached it, which shows that they are judged first.
  EXPECT_EQ(changement.Demandes, (std::vector<std::string>{dossier + "Autre.zyv -> " + dossier + "Nouvelle.zyv",
                                                           dossier + "Autre.zyv -> " + dossier + "sous/Pleine.zyv",
                                                           dossier + "Autre.zyv -> " + dossier + "Nouvelle.zyv"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
