// The course import run by `LancerImport` on delimited texts over a base with the real services behind
// the spy list: a course made on its teachers with the classes added, a group alone refused with the
// no-resource reason though the group, its class and their link are made, the same group added to a
// teacher's course, two names with one first name taking no teacher, a day without start time leaving
// the course unplaced, a co-taught course of one teacher switched off, a site without room and a site's
// room, refused lines in a file that changes no table, the headless run, and the table by its key.
#include "exchange/import_produit/import_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/sources_texte.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_libelle.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

// Runs the course import on short delimited texts and checks what it accepts, what it refuses and
// what it leaves in the tables. `Importer` wraps a text in a source, ties its columns to named
// fields, runs the import and gathers the count, the refusals and the final report into one
// result. The fixture first puts in the base the standard articles a course relies on, then offers
// lookups by name for the checks. A test that imports twice does so on the same base, so its
// second text meets the articles the first one made. The last two tests go through the headless
// program and the table catalogue instead.
struct TResultat {
  int32_t Acceptees = 0;
  std::vector<std::string> Problemes;  // "<line>:<code>" then the message
  std::string Rapport;
};

// The position in AChamps gives the column, and an empty name leaves its column tied to no field.
TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte) {
  TMemoryStream flux;
  // The UTF-8 byte order mark goes first, ahead of the accented or plain text that follows.
  flux.Write("\xEF\xBB\xBF", 3);
  flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  TOptionsFormatImportZYV options;
  // The source is given the addresses of the stream and the options, so both are declared before
  // it and outlive it.
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, &options));
  TCorrespondanceImport correspondance(false);
  TCorrespondanceImport* colonnes = &correspondance;
  source->InitialiserCorrespondance(colonnes);
  // Columns are keyed by their number as text, counted from 1: with MAT_NOM then MAT_CODE, index 1
  // ties MAT_CODE to column "2".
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

struct ImportCours : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  // Declared after the base, so the importer is made once the base exists and is destroyed before
  // it.
  UniqueObjet<TImportCours> I{Creer<TImportCours>()};
  // The year's weeks 1 to 44, the odd ones in fortnight A, the even ones in B.
  ImportCours() {
    TypeDomaine annee, a, b;
    // Both branches of the conditional are variables, so it picks the domain itself and not a
    // copy: week 1 goes into a, week 2 into b, 22 weeks in each.
    for (int w = 1; w <= 44; ++w) {
      annee.Inclure(w);
      (w % 2 == 1 ? a : b).Inclure(w);
    }
    B().FParametresAnnee->InitialiserFrequences({annee, a, b}, {}, true);
    // What a new base gives every course: the neutral weighting, the empty alternation, the general modality.
    B().FPonderation->SetNumeroPonderationNeutre(E.Base.Article(*B().FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    }));
    // The inner call runs first: it makes the article and returns its number, which the outer call
    // then records as the standard one. The full-year period and the general modality below follow
    // the same order.
    B().FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide,
                                            E.Base.Article(*B().FAlternance, [](TypeAlternance&) {}));
    // The full-year calendar period, that of the courses without calendar.
    B().FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(
        E.Base.Article(*B().FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
          p.Libelle = "Année";
          p.DomainePeriode = TypeDomaine::DomainePlein();
        }));
    B().FModalite->SetNumeroCG(E.Base.Article(*B().FModalite, [](TypeModalite& m) { m.Code = "CG"; }));
  }

  // The tests read index 0 as the first course made and index 1 as the second, so they count on
  // the table listing its numbers in order of creation.
  std::vector<uint32_t> Cours() { return B().FCours->NumerosArticles(); }
  // The names of the course's resources of a kind, sorted.
  std::vector<std::string> Ressources(uint32_t ACours, TypeGenreRessource AGenre) {
    std::vector<std::string> noms;
    // The relation gives bare article numbers, which mean something only in the table of the kind
    // asked for. The switch therefore picks the table to read the name from.
    for (uint32_t r :
         B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, AGenre, TypeDomaine::DomainePlein()))
      switch (AGenre) {
        case TypeGenreRessource::Professeur: noms.push_back(std::string(B().FProfesseur->Get(r).Nom)); break;
        case TypeGenreRessource::Classe: noms.push_back(std::string(B().FClasse->Get(r).Nom)); break;
        case TypeGenreRessource::Groupe: noms.push_back(std::string(B().FGroupe->Get(r).Nom)); break;
        case TypeGenreRessource::Salle: noms.push_back(std::string(B().FSalle->Get(r).Nom)); break;
        // A kind without a case here gives its numbers as text, and the sort below then puts "10"
        // before "9".
        default: noms.push_back(std::to_string(r));
      }
    // Sorted so that the expected lists don't depend on the order in which the relations were
    // made.
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  // Walks the whole table and returns the first article with that name, or 0 when none has it. The
  // table comes as its base type, so the caller supplies the function that reads a name.
  uint32_t Numero(TXiCourant& ATable, const std::string& ANom, const std::function<std::string(uint32_t)>& ANomDe) {
    for (uint32_t n : ATable.NumerosArticles())
      if (ANomDe(n) == ANom) return n;
    return 0;
  }
  uint32_t Classe(const std::string& ANom) {
    return Numero(*B().FClasse, ANom, [&](uint32_t n) { return std::string(B().FClasse->Get(n).Nom); });
  }
  uint32_t Groupe(const std::string& ANom) {
    return Numero(*B().FGroupe, ANom, [&](uint32_t n) { return std::string(B().FGroupe->Get(n).Nom); });
  }
  uint32_t Salle(const std::string& ANom) {
    return Numero(*B().FSalle, ANom, [&](uint32_t n) { return std::string(B().FSalle->Get(n).Nom); });
  }
  // The expected message is looked up by key, with a default text, so that the tests don't each
  // spell it out.
  std::string PasDeRessource() {
    return TexteTraduitOuDefaut("FicImportErreurLigneIgnoreePasDeRessource",
                                "Ligne ignorée : le cours n'a aucune ressource");
  }
};

TEST_F(ImportCours, ACourseIsMadeOnItsTeachersAndItsClassesAreAdded) {
  const std::vector<std::string> champs{"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "CLASSE"};
  // One cell holds a list: two names face two first names, and each class stands in its own angle
  // brackets.
  const TResultat r = Importer(*I, champs, "MATHS;MA;DUPONT,MARTIN;Jean,Anne;<6A>,<6B>\n");
  EXPECT_EQ(r.Acceptees, 1);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(r.Problemes.empty()) << r.Problemes.front();
  // An ASSERT, because the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(Cours().size(), 1u);
  const uint32_t cours = Cours()[0];
  EXPECT_EQ(Ressources(cours, TypeGenreRessource::Professeur), (std::vector<std::string>{"DUPONT", "MARTIN"}));
  EXPECT_EQ(Ressources(cours, TypeGenreRessource::Classe), (std::vector<std::string>{"6A", "6B"}));
  const TypeCours c = B().FCours->Get(cours);
  EXPECT_TRUE(c.DansDomaine);
  EXPECT_TRUE(c.EstExtrait);
  EXPECT_EQ(std::string(B().FMatiere->Get(c.NumeroMatiere).Libelle), "MATHS");
  // The course has its own section. The subject, teachers and classes made on the way are counted
  // under the other data, in the singular for one and with a number for two.
  EXPECT_EQ(r.Rapport,
            "\r\n- Un cours a été ajouté\r\n\r\nAutres données créées ou modifiées\r\n\r\n- Une matière a été ajoutée"
            "\r\n- 2 professeurs ont été ajoutés\r\n- 2 classes ont été ajoutées");
}

TEST_F(ImportCours, AGroupAloneIsRefusedThoughItsClassAndLinkAreMadeAndJoinsATeachersCourse) {
  // The text in square brackets names the group and the one in angle brackets its class.
  const TResultat seul = Importer(*I, {"MAT_NOM", "MAT_CODE", "CLASSE"}, "LATIN;LA;[G]<6A>\n");
  EXPECT_EQ(seul.Acceptees, 0);
  EXPECT_EQ(seul.Problemes, std::vector<std::string>{"1:32 " + PasDeRessource()});
  EXPECT_TRUE(Cours().empty());
  const uint32_t groupe = Groupe("G"), classe = Classe("6A");
  ASSERT_NE(groupe, 0u);
  ASSERT_NE(classe, 0u);
  // The single component is the link from G to 6A, kept although the line itself was refused.
  EXPECT_EQ(B().FRelationGroupeComposante->NumerosArticlesDeGroupeNumero(groupe).size(), 1u);
  // The same cell again, now with a teacher: that resource is what lets the course be made, and
  // the group then joins it.
  const TResultat avecProf =
      Importer(*I, {"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "CLASSE"}, "LATIN;LA;DUPONT;Jean;[G]<6A>\n");
  EXPECT_EQ(avecProf.Acceptees, 1);
  ASSERT_EQ(Cours().size(), 1u);
  EXPECT_EQ(Ressources(Cours()[0], TypeGenreRessource::Professeur), std::vector<std::string>{"DUPONT"});
  EXPECT_EQ(Ressources(Cours()[0], TypeGenreRessource::Groupe), std::vector<std::string>{"G"});
}

TEST_F(ImportCours, TwoNamesWithOneFirstNameTakeNoTeacherAndALineWithoutResourceIsRefused) {
  // Counted before the import, so the check holds whatever number of teachers the base starts
  // with.
  const int32_t professeurs = B().FProfesseur->NombreArticles();
  const TResultat r = Importer(*I, {"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM"}, "MATHS;MA;DUPONT,MARTIN;Jean\n");
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(r.Problemes, std::vector<std::string>{"1:32 " + PasDeRessource()});
  EXPECT_EQ(B().FProfesseur->NombreArticles(), professeurs);
  EXPECT_TRUE(Cours().empty());
}

TEST_F(ImportCours, ADayWithoutStartTimeLeavesTheCourseUnplacedAndBothPlaceIt) {
  const std::vector<std::string> champs{"MAT_NOM", "MAT_CODE", "SALLE", "JOUR", "HRDEBUT"};
  B().FParametresLibelle->ReinitialiserLibellesHoraires();
  // Hours are fractions of a day: place 0 starts at 8/24, place 1 at 9/24 = 0.375, place 2 at
  // 10/24.
  for (uint32_t p = 0; p < 3; ++p)
    B().FParametresLibelle->SetHeureLibelleHoraire(TypePositionPlage::H_Debut, p, (8.0 + p) / 24);
  // This field is made only to read the day names the import understands and the place each day
  // starts from. The test uses entry 2 as Tuesday.
  UniqueObjet<TChampImportJourOuvresZYV> jours(Creer<TChampImportJourOuvresZYV>("JOUR", false));
  const std::string mardi = jours->FListeValeurs[2].first;
  // The room is the line's only resource, and it is enough for a course to be made.
  Importer(*I, {"MAT_NOM", "MAT_CODE", "SALLE", "JOUR"}, "MATHS;MA;B12;" + mardi + "\n");
  ASSERT_EQ(Cours().size(), 1u);
  EXPECT_FALSE(EstPlace(B().FCours->Get(Cours()[0]).Etat));
  const TResultat r = Importer(*I, champs, "MATHS;MA;B12;" + mardi + ";9.00\n");
  EXPECT_EQ(r.Rapport.find("pas été traitée"), std::string::npos) << r.Rapport;
  ASSERT_EQ(Cours().size(), 2u);
  const TypeCours place = B().FCours->Get(Cours()[1]);
  EXPECT_TRUE(EstPlace(place.Etat));
  // 9.00 is the start of place 1 in the day, hence Tuesday's first place plus one.
  EXPECT_EQ(place.Place, jours->FPlaces[2] + 1) << "Tuesday's second place";
}

TEST_F(ImportCours, ACoTaughtCourseOfOneTeacherIsSwitchedOff) {
  const std::vector<std::string> champs{"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "CoEns"};
  // Both lines ask for co-teaching. The first names one teacher and loses the flag, the second
  // names two and keeps it.
  Importer(*I, champs, "MATHS;MA;DUPONT;Jean;1\nFRANCAIS;FR;DUPONT,MARTIN;Jean,Anne;1\n");
  ASSERT_EQ(Cours().size(), 2u);
  EXPECT_FALSE(B().FCours->Get(Cours()[0]).CoEnseignement);
  EXPECT_TRUE(B().FCours->Get(Cours()[1]).CoEnseignement);
}

TEST_F(ImportCours, ASiteWithoutRoomIsTheCoursesAndASitesRoomIsMovedAndAdded) {
  Importer(*I, {"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "SITE"}, "MATHS;MA;DUPONT;Jean;Annexe\n");
  ASSERT_EQ(Cours().size(), 1u);
  // Kept for the second import, which must put the room in this same site and not in a new one of
  // the same name.
  const uint32_t site = B().FCours->Get(Cours()[0]).NumeroSite;
  ASSERT_NE(site, 0u);
  EXPECT_EQ(std::string(B().FSite->Get(site).Nom), "Annexe");
  EXPECT_TRUE(Ressources(Cours()[0], TypeGenreRessource::Salle).empty());
  // The room follows the site's name in parentheses.
  Importer(*I, {"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "SITE"}, "MATHS;MA;DUPONT;Jean;Annexe (B12)\n");
  ASSERT_EQ(Cours().size(), 2u);
  const uint32_t salle = Salle("B12");
  ASSERT_NE(salle, 0u);
  EXPECT_EQ(B().FSalle->Get(salle).NumeroSite, site);
  EXPECT_EQ(Ressources(Cours()[1], TypeGenreRessource::Salle), std::vector<std::string>{"B12"});
}

TEST_F(ImportCours, RefusedLinesChangeNoTable) {
  // The dumps are taken after the fixture has made its standard articles, so any difference comes
  // from the import.
  const std::vector<std::string> images = E.Images();
  // Each line departs from a plain one in a single cell: an empty subject code, the period Z, a
  // subject name of 40 characters. DUPONT isn't in the expected result either: unlike a group
  // refused for want of a resource, these lines leave no article behind.
  const TResultat r =
      Importer(*I, {"MAT_NOM", "MAT_CODE", "PROF_NOM", "PROF_PRENOM", "PERIODE"},
               "MATHS;;DUPONT;Jean;H\nMATHS;MA;DUPONT;Jean;Z\n" + std::string(40, 'M') + ";MA;DUPONT;Jean;H\n");
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(r.Problemes.size(), 3u);
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Images(), images);
}

TEST_F(ImportCours, TheHeadlessRunImportsCoursesByTheKeyOfTheTable) {
  DossierTemporaire dossier;
  const std::string format = dossier.Chemin() + "/format.XML";
  // The format ties columns "1" to "5" to fields, as `Importer` does in code. It declares one
  // header line, and its separator 59 is the character code of the semicolon.
  EcrireFichier(format,
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                "  <Proprietes nom=\"GENERAL\">\n    <Boolean nom=\"AVECENTETE\" val=\"-1\"/>\n"
                "    <Integer nom=\"LIGNESENTETE\" val=\"1\"/>\n    <Integer nom=\"SEPARATEUR\" val=\"59\"/>\n"
                "  </Proprietes>\n  <Proprietes nom=\"Cours\">\n    <String nom=\"1\">MAT_NOM</String>\n"
                "    <String nom=\"2\">MAT_CODE</String>\n    <String nom=\"3\">CLASSE</String>\n"
                "    <String nom=\"4\">DUREE</String>\n    <String nom=\"5\">PERIODE</String>\n"
                "  </Proprietes>\n</IMPORT>\n");
  const std::string fichier = dossier.Chemin() + "/cours.txt";
  EcrireFichier(fichier, "Matiere;Code;Classe;Duree;Periode\r\nMATHS;MA;<6A>;1.00;H\r\nMATHS;MA;[G]<6B>;1.00;H\r\n");
  UniqueObjet<TImportServeurProgramme> programme(Creer<TImportServeurProgramme>());
  std::vector<std::string> lignes;
  // The result is false as soon as here one line of two is refused, even though the other made its
  // course.
  EXPECT_FALSE(programme->Importer("Cours", format, fichier, [&](const std::string& l) { lignes.push_back(l); }));
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0], "Ligne 2 : " + PasDeRessource());
  EXPECT_EQ(Cours().size(), 1u);
}

TEST_F(ImportCours, TheTableIsOfferedByItsKeyWithItsCatalogueAndCategories) {
  const auto& tables = TablesImportProduit();
  const auto cours =
      std::find_if(tables.begin(), tables.end(), [](const TypeDescriptionTable& t) { return t.NomRef == "Cours"; });
  // Stops the test before the iterator is dereferenced when the key is absent.
  ASSERT_NE(cours, tables.end());
  EXPECT_EQ(cours->Champs.size(), 17u);
  EXPECT_EQ(cours->Categories.size(), 4u);
  // Every field the catalogue offers must be found by name in the importer, except NUMERO and
  // EFFECTIF, which the test leaves out.
  for (const TypeViewImportExportChamp& c : cours->Champs)
    if (c.NomRef != "NUMERO" && c.NomRef != "EFFECTIF")
      EXPECT_NE(I->ChercherChampParNom(c.NomRef), nullptr) << c.NomRef;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
