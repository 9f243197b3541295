// The half-board constraints: the half-day routines, the two stage-0 constraints that fill the context's
// half-day and meal records, and the meal-service constraint over the cousins.
#include "engine/placement/contraintes_demi_pension.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/domain/absences_ressource.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/zyv_annuel.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using O = TypeOptionEvaluation;

constexpr uint32_t SansMatin = 0xFFFFFFFFu;
// The key of the precalculated needs that holds the number of classes a course brings.
constexpr uint32_t CleNombreClasses = 0xFFFFFFFFu;
constexpr int32_t BonusServicesPrioritaires = 10;
constexpr uint32_t JoursMax = 7;

TBaseXiZYV* BaseDe(const TContrainte& AContrainte) { return AContrainte.BaseXiZYV(); }

// a × b / c rounded to the nearest integer, halves up (away from 0), on 64 bits (c not 0; the callers'
// products stay far below 2^63).
int64_t MulDivArrondi(uint64_t a, uint64_t b, uint64_t c) {
  const uint64_t n = 2 * a * b + c, d = 2 * c;
  // The small operands, the usual ones, divide on 32 bits (the same quotient, several times faster).
  if ((n | d) <= 0xFFFFFFFFu) return static_cast<uint32_t>(n) / static_cast<uint32_t>(d);
  return static_cast<int64_t>(n / d);
}

// MulDivArrondi(a, 100, c) for a c fixed: the 32-bit division made a multiplication by the reciprocal of
// 2c, the first 64-bit multiple at least 2^64 / 2c, which gives the exact quotient of any 32-bit dividend
// by a 32-bit divisor (its error, below 2^-32, never reaches the next integer, which lies at least 1 / 2c
// away).
class TTauxArrondi {
 public:
  explicit TTauxArrondi(uint64_t ACapacite)
      : FCapacite(ACapacite), FReciproque(~uint64_t{0} / (2 * ACapacite) + 1), FPetit(2 * ACapacite <= 0xFFFFFFFFu) {}
  int64_t operator()(uint64_t ARemplissage) const {
    const uint64_t n = 200 * ARemplissage + FCapacite;
    if (FPetit && n <= 0xFFFFFFFFu)
      return static_cast<int64_t>(static_cast<uint64_t>((static_cast<unsigned __int128>(n) * FReciproque) >> 64));
    return MulDivArrondi(ARemplissage, 100, FCapacite);
  }

 private:
  uint64_t FCapacite;
  uint64_t FReciproque;
  bool FPetit;
};

// The distribution of the services is on: the half-board's own flag or the calculator's.
bool RepartitionActive(TBaseXiZYV& ABase, const TypeDemiPension& ADemiPension) {
  return ADemiPension.FActivationRepartition ||
         (ABase.FParametresCalculateur && ABase.FParametresCalculateur->RepartitionServicesDP());
}

// AAction(w) for each week of the domain, ascending (the weeks read from the domain's bits).
template <class F>
void ParSemaine(const TypeDomaine& ADomaine, F&& AAction) {
  for (uint64_t reste = ADomaine.ValeurMasquee(); reste != 0; reste &= reste - 1) AAction(std::countr_zero(reste));
}

bool JourRepas(const TParametresGrille& AGrille, uint32_t AJour) {
  return AJour < JoursMax && AGrille.JoursConcernesDemiPension()[AJour];
}

uint32_t NombreJours(const TypeInfoGrilleCalcul& AInfo) { return std::min(AInfo.JoursParSemaine, JoursMax); }

// Whether the evaluation is that of a heterogeneous father (seen class part by class part).
bool PereHeterogene(const TContrainte& AContrainte, const TContexteContraintesCours& AContexte) {
  const TJeuDeContraintes* jeu = AContrainte.Jeu();
  if (jeu && jeu->InheritsFrom(TJeuDeContraintesCours::ClasseStatique()))
    return static_cast<const TJeuDeContraintesCours*>(jeu)->EstCoursPereHeterogene(AContexte.CoursAEvaluer.Numero);
  return AContexte.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere;
}

}  // namespace

// --- half-day routines -------------------------------------------------------------------------------

BitSet ServicesDemiPensionActifs(const TypeDemiPension& ADemiPension) {
  BitSet actifs;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    const TypeServiceDemiPension& service = ADemiPension.FServices[i];
    if (service.FServiceActif && service.FFinService > service.FDebutService) actifs.Inclure(i);
  }
  return actifs;
}

TypeLimitesDemiJournees FenetreServicesCompatibles(const TypeDemiPension& ADemiPension, BitSet AServices,
                                                   uint32_t ADebutBloc, uint32_t ALongueur) {
  TypeLimitesDemiJournees limites{ADemiPension.FFinDemiPension, ADemiPension.FDebutDemiPension};
  const uint64_t finBloc = uint64_t{ADebutBloc} + ALongueur;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    if (!AServices.Contient(i)) continue;
    const TypeServiceDemiPension& service = ADemiPension.FServices[i];
    if (ALongueur != 0 && ADebutBloc < service.FFinService && service.FDebutService < finBloc) continue;
    limites.FinMatin = std::min(limites.FinMatin, service.FDebutService);
    limites.DebutSoir = std::max(limites.DebutSoir, service.FFinService);
  }
  return limites;
}

TypeDJEmpietees CalculerDJEmpietees(const TypeDemiPension& ADemiPension, uint32_t ADecalage, uint32_t APremiere,
                                    bool AEntier, const TypeLimitesDemiJournees& ALimites,
                                    const EnsemblePlacesJour& AMasque, uint32_t ADerniere) {
  TypeDJEmpietees r;
  if (ADerniere < APremiere) return r;
  bool divise = false;
  if (!AEntier) {
    uint32_t i = APremiere + 1;
    while (i < ADerniere && AMasque.Contient(i)) ++i;
    if (i < ADerniere) {
      divise = true;
      r = CalculerDJEmpietees(ADemiPension, ADecalage, APremiere, true, ALimites, AMasque, i - 1);
      while (i < ADerniere && !AMasque.Contient(i)) ++i;
      r += CalculerDJEmpietees(ADemiPension, ADecalage, i, false, ALimites, AMasque, ADerniere);
    }
  }
  // Signed: the limits and the window are the grid's, whatever their order.
  const int64_t c = int64_t{ADecalage} + APremiere, a = int64_t{ADecalage} + ADerniere;
  const int64_t e = int64_t{ADerniere} - APremiere + 1;
  const int64_t finMatin = ALimites.FinMatin, debutSoir = ALimites.DebutSoir;
  const int64_t debutDP = ADemiPension.FDebutDemiPension, finDP = ADemiPension.FFinDemiPension;
  const auto borne = [e](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, e)); };
  r.NbPlacesMatinPlusTrous = c < finMatin ? borne(finMatin - c) : 0;
  r.NbPlacesSoirPlusTrous = a < debutSoir ? 0 : borne(a - debutSoir + 1);
  r.NbPlacesJourneePlusTrous = static_cast<uint32_t>(e);
  if (divise) return r;
  const bool zoneJoker = finMatin < debutSoir;
  r.NbPlacesMatin = r.NbPlacesMatinPlusTrous;
  r.NbPlacesSoir = r.NbPlacesSoirPlusTrous;
  r.NbPlacesJournee = static_cast<uint32_t>(e);
  r.NbPlacesJoker = c >= finMatin && a < debutSoir ? static_cast<uint32_t>(e) : 0;
  r.NbPlacesJokerMatin = zoneJoker && c < finMatin && debutDP < a ? borne(std::min(finDP, a) - debutDP) : 0;
  r.NbPlacesJokerSoir = zoneJoker && a >= debutSoir && c < finDP ? borne(finDP - std::max(debutDP, c)) : 0;
  return r;
}

namespace {

// The weekly mask of the evaluated course seen from its start: the first and last offsets of the week
// (none when the last is below the first) and the offsets used.
TypeMasqueSemaine MasqueDeSemaine(const TMasqueCours* AMasque, int32_t ASemaine) {
  TypeMasqueSemaine m;
  if (!AMasque) return m;
  m.Premiere = AMasque->PlacesDebut().Valeur(ASemaine);
  m.Derniere = AMasque->PlacesFin().Valeur(ASemaine);
  m.Places = AMasque->MasqueHebdomadaire(ASemaine, 0);
  return m;
}

// The per-start entries of a day and week from its DJAvant, into a list of the context (left empty when
// the course does not fit in a day or uses no offset that week).
void RemplirEntreesDJ(TypeEntreesDJ& AEntrees, const TypeLimitesDemiJournees& AAvant, BitSet ALibres,
                      const TypeDemiPension& ADemiPension, uint32_t APlacesParJour, uint32_t ADuree,
                      const TypeMasqueSemaine& AMasque, bool AEntier) {
  AEntrees.DJApres.clear();
  AEntrees.DJEmpietees.clear();
  if (ADuree == 0 || ADuree > APlacesParJour || AMasque.Derniere < AMasque.Premiere || AMasque.Premiere < 0) return;
  const auto p = static_cast<uint32_t>(AMasque.Premiere), q = static_cast<uint32_t>(AMasque.Derniere);
  const uint32_t departs = APlacesParJour - ADuree + 1;
  if (AAvant.FinMatin < AAvant.DebutSoir) {
    AEntrees.DJApres.resize(departs);
    for (uint32_t s = 0; s < departs; ++s) {
      const bool rencontre = s + q >= AAvant.FinMatin && s + p < AAvant.DebutSoir;
      AEntrees.DJApres[s] = rencontre ? FenetreServicesCompatibles(ADemiPension, ALibres, s + p, q - p + 1) : AAvant;
    }
  }
  AEntrees.DJEmpietees.resize(departs);
  for (uint32_t s = 0; s < departs; ++s)
    AEntrees.DJEmpietees[s] = CalculerDJEmpietees(
        ADemiPension, s, p, AEntier, AEntrees.DJApres.empty() ? AAvant : AEntrees.DJApres[s], AMasque.Places, q);
}

}  // namespace

void CalculerInfosDJJourSemaine(TContexteContraintesCours& AContexte, const TypeDemiPension& ADemiPension,
                                uint32_t APlacesParJour, uint32_t AJour, int32_t ASemaine, bool AEntier) {
  if (AJour >= JoursMax || ASemaine < 1 || ASemaine > TypeDomaine::SemaineMax) return;
  const size_t indice = IndiceJourSemaine(AJour, static_cast<uint32_t>(ASemaine));
  TypeInfoDJ& info = AContexte.InfoDJ(AJour, static_cast<uint32_t>(ASemaine));
  info.DJApres = {};
  info.DJEmpietees = {};
  const TMasqueCours* masque = AContexte.CoursAEvaluerPlus.Masque;
  if (!masque) return;
  TypeEntreesDJ& entrees = AContexte.NouvellesEntreesDJ();
  RemplirEntreesDJ(entrees, info.DJAvant, AContexte.InfosDP[indice].ServicesLibres, ADemiPension, APlacesParJour,
                   AContexte.CoursAEvaluer.Duree, MasqueDeSemaine(masque, ASemaine), AEntier);
  TContexteContraintesCours::PoserEntreesDJ(info, entrees);
}

// --- TContrainteInitialisationInfosDJ ----------------------------------------------------------------

TContrainteInitialisationInfosDJ::TContrainteInitialisationInfosDJ(TBaseXiZYV* ABase,
                                                                   const TypeDiagnostics& ADiagnostics,
                                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                                   TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

void TContrainteInitialisationInfosDJ::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  if (!contexte) return;
  if (!base || !base->FParametresGrille) {
    contexte->ViderInfosDJ();
    return;
  }
  const TypeDemiPension& dp = base->FParametresGrille->DemiPension();
  const TypeLimitesDemiJournees limites{dp.FFinDemiPension, dp.FDebutDemiPension};
  const uint32_t jours = NombreJours(AValeursPlaces.InfoBase());
  uint8_t evalues = 0;
  for (uint32_t j = 0; j < jours; ++j)
    if (contexte->JourEstAEvaluer(j)) evalues = static_cast<uint8_t>(evalues | 1u << j);
  // The records of the days and weeks evaluated are written whole, the others emptied.
  contexte->ViderInfosDJSauf(evalues, ADomaine);
  for (uint32_t j = 0; j < jours; ++j) {
    if ((evalues >> j & 1) == 0) continue;
    TypeInfoDJ* jour = contexte->InfosDJGardes(j);
    ParSemaine(ADomaine, [&](int w) { jour[w - 1] = {limites, {}, {}}; });
  }
}

// --- TContrainteInitialisationInfosDP ----------------------------------------------------------------

TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP(TBaseXiZYV* ABase,
                                                                   const TypeDiagnostics& ADiagnostics,
                                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                                   TContrainte* AContrainteMere, bool APourSubstituts)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FPourSubstituts(APourSubstituts) {}

TContrainteInitialisationInfosDP::~TContrainteInitialisationInfosDP() = default;

bool TContrainteInitialisationInfosDP::Applicable(const TypeDomaine& ADomaine) {
  const TBaseXiZYV* base = BaseDe(*this);
  return TContrainteCours::Applicable(ADomaine) && base && base->FParametresGrille &&
         base->FParametresGrille->DemiPension().FActivation;
}

void TContrainteInitialisationInfosDP::AjusterRemplissageServiceUnique(const uint32_t* ACasesJour, uint32_t ASemaine,
                                                                       uint32_t AJour, bool AAjouter) {
  TBaseXiZYV* base = BaseDe(*this);
  if (!ACasesJour || !base || !base->FParametresGrille || ASemaine < 1 || ASemaine > NombreSemainesRemplissage ||
      AJour >= NombreJoursHebdo)
    return;
  const TypeDemiPension& dp = base->FParametresGrille->DemiPension();
  if (dp.FFinDemiPension == 0 || dp.FFinDemiPension <= dp.FDebutDemiPension) return;
  // The cells are those of one day: the window is cut there.
  const uint32_t fin = std::min(dp.FFinDemiPension, base->FParametresGrille->PlacesParJour());
  uint32_t suite[NombreServicesDemiPension] = {};
  uint32_t libres = 0, dernier = 0;
  for (uint32_t p = dp.FDebutDemiPension; p < fin; ++p) {
    const bool libre = (ACasesJour[p] & CaseZyvMasqueValeur) == 0;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      const TypeServiceDemiPension& service = dp.FServices[i];
      suite[i] = libre && service.FDebutService <= p && p < service.FFinService ? suite[i] + 1 : 0;
      // A service of no place is never free.
      if (service.FServiceActif && service.FFinService > service.FDebutService &&
          suite[i] == service.FFinService - service.FDebutService) {
        ++libres;
        dernier = i;
      }
    }
  }
  if (libres != 1) return;
  uint32_t& cellule = FRemplissageDP[dernier][ASemaine - 1][AJour];
  if (AAjouter)
    ++cellule;
  else if (cellule != 0)
    --cellule;
}

bool TContrainteInitialisationInfosDP::RetirerClasseDuRemplissage(TypeRessourceParcourue& ARessource) {
  if (ARessource.Genre != G::Classe && ARessource.Genre != G::PartieDivision) return false;
  if (!ARessource.Domaine.Rencontre(FParamParcours.Domaine)) return false;
  TBaseXiZYV& base = *BaseDe(*this);
  uint32_t classe = ARessource.Numero;
  if (ARessource.Genre == G::PartieDivision) {
    const auto* partie = base.FPartieDeClasse ? base.FPartieDeClasse->GetArticle(ARessource.Numero) : nullptr;
    if (!partie) return false;
    // A part of the partition of the last part handled has that part's class, already out. A part of no
    // partition is taken by its class.
    const uint32_t partition = partie->FContenu.NumeroPartition;
    if (partition != 0 && partition == FParamParcours.NumeroPartitionMere) return false;
    FParamParcours.NumeroPartitionMere = partition;
    classe = partie->FContenu.NumeroClasse;
  }
  if (classe == 0) return false;
  std::vector<uint32_t>& vues = FParamParcours.ClassesDejaTraitees;
  const auto ou = std::lower_bound(vues.begin(), vues.end(), classe);
  if (ou != vues.end() && *ou == classe) return false;
  vues.insert(ou, classe);
  ++FParamParcours.NbClassesDuCours;
  const TypeDomaine semaines = ARessource.Domaine * FParamParcours.Domaine;
  if (!FPourSubstituts) {
    RetirerJoursDeClasse(classe, semaines);
    return false;
  }
  FZYVTemp->Vider(-1);
  // The substitutes' timetable keeps the whole filling, which also drops the cancelled weeks
  // (availabilities only set flags, which are no occupation).
  FZYVTemp->AjouterRessourceNumeroDuGenre(G::Classe, classe, true, semaines, 0, false, 0);
  const TContexteContraintesCours& contexte = *ContexteCours();
  for (uint32_t j = 0; j < FJoursParSemaine; ++j) {
    if (!contexte.JourEstAEvaluer(j)) continue;
    ParSemaine(semaines, [&](int w) {
      uint32_t* cases = FZyVJournee.data();
      FZYVTemp->CopierSemaineJourDeLZYV(static_cast<uint32_t>(w), j, FPlacesParJour, cases);
      AjusterRemplissageServiceUnique(cases, static_cast<uint32_t>(w), j, false);
    });
  }
  return false;
}

void TContrainteInitialisationInfosDP::RetirerJoursDeClasse(uint32_t AClasse, const TypeDomaine& ASemaines) {
  const uint64_t domaine = ASemaines.ValeurMasquee();
  if (domaine == 0) return;
  const TypeServicesSeulsClasse* seuls = ServicesSeulsDeClasse(AClasse);
  if (!seuls) return;
  // On each week of the days evaluated where one service alone is free, that service's cell loses the
  // class-day.
  const TContexteContraintesCours& contexte = *ContexteCours();
  for (uint32_t j = 0; j < FJoursParSemaine; ++j) {
    if (!contexte.JourEstAEvaluer(j)) continue;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
      for (uint64_t reste = seuls->Semaines[j][i] & domaine; reste != 0; reste &= reste - 1) {
        FSemainesTouchees[j] |= reste & -reste;
        const int w = std::countr_zero(reste);
        if (w < 1 || w > static_cast<int>(NombreSemainesRemplissage)) continue;
        uint32_t& cellule = FRemplissageDP[i][w - 1][j];
        if (cellule != 0) --cellule;
      }
  }
}

void TContrainteInitialisationInfosDP::ValiderServicesSeuls() {
  TBaseXiZYV& base = *BaseDe(*this);
  const TParametresGrille& grille = *base.FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  TypeGrilleServicesSeuls figures;
  figures.PlacesParSemaine = grille.PlacesParSemaine();
  figures.PlacesParJour = FPlacesParJour;
  figures.JoursParSemaine = FJoursParSemaine;
  figures.DebutDemiPension = dp.FDebutDemiPension;
  figures.FinDemiPension = dp.FFinDemiPension;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    figures.DebutService[i] = dp.FServices[i].FDebutService;
    figures.FinService[i] = dp.FServices[i].FFinService;
    figures.ServiceActif[i] = dp.FServices[i].FServiceActif;
  }
  const bool tables =
      FCleServicesSeuls.Valide({base.FCours, base.FRelationCoursRessource, base.FClasse, base.FPartieDeClasse});
  if (tables && figures == FGrilleServicesSeuls) return;
  FGrilleServicesSeuls = figures;
  ++FGenerationServicesSeuls;
}

const TContrainteInitialisationInfosDP::TypeServicesSeulsClasse*
TContrainteInitialisationInfosDP::ServicesSeulsDeClasse(uint32_t AClasse) {
  TBaseXiZYV& base = *BaseDe(*this);
  const TypeDemiPension& dp = base.FParametresGrille->DemiPension();
  if (dp.FFinDemiPension == 0 || dp.FFinDemiPension <= dp.FDebutDemiPension || !base.FClasse->GetArticle(AClasse))
    return nullptr;
  if (FServicesSeuls.size() <= AClasse) FServicesSeuls.resize(size_t{AClasse} + 1);
  TypeServicesSeulsClasse& seuls = FServicesSeuls[AClasse];
  if (seuls.Generation == FGenerationServicesSeuls) return &seuls;
  seuls.Generation = FGenerationServicesSeuls;
  seuls.Semaines = {};
  // Over the whole year: the weeks each place of the week is held by a course of the class or of one of
  // its parts (an evaluation takes its own weeks of them).
  constexpr uint64_t annee = TypeDomaine::Masque;
  const uint32_t places = base.FParametresGrille->PlacesParSemaine();
  FSemainesOccupees.assign(places, 0);
  TXiCours& tableCours = *base.FCours;
  const auto occuper = [&](G AGenre, uint32_t ANumero) {
    base.FRelationCoursRessource->ParcourirRelationsDeRessource(
        AGenre, ANumero, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
          // A relation off the weeks leaves its course unread.
          if ((annee & ARelation.DomaineRelation.ValeurMasquee()) == 0) return false;
          const TypeCours* cours = tableCours.Contenu(ARelation.NumeroCours);
          if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal ||
              cours->Parente == TypeParenteCours::CoursPere || cours->Duree == 0)
            return false;
          const uint64_t semaines =
              annee & cours->DomaineCours.ValeurMasquee() & ARelation.DomaineRelation.ValeurMasquee();
          uint64_t debut = 0;
          if (semaines == 0 || !PlaceVraieConnue(base, *cours, debut) || debut + cours->Duree - 1 >= places)
            return false;
          for (uint64_t p = debut; p < debut + cours->Duree; ++p) FSemainesOccupees[p] |= semaines;
          return false;
        });
  };
  occuper(G::Classe, AClasse);
  if (base.FPartieDeClasse)
    base.FPartieDeClasse->ParcourirPartiesDeClasse(AClasse, [&](uint32_t APartie) {
      occuper(G::PartieDivision, APartie);
      return false;
    });

  // Per day, the weeks each service is free (it lies within the window, cut at the day's end), and the
  // weeks on which it is the only one.
  const uint32_t fin = std::min(dp.FFinDemiPension, FPlacesParJour);
  for (uint32_t j = 0; j < FJoursParSemaine; ++j) {
    const uint64_t* jour = FSemainesOccupees.data() + size_t{j} * FPlacesParJour;
    uint64_t libres[NombreServicesDemiPension] = {};
    uint64_t une = 0, plusieurs = 0;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      const TypeServiceDemiPension& service = dp.FServices[i];
      if (!service.FServiceActif || service.FFinService <= service.FDebutService ||
          service.FDebutService < dp.FDebutDemiPension || service.FFinService > fin)
        continue;
      uint64_t occupees = 0;
      for (uint32_t p = service.FDebutService; p < service.FFinService; ++p) occupees |= jour[p];
      libres[i] = annee & ~occupees;
      plusieurs |= une & libres[i];
      une |= libres[i];
    }
    const uint64_t seule = une & ~plusieurs;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) seuls.Semaines[j][i] = libres[i] & seule;
  }
  return &seuls;
}

void TContrainteInitialisationInfosDP::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  if (!contexte) return;
  contexte->ViderInfosDP();
  if (!base || !base->FParametresGrille) return;
  const TParametresGrille& grille = *base->FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const TypeInfoGrilleCalcul& info = AValeursPlaces.InfoBase();

  // The fill, the course's classes taken out.
  const bool repartition = RepartitionActive(*base, dp);
  // Zero unless the grid's fills are copied over every cell just below.
  if (!repartition || FPourSubstituts) FRemplissageDP = {};
  FParamParcours.ClassesDejaTraitees.clear();
  FParamParcours.NumeroPartitionMere = 0;
  FParamParcours.NbClassesDuCours = 0;
  FParamParcours.Domaine = ADomaine;
  FSemainesTouchees = {};
  if (repartition) {
    if (FPourSubstituts) {
      if (IPtr<IServiceSubstitut> service = GetServiceSubstitut(*base))
        FRemplissageDP = service->GetRemplissageServices(ADomaine);
    } else {
      for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) FRemplissageDP[i] = dp.FServices[i].FRemplissage;
    }
    // The scratch timetable follows the grid of the base (its size is fixed when it is made).
    FPlacesParJour = grille.PlacesParJour();
    FJoursParSemaine = std::min(grille.JoursParSemaine(), JoursMax);
    if (FPourSubstituts) {
      if (!FZYVTemp || FZYVTemp->Taille() != grille.PlacesParSemaine())
        FZYVTemp.reset(Creer<TZyVAnnuelRessource>(*base, FPourSubstituts));
      FZyVJournee.resize(FPlacesParJour);
    } else {
      ValiderServicesSeuls();
    }
    if (FPlacesParJour * FJoursParSemaine <= grille.PlacesParSemaine())
      ParcoursRessourcesDistinctesDeCoursSurDomaine(
          *base, contexte->CoursAEvaluer.Numero, ADomaine,
          [this](TypeRessourceParcourue& ARessource) { return RetirerClasseDuRemplissage(ARessource); });
  }

  // The classes the course brings.
  uint32_t n = 0;
  if (repartition) {
    if (contexte->NbOccurrencesSallesNecessairesPrecalculees) {
      n = contexte->NbOccurrencesSallesNecessairesPrecalculees->GetValeur(CleNombreClasses);
    } else {
      n = FParamParcours.NbClassesDuCours;
      if (contexte->OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer) &&
          contexte->RessourceARemplacer.Genre == G::Classe && contexte->RessourceARemplacer.Numero == 0)
        ++n;
    }
  }

  const BitSet actifs = ServicesDemiPensionActifs(dp);
  const uint32_t jours = NombreJours(info);
  // With the services' own capacities a service's percentage follows from its fill alone: the last one
  // worked out is kept per service (-1: none yet), and each is worked out by the reciprocal of its capacity.
  int64_t dernierRemplissage[NombreServicesDemiPension] = {-1, -1, -1, -1};
  int64_t dernierTaux[NombreServicesDemiPension] = {};
  const auto capacitePropre = [&](uint32_t i) {
    return static_cast<uint64_t>(std::max<int64_t>(dp.FServices[i].FEffectifService, 1));
  };
  const std::array<TTauxArrondi, NombreServicesDemiPension> tauxPropres{
      TTauxArrondi(capacitePropre(0)), TTauxArrondi(capacitePropre(1)), TTauxArrondi(capacitePropre(2)),
      TTauxArrondi(capacitePropre(3))};
  // The services not full and the priority ones of a day and week of these fills.
  const auto juger = [&](const std::array<uint32_t, NombreServicesDemiPension>& ARemplissages) {
    int64_t plusRempli = 0;
    for (uint32_t r : ARemplissages) plusRempli = std::max<int64_t>(plusRempli, r);
    TypeJugementServices jugement;
    int64_t meilleur = 100;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      if (!actifs.Contient(i)) continue;
      const int64_t remplissage = ARemplissages[i];
      int64_t taux;
      if (dp.FActivationRepartition && remplissage == dernierRemplissage[i]) {
        taux = dernierTaux[i];
      } else if (dp.FActivationRepartition) {
        taux = tauxPropres[i](static_cast<uint64_t>(remplissage + n));
        dernierRemplissage[i] = remplissage;
        dernierTaux[i] = taux;
      } else {
        taux = MulDivArrondi(static_cast<uint64_t>(remplissage + n), 100, static_cast<uint64_t>(plusRempli + n + 1));
      }
      if (taux <= 100 || n == 0) jugement.NonPleins.Inclure(i);
      if (taux < meilleur) {
        jugement.Prioritaires = BitSet{};
        jugement.Prioritaires.Inclure(i);
        meilleur = taux;
      } else if (taux == meilleur) {
        jugement.Prioritaires.Inclure(i);
      }
    }
    return jugement;
  };
  // The normal set judges once every day and week of the grid's own fills (for its half-board and N): a
  // day and week whose fills the course's classes left as they were takes that judgement.
  const TypeJugementsServices* deLaGrille =
      repartition && !FPourSubstituts ? &JugementsDeLaGrille(dp, n, jours, juger) : nullptr;
  // The services of a day and week follow from its fills alone: the last fills judged are kept, and
  // the many days and weeks filled alike take their answer.
  bool dejaJuge = false;
  std::array<uint32_t, NombreServicesDemiPension> remplissageJuge{};
  TypeJugementServices dernierJugement;
  for (uint32_t j = 0; j < jours; ++j) {
    if (!contexte->JourEstAEvaluer(j) || !JourRepas(grille, j)) continue;
    const uint64_t touchees = FSemainesTouchees[j];
    ParSemaine(ADomaine, [&](int w) {
      TypeInfoDP& infoDP = contexte->InfosDP[IndiceJourSemaine(j, w)];
      if (deLaGrille && (touchees >> w & 1) == 0) {
        const TypeJugementServices& jugement = (*deLaGrille)[IndiceJourSemaine(j, static_cast<uint32_t>(w))];
        infoDP.ServicesNonPleins = jugement.NonPleins;
        infoDP.ServicesPrioritaires = jugement.Prioritaires;
        return;
      }
      bool pareil = dejaJuge;
      for (uint32_t i = 0; i < NombreServicesDemiPension && pareil; ++i)
        pareil = FRemplissageDP[i][w - 1][j] == remplissageJuge[i];
      if (!pareil) {
        for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) remplissageJuge[i] = FRemplissageDP[i][w - 1][j];
        dernierJugement = juger(remplissageJuge);
        dejaJuge = true;
      }
      infoDP.ServicesNonPleins = dernierJugement.NonPleins;
      infoDP.ServicesPrioritaires = dernierJugement.Prioritaires;
    });
  }
}

template <class F>
const TContrainteInitialisationInfosDP::TypeJugementsServices& TContrainteInitialisationInfosDP::JugementsDeLaGrille(
    const TypeDemiPension& ADemiPension, uint32_t AN, uint32_t AJours, F&& AJuger) {
  if (!(ADemiPension == FDemiPensionJugee)) {
    FDemiPensionJugee = ADemiPension;
    for (TypeJugementsDeN& j : FJugementsDeLaGrille) j.Valide = false;
  }
  for (TypeJugementsDeN& j : FJugementsDeLaGrille)
    if (j.Valide && j.N == AN && j.Jours == AJours) return j.Jugements;
  TypeJugementsDeN& j = FJugementsDeLaGrille[FProchainJugement];
  FProchainJugement = (FProchainJugement + 1) % FJugementsDeLaGrille.size();
  j.N = AN;
  j.Jours = AJours;
  for (uint32_t jour = 0; jour < AJours; ++jour)
    for (uint32_t w = 1; w <= TypeDomaine::SemaineMax; ++w) {
      std::array<uint32_t, NombreServicesDemiPension> remplissages;
      for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
        remplissages[i] = ADemiPension.FServices[i].FRemplissage[w - 1][jour];
      j.Jugements[IndiceJourSemaine(jour, w)] = AJuger(remplissages);
    }
  j.Valide = true;
  return j.Jugements;
}

// --- TContrainteDeDemiPension ------------------------------------------------------------------------

TContrainteDeDemiPension::TContrainteDeDemiPension(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                   TypeDiagnostic ADiagnosticPourViolation,
                                                   TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TypeDiagnostic TContrainteDeDemiPension::CauseDemiPension(TypeDiagnostic ADiagnostic, uint32_t AJour) const {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (contexte && contexte->DiagnosticsInactifs().Contient(ADiagnostic)) return D::DiagAucun;
  if (AJour >= JoursMax || !FJoursConcernesRessource.Contient(static_cast<TypeJourSemaine>(AJour))) return D::DiagAucun;
  return ADiagnostic;
}

bool TContrainteDeDemiPension::CoursCouvreToujoursDemiPension(const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  if (!contexte || !base || !base->FParametresGrille) return false;
  const TParametresGrille& grille = *base->FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const int64_t placesParJour = grille.PlacesParJour();
  int64_t debutMax = 0, finMin = placesParJour;
  const BitSet actifs = ServicesDemiPensionActifs(dp);
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    if (!actifs.Contient(i)) continue;
    debutMax = std::max<int64_t>(debutMax, dp.FServices[i].FDebutService);
    finMin = std::min<int64_t>(finMin, dp.FServices[i].FFinService);
  }
  // A block of length L starting from a to b covers every service.
  const auto couvre = [&](int64_t a, int64_t b, int64_t l) { return debutMax < a + l && b < l + finMin; };
  const int64_t duree = contexte->CoursAEvaluer.Duree;
  if (!PereHeterogene(*this, *contexte)) return couvre(0, placesParJour, duree);
  const auto* cours = base->FCours->GetArticle(contexte->CoursAEvaluer.Numero);
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  if (!cours || cours->FContenu.CoursFilsVolatiles || !masque) return false;
  bool trouve = false;
  ParSemaine(ADomaine, [&](int w) {
    if (trouve) return;
    const int32_t premiere = masque->PlacesDebut().Valeur(w), derniere = masque->PlacesFin().Valeur(w);
    const EnsemblePlacesJour places = masque->MasqueHebdomadaire(w, 0);
    if (derniere < premiere || places.EstVide()) return;  // the father has no course that week
    int64_t plusLongue = 0, suite = 0;
    for (uint32_t k = 0; k < masque->Duree(); ++k) {
      suite = places.Contient(k) ? suite + 1 : 0;
      plusLongue = std::max(plusLongue, suite);
    }
    trouve = couvre(premiere, placesParJour + derniere - duree + 1, plusLongue);
  });
  return trouve;
}

bool TContrainteDeDemiPension::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  TBaseXiZYV* base = BaseDe(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !contexte || !base->FParametresGrille || !base->FParametresGrille->DemiPension().FActivation)
    return false;
  const G genre = contexte->RessourceAEvaluer.Genre;
  const uint32_t numero = contexte->RessourceAEvaluer.Numero;
  if (genre == G::Salle) return false;
  if (genre == G::Professeur) {
    const auto* professeur = base->FProfesseur->GetArticle(numero);
    if (!professeur || professeur->FContenu.NombreDoccurences != 1) return false;
  }
  if (CoursCouvreToujoursDemiPension(ADomaine)) return false;
  FJoursConcernesRessource = {};
  if ((genre == G::Professeur || genre == G::Classe || genre == G::PartieDivision) && base->FRequetesContraintes)
    FJoursConcernesRessource = base->FRequetesContraintes->JoursConcernesDemiPension(genre, numero);
  return true;
}

bool TContrainteDeDemiPension::PreparerBornes(const TValeursPlaces& AValeursPlaces) {
  FBornes = TypeBornes();
  TBaseXiZYV* base = BaseDe(*this);
  const TContexteContraintesCours* contexte = ContexteCours();
  if (!base || !base->FParametresGrille || !contexte) return false;
  const TParametresGrille& grille = *base->FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const TypeInfoGrilleCalcul& info = AValeursPlaces.InfoBase();
  TypeBornes& b = FBornes;
  b.PlacesParJour = info.PlacesParJour;
  b.Jours = NombreJours(info);
  b.Duree = contexte->CoursAEvaluer.Duree;
  b.Debut = std::min(dp.FDebutDemiPension, b.PlacesParJour);
  b.Fin = std::min(dp.FFinDemiPension, b.PlacesParJour);
  b.Actifs = ServicesDemiPensionActifs(dp);
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    b.DebutService[i] = std::min(dp.FServices[i].FDebutService, b.PlacesParJour);
    b.FinService[i] = std::min(dp.FServices[i].FFinService, b.PlacesParJour);
  }
  for (uint32_t j = 0; j < b.Jours; ++j) {
    b.JourRepas[j] = JourRepas(grille, j);
    b.CausePasDeService[j] = CauseDemiPension(D::DiagDemiPensionPasDeService, j);
    b.CauseMaxima[j] = CauseDemiPension(D::DiagDemiPensionMaximaDepasses, j);
  }
  uint32_t bas = b.Fin;
  b.FinBonus = b.Debut;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
    if (!b.Actifs.Contient(i)) continue;
    bas = std::min(bas, b.DebutService[i]);
    b.FinBonus = std::max(b.FinBonus, b.FinService[i]);
  }
  b.PremierBonus = bas < b.Duree ? 0 : bas + 1 - b.Duree;
  if (AValeursPlaces.InheritsFrom(TValeursPlacesAssouplies::ClasseStatique()))
    b.ParSemaine = static_cast<const TValeursPlacesAssouplies&>(AValeursPlaces).ContrainteViolable() != nullptr;
  if (b.PlacesParJour != 0 && b.Duree != 0 && b.Duree <= b.PlacesParJour) return true;
  // Nothing to count: the cousins and the end see no grid.
  FBornes = TypeBornes();
  return false;
}

void TContrainteDeDemiPension::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  DimensionnerValeursIntermediaires(2);
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TValeursIntermediaires* tousServices = ValeursIntermediairesNumero(0);
  TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
  TContexteContraintesCours* contexte = ContexteCours();
  // Without a grid to count on, the counters are never read.
  if (!PreparerBornes(AValeursPlaces)) return;
  const TypeBornes& b = FBornes;
  if (contexte->OptionsEvaluation.Contient(O::oeAvecDiagnostic)) AValeursPlaces.ViderPlacesJusteNotifiees();
  const bool professeur = contexte->RessourceAEvaluer.Genre == G::Professeur;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  // Per kind of week (the weeks of equal offsets), the services the course covers from each start of a
  // day (a start loses them).
  const uint32_t departs = b.PlacesParJour - b.Duree + 1;
  // A week's kind is told by its first and last offsets and the offsets it holds: for a course of at
  // most 64 places a word of them per week, gathered offset by offset from the mask's weeks (the full
  // set is made once per kind); a longer course compares the sets themselves.
  struct TypeCleSemaine {
    int32_t Premiere = 1;
    int32_t Derniere = 0;
    uint64_t Places = 0;
    bool operator==(const TypeCleSemaine&) const = default;
  };
  std::array<TypeCleSemaine, TypeDomaine::SemaineMax + 1> cles{};
  const bool parMot = !masque || masque->Duree() <= 64;
  if (parMot && masque) {
    const TFixedArrayOfTypeValeur& debuts = masque->PlacesDebut();
    const TFixedArrayOfTypeValeur& fins = masque->PlacesFin();
    ParSemaine(ADomaine, [&](int w) { cles[w] = {debuts.Valeur(w), fins.Valeur(w), 0}; });
    for (uint32_t k = 0; k < masque->Duree(); ++k)
      for (uint64_t reste = masque->GetDomaine(k).ValeurMasquee() & ADomaine.ValeurMasquee(); reste != 0;
           reste &= reste - 1)
        cles[std::countr_zero(reste)].Places |= uint64_t{1} << k;
  }
  std::array<int32_t, TypeDomaine::SemaineMax> representants{};
  uint32_t genres = 0;
  FCouvertures.clear();
  ParSemaine(ADomaine, [&](int w) {
    uint32_t g = 0;
    if (parMot) {
      while (g < genres && !(cles[representants[g]] == cles[w])) ++g;
    } else {
      const TypeMasqueSemaine semaine = MasqueDeSemaine(masque, w);
      while (g < genres && !(FMasquesGenres[g] == semaine)) ++g;
    }
    FGenresSemaines[w] = static_cast<uint8_t>(g);
    if (g < genres) return;
    const TypeMasqueSemaine& m = FMasquesGenres[g] = MasqueDeSemaine(masque, w);
    representants[genres++] = w;
    FCouvertures.resize(size_t{genres} * b.PlacesParJour);
    BitSet* couverts = FCouvertures.data() + size_t{g} * b.PlacesParJour;
    for (uint32_t s = 0; s < departs; ++s)
      for (uint32_t k = 0; k < b.Duree; ++k) {
        if (masque && !m.Places.Contient(k)) continue;
        for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
          if (b.Actifs.Contient(i) && b.DebutService[i] <= s + k && s + k < b.FinService[i]) couverts[s].Inclure(i);
      }
  });
  // The weeks of a day treated alike: the same kind and the same free services (each week alone when
  // the relaxed values weigh it on its own).
  struct TypeGroupe {
    uint32_t Genre;
    BitSet Libres;
    uint64_t Semaines;
  };
  std::array<TypeGroupe, TypeDomaine::SemaineMax> groupes;
  // The plain counters (not relaxed ones) are written directly when the weeks go together.
  const bool directes = !b.ParSemaine && &tousServices->ClassType() == &TValeursIntermediaires::ClasseStatique() &&
                        &servicesLibres->ClassType() == &TValeursIntermediaires::ClasseStatique();
  // The plain counters are read only on the evaluated meal days, at the starts reaching the window and
  // at those the priority bonus looks at (see Finaliser): only those are written, each row whole.
  const uint32_t premier = std::min(b.Debut < b.Duree ? 0 : b.Debut - b.Duree + 1, b.PremierBonus);
  const uint32_t dernier = std::min(std::max(b.AvecFenetre() ? b.Fin : 0, b.FinBonus), b.PlacesParJour);
  if (!directes) {
    tousServices->InitialiserValeurs(0, ADomaine);
    servicesLibres->InitialiserValeurs(0, ADomaine);
  }
  for (uint32_t j = 0; j < b.Jours; ++j) {
    if (!b.JourRepas[j] || !contexte->JourEstAEvaluer(j)) continue;
    const uint32_t debutJour = j * b.PlacesParJour;
    PlagerViolation(debutJour, debutJour + b.PlacesParJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);
    const uint32_t premierDepart = b.Debut < b.Duree ? debutJour : debutJour + b.Debut - b.Duree + 1;
    const TypeDiagnostic causePasDeService = b.CausePasDeService[j];
    const TypeDiagnostic causeMaxima = b.CauseMaxima[j];
    uint32_t nombreGroupes = 0;
    TypeInfoDP* infos = contexte->InfosDP.data() + IndiceJourSemaine(j, 1);  // element w - 1: week w
    if (!b.AvecFenetre() || b.ParSemaine || genres > 1) {
      ParSemaine(ADomaine, [&](int w) {
        TypeInfoDP& infoDP = infos[w - 1];
        infoDP.ServicesLibres = professeur ? b.Actifs : BitSet::DeMot(infoDP.ServicesNonPleins.Bits & b.Actifs.Bits);
        if (!b.AvecFenetre()) return;
        const BitSet libres = infoDP.ServicesLibres;
        uint32_t g = 0;
        if (!b.ParSemaine)
          while (g < nombreGroupes && !(groupes[g].Genre == FGenresSemaines[w] && groupes[g].Libres == libres)) ++g;
        else
          g = nombreGroupes;
        if (g == nombreGroupes) groupes[nombreGroupes++] = {FGenresSemaines[w], libres, 0};
        groupes[g].Semaines |= uint64_t{1} << w;
      });
    } else if (professeur) {
      // One kind of week and every active service free: the domain's weeks are one group.
      ParSemaine(ADomaine, [&](int w) { infos[w - 1].ServicesLibres = b.Actifs; });
      if (!ADomaine.EstVide()) groupes[nombreGroupes++] = {0, b.Actifs, ADomaine.ValeurMasquee()};
    } else {
      // One kind of week: the weeks go by their free services, the groups in the order of their first
      // weeks (that of the walk above).
      std::array<uint64_t, size_t{1} << NombreServicesDemiPension> parLibres{};
      ParSemaine(ADomaine, [&](int w) {
        const uint32_t libres = infos[w - 1].ServicesNonPleins.Bits & b.Actifs.Bits;
        infos[w - 1].ServicesLibres = BitSet::DeMot(libres);
        parLibres[libres & (parLibres.size() - 1)] |= uint64_t{1} << w;
      });
      for (uint32_t l = 0; l < parLibres.size(); ++l)
        if (parLibres[l] != 0) groupes[nombreGroupes++] = {0, BitSet::DeMot(l), parLibres[l]};
      std::sort(groupes.begin(), groupes.begin() + nombreGroupes, [](const TypeGroupe& AUn, const TypeGroupe& AAutre) {
        return std::countr_zero(AUn.Semaines) < std::countr_zero(AAutre.Semaines);
      });
    }
    const uint32_t finFenetre = debutJour + b.Fin - 1;
    if (directes) {
      // Each row of the day the counters are read at is written once for the year: 0 but on the weeks of
      // the groups, where a start reaching the window holds what it keeps of the services (the active
      // ones, and the group's free ones), forbidden below where it keeps none of them. The lanes of each
      // group's weeks are all ones.
      using TypeLigne = std::array<int32_t, TValeursIntermediaires::Semaines>;
      std::array<TypeLigne, TypeDomaine::SemaineMax> couloirs;
      for (uint32_t g = 0; g < nombreGroupes; ++g)
        couloirs[g] = TValeursIntermediaires::CouloirsDomaine(TypeDomaine::DepuisValeur(groupes[g].Semaines));
      for (uint32_t s = premier; s < dernier; ++s) {
        const uint32_t p = debutJour + s;
        TypeLigne tous, libres;
        if (nombreGroupes == 0 || p < premierDepart || p > finFenetre) {
          tous.fill(0);
          libres.fill(0);
        } else {
          // The first group's weeks set the row (the groups' weeks are apart), the others' join it.
          for (uint32_t g = 0; g < nombreGroupes; ++g) {
            const uint32_t couvre = s < departs ? FCouvertures[size_t{groupes[g].Genre} * b.PlacesParJour + s].Bits : 0;
            const uint32_t gardeTous = b.Actifs.Bits & ~couvre, gardeLibres = groupes[g].Libres.Bits & ~couvre;
            const auto valeurTous = static_cast<int32_t>(gardeTous);
            const auto valeurLibres = static_cast<int32_t>(gardeLibres);
            if (g == 0) {
              for (uint32_t i = 0; i < TValeursIntermediaires::Semaines; ++i) {
                tous[i] = valeurTous & couloirs[0][i];
                libres[i] = valeurLibres & couloirs[0][i];
              }
            } else {
              for (uint32_t i = 0; i < TValeursIntermediaires::Semaines; ++i) {
                tous[i] |= valeurTous & couloirs[g][i];
                libres[i] |= valeurLibres & couloirs[g][i];
              }
            }
          }
        }
        tousServices->AffecterLigne(p, tous);
        servicesLibres->AffecterLigne(p, libres);
      }
    }
    for (uint32_t g = 0; g < nombreGroupes; ++g) {
      const TypeGroupe& groupe = groupes[g];
      const TypeDomaine semaines = TypeDomaine::DepuisValeur(groupe.Semaines);
      const BitSet libres = groupe.Libres;
      if (libres.EstVide() && causeMaxima != D::DiagAucun) {
        if (b.ParSemaine)
          AValeursPlaces.Interdire(std::countr_zero(groupe.Semaines), debutJour + b.Debut, finFenetre, b.Duree, nullptr,
                                   nullptr, causeMaxima, genre, false);
        else
          AValeursPlaces.Interdire(semaines, debutJour + b.Debut, finFenetre, b.Duree, nullptr, nullptr, causeMaxima,
                                   genre, false);
      }
      // Every start reaching the window holds the services it would leave free: a start loses those its
      // course covers on the week, and goes when it loses its last one.
      const BitSet* couverts = FCouvertures.data() + size_t{groupe.Genre} * b.PlacesParJour;
      if (directes) {
        // The rows are written: a start that keeps none of its services falls on every week of the
        // group, as the primitive taking them from the services it held would find it.
        for (uint32_t p = premierDepart; p <= finFenetre; ++p) {
          const uint32_t s = p - debutJour;
          const BitSet couvre = s < departs ? couverts[s] : BitSet{};
          if (!b.Actifs.EstVide() && (b.Actifs.Bits & ~couvre.Bits) == 0)
            tousServices->ValeursPlaces()->InterdirePlace(semaines, p, causePasDeService, genre, false);
          if (!libres.EstVide() && (libres.Bits & ~couvre.Bits) == 0)
            servicesLibres->ValeursPlaces()->InterdirePlace(semaines, p, causeMaxima, genre, false);
        }
        continue;
      }
      for (uint64_t reste = groupe.Semaines; reste != 0; reste &= reste - 1) {
        const int w = std::countr_zero(reste);
        tousServices->IncrementerBits(w, premierDepart, finFenetre, b.Actifs);
        if (!libres.EstVide()) servicesLibres->IncrementerBits(w, premierDepart, finFenetre, libres);
      }
      for (uint32_t s = 0; s < departs; ++s) {
        if (couverts[s].EstVide()) continue;
        const BitSet couvertsLibres = BitSet::DeMot(couverts[s].Bits & libres.Bits);
        if (b.ParSemaine) {
          const int w = std::countr_zero(groupe.Semaines);
          tousServices->RetirerBitsSemainePlace(w, debutJour + s, causePasDeService, genre, couverts[s]);
          if (!couvertsLibres.EstVide())
            servicesLibres->RetirerBitsSemainePlace(w, debutJour + s, causeMaxima, genre, couvertsLibres);
        } else {
          tousServices->RetirerBitsDomainePlace(semaines, debutJour + s, causePasDeService, genre, couverts[s]);
          if (!couvertsLibres.EstVide())
            servicesLibres->RetirerBitsDomainePlace(semaines, debutJour + s, causeMaxima, genre, couvertsLibres);
        }
      }
    }
  }
}

void TContrainteDeDemiPension::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseDe(*this);
  if (!base) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  if (const auto* cousin = base->FCours->GetArticle(numero))
    AppliquerCousin(AValeursPlaces, numero, cousin->FContenu, ADomaine);
}

void TContrainteDeDemiPension::AppliquerCousin(TValeursPlaces& AValeursPlaces, uint32_t /*ANumeroCousin*/,
                                               const TypeCours& ACousin, const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  const TypeBornes& b = FBornes;
  if (!contexte || b.PlacesParJour == 0 || ACousin.Duree == 0) return;
  const TypeCours* cousin = &ACousin;
  const uint32_t place = contexte->PlaceVraieCousin(*cousin);
  if (place >= AValeursPlaces.InfoBase().PlacesParSemaine) return;
  const uint32_t j = place / b.PlacesParJour, creneau = place % b.PlacesParJour;
  if (j >= b.Jours || !b.JourRepas[j] || !contexte->JourEstAEvaluer(j)) return;
  const uint32_t debutJour = j * b.PlacesParJour;
  const uint64_t derniere = uint64_t{creneau} + cousin->Duree - 1;
  BitSet occupes;
  for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
    if (b.Actifs.Contient(i) && creneau < b.FinService[i] && derniere >= b.DebutService[i]) occupes.Inclure(i);
  // A cousin taking no service changes nothing: its violation's range (made again for each cousin) is
  // only set for one that may forbid.
  if (occupes.EstVide()) return;
  PlagerViolation(debutJour, debutJour + b.PlacesParJour - 1, TypePlageViolation::pvJournee, SansMatin, SansMatin);
  const TTableauDomaine* genants = contexte->Genants();
  const TypeDiagnostic causePasDeService = b.CausePasDeService[j];
  const TypeDiagnostic causeMaxima = b.CauseMaxima[j];
  const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
  TValeursIntermediaires* tousServices = ValeursIntermediairesNumero(0);
  TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
  ParSemaine(ADomaine, [&](int w) {
    BitSet& libres = contexte->InfosDP[IndiceJourSemaine(j, w)].ServicesLibres;
    libres = BitSet::DeMot(libres.Bits & ~occupes.Bits);
  });
  if (!b.AvecFenetre()) return;
  // The cousin takes the services it covers from every start reaching the window, on all its weeks at
  // once (week by week when the relaxed values weigh each week on its own).
  const uint32_t debut = debutJour + b.Debut, fin = debutJour + b.Fin - 1;
  if (b.ParSemaine) {
    ParSemaine(ADomaine, [&](int w) {
      tousServices->DecrementerBits(w, debut, fin, b.Duree, nullptr, occupes, genants, causePasDeService, genre, false);
      servicesLibres->DecrementerBits(w, debut, fin, b.Duree, nullptr, occupes, genants, causeMaxima, genre, false);
    });
  } else {
    tousServices->DecrementerBits(ADomaine, debut, fin, b.Duree, nullptr, occupes, genants, causePasDeService, genre,
                                  false);
    servicesLibres->DecrementerBits(ADomaine, debut, fin, b.Duree, nullptr, occupes, genants, causeMaxima, genre,
                                    false);
  }
}

const TypeEntreesDJ& TContrainteDeDemiPension::EntreesDJ(const TypeCleEntreesDJ& ACle,
                                                         const TypeDemiPension& ADemiPension) {
  for (const TypeEntreesGardees& gardees : FEntreesGardees)
    if (gardees.Cle == ACle) return gardees.Entrees;
  TypeEntreesGardees* nouvelles = nullptr;
  if (FEntreesGardees.size() < NombreEntreesGardees) {
    nouvelles = &FEntreesGardees.emplace_back();
  } else {
    nouvelles = &FEntreesGardees[FProchainesEntreesRemplacees];
    FProchainesEntreesRemplacees = (FProchainesEntreesRemplacees + 1) % NombreEntreesGardees;
  }
  nouvelles->Cle = ACle;
  RemplirEntreesDJ(nouvelles->Entrees, ACle.Avant, BitSet::DeMot(ACle.Libres), ADemiPension, ACle.PlacesParJour,
                   ACle.Duree, ACle.Masque, ACle.Entier);
  return nouvelles->Entrees;
}

void TContrainteDeDemiPension::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseDe(*this);
  const TypeBornes& b = FBornes;
  if (contexte && base && base->FParametresGrille && b.PlacesParJour != 0) {
    const TypeDemiPension& dp = base->FParametresGrille->DemiPension();
    // The records of the days and weeks evaluated are written whole below, the others emptied.
    uint8_t evalues = 0;
    for (uint32_t j = 0; j < b.Jours; ++j)
      if (contexte->JourEstAEvaluer(j)) evalues = static_cast<uint8_t>(evalues | 1u << j);
    contexte->ViderInfosDJSauf(evalues, ADomaine);
    const bool entier = !PereHeterogene(*this, *contexte);
    const bool avecDiagnostic = contexte->OptionsEvaluation.Contient(O::oeAvecDiagnostic);
    const auto genre = TypeGenreDiagnostic::DiagnoPourRessource;
    // The entries of a day and week depend on its free services and its week's kind only: the first
    // day and week of each pair computes them into a list of the context, which the others show (over
    // every day of the week). Per kind and set of free services, the day and week computed (-1: none yet),
    // for the kinds met in Initialiser.
    constexpr uint32_t EnsemblesServices = 1u << NombreServicesDemiPension;
    uint32_t genresVus = 0;
    ParSemaine(ADomaine, [&](int w) { genresVus = std::max<uint32_t>(genresVus, FGenresSemaines[w] + 1u); });
    std::array<int16_t, (TypeDomaine::SemaineMax + 1) * EnsemblesServices> modeles;
    std::fill_n(modeles.begin(), size_t{genresVus} * EnsemblesServices, int16_t{-1});
    TypeCleEntreesDJ cle;
    cle.DebutDemiPension = dp.FDebutDemiPension;
    cle.FinDemiPension = dp.FFinDemiPension;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      cle.DebutService[i] = dp.FServices[i].FDebutService;
      cle.FinService[i] = dp.FServices[i].FFinService;
    }
    cle.PlacesParJour = b.PlacesParJour;
    cle.Duree = b.Duree;
    cle.Entier = entier;
    for (uint32_t j = 0; j < b.Jours; ++j) {
      if ((evalues >> j & 1) == 0) continue;
      const uint32_t debutJour = j * b.PlacesParJour;
      // The reason given to the window's places on the weeks every start covering them was just forbidden
      // (the blue range of the whole evaluation of this resource).
      const TypeDiagnostic causePasDeService = b.CausePasDeService[j];
      if (avecDiagnostic && dp.FFinDemiPension != 0 && b.AvecFenetre() && causePasDeService != D::DiagAucun)
        AValeursPlaces.NotifierPlageBleue(ADomaine, debutJour + b.Debut, debutJour + b.Fin - 1, b.Duree,
                                          causePasDeService, genre);
      // The day's records and free services from week 1 (element w - 1: week w).
      TypeInfoDJ* gardes = contexte->InfosDJGardes(j);
      if (!b.JourRepas[j]) {
        const TypeInfoDJ sansRepas{{dp.FFinDemiPension, dp.FDebutDemiPension}, {}, {}};
        ParSemaine(ADomaine, [&](int w) { gardes[w - 1] = sansRepas; });
        continue;
      }
      const TypeInfoDP* infosDP = contexte->InfosDP.data() + IndiceJourSemaine(j, 1);
      const TypeInfoDJ* infosDJ = contexte->InfosDJ().data();
      ParSemaine(ADomaine, [&](int w) {
        TypeInfoDJ& info = gardes[w - 1];
        const BitSet libres = infosDP[w - 1].ServicesLibres;
        const uint8_t genreSemaine = FGenresSemaines[w];
        int16_t& modele = modeles[size_t{genreSemaine} * EnsemblesServices + (libres.Bits & (EnsemblesServices - 1))];
        if (modele >= 0) {
          info = infosDJ[static_cast<size_t>(modele)];
          return;
        }
        modele = static_cast<int16_t>(IndiceJourSemaine(j, w));
        info.DJAvant = FenetreServicesCompatibles(dp, libres, 0, 0);
        cle.Avant = info.DJAvant;
        cle.Libres = libres.Bits;
        cle.Masque = FMasquesGenres[genreSemaine];
        const TypeEntreesDJ& gardees = EntreesDJ(cle, dp);
        TypeEntreesDJ& entrees = contexte->NouvellesEntreesDJ();
        entrees.DJApres.assign(gardees.DJApres.begin(), gardees.DJApres.end());
        entrees.DJEmpietees.assign(gardees.DJEmpietees.begin(), gardees.DJEmpietees.end());
        TContexteContraintesCours::PoserEntreesDJ(info, entrees);
      });
    }

    // The bonus of the start places that keep every priority service free, for a class or a part, on
    // the meal days (a day without meal service has no service to keep free).
    const G genreRessource = contexte->RessourceAEvaluer.Genre;
    if (genreRessource == G::Classe || genreRessource == G::PartieDivision) {
      const uint32_t premier = b.PremierBonus, haut = b.FinBonus;
      const TValeursIntermediaires* servicesLibres = ValeursIntermediairesNumero(1);
      // The lanes of the domain's weeks, all ones (element w - 1: week w).
      std::array<int32_t, TypeDomaine::SemaineMax> dansDomaine;
      for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i)
        dansDomaine[i] = -static_cast<int32_t>(ADomaine.ValeurMasquee() >> (i + 1) & 1);
      for (uint32_t j = 0; j < b.Jours && haut != 0; ++j) {
        if (!b.JourRepas[j] || !contexte->JourEstAEvaluer(j)) continue;
        const uint32_t debutJour = j * b.PlacesParJour;
        // The day's priority services of every week, read once for all its starts.
        std::array<uint32_t, TypeDomaine::SemaineMax> prioritaires;
        const TypeInfoDP* infos = contexte->InfosDP.data() + IndiceJourSemaine(j, 1);
        for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i) prioritaires[i] = infos[i].ServicesPrioritaires.Bits;
        for (uint32_t s = premier; s <= haut - 1; ++s) {
          const uint32_t place = debutJour + s;
          const int32_t* valeurs = servicesLibres->LigneValeurs(place);
          // Whether every week of the domain keeps them, or none, in one fixed-length pass over the lanes
          // (run on vector registers); the weeks are read one by one only when some do.
          int32_t toutes = -1, une = 0;
          for (uint32_t i = 0; i < TypeDomaine::SemaineMax; ++i) {
            const int32_t garde = -static_cast<int32_t>((prioritaires[i] & ~static_cast<uint32_t>(valeurs[i])) == 0);
            toutes &= garde | ~dansDomaine[i];
            une |= garde & dansDomaine[i];
          }
          if (une == 0) continue;
          uint64_t semaines = ADomaine.ValeurMasquee();
          if (toutes == 0) {
            semaines = 0;
            for (uint64_t reste = ADomaine.ValeurMasquee(); reste != 0; reste &= reste - 1) {
              const int w = std::countr_zero(reste);
              semaines |= static_cast<uint64_t>((prioritaires[w - 1] & ~static_cast<uint32_t>(valeurs[w - 1])) == 0)
                          << w;
            }
          }
          if (semaines != 0)
            AValeursPlaces.IncrementerPlace(TypeDomaine::DepuisValeur(semaines), place, BonusServicesPrioritaires,
                                            D::DiagAucun, genre);
        }
      }
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
