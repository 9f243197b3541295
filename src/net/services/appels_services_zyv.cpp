// The bodies of the wrappers of the product-table services.
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"
#include "net/services/internal/appels_services_tables.h"

namespace nv {

// Generates the wrappers of the product tables from their lists, then defines by hand those whose
// signature differs from the service's. These put arguments in the service's order, supply the
// ones callers do not give, or spread a record into separate values, before calling a TEnveloppe
// specialisation or the service itself. Others build on the wrappers: they gather numbers from a
// table, make a created article current, or offer a second name for the same call. The table and
// its current article are read from the current base at the time of each call.
NV_TABLES_APPELS_ZYV(NV_AS_DEFINIR_TABLE)
NV_APPELS_SERVICES_ZYV(NV_AS_DEFINIR)

namespace {

// The lines the wrappers written by hand call once their arguments are completed.
using LCreerContrainteMatiereClasse = NV_AS_LIGNE(Zyv, ContrainteMatiereClasse, Creer, Creer, Numero, Simple);
using LModifierMatiereRelationMatiereEleve = NV_AS_LIGNE(Zyv, RelationMatiereEleve, ModifierMatiere, ModifierMatiere,
                                                         Appel, Simple);
using LCreerRelationRessourceEleve = NV_AS_LIGNE(Zyv, RelationRessourceEleve, Creer, Creer, Cree, Simple);
using LCreationRelationRessourceEleve = NV_AS_LIGNE(Zyv, RelationRessourceEleve, CreationRelationRessourceEleve,
                                                    CreationRelationRessourceEleve, Appel, Ignore);
using LCreerInfosCompletAvecContraintesClasse = NV_AS_LIGNE(Zyv, Classe, CreerInfosCompletAvecContraintes,
                                                            CreerInfosCompletAvecContraintes, Cree, Simple);

}  // namespace

// The wrappers below return the result of the first specialisation as a number and those of the
// other four as bool.
template struct TEnveloppe<LCreerContrainteMatiereClasse>;
template struct TEnveloppe<LModifierMatiereRelationMatiereEleve>;
template struct TEnveloppe<LCreerRelationRessourceEleve>;
template struct TEnveloppe<LCreationRelationRessourceEleve>;
template struct TEnveloppe<LCreerInfosCompletAvecContraintesClasse>;

uint32_t CreerViaServiceContrainteMatiereClasse(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                                uint32_t ANumeroMatiere2,
                                                TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                                                bool ASupprimerIncoherence, bool AUniquementSiPossible) {
  // The succession genre is fixed to gsiAucune between the maximum of hours and the two flags, so
  // a constraint created through this wrapper imposes no succession.
  return TEnveloppe<LCreerContrainteMatiereClasse>{}(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite,
                                                     AMaxHeures, TypeGenreSuccessionImposee::gsiAucune,
                                                     ASupprimerIncoherence, AUniquementSiPossible);
}

bool ModifierMatiereViaServiceRelationMatiereEleve(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere) {
  // The service also wants an election modality; this wrapper supplies SansModalite, so a caller
  // who needs another one cannot use it.
  return TEnveloppe<LModifierMatiereRelationMatiereEleve>{}(ANumeroRelationMatiereEleve, ANumeroMatiere,
                                                            TypeModaliteDElection::SansModalite);
}

// The service takes the genre before the pupil.
bool CreerViaServiceRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                           TypeGenreRessource AGenreRessource) {
  // A call with resource 7 and pupil 31 reaches the service as 7, genre, 31.
  return TEnveloppe<LCreerRelationRessourceEleve>{}(ANumeroRessource, AGenreRessource, ANumeroEleve);
}
// The service takes the pupil first.
bool CreationRelationRessourceEleveViaServiceRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                                                    TypeGenreRessource AGenreRessource,
                                                                    bool AGestionEleveDelegue) {
  // Here resource 7 and pupil 31 go out as 31, 7, genre, flag. Both numbers are uint32_t, so
  // exchanging them would still compile and would relate the wrong articles.
  return TEnveloppe<LCreationRelationRessourceEleve>{}(ANumeroEleve, ANumeroRessource, AGenreRessource,
                                                       AGestionEleveDelegue);
}

// The service's creation takes the created number before the default flag.
uint32_t CreerViaServiceClasse(const std::string& ANom) {
  try {
    IPtr<IServiceClasse> service = ServiceCourant<IServiceClasse, TBaseXiZYV>();
    // Starts at 0, the same value the catch returns, so a caller has a single value to test for
    // failure.
    uint32_t numero = 0;
    service->Creer(ANom, numero, false);
    return numero;
  } catch (...) {
    return 0;
  }
}

// Spreads the class record into the positional arguments of the service. The name, the information
// text and the division name go through VersChaine, the other fields as they are, and the
// constraints follow whole as the last argument.
bool CreerInfosCompletAvecContraintesViaServiceClasse(const TypeClasse& AClasse,
                                                      TypeContraintesClasse& AContraintesClasse) {
  return TEnveloppe<LCreerInfosCompletAvecContraintesClasse>{}(
      AClasse.Nom.VersChaine(), AClasse.Infos.VersChaine(), AClasse.Effectif, AClasse.NumeroCalendrier,
      AClasse.NumeroNiveau, AClasse.NumeroProfPrincipal, AClasse.NumeroProfPrincipal2, AClasse.NumeroDivisionGEP,
      AClasse.NomDivisionGEP.VersChaine(), AClasse.EstExtraite, AClasse.NumeroEtablissement, AClasse.Couleur,
      AContraintesClasse);
}

// The numbers are gathered in full before the service wrapper is called, so the classes treated
// are those the table held at that moment.
bool ReInitialiserContraintesDeToutesLesClasses() {
  TCardinalDynArray classes;
  try {
    classes = BaseXiZYVCourante().FClasse->NumerosArticles();
  } catch (...) {
    return false;
  }
  // Outside the try: this result is the table wrapper's own, while the false above means that the
  // list could not be read and nothing was sent.
  return ReInitialiserContraintesTableauViaServiceClasse(classes);
}

namespace raccourcis {
bool CreerSurModeleViaServicePonderation(TypePonderation& APonderation) {
  // The nv qualifier is needed because this function has the same name: an unqualified call would
  // find the function being defined, which returns a bool and not the created number.
  const uint32_t cree = nv::CreerSurModeleViaServicePonderation(APonderation);
  if (cree == 0) return false;
  try {
    // True needs both the creation and the access. When the access fails the weighting has already
    // been created, so repeating the whole call after false can create a second one.
    return AccederDansBaseCourante<TBaseXiZYV, &TableDeServicePonderation>(cree);
  } catch (...) {
    return false;
  }
}
}  // namespace raccourcis

// A second name for CreerViaServicePonderation, with the same arguments in the same order; it
// returns that wrapper's result as a bool.
bool CreerPonderationViaService(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB) {
  return CreerViaServicePonderation(ANumerateur, ADenominateur, ADepuisSTSWEB);
}
bool ModifierDepuisSTSWEBPonderation(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) {
  return ModifierDepuisSTSWEBViaServicePonderation(ANumeroPonderation, ADepuisSTSWEB);
}
// Returns no result, unlike the numbered form; a caller that must know the outcome uses
// ModifierDepuisSTSWEBPonderation with the article's number.
void ModifierDepuisSTSWEBPonderationCourante(bool ADepuisSTSWEB) {
  ModifierDepuisSTSWEBViaServicePonderationCourant(ADepuisSTSWEB);
}
bool ModifierDepuisSTSWEBPonderations(const TCardinalDynArray& ATableau, bool ADepuisSTSWEB) {
  return ModifierDepuisSTSWEBTableauViaServicePonderation(ATableau, ADepuisSTSWEB);
}

}  // namespace nv

namespace nv {

namespace {

using LCreerRelationAssouplissement = NV_AS_LIGNE(Zyv, RelationAssouplissementMatiereRessource, Creer, Creer, Cree,
                                                  Simple);

}  // namespace

template struct TEnveloppe<LCreerRelationAssouplissement>;

// The service takes the resource before its genre.
bool CreerViaServiceRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroRessource, uint32_t ANumeroMatiere) {
  // Only the two middle arguments change places: with resource 7 and subject 31 the service
  // receives the diagnostic, 7, the genre, then 31.
  return TEnveloppe<LCreerRelationAssouplissement>{}(ADiagnostic, ANumeroRessource, AGenreRessource, ANumeroMatiere);
}

}  // namespace nv

namespace nv {

// The cancellations are written by the direct cancellation service.
TXiCourant* TableDeServiceAnnulationCoursDirect(TBaseXiZYV& ABase) { return ABase.FAnnulationCours; }

namespace {

using LModifierDomaineDisponibilite = NV_AS_LIGNE(Zyv, Disponibilite, ModifierDomaine, ModifierDomaine, Appel, Simple);

}  // namespace

template struct TEnveloppe<LModifierDomaineDisponibilite>;

// Reads the current availability to compare its domain with the requested one before calling the
// service. The number and the record are declared outside the try because both are still used
// after it.
bool ModifierDomaineViaServiceDisponibiliteCourant(const TypeDomaine& ADomaine) {
  uint32_t numero = 0;
  TypeDisponibilite disponibilite;
  try {
    TXiDisponibilite* table = BaseXiZYVCourante().FDisponibilite;
    // The number is read once and kept, so the record compared and the record modified are the
    // same article.
    numero = table->NumArticleCourant();
    // Without a readable current record there is nothing to compare, and the answer is false with
    // no service call.
    if (!table->TryGet(numero, disponibilite)) return false;
  } catch (...) {
    return false;
  }
  // An unchanged domain counts as success and spares the service call, so true means that the
  // requested domain holds, not that something was written.
  if (disponibilite.DomaineDisponibilite == ADomaine) return true;
  // The comparison above uses the domain as received; the conversion to its weekly form is made
  // only for the value sent to the service.
  return TEnveloppe<LModifierDomaineDisponibilite>{}(numero, ADomaine.EnDomaineHebdomadaire());
}

}  // namespace nv
