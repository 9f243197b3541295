/*
 * Implements eight reference-list services, from civilities and kinship links to countries and
 * departments, on top of the shared standard create, modify and delete helpers. Each service
 * passes a lambda that fills or changes the fields concerned, and a new record's number comes back
 * through ANumeroCree. The Cascades tables pair a query, which finds the records pointing at an
 * entry, with an action that clears or deletes them through the service owning those records.
 * Departments need more: their towns are detached or merged first, then the cascade runs, then the
 * row is destroyed, all inside one explicit transaction.
 */
#include "services/shared/services_nomenclatures_contact.h"

#include <string>

#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "core/garde_echec.h"
#include "model/params/requetes_personne.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// The eight interfaces listed here are the ones implemented by the eight service classes below,
// one line for each.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceCivilite)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceLienParente)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfession)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfessionSituation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceFonctionEntreprise)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDomaineProfessionnel)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePays)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceDepartement)

namespace {

using O = TypeOptionOperationTableau;

// A cascade step clearing a reference through a dependent service's array method: every record gets 0,
// the first refusal raising.
#define NV_EFFACER(I, Methode)                                         \
  [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& n) { \
    ServiceDeListe<I>(l)->Methode(n, 0, O::OOT_AnnulerSiErreur);       \
  }

}  // namespace

// --- civilities ---------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceCivilite::Cascades[6] = {
    {"each inspector of the civility loses it through IServiceInspecteurPedagogique, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return b.FInspecteurPedagogique->NumerosArticlesDeCiviliteNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& inspecteurs) {
       // One service pointer is fetched before the loop and serves all the inspectors.
       IPtr<IServiceInspecteurPedagogique> service = ServiceDeListe<IServiceInspecteurPedagogique>(l);
       // Inspectors are cleared one at a time, unlike the steps that hand over a whole array. With
       // inspectors 4, 9 and 11, an exception on 9 leaves 4 already changed and 11 not reached, so
       // undoing 4 depends on the transaction around the cascade. An empty list makes no call.
       for (uint32_t inspecteur : inspecteurs) service->ModifierCivilite(inspecteur, 0);
     }},
    {"the responsibles lose it through IServiceResponsable",
     [](TBaseXiDrv& b, uint32_t n) { return b.FResponsable->NumerosArticlesDeCiviliteNumero(n); },
     NV_EFFACER(IServiceResponsable, ModifierCiviliteTableau)},
    {"the teachers lose it through IServiceProfesseur",
     [](TBaseXiDrv& b, uint32_t n) { return b.FProfesseur->NumerosArticlesDeCiviliteNumero(n); },
     NV_EFFACER(IServiceProfesseur, ModifierCiviliteTableau)},
    {"the council chairs lose it through IServicePresidentConseil",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FPresidentConseil->NumerosArticlesDeCiviliteNumero(n); },
     NV_EFFACER(IServicePresidentConseil, ModifierCiviliteTableau)},
    {"the other council participants lose it through IServiceAutreParticipantConseil",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FAutreParticipantConseil->NumerosArticlesDeCiviliteNumero(n); },
     NV_EFFACER(IServiceAutreParticipantConseil, ModifierCiviliteTableau)},
    {"the national responsibles lose it through IServiceResponsableGEP",
     [](TBaseXiDrv& b, uint32_t n) { return b.FResponsableGEP->NumerosArticlesDeCiviliteNumero(n); },
     NV_EFFACER(IServiceResponsableGEP, ModifierCiviliteTableau)}};

IPtr<IResultat> TServiceCivilite::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
  // The number is assigned only once the creation has returned. If it throws, the caller's
  // ANumeroCree keeps its previous value.
  ANumeroCree = CreerSurModeleStandard(ACivilite);
  // The returned result is null on each normal exit of this service, so a caller learns nothing
  // from it: the outcome is the number in ANumeroCree, or an exception.
  return nullptr;
}
IPtr<IResultat> TServiceCivilite::Creer(const std::string& ANomCivilite, uint32_t& ANumeroCree) {
  // The lambda sets the name and nothing else, so the remaining fields, OrigineCreation among
  // them, keep whatever the standard creation starts from. A caller that needs a particular origin
  // uses CreerSurModele or ModifierOrigineCreation.
  ANumeroCree = CreerStandard([&](TypeCivilite& c) { c.Nom = ANomCivilite; });
  return nullptr;
}
IPtr<IResultat> TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) {
  // The lambda receives the civility's record and touches a single field, so a change of name
  // passes through here without altering the origin. The other single-field modifiers follow the
  // same pattern.
  ModifierStandard(ANumeroCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceCivilite::ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                                          TypeOrigineCreationCivilite AOrigineCreation) {
  ModifierStandard(ANumeroCivilite, [&](TypeCivilite& c) { c.OrigineCreation = AOrigineCreation; });
  return nullptr;
}
IPtr<IResultat> TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  // Only the number is passed on. The civility's dependents are described by the six steps of
  // Cascades, so a new table holding a civility number needs a step there rather than code here.
  SupprimerStandard(ANumeroCivilite);
  return nullptr;
}

// --- kinship links ------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceLienParente::Cascades[4] = {
    {"the pupils' responsible links lose it as first link through IServiceResponsablesEleve",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FResponsablesEleve->NumerosArticlesDeLienParente1Numero(n); },
     NV_EFFACER(IServiceResponsablesEleve, ModifierLienParente1Tableau)},
    {"then as second link",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FResponsablesEleve->NumerosArticlesDeLienParente2Numero(n); },
     NV_EFFACER(IServiceResponsablesEleve, ModifierLienParente2Tableau)},
    {"the national pupils' responsible links lose it as first link through IServiceResponsablesEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FResponsablesEleveGEP->NumerosArticlesDeLienParente1Numero(n); },
     NV_EFFACER(IServiceResponsablesEleveGEP, ModifierLienParente1Tableau)},
    {"then as second link",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FResponsablesEleveGEP->NumerosArticlesDeLienParente2Numero(n); },
     NV_EFFACER(IServiceResponsablesEleveGEP, ModifierLienParente2Tableau)}};

// The kinship and country services return void where the others return a null result, so for them
// too failure can only show as an exception.
void TServiceLienParente::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ALienParente);
}
void TServiceLienParente::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  // Only the long label is given at creation. The short label and the Sconet code are set
  // afterwards through their own modifiers, or all at once through CreerSurModele.
  ANumeroCree = CreerStandard([&](TypeLienParente& l) { l.LibelleLong = ALibelleLong; });
}
// A pupil's responsible record holds two kinship links, and each has its own cascade step. A
// record using the deleted link in both places is found by both queries and cleared once per
// field; dropping either step would leave the other field pointing at it.
void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) { SupprimerStandard(ANumeroLienParente); }
void TServiceLienParente::ModifierLibelleLong(uint32_t ANumeroLienParente, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroLienParente, [&](TypeLienParente& l) { l.LibelleLong = ALibelleLong; });
}
void TServiceLienParente::ModifierLibelleCourt(uint32_t ANumeroLienParente, const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroLienParente, [&](TypeLienParente& l) { l.LibelleCourt = ALibelleCourt; });
}
void TServiceLienParente::ModifierCodeSconet(uint32_t ANumeroLienParente, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroLienParente, [&](TypeLienParente& l) { l.CodeSconet = ACodeSconet; });
}

// --- professions --------------------------------------------------------------------------------------

const TCascadeDeclaree TServiceProfession::Cascades[3] = {
    {"the profession's situation links deleted through IServiceRelationProfessionSituation",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRelationProfessionSituation->NumerosArticlesDeProfessionNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& liens) {
       // These links are deleted, not set to 0, because a link only ties one situation to one
       // profession and means nothing once the profession is gone. The responsibles in the next
       // steps are records in their own right, so they stay and merely lose the number.
       ServiceDeListe<IServiceRelationProfessionSituation>(l)->SupprimerTableau(liens, O::OOT_AnnulerSiErreur);
     }},
    {"the responsibles lose it through IServiceResponsable",
     [](TBaseXiDrv& b, uint32_t n) { return b.FResponsable->NumerosArticlesDeProfessionNumero(n); },
     NV_EFFACER(IServiceResponsable, ModifierProfessionTableau)},
    {"the national responsibles lose it through IServiceResponsableGEP",
     [](TBaseXiDrv& b, uint32_t n) { return b.FResponsableGEP->NumerosArticlesDeProfessionNumero(n); },
     NV_EFFACER(IServiceResponsableGEP, ModifierProfessionTableau)}};

IPtr<IResultat> TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AProfession);
  return nullptr;
}
IPtr<IResultat> TServiceProfession::Creer(const std::string& ALibelleLong, const std::string& ACodeSconet,
                                          uint32_t& ANumeroCree) {
  // Both fields are filled in the same creation, so the profession is not first stored with a
  // label and no code. The short label is left to ModifierLibelleCourt.
  ANumeroCree = CreerStandard([&](TypeProfession& p) {
    p.LibelleLong = ALibelleLong;
    p.CodeSconet = ACodeSconet;
  });
  return nullptr;
}
IPtr<IResultat> TServiceProfession::ModifierLibelleLong(uint32_t ANumeroProfession, const std::string& ALibelleLong) {
  ModifierStandard(ANumeroProfession, [&](TypeProfession& p) { p.LibelleLong = ALibelleLong; });
  return nullptr;
}
IPtr<IResultat> TServiceProfession::ModifierLibelleCourt(uint32_t ANumeroProfession, const std::string& ALibelleCourt) {
  ModifierStandard(ANumeroProfession, [&](TypeProfession& p) { p.LibelleCourt = ALibelleCourt; });
  return nullptr;
}
IPtr<IResultat> TServiceProfession::ModifierCodeSconet(uint32_t ANumeroProfession, const std::string& ACodeSconet) {
  ModifierStandard(ANumeroProfession, [&](TypeProfession& p) { p.CodeSconet = ACodeSconet; });
  return nullptr;
}
IPtr<IResultat> TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
  SupprimerStandard(ANumeroProfession);
  return nullptr;
}

// --- situations allowed for a profession --------------------------------------------------------------

IPtr<IResultat> TServiceRelationProfessionSituation::Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession,
                                                           uint32_t& ANumeroCree) {
  // The situation is checked first, then the profession, both ahead of the creation. If either
  // check throws, no link is created and ANumeroCree is left as it was.
  TXi::VerifierReference(FBaseXiDRV->FSituation, ANumeroSituation, false);
  TXi::VerifierReference(FBaseXiDRV->FProfession, ANumeroProfession, false);
  ANumeroCree = CreerStandard([&](TypeRelationProfessionSituation& r) {
    r.NumeroSituation = ANumeroSituation;
    r.NumeroProfession = ANumeroProfession;
  });
  return nullptr;
}
// No transaction of its own: the profession's deletion runs it inside its own.
IPtr<IResultat> TServiceRelationProfessionSituation::Supprimer(uint32_t ANumeroRelationProfessionSituation) {
  TXiClientServeur<TypeRelationProfessionSituation>* table = Table();
  // The check precedes the destruction, so a number it rejects leaves the table unchanged.
  TXi::VerifierReference(table, ANumeroRelationProfessionSituation, false);
  table->DetruireCS(ANumeroRelationProfessionSituation);
  return nullptr;
}
// --- functions in a company ---------------------------------------------------------------------------

IPtr<IResultat> TServiceFonctionEntreprise::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeFonctionEntreprise& f) { f.Nom = ANom; });
  return nullptr;
}
IPtr<IResultat> TServiceFonctionEntreprise::ModifierNom(uint32_t ANumeroFonctionEntreprise, const std::string& ANom) {
  ModifierStandard(ANumeroFonctionEntreprise, [&](TypeFonctionEntreprise& f) { f.Nom = ANom; });
  return nullptr;
}
// No transaction and no cascade: a function still referenced is refused by the table.
IPtr<IResultat> TServiceFonctionEntreprise::Supprimer(uint32_t ANumeroFonctionEntreprise) {
  // This check must stay ahead of DetruireCS, so that a refusal leaves the function in place. With
  // no cascade to clear references, the caller has to release the function from its users before
  // deleting it.
  VerifierSupprimable(Table(), ANumeroFonctionEntreprise);
  Table()->DetruireCS(ANumeroFonctionEntreprise);
  return nullptr;
}
// --- professional domains -----------------------------------------------------------------------------

IPtr<IResultat> TServiceDomaineProfessionnel::CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel,
                                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ADomaineProfessionnel);
  return nullptr;
}
IPtr<IResultat> TServiceDomaineProfessionnel::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The label is stored as received: no trimming or other preparation happens in this method,
  // unlike the code of a department.
  ANumeroCree = CreerStandard([&](TypeDomaineProfessionnel& d) { d.Libelle = ALibelle; });
  return nullptr;
}
IPtr<IResultat> TServiceDomaineProfessionnel::ModifierLibelle(uint32_t ANumeroDomaineProfessionnel,
                                                              const std::string& ALibelle) {
  ModifierStandard(ANumeroDomaineProfessionnel, [&](TypeDomaineProfessionnel& d) { d.Libelle = ALibelle; });
  return nullptr;
}
// No transaction and no cascade: a domain still referenced is refused by the table.
IPtr<IResultat> TServiceDomaineProfessionnel::Supprimer(uint32_t ANumeroDomaineProfessionnel) {
  // With no transaction here, the number is checked before the single destructive call, and a
  // throw at this point has changed nothing.
  TXi::VerifierReference(Table(), ANumeroDomaineProfessionnel, false);
  Table()->DetruireCS(ANumeroDomaineProfessionnel);
  return nullptr;
}
// --- countries ----------------------------------------------------------------------------------------

const TCascadeDeclaree TServicePays::Cascades[8] = {
    {"the contact details lose it through IServiceCoordonnees",
     [](TBaseXiDrv& b, uint32_t n) { return b.FCoordonnees->NumerosArticlesDePaysNumero(n); },
     NV_EFFACER(IServiceCoordonnees, ModifierNumeroPaysTableau)},
    {"the pupils of that nationality lose it through IServiceEleve",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleve->NumerosArticlesDePaysNatNumero(n); },
     NV_EFFACER(IServiceEleve, ModifierPaysNationaliteTableau)},
    {"the pupils born in it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleve->NumerosArticlesDePaysNaissanceNumero(n); },
     NV_EFFACER(IServiceEleve, ModifierPaysNaissanceTableau)},
    {"the national pupils of that nationality lose it through IServiceEleveGEP",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDePaysNatNumero(n); },
     NV_EFFACER(IServiceEleveGEP, ModifierPaysNationaliteTableau)},
    {"the national pupils born in it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDePaysNaissanceNumero(n); },
     NV_EFFACER(IServiceEleveGEP, ModifierPaysNaissanceTableau)},
    {"the national pupils living in it",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FEleveGEP->NumerosArticlesDePaysNumero(n); },
     NV_EFFACER(IServiceEleveGEP, ModifierPaysTableau)},
    {"the teachers of the country lose it through IServiceProfesseur",
     [](TBaseXiDrv& b, uint32_t n) { return b.FRequetesPersonne->NumerosProfesseurDePaysNumero(n); },
     NV_EFFACER(IServiceProfesseur, ModifierPaysTableau)},
    {"each national responsible of the country loses it through IServiceResponsableGEP, one call each",
     [](TBaseXiDrv& b, uint32_t n) { return b.FResponsableGEP->NumerosArticlesDePaysNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& responsables) {
       // ModifierPays takes one responsible at a time, so three responsibles of the country mean
       // three calls on this same service, in the order of the list.
       IPtr<IServiceResponsableGEP> service = ServiceDeListe<IServiceResponsableGEP>(l);
       for (uint32_t responsable : responsables) service->ModifierPays(responsable, 0);
     }}};

void TServicePays::CreerSurModele(TypePays& APays, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(APays);
}
void TServicePays::Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                         uint32_t& ANumeroCree) {
  // Name, nationality and code are set together in one creation. Each can later be changed alone
  // through its own modifier.
  ANumeroCree = CreerStandard([&](TypePays& p) {
    p.Nom = ANom;
    p.Nationalite = ANationalite;
    p.Code = ACode;
  });
}
// National pupils point at a country through three fields: nationality, birth and residence. A
// pupil with the deleted country in all three is handled by three of the eight steps, each
// clearing one field. Ordinary pupils have two such steps, so a further country field would need a
// step of its own.
void TServicePays::Supprimer(uint32_t ANumeroPays) { SupprimerStandard(ANumeroPays); }
void TServicePays::ModifierNom(uint32_t ANumeroPays, const std::string& ANom) {
  ModifierStandard(ANumeroPays, [&](TypePays& p) { p.Nom = ANom; });
}
void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalite) {
  ModifierStandard(ANumeroPays, [&](TypePays& p) { p.Nationalite = ANationalite; });
}
void TServicePays::ModifierCode(uint32_t ANumeroPays, const std::string& ACode) {
  ModifierStandard(ANumeroPays, [&](TypePays& p) { p.Code = ACode; });
}

// --- departments --------------------------------------------------------------------------------------

// After the towns (DetacherVilles).
const TCascadeDeclaree TServiceDepartement::Cascades[1] = {
    {"the contact details lose it through IServiceCoordonnees",
     [](TBaseXiDrv& b, uint32_t n) { return b.FCoordonnees->NumerosArticlesDeDepartementNumero(n); },
     NV_EFFACER(IServiceCoordonnees, ModifierNumeroDepartementTableau)}};

IPtr<IResultat> TServiceDepartement::CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) {
  // The code is normalised before the creation so that the record is built from the normalised
  // form. This works on the caller's ADepartement, which therefore comes back changed.
  NormaliserCodeDepartement(ADepartement.Code);
  ANumeroCree = CreerSurModeleStandard(ADepartement);
  return nullptr;
}
IPtr<IResultat> TServiceDepartement::Creer(const std::string& ACode, const std::string& ALibelle,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeDepartement& d) {
    // Trimmed before the cut to the field, so that leading blanks never push a character out.
    d.Code = std::string(Rogner(ACode));
    // Works on the already trimmed copy held in the new record, so the caller's ACode is
    // untouched. An ACode of two blanks followed by 01 reaches this call as 01. The label is
    // stored as given.
    NormaliserCodeDepartement(d.Code);
    d.Libelle = ALibelle;
  });
  return nullptr;
}
IPtr<IResultat> TServiceDepartement::Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) {
  TXiClientServeur<TypeDepartement>* table = Table();
  // References in the incoming record are validated before anything is written, so a record
  // rejected here leaves the stored department as it was.
  table->ExceptionSurReferencesInvalides_(&ADepartement);
  // The identifier always comes from the stored row, whatever the caller put in ADepartement. The
  // assignment is made in the caller's object, which holds the stored Ident afterwards.
  ADepartement.Ident = table->Get(ANumeroDepartement).Ident;
  // The whole record is written, not one field. The caller must therefore pass a complete
  // department: a field left blank in ADepartement goes to the table blank.
  table->ModifierCS(ANumeroDepartement, ADepartement);
  return nullptr;
}
IPtr<IResultat> TServiceDepartement::ModifierCode(uint32_t ANumeroDepartement, const std::string& ACode) {
  ModifierStandard(ANumeroDepartement, [&](TypeDepartement& d) { d.Code = ACode; });
  return nullptr;
}
IPtr<IResultat> TServiceDepartement::ModifierLibelle(uint32_t ANumeroDepartement, const std::string& ALibelle) {
  ModifierStandard(ANumeroDepartement, [&](TypeDepartement& d) { d.Libelle = ALibelle; });
  return nullptr;
}

// Empties a department of its towns before its deletion. A town whose label also exists without a
// department is merged into that twin, the others just lose their department. Say department 7
// holds towns 12 and 15, and town 40 has the label of 12 with department 0: references to 12 move
// to 40 and 12 is deleted, while 15 stays with department 0. It opens no transaction, so it must
// run inside the one opened by Supprimer.
void TServiceDepartement::DetacherVilles(uint32_t ANumeroDepartement) {
  TBaseXiDrv& base = *FBaseXiDRV;
  TListeProxiesServicesInvocables* liste = ListeProxies();
  TXiVille* villes = base.FVille;
  IPtr<IServiceVille> serviceVilles = ServiceDeListe<IServiceVille>(liste);
  // The list is obtained once, before any town is changed, although the body modifies and deletes
  // towns.
  for (uint32_t ville : villes->NumerosArticlesDeDepartementNumero(ANumeroDepartement)) {
    // A copy of the record, so the label used for the lookup does not depend on the row, which may
    // be deleted further down.
    const TypeVille article = villes->Get(ville);
    // Looks for the same label with department 0. The search is redone for each town, so a town
    // detached earlier in the loop can become the twin of a later one bearing the same label; this
    // keeps two identical towns without a department from appearing.
    const uint32_t jumelle = villes->NumeroArticleDeLibelleEtDepartement(article.Libelle, 0);
    // 0 stands for no twin, and the short circuit keeps Existe from being asked about it.
    if (jumelle == 0 || !villes->Existe(jumelle)) {
      // Nothing else has to move in this case: the town keeps its number, so records pointing at
      // it remain valid.
      serviceVilles->ModifierDepartement(ville, 0);
      continue;
    }
    // A town nobody refers to skips the four searches below and goes straight to deletion.
    if (villes->ArticleEstReference(ville)) {
      // Runs the given call only when the search found records, so a service is neither fetched
      // nor called with an empty array.
      const auto deplacer = [&](const TCardinalDynArray& ANumeros, auto AAppel) {
        if (!ANumeros.empty()) AAppel(ANumeros);
      };
      // References receive the twin's number rather than 0, so contact details keep a town of the
      // same name. A refusal raises, which stops the method before the town is deleted.
      deplacer(base.FCoordonnees->NumerosArticlesDeVilleNumero(ville), [&](const TCardinalDynArray& n) {
        ServiceDeListe<IServiceCoordonnees>(liste)->ModifierNumeroVilleTableau(n, jumelle, O::OOT_AnnulerSiErreur);
      });
      TBaseXiZYV& produit = Produit(base);
      // For ordinary pupils only the birth town is moved here.
      deplacer(produit.FEleve->NumerosArticlesDeVilleNaissanceNumero(ville), [&](const TCardinalDynArray& n) {
        ServiceDeListe<IServiceEleve>(liste)->ModifierVilleNaissanceTableau(n, jumelle, O::OOT_AnnulerSiErreur);
      });
      // National pupils carry two town fields, moved in two passes. A pupil with this town in both
      // appears in both lists and is redirected once for each field.
      deplacer(produit.FEleveGEP->NumerosArticlesDeVilleNumero(ville), [&](const TCardinalDynArray& n) {
        ServiceDeListe<IServiceEleveGEP>(liste)->ModifierVilleTableau(n, jumelle, O::OOT_AnnulerSiErreur);
      });
      deplacer(produit.FEleveGEP->NumerosArticlesDeVilleNaissanceNumero(ville), [&](const TCardinalDynArray& n) {
        ServiceDeListe<IServiceEleveGEP>(liste)->ModifierVilleNaissanceTableau(n, jumelle, O::OOT_AnnulerSiErreur);
      });
    }
    // Must follow the moves: deleting first would leave those records pointing at a missing town.
    // The twin then stands in for it.
    serviceVilles->Supprimer(ville);
  }
}

// Written out in full instead of using SupprimerStandard because the towns call for merging, which
// a cascade step of one query and one action does not express. The order is check, towns, contact
// details, row, commit.
IPtr<IResultat> TServiceDepartement::Supprimer(uint32_t ANumeroDepartement) {
  TXiClientServeur<TypeDepartement>* table = Table();
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  // The guard is declared after the transaction it captures by reference, so it is destroyed first
  // and the transaction still exists when Rollback runs. It also needs a name: an unnamed
  // temporary would end on this very line.
  auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
  // Placed before DetacherVilles, so that no town is touched for a number the check rejects.
  TXi::VerifierReference(table, ANumeroDepartement, false);
  DetacherVilles(ANumeroDepartement);
  // Clears the department from contact details. Those that pointed at a merged town have already
  // been given its twin by now.
  ExecuterCascades(Cascades, *FBaseXiDRV, ListeProxies(), ANumeroDepartement);
  // The row goes last, once towns and contact details no longer hold its number.
  table->DetruireCS(ANumeroDepartement);
  // Until this point the town merges, the cleared references and the destroyed row are all still
  // undone by the guard if a step throws.
  transaction->Commit();
  return nullptr;
}
#undef NV_EFFACER

}  // namespace nv
