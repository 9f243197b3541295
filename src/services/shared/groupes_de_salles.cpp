/*
 * Tracks how many uses fall on each place of the week, week by week, and builds on that the checks
 * and rankings kept for rooms with several occurrences. Occupancy is a stack of week sets per
 * place: adding or removing a use moves weeks between neighbouring levels, and the highest level
 * that still meets the asked weeks is the result. The occurrence check consults that figure only
 * when a number above one is lowered. The priority rewrite first gathers the users of a group from
 * its courses, then compares them with the stored records, and opens a transaction only if the two
 * differ.
 */
#include "services/shared/groupes_de_salles.h"

#include <algorithm>
#include <map>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/relation_cours_ressource.h"
#include "engine/placement/cousins.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_precisions.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/shared/service_table.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using OG = TypeOptionGroupeDeSalle;

// The occupancy count goes down to `TOGS_PetitesFilles`, while the occurrence totals of the
// verdict stop at `TOGS_Filles`.
constexpr TypeOptionsGroupeDeSalle TousLesMembres{OG::TOGS_Racine, OG::TOGS_Filles, OG::TOGS_PetitesFilles};
constexpr TypeOptionsGroupeDeSalle MembresDirects{OG::TOGS_Racine, OG::TOGS_Filles};

// The room and every room in it, each once.
std::vector<uint32_t> SallesEtMembres(TBaseXiZYV& ABase, uint32_t ANumeroSalle) {
  const TCardinalDynArray membres =
      ABase.FRelationSalles->ListeSallesDeGroupeDeSallesNumero(ANumeroSalle, TousLesMembres);
  std::vector<uint32_t> salles(membres.begin(), membres.end());
  // The room is added whether or not the list already holds it, then sorting and `unique` drop the
  // repeats. A room listed twice would have its uses counted twice in `OccupationMaxSalle`.
  salles.push_back(ANumeroSalle);
  std::sort(salles.begin(), salles.end());
  salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
  return salles;
}

// Each place of the week the course covers from APlace, the week's places only.
template <class F>
void ChaquePlace(uint32_t APlace, uint32_t ADuree, uint32_t APlaces, F AFaire) {
  // A place at or past the end of the week visits nothing, so the callers never index `FOcc` out
  // of its range.
  if (APlace >= APlaces) return;
  // The sum is made in 64 bits so that a large place plus duration cannot wrap. With 40 places, a
  // course at 38 lasting 4 visits 38 and 39 only.
  const uint32_t fin = std::min<uint64_t>(static_cast<uint64_t>(APlace) + ADuree, APlaces);
  for (uint32_t p = APlace; p < fin; ++p) AFaire(p);
}

}  // namespace

void InitialiserOccupation(TypeOccupSalle& AOccupation, uint32_t ANombrePlaces) {
  AOccupation.FOcc.assign(ANombrePlaces, std::vector<TypeDomaine>{TypeDomaine::DomainePlein()});
}

void AjouterOccupation(TypeOccupSalle& AOccupation, uint32_t APlace, const TypeDomaine& ADomaine) {
  std::vector<TypeDomaine>& niveaux = AOccupation.FOcc[APlace];
  // A new top level is needed only when some of the weeks already sit at the present top;
  // otherwise the stack keeps its height.
  if (niveaux.back().Rencontre(ADomaine)) niveaux.push_back(TypeDomaine::DomaineVide());
  // The levels are walked from the top down, so a week just raised is not met again and climbs
  // exactly one level. Starting from a new place, a use on week 1 then one on weeks 1 and 2 leave
  // week 1 at L2, week 2 at L1 and the other weeks at L0.
  for (size_t k = niveaux.size() - 1; k-- > 0;) {
    const TypeDomaine montee = niveaux[k] * ADomaine;
    if (montee.EstVide()) continue;
    niveaux[k + 1] = niveaux[k + 1] + montee;
    niveaux[k] = niveaux[k] - montee;
  }
}

void RetirerOccupation(TypeOccupSalle& AOccupation, uint32_t APlace, const TypeDomaine& ADomaine) {
  std::vector<TypeDomaine>& niveaux = AOccupation.FOcc[APlace];
  // The walk goes upwards here, the reverse of the addition, so that a lowered week lands on a
  // level already passed and drops only once. Weeks at L0 are not touched, and emptied top levels
  // stay in the stack.
  for (size_t k = 1; k < niveaux.size(); ++k) {
    const TypeDomaine descente = niveaux[k] * ADomaine;
    if (descente.EstVide()) continue;
    niveaux[k - 1] = niveaux[k - 1] + descente;
    niveaux[k] = niveaux[k] - descente;
  }
}

int32_t NiveauMaxOccupation(const TypeOccupSalle& AOccupation, const TypeDomaine& ADomaine) {
  int32_t maximum = 0;
  // For each place only the levels above the best found so far are looked at, from the top, so the
  // first one that meets the weeks settles that place.
  for (const std::vector<TypeDomaine>& niveaux : AOccupation.FOcc)
    for (size_t k = niveaux.size(); k-- > static_cast<size_t>(maximum) + 1;)
      if (niveaux[k].Rencontre(ADomaine)) {
        maximum = static_cast<int32_t>(k);
        break;
      }
  return maximum;
}

int32_t OccupationMaxSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle, const TypeDomaine& ADomaine) {
  const uint32_t places = ABase.FParametresGrille->PlacesParSemaine();
  TypeOccupSalle occupation;
  InitialiserOccupation(occupation, places);
  TXiCours* cours = ABase.FCours;
  TXiRelationCoursRessource* relations = ABase.FRelationCoursRessource;
  const std::vector<uint32_t> salles = SallesEtMembres(ABase, ANumeroSalle);
  // Every use of the weeks of its relation and its course, from the place AReelle gives.
  auto ajouter = [&](const TCardinalDynArray& ARelations, bool AReelle) {
    for (uint32_t r : ARelations) {
      const TypeRelationCoursRessource* relation = relations->Contenu(r);
      const TypeCours* c = relation ? cours->Contenu(relation->NumeroCours) : nullptr;
      // A use counts only in the weeks common to its relation and its course; relations without a
      // course record and father courses add nothing.
      if (!c || c->Parente == TypeParenteCours::CoursPere) continue;
      const TypeDomaine semaines = relation->DomaineRelation * c->DomaineCours;
      ChaquePlace(AReelle ? cours->PlaceVraie(*c) : c->Place, c->Duree, places,
                  [&](uint32_t p) { AjouterOccupation(occupation, p, semaines); });
    }
  };
  for (uint32_t salle : salles)
    ajouter(relations->NumerosArticlesDeRessource(G::Salle, salle, {S::EnseignementNormal}, ADomaine, false), true);
  // The peak is taken before the cancelled weeks come off, because the steps below change the same
  // occupancy. A normal course cancelled without a replacement therefore still counts through this
  // first figure.
  const int32_t premier = NiveauMaxOccupation(occupation, ADomaine);
  for (uint32_t salle : salles) {
    for (uint32_t n : relations->NumerosCoursDeRessource(G::Salle, salle, {S::EnseignementNormal}, ADomaine,
                                                         {TypeParenteCours::CoursPere}, false)) {
      const TypeDomaine annulees = ABase.FRequetesSubstituts->DomaineAnnulationCoursNumero(n, ToutesCausesAnnulation);
      if (annulees.EstVide()) continue;
      const TypeCours* c = cours->Contenu(n);
      // The weeks come off at `PlaceVraie`, the same place the normal courses were added at;
      // another place would lower the wrong stack.
      ChaquePlace(cours->PlaceVraie(*c), c->Duree, places,
                  [&](uint32_t p) { RetirerOccupation(occupation, p, annulees); });
    }
    // Replacement and permanence courses are put at their own `Place`, not at `PlaceVraie` as the
    // normal ones are.
    ajouter(relations->NumerosArticlesDeRessource(
                G::Salle, salle, {S::EnseignementRemplacement, S::EnseignementPermanence}, ADomaine, false),
            false);
  }
  return std::max(premier, NiveauMaxOccupation(occupation, ADomaine));
}

// The order of the tests decides which verdict wins. An unchanged number is accepted before the
// members, the group or the occupancy are looked at, and the costly occupancy count is left for a
// real decrease.
uint8_t VerifierNombreDOccurencesSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle, uint32_t ANombreDOccurences) {
  const uint32_t k = ANombreDOccurences;
  if (k == 0) return VO_Zero;
  if (k > 100) return VO_PlusDeCent;
  TypeSalle salle{};
  if (!ABase.FSalle->TryGet(ANumeroSalle, salle)) return VO_SalleInexistante;
  TXiRelationSalles* groupes = ABase.FRelationSalles;
  const uint32_t e = salle.NombreDOccurences;
  const uint32_t c = groupes->NombreSallesDeGroupeDeSallesNumero(ANumeroSalle, MembresDirects);
  if (k == e) return VO_Inchange;
  if (k < c) return VO_SousMembres;
  // The test above has already refused a number below the members' total, so this one is reached
  // with a total of exactly 1.
  if (k == 1 && c > 0) return VO_UnePourGroupe;
  const uint32_t parent = groupes->NumeroGroupeDeSalles(ANumeroSalle);
  // The number asked for is at least 2 here, since 0 and the current value have already returned.
  if (e == 1) return parent != 0 ? VO_UneDansUnGroupe : VO_PremiereAugmentation;
  if (k < e) {
    const uint32_t o = static_cast<uint32_t>(OccupationMaxSalle(ABase, ANumeroSalle, TypeDomaine::DomainePlein()));
    // A number equal to the peak is accepted: with a peak of 3, going from 5 to 3 gives
    // `VO_Diminution` and going to 2 gives `VO_SousOccupation`.
    if (k < o) return k == 1 ? VO_UneSousOccupation : VO_SousOccupation;
    return k == 1 ? VO_RetourAUne : VO_Diminution;
  }
  if (parent != 0) {
    // The room's current number is replaced by the new one in the parent's total, adding before
    // subtracting, in 64 bits. With a parent of 10, a members' total of 8 and a room going from 3
    // to 6, the total is 6 + 8 - 3 = 11 and is refused; going to 5 gives 10 and passes.
    const uint64_t total =
        static_cast<uint64_t>(k) + groupes->NombreSallesDeGroupeDeSallesNumero(parent, MembresDirects) - e;
    if (total > ABase.FSalle->Get(parent).NombreDOccurences) return VO_AuDelaDuGroupeParent;
  }
  return VO_Augmentation;
}

uint32_t CreerPrioriteRessourceGroupeDeSalles(TListeProxiesServicesInvocables* AListe, uint32_t ANumeroGroupe,
                                              uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                              uint32_t APriorite) {
  uint32_t numero = 0;
  ServiceDeListe<IServicePrioriteRessourceGroupeDeSalles>(AListe)->Creer(ANumeroGroupe, ANumeroRessource, AGenre,
                                                                         APriorite, numero);
  return numero;
}

bool SupprimerPrioritesRessourceGroupeDeSalles(TListeProxiesServicesInvocables* AListe,
                                               const TCardinalDynArray& ANumeros) {
  if (ANumeros.empty()) return true;
  try {
    // The service's result is inverted to give true for success, and a standard exception becomes
    // false instead of reaching the caller.
    return !ServiceDeListe<IServicePrioriteRessourceGroupeDeSalles>(AListe)->SupprimerTableau(
        ANumeros, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
    return false;
  }
}

void RecalculerPrioritesGroupeDeSalles(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                                       TServicesBaseTransactionnel& AService, uint32_t ANumeroGroupe) {
  // Held for the whole routine, since the loop below moves the current record of the relation
  // table with `AccederParNumero`.
  TSauvegardeCourants courants{ABase.FCours, ABase.FRelationCoursRessource};
  // The users of the group, by genre, with the weeks each uses it.
  std::map<uint32_t, TypeDomaine> professeurs, classes;
  const TCardinalDynArray cousins =
      CousinsDeRessourceEnTableau(ABase, G::Salle, ANumeroGroupe, {S::EnseignementNormal}, TypeDomaine::DomainePlein(),
                                  TFiltreCousin::FiltreNonPere, nullptr, true, false);
  TypePrecisionsDuCours precisions;
  for (uint32_t r : cousins) {
    const TypeRelationCoursRessource relation = ABase.FRelationCoursRessource->Get(r);
    ABase.FRelationCoursRessource->AccederParNumero(r);
    // A resource found by both searches falls on the same map key, so it is still ranked once.
    for (TypeGenreRecherchePrecision genre :
         {TypeGenreRecherchePrecision::RP_Classe, TypeGenreRecherchePrecision::RP_Professeur}) {
      ABase.FRequetesPrecisions->ChercherPrecisionsDeLaRelationCoursRessourceNumero(
          r, genre, TypeDomaine::DomainePlein(), precisions, true);
      for (G g : {G::Professeur, G::Classe, G::PartieDivision}) {
        for (uint32_t n : precisions.Ressources(g)) {
          TypeDomaine semaines;
          DomaineRessourceDansCours(g, n, relation.NumeroCours, semaines, relation.DomaineRelation);
          // A resource with no week in the course within the relation's weeks is not a user, and
          // must not get a map entry, as the entries are what is ranked.
          if (semaines.EstVide()) continue;
          if (g == G::Professeur) {
            professeurs[n] = professeurs[n] + semaines;
          } else {
            const uint32_t classe = g == G::Classe ? n : ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(n);
            classes[classe] = classes[classe] + semaines;
          }
        }
      }
    }
  }
  // The group's records by genre then priority: those of users kept in their order.
  TXiPrioriteRessourceGroupeDeSalles* priorites = ABase.FPrioriteRessourceGroupeDeSalles;
  TCardinalDynArray anciennes;
  std::vector<uint32_t> gardesProfesseurs, gardesClasses;
  bool change = false;
  for (uint32_t n : priorites->NumerosArticlesDeGroupeDeSallesNumero(ANumeroGroupe)) {
    const TypePrioriteRessourceGroupeDeSalles p = priorites->Get(n);
    if (p.GenreRessource == G::Professeur) {
      anciennes.push_back(n);
      if (professeurs.contains(p.NumeroRessource))
        gardesProfesseurs.push_back(p.NumeroRessource);
      else
        change = true;
    } else if (p.GenreRessource == G::Classe) {
      anciennes.push_back(n);
      if (classes.contains(p.NumeroRessource))
        gardesClasses.push_back(p.NumeroRessource);
      else
        change = true;
    }
  }
  // Every kept number is a key of its map, so equal sizes with no record dropped mean the same
  // users, and the stored ranks stay as they are. Users 4, 7 and 9 against records for 7 and 4
  // give sizes 3 and 2, hence a rewrite.
  if (!change && professeurs.size() == gardesProfesseurs.size() && classes.size() == gardesClasses.size()) return;
  try {
    EnTransaction(AService, [&] {
      // The old records go first, under an option that cancels on error, and the new ranks are
      // then written from 1. An error thrown in either step leaves the transaction block.
      if (!anciennes.empty())
        ServiceDeListe<IServicePrioriteRessourceGroupeDeSalles>(AListe)->SupprimerTableau(
            anciennes, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
      auto ecrire = [&](G AGenre, std::map<uint32_t, TypeDomaine>& AUtilisateurs,
                        const std::vector<uint32_t>& AGardes) {
        // Kept users are written first and erased from the map, so the second loop meets only new
        // ones, in ascending number. Records for 7 then 4 with users 4, 7 and 9 give 7 rank 1, 4
        // rank 2 and 9 rank 3.
        uint32_t priorite = 0;
        for (uint32_t n : AGardes) {
          CreerPrioriteRessourceGroupeDeSalles(AListe, ANumeroGroupe, n, AGenre, ++priorite);
          AUtilisateurs.erase(n);
        }
        for (const auto& [n, semaines] : AUtilisateurs)
          CreerPrioriteRessourceGroupeDeSalles(AListe, ANumeroGroupe, n, AGenre, ++priorite);
      };
      ecrire(G::Professeur, professeurs, gardesProfesseurs);
      ecrire(G::Classe, classes, gardesClasses);
    });
  } catch (const std::exception&) {
    // The former priorities stay: the recomputation is a consequence the change that asked for it survives.
  }
}

void MettreAJourOccurrencesSalle(TBaseXiZYV& ABase, TListeProxiesServicesInvocables* AListe,
                                 TServicesBaseTransactionnel& AService, uint32_t ANumeroSalle) {
  TypeSalle salle{};
  // `TryGet` fills `salle` before its number is read, so the order of the two tests matters.
  if (!ABase.FSalle->TryGet(ANumeroSalle, salle) || salle.NombreDOccurences < 2) return;
  RecalculerPrioritesGroupeDeSalles(ABase, AListe, AService, ANumeroSalle);
}

}  // namespace nv
