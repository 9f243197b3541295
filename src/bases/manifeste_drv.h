// The manifest of the shared school base: every object of `TBaseXiDrv`, one row each, in creation order.
//
// The rows, `E(Kind, ...)`:
//   E(Bloc, Class, Member, (members it takes), stored form, service)
//                        a parameter block; its stored form is the net parameter class that keeps it in
//                        the "PARAMBASE" datum, where the blocks follow the order of their rows
//   E(Table, Class, Member, (members it takes), storage, service)
//                        a table; its storage is `Stockee(Layout, place [, instantiator])`: the
//                        `NV_STOCKAGE(Layout)` of its stored form (the stored name is that layout's), its
//                        place in this base's file (the places of a base are 1..N) and, where it is not
//                        the layout's own, the instantiator the base registers; or `NonStockee` when this
//                        base's file does not hold it (no stored layout, or held by a product's file);
//                        or `StockeeProfils(X, place)`, a datum of the users file, whose instantiator
//                        `TInstanciateur<X>` gives its stored name (manifeste_utilisateurs.h)
//   E(Requete, Class, Member, (members it takes))
//   E(RequeteVisu, Class, Member, (members it takes))
//                        a query, a display query
//   E(Donnee, Stockee(Layout, place))
//                        a datum of this base's file that is no table of the base's own: what only
//                        older files hold, a table of a lower base that this base's file holds
//   E(Service, service), E(ServiceServeur, service), E(ServiceFichierExterne, service)
//                        a service of no table or block, in the base's part of the local proxy lists, in
//                        the server's part (the published base's list), or in the published base's
//                        external-file part
// A service is `Aucun`, `Construit(TServiceX, rights subject, interfaces...)` (created as the services
// are, `Creer<S>(list, net base, base)`; its rights declared under the subject, `SansDroits` for a
// service of local proxies only), `Factice(TServiceX, interfaces...)` (a service not built yet: local
// proxies that refuse remote calls under its interfaces' identifiers, named by the class it will be) or
// `FacticeDroits(TServiceX, rights subject, interfaces...)` (such a stand-in whose rights are declared
// already, under the subject, with the actions of `TDroitsFactice` of its first interface).
// An interface is `(I, mask, kind [, condition])`: the interface by its C++ type (its GUID is its
// `IID`), the client-type mask (`Commune` 10, `Produit` 2, `Locale`, `Utilisateurs` 16), the proxy
// (`Auto`, or `Local` that refuses remote calls) and `SiAbsent` when the proxy is registered only if the
// list has none under that GUID yet.
//
// A row takes only objects of earlier rows (the assembly raises otherwise). The expansions are in
// assemblage.h; the product's manifest follows these rows.
#pragma once

#include "bases/assemblage.h"
#include "bases/lignes.h"
#include "bases/ordre_fichier.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/net_parametres_drv.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_contact.h"
#include "model/params/parametres_grille.h"
#include "model/params/parametres_previsionnel.h"
#include "model/params/parametres_ressources.h"
#include "model/params/requetes_authentifiant.h"
#include "model/params/requetes_etablissement.h"
#include "model/params/requetes_personne.h"
#include "model/params/requetes_visu_drv.h"
#include "model/params/requetes_visu_etablissement.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/service_parametres_grille.h"
#include "model/params/services_parametres_drv.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_competences.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_internet.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "net/services/droits_services.h"
#include "services/shared/service_coordonnees.h"
#include "services/shared/service_periode_calendrier.h"
#include "services/shared/service_professeur.h"
#include "services/shared/service_responsable.h"
#include "services/shared/service_structure_classe_prev.h"
#include "services/shared/services_calendriers.h"
#include "services/shared/services_competences.h"
#include "services/shared/services_etablissements.h"
#include "services/shared/services_gep.h"
#include "services/shared/services_internet.h"
#include "services/shared/services_listes.h"
#include "services/shared/services_matieres.h"
#include "services/shared/services_medical.h"
#include "services/shared/services_messages.h"
#include "services/shared/services_nomenclatures_contact.h"
#include "services/shared/services_nomenclatures_eleves.h"
#include "services/shared/services_parametres.h"
#include "services/shared/services_personnel.h"
#include "services/shared/services_references_professeurs.h"
#include "services/shared/services_salles.h"
#include "services/shared/services_sites.h"
#include "services/shared/services_villes_situations.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/net_table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_civilite.h"
#include "storage/shared/net_table_drv_classe_prev.h"
#include "storage/shared/net_table_drv_competence.h"
#include "storage/shared/net_table_drv_disciplines.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_etiquette_cours.h"
#include "storage/shared/net_table_drv_examen_scolaire.h"
#include "storage/shared/net_table_drv_fonctions.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_internet.h"
#include "storage/shared/net_table_drv_lieux_historiques.h"
#include "storage/shared/net_table_drv_matiere.h"
#include "storage/shared/net_table_drv_medical.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/shared/net_table_drv_nomenclatures_gep.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_professeur.h"
#include "storage/shared/net_table_drv_regimes.h"
#include "storage/shared/net_table_drv_relations.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/net_table_drv_situations.h"
#include "storage/shared/net_table_drv_structures_gep.h"

// Each assembly step expands the whole list and keeps the rows of its own kind, so a row's
// position counts against rows of that kind. Under NV_MF_TABLE the FVille row becomes `b.FVille =
// CreerTable<TXiVille>(b, Argument(b.FDepartement, "FDepartement", "TXiVille"))`, which throws if
// FDepartement is still nil; under NV_MF_BLOC it expands to nothing. The place in `Stockee` is
// independent of row order: FPeriodeCalendrier (55) is created before FAlternanceGEP (8), so
// moving a row must leave its number unchanged. Notes between rows need the block comment form,
// because spliced lines would let a line comment swallow every later row.
#define NV_MANIFESTE_DRV(E)                                                                                            \
  /* The parameter blocks. */                                                                                          \
  E(Bloc, TParametresGrille, FParametresGrille, (), TNetParametresGrille,                                              \
    Construit(TServiceParametresGrille, DQ_Parametre_Horaire, (IServiceParametresGrille, Commune, Auto)))              \
  E(Bloc, TParametresAnnee, FParametresAnnee, (FParametresGrille), TNetParametresAnnee,                                \
    Construit(TServiceParametresAnnee, DQ_Parametre_AnneeScolaire, (IServiceParametresAnnee, Commune, Auto)))          \
  E(Bloc, TParametresPrevisionnel, FParametresPrevisionnel, (), TNetParametresPrevisionnel,                            \
    Construit(TServiceParametresPrevisionnel, DQ_PreRentree, (IServiceParametresPrevisionnel, Commune, Auto)))         \
  E(Bloc, TParametresContact, FParametresContact, (), TNetParametresContact,                                           \
    Construit(TServiceParametresContact, DQ_Parametre, (IServiceParametresContact, Commune, Auto)))                    \
  E(Bloc, TParametresRessources, FParametresRessources, (), TNetParametresRessources,                                  \
    Construit(TServiceParametresRessources, DQ_Parametre, (IServiceParametresRessources, Commune, Auto)))              \
  /* The tables. */                                                                                                    \
  E(Table, TXiFichierExterne, FFichierExterne, (), Stockee(FichierExterne, 3, TInstanciateurFichierExterneDRV), Aucun) \
  E(Table, TXiAHE, FAHE, (), Stockee(AHE, 6), Construit(TServiceAHE, DQ_PreRentree, (IServiceAHE, Produit, Auto)))     \
  E(Table, TXiAlternance, FAlternance, (), Stockee(Alternance, 7),                                                     \
    Construit(TServiceAlternance, DQ_Parametre_Periode, (IServiceAlternance, Commune, Auto)))                          \
  E(Table, TXiCalendrier, FCalendrier, (), Stockee(Calendrier, 11),                                                    \
    Construit(TServiceCalendrier, DQ_Parametre_Periode, (IServiceCalendrier, Commune, Auto)))                          \
  E(Table, TXiPeriodeCalendrier, FPeriodeCalendrier, (), Stockee(PeriodeCalendrier, 55),                               \
    Construit(TServicePeriodeCalendrier, DQ_Parametre_Periode, (IServicePeriodeCalendrier, Commune, Auto)))            \
  E(Table, TXiRelationAlternancePeriodeCalendrierCalendrier, FRelationAlternancePeriodeCalendrierCalendrier,           \
    (FAlternance, FCalendrier, FPeriodeCalendrier), Stockee(RelationAlternancePeriodeCalendrierCalendrier, 60),        \
    Construit(TServiceRelationAlternancePeriodeCalendrierCalendrier, DQ_Parametre_Periode,                             \
              (IServiceRelationAlternancePeriodeCalendrierCalendrier, Commune, Auto)))                                 \
  E(Table, TXiAlternanceGEP, FAlternanceGEP, (), Stockee(AlternanceGEP, 8),                                            \
    Construit(TServiceAlternanceGEP, DQ_Parametre_Periode, (IServiceAlternanceGEP, Commune, Auto)))                    \
  E(Table, TXiConstanteGEP, FConstanteGEP, (), Stockee(ConstanteGEP, 15),                                              \
    Construit(TServiceConstanteGEP, DQ_PreRentree, (IServiceConstanteGEP, Commune, Auto)))                             \
  E(Table, TXiDisciplineGEP, FDisciplineGEP, (), Stockee(DisciplineGEP, 24),                                           \
    Construit(TServiceDisciplineGEP, DQ_PreRentree, (IServiceDisciplineGEP, Commune, Auto)))                           \
  E(Table, TXiFonctionProf, FFonctionProf, (), Stockee(FonctionProf, 38),                                              \
    Construit(TServiceFonctionProf, DQ_Professeurs_InfoProfessionnel, (IServiceFonctionProf, Commune, Auto)))          \
  E(Table, TXiActeMedical, FActeMedical, (), Stockee(ActeMedical, 4),                                                  \
    Construit(TServiceActeMedical, DQ_Eleve_Identite, (IServiceActeMedical, Commune, Auto)))                           \
  E(Table, TXiAvisOrientation, FAvisOrientation, (), Stockee(AvisOrientation, 10),                                     \
    Construit(TServiceAvisOrientation, DQ_Eleve_Scolarite, (IServiceAvisOrientation, Commune, Auto)))                  \
  E(Table, TXiControleDemiPension, FControleDemiPension, (), Stockee(ControleDemiPension, 19),                         \
    Construit(TServiceControleDemiPension, DQ_Eleve, (IServiceControleDemiPension, Commune, Auto)))                    \
  E(Table, TXiEtiquetteCours, FEtiquetteCours, (), Stockee(EtiquetteCours, 34),                                        \
    Construit(TServiceEtiquetteCours, DQ_Cours, (IServiceEtiquetteCours, Commune, Auto)))                              \
  E(Table, TXiDomaineProfessionnel, FDomaineProfessionnel, (), Stockee(DomaineProfessionnel, 26),                      \
    Construit(TServiceDomaineProfessionnel, DQ_Parametre, (IServiceDomaineProfessionnel, Commune, Auto)))              \
  E(Table, TXiInternetAliment, FInternetAliment, (), Stockee(InternetAliment, 40),                                     \
    Construit(TServiceInternetAliment, DQ_SansDroit, (IServiceInternetAliment, Commune, Auto)))                        \
  E(Table, TXiInternetEnumere, FInternetEnumere, (), Stockee(InternetEnumere, 41),                                     \
    Construit(TServiceInternetEnumere, DQ_SansDroit, (IServiceInternetEnumere, Commune, Auto)))                        \
  E(Table, TXiInternetRepas, FInternetRepas, (), Stockee(InternetRepas, 44),                                           \
    Construit(TServiceInternetRepas, DQ_SansDroit, (IServiceInternetRepas, Commune, Auto)))                            \
  E(Table, TXiInternetRelationRepasAliment, FInternetRelationRepasAliment, (FInternetAliment, FInternetRepas),         \
    Stockee(InternetRelationRepasAliment, 45),                                                                         \
    Construit(TServiceInternetRelationRepasAliment, DQ_SansDroit,                                                      \
              (IServiceInternetRelationRepasAliment, Commune, Auto)))                                                  \
  E(Table, TXiInternetEvenement, FInternetEvenement, (), Stockee(InternetEvenement, 42),                               \
    Construit(TServiceInternetEvenement, DQ_SansDroit, (IServiceInternetEvenement, Commune, Auto)))                    \
  E(Table, TXiInternetListeReponse, FInternetListeReponse, (FInternetEnumere), Stockee(InternetListeReponse, 43),      \
    Construit(TServiceInternetListeReponse, DQ_SansDroit, (IServiceInternetListeReponse, Commune, Auto)))              \
  E(Table, TXiOption, FOption, (), Stockee(Option, 53),                                                                \
    Construit(TServiceOption, DQ_Eleve_Scolarite, (IServiceOption, Commune, Auto)))                                    \
  E(Table, TXiOrientation, FOrientation, (), Stockee(Orientation, 54),                                                 \
    Construit(TServiceOrientation, DQ_Eleve_Scolarite, (IServiceOrientation, Commune, Auto)))                          \
  E(Table, TXiLV1, FLV1, (), Stockee(LV1, 47),                                                                         \
    Construit(TServiceLV1, DQ_Eleve_Scolarite, (IServiceLV1, Commune, Auto)))                                          \
  E(Table, TXiPilierDeCompetence, FPilierDeCompetence, (), Stockee(PilierDeCompetence, 28),                            \
    Construit(TServicePilierDeCompetence, DQ_Eleve_Scolarite, (IServicePilierDeCompetence, Commune, Auto)))            \
  E(Table, TXiSequence, FSequence, (), Stockee(Sequence, 69),                                                          \
    Construit(TServiceSequence, DQ_Parametre, (IServiceSequence, Commune, Auto)))                                      \
  E(Table, TXiSequenceGrille, FSequenceGrille, (), Stockee(SequenceGrille, 70),                                        \
    Construit(TServiceSequenceGrille, DQ_Parametre, (IServiceSequenceGrille, Commune, Auto)))                          \
  E(Table, TXiStatsPageInternet, FStatsPageInternet, (), Stockee(StatsPageInternet, 71),                               \
    Construit(TServiceStatsPageInternet, DQ_Parametre, (IServiceStatsPageInternet, Commune, Auto)))                    \
  E(Table, TXiSujetDeStage, FSujetDeStage, (), Stockee(SujetDeStage, 73),                                              \
    Construit(TServiceSujetDeStage, DQ_Parametre, (IServiceSujetDeStage, Commune, Auto)))                              \
  E(Table, TXiSurMatiere, FSurMatiere, (), Stockee(SurMatiere, 74),                                                    \
    Construit(TServiceSurMatiere, DQ_Parametre, (IServiceSurMatiere, Commune, Auto)))                                  \
  E(Table, TXiPays, FPays, (), Stockee(Pays, 21),                                                                      \
    Construit(TServicePays, DQ_Parametre, (IServicePays, Commune, Auto)))                                              \
  E(Table, TXiDepartement, FDepartement, (), Stockee(Departement, 20),                                                 \
    Construit(TServiceDepartement, DQ_Parametre, (IServiceDepartement, Commune, Auto)))                                \
  E(Table, TXiVille, FVille, (FDepartement), Stockee(Ville, 22),                                                       \
    Construit(TServiceVille, DQ_Parametre, (IServiceVille, Commune, Auto, SiAbsent),                                   \
              (IServiceVilleLocal, Locale, Local)))                                                                    \
  E(Table, TXiDossierMedical, FDossierMedical, (), Stockee(DossierMedical, 27),                                        \
    Construit(TServiceDossierMedical, DQ_Eleve_Identite, (IServiceDossierMedical, Commune, Auto)))                     \
  E(Table, TXiElementPilierDeCompetence, FElementPilierDeCompetence, (FPilierDeCompetence),                            \
    Stockee(ElementPilierDeCompetence, 29),                                                                            \
    Construit(TServiceElementPilierDeCompetence, DQ_Eleve_Scolarite,                                                   \
              (IServiceElementPilierDeCompetence, Commune, Auto)))                                                     \
  E(Table, TXiMEFStat4GEP, FMEFStat4GEP, (), Stockee(MEFStat4GEP, 48),                                                 \
    Construit(TServiceMEFStat4GEP, DQ_PreRentree, (IServiceMEFStat4GEP, Commune, Auto)))                               \
  E(Table, TXiMEFGEP, FMEFGEP, (FMEFStat4GEP), Stockee(MEFGEP, 49),                                                    \
    Construit(TServiceMEFGEP, DQ_PreRentree, (IServiceMEFGEP, Commune, Auto)))                                         \
  E(Table, TXiSalleGEP, FSalleGEP, (), Stockee(SalleGEP, 64),                                                          \
    Construit(TServiceSalleGEP, DQ_Salle, (IServiceSalleGEP, Commune, Auto)))                                          \
  E(Table, TXiModaliteGEP, FModaliteGEP, (), Stockee(ModaliteGEP, 50),                                                 \
    Construit(TServiceModaliteGEP, DQ_PreRentree, (IServiceModaliteGEP, Commune, Auto)))                               \
  E(Table, TXiInfoMedicale, FInfoMedicale, (), Stockee(InfoMedicale, 39),                                              \
    Construit(TServiceInfoMedicale, DQ_Eleve_Identite, (IServiceInfoMedicale, Commune, Auto)))                         \
  E(Table, TXiRelationDossierInfoMedical, FRelationDossierInfoMedical, (FDossierMedical, FInfoMedicale),               \
    Stockee(RelationDossierInfoMedical, 61),                                                                           \
    Construit(TServiceRelationDossierInfoMedical, DQ_Eleve_Identite,                                                   \
              (IServiceRelationDossierInfoMedical, Commune, Auto)))                                                    \
  E(Table, TXiActeurDossier, FActeurDossier, (), Stockee(ActeurDossier, 5),                                            \
    Construit(TServiceActeurDossier, DQ_Eleve_Identite, (IServiceActeurDossier, Commune, Auto)))                       \
  E(Table, TXiLieuDossier, FLieuDossier, (), Stockee(LieuDossier, 46),                                                 \
    Construit(TServiceLieuDossier, DQ_Eleve_Identite, (IServiceLieuDossier, Commune, Auto)))                           \
  E(Table, TXiObjetDossier, FObjetDossier, (), Stockee(ObjetDossier, 52),                                              \
    Construit(TServiceObjetDossier, DQ_Eleve_Identite, (IServiceObjetDossier, Commune, Auto)))                         \
  E(Table, TXiCivilite, FCivilite, (), Stockee(Civilite, 12),                                                          \
    Construit(TServiceCivilite, DQ_Parametre, (IServiceCivilite, Commune, Auto)))                                      \
  E(Table, TXiCoordonnees, FCoordonnees, (FDepartement, FPays, FVille), Stockee(Coordonnees, 23),                      \
    Construit(TServiceCoordonnees, DQ_SansDroit, (IServiceCoordonnees, Commune, Auto)))                                \
  E(Table, TXiProfession, FProfession, (), Stockee(Profession, 56),                                                    \
    Construit(TServiceProfession, DQ_Parametre, (IServiceProfession, Commune, Auto)))                                  \
  E(Table, TXiSite, FSite, (), Stockee(Site, 65),                                                                      \
    Construit(TServiceSite, DQ_Parametre_Site, (IServiceSite, Commune, Auto)))                                         \
  E(Table, TXiTrajetSite, FTrajetSite, (FSite), Stockee(TrajetSite, 75),                                               \
    Construit(TServiceTrajetSite, DQ_Parametre_Site, (IServiceTrajetSite, Commune, Auto)))                             \
  E(Table, TXiAuthentifiant, FAuthentifiant, (), Stockee(Authentifiant, 9),                                            \
    Construit(TServiceAuthentifiant, DQ_Login, (IServiceAuthentifiant, Commune, Auto)))                                \
  E(Table, TXiSalle, FSalle, (FSalleGEP, FSite), Stockee(Salle, 66),                                                   \
    Construit(TServiceSalle, DQ_Salle, (IServiceSalle, Commune, Auto)))                                                \
  E(Table, TXiRelationSalles, FRelationSalles, (FSalle), Stockee(RelationSalles, 67),                                  \
    Construit(TServiceRelationSalles, DQ_GroupeSalle, (IServiceRelationSalles, Commune, Auto)))                        \
  E(Table, TXiSituation, FSituation, (), Stockee(Situation, 62),                                                       \
    Construit(TServiceSituation, DQ_Parametre, (IServiceSituation, Commune, Auto)))                                    \
  E(Table, TXiRegimeSortie, FRegimeSortie, (), Stockee(RegimeSortie, 59),                                              \
    Construit(TServiceRegimeSortie, DQ_Eleve, (IServiceRegimeSortie, Commune, Auto)))                                  \
  E(Table, TXiMotifDeSortie, FMotifDeSortie, (), Stockee(MotifDeSortie, 51),                                           \
    Construit(TServiceMotifDeSortie, DQ_Eleve, (IServiceMotifDeSortie, Commune, Auto)))                                \
  E(Table, TXiRegimeEleve, FRegimeEleve, (), Stockee(RegimeEleve, 58),                                                 \
    Construit(TServiceRegimeEleve, DQ_Eleve, (IServiceRegimeEleve, Commune, Auto)))                                    \
  E(Table, TXiRelationProfessionSituation, FRelationProfessionSituation, (FProfession, FSituation),                    \
    Stockee(RelationProfessionSituation, 63),                                                                          \
    Construit(TServiceRelationProfessionSituation, DQ_Parametre,                                                       \
              (IServiceRelationProfessionSituation, Commune, Auto)))                                                   \
  E(Table, TXiContraintesClasse, FContraintesClasse, (FParametresGrille), Stockee(ContraintesClasse, 16), Aucun)       \
  E(Table, TXiContrat, FContrat, (), Stockee(Contrat, 18),                                                             \
    Construit(TServiceContrat, DQ_PreRentree, (IServiceContrat, Commune, Auto)))                                       \
  E(Table, TXiExamenScolaire, FExamenScolaire, (), Stockee(ExamenScolaire, 35),                                        \
    Construit(TServiceExamenScolaire, DQ_Eleve_Scolarite, (IServiceExamenScolaire, Commune, Auto)))                    \
  E(Table, TXiProvenance, FProvenance, (), Stockee(Provenance, 57),                                                    \
    Construit(TServiceProvenance, DQ_Eleve, (IServiceProvenance, Commune, Auto)))                                      \
  E(Table, TXiZone, FZone, (), Stockee(Zone, 31),                                                                      \
    Construit(TServiceZone, DQ_Parametre, (IServiceZone, Commune, Auto)))                                              \
  E(Table, TXiStatutEleve, FStatutEleve, (), Stockee(StatutEleve, 72),                                                 \
    Construit(TServiceStatutEleve, DQ_Parametre, (IServiceStatutEleve, Commune, Auto)))                                \
  E(Table, TXiGenreEtablissement, FGenreEtablissement, (), Stockee(GenreEtablissement, 30),                            \
    Construit(TServiceGenreEtablissement, DQ_Parametre_Identite, (IServiceGenreEtablissement, Commune, Auto)))         \
  E(Table, TXiEtablissement, FEtablissement, (FCoordonnees, FGenreEtablissement, FZone), Stockee(Etablissement, 32),   \
    Construit(TServiceEtablissement, DQ_Parametre_Identite, (IServiceEtablissement, Commune, Auto, SiAbsent),          \
              (IServiceEtablissementInterne, Locale, Local)))                                                          \
  E(Table, TXiEtablissementBase, FEtablissementBase, (FEtablissement), Stockee(EtablissementBase, 33),                 \
    Construit(TServiceEtablissementBase, DQ_Parametre_Site, (IServiceEtablissementBase, Commune, Auto)))               \
  E(Table, TXiDiscipline, FDiscipline, (FDisciplineGEP), Stockee(Discipline, 25),                                      \
    Construit(TServiceDiscipline, DQ_PreRentree, (IServiceDiscipline, Commune, Auto, SiAbsent),                        \
              (IServiceDisciplineInterne, Locale, Local)))                                                             \
  E(Table, TXiFonctionEntreprise, FFonctionEntreprise, (), Stockee(FonctionEntreprise, 36),                            \
    Construit(TServiceFonctionEntreprise, DQ_Parametre, (IServiceFonctionEntreprise, Commune, Auto)))                  \
  E(Table, TXiFonctionPersonnel, FFonctionPersonnel, (), Stockee(FonctionPersonnel, 37),                               \
    Construit(TServiceFonctionPersonnel, DQ_Personnel, (IServiceFonctionPersonnel, Commune, Auto)))                    \
  E(Table, TXiStructureClassePrev, FStructureClassePrev, (FDiscipline), NonStockee,                                    \
    Construit(TServiceStructureClassePrev, DQ_PreRentree, (IServiceStructureClassePrev, Commune, Auto)))               \
  E(Table, TXiNiveau, FNiveau, (), Stockee(Niveau, 13),                                                                \
    Construit(TServiceNiveau, DQ_PreRentree, (IServiceNiveau, Commune, Auto)))                                         \
  E(Table, TXiResponsable, FResponsable, (FAuthentifiant, FCivilite, FCoordonnees, FProfession, FSituation),           \
    Stockee(Responsable, 68), Construit(TServiceResponsable, DQ_Responsable, (IServiceResponsable, Commune, Auto)))    \
  E(Table, TXiResponsableGEP, FResponsableGEP, (FCivilite, FPays, FProfession, FSituation), NonStockee,                \
    Construit(TServiceResponsableGEP, SansDroits, (IServiceResponsableGEP, Locale, Local)))                            \
  E(Table, TXiClassePrev, FClassePrev, (FNiveau), Stockee(ClassePrev, 14),                                             \
    Construit(TServiceClassePrev, DQ_PreRentree, (IServiceClassePrev, Commune, Auto)))                                 \
  E(Table, TXiContraintesProfesseur, FContraintesProfesseur, (FParametresGrille), Stockee(ContraintesProfesseur, 17),  \
    Aucun)                                                                                                             \
  E(Table, TXiLettreTypeDRV, FLettreType, (FFichierExterne), NonStockee,                                               \
    Construit(TServiceLettreTypeDrv, DQ_CourrierType, (IServiceLettreTypeDrv, Commune, Auto),                          \
              (IServiceLettreTypeServeur, Commune, Auto)))                                                             \
  E(Table, TXiLettreEnvoyeeDRV, FLettreEnvoyee, (FFichierExterne, FLettreType), NonStockee,                            \
    Construit(TServiceLettreEnvoyeeDRV, DQ_CourrierEnvoye, (IServiceLettreEnvoyeeDRV, Commune, Auto),                  \
              (IServiceLettreEnvoyeeServeur, Commune, Auto)))                                                          \
  E(Table, TXiSMSTypeDRV, FSMSType, (), NonStockee,                                                                    \
    Construit(TServiceSMSTypeDrv, DQ_SMSType, (IServiceSMSTypeDRV, Commune, Auto)))                                    \
  E(Table, TXiSMSEnvoyeDRV, FSMSEnvoye, (FSMSType), NonStockee,                                                        \
    Construit(TServiceSMSEnvoyeDRV, DQ_SMSEnvoye, (IServiceSMSEnvoyeDRV, Commune, Auto)))                              \
  E(Table, TXiGroupeGEP, FGroupeGEP, (FContrat, FEtablissementBase), Stockee(GroupeGEP, 76),                           \
    Construit(TServiceGroupeGEP, DQ_PreRentree, (IServiceGroupeGEP, Commune, Auto)))                                   \
  E(Table, TXiProfesseurGEP, FProfesseurGEP, (FDisciplineGEP, FEtablissementBase), Stockee(ProfesseurGEP, 78),         \
    Construit(TServiceProfesseurGEP, DQ_ProfesseurGEP, (IServiceProfesseurGEP, Commune, Auto)))                        \
  E(Table, TXiProfesseurHistorique, FProfesseurHistorique, (FCivilite), Stockee(ProfesseurHistorique, 79),             \
    Construit(TServiceProfesseurHistorique, DQ_Professeurs_InfoProfessionnel,                                          \
              (IServiceProfesseurHistorique, Commune, Auto)))                                                          \
  E(Table, TXiClasseHistorique, FClasseHistorique, (), Stockee(ClasseHistorique, 80),                                  \
    Construit(TServiceClasseHistorique, DQ_Eleve, (IServiceClasseHistorique, Commune, Auto)))                          \
  E(Table, TXiInspecteurPedagogique, FInspecteurPedagogique, (FAuthentifiant, FCivilite, FCoordonnees),                \
    Stockee(InspecteurPedagogique, 85),                                                                                \
    Construit(TServiceInspecteurPedagogique, DQ_Professeurs_InfoProfessionnel,                                         \
              (IServiceInspecteurPedagogique, Commune, Auto, SiAbsent),                                                \
              (IServiceInspecteurPedagogiqueInterne, Locale, Local)))                                                  \
  E(Table, TXiCompetence, FCompetence, (FElementPilierDeCompetence), Stockee(Competence, 77),                          \
    Construit(TServiceCompetence, DQ_Eleve_Scolarite, (IServiceCompetence, Commune, Auto)))                            \
  E(Table, TXiEleveHistorique, FEleveHistorique, (), Stockee(EleveHistorique, 81),                                     \
    Construit(TServiceEleveHistorique, DQ_Eleve, (IServiceEleveHistorique, Commune, Auto)))                            \
  E(Table, TXiPalier, FPalier, (), Stockee(Palier, 82),                                                                \
    Construit(TServicePalier, DQ_Eleve_Scolarite, (IServicePalier, Commune, Auto)))                                    \
  E(Table, TXiRelationPalierPilierDeCompetence, FRelationPalierPilierDeCompetence, (FPalier, FPilierDeCompetence),     \
    Stockee(RelationPalierPilierDeCompetence, 83),                                                                     \
    Construit(TServiceRelationPalierPilierDeCompetence, DQ_Eleve_Scolarite,                                            \
              (IServiceRelationPalierPilierDeCompetence, Commune, Auto)))                                              \
  E(Table, TXiSousItem, FSousItem, (FCompetence, FPalier), Stockee(SousItem, 84),                                      \
    Construit(TServiceSousItem, DQ_Parametre, (IServiceSousItem, Commune, Auto)))                                      \
  E(Table, TXiMatiereGEP, FMatiereGEP, (FEtablissementBase), Stockee(MatiereGEP, 86),                                  \
    Construit(TServiceMatiereGEP, DQ_MatiereGEP, (IServiceMatiereGEP, Commune, Auto)))                                 \
  E(Table, TXiDivisionGEP, FDivisionGEP, (FContrat, FEtablissementBase, FProfesseurGEP), Stockee(DivisionGEP, 87),     \
    Construit(TServiceDivisionGEP, DQ_PreRentree, (IServiceDivisionGEP, Commune, Auto)))                               \
  E(Table, TXiGrade, FGrade, (), Stockee(Grade, 88),                                                                   \
    Construit(TServiceGrade, DQ_Professeurs_InfoProfessionnel, (IServiceGrade, Commune, Auto)))                        \
  E(Table, TXiStatut, FStatut, (), Stockee(Statut, 89),                                                                \
    Construit(TServiceStatut, DQ_Parametre, (IServiceStatut, Commune, Auto)))                                          \
  E(Table, TXiModaliteAffectation, FModaliteAffectation, (), Stockee(ModaliteAffectation, 90),                         \
    Construit(TServiceModaliteAffectation, DQ_Professeurs_InfoProfessionnel,                                           \
              (IServiceModaliteAffectation, Commune, Auto)))                                                           \
  E(Table, TXiMetaMatiere, FMetaMatiere, (), Stockee(MetaMatiere, 91),                                                 \
    Construit(TServiceMetaMatiere, DQ_Matiere, (IServiceMetaMatiere, Commune, Auto)))                                  \
  E(Table, TXiAutorisationProfesseur, FAutorisationProfesseur, (), Stockee(AutorisationProfesseur, 92),                \
    Construit(TServiceAutorisationProfesseur, DQ_AffectionProfilProfesseur,                                            \
              (IServiceAutorisationProfesseur, Commune, Auto)))                                                        \
  E(Table, TXiModaliteService, FModaliteService, (), Stockee(ModaliteService, 93),                                     \
    Construit(TServiceModaliteService, DQ_Professeurs_InfoProfessionnel, (IServiceModaliteService, Commune, Auto)))    \
  E(Table, TXiNatureSupport, FNatureSupport, (), Stockee(NatureSupport, 94),                                           \
    Construit(TServiceNatureSupport, DQ_Professeurs_InfoProfessionnel, (IServiceNatureSupport, Commune, Auto)))        \
  E(Table, TXiMatiere, FMatiere, (FParametresPrevisionnel, FDiscipline, FMetaMatiere), Stockee(Matiere, 95),           \
    Construit(TServiceMatiere, DQ_Matiere, (IServiceMatiere, Commune, Auto)))                                          \
  E(Table, TXiRelationMatiereMatiereGEP, FRelationMatiereMatiereGEP, (FMatiere, FMatiereGEP),                          \
    Stockee(RelationMatiereMatiereGEP, 96),                                                                            \
    Construit(TServiceRelationMatiereMatiereGEP, DQ_MatiereGEP, (IServiceRelationMatiereMatiereGEP, Commune, Auto)))   \
  E(Table, TXiLienParente, FLienParente, (), Stockee(LienParente, 97),                                                 \
    Construit(TServiceLienParente, DQ_Parametre, (IServiceLienParente, Commune, Auto)))                                \
  E(Table, TXiAutorisationPersonnel, FAutorisationPersonnel, (), Stockee(AutorisationPersonnel, 98),                   \
    Construit(TServiceAutorisationPersonnel, DQ_Personnel, (IServiceAutorisationPersonnel, Commune, Auto)))            \
  E(Table, TXiPersonnel, FPersonnel,                                                                                   \
    (FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees, FFonctionPersonnel), Stockee(Personnel, 99),     \
    Construit(TServicePersonnel, DQ_Personnel, (IServicePersonnel, Commune, Auto)))                                    \
  E(Table, TXiProfesseur, FProfesseur,                                                                                 \
    (FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur, FCoordonnees, FDiscipline,            \
     FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere, FModaliteAffectation, FModaliteService,  \
     FNatureSupport, FStatut, FParametresRessources),                                                                  \
    Stockee(Professeur, 100), Construit(TServiceProfesseur, DQ_Professeur, (IServiceProfesseur, Commune, Auto)))       \
  /* The data only older files hold. */                                                                                \
  E(Donnee, Stockee(TexteTbxAvant1200, 1))                                                                             \
  E(Donnee, Stockee(EnumerationTbxAvant11_0_0, 2))                                                                     \
  /* The queries, then the display queries. */                                                                         \
  E(Requete, TRequetesCoordonnees, FRequetesCoordonnees, (FCoordonnees, FVille, FPays, FDepartement))                  \
  E(Requete, TRequetesEtablissement, FRequetesEtablissement,                                                           \
    (FEtablissement, FCoordonnees, FVille, FPays, FDepartement, FRequetesCoordonnees))                                 \
  E(Requete, TRequetesAuthentifiant, FRequetesAuthentifiant,                                                           \
    (FAuthentifiant, FInspecteurPedagogique, FResponsable, FProfesseur, FPersonnel))                                   \
  E(Requete, TRequetesPersonne, FRequetesPersonne,                                                                     \
    (FProfesseur, FResponsable, FPersonnel, FInspecteurPedagogique, FRequetesCoordonnees))                             \
  E(Requete, TRequetesSconet, FRequetesSconet, (FResponsable))                                                         \
  E(Requete, TRequetesEtablissementBase, FRequetesEtablissementBase,                                                   \
    (FEtablissement, FEtablissementBase, FCoordonnees, FRequetesCoordonnees, FRequetesEtablissement))                  \
  E(RequeteVisu, TRequetesVisuAuthentifiants, FRequetesVisuAuthentifiants, (FRequetesAuthentifiant))                   \
  E(RequeteVisu, TRequetesVisuEtablissement, FRequetesVisuEtablissement, (FEtablissement, FRequetesEtablissement))     \
  E(RequeteVisu, TRequetesVisuEtablissementBase, FRequetesVisuEtablissementBase,                                       \
    (FEtablissementBase, FEtablissement, FRequetesEtablissement, FRequetesEtablissementBase,                           \
     FRequetesVisuEtablissement))                                                                                      \
  E(RequeteVisu, TRequetesVisuInspecteurPedagogique, FRequetesVisuInspecteurPedagogique,                               \
    (FCivilite, FInspecteurPedagogique))                                                                               \
  E(RequeteVisu, TRequetesVisuCivilite, FRequetesVisuCivilite, (FCivilite))                                            \
  E(RequeteVisu, TRequetesVisuCoordonnees, FRequetesVisuCoordonnees, (FCoordonnees, FVille, FDepartement, FPays))      \
  E(RequeteVisu, TRequetesVisuDepartement, FRequetesVisuDepartement, (FDepartement))                                   \
  E(RequeteVisu, TRequetesVisuProfession, FRequetesVisuProfession, (FProfession))                                      \
  E(RequeteVisu, TRequetesVisuSituation, FRequetesVisuSituation, (FSituation))                                         \
  E(RequeteVisu, TRequetesVisuLienParente, FRequetesVisuLienParente, (FLienParente))                                   \
  E(RequeteVisu, TRequetesVisuPays, FRequetesVisuPays, (FPays))                                                        \
  E(RequeteVisu, TRequetesVisuPersonne, FRequetesVisuPersonne, (FCivilite, FResponsable))                              \
  E(RequeteVisu, TRequetesVisuVille, FRequetesVisuVille, (FVille, FDepartement))

namespace nv::manifeste {
// What a stand-in's rights declare beside its row's subject, by its first interface, as a built
// service's class declares it: `Actions`, the methods whose name does not give their action; none by
// default.
template <class I>
struct TDroitsFactice {};

// The shared base's assembly and the order of its file.
NV_ASSEMBLAGE(TAssemblageDrv, TBaseXiDrv, TAssemblageVide, NV_MANIFESTE_DRV)
NV_ORDRE_FICHIER(Drv, TBaseXiDrv, NV_MANIFESTE_DRV)
// Its table rows as types (lignes.h).
NV_TABLES_MANIFESTE(TablesDrv, NV_MANIFESTE_DRV)

}  // namespace nv::manifeste
