// The substitute-course interface: the evaluation of a substitute's places, the filling of the
// half-board services by the classes' courses and substitutes, and the substitute that completes a slot
// already partly replaced; see api_substitut.h.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/associations.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/cours_locaux.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/api_substitut.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using S = TypeStatutCours;

// The inactive reasons with those that only a placed replacement's own rules give: an evaluation of a
// substitute never applies them.
TypeDiagnostics AvecDiagnosticsRemplacement(TypeDiagnostics d) {
  for (D r :
       {D::DiagRemplacementHorsTrou, D::DiagRemplacementHorsJourneePresence, D::DiagRemplacementHorsDemiJourneePresence,
        D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2})
    d.Inclure(r);
  return d;
}

}  // namespace

// --- evaluation ----------------------------------------------------------------------------------------------

void TAPISubstitut::EvaluerSubstitutDeCoursNumero(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                                  bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                                  uint32_t ADureeEvaluee, TypeDomaine ADomaineSubstitution,
                                                  TypeDomaine ADomaineEvaluation) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours cours;
  if (ADomaineEvaluation.EstVide() || !b.FCours->TryGet(ANumeroCours, cours)) return;
  // The substitutes' own constraint set and the engine's values, both of the base's engine state: a base
  // without them has nothing to evaluate with.
  TJeuDeContraintesCours* jeu = JeuDeContraintesCoursDeBase(b, true);
  auto* valeurs = static_cast<TValeursPlaces*>(EtatMoteur(b).Objet(TypeObjetMoteur::ValeursPlacesCourantes));
  if (!jeu || !valeurs) return;
  uint32_t evalue = ANumeroCours;
  if (ADureeEvaluee != 0) {
    evalue = CreerSubstitutTmp(ANumeroCours, ADomaineSubstitution, ADomaineEvaluation, ADureeEvaluee);
    // A father makes no temporary substitute: nothing is evaluated.
    if (evalue == 0) return;
  }
  TCoursLocalGarde garde(b, evalue == ANumeroCours ? 0 : evalue);
  // The course replaced is not its own substitute's cousin on the substituted weeks.
  const uint32_t ignore = cours.StatutCours == S::EnseignementNormal || evalue != ANumeroCours ? ANumeroCours : 0;
  jeu->AppliquerContraintesCoursNumero(evalue, ADomaineEvaluation, AModeEvaluation, AAvecDiagnostic,
                                       AvecDiagnosticsRemplacement(ADiagnosticsInactifs), *valeurs, ignore,
                                       ADomaineSubstitution);
}

void TAPISubstitut::EvaluerSubstitutDeCoursNumero(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                                  bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                                  uint32_t ADureeEvaluee, TypeDomaine ADomaine) {
  EvaluerSubstitutDeCoursNumero(ANumeroCours, AModeEvaluation, AAvecDiagnostic, ADiagnosticsInactifs, ADureeEvaluee,
                                ADomaine, ADomaine);
}

// --- half-board filling --------------------------------------------------------------------------------------

TypeTableauRemplissage TAPISubstitut::GetRemplissageServices(TypeDomaine ADomaine) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeTableauRemplissage remplissage{};
  const TypeDemiPension& dp = b.FParametresGrille->DemiPension();
  const bool repartition =
      dp.FActivationRepartition || (b.FParametresCalculateur && b.FParametresCalculateur->RepartitionServicesDP());
  if (!dp.FActivation || !repartition) return remplissage;
  const uint32_t parJour = std::max<uint32_t>(b.FParametresGrille->PlacesParJour(), 1);
  const uint32_t parSemaine = PlacesParSemaine();

  // Per week and day, each class with the services its courses of that day occupy.
  std::vector<TAssociationCardinalSet> occupes(NombreSemainesRemplissage * NombreJoursHebdo);
  const auto occuper = [&](G AGenre, uint32_t ARessource, const TypeRelationCoursRessource& ARelation) {
    TypeDomaine semaines = ARelation.DomaineRelation * ADomaine;
    if (semaines.EstVide()) return;
    TypeCours cours;
    if (!b.FCours->TryGet(ARelation.NumeroCours, cours)) return;
    const bool normal = cours.StatutCours == S::EnseignementNormal;
    if ((!normal && !EstStatutSubstitut(cours.StatutCours)) || cours.Parente == TypeParenteCours::CoursPere) return;
    const uint32_t place = b.FCours->PlaceVraie(cours);
    if (place >= parSemaine) return;
    const uint32_t jour = place / parJour;
    if (jour >= NombreJoursHebdo) return;
    // The half-board's bounds and the services' are places of the day.
    const uint32_t debut = place % parJour, fin = debut + cours.Duree;
    if (!(dp.FDebutDemiPension < fin && debut < dp.FFinDemiPension)) return;
    TypeByteSet services;
    for (uint32_t i = 0; i < NombreServicesDemiPension; ++i) {
      const TypeServiceDemiPension& service = dp.FServices[i];
      if (service.FServiceActif && service.FDebutService < fin && debut < service.FFinService)
        services.Inclure(static_cast<uint8_t>(i));
    }
    if (services.EstVide()) return;
    if (normal)
      semaines =
          semaines - b.FRequetesSubstituts->DomaineAnnulationCoursNumero(ARelation.NumeroCours, ToutesCausesAnnulation);
    const uint32_t classe =
        AGenre == G::Classe ? ARessource : b.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ARessource);
    for (uint32_t w = 1; w <= NombreSemainesRemplissage; ++w)
      if (semaines.Contient(static_cast<int>(w)))
        occupes[(w - 1) * NombreJoursHebdo + jour].AjouterSet(classe, services);
  };
  for (G genre : {G::Classe, G::PartieDivision}) {
    const auto ressources = genre == G::Classe ? b.FClasse->NumerosArticles() : b.FPartieDeClasse->NumerosArticles();
    for (uint32_t ressource : ressources)
      b.FRelationCoursRessource->ParcourirRelationsDeRessource(
          genre, ressource, [&](uint32_t, const TypeRelationCoursRessource& ARelation) {
            occuper(genre, ressource, ARelation);
            return false;
          });
  }

  // A class left with one active service only must eat there: that service counts it.
  for (uint32_t w = 0; w < NombreSemainesRemplissage; ++w)
    for (uint32_t j = 0; j < NombreJoursHebdo; ++j) {
      TAssociationCardinalSet& jour = occupes[w * NombreJoursHebdo + j];
      for (int32_t k = 0; k < jour.NombreCouples(); ++k) {
        const TypeByteSet pris = jour.GetValeur(jour.NiemeCle(k));
        uint32_t libres = 0, libre = 0;
        for (uint32_t i = 0; i < NombreServicesDemiPension; ++i)
          if (dp.FServices[i].FServiceActif && !pris.Contient(static_cast<uint8_t>(i))) {
            ++libres;
            libre = i;
          }
        if (libres == 1) ++remplissage[libre][w][j];
      }
    }
  return remplissage;
}

// --- the substitute completing a slot ---------------------------------------------------------------------

uint32_t TAPISubstitut::CreerSubstitutComplementaire(uint32_t ACoursInitial, uint32_t ASemaine, bool AForcer) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine semaine = TypeDomaine::DeSemaine(static_cast<int>(ASemaine));
  const TypeCours initial = b.FCours->Get(ACoursInitial);
  const uint32_t debut = b.FCours->PlaceVraie(initial), duree = initial.Duree;
  // The places of the slot the course's substitutes of that week already hold.
  std::vector<bool> pris(duree, false);
  for (uint32_t numero : b.FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(ACoursInitial)) {
    TypeCours substitut;
    if (!b.FCours->TryGet(numero, substitut) || !substitut.DomaineCours.Contient(static_cast<int>(ASemaine))) continue;
    const uint32_t place = b.FCours->PlaceVraie(substitut);
    for (uint32_t p = std::max(place, debut); p < std::min(place + substitut.Duree, debut + duree); ++p)
      pris[p - debut] = true;
  }
  // The longest run of free places, the first of the longest; the whole slot when none is free.
  uint32_t meilleurDebut = 0, meilleureLongueur = 0;
  for (uint32_t p = 0; p < duree;) {
    if (pris[p]) {
      ++p;
      continue;
    }
    uint32_t fin = p;
    while (fin < duree && !pris[fin]) ++fin;
    if (fin - p > meilleureLongueur) {
      meilleurDebut = p;
      meilleureLongueur = fin - p;
    }
    p = fin;
  }
  if (meilleureLongueur == 0) meilleureLongueur = duree;
  return CreerSubstitutPlace(ACoursInitial, semaine, semaine, debut + meilleurDebut, meilleureLongueur, AForcer, false,
                             true);
}

}  // namespace nv
