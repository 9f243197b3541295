// The services of the teachers, the guardians, the pupils' board and exit regimes and the rooms of the
// shared school tables, declared whole in the form of invokable interfaces (kernel/interfaces_invocables.h),
// methods in slot order, with the parameter types of the tables they write. The shared-table services
// implement them; callers (the storage of the tables, the call wrappers) reach them through the base's
// proxies (`GetService`). A creation gives the new article's number in ANumeroCree; a method with a result
// reports through it (the array methods list their failed elements); every other failure raises.
//
// The teacher creation with every field takes the 54 values of the record's fields, in the record's order
// (its Ident, constraints and logins are not passed; `AEchelonGrad` is `EchelonGrade`):
// `CreerProfesseurViaService` passes a record's fields, `ProfesseurDesArguments` puts them back into one.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/couleurs.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

struct TypeAutorisationProfesseur;
struct TypeCivilite;
struct TypeCoordonnees;
struct TypeDiscipline;
struct TypeEtablissement;
struct TypeFonctionProf;
struct TypeGrade;
struct TypeInspecteurPedagogique;
struct TypeMatiere;
struct TypeModaliteAffectation;
struct TypeModaliteService;
struct TypeNatureSupport;
struct TypePays;
struct TypeProfession;
struct TypeSalleGEP;
struct TypeSituation;
struct TypeStatut;
struct TypeVille;

// The 54 values of the teacher creation with every field, in the record's order, as the declaration form's
// (passing, type, name) triples.
#define NV_PARAMETRES_CREATION_PROFESSEUR                                                                             \
  (Const, std::string, ANom), (Const, std::string, APrenom), (Const, std::string, AAbreviationNom),                   \
      (Const, std::string, AInfos), (Valeur, uint32_t, ANombreDoccurences),                                           \
      (Valeur, Numero(TypeCivilite), ANumeroCivilite), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),           \
      (Const, std::string, ANumeroIndividu), (Valeur, Numero(TypeStatut), ANumeroStatut),                             \
      (Valeur, TypeDuree, AQuotiteAnnuelle), (Valeur, TypeDuree, AQuotiteService),                                    \
      (Valeur, TypeDuree, AQuotiteServiceRendu), (Valeur, TypeDuree, AMaxHeuresServices),                             \
      (Valeur, TypeDuree, AOccupationPonderee), (Valeur, TypeDuree, AAHE), (Valeur, TypeDuree, ADecharge),            \
      (Valeur, TypeDuree, ADureeRestante), (Valeur, bool, AEstExtrait), (Valeur, bool, ARemplacantPotentiel),         \
      (Valeur, uint32_t, ANombreHeuresP1), (Valeur, uint32_t, ADemiJourneesAbsence),                                  \
      (Valeur, TDateTime, ADateNaissance), (Const, std::string, ALieuNaissance), (Const, std::string, ADiplome),      \
      (Valeur, Numero(TypeEtablissement), ANumeroEtablissementVS), (Const, std::string, ACommentaire),                \
      (Const, std::string, ANumeroInsee), (Valeur, TDateTime, ADateEntreeEchelon), (Valeur, double, ANoteInspection), \
      (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteur),                                                 \
      (Valeur, Numero(TypeMatiere), ANumeroMatierePref),                                                              \
      (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisation),                                              \
      (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees), (Const, std::string, ANomJeuneFille),                    \
      (Valeur, Numero(TypeGrade), ANumeroGrade), (Valeur, uint32_t, AEchelonGrad),                                    \
      (Valeur, Numero(TypeModaliteAffectation), ANumeroModaliteAffectation),                                          \
      (Valeur, Numero(TypeModaliteService), ANumeroModaliteService),                                                  \
      (Valeur, Numero(TypeFonctionProf), ANumeroFonctionProf),                                                        \
      (Valeur, Numero(TypeNatureSupport), ANumeroNatureSupport),                                                      \
      (Valeur, Numero(TypeDiscipline), ANumeroDisciplineRecrut), (Valeur, TypeSupport, ASupport),                     \
      (Valeur, TDateTime, ADateGrade), (Valeur, TDateTime, ADateAffectation), (Valeur, TDateTime, ADateInspection),   \
      (Valeur, NumeroSansTable, ANumeroGeneration), (Const, std::string, ANUMEN),                                     \
      (Const, std::string, AParametresInternet), (Valeur, bool, AConsultationCDTAutorisee),                           \
      (Const, std::string, ACodeProfesseur), (Valeur, TDateTime, ADateDerniereTentativeAuthentification),             \
      (Const, TypeTableauTentativeConnexionCompte, ATentativeConnexionCompteAvecEchec),                               \
      (Valeur, bool, ADestinataireInfosGenerales), (Valeur, bool, ADestinataireInfosParent)

#define NV_INTERFACE_IServiceProfesseur(E)                                                                             \
  E(Guid, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")                                                                    \
  E(Methode, CreerAvecInfosCompletAvecAuthEtContraintesDef, void, NV_PARAMETRES_CREATION_PROFESSEUR,                   \
    (Out, Numero(TypeProfesseur), ANumeroCree))                                                                        \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom),                                   \
    (Out, Numero(TypeProfesseur), ANumeroCree))                                                                        \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur))                                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                             \
    (Var, Article(TypeProfesseur), AProfesseur), (Valeur, bool, ATenterDeRestaurer))                                   \
  E(Methode, ModifierSurModeleAvecCoordonneesEtAuthentifiant, void,                                                    \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Var, Article(TypeProfesseur), AProfesseur),                  \
    (Var, Article(TypeCoordonnees), ACoordonnees), (Var, Article(TypeAuthentifiant), AAuthentifiant),                  \
    (Valeur, bool, AActualiserDateAuthentifiant))                                                                      \
  E(Methode, ModifierSurModeleAvecAuthentifiant, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),            \
    (Var, Article(TypeProfesseur), AProfesseur), (Var, Article(TypeAuthentifiant), AAuthentifiant),                    \
    (Valeur, bool, AActualiserDateAuthentifiant))                                                                      \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, ANom))       \
  E(Methode, ModifierPrenom, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, APrenom)) \
  E(Methode, ModifierAbreviationNom, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Const, std::string, AAbreviationNom))                                                                             \
  E(Tableau, ModifierAbreviationNomTableau, ModifierAbreviationNom, Modification,                                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Const, std::string, AAbreviationNom),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierInfos, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, AInfos))   \
  E(Tableau, ModifierInfosTableau, ModifierInfos, Modification, (Const, Numeros(TypeProfesseur), ATableauProfesseurs), \
    (Const, std::string, AInfos), (Valeur, TypeOptionOperationTableau, AOption))                                       \
  E(Methode, ModifierNumeroCoordonnees, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                           \
  E(Methode, ModifierCoordonnees, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                           \
    (Var, Article(TypeCoordonnees), ACoordonnees))                                                                     \
  E(Methode, ModifierAdresse1, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, AAdresse))                                                                                    \
  E(Methode, ModifierAdresse2, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, AAdresse))                                                                                    \
  E(Methode, ModifierAdresse3, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, AAdresse))                                                                                    \
  E(Methode, ModifierAdresse4, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, AAdresse))                                                                                    \
  E(Methode, ModifierCodePostal, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                            \
    (Const, std::string, ACodePostal))                                                                                 \
  E(Methode, ModifierVille, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                 \
    (Valeur, Numero(TypeVille), ANumeroVille))                                                                         \
  E(Tableau, ModifierVilleTableau, ModifierVille, Modification, (Const, Numeros(TypeProfesseur), ATableauProfesseur),  \
    (Valeur, Numero(TypeVille), ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierPays, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                  \
    (Valeur, Numero(TypePays), ANumeroPays))                                                                           \
  E(Tableau, ModifierPaysTableau, ModifierPays, Modification, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),   \
    (Valeur, Numero(TypePays), ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierTelephoneFixe, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Const, std::string, ATelephoneFixe))                                                                              \
  E(Methode, ModifierTelephonePortable, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Const, std::string, ATelephonePortable))                                                                          \
  E(Methode, ModifierIndicatif, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                             \
    (Const, std::string, AAIndicatif))                                                                                 \
  E(Methode, ModifierEmail, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, AEmail),   \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierEmailTableau, IPtr<IResultat>, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),             \
    (Const, std::string, AEmail), (Valeur, TypeOptionOperationTableau, AOption),                                       \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierAccepteSMS, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                            \
    (Valeur, bool, AAccepteSMS))                                                                                       \
  E(Tableau, ModifierAccepteSMSTableau, ModifierAccepteSMS, Modification,                                              \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, AAccepteSMS),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAccepteEMail, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                          \
    (Valeur, bool, AAccepteEMail))                                                                                     \
  E(Tableau, ModifierAccepteEMailTableau, ModifierAccepteEMail, Modification,                                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, AAccepte),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAccepteCourrier, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                       \
    (Valeur, bool, AAccepteCourrier))                                                                                  \
  E(Tableau, ModifierAccepteCourrierTableau, ModifierAccepteCourrier, Modification,                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, AAccepte),                                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDestinataireInfosGenerales, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),            \
    (Valeur, bool, ADestinataireInfosGenerales))                                                                       \
  E(Methode, ModifierDestinataireInfosParent, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),               \
    (Valeur, bool, ADestinataireInfosParent))                                                                          \
  E(Methode, ModifierCivilite, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Valeur, Numero(TypeCivilite), ANumeroCivilite))                                                                   \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),          \
    (Valeur, Numero(TypeCivilite), ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                    \
  E(Methode, ModifierDiscipline, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                            \
    (Valeur, Numero(TypeDiscipline), ANumeroDiscipline))                                                               \
  E(Tableau, ModifierDisciplineTableau, ModifierDiscipline, Modification,                                              \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, Numero(TypeDiscipline), ANumeroDiscipline),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierTravailEnDemiJournee, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                  \
    (Valeur, bool, ATravailEnDemiJournee))                                                                             \
  E(Tableau, ModifierTravailEnDemiJourneeTableau, ModifierTravailEnDemiJournee, Modification,                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, ATravailEnDemiJournee),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierQuotiteAnnuelle, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                       \
    (Valeur, double, AQuotiteAnnuelle))                                                                                \
  E(Tableau, ModifierQuotiteAnnuelleTableau, ModifierQuotiteAnnuelle, Modification,                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, double, AQuotiteAnnuelle),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierQuotiteService, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, double, AQuotiteService))                                                                                 \
  E(Tableau, ModifierQuotiteServiceTableau, ModifierQuotiteService, Modification,                                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, double, AQuotiteService),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierQuotiteServiceRendu, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                   \
    (Valeur, double, AQuotiteServiceRendu))                                                                            \
  E(Methode, ModifierMaxHeuresParJour, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                      \
    (Valeur, uint32_t, AMaxHeuresParJour))                                                                             \
  E(Tableau, ModifierMaxHeuresParJourTableau, ModifierMaxHeuresParJour, Modification,                                  \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AMaxHeuresParJour),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMaxHeuresMatin, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, uint32_t, AMaxHeuresMatin))                                                                               \
  E(Tableau, ModifierMaxHeuresMatinTableau, ModifierMaxHeuresMatin, Modification,                                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AMaxHeuresMatin),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMaxHeuresApresMidi, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                    \
    (Valeur, uint32_t, AMaxHeuresApresMidi))                                                                           \
  E(Tableau, ModifierMaxHeuresApresMidiTableau, ModifierMaxHeuresApresMidi, Modification,                              \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AMaxHeuresApresMidi),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMaxHeuresServices, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Valeur, double, AMaxHeuresServices))                                                                              \
  E(Tableau, ModifierMaxHeuresServicesTableau, ModifierMaxHeuresServices, Modification,                                \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, double, AMaxHeuresServices),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMaxMatinsTravailles, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                   \
    (Valeur, uint32_t, AMaxMatinsTravailles))                                                                          \
  E(Tableau, ModifierMaxMatinsTravaillesTableau, ModifierMaxMatinsTravailles, Modification,                            \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AMaxMatinsTravailles),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMaxApresMidisTravailles, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),               \
    (Valeur, uint32_t, AMaxApresMidisTravailles))                                                                      \
  E(Tableau, ModifierMaxApresMidisTravaillesTableau, ModifierMaxApresMidisTravailles, Modification,                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AMaxApresMidisTravailles),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierJoursLibresGarantis, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                   \
    (Valeur, uint32_t, AJoursLibresGarantis))                                                                          \
  E(Tableau, ModifierJoursLibresGarantisTableau, ModifierJoursLibresGarantis, Modification,                            \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AJoursLibresGarantis),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDemiJoursLibresGarantis, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),               \
    (Valeur, uint32_t, ADemiJoursLibresGarantis))                                                                      \
  E(Tableau, ModifierDemiJoursLibresGarantisTableau, ModifierDemiJoursLibresGarantis, Modification,                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, ADemiJoursLibresGarantis),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierStatut, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                \
    (Valeur, Numero(TypeStatut), ANumeroStatut))                                                                       \
  E(Tableau, ModifierStatutTableau, ModifierStatut, Modification,                                                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, Numero(TypeStatut), ANumeroStatut),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierRemplacantPotentiel, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                   \
    (Valeur, bool, ARemplacantPotentiel))                                                                              \
  E(Tableau, ModifierRemplacantPotentielTableau, ModifierRemplacantPotentiel, Modification,                            \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, ARemplacantPotentiel),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNombreHeuresP1, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, uint32_t, ANombreHeuresP1))                                                                               \
  E(Methode, ModifierDateNaissance, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Valeur, TDateTime, ADateNaissance))                                                                               \
  E(Methode, ModifierLieuNaissance, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Const, std::string, ALieuNaissance))                                                                              \
  E(Tableau, ModifierLieuNaissanceTableau, ModifierLieuNaissance, Modification,                                        \
    (Const, Numeros(TypeProfesseur), ATableauProfesseur), (Const, std::string, ALieuNaissance),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDiplome, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                               \
    (Const, std::string, ADiplome))                                                                                    \
  E(Tableau, ModifierDiplomeTableau, ModifierDiplome, Modification,                                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseur), (Const, std::string, ADiplome),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEtablissementVS, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                       \
    (Valeur, Numero(TypeEtablissement), ANumeroEtablissementVS))                                                       \
  E(Tableau, ModifierEtablissementVSTableau, ModifierEtablissementVS, Modification,                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs),                                                             \
    (Valeur, Numero(TypeEtablissement), ANumeroEtablissementVS), (Valeur, TypeOptionOperationTableau, AOption))        \
  E(Methode, ModifierCommentaire, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                           \
    (Const, std::string, ACommentaire))                                                                                \
  E(Methode, ModifierDateEntreeEchelon, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Valeur, TDateTime, ADateEntreeEchelon))                                                                           \
  E(Tableau, ModifierDateEntreeEchelonTableau, ModifierDateEntreeEchelon, Modification,                                \
    (Const, Numeros(TypeProfesseur), ATableauProfesseur), (Valeur, TDateTime, ADateEntreeEchelon),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNoteInspection, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, double, ANoteInspection))                                                                                 \
  E(Methode, ModifierInspecteur, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                            \
    (Valeur, Numero(TypeInspecteurPedagogique), ANumeroInspecteur))                                                    \
  E(Methode, ModifierNumeroInsee, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                           \
    (Const, std::string, AInsee))                                                                                      \
  E(Methode, ModifierNUMEN, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Const, std::string, ANUMEN))   \
  E(Methode, ModifierMatierePref, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                           \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere))                                                                     \
  E(Tableau, ModifierMatierePrefTableau, ModifierMatierePref, Modification,                                            \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, Numero(TypeMatiere), ANumeroMatiere),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierJoursEcourtesMatin, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                    \
    (Valeur, uint32_t, AJoursEcourtesMatin))                                                                           \
  E(Tableau, ModifierJoursEcourtesMatinTableau, ModifierJoursEcourtesMatin, Modification,                              \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AJoursEcourtesMatin),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierHeuresEcourteesMatin, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                  \
    (Valeur, uint32_t, AHeuresEcourteesMatin))                                                                         \
  E(Tableau, ModifierHeuresEcourteesMatinTableau, ModifierHeuresEcourteesMatin, Modification,                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AHeuresEcourteesMatin),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierJoursEcourtesApresMidi, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                \
    (Valeur, uint32_t, AJoursEcourtesApresMidi))                                                                       \
  E(Tableau, ModifierJoursEcourtesApresMidiTableau, ModifierJoursEcourtesApresMidi, Modification,                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AJoursEcourtesApresMidi),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierHeuresEcourteesApresMidi, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),              \
    (Valeur, uint32_t, AHeuresEcourteesApresMidi))                                                                     \
  E(Tableau, ModifierHeuresEcourteesApresMidiTableau, ModifierHeuresEcourteesApresMidi, Modification,                  \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AHeuresEcourteesApresMidi),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ReInitialiserContraintesTableau, IPtr<IResultat>, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierJoursConcernesDemiPension, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),             \
    (Valeur, TypeJoursSemaine, AJoursConcernesDemiPension))                                                            \
  E(Tableau, ModifierJoursConcernesDemiPensionTableau, ModifierJoursConcernesDemiPension, Modification,                \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TypeJoursSemaine, AJoursConcernesDemiPension),     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AjouterOuRetirerJoursDansJoursConcernesDemiPension, void,                                                 \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, TypeJoursSemaine, AJours), (Valeur, bool, AAjout))   \
  E(Tableau, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,                                                \
    AjouterOuRetirerJoursDansJoursConcernesDemiPension, Modification,                                                  \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TypeJoursSemaine, AJours), (Valeur, bool, AAjout), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AffecterContraintesInitiales, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur))                  \
  E(Methode, ModifierAutorisation, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                          \
    (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisation))                                                 \
  E(Methode, ModifierAutorisationTableau, IPtr<IResultat>, (Const, Numeros(TypeProfesseur), ATableauProfesseurs),      \
    (Valeur, Numero(TypeAutorisationProfesseur), ANumeroAutorisationProfesseur),                                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNumeroGeneration, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                      \
    (Valeur, NumeroSansTable, ANumeroGeneration))                                                                      \
  E(Methode, ModifierLoginInternet, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Const, std::string, ALogin))                                                                                      \
  E(Methode, ModifierLoginInternetSelonMode, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                \
    (Valeur, TypeModeCalculLogin, AModeLogin))                                                                         \
  E(Tableau, ModifierLoginInternetSelonModeTableau, ModifierLoginInternetSelonMode, Modification,                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TypeModeCalculLogin, AModeLogin),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierMotDePasseInternet, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                    \
    (Const, std::string, AMotDePasseInternet), (Valeur, bool, AMasquerLeMot))                                          \
  E(Methode, ModifierMotDePasseInternetTableau, IPtr<IResultat>,                                                       \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Const, std::string, AMotDePasseInternet),                  \
    (Valeur, bool, AMasquerLeMot), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  E(Methode, ModifierAleatoirementMotDePasseInternet, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),       \
    (Valeur, bool, AMasquerLeMot), (Valeur, uint32_t, ATailleMotDePasse))                                              \
  E(Methode, ModifierAleatoirementMotDePasseInternetTableau, IPtr<IResultat>,                                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, bool, AMasquerLeMot),                              \
    (Valeur, uint32_t, ATailleMotDePasse), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierAuthentifiant, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Valeur, bool, AActualiserDate))                                \
  E(Methode, ModifierMotDePasseVestrel, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Const, std::string, AMotDePasse), (Valeur, bool, AMasquerLeMot))                                                  \
  E(Methode, InitialiserMotDePasseVestrelTableau, IPtr<IResultat>,                                                     \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs))                                                             \
  E(Methode, ModifierMotDePasseVestrelTableau, IPtr<IResultat>, (Const, Numeros(TypeProfesseur), ATableauProfesseurs), \
    (Const, std::string, AMotDePasse), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, AffecterMotDePasseVestrelAleatoireTableau, IPtr<IResultat>,                                               \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, ATailleMotDePasse),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierLoginENT, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, ALogin))                                                                                      \
  E(Methode, ModifierLoginENTSelonMode, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                     \
    (Valeur, TypeModeCalculLogin, AModeLogin))                                                                         \
  E(Tableau, ModifierLoginENTSelonModeTableau, ModifierLoginENTSelonMode, Modification,                                \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TypeModeCalculLogin, AModeLogin),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierLoginCAS, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                              \
    (Const, std::string, ALoginCAS))                                                                                   \
  E(Methode, AffecterAuthentifiantInitialDeGenre, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),           \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                             \
  E(Methode, ModifierNomJeuneFille, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Const, std::string, ANomJeuneFille))                                                                              \
  E(Methode, ModifierGrade, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                                 \
    (Valeur, Numero(TypeGrade), ANumeroGrade))                                                                         \
  E(Tableau, ModifierGradeTableau, ModifierGrade, Modification, (Const, Numeros(TypeProfesseur), ATableauProfesseurs), \
    (Valeur, Numero(TypeGrade), ANumeroGrade), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierEchelonGrade, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                          \
    (Valeur, uint32_t, AEchelonGrade))                                                                                 \
  E(Tableau, ModifierEchelonGradeTableau, ModifierEchelonGrade, Modification,                                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, uint32_t, AEchelonGrade),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierModaliteAffectation, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                   \
    (Valeur, Numero(TypeModaliteAffectation), ANumeroModaliteAffectation))                                             \
  E(Tableau, ModifierModaliteAffectationTableau, ModifierModaliteAffectation, Modification,                            \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs),                                                             \
    (Valeur, Numero(TypeModaliteAffectation), ANumeroModaliteAffectation),                                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierModaliteService, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                       \
    (Valeur, Numero(TypeModaliteService), ANumeroModaliteService))                                                     \
  E(Tableau, ModifierModaliteServiceTableau, ModifierModaliteService, Modification,                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs),                                                             \
    (Valeur, Numero(TypeModaliteService), ANumeroModaliteService), (Valeur, TypeOptionOperationTableau, AOption))      \
  E(Methode, ModifierFonctionProf, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                          \
    (Valeur, Numero(TypeFonctionProf), ANumeroFonctionProf))                                                           \
  E(Tableau, ModifierFonctionProfTableau, ModifierFonctionProf, Modification,                                          \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, Numero(TypeFonctionProf), ANumeroFonctionProf),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNatureSupport, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                         \
    (Valeur, Numero(TypeNatureSupport), ANumeroNatureSupport))                                                         \
  E(Tableau, ModifierNatureSupportTableau, ModifierNatureSupport, Modification,                                        \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, Numero(TypeNatureSupport), ANumeroNatureSupport),  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDisciplineRecrut, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                      \
    (Valeur, Numero(TypeDiscipline), ANumeroDisciplineRecrut))                                                         \
  E(Tableau, ModifierDisciplineRecrutTableau, ModifierDisciplineRecrut, Modification,                                  \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, NumeroSansTable, ANumeroDisciplineRecrut),         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSupport, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                               \
    (Valeur, TypeSupport, ASupport))                                                                                   \
  E(Tableau, ModifierSupportTableau, ModifierSupport, Modification,                                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TypeSupport, ASupport),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDateGrade, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                             \
    (Valeur, TDateTime, ADateGrade))                                                                                   \
  E(Tableau, ModifierDateGradeTableau, ModifierDateGrade, Modification,                                                \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TDateTime, ADateGrade),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDateAffectation, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                       \
    (Valeur, TDateTime, ADateAffectation))                                                                             \
  E(Tableau, ModifierDateAffectationTableau, ModifierDateAffectation, Modification,                                    \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TDateTime, ADateAffectation),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierDateInspection, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                        \
    (Valeur, TDateTime, ADateInspection))                                                                              \
  E(Tableau, ModifierDateInspectionTableau, ModifierDateInspection, Modification,                                      \
    (Const, Numeros(TypeProfesseur), ATableauProfesseurs), (Valeur, TDateTime, ADateInspection),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, RemplirTableauSansPhoto, IPtr<IResultat>, (Out, NumerosSansTable, ATableauProfesseurs))                   \
  E(Methode, ModifierParametresInternet, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),                    \
    (Const, std::string, AParametresInternet))                                                                         \
  E(Methode, ModifierAutorisationConsultationCDT, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),           \
    (Valeur, bool, AAutoriser))                                                                                        \
  E(Methode, ModifierDateDerniereModificationMotDePasseInternetProfesseur, void,                                       \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereModificationMotDePasse))     \
  E(Methode, ModifierDateDerniereConnexionInternet, void, (Valeur, Numero(TypeProfesseur), ANumeroProfesseur),         \
    (Valeur, TDateTime, ADate))                                                                                        \
  E(Methode, ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur, void,                                    \
    (Valeur, Numero(TypeProfesseur), ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereTentative))
NV_INTERFACE(IServiceProfesseur, IInterface)

// Creates a teacher with every field of AProfesseur through the service (its Ident, constraints and logins
// are not passed); answers the created number.
uint32_t CreerProfesseurViaService(IServiceProfesseur& AService, const TypeProfesseur& AProfesseur);

// The record the 54 values of the teacher creation describe, over AProfesseur (fixed-capacity texts cut to
// their capacity); the fields that are not passed keep AProfesseur's values.
void ProfesseurDesArguments(TypeProfesseur& AProfesseur,
                            NV_II_VIRGULES(NV_II_P_DECL, NV_PARAMETRES_CREATION_PROFESSEUR));

// CreerAvecInfosCompletAuthDefaut: a guardian of those fields, its contact details made from ACoordonnees,
// its default logins made.
#define NV_INTERFACE_IServiceResponsable(E)                                                                            \
  E(Guid, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")                                                                    \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenoms),                       \
    (Const, std::string, AAdresse1), (Valeur, Numero(TypeCivilite), ANumeroCivilite),                                  \
    (Out, Numero(TypeResponsable), ANumeroCree))                                                                       \
  E(Methode, CreerAvecInfosComplet, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenoms),       \
    (Valeur, Numero(TypeSituation), ANumeroSituation), (Valeur, Numero(TypeCivilite), ANumeroCivilite),                \
    (Valeur, bool, AEstExtrait), (Valeur, Numero(TypeProfession), ANumeroProfession),                                  \
    (Valeur, uint32_t, AIdentSconet), (Valeur, bool, AEstDelegue), (Valeur, bool, ADestinataireInfosGenerales),        \
    (Valeur, uint32_t, ANbEnfantsACharge), (Valeur, uint32_t, ANbEnfantsSecondDegre),                                  \
    (Valeur, uint32_t, ANbEnfantsEtablissement), (Var, Article(TypeCoordonnees), ACoordonnees),                        \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Var, Article(TypeAuthentifiant), AAuthentifiantENT),           \
    (Out, Numero(TypeResponsable), ANumeroCree))                                                                       \
  E(Methode, CreerAvecInfosCompletAuthDefaut, IPtr<IResultat>, (Const, std::string, ANom),                             \
    (Const, std::string, APrenoms), (Valeur, Numero(TypeSituation), ANumeroSituation),                                 \
    (Valeur, Numero(TypeCivilite), ANumeroCivilite), (Valeur, bool, AEstExtrait),                                      \
    (Valeur, Numero(TypeProfession), ANumeroProfession), (Valeur, uint32_t, AIdentSconet),                             \
    (Valeur, bool, AEstDelegue), (Valeur, bool, ADestinataireInfosGenerales), (Valeur, uint32_t, ANbEnfantsACharge),   \
    (Valeur, uint32_t, ANbEnfantsSecondDegre), (Valeur, uint32_t, ANbEnfantsEtablissement),                            \
    (Var, Article(TypeCoordonnees), ACoordonnees), (Out, Numero(TypeResponsable), ANumeroCree))                        \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                \
    (Var, Article(TypeResponsable), AResponsable))                                                                     \
  E(Methode, ModifierSurModeleAvecCoordonnees, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable), \
    (Var, Article(TypeResponsable), AResponsable), (Var, Article(TypeCoordonnees), ACoordonnees))                      \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                      \
    (Const, std::string, ANom))                                                                                        \
  E(Methode, ModifierPrenoms, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                  \
    (Const, std::string, APrenoms))                                                                                    \
  E(Methode, ModifierCivilite, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Valeur, Numero(TypeCivilite), ANumeroCivilite))                                                                   \
  E(Tableau, ModifierCiviliteTableau, ModifierCivilite, Modification,                                                  \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, Numero(TypeCivilite), ANumeroCivilite),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAdresse1, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, AAdresse1))                                                                                   \
  E(Methode, ModifierAdresse2, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, AAdresse2))                                                                                   \
  E(Methode, ModifierAdresse3, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, AAdresse3))                                                                                   \
  E(Methode, ModifierAdresse4, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, AAdresse4))                                                                                   \
  E(Methode, ModifierCodePostal, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),               \
    (Const, std::string, ACodePostal))                                                                                 \
  E(Methode, ModifierVille, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                    \
    (Valeur, Numero(TypeVille), ANumeroVille))                                                                         \
  E(Methode, ModifierPays, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                     \
    (Valeur, Numero(TypePays), ANumeroPays))                                                                           \
  E(Tableau, ModifierPaysTableau, ModifierPays, Modification, (Const, Numeros(TypeResponsable), ATableauResponsables), \
    (Valeur, Numero(TypePays), ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierEmail, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                    \
    (Const, std::string, AEmail), (Valeur, bool, ACorrDefautEmailAutorise))                                            \
  E(Methode, ModifierTelephoneFixe, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),            \
    (Const, std::string, ATelephoneFixe))                                                                              \
  E(Methode, ModifierTelephonePortable, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),        \
    (Const, std::string, ATelephonePortable))                                                                          \
  E(Methode, ModifierIndicatif, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                \
    (Const, std::string, AAIndicatif))                                                                                 \
  E(Tableau, ModifierIndicatifTableau, ModifierIndicatif, Modification,                                                \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Const, std::string, AAIndicatif),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierTelephoneBureau, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),          \
    (Const, std::string, ATelephoneBureau))                                                                            \
  E(Methode, ModifierLogin, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                    \
    (Const, std::string, ALogin))                                                                                      \
  E(Methode, ModifierLoginSelonModeTableau, IPtr<IResultat>, (Const, Numeros(TypeResponsable), ATableauResponsables),  \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierMotDePasse, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),               \
    (Const, std::string, AMotDePasse), (Valeur, bool, AMasquerMotDePasse))                                             \
  E(Methode, ModifierMotDePasseAleatoireTableau, IPtr<IResultat>,                                                      \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, TypeOptionOperationTableau, AOption))            \
  E(Methode, ModifierLoginENT, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, ALoginENT))                                                                                   \
  E(Methode, ModifierLoginCAS, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                 \
    (Const, std::string, ALoginCAS))                                                                                   \
  E(Methode, ModifierLoginENTTableau, IPtr<IResultat>, (Const, Numeros(TypeResponsable), ATableauResponsables),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSituation, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),                \
    (Valeur, Numero(TypeSituation), ANumeroSituation))                                                                 \
  E(Tableau, ModifierSituationTableau, ModifierSituation, Modification,                                                \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, Numero(TypeSituation), ANumeroSituation),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierProfession, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),               \
    (Valeur, Numero(TypeProfession), ANumeroProfession))                                                               \
  E(Tableau, ModifierProfessionTableau, ModifierProfession, Modification,                                              \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, Numero(TypeProfession), ANumeroProfession),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAutorisationEmail, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),        \
    (Valeur, bool, AAutorisationEmail))                                                                                \
  E(Tableau, ModifierAutorisationEmailTableau, ModifierAutorisationEmail, Modification,                                \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, bool, AAutorisationEmail),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAutorisationCourrierPapier, IPtr<IResultat>,                                                      \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable), (Valeur, bool, AAutorisationCourrierPapier))                \
  E(Tableau, ModifierAutorisationCourrierPapierTableau, ModifierAutorisationCourrierPapier, Modification,              \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, bool, AAutorisationCourrierPapier),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAutorisationSMS, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),          \
    (Valeur, bool, AAutorisationSMS))                                                                                  \
  E(Tableau, ModifierAutorisationSMSTableau, ModifierAutorisationSMS, Modification,                                    \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, bool, AAutorisationSMS),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierIdentSconet, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),              \
    (Valeur, uint32_t, AIdentSconet))                                                                                  \
  E(Methode, ModifierAdressePrivee, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),            \
    (Valeur, bool, AAdressePrivee))                                                                                    \
  E(Methode, ModifierNbEnfantsACharge, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),         \
    (Valeur, uint32_t, ANbEnfantsACharge))                                                                             \
  E(Methode, ModifierNbEnfantsSecondDegre, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),     \
    (Valeur, uint32_t, ANbEnfantsSecondDegre))                                                                         \
  E(Methode, ModifierNbEnfantsEtablissement, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),   \
    (Valeur, uint32_t, ANbEnfantsEtablissement))                                                                       \
  E(Methode, ReinitialiserDestinatairesSMS, IPtr<IResultat>)                                                           \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeResponsable), ATableauResponsables),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerLesResponsablesNonDeleguesSansEleves, IPtr<IResultat>,                                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AffecterAuthentifiantParDefaut, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable))   \
  E(Methode, AffecterAuthentifiantENTParDefaut, IPtr<IResultat>,                                                       \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable))                                                             \
  E(Methode, AffecterAuthentifiantCASParDefaut, IPtr<IResultat>,                                                       \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable))                                                             \
  E(Methode, ModifierAuthentifiant, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),            \
    (Var, Article(TypeAuthentifiant), AAuthentifiant), (Valeur, bool, AActualiserDate))                                \
  E(Methode, ModifierAuthentifiantENT, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),         \
    (Var, Article(TypeAuthentifiant), AAuthentifiantENT), (Valeur, bool, AActualiserDate))                             \
  E(Methode, ModifierAuthentifiantCAS, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),         \
    (Var, Article(TypeAuthentifiant), AAuthentifiantCAS), (Valeur, bool, AActualiserDate))                             \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),              \
    (Valeur, Numero(TypeCoordonnees), ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                           \
  E(Methode, ModifierDestinataireInfosGenerales, IPtr<IResultat>,                                                      \
    (Valeur, Numero(TypeResponsable), ANumeroResponsable), (Valeur, bool, ADestinataireInfosGenerales))                \
  E(Methode, ModifierDestinataireInfosGeneralesTableau, IPtr<IResultat>,                                               \
    (Const, Numeros(TypeResponsable), ATableauResponsables), (Valeur, bool, ADestinataireInfosGenerales),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEstDelegue, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),               \
    (Valeur, bool, AEstDelegue))                                                                                       \
  E(Methode, ModifierEstDelegueTableau, IPtr<IResultat>, (Const, Numeros(TypeResponsable), ATableauResponsables),      \
    (Valeur, bool, AEstDelegue), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, EnleverContraintesDeDelegue, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),      \
    (Valeur, bool, ALaisserDansAnciensConseils))                                                                       \
  E(Methode, ChangerStatutDelegue, IPtr<IResultat>, (Valeur, Numero(TypeResponsable), ANumeroResponsable),             \
    (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDansAnciensConseils))        \
  E(Methode, ChangerStatutDelegueTableau, IPtr<IResultat>, (Const, Numeros(TypeResponsable), ATableauResponsables),    \
    (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDansAnciensConseils),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ReserverIdentSconetSiNonAttribue, void, (Valeur, Numero(TypeResponsable), ANumeroResponsable),            \
    (Out, uint32_t, AIdentSconetTrouve))
NV_INTERFACE(IServiceResponsable, IInterface)

// Creer: a board regime of that long label, meals and boarding flag.
#define NV_INTERFACE_IServiceRegimeEleve(E)                                                                  \
  E(Guid, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}")                                                          \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRegimeEleve), ARegimeEleve),                            \
    (Out, Numero(TypeRegimeEleve), ANumeroCree))                                                             \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Valeur, TypeRepasEleve, AGenreRegime), \
    (Valeur, bool, AInternat), (Out, Numero(TypeRegimeEleve), ANumeroCree))                                  \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),    \
    (Const, std::string, ALibelle))                                                                          \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),   \
    (Const, std::string, ALibelle))                                                                          \
  E(Methode, ModifierGenre, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),          \
    (Valeur, TypeRepasEleve, AGenre))                                                                        \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),     \
    (Const, std::string, ACodeSconet))                                                                       \
  E(Methode, ModifierInternat, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve),       \
    (Valeur, bool, AInternat))                                                                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeRegimeEleve), ANumeroRegimeEleve))
NV_INTERFACE(IServiceRegimeEleve, IInterface)

// Creer: an exit regime of that code and description.
#define NV_INTERFACE_IServiceRegimeSortie(E)                                                                           \
  E(Guid, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRegimeSortie), ARegimeSortie),                                    \
    (Out, Numero(TypeRegimeSortie), ANumeroCree))                                                                      \
  E(Methode, Creer, void, (Const, std::string, ACode), (Const, std::string, ADescription),                             \
    (Out, Numero(TypeRegimeSortie), ANumeroCree))                                                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie))                                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRegimeSortie), ATableauRegimesSortie),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie), (Const, std::string, ACode)) \
  E(Methode, ModifierDescription, void, (Valeur, Numero(TypeRegimeSortie), ANumeroRegimeSortie),                       \
    (Const, std::string, ADescription))
NV_INTERFACE(IServiceRegimeSortie, IInterface)

// Creer: a room of that name.
#define NV_INTERFACE_IServiceSalle(E)                                                                                \
  E(Guid, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSalle), ASalle), (Out, Numero(TypeSalle), ANumeroCree))         \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeSalle), ANumeroCree))                         \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSalle), ANumeroSalle))                                             \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSalle), ATableauSalles),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeSalle), ANumeroSalle), (Const, std::string, ANom))               \
  E(Methode, ModifierNombreDOccurences, void, (Valeur, Numero(TypeSalle), ANumeroSalle),                             \
    (Valeur, uint32_t, ANombreDOccurences))                                                                          \
  E(Tableau, ModifierNombreDOccurencesTableau, ModifierNombreDOccurences, Modification,                              \
    (Const, Numeros(TypeSalle), ATableauSalles), (Valeur, uint32_t, ANombreDOccurences),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierCapacite, void, (Valeur, Numero(TypeSalle), ANumeroSalle), (Valeur, uint32_t, ACapacite))       \
  E(Tableau, ModifierCapaciteTableau, ModifierCapacite, Modification, (Const, Numeros(TypeSalle), ATableauSalles),   \
    (Valeur, uint32_t, ACapacite), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierSite, void, (Valeur, Numero(TypeSalle), ANumeroSalle), (Valeur, Numero(TypeSite), ANumeroSite)) \
  E(Tableau, ModifierSiteTableau, ModifierSite, Modification, (Const, Numeros(TypeSalle), ATableauSalles),           \
    (Valeur, Numero(TypeSite), ANumeroSite), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierGEPSalle, void, (Valeur, Numero(TypeSalle), ANumeroSalle),                                      \
    (Valeur, Numero(TypeSalleGEP), ANumeroSalleGEP))                                                                 \
  E(Methode, ModifierInfos, void, (Valeur, Numero(TypeSalle), ANumeroSalle), (Const, std::string, AInfos))           \
  E(Tableau, ModifierInfosTableau, ModifierInfos, Modification, (Const, Numeros(TypeSalle), ATableauSalles),         \
    (Const, std::string, AInfos), (Valeur, TypeOptionOperationTableau, AOption))                                     \
  E(Methode, ModifierEmailResponsable, void, (Valeur, Numero(TypeSalle), ANumeroSalle),                              \
    (Const, std::string, AEmailResponsable))
NV_INTERFACE(IServiceSalle, IInterface)

// The sites, whole (slot order). Creer: a site of that name (30 characters kept) and colour. Supprimer:
// the main site is refused; the courses lose the site, the rooms go to the main site, the travel times
// from and to it go. The last five methods set the site parameters of the product's base (a pause
// number other than 1 to 3 changes nothing).
#define NV_INTERFACE_IServiceSite(E)                                                                              \
  E(Guid, "{2EFC789A-666C-4D48-8B2D-37558576B415}")                                                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSite), ASite), (Out, Numero(TypeSite), ANumeroCree))         \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, TColor, ACouleur),                                 \
    (Out, Numero(TypeSite), ANumeroCree))                                                                         \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSite), ANumeroSite))                                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSite), ATableauSites),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeSite), ANumeroSite), (Const, std::string, ANom))              \
  E(Methode, ModifierCouleur, void, (Valeur, Numero(TypeSite), ANumeroSite), (Valeur, TColor, ACouleur))          \
  E(Tableau, ModifierCouleurTableau, ModifierCouleur, Modification, (Const, Numeros(TypeSite), ATableauSites),    \
    (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierGenreActivation, void, (Valeur, TypeGenreActivation, AGenreActivation))                      \
  E(Methode, ModifierActivationPause, void, (Valeur, NumeroSansTable, ANumeroPause), (Valeur, bool, AActivation)) \
  E(Methode, ModifierPositionPause, void, (Valeur, NumeroSansTable, ANumeroPause), (Valeur, uint32_t, APosition)) \
  E(Methode, ModifierMaxChangementsProfs, void, (Valeur, uint32_t, AMaxChangement))                               \
  E(Methode, ModifierMaxChangementsEleves, void, (Valeur, uint32_t, AMaxChangement))
NV_INTERFACE(IServiceSite, IInterface)

// The travel times between two sites, one per direction, whole (slot order). Creer: site A to site B in
// that many days (the table refuses a second one of the same pair). CreerTrajetsDuSite: both directions
// between the site and every other, of 0 days, a pair per transaction, stopping at the first failure;
// CreerTrajetsDesSitesExistants: every ordered pair of sites, of 0 days, each refusal ignored.
#define NV_INTERFACE_IServiceTrajetSite(E)                                                                    \
  E(Guid, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}")                                                           \
  E(Methode, CreerSurModele, void, (Var, Article(TypeTrajetSite), ATrajetSite),                               \
    (Out, Numero(TypeTrajetSite), ANumeroCree))                                                               \
  E(Methode, Creer, void, (Valeur, Numero(TypeSite), ANumeroSiteA), (Valeur, Numero(TypeSite), ANumeroSiteB), \
    (Valeur, double, ADureeTrajet), (Out, Numero(TypeTrajetSite), ANumeroCree))                               \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeTrajetSite), ANumeroTrajetSite))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeTrajetSite), ATableauTrajetsSite), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  E(Methode, ModifierDureeTrajet, void, (Valeur, Numero(TypeTrajetSite), ANumeroTrajetSite),                  \
    (Valeur, double, ADureeTrajet))                                                                           \
  E(Tableau, ModifierDureeTrajetTableau, ModifierDureeTrajet, Modification,                                   \
    (Const, Numeros(TypeTrajetSite), ATableauTrajetsSite), (Valeur, double, ADureeTrajet),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  E(Methode, CreerTrajetsDuSite, void, (Valeur, Numero(TypeSite), ANumeroSite))                               \
  E(Methode, CreerTrajetsDesSitesExistants, void)
NV_INTERFACE(IServiceTrajetSite, IInterface)

}  // namespace nv
