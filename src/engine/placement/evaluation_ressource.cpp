// The evaluation of a resource's day with and without the course at each place.
#include "engine/placement/evaluation_ressource.h"

#include <algorithm>
#include <cstdlib>

#include "core/duree.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/occupation.h"
#include "engine/domain/options_moteur.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/taux_occupation.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
using G = TypeGenreOption;

int32_t Produit(int32_t a, int32_t b) { return TMethodesMathematique::ProduitSansDebordement(a, b); }
void Ajouter(int32_t& AResultat, int32_t AIncrement) {
  TMethodesMathematique::IncrementerSansDebordement(AResultat, AIncrement);
}
int32_t Difference(const TypeOptions& AApres, const TypeOptions& AAvant, G AGenre) {
  int32_t d = AApres[AGenre];
  Ajouter(d, -AAvant[AGenre]);
  return d;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Plain routines

void ViderStatistiquesJournee(TypeStatistiquesSurJournee& AStats) { AStats = {}; }

void AjouterBlocLibre(TypeStatistiquesSurJournee& AStats, int32_t ALongueur, bool ACompterImpair,
                      uint32_t APlacesParSequence) {
  AStats.Regroupement += ALongueur * ALongueur;
  const auto c = static_cast<int32_t>(APlacesParSequence);
  if (c == 0) return;
  if (ACompterImpair && ALongueur % c != 0) ++AStats.CoursImpair;
  if (ALongueur < c) ++AStats.TrousDemiH;
}

TypeOptions OptionsDeStatistiques(const TypeStatistiquesSurJournee& AStats, uint32_t APlacesParSequence) {
  const int32_t c = std::max<int32_t>(1, static_cast<int32_t>(APlacesParSequence));
  TypeOptions o{};
  o[G::Regroupement] = AStats.Regroupement * 4 / (c * c) + AStats.JourneeLibre * 100;
  o[G::TrouProf] = AStats.DureeTrous * 2 / c;
  o[G::TrouClasse] = o[G::TrouProf];
  o[G::JourneeLibre] = AStats.JourneeLibre * 5;
  o[G::VoeuRessource] = AStats.VoeuRessource;
  o[G::CoursImpair] = AStats.CoursImpair;
  o[G::TrouQuinzaine] = AStats.TrouQuinzaine * 2 / c;
  return o;
}

int32_t PoidsCoursImpairParDefaut(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FParametresGrille) return OptionsCalculDef()[G::CoursImpair];
  const uint32_t c = ABase.FParametresGrille->PlacesParSequence();
  int64_t cours = 0, impairs = 0;
  // The normal courses that are not children: those the sorted walk meets first.
  TypeIter<TypeCours> iter = ABase.FCours->FIndexCreation->FromStart();
  while (iter.Suivant()) {
    const TypeCours& co = iter.FArticle->FContenu;
    if (co.StatutCours != TypeStatutCours::EnseignementNormal || co.Parente == TypeParenteCours::CoursFils) continue;
    ++cours;
    if (c != 0 && co.Duree % c != 0) ++impairs;
  }
  const int64_t pourcentage = cours == 0 ? 0 : impairs * 100 / cours;
  return pourcentage >= 10 ? 0 : OptionsCalculDef()[G::CoursImpair];
}

TypeParametresEvaluationRessource TypeParametresEvaluationRessource::DeBase(TBaseXiZYV& ABase) {
  TypeParametresEvaluationRessource p;
  if (const TParametresGrille* grille = ABase.FParametresGrille) {
    p.PlacesParJour = grille->PlacesParJour();
    p.PlacesParSequence = grille->PlacesParSequence();
    p.JoursParSemaine = grille->JoursParSemaine();
    const TypeDemiPension& dp = grille->DemiPension();
    p.DebutDemiPension = dp.FDebutDemiPension;
    p.FinDemiPension = dp.FFinDemiPension;
    p.AvecHeuresPleinesApresMidi = grille->AvecHeuresPleinesApresMidi();
    p.MinutesDemiJournee = static_cast<int32_t>(grille->DureeSequenceEnMinutes() * grille->SequencesParJour() / 2);
    if (dp.FActivation && dp.FServices[0].FFinService > dp.FServices[0].FDebutService)
      p.LongueurPremierService = dp.FServices[0].FFinService - dp.FServices[0].FDebutService;
    for (TypeDebutFinDemiPension& jour : p.DebutsFinsDemiPensionParJour)
      jour = {dp.FDebutDemiPension, dp.FFinDemiPension};
  }
  if (const TParametresCalculateur* calcul = ABase.FParametresCalculateur) {
    p.RegrouperAutourDemiPension = calcul->RegrouperAutourDemiPension();
    p.Poids = calcul->OptionsCalcul();
  }
  return p;
}

// ---------------------------------------------------------------------------------------------------
// The evaluation

TEvaluationRessource::TEvaluationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaineEvaluation, AGenreRessource, ANumeroRessource),
      FBase(ABase),
      FParametres(TypeParametresEvaluationRessource::DeBase(ABase)) {
  FixerMaxDureeLibre();
  FSansOptionCoursImpairs = PoidsCoursImpairParDefaut(ABase) == 0;
}

void TEvaluationRessource::FixerMaxDureeLibre() {
  const uint32_t apresMidi = FParametres.PlacesParJour > FParametres.FinDemiPension
                                 ? FParametres.PlacesParJour - FParametres.FinDemiPension
                                 : 0;
  FMaxDureeLibre = std::max(FParametres.DebutDemiPension, apresMidi);
}

void TEvaluationRessource::Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  FJourCourant = 0xFFFFFFFFu;
  FSemaineCourante = -1;
  FixerMaxDureeLibre();
  TOccupationRessource::Initialiser(AGenre, ANumero);
}

int TEvaluationRessource::SemaineJumelleEvaluation(int ASemaine, const TypeDomaine& ADomaine,
                                                   TypeGenreRessource AGenre) const {
  const uint32_t jumelle = DomainesEvaluation(FBase).SemaineJumelle(ASemaine);
  int t = jumelle == 0 ? ASemaine : static_cast<int>(jumelle);
  if (t == ASemaine && AGenre == TypeGenreRessource::Classe && FBase.FClasse && FBase.FParametresAnnee &&
      FBase.FRelationAlternancePeriodeCalendrierCalendrier && FBase.FPeriodeCalendrier) {
    if (const auto* classe = FBase.FClasse->GetArticle(NumeroRessource())) {
      const TypeDomainesFrequences& frequences = FBase.FParametresAnnee->DomainesFrequences();
      const auto qz1 = static_cast<size_t>(TypeFrequencePlace::QZ1);
      const auto qz2 = static_cast<size_t>(TypeFrequencePlace::QZ2);
      const TypeDomaine autre = frequences[qz1].Contient(ASemaine) ? frequences[qz2] : frequences[qz1];
      for (uint32_t periode :
           FBase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
               classe->FContenu.NumeroCalendrier, false)) {
        const auto* article = FBase.FPeriodeCalendrier->GetArticle(periode);
        if (!article || article->FContenu.DomainePeriode.EstVide() ||
            article->FContenu.DomainePeriode.PremiereSemaine() != ASemaine)
          continue;
        const TypeDomaine candidates = article->FContenu.DomainePeriode * ADomaine * autre;
        if (!candidates.EstVide()) t = candidates.PremiereSemaine();
        break;
      }
    }
  }
  return ADomaine.Contient(t) ? t : ASemaine;
}

void TEvaluationRessource::Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                                     const TMasqueCours* AMasqueCoursAEvaluer, const TypeDomaine& ADomaine) {
  const TypeDomaine semaines = ADomaine * DomaineEvaluation();
  if (semaines.EstVide()) return;
  const uint32_t placesParSemaine = AValeursPlaces.InfoBase().PlacesParSemaine;
  const uint32_t cours = AContexte.CoursAEvaluer.Numero;
  const uint32_t placeUnique = AContexte.CoursAEvaluer.PlaceUnique;
  const bool avecPlaceUnique = AContexte.OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique);
  PourChaqueSemaine(semaines, [&](int w) {
    const int t = SemaineJumelleEvaluation(w, ADomaine, GenreRessource());
    auto evaluer = [&](uint32_t APlace) {
      const int32_t v = ValeurPlaceRessource(cours, w, APlace, t, AMasqueCoursAEvaluer);
      AValeursPlaces.IncrementerPlace(w, APlace, v, TypeDiagnostic::DiagAucun,
                                      TypeGenreDiagnostic::DiagnoPourRessource);
    };
    if (avecPlaceUnique && AContexte.CoursAEvaluerPlus.DomaineUnique.Contient(w) && placeUnique < placesParSemaine &&
        AValeursPlaces.Possible(w, placeUnique)) {
      evaluer(placeUnique);
      return;
    }
    for (uint32_t p = 0; p < placesParSemaine; ++p)
      if (AValeursPlaces.Possible(w, p)) evaluer(p);
  });
}

TypeOptions TEvaluationRessource::PoidsDuGenre() const {
  TypeOptions p = FParametres.Poids;
  if (FSansOptionCoursImpairs) p[G::CoursImpair] = 0;
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur: {
      TypeDuree occupation;
      // The occupation table is the current base's: another base's teacher counts as not occupied.
      if (BaseZyvCourante() == &FBase)
        OccupationRessource(TypeGenreRessource::Professeur, NumeroRessource(), occupation);
      const int32_t minutes = occupation.EstInfinie() ? 0 : occupation.EnEntier(TypeDuree::UnitesMinutes);
      const int32_t h = FParametres.MinutesDemiJournee > 0 ? minutes / FParametres.MinutesDemiJournee : 0;
      const int32_t r = static_cast<int32_t>(FParametres.JoursParSemaine) - h;
      p[G::JourneeLibre] = r > 0 ? Produit(p[G::JourneeLibre], r) : 0;
      break;
    }
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: p[G::JourneeLibre] = 3; break;
    case TypeGenreRessource::Salle:
      p[G::JourneeLibre] = 0;
      p[G::VoeuRessource] = 0;
      break;
    default: break;
  }
  return p;
}

int32_t TEvaluationRessource::ValeurPlaceRessource(uint32_t ANumeroCours, int ASemaine, uint32_t APlace,
                                                   int ASemaineJumelle, const TMasqueCours* AMasque) {
  const uint32_t n = FParametres.PlacesParJour;
  if (n == 0 || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return 0;
  const auto* article = FBase.FCours ? FBase.FCours->GetArticle(ANumeroCours) : nullptr;
  const int32_t duree = article ? static_cast<int32_t>(article->FContenu.Duree) : 0;
  const uint32_t d = APlace / n;
  const auto s = static_cast<int32_t>(APlace % n);

  const TypeOccupationParJour jour = GetOccupationJour(ASemaine, d);
  EnsemblePlacesJour O = jour.PlacesOccupees;
  EnsemblePlacesJour U = jour.Indisponible;
  if (AvecIndispoSouples()) U.Unir(jour.IndispoSouple);
  const EnsemblePlacesJour& V = jour.Voeu;
  EnsemblePlacesJour T;
  if (ASemaineJumelle != ASemaine) T = GetOccupationJour(ASemaineJumelle, d).PlacesOccupees;

  // The day without the course, once per day, week, resource and course.
  if (FJourCourant != d || FSemaineCourante != ASemaine || FNumeroRessourceCourante != NumeroRessource() ||
      FNumeroCoursCourantCalcul != ANumeroCours) {
    ViderStatistiquesJournee(FStatsDepart);
    EvaluerJournee(O, T, U, V, d, FStatsDepart);
    FNombresDepart = OptionsDeStatistiques(FStatsDepart, FParametres.PlacesParSequence);
    if (!OptionsExpertMoteurCourantes.SansTestTop)
      FTop = TauxOccupationRessource(FBase, GenreRessource(), NumeroRessource(), TauxAvecPlacesCoursSurIndisponibilites,
                                     DomaineEvaluation());
    FJourCourant = d;
    FSemaineCourante = ASemaine;
    FNumeroRessourceCourante = NumeroRessource();
    FNumeroCoursCourantCalcul = ANumeroCours;
  }

  // The day with the course.
  if (AMasque) O.Unir(AMasque->MasqueHebdomadaire(ASemaine, static_cast<uint32_t>(s)));
  TypeStatistiquesSurJournee apres;
  EvaluerJournee(O, T, U, V, d, apres);
  TypeOptions N = OptionsDeStatistiques(apres, FParametres.PlacesParSequence);
  const TypeOptions& B = FNombresDepart;

  // A course that leaves an odd half-hour before or after it.
  if (FParametres.PlacesParSequence > 1) {
    const int32_t o = FParametres.AvecHeuresPleinesApresMidi && s >= static_cast<int32_t>(FParametres.DebutDemiPension)
                          ? static_cast<int32_t>(FParametres.FinDemiPension)
                          : 0;
    const auto libre = [&](int32_t p) {
      return !O.Contient(static_cast<uint32_t>(p)) && !jour.Indisponible.Contient(static_cast<uint32_t>(p));
    };
    if (duree % 2 == 0) {
      if ((o + s) % 2 != 0) N[G::DemiHeureStupide] = 1;
    } else if (N[G::DemiHeureStupide] == 0) {
      const bool avant = s > 0 && libre(s - 1);
      const bool apresLibre = s + duree < static_cast<int32_t>(n) && libre(s + duree);
      if ((avant && !apresLibre && (o + s) % 2 != 0) || (apresLibre && !avant && (s + duree + o) % 2 != 0))
        N[G::DemiHeureStupide] = 1;
    }
  }

  const TypeOptions P = PoidsDuGenre();
  int32_t R = Produit(P[G::Regroupement], Difference(N, B, G::Regroupement)) / 100;
  for (G k : {G::DemiHeureStupide, G::JourneeLibre, G::VoeuRessource}) Ajouter(R, Produit(P[k], Difference(N, B, k)));
  const auto trousDemiH = [&](G AGenre) {
    if (OptionsExpertMoteurCourantes.SansTestTop || FTop >= 90) {
      int32_t ecart = apres.TrousDemiH;
      Ajouter(ecart, -FStatsDepart.TrousDemiH);
      Ajouter(R, Produit(Produit(3, P[AGenre]), ecart));
    }
  };
  switch (GenreRessource()) {
    case TypeGenreRessource::Professeur:
      Ajouter(R, Produit(P[G::TrouProf], Difference(N, B, G::TrouProf)));
      trousDemiH(G::TrouProf);
      break;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      Ajouter(R, Produit(P[G::TrouClasse], Difference(N, B, G::TrouClasse)));
      trousDemiH(G::TrouClasse);
      Ajouter(R, Produit(P[G::CoursImpair], Difference(N, B, G::CoursImpair)));
      break;
    default: break;
  }
  Ajouter(R, Produit(P[G::TrouQuinzaine], Difference(N, B, G::TrouQuinzaine)));
  return std::clamp(R, FParametres.BorneMin, std::max(FParametres.BorneMin, FParametres.BorneMax));
}

void TEvaluationRessource::AjouterBloc(TypeStatistiquesSurJournee& AStats, int32_t ALongueur,
                                       bool ACompterImpair) const {
  AjouterBlocLibre(AStats, ALongueur, ACompterImpair, FParametres.PlacesParSequence);
}

void TEvaluationRessource::EvaluerJournee(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                                          const EnsemblePlacesJour& AIndisponibles, const EnsemblePlacesJour& AVoeux,
                                          uint32_t AJour, TypeStatistiquesSurJournee& AStats) const {
  const auto n = static_cast<int32_t>(std::min<uint32_t>(FParametres.PlacesParJour, 256));
  if (n == 0) return;
  EnsemblePlacesJour libresIndispo = AIndisponibles;  // A: unavailable and free
  libresIndispo.Retirer(AOccupees);
  const EnsemblePlacesJour prises = AOccupees + AIndisponibles;  // B: taken
  const auto O = [&](int32_t p) { return AOccupees.Contient(static_cast<uint32_t>(p)); };
  const auto U = [&](int32_t p) { return AIndisponibles.Contient(static_cast<uint32_t>(p)); };
  const auto A = [&](int32_t p) { return libresIndispo.Contient(static_cast<uint32_t>(p)); };
  const auto B = [&](int32_t p) { return prises.Contient(static_cast<uint32_t>(p)); };

  // The meal window of the day, when courses are grouped around it.
  const bool regrouper = FParametres.RegrouperAutourDemiPension;
  int32_t ds = 0, de = 0, L = 0, u = 0;
  if (regrouper) {
    const TypeDebutFinDemiPension fenetre =
        AJour < NombreJoursHebdo ? FParametres.DebutsFinsDemiPensionParJour[AJour] : TypeDebutFinDemiPension{};
    ds = static_cast<int32_t>(fenetre.Debut);
    de = static_cast<int32_t>(fenetre.Fin);
    L = de - ds;
    u = static_cast<int32_t>(FParametres.LongueurPremierService);
  }

  {
    EnsemblePlacesJour nonVoeux = AOccupees;
    nonVoeux.Retirer(AVoeux);
    AStats.VoeuRessource += AOccupees.Nombre() - nonVoeux.Nombre();
  }
  {
    EnsemblePlacesJour jumelleLibre = AJumelle;
    jumelleLibre.Retirer(prises);
    int32_t nombre = 0;
    for (int32_t p = 0; p < n; ++p)
      if (jumelleLibre.Contient(static_cast<uint32_t>(p))) ++nombre;
    AStats.TrouQuinzaine += nombre;
  }

  // The free runs of the morning, up to the first course.
  int32_t x = 0;
  while (x < n && !O(x)) {
    int32_t a = x;
    while (a < n && A(a)) ++a;
    x = a;
    while (x < n && !B(x)) ++x;
    int32_t reste = x - a;
    if (regrouper && a <= ds && ds < x) {
      if (x > de) {
        if (L > u) AjouterBloc(AStats, L - u, true);
        reste = x - de;
      } else {
        reste = x - ds - u > 0 ? x - ds - u : 0;
      }
      if (a < ds) AjouterBloc(AStats, ds - a, true);
    }
    if (reste > 0) AjouterBloc(AStats, reste, true);
  }
  if (x >= n) {
    ++AStats.JourneeLibre;
    return;
  }

  // The first block of courses.
  while (x < n && O(x)) ++x;
  if (x >= n) return;
  const int32_t F = x;

  // The free runs of the evening, down to the last course.
  int32_t y = n - 1;
  while (!O(y)) {
    int32_t e = y;
    while (A(e)) --e;
    int32_t b = e;
    while (!B(b)) --b;
    int32_t reste = e - b;
    if (regrouper && b + 1 < de && de <= e + 1) {
      if (b < ds) {
        if (L > u) AjouterBloc(AStats, L - u, true);
        reste = ds - 1 - b;
      } else {
        reste = (de - 1 - b) - u > 0 ? (de - 1 - b) - u : 0;
      }
      if (e - (de - 1) > 0) AjouterBloc(AStats, e - (de - 1), true);
    }
    if (reste > 0) AjouterBloc(AStats, reste, true);
    y = b;
  }

  // The gaps between the first and the last course.
  while (y >= F) {
    int32_t g = y;
    while (O(g)) --g;
    int32_t h = g;
    const bool libre = !U(g);
    if (libre)
      while (!B(h)) --h;
    int32_t trou = g - h;
    if (trou > 0) {
      trou = std::min(trou, static_cast<int32_t>(FMaxDureeLibre));
      AjouterBloc(AStats, trou, true);
      AStats.DureeTrous += trou;
      ++AStats.NombreTrous;
    }
    int32_t indispos = 0;
    while (h - indispos >= 0 && A(h - indispos)) ++indispos;
    if (libre && indispos > 0) AjouterBloc(AStats, indispos, false);
    y = h - indispos;
  }
}

}  // namespace nv
