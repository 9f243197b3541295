// Storage of the staff and teachers' functions, the grades, the company functions, the professional
// fields and the inspectors: the current layouts byte for byte (fixtures built by hand from their
// tables) and back, cut at any byte; the older labels and the origins given back from them; the class
// chosen at the version boundaries; the inspector's mandatory login; the predefined staff and teachers'
// functions and grades.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_orientation.h"
#include "storage/shared/net_table_drv_fonctions.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"
#include "storage/shared/support/services_vocabulaire_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Checks the storage of six small tables, where the tests that need a base build their own from
// the list below. A fixture is a header from Entete followed by records laid out by hand; Lire
// loads it and returns the error text, and EcrireDonnee gives the stored bytes back for
// comparison. The product and version passed to TStockageTables decide which class NetXi answers
// with, and so which layout is expected. For predefined articles, a recording double is registered
// before the read, because the read itself asks for the missing ones and the tests then compare
// those calls in order.
const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurFonctionPersonnel::Instancier,
                                                            &TInstanciateurFonctionProf::Instancier,
                                                            &TInstanciateurGrade::Instancier,
                                                            &TInstanciateurFonctionEntreprise::Instancier,
                                                            &TInstanciateurDomaineProfessionnel::Instancier,
                                                            &TInstanciateurInspecteurPedagogique::Instancier};

using OFP = TypeOrigineCreationFonctionProf;
using OG = TypeOrigineCreationGrade;

// Given to Lire for the fixtures in older layouts, even those of PNV_ZYV; the byte comparisons of
// the current layouts write through FormatterZYV.
TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

// Each table receives one article through CreerCS, straight in the model, so the expected stream
// holds a single record with Ident 1. InitialiserArticle comes before the fields are set because
// the whole record is compared: a field the test leaves alone must still have a known value.
TEST(StockageFonctions, CurrentLayoutsWrittenByteForByteThenReadBackAndCutAnywhere) {
  TStockageTables f(Tables);
  TypeFonctionPersonnel p;
  f.BaseXi->FFonctionPersonnel->InitialiserArticle(p);
  p.OrigineCreation = TypeOrigineCreationFonctionPersonnel::OCFP_CPE;
  p.Nom = TypeChaineCourte30("CPE");
  p.GenreFonction = TypeGenreFonctionPersonnel::FP_VieScolaire;
  f.BaseXi->FFonctionPersonnel->CreerCS(p);
  TypeFonctionProf fp;
  f.BaseXi->FFonctionProf->InitialiserArticle(fp);
  fp.OrigineCreation = OFP::OCFP_Pre_Surveillant;
  fp.Libelle = TypeChaineCourte25("SURVEILL.");
  f.BaseXi->FFonctionProf->CreerCS(fp);
  TypeGrade g;
  f.BaseXi->FGrade->InitialiserArticle(g);
  g.OrigineCreation = OG::OCG_Utilisateur;
  g.Libelle = TypeChaineCourte25("Certifié");
  f.BaseXi->FGrade->CreerCS(g);
  TypeFonctionEntreprise e;
  f.BaseXi->FFonctionEntreprise->InitialiserArticle(e);
  e.Nom = TypeChaineCourte30("Tuteur");
  f.BaseXi->FFonctionEntreprise->CreerCS(e);
  TypeDomaineProfessionnel d;
  f.BaseXi->FDomaineProfessionnel->InitialiserArticle(d);
  d.Libelle = TypeChaineCourte45("Métiers de l'électricité");
  f.BaseXi->FDomaineProfessionnel->CreerCS(d);

  // The sizes follow from the slots: four bytes of Ident, an origin byte where there is one, then
  // two bytes per character with room for one more than the type's limit. TypeChaineCourte30 takes
  // 31 * 2 = 62 bytes, so a staff function reaches 4 + 1 + 62 = 67 and its kind, at offset 67,
  // makes 68. TypeChaineCourte25 gives 4 + 1 + 52 = 57, and TypeChaineCourte45 gives 4 + 92 = 96.
  const struct {
    const char* Donnee;
    std::string Record;
  } cas[] = {
      {"FONCTIONPERSONNEL", TRecord(68).A(0, Entier(1)).A(4, H("05")).A(5, Large(u"CPE")).A(67, H("02")).Octets},
      {"FONCTIONPROF", TRecord(57).A(0, Entier(1)).A(4, H("03")).A(5, Large(u"SURVEILL.")).Octets},
      {"GRADE", TRecord(57).A(0, Entier(1)).A(5, Large(u"Certifié")).Octets},
      {"FONCTIONENTREPRISE", TRecord(66).A(0, Entier(1)).A(4, Large(u"Tuteur")).Octets},
      {"DOMAINEPROFESSIONNEL", TRecord(96).A(0, Entier(1)).A(4, Large(u"Métiers de l'électricité")).Octets},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Donnee);
    EXPECT_EQ(Hex(EcrireDonnee(*f.NetXi(c.Donnee), FormatterZYV())), Hex(Entete(1, 1) + Marque(c.Record)));
  }
  // The round trips complete the comparison above and cannot replace it: a write and a read that
  // share the same wrong offset would still agree with each other.
  VerifierStockage(*f.BaseXi->FFonctionPersonnel, *f.NetXi("FONCTIONPERSONNEL"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FFonctionProf, *f.NetXi("FONCTIONPROF"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FGrade, *f.NetXi("GRADE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FFonctionEntreprise, *f.NetXi("FONCTIONENTREPRISE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FDomaineProfessionnel, *f.NetXi("DOMAINEPROFESSIONNEL"), FormatterZYV());
}

TEST(StockageFonctions, TheLayoutFollowsTheProductAndVersion) {
  // Rows stand on both sides of a boundary. For FONCTIONPROF, 14.0.98 still has 32 bytes and
  // 14.0.99 already has 56, although that older class is named after 1500; 16.0 adds the origin
  // byte, 4 + 1 + 52 = 57. The inspector's 28 is four bytes for each of its seven fields and not a
  // stored length, since its two strings vary.
  const struct {
    const char* Donnee;
    TypeProduitNorvane Produit;
    TypeVersion Version;
    const char* Classe;
    int32_t Taille;
  } cas[] = {
      {"FONCTIONPROF", PNV_ZYV, Version("ZYV", 14, 0, 98, 0), "TNetFonctionProfZYVAvant1500", 32},
      {"FONCTIONPROF", PNV_ZYV, Version("ZYV", 14, 0, 99, 0), "TNetFonctionProfZYVAvant1600", 56},
      {"FONCTIONPROF", PNV_ZYV, Version("ZYV", 15, 99, 0, 0), "TNetFonctionProfZYVAvant1600", 56},
      {"FONCTIONPROF", PNV_ZYV, Version("ZYV", 16, 0, 0, 0), "TNetFonctionProf", 57},
      {"GRADE", PNV_ZYV, Version("ZYV", 15, 0, 0, 0), "TNetGradeZYVAvant1600", 56},
      {"GRADE", PNV_TAMBRIX, Version("TBX", 10, 0, 0, 0), "TNetGrade", 57},
      {"DOMAINEPROFESSIONNEL", PNV_TAMBRIX, Version("TBX", 10, 5, 0, 0), "TNetDomaineProfessionnelTBXAvant11_0_0", 52},
      {"DOMAINEPROFESSIONNEL", PNV_TAMBRIX, Version("TBX", 11, 0, 0, 0), "TNetDomaineProfessionnel", 96},
      {"FONCTIONPERSONNEL", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetFonctionPersonnel", 68},
      {"INSPECTEURPEDAGOGIQUE", PNV_ZYV, Version("ZYV", 14, 0, 0, 0), "TNetInspecteurPedagogique", 28},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Classe);
    TStockageTables f(Tables, c.Produit, c.Version);
    EXPECT_EQ(f.NetXi(c.Donnee)->ClassName(), c.Classe);
    EXPECT_EQ(f.NetXi(c.Donnee)->TailleNetArticle(), c.Taille);
  }
  TStockageTables f(Tables);
  const TypeVersion creation = f.NetXi("DOMAINEPROFESSIONNEL")->VersionCreation();
  EXPECT_EQ(creation.NoVersion, 10u);
}

TEST(StockageFonctions, OriginOfAnOlderLabelCaseAsideOnly) {
  // Each label goes through both functions, which shows that the two vocabularies do not mix:
  // "agrege" is a predefined grade but a user's function, and "Surveill." is the reverse. Apart
  // from case nothing is forgiven: an accent, a leading or trailing blank or a missing final point
  // gives the user origin, as an empty label does.
  const struct {
    const char* Libelle;
    OFP Fonction;
    OG Grade;
  } cas[] = {
      {"agrege", OFP::OCFP_Utilisateur, OG::OCG_Pre_AGREGE},
      {"AGRÉGÉ", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
      {"agrégé", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
      {" PEGC", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
      {"pegc", OFP::OCFP_Utilisateur, OG::OCG_Pre_PEGC},
      {"Ae", OFP::OCFP_Utilisateur, OG::OCG_Pre_AE},
      {"Surveill.", OFP::OCFP_Pre_Surveillant, OG::OCG_Utilisateur},
      {"SURVEILL", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
      {"assist etr", OFP::OCFP_Pre_AssistEtr, OG::OCG_Utilisateur},
      {"ENSEIGNT ", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
      {"document", OFP::OCFP_Pre_Documentation, OG::OCG_Utilisateur},
      {"", OFP::OCFP_Utilisateur, OG::OCG_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    EXPECT_EQ(OrigineCreationFonctionProfDeLibelle(c.Libelle), c.Fonction);
    EXPECT_EQ(OrigineCreationGradeDeLibelle(c.Libelle), c.Grade);
  }
}

// The older teachers' functions and grades: the label, cut to 25 characters from the 14 format's slot,
// and its origin; written again with the origin in the record.
TEST(StockageFonctions, OlderLabelsGiveTheirOrigin) {
  // Version 14.0 selects the 32-byte record, which has no origin and leaves 32 - 4 = 28 bytes for
  // the label. The 27 letters of the second record fit in that slot but not in the model's 25, so
  // the read must shorten them without reporting an error.
  TStockageTables quatorze(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  ASSERT_EQ(Lire(quatorze.NetXi("FONCTIONPROF"),
                 Entete(2, 2) + TRecord(32).A(0, Entier(1)).A(4, Ansi("SurVeill.")).Octets +
                     TRecord(32).A(0, Entier(2)).A(4, Ansi(std::string(27, 'x'))).Octets,
                 FormatterTBX()),
            "");
  // Version 15.0 gives the grade its 56-byte record: two-byte characters from offset 4, still
  // without an origin.
  TStockageTables quinze(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  ASSERT_EQ(Lire(quinze.NetXi("GRADE"), Entete(3, 1) + TRecord(56).A(0, Entier(3)).A(4, Large(u"agrege")).Octets,
                 FormatterTBX()),
            "");
  const auto fonctions = ArticlesParIdent(*quatorze.BaseXi->FFonctionProf);
  ASSERT_EQ(fonctions.size(), 2u);
  EXPECT_EQ(fonctions.at(1).OrigineCreation, OFP::OCFP_Pre_Surveillant);
  EXPECT_EQ(static_cast<std::string>(fonctions.at(2).Libelle), std::string(25, 'x'));
  EXPECT_EQ(fonctions.at(2).OrigineCreation, OFP::OCFP_Utilisateur);
  // The version is changed before NetXi is asked again, so that the grade read in the 15 layout is
  // written in the current one. The record grows from 56 to 57 bytes: the origin found from
  // "agrege" goes to offset 4 as 02, and the label moves to offset 5.
  quinze.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_EQ(Hex(EcrireDonnee(*quinze.NetXi("GRADE"), FormatterZYV())),
            Hex(Entete(3, 1) + Marque(TRecord(57).A(0, Entier(3)).A(4, H("02")).A(5, Large(u"agrege")).Octets)));
}

// The inspector's login is mandatory: Ident 0 or unknown is an error and reads as 0; the CAS login and
// the civility are not.
TEST(StockageFonctions, InspectorsLoginIsMandatory) {
  // An inspector has no fixed slots: its fields follow one another and the strings vary in length,
  // so they are joined in order instead of being placed by offset with TRecord. Only the Ident and
  // the login change between records; the other integers stay at 0.
  const auto record = [](uint32_t AIdent, uint32_t ALogin) {
    return Marque(Entier(AIdent) + Entier(0) + Compte("Martin") + Compte("Anne") + Entier(ALogin) + Entier(0) +
                  Entier(0));
  };
  TStockageTables f(Tables);
  // No login is created in this test, so 77 cannot be found. Both messages must be in the returned
  // text, which shows that the fault of the first record does not keep the second from being read.
  const std::string erreur = Lire(f.NetXi("INSPECTEURPEDAGOGIQUE"), Entete(2, 2) + record(1, 0) + record(2, 77));
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 0"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 77"), std::string::npos) << erreur;
  // The records also hold 0 in their other integers, and that must not produce a message about
  // either of these two tables.
  EXPECT_EQ(erreur.find("TXiCivilite"), std::string::npos) << erreur;
  EXPECT_EQ(erreur.find("TXiCoordonnees"), std::string::npos) << erreur;
}

using OFPe = TypeOrigineCreationFonctionPersonnel;
using GFP = TypeGenreFonctionPersonnel;

// Builds one current staff record: Ident at 0, origin byte at 4, name from 5, kind byte at 67.
// Both enumerations are narrowed to a single byte, and ANom has the 62 bytes between offsets 5 and
// 67.
std::string FonctionPersonnel(uint32_t AIdent, OFPe AOrigine, const char16_t* ANom, GFP AGenre) {
  return Marque(TRecord(68)
                    .A(0, Entier(AIdent))
                    .A(4, std::string(1, static_cast<char>(AOrigine)))
                    .A(5, Large(ANom))
                    .A(67, std::string(1, static_cast<char>(AGenre)))
                    .Octets);
}

// The five staff functions, created with their names and kinds when missing; a user's function named
// as one of them is taken as it is (origin and kind kept) and protected; a search-only pass creates none.
TEST(StockageFonctions, PredefinedStaffFunctions) {
  // An expected call reads name, origin, kind: "CPE 5 2" has the same 05 and 02 that the first
  // test expects in the stored record. In the second row Professeur is found by its name despite
  // its user origin, and the CPE by its origin despite its new name. Three calls remain, and 2 + 3
  // articles make five again.
  const struct {
    const char* Cas;
    std::string Donnee;
    std::vector<std::string> Appels;
  } cas[] = {
      {"empty table",
       Entete(0, 0),
       {"FonctionPersonnel.CreerSurModele Professeur 1 3", "FonctionPersonnel.CreerSurModele Assistante sociale 2 2",
        "FonctionPersonnel.CreerSurModele Proviseur 3 1", "FonctionPersonnel.CreerSurModele Surveillant 4 3",
        "FonctionPersonnel.CreerSurModele CPE 5 2"}},
      {"a user's Professeur, a renamed CPE",
       Entete(8, 2) + FonctionPersonnel(7, OFPe::OCFP_Utilisateur, u"Professeur", GFP::FP_Autre) +
           FonctionPersonnel(8, OFPe::OCFP_CPE, u"Conseiller d'éducation", GFP::FP_Direction),
       {"FonctionPersonnel.CreerSurModele Assistante sociale 2 2", "FonctionPersonnel.CreerSurModele Proviseur 3 1",
        "FonctionPersonnel.CreerSurModele Surveillant 4 3"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    // The double has to be in place before Lire, since reading the table is what asks for the
    // missing functions.
    services.Enregistrer(f.NetBase, f.BaseXi);
    ASSERT_EQ(Lire(f.NetXi("FONCTIONPERSONNEL"), c.Donnee), "");
    EXPECT_EQ(services.Appels, c.Appels);
    TXiFonctionPersonnel& fonctions = *f.BaseXi->FFonctionPersonnel;
    ASSERT_EQ(fonctions.NombreArticles(), 5u);
    // The five include the adopted Professeur, whose origin stays the user's, so protection cannot
    // be deduced from the stored origin alone.
    for (uint32_t numero : fonctions.NumerosArticles()) EXPECT_FALSE(fonctions.EstModifiable(numero)) << numero;
  }
  TStockageTables f(Tables);
  TServicesVocabulaireEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  ASSERT_EQ(Lire(f.NetXi("FONCTIONPERSONNEL"),
                 Entete(7, 1) + FonctionPersonnel(7, OFPe::OCFP_Utilisateur, u"Professeur", GFP::FP_Autre)),
            "");
  // The article is looked up by name because it keeps the user origin, which does not tell it from
  // other user functions.
  const uint32_t professeur = f.BaseXi->FFonctionPersonnel->NumeroArticleDeNom(TypeChaineCourte30("Professeur"));
  const TypeFonctionPersonnel p = f.BaseXi->FFonctionPersonnel->Get(professeur);
  EXPECT_EQ(p.OrigineCreation, OFPe::OCFP_Utilisateur);
  EXPECT_EQ(p.GenreFonction, GFP::FP_Autre);

  TStockageTables g(Tables);
  TServicesVocabulaireEssai seulement;
  seulement.Enregistrer(g.NetBase, g.BaseXi);
  // The manager is driven directly on an empty table to reach its search-only argument; the reads
  // above run it in creating mode.
  IPtr<TGestionnaireArticlesInitiauxFonctionPersonnel> gestionnaire(
      Creer<TGestionnaireArticlesInitiauxFonctionPersonnel>(g.BaseXi));
  gestionnaire->GererArticlesPreExistants(true);
  EXPECT_TRUE(seulement.Appels.empty());
  // With nothing to find and creation forbidden, the answer is 0, the number that stands for no
  // article.
  EXPECT_EQ(gestionnaire->TrouverOuCreerFonction(true, OFPe::OCFP_Proviseur), 0u);
}

// The six teachers' functions are found by origin only: a user's "ENSEIGNT" is not taken over, a
// predefined one is asked for beside it.
TEST(StockageFonctions, PredefinedTeachersFunctionsByOriginOnly) {
  TStockageTables f(Tables);
  TServicesVocabulaireEssai services;
  services.Enregistrer(f.NetBase, f.BaseXi);
  // Record 1 leaves its origin byte unset, which reads as the user origin. Record 3 carries 02,
  // the origin of Direction.
  ASSERT_EQ(Lire(f.NetXi("FONCTIONPROF"),
                 Entete(3, 2) + Marque(TRecord(57).A(0, Entier(1)).A(5, Large(u"ENSEIGNT")).Octets) +
                     Marque(TRecord(57).A(0, Entier(3)).A(4, H("02")).A(5, Large(u"Direction")).Octets)),
            "");
  // A call shows label and origin. Origin 2 is absent because record 3 already holds it, while
  // "ENSEIGNT 1" is present although a user's article bears that label.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"FonctionProf.Creer ENSEIGNT 1", "FonctionProf.Creer SURVEILL. 3",
                                      "FonctionProf.Creer EDUCATION 4", "FonctionProf.Creer DOCUMENT 5",
                                      "FonctionProf.Creer ASSIST ETR 6"}));
  TXiFonctionProf& fonctions = *f.BaseXi->FFonctionProf;
  const auto parIdent = ArticlesParIdent(fonctions);
  EXPECT_EQ(parIdent.at(1).OrigineCreation, OFP::OCFP_Utilisateur);
  EXPECT_EQ(static_cast<std::string>(parIdent.at(3).Libelle), "Direction");
  for (OFP o : {OFP::OCFP_Pre_Direction, OFP::OCFP_Pre_Surveillant, OFP::OCFP_Pre_AssistEtr}) {
    const uint32_t numero = fonctions.NumeroArticleDOrigineCreationSaufUtilisateur(o);
    ASSERT_NE(numero, 0u) << static_cast<int>(o);
    EXPECT_FALSE(fonctions.EstModifiable(numero)) << static_cast<int>(o);
  }
  // The label must lead to the user's article, which stays modifiable because sharing a predefined
  // label does not make it predefined.
  EXPECT_TRUE(fonctions.EstModifiable(fonctions.NumeroArticleDeLibelle(TypeChaineCourte25("ENSEIGNT"))));
}

// The three grades: found by origin, else by label (then given the origin, a search-only pass
// included), else created and given the origin; a failing service leaves the grade absent.
TEST(StockageFonctions, PredefinedGrades) {
  // Each record can be recognised in one way only: the first by its label, having no predefined
  // origin, and the second by its origin 03, since "Adjoint" is not the label looked for.
  const std::string agregeUtilisateur = Marque(TRecord(57).A(0, Entier(4)).A(5, Large(u"AGREGE")).Octets);
  const std::string aePredefini = Marque(TRecord(57).A(0, Entier(5)).A(4, H("03")).A(5, Large(u"Adjoint")).Octets);
  {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    services.Cible = "Grade";
    ASSERT_EQ(Lire(f.NetXi("GRADE"), Entete(5, 2) + agregeUtilisateur + aePredefini), "");
    EXPECT_EQ(services.Appels, std::vector<std::string>{"Grade.Creer PEGC"});
    const auto grades = ArticlesParIdent(*f.BaseXi->FGrade);
    ASSERT_EQ(grades.size(), 3u);
    EXPECT_EQ(grades.at(4).OrigineCreation, OG::OCG_Pre_AGREGE);
    EXPECT_EQ(grades.at(5).OrigineCreation, OG::OCG_Pre_AE);
    EXPECT_EQ(static_cast<std::string>(grades.at(5).Libelle), "Adjoint");
    // The header announces 5 as the last Ident, so the created PEGC receives 6.
    EXPECT_EQ(grades.at(6).OrigineCreation, OG::OCG_Pre_PEGC);
  }
  {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    services.Cible = "Grade";
    IPtr<TGestionnaireArticlesInitiauxGrade> gestionnaire(Creer<TGestionnaireArticlesInitiauxGrade>(f.BaseXi));
    TypeGrade g;
    f.BaseXi->FGrade->InitialiserArticle(g);
    g.Libelle = TypeChaineCourte25("AGREGE");
    const uint32_t agrege = f.BaseXi->FGrade->CreerCS(g);
    // Search-only forbids the service call but not every change: the existing AGREGE still
    // receives its origin. AE remains absent, hence the 0 below.
    gestionnaire->GererArticlesPreExistants(true);
    EXPECT_TRUE(services.Appels.empty());
    EXPECT_EQ(f.BaseXi->FGrade->Get(agrege).OrigineCreation, OG::OCG_Pre_AGREGE);
    EXPECT_EQ(gestionnaire->TrouverOuCreerGrade(true, OG::OCG_Pre_AE, "AE"), 0u);
  }
  {
    TStockageTables f(Tables);
    TServicesVocabulaireEssai services;
    services.Enregistrer(f.NetBase, f.BaseXi);
    services.Cible = "Grade";
    // Three recorded attempts show that one failure does not end the pass, and the empty error
    // text shows that the read does not report it.
    services.Echec = true;
    ASSERT_EQ(Lire(f.NetXi("GRADE"), Entete(0, 0)), "");
    EXPECT_EQ(services.Appels.size(), 3u);
    EXPECT_EQ(f.BaseXi->FGrade->NombreArticles(), 0u);
  }
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 39 to 46), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageFonctions, DISABLED_WriteFuzzSeeds) {
  // GoogleTest skips a test whose name starts with DISABLED_ unless disabled tests are requested.
  // The folder must exist already, as std::ofstream does not create it, and the assertion stops
  // the test before a null pointer reaches std::string.
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
  // A seed is one selecting byte, a header and one record; hexadecimal 27 is 39 and 2E is 46.
  // Records of the current layouts are wrapped by Marque, while the older ones here are stored
  // bare.
  const std::vector<std::pair<const char*, std::string>> graines = {
      {"fonction_personnel_courante.bin",
       H("27") + Entete(1, 1) + Marque(TRecord(68).A(0, Entier(1)).A(4, H("01")).A(5, Large(u"Professeur")).Octets)},
      {"fonction_prof_courante.bin", H("28") + Entete(1, 1) + Marque(TRecord(57).A(0, Entier(1)).Octets)},
      {"fonction_prof_zyv_avant_1500.bin",
       H("29") + Entete(1, 1) + TRecord(32).A(0, Entier(1)).A(4, Ansi("ENSEIGNT")).Octets},
      {"grade_zyv_avant_1600.bin", H("2A") + Entete(1, 1) + TRecord(56).A(0, Entier(1)).A(4, Large(u"AE")).Octets},
      {"fonction_entreprise_courante.bin",
       H("2B") + Entete(1, 1) + Marque(TRecord(66).A(0, Entier(1)).A(4, Large(u"Tuteur")).Octets)},
      {"domaine_professionnel_courant.bin", H("2C") + Entete(1, 1) + Marque(TRecord(96).A(0, Entier(1)).Octets)},
      {"domaine_professionnel_tbx_avant_11_0_0.bin",
       H("2D") + Entete(1, 1) + TRecord(52).A(0, Entier(1)).A(4, Ansi("Vente")).Octets},
      {"inspecteur_courant.bin",
       H("2E") + Entete(1, 1) +
           Marque(Entier(1) + Entier(0) + Compte("Martin") + Compte("Anne") + Entier(0) + Entier(0) + Entier(0))},
  };
  // Binary mode keeps bytes equal to a line feed unchanged on platforms that translate them in
  // text mode. The content is a std::string, so its zero bytes are written too.
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
