// The filling of the half-board's meal services: the reads on the services, the counting of a class-day,
// the incremental update for a course, the whole recomputation and the load and store of the grid
// block's filling.
#include "engine/placement/remplissage_demi_pension.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/duree.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/zyv_annuel.h"
#include "engine/placement/etat_moteur.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/service_parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The half-board of the base; the defaults (off, no service active) without a grid block.
const TypeDemiPension& DemiPensionDe(TBaseXiZYV& ABase) {
  static const TypeDemiPension Aucune{};
  return ABase.FParametresGrille ? ABase.FParametresGrille->DemiPension() : Aucune;
}

// The filling is kept by either distribution flag (the half-board's own or the calculator's).
bool RepartitionActive(TBaseXiZYV& ABase) {
  return DemiPensionDe(ABase).FActivationRepartition ||
         (ABase.FParametresCalculateur && ABase.FParametresCalculateur->RepartitionServicesDP());
}

// The class a relation's resource stands for here: itself, a class part's class; 0 for any other kind.
uint32_t ClasseDeRessourceRemplissageDemiPension(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero) {
  if (AGenre == G::Classe) return ANumero;
  if (AGenre == G::PartieDivision && ABase.FPartieDeClasse)
    return ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero);
  return 0;
}

// The count of class-days into the working table, the window and the services read once.
class TCompteurServices {
 public:
  explicit TCompteurServices(TBaseXiZYV& ABase)
      : FDemiPension(DemiPensionDe(ABase)), FTable(EtatMoteur(ABase).RemplissageDemiPension()) {
    const uint32_t placesParJour = ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParJour() : 0;
    if (FDemiPension.FFinDemiPension != 0 && FDemiPension.FFinDemiPension - 1 >= FDemiPension.FDebutDemiPension) {
      FDebut = FDemiPension.FDebutDemiPension;
      FFin = std::min(FDemiPension.FFinDemiPension, placesParJour);
    }
    // A service of no place is never free (its run would equal its length everywhere).
    for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
      const TypeServiceDemiPension& service = FDemiPension.FServices[s];
      FLongueur[s] = service.FFinService > service.FDebutService ? service.FFinService - service.FDebutService : 0;
    }
  }

  // See CompterServicesDemiPensionJour.
  bool Compter(const uint32_t* ACasesJour, uint32_t ASemaine, uint32_t AJour, bool AIncrementer) {
    if (!ACasesJour || ASemaine < 1 || ASemaine > NombreSemainesRemplissage || AJour >= NombreJoursHebdo) return true;
    std::array<uint32_t, NombreServicesDemiPension> suite{};
    uint32_t libres = 0, dernier = 0;
    for (uint32_t p = FDebut; p < FFin; ++p) {
      const bool occupee = (ACasesJour[p] & CaseZyvMasqueValeur) != 0;
      for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
        const TypeServiceDemiPension& service = FDemiPension.FServices[s];
        suite[s] = !occupee && service.FDebutService <= p && p < service.FFinService ? suite[s] + 1 : 0;
        if (service.FServiceActif && FLongueur[s] != 0 && suite[s] == FLongueur[s]) {
          ++libres;
          dernier = s;
        }
      }
    }
    if (libres != 1) return libres == 0;
    uint32_t& cellule = FTable[dernier][ASemaine - 1][AJour];
    if (AIncrementer) {
      ++cellule;
      return false;
    }
    if (cellule == 0) return true;
    --cellule;
    return false;
  }

 private:
  const TypeDemiPension& FDemiPension;
  TypeTableauRemplissage& FTable;
  uint32_t FDebut = 0, FFin = 0;
  std::array<uint32_t, NombreServicesDemiPension> FLongueur{};
};

// A class's days as its annual timetable holds them, the class with its parts' courses (availabilities
// only set flags, which are no occupation, so they are not read). One timetable reused class after class.
class TJoursDeClasse {
 public:
  explicit TJoursDeClasse(TBaseXiZYV& ABase)
      : FZyV(ABase, false),
        FPlacesParJour(ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParJour() : 0),
        FJour(FPlacesParJour) {}

  // The class's courses on every week.
  void Construire(uint32_t AClasse) {
    FZyV.Vider(-1);
    FZyV.AjouterCoursDeRessourceNumeroDuGenre(G::Classe, AClasse, true, TypeDomaine::DomainePlein(), 0, false);
  }
  // The cells of the day of the week (both in the grid: the caller's check).
  const uint32_t* Jour(uint32_t ASemaine, uint32_t AJour) {
    uint32_t* cases = FJour.data();
    FZyV.CopierSemaineJourDeLZYV(ASemaine, AJour, FPlacesParJour, cases);
    return cases;
  }

 private:
  TZyVAnnuelRessource FZyV;
  uint32_t FPlacesParJour;
  std::vector<uint32_t> FJour;
};

// One day of a class as the occupied weeks of each of its places, with and without one course, read
// straight from the relations of the class and of its parts: what the class's annual timetable holds on
// that day (the same courses, normal teaching, no father, no duration 0, none running past the week; on
// the weeks of the domain, of the course and of the relation), without building the whole year.
class TJourDeClasseParSemaines {
 public:
  TJourDeClasseParSemaines(TBaseXiZYV& ABase, uint32_t AJour)
      : FBase(ABase),
        FPlacesParJour(ABase.FParametresGrille->PlacesParJour()),
        FPlacesParSemaine(ABase.FParametresGrille->PlacesParSemaine()),
        FPremiere(AJour * FPlacesParJour),
        FAvec(FPlacesParJour),
        FSans(FPlacesParJour) {}

  void Construire(uint32_t AClasse, const TypeDomaine& ASemaines, uint32_t ASaufCours) {
    std::fill(FAvec.begin(), FAvec.end(), 0);
    std::fill(FSans.begin(), FSans.end(), 0);
    Ajouter(G::Classe, AClasse, ASemaines, ASaufCours);
    if (FBase.FPartieDeClasse)
      for (uint32_t partie : FBase.FPartieDeClasse->NumerosArticlesDeClasseNumero(AClasse))
        Ajouter(G::PartieDivision, partie, ASemaines, ASaufCours);
  }
  // The cells of the day on the week (1 where occupied), with the course or without it.
  const uint32_t* Jour(uint32_t ASemaine, bool AAvecLeCours, std::vector<uint32_t>& ACases) const {
    const std::vector<uint64_t>& semaines = AAvecLeCours ? FAvec : FSans;
    ACases.resize(FPlacesParJour);
    for (uint32_t p = 0; p < FPlacesParJour; ++p) ACases[p] = static_cast<uint32_t>(semaines[p] >> ASemaine & 1u);
    return ACases.data();
  }
  // The weeks on which the course changes the day, as bits.
  uint64_t SemainesChangees() const {
    uint64_t changees = 0;
    for (uint32_t p = 0; p < FPlacesParJour; ++p) changees |= FAvec[p] ^ FSans[p];
    return changees;
  }

 private:
  // The relations of the resource, walked on the relations' index by resource.
  void Ajouter(G AGenre, uint32_t ANumero, const TypeDomaine& ASemaines, uint32_t ASaufCours) {
    const uint32_t derniere = FPremiere + FPlacesParJour - 1;
    TypeRelationCoursRessource masque{};
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumero;
    TypeIter<TypeRelationCoursRessource> iter =
        FBase.FRelationCoursRessource->FIndexParRessourceEtCours->InitSearch(masque, 2);
    while (iter.Suivant()) {
      const TypeRelationCoursRessource& relation = iter.FArticle->FContenu;
      if (relation.GenreRessource != AGenre || relation.NumeroRessource != ANumero) break;
      const auto* article = FBase.FCours->GetArticle(relation.NumeroCours);
      if (!article) continue;
      const TypeCours& cours = article->FContenu;
      if (cours.StatutCours != TypeStatutCours::EnseignementNormal || cours.Parente == TypeParenteCours::CoursPere ||
          cours.Duree == 0)
        continue;
      uint64_t debut = 0;
      if (!PlaceVraieConnue(FBase, cours, debut) || debut + cours.Duree - 1 >= FPlacesParSemaine) continue;
      const uint64_t fin = debut + cours.Duree - 1;
      if (fin < FPremiere || debut > derniere) continue;
      const uint64_t semaines = (ASemaines * cours.DomaineCours * relation.DomaineRelation).ValeurMasquee();
      const bool sauf = relation.NumeroCours == ASaufCours;
      for (uint64_t p = std::max<uint64_t>(debut, FPremiere); p <= std::min<uint64_t>(fin, derniere); ++p) {
        FAvec[p - FPremiere] |= semaines;
        if (!sauf) FSans[p - FPremiere] |= semaines;
      }
    }
  }

  TBaseXiZYV& FBase;
  uint32_t FPlacesParJour, FPlacesParSemaine, FPremiere;
  std::vector<uint64_t> FAvec, FSans;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Reads on the services

uint32_t FinMinimaleServicesActifs(TBaseXiZYV& ABase) {
  uint32_t fin = ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParJour() : 0;
  for (const TypeServiceDemiPension& service : DemiPensionDe(ABase).FServices)
    if (service.FServiceActif) fin = std::min(fin, service.FFinService);
  return fin;
}

uint32_t DebutMaximalServicesActifs(TBaseXiZYV& ABase) {
  uint32_t debut = 0;
  for (const TypeServiceDemiPension& service : DemiPensionDe(ABase).FServices)
    if (service.FServiceActif) debut = std::max(debut, service.FDebutService);
  return debut;
}

uint32_t CouleurDemiPension(TBaseXiZYV& ABase) {
  return DemiPensionDe(ABase).FActivation ? CouleurDemiPensionActive : CouleurDemiPensionInactive;
}

uint32_t DureeMinimaleServicesActifs(TBaseXiZYV& ABase) {
  const TypeDemiPension& dp = DemiPensionDe(ABase);
  if (!dp.FActivation) return 0;
  uint32_t duree = std::numeric_limits<uint32_t>::max();
  bool compte = false;
  for (const TypeServiceDemiPension& service : dp.FServices) {
    if (!service.FServiceActif) break;
    compte = true;
    const uint32_t longueur = service.FFinService > service.FDebutService ? service.FFinService - service.FDebutService
                                                                          : static_cast<uint32_t>(EntierPlusInfini);
    duree = std::min(duree, longueur);
  }
  return compte ? duree : 0;
}

// ---------------------------------------------------------------------------------------------------
// Counting a class-day

bool RemplissageDemiPensionMaintenu(TBaseXiZYV& ABase) {
  return DemiPensionDe(ABase).FActivation && RepartitionActive(ABase);
}

bool CompterServicesDemiPensionJour(TBaseXiZYV& ABase, const uint32_t* ACasesJour, uint32_t ASemaine, uint32_t AJour,
                                    bool AIncrementer) {
  return TCompteurServices(ABase).Compter(ACasesJour, ASemaine, AJour, AIncrementer);
}

bool CoursToucheDemiPension(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t APlaceDansJour,
                            uint32_t ADureeMoins1) {
  const TypeDemiPension& dp = DemiPensionDe(ABase);
  if (!dp.FActivation || (AGenre != G::Classe && AGenre != G::PartieDivision)) return false;
  if (dp.FFinDemiPension == 0 || dp.FFinDemiPension - 1 < dp.FDebutDemiPension) return false;
  // The course's places [first, last] meet the window [start, end - 1]: a course over the whole window
  // touches it too.
  const uint64_t premiere = APlaceDansJour, derniere = uint64_t{APlaceDansJour} + ADureeMoins1;
  return premiere <= dp.FFinDemiPension - 1 && derniere >= dp.FDebutDemiPension;
}

// ---------------------------------------------------------------------------------------------------
// The incremental update

bool ControlerDemiPensionDesClasses(TBaseXiZYV& ABase, const TCardinalDynArray& ARelations, uint32_t APlace,
                                    uint32_t ADuree, const TypeDomaine& ADomaine, bool AIncrementer,
                                    const TypeDomaine& ADomaineControle) {
  if (!ABase.FParametresGrille || !ABase.FRelationCoursRessource || ADuree == 0 || !RepartitionActive(ABase))
    return false;
  const uint32_t placesParJour = ABase.FParametresGrille->PlacesParJour();
  const uint32_t jours = std::min(ABase.FParametresGrille->JoursParSemaine(), NombreJoursHebdo);
  if (placesParJour == 0) return false;
  const uint32_t jour = APlace / placesParJour, placeDansJour = APlace % placesParJour;
  // A place outside the grid (a course without a place) is in no day.
  if (jour >= jours) return false;

  // The classes concerned, each once, with the weeks of all their relations within the check domain.
  struct TClasseTouchee {
    uint32_t Classe, Cours;
    TypeDomaine Semaines;
  };
  std::vector<TClasseTouchee> classes;
  for (uint32_t numero : ARelations) {
    const auto* article = ABase.FRelationCoursRessource->GetArticle(numero);
    if (!article) continue;
    const TypeRelationCoursRessource& relation = article->FContenu;
    if (!relation.DomaineRelation.Rencontre(ADomaine) || !relation.DomaineRelation.Rencontre(ADomaineControle))
      continue;
    if (!CoursToucheDemiPension(ABase, relation.GenreRessource, placeDansJour, ADuree - 1)) continue;
    const uint32_t classe =
        ClasseDeRessourceRemplissageDemiPension(ABase, relation.GenreRessource, relation.NumeroRessource);
    if (classe == 0) continue;
    const TypeDomaine semaines = relation.DomaineRelation * ADomaineControle;
    auto deja =
        std::find_if(classes.begin(), classes.end(), [&](const TClasseTouchee& c) { return c.Classe == classe; });
    if (deja == classes.end())
      classes.push_back({classe, relation.NumeroCours, semaines});
    else
      deja->Semaines = deja->Semaines + semaines;
  }
  if (classes.empty()) return false;

  // Each class-day is counted out as it was and in as it is: the course taken out before its removal
  // (decrement), put in after its placement (increment). A week where the course changes nothing in
  // the class's day is left as it is.
  TJourDeClasseParSemaines journee(ABase, jour);
  TCompteurServices compteur(ABase);
  std::vector<uint32_t> avant, apres;
  for (const TClasseTouchee& c : classes) {
    journee.Construire(c.Classe, c.Semaines, c.Cours);
    const uint64_t bits = c.Semaines.ValeurMasquee() & journee.SemainesChangees();
    for (uint32_t semaine = 1; semaine <= NombreSemainesRemplissage; ++semaine) {
      if ((bits >> semaine & 1u) == 0) continue;
      if (compteur.Compter(journee.Jour(semaine, !AIncrementer, avant), semaine, jour, false) ||
          compteur.Compter(journee.Jour(semaine, AIncrementer, apres), semaine, jour, true))
        return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// The whole recomputation, the load and the store

bool CalculerRemplissageDemiPension(TBaseXiZYV& ABase, bool AComparerSeulement) {
  if (!RemplissageDemiPensionMaintenu(ABase) || !ABase.FClasse) return true;
  TypeTableauRemplissage& table = EtatMoteur(ABase).RemplissageDemiPension();
  table = {};
  const uint32_t jours = std::min(ABase.FParametresGrille->JoursParSemaine(), NombreJoursHebdo);
  // The classes in name order; the reserved empty class, first in that order, is no class of pupils.
  const uint32_t vide = ABase.FClasse->NumeroArticleVide();
  TJoursDeClasse classe(ABase);
  TCompteurServices compteur(ABase);
  for (uint32_t numero : ABase.FClasse->FIndexParNom->NumerosArticles()) {
    if (numero == vide) continue;
    classe.Construire(numero);
    for (uint32_t semaine = 1; semaine <= NombreSemainesRemplissage; ++semaine)
      for (uint32_t jour = 0; jour < jours; ++jour) compteur.Compter(classe.Jour(semaine, jour), semaine, jour, true);
  }
  if (AComparerSeulement) {
    const TServicesDP& services = ABase.FParametresGrille->DemiPension().FServices;
    for (uint32_t s = 0; s < NombreServicesDemiPension; ++s)
      if (services[s].FRemplissage != table[s]) return false;
    return true;
  }
  StockerRemplissageDemiPension(ABase);
  return true;
}

void ChargerRemplissageDemiPension(TBaseXiZYV& ABase) {
  TypeTableauRemplissage& table = EtatMoteur(ABase).RemplissageDemiPension();
  table = {};
  if (!ABase.FParametresGrille) return;
  const TServicesDP& services = ABase.FParametresGrille->DemiPension().FServices;
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) table[s] = services[s].FRemplissage;
}

void StockerRemplissageDemiPension(TBaseXiZYV& ABase) {
  IPtr<IServiceParametresGrille> service = ABase.GetService<IServiceParametresGrille>();
  if (!service) return;
  const TypeTableauRemplissage& table = EtatMoteur(ABase).RemplissageDemiPension();
  for (uint32_t s = 0; s < NombreServicesDemiPension; ++s) service->ModifierDemiPensionServiceRemplissage(s, table[s]);
}

}  // namespace nv
