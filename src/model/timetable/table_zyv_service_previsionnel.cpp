// Generated parts and rules of the forecast services and of their father-child links.
#include "model/timetable/table_zyv_service_previsionnel.h"

#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

// Supplies the generated definitions of both tables, derives from a service's durations and flags
// what it must have, and walks the trees and alignments. The tree is held twice:
// `NumeroServicePere` in each service, which `NumeroAncetre` climbs, and the link table, which the
// methods on children descend. Nothing here compares or synchronises the two, so code that moves a
// child has to update both. Alignments are reached through the subject alignment table, and child
// totals read the durations from the service table.
NV_TABLE_DEFINITIONS(ServicePrevisionnel)
NV_TABLE_DEFINITIONS(RelationServicesPrevisionnels)

namespace {

using TService = TypeServicePrevisionnel;

// Strictly above zero, so a service whose three durations are all 0 requires nothing.
bool Positive(TypeDuree ADuree) { return ADuree > 0.0; }

}  // namespace

// --- Services ---

void TXiServicePrevisionnel::InitialiserArticle(TypeServicePrevisionnel& AServicePrevisionnel) {
  // Has to come first: emptying the record afterwards would wipe the defaults set below.
  ViderArticle(AServicePrevisionnel);
  AServicePrevisionnel.EstPere = true;
  AServicePrevisionnel.ModaliteDElection = TypeModaliteDElection::SansModalite;
  // Without a weighting table the number stays 0, which the reference on `NumeroPonderation`
  // accepts.
  AServicePrevisionnel.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  AServicePrevisionnel.CreationManuelle = false;
  AServicePrevisionnel.NumeroDiscipline = 0;
}

TCardinalDynArray TXiServicePrevisionnel::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  TService masque{};
  masque.NumeroDiscipline = ANumero;
  return FIndexParDisciplineClasseEtMatiere->TrouverNumeros(masque, 1).ToArray();
}

TypeDuree TXiServicePrevisionnel::Duree(const TypeServicePrevisionnel& AServicePrevisionnel) {
  return AServicePrevisionnel.DureeClasse + AServicePrevisionnel.DureeDedoublee + AServicePrevisionnel.DureeReduite;
}

TypeDuree TXiServicePrevisionnel::Duree(uint32_t ANumeroService) {
  const TArticleXi<TService>* service = GetArticle(ANumeroService);
  return service ? Duree(service->FContenu) : TypeDuree{};
}

TypeDuree TXiServicePrevisionnel::ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree,
                                                     const TypeServicePrevisionnel& AService) {
  switch (AGenreDuree) {
    case TypeGenreDureePrev::gdpClasse: return AService.DureeClasse;
    case TypeGenreDureePrev::gdpDedoublee: return AService.DureeDedoublee;
    case TypeGenreDureePrev::gdpReduite: return AService.DureeReduite;
  }
  // Reached only by a value outside the three genres, since each of them returns inside the
  // switch.
  return TypeDuree{};
}

TypeDuree TXiServicePrevisionnel::ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, uint32_t ANumero) {
  const TArticleXi<TService>* service = GetArticle(ANumero);
  return service ? ValeurDureeDuGenre(AGenreDuree, service->FContenu) : TypeDuree{};
}

bool TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(const TypeServicePrevisionnel& AServicePrevisionnel) {
  // The total of the three genres counts, not the class duration alone: a father with 0 + 1.5 + 0
  // qualifies.
  return !AServicePrevisionnel.Desactive && Positive(Duree(AServicePrevisionnel)) &&
         !AServicePrevisionnel.EstRegroupement && AServicePrevisionnel.EstPere;
}

bool TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(uint32_t ANumero) {
  const TArticleXi<TService>* service = GetArticle(ANumero);
  return service && DoitAvoirUneStructureClassPrev(service->FContenu);
}

bool TXiServicePrevisionnel::DoitAvoirUnCoursPrev(const TypeServicePrevisionnel& AServicePrevisionnel) {
  return !AServicePrevisionnel.EstPere && Positive(Duree(AServicePrevisionnel));
}

bool TXiServicePrevisionnel::DoitAvoirUnAlignement(const TypeServicePrevisionnel& AServicePrevisionnel) {
  return !AServicePrevisionnel.Desactive && DoitAvoirUnCoursPrev(AServicePrevisionnel);
}

bool TXiServicePrevisionnel::PereDoitAvoirUnFils(const TypeServicePrevisionnel& AServicePere) {
  // These are the same four conditions as in `DoitAvoirUneStructureClassPrev`, so the two answer
  // alike for any record; a change to one alone would separate them.
  return AServicePere.EstPere && !AServicePere.EstRegroupement && Positive(Duree(AServicePere)) &&
         !AServicePere.Desactive;
}

uint32_t TXiServicePrevisionnel::NumeroAncetre(uint32_t ANumero) {
  const TArticleXi<TService>* service = GetArticle(ANumero);
  if (!service) return 0;
  // Each service of the chain is met once: meeting one again is a loop that never reaches a service
  // naming itself.
  EnsembleCardinal vus;
  // The starting service is marked too, so a loop that comes back to it is recognised.
  vus.Add(ANumero);
  uint32_t pere = service->FContenu.NumeroServicePere;
  for (;;) {
    const TArticleXi<TService>* article = GetArticle(pere);
    if (!article) return 0;
    // This test must precede the one on `vus`. For an ancestor such as 2, whose father is 2, the
    // number is already in the set, and the reverse order would answer 0 instead of 2. For a chain
    // 7, 4, 2 the walk steps from 4 to 2 and stops here with 2.
    if (article->FContenu.NumeroServicePere == pere) return pere;
    // Add is false for a number already present. With 5 and 6 naming each other, a start at 5 adds
    // 6, then meets 5 again and ends with 0.
    if (!vus.Add(pere)) return 0;
    pere = article->FContenu.NumeroServicePere;
  }
}

uint32_t TXiServicePrevisionnel::NumeroAlignementPrevisionnel(uint32_t ANumeroService) {
  const TArticleXi<TService>* service = GetArticle(ANumeroService);
  if (!service || service->FContenu.NumeroAlignementMatiere == 0) return 0;
  const TArticleXi<TypeAlignementMatierePrevisionnel>* alignement =
      FTableAlignementMatierePrevisionnel->GetArticle(service->FContenu.NumeroAlignementMatiere);
  return alignement ? alignement->FContenu.NumeroAlignementPrev : 0;
}

TCardinalDynArray TXiServicePrevisionnel::NumerosArticlesDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev) {
  // Collecting in a set orders the result by service number, not by subject alignment: 9 and 12
  // from one and 3 from the next come out as 3, 9, 12.
  EnsembleCardinal services;
  for (uint32_t alignementMatiere :
       FTableAlignementMatierePrevisionnel->NumerosArticlesDAlignementPrevNumero(ANumeroAlignementPrev))
    for (uint32_t service : NumerosArticlesDAlignementMatiereNumero(alignementMatiere)) services.Add(service);
  return services.ToArray();
}

int32_t TXiServicePrevisionnel::NombreServicesPrevisionnelDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev) {
  return static_cast<int32_t>(NumerosArticlesDeAlignementPrevNumero(ANumeroAlignementPrev).size());
}

int32_t TXiServicePrevisionnel::NombreServicesPrevisionnelDAlignementMatiereNumero(
    uint32_t ANumeroAlignementMatierePrev) {
  return static_cast<int32_t>(NumerosArticlesDAlignementMatiereNumero(ANumeroAlignementMatierePrev).size());
}

EnsembleCardinal TXiServicePrevisionnel::EnsembleServicesDansAlignementDeService(
    const TypeServicePrevisionnel& AService) {
  EnsembleCardinal services;
  const TArticleXi<TypeAlignementMatierePrevisionnel>* alignement =
      FTableAlignementMatierePrevisionnel->GetArticle(AService.NumeroAlignementMatiere);
  if (alignement)
    for (uint32_t service : NumerosArticlesDeAlignementPrevNumero(alignement->FContenu.NumeroAlignementPrev))
      services.Add(service);
  return services;
}

EnsembleCardinal TXiServicePrevisionnel::EnsembleServicesDansAlignementDeService(uint32_t ANumeroService) {
  const TArticleXi<TService>* service = GetArticle(ANumeroService);
  if (!service) return {};
  EnsembleCardinal services = EnsembleServicesDansAlignementDeService(service->FContenu);
  // The overload taking a record has no such fallback, so for a service without alignment it gives
  // an empty set where this one gives the service itself.
  if (services.Count() == 0) services.Add(ANumeroService);
  return services;
}

int32_t TXiServicePrevisionnel::NombreServicesDansAlignementDeService(uint32_t ANumeroService) {
  return EnsembleServicesDansAlignementDeService(ANumeroService).Count();
}

TCardinalDynArray TXiServicePrevisionnel::NumerosArticlesDeClassePrevNumeroSelonAncetre(uint32_t ANumero,
                                                                                        bool AUniquementAncetres) {
  TService masque{};
  masque.NumeroClassePrev = ANumero;
  TCardinalDynArray numeros;
  TypeIter<TService> iter = FIndexParClasseEtMatiere->InitSearch(masque, 1);
  // The index sorts on `NumeroClassePrev` first, so the services of a class are contiguous and the
  // first one of another class ends the walk.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroClassePrev == ANumero) {
    const TService& service = iter.FArticle->FContenu;
    // Both conditions are needed: a father inside a grouping has `EstPere` set but names the
    // grouping, so it is left out. Service 12 is kept only if its own father number is 12.
    if (!AUniquementAncetres || (service.EstPere && service.NumeroServicePere == iter.Numero()))
      numeros.push_back(iter.Numero());
  }
  return numeros;
}

// --- Father-child links ---

uint32_t TXiRelationServicesPrevisionnels::NumeroServicePereDeServiceFils(uint32_t ANumeroServiceFils) {
  // The index on the child is unique, so at most one link can be found and no choice between
  // fathers arises.
  const TArticleXi<TypeRelationServicesPrevisionnels>* lien =
      GetArticle(NumeroArticleDeServiceFilsNumero(ANumeroServiceFils));
  return lien ? lien->FContenu.NumeroServicePere : 0;
}

EnsembleCardinal TXiRelationServicesPrevisionnels::EnsembleServicesFilsDeServicePrevNumero(
    uint32_t ANumeroServicePere, bool AAvecTousLesDescendants) {
  EnsembleCardinal fils;
  if (!AAvecTousLesDescendants) {
    // Direct children come straight from the links, one level deep, without the exclusion of the
    // father made in the full walk below.
    for (uint32_t lien : NumerosArticlesDeServicePereNumero(ANumeroServicePere))
      fils.Add(GetArticleEx(lien)->FContenu.NumeroServiceFils);
    return fils;
  }
  // Every service reached is expanded once, so a loop of links ends.
  EnsembleCardinal vus;
  vus.Add(ANumeroServicePere);
  std::vector<uint32_t> aVoir{ANumeroServicePere};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    // The entry is removed before its children are pushed; popping after the loop would drop a
    // child just added instead.
    aVoir.pop_back();
    for (uint32_t lien : NumerosArticlesDeServicePereNumero(pere)) {
      const uint32_t enfant = GetArticleEx(lien)->FContenu.NumeroServiceFils;
      // With links 1 to 2, 1 to 3, 3 to 4 and 4 back to 1, a walk from 1 gives 2, 3 and 4. The
      // last link leads to the start, which is kept out of the result here and is not expanded
      // again because `vus` already holds it.
      if (enfant != ANumeroServicePere) fils.Add(enfant);
      if (vus.Add(enfant)) aVoir.push_back(enfant);
    }
  }
  return fils;
}

namespace {

// The father when it exists, is a father and is not a grouping; nil otherwise.
const TArticleXi<TService>* PereSimple(TXiServicePrevisionnel& ATable, uint32_t ANumero) {
  const TArticleXi<TService>* pere = ATable.GetArticle(ANumero);
  return pere && pere->FContenu.EstPere && !pere->FContenu.EstRegroupement ? pere : nullptr;
}

}  // namespace

TypeDuree TXiRelationServicesPrevisionnels::ValeurTotalDureeDuGenreFilsDePereNumero(uint32_t ANumeroPere,
                                                                                    TypeGenreDureePrev AGenreDuree) {
  TypeDuree total{};
  if (!PereSimple(*FTableServicePrevisionnel, ANumeroPere)) return total;
  for (uint32_t numero : EnsembleServicesFilsDeServicePrevNumero(ANumeroPere, false)) {
    const TArticleXi<TService>* enfant = FTableServicePrevisionnel->GetArticle(numero);
    // A child that is itself a father carries the durations of its own whole, not a part of this
    // one, so it is skipped. Two plain children with 1.5 each in the genre total 3, whatever a
    // father among the children carries.
    if (enfant && !enfant->FContenu.EstPere)
      total = total + TXiServicePrevisionnel::ValeurDureeDuGenre(AGenreDuree, enfant->FContenu);
  }
  return total;
}

bool TXiRelationServicesPrevisionnels::ExisteFilsCreationAutoDeGenreDuree(uint32_t ANumeroServicePere,
                                                                          TypeGenreDureePrev AGenreDuree,
                                                                          uint32_t& ANumeroFils) {
  // Cleared before any test, so the caller reads 0 whenever the answer is False.
  ANumeroFils = 0;
  if (!PereSimple(*FTableServicePrevisionnel, ANumeroServicePere)) return false;
  for (uint32_t numero : EnsembleServicesFilsDeServicePrevNumero(ANumeroServicePere, false)) {
    const TArticleXi<TService>* enfant = FTableServicePrevisionnel->GetArticle(numero);
    // Both conditions apply to the same child: if child 8 is automatic with 0 in this genre and
    // child 9 is automatic with 1, the answer is 9. A child created by hand is passed over
    // whatever its duration.
    if (enfant && !enfant->FContenu.CreationManuelle &&
        TXiServicePrevisionnel::ValeurDureeDuGenre(AGenreDuree, enfant->FContenu) > 0.0) {
      ANumeroFils = numero;
      return true;
    }
  }
  return false;
}

bool TXiRelationServicesPrevisionnels::FilsDuServicePereNonModifies(uint32_t ANumeroServicePere) {
  // A grouping or a child answers False here, so False does not by itself mean that a child was
  // created by hand.
  if (!PereSimple(*FTableServicePrevisionnel, ANumeroServicePere)) return false;
  for (uint32_t lien : NumerosArticlesDeServicePereNumero(ANumeroServicePere))
    if (FTableServicePrevisionnel->Get(GetArticleEx(lien)->FContenu.NumeroServiceFils).CreationManuelle) return false;
  // Also reached when the father has no link at all: no children counts as none modified.
  return true;
}

}  // namespace nv
