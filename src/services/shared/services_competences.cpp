/*
 * Implements the creation, change and deletion calls for competence pillars, elements,
 * competences, levels and their links, and for orientations, opinions, options, first languages,
 * exams and assignment modalities. Creations from values and single-field changes pass a lambda to
 * CreerStandard or ModifierStandard; whole-record changes go through ModifierAvecIdent. Deletion
 * takes one of three ways: SupprimerStandard for the classes whose Cascades are defined here,
 * SupprimerSeul, or VerifierSupprimable followed by DetruireCS. A cascade finds the dependent
 * numbers in the base, then acts on them through their own services. Methods typed IResultat
 * return nullptr whenever they return, so a failure can only show as an exception.
 */
#include "services/shared/services_competences.h"

#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_professeur.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// One line for each interface implemented by a service class below. IServiceSousItem and
// IServiceProfesseur are called from the cascades but are not in the list, as their services are
// not implemented here.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePilierDeCompetence)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceElementPilierDeCompetence)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCompetence)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePalier)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationPalierPilierDeCompetence)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceOrientation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAvisOrientation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceOption)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLV1)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceExamenScolaire)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceModaliteAffectation)

namespace {

// Deletes each sub-item through the sub-items' service, one call each, in order.
void SupprimerSousItems(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ASousItems) {
  // The service is fetched once and held by the counted pointer for the whole loop. With an empty
  // array it is still fetched, and nothing is deleted. The signature is the one a cascade's action
  // needs, so the competence and level cascades pass this function by name.
  IPtr<IServiceSousItem> service = ServiceDeListe<IServiceSousItem>(AListe);
  // An exception leaves the loop at once: for sub-items 5, 8 and 9 with a failure on 8, 5 has been
  // deleted and 9 is not tried. Only a transaction opened around the call can bring 5 back.
  for (uint32_t sousItem : ASousItems) service->Supprimer(sousItem);
}

// A record deleted with no cascade and no transaction: live, then destroyed (the table refuses one still
// named by another record).
template <class T>
void SupprimerSeul(TXiClientServeur<T>* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  ATable->DetruireCS(ANumero);
}

// The model's record replaced, its stored Ident kept (given back in the model).
template <class T>
void ModifierAvecIdent(TXiClientServeur<T>* ATable, uint32_t ANumero, T& AArticle) {
  // Ident has to be read before ModifierCS, which replaces the stored record. With a stored Ident
  // of 12 and a model holding 0, the model is set to 12 and then written. Every other field comes
  // from the model, so a caller who wants to keep a stored value must have put it there.
  AArticle.Ident = ATable->Get(ANumero).Ident;
  ATable->ModifierCS(ANumero, AArticle);
}

}  // namespace

// --- pillars ------------------------------------------------------------------------------------------

IPtr<IResultat> TServicePilierDeCompetence::CreerSurModele(TypePilierDeCompetence& APilierDeCompetence,
                                                           uint32_t& ANumeroCree) {
  // The caller's own record is passed on, not a copy, so whatever the helper writes into it is
  // visible to the caller after the call.
  ANumeroCree = CreerSurModeleStandard(APilierDeCompetence);
  return nullptr;
}
IPtr<IResultat> TServicePilierDeCompetence::Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                                                  uint32_t& ANumeroCree) {
  // The lambda fills only the fields given as parameters; LibelleCourt is left as CreerStandard
  // prepared it and is set later by ModifierLibelleCourt. The parameters are captured by
  // reference, so the lambda is valid only during this call and must not be kept.
  ANumeroCree = CreerStandard([&](TypePilierDeCompetence& p) {
    p.Libelle = ALibelle;
    p.Code = ACode;
    p.Ordre = AOrdre;
  });
  return nullptr;
}
// As in the other single-field changes, the lambda assigns one field and leaves the rest of the
// record as ModifierStandard hands it over. This method makes no check of its own on the new code,
// such as a search for a pillar already using it.
IPtr<IResultat> TServicePilierDeCompetence::ModifierCode(uint32_t ANumeroPilierDeCompetence, const std::string& ACode) {
  ModifierStandard(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& p) { p.Code = ACode; });
  return nullptr;
}
IPtr<IResultat> TServicePilierDeCompetence::ModifierLibelle(uint32_t ANumeroPilierDeCompetence,
                                                            const std::string& ALibelle) {
  ModifierStandard(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& p) { p.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServicePilierDeCompetence::ModifierLibelleCourt(uint32_t ANumeroPilierDeCompetence,
                                                                 const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroPilierDeCompetence, [&](TypePilierDeCompetence& p) { p.LibelleCourt = ALibelleCourt; });
  return nullptr;
}
// No cascade takes the elements of the pillar or its links with levels: while one of them still
// names it, the table refuses the deletion, so they must be removed first. Deleting a level
// differs, since it takes its links with it.
IPtr<IResultat> TServicePilierDeCompetence::Supprimer(uint32_t ANumeroPilierDeCompetence) {
  SupprimerSeul(Table(), ANumeroPilierDeCompetence);
  return nullptr;
}
// --- elements of a pillar -----------------------------------------------------------------------------

const TCascadeDeclaree TServiceElementPilierDeCompetence::Cascades[1] = {
    {"the competences of the element deleted in one array call of IServiceCompetence",
     [](TBaseXiDrv& b, uint32_t n) { return b.FCompetence->NumerosArticlesDElementPilierDeCompetenceNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& competences) {
       // All the competences go in a single array call, with the option that cancels on error,
       // instead of one call each. Destroying them directly in FCompetence would bypass the
       // sub-item cascade declared for TServiceCompetence.
       ServiceDeListe<IServiceCompetence>(l)->SupprimerTableau(competences,
                                                               TypeOptionOperationTableau::OOT_AnnulerSiErreur);
     }}};

IPtr<IResultat> TServiceElementPilierDeCompetence::CreerSurModele(
    TypeElementPilierDeCompetence& AElementPilierDeCompetence, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AElementPilierDeCompetence);
  return nullptr;
}
IPtr<IResultat> TServiceElementPilierDeCompetence::Creer(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre,
                                                         const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The element is tied to its pillar by number only. CodeReference is not among the parameters
  // and has to be set afterwards with ModifierCode.
  ANumeroCree = CreerStandard([&](TypeElementPilierDeCompetence& e) {
    e.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    e.Ordre = AOrdre;
    e.Libelle = ALibelle;
  });
  return nullptr;
}
// The code of an element is stored in CodeReference, not in a field named Code as it is for
// pillars and levels.
IPtr<IResultat> TServiceElementPilierDeCompetence::ModifierCode(uint32_t ANumeroElementPilierDeCompetence,
                                                                const std::string& ACode) {
  ModifierStandard(ANumeroElementPilierDeCompetence,
                   [&](TypeElementPilierDeCompetence& e) { e.CodeReference = ACode; });
  return nullptr;
}
IPtr<IResultat> TServiceElementPilierDeCompetence::ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence,
                                                                   const std::string& ALibelle) {
  ModifierStandard(ANumeroElementPilierDeCompetence, [&](TypeElementPilierDeCompetence& e) { e.Libelle = ALibelle; });
  return nullptr;
}
// Relies on the cascade declared above: an element named by competences 3 and 7 has the array {3,
// 7} handed to their service, as the table would refuse to destroy an element they still name.
IPtr<IResultat> TServiceElementPilierDeCompetence::Supprimer(uint32_t ANumeroElementPilierDeCompetence) {
  SupprimerStandard(ANumeroElementPilierDeCompetence);
  return nullptr;
}
// --- competences --------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceCompetence::Cascades[1] = {
    {"each sub-item of the competence deleted through IServiceSousItem",
     [](TBaseXiDrv& b, uint32_t n) { return b.FSousItem->NumerosArticlesDeCompetenceNumero(n); }, SupprimerSousItems}};

IPtr<IResultat> TServiceCompetence::CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ACompetence);
  return nullptr;
}
IPtr<IResultat> TServiceCompetence::Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre,
                                          const std::string& ALibelle, uint32_t& ANumeroCree) {
  // NumeroElementPilierDeCompetence is the field by which the element's cascade finds this
  // competence again. A wrong number here would therefore also attach the competence to the wrong
  // element's deletion.
  ANumeroCree = CreerStandard([&](TypeCompetence& c) {
    c.NumeroElementPilierDeCompetence = ANumeroElementPilierDeCompetence;
    c.Ordre = AOrdre;
    c.Libelle = ALibelle;
  });
  return nullptr;
}
IPtr<IResultat> TServiceCompetence::ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) {
  // ModifierAvecIdent writes the stored Ident into the record it receives. Working on a copy keeps
  // the caller's model as it was, whereas the Modifier methods of orientations, options and first
  // languages give the Ident back in the model.
  TypeCompetence copie = ACompetence;
  ModifierAvecIdent(Table(), ANumeroCompetence, copie);
  return nullptr;
}
// Like an element, a competence keeps its code in CodeReference; Creer does not fill it.
IPtr<IResultat> TServiceCompetence::ModifierCode(uint32_t ANumeroCompetence, const std::string& ACode) {
  ModifierStandard(ANumeroCompetence, [&](TypeCompetence& c) { c.CodeReference = ACode; });
  return nullptr;
}
IPtr<IResultat> TServiceCompetence::ModifierTexteLibelle(uint32_t ANumeroCompetence, const std::string& ALibelle) {
  ModifierStandard(ANumeroCompetence, [&](TypeCompetence& c) { c.Libelle = ALibelle; });
  return nullptr;
}
// The sub-items of the competence are covered by the cascade above, which deletes them one by one,
// so the caller need not remove them beforehand.
IPtr<IResultat> TServiceCompetence::Supprimer(uint32_t ANumeroCompetence) {
  SupprimerStandard(ANumeroCompetence);
  return nullptr;
}
// --- levels of mastery --------------------------------------------------------------------------------

const TCascadeDeclaree TServicePalier::Cascades[2] = {
    {"each link of the level with a pillar deleted through IServiceRelationPalierPilierDeCompetence",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRelationPalierPilierDeCompetence->NumerosArticlesDePalierNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& relations) {
       // Held by a counted pointer for the whole loop, so that the links share one lookup of the
       // service.
       IPtr<IServiceRelationPalierPilierDeCompetence> service =
           ServiceDeListe<IServiceRelationPalierPilierDeCompetence>(l);
       // Each link passes through its service's Supprimer, and so through VerifierSupprimable: one
       // refused link stops the loop by exception. For links 4 and 9, a refusal of 4 means 9 is
       // not tried.
       for (uint32_t relation : relations) service->Supprimer(relation);
     }},
    {"each sub-item of the level deleted through IServiceSousItem",
     [](TBaseXiDrv& b, uint32_t n) { return b.FSousItem->NumerosArticlesDePalierNumero(n); }, SupprimerSousItems}};

IPtr<IResultat> TServicePalier::CreerSurModele(TypePalier& APalier, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(APalier);
  return nullptr;
}
IPtr<IResultat> TServicePalier::Creer(const std::string& ALibelle, const std::string& ACode, int32_t AOrdre,
                                      const std::string& AEquivalenceCadreEuropeen, uint32_t& ANumeroCree) {
  // All the fields that have their own change method below are filled here, so a level needs no
  // second call to be complete in that respect.
  ANumeroCree = CreerStandard([&](TypePalier& p) {
    p.Libelle = ALibelle;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen;
  });
  return nullptr;
}
IPtr<IResultat> TServicePalier::ModifierLibelle(uint32_t ANumeroPalier, const std::string& ALibelle) {
  ModifierStandard(ANumeroPalier, [&](TypePalier& p) { p.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServicePalier::ModifierCode(uint32_t ANumeroPalier, const std::string& ACode) {
  ModifierStandard(ANumeroPalier, [&](TypePalier& p) { p.Code = ACode; });
  return nullptr;
}
IPtr<IResultat> TServicePalier::ModifierEquivalenceCadreEuropeen(uint32_t ANumeroPalier,
                                                                 const std::string& AEquivalenceCadreEuropeen) {
  ModifierStandard(ANumeroPalier, [&](TypePalier& p) { p.EquivalenceCadreEuropeen = AEquivalenceCadreEuropeen; });
  return nullptr;
}
// Only this level is written; the others are not renumbered. With levels ordered 1, 2 and 3,
// giving 1 to the last leaves 1, 2 and 1, so a caller who wants distinct ranks must change the
// other levels too.
IPtr<IResultat> TServicePalier::ModifierOrdre(uint32_t ANumeroPalier, int32_t AOrdre) {
  ModifierStandard(ANumeroPalier, [&](TypePalier& p) { p.Ordre = AOrdre; });
  return nullptr;
}
// Two kinds of records name a level, and the cascades cover both: its links with pillars, listed
// first, and its sub-items. The pillars at the other end of the links are not deleted.
IPtr<IResultat> TServicePalier::Supprimer(uint32_t ANumeroPalier) {
  SupprimerStandard(ANumeroPalier);
  return nullptr;
}

// --- links of levels and pillars ----------------------------------------------------------------------

IPtr<IResultat> TServiceRelationPalierPilierDeCompetence::Creer(uint32_t ANumeroPalier,
                                                                uint32_t ANumeroPilierDeCompetence,
                                                                uint32_t& ANumeroCree) {
  // The link holds nothing but the two numbers set here. NumeroPalier is the side searched by the
  // level's cascade; this method does not itself look for an existing link between the same level
  // and pillar.
  ANumeroCree = CreerStandard([&](TypeRelationPalierPilierDeCompetence& r) {
    r.NumeroPalier = ANumeroPalier;
    r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
  return nullptr;
}
IPtr<IResultat> TServiceRelationPalierPilierDeCompetence::Supprimer(uint32_t ANumeroRelationPalierPilierDeCompetence) {
  // The check must come before DetruireCS, because it can still refuse while the link exists.
  // Neither the level nor the pillar is touched; this is also the path taken by each link when a
  // level is deleted.
  VerifierSupprimable(Table(), ANumeroRelationPalierPilierDeCompetence);
  Table()->DetruireCS(ANumeroRelationPalierPilierDeCompetence);
  return nullptr;
}

// --- orientations -------------------------------------------------------------------------------------

IPtr<IResultat> TServiceOrientation::CreerSurModele(TypeOrientation& AOrientation, uint32_t& ANumeroCree) {
  // A copy is created: the model goes back unchanged.
  TypeOrientation copie = AOrientation;
  ANumeroCree = CreerSurModeleStandard(copie);
  return nullptr;
}
IPtr<IResultat> TServiceOrientation::Creer(const std::string& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeOrientation& o) {
    o.Libelle = ALibelle;
    o.Cycle = ACycle;
  });
  return nullptr;
}
// The whole record is replaced, and the caller's model comes back holding the stored Ident.
// Creation behaves differently: there the model is copied first and stays unchanged.
IPtr<IResultat> TServiceOrientation::Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) {
  ModifierAvecIdent(Table(), ANumeroOrientation, AOrientation);
  return nullptr;
}
IPtr<IResultat> TServiceOrientation::Supprimer(uint32_t ANumeroOrientation, bool /*AForcerSiParDefaut*/) {
  SupprimerSeul(Table(), ANumeroOrientation);
  return nullptr;
}

// --- orientation opinions -----------------------------------------------------------------------------

IPtr<IResultat> TServiceAvisOrientation::CreerSurModele(TypeAvisOrientation& AAvisOrientation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AAvisOrientation);
  return nullptr;
}
IPtr<IResultat> TServiceAvisOrientation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeAvisOrientation& a) { a.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceAvisOrientation::ModifierLibelle(uint32_t ANumeroAvisOrientation, const std::string& ALibelle) {
  ModifierStandard(ANumeroAvisOrientation, [&](TypeAvisOrientation& a) { a.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceAvisOrientation::Supprimer(uint32_t ANumeroAvisOrientation) {
  // VerifierSupprimable can refuse the opinion before anything is destroyed. Orientations do not
  // go through this check: their deletion relies on SupprimerSeul.
  VerifierSupprimable(Table(), ANumeroAvisOrientation);
  Table()->DetruireCS(ANumeroAvisOrientation);
  return nullptr;
}
// --- option combinations ------------------------------------------------------------------------------

IPtr<IResultat> TServiceOption::CreerSurModele(TypeOption& AOption, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AOption);
  return nullptr;
}
IPtr<IResultat> TServiceOption::Creer(const std::string& AOpt1, const std::string& AOpt2, const std::string& AOpt3,
                                      uint32_t& ANumeroCree) {
  // The three options are stored in the order given, with no sorting and no removal of repeats, so
  // the same options passed in another order fill the fields differently.
  ANumeroCree = CreerStandard([&](TypeOption& o) {
    o.Option1 = AOpt1;
    o.Option2 = AOpt2;
    o.Option3 = AOpt3;
  });
  return nullptr;
}
// The three options change together: a caller who wants to replace only Option1 must first load
// the stored Option2 and Option3 into the model, or they are overwritten by whatever it holds.
IPtr<IResultat> TServiceOption::Modifier(uint32_t ANumeroOption, TypeOption& AOption) {
  ModifierAvecIdent(Table(), ANumeroOption, AOption);
  return nullptr;
}
IPtr<IResultat> TServiceOption::Supprimer(uint32_t ANumeroOption) {
  SupprimerSeul(Table(), ANumeroOption);
  return nullptr;
}
// --- first languages ----------------------------------------------------------------------------------

IPtr<IResultat> TServiceLV1::CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ALV1);
  return nullptr;
}
IPtr<IResultat> TServiceLV1::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeLV1& l) { l.Libelle = ALibelle; });
  return nullptr;
}
// There is no separate change of the label: a new Libelle goes through this whole-record
// replacement, which also sets the Ident of the caller's model to the stored one.
IPtr<IResultat> TServiceLV1::Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) {
  ModifierAvecIdent(Table(), ANumeroLV1, ALV1);
  return nullptr;
}
IPtr<IResultat> TServiceLV1::Supprimer(uint32_t ANumeroLV1) {
  SupprimerSeul(Table(), ANumeroLV1);
  return nullptr;
}

// --- school exams -------------------------------------------------------------------------------------

IPtr<IResultat> TServiceExamenScolaire::Creer(TypeOrigineCreationExamenScolaire AOrigineCreation,
                                              const std::string& AAbreviation, const std::string& ALibelleCourt,
                                              const std::string& ALibelleLong, const std::string& ALibelleOption,
                                              uint32_t& ANumeroCree) {
  // The origin is taken from the caller as it is; this method neither derives it nor compares it
  // with the texts.
  ANumeroCree = CreerStandard([&](TypeExamenScolaire& e) {
    e.OrigineCreation = AOrigineCreation;
    e.Abreviation = AAbreviation;
    e.LibelleCourt = ALibelleCourt;
    e.LibelleLong = ALibelleLong;
    e.LibelleOption = ALibelleOption;
  });
  return nullptr;
}
// Changes the origin alone; the abbreviation and the labels are left as they are.
IPtr<IResultat> TServiceExamenScolaire::ModifierOrigineCreation(uint32_t ANumeroExamenScolaire,
                                                                TypeOrigineCreationExamenScolaire AOrigineCreation) {
  ModifierStandard(ANumeroExamenScolaire, [&](TypeExamenScolaire& e) { e.OrigineCreation = AOrigineCreation; });
  return nullptr;
}
IPtr<IResultat> TServiceExamenScolaire::Supprimer(uint32_t ANumeroExamenScolaire) {
  // Two checks run before the destruction: first that the number designates a live exam, then that
  // this exam may be deleted. The second examines a record, so it has to follow the first, and a
  // refusal by either leaves the exam in place.
  TXi::VerifierReference(Table(), ANumeroExamenScolaire, false);
  VerifierSupprimable(Table(), ANumeroExamenScolaire);
  Table()->DetruireCS(ANumeroExamenScolaire);
  return nullptr;
}
// --- assignment modalities ----------------------------------------------------------------------------

const TCascadeDeclaree TServiceModaliteAffectation::Cascades[1] = {
    {"the teachers of the modality given none through IServiceProfesseur",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeModaliteAffectationNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& professeurs) {
       // The teachers are kept: their modality is set to 0, meaning none. If teachers 12 and 15
       // have modality 3, deleting 3 sends {12, 15} with 0 in one call, with the option that
       // cancels on error. Without this step they would still name the record to be destroyed.
       ServiceDeListe<IServiceProfesseur>(l)->ModifierModaliteAffectationTableau(
           professeurs, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
     }}};

// The methods of this service return void, unlike the others here, so the new number comes back
// only through ANumeroCree.
void TServiceModaliteAffectation::CreerSurModele(TypeModaliteAffectation& AModaliteAffectation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AModaliteAffectation);
}
void TServiceModaliteAffectation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeModaliteAffectation& m) { m.Libelle = ALibelle; });
}
// Goes through SupprimerStandard, not SupprimerSeul, because teachers may name the modality and
// the cascade above has to release them.
void TServiceModaliteAffectation::Supprimer(uint32_t ANumeroModaliteAffectation) {
  SupprimerStandard(ANumeroModaliteAffectation);
}
void TServiceModaliteAffectation::ModifierLibelle(uint32_t ANumeroModaliteAffectation, const std::string& ALibelle) {
  ModifierStandard(ANumeroModaliteAffectation, [&](TypeModaliteAffectation& m) { m.Libelle = ALibelle; });
}

}  // namespace nv
