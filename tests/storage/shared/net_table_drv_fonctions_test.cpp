// Storage of the staff and teachers' functions, the grades, the company functions, the professional
// fields and the inspectors: the current layouts byte for byte (fixtures built by hand from their
// tables) and back, cut at any byte; the older labels and the origins given back from them; the class
// chosen at the version boundaries; the inspector's mandatory login.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "core/support/versions.h"
#include "storage/shared/net_table_drv_fonctions.h"
#include "storage/shared/support/base_tables_communes_essai.h"
#include "storage/shared/support/conformite_stockage.h"
#include "storage/shared/support/records_stockes.h"

namespace nv::test {
namespace {

const std::vector<TNetBaseTables::TInstanciation> Tables = {&TInstanciateurFonctionPersonnel::Instancier,
                                                            &TInstanciateurFonctionProf::Instancier,
                                                            &TInstanciateurGrade::Instancier,
                                                            &TInstanciateurFonctionEntreprise::Instancier,
                                                            &TInstanciateurDomaineProfessionnel::Instancier,
                                                            &TInstanciateurInspecteurPedagogique::Instancier};

using OFP = TypeOrigineCreationFonctionProf;
using OG = TypeOrigineCreationGrade;

TFabriqueFormatter FormatterTBX() { return Formatter<TNetFormatterEssaiTBX>(); }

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
  VerifierStockage(*f.BaseXi->FFonctionPersonnel, *f.NetXi("FONCTIONPERSONNEL"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FFonctionProf, *f.NetXi("FONCTIONPROF"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FGrade, *f.NetXi("GRADE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FFonctionEntreprise, *f.NetXi("FONCTIONENTREPRISE"), FormatterZYV());
  VerifierStockage(*f.BaseXi->FDomaineProfessionnel, *f.NetXi("DOMAINEPROFESSIONNEL"), FormatterZYV());
}

TEST(StockageFonctions, TheLayoutFollowsTheProductAndVersion) {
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
  TStockageTables quatorze(Tables, PNV_ZYV, Version("ZYV", 14, 0, 0, 0));
  ASSERT_EQ(Lire(quatorze.NetXi("FONCTIONPROF"),
                 Entete(2, 2) + TRecord(32).A(0, Entier(1)).A(4, Ansi("SurVeill.")).Octets +
                     TRecord(32).A(0, Entier(2)).A(4, Ansi(std::string(27, 'x'))).Octets,
                 FormatterTBX()),
            "");
  TStockageTables quinze(Tables, PNV_ZYV, Version("ZYV", 15, 0, 0, 0));
  ASSERT_EQ(Lire(quinze.NetXi("GRADE"), Entete(3, 1) + TRecord(56).A(0, Entier(3)).A(4, Large(u"agrege")).Octets,
                 FormatterTBX()),
            "");
  const auto fonctions = ArticlesParIdent(*quatorze.BaseXi->FFonctionProf);
  ASSERT_EQ(fonctions.size(), 2u);
  EXPECT_EQ(fonctions.at(1).OrigineCreation, OFP::OCFP_Pre_Surveillant);
  EXPECT_EQ(static_cast<std::string>(fonctions.at(2).Libelle), std::string(25, 'x'));
  EXPECT_EQ(fonctions.at(2).OrigineCreation, OFP::OCFP_Utilisateur);
  quinze.NetBase->SetVersion(VersionEcritureEssai(), false);
  EXPECT_EQ(Hex(EcrireDonnee(*quinze.NetXi("GRADE"), FormatterZYV())),
            Hex(Entete(3, 1) + Marque(TRecord(57).A(0, Entier(3)).A(4, H("02")).A(5, Large(u"agrege")).Octets)));
}

// The inspector's login is mandatory: Ident 0 or unknown is an error and reads as 0; the CAS login and
// the civility are not.
TEST(StockageFonctions, InspectorsLoginIsMandatory) {
  const auto record = [](uint32_t AIdent, uint32_t ALogin) {
    return Marque(Entier(AIdent) + Entier(0) + Compte("Martin") + Compte("Anne") + Entier(ALogin) + Entier(0) +
                  Entier(0));
  };
  TStockageTables f(Tables);
  const std::string erreur = Lire(f.NetXi("INSPECTEURPEDAGOGIQUE"), Entete(2, 2) + record(1, 0) + record(2, 77));
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 0"), std::string::npos) << erreur;
  EXPECT_NE(erreur.find("Article inexistant TXiAuthentifiant - IDENT = 77"), std::string::npos) << erreur;
  EXPECT_EQ(erreur.find("TXiCivilite"), std::string::npos) << erreur;
  EXPECT_EQ(erreur.find("TXiCoordonnees"), std::string::npos) << erreur;
}

// The seeds of fuzz/storage_tables_communes_fuzz.cpp for these tables (first bytes 39 to 46), written into
// the folder named by NV_CORPUS_STOCKAGE_TABLES_COMMUNES.
TEST(StockageFonctions, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_TABLES_COMMUNES");
  ASSERT_NE(dossier, nullptr);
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
  for (const auto& [nom, octets] : graines) std::ofstream(std::string(dossier) + "/" + nom, std::ios::binary) << octets;
}

}  // namespace
}  // namespace nv::test
