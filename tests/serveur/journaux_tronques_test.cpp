// The server program's base opened over a journal torn by a crash: cut at every byte of its last command,
// and in the middle of the command before it, the base opens at the first try with every complete
// change, the whole file copied aside before the cut, and one journal line saying the offset and the
// bytes dropped; the file then holds the complete commands only. A tail that cannot be cut is refused.
// The journal the server writes is sound to the checker of base files: the blocks of a table written field
// by field longer than their record, those of a table of fixed-size records exactly as long.
#include "kernel/journaux_tronques.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/formatter.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/processus.h"
#include "kernel/inspection_fichier_base.h"
#include "kernel/net_fichier.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/base_programme.h"

namespace nv::test {
namespace NV_FICHIER {

class JournauxTronques : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  // A new base's parameters hold enciphered passwords.
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
};

void CreerCivilite(TNetBase* ABase, const std::string& ANom) {
  auto* baseXi = static_cast<TBaseXiDrv*>(ABase->BaseXi());
  TypeCivilite civilite;
  baseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
}

// Where the journal of the base's file named ANom ends (the room of zeros kept behind it left out).
int64_t FinJournal(TNetBase* ABase, const std::string& ANom) {
  for (int32_t i = 0; i < ABase->GetNbNetFichiers(); ++i)
    if (ABase->NetFichierDeRang(i)->GetNomFichier() == ANom) return ABase->NetFichierDeRang(i)->FinJournal();
  ADD_FAILURE() << "no file " << ANom;
  return -1;
}

bool ACivilite(TNetBase* ABase, const std::string& ANom) {
  return static_cast<TBaseXiDrv*>(ABase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom) != 0;
}

TEST_F(JournauxTronques, TheBaseOpensAtTheFirstTryWithEveryCompleteChange) {
  // The file as the server leaves it when killed: two changes journalled after the base.
  int64_t debutPremier = 0;
  int64_t debutDernier = 0;
  std::string complet;
  std::string avecReserve;  // the file with the room of zeros behind its journal
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    debutPremier = FinJournal(base->NetBase(), Fichier());
    CreerCivilite(base->NetBase(), "Docteur");
    debutDernier = FinJournal(base->NetBase(), Fichier());
    CreerCivilite(base->NetBase(), "Maître");
    avecReserve = LireFichier(Fichier());
    complet = avecReserve.substr(0, static_cast<size_t>(FinJournal(base->NetBase(), Fichier())));
    // Released without its save, as a killed server leaves it.
  }
  ASSERT_GT(avecReserve.size(), complet.size());
  {
    // As the killed server left it, its room included: every change, nothing to say, the room cut off.
    EcrireFichier(Fichier(), avecReserve);
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_NO_THROW(base->Ouvrir(Dossier()));
    ASSERT_NE(base->NetBase(), nullptr);
    EXPECT_TRUE(ACivilite(base->NetBase(), "Docteur"));
    EXPECT_TRUE(ACivilite(base->NetBase(), "Maître"));
    EXPECT_TRUE(base->JournauxTronques().empty());
    EXPECT_FALSE(std::filesystem::exists(Fichier() + SuffixeCopieAvantTroncature));
    EXPECT_EQ(FinJournal(base->NetBase(), Fichier()), static_cast<int64_t>(complet.size()));
  }
  ASSERT_GT(static_cast<int64_t>(complet.size()), debutDernier + 1);
  ASSERT_GT(debutDernier, debutPremier + 1);

  struct Cas {
    int64_t Coupe;
    int64_t Debut;  // where the incomplete tail begins
  };
  std::vector<Cas> cas{{debutPremier + (debutDernier - debutPremier) / 2, debutPremier}};
  for (int64_t coupe = debutDernier + 1; coupe < static_cast<int64_t>(complet.size()); ++coupe)
    cas.push_back({coupe, debutDernier});
  for (const Cas& c : cas) {
    SCOPED_TRACE("coupe " + std::to_string(c.Coupe));
    const std::string tronque = complet.substr(0, static_cast<size_t>(c.Coupe));
    std::vector<std::filesystem::path> entrees;
    for (const auto& entree : std::filesystem::directory_iterator(FDossier.Chemin())) entrees.push_back(entree.path());
    for (const auto& entree : entrees) std::filesystem::remove_all(entree);
    EcrireFichier(Fichier(), tronque);
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_NO_THROW(base->Ouvrir(Dossier()));
    ASSERT_NE(base->NetBase(), nullptr);
    EXPECT_EQ(ACivilite(base->NetBase(), "Docteur"), c.Debut == debutDernier);
    EXPECT_FALSE(ACivilite(base->NetBase(), "Maître"));
    const std::string copie = Fichier() + SuffixeCopieAvantTroncature;
    EXPECT_EQ(
        base->JournauxTronques(),
        (std::vector<std::string>{FormaterMessage(
            MsgJournalBaseTronque, {Fichier(), std::to_string(c.Debut), std::to_string(c.Coupe - c.Debut), copie})}));
    EXPECT_EQ(LireFichier(copie), tronque) << "the whole file kept aside";
    EXPECT_EQ(LireFichier(Fichier()), complet.substr(0, static_cast<size_t>(c.Debut)));
  }
}

// A whole journal opens with nothing to say. A torn tail whose copy the disk refuses (the file may not
// grow past a limit) cannot be cut: the opening is refused and the file left as it was.
TEST_F(JournauxTronques, ATailThatCannotBeCutAfterItsCopyIsRefused) {
  std::string complet;
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    CreerCivilite(base->NetBase(), "Docteur");
    complet = LireFichier(Fichier()).substr(0, static_cast<size_t>(FinJournal(base->NetBase(), Fichier())));
  }
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_FALSE(base->Ouvrir(Dossier()));
    EXPECT_TRUE(base->JournauxTronques().empty());
    EXPECT_TRUE(ACivilite(base->NetBase(), "Docteur"));
  }
  const std::string tronque = complet.substr(0, complet.size() - 2);
  EcrireFichier(Fichier(), tronque);
  const int etape = DansUnAutreProcessus([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(tronque.size() - 1);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    try {
      base->Ouvrir(Dossier());
    } catch (const Exception&) {
      return base->NetBase() == nullptr ? 0 : 3;
    }
    return 4;
  });
  EXPECT_EQ(etape, 0);
  EXPECT_EQ(LireFichier(Fichier()), tronque);
  EXPECT_FALSE(std::filesystem::exists(Fichier() + SuffixeCopieAvantTroncature));
}

// A civility (its net record has a string: written field by field, its block longer than its size says)
// and a half-board control (a record of a fixed size) committed into the journal of the server's base:
// the checker finds the file sound. An article block of the control longer than its record, or one of
// a civility shorter than its, is damage.
TEST_F(JournauxTronques, TheJournalOfTheServersBaseIsSoundToTheChecker) {
  std::string fichier;
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    ASSERT_TRUE(base->Ouvrir(Dossier()));
    CreerCivilite(base->NetBase(), "Docteur");
    auto* baseXi = static_cast<TBaseXiDrv*>(base->NetBase()->BaseXi());
    TypeControleDemiPension controle;
    baseXi->FControleDemiPension->InitialiserArticle(controle);
    controle.Date = EncoderDate(2024, 3, 15);
    base->NetBase()->NetXiParNomDonnee("CONSTROLEDEMIPENSION")->NetCreerArticle(&controle);
    fichier = LireFichier(Fichier()).substr(0, static_cast<size_t>(FinJournal(base->NetBase(), Fichier())));
  }
  const TResultatInspection sain = InspecterFichierBase(fichier, Fichier());
  EXPECT_TRUE(sain.EstSain()) << InspectionEnTexte(sain);
  EXPECT_TRUE(sain.Invariants.empty());
  const TCommandeInspectee* civilite = nullptr;
  const TCommandeInspectee* controle = nullptr;
  for (const TCommandeInspectee& c : sain.Commandes) {
    if (c.NomDonnee == "CIVILITE") civilite = &c;
    if (c.NomDonnee == "CONSTROLEDEMIPENSION") controle = &c;
  }
  ASSERT_NE(civilite, nullptr);
  ASSERT_NE(controle, nullptr);
  EXPECT_GT(civilite->LongueurBloc, 8 + civilite->TailleEnregistrement);
  EXPECT_EQ(controle->LongueurBloc, 8 + controle->TailleEnregistrement);

  // A modification of each, its article block of the given bytes behind the ident and the size.
  const auto modification = [](const std::string& ADonnee, uint32_t AIdent, int32_t ATaille, size_t AOctets) {
    const std::string bloc = Entier(static_cast<int32_t>(AIdent)) + Entier(ATaille) + std::string(AOctets, '\0');
    return Compte("CMD") + Compte(Compte("MA") + Compte(ADonnee) + Entier(1) + Compte(bloc));
  };
  const int32_t tailleControle = controle->TailleEnregistrement;
  const int32_t tailleCivilite = civilite->TailleEnregistrement;
  struct Cas {
    const char* Nom;
    std::string Bloc;
  };
  const std::vector<Cas> cas = {
      {"a control's block longer than its record",
       modification("CONSTROLEDEMIPENSION", controle->Ident, tailleControle, static_cast<size_t>(tailleControle) + 2)},
      {"a control's block shorter than its record",
       modification("CONSTROLEDEMIPENSION", controle->Ident, tailleControle, static_cast<size_t>(tailleControle) - 1)},
      {"a civility's block shorter than its record",
       modification("CIVILITE", civilite->Ident, tailleCivilite, static_cast<size_t>(tailleCivilite) - 1)},
  };
  const std::string offset = std::to_string(fichier.size());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TResultatInspection r = InspecterFichierBase(fichier + c.Bloc, Fichier());
    EXPECT_EQ(r.Verdict, TypeVerdictInspection::Endommage);
    ASSERT_EQ(r.Invariants.size(), 1u) << InspectionEnTexte(r);
    EXPECT_NE(r.Invariants[0].find("(offset " + offset + ") : bloc d'article de"), std::string::npos)
        << r.Invariants[0];
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
