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

// The 54 values of the teacher creation with every field, in the record's order, as the declaration form's
// (passing, type, name) triples.
#define NV_PARAMETRES_CREATION_PROFESSEUR                                                                              \
  (Const, std::string, ANom), (Const, std::string, APrenom), (Const, std::string, AAbreviationNom),                    \
      (Const, std::string, AInfos), (Valeur, uint32_t, ANombreDoccurences), (Valeur, uint32_t, ANumeroCivilite),       \
      (Valeur, uint32_t, ANumeroDiscipline), (Const, std::string, ANumeroIndividu), (Valeur, uint32_t, ANumeroStatut), \
      (Valeur, TypeDuree, AQuotiteAnnuelle), (Valeur, TypeDuree, AQuotiteService),                                     \
      (Valeur, TypeDuree, AQuotiteServiceRendu), (Valeur, TypeDuree, AMaxHeuresServices),                              \
      (Valeur, TypeDuree, AOccupationPonderee), (Valeur, TypeDuree, AAHE), (Valeur, TypeDuree, ADecharge),             \
      (Valeur, TypeDuree, ADureeRestante), (Valeur, bool, AEstExtrait), (Valeur, bool, ARemplacantPotentiel),          \
      (Valeur, uint32_t, ANombreHeuresP1), (Valeur, uint32_t, ADemiJourneesAbsence),                                   \
      (Valeur, TDateTime, ADateNaissance), (Const, std::string, ALieuNaissance), (Const, std::string, ADiplome),       \
      (Valeur, uint32_t, ANumeroEtablissementVS), (Const, std::string, ACommentaire),                                  \
      (Const, std::string, ANumeroInsee), (Valeur, TDateTime, ADateEntreeEchelon), (Valeur, double, ANoteInspection),  \
      (Valeur, uint32_t, ANumeroInspecteur), (Valeur, uint32_t, ANumeroMatierePref),                                   \
      (Valeur, uint32_t, ANumeroAutorisation), (Valeur, uint32_t, ANumeroCoordonnees),                                 \
      (Const, std::string, ANomJeuneFille), (Valeur, uint32_t, ANumeroGrade), (Valeur, uint32_t, AEchelonGrad),        \
      (Valeur, uint32_t, ANumeroModaliteAffectation), (Valeur, uint32_t, ANumeroModaliteService),                      \
      (Valeur, uint32_t, ANumeroFonctionProf), (Valeur, uint32_t, ANumeroNatureSupport),                               \
      (Valeur, uint32_t, ANumeroDisciplineRecrut), (Valeur, TypeSupport, ASupport), (Valeur, TDateTime, ADateGrade),   \
      (Valeur, TDateTime, ADateAffectation), (Valeur, TDateTime, ADateInspection),                                     \
      (Valeur, uint32_t, ANumeroGeneration), (Const, std::string, ANUMEN), (Const, std::string, AParametresInternet),  \
      (Valeur, bool, AConsultationCDTAutorisee), (Const, std::string, ACodeProfesseur),                                \
      (Valeur, TDateTime, ADateDerniereTentativeAuthentification),                                                     \
      (Const, TypeTableauTentativeConnexionCompte, ATentativeConnexionCompteAvecEchec),                                \
      (Valeur, bool, ADestinataireInfosGenerales), (Valeur, bool, ADestinataireInfosParent)

#define NV_INTERFACE_IServiceProfesseur(E)                                                                             \
  E(Guid, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")                                                                    \
  E(Methode, CreerAvecInfosCompletAvecAuthEtContraintesDef, void, NV_PARAMETRES_CREATION_PROFESSEUR,                   \
    (Out, uint32_t, ANumeroCree))                                                                                      \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, APrenom), (Out, uint32_t, ANumeroCree))     \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroProfesseur))                                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerTous, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroProfesseur), (Var, TypeProfesseur, AProfesseur),       \
    (Valeur, bool, ATenterDeRestaurer))                                                                                \
  E(Methode, ModifierSurModeleAvecCoordonneesEtAuthentifiant, void, (Valeur, uint32_t, ANumeroProfesseur),             \
    (Var, TypeProfesseur, AProfesseur), (Var, TypeCoordonnees, ACoordonnees),                                          \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, bool, AActualiserDateAuthentifiant))                            \
  E(Methode, ModifierSurModeleAvecAuthentifiant, void, (Valeur, uint32_t, ANumeroProfesseur),                          \
    (Var, TypeProfesseur, AProfesseur), (Var, TypeAuthentifiant, AAuthentifiant),                                      \
    (Valeur, bool, AActualiserDateAuthentifiant))                                                                      \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ANom))                     \
  E(Methode, ModifierPrenom, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, APrenom))               \
  E(Methode, ModifierAbreviationNom, void, (Valeur, uint32_t, ANumeroProfesseur),                                      \
    (Const, std::string, AAbreviationNom))                                                                             \
  E(Methode, ModifierAbreviationNomTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),          \
    (Const, std::string, AAbreviationNom), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierInfos, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AInfos))                 \
  E(Methode, ModifierInfosTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                   \
    (Const, std::string, AInfos), (Valeur, TypeOptionOperationTableau, AOption))                                       \
  E(Methode, ModifierNumeroCoordonnees, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Valeur, uint32_t, ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                                          \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroProfesseur), (Var, TypeCoordonnees, ACoordonnees))   \
  E(Methode, ModifierAdresse1, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AAdresse))            \
  E(Methode, ModifierAdresse2, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AAdresse))            \
  E(Methode, ModifierAdresse3, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AAdresse))            \
  E(Methode, ModifierAdresse4, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AAdresse))            \
  E(Methode, ModifierCodePostal, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ACodePostal))       \
  E(Methode, ModifierVille, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroVille))             \
  E(Methode, ModifierVilleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseur),                    \
    (Valeur, uint32_t, ANumeroVille), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierPays, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroPays))               \
  E(Methode, ModifierPaysTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                    \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierTelephoneFixe, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ATelephoneFixe)) \
  E(Methode, ModifierTelephonePortable, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Const, std::string, ATelephonePortable))                                                                          \
  E(Methode, ModifierIndicatif, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AAIndicatif))        \
  E(Methode, ModifierEmail, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AEmail),                 \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierEmailTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                   \
    (Const, std::string, AEmail), (Valeur, TypeOptionOperationTableau, AOption),                                       \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierAccepteSMS, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, bool, AAccepteSMS))             \
  E(Methode, ModifierAccepteSMSTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),              \
    (Valeur, bool, AAccepteSMS), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, ModifierAccepteEMail, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, bool, AAccepteEMail))         \
  E(Methode, ModifierAccepteEMailTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),            \
    (Valeur, bool, AAccepte), (Valeur, TypeOptionOperationTableau, AOption))                                           \
  E(Methode, ModifierAccepteCourrier, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, bool, AAccepteCourrier))   \
  E(Methode, ModifierAccepteCourrierTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),         \
    (Valeur, bool, AAccepte), (Valeur, TypeOptionOperationTableau, AOption))                                           \
  E(Methode, ModifierDestinataireInfosGenerales, void, (Valeur, uint32_t, ANumeroProfesseur),                          \
    (Valeur, bool, ADestinataireInfosGenerales))                                                                       \
  E(Methode, ModifierDestinataireInfosParent, void, (Valeur, uint32_t, ANumeroProfesseur),                             \
    (Valeur, bool, ADestinataireInfosParent))                                                                          \
  E(Methode, ModifierCivilite, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroCivilite))       \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                \
    (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierDiscipline, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroDiscipline))   \
  E(Methode, ModifierDisciplineTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),              \
    (Valeur, uint32_t, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierTravailEnDemiJournee, void, (Valeur, uint32_t, ANumeroProfesseur),                                \
    (Valeur, bool, ATravailEnDemiJournee))                                                                             \
  E(Methode, ModifierTravailEnDemiJourneeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),    \
    (Valeur, bool, ATravailEnDemiJournee), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierQuotiteAnnuelle, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, double, AQuotiteAnnuelle)) \
  E(Methode, ModifierQuotiteAnnuelleTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),         \
    (Valeur, double, AQuotiteAnnuelle), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierQuotiteService, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, double, AQuotiteService))   \
  E(Methode, ModifierQuotiteServiceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),          \
    (Valeur, double, AQuotiteService), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierQuotiteServiceRendu, void, (Valeur, uint32_t, ANumeroProfesseur),                                 \
    (Valeur, double, AQuotiteServiceRendu))                                                                            \
  E(Methode, ModifierMaxHeuresParJour, void, (Valeur, uint32_t, ANumeroProfesseur),                                    \
    (Valeur, uint32_t, AMaxHeuresParJour))                                                                             \
  E(Methode, ModifierMaxHeuresParJourTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),        \
    (Valeur, uint32_t, AMaxHeuresParJour), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierMaxHeuresMatin, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, AMaxHeuresMatin)) \
  E(Methode, ModifierMaxHeuresMatinTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),          \
    (Valeur, uint32_t, AMaxHeuresMatin), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierMaxHeuresApresMidi, void, (Valeur, uint32_t, ANumeroProfesseur),                                  \
    (Valeur, uint32_t, AMaxHeuresApresMidi))                                                                           \
  E(Methode, ModifierMaxHeuresApresMidiTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),      \
    (Valeur, uint32_t, AMaxHeuresApresMidi), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierMaxHeuresServices, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Valeur, double, AMaxHeuresServices))                                                                              \
  E(Methode, ModifierMaxHeuresServicesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),       \
    (Valeur, double, AMaxHeuresServices), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierMaxMatinsTravailles, void, (Valeur, uint32_t, ANumeroProfesseur),                                 \
    (Valeur, uint32_t, AMaxMatinsTravailles))                                                                          \
  E(Methode, ModifierMaxMatinsTravaillesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),     \
    (Valeur, uint32_t, AMaxMatinsTravailles), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierMaxApresMidisTravailles, void, (Valeur, uint32_t, ANumeroProfesseur),                             \
    (Valeur, uint32_t, AMaxApresMidisTravailles))                                                                      \
  E(Methode, ModifierMaxApresMidisTravaillesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs), \
    (Valeur, uint32_t, AMaxApresMidisTravailles), (Valeur, TypeOptionOperationTableau, AOption))                       \
  E(Methode, ModifierJoursLibresGarantis, void, (Valeur, uint32_t, ANumeroProfesseur),                                 \
    (Valeur, uint32_t, AJoursLibresGarantis))                                                                          \
  E(Methode, ModifierJoursLibresGarantisTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),     \
    (Valeur, uint32_t, AJoursLibresGarantis), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierDemiJoursLibresGarantis, void, (Valeur, uint32_t, ANumeroProfesseur),                             \
    (Valeur, uint32_t, ADemiJoursLibresGarantis))                                                                      \
  E(Methode, ModifierDemiJoursLibresGarantisTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs), \
    (Valeur, uint32_t, ADemiJoursLibresGarantis), (Valeur, TypeOptionOperationTableau, AOption))                       \
  E(Methode, ModifierStatut, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroStatut))           \
  E(Methode, ModifierStatutTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                  \
    (Valeur, uint32_t, ANumeroStatut), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierRemplacantPotentiel, void, (Valeur, uint32_t, ANumeroProfesseur),                                 \
    (Valeur, bool, ARemplacantPotentiel))                                                                              \
  E(Methode, ModifierRemplacantPotentielTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),     \
    (Valeur, bool, ARemplacantPotentiel), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierNombreHeuresP1, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANombreHeuresP1)) \
  E(Methode, ModifierDateNaissance, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TDateTime, ADateNaissance))  \
  E(Methode, ModifierLieuNaissance, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ALieuNaissance)) \
  E(Methode, ModifierLieuNaissanceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseur),            \
    (Const, std::string, ALieuNaissance), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierDiplome, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ADiplome))             \
  E(Methode, ModifierDiplomeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseur),                  \
    (Const, std::string, ADiplome), (Valeur, TypeOptionOperationTableau, AOption))                                     \
  E(Methode, ModifierEtablissementVS, void, (Valeur, uint32_t, ANumeroProfesseur),                                     \
    (Valeur, uint32_t, ANumeroEtablissementVS))                                                                        \
  E(Methode, ModifierEtablissementVSTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),         \
    (Valeur, uint32_t, ANumeroEtablissementVS), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierCommentaire, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ACommentaire))     \
  E(Methode, ModifierDateEntreeEchelon, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Valeur, TDateTime, ADateEntreeEchelon))                                                                           \
  E(Methode, ModifierDateEntreeEchelonTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseur),        \
    (Valeur, TDateTime, ADateEntreeEchelon), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierNoteInspection, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, double, ANoteInspection))   \
  E(Methode, ModifierInspecteur, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroInspecteur))   \
  E(Methode, ModifierNumeroInsee, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, AInsee))           \
  E(Methode, ModifierNUMEN, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ANUMEN))                 \
  E(Methode, ModifierMatierePref, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroMatiere))     \
  E(Methode, ModifierMatierePrefTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),             \
    (Valeur, uint32_t, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierJoursEcourtesMatin, void, (Valeur, uint32_t, ANumeroProfesseur),                                  \
    (Valeur, uint32_t, AJoursEcourtesMatin))                                                                           \
  E(Methode, ModifierJoursEcourtesMatinTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),      \
    (Valeur, uint32_t, AJoursEcourtesMatin), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierHeuresEcourteesMatin, void, (Valeur, uint32_t, ANumeroProfesseur),                                \
    (Valeur, uint32_t, AHeuresEcourteesMatin))                                                                         \
  E(Methode, ModifierHeuresEcourteesMatinTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),    \
    (Valeur, uint32_t, AHeuresEcourteesMatin), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierJoursEcourtesApresMidi, void, (Valeur, uint32_t, ANumeroProfesseur),                              \
    (Valeur, uint32_t, AJoursEcourtesApresMidi))                                                                       \
  E(Methode, ModifierJoursEcourtesApresMidiTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),  \
    (Valeur, uint32_t, AJoursEcourtesApresMidi), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierHeuresEcourteesApresMidi, void, (Valeur, uint32_t, ANumeroProfesseur),                            \
    (Valeur, uint32_t, AHeuresEcourteesApresMidi))                                                                     \
  E(Methode, ModifierHeuresEcourteesApresMidiTableau, IPtr<IResultat>,                                                 \
    (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, uint32_t, AHeuresEcourteesApresMidi),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ReInitialiserContraintesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierJoursConcernesDemiPension, void, (Valeur, uint32_t, ANumeroProfesseur),                           \
    (Valeur, TypeJoursSemaine, AJoursConcernesDemiPension))                                                            \
  E(Methode, ModifierJoursConcernesDemiPensionTableau, IPtr<IResultat>,                                                \
    (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeJoursSemaine, AJoursConcernesDemiPension),           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AjouterOuRetirerJoursDansJoursConcernesDemiPension, void, (Valeur, uint32_t, ANumeroProfesseur),          \
    (Valeur, TypeJoursSemaine, AJours), (Valeur, bool, AAjout))                                                        \
  E(Methode, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau, IPtr<IResultat>,                               \
    (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, TypeJoursSemaine, AJours), (Valeur, bool, AAjout),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AffecterContraintesInitiales, void, (Valeur, uint32_t, ANumeroProfesseur))                                \
  E(Methode, ModifierAutorisation, void, (Valeur, uint32_t, ANumeroProfesseur),                                        \
    (Valeur, uint32_t, ANumeroAutorisation))                                                                           \
  E(Methode, ModifierAutorisationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),            \
    (Valeur, uint32_t, ANumeroAutorisationProfesseur), (Valeur, TypeOptionOperationTableau, AOption))                  \
  E(Methode, ModifierNumeroGeneration, void, (Valeur, uint32_t, ANumeroProfesseur),                                    \
    (Valeur, uint32_t, ANumeroGeneration))                                                                             \
  E(Methode, ModifierLoginInternet, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ALogin))         \
  E(Methode, ModifierLoginInternetSelonMode, void, (Valeur, uint32_t, ANumeroProfesseur),                              \
    (Valeur, TypeModeCalculLogin, AModeLogin))                                                                         \
  E(Methode, ModifierLoginInternetSelonModeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),  \
    (Valeur, TypeModeCalculLogin, AModeLogin), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierMotDePasseInternet, void, (Valeur, uint32_t, ANumeroProfesseur),                                  \
    (Const, std::string, AMotDePasseInternet), (Valeur, bool, AMasquerLeMot))                                          \
  E(Methode, ModifierMotDePasseInternetTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),      \
    (Const, std::string, AMotDePasseInternet), (Valeur, bool, AMasquerLeMot),                                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAleatoirementMotDePasseInternet, void, (Valeur, uint32_t, ANumeroProfesseur),                     \
    (Valeur, bool, AMasquerLeMot), (Valeur, uint32_t, ATailleMotDePasse))                                              \
  E(Methode, ModifierAleatoirementMotDePasseInternetTableau, IPtr<IResultat>,                                          \
    (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, bool, AMasquerLeMot),                                    \
    (Valeur, uint32_t, ATailleMotDePasse), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierAuthentifiant, void, (Valeur, uint32_t, ANumeroProfesseur),                                       \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, bool, AActualiserDate))                                         \
  E(Methode, ModifierMotDePasseVestrel, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Const, std::string, AMotDePasse), (Valeur, bool, AMasquerLeMot))                                                  \
  E(Methode, InitialiserMotDePasseVestrelTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs))    \
  E(Methode, ModifierMotDePasseVestrelTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),       \
    (Const, std::string, AMotDePasse), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, AffecterMotDePasseVestrelAleatoireTableau, IPtr<IResultat>,                                               \
    (Const, TCardinalDynArray, ATableauProfesseurs), (Valeur, uint32_t, ATailleMotDePasse),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierLoginENT, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ALogin))              \
  E(Methode, ModifierLoginENTSelonMode, void, (Valeur, uint32_t, ANumeroProfesseur),                                   \
    (Valeur, TypeModeCalculLogin, AModeLogin))                                                                         \
  E(Methode, ModifierLoginENTSelonModeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),       \
    (Valeur, TypeModeCalculLogin, AModeLogin), (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierLoginCAS, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ALoginCAS))           \
  E(Methode, AffecterAuthentifiantInitialDeGenre, void, (Valeur, uint32_t, ANumeroProfesseur),                         \
    (Valeur, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                             \
  E(Methode, ModifierNomJeuneFille, void, (Valeur, uint32_t, ANumeroProfesseur), (Const, std::string, ANomJeuneFille)) \
  E(Methode, ModifierGrade, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, ANumeroGrade))             \
  E(Methode, ModifierGradeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                   \
    (Valeur, uint32_t, ANumeroGrade), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierEchelonGrade, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, uint32_t, AEchelonGrade))     \
  E(Methode, ModifierEchelonGradeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),            \
    (Valeur, uint32_t, AEchelonGrade), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierModaliteAffectation, void, (Valeur, uint32_t, ANumeroProfesseur),                                 \
    (Valeur, uint32_t, ANumeroModaliteAffectation))                                                                    \
  E(Methode, ModifierModaliteAffectationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),     \
    (Valeur, uint32_t, ANumeroModaliteAffectation), (Valeur, TypeOptionOperationTableau, AOption))                     \
  E(Methode, ModifierModaliteService, void, (Valeur, uint32_t, ANumeroProfesseur),                                     \
    (Valeur, uint32_t, ANumeroModaliteService))                                                                        \
  E(Methode, ModifierModaliteServiceTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),         \
    (Valeur, uint32_t, ANumeroModaliteService), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierFonctionProf, void, (Valeur, uint32_t, ANumeroProfesseur),                                        \
    (Valeur, uint32_t, ANumeroFonctionProf))                                                                           \
  E(Methode, ModifierFonctionProfTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),            \
    (Valeur, uint32_t, ANumeroFonctionProf), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierNatureSupport, void, (Valeur, uint32_t, ANumeroProfesseur),                                       \
    (Valeur, uint32_t, ANumeroNatureSupport))                                                                          \
  E(Methode, ModifierNatureSupportTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),           \
    (Valeur, uint32_t, ANumeroNatureSupport), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierDisciplineRecrut, void, (Valeur, uint32_t, ANumeroProfesseur),                                    \
    (Valeur, uint32_t, ANumeroDisciplineRecrut))                                                                       \
  E(Methode, ModifierDisciplineRecrutTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),        \
    (Valeur, uint32_t, ANumeroDisciplineRecrut), (Valeur, TypeOptionOperationTableau, AOption))                        \
  E(Methode, ModifierSupport, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TypeSupport, ASupport))            \
  E(Methode, ModifierSupportTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),                 \
    (Valeur, TypeSupport, ASupport), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierDateGrade, void, (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TDateTime, ADateGrade))          \
  E(Methode, ModifierDateGradeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),               \
    (Valeur, TDateTime, ADateGrade), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierDateAffectation, void, (Valeur, uint32_t, ANumeroProfesseur),                                     \
    (Valeur, TDateTime, ADateAffectation))                                                                             \
  E(Methode, ModifierDateAffectationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),         \
    (Valeur, TDateTime, ADateAffectation), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierDateInspection, void, (Valeur, uint32_t, ANumeroProfesseur),                                      \
    (Valeur, TDateTime, ADateInspection))                                                                              \
  E(Methode, ModifierDateInspectionTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauProfesseurs),          \
    (Valeur, TDateTime, ADateInspection), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, RemplirTableauSansPhoto, IPtr<IResultat>, (Out, TCardinalDynArray, ATableauProfesseurs))                  \
  E(Methode, ModifierParametresInternet, void, (Valeur, uint32_t, ANumeroProfesseur),                                  \
    (Const, std::string, AParametresInternet))                                                                         \
  E(Methode, ModifierAutorisationConsultationCDT, void, (Valeur, uint32_t, ANumeroProfesseur),                         \
    (Valeur, bool, AAutoriser))                                                                                        \
  E(Methode, ModifierDateDerniereModificationMotDePasseInternetProfesseur, void,                                       \
    (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereModificationMotDePasse))                   \
  E(Methode, ModifierDateDerniereConnexionInternet, void, (Valeur, uint32_t, ANumeroProfesseur),                       \
    (Valeur, TDateTime, ADate))                                                                                        \
  E(Methode, ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur, void,                                    \
    (Valeur, uint32_t, ANumeroProfesseur), (Valeur, TDateTime, ADateDerniereTentative))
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
    (Const, std::string, AAdresse1), (Valeur, uint32_t, ANumeroCivilite), (Out, uint32_t, ANumeroCree))                \
  E(Methode, CreerAvecInfosComplet, IPtr<IResultat>, (Const, std::string, ANom), (Const, std::string, APrenoms),       \
    (Valeur, uint32_t, ANumeroSituation), (Valeur, uint32_t, ANumeroCivilite), (Valeur, bool, AEstExtrait),            \
    (Valeur, uint32_t, ANumeroProfession), (Valeur, uint32_t, AIdentSconet), (Valeur, bool, AEstDelegue),              \
    (Valeur, bool, ADestinataireInfosGenerales), (Valeur, uint32_t, ANbEnfantsACharge),                                \
    (Valeur, uint32_t, ANbEnfantsSecondDegre), (Valeur, uint32_t, ANbEnfantsEtablissement),                            \
    (Var, TypeCoordonnees, ACoordonnees), (Var, TypeAuthentifiant, AAuthentifiant),                                    \
    (Var, TypeAuthentifiant, AAuthentifiantENT), (Out, uint32_t, ANumeroCree))                                         \
  E(Methode, CreerAvecInfosCompletAuthDefaut, IPtr<IResultat>, (Const, std::string, ANom),                             \
    (Const, std::string, APrenoms), (Valeur, uint32_t, ANumeroSituation), (Valeur, uint32_t, ANumeroCivilite),         \
    (Valeur, bool, AEstExtrait), (Valeur, uint32_t, ANumeroProfession), (Valeur, uint32_t, AIdentSconet),              \
    (Valeur, bool, AEstDelegue), (Valeur, bool, ADestinataireInfosGenerales), (Valeur, uint32_t, ANbEnfantsACharge),   \
    (Valeur, uint32_t, ANbEnfantsSecondDegre), (Valeur, uint32_t, ANbEnfantsEtablissement),                            \
    (Var, TypeCoordonnees, ACoordonnees), (Out, uint32_t, ANumeroCree))                                                \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                               \
    (Var, TypeResponsable, AResponsable))                                                                              \
  E(Methode, ModifierSurModeleAvecCoordonnees, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                \
    (Var, TypeResponsable, AResponsable), (Var, TypeCoordonnees, ACoordonnees))                                        \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Const, std::string, ANom))         \
  E(Methode, ModifierPrenoms, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Const, std::string, APrenoms)) \
  E(Methode, ModifierCivilite, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Valeur, uint32_t, ANumeroCivilite))                                                                               \
  E(Methode, ModifierCiviliteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),               \
    (Valeur, uint32_t, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierAdresse1, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, AAdresse1))                                                                                   \
  E(Methode, ModifierAdresse2, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, AAdresse2))                                                                                   \
  E(Methode, ModifierAdresse3, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, AAdresse3))                                                                                   \
  E(Methode, ModifierAdresse4, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, AAdresse4))                                                                                   \
  E(Methode, ModifierCodePostal, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                              \
    (Const, std::string, ACodePostal))                                                                                 \
  E(Methode, ModifierVille, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Valeur, uint32_t, ANumeroVille)) \
  E(Methode, ModifierPays, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Valeur, uint32_t, ANumeroPays))   \
  E(Methode, ModifierPaysTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),                   \
    (Valeur, uint32_t, ANumeroPays), (Valeur, TypeOptionOperationTableau, AOption))                                    \
  E(Methode, ModifierEmail, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Const, std::string, AEmail),     \
    (Valeur, bool, ACorrDefautEmailAutorise))                                                                          \
  E(Methode, ModifierTelephoneFixe, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                           \
    (Const, std::string, ATelephoneFixe))                                                                              \
  E(Methode, ModifierTelephonePortable, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                       \
    (Const, std::string, ATelephonePortable))                                                                          \
  E(Methode, ModifierIndicatif, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                               \
    (Const, std::string, AAIndicatif))                                                                                 \
  E(Methode, ModifierIndicatifTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),              \
    (Const, std::string, AAIndicatif), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierTelephoneBureau, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                         \
    (Const, std::string, ATelephoneBureau))                                                                            \
  E(Methode, ModifierLogin, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Const, std::string, ALogin))     \
  E(Methode, ModifierLoginSelonModeTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),         \
    (Valeur, TypeModeCalculLogin, AMode), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierMotDePasse, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                              \
    (Const, std::string, AMotDePasse), (Valeur, bool, AMasquerMotDePasse))                                             \
  E(Methode, ModifierMotDePasseAleatoireTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierLoginENT, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, ALoginENT))                                                                                   \
  E(Methode, ModifierLoginCAS, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                                \
    (Const, std::string, ALoginCAS))                                                                                   \
  E(Methode, ModifierLoginENTTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierSituation, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                               \
    (Valeur, uint32_t, ANumeroSituation))                                                                              \
  E(Methode, ModifierSituationTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),              \
    (Valeur, uint32_t, ANumeroSituation), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, ModifierProfession, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                              \
    (Valeur, uint32_t, ANumeroProfession))                                                                             \
  E(Methode, ModifierProfessionTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),             \
    (Valeur, uint32_t, ANumeroProfession), (Valeur, TypeOptionOperationTableau, AOption))                              \
  E(Methode, ModifierAutorisationEmail, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                       \
    (Valeur, bool, AAutorisationEmail))                                                                                \
  E(Methode, ModifierAutorisationEmailTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),      \
    (Valeur, bool, AAutorisationEmail), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierAutorisationCourrierPapier, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),              \
    (Valeur, bool, AAutorisationCourrierPapier))                                                                       \
  E(Methode, ModifierAutorisationCourrierPapierTableau, IPtr<IResultat>,                                               \
    (Const, TCardinalDynArray, ATableauResponsables), (Valeur, bool, AAutorisationCourrierPapier),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierAutorisationSMS, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                         \
    (Valeur, bool, AAutorisationSMS))                                                                                  \
  E(Methode, ModifierAutorisationSMSTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),        \
    (Valeur, bool, AAutorisationSMS), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  E(Methode, ModifierIdentSconet, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                             \
    (Valeur, uint32_t, AIdentSconet))                                                                                  \
  E(Methode, ModifierAdressePrivee, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                           \
    (Valeur, bool, AAdressePrivee))                                                                                    \
  E(Methode, ModifierNbEnfantsACharge, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                        \
    (Valeur, uint32_t, ANbEnfantsACharge))                                                                             \
  E(Methode, ModifierNbEnfantsSecondDegre, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                    \
    (Valeur, uint32_t, ANbEnfantsSecondDegre))                                                                         \
  E(Methode, ModifierNbEnfantsEtablissement, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                  \
    (Valeur, uint32_t, ANbEnfantsEtablissement))                                                                       \
  E(Methode, ReinitialiserDestinatairesSMS, IPtr<IResultat>)                                                           \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable))                                       \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerLesResponsablesNonDeleguesSansEleves, IPtr<IResultat>,                                           \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, AffecterAuthentifiantParDefaut, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable))                  \
  E(Methode, AffecterAuthentifiantENTParDefaut, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable))               \
  E(Methode, AffecterAuthentifiantCASParDefaut, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable))               \
  E(Methode, ModifierAuthentifiant, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                           \
    (Var, TypeAuthentifiant, AAuthentifiant), (Valeur, bool, AActualiserDate))                                         \
  E(Methode, ModifierAuthentifiantENT, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                        \
    (Var, TypeAuthentifiant, AAuthentifiantENT), (Valeur, bool, AActualiserDate))                                      \
  E(Methode, ModifierAuthentifiantCAS, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                        \
    (Var, TypeAuthentifiant, AAuthentifiantCAS), (Valeur, bool, AActualiserDate))                                      \
  E(Methode, ModifierCoordonnees, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                             \
    (Valeur, uint32_t, ANumeroCoordonnees), (Valeur, bool, AAvecSuppression))                                          \
  E(Methode, ModifierDestinataireInfosGenerales, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),              \
    (Valeur, bool, ADestinataireInfosGenerales))                                                                       \
  E(Methode, ModifierDestinataireInfosGeneralesTableau, IPtr<IResultat>,                                               \
    (Const, TCardinalDynArray, ATableauResponsables), (Valeur, bool, ADestinataireInfosGenerales),                     \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEstDelegue, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable), (Valeur, bool, AEstDelegue)) \
  E(Methode, ModifierEstDelegueTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),             \
    (Valeur, bool, AEstDelegue), (Valeur, TypeOptionOperationTableau, AOption))                                        \
  E(Methode, EnleverContraintesDeDelegue, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                     \
    (Valeur, bool, ALaisserDansAnciensConseils))                                                                       \
  E(Methode, ChangerStatutDelegue, IPtr<IResultat>, (Valeur, uint32_t, ANumeroResponsable),                            \
    (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDansAnciensConseils))        \
  E(Methode, ChangerStatutDelegueTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauResponsables),           \
    (Valeur, bool, AEstDelegue), (Valeur, bool, AGestionParEleve), (Valeur, bool, ALaisserDansAnciensConseils),        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ReserverIdentSconetSiNonAttribue, void, (Valeur, uint32_t, ANumeroResponsable),                           \
    (Out, uint32_t, AIdentSconetTrouve))
NV_INTERFACE(IServiceResponsable, IInterface)

// Creer: a board regime of that long label, meals and boarding flag.
#define NV_INTERFACE_IServiceRegimeEleve(E)                                                                            \
  E(Guid, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, TypeRegimeEleve, ARegimeEleve), (Out, uint32_t, ANumeroCree))                 \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Valeur, TypeRepasEleve, AGenreRegime),           \
    (Valeur, bool, AInternat), (Out, uint32_t, ANumeroCree))                                                           \
  E(Methode, ModifierLibelleLong, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve),                             \
    (Const, std::string, ALibelle))                                                                                    \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve),                            \
    (Const, std::string, ALibelle))                                                                                    \
  E(Methode, ModifierGenre, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve), (Valeur, TypeRepasEleve, AGenre)) \
  E(Methode, ModifierCodeSconet, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve),                              \
    (Const, std::string, ACodeSconet))                                                                                 \
  E(Methode, ModifierInternat, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve), (Valeur, bool, AInternat))     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, uint32_t, ANumeroRegimeEleve))
NV_INTERFACE(IServiceRegimeEleve, IInterface)

// Creer: an exit regime of that code and description.
#define NV_INTERFACE_IServiceRegimeSortie(E)                                                             \
  E(Guid, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}")                                                      \
  E(Methode, CreerSurModele, void, (Var, TypeRegimeSortie, ARegimeSortie), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ACode), (Const, std::string, ADescription),               \
    (Out, uint32_t, ANumeroCree))                                                                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRegimeSortie))                                   \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRegimesSortie),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                       \
  E(Methode, ModifierCode, void, (Valeur, uint32_t, ANumeroRegimeSortie), (Const, std::string, ACode))   \
  E(Methode, ModifierDescription, void, (Valeur, uint32_t, ANumeroRegimeSortie), (Const, std::string, ADescription))
NV_INTERFACE(IServiceRegimeSortie, IInterface)

// Creer: a room of that name.
#define NV_INTERFACE_IServiceSalle(E)                                                                       \
  E(Guid, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}")                                                         \
  E(Methode, CreerSurModele, void, (Var, TypeSalle, ASalle), (Out, uint32_t, ANumeroCree))                  \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))                         \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroSalle))                                             \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSalles),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                          \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))               \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroSalle), (Const, std::string, ANom))               \
  E(Methode, ModifierNombreDOccurences, void, (Valeur, uint32_t, ANumeroSalle),                             \
    (Valeur, uint32_t, ANombreDOccurences))                                                                 \
  E(Methode, ModifierNombreDOccurencesTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSalles), \
    (Valeur, uint32_t, ANombreDOccurences), (Valeur, TypeOptionOperationTableau, AOption))                  \
  E(Methode, ModifierCapacite, void, (Valeur, uint32_t, ANumeroSalle), (Valeur, uint32_t, ACapacite))       \
  E(Methode, ModifierCapaciteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSalles),          \
    (Valeur, uint32_t, ACapacite), (Valeur, TypeOptionOperationTableau, AOption))                           \
  E(Methode, ModifierSite, void, (Valeur, uint32_t, ANumeroSalle), (Valeur, uint32_t, ANumeroSite))         \
  E(Methode, ModifierSiteTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSalles),              \
    (Valeur, uint32_t, ANumeroSite), (Valeur, TypeOptionOperationTableau, AOption))                         \
  E(Methode, ModifierGEPSalle, void, (Valeur, uint32_t, ANumeroSalle), (Valeur, uint32_t, ANumeroSalleGEP)) \
  E(Methode, ModifierInfos, void, (Valeur, uint32_t, ANumeroSalle), (Const, std::string, AInfos))           \
  E(Methode, ModifierInfosTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSalles),             \
    (Const, std::string, AInfos), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierEmailResponsable, void, (Valeur, uint32_t, ANumeroSalle), (Const, std::string, AEmailResponsable))
NV_INTERFACE(IServiceSalle, IInterface)

// The sites, whole (slot order). Creer: a site of that name (30 characters kept) and colour. Supprimer:
// the main site is refused; the courses lose the site, the rooms go to the main site, the travel times
// from and to it go. The last five methods set the site parameters of the product's base (a pause
// number other than 1 to 3 changes nothing).
#define NV_INTERFACE_IServiceSite(E)                                                                            \
  E(Guid, "{2EFC789A-666C-4D48-8B2D-37558576B415}")                                                             \
  E(Methode, CreerSurModele, void, (Var, TypeSite, ASite), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, TColor, ACouleur), (Out, uint32_t, ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroSite))                                                  \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSites),                      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroSite), (Const, std::string, ANom))                    \
  E(Methode, ModifierCouleur, void, (Valeur, uint32_t, ANumeroSite), (Valeur, TColor, ACouleur))                \
  E(Methode, ModifierCouleurTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauSites),                \
    (Valeur, TColor, ACouleur), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  E(Methode, ModifierGenreActivation, void, (Valeur, TypeGenreActivation, AGenreActivation))                    \
  E(Methode, ModifierActivationPause, void, (Valeur, uint32_t, ANumeroPause), (Valeur, bool, AActivation))      \
  E(Methode, ModifierPositionPause, void, (Valeur, uint32_t, ANumeroPause), (Valeur, uint32_t, APosition))      \
  E(Methode, ModifierMaxChangementsProfs, void, (Valeur, uint32_t, AMaxChangement))                             \
  E(Methode, ModifierMaxChangementsEleves, void, (Valeur, uint32_t, AMaxChangement))
NV_INTERFACE(IServiceSite, IInterface)

// The travel times between two sites, one per direction, whole (slot order). Creer: site A to site B in
// that many days (the table refuses a second one of the same pair). CreerTrajetsDuSite: both directions
// between the site and every other, of 0 days, a pair per transaction, stopping at the first failure;
// CreerTrajetsDesSitesExistants: every ordered pair of sites, of 0 days, each refusal ignored.
#define NV_INTERFACE_IServiceTrajetSite(E)                                                                     \
  E(Guid, "{676C3290-C0E2-41BD-99CE-0E8C9AA07E08}")                                                            \
  E(Methode, CreerSurModele, void, (Var, TypeTrajetSite, ATrajetSite), (Out, uint32_t, ANumeroCree))           \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroSiteA), (Valeur, uint32_t, ANumeroSiteB),                  \
    (Valeur, double, ADureeTrajet), (Out, uint32_t, ANumeroCree))                                              \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroTrajetSite))                                           \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauTrajetsSite),               \
    (Valeur, TypeOptionOperationTableau, AOption))                                                             \
  E(Methode, ModifierDureeTrajet, void, (Valeur, uint32_t, ANumeroTrajetSite), (Valeur, double, ADureeTrajet)) \
  E(Methode, ModifierDureeTrajetTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauTrajetsSite),     \
    (Valeur, double, ADureeTrajet), (Valeur, TypeOptionOperationTableau, AOption))                             \
  E(Methode, CreerTrajetsDuSite, void, (Valeur, uint32_t, ANumeroSite))                                        \
  E(Methode, CreerTrajetsDesSitesExistants, void)
NV_INTERFACE(IServiceTrajetSite, IInterface)

}  // namespace nv
