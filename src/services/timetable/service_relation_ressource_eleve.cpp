/*
 * Creates, deletes and exchanges pupils' memberships, and keeps the links between class parts in
 * step with them. A joining settles the class, checks the part, writes the row with Creer, then
 * marks the pupil and links the parts. Both public deletions end in SupprimerAvec, which destroys
 * the row after calling QuitterPartie for a part, or itself for the parts of a class. Links are
 * settled while the departing row still exists, because QuitterPartie works from the memberships
 * held in the table. The set of numbers already deleted is shared along one deletion call and
 * dropped with it.
 */
#include "services/timetable/service_relation_ressource_eleve.h"

#include <algorithm>
#include <iterator>

#include "core/domaine.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_substituts.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationRessourceEleve)

namespace {

using O = TypeOptionOperationTableau;
using GRelationRessourceEleve = TypeGenreRessource;

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;
}  // namespace

// The methods are named by strings, so renaming one in the interface means changing it here too;
// the bound 2 is repeated in the class declaration.
const TActionDeclaree TServiceRelationRessourceEleve::Actions[2] = {
    {MethodeDe<IServiceRelationRessourceEleve>("CreationRelationRessourceEleve"), TypeDroitDe::DE_Creer},
    {MethodeDe<IServiceRelationRessourceEleve>("ChangerEleveDeRessource"), TypeDroitDe::DE_Modifier}};

void TServiceRelationRessourceEleve::CreerSurModele(TypeRelationRessourceEleve& ARelationRessourceEleve,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationRessourceEleve);
}

void TServiceRelationRessourceEleve::Creer(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroEleve, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationRessourceEleve& r) {
    r.GenreRessource = AGenreRessource;
    r.NumeroRessource = ANumeroRessource;
    r.NumeroEleve = ANumeroEleve;
  });
}

// --- deletions ------------------------------------------------------------------------------------------

void TServiceRelationRessourceEleve::QuitterPartie(uint32_t AEleve, uint32_t APartie, bool ASupprimerLiensAuto) {
  // Looks at each link that has APartie as its first part and asks whether another pupil still
  // justifies it. With pupils {4, 7} in one part and {7, 9} in the other, the common set is {7}:
  // if 7 leaves, it becomes empty and the link is dropped or relaxed. With {4, 7} on both sides, 4
  // remains and the link is left as it is.
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiRelationPartiesDeClasse* liens = b.FRelationPartiesDeClasse;
  IPtr<IServiceRelationPartiesDeClasse> service;
  for (uint32_t lien : liens->NumerosArticlesDePartie1Numero(APartie)) {
    // A link removed with the reverse of an earlier one is gone already.
    TypeRelationPartiesDeClasse relation{};
    if (!liens->TryGet(lien, relation)) continue;
    TCardinalDynArray premiers = b.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(
        relation.NumeroPartie1, GRelationRessourceEleve::PartieDivision);
    TCardinalDynArray seconds = b.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(
        relation.NumeroPartie2, GRelationRessourceEleve::PartieDivision);
    // std::set_intersection requires both ranges in ascending order, so the lists are sorted here
    // rather than relying on the order the table gives.
    std::sort(premiers.begin(), premiers.end());
    std::sort(seconds.begin(), seconds.end());
    TCardinalDynArray communs;
    std::set_intersection(premiers.begin(), premiers.end(), seconds.begin(), seconds.end(),
                          std::back_inserter(communs));
    // The pupil is still counted: it leaves only after this.
    std::erase(communs, AEleve);
    if (!communs.empty()) continue;
    // Takes all the rows found between the two parts, so that they share one fate; this is why a
    // later number of the outer loop may no longer exist.
    const TCardinalDynArray entreLesDeux =
        liens->NumerosArticlesDePartie1ET2(relation.NumeroPartie1, relation.NumeroPartie2);
    // Fetched at the first link that has to change, then reused; a part whose links all survive
    // never asks for the service.
    if (!service) service = ServiceDeListe<IServiceRelationPartiesDeClasse>(ListeProxies());
    if (ASupprimerLiensAuto || !relation.CreationManuelle)
      service->SupprimerTableau(entreLesDeux, OOT_AnnulerSiErreur);
    else
      service->ModifierObligatoireTableau(entreLesDeux, false, OOT_AnnulerSiErreur);
  }
}

void TServiceRelationRessourceEleve::SupprimerAvec(uint32_t ANumero, bool AGestionParEleve, bool ASupprimerLiensAuto,
                                                   bool AGestionEleveDelegue, std::set<uint32_t>& ADejaSupprimees,
                                                   bool ATransaction) {
  // Reached when an array names a class membership and then one of its parts: with {10, 11}, 10 a
  // class and 11 a part, deleting 10 records 11, and 11 returns here. In the order {11, 10}, 11 is
  // deleted by itself and is no longer among the parts read for 10.
  if (ADejaSupprimees.contains(ANumero)) return;
  TXiClientServeur<TypeRelationRessourceEleve>* table = Table();
  // A copy, not a reference: the genre is read again after the row has been destroyed.
  const TypeRelationRessourceEleve appartenance = table->Get(ANumero);
  const uint32_t eleve = appartenance.NumeroEleve;
  auto supprimer = [&] {
    if (appartenance.GenreRessource == GRelationRessourceEleve::Classe) {
      // Leaving a class takes the pupil out of every part it is in, as an array stopping at the first
      // failure: inside this transaction, which that failure rolls back whole.
      const TCardinalDynArray parties =
          FBaseXiZYV->FRelationRessourceEleve->NumerosArticlesDeEleveNumeroDansGenreRessource(
              eleve, GRelationRessourceEleve::PartieDivision);
      // Recorded in the caller's set, while the nested deletions below use an empty set of their
      // own. Passing them this one would make each part look already deleted and be skipped.
      ADejaSupprimees.insert(parties.begin(), parties.end());
      if (!parties.empty()) {
        std::set<uint32_t> deja;
        TableauStandard(TypeOperationTableau::Suppression, parties, OOT_AnnulerSiErreur, [&](uint32_t n) {
          // The recursion stops at this level, since these rows are of genre PartieDivision and
          // cannot enter the class branch again.
          SupprimerAvec(n, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue, deja, false);
          return IPtr<IResultat>();
        });
      }
    } else if (appartenance.GenreRessource == GRelationRessourceEleve::PartieDivision) {
      QuitterPartie(eleve, appartenance.NumeroRessource, ASupprimerLiensAuto);
    }
    // Comes after the links: QuitterPartie expects the pupil to be counted still and discounts it
    // itself.
    table->DetruireCS(ANumero);
    // Tests the copied genre, so that leaving a part or a group does not touch the delegate
    // status.
    if (AGestionEleveDelegue && appartenance.GenreRessource == GRelationRessourceEleve::Classe)
      ServiceDeListe<IServiceEleve>(ListeProxies())->ChangerStatutDelegue(eleve, false, AGestionParEleve, true);
  };
  if (ATransaction)
    EnTransaction(*this, supprimer);
  else
    supprimer();
}

void TServiceRelationRessourceEleve::Supprimer(uint32_t ANumeroRelationRessourceEleve, bool AGestionParEleve,
                                               bool ASupprimerLiensAuto, bool AGestionEleveDelegue) {
  std::set<uint32_t> deja;
  SupprimerAvec(ANumeroRelationRessourceEleve, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue, deja);
}

IPtr<IResultat> TServiceRelationRessourceEleve::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsRessourceEleve, bool AGestionParEleve, bool ASupprimerLiensAuto,
    bool AGestionEleveDelegue, O AOption) {
  // One set serves the whole array, so what a class membership removes is known to the elements
  // after it. Each element otherwise opens its own transaction, ATransaction keeping its default.
  std::set<uint32_t> deja;
  return TableauStandard(TypeOperationTableau::Suppression, ATableauRelationsRessourceEleve, AOption, [&](uint32_t n) {
    SupprimerAvec(n, AGestionParEleve, ASupprimerLiensAuto, AGestionEleveDelegue, deja);
    return IPtr<IResultat>();
  });
}

// --- joining and changing -------------------------------------------------------------------------------

IPtr<IResultat> TServiceRelationRessourceEleve::CreationRelationRessourceEleve(uint32_t ANumeroEleve,
                                                                               uint32_t ANumeroRessource,
                                                                               TypeGenreRessource AGenreRessource,
                                                                               bool AGestionEleveDelegue) {
  // A genre other than Classe or PartieDivision skips both preparations: the row is written and
  // the pupil marked, with no check and no link.
  TBaseXiZYV& b = *FBaseXiZYV;
  TXiRelationRessourceEleve* appartenances = b.FRelationRessourceEleve;
  EnTransaction(*this, [&] {
    if (AGenreRessource == GRelationRessourceEleve::Classe) {
      // One class at a time: the former one is left, with its parts.
      const TCardinalDynArray classes =
          appartenances->NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, GRelationRessourceEleve::Classe);
      // ASupprimerLiensAuto is false here, so links made by hand between the parts being left
      // become optional instead of disappearing.
      if (!classes.empty())
        SupprimerTableau(classes, b.FParametresConfiguration->GestionParEleves(), false, AGestionEleveDelegue,
                         OOT_AnnulerSiErreur);
    } else if (AGenreRessource == GRelationRessourceEleve::PartieDivision) {
      // Zero means the pupil has no class. The call re-enters this method with genre Classe, whose
      // branch does not call it again, so the nesting is one deep. It has to precede the check
      // below, which deals with the pupil's class.
      if (appartenances->NumeroDerniereClasseDeLEleve(ANumeroEleve) == 0)
        CreationRelationRessourceEleve(ANumeroEleve,
                                       b.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumeroRessource),
                                       GRelationRessourceEleve::Classe, AGestionEleveDelegue);
      // Placed before Creer, so that a refusal comes before any row for the part is written.
      if (!b.FRequetesRelationRessourceEleve->LElevePeutEtreAjouteDansPartie(ANumeroEleve, ANumeroRessource))
        DeclencherModificationImpossible(Table());
    }
    uint32_t cree = 0;
    Creer(ANumeroRessource, AGenreRessource, ANumeroEleve, cree);
    ServiceDeListe<IServiceModificationRessource>(ListeProxies())
        ->MarquerModifieeALaDateRessourceNumeroDuGenre(
            TypeGenreRessourceEx::greEleve, ANumeroEleve,
            {TypeGenreModificationRessource::gmrEdt, TypeGenreModificationRessource::gmrEdtActualise},
            TypeDomaine::DomainePlein());
    if (AGenreRessource == GRelationRessourceEleve::PartieDivision) {
      // Read after Creer and after any change of class, so the parts of a class just left are no
      // longer in the list.
      const TCardinalDynArray parties = appartenances->NumerosPartiesDeEleveNumero(ANumeroEleve);
      if (!parties.empty())
        ServiceDeListe<IServiceRelationPartiesDeClasse>(ListeProxies())
            ->LierLaPartieAuxParties(ANumeroRessource, parties, true, false);
    }
  });
  return nullptr;
}

IPtr<IResultat> TServiceRelationRessourceEleve::ChangerEleveDeRessource(uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroRessourceAvant,
                                                                        uint32_t ANumeroRessourceApres,
                                                                        TypeGenreRessource AGenreRessource,
                                                                        bool AGestionEleveDelegue) {
  EnTransaction(*this, [&] {
    // Zero means the pupil was not in the former resource; the exchange is then a plain joining,
    // not an error. Leaving comes first so that, for parts, the check made on joining no longer
    // meets the part being left. Sharing one transaction ties the departure to the arrival: a
    // refused arrival does not leave the pupil without either.
    if (const uint32_t avant = FBaseXiZYV->FRelationRessourceEleve->NumeroArticleDeGenreRessourceEtEleve(
            AGenreRessource, ANumeroRessourceAvant, ANumeroEleve))
      Supprimer(avant, FBaseXiZYV->FParametresConfiguration->GestionParEleves(), false, AGestionEleveDelegue);
    CreationRelationRessourceEleve(ANumeroEleve, ANumeroRessourceApres, AGenreRessource, AGestionEleveDelegue);
  });
  return nullptr;
}

}  // namespace nv
