// The services of the tables of the pupils' files that carry predefined or example articles (medical
// information items, course labels, school exams, file places), as far as their initial-articles
// managers call them, declared in the form of invokable interfaces (kernel/interfaces_invocables.h). The
// shared-table services complete these interfaces and implement them; callers reach them through the
// base's proxies (`GetService`). A failure raises (the course labels' operations) or comes back as the
// error result; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv {

// CreerSurModele: an item from the record; ModifierOrigineCreation: gives an item an origin.
#define NV_INTERFACE_IServiceInfoMedicale(E)                                                                        \
  E(Guid, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}")                                                                 \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeInfoMedicale, AInfoMedicale), (Out, uint32_t, ANumeroCree)) \
  E(Methode, ModifierOrigineCreation, IPtr<IResultat>, (Valeur, uint32_t, ANumeroInfoMedicale),                     \
    (Valeur, TypeOrigineCreationInfoMedicale, AOrigineCreation))
NV_INTERFACE(IServiceInfoMedicale, IInterface)

// CreerSurModele: a label from the record; ModifierRaison: replaces a label's reason; Supprimer: deletes
// a label and its links to the courses.
#define NV_INTERFACE_IServiceEtiquetteCours(E)                                                               \
  E(Guid, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}")                                                          \
  E(Methode, CreerSurModele, void, (Var, TypeEtiquetteCours, AEtiquetteCours), (Out, uint32_t, ANumeroCree)) \
  E(Methode, ModifierRaison, void, (Valeur, uint32_t, ANumeroEtiquetteCours), (Const, std::string, ARaison)) \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEtiquetteCours))
NV_INTERFACE(IServiceEtiquetteCours, IInterface)

// Creer: an exam of that origin and texts; ModifierOrigineCreation: gives an exam an origin.
#define NV_INTERFACE_IServiceExamenScolaire(E)                                                                   \
  E(Guid, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}")                                                              \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation),              \
    (Const, std::string, AAbreviation), (Const, std::string, ALibelleCourt), (Const, std::string, ALibelleLong), \
    (Const, std::string, ALibelleOption), (Out, uint32_t, ANumeroCree))                                          \
  E(Methode, ModifierOrigineCreation, IPtr<IResultat>, (Valeur, uint32_t, ANumeroExamenScolaire),                \
    (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation))
NV_INTERFACE(IServiceExamenScolaire, IInterface)

// CreerSurModele: a place from the record; ModifierSurModele: replaces a place's record (its Ident
// kept); ModifierNom: renames a place.
#define NV_INTERFACE_IServiceLieuDossier(E)                                                                       \
  E(Guid, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}")                                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, TypeLieuDossier, ALieuDossier), (Out, uint32_t, ANumeroCree)) \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, uint32_t, ANumeroLieuDossier),                          \
    (Var, TypeLieuDossier, ALieuDossier))                                                                         \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, uint32_t, ANumeroLieuDossier), (Const, std::string, ANom))
NV_INTERFACE(IServiceLieuDossier, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceActeMedical(E) E(Guid, "{11841725-73C1-47B6-9A9A-9FC2699F764A}")
NV_INTERFACE(IServiceActeMedical, IInterface)
#define NV_INTERFACE_IServiceDossierMedical(E) E(Guid, "{8832A548-23D8-4102-905C-D700B0BD8488}")
NV_INTERFACE(IServiceDossierMedical, IInterface)
#define NV_INTERFACE_IServiceRelationDossierInfoMedical(E) E(Guid, "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}")
NV_INTERFACE(IServiceRelationDossierInfoMedical, IInterface)
#define NV_INTERFACE_IServiceSujetDeStage(E) E(Guid, "{922B39F8-5052-4271-9D27-A5620A6D7A94}")
NV_INTERFACE(IServiceSujetDeStage, IInterface)

}  // namespace nv
