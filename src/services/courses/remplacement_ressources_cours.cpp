// The replacement of resources in a list of courses; see remplacement_ressources_cours.h.
#include "services/courses/remplacement_ressources_cours.h"

#include <algorithm>

#include "core/exceptions_serialisables.h"
#include "engine/domain/absences_ressource.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/erreurs_pose_substitut.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/service_ressource_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using C = TypeCodeRefus;
using G = TypeGenreRessource;
using O = TypeOptionModifRessource;
using P = TypeParenteCours;
using R = TypeObstacleSuperposition;

bool EstClasseOuPartie(G AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

}  // namespace

TAuxServiceRessourceCoursDirect::TAuxServiceRessourceCoursDirect(
    TServiceRessourceCoursDirect& AServiceMaster, const TCardinalDynArray& AListeCours,
    TypeGenreRessource AGenreRessource, const TCardinalDynArray& ARessourcesRemplacees,
    const TCardinalDynArray& ARessourcesRemplacantes, const TypeDomaine& ADomaine, TypeOptionsModifRessource AOptions)
    : TServiceAccesCoursDirect(AServiceMaster.ListeProxies(), AServiceMaster.NetBase(), AServiceMaster.BaseXi()),
      FServiceMaster(AServiceMaster),
      FListeCours(AListeCours),
      FGenre(AGenreRessource),
      FRemplacees(ARessourcesRemplacees),
      FRemplacantes(ARessourcesRemplacantes),
      FDomaine(ADomaine),
      FOptions(AOptions) {}

void TAuxServiceRessourceCoursDirect::Traiter(TypeRefusMultiple& AResultat) {
  AResultat = {};
  TBaseXiZYV& b = *FBaseXiZYV;
  const TXi* table = b.TableDuGenreRessource(FGenre);
  for (uint32_t r : FRemplacees) TXi::VerifierReference(table, r, false);
  for (uint32_t r : FRemplacantes) TXi::VerifierReference(table, r, false);

  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  TCompactageVerrouille verrou(*api);
  for (uint32_t numero : FListeCours)
    EnTransactionSiAccepte(
        *this, [&] { return TraiterCours(numero, AResultat); },
        [](const TypeRefus& ARefus) { return ARefus.EstVide(); });
}

TypeRefus TAuxServiceRessourceCoursDirect::TraiterCours(uint32_t ANumero, TypeRefusMultiple& AResultat) {
  TypeCours cours = LireCours(ANumero);
  const TypeDomaine traitement = DomaineTraitementDuCours(ANumero, cours);
  FractionnerAuTraitement(ANumero, cours, traitement);
  const ListeGenreRessourceEtNumero aRetirer = RessourcesARetirer(ANumero, cours);
  if (CiteIndivisibleDuPere(cours, traitement)) {
    AjouterCodeRefus(AResultat, C::CODE_REFUS_GROUPE_INDIVISIBLE);
    return TypeRefus{C::CODE_REFUS_GROUPE_INDIVISIBLE};
  }
  const std::set<uint32_t> aEnlever = RelationsAEnlever(ANumero, aRetirer);
  const TCardinalDynArray enleves(aEnlever.begin(), aEnlever.end());
  TypeRefus refus = EnleverRelations(enleves);
  if (!refus.EstVide()) {
    AjouterRefus(AResultat, refus);
    return refus;
  }
  // A child changes its teacher one for one: the first teacher left on the weeks must be the one removed.
  if (FGenre == G::Professeur && cours.Parente == P::CoursFils) {
    const TCardinalDynArray profs = FBaseXiZYV->FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(
        ANumero, G::Professeur, traitement);
    if (!profs.empty() && !aEnlever.contains(profs.front())) {
      AjouterCodeRefus(AResultat, C::CODE_REFUS_MULTIPLICITE);
      return TypeRefus{C::CODE_REFUS_MULTIPLICITE};
    }
  }
  refus = AjouterRemplacantes(ANumero, enleves, traitement);
  if (!refus.EstVide()) AjouterRefus(AResultat, refus);
  return refus;
}

void TAuxServiceRessourceCoursDirect::FractionnerAuTraitement(uint32_t ANumero, TypeCours& ACours,
                                                              const TypeDomaine& ATraitement) {
  if ((ACours.DomainePotentiel - ATraitement).EstVide() ||
      (ACours.Parente == P::CoursSimple && !ACours.CoEnseignement) ||
      AjoutFeriePurAutorise(ATraitement, ACours.Periode))
    return;
  uint32_t nouveau = 0;
  ServiceDeListe<IServiceCours>(ListeProxies())->Fractionner(ANumero, ATraitement, nouveau);
  ACours = LireCours(ANumero);
}

ListeGenreRessourceEtNumero TAuxServiceRessourceCoursDirect::RessourcesARetirer(uint32_t ANumero,
                                                                                const TypeCours& ACours) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  ListeGenreRessourceEtNumero aRetirer;
  for (uint32_t r : FRemplacees) aRetirer.Add(TypeGenreRessourceEtNumero{FGenre, r});
  // Groups added with nothing replaced take the place of their components the course holds.
  if (FGenre != G::Groupe || !FRemplacees.empty() || FOptions.Contient(O::cSansGererComposantes)) return aRetirer;
  for (uint32_t groupe : FRemplacantes) {
    ListeGenreRessourceEtNumero composantes;
    b.FRelationGroupeComposante->ListeComposantesDuGroupe(groupe, composantes);
    for (const TypeGenreRessourceEtNumero& c : composantes) {
      bool tenue = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ANumero, c.Genre, c.Numero) != 0;
      if (!tenue && ACours.Parente == P::CoursFils)
        tenue =
            b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ACours.NumeroCoursPere, c.Genre, c.Numero) != 0;
      if (tenue) aRetirer.Add(c);
    }
  }
  return aRetirer;
}

bool TAuxServiceRessourceCoursDirect::CiteIndivisibleDuPere(const TypeCours& ACours,
                                                            const TypeDomaine& ATraitement) const {
  if (!EstClasseOuPartie(FGenre) || FOptions.Contient(O::cSansGererComposantes) || ACours.Parente != P::CoursFils)
    return false;
  for (uint32_t q : RelationsIndivisiblesDuPere(ACours.NumeroCoursPere, FGenre, ATraitement)) {
    const uint32_t ressource = FBaseXiZYV->FRelationCoursRessource->Get(q).NumeroRessource;
    const auto cite = [&](const TCardinalDynArray& AListe) {
      return std::find(AListe.begin(), AListe.end(), ressource) != AListe.end();
    };
    if (cite(FRemplacees) || cite(FRemplacantes)) return true;
  }
  return false;
}

std::set<uint32_t> TAuxServiceRessourceCoursDirect::RelationsAEnlever(
    uint32_t ANumero, const ListeGenreRessourceEtNumero& ARessources) const {
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  std::set<uint32_t> aEnlever;
  for (const TypeGenreRessourceEtNumero& r : ARessources)
    for (uint32_t q : relations.NumerosArticlesDuCoursDeRessource(ANumero, r.Genre, r.Numero))
      if (relations.Get(q).DomaineRelation.Rencontre(FDomaine) && !aEnlever.contains(q)) {
        aEnlever.insert(q);
        break;
      }
  return aEnlever;
}

TypeRefus TAuxServiceRessourceCoursDirect::EnleverRelations(const TCardinalDynArray& ARelations) {
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  const TypeOptionsModifRessource options =
      ARelations.size() >= 2 ? AvecOption(FOptions, O::cModificationCollective) : FOptions;
  for (uint32_t q : ARelations) {
    if (!relations.Existe(q)) continue;
    const TypeRelationCoursRessource relation = relations.Get(q);
    TCardinalDynArray fils;
    const TypeRefus refus = FServiceMaster._SetDomaineRelationCoursRessource(q, relation.DomaineRelation - FDomaine,
                                                                             FRemplacantes, options, fils);
    if (!refus.EstVide()) return refus;
    MarquerRessourceModifiee(relation.NumeroCours);
    FFilsOuRessourcePereARemplacer.insert(fils.begin(), fils.end());
  }
  return {};
}

TypeRefus TAuxServiceRessourceCoursDirect::AjouterRemplacantes(uint32_t ANumero, const TCardinalDynArray& AEnleves,
                                                               const TypeDomaine& ATraitement) {
  for (uint32_t remplacante : FRemplacantes) {
    TypeRefus refus;
    try {
      AjouterRessourceRemplacante(ANumero, remplacante, AEnleves, ATraitement);
    } catch (const ETransmetteurRefus& e) {
      refus = e.Codes();
    } catch (...) {
      refus = TypeRefus{C::CODE_REFUS_EXCEPTION};
    }
    if (refus.EstVide()) {
      MarquerRessourceModifiee(ANumero);
      if (LireCours(ANumero).Parente != P::CoursPere) {
        try {
          FairePlace(ANumero, remplacante, ATraitement);
        } catch (const EErreurPoseSubstitutFairePlace&) {
          refus = TypeRefus{C::CODE_REFUS_FAIRE_PLACE_SUBSTITUT};
        }
      }
    }
    if (!refus.EstVide()) return refus;
  }
  return {};
}

void TAuxServiceRessourceCoursDirect::FairePlace(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ATraitement) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypePlaceEtDuree vraie = b.FCours->PlaceVraieEtDuree(ACours);
  AnnulerCoursSurAbsencesRessources(b, ACours, vraie);
  // A group takes no room of its own; an unplaced course takes none at any place.
  if (FGenre == G::Groupe || !EstPlace(LireCours(ACours).Etat)) return;
  ServiceDeListe<IServiceSubstitut>(ListeProxies())
      ->FairePlaceRessource(FGenre, ARessource, vraie.Domaine * ATraitement, vraie.Place, vraie.Duree, ACours, true);
}

TypeDomaine TAuxServiceRessourceCoursDirect::DomaineTraitementDuCours(uint32_t ANumero, const TypeCours& ACours) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeDomaine domaine = ACours.DomainePotentiel;
  if (!FOptions.Contient(O::cAussiDomaineCloture)) domaine = domaine - DomaineClotureDuCours(ANumero);
  if (!b.FRequetesDomaines) return domaine * FDomaine;
  return domaine *
         b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(FDomaine, ACours.NumeroCalendrier);
}

bool TAuxServiceRessourceCoursDirect::AjoutFeriePurAutorise(const TypeDomaine& ADomaine,
                                                            TypeGenrePeriode APeriode) const {
  if (!FOptions.Contient(O::cAutoriserAjoutFeriePur)) return false;
  const TypeFrequencePlace frequence = APeriode == TypeGenrePeriode::SemaineA   ? TypeFrequencePlace::QZ1
                                       : APeriode == TypeGenrePeriode::SemaineB ? TypeFrequencePlace::QZ2
                                                                                : TypeFrequencePlace::H;
  return !ADomaine.Rencontre(FBaseXiZYV->FParametresAnnee->DomainesFrequences()[static_cast<size_t>(frequence)]);
}

void TAuxServiceRessourceCoursDirect::MarquerRessourceModifiee(uint32_t ACours) {
  if (IPtr<IServiceModificationRessource> marques = FBaseXiZYV->GetService<IServiceModificationRessource>())
    marques->MarquerModifieeALaDateRessourcesDeCoursNumero(
        ACours,
        TypeGenresModificationRessource{TypeGenreModificationRessource::gmrEdt,
                                        TypeGenreModificationRessource::gmrEdtActualise},
        FDomaine);
}

TypeDomaine TAuxServiceRessourceCoursDirect::DomaineRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                              uint32_t ACours, const TypeDomaine& AFiltre) const {
  TXiRelationCoursRessource& relations = *FBaseXiZYV->FRelationCoursRessource;
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  for (uint32_t q : relations.NumerosArticlesDuCoursDeRessource(ACours, AGenre, ARessource))
    domaine = domaine + relations.Get(q).DomaineRelation * AFiltre;
  return domaine;
}

TCardinalDynArray TAuxServiceRessourceCoursDirect::RelationsIndivisiblesDuPere(uint32_t APere,
                                                                               TypeGenreRessource AGenre,
                                                                               const TypeDomaine& ADomaine) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TCardinalDynArray fils = b.FCours->ListeFils(APere);
  TCardinalDynArray indivisibles;
  if (fils.empty()) return indivisibles;
  for (uint32_t q : b.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(APere, AGenre, ADomaine)) {
    const uint32_t ressource = b.FRelationCoursRessource->Get(q).NumeroRessource;
    if (std::all_of(fils.begin(), fils.end(),
                    [&](uint32_t f) { return !DomaineRessource(AGenre, ressource, f, ADomaine).EstVide(); }))
      indivisibles.push_back(q);
  }
  return indivisibles;
}

bool TAuxServiceRessourceCoursDirect::CoursAUnGroupeLieAuGroupeHorsRelations(
    uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine, const TCardinalDynArray& ARelationsAIgnorer) const {
  TBaseXiZYV& b = *FBaseXiZYV;
  ListeGenreRessourceEtNumero siennes;
  b.FRelationGroupeComposante->ListeComposantesDuGroupe(AGroupe, siennes);
  for (uint32_t q : b.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(ACours, G::Groupe, ADomaine)) {
    if (std::find(ARelationsAIgnorer.begin(), ARelationsAIgnorer.end(), q) != ARelationsAIgnorer.end()) continue;
    ListeGenreRessourceEtNumero autres;
    b.FRelationGroupeComposante->ListeComposantesDuGroupe(b.FRelationCoursRessource->Get(q).NumeroRessource, autres);
    for (const TypeGenreRessourceEtNumero& a : autres)
      for (const TypeGenreRessourceEtNumero& s : siennes)
        if (EstClasseOuPartie(a.Genre) && a.Genre == s.Genre && a.Numero == s.Numero) return true;
  }
  return false;
}

}  // namespace nv
