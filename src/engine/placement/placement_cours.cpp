#include "engine/placement/placement_cours.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application_client_serveur.h"
#include "app/application_norvane.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/garde_echec.h"
#include "core/horloge.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/cousinage.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/marques_modification_ressources.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/transaction_gardee.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using P = TypeGenrePeriode;
using D = TypeDrapeauEtape;

// One state change and the calls it makes for the children of a father: the resource marks are
// gathered here and sent once per course, with the union of its weeks, when the outermost call ends;
// the half-board filling is loaded and stored by the outermost call only (the children work on the same
// working table).
struct TOperation {
  TBaseXiZYV& Base;
  std::vector<std::pair<uint32_t, TypeDomaine>> Marques;
  uint32_t Profondeur = 0;

  void Marquer(uint32_t ACours, const TypeDomaine& ADomaine) {
    for (auto& [cours, domaine] : Marques)
      if (cours == ACours) {
        domaine = domaine + ADomaine;
        return;
      }
    Marques.emplace_back(ACours, ADomaine);
  }
};

uint32_t NonPlace(TBaseXiZYV& ABase) {
  return ABase.FParametresGrille ? ABase.FParametresGrille->PlacesParSemaine() : 0;
}

// The weeks of the frequency of the fortnight (every week without year parameters).
TypeDomaine DomaineDeFrequence(TBaseXiZYV& ABase, TypeGenrePeriode APeriode) {
  if (!ABase.FParametresAnnee) return TypeDomaine::DomainePlein();
  return ABase.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(FrequencePlaceDeGenrePeriode(APeriode))];
}

// The weeks widened to the whole periods of the calendar they meet; a base without periods keeps them.
TypeDomaine PeriodesEntieres(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, uint32_t ACalendrier) {
  if (!ABase.FRequetesDomaines || ADomaine.EstVide()) return ADomaine;
  return ADomaine + ABase.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, ACalendrier);
}

// The weeks a change of the course on ADomaine for the fortnight touches: week A (B) also takes the weeks of
// the other kind in the calendar's fortnights without twins that the course does not hold yet; then the
// whole calendar periods they meet.
TypeDomaine SemainesConcernees(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeDomaine& ADomaine,
                               TypeGenrePeriode APeriode) {
  TypeDomaine semaines = ADomaine;
  if (APeriode == P::SemaineA || APeriode == P::SemaineB) {
    uint32_t article = 0;
    TypeDomaine sansJumelles;
    DomaineQuinzainesSansJumellesDuCalendrier(ABase, ACours.NumeroCalendrier, article, sansJumelles);
    const TypeDomaine autre = DomaineDeFrequence(ABase, APeriode == P::SemaineA ? P::SemaineB : P::SemaineA);
    semaines = semaines + ((sansJumelles * autre) - ACours.DomaineCours);
  }
  return PeriodesEntieres(ABase, semaines, ACours.NumeroCalendrier);
}

// The record of the course; an empty one for a missing course.
TypeCours LireCours(TBaseXiZYV& ABase, uint32_t ANumero) {
  TypeCours cours{};
  if (!ABase.FCours->TryGet(ANumero, cours)) cours = TypeCours{};
  return cours;
}

// The automatic mode of the course-constraint set set for one operation, put back on every way out.
class TModeAutomatiqueGarde {
 public:
  TModeAutomatiqueGarde(TBaseXiZYV& ABase, bool AAutomatique)
      : FJeu(JeuDeContraintesCoursDeBase(ABase, false)), FAvant(FJeu && FJeu->EnModeAutomatique()) {
    if (FJeu) FJeu->SetEnModeAutomatique(AAutomatique);
  }
  ~TModeAutomatiqueGarde() {
    if (FJeu) FJeu->SetEnModeAutomatique(FAvant);
  }
  TModeAutomatiqueGarde(const TModeAutomatiqueGarde&) = delete;
  TModeAutomatiqueGarde& operator=(const TModeAutomatiqueGarde&) = delete;

 private:
  TJeuDeContraintesCours* FJeu;
  bool FAvant;
};

// The cancellations made to make room brought up to date on the weeks.
void MettreAJourAnnulations(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  if (IPtr<IServiceSubstitut> service = GetServiceSubstitut(ABase))
    service->MettreAJourAnnulationsPourFairePlace(ADomaine);
}

// Runs AFin after ACorps on every way out; an exception of AFin on the way out of another one is dropped
// (the first one is the cause).
template <class FCorps, class FFin>
void AvecFin(FCorps&& ACorps, FFin&& AFin) {
  {
    auto fin = EnCasDEchec([&] { AFin(); });
    ACorps();
  }
  AFin();
}

// The application told that the timetable changed; nothing without a client-server application (a tool or
// a benchmark working on a base alone).
void NotifierChangementEdt() {
  if (ConversionDynamique<TApplicationClientServeur>(TInstanceApplicationNorvane::Instance()))
    TApplicationClientServeur::NotifierChangement(TC_ZYV);
}

// The relaxed per-place values of the engine the violation manager works with; nil when the slot holds
// other values or none.
TValeursPlacesAssouplies* ValeursAssouplies(TBaseXiZYV& ABase) {
  TObject* objet = EtatMoteur(ABase).Objet(TypeObjetMoteur::ValeursPlacesCourantes);
  return objet && objet->InheritsFrom(TValeursPlacesAssouplies::ClasseStatique())
             ? static_cast<TValeursPlacesAssouplies*>(objet)
             : nullptr;
}

// The failure state of the other courses of the resources of the course reset, and their possible places
// forgotten (resources held on weeks of ADomaine; groups and simulations left alone).
void SuivreRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  if (ABase.EnSimulation()) return;
  std::vector<std::pair<TypeGenreRessource, uint32_t>> ressources;
  ParcoursRessourcesDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, {}, [&](TypeRessourceParcourue& ARessource) {
    if (ARessource.Genre != TypeGenreRessource::Groupe) ressources.emplace_back(ARessource.Genre, ARessource.Numero);
    return false;
  });
  if (ressources.empty()) return;
  // The courses gathered first: the failure reset writes the course table the walks read.
  std::vector<uint32_t> cours;
  for (const auto& [genre, numero] : ressources)
    ParcoursCoursDeRessourceSurDomaine(ABase, genre, numero, TypeStatutCours::EnseignementNormal, ADomaine, {}, [&] {
      cours.push_back(ABase.FCours->NumArticleCourant());
      return false;
    });
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  std::vector<uint32_t> vus;
  for (uint32_t k : cours) {
    if (std::find(vus.begin(), vus.end(), k) != vus.end()) continue;
    vus.push_back(k);
    TypeCours c;
    if (!ABase.FCours->TryGet(k, c) || c.Parente == TypeParenteCours::CoursFils) continue;
    if (c.Etat == TypeEtatCours::EnEchec && service) service->ModifierEchec(k, TypeRaisonEchec::Indetermine);
    const bool garde =
        c.Etat == TypeEtatCours::Impose ||
        (c.Etat == TypeEtatCours::Pose && c.Parente == TypeParenteCours::CoursPere && c.CoursFilsVolatiles);
    if (!garde) OublierNombrePlacesPossibles(ABase, k);
  }
}

// The record written with its new state through the direct course service, then, unless kept, the
// course's week arrangements deleted.
void EcrireEtatCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeCours ACours, TypeEtatCours AEtat, uint32_t APlace,
                     uint32_t ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine, bool AExtrait,
                     DrapeauxEtape ADrapeaux) {
  ACours.EstExtrait = AExtrait;
  ACours.Etat = AEtat;
  ACours.Place = APlace;
  ACours.Duree = ADuree;
  ACours.Periode = APeriode;
  ACours.DomaineCours = ADomaine;
  ACours.DerniereModif = MaintenantLocal();
  ACours.RaisonEchec = TypeRaisonEchec::Indetermine;
  switch (APeriode) {
    case P::SemaineA: ACours.ChoixSemaine.Inclure(TypeSemaineFrequence::S1); break;
    case P::SemaineB: ACours.ChoixSemaine.Inclure(TypeSemaineFrequence::S2); break;
    case P::SemaineAB: ACours.ChoixSemaine = {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}; break;
    case P::SemaineQ: break;
  }
  if ((ADrapeaux.Contient(D::deAlternanceFils) || ADrapeaux.Contient(D::deDeterminerAlternance)) &&
      ABase.FRequetesAlternance)
    ACours.NumeroAlternance = ABase.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours);
  IPtr<IServiceCours_DirectBasNiveau> direct = ABase.GetService<IServiceCours_DirectBasNiveau>();
  if (!direct) throw Exception("Aucun service d'écriture des cours.");
  direct->DoModifierCours(ANumeroCours, ACours);
  if (!ADrapeaux.Contient(D::deConserverAmenagements))
    if (IPtr<IServiceSubstitut> substitut = GetServiceSubstitut(ABase))
      substitut->SupprimerAmenagementsALaSemaineDeCoursNumero(ANumeroCours,
                                                              ADrapeaux.Contient(D::deConserverAnnulations));
}

void ChangerEtat(TOperation& AOperation, uint32_t ANumeroCours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                 uint32_t APlacePere, DrapeauxEtape ADrapeaux, uint32_t ADuree, const TypeDomaine& ADomaine,
                 TypeGenrePeriode APeriode, uint32_t APlace, bool AExtrait);

// The new state written (the children's through their own state change) and its follow-ups.
void AppliquerEtatCours(TOperation& AOperation, uint32_t ANumeroCours, TypeEtatCours AEtat,
                        TypeResultatPlacement& AResultat, uint32_t APlacePere, DrapeauxEtape ADrapeaux, uint32_t ADuree,
                        const TypeDomaine& ADomaine, TypeGenrePeriode APeriode, uint32_t APlace, bool AExtrait) {
  TBaseXiZYV& base = AOperation.Base;
  const uint32_t nonPlace = NonPlace(base);
  const TypeCours c = LireCours(base, ANumeroCours);
  const bool fils = c.Parente == TypeParenteCours::CoursFils;
  const bool place = EstPlace(AEtat);
  if (fils && APlace == nonPlace) APlace = c.Place;
  if (!fils) {
    if (!place && APeriode != P::SemaineAB) APeriode = P::SemaineQ;
    if (APeriode != P::SemaineAB && c.AlternanceAutomatique) ADrapeaux.Inclure(D::deDeterminerAlternance);
  }
  // The working place: where the course stands for the half-board and violation follow-ups (the place it
  // leaves on a removal); the record takes APlace (the grid's no-place on a removal, a child's relative one).
  const uint32_t placeTravail = place ? APlace : c.Place;
  const TypeDomaine nouveauDomaine = place ? ADomaine * DomaineDeFrequence(base, APeriode) : TypeDomaine{};
  const TypeDomaine domaineControle = place ? nouveauDomaine : c.DomaineCours;

  if (c.Parente == TypeParenteCours::CoursPere) {
    // A father holds no state of its own beyond its record: written before its children when placed,
    // after them when taken off, so that each child reads its father's state as it was before.
    if (place)
      EcrireEtatCours(base, ANumeroCours, c, AEtat, APlace, ADuree, APeriode, nouveauDomaine, AExtrait, ADrapeaux);
    DrapeauxEtape drapeauxFils = ADrapeaux;
    drapeauxFils.Inclure(D::deReorganiserFils);
    drapeauxFils.Inclure(D::deAppelFils);
    for (uint32_t f : base.FCours->ListeFils(ANumeroCours))
      ChangerEtat(AOperation, f, AEtat, AResultat, placeTravail, drapeauxFils, 0, ADomaine, APeriode, APlace, AExtrait);
    if (!place) {
      const TypeCours apres = LireCours(base, ANumeroCours);
      EcrireEtatCours(base, ANumeroCours, apres, AEtat, APlace, ADuree, APeriode, nouveauDomaine, AExtrait, ADrapeaux);
    }
    return;
  }

  // The absolute place: a child's counts from its father's (the one handed over, else the stored one).
  auto absolue = [&](uint32_t ARelative) {
    if (!fils) return ARelative;
    const uint32_t pere = ADrapeaux.Contient(D::deAppelFils) ? APlacePere : LireCours(base, c.NumeroCoursPere).Place;
    const uint64_t somme = uint64_t{ARelative} + pere;
    return somme < nonPlace ? static_cast<uint32_t>(somme) : nonPlace;
  };
  const TCardinalDynArray relations = base.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumeroCours);
  bool aRecalculer = false;
  if (!place)
    aRecalculer = ControlerDemiPensionDesClasses(base, relations, absolue(placeTravail), c.Duree, ADomaine, false,
                                                 domaineControle);
  EcrireEtatCours(base, ANumeroCours, c, AEtat, APlace, ADuree, APeriode, nouveauDomaine, AExtrait, ADrapeaux);
  const uint32_t placeAbsolue = absolue(placeTravail);
  if (place)
    aRecalculer =
        ControlerDemiPensionDesClasses(base, relations, placeAbsolue, ADuree, ADomaine, true, domaineControle) ||
        aRecalculer;
  if (aRecalculer) CalculerRemplissageDemiPension(base, false);
  SuivreRessources(base, ANumeroCours, ADomaine);
  if (TGestionViolations* gestion = GestionViolationsDeBase(base))
    if (TValeursPlacesAssouplies* valeurs = ValeursAssouplies(base))
      gestion->MajViolationsCoursNumero(ANumeroCours, ADomaine, *valeurs, placeAbsolue);
}

// One call of ChangerEtat: the course and its record, the state asked, the result, the father's place
// handed over, the step flags, the duration, the fortnight, the place and the extraction (a child's taken
// from its record), the weeks concerned as they are worked out.
struct TChangementEtat {
  uint32_t Numero;
  TypeCours Cours;
  TypeEtatCours Etat;
  TypeResultatPlacement& Resultat;
  uint32_t PlacePere;
  DrapeauxEtape Drapeaux;
  uint32_t Duree;
  TypeGenrePeriode Periode;
  uint32_t Place;
  bool Extrait;
  TypeDomaine Semaines;
  bool Fils, AppelFils, Placer;
  // The level holding the split of an automatic placement until room is made after it, so that a
  // placement given up there puts the course back as it was (nothing without a transactional base).
  std::optional<TTransactionGardee> Fractionnement;
};

// Before the change: the weeks cut to those the course can hold, the values of the other courses made
// stale, room made in manual mode and the course split along its weeks (the room put back when the split
// is refused; in automatic mode the split left open in the change's level, room being made after it);
// false when there is nothing to change or the change is given up.
bool PreparerChangement(TBaseXiZYV& ABase, TChangementEtat& AChangement) {
  TChangementEtat& x = AChangement;
  const TypeCours& c = x.Cours;
  const uint32_t nonPlace = NonPlace(ABase);
  const TypeEtatCours etatActuel = ABase.FCours->EtatCours(x.Numero);
  const bool placeAvant = !x.Placer && (EstPlace(etatActuel) || (x.Fils && x.Place >= nonPlace));
  TypeDomaine domaineFractionnement;
  // Opened when room is made before the split, so that a placement given up afterwards (a refused
  // split, room that could not all be made) puts the removed courses back; nothing without a
  // transactional base, where nothing could undo a removal.
  std::optional<TTransactionGardee> transaction;
  if (!x.Placer && !EstPlace(etatActuel) && c.Parente == TypeParenteCours::CoursSimple) {
    if (x.Etat == etatActuel && c.Duree == x.Duree && c.Periode == x.Periode) return false;
    domaineFractionnement = x.Semaines;
  } else {
    domaineFractionnement = x.Semaines * c.DomainePotentiel;
    x.Semaines = x.Semaines * (placeAvant ? c.DomaineCours : c.DomainePotentiel);
    if (x.Semaines.EstVide() && !(placeAvant && c.DomaineCours.EstVide() &&
                                  (c.DomainePotentiel * DomaineDeFrequence(ABase, c.Periode)).EstVide()))
      return false;
    if (TValeursPlaces* valeurs =
            static_cast<TValeursPlaces*>(EtatMoteur(ABase).Objet(TypeObjetMoteur::ValeursPlacesCourantes)))
      valeurs->InvaliderSaufCours(x.AppelFils ? c.NumeroCoursPere : x.Numero);
    if (x.Placer && !x.Drapeaux.Contient(D::deModeAutomatique) && !x.Fils) {
      // Manual mode makes room before the split; a placement given up puts the room back.
      transaction.emplace(ABase, false);
      if (!FairePlace(ABase, OperationsPlacementCours(ABase), x.Numero, x.Place, x.Duree, x.Resultat, x.Drapeaux,
                      x.Semaines, x.Periode)) {
        transaction->Annuler();
        return false;
      }
    }
  }
  if (!x.Fils) {
    IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
    if (!service) {
      x.Resultat.Refus.Inclure(TypeCodeRefus::CODE_REFUS_ANORMAL);
      if (transaction) transaction->Annuler();
      return false;
    }
    // Automatic mode makes room after the split: the split waits in a level of its own for it.
    if (x.Placer && x.Drapeaux.Contient(D::deModeAutomatique) && !transaction) x.Fractionnement.emplace(ABase, false);
    uint32_t cree = 0;
    x.Resultat.Refus =
        service->Fractionner(x.Numero, PeriodesEntieres(ABase, domaineFractionnement, c.NumeroCalendrier), cree);
    if (!x.Resultat.Refus.EstVide()) {
      if (transaction) transaction->Annuler();
      if (x.Fractionnement) x.Fractionnement->Annuler();
      return false;
    }
    x.Cours = LireCours(ABase, x.Numero);
  }
  if (transaction) transaction->Valider();
  return true;
}

// The change written, the course's compactions locked meanwhile: room made in automatic mode, a placed
// course first taken off the weeks, the volatile children rearranged, the new state, the half-board
// filling loaded and stored and the resource marks sent by the outermost call, the absences cancelled.
void EcrireChangement(TOperation& AOperation, TChangementEtat& AChangement) {
  TBaseXiZYV& base = AOperation.Base;
  TChangementEtat& x = AChangement;
  NotifierChangementEdt();
  IPtr<IServiceCours> serviceCours = base.GetService<IServiceCours>();
  if (serviceCours) serviceCours->VerrouillerTousCompactages();
  const bool exterieur = AOperation.Profondeur == 0;
  ++AOperation.Profondeur;
  AvecFin(
      [&] {
        const bool demiPension = exterieur && RemplissageDemiPensionMaintenu(base);
        if (demiPension) ChargerRemplissageDemiPension(base);
        if (x.Placer) {
          if (x.Drapeaux.Contient(D::deModeAutomatique) && !x.AppelFils) {
            // The room made and the split before it given up together.
            TTransactionGardee transactionAuto{base, false};
            if (!FairePlace(base, OperationsPlacementCours(base), x.Numero, x.Place, x.Duree, x.Resultat, x.Drapeaux,
                            x.Semaines, x.Periode)) {
              transactionAuto.Annuler();
              if (x.Fractionnement) x.Fractionnement->Annuler();
              return;
            }
            transactionAuto.Valider();
            if (x.Fractionnement) x.Fractionnement->Valider();
          }
          // A placed course is first taken off the weeks concerned (nothing to take off when it
          // holds none of them).
          const TypeDomaine aDeposer = x.Semaines * LireCours(base, x.Numero).DomaineCours;
          if (EstPlace(base.FCours->EtatCours(x.Numero)) && !aDeposer.EstVide())
            AppliquerEtatCours(AOperation, x.Numero, TypeEtatCours::APoser, x.Resultat, x.PlacePere, x.Drapeaux,
                               x.Duree, aDeposer, x.Periode, NonPlace(base), x.Extrait);
          const TypeCours actuel = LireCours(base, x.Numero);
          if (x.Drapeaux.Contient(D::deReorganiserFils) && actuel.Parente == TypeParenteCours::CoursPere &&
              actuel.CoursFilsVolatiles)
            ReorganiserFilsVolatiles(base, x.Numero, x.Periode, x.Place, x.Semaines);
        }
        AppliquerEtatCours(AOperation, x.Numero, x.Etat, x.Resultat, x.PlacePere, x.Drapeaux, x.Duree, x.Semaines,
                           x.Periode, x.Place, x.Extrait);
        if (demiPension) StockerRemplissageDemiPension(base);
        AOperation.Marquer(x.Numero, x.Semaines);
        if (exterieur) {
          // One mark a course, its weeks united, once the whole change is written.
          const auto marques = std::exchange(AOperation.Marques, {});
          for (const auto& [cours, domaine] : marques) MarquerModificationsRessourcesDeCours(base, cours, domaine);
        }
        if (x.Placer && x.Cours.Parente != TypeParenteCours::CoursPere && !x.Drapeaux.Contient(D::deModeAutomatique))
          AnnulerCoursSurAbsencesRessources(base, x.Numero, base.FCours->PlaceVraieEtDuree(x.Numero));
      },
      [&] {
        --AOperation.Profondeur;
        if (!serviceCours) return;
        if (x.Fils)
          serviceCours->DeverrouillerTousCompactages();
        else
          serviceCours->DeverrouillerCompactage({x.Cours.NumeroCoursPere});
      });
}

void ChangerEtat(TOperation& AOperation, uint32_t ANumeroCours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                 uint32_t APlacePere, DrapeauxEtape ADrapeaux, uint32_t ADuree, const TypeDomaine& ADomaine,
                 TypeGenrePeriode APeriode, uint32_t APlace, bool AExtrait) {
  TBaseXiZYV& base = AOperation.Base;
  TChangementEtat x{ANumeroCours,
                    LireCours(base, ANumeroCours),
                    AEtat,
                    AResultat,
                    APlacePere,
                    ADrapeaux,
                    ADuree,
                    APeriode,
                    APlace,
                    AExtrait,
                    ADomaine,
                    false,
                    false,
                    false,
                    {}};
  const TypeCours& c = x.Cours;
  if (x.Duree == 0) x.Duree = c.Duree;
  x.Fils = c.Parente == TypeParenteCours::CoursFils;
  x.AppelFils = ADrapeaux.Contient(D::deAppelFils);
  x.Placer = EstPlace(AEtat);
  // Every way out from here brings the cancellations made to make room up to date on the working weeks
  // as they then are.
  AvecFin(
      [&] {
        if (x.AppelFils) {
          x.Extrait = c.EstExtrait;
          x.Place = c.Place;
          if (x.Periode != c.Periode) {
            if (x.Periode == P::SemaineQ && c.Periode == P::SemaineAB)
              x.Periode = P::SemaineA;
            else if (x.Periode == P::SemaineAB || x.Periode == P::SemaineQ)
              x.Periode = c.Periode;
          }
        }
        x.Semaines = SemainesConcernees(base, c, x.Semaines, x.Periode);
        if (!PreparerChangement(base, x)) return;
        EcrireChangement(AOperation, x);
      },
      [&] { MettreAJourAnnulations(base, x.Semaines); });
}

}  // namespace

TOperationsPlacement OperationsPlacementCours(TBaseXiZYV& ABase) {
  TOperationsPlacement operations;
  operations.ReorganiserFilsVolatiles = [&ABase](uint32_t APere, TypeGenrePeriode APeriode, uint32_t APlace,
                                                 const TypeDomaine& ADomaine) {
    ReorganiserFilsVolatiles(ABase, APere, APeriode, APlace, ADomaine);
  };
  operations.DeposerFils = [&ABase](uint32_t AFils, const TypeDomaine& ADomaine, uint32_t APlace,
                                    TypeGenrePeriode APeriode, bool AExtrait) {
    TypeResultatPlacement resultat;
    ChangerEtatCours(ABase, AFils, TypeEtatCours::APoser, resultat, NonPlace(ABase), {}, 0, ADomaine, APeriode, APlace,
                     AExtrait);
    return resultat.Refus;
  };
  return operations;
}

void ChangerEtatCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeEtatCours AEtat, TypeResultatPlacement& AResultat,
                      uint32_t APlacePere, DrapeauxEtape ADrapeaux, uint32_t ADuree, const TypeDomaine& ADomaine,
                      TypeGenrePeriode APeriode, uint32_t APlace, bool AExtrait) {
  TOperation operation{ABase, {}, 0};
  ChangerEtat(operation, ANumeroCours, AEtat, AResultat, APlacePere, ADrapeaux, ADuree, ADomaine, APeriode, APlace,
              AExtrait);
}

void PlacerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t APlace, TypeResultatPlacement& AResultat,
                 TypeOptionsPlacementCours AOptions, uint32_t ADuree, const TypeDomaine& ADomaine,
                 TypeGenrePeriode APeriode) {
  using O = TypeOptionPlacementCours;
  ViderResultatPlacement(AResultat);
  const TypeEtatCours actuel = ABase.FCours->EtatCours(ANumeroCours);
  TypeEtatCours cible = actuel;
  if (APlace < NonPlace(ABase))
    cible = AOptions.Contient(O::cConserverVerrou) && EstPlace(actuel) ? actuel : TypeEtatCours::Pose;
  const bool extrait = AOptions.Contient(O::cExtraireCoursPlace) || LireCours(ABase, ANumeroCours).EstExtrait;
  const bool automatique = !AOptions.Contient(O::cAutoriserFairePlaceVerrouilles);
  DrapeauxEtape drapeaux;
  if (automatique) drapeaux.Inclure(D::deModeAutomatique);
  if (AOptions.Contient(O::cReorganiserSiFilsVolatiles)) drapeaux.Inclure(D::deReorganiserFils);
  if (AOptions.Contient(O::cConserverTousAmenagements)) drapeaux.Inclure(D::deConserverAmenagements);
  if (AOptions.Contient(O::cConserverAnnulationsPlace)) drapeaux.Inclure(D::deConserverAnnulations);
  TModeAutomatiqueGarde mode{ABase, automatique};
  ViderResultatPlacement(AResultat);
  ChangerEtatCours(ABase, ANumeroCours, cible, AResultat, NonPlace(ABase), drapeaux, ADuree, ADomaine, APeriode, APlace,
                   extrait);
}

void PoserCoursFils(TBaseXiZYV& ABase, uint32_t ANumeroFils, uint32_t APlaceRelative, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaine, uint32_t ADuree,
                    TypeGenrePeriode APeriode) {
  using O = TypeOptionPlacementCours;
  ViderResultatPlacement(AResultat);
  const TypeEtatCours cible = ABase.FCours->EtatCours(ANumeroFils);
  const TypeCours fils = LireCours(ABase, ANumeroFils);
  const bool extrait = AOptions.Contient(O::cExtraireCoursPlace) || fils.EstExtrait;
  const bool automatique = !AOptions.Contient(O::cAutoriserFairePlaceVerrouilles);
  DrapeauxEtape drapeaux;
  if (automatique) drapeaux.Inclure(D::deModeAutomatique);
  if (fils.AlternanceAutomatique) drapeaux.Inclure(D::deAlternanceFils);
  TModeAutomatiqueGarde mode{ABase, automatique};
  ViderResultatPlacement(AResultat);
  ChangerEtatCours(ABase, ANumeroFils, cible, AResultat, NonPlace(ABase), drapeaux, ADuree, ADomaine, APeriode,
                   APlaceRelative, extrait);
}

void DeposerCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeRefus& ARefus,
                  bool AConserverAnnulations, bool ASubstitutsGarantisViables, bool AExtraire) {
  DrapeauxEtape drapeaux;
  if (ASubstitutsGarantisViables) drapeaux.Inclure(D::deConserverAmenagements);
  if (AConserverAnnulations) drapeaux.Inclure(D::deConserverAnnulations);
  const TypeCours c = LireCours(ABase, ANumeroCours);
  TypeResultatPlacement resultat;
  ChangerEtatCours(ABase, ANumeroCours, TypeEtatCours::APoser, resultat, NonPlace(ABase), drapeaux, 0, ADomaine,
                   c.Periode, NonPlace(ABase), AExtraire || c.EstExtrait);
  ARefus = resultat.Refus;
}

void ReorganiserFilsVolatiles(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenrePeriode APeriode, uint32_t APlace,
                              const TypeDomaine& ADomaine) {
  TSauvegardeCourants sauvegarde{ABase.FCours};
  TypeCours c;
  if (!ABase.FCours->TryGet(ANumeroCours, c) || c.Parente != TypeParenteCours::CoursPere) return;
  ABase.FCours->AccederParNumero(ANumeroCours);
  TypeResultatEvaluationCours evaluation;
  EvaluerCoursMeilleurePlace(ABase, ANumeroCours, ADomaine, evaluation);
  // Only an arrangement the evaluation of this father recorded is applied.
  if (EtatCousinage(ABase).MeilleuresDispositions.NumeroPere != ANumeroCours) return;
  TypeDispositionPere disposition;
  MeilleureDispositionFils(ABase, APlace, APeriode == P::SemaineB ? P::SemaineB : P::SemaineA, disposition);
  if (!disposition.empty()) PoserFilsSelonDisposition(ABase, ANumeroCours, disposition);
}

}  // namespace nv
