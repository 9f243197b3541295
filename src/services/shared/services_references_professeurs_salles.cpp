// The room groups' service of services_references_professeurs.h: memberships, their availabilities and
// their priorities.
#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/interfaces_declarees.h"
#include "services/shared/services_references_professeurs.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationSalles)

namespace {

using O = TypeOptionOperationTableau;

// The availabilities live in the product's tables: none in a shared base alone.
TXiDisponibilite* Disponibilites(TBaseXiDrv* ABase) {
  // varies: a shared base alone has no product tables; a product's base has.
  TBaseXiZYV* produit = ConversionDynamique<TBaseXiZYV>(static_cast<TBaseXi*>(ABase));
  return produit ? produit->FDisponibilite : nullptr;
}

}  // namespace

const TActionDeclaree TServiceRelationSalles::Actions[2] = {
    {MethodeDe<IServiceRelationSalles>("MiseAJourPrioriteTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationSalles>("RaccrochementGroupeTableau"), TypeDroitDe::DE_Modifier}};
// A room in a group has no availabilities of its own: the group's are its.
uint32_t TServiceRelationSalles::Rattacher(TypeRelationSalles& ARelation) {
  TXiRelationSalles* table = FBaseXiDRV->FRelationSalles;
  table->ExceptionSurReferencesInvalides_(&ARelation);
  uint32_t numero = 0;
  EnTransaction(CreerTransaction(false), [&] {
    numero = table->CreerCS(ARelation);
    if (numero == 0) DeclencherCreationImpossible(table);
    ARelation = table->Get(numero);
    if (TXiDisponibilite* disponibilites = Disponibilites(FBaseXiDRV)) {
      const TCardinalDynArray propres =
          disponibilites->NumerosArticlesDArticleNumeroEtGenre(ARelation.NumeroSalle, TypeGenreArticleDispo::GA_Salle);
      if (!propres.empty())
        ServiceDeListe<IServiceDisponibilite>(ListeProxies())->SupprimerTableau(propres, O::OOT_AnnulerSiErreur);
    }
  });
  return numero;
}

void TServiceRelationSalles::CreerSurModele(TypeRelationSalles& ARelationSalles, uint32_t& ANumeroCree) {
  ANumeroCree = Rattacher(ARelationSalles);
}

void TServiceRelationSalles::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroSalle, uint32_t APriorite,
                                   uint32_t& ANumeroCree) {
  TypeRelationSalles relation{};
  FBaseXiDRV->FRelationSalles->InitialiserArticle(relation);
  relation.NumeroGroupe = ANumeroGroupe;
  relation.NumeroSalle = ANumeroSalle;
  relation.PrioriteSalle = APriorite;
  ANumeroCree = Rattacher(relation);
}

// The room leaving its group receives a copy of the group's availabilities.
void TServiceRelationSalles::Supprimer(uint32_t ANumeroRelationSalles) {
  TXiRelationSalles* table = FBaseXiDRV->FRelationSalles;
  const TypeRelationSalles relation = table->Get(ANumeroRelationSalles);
  EnTransaction(CreerTransaction(false), [&] {
    TXiDisponibilite* disponibilites = Disponibilites(FBaseXiDRV);
    if (disponibilites &&
        !disponibilites->NumerosArticlesDArticleNumeroEtGenre(relation.NumeroGroupe, TypeGenreArticleDispo::GA_Salle)
             .empty())
      ServiceDeListe<IServiceDisponibilite>(ListeProxies())
          ->CopierArticle(TypeGenreArticleDispo::GA_Salle, relation.NumeroGroupe, relation.NumeroSalle,
                          O::OOT_ContinuerSiErreur);
    table->DetruireCS(ANumeroRelationSalles);
  });
}

void TServiceRelationSalles::ModifierPrioriteSalleRelationSalle(uint32_t ANumeroRelationSalles, uint32_t APriorite) {
  ModifierStandard(ANumeroRelationSalles, [&](TypeRelationSalles& r) { r.PrioriteSalle = APriorite; });
}

// Priorities 1, 2, ... in array order; an element that fails takes none.
IPtr<IResultat> TServiceRelationSalles::MiseAJourPrioriteTableau(const TCardinalDynArray& ATableauRelationSalles,
                                                                 TypeOptionOperationTableau AOption) {
  uint32_t priorite = 1;
  return TableauStandard(TypeOperationTableau::Modification, ATableauRelationSalles, AOption, [&](uint32_t n) {
    if (FBaseXiDRV->FRelationSalles->Get(n).PrioriteSalle != priorite) ModifierPrioriteSalleRelationSalle(n, priorite);
    ++priorite;
    return IPtr<IResultat>();
  });
}

// Each room leaves its group and joins ANumeroGroupe in one transaction: a joining that is refused (a
// cycle of groups, a dead group) leaves the room in its former group with its own availabilities, instead
// of in no group at all.
IPtr<IResultat> TServiceRelationSalles::RaccrochementGroupeTableau(const TCardinalDynArray& ATableauRelationSalles,
                                                                   uint32_t ANumeroGroupe, uint32_t APrioriteMax,
                                                                   TypeOptionOperationTableau AOption) {
  uint32_t priorite = APrioriteMax;
  return TableauStandard(TypeOperationTableau::Modification, ATableauRelationSalles, AOption, [&](uint32_t n) {
    const uint32_t salle = FBaseXiDRV->FRelationSalles->Get(n).NumeroSalle;
    EnTransaction(CreerTransaction(false), [&] {
      Supprimer(n);
      ++priorite;
      uint32_t nouvelle = 0;
      Creer(ANumeroGroupe, salle, priorite, nouvelle);
    });
    return IPtr<IResultat>();
  });
}

}  // namespace nv
