// The teacher import run by `LancerImport` on delimited texts over a base with the real services behind
// the spy list, for a user given chosen rights: an empty first name making a new teacher beside two
// namesakes and completing the only one, the professional, login and password columns offered only with
// their rights, a login of four characters refused, a password's refusal naming its length and never its
// text, a login and a password stored enciphered (the password not masked) and compared deciphered, the
// contact details written whole, a changed maiden name rewriting the professional values given, the support's words, a
// first name stored kept, and the table offered by its key.
#include "exchange/import_produit/import_professeur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/flux.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/sources_texte.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

// The rights the next table is declared with.
std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> GDroitsEssai;

class TImportProfesseurEssai : public TImportProfesseur {
  NV_CLASSE(TImportProfesseurEssai, TImportProfesseur)
 public:
  bool Autorise(TypeDroitDe AAction, TypeDroitQuoi AQuoi) override { return GDroitsEssai.count({AAction, AQuoi}) > 0; }
};

struct TResultat {
  int32_t Acceptees = 0;
  std::vector<std::string> Problemes;  // "<line>:<code>" then the message
  std::string Rapport;
};

TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte,
                   bool AAutoCorrection = false) {
  TMemoryStream flux;
  // Marked UTF-8, so that the support's accented word is read as written.
  flux.Write("\xEF\xBB\xBF", 3);
  flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  TOptionsFormatImportZYV options;
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, &options));
  TCorrespondanceImport correspondance(AAutoCorrection);
  TCorrespondanceImport* colonnes = &correspondance;
  source->InitialiserCorrespondance(colonnes);
  for (size_t i = 0; i < AChamps.size(); ++i)
    if (!AChamps[i].empty())
      correspondance.Associer(std::to_string(i + 1),
                              static_cast<TChampImport*>(AImport.ChercherChampParNom(AChamps[i])));
  TResultat resultat;
  resultat.Acceptees = AImport.LancerImport(
      source.get(), &correspondance,
      [&resultat](TypeCodeValidationImportExport ACode, TObject*, const EExceptionImportExport* AExcept,
                  int32_t ANumero) {
        resultat.Problemes.push_back(std::to_string(ANumero) + ":" + std::to_string(ACode) +
                                     (AExcept ? std::string(" ") + AExcept->what() : std::string()));
      });
  resultat.Rapport = AImport.RecupererRapportFinal();
  return resultat;
}

struct ImportProfesseur : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  ~ImportProfesseur() override { GDroitsEssai.clear(); }
  // A table declared with these rights.
  UniqueObjet<TImportProfesseurEssai> Table(std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> ADroits = {}) {
    GDroitsEssai = std::move(ADroits);
    return UniqueObjet<TImportProfesseurEssai>(Creer<TImportProfesseurEssai>());
  }
  static std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> TousLesDroits() {
    return {{TypeDroitDe::DE_Voir, TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
            {TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Login},
            {TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_MDP}};
  }
  int32_t Homonymes(const std::string& ANom) {
    int32_t n = 0;
    for (uint32_t p : B().FProfesseur->NumerosArticles()) n += std::string(B().FProfesseur->Get(p).Nom) == ANom;
    return n;
  }
};

TEST_F(ImportProfesseur, AnEmptyFirstNameMakesANewTeacherBesideTwoNamesakesAndCompletesTheOnlyOne) {
  E.Professeur("MARTIN", "Anne");
  E.Professeur("MARTIN", "Paul");
  const uint32_t durand = E.Professeur("DURAND", "Luc");
  auto import = Table();
  const TResultat r = Importer(*import, {"NOM", "PRENOM", "ABREV"}, "MARTIN;;MRT\nDURAND;;DRD\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(r.Rapport, "\r\n- Un professeur a été ajouté\r\n- Une modification a été réalisée sur un professeur");
  EXPECT_EQ(Homonymes("MARTIN"), 3);
  EXPECT_EQ(Homonymes("DURAND"), 1);
  EXPECT_EQ(std::string(B().FProfesseur->Get(durand).AbreviationNom), "DRD");
}

TEST_F(ImportProfesseur, AStoredFirstNameIsKeptAndAnEqualValueWritesNothing) {
  const uint32_t martin = E.Professeur("MARTIN", "Anne");
  auto import = Table();
  Importer(*import, {"NOM", "PRENOM", "ABREV"}, "MARTIN;Anne;MA\n");
  E.Espion->Oublier();
  const TResultat r = Importer(*import, {"NOM", "PRENOM", "ABREV"}, "MARTIN;Anne;MA\n");
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_TRUE(E.Espion->Appels.empty()) << "an equal value calls no service";
  EXPECT_EQ(std::string(B().FProfesseur->Get(martin).Prenom), "Anne");
}

// Each row: the rights, the columns each one offers (true: offered).
TEST_F(ImportProfesseur, TheProfessionalLoginAndPasswordColumnsAreOfferedOnlyWithTheirRights) {
  struct TypeCas {
    std::set<std::pair<TypeDroitDe, TypeDroitQuoi>> Droits;
    bool Grade, Support, Login, Mdp;
  };
  const TypeCas cas[] = {
      {{}, false, false, false, false},
      {{{TypeDroitDe::DE_Voir, TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel}}, true, true, false, false},
      {{{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_Login}}, false, false, true, false},
      {{{TypeDroitDe::DE_Modifier, TypeDroitQuoi::DQ_MDP}}, false, false, false, true},
      {TousLesDroits(), true, true, true, true}};
  int32_t rang = 0;
  for (const TypeCas& c : cas) {
    auto import = Table(c.Droits);
    EXPECT_EQ(import->ChercherChampParNom("GRADE") != nullptr, c.Grade) << rang;
    EXPECT_EQ(import->ChercherChampParNom("SUPPORT") != nullptr, c.Support) << rang;
    EXPECT_EQ(import->ChercherChampParNom("LOGIN") != nullptr, c.Login) << rang;
    EXPECT_EQ(import->ChercherChampParNom("MDP") != nullptr, c.Mdp) << rang;
    EXPECT_NE(import->ChercherChampParNom("NOMJEUNEFILLE"), nullptr) << rang++;
  }
}

TEST_F(ImportProfesseur, AShortLoginIsRefusedAndAPasswordsRefusalNeverHoldsItsText) {
  auto import = Table(TousLesDroits());
  const TResultat r = Importer(*import, {"NOM", "PRENOM", "LOGIN", "MDP"}, "MARTIN;Anne;ABCD;\nDURAND;Luc;;s3cr3\n");
  EXPECT_EQ(r.Acceptees, 0);
  ASSERT_EQ(r.Problemes.size(), 2u);
  EXPECT_EQ(r.Problemes[0].rfind("1:", 0), 0u) << r.Problemes[0];
  EXPECT_NE(r.Problemes[0].find("ABCD"), std::string::npos) << "a login's refusal may show it";
  EXPECT_EQ(r.Problemes[1].rfind("2:", 0), 0u) << r.Problemes[1];
  EXPECT_EQ(r.Problemes[1].find("s3cr3"), std::string::npos) << r.Problemes[1];
  EXPECT_NE(r.Problemes[1].find("*****"), std::string::npos) << r.Problemes[1];
  EXPECT_EQ(r.Rapport.find("s3cr3"), std::string::npos);
  EXPECT_EQ(Homonymes("MARTIN") + Homonymes("DURAND"), 0) << "a refused line makes no teacher";
}

TEST_F(ImportProfesseur, ALoginAndAPasswordAreStoredEncipheredThePasswordNotMasked) {
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementIdentifiants(Creer<TChiffrementTest>());
  auto import = Table(TousLesDroits());
  const TResultat r = Importer(*import, {"NOM", "PRENOM", "LOGIN", "MDP"}, "MARTIN;Anne;amartin;Secret12\n");
  const uint32_t martin =
      B().FProfesseur->NumeroArticleDeNomEtPrenom(TypeChaineCourte30("MARTIN"), TypeChaineCourte16("Anne"));
  TRequetesAuthentifiant& requetes = *B().FRequetesAuthentifiant;
  const std::string login = LoginCrypteVersChaine(requetes.GetLoginDeProfesseurNumero(martin));
  const std::string mdp = MotDePasseCrypteVersChaine(requetes.GetMotDePasseDeProfesseurNumero(martin));
  const bool masque = requetes.GetMasquerMotdePasseDeProfesseurNumero(martin);
  // The same again: the values compared deciphered, nothing written.
  E.Espion->Oublier();
  const TResultat encore = Importer(*import, {"NOM", "PRENOM", "LOGIN", "MDP"}, "MARTIN;Anne;amartin;Secret12\n");
  InstallerChiffrementIdentifiants(precedent.get());
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(r.Problemes.empty());
  EXPECT_EQ(r.Rapport, "\r\n- Un professeur a été ajouté");
  EXPECT_EQ(login, "AMARTIN");
  EXPECT_EQ(mdp, "SECRET12");
  EXPECT_FALSE(masque);
  EXPECT_EQ(encore.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_TRUE(E.Espion->Appels.empty());
}

TEST_F(ImportProfesseur, AChangedMaidenNameRewritesTheProfessionalValuesGiven) {
  const uint32_t martin = E.Professeur("MARTIN", "Anne");
  auto import = Table(TousLesDroits());
  const std::vector<std::string> champs{"NOM", "PRENOM", "NOMJEUNEFILLE", "ECHELON"};
  Importer(*import, champs, "MARTIN;Anne;DUPUIS;7\n");
  EXPECT_EQ(std::string(B().FProfesseur->Get(martin).NomJeuneFille), "DUPUIS");
  EXPECT_EQ(B().FProfesseur->Get(martin).EchelonGrade, 7u);
  // The same values: nothing written.
  E.Espion->Oublier();
  EXPECT_EQ(Importer(*import, champs, "MARTIN;Anne;DUPUIS;7\n").Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_TRUE(E.Espion->Appels.empty());
  // The maiden name alone differs: it and the step, equal as it is, are both written.
  const TResultat r = Importer(*import, champs, "MARTIN;Anne;DUVAL;7\n");
  EXPECT_EQ(r.Rapport, "\r\n- Une modification a été réalisée sur un professeur");
  EXPECT_EQ(E.Espion->Appels, (std::vector<std::string>{"IServiceProfesseur", "IServiceProfesseur"}));
  EXPECT_EQ(std::string(B().FProfesseur->Get(martin).NomJeuneFille), "DUVAL");
}

TEST_F(ImportProfesseur, TheSupportsWordsGiveItsValue) {
  struct TypeCas {
    const char* Mot;
    bool AutoCorrection;
    TypeSupport Attendu;
  };
  const TypeCas cas[] = {{"Principal", false, TypeSupport::Principal},
                         {"S", false, TypeSupport::Secondaire},
                         {"Gelé", false, TypeSupport::Gele},
                         {"P", false, TypeSupport::Principal},
                         {"Inconnu", true, TypeSupport::Gele}};
  auto import = Table(TousLesDroits());
  const uint32_t martin = E.Professeur("MARTIN", "Anne");
  for (const TypeCas& c : cas) {
    const TResultat r =
        Importer(*import, {"NOM", "PRENOM", "SUPPORT"}, std::string("MARTIN;Anne;") + c.Mot + "\n", c.AutoCorrection);
    EXPECT_EQ(r.Acceptees, 1) << c.Mot;
    EXPECT_EQ(B().FProfesseur->Get(martin).Support, c.Attendu) << c.Mot;
  }
  EXPECT_EQ(SupportDeMot("secondaire"), 1);
  EXPECT_EQ(SupportDeMot("G"), 2);
}

TEST_F(ImportProfesseur, ContactDetailsAreWrittenWholeWhenOneDiffersAndANewEMailIsAllowed) {
  const uint32_t martin = E.Professeur("MARTIN", "Anne");
  auto import = Table();
  const std::vector<std::string> champs{"NOM", "PRENOM", "EMAIL", "ADRESSE1", "VILLE", "PORTABLE"};
  const TResultat r = Importer(*import, champs, "MARTIN;Anne;anne@ecole.fr;3 rue Haute;Lyon;0601020304\n");
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport,
            "\r\n- Une modification a été réalisée sur un professeur\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- "
            "Une ville a été ajoutée");
  const TypeProfesseur p = B().FProfesseur->Get(martin);
  TypeCoordonnees c{};
  ASSERT_TRUE(B().FCoordonnees->TryGet(p.NumeroCoordonnees, c));
  EXPECT_EQ(c.EMail, "anne@ecole.fr");
  EXPECT_TRUE(c.EMailAutorise) << "a first e-mail is allowed";
  EXPECT_EQ(c.Adresse1, "3 rue Haute");
  EXPECT_EQ(c.TelephonePortable.Numero, "0601020304");
  EXPECT_NE(c.NumeroVille, 0u);
  // The same again: nothing written.
  E.Espion->Oublier();
  EXPECT_EQ(Importer(*import, champs, "MARTIN;Anne;anne@ecole.fr;3 rue Haute;Lyon;0601020304\n").Rapport,
            "Aucune nouvelle donnée n'a été importée");
  EXPECT_TRUE(E.Espion->Appels.empty());
}

TEST_F(ImportProfesseur, TheTableIsOfferedByItsKeyWithItsCatalogue) {
  const auto& tables = TablesImportProduit();
  const auto t = std::find_if(tables.begin(), tables.end(),
                              [](const TypeDescriptionTable& d) { return d.NomRef == "Enseignants"; });
  ASSERT_NE(t, tables.end());
  EXPECT_EQ(t->Libelle, "Professeurs");
  EXPECT_EQ(t->Champs.size(), 60u);
  // Every field of a table with every right has a row of the catalogue.
  auto import = Table(TousLesDroits());
  for (const char* nom : {"NOM", "PRENOM", "DISCCODE", "DISCRECRUTLIBELLE", "LOGIN", "MDP", "SUPPORT", "ECHELON"})
    EXPECT_NE(std::find_if(t->Champs.begin(), t->Champs.end(),
                           [&](const TypeViewImportExportChamp& c) { return c.NomRef == nom; }),
              t->Champs.end())
        << nom;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
