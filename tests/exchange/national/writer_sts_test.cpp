// The writer of the STS-Web file: the tree of writers from the element associations, a school's exchange
// tables written byte for byte as the golden file, the optional tags and filters, a missing table, the
// saving (without document, into a folder that refuses it, beside the old file) and the engine's saving
// with its default path.
#include "exchange/national/writer_sts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using G = TypeTraitementGEP;

// The golden file is read from the source tree, so it is found whatever folder the tests run in.
// Both the writer's own saving and the engine's saving are compared with it.
std::string FichierAttendu() {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/EDT_STS_attendu.xml";
}

// An export engine with its tables and records made field by field.
struct TExportEssai {
  TMoteurSTSEssai M{G::TG_ExporterSansAssistant};
  // With this setting on, the writer of a teacher gets its COURS_RATTACHES child; without it the
  // courses made in Ecole would have no element to be written in.
  TExportEssai() { M.E.SetExporterLZYV(true); }

  // Makes a transient record of the table's own class, lets the caller fill it by field index,
  // hands it to the table and then gives the transient back. The returned number is what later
  // records use to refer to this one. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  uint32_t Nouveau(A AType, const std::function<void(TArticle&)>& ARemplir) {
    TTableImportExport* table = M.T(AType);
    TArticle* a = TArticle::CreerTransitoire(table->ClasseArticle(), nullptr, AucunArticle);
    ARemplir(*a);
    const auto numero = static_cast<uint32_t>(table->CreerArticle(a));
    a->LibererTransitoire();
    EXPECT_NE(numero, static_cast<uint32_t>(AucunArticle)) << GetNomTypeArticle(static_cast<int32_t>(AType));
    return numero;
  }
  // For the kinds whose code is in field 0 and which need nothing more here.
  uint32_t Code(A AType, const std::string& ACode) {
    return Nouveau(AType, [&](TArticle& a) { a.SetChampString(0, ACode); });
  }
  static TypeDuree H(double AHeures) { return TypeDuree::CreerDepuisReel(AHeures, TypeDuree::UnitesHeures); }

  // An AFonction of 0 stands for an individual without function. Fields 2 to 8 keep what the
  // creation of the record gave them.
  uint32_t Individu(const char* AType, int32_t AId, uint32_t AFonction) {
    return Nouveau(A::AR_INDIVIDU, [&](TArticle& a) {
      a.SetChampString(0, AType);
      a.SetChampInteger(1, AId);
      a.SetChampCardinal(9, AFonction);
    });
  }
  // AStructure is the number of a division or of a group, and AGroupe tells which table it belongs
  // to: s1 passes d3a with false, s3 passes g1 with true. A wrong flag would attach the service to
  // a record of the other table.
  uint32_t Service(uint32_t AMatiere, uint32_t AMod, uint32_t AStructure, bool AGroupe, double AHeures, bool ACoEns) {
    return Nouveau(A::AR_SERVICE, [&](TArticle& a) {
      a.SetChampCardinal(0, AMatiere);
      a.SetChampCardinal(1, AMod);
      a.SetChampCardinal(2, AStructure);
      a.SetChampBooleen(3, AGroupe);
      a.SetChampDuree(4, H(AHeures));
      a.SetChampBooleen(5, ACoEns);
    });
  }
  // AIndividu is the record number returned by Individu, not the identifier such as 1001. AType
  // repeats the type given to that individual.
  uint32_t Enseignant(uint32_t AService, const char* AType, uint32_t AIndividu, double AHeures, double ATaux) {
    return Nouveau(A::AR_ENSEIGNANT, [&](TArticle& a) {
      a.SetChampCardinal(0, AService);
      a.SetChampString(1, AType);
      a.SetChampCardinal(2, AIndividu);
      a.SetChampDuree(3, H(AHeures));
      a.SetChampReal(4, ATaux);
    });
  }
  // The start and the length are four-digit texts, unlike the hours of services and teachers,
  // which go through H. The room is field 6; field 5 is not set.
  uint32_t Cours(uint32_t AEnseignant, uint32_t AAlternance, uint32_t AJour, const char* ADebut, const char* ADuree,
                 const char* ASalle = "") {
    return Nouveau(A::AR_COURS, [&](TArticle& a) {
      a.SetChampCardinal(0, AEnseignant);
      a.SetChampCardinal(1, AAlternance);
      a.SetChampCardinal(2, AJour);
      a.SetChampString(3, ADebut);
      a.SetChampString(4, ADuree);
      a.SetChampString(6, ASalle);
    });
  }
  // Field 3, between the planned size and the maximum, is left unset. An AContrat of 0 means no
  // contract.
  uint32_t Groupe(const char* ACode, const char* ALibelle, uint32_t APrevu, uint32_t AMax, uint32_t AContrat) {
    return Nouveau(A::AR_GROUPE, [&](TArticle& a) {
      a.SetChampString(0, ACode);
      a.SetChampString(1, ALibelle);
      a.SetChampCardinal(2, APrevu);
      a.SetChampCardinal(4, AMax);
      a.SetChampCardinal(5, AContrat);
    });
  }
  // Returns no number, since no other record refers to a membership.
  void Appartenance(uint32_t ADivision, uint32_t AGroupe, uint32_t AEffectif) {
    Nouveau(A::AR_DIVISION_APPARTENANCE, [&](TArticle& a) {
      a.SetChampCardinal(0, ADivision);
      a.SetChampCardinal(1, AGroupe);
      a.SetChampCardinal(2, AEffectif);
    });
  }

  // The school of the golden file: every record kind of the written file, the optional tags on and off,
  // individuals and teachers the filters refuse.
  void Ecole() {
    // Records are made before those that refer to them, because each reference is a number
    // returned by an earlier call. Moving a line above the one it depends on breaks the chain.
    Code(A::AR_UAJ, "0750001A");
    Nouveau(A::AR_ANNEE_SCOLAIRE, [](TArticle& a) { a.SetChampCardinal(0, 2011); });
    const struct {
      uint32_t Jour;
      const char *Debut, *Fin;
    } horaires[] = {{1, "0800", "1700"}, {3, "0800", "1200"}};
    for (const auto& j : horaires)
      Nouveau(A::AR_HORAIRE, [&](TArticle& a) {
        a.SetChampCardinal(0, j.Jour);
        a.SetChampString(1, j.Debut);
        a.SetChampString(2, j.Fin);
      });
    const auto alternance = [&](const char* ACode) {
      return Nouveau(A::AR_ALTERNANCE, [&](TArticle& a) {
        a.SetChampString(0, ACode);
        a.SetChampString(1, ACode);
      });
    };
    const uint32_t h = alternance("H"), q1 = alternance("Q1");
    // Both weeks belong to Q1 and the later date is created first, so the comparison with the
    // golden file also fixes the order in which they are written. H has no week.
    for (const char* date : {"2011-09-19", "2011-09-05"})
      Nouveau(A::AR_SEMAINE, [&](TArticle& a) {
        a.SetChampCardinal(0, q1);
        a.SetChampTDateTime(1, TConversionImportExport::ConvertirEnDate(date));
      });
    const uint32_t hsa = Code(A::AR_TYPE_AHE, "HSA");
    const uint32_t ens = Code(A::AR_FONCTION, "ENS"), doc = Code(A::AR_FONCTION, "DOC");
    const uint32_t anglais = Code(A::AR_MATIERE, "030201"), maths = Code(A::AR_MATIERE, "061300");
    const uint32_t cg = Code(A::AR_MOD_COURS, "CG"), tp = Code(A::AR_MOD_COURS, "TP");
    const uint32_t contrat = Code(A::AR_CONTRAT, "30");
    const uint32_t mefstat4 = Code(A::AR_MEFSTAT4, "2111");
    // Two of the five individuals are written: i1 has additional hours and i2 an allowance,
    // although i2 has no function. i4 has neither, and i5 is refused with the DOC function in
    // spite of its hour, which is then not written either.
    const uint32_t i1 = Individu("epp", 1001, ens), i2 = Individu("epp", 1002, 0);
    Individu("epp", 1003, ens);  // no additional hours nor allowance: left out
    const uint32_t i4 = Individu("local", 1004, 0), i5 = Individu("epp", 1005, doc);
    const auto are = [&](uint32_t AIndividu, double AHeures) {
      Nouveau(A::AR_ARE, [&](TArticle& a) {
        a.SetChampCardinal(0, AIndividu);
        a.SetChampCardinal(1, hsa);
        a.SetChampDuree(2, H(AHeures));
      });
    };
    are(i1, 2);
    are(i5, 1);
    const uint32_t d3a = Code(A::AR_DIVISION, "3A"), d3b = Code(A::AR_DIVISION, "3B");
    // This allowance is what makes i2 pass the filter on individuals; without it the count of
    // records written would fall.
    Nouveau(A::AR_INDEMNITE, [&](TArticle& a) {
      a.SetChampCardinal(0, i2);
      a.SetChampCardinal(1, d3a);
      a.SetChampCardinal(2, mefstat4);
    });
    // The label of GR1 holds "é" and "œ", the second being absent from ISO-8859-1, so the golden
    // file also fixes how such characters are encoded. GR1 has no contract and GR2 has one, which
    // covers the tag with and without a value.
    const uint32_t g1 = Groupe("GR1", "Groupe d'élèves œ", 150, 30, 0), g2 = Groupe("GR2", "Groupe 2", 20, 24, contrat);
    // For GR1 the division 3B is attached before 3A, the reverse of their creation, so the order
    // of the memberships is fixed by the golden file too.
    Appartenance(d3b, g1, 13);
    Appartenance(d3a, g1, 12);
    Appartenance(d3a, g2, 20);
    // The three services cover fractional hours on a division, zero hours, and co-teaching on a
    // group. GR2 receives none, so a group without services is written as well.
    const uint32_t s1 = Service(anglais, cg, d3a, false, 18.5, false);
    const uint32_t s2 = Service(maths, tp, d3b, false, 0, false);
    const uint32_t s3 = Service(anglais, tp, g1, true, 1.5, true);
    const uint32_t e1 = Enseignant(s1, "epp", i1, 18.5, 1.0);
    // The course of day 3 is made before that of day 1, and it alone has a room: order and
    // optional tag are both exercised under one teacher.
    Cours(e1, q1, 3, "1000", "0130", "S12");
    Cours(e1, h, 1, "0800", "0100");
    // i4 is left out of the individuals, yet this teaching is written: the filter on teachers is
    // not the one on individuals. Of the five teachers made here, four are written.
    Enseignant(s1, "local", i4, 2, 1.5);
    Enseignant(s2, "epp", i2, 0, 1.0);
    Enseignant(s2, "epp", i5, 1, 1.0);  // a documentalist: left out
    const uint32_t e5 = Enseignant(s3, "epp", i1, 1.5, 1.25);
    Cours(e5, h, 2, "1400", "0130");
  }
};

// Counts the direct entries of the folder, files and folders alike. The tests use it to see that a
// saving leaves no working file behind.
std::ptrdiff_t NombreEntrees(const std::string& ADossier) {
  return std::distance(std::filesystem::directory_iterator(ADossier), std::filesystem::directory_iterator());
}

// The caller owns the writer, and each one puts it in a unique_ptr. The writer keeps working with
// the engine it is given, so the engine is declared first and destroyed last.
TXMLWriter* Racine(sts::TImportExport& E) {
  return new TXMLWriter(&E, *E.ListeAssociationsCleBase().InfoBaliseRacine(), nullptr);
}

// The children's names of a writer, in order.
std::vector<std::string> NomsFils(const TXMLWriter& W) {
  std::vector<std::string> noms;
  for (int32_t i = 0; i < W.NombreFils(); ++i) noms.push_back(W.Fils(i)->NomBalise());
  return noms;
}

// Follows the names down from W and returns the writer reached, which still belongs to the tree. A
// name not found gives null, and the test on W in the loop carries that null through the remaining
// names. Among children of the same name the last one is taken.
TXMLWriter* Chemin(TXMLWriter* W, std::initializer_list<const char*> ANoms) {
  for (const char* nom : ANoms) {
    TXMLWriter* suivant = nullptr;
    for (int32_t i = 0; W && i < W->NombreFils(); ++i)
      if (W->Fils(i)->NomBalise() == nom) suivant = W->Fils(i);
    W = suivant;
  }
  return W;
}

TEST(WriterSTS, LArbreDesWritersSuitLesAssociations) {
  // Both settings are run because a single element, COURS_RATTACHES, depends on it; the rest of
  // the tree has to be the same.
  for (const bool lzyv : {false, true}) {
    sts::TImportExport E(G::TG_ExporterSansAssistant);
    E.SetExporterLZYV(lzyv);
    std::unique_ptr<TXMLWriter> racine(Racine(E));
    // This call builds the writers alone, without reading a record, which is why an engine without
    // tables is enough here.
    TStructureExportSTSWeb(&E).CreerStructureWriter(racine.get(), TypeModeCreation::MC_STATIQUE);
    EXPECT_EQ(NomsFils(*racine), (std::vector<std::string>{"PARAMETRES", "DONNEES"}));
    EXPECT_EQ(NomsFils(*Chemin(racine.get(), {"PARAMETRES"})),
              (std::vector<std::string>{"UAJ", "ANNEE_SCOLAIRE", "APPLICATION_SOURCE"}));
    EXPECT_EQ(NomsFils(*Chemin(racine.get(), {"DONNEES"})),
              (std::vector<std::string>{"HORAIRES", "ALTERNANCES", "INDIVIDUS", "STRUCTURE"}));
    EXPECT_EQ(NomsFils(*Chemin(racine.get(), {"DONNEES", "INDIVIDUS", "INDIVIDU"})),
              (std::vector<std::string>{"INDEMNITES", "ARES"}));
    TXMLWriter* division = Chemin(racine.get(), {"DONNEES", "STRUCTURE", "DIVISIONS", "DIVISION"});
    TXMLWriter* groupe = Chemin(racine.get(), {"DONNEES", "STRUCTURE", "GROUPES", "GROUPE"});
    EXPECT_EQ(NomsFils(*groupe), (std::vector<std::string>{"DIVISIONS_APPARTENANCE", "SERVICES"}));
    // One writer of "SERVICES", under both fathers.
    ASSERT_EQ(Chemin(division, {"SERVICES"}), Chemin(groupe, {"SERVICES"}));
    // The shared writer explains the counts of the next test: a walk from the root meets services,
    // teachers and courses once through the divisions and once through the groups.
    EXPECT_EQ(Chemin(division, {"SERVICES"})->NombreParents(), 2);
    TXMLWriter* enseignant = Chemin(division, {"SERVICES", "SERVICE", "ENSEIGNANTS", "ENSEIGNANT"});
    EXPECT_EQ(NomsFils(*enseignant), lzyv ? std::vector<std::string>{"COURS_RATTACHES"} : std::vector<std::string>{});
    // Nothing counted without tables; with the school's, the teachers reached through both fathers twice.
    EXPECT_EQ(racine->NombreTotalArticlesAEcrire(), 0u);
  }
}

TEST(WriterSTS, LeNombreDArticlesAEcrire) {
  TExportEssai X;
  X.Ecole();
  std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
  TStructureExportSTSWeb(&X.M.E).CreerStructureWriter(racine.get(), TypeModeCreation::MC_STATIQUE);
  // Every writer of a record kind counts its table, the table element's and the record element's alike:
  // 1 UAJ, 1 year, 2 hours, 2 rhythms, 2 weeks, 5 individuals, 1 allowance, 2 ARE, 2 divisions, 2 groups,
  // 3 memberships once; 3 services, 5 teachers and 3 courses under each of the two fathers.
  EXPECT_EQ(racine->NombreTotalArticlesAEcrire(),
            1u + 1 + 2 * (2 + 2 + 2 + 5 + 1 + 2 + 2 + 2 + 3) + 2 * 2 * (3 + 5 + 3));
  // The wait window counts them, one step per record written.
  std::unique_ptr<TXMLWriter> autre(Racine(X.M.E));
  // Called on a bare root: ImporterStructure builds the tree of writers itself before going
  // through the records, so no call to CreerStructureWriter comes first.
  ASSERT_EQ(autre->ImporterStructure(), nullptr);
  // varies: the engine's wait window is the headless one in the tests.
  auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&X.M.E.EcranPatience());
  ASSERT_NE(ecran, nullptr);
  // The total announced is the count above: 1 + 1 + 2 × 21 + 4 × 11 = 88. It is an upper figure,
  // since it counts table and record elements alike and the shared writer under both fathers,
  // while the progress below moves once per record written.
  EXPECT_EQ(ecran->NombreOperations(), 88);
  // 1 + 1 + 2 + 2 + 2 weeks + 2 individuals written + 1 + 1 + 2 + 2 + 3 memberships + 3 services + 4
  // teachers + 3 courses: the records written, those the filters refuse not counted.
  EXPECT_EQ(ecran->NumeroOperation(), 29);
  EXPECT_EQ(ecran->Texte(), "Création de la structure XML");
}

TEST(WriterSTS, LEcoleEcriteCommeLeFichierAttendu) {
  DossierTemporaire dossier;
  TExportEssai X;
  X.Ecole();
  std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
  ASSERT_EQ(racine->ImporterStructure(), nullptr);
  const std::string chemin = dossier / "EDT_STS.xml";
  ASSERT_EQ(racine->SaveToFile(chemin), nullptr);
  const std::string attendu = LireFichier(FichierAttendu());
  // Stops here if the golden file gives no text, rather than reporting a misleading difference
  // against nothing.
  ASSERT_FALSE(attendu.empty());
  EXPECT_EQ(LireFichier(chemin), attendu);
  // Nothing but the file beside it.
  EXPECT_EQ(NombreEntrees(dossier.Chemin()), 1);
}

// The tables exist but are empty, unlike in the next test: the list elements are then still
// written, as empty tags, and the writing succeeds.
TEST(WriterSTS, SansGroupesLElementGroupesVide) {
  TExportEssai X;
  X.Code(A::AR_UAJ, "0750001A");
  std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
  ASSERT_EQ(racine->ImporterStructure(), nullptr);
  DossierTemporaire dossier;
  ASSERT_EQ(racine->SaveToFile(dossier / "f.xml"), nullptr);
  const std::string texte = LireFichier(dossier / "f.xml");
  EXPECT_NE(texte.find("<GROUPES/>"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<DIVISIONS/>"), std::string::npos) << texte;
  // No year record: its field table writes nothing.
  EXPECT_EQ(texte.find("ANNEE_SCOLAIRE"), std::string::npos) << texte;
}

TEST(WriterSTS, UneTableManquanteArreteLEcriture) {
  // An engine whose tables were never built.
  sts::TImportExport E(G::TG_ExporterSansAssistant);
  std::unique_ptr<TXMLWriter> racine(Racine(E));
  const IPtr<IErreurStatut> erreur = racine->ImporterStructure();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "Table non chargée");
  // The status is an error and not a warning, which callers can tell apart by these flags.
  EXPECT_TRUE(erreur->GetEstErreur());
}

TEST(WriterSTS, UneReferenceSansArticleArreteLArticle) {
  TExportEssai X;
  X.Code(A::AR_UAJ, "0750001A");
  const uint32_t d = X.Code(A::AR_DIVISION, "3A");
  // Neither the subject 77 nor the teaching mode 1 has a record here. The message names the
  // subject, so the first reference that cannot be resolved ends the writing, and its error comes
  // back up from the service to the root.
  X.Service(77, 1, d, false, 1, false);
  std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
  const IPtr<IErreurStatut> erreur = racine->ImporterStructure();
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(), "L'article numero 77 de type AR_MATIERE n'existe pas");
}

// The document is made by ImporterStructure, so a saving before it has nothing to write. The
// refusal comes before any file is created.
TEST(WriterSTS, SaveToFileAvantImporterStructure) {
  DossierTemporaire dossier;
  sts::TImportExport E(G::TG_ExporterSansAssistant);
  std::unique_ptr<TXMLWriter> racine(Racine(E));
  const IPtr<IErreurStatut> erreur = racine->SaveToFile(dossier / "f.xml");
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->GetMessage(),
            "Erreur à l'écriture du XML pour STS : FXMLDoc n'pas affecté.\r\nAppelez la fonction ImporterStructure "
            "pour créer et remplir FXMLDoc.");
  EXPECT_TRUE(erreur->GetEstErreur());
  EXPECT_FALSE(std::filesystem::exists(dossier / "f.xml"));
}

TEST(WriterSTS, UnDossierEnLectureSeuleNeRecoitRien) {
  DossierTemporaire dossier;
  // A file of the same name is already there, so the test shows what a failed replacement does to
  // the old content.
  const std::string ancien = dossier.Ecrire("f.xml", "ancien");
  TExportEssai X;
  X.Ecole();
  std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
  // The document is built before the folder is locked, so the failure below can come from the
  // saving alone.
  ASSERT_EQ(racine->ImporterStructure(), nullptr);
  {
    // The lock is limited to this block: the folder must be writable again before the temporary
    // folder is cleaned up.
    VerrouDossier verrou(dossier.Chemin());
    // Some accounts, such as root on Unix, are not held by folder permissions; the refusal cannot
    // be provoked there and the test is skipped.
    if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
    const IPtr<IErreurStatut> erreur = racine->SaveToFile(ancien);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), "Erreur d'ecriture du fichier XML " + ancien);
  }
  EXPECT_EQ(LireFichier(ancien), "ancien");
  // One entry means that the old file is alone: no partly written file stays beside it.
  EXPECT_EQ(NombreEntrees(dossier.Chemin()), 1);
}

// The engine's saving: its text without document, a refused folder shown with its title and leaving
// nothing, a success remembered for the establishment, the default path following it.
class SauvegardeMoteurSTS : public ::testing::Test {
 protected:
  SauvegardeMoteurSTS() {
    // The registry is placed in a temporary folder before anything reads or stores a session
    // value, so that the tests do not touch the settings of the machine.
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 4, TEmplacementsRegistre{Registre / "m", Registre / "u"});
    DefinirSemaineEtAnneeEssai(Base);
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.Nom = "Collège";
    e.NumeroRNE = "0750001A";
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = TypeRangEtablissement::Et_Secondaire;
    // The school record is created first because the establishment of the base refers to it by
    // number. Its RNE code then appears in the default file name and in the session key.
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    Etablissement = Base->FEtablissementBase->CreerCS(eb);
    // Ties the engine to the establishment, from which the default path and the remembered folder
    // are found.
    X.M.E.SetNumeroEtablissementBase(Etablissement);
    X.Ecole();
    std::unique_ptr<TXMLWriter> racine(Racine(X.M.E));
    EXPECT_EQ(racine->ImporterStructure(), nullptr);
    // The document is handed to the engine before the local writer disappears at the end of the
    // constructor; the engine's SaveToFile needs it.
    X.M.E.SetXMLDoc(racine->ExtraireDocument());
  }
  // The body of a destructor runs before the members are destroyed, so the registry is released
  // while its folder still exists.
  ~SauvegardeMoteurSTS() override { LibererRegistreApplication(); }

  DossierTemporaire Registre;
  DossierTemporaire Dossier;
  // Declared before X, so the base is in place when the export engine is built and is still there
  // when it is destroyed.
  TBaseZyvCourante Base;
  uint32_t Etablissement = 0;
  TExportEssai X;
};

TEST_F(SauvegardeMoteurSTS, LeCheminParDefautSuitLaDerniereSauvegarde) {
  // The year in the name is not the 2011 of the exchange records, which shows that it is not taken
  // from them.
  const std::string nom = "ZYV_vers_STS_0750001A_2024.xml";
  const std::string dossierBase = RepertoireBaseDeRang(RangBaseCourante());
  EXPECT_EQ(X.M.E.GetDefaultFilePathExport(), TPath::Make(dossierBase, nom));
  const std::string f = Dossier.CreerDossier("exports");
  ASSERT_EQ(X.M.E.SaveToFile(f + "/a.xml"), nullptr);
  EXPECT_EQ(LireFichier(f + "/a.xml"), LireFichier(FichierAttendu()));
  // The folder alone is remembered, not the name chosen: after saving "a.xml" in "exports", the
  // next proposal is "exports" followed by the default name.
  EXPECT_EQ(LireValeurSession("Export STSWEB 0750001A"), f);
  EXPECT_EQ(X.M.E.GetDefaultFilePathExport(), f + "/" + nom);
  // Another engine of the same establishment proposes it too, until the folder is gone.
  sts::TImportExport autre(G::TG_ExporterSansAssistant);
  // This engine has saved nothing and holds no document. The establishment is enough for it to
  // find the remembered folder.
  autre.SetNumeroEtablissementBase(Etablissement);
  EXPECT_EQ(autre.GetDefaultFilePathExport(), f + "/" + nom);
  std::filesystem::remove_all(f);
  // The remembered folder is checked when the path is asked for: once it is gone, the proposal
  // goes back to the folder of the base.
  EXPECT_EQ(autre.GetDefaultFilePathExport(), TPath::Make(dossierBase, nom));
}

TEST_F(SauvegardeMoteurSTS, UnEchecDeSauvegardeMontreEtNeLaisseRien) {
  sts::TImportExport vide(G::TG_ExporterSansAssistant);
  // An engine without document answers with its own text, different from the one the writer gives
  // in the same situation.
  const IPtr<IErreurStatut> sansDocument = vide.SaveToFile(Dossier / "a.xml");
  ASSERT_NE(sansDocument, nullptr);
  EXPECT_EQ(sansDocument->GetMessage(),
            "Erreur à l'écriture du XML pour STS : le XML n'a pas été correctement généré.");
  EXPECT_FALSE(std::filesystem::exists(Dossier / "a.xml"));

  const std::string f = Dossier.CreerDossier("lecture_seule");
  {
    VerrouDossier verrou(f);
    if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
    const IPtr<IErreurStatut> erreur = X.M.E.SaveToFile(f + "/a.xml");
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(),
              "Erreur à l'écriture du fichier XML : erreur lors de l'écriture du fichier " + f + "/a.xml");
  }
  // varies: the engine's wait window is the headless one in the tests.
  auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&X.M.E.EcranPatience());
  ASSERT_NE(ecran, nullptr);
  // Exactly one message: the failure is shown once to the user, in addition to the status returned
  // to the caller.
  ASSERT_EQ(ecran->Messages().size(), 1u);
  // Searching backwards from position 0 can match at the start alone, so this checks that the
  // message begins with the title, whatever detail follows.
  EXPECT_EQ(ecran->Messages()[0].rfind("Import Export : Erreur d'écriture\r\n", 0), 0u) << ecran->Messages()[0];
  EXPECT_TRUE(std::filesystem::is_empty(f));
  // The folder is remembered after a success alone; otherwise the next export would propose a
  // place that has just refused the file.
  EXPECT_EQ(LireValeurSession("Export STSWEB 0750001A"), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
