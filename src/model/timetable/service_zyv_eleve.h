// The pupils' service that the call wrappers reach, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order: creation (with its contact details, or as a
// delegate member of a class), deletion with what refers to the pupil, whole-record changes, the setters
// of its fields (those of one school year take the year kind `AGenreAnnee`; the address, telephone,
// e-mail and consents are the pupil's contact-details record, made on first use), the detaching of a
// responsible, the delegate status, the processing at the change of school year and at a departure, and
// the pointing to another contact-details record (0: none), deleting the old one when asked. Every
// `...Tableau` method runs its single method over the pupils given and reports the failures in its
// result as the option says; every other failure raises.
// The timetable-table services implement it; callers reach it through the base's proxies (`GetService`).
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/timetable/infos_eleve.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_eleve.h"

namespace nv {

#define NV_INTERFACE_IServiceEleve(E)                                                                                  \
  E(Guid, "{14B48CBA-A5D1-4050-8BEE-93F20885F73A}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeEleve, AEleve), (Out, uint32_t, ANumeroCree))                             \
  E(Methode, CreerSurModeleAvecCoordonnees, void, (Var, TypeEleve, AEleve), (Var, TypeCoordonnees, ACoordonnees),      \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AGestionParEleve))                      \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, TCardinalDynArray, ATableauEleves),                     \
    (Valeur, bool, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDelegues),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroEleve), (Var, TypeEleve, AEleve))                      \
  E(Methode, ModifierSurModeleAvecCoordonnees, void, (Valeur, uint32_t, ANumeroEleve), (Var, TypeEleve, AEleve),       \
    (Var, TypeCoordonnees, ACoordonnees))                                                                              \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ANom))                          \
  E(Methode, ModifierPrenom, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, APrenom))                    \
  E(Methode, ModifierPrenom2, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, APrenom2))                  \
  E(Methode, ModifierPrenom3, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, APrenom3))                  \
  E(Methode, ModifierNumeroNational, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ANumeroNational))    \
  E(Methode, ModifierIdPrv, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, AIdPrv))                        \
  E(Methode, ModifierNumeroDansEtablissement, void, (Valeur, uint32_t, ANumeroEleve),                                  \
    (Const, std::string, ANumeroDansEtablissement))                                                                    \
  E(Methode, ModifierDate, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, TDateTime, ADate))                         \
  E(Methode, ModifierVilleNaissance, void, (Valeur, uint32_t, ANumeroEleve),                                           \
    (Valeur, uint32_t, ANumeroVilleNaissance))                                                                         \
  E(Methode, ModifierVilleNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),               \
    (Valeur, uint32_t, ANumeroVilleNaissance), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierPaysNationalite, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroPaysNat))      \
  E(Methode, ModifierPaysNationaliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),              \
    (Valeur, uint32_t, ANumeroPaysNat), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierPaysNaissance, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroPaysNaissance))  \
  E(Methode, ModifierPaysNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                \
    (Valeur, uint32_t, ANumeroPaysNaissance), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierSexe, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, ASexe))                              \
  E(Methode, ModifierSexeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves), (Valeur, bool, ASexe),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMEF, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroMEF),                      \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierMEFTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                          \
    (Valeur, uint32_t, ANumeroMEF), (Valeur, TypeGenreAnnee, AGenreAnnee),                                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRegimeEleve, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroRegimeEleve),      \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRegimeEleveTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                  \
    (Valeur, uint32_t, ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRegimeSortie, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroRegimeSortie),    \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRegimeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                 \
    (Valeur, uint32_t, ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierStatutEleve, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroStatutEleve),      \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierStatutTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                       \
    (Valeur, uint32_t, ANumeroStatutEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRedoublant, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, ARedoublant),                  \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRedoublantTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                   \
    (Valeur, bool, ARedoublant), (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierDateDebutScolarite, void, (Valeur, uint32_t, ANumeroEleve),                                       \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee))                                   \
  E(Methode, ModifierDateDebutScolariteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),           \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDateFinScolarite, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, TDateTime, ADateFinScolarite), \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierDateFinScolariteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),             \
    (Valeur, TDateTime, ADateFinScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNomClasse, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ANomClasse),              \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierNomClasseTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                    \
    (Const, std::string, ANomClasse), (Valeur, TypeGenreAnnee, AGenreAnnee),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNomDivisionGEP, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ANomDivisionGEP))    \
  E(Tableau, ModifierNomDivisionGEPTableau, ModifierNomDivisionGEP, Modification,                                      \
    (Const, TCardinalDynArray, ATableauEleves), (Const, std::string, ANomDivisionGEP),                                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierGEPEleve, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroEleveGEP))            \
  E(Methode, ModifierGEPTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                          \
    (Valeur, uint32_t, ANumeroEleveGEP), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierEmail, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, AEmail),                      \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierDateSortieEtablissement, void, (Valeur, uint32_t, ANumeroEleve),                                  \
    (Valeur, TDateTime, ADateSortieEtablissement))                                                                     \
  E(Methode, ModifierDateSortieEtablissementTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),      \
    (Valeur, TDateTime, ADateSortieEtablissement), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, ModifierTelephone, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ATelephone))              \
  E(Methode, ModifierAvecSMS, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AAvecSMS))                        \
  E(Methode, ModifierAvecSMSTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                      \
    (Valeur, bool, AAvecSMS), (Valeur, TypeOptionOperationTableau, AOption))                                           \
  E(Methode, ModifierAccepteEMail, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AAccepteEMail))              \
  E(Methode, ModifierAccepteEMailTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                 \
    (Valeur, bool, AAccepteEMail), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierAccepteCourrier, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AAccepteCourrier))        \
  E(Methode, ModifierAccepteCourrierTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),              \
    (Valeur, bool, AAccepteCourrier), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierAdhesionTransport, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AAdhesionTransport))    \
  E(Methode, ModifierAdhesionTransportTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),            \
    (Valeur, bool, AAdhesionTransport), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierAdresse, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, AAdresse),                  \
    (Valeur, int32_t, AIndexLigne))                                                                                    \
  E(Methode, ModifierCodePostal, void, (Valeur, uint32_t, ANumeroEleve), (Const, std::string, ACodePostal))            \
  E(Methode, ModifierVille, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroVille))                  \
  E(Methode, ModifierVilleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                        \
    (Valeur, uint32_t, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierProvenance, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroProvenance))        \
  E(Methode, ModifierProvenanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                   \
    (Valeur, uint32_t, ANumeroProvenance), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierMotifDeSortie, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroMotifDeSortie))  \
  E(Methode, ModifierMotifDeSortieTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                \
    (Valeur, uint32_t, ANumeroMotifDeSortie), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierPays, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroPays))                    \
  E(Methode, ModifierPaysTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauEleves),                         \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, DetacherDeSonResponsable, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, AIndiceResponsable)) \
  E(Tableau, DetacherDeSonResponsableTableau, DetacherDeSonResponsable, Modification,                                  \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, uint32_t, AIndiceResponsable),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEstDelegue, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AEstDelegue))                  \
  E(Tableau, ModifierEstDelegueTableau, ModifierEstDelegue, Modification, (Const, TCardinalDynArray, ATableauEleves),  \
    (Valeur, bool, AEstDelegue), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, CreerDelegueSurModele, void, (Var, TypeEleve, AEleve), (Valeur, uint32_t, ANumeroClasse),                 \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, EnleverContraintesDelegue, void, (Valeur, uint32_t, ANumeroEleve),                                        \
    (Valeur, bool, ALaisserDelegueDansAnciensConseils))                                                                \
  E(Methode, ChangerStatutDelegue, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, bool, AEstDelegue),                \
    (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDelegueDansAnciensConseils))                              \
  E(Tableau, ChangerStatutDelegueTableau, ChangerStatutDelegue, Modification,                                          \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve),         \
    (Valeur, bool, ALaisserDelegueDansAnciensConseils), (Valeur, TypeOptionOperationTableau, AOption))                 \
  E(Methode, ModifierNumeroDefautEtablissement, void, (Valeur, uint32_t, ANumeroEleve),                                \
    (Valeur, uint32_t, ANumeroEtablissement))                                                                          \
  E(Methode, TtSurChangementAnneeScolaire, void, (Valeur, uint32_t, ANumeroEleve),                                     \
    (Valeur, bool, AConserverLesEleves), (Valeur, bool, ATransfererInfosScolariteEleves),                              \
    (Valeur, bool, AIgnorerElevesSortisDEtablissement))                                                                \
  E(Tableau, TtTableauSurChangementAnneeScolaire, TtSurChangementAnneeScolaire, Modification,                          \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, bool, AConserverLesEleves),                                   \
    (Valeur, bool, ATransfererInfosScolariteEleves), (Valeur, bool, AIgnorerElevesSortisDEtablissement),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, TtSurSortieEtablissement, void, (Valeur, uint32_t, ANumeroEleve))                                         \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroEleve), (Valeur, uint32_t, ANumeroCoordonnees),      \
    (Valeur, bool, AAvecSuppression))
NV_INTERFACE(IServiceEleve, IInterface)

}  // namespace nv
