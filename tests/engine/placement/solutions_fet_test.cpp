// Whole timetables made by FET: fet-cl (Debian's package `fet`; missing, the tests fail) solves four
// official-mode examples of fet-data with fixed seeds, and the solution is imported into a base. Only
// properties of the solution are checked, never FET's placements:
// - the overlap analyser finds nothing in the way of a placed course at its own place, and at the place
//   of another placed course the placed courses that overlap it there and share a teacher, a class or a
//   single room with it (through a multi-occurrence room group, possibly more courses of that group);
// - the engine's statistics give every teacher the hours per week, free days and total gaps of FET's
//   teachers' statistics (breaks and not-available hours are no gap on either side).
// And on the example schools as their files place them: the engine's normal course-constraint set
// diagnoses every placed course possible at its own place, naming no course in its way there, the
// courses sharing a room of several occurrences with it at that time among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "engine/domain/accumulateurs_statistiques.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/import_fet.h"
#include "engine/domain/support/solution_fet.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/occupation_ressource.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// The examples solved, under fet-data's examples folder; the primary school's break falls inside its
// teachers' days.
const char* const Exemples[] = {
    "FET-5-official/United-Kingdom/Hopwood/Hopwood.fet",
    "FET-5-official/Spain/3-school/primaria.fet",
    "FET-5-official/Romania/Oradea/School-10-Oradea-2007-2008.fet",
    "FET-5-official/Spain/4-secondary-and-vocational-school/SPAIN_20-21-locked.fet",
};

bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

// An example solved by fet-cl in the test's own folder and imported into a current base of its own.
class TExempleResolu {
 public:
  explicit TExempleResolu(const std::string& ARelatif) {
    const std::string exemple = std::string(fet::DossierExemples) + "/" + ARelatif;
    if (!std::filesystem::exists(exemple))
      throw fet::EExceptionFichierFet(exemple + " absent : installer fet-data (scripts/install-deps)");
    Solution = fet::ResoudreAvecFetCl(exemple, FDossier / "fet");
    Semaines = fet::SemainesDeLAnnee(*Base.B);
    Bilan = fet::ImporterFet(Solution.Donnees, *Base.B, Semaines);
    std::cout << ARelatif << ": fet-cl " << Solution.SecondesMur << " s (" << Solution.SecondesCpu << " s CPU)\n  "
              << fet::TexteBilan(Bilan) << "\n";
  }

  DossierTemporaire FDossier;
  fet::TSolutionFet Solution;
  TBaseZyvCourante Base;
  TypeDomaine Semaines;
  fet::TBilanImportFet Bilan;
};

// Each course's resources (genre, number, weeks), read once from the relations.
struct TRessource {
  G Genre;
  uint32_t Numero;
  TypeDomaine Semaines;
};
std::vector<std::vector<TRessource>> RessourcesDesCours(TBaseXiZYV& B) {
  std::vector<std::vector<TRessource>> ressources(size_t{B.FCours->NumeroMax()} + 1);
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n)
    if (const auto* r = B.FRelationCoursRessource->GetArticle(n); r && r->FContenu.NumeroCours < ressources.size())
      ressources[r->FContenu.NumeroCours].push_back(
          {r->FContenu.GenreRessource, r->FContenu.NumeroRessource, r->FContenu.DomaineRelation});
  return ressources;
}

TEST(SolutionsFet, AtItsPlaceNothingBlocksAndElsewhereJustTheCoursesSharingATeacherClassOrRoom) {
  for (const char* relatif : Exemples) {
    SCOPED_TRACE(relatif);
    TExempleResolu e(relatif);
    TBaseXiZYV& B = *e.Base.B;
    ASSERT_TRUE(e.Bilan.Retenu) << e.Bilan.RaisonExclusion;
    ASSERT_EQ(e.Bilan.CoursNonPlaces, 0u) << "a solution places every activity";
    const std::vector<std::string> doubles = fet::RessourcesEnDouble(B);
    ASSERT_TRUE(doubles.empty()) << doubles.size() << " places held twice, the first " << doubles.front();

    const std::vector<std::vector<TRessource>> ressources = RessourcesDesCours(B);
    const auto occurrences = [&](uint32_t ASalle) {
      const auto* s = B.FSalle->GetArticle(ASalle);
      return s ? s->FContenu.NombreDOccurences : 0u;
    };
    const auto racine = [&](uint32_t ASalle) { return B.FRelationSalles->NumeroSalleRacineDeSalleNumero(ASalle); };
    // A room of several occurrences or in a group: the analyser weighs the group's overload there.
    const auto enGroupe = [&](uint32_t ACours) {
      return std::any_of(ressources[ACours].begin(), ressources[ACours].end(), [&](const TRessource& r) {
        return r.Genre == G::Salle && (racine(r.Numero) != r.Numero || occurrences(r.Numero) > 1);
      });
    };
    const auto memeGroupe = [&](uint32_t ACours, uint32_t AAutre) {
      for (const TRessource& r : ressources[ACours])
        for (const TRessource& s : ressources[AAutre])
          if (r.Genre == G::Salle && s.Genre == G::Salle && racine(r.Numero) == racine(s.Numero)) return true;
      return false;
    };
    std::vector<uint32_t> places;  // the placed courses
    for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k)
      if (const auto* a = B.FCours->GetArticle(k); a && EstPlace(a->FContenu) && a->FContenu.Duree > 0)
        places.push_back(k);
    ASSERT_EQ(places.size(), e.Bilan.Cours);
    // The placed courses other than ACours that overlap [APlace, APlace + ADuree) on common weeks and
    // share a teacher, a class or a single room with it there, ascending.
    const auto partageant = [&](uint32_t ACours, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) {
      std::vector<uint32_t> genants;
      for (uint32_t c : places) {
        const TypeCours cours = B.FCours->Get(c);
        const uint32_t place = B.FCours->PlaceVraie(cours);
        if (c == ACours || place >= APlace + ADuree || place + cours.Duree <= APlace) continue;
        const TypeDomaine communes = ASemaines * cours.DomaineCours;
        bool partage = false;
        for (const TRessource& r : ressources[ACours])
          for (const TRessource& s : ressources[c])
            partage = partage || (r.Genre == s.Genre && r.Numero == s.Numero && r.Genre != G::Groupe &&
                                  (r.Genre != G::Salle || occurrences(r.Numero) <= 1) &&
                                  !(communes * r.Semaines * s.Semaines).EstVide());
        if (partage) genants.push_back(c);
      }
      return genants;
    };

    TAnalyseurSuperposition analyseur(B, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
    const uint32_t placesParJour = B.FParametresGrille->PlacesParJour();
    uint32_t ailleurs = 0, genants = 0, parGroupes = 0;
    for (size_t i = 0; i < places.size() && !HasFailure(); ++i) {
      const uint32_t k = places[i];
      const TypeCours cours = B.FCours->Get(k);
      const TypeDomaine semaines = cours.DomaineCours * e.Semaines;
      const auto etudier = [&](uint32_t APlace) {
        const TypeObstaclesSuperposition obstacles =
            analyseur.ChercherGenants(k, TypePlaceEtDuree::Create(APlace, cours.Duree, cours.Periode, semaines), {});
        const std::vector<uint32_t> trouves = analyseur.GetListeGenantsSimples();
        EXPECT_EQ(obstacles.Contient(TypeObstacleSuperposition::rasGenantsSimples), !trouves.empty())
            << "course " << k << " at " << APlace;
        return trouves;
      };
      const uint32_t place = B.FCours->PlaceVraie(cours);
      EXPECT_TRUE(etudier(place).empty()) << "course " << k << " at its place " << place;
      // The places of two other placed courses, where the course fits in the day.
      uint32_t etudiees = 0;
      for (size_t j = 1; j < places.size() && etudiees < 2; ++j) {
        const uint32_t autre = B.FCours->PlaceVraie(places[(i + j * 7) % places.size()]);
        if (autre == place || autre % placesParJour + cours.Duree > placesParJour) continue;
        ++etudiees;
        const std::vector<uint32_t> trouves = etudier(autre);
        const std::vector<uint32_t> attendus = partageant(k, autre, cours.Duree, semaines);
        ++ailleurs;
        genants += static_cast<uint32_t>(attendus.size());
        if (!enGroupe(k)) {
          EXPECT_EQ(trouves, attendus) << "course " << k << " at " << autre;
          continue;
        }
        EXPECT_TRUE(std::includes(trouves.begin(), trouves.end(), attendus.begin(), attendus.end()))
            << "course " << k << " at " << autre;
        std::vector<uint32_t> enPlus;
        std::set_difference(trouves.begin(), trouves.end(), attendus.begin(), attendus.end(),
                            std::back_inserter(enPlus));
        for (uint32_t c : enPlus) EXPECT_TRUE(memeGroupe(k, c)) << "course " << k << " at " << autre << ": " << c;
        parGroupes += static_cast<uint32_t>(enPlus.size());
      }
    }
    std::cout << "  " << places.size() << " courses free at their place; " << ailleurs << " other places, " << genants
              << " courses sharing a resource there, " << parGroupes << " more through room groups\n";
    EXPECT_GT(genants, 0u);
  }
}

TEST(SolutionsFet, AtItsOwnPlaceTheNormalSetRefusesNoCourseNorNamesTheSharersOfARoomOfSeveralOccurrences) {
  uint32_t partageant = 0;
  fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        const TypeInfoGrilleCalcul grille = GrilleDeBase(B);
        TValeursPlaces V(grille, EtatMoteur(B).Reserves());
        TJeuDeContraintesCours* jeu = nullptr;
        ConstruireJeuDeContraintesCours(jeu, B, grille, false);
        EXPECT_NE(jeu, nullptr);
        if (!jeu) return false;
        const UniqueObjet<TJeuDeContraintesCours> normal(jeu);
        const std::vector<std::vector<TRessource>> ressources = RessourcesDesCours(B);
        // The placed courses holding each room of several occurrences, with their spans and weeks.
        struct Tenue {
          uint32_t Cours, Debut, Fin;
          TypeDomaine Semaines;
        };
        std::map<uint32_t, std::vector<Tenue>> tenues;
        for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
          const auto* a = B.FCours->GetArticle(k);
          if (!a || !EstPlace(a->FContenu)) continue;
          const uint32_t place = B.FCours->PlaceVraie(a->FContenu);
          for (const TRessource& r : ressources[k])
            if (const auto* salle = r.Genre == G::Salle ? B.FSalle->GetArticle(r.Numero) : nullptr;
                salle && salle->FContenu.NombreDOccurences > 1)
              tenues[r.Numero].push_back({k, place, place + a->FContenu.Duree, r.Semaines * a->FContenu.DomaineCours});
        }
        const auto partage = [&](uint32_t ACours) {
          for (const auto& [salle, liste] : tenues)
            for (const Tenue& t : liste) {
              if (t.Cours != ACours) continue;
              for (const Tenue& u : liste)
                if (u.Cours != ACours && u.Debut < t.Fin && t.Debut < u.Fin && !(u.Semaines * t.Semaines).EstVide())
                  return true;
            }
          return false;
        };
        for (uint32_t k = 1; k <= B.FCours->NumeroMax() && !HasFailure(); ++k) {
          const auto* a = B.FCours->GetArticle(k);
          if (!a || !EstPlace(a->FContenu) || a->FContenu.Parente == TypeParenteCours::CoursPere) continue;
          const TypeCours c = a->FContenu;
          const uint32_t place = B.FCours->PlaceVraie(c);
          const TypeDomaine semaines = c.DomaineCours * ASemaines;
          if (partage(k)) ++partageant;
          normal->DiagnosticCoursASaPlace(k, ASemaines, V, {});
          EXPECT_TRUE(V.Possible(semaines, place)) << "course " << k << " at " << place;
          normal->DiagnosticCoursAPlaceUnique(k, semaines, place, FrequencePlaceDeGenrePeriode(c.Periode), V, {}, true);
          EXPECT_TRUE(V.Possible(semaines, place)) << "course " << k << " at " << place << ", diagnostics on";
          for (const TGenant* g = V.GenantsParPlace().Premier(place); g; g = g->GenantSuivant())
            EXPECT_FALSE(g->Concerne(semaines)) << "course " << k << " at " << place << ": course " << g->NumeroGenant;
        }
        return !HasFailure();
      },
      true);
  std::cout << partageant << " courses at their place share a room of several occurrences with another\n";
  EXPECT_GT(partageant, 0u);
}

// The teachers' hard-unavailable places (breaks included) that lie between two of their placed courses of
// the day and hold none: where counting them as gaps would differ from FET.
uint32_t IndisponiblesEntreCours(TBaseXiZYV& B) {
  const uint32_t ppj = B.FParametresGrille->PlacesParJour();
  std::map<std::pair<uint32_t, uint32_t>, std::vector<bool>> occupees;  // (teacher, place) -> taken
  const auto prise = [&](uint32_t AProfesseur, uint32_t APlace) {
    const auto it = occupees.find({AProfesseur, APlace / ppj});
    return it != occupees.end() && it->second[APlace % ppj];
  };
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur) continue;
    const TypeCours c = B.FCours->Get(r->FContenu.NumeroCours);
    if (!EstPlace(c)) continue;
    const uint32_t debut = B.FCours->PlaceVraie(c);
    for (uint32_t q = debut; q < debut + c.Duree; ++q) {
      std::vector<bool>& jour = occupees[{r->FContenu.NumeroRessource, q / ppj}];
      jour.resize(ppj, false);
      jour[q % ppj] = true;
    }
  }
  std::set<std::pair<uint32_t, uint32_t>> entreCours;  // (teacher, place)
  for (uint32_t n = 1; n <= B.FDisponibilite->NumeroMax(); ++n) {
    const auto* a = B.FDisponibilite->GetArticle(n);
    if (!a || a->FContenu.GenreArticle != TypeGenreArticleDispo::GA_Professeur ||
        a->FContenu.GenreDisponibilite != TypeGenreDisponibilite::GD_IndisponibiliteDure)
      continue;
    const uint32_t p = a->FContenu.NumeroArticle;
    for (uint32_t q = a->FContenu.PlaceDebut; q <= a->FContenu.PlaceFin; ++q) {
      bool avant = false, apres = false;
      for (uint32_t x = q - q % ppj; x < q; ++x) avant = avant || prise(p, x);
      for (uint32_t x = q + 1; x < q - q % ppj + ppj; ++x) apres = apres || prise(p, x);
      if (avant && apres && !prise(p, q)) entreCours.insert({p, q});
    }
  }
  return static_cast<uint32_t>(entreCours.size());
}

TEST(SolutionsFet, EveryTeachersHoursFreeDaysAndGapsAreThoseOfFet) {
  uint32_t indisponiblesEntreCours = 0;
  for (const char* relatif : Exemples) {
    SCOPED_TRACE(relatif);
    TExempleResolu e(relatif);
    TBaseXiZYV& B = *e.Base.B;
    ASSERT_TRUE(e.Bilan.Retenu) << e.Bilan.RaisonExclusion;
    const std::vector<std::string>& noms = e.Solution.Donnees.Professeurs;
    ASSERT_EQ(B.FProfesseur->NumeroMax(), noms.size()) << "a teacher a FET teacher, in the file's order";
    ASSERT_EQ(e.Solution.StatistiquesProfesseurs.size(), noms.size());
    const TParametresGrille& grille = *B.FParametresGrille;
    const uint32_t jours = grille.PlacesParSemaine() / grille.PlacesParJour();
    const TypeDomaine semaines =
        (B.FParametresAnnee->DomainesFrequences()[1] + B.FParametresAnnee->DomainesFrequences()[2]) *
        DomaineTravailCourant(&B) * DomaineSemainesUtilisables(&B);
    const auto nombreSemaines = static_cast<uint32_t>(semaines.NombreSemaines());
    ASSERT_GT(nombreSemaines, 0u);

    TMoteurV15& moteur = MoteurStatistiques(B);
    moteur.ClearStats();
    uint32_t avecTrous = 0;
    for (uint32_t p = 1; p <= noms.size(); ++p) {
      SCOPED_TRACE(noms[p - 1]);
      const auto fet = e.Solution.StatistiquesProfesseurs.find(noms[p - 1]);
      ASSERT_NE(fet, e.Solution.StatistiquesProfesseurs.end());
      fet::TStatistiquesProfesseurFet nous;
      if (moteur.RessourceAvecStatistiques(0, p)) {
        const TypeStatistique s = moteur.GetStatsRessource(0, p);
        ASSERT_EQ(s.NBSemaines, nombreSemaines);
        const TOccupationRessource occupation(B, grille.PlacesParSemaine(), semaines, G::Professeur, p);
        // Every course of every week: each week counts the same.
        EXPECT_EQ(occupation.DureeCoursRecenses() % nombreSemaines, 0u);
        EXPECT_EQ(s.JoursLibres % nombreSemaines, 0u);
        EXPECT_EQ(DureeTotaleTrous(s) % nombreSemaines, 0u);
        nous = {occupation.DureeCoursRecenses() / nombreSemaines, s.JoursLibres / nombreSemaines,
                DureeTotaleTrous(s) / nombreSemaines};
      } else {
        nous.JoursLibres = jours;  // no statistics: a teacher without a course
      }
      EXPECT_EQ(nous.HeuresParSemaine, fet->second.HeuresParSemaine);
      EXPECT_EQ(nous.JoursLibres, fet->second.JoursLibres);
      EXPECT_EQ(nous.TotalTrous, fet->second.TotalTrous);
      avecTrous += fet->second.TotalTrous > 0 ? 1 : 0;
      if (HasFailure()) break;
    }
    const uint32_t entreCours = IndisponiblesEntreCours(B);
    std::cout << "  " << noms.size() << " teachers, " << avecTrous << " with gaps, " << entreCours
              << " unavailable places between a teacher's courses of a day\n";
    indisponiblesEntreCours += entreCours;
  }
  EXPECT_GT(indisponiblesEntreCours, 0u) << "no unavailable place where it could have been taken for a gap";
}

// The reading of FET's teachers' statistics: the "Teacher" table by its headers (the summary table
// before it ignored), names decoded, the foot row skipped; a page without it or a number that does not
// read refused.
TEST(SolutionsFet, LectureDesStatistiquesDesProfesseurs) {
  const std::string page =
      "<table><thead><tr><th>All teachers</th><th>Hours per week</th><th>Free days</th><th>Gaps</th></tr></thead>"
      "<tr><th>Sum</th><td>9</td><td>7</td><td>3</td></tr></table>"
      "<table border=\"1\"><thead><tr><th>Teacher</th><th>Hours per week</th><th>Free days</th>"
      "<th>Total gaps</th><th>Min gaps per day</th></tr></thead>"
      "<tr><th>Ann &amp; Bo</th><td>4</td><td>3</td><td>0</td><td>0</td></tr>"
      "<tr><th>Cy</th><td>12</td><td>1</td><td>5</td><td>1</td></tr>"
      "<tr class=\"foot\"><td></td><td colspan=\"4\">Timetable generated</td></tr></table>";
  EXPECT_EQ(fet::LireStatistiquesProfesseursFet(page),
            (std::map<std::string, fet::TStatistiquesProfesseurFet>{{"Ann & Bo", {4, 3, 0}}, {"Cy", {12, 1, 5}}}));
  for (const std::string& fausse :
       {page.substr(0, page.find("<table border")), std::string(page).replace(page.find("<td>12"), 6, "<td>1x")}) {
    EXPECT_THROW(fet::LireStatistiquesProfesseursFet(fausse), fet::EExceptionFichierFet);
  }
}

// A file fet-cl cannot read: refused with fet-cl's own words, nothing read back.
TEST(SolutionsFet, UnFichierIllisiblePourFetClEstRefuse) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.Ecrire("illisible.fet", "<autre/>");
  try {
    fet::ResoudreAvecFetCl(fichier, dossier / "fet", 10);
    ADD_FAILURE() << "accepted";
  } catch (const fet::EExceptionFichierFet& e) {
    EXPECT_NE(e.Message().find("n'a pas résolu"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("cannot read input file"), std::string::npos) << e.Message();
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
