/*
 * Reads the precision entries attached to the relations between courses and resources, and changes
 * them through a service of the current base. Reading goes straight to the table, through an index
 * ordered by relation and then by group index, while creation, modification and deletion pass
 * through one wrapper that turns a missing base, a missing service or a standard exception into
 * false. The table's current entry is shared state: the walks put it back, but the existence test
 * and creation move it, and saving an entry depends on that.
 */
#include "engine/domain/saisies_precision.h"

#include <exception>

#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"

namespace nv {

namespace {

// The common entry point of the reading functions: null without a base, upon which they answer
// false or an empty result.
TXiSaisiePrecision* Saisies(TBaseXiZYV* ABase) { return ABase ? ABase->FSaisiePrecision : nullptr; }

// Only the two index fields are filled in; the others stay zero and serve no purpose in the index
// searches.
TypeSaisiePrecision Masque(uint32_t ARelation, int32_t AIndiceGroupe) {
  TypeSaisiePrecision masque{};
  masque.NumeroRelationCoursRessource = ARelation;
  masque.IndiceGroupePrecision = AIndiceGroupe;
  return masque;
}

// The relation's entries in index order.
ListeCardinal SaisiesDeRelation(TXiSaisiePrecision& ASaisies, uint32_t ARelation) {
  // Just the first key field is compared, so the group index 0 in the mask does not restrict the
  // result.
  ListeCardinal numeros;
  const TypeSaisiePrecision masque = Masque(ARelation, 0);
  ASaisies.FIndexParRelationCoursRessourceEtIndiceGroupe->TrouverNumeros_(&masque, 1, numeros);
  return numeros;
}

// Runs a service call; false when no service is registered or when it raised.
template <class F>
bool AppelerService(F AAppel) {
  // False also covers the absence of a base. True means that the call returned, not that the
  // service changed anything.
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  IPtr<IServiceSaisiePrecision> service = GetServiceSaisiePrecision(*base);
  if (!service) return false;
  try {
    AAppel(*service);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Makes each entry current before calling the routine, which reads it from the table. The routine
// returns true to stop, and that answer is passed on; false means that the walk reached its end.
bool Parcourir(TXiSaisiePrecision& ASaisies, uint32_t ARelation, const TRoutineSaisiePrecision& ARoutine,
               void* ADonnees) {
  for (uint32_t numero : SaisiesDeRelation(ASaisies, ARelation)) {
    // The routine may have deleted an entry not visited yet.
    if (!ASaisies.AccederParNumero(numero)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

}  // namespace

// The result may be null when the base has no such service, so callers test it before use.
IPtr<IServiceSaisiePrecision> GetServiceSaisiePrecision(TBaseXiZYV& ABase) {
  return ABase.GetService<IServiceSaisiePrecision>();
}

// Looks the pair up in the index and, when found, leaves that entry current;
// EnregistrerSaisiePrecision counts on this. The current entry is not restored, and may have moved
// even when the answer is false.
bool SaisiePrecisionExiste(uint32_t ARelation, int32_t AIndiceGroupe) {
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  if (!saisies) return false;
  const TypeSaisiePrecision masque = Masque(ARelation, AIndiceGroupe);
  TIndexXi* index = saisies->FIndexParRelationCoursRessourceEtIndiceGroupe;
  // The rank is merely where the search lands, which for an absent pair can be another entry or
  // past the end. Hence the access test, then the comparison of both key fields.
  const uint32_t rang = index->RangArticle(&masque, 0, 2);
  if (!saisies->AccederParRang(index, rang)) return false;
  return index->ComparaisonArticles(&saisies->ArticleCourant(), &masque, 2) == 0;
}

bool ParcoursSaisiesPrecisionDeRelation(uint32_t ARelation, const TRoutineSaisiePrecision& ARoutine, void* ADonnees) {
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  if (!saisies) return false;
  // The walk moves the current entry at each step; the caller finds its own again afterwards.
  TSauvegardeCourants sauvegarde({saisies});
  return Parcourir(*saisies, ARelation, ARoutine, ADonnees);
}

TIntegerDynArray IndicesGroupesPrecisionDeRelation(uint32_t ARelation) {
  TIntegerDynArray indices;
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  if (!saisies) return indices;
  // Index order: ascending groups, each once (the index is unique on the pair).
  for (uint32_t numero : SaisiesDeRelation(*saisies, ARelation)) {
    const int32_t indice = saisies->Get(numero).IndiceGroupePrecision;
    // Comparing with the last index kept is enough, because equal values would be neighbours in
    // this order.
    if (indices.empty() || indices.back() != indice) indices.push_back(indice);
  }
  return indices;
}

// Nests two walks: the current course's relations on the given weeks, then the entries of each. A
// routine that returns true ends both, since the inner result is returned to the outer walk.
bool ParcoursSaisiesPrecisionDuCoursCourantSurDomaine(const TRoutineSaisiePrecision& ARoutine, void* ADonnees,
                                                      const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  TXiSaisiePrecision* saisies = Saisies(base);
  if (!saisies) return false;
  TSauvegardeCourants sauvegarde({saisies});
  return ParcoursRelationsDuCoursCourantSurDomaineParRoutine(*base, ADomaine, [&](void*) {
    return Parcourir(*saisies, base->FRelationCoursRessource->NumArticleCourant(), ARoutine, ADonnees);
  });
}

// Collects the numbers of all the entries visited; the routine returns false so as never to cut
// the walk short.
EnsembleCardinal SaisiesPrecisionDuCoursCourantSurDomaine(const TypeDomaine& ADomaine) {
  EnsembleCardinal numeros;
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  if (!saisies) return numeros;
  ParcoursSaisiesPrecisionDuCoursCourantSurDomaine(
      [&](void*) {
        numeros.Add(saisies->NumArticleCourant());
        return false;
      },
      nullptr, ADomaine);
  return numeros;
}

// On success the new entry becomes the current one, so the caller can go on working on it.
bool CreerSaisiePrecision(TypeSaisiePrecision ASaisie) {
  // Filled in by the service with the number of the entry created.
  uint32_t cree = 0;
  if (!AppelerService([&](IServiceSaisiePrecision& AService) { AService.CreerSurModele(ASaisie, cree); })) return false;
  if (TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante())) saisies->AccederParNumero(cree);
  return true;
}

bool SupprimerSaisiePrecision(uint32_t ANumero) {
  return AppelerService([&](IServiceSaisiePrecision& AService) { AService.Supprimer(ANumero); });
}

bool ModifierFormeSaisiePrecision(uint32_t ANumero, TypeFormePrecision AForme) {
  return AppelerService([&](IServiceSaisiePrecision& AService) { AService.ModifierFormePrecision(ANumero, AForme); });
}

// Without a base or a table, false is returned before the current number is read.
bool ModifierFormeSaisiePrecisionCourante(TypeFormePrecision AForme) {
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  return saisies && ModifierFormeSaisiePrecision(saisies->NumArticleCourant(), AForme);
}

bool ModifierSaisiePrecision(uint32_t ANumero, TypeSaisiePrecision ASaisie) {
  return AppelerService([&](IServiceSaisiePrecision& AService) { AService.ModifierSurModele(ANumero, ASaisie); });
}

bool ModifierSaisiePrecisionCourante(TypeSaisiePrecision ASaisie) {
  TXiSaisiePrecision* saisies = Saisies(BaseZyvCourante());
  return saisies && ModifierSaisiePrecision(saisies->NumArticleCourant(), std::move(ASaisie));
}

// Creates the entry, or modifies the one that already exists for the same relation and group
// index, so a pair is not entered twice.
bool EnregistrerSaisiePrecision(TypeSaisiePrecision ASaisie) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // A field left at 0 is replaced by the number of the table's empty or neutral article, so that
  // the stored entry refers to an article in each case.
  if (ASaisie.NumeroMatierePrecisee == 0) ASaisie.NumeroMatierePrecisee = base->FMatiere->NumeroArticleVide();
  if (ASaisie.NumeroAlternancePrecisee == 0) ASaisie.NumeroAlternancePrecisee = base->FAlternance->NumeroArticleVide();
  if (ASaisie.NumeroPonderationPrecisee == 0)
    ASaisie.NumeroPonderationPrecisee = base->FPonderation->NumeroPonderationNeutre();
  // The existence test has just made the matching entry current, and the modification targets the
  // current entry: nothing may move it between the two calls.
  if (SaisiePrecisionExiste(ASaisie.NumeroRelationCoursRessource, ASaisie.IndiceGroupePrecision))
    return ModifierSaisiePrecisionCourante(std::move(ASaisie));
  return CreerSaisiePrecision(std::move(ASaisie));
}

}  // namespace nv
