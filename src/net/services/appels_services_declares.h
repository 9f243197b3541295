// The product's call wrappers and service getters, declared once as rows (net/services/appels_services.h
// tells the shapes). A row E(base, service, name, method, shape, options) gives the wrapper
// `<name>ViaService<service>` calling `IService<service>.<method>` on the current base (`Drv`: the
// shared school base, `Zyv`: the product's base), its table being the base's field `F<service>`;
// the options are `Simple`, `Courant` (the current-article form `<name>ViaService<service>Courant`
// exists too), `Ignore` (the method's result is not examined), `CourantIgnore` (both) or `Annuler` (the
// array option passed is `OOT_AnnulerSiErreur`). Rows are listed per service in the order of its wrappers; append new
// rows, never reorder. The wrappers that depart from every shape are written by hand below the tables.
//
// A getter `GetService<service>` (`NV_GETTERS_APPELS`) answers the interface registered under its GUID
// in a proxy list: EServiceInvocable "Service non recensé %s" when none, EIntfCastError when the object
// registered lacks the interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/services/appels_services.h"

namespace nv {

#define NV_GETTERS_APPELS(E)                       \
  E(AHE)                                           \
  E(ConstanteGEP)                                  \
  E(DivisionGEP)                                   \
  E(GroupeGEP)                                     \
  E(LienParente)                                   \
  E(MEFGEP)                                        \
  E(MotifDeSortie)                                 \
  E(Pays)                                          \
  E(Profession)                                    \
  E(Provenance)                                    \
  E(RelationCoursServiceGEP)                       \
  E(RelationProfMatiere)                           \
  E(RelationProfNiveau)                            \
  E(RelationProfesseurProfesseurGEP)               \
  E(RelationRencontreResponsable)                  \
  E(ResponsablesEleve)                             \
  E(ResponsablesEleveGEP)                          \
  E(ServiceGEP)                                    \
  E(Situation)                                     \
  E(StatutEleve)                                   \
  E(EleveGEP)                                      \
  E(ResponsableGEP)                                \
  E(ProfesseurGEP)                                 \
  E(MEF)                                           \
  E(ParametresGEP)                                 \
  E(AlignementMatierePrevisionnel)                 \
  E(ProfesseurPrevisionnel)                        \
  E(AlignementPrevisionnel)                        \
  E(IndisponibiliteConseil)                        \
  E(IndisponibiliteParticipantConseil)             \
  E(ContrainteMatiereClasse)                       \
  E(RelationMatiereEleve)                          \
  E(RelationMatiereMEF)                            \
  E(RelationRessourceEleve)                        \
  E(Rencontre)                                     \
  E(NatureSupport)                                 \
  E(Professeur)                                    \
  E(RegimeEleve)                                   \
  E(RegimeSortie)                                  \
  E(RelationAssouplissementMatiereRessource)       \
  E(RelationMatiereMatiereGEP)                     \
  E(Responsable)                                   \
  E(Salle)                                         \
  E(Statut)                                        \
  E(Ville)                                         \
  E(RelationProfAHE)                               \
  E(ModificationRessource)                         \
  E(Alternance)                                    \
  E(Classe)                                        \
  E(Discipline)                                    \
  E(FonctionProf)                                  \
  E(GenreEtablissement)                            \
  E(Grade)                                         \
  E(Matiere)                                       \
  E(MatiereGEP)                                    \
  E(ModaliteAffectation)                           \
  E(ModaliteService)                               \
  E(Disponibilite)                                 \
  E(RelationAlternancePeriodeCalendrierCalendrier) \
  E(StructureClassePrev)                           \
  E(SalleGEP)                                      \
  E(ServicePrevisionnel)                           \
  E(RelationServicesPrevisionnels)                 \
  E(StructurePRV)                                  \
  E(RelationDisciplineStructurePRV)                \
  E(Famille)                                       \
  E(SousFamille)                                   \
  E(RelationFamille)                               \
  E(RelationSalles)

// The wrappers of the services of the shared school tables.
#define NV_APPELS_SERVICES_DRV(E)                                                                                   \
  E(Drv, AHE, CreerSurModele, CreerSurModele, Cree, Simple)                                                         \
  E(Drv, AHE, ModifierCode, ModifierCode, Appel, Courant)                                                           \
  E(Drv, AHE, ModifierLibelle, ModifierLibelle, Appel, Courant)                                                     \
  E(Drv, AHE, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                             \
  E(Drv, AHE, ModifierGenre, ModifierGenre, Appel, Courant)                                                         \
  E(Drv, AHE, ModifierDepuisGEP, ModifierDepuisGEP, Appel, Courant)                                                 \
  E(Drv, AHE, ModifierDepuisGEPTableau, ModifierDepuisGEPTableau, Tableau, Simple)                                  \
  E(Drv, ConstanteGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                \
  E(Drv, ConstanteGEP, SupprimerToutes, SupprimerToutes, Appel, Annuler)                                            \
  E(Drv, DivisionGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, DivisionGEP, Supprimer, Supprimer, Appel, Courant)                                                         \
  E(Drv, DivisionGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                          \
  E(Drv, DivisionGEP, ModifierNom, ModifierNom, Appel, Simple)                                                      \
  E(Drv, DivisionGEP, ModifierEffectif, ModifierEffectif, Appel, Courant)                                           \
  E(Drv, DivisionGEP, ModifierProfesseurGEP, ModifierProfesseurGEP, Appel, Courant)                                 \
  E(Drv, DivisionGEP, ModifierProfesseurGEPTableau, ModifierProfesseurGEPTableau, Tableau, Simple)                  \
  E(Drv, DivisionGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                               \
  E(Drv, DivisionGEP, ModifierTraiteTableau, ModifierTraiteTableau, Tableau, Simple)                                \
  E(Drv, DivisionGEP, ModifierANFF, ModifierANFF, Appel, Courant)                                                   \
  E(Drv, DivisionGEP, ModifierEtablissementBase, ModifierEtablissementBase, Appel, Courant)                         \
  E(Drv, GroupeGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                   \
  E(Drv, GroupeGEP, Creer, Creer, Cree, Simple)                                                                     \
  E(Drv, GroupeGEP, Supprimer, Supprimer, Appel, Courant)                                                           \
  E(Drv, GroupeGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                            \
  E(Drv, GroupeGEP, ModifierNom, ModifierNom, Appel, Simple)                                                        \
  E(Drv, GroupeGEP, ModifierEffectif, ModifierEffectif, Appel, Courant)                                             \
  E(Drv, GroupeGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                                 \
  E(Drv, GroupeGEP, ModifierANFF, ModifierANFF, Appel, Courant)                                                     \
  E(Drv, GroupeGEP, ModifierEtablissementBase, ModifierEtablissementBase, Appel, Courant)                           \
  E(Drv, LienParente, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, LienParente, Creer, Creer, Cree, Simple)                                                                   \
  E(Drv, LienParente, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                     \
  E(Drv, LienParente, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)                                   \
  E(Drv, LienParente, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)                                        \
  E(Drv, MEFGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                      \
  E(Drv, MEFGEP, SupprimerTableauDeMEFsGEP, SupprimerTableauDeMEFsGEP, Tableau, Simple)                             \
  E(Drv, MEFGEP, ModifierMatricule, ModifierMatricule, Appel, Courant)                                              \
  E(Drv, MEFGEP, ModifierLibelle, ModifierLibelle, Appel, Courant)                                                  \
  E(Drv, MEFGEP, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                          \
  E(Drv, MEFGEP, ModifierEffectif, ModifierEffectif, Appel, Courant)                                                \
  E(Drv, MEFGEP, ModifierNumeroMEFStat4, ModifierNumeroMEFStat4, Appel, Courant)                                    \
  E(Drv, MotifDeSortie, CreerSurModele, CreerSurModele, Cree, Simple)                                               \
  E(Drv, MotifDeSortie, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                   \
  E(Drv, MotifDeSortie, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Simple)                                  \
  E(Drv, MotifDeSortie, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)                                      \
  E(Drv, Pays, Creer, Creer, Cree, Simple)                                                                          \
  E(Drv, Pays, ModifierCode, ModifierCode, Appel, Courant)                                                          \
  E(Drv, Profession, CreerSurModele, CreerSurModele, Cree, Simple)                                                  \
  E(Drv, Profession, Creer, Creer, Cree, Simple)                                                                    \
  E(Drv, Profession, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                      \
  E(Drv, Profession, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)                                    \
  E(Drv, Profession, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)                                         \
  E(Drv, Provenance, CreerSurModele, CreerSurModele, Cree, Simple)                                                  \
  E(Drv, Provenance, Creer, Creer, Cree, Simple)                                                                    \
  E(Drv, Provenance, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                      \
  E(Drv, Provenance, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)                                    \
  E(Drv, Provenance, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)                                         \
  E(Drv, Situation, CreerSurModele, CreerSurModele, Cree, Simple)                                                   \
  E(Drv, Situation, Creer, Creer, Cree, Simple)                                                                     \
  E(Drv, Situation, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                       \
  E(Drv, Situation, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)                                     \
  E(Drv, Situation, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)                                          \
  E(Drv, StatutEleve, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, Ville, ModifierDepartement, ModifierDepartement, Appel, Simple)                                            \
  E(Drv, ResponsableGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                              \
  E(Drv, ResponsableGEP, Supprimer, Supprimer, Appel, Courant)                                                      \
  E(Drv, ResponsableGEP, SupprimerTous, SupprimerTous, Appel, Simple)                                               \
  E(Drv, ResponsableGEP, ModifierAdresse1, ModifierAdresse1, Appel, Courant)                                        \
  E(Drv, ResponsableGEP, ModifierAdresse2, ModifierAdresse2, Appel, Courant)                                        \
  E(Drv, ResponsableGEP, ModifierAdresse3, ModifierAdresse3, Appel, Courant)                                        \
  E(Drv, ResponsableGEP, ModifierAdresse4, ModifierAdresse4, Appel, Courant)                                        \
  E(Drv, ResponsableGEP, ModifierCodePostal, ModifierCodePostal, Appel, Courant)                                    \
  E(Drv, ResponsableGEP, ModifierVille, ModifierVille, Appel, Courant)                                              \
  E(Drv, ResponsableGEP, ModifierDepartement, ModifierDepartement, Appel, Courant)                                  \
  E(Drv, ResponsableGEP, ModifierPays, ModifierPays, Appel, Courant)                                                \
  E(Drv, ResponsableGEP, ModifierProfession, ModifierProfession, Appel, Courant)                                    \
  E(Drv, ResponsableGEP, ModifierEMail, ModifierEMail, Appel, Courant)                                              \
  E(Drv, ResponsableGEP, ModifierTelephone, ModifierTelephone, Appel, Courant)                                      \
  E(Drv, ResponsableGEP, ModifierTelephonePortable, ModifierTelephonePortable, Appel, Courant)                      \
  E(Drv, ResponsableGEP, ModifierAutreTelephone, ModifierAutreTelephone, Appel, Courant)                            \
  E(Drv, ResponsableGEP, ModifierCivilite, ModifierCivilite, Appel, Courant)                                        \
  E(Drv, ResponsableGEP, ModifierAvecSMS, ModifierAvecSMS, Appel, Courant)                                          \
  E(Drv, ResponsableGEP, ModifierAdressePrivee, ModifierAdressePrivee, Appel, Courant)                              \
  E(Drv, ResponsableGEP, ModifierIdPrv, ModifierIdPrv, Appel, Courant)                                              \
  E(Drv, ResponsableGEP, ModifierSurModele, ModifierSurModele, Appel, Courant)                                      \
  E(Drv, ProfesseurGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                               \
  E(Drv, ProfesseurGEP, Supprimer, Supprimer, Appel, Courant)                                                       \
  E(Drv, ProfesseurGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                        \
  E(Drv, ProfesseurGEP, ModifierDisciplineSconet, ModifierDisciplineSconet, Appel, Courant)                         \
  E(Drv, ProfesseurGEP, ModifierNom, ModifierNom, Appel, Courant)                                                   \
  E(Drv, ProfesseurGEP, ModifierPrenom, ModifierPrenom, Appel, Courant)                                             \
  E(Drv, ProfesseurGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                             \
  E(Drv, ProfesseurGEP, ModifierTraiteTableau, ModifierTraiteTableau, Tableau, Simple)                              \
  E(Drv, ProfesseurGEP, ModifierEtablissementBase, ModifierEtablissementBase, Appel, Courant)                       \
  E(Drv, NatureSupport, Creer, Creer, Cree, Simple)                                                                 \
  E(Drv, NatureSupport, Supprimer, Supprimer, Appel, Simple)                                                        \
  E(Drv, NatureSupport, ModifierLibelle, ModifierLibelle, Appel, Simple)                                            \
  E(Drv, Professeur, Creer, Creer, Numero, Simple)                                                                  \
  E(Drv, Professeur, Supprimer, Supprimer, Appel, Courant)                                                          \
  E(Drv, Professeur, ModifierSurModele, ModifierSurModele, Appel, Courant)                                          \
  E(Drv, Professeur, ModifierPrenom, ModifierPrenom, Appel, Courant)                                                \
  E(Drv, Professeur, ModifierAbreviationNom, ModifierAbreviationNom, Appel, Courant)                                \
  E(Drv, Professeur, ModifierCivilite, ModifierCivilite, Appel, Courant)                                            \
  E(Drv, Professeur, ModifierDiscipline, ModifierDiscipline, Appel, Courant)                                        \
  E(Drv, Professeur, ModifierQuotiteService, ModifierQuotiteService, Appel, Courant)                                \
  E(Drv, Professeur, ModifierStatut, ModifierStatut, Appel, Courant)                                                \
  E(Drv, Professeur, ModifierDateNaissance, ModifierDateNaissance, Appel, Courant)                                  \
  E(Drv, Professeur, ModifierLieuNaissance, ModifierLieuNaissance, Appel, Courant)                                  \
  E(Drv, Professeur, ModifierDiplome, ModifierDiplome, Appel, Courant)                                              \
  E(Drv, Professeur, ModifierDateEntreeEchelon, ModifierDateEntreeEchelon, Appel, Courant)                          \
  E(Drv, Professeur, ModifierNoteInspection, ModifierNoteInspection, Appel, Courant)                                \
  E(Drv, Professeur, ModifierNumeroInsee, ModifierNumeroInsee, Appel, Courant)                                      \
  E(Drv, Professeur, ModifierCoordonnees, ModifierCoordonnees, Appel, Simple)                                       \
  E(Drv, Professeur, ReInitialiserContraintesTableau, ReInitialiserContraintesTableau, Tableau, Simple)             \
  E(Drv, Professeur, ModifierNomJeuneFille, ModifierNomJeuneFille, Appel, Simple)                                   \
  E(Drv, Professeur, ModifierGrade, ModifierGrade, Appel, Simple)                                                   \
  E(Drv, Professeur, ModifierEchelonGrade, ModifierEchelonGrade, Appel, Simple)                                     \
  E(Drv, Professeur, ModifierModaliteAffectation, ModifierModaliteAffectation, Appel, Simple)                       \
  E(Drv, Professeur, ModifierModaliteService, ModifierModaliteService, Appel, Simple)                               \
  E(Drv, Professeur, ModifierFonctionProf, ModifierFonctionProf, Appel, Simple)                                     \
  E(Drv, Professeur, ModifierNatureSupport, ModifierNatureSupport, Appel, Simple)                                   \
  E(Drv, Professeur, ModifierDisciplineRecrut, ModifierDisciplineRecrut, Appel, Simple)                             \
  E(Drv, Professeur, ModifierSupport, ModifierSupport, Appel, Simple)                                               \
  E(Drv, Professeur, ModifierDateGrade, ModifierDateGrade, Appel, Simple)                                           \
  E(Drv, Professeur, ModifierDateAffectation, ModifierDateAffectation, Appel, Simple)                               \
  E(Drv, Professeur, ModifierDateInspection, ModifierDateInspection, Appel, Simple)                                 \
  E(Drv, RegimeEleve, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, RegimeEleve, Creer, Creer, Cree, Simple)                                                                   \
  E(Drv, RegimeEleve, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                     \
  E(Drv, RegimeEleve, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Simple)                                    \
  E(Drv, RegimeEleve, Supprimer, Supprimer, Appel, Courant)                                                         \
  E(Drv, RegimeSortie, Creer, Creer, Cree, Simple)                                                                  \
  E(Drv, RegimeSortie, Supprimer, Supprimer, Appel, Courant)                                                        \
  E(Drv, RegimeSortie, ModifierCode, ModifierCode, Appel, Courant)                                                  \
  E(Drv, RegimeSortie, ModifierDescription, ModifierDescription, Appel, Courant)                                    \
  E(Drv, RelationMatiereMatiereGEP, Creer, Creer, Cree, Simple)                                                     \
  E(Drv, RelationMatiereMatiereGEP, Supprimer, Supprimer, Appel, Courant)                                           \
  E(Drv, Responsable, Creer, Creer, Cree, Simple)                                                                   \
  E(Drv, Responsable, ModifierSurModeleAvecCoordonnees, ModifierSurModeleAvecCoordonnees, Appel, Simple)            \
  E(Drv, Responsable, ModifierNom, ModifierNom, Appel, Simple)                                                      \
  E(Drv, Responsable, ModifierPrenoms, ModifierPrenoms, Appel, Simple)                                              \
  E(Drv, Responsable, ModifierCivilite, ModifierCivilite, Appel, Simple)                                            \
  E(Drv, Responsable, ModifierAdresse1, ModifierAdresse1, Appel, Simple)                                            \
  E(Drv, Responsable, ModifierAdresse2, ModifierAdresse2, Appel, Simple)                                            \
  E(Drv, Responsable, ModifierAdresse3, ModifierAdresse3, Appel, Simple)                                            \
  E(Drv, Responsable, ModifierAdresse4, ModifierAdresse4, Appel, Simple)                                            \
  E(Drv, Responsable, ModifierCodePostal, ModifierCodePostal, Appel, Simple)                                        \
  E(Drv, Responsable, ModifierVille, ModifierVille, Appel, Simple)                                                  \
  E(Drv, Responsable, ModifierPays, ModifierPays, Appel, Simple)                                                    \
  E(Drv, Responsable, ModifierTelephoneFixe, ModifierTelephoneFixe, Appel, Simple)                                  \
  E(Drv, Responsable, ModifierTelephonePortable, ModifierTelephonePortable, Appel, Simple)                          \
  E(Drv, Responsable, ModifierTelephoneBureau, ModifierTelephoneBureau, Appel, Simple)                              \
  E(Drv, Responsable, ModifierSituation, ModifierSituation, Appel, Simple)                                          \
  E(Drv, Responsable, ModifierProfession, ModifierProfession, Appel, Simple)                                        \
  E(Drv, Responsable, ModifierAutorisationSMS, ModifierAutorisationSMS, Appel, Simple)                              \
  E(Drv, Responsable, ModifierIdentSconet, ModifierIdentSconet, Appel, Simple)                                      \
  E(Drv, Responsable, ModifierAdressePrivee, ModifierAdressePrivee, Appel, Simple)                                  \
  E(Drv, Responsable, ChangerStatutDelegueTableau, ChangerStatutDelegueTableau, Tableau, Simple)                    \
  E(Drv, Responsable, Supprimer, Supprimer, Appel, Courant)                                                         \
  E(Drv, Responsable, SupprimerLesResponsablesNonDeleguesSansEleves, SupprimerLesResponsablesNonDeleguesSansEleves, \
    Appel, Simple)                                                                                                  \
  E(Drv, Salle, CreerSurModele, CreerSurModele, Numero, Simple)                                                     \
  E(Drv, Salle, Creer, Creer, Numero, Simple)                                                                       \
  E(Drv, Salle, Supprimer, Supprimer, Appel, Courant)                                                               \
  E(Drv, Salle, ModifierNom, ModifierNom, Appel, Courant)                                                           \
  E(Drv, Salle, ModifierNombreDOccurences, ModifierNombreDOccurences, Appel, Simple)                                \
  E(Drv, Salle, ModifierCapacite, ModifierCapacite, Appel, Simple)                                                  \
  E(Drv, Salle, ModifierSite, ModifierSite, Appel, Simple)                                                          \
  E(Drv, Salle, ModifierGEPSalle, ModifierGEPSalle, Appel, Courant)                                                 \
  E(Drv, Salle, ModifierInfos, ModifierInfos, Appel, Simple)                                                        \
  E(Drv, Statut, Creer, Creer, Cree, Simple)                                                                        \
  E(Drv, Statut, Supprimer, Supprimer, Appel, Courant)                                                              \
  E(Drv, Statut, ModifierLibelle, ModifierLibelle, Appel, Courant)                                                  \
  E(Drv, Statut, ModifierStatut, ModifierStatut, Appel, Courant)                                                    \
  E(Drv, Ville, ModifierCodeCommuneInsee, ModifierCodeCommuneInsee, Appel, Courant)                                 \
  E(Drv, Alternance, Creer, Creer, Numero, Simple)                                                                  \
  E(Drv, Alternance, Supprimer, Supprimer, Appel, Courant)                                                          \
  E(Drv, Alternance, ModifierNumerateur, ModifierNumerateur, Appel, Courant)                                        \
  E(Drv, Alternance, ModifierChoixFrequence, ModifierChoixFrequence, Appel, Courant)                                \
  E(Drv, Alternance, ModifierDomaineAlternance, ModifierDomaineAlternance, Appel, Courant)                          \
  E(Drv, Discipline, CreerNumero, Creer, Numero, Ignore)                                                            \
  E(Drv, Discipline, CreerSurModele, CreerSurModele, Cree, Ignore)                                                  \
  E(Drv, Discipline, Creer, Creer, Cree, Ignore)                                                                    \
  E(Drv, Discipline, Supprimer, Supprimer, Appel, Simple)                                                           \
  E(Drv, Discipline, ModifierDisciplineGEP, ModifierDisciplineGEP, Appel, CourantIgnore)                            \
  E(Drv, Discipline, ModifierLibelle, ModifierLibelle, Appel, Simple)                                               \
  E(Drv, FonctionProf, Creer, Creer, Cree, Simple)                                                                  \
  E(Drv, FonctionProf, Supprimer, Supprimer, Appel, Simple)                                                         \
  E(Drv, FonctionProf, ModifierLibelle, ModifierLibelle, Appel, Courant)                                            \
  E(Drv, GenreEtablissement, Creer, Creer, Cree, Simple)                                                            \
  E(Drv, GenreEtablissement, Supprimer, Supprimer, Appel, Simple)                                                   \
  E(Drv, GenreEtablissement, ModifierLibelle, ModifierLibelle, Appel, Courant)                                      \
  E(Drv, Grade, Creer, Creer, Cree, Simple)                                                                         \
  E(Drv, Grade, Supprimer, Supprimer, Appel, Simple)                                                                \
  E(Drv, Grade, ModifierLibelle, ModifierLibelle, Appel, Simple)                                                    \
  E(Drv, Matiere, Supprimer, Supprimer, Appel, Courant)                                                             \
  E(Drv, Matiere, ModifierCodeEtLibelle, ModifierCodeEtLibelle, Appel, Courant)                                     \
  E(Drv, Matiere, ModifierCouleur, ModifierCouleur, Appel, Courant)                                                 \
  E(Drv, MatiereGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                  \
  E(Drv, MatiereGEP, Supprimer, Supprimer, Appel, Courant)                                                          \
  E(Drv, MatiereGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                           \
  E(Drv, MatiereGEP, ModifierMatricule, ModifierMatricule, Appel, Courant)                                          \
  E(Drv, MatiereGEP, ModifierCode, ModifierCode, Appel, Courant)                                                    \
  E(Drv, MatiereGEP, ModifierLibelle, ModifierLibelle, Appel, Courant)                                              \
  E(Drv, MatiereGEP, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)                                      \
  E(Drv, MatiereGEP, ModifierETP, ModifierETP, Appel, Courant)                                                      \
  E(Drv, MatiereGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                                \
  E(Drv, MatiereGEP, ModifierEtablissementBase, ModifierEtablissementBase, Appel, Courant)                          \
  E(Drv, ModaliteAffectation, Creer, Creer, Cree, Simple)                                                           \
  E(Drv, ModaliteAffectation, Supprimer, Supprimer, Appel, Simple)                                                  \
  E(Drv, ModaliteAffectation, ModifierLibelle, ModifierLibelle, Appel, Simple)                                      \
  E(Drv, ModaliteService, Creer, Creer, Cree, Simple)                                                               \
  E(Drv, ModaliteService, Supprimer, Supprimer, Appel, Simple)                                                      \
  E(Drv, ModaliteService, ModifierLibelle, ModifierLibelle, Appel, Simple)                                          \
  E(Drv, RelationAlternancePeriodeCalendrierCalendrier, Creer, Creer, Cree, Simple)                                 \
  E(Drv, RelationAlternancePeriodeCalendrierCalendrier, Supprimer, Supprimer, Appel, Courant)                       \
  E(Drv, StructureClassePrev, CreerSurModele, CreerSurModele, Cree, Simple)                                         \
  E(Drv, StructureClassePrev, Supprimer, Supprimer, Appel, Courant)                                                 \
  E(Drv, StructureClassePrev, ModifierDiscipline, ModifierDiscipline, Appel, Simple)                                \
  E(Drv, StructureClassePrev, ModifierNombreStructures, ModifierNombreStructures, Appel, Simple)                    \
  E(Drv, StructureClassePrev, CreerDeServicePrevPourGenresDuree, CreerDeServicePrevPourGenresDuree, Appel, Simple)  \
  E(Drv, SalleGEP, ModifierNom, ModifierNom, Appel, Simple)                                                         \
  E(Drv, SalleGEP, Supprimer, Supprimer, Appel, Courant)                                                            \
  E(Drv, Civilite, Creer, Creer, Cree, Simple)                                                                      \
  E(Drv, Civilite, Supprimer, Supprimer, Appel, Simple)                                                             \
  E(Drv, RelationSalles, Creer, Creer, Numero, Simple)                                                              \
  E(Drv, Site, Creer, Creer, Numero, Simple)                                                                        \
  E(Drv, Site, ModifierGenreActivation, ModifierGenreActivation, Appel, Simple)                                     \
  E(Drv, MotifDeSortie, Creer, Creer, Cree, Simple)                                                                 \
  E(Drv, AlternanceGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                               \
  E(Drv, DisciplineGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                               \
  E(Drv, DisciplineGEP, Creer, Creer, Cree, Simple)                                                                 \
  E(Drv, DisciplineGEP, ModifierLibelle, ModifierLibelle, Appel, Courant)                                           \
  E(Drv, MEFStat4GEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, MEFStat4GEP, Creer, Creer, Cree, Simple)                                                                   \
  E(Drv, MEFStat4GEP, ModifierIndemnitePP, ModifierIndemnitePP, Appel, Courant)                                     \
  E(Drv, ModaliteGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                 \
  E(Drv, ModaliteGEP, Creer, Creer, Cree, Simple)                                                                   \
  E(Drv, ModaliteGEP, ModifierCoEns, ModifierCoEns, Appel, Courant)                                                 \
  E(Drv, SalleGEP, Creer, Creer, Cree, Simple)                                                                      \
  E(Drv, SalleGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                                  \
  E(Drv, Contrat, CreerSurModele, CreerSurModele, Cree, Simple)

// The wrappers of the services of the product's tables.
#define NV_APPELS_SERVICES_ZYV(E)                                                                                      \
  E(Zyv, ServiceGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                     \
  E(Zyv, ServiceGEP, Supprimer, Supprimer, Appel, Simple)                                                              \
  E(Zyv, ServiceGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                              \
  E(Zyv, ServiceGEP, ModifierMatiereGEPTableau, ModifierMatiereGEPTableau, Tableau, Simple)                            \
  E(Zyv, ServiceGEP, ModifierProfesseurGEPTableau, ModifierProfesseurGEPTableau, Tableau, Simple)                      \
  E(Zyv, ServiceGEP, ModifierDisciplineGEP, ModifierDisciplineGEP, Appel, Courant)                                     \
  E(Zyv, ServiceGEP, ModifierTraite, ModifierTraite, Appel, Courant)                                                   \
  E(Zyv, RelationCoursServiceGEP, Creer, Creer, Cree, Simple)                                                          \
  E(Zyv, RelationProfesseurProfesseurGEP, Creer, Creer, Cree, Simple)                                                  \
  E(Zyv, RelationProfesseurProfesseurGEP, Supprimer, Supprimer, Appel, Courant)                                        \
  E(Zyv, RelationProfesseurProfesseurGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                         \
  E(Zyv, RelationProfMatiere, CreerSurModele, CreerSurModele, Cree, Simple)                                            \
  E(Zyv, RelationProfMatiere, Creer, Creer, Cree, Simple)                                                              \
  E(Zyv, RelationProfNiveau, Creer, Creer, Cree, Simple)                                                               \
  E(Zyv, RelationProfNiveau, CreerDefautDuProfesseur, CreerDefautDuProfesseur, Appel, Simple)                          \
  E(Zyv, RelationProfNiveau, ModifierOrdre, ModifierOrdre, Appel, Simple)                                              \
  E(Zyv, RelationRencontreResponsable, ModifierResponsable, ModifierResponsable, Appel, Courant)                       \
  E(Zyv, ResponsablesEleve, Creer, Creer, Cree, Simple)                                                                \
  E(Zyv, ResponsablesEleve, ModifierResponsable1, ModifierResponsable1, Appel, Courant)                                \
  E(Zyv, ResponsablesEleve, ModifierResponsable2, ModifierResponsable2, Appel, Courant)                                \
  E(Zyv, ResponsablesEleve, ModifierLienParente1, ModifierLienParente1, Appel, Courant)                                \
  E(Zyv, ResponsablesEleve, ModifierLienParente2, ModifierLienParente2, Appel, Courant)                                \
  E(Zyv, ResponsablesEleve, ModifierResponsable1Convoque, ModifierResponsable1Convoque, Appel, Courant)                \
  E(Zyv, ResponsablesEleve, ModifierResponsable2Convoque, ModifierResponsable2Convoque, Appel, Courant)                \
  E(Zyv, ResponsablesEleve, ModifierNumeroEREGEP, ModifierNumeroEREGEP, Appel, Courant)                                \
  E(Zyv, ResponsablesEleveGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                           \
  E(Zyv, ResponsablesEleveGEP, Creer, Creer, Cree, Simple)                                                             \
  E(Zyv, ResponsablesEleveGEP, Supprimer, Supprimer, Appel, Courant)                                                   \
  E(Zyv, ResponsablesEleveGEP, SupprimerTous, SupprimerTous, Appel, Simple)                                            \
  E(Zyv, ResponsablesEleveGEP, ModifierResponsableGEP1, ModifierResponsableGEP1, Appel, Courant)                       \
  E(Zyv, ResponsablesEleveGEP, ModifierResponsableGEP2, ModifierResponsableGEP2, Appel, Courant)                       \
  E(Zyv, ResponsablesEleveGEP, ModifierLienParente1, ModifierLienParente1, Appel, Courant)                             \
  E(Zyv, ResponsablesEleveGEP, ModifierLienParente2, ModifierLienParente2, Appel, Courant)                             \
  E(Zyv, EleveGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                                       \
  E(Zyv, EleveGEP, Supprimer, Supprimer, Appel, Courant)                                                               \
  E(Zyv, EleveGEP, SupprimerTous, SupprimerTous, Appel, Simple)                                                        \
  E(Zyv, EleveGEP, ModifierSurModele, ModifierSurModele, Appel, Courant)                                               \
  E(Zyv, EleveGEP, ModifierNom, ModifierNom, Appel, Courant)                                                           \
  E(Zyv, EleveGEP, ModifierPrenom, ModifierPrenom, Appel, Courant)                                                     \
  E(Zyv, EleveGEP, ModifierPrenom2, ModifierPrenom2, Appel, Courant)                                                   \
  E(Zyv, EleveGEP, ModifierPrenom3, ModifierPrenom3, Appel, Courant)                                                   \
  E(Zyv, EleveGEP, ModifierNumeroDansEtablissement, ModifierNumeroDansEtablissement, Appel, Courant)                   \
  E(Zyv, EleveGEP, ModifierResponsablesEleveGEP, ModifierResponsablesEleveGEP, Appel, Courant)                         \
  E(Zyv, EleveGEP, ModifierNumeroNational, ModifierNumeroNational, Appel, Courant)                                     \
  E(Zyv, EleveGEP, ModifierIdPrv, ModifierIdPrv, Appel, Courant)                                                       \
  E(Zyv, EleveGEP, ModifierDate, ModifierDate, Appel, Courant)                                                         \
  E(Zyv, EleveGEP, ModifierVilleNaissance, ModifierVilleNaissance, Appel, Courant)                                     \
  E(Zyv, EleveGEP, ModifierPaysNationalite, ModifierPaysNationalite, Appel, Courant)                                   \
  E(Zyv, EleveGEP, ModifierPaysNaissance, ModifierPaysNaissance, Appel, Courant)                                       \
  E(Zyv, EleveGEP, ModifierSexe, ModifierSexe, Appel, Courant)                                                         \
  E(Zyv, EleveGEP, ModifierMEFGEP, ModifierMEFGEP, Appel, Courant)                                                     \
  E(Zyv, EleveGEP, ReinitialiserMEFGEPTous, ReinitialiserMEFGEPTous, Appel, Simple)                                    \
  E(Zyv, EleveGEP, ModifierRedoublant, ModifierRedoublant, Appel, Courant)                                             \
  E(Zyv, EleveGEP, ModifierDivisionGEP, ModifierDivisionGEP, Appel, Courant)                                           \
  E(Zyv, EleveGEP, ModifierTelephone, ModifierTelephone, Appel, Courant)                                               \
  E(Zyv, EleveGEP, ModifierRegimeEleve, ModifierRegimeEleve, Appel, Courant)                                           \
  E(Zyv, EleveGEP, ModifierStatutEleve, ModifierStatutEleve, Appel, Courant)                                           \
  E(Zyv, EleveGEP, ModifierAvecSMS, ModifierAvecSMS, Appel, Courant)                                                   \
  E(Zyv, EleveGEP, ModifierAdhesionTransport, ModifierAdhesionTransport, Appel, Courant)                               \
  E(Zyv, EleveGEP, ModifierAdresse, ModifierAdresse, Appel, Courant)                                                   \
  E(Zyv, EleveGEP, ModifierCodePostal, ModifierCodePostal, Appel, Courant)                                             \
  E(Zyv, EleveGEP, ModifierEMail, ModifierEMail, Appel, Courant)                                                       \
  E(Zyv, EleveGEP, ModifierDateSortieEtablissement, ModifierDateSortieEtablissement, Appel, Courant)                   \
  E(Zyv, EleveGEP, ModifierVille, ModifierVille, Appel, Courant)                                                       \
  E(Zyv, EleveGEP, ModifierProvenance, ModifierProvenance, Appel, Courant)                                             \
  E(Zyv, EleveGEP, ModifierMotifDeSortie, ModifierMotifDeSortie, Appel, Courant)                                       \
  E(Zyv, EleveGEP, ModifierPays, ModifierPays, Appel, Courant)                                                         \
  E(Zyv, EleveGEP, ModifierNomClasse, ModifierNomClasse, Appel, Simple)                                                \
  E(Zyv, MEF, CreerSurModele, CreerSurModele, Cree, Simple)                                                            \
  E(Zyv, MEF, Creer, Creer, Cree, Simple)                                                                              \
  E(Zyv, MEF, ModifierNiveauTableau, ModifierNiveauTableau, Tableau, Simple)                                           \
  E(Zyv, MEF, ModifierMEFGEP, ModifierMEFGEP, Appel, Courant)                                                          \
  E(Zyv, MEF, ModifierEffectifParClasseTableau, ModifierEffectifParClasseTableau, Tableau, Simple)                     \
  E(Zyv, MEF, ModifierEffectif, ModifierEffectif, Appel, Simple)                                                       \
  E(Zyv, ContrainteMatiereClasse, Supprimer, Supprimer, Appel, Courant)                                                \
  E(Zyv, ContrainteMatiereClasse, ModifierMaxHeures, ModifierMaxHeures, Appel, Courant)                                \
  E(Zyv, ContrainteMatiereClasse, ModifierGenreSuccessionImposee, ModifierGenreSuccessionImposee, Appel, Simple)       \
  E(Zyv, ContrainteMatiereClasse, InitialiserContrainteMatiere, InitialiserContrainteMatiere, Appel, Simple)           \
  E(Zyv, ContrainteMatiereClasse, Reinitialiser, Reinitialiser, Appel, Simple)                                         \
  E(Zyv, ContrainteMatiereClasse, InitialiserContraintesMatieresDeLaClasse, InitialiserContraintesMatieresDeLaClasse,  \
    Appel, Simple)                                                                                                     \
  E(Zyv, RelationMatiereEleve, Creer, Creer, Cree, Simple)                                                             \
  E(Zyv, RelationMatiereEleve, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                    \
  E(Zyv, RelationMatiereMEF, Creer, Creer, Cree, Simple)                                                               \
  E(Zyv, RelationMatiereMEF, Supprimer, Supprimer, Appel, Courant)                                                     \
  E(Zyv, RelationMatiereMEF, ModifierPonderation, ModifierPonderation, Appel, Courant)                                 \
  E(Zyv, RelationMatiereMEF, ModifierDiscipline, ModifierDiscipline, Appel, Courant)                                   \
  E(Zyv, RelationMatiereMEF, ModifierModaliteDElection, ModifierModaliteDElection, Appel, Courant)                     \
  E(Zyv, RelationMatiereMEF, ModifierEffectif, ModifierEffectif, Appel, Courant)                                       \
  E(Zyv, RelationMatiereMEF, ModifierEffectifParGroupe, ModifierEffectifParGroupe, Appel, Courant)                     \
  E(Zyv, RelationMatiereMEF, ModifierDureeMinimum, ModifierDureeMinimum, Appel, Courant)                               \
  E(Zyv, RelationMatiereMEF, ModifierDureeMaximum, ModifierDureeMaximum, Appel, Courant)                               \
  E(Zyv, RelationMatiereMEF, ModifierDureeDedoublee, ModifierDureeDedoublee, Appel, Courant)                           \
  E(Zyv, RelationMatiereMEF, ModifierDureeClasseEtablissement, ModifierDureeClasseEtablissement, Appel, Courant)       \
  E(Zyv, RelationMatiereMEF, ModifierDureeDedoubleeEtablissement, ModifierDureeDedoubleeEtablissement, Appel, Courant) \
  E(Zyv, RelationMatiereMEF, ModifierDureeReduiteEtablissement, ModifierDureeReduiteEtablissement, Appel, Courant)     \
  E(Zyv, RelationMatiereMEF, CreerSiNecessaireStructurePRVPourDureesDuGenre,                                           \
    CreerSiNecessaireStructurePRVPourDureesDuGenre, Appel, Courant)                                                    \
  E(Zyv, RelationMatiereMEF, CreerStructurePRVEtServicesPrevisionnels, CreerStructurePRVEtServicesPrevisionnels,       \
    Appel, Courant)                                                                                                    \
  E(Zyv, RelationMatiereMEF, ModifierRelationMere, ModifierRelationMere, Appel, Courant)                               \
  E(Zyv, RelationMatiereMEF, ModifierSurModele, ModifierSurModele, Appel, Courant)                                     \
  E(Zyv, RelationRessourceEleve, Supprimer, Supprimer, Appel, Courant)                                                 \
  E(Zyv, RelationRessourceEleve, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                  \
  E(Zyv, Rencontre, Supprimer, Supprimer, Appel, Courant)                                                              \
  E(Zyv, Rencontre, ModifierPlace, ModifierPlace, Appel, Courant)                                                      \
  E(Zyv, Rencontre, ModifierMeilleurePlace, ModifierMeilleurePlace, Appel, Courant)                                    \
  E(Zyv, Rencontre, ModifierNonUrgence, ModifierNonUrgence, Appel, Courant)                                            \
  E(Zyv, Rencontre, ModifierEtat, ModifierEtat, Appel, Courant)                                                        \
  E(Zyv, Rencontre, MAJDElevePourSession, MAJDElevePourSession, Appel, Simple)                                         \
  E(Zyv, Rencontre, ReunirResponsablesDElevePourSession, ReunirResponsablesDElevePourSession, Appel, Simple)           \
  E(Zyv, Rencontre, SupprimerOuDetacherResponsable, SupprimerOuDetacherResponsable, Appel, Simple)                     \
  E(Zyv, RelationAssouplissementMatiereRessource, Supprimer, Supprimer, Appel, Courant)                                \
  E(Zyv, RelationProfAHE, Creer, Creer, Cree, Simple)                                                                  \
  E(Zyv, RelationProfAHE, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                         \
  E(Zyv, RelationProfAHE, ModifierDuree, ModifierDuree, Appel, Courant)                                                \
  E(Zyv, Classe, Supprimer, Supprimer, Appel, Courant)                                                                 \
  E(Zyv, Classe, ModifierNom, ModifierNom, Appel, Courant)                                                             \
  E(Zyv, Classe, ModifierEffectif, ModifierEffectif, Appel, Courant)                                                   \
  E(Zyv, Classe, ModifierEffectifTableau, ModifierEffectifTableau, Tableau, Simple)                                    \
  E(Zyv, Classe, ModifierCalendrier, ModifierCalendrier, Appel, Simple)                                                \
  E(Zyv, Classe, ModifierNiveau, ModifierNiveau, Appel, Simple)                                                        \
  E(Zyv, Classe, ModifierProfPrincipal, ModifierProfPrincipal, Appel, Courant)                                         \
  E(Zyv, Classe, ModifierProfPrincipal2, ModifierProfPrincipal2, Appel, Courant)                                       \
  E(Zyv, Classe, ModifierDivisionGEP, ModifierDivisionGEP, Appel, Courant)                                             \
  E(Zyv, Classe, ModifierEtablissement, ModifierEtablissement, Appel, Courant)                                         \
  E(Zyv, Classe, ReInitialiserContraintesTableau, ReInitialiserContraintesTableau, Tableau, Simple)                    \
  E(Zyv, AlignementMatierePrevisionnel, Supprimer, Supprimer, Appel, Courant)                                          \
  E(Zyv, ProfesseurPrevisionnel, Creer, Creer, Cree, Simple)                                                           \
  E(Zyv, ProfesseurPrevisionnel, Supprimer, Supprimer, Appel, Courant)                                                 \
  E(Zyv, ProfesseurPrevisionnel, ModifierChangementEtat, ModifierChangementEtat, Appel, Courant)                       \
  E(Zyv, ProfesseurPrevisionnel, InitialiserDuree, InitialiserDuree, Appel, Courant)                                   \
  E(Zyv, ProfesseurPrevisionnel, InitialiserDureeTableau, InitialiserDureeTableau, Tableau, Simple)                    \
  E(Zyv, AlignementPrevisionnel, Supprimer, Supprimer, Appel, Simple)                                                  \
  E(Zyv, AlignementPrevisionnel, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                  \
  E(Zyv, IndisponibiliteConseil, Supprimer, Supprimer, Appel, Courant)                                                 \
  E(Zyv, IndisponibiliteConseil, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                  \
  E(Zyv, IndisponibiliteConseil, ModifierPlaces, ModifierPlaces, Appel, Simple)                                        \
  E(Zyv, IndisponibiliteParticipantConseil, Supprimer, Supprimer, Appel, Courant)                                      \
  E(Zyv, IndisponibiliteParticipantConseil, SupprimerTableau, SupprimerTableau, Tableau, Simple)                       \
  E(Zyv, IndisponibiliteParticipantConseil, ModifierPlaces, ModifierPlaces, Appel, Courant)                            \
  E(Zyv, CoursPrevisionnel, Supprimer, Supprimer, Appel, Courant)                                                      \
  E(Zyv, CoursPrevisionnel, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                       \
  E(Zyv, CoursPrevisionnel, ModifierNiveau, ModifierNiveau, Appel, Courant)                                            \
  E(Zyv, CoursPrevisionnel, ModifierSurModele, ModifierSurModele, Appel, Courant)                                      \
  E(Zyv, Disponibilite, Supprimer, Supprimer, Appel, Courant)                                                          \
  E(Zyv, Disponibilite, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                           \
  E(Zyv, AnnulationCoursDirect, Supprimer, Supprimer, Appel, Courant)                                                  \
  E(Zyv, JourFerie, Supprimer, Supprimer, Appel, Courant)                                                              \
  E(Zyv, MotifAbsenceRessource, ModifierStatutMotifDeGenre, ModifierStatutMotifDeGenre, Appel, Simple)                 \
  E(Zyv, PartieDeClasse, Supprimer, Supprimer, Appel, Courant)                                                         \
  E(Zyv, PartieDeClasse, ModifierGenerationAutomatique, ModifierGenerationAutomatique, Appel, Simple)                  \
  E(Zyv, RelationPartiesDeClasse, LierLesParties, LierLesParties, Appel, Simple)                                       \
  E(Zyv, CoursPrevisionnel, CreerPourService, CreerPourService, Cree, Simple)                                          \
  E(Zyv, ServicePrevisionnel, CreerSurModele, CreerSurModele, Cree, Simple)                                            \
  E(Zyv, ServicePrevisionnel, Supprimer, Supprimer, Appel, Courant)                                                    \
  E(Zyv, ServicePrevisionnel, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                     \
  E(Zyv, ServicePrevisionnel, ModifierDesactive, ModifierDesactive, Appel, Courant)                                    \
  E(Zyv, ServicePrevisionnel, ModifierEffectif, ModifierEffectif, Appel, Courant)                                      \
  E(Zyv, ServicePrevisionnel, ModifierSurModele, ModifierSurModele, Appel, Courant)                                    \
  E(Zyv, ServicePrevisionnel, ActualisationDuree, ActualisationDuree, Appel, Courant)                                  \
  E(Zyv, ServicePrevisionnel, CreerAlignement, CreerAlignement, Appel, Courant)                                        \
  E(Zyv, ServicePrevisionnel, SupprimerAlignement, SupprimerAlignement, Appel, Courant)                                \
  E(Zyv, ServicePrevisionnel, DetacherDAlignement, DetacherDAlignement, Appel, Courant)                                \
  E(Zyv, ServicePrevisionnel, CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev,                          \
    CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev, Cree, Simple)                                      \
  E(Zyv, ServicePrevisionnel, CreerServicesPrevFilsDePere, CreerServicesPrevFilsDePere, Appel, Courant)                \
  E(Zyv, ServicePrevisionnel, ForcerDesactivationServicesCrees, ForcerDesactivationServicesCrees, Appel, Simple)       \
  E(Zyv, RelationServicesPrevisionnels, Creer, Creer, Cree, Simple)                                                    \
  E(Zyv, StructurePRV, Supprimer, Supprimer, Appel, Courant)                                                           \
  E(Zyv, RelationDisciplineStructurePRV, Creer, Creer, Cree, Simple)                                                   \
  E(Zyv, RelationDisciplineStructurePRV, Supprimer, Supprimer, Appel, Simple)                                          \
  E(Zyv, RelationRelationsMatiereMEF, Creer, Creer, Cree, Simple)                                                      \
  E(Zyv, RelationRelationsMatiereMEF, Supprimer, Supprimer, Appel, Courant)                                            \
  E(Zyv, RelationStructureMatiereMEF, DetacherStructureTableau, DetacherStructureTableau, Tableau, Simple)             \
  E(Zyv, RelationPartiesDeClasse, CreerSurModele, CreerSurModele, Cree, Simple)                                        \
  E(Zyv, RelationPartiesDeClasse, Supprimer, Supprimer, Appel, Courant)                                                \
  E(Zyv, RelationPartiesDeClasse, ModifierObligatoire, ModifierObligatoire, Appel, Courant)                            \
  E(Zyv, RelationPartiesDeClasse, ModifierCreationManuelle, ModifierCreationManuelle, Appel, Courant)                  \
  E(Zyv, Famille, Creer, Creer, Numero, Simple)                                                                        \
  E(Zyv, SousFamille, Creer, Creer, Numero, Simple)                                                                    \
  E(Zyv, RelationFamille, Creer, Creer, Numero, Simple)                                                                \
  E(Zyv, Groupe, Creer, Creer, Numero, Simple)                                                                         \
  E(Zyv, RelationGroupeComposante, Creer, Creer, Numero, Simple)                                                       \
  E(Zyv, Partition, Creer, Creer, Numero, Simple)                                                                      \
  E(Zyv, PartieDeClasse, Creer, Creer, Numero, Simple)                                                                 \
  E(Zyv, Modalite, CreerSurModele, CreerSurModele, Numero, Simple)                                                     \
  E(Zyv, Ponderation, CreerSurModele, CreerSurModele, Numero, Simple)                                                  \
  E(Zyv, RelationDivisionMEFGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                         \
  E(Zyv, RelationDivisionMEFGEP, Creer, Creer, Cree, Simple)                                                           \
  E(Zyv, RelationGroupeDivisionGEP, Creer, Creer, Cree, Simple)                                                        \
  E(Zyv, RelationGroupeEleveGEP, Creer, Creer, Cree, Simple)                                                           \
  E(Zyv, RelationGroupeEleveGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                  \
  E(Zyv, RelationMatiereEleveGEP, Creer, Creer, Cree, Simple)                                                          \
  E(Zyv, RelationMatiereEleveGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                 \
  E(Zyv, RelationMatiereEleveGEP, ModifierMatiereGEPTableau, ModifierMatiereGEPTableau, Tableau, Simple)               \
  E(Zyv, RelationMatiereMEFGEP, CreerSurModele, CreerSurModele, Cree, Simple)                                          \
  E(Zyv, RelationMatiereMEFGEP, Creer, Creer, Cree, Simple)                                                            \
  E(Zyv, RelationMatiereMEFGEP, SupprimerTableau, SupprimerTableau, Tableau, Simple)                                   \
  E(Zyv, RelationMatiereMEFGEP, ModifierMatiereTableau, ModifierMatiereTableau, Tableau, Simple)                       \
  E(Zyv, RelationMatiereMEFGEP, ModifierDureeService, ModifierDureeService, Appel, Courant)                            \
  E(Zyv, RelationMatiereMEFGEP, ModifierDureeMinimum, ModifierDureeMinimum, Appel, Courant)                            \
  E(Zyv, RelationMatiereMEFGEP, ModifierDureeMaximum, ModifierDureeMaximum, Appel, Courant)                            \
  E(Zyv, RelationMatiereMEFGEP, ModifierDureeDedoublee, ModifierDureeDedoublee, Appel, Courant)                        \
  E(Zyv, RelationCoursServiceGEP, SupprimerCorrespondancesRessource, SupprimerCorrespondancesRessource, Appel, Simple) \
  E(Zyv, Ponderation, Creer, Creer, Cree, Simple)                                                                      \
  E(Zyv, Ponderation, ModifierDepuisSTSWEB, ModifierDepuisSTSWEB, Appel, Courant)                                      \
  E(Zyv, Ponderation, ModifierDepuisSTSWEBTableau, ModifierDepuisSTSWEBTableau, Tableau, Simple)

// --- the expansions -----------------------------------------------------------------------------------

#define NV_AS_BASE_Drv TBaseXiDrv
#define NV_AS_BASE_Zyv TBaseXiZYV
#define NV_AS_OPT_Simple (TOptionsAppel{})
#define NV_AS_OPT_Courant (TOptionsAppel{true, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur})
#define NV_AS_OPT_Ignore (TOptionsAppel{false, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur})
#define NV_AS_OPT_Annuler (TOptionsAppel{false, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur})
#define NV_AS_OPT_CourantIgnore (TOptionsAppel{true, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur})
#define NV_AS_SI_COURANT_Simple(...)
#define NV_AS_SI_COURANT_Courant(...) __VA_ARGS__
#define NV_AS_SI_COURANT_Ignore(...)
#define NV_AS_SI_COURANT_Annuler(...)
#define NV_AS_SI_COURANT_CourantIgnore(...) __VA_ARGS__

// The line of a row.
#define NV_AS_LIGNE(B, S, NOM, M, FORME, O)                                                                         \
  TLigneAppel<NV_AS_BASE_##B, TDeclarationInterface<IService##S>::M_##M, &TableDeService##S, TypeFormeAppel::FORME, \
              NV_AS_OPT_##O>
#define NV_AS_DECLARER(B, S, NOM, M, FORME, O)                                           \
  TXiCourant* TableDeService##S(NV_AS_BASE_##B& ABase);                                  \
  inline constexpr TEnveloppe<NV_AS_LIGNE(B, S, NOM, M, FORME, O)> NOM##ViaService##S{}; \
  NV_AS_SI_COURANT_##O(                                                                  \
      inline constexpr TEnveloppeCourant<NV_AS_LIGNE(B, S, NOM, M, FORME, O)> NOM##ViaService##S##Courant{};)
// In the unit that compiles the bodies (after internal/appels_services_corps.h).
#define NV_AS_DEFINIR(B, S, NOM, M, FORME, O)                      \
  template struct TEnveloppe<NV_AS_LIGNE(B, S, NOM, M, FORME, O)>; \
  NV_AS_SI_COURANT_##O(template struct TEnveloppeCourant<NV_AS_LIGNE(B, S, NOM, M, FORME, O)>;)
// The names of a row's wrappers, for the list of wrappers.
#define NV_AS_NOMS(B, S, NOM, M, FORME, O) #NOM "ViaService" #S, NV_AS_SI_COURANT_##O(#NOM "ViaService" #S "Courant", )
// In the unit that compiles the bodies: the table of each service (its field F<service>).
#define NV_AS_DEFINIR_TABLE(B, S) \
  TXiCourant* TableDeService##S(NV_AS_BASE_##B& ABase) { return ABase.F##S; }
#define NV_AS_GETTER(S)                                                             \
  inline IPtr<IService##S> GetService##S(TListeProxiesServicesInvocables* AListe) { \
    IPtr<IService##S> service;                                                      \
    GetService(AListe, service);                                                    \
    return service;                                                                 \
  }

NV_GETTERS_APPELS(NV_AS_GETTER)
NV_APPELS_SERVICES_DRV(NV_AS_DECLARER)
NV_APPELS_SERVICES_ZYV(NV_AS_DECLARER)

// --- the wrappers written by hand ----------------------------------------------------------------------

// The names of every wrapper, table rows first (each followed by its current-article form), then the
// wrappers written by hand.
std::vector<std::string> NomsAppelsServices();

// The labels of the pupils' statuses come as short strings.
bool CreerViaServiceStatutEleve(const TypeChaineCourte40& ALibelleLong);
bool ModifierLibelleLongViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte40& ALibelleLong);
bool ModifierLibelleLongViaServiceStatutEleveCourant(const TypeChaineCourte40& ALibelleLong);
bool ModifierLibelleCourtViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte10& ALibelleCourt);
bool ModifierCodeSconetViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte2& ACodeSconet);

// A subject created by the service is marked extracted (`MarquerMatiereExtraite`) before anything else:
// the number (0 when anything raised), or whether it is now the current subject.
uint32_t CreerNumeroViaServiceMatiere(const std::string& ALibelle, const std::string& ACode,
                                      uint32_t ANumeroMetaMatiere, TColor ACouleur, bool AvecSousMatieresParDefaut);
bool CreerViaServiceMatiere(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                            TColor ACouleur, bool AvecSousMatieresParDefaut);

// A subject constraint created without imposed succession (`gsiAucune`): the number created, 0 when
// nothing was created or anything raised.
uint32_t CreerViaServiceContrainteMatiereClasse(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                                uint32_t ANumeroMatiere2,
                                                TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t AMaxHeures,
                                                bool ASupprimerIncoherence, bool AUniquementSiPossible);

// A pupil's option changed to another subject, without election mode (`SansModalite`).
bool ModifierMatiereViaServiceRelationMatiereEleve(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere);

// A pupil's membership of a resource (resource, pupil, genre): created and made current, or created with
// the service's rules on the pupil's structure (whose result is not examined: success is the absence of
// an exception).
bool CreerViaServiceRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                           TypeGenreRessource AGenreRessource);
bool CreationRelationRessourceEleveViaServiceRelationRessourceEleve(uint32_t ANumeroRessource, uint32_t ANumeroEleve,
                                                                    TypeGenreRessource AGenreRessource,
                                                                    bool AGestionEleveDelegue);

// --- teachers, guardians, board regimes, rooms, relaxations ---

// A teacher created from a record (its Ident, constraints and logins not read): the number created, 0
// when anything raised.
uint32_t CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(const TypeProfesseur& AProfesseur);
// The teacher's internet password and login, stored enciphered, handed to the service as their texts
// (turned back inside the wrapper's protection: false when no enciphering is installed).
bool ModifierMotDePasseInternetViaServiceProfesseur(uint32_t ANumeroProfesseur,
                                                    const TypeMotDePasseCrypte& AMotDePasseInternet,
                                                    bool AMasquerLeMot);
bool ModifierLoginInternetViaServiceProfesseur(uint32_t ANumeroProfesseur, const TypeLoginCrypte& ALogin);
// The constraints of every teacher of the current base's table reset to their defaults (nothing to do,
// true, for an empty table).
bool ReInitialiserContraintesDeTousLesProfesseurs();

// The national code of a board regime comes as a short string.
bool ModifierCodeSconetViaServiceRegimeEleve(uint32_t ANumeroRegimeEleve, const TypeChaineCourte2& ACodeSconet);
bool ModifierCodeSconetViaServiceRegimeEleveCourant(const TypeChaineCourte2& ACodeSconet);

// A guardian created from the fields of a record and its contact details, its default logins made: whether
// the service raised nothing and reported no error (the number created in ANumeroCree); the second form
// makes it the current guardian and tells whether it is.
bool CreerAvecInfosCompletAuthDefautViaServiceResponsable(const TypeResponsable& AResponsable,
                                                          TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree);
bool CreerAvecInfosCompletAuthDefautEtAccederViaServiceResponsable(const TypeResponsable& AResponsable,
                                                                   TypeCoordonnees& ACoordonnees);
// A guardian's e-mail address, the service allowed to correct the default one.
bool ModifierEmailViaServiceResponsable(uint32_t ANumeroResponsable, const std::string& AEmail);

// A room created from a record: whether a number came back, the room then made current as far as it can be.
bool CreerSurModeleEtAccederViaServiceSalle(TypeSalle& ASalle);

// A relaxation taken as (diagnostic, resource genre, resource, subject), handed to the service as
// (diagnostic, resource, genre, subject), and made current.
bool CreerViaServiceRelationAssouplissementMatiereRessource(TypeDiagnostic ADiagnostic,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroRessource, uint32_t ANumeroMatiere);

// A subject created on a model, marked extracted before it is made current.
bool CreerSurModeleViaServiceMatiere(TypeMatiere& AMatiere);

// A class created from its name alone (`ACreationClasseParDefaut` false): its number, 0 when anything
// raised.
uint32_t CreerViaServiceClasse(const std::string& ANom);
// A class created from the fields of a record (all but its `Ident` and `NumeroContraintes`) with a copy
// of the constraints record, made current.
bool CreerInfosCompletAvecContraintesViaServiceClasse(const TypeClasse& AClasse,
                                                      TypeContraintesClasse& AContraintesClasse);
// The constraints of every class of the current base reset in one array call (true for a base without
// classes, false when the current base is no product base).
bool ReInitialiserContraintesDeToutesLesClasses();

// The weeks of the current availability of the current base changed through the service only when they
// differ from the stored ones on the valid weeks (nothing to do: true); false when the availability
// does not exist or anything raised.
bool ModifierDomaineViaServiceDisponibiliteCourant(const TypeDomaine& ADomaine);

// The weightings' shortcuts of the exchanges, each making the weighting it creates the current one.
// The created-on-a-model form answers whether the weighting it created is now current (false when
// anything raised); it stands in its own namespace beside the row wrapper of the same name, which answers
// the created number and which it calls. The changes of the flag answer whether the service raised
// nothing (an empty array calls nothing and answers true; a failure reported by the array call gives
// false); the current-weighting form examines nothing.
namespace raccourcis {
bool CreerSurModeleViaServicePonderation(TypePonderation& APonderation);
}  // namespace raccourcis
bool CreerPonderationViaService(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB);
bool ModifierDepuisSTSWEBPonderation(uint32_t ANumeroPonderation, bool ADepuisSTSWEB);
void ModifierDepuisSTSWEBPonderationCourante(bool ADepuisSTSWEB);
bool ModifierDepuisSTSWEBPonderations(const TCardinalDynArray& ATableau, bool ADepuisSTSWEB);

// Sets `EstExtraite` on subject ASubject of the current base's local table (no service, no journal):
// nothing for a missing subject.
void MarquerMatiereExtraite(uint32_t AMatiere);

}  // namespace nv
