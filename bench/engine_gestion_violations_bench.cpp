// The violation manager and the statistics engine on whole timetables, three comparisons:
// - Against FET: per example school solved by fet-cl (Hopwood, School-10-Oradea, SPAIN_20-21-locked, GYR),
//   our side opens the solution as a base (the import of the FET data, the year's period), rebuilds every
//   violation (`ReconstruireXis`: each placed course diagnosed at its own place under the normal
//   course-constraint set with relaxed values) and computes every teacher's and class's statistics; FET's
//   side is fet-cl run on the reduced file of that base (every activity locked at its place), writing
//   the statistics, its CPU time (the child's user and system time, read by wait4) less that of a run on
//   the 25-activity small school (fet-cl's start and reading). Goal: ours at most FET's.
// - One update against the rebuild: on GYR and on the placed generated base (base_generee_bench.h), each
//   teacher's day maximum set one below their busiest day (violations to keep), a sample of placed
//   courses each removed (`MajSurDeposeCours`) and posed again (`MajViolationsCoursNumero`), each update
//   timed alone, against the whole rebuild. Goal: the median update at most 1/100 of the rebuild (the
//   slower of the removal's and the pose's); aimed: the rebuild 2 s, a pose's update 5 ms.
// - A teacher's statistics after a change (its record cleared as a change of its courses clears it, then
//   computed again: `GetStatsRessource`) on the placed generated base, against the naive reference over
//   sorted intervals a day of statistiques_naives_bench.h (the teacher's relations read, its placed courses
//   and hard unavailabilities as intervals, each analysed week and open day's gaps and free days
//   counted); both sides report each teacher's total gap duration, gaps and free days (a count and a
//   checksum compared each run). Goal: 3 times faster than the naive side; aimed: 0.5 ms a teacher.
// Both sides of each comparison in one process, interleaved, three runs, on the thread's CPU time (FET's
// on its child's); each line gives the minimum, median and maximum. Run by hand on a Release build; no
// test checks the figures. fet-cl (Debian's package `fet`) and fet-data missing: the first two stop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/application_commune.h"
#include "base_generee_bench.h"
#include "core/extensions.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "engine/domain/support/evaluation_occupe.h"
#include "engine/domain/support/fet_reduit.h"
#include "engine/domain/support/import_fet.h"
#include "engine/domain/support/solution_fet.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/construction_contraintes_cours.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"
#include "statistiques_naives_bench.h"

namespace bench_gestion_violations {
namespace {

using G = nv::TypeGenreRessource;
using bench::Total;
namespace gen = bench_base_generee;
namespace fs = std::filesystem;

constexpr int NbMesures = 3;

const char* const Ecoles[] = {
    "FET-5-official/United-Kingdom/Hopwood/Hopwood.fet",
    "FET-5-official/Romania/Oradea/School-10-Oradea-2007-2008.fet",
    "FET-5-official/Spain/4-secondary-and-vocational-school/SPAIN_20-21-locked.fet",
    "FET-5-official/Germany/secondary-school-2/GYR.fet",
};
constexpr const char* PetiteEcole = "FET-5-official/Denmark/small-school.fet";

std::string Exemple(const char* ARelatif) { return std::string(nv::fet::DossierExemples) + "/" + ARelatif; }

bool EstPlace(const nv::TypeCours& ACours) {
  return ACours.Etat == nv::TypeEtatCours::Pose || ACours.Etat == nv::TypeEtatCours::Impose;
}

// Each teacher's day maximum one below the most places a day of theirs holds (none for a peak of one).
void MaximaSousLesPics(nv::TBaseXiZYV& B) {
  const uint32_t ppj = B.FParametresGrille->PlacesParJour();
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> heures;
  for (uint32_t n = 1; n <= B.FRelationCoursRessource->NumeroMax(); ++n) {
    const auto* r = B.FRelationCoursRessource->GetArticle(n);
    if (!r || r->FContenu.GenreRessource != G::Professeur) continue;
    const auto* c = B.FCours->GetArticle(r->FContenu.NumeroCours);
    if (!c || !EstPlace(c->FContenu) || c->FContenu.Parente == nv::TypeParenteCours::CoursPere) continue;
    heures[{r->FContenu.NumeroRessource, B.FCours->PlaceVraie(c->FContenu) / ppj}] += c->FContenu.Duree;
  }
  std::map<uint32_t, uint32_t> pics;
  for (const auto& [jour, h] : heures) pics[jour.first] = std::max(pics[jour.first], h);
  for (const auto& [professeur, pic] : pics) {
    if (pic <= 1 || !B.FProfesseur->GetArticle(professeur)) continue;
    nv::TypeContraintesProfesseur c;
    B.FContraintesProfesseur->InitialiserArticle(c);
    c.Ident = 3'000'000 + professeur;
    c.MaxHeuresParJour = pic - 1;
    const uint32_t numero = B.FContraintesProfesseur->CreerArticle(c);
    nv::TypeProfesseur p = B.FProfesseur->Get(professeur);
    p.NumeroContraintes = numero;
    B.FProfesseur->ModifierArticle(professeur, p);
  }
}

// The violation manager of a base over the normal course-constraint set, relaxed values and a recording
// violation service; management on, the teachers' day-maximum relaxation on.
class TGestionBase {
 public:
  explicit TGestionBase(nv::TBaseXiZYV& B) : FBase(B) {
    nv::TSingletonDictionnaireExtensions::AjouterExtension(nv::IModeCommitApplication::IID,
                                                           static_cast<nv::IModeCommitApplication*>(FMode.get()));
    nv::DeclarerClassesViolation();
    nv::CalculerSemainesJumelles(B);
    Grille = nv::test::GrilleDeBase(B);
    nv::TFabriquesObjetsMoteur fabriques{};
    fabriques[static_cast<size_t>(nv::TypeObjetMoteur::DiagnosticsCourants)] = nv::FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(nv::TypeObjetMoteur::DiagnosticsAssouplis)] = nv::FabriquerDiagnosticsMoteur;
    nv::EtatMoteur(B).Construire(B, fabriques);
    nv::TJeuDeContraintesCours* jeu = nullptr;
    nv::ConstruireJeuDeContraintesCours(jeu, B, Grille, false);
    Jeu.reset(jeu);
    Assouplissements.reset(nv::ConstruireJeuDAssouplissements(B));
    R = std::make_unique<nv::TValeursPlacesAssouplies>(Grille, nv::EtatMoteur(B).Reserves(), Assouplissements.get(),
                                                       &B);
    Gestion.reset(nv::Creer<nv::TGestionViolations>(B, Jeu.get()));
    FPrecedent = nv::EtatMoteur(B).EchangerObjet(nv::TypeObjetMoteur::GestionViolationsCourante, Gestion.get());
    Service->Enregistrer(&B);
    B.FParametresCalculateur->SetViolationsActives(true);
    B.FParametresCalculateur->SetAssouplissement(nv::TypeGenreAssouplissement::aspMaxHoraireProf, {true, 50, 8, 0});
  }
  ~TGestionBase() {
    nv::EtatMoteur(FBase).EchangerObjet(nv::TypeObjetMoteur::GestionViolationsCourante, FPrecedent);
    nv::TSingletonDictionnaireExtensions::SupprimerExtension(nv::IModeCommitApplication::IID);
  }
  TGestionBase(const TGestionBase&) = delete;
  TGestionBase& operator=(const TGestionBase&) = delete;

  nv::TBaseXiZYV& FBase;
  nv::IPtr<nv::TModeCommitApplication> FMode{nv::Creer<nv::TModeCommitApplication>()};
  nv::TypeInfoGrilleCalcul Grille{};
  nv::UniqueObjet<nv::TJeuDeContraintesCours> Jeu;
  nv::UniqueObjet<nv::TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<nv::TValeursPlacesAssouplies> R;
  nv::UniqueObjet<nv::TGestionViolations> Gestion;
  nv::UniqueObjet<nv::test::TServiceViolationEssai> Service{nv::Creer<nv::test::TServiceViolationEssai>()};
  nv::TObject* FPrecedent = nullptr;
};

// --- ours against FET -------------------------------------------------------------------------------------

struct TEcoleResolue {
  std::string Nom;
  nv::fet::TDonneesFet Solution;
  std::string FichierReduit;
  uint32_t Cours = 0;
};

// Our side once: the solution opened as a base, every violation rebuilt, every teacher's and class's
// statistics; answers the thread CPU seconds, the import's among them in AImport; AViolations: how many.
double Nous(const TEcoleResolue& AEcole, double& AImport, uint32_t& AViolations) {
  const double debut = bench::TempsProcesseur();
  nv::test::TBaseZyvCourante base;
  nv::TBaseXiZYV& B = *base.B;
  nv::fet::ImporterFet(AEcole.Solution, B, nv::fet::SemainesDeLAnnee(B));
  AImport = bench::TempsProcesseur() - debut;
  TGestionBase g(B);
  g.Gestion->ReconstruireXis(*g.R);
  nv::TMoteurV15& moteur = nv::MoteurStatistiques(B);
  moteur.ClearStats();
  uint64_t somme = 0;
  for (uint32_t p : B.FProfesseur->NumerosArticles()) somme += moteur.GetStatsRessource(0, p).FTrousGlobal;
  for (uint32_t c : B.FClasse->NumerosArticles()) somme += moteur.GetStatsRessource(2, c).FTrousGlobal;
  const double fin = bench::TempsProcesseur();
  AViolations = static_cast<uint32_t>(B.FViolation->NumerosArticles().size());
  benchmark::DoNotOptimize(somme);
  return fin - debut;
}

void BM_ContreFet(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const std::string dossier = bench::DossierTemporaire("nv-violations-fet-");
  // Each school solved once, its solution written as a reduced file.
  std::vector<TEcoleResolue> ecoles;
  for (const char* relatif : Ecoles) {
    TEcoleResolue e;
    e.Nom = fs::path(relatif).stem().string();
    const nv::fet::TSolutionFet solution =
        nv::fet::ResoudreAvecFetCl(Exemple(relatif), dossier + "/solution-" + e.Nom, 600);
    e.Solution = solution.Donnees;
    nv::test::TBaseZyvCourante base;
    nv::TBaseXiZYV& B = *base.B;
    nv::fet::ImporterFet(e.Solution, B, nv::fet::SemainesDeLAnnee(B));
    e.Cours = B.FCours->NumeroMax();
    e.FichierReduit = dossier + "/" + e.Nom + "-reduit.fet";
    std::ofstream(e.FichierReduit, std::ios::binary) << nv::fet::TexteFetReduit(B);
    ecoles.push_back(std::move(e));
  }
  std::printf(
      "Ours (open, rebuild every violation, every teacher's and class's statistics) against fet-cl on the "
      "reduced file (its CPU less a run on the small school), seconds (min / median / max of %d runs)\n",
      NbMesures);
  int essai = 0;
  for (auto _ : AState)
    for (const TEcoleResolue& e : ecoles) {
      bench::Serie nous, import, fet, rapports;
      uint32_t violations = 0;
      for (int i = 0; i < NbMesures; ++i) {
        double secondesImport = 0;
        nous.Ajouter(Nous(e, secondesImport, violations));
        import.Ajouter(secondesImport);
        const std::string sous = dossier + "/run-" + std::to_string(++essai);
        const double complet = nv::fet::ResoudreAvecFetCl(e.FichierReduit, sous + "-ecole").SecondesCpu;
        const double petite = nv::fet::ResoudreAvecFetCl(Exemple(PetiteEcole), sous + "-petite").SecondesCpu;
        fet.Ajouter(std::max(0.0, complet - petite));
        rapports.Ajouter(nous.Valeurs.back() / std::max(1e-6, fet.Valeurs.back()));
      }
      std::printf(" %s: %u courses, %u violations rebuilt\n", e.Nom.c_str(), e.Cours, violations);
      bench::Ligne("  ours", nous, 1, "s");
      bench::Ligne("    of which the import", import, 1, "s");
      bench::Ligne("  fet-cl, less the small school", fet, 1, "s");
      bench::Ligne("  ours / FET", rapports, 1, "x", bench::Objectif(rapports, 1), "%.2f");
    }
  std::error_code ec;
  fs::remove_all(dossier, ec);
}
BENCHMARK(BM_ContreFet)->Iterations(1)->Unit(benchmark::kSecond);

// --- one update against the rebuild -----------------------------------------------------------------------

struct MesuresMaj {
  bench::Serie Reconstruction, Depose, Pose, Rapports;
  uint32_t Violations = 0, Echantillon = 0;
};

// AEchantillon placed normal courses (drawn the same in every run) removed then posed again, each update
// timed alone, and the whole rebuild, interleaved.
MesuresMaj MesurerMaj(nv::TBaseXiZYV& B, uint32_t AEchantillon) {
  TGestionBase g(B);
  std::vector<uint32_t> places;
  for (uint32_t k : B.FCours->NumerosArticles()) {
    const nv::TypeCours& c = *B.FCours->Contenu(k);
    if (c.StatutCours == nv::TypeStatutCours::EnseignementNormal && EstPlace(c) &&
        c.Parente == nv::TypeParenteCours::CoursSimple)
      places.push_back(k);
  }
  std::vector<uint32_t> echantillon;
  bench::Alea alea;
  for (uint32_t i = 0; i < AEchantillon && !places.empty(); ++i)
    echantillon.push_back(places[alea.Suivant(static_cast<uint32_t>(places.size()))]);
  MesuresMaj m;
  m.Echantillon = static_cast<uint32_t>(echantillon.size());
  const uint32_t nonPlace = g.Grille.PlacesParSemaine;
  for (int i = 0; i < NbMesures; ++i) {
    double debut = bench::TempsProcesseur();
    g.Gestion->ReconstruireXis(*g.R);
    m.Reconstruction.Ajouter(bench::TempsProcesseur() - debut);
    m.Violations = static_cast<uint32_t>(B.FViolation->NumerosArticles().size());
    bench::Serie depose, pose;
    for (uint32_t k : echantillon) {
      const nv::TypeCours avant = B.FCours->Get(k);
      const uint32_t anciennePlace = B.FCours->PlaceVraie(k);
      // The record written first, as the placement does, then the manager told.
      nv::TypeCours retire = avant;
      retire.Etat = nv::TypeEtatCours::APoser;
      retire.Place = nonPlace;
      B.FCours->ModifierArticle(k, retire);
      debut = bench::TempsProcesseur();
      g.Gestion->MajSurDeposeCours(k, avant.DomaineCours, g.Assouplissements.get(), anciennePlace);
      depose.Ajouter(bench::TempsProcesseur() - debut);
      B.FCours->ModifierArticle(k, avant);
      debut = bench::TempsProcesseur();
      g.Gestion->MajViolationsCoursNumero(k, avant.DomaineCours, *g.R, nonPlace);
      pose.Ajouter(bench::TempsProcesseur() - debut);
    }
    m.Depose.Ajouter(depose.Mediane());
    m.Pose.Ajouter(pose.Mediane());
    m.Rapports.Ajouter(std::max(depose.Mediane(), pose.Mediane()) / m.Reconstruction.Valeurs.back());
  }
  return m;
}

void ImprimerMaj(const char* ANom, nv::TBaseXiZYV& B, const MesuresMaj& m) {
  std::printf(" %s: %u courses, %u violations, %u courses removed and posed again a run\n", ANom, B.FCours->NumeroMax(),
              m.Violations, m.Echantillon);
  bench::Ligne("  rebuild", m.Reconstruction, 1e3, "ms", bench::Vise(m.Reconstruction, 2, {1e3, "ms"}), "%.1f");
  bench::Ligne("  a removal's update, median", m.Depose, 1e3, "ms", "", "%.3f");
  bench::Ligne("  a pose's update, median", m.Pose, 1e3, "ms", bench::Vise(m.Pose, 0.005, {1e3, "ms"}), "%.3f");
  bench::Ligne("  the slower median update / rebuild", m.Rapports, 1, "", bench::Objectif(m.Rapports, 0.01), "%.4f");
}

void BM_MiseAJourContreReconstruction(benchmark::State& AState) {
  bench::GarderLaMemoire();
  std::printf("One course's update of the violations against the whole rebuild (min / median / max of %d runs)\n",
              NbMesures);
  for (auto _ : AState) {
    {
      nv::test::TBaseZyvCourante base;
      nv::TBaseXiZYV& B = *base.B;
      gen::DefinirGrillePlacee(B);
      gen::RemplirBasePlacee(B, gen::Planifier(gen::TailleBench));
      gen::AnneeComplete(B);
      MaximaSousLesPics(B);
      ImprimerMaj("generated base", B, MesurerMaj(B, 200));
    }
    const std::string dossier = bench::DossierTemporaire("nv-violations-gyr-");
    const nv::fet::TSolutionFet solution = nv::fet::ResoudreAvecFetCl(Exemple(Ecoles[3]), dossier, 600);
    nv::test::TBaseZyvCourante base;
    nv::TBaseXiZYV& B = *base.B;
    nv::fet::ImporterFet(solution.Donnees, B, nv::fet::SemainesDeLAnnee(B));
    MaximaSousLesPics(B);
    ImprimerMaj("GYR", B, MesurerMaj(B, 200));
    std::error_code ec;
    fs::remove_all(dossier, ec);
  }
}
BENCHMARK(BM_MiseAJourContreReconstruction)->Iterations(1)->Unit(benchmark::kSecond);

// --- a teacher's statistics after a change ----------------------------------------------------------------

void BM_StatistiquesApresChangement(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  nv::TMoteurV15& moteur = nv::MoteurStatistiques(B);
  std::vector<uint32_t> profs;
  for (uint32_t p : B.FProfesseur->NumerosArticles())
    if (moteur.RessourceAvecStatistiques(0, p)) profs.push_back(p);
  const std::vector<std::vector<bench::Intervalle>> indispos = bench::IndisponibilitesProfesseurs(B);
  const nv::TypeDomaine semaines = bench::SemainesAnalysees(B);
  // Each teacher in turn, 20 passes a run: one measure lasts long enough to time.
  constexpr int Passes = 20;
  bench::Serie nous, naif, rapports;
  for (auto _ : AState) {
    moteur.ClearStats();
    for (uint32_t p : profs) moteur.GetStatsRessource(0, p);  // every other record warm, as a server's
    for (int i = 0; i < NbMesures; ++i) {
      Total totalNous, totalNaif;
      double debut = bench::TempsProcesseur();
      for (int r = 0; r < Passes; ++r)
        for (uint32_t p : profs) {
          moteur.ClearStatsRessource(0, p);
          const nv::TypeStatistique s = moteur.GetStatsRessource(0, p);
          if (r != 0) continue;
          totalNous.Ajouter(nv::DureeTotaleTrous(s));
          totalNous.Ajouter(s.FTrousGlobal);
          totalNous.Ajouter(s.JoursLibres);
        }
      nous.Ajouter(bench::TempsProcesseur() - debut);
      debut = bench::TempsProcesseur();
      for (int r = 0; r < Passes; ++r)
        for (uint32_t p : profs) {
          Total t;
          bench::StatistiquesNaives(B, p, indispos[p], semaines, r == 0 ? totalNaif : t);
        }
      naif.Ajouter(bench::TempsProcesseur() - debut);
      bench::Comparer("statistics after a change", totalNous, totalNaif);
      rapports.Ajouter(naif.Valeurs.back() / nous.Valeurs.back());
    }
  }
  const double fois = static_cast<double>(Passes) * static_cast<double>(profs.size());
  std::printf(
      "A teacher's statistics after a change, each of %zu teachers in turn x%d a run (min / median / max of "
      "%d runs)\n",
      profs.size(), Passes, NbMesures);
  bench::Ligne("ours, a teacher", nous, 1e3 / fois, "ms", bench::Vise(nous, 0.5e-3 * fois, {1e3 / fois, "ms"}), "%.4f");
  bench::Ligne("naive sorted intervals, a teacher", naif, 1e3 / fois, "ms", "", "%.4f");
  bench::Ligne("  naive / ours", rapports, 1, "x", bench::Objectif(rapports, 3, false), "%.1f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_StatistiquesApresChangement)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_gestion_violations
