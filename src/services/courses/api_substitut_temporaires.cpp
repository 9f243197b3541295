// The substitute-course interface: temporary substitutes, the relations they carry, the substitutes
// written from them, the comparisons of substitutes and the relays to the direct substitute service; see
// api_substitut.h.
#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "core/garde_echec.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/placement/analyseur_superposition.h"
#include "engine/placement/cours_locaux.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/api_substitut.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;

}  // namespace

TBlocageApi::TBlocageApi(TBaseXiZYV& ABase) : FBase(ABase) { FBase.Publisher().BloquerApi(); }
TBlocageApi::~TBlocageApi() { FBase.Publisher().DebloquerApi(); }

std::set<uint32_t> SubstitutsDesRemplacants(TMultiAssociationCardinalCardinal& ASubstitutsParRemplacant) {
  std::set<uint32_t> substituts;
  for (int32_t i = 0; i < ASubstitutsParRemplacant.NombreCles(); ++i) {
    const uint32_t prof = ASubstitutsParRemplacant.NiemeCle(i);
    uint32_t substitut = 0;
    for (bool encore = ASubstitutsParRemplacant.PremiereValeurPourCle(prof, substitut); encore;
         encore = ASubstitutsParRemplacant.ValeurSuivantePourCle(prof, substitut))
      substituts.insert(substitut);
  }
  return substituts;
}

// --- relations ---------------------------------------------------------------------------------------------

void TAPISubstitut::TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                                      const TypeDomaine& ADomaineDepart,
                                                      const TypeDomaine& ADomaineCible,
                                                      const TypeEnsemblesRessources* ASauf, bool ACibleEstLocalTmp) {
  TBaseXiZYV& b = *FBaseXiZYV;
  std::vector<TypeRelationCoursRessource> copies;
  b.FRelationCoursRessource->ParcourirRelationsDuCours(
      ANoSource, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        if (!(ARelation.DomaineRelation * ADomaineDepart).EstVide() &&
            !(ASauf && (*ASauf)[ARelation.GenreRessource].Contains(ARelation.NumeroRessource)))
          copies.push_back(ARelation);
        return false;
      });
  const uint32_t alternance = AlternanceDeRangUn(b);
  for (TypeRelationCoursRessource& copie : copies) {
    copie.Ident = 0;
    copie.NumeroCours = ANoCible;
    copie.DomaineRelation = ADomaineCible;
    copie.NumeroAlternance = alternance;
    if (ACibleEstLocalTmp)
      CreerRelationLocale(b, copie);
    else
      DoCreerRelationCoursRessource(copie);
  }
}

void TAPISubstitut::TransfererRelationsVersDomainePotentielCible(uint32_t ANoSource, uint32_t ANoCible,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeEnsemblesRessources* ASauf,
                                                                 bool ACibleEstLocalTmp) {
  TransfererRelationsCoursRessource(ANoSource, ANoCible, ADomaine, FBaseXiZYV->FCours->Get(ANoCible).DomainePotentiel,
                                    ASauf, ACibleEstLocalTmp);
}

void TAPISubstitut::AffecterEtiquettesSemaines(uint32_t ACours, const TypeDomaine& ADomaine,
                                               const MappingCardinalCardinal& AMap) {
  TCardinalDynArray semaines, etiquettes;
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ADomaine.Contient(w) && AMap.CleEstPresente(static_cast<uint32_t>(w))) {
      semaines.push_back(static_cast<uint32_t>(w));
      etiquettes.push_back(AMap.GetValeur(static_cast<uint32_t>(w)));
    }
  if (semaines.empty()) return;
  try {
    ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies())
        ->AffecterEtiquettesSemainesSurCours(ACours, ADomaine, semaines, etiquettes);
  } catch (const std::exception&) {
    // Labels that cannot be given back are lost; the substitute stands.
  }
}

// --- temporary substitutes ------------------------------------------------------------------------------

uint32_t TAPISubstitut::CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele,
                                          TypeDomaine ADomainePotentiel, uint32_t ADuree) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours modele{};
  if (ACoursModele != 0) {
    modele = b.FCours->Get(ACoursModele);
    if (modele.Parente == TypeParenteCours::CoursPere) return 0;
  }
  TypeCours tmp{};
  b.FCours->InitialiserArticle(tmp);
  tmp.StatutCours = ACoursModele != 0 && modele.StatutCours != S::EnseignementNormal ? modele.StatutCours
                                                                                     : S::EnseignementRemplacement;
  tmp.Parente = TypeParenteCours::CoursSimple;
  tmp.Duree = ADuree;
  tmp.Place = PlacesParSemaine();
  tmp.Etat = TypeEtatCours::APoser;
  tmp.DomaineCours = TypeDomaine::DomaineVide();
  tmp.DomainePotentiel = ADomainePotentiel;
  tmp.Periode = TypeGenrePeriode::SemaineAB;
  tmp.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2};
  // A substitute takes the alternance of rank one, as the direct writer gives its own substitutes.
  tmp.NumeroAlternance = AlternanceDeRangUn(b);
  if (ACoursModele != 0) {
    tmp.NumeroMatiere = modele.NumeroMatiere;
    tmp.NumeroSite = modele.NumeroSite;
    tmp.NumeroPonderation = modele.NumeroPonderation;
  }
  const uint32_t numero = CreerCoursLocal(b, tmp);
  if (numero == 0) return 0;
  auto destruction = EnCasDEchec([&] { DetruireCoursLocal(b, numero); });
  if (ACoursModele != 0 && !ADomaineModele.EstVide())
    TransfererRelationsCoursRessource(ACoursModele, numero, ADomaineModele, ADomainePotentiel, nullptr, true);
  FSubstitutTmpCourant = numero;
  return numero;
}

void TAPISubstitut::LibererSubstitutTmp(uint32_t ASubstitut) {
  TypeCours cours;
  if (!FBaseXiZYV->FCours->TryGet(ASubstitut, cours) || !EstIdentLocal(cours.Ident)) return;
  DetruireCoursLocal(*FBaseXiZYV, ASubstitut);
  if (FSubstitutTmpCourant == ASubstitut) FSubstitutTmpCourant = 0;
}

bool TAPISubstitut::LeSubstitutTmpCourantEstPlacable(uint32_t APlace, uint32_t ACoursGenantAccepte,
                                                     TypeDomaine ADomaineOuCoursGenantAccepte) {
  try {
    const TypeCours tmp = FBaseXiZYV->FCours->Get(FSubstitutTmpCourant);
    FairePlaceSubstitutCourant(FSubstitutTmpCourant, tmp.DomainePotentiel, APlace, tmp.Duree, false,
                               ACoursGenantAccepte, ADomaineOuCoursGenantAccepte, false);
    if (!ADomaineOuCoursGenantAccepte.EstVide()) MettreAJourAnnulationsPourFairePlace(ADomaineOuCoursGenantAccepte);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

uint32_t TAPISubstitut::PoserSubstitutTmpCourant(uint32_t& ACoursRef, TypeDomaine ADomaineRemplace, uint32_t APlace,
                                                 bool AForcer) {
  return PoserSubstitutTmpCourant(FSubstitutTmpCourant, ACoursRef, ADomaineRemplace, APlace, AForcer);
}

uint32_t TAPISubstitut::PoserSubstitutTmpCourant(uint32_t ATmp, uint32_t& ACoursRef,
                                                 const TypeDomaine& ADomaineRemplace, uint32_t APlace, bool AForcer) {
  TBaseXiZYV& b = *FBaseXiZYV;
  uint32_t normal = 0;
  TypeDomaine substitue = ADomaineRemplace;
  if (ACoursRef != 0) {
    const TypeCours reference = b.FCours->Get(ACoursRef);
    if (reference.StatutCours == S::EnseignementNormal) {
      normal = ACoursRef;
    } else if (EstStatutSubstitut(reference.StatutCours)) {
      normal = b.FRelationCoursSubstitut->NumeroCoursRemplace(ACoursRef);
      if (normal != 0) {
        const TypeDomaine relation = b.FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(ACoursRef);
        substitue = relation * ADomaineRemplace;
        if (substitue.EstVide()) substitue = relation;
      } else {
        substitue = TypeDomaine::DomaineVide();
      }
    }
  }
  TVerrouMajAnnulations verrou(*this);
  const TypeCours tmp = b.FCours->Get(ATmp);
  FairePlaceSubstitutCourant(ATmp, tmp.DomainePotentiel, APlace, tmp.Duree, AForcer, ACoursRef, ADomaineRemplace,
                             false);
  if (ACoursRef != 0 && !b.FCours->Existe(ACoursRef)) ACoursRef = 0;
  TypeCours enregistrement = b.FCours->Get(ATmp);
  enregistrement.Ident = 0;
  enregistrement.IdentifiantCours = 0;
  enregistrement.NumeroCoursPere = 0;
  enregistrement.Place = APlace;
  enregistrement.Etat = TypeEtatCours::Pose;
  enregistrement.DomaineCours = enregistrement.DomainePotentiel;
  uint32_t numero = 0;
  try {
    ServiceDeListe<IServiceCoursDirect>(ListeProxies())->CreerCoursSurModele(enregistrement, numero);
  } catch (const std::exception&) {
    numero = 0;
  }
  if (numero == 0) return 0;
  TransfererRelationsVersDomainePotentielCible(ATmp, numero, TypeDomaine::DomainePlein(), nullptr, false);
  if (normal != 0) {
    uint32_t relation = 0;
    ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies())->Creer(normal, numero, substitue, relation);
  }
  Direct()->CompacterSubstitut(numero);
  MettreAJourAnnulationsPourFairePlace(ADomaineRemplace);
  if (normal != 0)
    NotifierAnnulationCours(
        normal, substitue - b.FRequetesSubstituts->DomaineAnnulationCoursNumero(normal, ToutesCausesAnnulation));
  if (b.FCours->Existe(numero)) NotifierApresModifSubstitut(numero, b.FCours->Get(numero).DomaineCours);
  return numero;
}

void TAPISubstitut::FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine,
                                        uint32_t APlace, uint32_t ADuree, uint32_t ACoursGenantNormal, bool AForcer) {
  if (ADomaine.EstVide()) return;
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t tmp = CreerSubstitutTmp(0, TypeDomaine::DomaineVide(), ADomaine, ADuree);
  TCoursLocalGarde garde(b, tmp);
  const uint32_t relation = CreerRelationCoursRessource(b, tmp, AGenre, ARessource, ADomaine);
  if (AGenre == G::Groupe) CompleterComposantesGroupeLocal(b, relation);
  FairePlaceSubstitutCourant(tmp, ADomaine, APlace, ADuree, AForcer, ACoursGenantNormal, ADomaine, true);
}

void TAPISubstitut::RemplirRessourcesOccupeesParCoursGenantsdeACousinNormal(
    const TypeDomaine& ADomaineAnnule, const TypeDomaine& ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
    uint32_t ACousinGenantNormal, TypeEnsemblesRessources& ARessourcesOccupees) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t tmp = CreerSubstitutTmp(ACousinGenantNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
  TCoursLocalGarde garde(b, tmp);
  if (tmp == 0) return;
  const TypePlaceEtDuree zone =
      TypePlaceEtDuree::Create(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaineSubstitue);
  TypeEnsembleStatut statuts;
  for (S s : {S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule, S::EnseignementPermanence})
    statuts.Inclure(s);
  TAnalyseurSuperposition analyseur(b, statuts);
  analyseur.ChercherGenants(tmp, zone, TypeObstaclesSuperposition{});
  for (uint32_t genant : analyseur.GetListeGenantsSimples()) {
    if (genant == ACousinGenantNormal) continue;
    TypeEnsemblesRessources ressources;
    b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(genant, ADomaineSubstitue, ressources);
    for (size_t g = 0; g < NombreGenresRessource; ++g) ARessourcesOccupees.Ensembles[g].Union(ressources.Ensembles[g]);
  }
  TAssociationCardinalDomaine absences;
  if (CoursTouchesParAbsences(b, tmp, zone, &absences))
    for (const TypeNumeroEtDomaine& absence : absences.GetListe()) {
      TypeEnsemblesRessources concernees;
      RessourcesConcerneesParAbsence(absence.Numero, concernees);
      for (size_t g = 0; g < NombreGenresRessource; ++g)
        ARessourcesOccupees.Ensembles[g].Union(concernees.Ensembles[g]);
    }
}

// --- comparisons ------------------------------------------------------------------------------------------

namespace {

// Every relation of the course (only those meeting ADomaine when given): the resources per genre with
// their repeats, and the couples (teacher, the relation's subject).
struct TRessourcesEtMatieres {
  std::vector<uint32_t> Ressources[NombreGenresRessource];
  std::vector<std::pair<uint32_t, uint32_t>> MatieresParProf;
  bool operator==(const TRessourcesEtMatieres&) const = default;
};

TRessourcesEtMatieres RessourcesEtMatieresDuCours(TBaseXiZYV& ABase, uint32_t ACours, const TypeDomaine* ADomaine) {
  TRessourcesEtMatieres r;
  ABase.FRelationCoursRessource->ParcourirRelationsDuCours(
      ACours, G::Professeur, 0, 1, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
        if (ADomaine && (ARelation.DomaineRelation * *ADomaine).EstVide()) return false;
        r.Ressources[static_cast<size_t>(ARelation.GenreRessource)].push_back(ARelation.NumeroRessource);
        if (ARelation.GenreRessource == G::Professeur)
          r.MatieresParProf.emplace_back(ARelation.NumeroRessource, ARelation.NumeroMatiere);
        return false;
      });
  for (auto& liste : r.Ressources) std::sort(liste.begin(), liste.end());
  std::sort(r.MatieresParProf.begin(), r.MatieresParProf.end());
  return r;
}

}  // namespace

bool TAPISubstitut::SubstitutCourantCompatibleAvecCours(uint32_t ARef, uint32_t ANoCours, uint32_t APlaceImposee,
                                                        uint32_t ADureeImposee) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeCours reference = b.FCours->Get(ARef);
  const TypeCours cours = b.FCours->Get(ANoCours);
  const uint32_t place = ADureeImposee == 0 ? b.FCours->PlaceVraie(reference) : APlaceImposee;
  const uint32_t duree = ADureeImposee == 0 ? reference.Duree : ADureeImposee;
  if (cours.NumeroMatiere != reference.NumeroMatiere || b.FCours->PlaceVraie(cours) != place || cours.Duree != duree ||
      cours.StatutCours != reference.StatutCours || !SubstitutNumeroPasChangeDeSemaine(ANoCours) ||
      cours.NumeroPonderation != reference.NumeroPonderation)
    return false;
  const TypeDomaine semainesRef = EstIdentLocal(reference.Ident) ? reference.DomainePotentiel : reference.DomaineCours;
  const bool filtre = !EstStatutSubstitut(reference.StatutCours);
  return RessourcesEtMatieresDuCours(b, ANoCours, filtre ? &semainesRef : nullptr) ==
         RessourcesEtMatieresDuCours(b, ARef, filtre ? &semainesRef : nullptr);
}

// --- relays to the direct substitute service ---------------------------------------------------------------

uint32_t TAPISubstitut::CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                            TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                            bool AForcer, bool APourPermanence, bool AEnleverRessourcesGenantes) {
  uint32_t cree = 0;
  Direct()->CreerSubstitutPlace(ACoursNormal, ADomaineAnnule, ADomaineSubstitue, APlace, ADuree, AForcer, cree,
                                APourPermanence, AEnleverRessourcesGenantes);
  TypeCours cours;
  if (!ADomaineAnnule.EstVide() && FBaseXiZYV->FCours->TryGet(ACoursNormal, cours) &&
      cours.StatutCours == S::EnseignementNormal)
    NotifierAnnulationCours(ACoursNormal, ADomaineAnnule);
  NotifierApresModifSubstitut(cree, ADomaineSubstitue);
  return cree;
}

void TAPISubstitut::TrouerSubstitut(uint32_t ASubstitut, const TypePlaceEtDuree& AZone) {
  Direct()->TrouerSubstitut(ASubstitut, AZone);
}

void TAPISubstitut::PoserSubstitutNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDepart, TypeDomaine ADomaineCible,
                                         uint32_t APlace, uint32_t ADuree, bool AForcer) {
  uint32_t resultat = 0;
  Direct()->PoserSubstitut(ANumeroCours, ADomaineDepart, ADomaineCible, APlace, ADuree, AForcer, resultat);
  if (resultat == 0) throw EErreurPoseSubstitut(MsgImpossiblePoserSubstitut);
  const TypeDomaine semaines = ADomaineDepart + ADomaineCible;
  if (!semaines.EstVide()) NotifierApresModifSubstitut(resultat, semaines);
}

void TAPISubstitut::TraiterDeplacementCoursNumero(uint32_t ANumeroCours, uint32_t& ANumeroSubstitut,
                                                  TypeDomaine ADomaineDepart, TypeDomaine ADomaineArrivee,
                                                  uint32_t APlace, uint32_t ADuree, bool AForcer) {
  ANumeroSubstitut = 0;
  const TypeCours cours = FBaseXiZYV->FCours->Get(ANumeroCours);
  if (cours.StatutCours == S::EnseignementNormal) {
    ANumeroSubstitut =
        CreerSubstitutPlace(ANumeroCours, ADomaineDepart, ADomaineArrivee, APlace, ADuree, AForcer, false, false);
  } else if (EstStatutSubstitut(cours.StatutCours)) {
    PoserSubstitutNumero(ANumeroCours, ADomaineDepart, ADomaineArrivee, APlace, ADuree, AForcer);
    ANumeroSubstitut = ANumeroCours;
  }
}

uint32_t TAPISubstitut::MettreEnPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree) {
  try {
    const bool substitut = EstStatutSubstitut(FBaseXiZYV->FCours->Get(ACours).StatutCours);
    return CreerSubstitutPlace(ACours, ADomaine, ADomaine, APlace, ADuree, substitut, true, false);
  } catch (const std::exception&) {
    return 0;
  }
}

void TAPISubstitut::EnleverPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) {
  Direct()->PermanenceSubstitut(ASubstitut, ADomaine, false);
  if (FBaseXiZYV->FCours->Existe(ASubstitut))
    NotifierApresModifSubstitut(ASubstitut, FBaseXiZYV->FCours->Get(ASubstitut).DomaineCours);
}

void TAPISubstitut::MettreSubstitutEnPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) {
  Direct()->PermanenceSubstitut(ASubstitut, ADomaine, true);
  if (FBaseXiZYV->FCours->Existe(ASubstitut))
    NotifierApresModifSubstitut(ASubstitut, FBaseXiZYV->FCours->Get(ASubstitut).DomaineCours);
}

void TAPISubstitut::ModifierPonderationDeSusbstitutNumero(uint32_t ASubstitut, uint32_t APonderation,
                                                          TypeDomaine ADomaine) {
  Direct()->ModifierPonderationSubstitut(ASubstitut, APonderation, ADomaine);
  NotifierApresModifSubstitut(ASubstitut, ADomaine);
}

uint32_t TAPISubstitut::ModifierMatiereCoursNumero(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                                                   TypeDomaine ADomaine) {
  uint32_t resultat = 0;
  Direct()->ModifierMatiereSubstitut(ACoursModele, AMatiere, APourProf, ADomaine, resultat);
  if (resultat != 0) NotifierApresModifSubstitut(resultat, ADomaine);
  return resultat;
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairement(const TCardinalDynArray& AListeCours,
                                                            const TCardinalDynArray& ACoursAAnnuler,
                                                            TypeDomaine ADomaineRemplace,
                                                            TypeDomaine ADomaineRemplacant, int32_t ADeltaPlace,
                                                            bool AForcer) {
  TBlocageApi blocage(*FBaseXiZYV);
  TVerrouMajAnnulations verrou(*this);
  return Direct()->DeplacerCoursSolidairement(AListeCours, ACoursAAnnuler, ADomaineRemplace, ADomaineRemplacant,
                                              ADeltaPlace, AForcer);
}

TCardinalDynArray TAPISubstitut::DeplacerCoursSolidairementSurJour(const TCardinalDynArray& AListeCours,
                                                                   const TCardinalDynArray& ACoursAAnnuler,
                                                                   TypeDomaine ADomaineRemplace,
                                                                   TypeDomaine ADomaineRemplacant, int32_t AJourCible,
                                                                   bool AForcer) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t parJour = std::max<uint32_t>(b.FParametresGrille->PlacesParJour(), 1);
  int64_t jour = -1;
  for (uint32_t numero : AListeCours) {
    const TypeCours cours = b.FCours->Get(numero);
    if (cours.Etat == TypeEtatCours::EnEchec || cours.Etat == TypeEtatCours::APoser) continue;
    const int64_t j = b.FCours->PlaceVraie(cours) / parJour;
    if (jour >= 0 && j != jour) throw EOperationNonApplicable(MsgCoursPasMemeJourInitial);
    jour = j;
  }
  const int32_t delta = jour < 0 ? 0 : static_cast<int32_t>((AJourCible - jour) * parJour);
  return DeplacerCoursSolidairement(AListeCours, ACoursAAnnuler, ADomaineRemplace, ADomaineRemplacant, delta, AForcer);
}

void TAPISubstitut::NotifierApresModificationCours(uint32_t ANoCours, TypeDomaine ADomaineInitial,
                                                   uint32_t ANoCoursFinal) {
  TypeCours cours;
  if (FBaseXiZYV->FCours->TryGet(ANoCours, cours)) {
    if (cours.StatutCours == S::EnseignementNormal) NotifierAnnulationCours(ANoCours, ADomaineInitial);
  } else {
    NotifierApresSupprSubstitut();
  }
  if (FBaseXiZYV->FCours->Existe(ANoCoursFinal)) NotifierApresModifSubstitut(ANoCoursFinal, ADomaineInitial);
}

uint32_t TAPISubstitut::GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const uint32_t vide = b.FMatiere->NumeroArticleVide();
  for (uint32_t r : b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ASubstitut, G::Professeur, AProf)) {
    const uint32_t matiere = b.FRelationCoursRessource->Get(r).NumeroMatiere;
    if (matiere != 0 && matiere != vide) return matiere;
  }
  return b.FCours->Get(ASubstitut).NumeroMatiere;
}

uint32_t TAPISubstitut::ModifierPlaceEtDomaineDeCoursNumero(uint32_t ACoursModele, TypeDomaine ADomaineRemplace,
                                                            TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                                            uint32_t ADuree, bool AForcer) {
  return ModifierParSubstitutTmp(ACoursModele, ADomaineRemplace, ADomaineRemplacant, APlace, ADuree, AForcer, {}, {});
}

// --- arrangements, compaction, replacing teachers ---------------------------------------------------

void TAPISubstitut::TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours, TypeDomaine ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  IPtr<IServiceAnnulationCoursDirect> direct = ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies());
  IPtr<IServiceAnnulationCours> annulations = ServiceDeListe<IServiceAnnulationCours>(ListeProxies());
  for (uint32_t numero : b.FAnnulationCours->NumerosArticlesDeCoursNumero(ADepuisCours)) {
    const TypeAnnulationCours annulation = b.FAnnulationCours->Get(numero);
    const TypeDomaine perdu = annulation.DomaineAnnulation * ADomaine;
    if (perdu.EstVide()) continue;
    direct->ModifierDomaine(numero, ADomaine.EnDomaineHebdomadaire(), TypeDomaineHebdomadaire{});
    if (annulation.GenreCauseAnnulation != TypeGenreCauseAnnulation::gcaAbsence)
      annulations->AnnulerCoursPourCause(AVersCours, annulation.GenreCauseAnnulation, annulation.NumeroCauseAnnulation,
                                         perdu);
  }
  const TypeCours cible = b.FCours->Get(AVersCours);
  if (cible.Parente == TypeParenteCours::CoursPere) {
    for (uint32_t fils : b.FCours->ListeFils(AVersCours))
      AnnulerCoursSurAbsencesRessources(b, fils, b.FCours->PlaceVraieEtDuree(fils));
  } else {
    AnnulerCoursSurAbsencesRessources(b, AVersCours, b.FCours->PlaceVraieEtDuree(AVersCours));
  }
  IPtr<IServiceRelationCoursSubstitut> relations = ServiceDeListe<IServiceRelationCoursSubstitut>(ListeProxies());
  for (uint32_t numero : b.FRelationCoursSubstitut->NumerosArticles()) {
    TypeRelationCoursSubstitut relation;
    if (!b.FRelationCoursSubstitut->TryGet(numero, relation) || relation.NumeroCoursNormal != ADepuisCours) continue;
    const TypeDomaine communes = relation.Domaine * ADomaine;
    if (communes.EstVide()) continue;
    if ((relation.Domaine - ADomaine).EstVide()) {
      relations->Supprimer(numero);
      uint32_t cree = 0;
      relations->Creer(AVersCours, relation.NumeroCoursSubstitut, communes, cree);
    } else {
      relations->ModifierDomaine(numero, ADomaine, TypeDomaine::DomaineVide());
      if (FractionnerSubstitutNumero(relation.NumeroCoursSubstitut, communes, AVersCours) == 0) break;
    }
    if (b.FCours->Existe(relation.NumeroCoursSubstitut)) Direct()->CompacterSubstitut(relation.NumeroCoursSubstitut);
  }
}
void TAPISubstitut::CompacterTousSubstituts() {
  if (CompactageSubstitutsEnCours()) return;
  TCompactageSubstitutsEnCours enCours(*this);
  TBaseXiZYV& b = *FBaseXiZYV;
  IPtr<IServiceSubstitutDirect> direct = Direct();
  for (uint32_t relation : b.FRelationCoursSubstitut->NumerosArticles()) {
    TypeRelationCoursSubstitut r;
    if (b.FRelationCoursSubstitut->TryGet(relation, r) && b.FCours->Existe(r.NumeroCoursSubstitut))
      direct->CompacterSubstitut(r.NumeroCoursSubstitut);
  }
}
void TAPISubstitut::SupprimerAmenagementsALaSemaineDeCoursNumero(uint32_t ACours, bool AConserverLesAnnulations) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TCardinalDynArray substituts = b.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(ACours);
  if (!substituts.empty())
    ServiceDeListe<IServiceCours>(ListeProxies())
        ->Supprimer(substituts,
                    TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles});
  if (AConserverLesAnnulations) return;
  TCardinalDynArray annulations = b.FAnnulationCours->NumerosArticlesDeCoursNumero(ACours);
  if (b.FCours->Get(ACours).Parente == TypeParenteCours::CoursPere)
    for (uint32_t fils : b.FCours->ListeFils(ACours))
      for (uint32_t a : b.FAnnulationCours->NumerosArticlesDeCoursNumero(fils)) annulations.push_back(a);
  if (!annulations.empty())
    ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
        ->SupprimerTableau(annulations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}
void TAPISubstitut::AjouterRemplacantsPourCours(uint32_t ACoursNormal, TypeDomaine ADomaine,
                                                TypeDeterminationRemplacement ADeterminationRemplacement,
                                                TMultiAssociationCardinalCardinal* ASubstitutsParRemplacant,
                                                TTableauIndices* AListeRemplacants, TTableauIndices* AListeMatieres) {
  using D = TypeDeterminationRemplacement;
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeEnsemblesRessources normal;
  b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ACoursNormal, ADomaine, normal);
  const bool normalAvecClasses = normal[G::Classe].Count() > 0 || normal[G::PartieDivision].Count() > 0;
  for (uint32_t numero :
       b.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(ACoursNormal, ADomaine)) {
    TypeCours substitut;
    if (!b.FCours->TryGet(numero, substitut)) continue;
    TypeEnsemblesRessources ressources;
    b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(numero, substitut.DomaineCours, ressources);
    const EnsembleCardinal& profs = ressources[G::Professeur];
    int32_t nouveaux = 0;
    for (uint32_t p : profs)
      if (!normal[G::Professeur].Contains(p)) ++nouveaux;
    const bool permanence = substitut.StatutCours == S::EnseignementPermanence;
    if (ADeterminationRemplacement == D::drRemplacantsSimplesSeulement) {
      if (substitut.Etat == TypeEtatCours::Impose) continue;
      if (!permanence && (profs.Count() != normal[G::Professeur].Count() || nouveaux != 1)) continue;
      if (permanence && profs.Count() != 0) continue;
    }
    if (normalAvecClasses && !((normal[G::Classe].Count() > 0 && ressources[G::Classe].Count() > 0) ||
                               (normal[G::PartieDivision].Count() > 0 && ressources[G::PartieDivision].Count() > 0)))
      continue;
    if (ADeterminationRemplacement == D::drRemplacantsSimplesSeulement && permanence && profs.Count() == 0 &&
        ASubstitutsParRemplacant)
      ASubstitutsParRemplacant->SetValeur(0, numero);
    const bool deplace = ADeterminationRemplacement == D::drProfsNouveauxOuDeplacesSontRemplacants &&
                         b.FRequetesSubstituts->LeSubstitutNumeroEstDeplace(numero);
    for (uint32_t p : profs) {
      if (normal[G::Professeur].Contains(p) && !deplace) continue;
      if (ASubstitutsParRemplacant) ASubstitutsParRemplacant->SetValeur(p, numero);
      if (AListeRemplacants) AListeRemplacants->AjouterUnIndice(p);
      if (AListeMatieres) AListeMatieres->AjouterUnIndice(GetMatierePourSubstitut(p, numero));
    }
  }
}
void TAPISubstitut::AjouterRemplacantsSurPlacePourCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                                        TTableauIndices* ACousinsRemplacementSimple) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TMultiAssociationCardinalCardinal simples(0, false);
  AjouterRemplacantsPourCours(ACoursInitial, ADomaine, TypeDeterminationRemplacement::drRemplacantsSimplesSeulement,
                              &simples, nullptr, nullptr);
  const TypeCours cours = b.FCours->Get(ACoursInitial);
  const uint32_t debut = b.FCours->PlaceVraie(cours);
  const uint32_t fin = debut + cours.Duree;
  const std::set<uint32_t> substituts = SubstitutsDesRemplacants(simples);
  for (uint32_t substitut : substituts) {
    const TypeCours s = b.FCours->Get(substitut);
    const uint32_t place = b.FCours->PlaceVraie(s);
    if (place >= debut && place + s.Duree <= fin && ACousinsRemplacementSimple)
      ACousinsRemplacementSimple->AjouterUnIndice(substitut);
  }
}

}  // namespace nv
