// The replacement of resources in a list of courses: the addition of one replacing resource to a course,
// its checks, its relation and what follows it in the father, the children and a group's components; see
// remplacement_ressources_cours.h.
#include <algorithm>

#include "core/garde_echec.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/parties_de_classe.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/remplacement_ressources_cours.h"
#include "services/courses/service_ressource_cours_direct.h"

namespace nv {

namespace {

using C = TypeCodeRefus;
using G = TypeGenreRessource;
using O = TypeOptionModifRessource;
using P = TypeParenteCours;
using R = TypeObstacleSuperposition;

bool AUnCalendrier(G AGenre) { return AGenre == G::Groupe || AGenre == G::Classe || AGenre == G::PartieDivision; }

// Two periods of the week that may meet (not one in weeks A and the other in weeks B).
bool PeriodesCompatibles(TypeGenrePeriode A, TypeGenrePeriode B) {
  using Q = TypeGenrePeriode;
  return !((A == Q::SemaineA && B == Q::SemaineB) || (A == Q::SemaineB && B == Q::SemaineA));
}

}  // namespace

void TAuxServiceRessourceCoursDirect::AjouterRessourceRemplacante(uint32_t ACours, uint32_t ARessource,
                                                                  const TCardinalDynArray& ARemplacees,
                                                                  const TypeDomaine& ATraitement) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TRequetesRessource& ressources = *b.FRequetesRessource;
  if (FGenre == G::Groupe && b.FRelationGroupeComposante->EstGroupeVide(ARessource)) return;

  // The weeks it joins: those it does not hold yet, all of them for a resource of several occurrences.
  const TypeDomaine deja = DomaineRessource(FGenre, ARessource, ACours, ATraitement);
  TypeDomaine ajout = ATraitement - deja;
  if (ajout.EstVide()) {
    if (ressources.NombreOccurrences(FGenre, ARessource) < 2)
      throw ETransmetteurRefus(C::CODE_REFUS_SUPERPOSITION_MEME_COURS);
    ajout = ATraitement;
  }
  if (!(TypeDomaine::DomainePlein() - ajout).EstVide()) ajout = ajout * b.FParametresAnnee->DomaineAnneeScolaire();
  if (ajout.EstVide()) throw ETransmetteurRefus(C::CODE_REFUS_COURS_CLOTURE);

  if (AUnCalendrier(FGenre) && !FRemplacantes.empty() &&
      !CalendrierCompatibleAvecCours(FGenre, FRemplacantes.front(), ACours, true, ajout,
                                     FRemplacees.empty() ? 0 : FRemplacees.front()))
    throw ETransmetteurRefus(C::CODE_REFUS_CALENDRIER_INCOMPATIBLE);

  if (!ressources.EstUnGroupeDeRessources(FGenre, ARessource)) {
    const bool avecGroupe = !(FGenre == G::Groupe && FOptions.Contient(O::cSansGererComposantes));
    if (ressources.ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(FGenre, ARessource, ACours, ajout, avecGroupe,
                                                                      false, false, ARemplacees))
      throw ETransmetteurRefus(C::CODE_REFUS_SUPERPOSITION_MEME_COURS);
  }

  if (FGenre == G::Groupe) {
    if (FOptions.Contient(O::cSansGererComposantes)) {
      ListeGenreRessourceEtNumero composantes;
      b.FRelationGroupeComposante->ListeComposantesDuGroupe(ARessource, composantes);
      for (const TypeGenreRessourceEtNumero& c : composantes)
        if ((c.Genre == G::Classe || c.Genre == G::PartieDivision) &&
            !(ajout - DomaineRessource(c.Genre, c.Numero, ACours, ajout)).EstVide())
          throw ETransmetteurRefus(C::CODE_REFUS_OPERATION_COMPOSANTE);
    } else if (CoursAUnGroupeLieAuGroupeHorsRelations(ARessource, ACours, ajout, ARemplacees)) {
      throw ETransmetteurRefus(C::CODE_REFUS_SUPERPOSITION_MEME_COURS);
    }
  }

  const TypeCours cours = LireCours(ACours);
  const bool pereSansLaRessource = cours.Parente == P::CoursPere && deja.EstVide() && FGenre != G::Professeur;
  if (((EstPlace(cours.Etat) && !pereSansLaRessource) || cours.Parente == P::CoursFils) &&
      !AjoutFeriePurAutorise(ajout, cours.Periode))
    TesterSuperposition(ACours, cours, ARessource, ajout, ATraitement);

  // The relation: the existing one widened, or a new one.
  TypeDomaine periodes = ajout;
  if (b.FRequetesDomaines)
    periodes = b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ajout, cours.NumeroCalendrier);
  const uint32_t existante = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ACours, FGenre, ARessource);
  TypeRelationCoursRessource relation{};
  uint32_t numero = 0;
  bool cree = false;
  if (existante != 0 && (FOptions.Contient(O::cCumulerDomainesConjoints) ||
                         !b.FRelationCoursRessource->Get(existante).DomaineRelation.Rencontre(periodes))) {
    relation = b.FRelationCoursRessource->Get(existante);
    TypeDomaine union_ = relation.DomaineRelation + periodes;
    if (b.FRequetesDomaines)
      union_ = b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(union_, cours.NumeroCalendrier);
    relation.DomaineRelation = union_;
    numero = existante;
    DoModifierRelationCoursRessource(numero, relation);
  } else {
    if (existante != 0 && FOptions.Contient(O::cInterdireDomainesConjoints))
      throw ETransmetteurRefus(C::CODE_REFUS_ANORMAL);
    if (existante != 0)
      relation = b.FRelationCoursRessource->Get(existante);
    else
      b.FRelationCoursRessource->InitialiserArticle(relation);
    relation.Ident = 0;
    relation.NumeroCours = ACours;
    relation.GenreRessource = FGenre;
    relation.NumeroRessource = ARessource;
    relation.DomaineRelation = periodes;
    numero = DoCreerRelationCoursRessource(relation);
    cree = true;
    if (AUnCalendrier(FGenre)) {
      const uint32_t calendrier = ressources.NumeroCalendrier(FGenre, ARessource);
      if (calendrier != cours.NumeroCalendrier)
        ServiceDeListe<IServiceCours>(ListeProxies())->ModifierCalendrier({cours.NumeroCoursPere}, calendrier);
    }
  }
  relation = b.FRelationCoursRessource->Get(numero);
  if (const C code = FinaliserAjout(cree, numero, relation); code != C::CODE_REFUS_OK) throw ETransmetteurRefus(code);
}

void TAuxServiceRessourceCoursDirect::TesterSuperposition(uint32_t ANumero, const TypeCours& ACours,
                                                          uint32_t ARessource, const TypeDomaine& ADomaine,
                                                          const TypeDomaine& ATraitement) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  // Tried on a simple course of the resource alone, written in a simulation given back whatever happens.
  IPtr<ITransactionBase> simulation = CreerTransactionSimulation();
  TypeRefus refus;
  {
    auto annulation = EnCasDEchec([&] { simulation->Rollback(); });
    TypeEnsembleStatut normaux;
    normaux.Inclure(TypeStatutCours::EnseignementNormal);
    TAnalyseurSuperposition analyseur(b, normaux);
    analyseur.SetCousinAIgnorer(ANumero);
    const uint32_t essai =
        api->CreerCoursSimple(ACours.Periode, ADomaine, ACours.Duree, ACours.NumeroMatiere, FGenre, {ARessource}, 0);
    if (essai == 0) refus = TypeRefus{C::CODE_REFUS_DOMAINE_INVALIDE};
    if (refus.EstVide() && ACours.Parente == P::CoursPere && !FRemplacees.empty()) {
      for (uint32_t s : FFilsOuRessourcePereARemplacer) {
        TypeCours fils{};
        if (!EssayerLireCours(s, fils)) continue;
        const uint32_t copie = api->CreerFils(essai, fils.Periode, fils.Place, fils.Duree, fils.NumeroMatiere,
                                              fils.NumeroAlternance, fils.NumeroPonderation);
        if (copie == 0 || !api->ModifierRessource(copie, FGenre, 0, ARessource, ADomaine, {}).EstVide()) {
          refus = TypeRefus{C::CODE_REFUS_DOMAINE_INVALIDE};
          break;
        }
      }
    }
    if (refus.EstVide()) {
      TypePlaceEtDuree emplacement = b.FCours->PlaceVraieEtDuree(ANumero);
      emplacement.Domaine = emplacement.Domaine * ATraitement;
      if (ACours.Parente == P::CoursFils && !EstPlace(ACours.Etat)) {
        analyseur.SetPereEnPersonnalisation(ACours.NumeroCoursPere);
        emplacement.Place = ACours.Place;
        emplacement.Domaine = ACours.DomainePotentiel * ATraitement;
      }
      TypeObstaclesSuperposition arret;
      for (R r : {R::rasGenantsCollectifs, R::rasGenantsFreres, R::rasGenantsSimplesDontNormaux, R::rasRessourceAbsente,
                  R::rasJourFerie})
        arret.Inclure(r);
      const TypeObstaclesSuperposition trouves = analyseur.ChercherGenants(essai, emplacement, arret);
      TypeObstaclesSuperposition genants;
      for (R r : {R::rasGenantsCollectifs, R::rasGenantsFreres, R::rasGenantsSimplesDontNormaux, R::rasRessourceAbsente,
                  R::rasJourFerie})
        if (trouves.Contient(r)) genants.Inclure(r);
      if (genants == TypeObstaclesSuperposition{R::rasGenantsFreres})
        refus = TypeRefus{C::CODE_REFUS_SUPERPOSITION_MEME_COURS};
      else if (genants.Contient(R::rasGenantsFreres))
        refus = TypeRefus{C::CODE_REFUS_SUPERPOSITION, C::CODE_REFUS_SUPERPOSITION_MEME_COURS};
      else if (!genants.EstVide())
        refus = TypeRefus{C::CODE_REFUS_SUPERPOSITION};
    }
  }
  simulation->Rollback();
  if (!refus.EstVide()) throw ETransmetteurRefus(refus);
}

TypeCodeRefus TAuxServiceRessourceCoursDirect::FinaliserAjout(bool ACree, uint32_t ARelation,
                                                              TypeRelationCoursRessource& ARelationLue) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  const TypeCours cours = LireCours(ARelationLue.NumeroCours);
  const bool prof = ARelationLue.GenreRessource == G::Professeur;

  // A teacher added to a father teaches in a child of its own.
  if (prof && cours.Parente == P::CoursPere && ACree && FRemplacees.empty()) {
    const uint32_t fils = api->CreerFils(ARelationLue.NumeroCours, cours.Periode, 0, 0, 0, 0, 0);
    if (fils == 0 ||
        !api->ModifierRessource(fils, G::Professeur, 0, ARelationLue.NumeroRessource, ARelationLue.DomaineRelation,
                                TypeOptionsModifRessource{O::cSansAjouterAuPere})
             .EstVide())
      return C::CODE_REFUS_ANORMAL;
  }
  // The only teacher of a simple course takes the forecast group name of the course.
  if (prof && cours.Parente == P::CoursSimple &&
      b.FRelationCoursRessource
              ->NumerosArticlesDuCoursDuGenreSurDomaine(ARelationLue.NumeroCours, G::Professeur,
                                                        ARelationLue.DomaineRelation)
              .size() == 1) {
    const std::string nom = StrNomGroupeGEPDuCours(ARelationLue.NumeroCours);
    if (!nom.empty()) {
      ARelationLue.NomGroupe = TypeChaineCourte16(nom);
      DoModifierRelationCoursRessource(ARelation, ARelationLue);
    }
  }
  const bool groupe = ARelationLue.GenreRessource == G::Groupe;
  if (!FOptions.Contient(O::cSansGererComposantes) && groupe && !AjouterComposantesDuGroupe(ARelationLue))
    return C::CODE_REFUS_OPERATION_COMPOSANTE;
  if (cours.Parente == P::CoursFils && !groupe && !FOptions.Contient(O::cSansAjouterAuPere))
    if (const C code = ReporterDansPere(ARelationLue); code != C::CODE_REFUS_OK) return code;
  if (cours.Parente == P::CoursPere && !FRemplacees.empty() && !RemplacerDansFils(ARelationLue))
    return C::CODE_REFUS_CORRECTION_FILS;
  return C::CODE_REFUS_OK;
}

bool TAuxServiceRessourceCoursDirect::AjouterComposantesDuGroupe(const TypeRelationCoursRessource& ARelation) {
  const IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  ListeGenreRessourceEtNumero composantes;
  FBaseXiZYV->FRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource, composantes);
  for (const TypeGenreRessourceEtNumero& c : composantes)
    if (!api->ModifierRessource(ARelation.NumeroCours, c.Genre, 0, c.Numero, ARelation.DomaineRelation,
                                AvecOption(FOptions, O::cSansGererComposantes))
             .EstVide())
      return false;
  return true;
}

bool TAuxServiceRessourceCoursDirect::RemplacerDansFils(const TypeRelationCoursRessource& ARelation) {
  TCardinalDynArray fils;
  for (uint32_t f : FBaseXiZYV->FCours->ListeFils(ARelation.NumeroCours))
    if (FFilsOuRessourcePereARemplacer.contains(f)) fils.push_back(f);
  if (fils.empty()) return true;
  return FServiceMaster
      .ModifierRessources(fils, ARelation.GenreRessource, {}, {ARelation.NumeroRessource},
                          ARelation.DomaineRelation.EnDomaineHebdomadaire(),
                          AvecOption(FOptions, O::cSansAjouterAuPere))
      .empty();
}

TypeCodeRefus TAuxServiceRessourceCoursDirect::ReporterDansPere(const TypeRelationCoursRessource& ARelation) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TRequetesRessource& ressources = *b.FRequetesRessource;
  const G genre = ARelation.GenreRessource;
  const TypeCours cours = LireCours(ARelation.NumeroCours);
  const uint32_t pere = cours.NumeroCoursPere;
  const TypeDomaine& domaine = ARelation.DomaineRelation;
  TypeDomaine dansPere = DomaineRessource(genre, ARelation.NumeroRessource, pere, domaine);
  uint32_t classe = 0;
  TypeDomaine classeDansPere = TypeDomaine::DomaineVide();
  if (genre == G::PartieDivision) {
    classe = b.FPartieDeClasse->Get(ARelation.NumeroRessource).NumeroClasse;
    classeDansPere = DomaineRessource(G::Classe, classe, pere, domaine);
  }
  if (dansPere.EstVide() && !classeDansPere.EstVide()) {
    dansPere = classeDansPere;
  } else if ((genre == G::Classe || genre == G::PartieDivision) && dansPere.EstVide() &&
             ressources.ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(genre, ARelation.NumeroRessource, pere,
                                                                           domaine, true, false, false)) {
    return C::CODE_REFUS_SUPERPOSITION_MEME_COURS;
  }
  if (!dansPere.EstVide()) {
    if (ressources.EstUnGroupeDeRessources(genre, ARelation.NumeroRessource)) {
      // A teacher or room of several occurrences: the father must hold one more than its children at the
      // child's place.
      int64_t n = static_cast<int64_t>(
          b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(pere, genre, ARelation.NumeroRessource, domaine)
              .size());
      for (uint32_t s : b.FCours->ListeFils(pere)) {
        TypeCours autre{};
        if (!EssayerLireCours(s, autre)) continue;
        if (autre.Place >= cours.Place + cours.Duree || cours.Place >= autre.Place + autre.Duree) continue;
        if (!PeriodesCompatibles(autre.Periode, cours.Periode)) continue;
        n -= static_cast<int64_t>(
            b.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(s, genre, ARelation.NumeroRessource, domaine)
                .size());
      }
      if (n >= 0) return C::CODE_REFUS_OK;
    } else {
      if ((domaine - dansPere).EstVide()) return C::CODE_REFUS_OK;
      if (domaine.Rencontre(dansPere)) {
        if (!AjoutFeriePurAutorise(domaine - dansPere, LireCours(pere).Periode))
          return C::CODE_REFUS_SUPERPOSITION_MEME_COURS;
        const uint32_t q =
            b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(pere, genre, ARelation.NumeroRessource);
        if (q != 0) {
          TypeRelationCoursRessource duPere = b.FRelationCoursRessource->Get(q);
          duPere.DomaineRelation = duPere.DomaineRelation + domaine;
          DoModifierRelationCoursRessource(q, duPere);
        }
        return C::CODE_REFUS_OK;
      }
    }
  }
  TypeRelationCoursRessource copie = ARelation;
  copie.Ident = 0;
  copie.NumeroCours = pere;
  if (FOptions.Contient(O::cPartieFilsAjouteClassePere) && FGenre == G::PartieDivision && classeDansPere.EstVide() &&
      DomaineRessource(G::Classe, classe, pere, domaine).EstVide()) {
    copie.GenreRessource = G::Classe;
    copie.NumeroRessource = classe;
  }
  DoCreerRelationCoursRessource(copie);
  return C::CODE_REFUS_OK;
}

}  // namespace nv
