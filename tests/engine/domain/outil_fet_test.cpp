// The FET tool of the tests: reading a FET file (mode, students sets, placements, refusals of bad
// input, each on a small file of its own), its import into a base (the place of a mornings-afternoons
// slot, every course its own father, of either fortnight and of its subject, no closed half-day, the
// year's weeks of each kind, breaks for everyone, hard and soft unavailabilities in runs of one day, a
// file of too many days left out), then every example of Debian's fet-data: its counts printed, no
// resource twice at a place, its reduced file imported again giving the same courses at the same places
// and the same unavailabilities, and fet-cl accepting the reduced files of two small ones. The tests
// need fet-data and fet (scripts/install-deps) and fail without them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/fet_reduit.h"
#include "engine/domain/support/fichier_fet.h"
#include "engine/domain/support/import_fet.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace nv::fet;

// A FET file of two days ("L", "M") of three hours ("1", "2", "3"), unless the test gives the days.
std::string Fet(const std::string& ACorps, const std::string& AEntete = "<Mode>Official</Mode>",
                const std::string& AJours = "<Day><Name>L</Name></Day><Day><Name>M</Name></Day>") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fet version=\"6.0.0\">" + AEntete + "<Days_List>" + AJours +
         "</Days_List><Hours_List><Hour><Name>1</Name></Hour><Hour><Name>2</Name></Hour><Hour><Name>3</Name></Hour>"
         "</Hours_List>" +
         ACorps + "</fet>";
}
const std::string Profs =
    "<Teachers_List><Teacher><Name>Ana</Name></Teacher><Teacher><Name>Bo</Name></Teacher>"
    "</Teachers_List>";
// Year 1 of groups 1a (subgroups x, y) and 1b (subgroups y, z: y in both); year 2 of group 2a without
// subgroups; year 3 without groups.
const std::string Eleves =
    "<Students_List><Year><Name>1</Name>"
    "<Group><Name>1a</Name><Subgroup><Name>x</Name></Subgroup><Subgroup><Name>y</Name></Subgroup></Group>"
    "<Group><Name>1b</Name><Subgroup><Name>y</Name></Subgroup><Subgroup><Name>z</Name></Subgroup></Group></Year>"
    "<Year><Name>2</Name><Group><Name>2a</Name></Group></Year><Year><Name>3</Name></Year></Students_List>";
const std::string Salles =
    "<Rooms_List><Room><Name>R1</Name></Room><Room><Name>R2</Name></Room>"
    "<Room><Name>V</Name><Virtual>true</Virtual><Set_of_Real_Rooms><Real_Room>R1</Real_Room>"
    "<Real_Room>R2</Real_Room></Set_of_Real_Rooms></Room></Rooms_List>";
std::string Activite(const std::string& AId, const std::string& AContenu, const std::string& ADuree = "1") {
  return "<Activity>" + AContenu + "<Duration>" + ADuree + "</Duration><Id>" + AId + "</Id></Activity>";
}
std::string Debut(const std::string& AId, const std::string& AJour, const std::string& AHeure,
                  const std::string& APoids = "100") {
  return "<ConstraintActivityPreferredStartingTime><Weight_Percentage>" + APoids + "</Weight_Percentage><Activity_Id>" +
         AId + "</Activity_Id><Preferred_Day>" + AJour + "</Preferred_Day><Preferred_Hour>" + AHeure +
         "</Preferred_Hour></ConstraintActivityPreferredStartingTime>";
}
std::string Creneaux(const char* AElement, const std::vector<std::pair<const char*, const char*>>& ACreneaux) {
  std::string texte;
  for (const auto& [jour, heure] : ACreneaux)
    texte += std::string("<") + AElement + "><Day>" + jour + "</Day><Hour>" + heure + "</Hour></" + AElement + ">";
  return texte;
}

class OutilFet : public ::testing::Test {
 protected:
  TDonneesFet Lire(const std::string& ATexte) { return LireFichierFet(FDossier.Ecrire("essai.fet", ATexte)); }
  DossierTemporaire FDossier;
};

TEST_F(OutilFet, ModeMatinsApresMidisParElementOuVersion) {
  struct TCas {
    const char* Entete;
    const char* Version;
    bool Attendu;
  };
  for (const TCas& c :
       {TCas{"<Mode>Mornings_Afternoons</Mode>", "6.1.1", true}, TCas{"<Mode>Official</Mode>", "6.0.0", false},
        TCas{"<Mode>Block_Planning</Mode>", "6.0.0", false}, TCas{"", "5.27.3-ma9", true},
        TCas{"", "5.27.3-algeria11", true}, TCas{"", "5.27.3-morocco30", true}, TCas{"", "5.44.4-bp", false},
        TCas{"", "5.27.3", false}}) {
    SCOPED_TRACE(std::string(c.Entete) + c.Version);
    std::string texte = Fet("", c.Entete);
    texte.replace(texte.find("6.0.0"), 5, c.Version);
    EXPECT_EQ(Lire(texte).MatinsApresMidis, c.Attendu);
  }
}

TEST_F(OutilFet, PlusPetitsEnsemblesDEleves) {
  const TDonneesFet d = Lire(Fet(Profs + Eleves + "<Activities_List>" + Activite("1", "<Students>1</Students>") +
                                 Activite("2", "<Students>1b</Students>") +
                                 Activite("3", "<Students>2</Students><Students>3</Students><Students>y</Students>") +
                                 "</Activities_List>"));
  EXPECT_EQ(d.PlusPetitsEnsembles, (std::vector<std::string>{"x", "y", "z", "2a", "3"}));
  ASSERT_EQ(d.Activites.size(), 3u);
  EXPECT_EQ(d.Activites[0].Eleves, (std::vector<uint32_t>{0, 1, 2})) << "y once";
  EXPECT_EQ(d.Activites[1].Eleves, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(d.Activites[2].Eleves, (std::vector<uint32_t>{3, 4, 1}));
}

TEST_F(OutilFet, PlacementALaDerniereRegleA100PourCent) {
  const TDonneesFet d =
      Lire(Fet(Profs + Salles + "<Activities_List>" + Activite("7", "") + Activite("8", "") +
               "</Activities_List><Time_Constraints_List>" + Debut("7", "L", "1") + Debut("7", "M", "2") +
               Debut("8", "M", "3", "95") +
               "</Time_Constraints_List><Space_Constraints_List><ConstraintActivityPreferredRoom>"
               "<Weight_Percentage>100</Weight_Percentage><Activity_Id>7</Activity_Id><Room>V</Room>"
               "<Active>false</Active></ConstraintActivityPreferredRoom><ConstraintMinDaysBetweenActivities>"
               "</ConstraintMinDaysBetweenActivities></Space_Constraints_List>"));
  ASSERT_EQ(d.Activites.size(), 2u);
  EXPECT_EQ(d.Activites[0].Debut, (TCreneauFet{1, 1}));
  EXPECT_EQ(d.Activites[0].Salle, "") << "an inactive rule places nothing";
  EXPECT_FALSE(d.Activites[1].Debut) << "below 100 % a wish, not a placement";
  EXPECT_EQ(d.ReglesInactives, 1u);
  EXPECT_EQ(d.ReglesNonTraduites, (std::map<std::string, uint32_t>{{"ConstraintActivityPreferredStartingTime", 1},
                                                                   {"ConstraintMinDaysBetweenActivities", 1}}));
}

TEST_F(OutilFet, FichiersRefuses) {
  struct TCas {
    std::string Texte, Message;
  };
  const std::string activites = "<Activities_List>" + Activite("1", "") + "</Activities_List>";
  for (const TCas& c : {
           TCas{"<?xml version=\"1.0\"?><autre/>", "la racine n'est pas <fet>"},
           TCas{"<fet><Days_List>", "Fichier FET"},
           TCas{Fet("", "", "<Day><Name>L</Name></Day><Day><Name>L</Name></Day>"), "nom en double dans <Days_List>"},
           TCas{Fet("", "", ""), "<Days_List> est vide"},
           TCas{Fet(Profs + "<Activities_List>" + Activite("1", "<Teacher>Cy</Teacher>") + "</Activities_List>"),
                "professeur inconnu : \"Cy\""},
           TCas{Fet(Eleves + "<Activities_List>" + Activite("1", "<Students>4</Students>") + "</Activities_List>"),
                "ensemble d'élèves inconnu : \"4\""},
           TCas{Fet("<Activities_List>" + Activite("x1", "") + "</Activities_List>"),
                "identifiant d'activité illisible"},
           TCas{Fet("<Activities_List>" + Activite("1", "") + Activite("1", "") + "</Activities_List>"),
                "identifiant d'activité en double : 1"},
           TCas{Fet("<Activities_List>" + Activite("1", "", "4") + "</Activities_List>"), "durée hors de la journée"},
           TCas{Fet(activites + "<Time_Constraints_List>" + Debut("2", "L", "1") + "</Time_Constraints_List>"),
                "activité inconnue : 2"},
           TCas{Fet(activites + "<Time_Constraints_List>" + Debut("1", "X", "1") + "</Time_Constraints_List>"),
                "jour inconnu : \"X\""},
           TCas{Fet(activites + "<Time_Constraints_List>" + Debut("1", "L", "1", "cent") + "</Time_Constraints_List>"),
                "poids illisible : \"cent\""},
           TCas{Fet("<Activities_List>" + Activite("1", "", "2") + "</Activities_List><Time_Constraints_List>" +
                    Debut("1", "L", "3") + "</Time_Constraints_List>"),
                "activité 1 au-delà de la fin du jour"},
           TCas{Fet("<Rooms_List><Room><Name>V</Name><Virtual>true</Virtual><Set_of_Real_Rooms><Real_Room>R9"
                    "</Real_Room></Set_of_Real_Rooms></Room></Rooms_List>"),
                "salle inconnue : \"R9\""},
       }) {
    SCOPED_TRACE(c.Message);
    try {
      Lire(c.Texte);
      ADD_FAILURE() << "accepted";
    } catch (const EExceptionFichierFet& e) {
      EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.Message();
    }
  }
}

// --- Import ---

TEST_F(OutilFet, ImportMatinsApresMidis) {
  // Four FET days (L, L2, M, M2) of three hours: two days of six places.
  const TDonneesFet d = Lire(Fet(
      Profs + "<Subjects_List><Subject><Name>Maths</Name></Subject></Subjects_List>" + Eleves + Salles +
          "<Activities_List>" +
          Activite("1", "<Teacher>Ana</Teacher><Subject>Maths</Subject><Students>1a</Students><Students>3</Students>",
                   "2") +
          Activite("2", "<Teacher>Bo</Teacher>") + Activite("3", "<Teacher>Bo</Teacher><Active>false</Active>") +
          "</Activities_List><Time_Constraints_List>" + Debut("1", "M2", "2") +
          "<ConstraintBreakTimes><Weight_Percentage>100</Weight_Percentage>" +
          Creneaux("Break_Time", {{"L", "3"}, {"L2", "1"}}) +
          "</ConstraintBreakTimes><ConstraintTeacherNotAvailableTimes><Weight_Percentage>90</Weight_Percentage>"
          "<Teacher>Bo</Teacher>" +
          Creneaux("Not_Available_Time", {{"L2", "3"}, {"M", "1"}, {"M", "2"}}) +
          "</ConstraintTeacherNotAvailableTimes><ConstraintStudentsSetNotAvailableTimes><Weight_Percentage>100"
          "</Weight_Percentage><Students>1b</Students>" +
          Creneaux("Not_Available_Time", {{"M2", "3"}}) +
          "</ConstraintStudentsSetNotAvailableTimes></Time_Constraints_List><Space_Constraints_List>"
          "<ConstraintActivityPreferredRoom><Weight_Percentage>100</Weight_Percentage><Activity_Id>1</Activity_Id>"
          "<Room>V</Room></ConstraintActivityPreferredRoom></Space_Constraints_List>",
      "<Mode>Mornings_Afternoons</Mode>",
      "<Day><Name>L</Name></Day><Day><Name>L2</Name></Day><Day><Name>M</Name></Day><Day><Name>M2</Name></Day>"));
  TBaseZyvCourante base;
  const TBilanImportFet bilan = ImporterFet(d, *base.B, TypeDomaine::DomainePlein());
  ASSERT_TRUE(bilan.Retenu);
  EXPECT_EQ(base.Grille()->JoursParSemaine(), 2u);
  EXPECT_EQ(base.Grille()->PlacesParJour(), 6u);
  EXPECT_EQ(bilan.Cours, 2u);
  EXPECT_EQ(bilan.ActivitesInactives, 1u);
  EXPECT_EQ(bilan.GroupesDeSalles, 1u);
  EXPECT_TRUE(base->FSalle->EstUnGroupeDeSalles(3));
  // Activity 1 on the second afternoon, hour 2: day 1, place 3 + 1 of the day.
  const TypeCours c1 = base->FCours->GetArticle(1)->FContenu;
  EXPECT_EQ(c1.Place, 6u + 4u);
  EXPECT_EQ(c1.Duree, 2u);
  EXPECT_EQ(c1.Etat, TypeEtatCours::Pose);
  const TypeCours c2 = base->FCours->GetArticle(2)->FContenu;
  EXPECT_EQ(c2.Etat, TypeEtatCours::EnEchec);
  EXPECT_EQ(c2.Place, 12u) << "an unplaced course at the grid's end";
  // Each course its own father, of every week (either fortnight), of its subject when it names one.
  EXPECT_EQ(c1.NumeroCoursPere, 1u);
  EXPECT_EQ(c2.NumeroCoursPere, 2u);
  EXPECT_EQ(c1.ChoixSemaine, (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
  EXPECT_EQ(bilan.Matieres, 1u);
  ASSERT_NE(c1.NumeroMatiere, 0u);
  EXPECT_EQ(base->FMatiere->GetArticle(c1.NumeroMatiere)->FContenu.Code, "Maths");
  EXPECT_EQ(c2.NumeroMatiere, 0u);
  // No closed half-day; the year's weeks of every week, weeks A (odd) and weeks B (even) are the weeks given.
  for (const auto& demiJournees : base.Grille()->JoursLibres())
    for (bool libre : demiJournees) EXPECT_FALSE(libre);
  const TypeDomainesFrequences& frequences = BlocParametresDeClasse<TParametresAnnee>(&*base.B)->DomainesFrequences();
  EXPECT_EQ(frequences[0], TypeDomaine::DomainePlein());
  EXPECT_TRUE(frequences[1].Contient(1) && !frequences[1].Contient(2));
  EXPECT_TRUE(frequences[2].Contient(2) && !frequences[2].Contient(1));
  // Ana, the classes x, y and 3, the room group; Bo.
  EXPECT_EQ(base->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(3, TypeGenreRessource::Salle).size(),
            1u);
  EXPECT_EQ(bilan.Relations, 6u);

  // The unavailabilities as (article genre, number, first, last, hard), in any order.
  std::vector<std::tuple<TypeGenreArticleDispo, uint32_t, uint32_t, uint32_t, bool>> lues;
  for (uint32_t n = 1; n <= base->FDisponibilite->NumeroMax(); ++n) {
    const TypeDisponibilite& e = base->FDisponibilite->GetArticle(n)->FContenu;
    lues.emplace_back(e.GenreArticle, e.NumeroArticle, e.PlaceDebut, e.PlaceFin,
                      e.GenreDisponibilite == TypeGenreDisponibilite::GD_IndisponibiliteDure);
  }
  std::sort(lues.begin(), lues.end());
  using A = TypeGenreArticleDispo;
  decltype(lues) attendues{// Bo at 90 %: L2 3 (place 5), then M 1-2 (places 6-7) on the next day
                           {A::GA_Professeur, 2, 5, 5, false},
                           {A::GA_Professeur, 2, 6, 7, false},
                           // 1b: its classes y (2) and z (3) at M2 3 (place 11)
                           {A::GA_Classe, 2, 11, 11, true},
                           {A::GA_Classe, 3, 11, 11, true}};
  // The breaks, L 3 and L2 1 (places 2-3, one run), for the 2 teachers, 5 classes and 3 rooms.
  for (uint32_t p = 1; p <= 2; ++p) attendues.emplace_back(A::GA_Professeur, p, 2, 3, true);
  for (uint32_t c = 1; c <= 5; ++c) attendues.emplace_back(A::GA_Classe, c, 2, 3, true);
  for (uint32_t s = 1; s <= 3; ++s) attendues.emplace_back(A::GA_Salle, s, 2, 3, true);
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(lues, attendues);
  EXPECT_EQ(bilan.IndisposDures, 12u);
  EXPECT_EQ(bilan.IndisposSouples, 2u);
}

TEST_F(OutilFet, PlusDeSeptJoursLaisseDeCote) {
  std::string jours;
  for (int j = 1; j <= 8; ++j) jours += "<Day><Name>" + std::to_string(j) + "</Name></Day>";
  const TDonneesFet d = Lire(Fet(Profs, "<Mode>Official</Mode>", jours));
  TBaseZyvCourante base;
  const TBilanImportFet bilan = ImporterFet(d, *base.B, TypeDomaine::DomainePlein());
  EXPECT_FALSE(bilan.Retenu);
  EXPECT_EQ(bilan.RaisonExclusion, "8 jours, plus d'une semaine");
  EXPECT_EQ(base->FProfesseur->NumeroMax(), 0u) << "nothing written";
}

TEST_F(OutilFet, NomsTropLongsOuEnDouble) {
  // A class name of 17 characters does not fit in the 16 of the table.
  const TDonneesFet d =
      Lire(Fet("<Students_List><Year><Name>abcdefghijklmnopq</Name></Year><Year><Name>C1</Name>"
               "</Year></Students_List>"));
  TBaseZyvCourante base;
  const TBilanImportFet bilan = ImporterFet(d, *base.B, TypeDomaine::DomainePlein());
  // The first takes the name of its rank, which the second then finds taken.
  EXPECT_EQ(bilan.NomsRemplaces, 2u);
  EXPECT_EQ(base->FClasse->GetArticle(1)->FContenu.Nom.VersChaine(), "C1");
  EXPECT_EQ(base->FClasse->GetArticle(2)->FContenu.Nom.VersChaine(), "C2");
}

// --- The examples of fet-data ---

// The courses (place, duration, state and resources by name) and the unavailable places (article by
// name, place, genre) of a base, each as a text, sorted: what a round trip must keep.
struct TEmpreinte {
  std::vector<std::string> Cours, Indispos;
};
TEmpreinte Empreinte(TBaseXiZYV& B) {
  const auto nom = [&](TypeGenreRessource AGenre, uint32_t ANumero) -> std::string {
    switch (AGenre) {
      case TypeGenreRessource::Professeur: return "P:" + B.FProfesseur->GetArticle(ANumero)->FContenu.Nom.VersChaine();
      case TypeGenreRessource::Classe: return "C:" + B.FClasse->GetArticle(ANumero)->FContenu.Nom.VersChaine();
      case TypeGenreRessource::Salle: return "S:" + B.FSalle->GetArticle(ANumero)->FContenu.Nom;
      default: return "?";
    }
  };
  std::map<uint32_t, std::vector<std::string>> ressources;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const TypeRelationCoursRessource& r = B.FRelationCoursRessource->GetArticle(n)->FContenu;
    ressources[r.NumeroCours].push_back(nom(r.GenreRessource, r.NumeroRessource));
  }
  TEmpreinte e;
  for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n) {
    const TypeCours& c = B.FCours->GetArticle(n)->FContenu;
    std::vector<std::string>& liste = ressources[n];
    std::sort(liste.begin(), liste.end());
    std::string texte =
        std::to_string(c.Place) + "+" + std::to_string(c.Duree) + " " + std::to_string(static_cast<int>(c.Etat));
    for (const std::string& r : liste) texte += " " + r;
    e.Cours.push_back(texte);
  }
  const auto genre = [](TypeGenreArticleDispo AGenre) {
    switch (AGenre) {
      case TypeGenreArticleDispo::GA_Professeur: return TypeGenreRessource::Professeur;
      case TypeGenreArticleDispo::GA_Classe: return TypeGenreRessource::Classe;
      default: return TypeGenreRessource::Salle;
    }
  };
  // Entries may overlap (a break and a teacher's time): a place of an article counts once a genre.
  std::set<std::string> places;
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const TypeDisponibilite& d = B.FDisponibilite->GetArticle(n)->FContenu;
    for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin; ++p)
      places.insert(nom(genre(d.GenreArticle), d.NumeroArticle) + " " + std::to_string(p) + " " +
                    std::to_string(static_cast<int>(d.GenreDisponibilite)));
  }
  e.Indispos.assign(places.begin(), places.end());
  std::sort(e.Cours.begin(), e.Cours.end());
  std::sort(e.Indispos.begin(), e.Indispos.end());
  return e;
}

TEST(ExemplesFet, ComptesRessourcesUniquesEtAllerRetour) {
  const std::vector<std::string> fichiers = FichiersExemples();
  ASSERT_FALSE(fichiers.empty()) << "no example under " << DossierExemples
                                 << ": install fet-data (scripts/install-deps)";
  DossierTemporaire dossier;
  uint32_t retenus = 0;
  for (const std::string& fichier : fichiers) {
    SCOPED_TRACE(fichier);
    const TDonneesFet d = LireFichierFet(fichier);
    TEmpreinte avant;
    std::string reduit;
    {
      TBaseZyvCourante base;
      const TBilanImportFet bilan = ImporterFet(d, *base.B, SemainesDeLAnnee(*base.B));
      std::cout << fichier.substr(std::string(DossierExemples).size() + 1) << "\n  " << TexteBilan(bilan) << "\n";
      if (!bilan.Retenu) continue;
      ++retenus;
      EXPECT_EQ(bilan.Cours + bilan.ActivitesInactives, d.Activites.size());
      const std::vector<std::string> doubles = RessourcesEnDouble(*base.B);
      EXPECT_TRUE(doubles.empty()) << doubles.size() << " places held twice, the first " << doubles.front();
      avant = Empreinte(*base.B);
      reduit = dossier.Ecrire("reduit.fet", TexteFetReduit(*base.B));
    }
    TBaseZyvCourante relue;
    const TBilanImportFet bilan = ImporterFet(LireFichierFet(reduit), *relue.B, SemainesDeLAnnee(*relue.B));
    ASSERT_TRUE(bilan.Retenu);
    EXPECT_EQ(bilan.NomsRemplaces, 0u);
    const TEmpreinte apres = Empreinte(*relue.B);
    EXPECT_EQ(apres.Cours, avant.Cours);
    EXPECT_EQ(apres.Indispos, avant.Indispos);
  }
  EXPECT_GT(retenus, 0u);
}

// fet-cl reads the reduced files of two small examples (one of rooms and unavailabilities of every
// kind, one of virtual rooms), all activities placed and locked, and finds their timetables at once;
// the time limit only bounds a fault.
TEST(ExemplesFet, FetClLitLesFichiersReduits) {
  for (const char* relatif :
       {"FET-5-mornings-afternoons/Morocco-old-format/4/Ganima_Annex_Moro_2_data_and_timetable.fet",
        "FET-5-mornings-afternoons/Algeria/3-by-Benahmed-Abdelkrim-virtual-rooms/"
        "Test_Virtual_Rooms_NoSubG_data_and_timetable.fet"}) {
    SCOPED_TRACE(relatif);
    const std::string exemple = std::string(DossierExemples) + "/" + relatif;
    ASSERT_TRUE(std::filesystem::exists(exemple)) << "install fet-data (scripts/install-deps)";
    DossierTemporaire dossier;
    std::string reduit;
    {
      TBaseZyvCourante base;
      ASSERT_TRUE(ImporterFet(LireFichierFet(exemple), *base.B, SemainesDeLAnnee(*base.B)).Retenu);
      reduit = dossier.Ecrire("reduit.fet", TexteFetReduit(*base.B));
    }
    const std::string sortie = dossier / "sortie.txt";
    const std::string commande = "fet-cl --inputfile='" + reduit + "' --outputdir='" + dossier.Chemin() +
                                 "/resultats' --timelimitseconds=30 --htmllevel=0 >'" + sortie + "' 2>&1";
    const int statut = std::system(commande.c_str());
    const std::string texte = LireFichier(sortie);
    ASSERT_TRUE(WIFEXITED(statut)) << texte;
    ASSERT_NE(WEXITSTATUS(statut), 127) << "fet-cl missing: install fet (scripts/install-deps)";
    EXPECT_EQ(WEXITSTATUS(statut), 0) << texte;
    EXPECT_NE(texte.find("Simulation successful"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("FET warning"), std::string::npos) << texte;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
