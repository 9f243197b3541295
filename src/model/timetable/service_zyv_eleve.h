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

struct TypeClasse;
struct TypeCoordonnees;
struct TypeEleve;
struct TypeEleveGEP;
struct TypeEtablissementBase;
struct TypeMEF;
struct TypeMotifDeSortie;
struct TypePays;
struct TypeProvenance;
struct TypeRegimeEleve;
struct TypeRegimeSortie;
struct TypeStatutEleve;
struct TypeVille;

#define NV_INTERFACE_IServiceEleve(E)                                                                                  \
  E(Guid, "{14B48CBA-A5D1-4050-8BEE-93F20885F73A}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeEleve), AEleve), (Out, Numero(TypeEleve), ANumeroCree))           \
  E(Methode, CreerSurModeleAvecCoordonnees, void, (Var, Article(TypeEleve), AEleve),                                   \
    (Var, Article(TypeCoordonnees), ACoordonnees), (Out, Numero(TypeEleve), ANumeroCree))                              \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, AGestionParEleve))             \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeEleve), ATableauEleves),                    \
    (Valeur, bool, AGestionParEleve), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDelegues),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Var, Article(TypeEleve), AEleve))    \
  E(Methode, ModifierSurModeleAvecCoordonnees, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                        \
    (Var, Article(TypeEleve), AEleve), (Var, Article(TypeCoordonnees), ACoordonnees))                                  \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, ANom))                 \
  E(Methode, ModifierPrenom, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, APrenom))           \
  E(Methode, ModifierPrenom2, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, APrenom2))         \
  E(Methode, ModifierPrenom3, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, APrenom3))         \
  E(Methode, ModifierNumeroNational, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                  \
    (Const, std::string, ANumeroNational))                                                                             \
  E(Methode, ModifierIdPrv, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, uint32_t, AIdPrv))               \
  E(Methode, ModifierNumeroDansEtablissement, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                         \
    (Const, std::string, ANumeroDansEtablissement))                                                                    \
  E(Methode, ModifierDate, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, TDateTime, ADate))                \
  E(Methode, ModifierVilleNaissance, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                  \
    (Valeur, Numero(TypeVille), ANumeroVilleNaissance))                                                                \
  E(Methode, ModifierVilleNaissanceTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),              \
    (Valeur, Numero(TypeVille), ANumeroVilleNaissance), (Valeur, TypeOptionOperationTableau, AOption))                 \
  E(Methode, ModifierPaysNationalite, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                 \
    (Valeur, Numero(TypePays), ANumeroPaysNat))                                                                        \
  E(Methode, ModifierPaysNationaliteTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),             \
    (Valeur, Numero(TypePays), ANumeroPaysNat), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierPaysNaissance, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                   \
    (Valeur, Numero(TypePays), ANumeroPaysNaissance))                                                                  \
  E(Methode, ModifierPaysNaissanceTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),               \
    (Valeur, Numero(TypePays), ANumeroPaysNaissance), (Valeur, TypeOptionOperationTableau, AOption))                   \
  E(Methode, ModifierSexe, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, ASexe))                     \
  E(Methode, ModifierSexeTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves), (Valeur, bool, ASexe), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMEF, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, Numero(TypeMEF), ANumeroMEF),      \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierMEFTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                         \
    (Valeur, Numero(TypeMEF), ANumeroMEF), (Valeur, TypeGenreAnnee, AGenreAnnee),                                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRegimeEleve, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                     \
    (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee))                      \
  E(Methode, ModifierRegimeEleveTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                 \
    (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRegimeSortie, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                    \
    (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee))                    \
  E(Methode, ModifierRegimeSortieTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                \
    (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie), (Valeur, TypeGenreAnnee, AGenreAnnee),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierStatutEleve, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                     \
    (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve), (Valeur, TypeGenreAnnee, AGenreAnnee))                      \
  E(Methode, ModifierStatutTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                      \
    (Valeur, Numero(TypeStatutEleve), ANumeroStatutEleve), (Valeur, TypeGenreAnnee, AGenreAnnee),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRedoublant, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, ARedoublant),         \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierRedoublantTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                  \
    (Valeur, bool, ARedoublant), (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierDateDebutScolarite, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                              \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee))                                   \
  E(Methode, ModifierDateDebutScolariteTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),          \
    (Valeur, TDateTime, ADateDebutScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDateFinScolarite, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                \
    (Valeur, TDateTime, ADateFinScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee))                                     \
  E(Methode, ModifierDateFinScolariteTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),            \
    (Valeur, TDateTime, ADateFinScolarite), (Valeur, TypeGenreAnnee, AGenreAnnee),                                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNomClasse, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, ANomClasse),     \
    (Valeur, TypeGenreAnnee, AGenreAnnee))                                                                             \
  E(Methode, ModifierNomClasseTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                   \
    (Const, std::string, ANomClasse), (Valeur, TypeGenreAnnee, AGenreAnnee),                                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNomDivisionGEP, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                  \
    (Const, std::string, ANomDivisionGEP))                                                                             \
  E(Tableau, ModifierNomDivisionGEPTableau, ModifierNomDivisionGEP, Modification,                                      \
    (Const, Numeros(TypeEleve), ATableauEleves), (Const, std::string, ANomDivisionGEP),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierGEPEleve, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                        \
    (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP))                                                                   \
  E(Methode, ModifierGEPTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                         \
    (Valeur, Numero(TypeEleveGEP), ANumeroEleveGEP), (Valeur, TypeOptionOperationTableau, AOption))                    \
  E(Methode, ModifierEmail, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, AEmail),             \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierDateSortieEtablissement, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                         \
    (Valeur, TDateTime, ADateSortieEtablissement))                                                                     \
  E(Methode, ModifierDateSortieEtablissementTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),     \
    (Valeur, TDateTime, ADateSortieEtablissement), (Valeur, TypeOptionOperationTableau, AOption))                      \
  E(Methode, ModifierTelephone, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, ATelephone))     \
  E(Methode, ModifierAvecSMS, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, AAvecSMS))               \
  E(Methode, ModifierAvecSMSTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                     \
    (Valeur, bool, AAvecSMS), (Valeur, TypeOptionOperationTableau, AOption))                                           \
  E(Methode, ModifierAccepteEMail, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, AAccepteEMail))     \
  E(Methode, ModifierAccepteEMailTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                \
    (Valeur, bool, AAccepteEMail), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierAccepteCourrier, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                 \
    (Valeur, bool, AAccepteCourrier))                                                                                  \
  E(Methode, ModifierAccepteCourrierTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),             \
    (Valeur, bool, AAccepteCourrier), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierAdhesionTransport, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                               \
    (Valeur, bool, AAdhesionTransport))                                                                                \
  E(Methode, ModifierAdhesionTransportTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),           \
    (Valeur, bool, AAdhesionTransport), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierAdresse, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, AAdresse),         \
    (Valeur, int32_t, AIndexLigne))                                                                                    \
  E(Methode, ModifierCodePostal, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Const, std::string, ACodePostal))   \
  E(Methode, ModifierVille, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                           \
    (Valeur, Numero(TypeVille), ANumeroVille))                                                                         \
  E(Methode, ModifierVilleTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                       \
    (Valeur, Numero(TypeVille), ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierProvenance, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                      \
    (Valeur, Numero(TypeProvenance), ANumeroProvenance))                                                               \
  E(Methode, ModifierProvenanceTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                  \
    (Valeur, Numero(TypeProvenance), ANumeroProvenance), (Valeur, TypeOptionOperationTableau, AOption))                \
  E(Methode, ModifierMotifDeSortie, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                   \
    (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie))                                                         \
  E(Methode, ModifierMotifDeSortieTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),               \
    (Valeur, Numero(TypeMotifDeSortie), ANumeroMotifDeSortie), (Valeur, TypeOptionOperationTableau, AOption))          \
  E(Methode, ModifierPays, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, Numero(TypePays), ANumeroPays))   \
  E(Methode, ModifierPaysTableau, IPtr<IResultat>, (Const, Numeros(TypeEleve), ATableauEleves),                        \
    (Valeur, Numero(TypePays), ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, DetacherDeSonResponsable, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                \
    (Valeur, uint32_t, AIndiceResponsable))                                                                            \
  E(Tableau, DetacherDeSonResponsableTableau, DetacherDeSonResponsable, Modification,                                  \
    (Const, Numeros(TypeEleve), ATableauEleves), (Valeur, uint32_t, AIndiceResponsable),                               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEstDelegue, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, AEstDelegue))         \
  E(Tableau, ModifierEstDelegueTableau, ModifierEstDelegue, Modification, (Const, Numeros(TypeEleve), ATableauEleves), \
    (Valeur, bool, AEstDelegue), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, CreerDelegueSurModele, void, (Var, Article(TypeEleve), AEleve),                                           \
    (Valeur, Numero(TypeClasse), ANumeroClasse), (Out, Numero(TypeEleve), ANumeroCree))                                \
  E(Methode, EnleverContraintesDelegue, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                               \
    (Valeur, bool, ALaisserDelegueDansAnciensConseils))                                                                \
  E(Methode, ChangerStatutDelegue, void, (Valeur, Numero(TypeEleve), ANumeroEleve), (Valeur, bool, AEstDelegue),       \
    (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDelegueDansAnciensConseils))                              \
  E(Tableau, ChangerStatutDelegueTableau, ChangerStatutDelegue, Modification,                                          \
    (Const, Numeros(TypeEleve), ATableauEleves), (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve),        \
    (Valeur, bool, ALaisserDelegueDansAnciensConseils), (Valeur, TypeOptionOperationTableau, AOption))                 \
  E(Methode, ModifierNumeroDefautEtablissement, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                       \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissement))                                                     \
  E(Methode, TtSurChangementAnneeScolaire, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                            \
    (Valeur, bool, AConserverLesEleves), (Valeur, bool, ATransfererInfosScolariteEleves),                              \
    (Valeur, bool, AIgnorerElevesSortisDEtablissement))                                                                \
  E(Tableau, TtTableauSurChangementAnneeScolaire, TtSurChangementAnneeScolaire, Modification,                          \
    (Const, Numeros(TypeEleve), ATableauEleves), (Valeur, bool, AConserverLesEleves),                                  \
    (Valeur, bool, ATransfererInfosScolariteEleves), (Valeur, bool, AIgnorerElevesSortisDEtablissement),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, TtSurSortieEtablissement, void, (Valeur, Numero(TypeEleve), ANumeroEleve))                                \
  E(Methode, ModifierCoordonnees, void, (Valeur, Numero(TypeEleve), ANumeroEleve),                                     \
    (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))
NV_INTERFACE(IServiceEleve, IInterface)

}  // namespace nv
