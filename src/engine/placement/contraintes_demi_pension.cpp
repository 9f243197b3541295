// The half-board constraints: the half-day routines and the two stage-0 constraints that fill the context's
// half-day and meal records (the meal-service constraint over the cousins: contraintes_demi_pension_services.cpp).
#include "engine/placement/contraintes_demi_pension.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/domain/absences_ressource.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/zyv_annuel.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/internal/demi_pension_outils.h"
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
using O = TypeOptionEvaluation;
using demi_pension::BaseDe;
using demi_pension::JourRepas;
using demi_pension::JoursMax;
using demi_pension::MasqueDeSemaine;
using demi_pension::NombreJours;
using demi_pension::ParSemaine;

// The key of the precalculated needs that holds the number of classes a course brings.
constexpr uint32_t CleNombreClasses = 0xFFFFFFFFu;

// The distribution of the services is on: the half-board's own flag or the calculator's.
bool RepartitionActive(TBaseXiZYV& ABase, const TypeDemiPension& ADemiPension) {
  return ADemiPension.FActivationRepartition ||
         (ABase.FParametresCalculateur && ABase.FParametresCalculateur->RepartitionServicesDP());
}

}  // namespace

// The percentages of the services' fills, kept out of the anonymous namespace for the judge of the
// stage-0 constraint (TContrainteInitialisationInfosDP::TJugeServices) that holds them.
namespace demi_pension {

// a × b / c rounded to the nearest integer, halves up (away from 0), on 64 bits (c not 0; the callers'
// products stay far below 2^63).
inline int64_t MulDivArrondi(uint64_t a, uint64_t b, uint64_t c) {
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

}  // namespace demi_pension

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

namespace demi_pension {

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

}  // namespace demi_pension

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
  demi_pension::RemplirEntreesDJ(entrees, info.DJAvant, AContexte.InfosDP[indice].ServicesLibres, ADemiPension,
                                 APlacesParJour, AContexte.CoursAEvaluer.Duree, MasqueDeSemaine(masque, ASemaine),
                                 AEntier);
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

// The services not full and the priority ones of a day and week, judged from its fills with the N
// classes of the course added (TContrainteInitialisationInfosDP::Appliquer).
class TContrainteInitialisationInfosDP::TJugeServices {
 public:
  TJugeServices(const TypeDemiPension& ADemiPension, uint32_t AN)
      : FDemiPension(ADemiPension),
        FActifs(ServicesDemiPensionActifs(ADemiPension)),
        FN(AN),
        FTauxPropres{demi_pension::TTauxArrondi(CapacitePropre(0)), demi_pension::TTauxArrondi(CapacitePropre(1)),
                     demi_pension::TTauxArrondi(CapacitePropre(2)), demi_pension::TTauxArrondi(CapacitePropre(3))} {}

  TypeJugementServices operator()(const std::array<uint32_t, NombreServicesDemiPension>& ARemplissages) {
    int64_t plusRempli = 0;
    for (uint32_t r : ARemplissages) plusRempli = std::max<int64_t>(plusRempli, r);
    TypeJugementServices jugement;
    int64_t meilleur = 100;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      if (!FActifs.Contient(i)) continue;
      const int64_t remplissage = ARemplissages[i];
      int64_t taux;
      if (FDemiPension.FActivationRepartition && remplissage == FDernierRemplissage[i]) {
        taux = FDernierTaux[i];
      } else if (FDemiPension.FActivationRepartition) {
        taux = FTauxPropres[i](static_cast<uint64_t>(remplissage + FN));
        FDernierRemplissage[i] = remplissage;
        FDernierTaux[i] = taux;
      } else {
        taux = demi_pension::MulDivArrondi(static_cast<uint64_t>(remplissage + FN), 100,
                                           static_cast<uint64_t>(plusRempli + FN + 1));
      }
      if (taux <= 100 || FN == 0) jugement.NonPleins.Inclure(i);
      if (taux < meilleur) {
        jugement.Prioritaires = BitSet{};
        jugement.Prioritaires.Inclure(i);
        meilleur = taux;
      } else if (taux == meilleur) {
        jugement.Prioritaires.Inclure(i);
      }
    }
    return jugement;
  }

 private:
  uint64_t CapacitePropre(uint32_t i) const {
    return static_cast<uint64_t>(std::max<int64_t>(FDemiPension.FServices[i].FEffectifService, 1));
  }

  const TypeDemiPension& FDemiPension;
  BitSet FActifs;
  uint32_t FN;
  // With the services' own capacities a service's percentage follows from its fill alone: the last one
  // worked out is kept per service (-1: none yet), and each is worked out by the reciprocal of its capacity.
  int64_t FDernierRemplissage[NombreServicesDemiPension] = {-1, -1, -1, -1};
  int64_t FDernierTaux[NombreServicesDemiPension] = {};
  std::array<demi_pension::TTauxArrondi, NombreServicesDemiPension> FTauxPropres;
};

bool TContrainteInitialisationInfosDP::PreparerRemplissage(TBaseXiZYV& ABase,
                                                           const TContexteContraintesCours& AContexte,
                                                           const TypeDomaine& ADomaine) {
  const TParametresGrille& grille = *ABase.FParametresGrille;
  const TypeDemiPension& dp = grille.DemiPension();
  const bool repartition = RepartitionActive(ABase, dp);
  // Zero unless the grid's fills are copied over every cell just below.
  if (!repartition || FPourSubstituts) FRemplissageDP = {};
  FParamParcours.ClassesDejaTraitees.clear();
  FParamParcours.NumeroPartitionMere = 0;
  FParamParcours.NbClassesDuCours = 0;
  FParamParcours.Domaine = ADomaine;
  FSemainesTouchees = {};
  if (!repartition) return false;
  if (FPourSubstituts) {
    if (IPtr<IServiceSubstitut> service = GetServiceSubstitut(ABase))
      FRemplissageDP = service->GetRemplissageServices(ADomaine);
  } else {
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) FRemplissageDP[i] = dp.FServices[i].FRemplissage;
  }
  // The scratch timetable follows the grid of the base (its size is fixed when it is made).
  FPlacesParJour = grille.PlacesParJour();
  FJoursParSemaine = std::min(grille.JoursParSemaine(), JoursMax);
  if (FPourSubstituts) {
    if (!FZYVTemp || FZYVTemp->Taille() != grille.PlacesParSemaine())
      FZYVTemp.reset(Creer<TZyVAnnuelRessource>(ABase, FPourSubstituts));
    FZyVJournee.resize(FPlacesParJour);
  } else {
    ValiderServicesSeuls();
  }
  if (FPlacesParJour * FJoursParSemaine <= grille.PlacesParSemaine())
    ParcoursRessourcesDistinctesDeCoursSurDomaine(
        ABase, AContexte.CoursAEvaluer.Numero, ADomaine,
        [this](TypeRessourceParcourue& ARessource) { return RetirerClasseDuRemplissage(ARessource); });
  return true;
}

uint32_t TContrainteInitialisationInfosDP::ClassesApporteesParLeCours(
    const TContexteContraintesCours& AContexte) const {
  if (AContexte.NbOccurrencesSallesNecessairesPrecalculees)
    return AContexte.NbOccurrencesSallesNecessairesPrecalculees->GetValeur(CleNombreClasses);
  uint32_t n = FParamParcours.NbClassesDuCours;
  if (AContexte.OptionsEvaluation.Contient(O::oeAvecRessourceARemplacer) &&
      AContexte.RessourceARemplacer.Genre == G::Classe && AContexte.RessourceARemplacer.Numero == 0)
    ++n;
  return n;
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

  // The fill, the course's classes taken out; the classes the course brings.
  const bool repartition = PreparerRemplissage(*base, *contexte, ADomaine);
  const uint32_t n = repartition ? ClassesApporteesParLeCours(*contexte) : 0;

  const uint32_t jours = NombreJours(info);
  TJugeServices juger(dp, n);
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

}  // namespace nv
