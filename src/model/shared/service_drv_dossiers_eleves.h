// The services of the tables of the pupils' files (medical acts, files, information items and their
// links to the files; course labels, school exams, file places; internship subjects), as far as their initial-articles
// managers call them where not whole, declared in the form of invokable interfaces (kernel/interfaces_invocables.h).
// The shared-table services complete these interfaces and implement them; callers reach them through the base's proxies
// (`GetService`). A failure raises (the course labels' operations) or comes back as the error result; a creation gives
// the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_regimes_examens.h"

namespace nv {

// The medical information items' service, whole (slot order): CreerSurModele an item from the record,
// Creer one of that kind, label and food flag; the predefined items can be neither modified nor deleted;
// Supprimer deletes the item's links to the medical files first.
#define NV_INTERFACE_IServiceInfoMedicale(E)                                                                       \
  E(Guid, "{9DF9A06B-7F7D-4D9B-BE3E-2FBDC0C4926B}")                                                                \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInfoMedicale), AInfoMedicale),                     \
    (Out, Numero(TypeInfoMedicale), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeGenreInfoMedicale, ATypeInfo), (Const, std::string, ALibelle),   \
    (Valeur, bool, AAlimentaire), (Out, Numero(TypeInfoMedicale), ANumeroCree))                                    \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeInfoMedicale), ANumeroInfoMedicale),            \
    (Const, std::string, ALibelle))                                                                                \
  E(Methode, ModifierAlimentaire, IPtr<IResultat>, (Valeur, Numero(TypeInfoMedicale), ANumeroInfoMedicale),        \
    (Valeur, bool, AAlimentaire))                                                                                  \
  E(Methode, ModifierOrigineCreation, IPtr<IResultat>, (Valeur, Numero(TypeInfoMedicale), ANumeroInfoMedicale),    \
    (Valeur, TypeOrigineCreationInfoMedicale, AOrigineCreation))                                                   \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInfoMedicale), ANumeroInfoMedicale))                  \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeInfoMedicale), ATableauInfosMedicales), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceInfoMedicale, IInterface)

// The course labels' service, whole (slot order; procedures that raise on failure). CreerSurModele: a
// label from the record; Creer: a user label of that reason; Supprimer: deletes a label and its links to
// the courses; ModifierLibelle: the label shown for one kind of resource; ModifierSurModele: the label's
// record replaced, its ident kept.
#define NV_INTERFACE_IServiceEtiquetteCours(E)                                                           \
  E(Guid, "{89DC68C1-7B0E-49CB-A813-3A642801BD34}")                                                      \
  E(Methode, CreerSurModele, void, (Var, Article(TypeEtiquetteCours), AEtiquetteCours),                  \
    (Out, Numero(TypeEtiquetteCours), ANumeroCree))                                                      \
  E(Methode, Creer, void, (Const, std::string, ARaison), (Out, Numero(TypeEtiquetteCours), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquetteCours))               \
  E(Methode, ModifierRaison, void, (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquetteCours),          \
    (Const, std::string, ARaison))                                                                       \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquetteCours),         \
    (Valeur, TypeGenreRessource, AGenreRessource), (Const, std::string, ALibelle))                       \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquetteCours),            \
    (Const, std::string, ACode))                                                                         \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeEtiquetteCours), ANumeroEtiquetteCours),       \
    (Var, TypeEtiquetteCours, AEtiquetteCours))
NV_INTERFACE(IServiceEtiquetteCours, IInterface)

// The school exams' service, whole (slot order): Creer makes an exam of that origin and texts;
// ModifierOrigineCreation gives an exam an origin; the predefined exams can be neither modified nor
// deleted.
#define NV_INTERFACE_IServiceExamenScolaire(E)                                                                       \
  E(Guid, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}")                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation),                  \
    (Const, std::string, AAbreviation), (Const, std::string, ALibelleCourt), (Const, std::string, ALibelleLong),     \
    (Const, std::string, ALibelleOption), (Out, Numero(TypeExamenScolaire), ANumeroCree))                            \
  E(Methode, ModifierOrigineCreation, IPtr<IResultat>, (Valeur, Numero(TypeExamenScolaire), ANumeroExamenScolaire),  \
    (Valeur, TypeOrigineCreationExamenScolaire, AOrigineCreation))                                                   \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeExamenScolaire), ANumeroExamenScolaire))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeExamenScolaire), ATableauExamenScolaire), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceExamenScolaire, IInterface)

// The file places' service, whole (slot order): CreerSurModele a place from the record, Creer one of that
// kind and name; ModifierSurModele replaces a place's record (its Ident kept); ModifierNom renames a place.
#define NV_INTERFACE_IServiceLieuDossier(E)                                                                     \
  E(Guid, "{377F8B67-BFEA-4424-B5F5-D419F0573FCE}")                                                             \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeLieuDossier), ALieuDossier),                    \
    (Out, Numero(TypeLieuDossier), ANumeroCree))                                                                \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeGenreLieuDossier, AGenreLieu), (Const, std::string, ANom),    \
    (Out, Numero(TypeLieuDossier), ANumeroCree))                                                                \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, Numero(TypeLieuDossier), ANumeroLieuDossier),         \
    (Var, Article(TypeLieuDossier), ALieuDossier))                                                              \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeLieuDossier), ANumeroLieuDossier),               \
    (Const, std::string, ANom))                                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeLieuDossier), ANumeroLieuDossier))                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeLieuDossier), ATableauLieuxDossier), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceLieuDossier, IInterface)

// The medical acts' service, whole (slot order).
#define NV_INTERFACE_IServiceActeMedical(E)                                                                       \
  E(Guid, "{11841725-73C1-47B6-9A9A-9FC2699F764A}")                                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeActeMedical), AActeMedical),                      \
    (Out, Numero(TypeActeMedical), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeActeMedical), ANumeroCree)) \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeActeMedical), ANumeroActeMedical),             \
    (Const, std::string, ALibelle))                                                                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeActeMedical), ANumeroActeMedical))                   \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeActeMedical), ATableauActesMedicals),  \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceActeMedical, IInterface)

// The medical files' service, whole (slot order): Creer a file of that family doctor; Supprimer deletes the
// file's links to the medical items first.
#define NV_INTERFACE_IServiceDossierMedical(E)                                                                         \
  E(Guid, "{8832A548-23D8-4102-905C-D700B0BD8488}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeDossierMedical), ADossierMedical),                     \
    (Out, Numero(TypeDossierMedical), ANumeroCree))                                                                    \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANomMedecin),                                                \
    (Out, Numero(TypeDossierMedical), ANumeroCree))                                                                    \
  E(Methode, ModifierNomMedecin, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),         \
    (Const, std::string, ANomMedecin))                                                                                 \
  E(Methode, ModifierTelephoneMedecin, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),   \
    (Const, std::string, ATelephoneMedecin))                                                                           \
  E(Methode, ModifierHospitalisationAutorise, IPtr<IResultat>,                                                         \
    (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical), (Valeur, bool, AHospitatlisationAutorise))            \
  E(Methode, ModifierCommentaire, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),        \
    (Const, std::string, ACommentaire))                                                                                \
  E(Methode, ModifierCommentaireParent, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),  \
    (Const, std::string, ACommentaireParent))                                                                          \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical))                  \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeDossierMedical), ATableauDossiersMedicals), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDossierMedical, IInterface)

// The links of a medical file to a medical item, whole (slot order): Creer links a live file to a live
// item; CreerTableau links one file to each item of the array.
#define NV_INTERFACE_IServiceRelationDossierInfoMedical(E)                                                   \
  E(Guid, "{48445FE7-BADB-4C05-805C-4C2A5D76C3C9}")                                                          \
  E(Methode, CreerSurModele, IPtr<IResultat>,                                                                \
    (Var, Article(TypeRelationDossierInfoMedical), ARelationDossierInfoMedical),                             \
    (Out, Numero(TypeRelationDossierInfoMedical), ANumeroCree))                                              \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),            \
    (Valeur, Numero(TypeInfoMedicale), ANumeroInfoMedicale),                                                 \
    (Out, Numero(TypeRelationDossierInfoMedical), ANumeroCree))                                              \
  E(Methode, CreerTableau, IPtr<IResultat>, (Valeur, Numero(TypeDossierMedical), ANumeroDossierMedical),     \
    (Const, Numeros(TypeInfoMedicale), ATableauInfoMedicale), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierDateRappel, IPtr<IResultat>,                                                            \
    (Valeur, Numero(TypeRelationDossierInfoMedical), ANumeroRelationDossierInfoMedical),                     \
    (Valeur, TDateTime, ADateRappel))                                                                        \
  E(Methode, Supprimer, IPtr<IResultat>,                                                                     \
    (Valeur, Numero(TypeRelationDossierInfoMedical), ANumeroRelationDossierInfoMedical))                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                       \
    (Const, Numeros(TypeRelationDossierInfoMedical), ATableauRelationsDossierInfoMedical),                   \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationDossierInfoMedical, IInterface)

// The internship subjects, whole (slot order). Creer: a subject of that label (cut to 255 characters).
// The array deletion reports the elements that failed (and counts those deleted) in its result.
#define NV_INTERFACE_IServiceSujetDeStage(E)                                                                       \
  E(Guid, "{922B39F8-5052-4271-9D27-A5620A6D7A94}")                                                                \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeSujetDeStage), ASujetDeStage),                     \
    (Out, Numero(TypeSujetDeStage), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Out, Numero(TypeSujetDeStage), ANumeroCree)) \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeSujetDeStage), ANumeroSujetDeStage),            \
    (Const, std::string, ALibelle))                                                                                \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSujetDeStage), ANumeroSujetDeStage))                  \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSujetDeStage), ATableauSujetsDeStage),  \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceSujetDeStage, IInterface)

}  // namespace nv
