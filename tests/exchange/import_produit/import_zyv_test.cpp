// The product imports' report as a table of golden cases (main and secondary entities, the heading of
// the secondary lines, nothing counted, ignored and failed lines, entities without texts, keys in
// another case), a run through `LancerImport` whose refused writes count their lines once and let the
// run go on, a second run that starts a fresh report, the cancellation raised at the start, the 39
// report rows, and the e-mail permission rule as a table.
#include "exchange/import_produit/import_zyv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/flux.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/sources_texte.h"

namespace nv::test {
namespace NV_FICHIER {

// One count given to the report: entity, main or not, creations, modifications.
struct TypeCompte {
  const char* Entite;
  bool Principale;
  int32_t Creations;
  int32_t Modifications;
};

struct TypeCasRapport {
  const char* Nom;
  std::vector<TypeCompte> Comptes;
  int32_t Ignorees;
  int32_t Erreurs;
  const char* Attendu;
};

// A product import whose lines say what to count: entity, "P" for main, creations, modifications, and
// "refus" to have a write of the line refused (twice, to show the line counts once).
class TImportEssai : public TImportZYV {
  NV_CLASSE(TImportEssai, TImportZYV)
 public:
  void DeclarerChamps() override {
    TImportZYV::DeclarerChamps();
    for (TChampImportString** champ : {&FEntite, &FPrincipale, &FCreations, &FModifications, &FRefus}) {
      *champ = Creer<TChampImportString>("C" + std::to_string(GetNbChamps() + 1), false);
      AjouterChamp(*champ);
    }
  }
  void DebuterImport(TCorrespondanceImport* ACorresp) override {
    TImportZYV::DebuterImport(ACorresp);
    if (FAnnuler) throw ZYVExceptionAnnulation("annulé");
  }
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport*, const TypeHandlerImportExport&) override {
    Lignes.push_back(ANumeroLigne);
    if (FRefus->FVal == "refus") {
      Ecrit(false, ANumeroLigne);
      Ecrit(false, ANumeroLigne);
    }
    if (!FCreations->FVal.empty())
      AjouterCreationEntite(FEntite->FVal, FPrincipale->FVal == "P", std::stoi(FCreations->FVal));
    if (!FModifications->FVal.empty())
      AjouterModificationEntite(FEntite->FVal, FPrincipale->FVal == "P", std::stoi(FModifications->FVal));
    return true;
  }
  void ValiderEtTransfererImport(TCorrespondanceImport*, const TypeHandlerImportExport&) override {}

  bool FAnnuler = false;
  std::vector<int32_t> Lignes;
  TChampImportString* FEntite = nullptr;
  TChampImportString* FPrincipale = nullptr;
  TChampImportString* FCreations = nullptr;
  TChampImportString* FModifications = nullptr;
  TChampImportString* FRefus = nullptr;
};

// The text as a run of the import, columns "1" to "5" given to the fields; its count of lines accepted.
int32_t Lancer(TImportEssai& AImport, const std::string& ATexte) {
  TMemoryStream flux;
  flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  TOptionsFormatImportExport options;
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, &options));
  TCorrespondanceImport correspondance(false);
  TCorrespondanceImport* colonnes = &correspondance;
  source->InitialiserCorrespondance(colonnes);
  for (int32_t i = 0; i < AImport.GetNbChamps(); ++i)
    correspondance.Associer(std::to_string(i + 1), static_cast<TChampImport*>(AImport.GetChamp(i)));
  return AImport.LancerImport(source.get(), &correspondance, {});
}

class RapportImportZYV : public ::testing::TestWithParam<TypeCasRapport> {};

TEST_P(RapportImportZYV, GivesTheGoldenReport) {
  const TypeCasRapport& cas = GetParam();
  UniqueObjet<TImportEssai> import(Creer<TImportEssai>());
  import->DebuterImport(nullptr);
  for (const TypeCompte& c : cas.Comptes) {
    if (c.Creations) import->AjouterCreationEntite(c.Entite, c.Principale, c.Creations);
    if (c.Modifications) import->AjouterModificationEntite(c.Entite, c.Principale, c.Modifications);
  }
  import->FNbLigneIgnoree = cas.Ignorees;
  import->FNbLignesErreurs = cas.Erreurs;
  EXPECT_EQ(import->RecupererRapportFinal(), cas.Attendu);
}

const TypeCasRapport CasRapport[] = {
    {"TroisMatieresCreeesUneModifiee",
     {{"Matiere", true, 3, 1}},
     0,
     0,
     "\r\n- 3 matières ont été ajoutées\r\n- Une modification a été apportée sur une matière"},
    {"DeuxClassesEtUnProfesseur",
     {{"Classe", true, 2, 0}, {"Professeur", false, 1, 0}},
     0,
     0,
     "\r\n- 2 classes ont été ajoutées\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- Un professeur a été ajouté"},
    {"DeuxSecondairesSousLeurTitre",
     {{"Salle", true, 1, 0}, {"GroupeSalle", false, 2, 0}, {"Famille", false, 1, 0}},
     0,
     0,
     "\r\n- Une salle a été ajoutée\r\n\r\nAutres données créées ou modifiées\r\n\r\n- 2 groupes de salles ont été "
     "ajoutés\r\n- Une famille a été ajoutée"},
    {"FamillesSeulementSansTitre",
     {{"Famille", false, 2, 0}, {"SousFamille", false, 1, 0}},
     0,
     0,
     "\r\n\r\n- 2 familles ont été ajoutées\r\n- Une sous famille a été ajoutée"},
    {"Rien", {}, 0, 0, "Aucune nouvelle donnée n'a été importée"},
    {"RienEtLignesIgnoreesEtEchouees",
     {},
     1,
     2,
     "Aucune nouvelle donnée n'a été importée\r\n\r\nUne ligne a été ignorée\r\n\r\n2 lignes n'ont pas étés traitées "
     "correctement"},
    {"LignesIgnoreesPuisUneEchouee",
     {{"Salle", true, 0, 2}},
     3,
     1,
     "\r\n- 2 salles ont été modifiées\r\n\r\n3 lignes ont été ignorées\r\n\r\nUne ligne n'a pas été traitée "
     "correctement"},
    // An entity without modification texts, or without any row, shows no line for its counts.
    {"ModificationsSansTexte",
     {{"Salle", true, 1, 0}, {"GroupeSalle", false, 0, 2}, {"Inconnue", false, 1, 0}},
     0,
     0,
     "\r\n- Une salle a été ajoutée"},
    // Keys in another case count on the first entry, whose spelling chooses the texts; its flag stays.
    {"CleSansEgardALaCasse",
     {{"Matiere", true, 1, 0}, {"MATIERE", false, 1, 0}},
     0,
     0,
     "\r\n- 2 matières ont été ajoutées"},
};

INSTANTIATE_TEST_SUITE_P(Cas, RapportImportZYV, ::testing::ValuesIn(CasRapport),
                         [](const ::testing::TestParamInfo<TypeCasRapport>& AInfo) { return AInfo.param.Nom; });

TEST(ImportZYV, RefusedWritesCountTheirLineOnceAndTheRunGoesOn) {
  UniqueObjet<TImportEssai> import(Creer<TImportEssai>());
  EXPECT_EQ(Lancer(*import,
                   "Matiere;P;1;;refus\n"
                   "Matiere;P;1;;\n"
                   "Salle;P;;1;refus\n"
                   "Ville;S;1;;\n"),
            4);
  EXPECT_EQ(import->Lignes, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(import->FNbLignesErreurs, 2);
  EXPECT_EQ(import->RecupererRapportFinal(),
            "\r\n- 2 matières ont été ajoutées\r\n- Une salle a été modifiée\r\n\r\nAutre donnée créée ou "
            "modifiée\r\n\r\n- Une ville a été ajoutée\r\n\r\n2 lignes n'ont pas étés traitées correctement");
}

TEST(ImportZYV, ASecondRunStartsAFreshReport) {
  UniqueObjet<TImportEssai> import(Creer<TImportEssai>());
  Lancer(*import, "Classe;P;2;;refus\nProfesseur;S;1;;\n");
  import->FNbLigneIgnoree = 4;
  Lancer(*import, "Salle;P;1;;\n");
  EXPECT_EQ(import->FNbLignesErreurs, 0);
  EXPECT_EQ(import->FNbLigneIgnoree, 0);
  EXPECT_EQ(import->FCodeErreur, -1);
  ASSERT_EQ(import->RapportFinal().size(), 1u);
  EXPECT_EQ(import->RecupererRapportFinal(), "\r\n- Une salle a été ajoutée");
}

TEST(ImportZYV, TheCancellationAtTheStartEndsTheRunBeforeItsFirstLine) {
  UniqueObjet<TImportEssai> import(Creer<TImportEssai>());
  import->FAnnuler = true;
  EXPECT_THROW(Lancer(*import, "Matiere;P;1;;\n"), ZYVExceptionAnnulation);
  EXPECT_TRUE(import->Lignes.empty());
  // Outside the engine's family, so that the engine lets it pass.
  EXPECT_FALSE((std::is_base_of_v<EExceptionImportExport, ZYVExceptionAnnulation>));
  EXPECT_TRUE((std::is_base_of_v<ZYVException, ZYVExceptionAnnulation>));
}

TEST(ImportZYV, TheProductHasThirtyNineReportRowsOfDistinctKeys) {
  const std::vector<TypeMessageRapportImport>& messages = MessagesRapportImportZYV();
  ASSERT_EQ(messages.size(), 39u);
  std::set<std::string> cles;
  for (const TypeMessageRapportImport& m : messages) {
    cles.insert(m.Entite);
    EXPECT_FALSE(m.Cree.empty()) << m.Entite;
    EXPECT_NE(m.Crees.find("%d"), std::string::npos) << m.Entite;
    EXPECT_EQ(m.Modif.empty(), m.Modifs.empty()) << m.Entite;
  }
  EXPECT_EQ(cles.size(), 39u);
  // A fresh run loads them.
  UniqueObjet<TImportEssai> import(Creer<TImportEssai>());
  import->DebuterImport(nullptr);
  EXPECT_EQ(import->FListeMessageRapportImport.size(), 39u);
}

TEST(ImportZYV, TheEMailPermissionRule) {
  struct TypeCas {
    const char* Actuel;
    const char* Importe;
    bool Avant;
    bool Apres;
  };
  const TypeCas cas[] = {
      {"", "", true, false},
      {"", "", false, false},
      {"", "a@b.fr", false, true},
      {"", "a@b.fr", true, true},
      {"a@b.fr", "", true, false},
      {"a@b.fr", "", false, false},
      {"a@b.fr", "c@d.fr", false, false},
      {"a@b.fr", "c@d.fr", true, true},
  };
  for (const TypeCas& c : cas) {
    bool autorise = c.Avant;
    AjusterEMailAutorise(c.Actuel, c.Importe, autorise);
    EXPECT_EQ(autorise, c.Apres) << "'" << c.Actuel << "' '" << c.Importe << "' " << c.Avant;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
