// The SCONET import into a product base with its local services, over the BEE fixture files: the GEP
// subjects, MEF, programmes, divisions, groups, parts "%s %s", pupils, responsibles and their links
// created, nothing twice on a second import; the establishment check (an unknown UAJ with the principal
// RNE set stops the import before any write, an empty RNE receives it); the modalities of programmes and
// options; the pupils each option word creates and updates; a pupil who left before the school year;
// two BEE pupils of one GEP pupil; the synchronisation run; a run without files choosing them through
// the windowed side, and the switch to the management by pupils at the end of a run (the pupil list
// shown), unless already on or abandoned.
#include "exchange/national/import_sconet.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/fenetres_attente.h"
#include "core/date_heure.h"
#include "core/extensions.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/import_export.h"
#include "exchange/national/import_sconet_serveur.h"
#include "exchange/national/support/base_sconet_essai.h"
#include "exchange/national/support/base_zyv_sconet_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv::test {
namespace NV_FICHIER {

namespace fs = std::filesystem;

struct TEssaiSconet : TBaseZYVSconetEssai {
  using TBaseZYVSconetEssai::TBaseZYVSconetEssai;

  TResultatImportSconet Importer(std::vector<std::string> AChemins = {}, TypeImportDbXMLSconetZYV AType = tisEleves) {
    if (AChemins.empty())
      for (const auto& [racine, chemin] : FichiersBEE()) AChemins.push_back(chemin);
    TParametresImportSconet p;
    p.Chemins = std::move(AChemins);
    p.TypeImport = AType;
    return ImporterFichiersSconet(p);
  }

  std::vector<std::string> NomsDivisions(bool APartie) {
    std::vector<std::string> noms;
    for (uint32_t n : B.FDivisionGEP->NumerosArticles())
      if (B.FDivisionGEP->Get(n).Partie == APartie) noms.push_back(B.FDivisionGEP->Get(n).Nom.VersChaine());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  uint32_t EleveDeNom(const std::string& ANom, const std::string& APrenom) {
    for (uint32_t n : B.FEleveGEP->NumerosArticles()) {
      const TypeEleveGEP e = B.FEleveGEP->Get(n);
      if (e.Nom.VersChaine() == ANom && e.Prenom.VersChaine() == APrenom) return n;
    }
    return 0;
  }
};

std::string Lignes(const TResultatImportSconet& R) {
  std::string s;
  for (const auto& l : R.Lignes) s += l + "\n";
  return s;
}

// A copy of a fixture file with one text replaced, in a scratch folder removed with the object.
struct TFichierModifie {
  fs::path Dossier = fs::temp_directory_path() / ("sconet_essai_" + std::to_string(::getpid()));
  std::string Chemin;
  TFichierModifie(const std::string& ARacine, const std::string& AAvant, const std::string& AApres) {
    fs::create_directories(Dossier);
    std::ifstream in(FichiersBEE().at(ARacine), std::ios::binary);
    std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t p = texte.find(AAvant); p != std::string::npos; p = texte.find(AAvant, p + AApres.size()))
      texte.replace(p, AAvant.size(), AApres);
    Chemin = (Dossier / (ARacine + ".xml")).string();
    std::ofstream(Chemin, std::ios::binary) << texte;
  }
  ~TFichierModifie() {
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  // The fixture files, this one in place of its root's.
  std::vector<std::string> Fichiers(const std::string& ARacine) const {
    std::vector<std::string> r;
    for (const auto& [racine, chemin] : FichiersBEE()) r.push_back(racine == ARacine ? Chemin : chemin);
    return r;
  }
};

TEST(ImportSconet, LesFixturesCreentLaStructureEtLesElevesPuisRienDeuxFois) {
  TEssaiSconet t;
  // G1 of the establishment (a group of none is left out, as 5A is).
  TFichierModifie f(
      "BEE_STRUCTURES", "<LIBELLE_LONG>GROUPE 1</LIBELLE_LONG><CODE_CONTRAT>10</CODE_CONTRAT>",
      "<LIBELLE_LONG>GROUPE 1</LIBELLE_LONG><CODE_CONTRAT>10</CODE_CONTRAT><CODE_RNE>0751234A</CODE_RNE>");
  const TResultatImportSconet r = t.Importer(f.Fichiers("BEE_STRUCTURES"));
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  TBaseXiZYV& B = t.B;
  EXPECT_GT(B.FMatiereGEP->NombreArticles(), 0u);
  EXPECT_GT(B.FMEFGEP->NombreArticles(), 0u);
  EXPECT_GT(B.FRelationMatiereMEFGEP->NombreArticles(), 0u);
  // 5A names no establishment: left out.
  EXPECT_EQ(t.NomsDivisions(false), (std::vector<std::string>{"6A"}));
  EXPECT_EQ(t.NomsDivisions(true), (std::vector<std::string>{"6A G1"}));
  EXPECT_EQ(B.FGroupeGEP->NombreArticles(), 1u);
  EXPECT_EQ(B.FRelationDivisionMEFGEP->NombreArticles(), 1u);
  EXPECT_EQ(B.FRelationGroupeDivisionGEP->NombreArticles(), 2u);
  const uint32_t lea = t.EleveDeNom("MARTIN", "LEA");
  ASSERT_NE(lea, 0u);
  const TypeEleveGEP e = B.FEleveGEP->Get(lea);
  EXPECT_EQ(e.NumeroNational.VersChaine(), "123456789AB");
  EXPECT_TRUE(e.InfoNaissance.Sexe);
  EXPECT_NE(e.NumeroDivision, 0u);
  EXPECT_EQ(B.FDivisionGEP->Get(e.NumeroDivision).Nom.VersChaine(), "6A");
  EXPECT_EQ(B.FRelationGroupeEleveGEP->NumerosArticlesDEleveGEPNumero(lea).size(), 1u);
  EXPECT_EQ(B.FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(lea).size(), 1u);
  EXPECT_EQ(e.InfosAnnees[TypeGenreAnnee::IA_Precedente].NomClasse.VersChaine(), "CM1");
  EXPECT_GT(B.FResponsableGEP->NombreArticles(), 0u);
  ASSERT_NE(e.NumeroResponsablesEleveGEP, 0u);
  const TypeResponsablesEleveGEP famille = B.FResponsablesEleveGEP->Get(e.NumeroResponsablesEleveGEP);
  EXPECT_NE(famille.NumeroResponsableGEP1, 0u);

  std::map<std::string, uint32_t> comptes;
  const auto compter = [&]() {
    return std::map<std::string, uint32_t>{{"matieres", B.FMatiereGEP->NombreArticles()},
                                           {"mef", B.FMEFGEP->NombreArticles()},
                                           {"programmes", B.FRelationMatiereMEFGEP->NombreArticles()},
                                           {"divisions", B.FDivisionGEP->NombreArticles()},
                                           {"groupes", B.FGroupeGEP->NombreArticles()},
                                           {"divisionsMEF", B.FRelationDivisionMEFGEP->NombreArticles()},
                                           {"groupesDivisions", B.FRelationGroupeDivisionGEP->NombreArticles()},
                                           {"eleves", B.FEleveGEP->NombreArticles()},
                                           {"elevesEmploiDuTemps", B.FEleve->NombreArticles()},
                                           {"groupesEleves", B.FRelationGroupeEleveGEP->NombreArticles()},
                                           {"options", B.FRelationMatiereEleveGEP->NombreArticles()},
                                           {"responsables", B.FResponsableGEP->NombreArticles()},
                                           {"familles", B.FResponsablesEleveGEP->NombreArticles()}};
  };
  comptes = compter();
  // The transfer made the timetable's pupils.
  EXPECT_GE(B.FEleve->NombreArticles(), 3u);
  const TResultatImportSconet r2 = t.Importer(f.Fichiers("BEE_STRUCTURES"));
  ASSERT_TRUE(r2.Reussi) << Lignes(r2);
  EXPECT_EQ(compter(), comptes);
}

TEST(ImportSconet, UAJInconnueAvecRNEPrincipalArreteAvantToutEcrit) {
  TEssaiSconet t("0759999Z");
  const std::vector<std::string> avant = t.Essai.Images();
  const TResultatImportSconet r = t.Importer();
  EXPECT_FALSE(r.Reussi);
  EXPECT_NE(Lignes(r).find(DefautNumeroRNEIncompatible), std::string::npos) << Lignes(r);
  EXPECT_EQ(t.Essai.Images(), avant);
}

TEST(ImportSconet, UAJEcriteDansUnRNEPrincipalVide) {
  TEssaiSconet t("");
  const TResultatImportSconet r = t.Importer();
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  EXPECT_EQ(t.B.FRequetesEtablissementBase->RNEPrincipal(), "0751234A");
  // The common file's identity of the establishment.
  const uint32_t principal = t.B.FEtablissementBase->NumeroPrincipal();
  TypeEtablissement e;
  ASSERT_TRUE(t.B.FRequetesEtablissementBase->TryGetEtablissement(principal, e));
  EXPECT_EQ(e.Nom, "COLLEGE");
  const TypeCoordonneesEtablissement c = t.B.FRequetesEtablissementBase->GetCoordonnees(principal);
  EXPECT_EQ(c.Adresse1, "2 RUE B");
  EXPECT_EQ(c.TelSecretariat, "0100000001");
  EXPECT_EQ(t.NomsDivisions(false), (std::vector<std::string>{"6A"}));
}

TEST(ImportSconet, ModalitesDesProgrammesEtDesOptions) {
  using M = TypeModaliteDElection;
  const struct {
    const char* Code;
    M Programme, Option;
  } cas[] = {{"S", M::Sans, M::SansModalite},        {"O", M::Obligatoire, M::Obligatoire},
             {"F", M::Facultative, M::Facultative},  {"N", M::Normale, M::Facultative},
             {"X", M::Extra, M::Facultative},        {"", M::SansModalite, M::SansModalite},
             {"Z", M::SansModalite, M::SansModalite}};
  for (const auto& c : cas) {
    EXPECT_EQ(ModaliteProgrammeSconet(c.Code), c.Programme) << c.Code;
    EXPECT_EQ(ModaliteOptionEleveSconet(c.Code), c.Option) << c.Code;
  }
}

TEST(ImportSconet, UneOptionDeRangTreizeNeLieRien) {
  TEssaiSconet t;
  TFichierModifie f("BEE_ELEVES", "<NUM_OPTION>1</NUM_OPTION><CODE_MODALITE_ELECT>O",
                    "<NUM_OPTION>13</NUM_OPTION><CODE_MODALITE_ELECT>O");
  const TResultatImportSconet r = t.Importer(f.Fichiers("BEE_ELEVES"));
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  EXPECT_EQ(t.B.FRelationMatiereEleveGEP->NombreArticles(), 0u);
}

TEST(ImportSconet, DeuxElevesBEEDUnMemeEleveGEPLeDernierModifieGagne) {
  TEssaiSconet t;
  // PETIT ZOE becomes a second LEA of the same national number, modified later.
  TFichierModifie f("BEE_ELEVES", "<NOM>PETIT</NOM><PRENOM>ZOE</PRENOM>",
                    "<ID_NATIONAL>123456789AB</ID_NATIONAL><NOM>MARTIN</NOM><PRENOM>LEA</PRENOM>"
                    "<DATE_MODIFICATION>02/09/2009</DATE_MODIFICATION>");
  const TResultatImportSconet r = t.Importer(f.Fichiers("BEE_ELEVES"));
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  const uint32_t lea = t.EleveDeNom("MARTIN", "LEA");
  ASSERT_NE(lea, 0u);
  const TypeEleveGEP e = t.B.FEleveGEP->Get(lea);
  // The later pupil has no structures, options or last year: the earlier one's are skipped.
  EXPECT_EQ(e.NumeroDivision, 0u);
  EXPECT_EQ(t.B.FRelationMatiereEleveGEP->NumerosArticlesDEleveGEPNumero(lea).size(), 0u);
  EXPECT_EQ(t.EleveDeNom("PETIT", "ZOE"), 0u);
}

TEST(ImportSconet, LeSortiAvantLAnneeIgnoreSansMiseAJourImporteAvec) {
  for (const uint16_t options :
       {uint16_t{OptionSconetImporterEleves}, uint16_t{OptionSconetImporterEleves | OptionSconetMettreAJourEleves}}) {
    TEssaiSconet t;
    TFichierModifie f("BEE_ELEVES", "<DATE_SORTIE/>", "<DATE_SORTIE>01/01/2001</DATE_SORTIE>");
    TParametresImportSconet p;
    p.Chemins = f.Fichiers("BEE_ELEVES");
    p.Options = options;
    const TResultatImportSconet r = ImporterFichiersSconet(p);
    ASSERT_TRUE(r.Reussi) << Lignes(r);
    const bool miseAJour = (options & OptionSconetMettreAJourEleves) != 0;
    EXPECT_EQ(t.EleveDeNom("MARTIN", "LEA") != 0, miseAJour) << options;
  }
}

// The fixture files imported with each option word over a base that holds MARTIN LEA (her national
// number and birth date, no number in the establishment): the import (0x10) creates MARTIN PAUL and PETIT
// ZOE and leaves LEA as she is, the update (0x20) gives LEA her number "E1" and creates nobody, both do
// both; the group memberships (0x100) change none of it.
TEST(ImportSconet, LOptionDeLaRunDecideDesElevesCreesEtMisAJour) {
  struct Cas {
    uint16_t Options;
    std::vector<std::string> Crees;
    const char* NumeroLea;
  };
  const std::vector<std::string> nouveaux{"MARTIN PAUL", "PETIT ZOE"}, personne;
  const Cas cas[] = {{0x10, nouveaux, ""},  {0x20, personne, "E1"},  {0x30, nouveaux, "E1"},
                     {0x110, nouveaux, ""}, {0x120, personne, "E1"}, {0x130, nouveaux, "E1"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Options);
    TEssaiSconet t;
    TypeEleve stocke{};
    t.B.FEleve->InitialiserArticle(stocke);
    stocke.Nom = "MARTIN";
    stocke.Prenom = "LEA";
    stocke.NumeroNational = "123456789AB";
    stocke.InfoNaissance.Date = EncoderDate(1998, 3, 12);
    stocke.NumeroDefautEtablissement = t.B.FEtablissementBase->NumeroPrincipal();
    TypeCoordonnees coordonnees{};
    t.B.FCoordonnees->InitialiserArticle(coordonnees);
    uint32_t lea = 0;
    t.B.GetService<IServiceEleve>()->CreerSurModeleAvecCoordonnees(stocke, coordonnees, lea);
    ASSERT_NE(lea, 0u);
    TParametresImportSconet p;
    for (const auto& [racine, chemin] : FichiersBEE()) p.Chemins.push_back(chemin);
    p.Options = k.Options;
    const TResultatImportSconet r = ImporterFichiersSconet(p);
    ASSERT_TRUE(r.Reussi) << Lignes(r);
    std::vector<std::string> crees;
    for (uint32_t n : t.B.FEleve->NumerosArticles())
      if (n != lea) crees.push_back(t.B.FEleve->Get(n).Nom.VersChaine() + " " + t.B.FEleve->Get(n).Prenom.VersChaine());
    std::sort(crees.begin(), crees.end());
    EXPECT_EQ(crees, k.Crees);
    EXPECT_EQ(r.ElevesImportes, static_cast<int32_t>(k.Crees.size()));
    EXPECT_EQ(t.B.FEleve->Get(lea).NumeroDansEtablissement.VersChaine(), k.NumeroLea);
    EXPECT_EQ(r.ElevesMisAJour, *k.NumeroLea ? 1 : 0);
    // Whatever the option, LEA is the pupil of her GEP pupil.
    EXPECT_EQ(t.B.FEleve->Get(lea).NumeroEleveGEP, t.EleveDeNom("MARTIN", "LEA"));
  }
}

TEST(ImportSconet, LaSynchronisationNeCreeNiStructureNiEleve) {
  TEssaiSconet t;
  // A country of the base whose code differs takes the file's.
  const uint32_t japon = t.Essai.Base.Article(*t.B.FPays, [](TypePays& p) {
    p.Nom = "JAPON";
    p.Nationalite = "JAPONAISE";
    p.Code = "999";
  });
  const TResultatImportSconet r = t.Importer({}, tisSYNCHROEleves);
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  EXPECT_EQ(t.B.FDivisionGEP->NombreArticles(), 0u);
  EXPECT_EQ(t.B.FEleveGEP->NombreArticles(), 0u);
  EXPECT_EQ(t.B.FPays->Get(japon).Code.VersChaine(), "216");
}

// An archive written by Python's zipfile: AEntrees are the statements writing into z.
void ZipPython(const fs::path& AArchive, const std::string& AEntrees) {
  const fs::path script = AArchive.parent_path() / "z.py";
  std::ofstream(script) << "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                        << AEntrees << "\nz.close()\n";
  ASSERT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + AArchive.string() + "'").c_str()), 0);
  fs::remove(script);
}

// The folders of GUID names under the temporary folder.
std::vector<std::string> DossiersGUID() {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
    if (e.path().filename().string().front() == '{') r.push_back(e.path().string());
  std::sort(r.begin(), r.end());
  return r;
}

struct TDossierEssai {
  fs::path Chemin = fs::temp_directory_path() / ("sconet_zip_" + std::to_string(::getpid()));
  TDossierEssai() { fs::create_directories(Chemin); }
  ~TDossierEssai() {
    std::error_code e;
    fs::remove_all(Chemin, e);
  }
};

TEST(ImportSconetZip, LUniqueXMLDeLArchiveEstImporteEtSonDossierSupprime) {
  TEssaiSconet t;
  TDossierEssai d;
  const auto fichiers = FichiersBEE();
  ZipPython(d.Chemin / "eleves.zip", "z.write('" + fichiers.at("BEE_ELEVES") + "', 'BEE_ELEVES.XML')");
  std::vector<std::string> chemins;
  for (const auto& [racine, chemin] : fichiers)
    chemins.push_back(racine == "BEE_ELEVES" ? (d.Chemin / "eleves.zip").string() : chemin);
  const std::vector<std::string> avant = DossiersGUID();
  {
    TFichiersSconetPrepares prepares;
    std::string message;
    ASSERT_TRUE(prepares.Preparer(chemins, message)) << message;
    ASSERT_EQ(prepares.Dossiers().size(), 1u);
    const fs::path extrait = fs::path(prepares.Dossiers()[0]) / "BEE_ELEVES.XML";
    EXPECT_TRUE(fs::exists(extrait));
    EXPECT_NE(std::find(prepares.Fichiers().begin(), prepares.Fichiers().end(), extrait.string()),
              prepares.Fichiers().end());
    TParametresImportSconet p;
    p.Chemins = prepares.Fichiers();
    const TResultatImportSconet r = ImporterFichiersSconet(p);
    ASSERT_TRUE(r.Reussi) << Lignes(r);
    EXPECT_NE(t.EleveDeNom("MARTIN", "LEA"), 0u);
  }
  EXPECT_EQ(DossiersGUID(), avant);
}

TEST(ImportSconetZip, LesArchivesHostilesNEcriventRien) {
  const struct {
    const char* Libelle;
    std::string Python;
  } cas[] = {
      {"un nom qui remonte", "z.writestr('../x.xml', '<BEE_ELEVES/>')"},
      {"un nom absolu", "z.writestr(zipfile.ZipInfo('/x.xml'), '<BEE_ELEVES/>')"},
      {"un lien",
       "i=zipfile.ZipInfo('x.xml')\ni.create_system=3\ni.external_attr=(0o120777<<16)\nz.writestr(i, '/etc/passwd')"},
      {"une bombe", "z.writestr('x.xml', b'<' + b' ' * (20 << 20))"},
      {"deux XML", "z.writestr('a.xml', '<BEE_ELEVES/>')\nz.writestr('b.xml', '<BEE_ELEVES/>')"},
      {"aucun XML", "z.writestr('a.txt', 'x')"},
  };
  TDossierEssai d;
  const std::vector<std::string> avant = DossiersGUID();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Libelle);
    const fs::path archive = d.Chemin / "hostile.zip";
    ZipPython(archive, c.Python);
    {
      TFichiersSconetPrepares prepares;
      std::string message;
      EXPECT_FALSE(prepares.Preparer({archive.string()}, message));
      EXPECT_FALSE(message.empty());
      EXPECT_TRUE(prepares.Fichiers().empty());
    }
    EXPECT_FALSE(fs::exists(d.Chemin.parent_path() / "x.xml"));
    EXPECT_FALSE(fs::exists("/x.xml"));
    EXPECT_EQ(DossiersGUID(), avant);
    fs::remove(archive);
  }
}

TEST(ImportSconet, UnFichierCoupeDonneLeMessageEtLaisseLesTablesIdentiques) {
  TEssaiSconet t;
  TDossierEssai d;
  std::ifstream in(FichiersBEE().at("BEE_ELEVES"), std::ios::binary);
  std::string texte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const fs::path coupe = d.Chemin / "BEE_ELEVES.xml";
  std::ofstream(coupe, std::ios::binary) << texte.substr(0, texte.size() / 2);
  std::vector<std::string> chemins;
  for (const auto& [racine, chemin] : FichiersBEE())
    chemins.push_back(racine == "BEE_ELEVES" ? coupe.string() : chemin);
  const std::vector<std::string> avant = t.Essai.Images();
  const TResultatImportSconet r = t.Importer(chemins);
  EXPECT_FALSE(r.Reussi) << Lignes(r);
  EXPECT_EQ(t.Essai.Images(), avant);
}

TEST(ImportSconet, DeuxEtablissementsDonnentLeMessageEtLaissentLesTablesIdentiques) {
  TEssaiSconet t;
  TFichierModifie f("BEE_ELEVES", "<UAJ>0751234A</UAJ>", "<UAJ>0759999Z</UAJ>");
  const std::vector<std::string> avant = t.Essai.Images();
  const TResultatImportSconet r = t.Importer(f.Fichiers("BEE_ELEVES"));
  EXPECT_FALSE(r.Reussi);
  EXPECT_NE(Lignes(r).find("Tous les fichiers ne concernent pas le même établissement !"), std::string::npos)
      << Lignes(r);
  EXPECT_EQ(t.Essai.Images(), avant);
}

TEST(ImportSconet, LesNomenclaturesEtLesResponsablesPartagesUneFois) {
  TEssaiSconet t;
  // PETIT ZOE shares the first responsible of MARTIN LEA, as her second one.
  TFichierModifie f(
      "BEE_RESPONSABLES", "</RESPONSABLES>",
      "<RESPONSABLE_ELEVE><ELEVE_ID>1003</ELEVE_ID><PERSONNE_ID>2001</PERSONNE_ID><RESP_LEGAL>2</RESP_LEGAL>"
      "<CODE_PARENTE>10</CODE_PARENTE></RESPONSABLE_ELEVE>"
      "<RESPONSABLE_ELEVE><ELEVE_ID>1002</ELEVE_ID><PERSONNE_ID>2001</PERSONNE_ID><RESP_LEGAL>0</RESP_LEGAL>"
      "</RESPONSABLE_ELEVE></RESPONSABLES>");
  const TResultatImportSconet r = t.Importer(f.Fichiers("BEE_RESPONSABLES"));
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  TBaseXiZYV& B = t.B;
  EXPECT_GT(B.FProfession->NombreArticles(), 0u);
  EXPECT_GT(B.FLienParente->NombreArticles(), 0u);
  const uint32_t lea = t.EleveDeNom("MARTIN", "LEA");
  const uint32_t zoe = t.EleveDeNom("PETIT", "ZOE");
  const uint32_t paul = t.EleveDeNom("MARTIN", "PAUL");
  ASSERT_TRUE(lea && zoe && paul);
  const TypeResponsablesEleveGEP fl = B.FResponsablesEleveGEP->Get(B.FEleveGEP->Get(lea).NumeroResponsablesEleveGEP);
  ASSERT_NE(B.FEleveGEP->Get(zoe).NumeroResponsablesEleveGEP, 0u);
  const TypeResponsablesEleveGEP fz = B.FResponsablesEleveGEP->Get(B.FEleveGEP->Get(zoe).NumeroResponsablesEleveGEP);
  // RespLegal 1 fills the first, 2 the second, 0 nothing.
  EXPECT_NE(fl.NumeroResponsableGEP1, 0u);
  EXPECT_EQ(fz.NumeroResponsableGEP1, 0u);
  EXPECT_EQ(fz.NumeroResponsableGEP2, fl.NumeroResponsableGEP1);
  EXPECT_NE(fz.NumeroLienParente2, 0u);
  // PAUL's link of RespLegal 0 to JEAN sets nothing: his first responsible stays empty.
  ASSERT_NE(B.FEleveGEP->Get(paul).NumeroResponsablesEleveGEP, 0u);
  const TypeResponsablesEleveGEP fp = B.FResponsablesEleveGEP->Get(B.FEleveGEP->Get(paul).NumeroResponsablesEleveGEP);
  EXPECT_EQ(fp.NumeroResponsableGEP1, 0u);
  EXPECT_NE(fp.NumeroResponsableGEP2, 0u);
  EXPECT_NE(fp.NumeroResponsableGEP2, fl.NumeroResponsableGEP1);
}

// Each responsible set the import makes takes the family number one above the highest: 1 to n, each once.
TEST(ImportSconet, LesFamillesCreeesSontNumeroteesALaSuite) {
  TEssaiSconet t;
  const TResultatImportSconet r = t.Importer();
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  std::vector<uint32_t> numeros;
  for (uint32_t n : t.B.FResponsablesEleveGEP->NumerosArticles())
    numeros.push_back(t.B.FResponsablesEleveGEP->Get(n).NumeroEREGEP);
  std::sort(numeros.begin(), numeros.end());
  ASSERT_FALSE(numeros.empty());
  for (size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(numeros[i], i + 1);
}

TEST(ImportSconet, UneMatiereTrouveeDontLaMiseAJourEchoueNEstPasDoublee) {
  // The rank of the first fetch of the subjects' service in a second import, on a first base.
  int32_t rang = 0;
  {
    TEssaiSconet t;
    ASSERT_TRUE(t.Importer().Reussi);
    t.Essai.Espion->Oublier();
    ASSERT_TRUE(t.Importer().Reussi);
    const auto& appels = t.Essai.Espion->Appels;
    const auto it = std::find(appels.begin(), appels.end(), "IServiceMatiereGEP");
    ASSERT_NE(it, appels.end());
    rang = static_cast<int32_t>(it - appels.begin()) + 1;
  }
  TEssaiSconet t;
  ASSERT_TRUE(t.Importer().Reussi);
  const uint32_t matieres = t.B.FMatiereGEP->NombreArticles();
  t.Essai.Espion->Oublier();
  t.Essai.Espion->RangRefuse = rang;
  const TResultatImportSconet r = t.Importer();
  EXPECT_EQ(t.B.FMatiereGEP->NombreArticles(), matieres);
  EXPECT_NE(Lignes(r).find("TArticleDbSconetBEENomencMatiere"), std::string::npos) << Lignes(r);
}

// The windowed side of the tests: the fixture files chosen as the server program's command chooses
// them, with the option word given; the pupil lists shown are counted.
class TFenetresSconetEssai : public TObjetInterfacable, public virtual IFenetresImportSconet {
  NV_CLASSE(TFenetresSconetEssai, TObjetInterfacable)
 public:
  TFenetresSconetEssai() : TObjetInterfacable(true) {}
  bool Choisir = true;
  uint16_t Options = OptionSconetImporterEleves | OptionSconetMettreAJourEleves;
  int32_t Choix = 0;
  int32_t Listes = 0;
  // The files chosen; empty: the seven fixture files.
  std::vector<std::string> Chemins;

  bool ChoisirLesFichiers(TBaseDbXMLSconetZYV& AImport, std::vector<UniqueObjet<TFichierXML>>& AListe,
                          const std::string& ADossier, bool& AAvecTrace) override {
    ++Choix;
    EXPECT_TRUE(AAvecTrace);
    if (!Choisir) return false;
    AImport.FChemins = Chemins;
    if (Chemins.empty())
      for (const auto& fichier : FichiersBEE()) AImport.FChemins.push_back(fichier.second);
    AImport.SetOptionsImportGEP(Options);
    return AImport.ChoisirLesFichiers(AListe, ADossier);
  }
  void AfficherListeEleves() override { ++Listes; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresImportSconet>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Registered for the life of the object.
struct TFenetresSconetEnregistrees {
  IPtr<TFenetresSconetEssai> F{Creer<TFenetresSconetEssai>()};
  TFenetresSconetEnregistrees() {
    TSingletonDictionnaireExtensions::AjouterExtension(IFenetresImportSconet::IID,
                                                       static_cast<IFenetresImportSconet*>(F.get()));
  }
  ~TFenetresSconetEnregistrees() { TSingletonDictionnaireExtensions::SupprimerExtension(IFenetresImportSconet::IID); }
  TFenetresSconetEnregistrees(const TFenetresSconetEnregistrees&) = delete;
  TFenetresSconetEnregistrees& operator=(const TFenetresSconetEnregistrees&) = delete;
};

TResultatImportSconet ImporterSansFichiers() {
  TParametresImportSconet p;
  p.TypeImport = tisEleves;
  return ImporterFichiersSconet(p);
}

TEST(ImportSconet, SansFichiersLaFenetreEnregistreeLesChoisitAvecLOptionDeLaRun) {
  {
    // Nothing registered: nothing chosen, nothing written.
    TEssaiSconet t;
    const std::vector<std::string> avant = t.Essai.Images();
    const TResultatImportSconet r = ImporterSansFichiers();
    EXPECT_FALSE(r.Reussi);
    EXPECT_TRUE(r.Annule);
    EXPECT_EQ(t.Essai.Images(), avant);
  }
  // The option word the window gives is the run's: a pupil who left before the school year comes in
  // only with the update of the pupils.
  for (const uint16_t options :
       {uint16_t{OptionSconetImporterEleves}, uint16_t{OptionSconetImporterEleves | OptionSconetMettreAJourEleves}}) {
    SCOPED_TRACE(options);
    TEssaiSconet t;
    TFenetresSconetEnregistrees e;
    TFichierModifie f("BEE_ELEVES", "<DATE_SORTIE/>", "<DATE_SORTIE>01/01/2001</DATE_SORTIE>");
    e.F->Chemins = f.Fichiers("BEE_ELEVES");
    e.F->Options = options;
    const TResultatImportSconet r = ImporterSansFichiers();
    ASSERT_TRUE(r.Reussi) << Lignes(r);
    EXPECT_EQ(e.F->Choix, 1);
    EXPECT_GT(t.B.FMatiereGEP->NombreArticles(), 0u);
    EXPECT_GE(t.B.FEleve->NombreArticles(), 2u);
    EXPECT_EQ(t.EleveDeNom("MARTIN", "LEA") != 0, (options & OptionSconetMettreAJourEleves) != 0);
  }
  // Cancelled in the window: nothing written.
  TEssaiSconet t;
  TFenetresSconetEnregistrees e;
  e.F->Choisir = false;
  const std::vector<std::string> avant = t.Essai.Images();
  const TResultatImportSconet r = ImporterSansFichiers();
  EXPECT_TRUE(r.Annule);
  EXPECT_FALSE(r.Reussi);
  EXPECT_EQ(e.F->Choix, 1);
  EXPECT_EQ(t.Essai.Images(), avant);
}

TEST(ImportSconet, LaFinDUneRunPasseEnGestionParElevesSaufDejaFaitOuAbandon) {
  struct TCas {
    bool Avant;
    bool Abandonne;
    bool Passee;
    bool Apres;
    int32_t Listes;
  };
  for (const TCas& c :
       {TCas{false, false, true, true, 1}, TCas{true, false, false, true, 0}, TCas{false, true, false, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.Avant) + " " + std::to_string(c.Abandonne));
    TEssaiSconet t;
    TFenetresSconetEnregistrees e;
    t.B.FParametresConfiguration->SetGestionParEleves(c.Avant);
    EXPECT_EQ(PasserEnGestionParElevesSconet(t.B, c.Avant, c.Abandonne), c.Passee);
    EXPECT_EQ(t.B.FParametresConfiguration->GestionParEleves(), c.Apres);
    EXPECT_EQ(e.F->Listes, c.Listes);
  }
  // Headless, the switch alone.
  TEssaiSconet t;
  t.B.FParametresConfiguration->SetGestionParEleves(false);
  EXPECT_TRUE(PasserEnGestionParElevesSconet(t.B, false, false));
  EXPECT_TRUE(t.B.FParametresConfiguration->GestionParEleves());
}

TEST(ImportSconet, UnImportDElevesMontreLaListeDesElevesQuandLaBaseYPasseSeulement) {
  // The rank of the configuration service's first fetch in an import on a base without pupils.
  int32_t rang = 0;
  {
    TEssaiSconet t;
    TFenetresSconetEnregistrees e;
    t.B.FParametresConfiguration->SetGestionParEleves(false);
    t.Essai.Espion->Oublier();
    ASSERT_TRUE(t.Importer().Reussi);
    EXPECT_TRUE(t.B.FParametresConfiguration->GestionParEleves());
    EXPECT_EQ(e.F->Listes, 1);
    // Managing its pupils already: nothing more shown.
    ASSERT_TRUE(t.Importer().Reussi);
    EXPECT_EQ(e.F->Listes, 1);
    const auto& appels = t.Essai.Espion->Appels;
    const auto it = std::find(appels.begin(), appels.end(), "IServiceParametresConfiguration");
    ASSERT_NE(it, appels.end());
    rang = static_cast<int32_t>(it - appels.begin()) + 1;
  }
  // The switch refused: the transfer is abandoned, the base stays as it was and no list is shown.
  TEssaiSconet t;
  TFenetresSconetEnregistrees e;
  t.B.FParametresConfiguration->SetGestionParEleves(false);
  t.Essai.Espion->Oublier();
  t.Essai.Espion->RangRefuse = rang;
  const uint32_t eleves = t.B.FEleve->NombreArticles();
  t.Importer();
  EXPECT_FALSE(t.B.FParametresConfiguration->GestionParEleves());
  EXPECT_EQ(e.F->Listes, 0);
  EXPECT_EQ(t.B.FEleve->NombreArticles(), eleves);
}

// The wait windows asked, by their texts.
class TPatienceSconetEssai : public TObjetInterfacable, public virtual IFenetrePatience {
  NV_CLASSE(TPatienceSconetEssai, TObjetInterfacable)
 public:
  TPatienceSconetEssai() : TObjetInterfacable(true) {}
  std::vector<std::string> Textes;
  void Patienter(const std::string& ATexte, const std::function<void()>& ATraitement) override {
    Textes.push_back(ATexte);
    ATraitement();
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetrePatience>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

TEST(ImportSconet, LeTransfertDesElevesTourneSousLaFenetreDAttente) {
  TEssaiSconet t;
  const IPtr<TPatienceSconetEssai> patience(Creer<TPatienceSconetEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFenetrePatience::IID,
                                                     static_cast<IFenetrePatience*>(patience.get()));
  const TResultatImportSconet r = t.Importer();
  TSingletonDictionnaireExtensions::SupprimerExtension(IFenetrePatience::IID);
  ASSERT_TRUE(r.Reussi) << Lignes(r);
  EXPECT_NE(std::find(patience->Textes.begin(), patience->Textes.end(), "Traduction des fichiers SCONET"),
            patience->Textes.end());
  EXPECT_GE(t.B.FEleve->NombreArticles(), 3u);
}

// The three look-ups a pupil's import shares with the responsibles', each found or created once: the
// country of an address by its name, then its nationality, else created with the file's code (rule P);
// the regime by its long label, else created with its national code (rule R); the town by its label in
// its department, the department created when the file gives one the base lacks (rule T).
TEST(ImportSconet, PaysRegimeEtVilleTrouvesOuCreesUneFois) {
  struct TCas {
    const char *Cas, *Pays, *Regime, *Ville, *Departement;
    bool PaysExistant, RegimeExistant;
  };
  const TCas cas[] = {
      {"tout trouvé par son nom", "ALLEMAGNE", "DEMI-PENSIONNAIRE", "PARIS", "075", true, true},
      {"pays par sa nationalité", "ALLEMANDE", "DEMI-PENSIONNAIRE", "PARIS", "075", true, true},
      {"tout créé", "ATLANTIDE", "DEMI-PENSIONNAIRE", "LYON", "069", false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Cas);
    TEssaiSconet t;
    TBaseXiZYV& B = t.B;
    const uint32_t allemagne = t.Essai.Base.Article(*B.FPays, [](TypePays& p) {
      p.Code = "109";
      p.Nom = "ALLEMAGNE";
      p.Nationalite = "ALLEMANDE";
    });
    const uint32_t regime = c.RegimeExistant ? t.Essai.Base.Article(*B.FRegimeEleve,
                                                                    [](TypeRegimeEleve& r) {
                                                                      r.LibelleCourt = "DP";
                                                                      r.LibelleLong = "DEMI-PENSIONNAIRE";
                                                                    })
                                             : 0;
    TFichierModifie eleves(
        "BEE_ELEVES",
        "<CODE_PAYS>100</CODE_PAYS><CODE_COMMUNE_INSEE>75056</CODE_COMMUNE_INSEE><LL_PAYS>FRANCE</LL_PAYS>"
        "<CODE_DEPARTEMENT>075</CODE_DEPARTEMENT><LIBELLE_POSTAL>PARIS</LIBELLE_POSTAL>",
        std::string("<CODE_PAYS>999</CODE_PAYS><CODE_COMMUNE_INSEE></CODE_COMMUNE_INSEE><LL_PAYS>") + c.Pays +
            "</LL_PAYS><CODE_DEPARTEMENT>" + c.Departement + "</CODE_DEPARTEMENT><LIBELLE_POSTAL>" + c.Ville +
            "</LIBELLE_POSTAL>");
    const size_t regimes = B.FRegimeEleve->NombreArticles();
    const TResultatImportSconet r = t.Importer(eleves.Fichiers("BEE_ELEVES"));
    ASSERT_TRUE(r.Reussi) << Lignes(r);
    const TypeEleveGEP lea = B.FEleveGEP->Get(t.EleveDeNom("MARTIN", "LEA"));
    const TypeEleveGEP paul = B.FEleveGEP->Get(t.EleveDeNom("MARTIN", "PAUL"));
    // Rule P: the two pupils of one address share its country, made once.
    ASSERT_NE(lea.NumeroPays, 0u);
    EXPECT_EQ(paul.NumeroPays, lea.NumeroPays);
    if (c.PaysExistant) {
      EXPECT_EQ(lea.NumeroPays, allemagne);
    } else {
      const TypePays p = B.FPays->Get(lea.NumeroPays);
      EXPECT_EQ(p.Nom.VersChaine(), c.Pays);
      EXPECT_EQ(p.Nationalite.VersChaine(), c.Pays);
      EXPECT_EQ(p.Code.VersChaine(), "999");
    }
    // One country of the address's label, none made of a nationality.
    size_t memeNom = 0, deNationalite = 0;
    for (uint32_t n : B.FPays->NumerosArticles()) {
      memeNom += B.FPays->Get(n).Nom.VersChaine() == (c.PaysExistant ? "ALLEMAGNE" : c.Pays);
      deNationalite += B.FPays->Get(n).Nom.VersChaine() == "ALLEMANDE";
    }
    EXPECT_EQ(memeNom, 1u);
    EXPECT_EQ(deNationalite, 0u);
    // Rule R: LEA's regime "2"; PAUL's "9" is no regime of the file.
    const uint32_t regimeLea = lea.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve;
    ASSERT_NE(regimeLea, 0u);
    if (c.RegimeExistant) {
      EXPECT_EQ(regimeLea, regime);
      EXPECT_EQ(B.FRegimeEleve->NombreArticles(), regimes);
    } else {
      EXPECT_EQ(B.FRegimeEleve->Get(regimeLea).LibelleLong, "DEMI-PENSIONNAIRE");
      EXPECT_NE(B.FRegimeEleve->Get(regimeLea).CodeSconet.find('2'), std::string::npos);
      EXPECT_EQ(B.FRegimeEleve->NombreArticles(), regimes + 1);
    }
    // Rule T: the town in its department, one for both pupils.
    ASSERT_NE(lea.NumeroVille, 0u);
    EXPECT_EQ(paul.NumeroVille, lea.NumeroVille);
    const TypeVille v = B.FVille->Get(lea.NumeroVille);
    EXPECT_EQ(v.Libelle, c.Ville);
    ASSERT_NE(v.NumeroDepartement, 0u);
    EXPECT_EQ(B.FDepartement->Get(v.NumeroDepartement).Code.VersChaine(), c.Departement);
  }
}

// The wait window of each national exchange is captioned with the exchange's name, whichever window
// shows it (here the headless one, no maker registered).
TEST(ImportSconet, LaFenetreDAttenteDeChaqueEchangePorteSonNom) {
  UniqueObjet<TBaseDbXMLSconetZYV> sconet(Creer<TBaseDbXMLSconetZYV>());
  EXPECT_EQ(sconet->Journal().Titre(), "Échange de données SCONET");
  EXPECT_EQ(sconet->Journal().Texte(), MsgPreparationImport);
  sts::TImportExport sts(TypeTraitementGEP::TG_ConstruireBase);
  // varies: without a registered maker the exchange's window is the headless one.
  auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&sts.EcranPatience());
  ASSERT_NE(ecran, nullptr);
  EXPECT_EQ(ecran->Titre(), "Échange de données STSWEB");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
