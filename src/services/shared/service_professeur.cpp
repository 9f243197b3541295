#include "services/shared/service_professeur.h"

#include "core/conversion_dynamique.h"
#include "core/erreur.h"
#include "model/params/requetes_authentifiant.h"
#include "model/shared/messages_cp.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceProfesseur)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// A step whose dependents are deleted by the array deletion of their service.
template <class I>
void SupprimerParTableau(TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ANumeros, uint32_t,
                         uint32_t) {
  ServiceDeListe<I>(AListe)->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

// Destroys an owned record of the deleted teacher when it is live.
void DetruireSiVivant(TXiClientServeur_* ATable, uint32_t ANumero) {
  if (ATable->Existe(ANumero)) ATable->DetruireCS_(ANumero);
}

}  // namespace

const TActionDeclaree TServiceProfesseur::Actions[8] = {
    {MethodeDe<IServiceProfesseur>("ReInitialiserContraintesTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("AjouterOuRetirerJoursDansJoursConcernesDemiPension"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau"),
     TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("AffecterContraintesInitiales"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("InitialiserMotDePasseVestrelTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("AffecterMotDePasseVestrelAleatoireTableau"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("AffecterAuthentifiantInitialDeGenre"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceProfesseur>("RemplirTableauSansPhoto"), TypeDroitDe::DE_Voir}};

const TSujetDeclare TServiceProfesseur::Sujets[141] = {
    {MethodeDe<IServiceProfesseur>("ModifierNom"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierPrenom"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAbreviationNom"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAbreviationNomTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierInfos"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierInfosTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierNumeroCoordonnees"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierCoordonnees"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAdresse1"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAdresse2"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAdresse3"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAdresse4"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierCodePostal"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierVille"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierVilleTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierPays"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierPaysTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierTelephoneFixe"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierTelephonePortable"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierIndicatif"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierEmail"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierEmailTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteSMS"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteSMSTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteEMail"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteEMailTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteCourrier"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierAccepteCourrierTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierDestinataireInfosGenerales"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierDestinataireInfosParent"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierCivilite"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierCiviliteTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierDiscipline"), TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierDisciplineTableau"), TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierTravailEnDemiJournee"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierTravailEnDemiJourneeTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierQuotiteAnnuelle"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierQuotiteAnnuelleTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierQuotiteService"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierQuotiteServiceTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierQuotiteServiceRendu"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresParJour"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresParJourTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresMatin"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresMatinTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresApresMidi"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresApresMidiTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresServices"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierMaxHeuresServicesTableau"),
     TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierMaxMatinsTravailles"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxMatinsTravaillesTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxApresMidisTravailles"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierMaxApresMidisTravaillesTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursLibresGarantis"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursLibresGarantisTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierDemiJoursLibresGarantis"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierDemiJoursLibresGarantisTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierStatut"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierStatutTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierRemplacantPotentiel"), TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierRemplacantPotentielTableau"),
     TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierNombreHeuresP1"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateNaissance"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierLieuNaissance"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierLieuNaissanceTableau"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierDiplome"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDiplomeTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierEtablissementVS"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierEtablissementVSTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierCommentaire"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateEntreeEchelon"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateEntreeEchelonTableau"),
     TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierNoteInspection"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierInspecteur"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierNumeroInsee"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierNUMEN"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierMatierePref"), TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierMatierePrefTableau"), TypeDroitQuoi::DQ_Professeurs_Caracteristique},
    {MethodeDe<IServiceProfesseur>("ModifierJoursEcourtesMatin"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursEcourtesMatinTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierHeuresEcourteesMatin"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierHeuresEcourteesMatinTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursEcourtesApresMidi"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursEcourtesApresMidiTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierHeuresEcourteesApresMidi"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierHeuresEcourteesApresMidiTableau"),
     TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ReInitialiserContraintesTableau"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursConcernesDemiPension"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierJoursConcernesDemiPensionTableau"),
     TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("AjouterOuRetirerJoursDansJoursConcernesDemiPension"),
     TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau"),
     TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("AffecterContraintesInitiales"), TypeDroitQuoi::DQ_Professeurs_Contrainte},
    {MethodeDe<IServiceProfesseur>("ModifierAutorisation"), TypeDroitQuoi::DQ_AffectionProfilProfesseur},
    {MethodeDe<IServiceProfesseur>("ModifierAutorisationTableau"), TypeDroitQuoi::DQ_AffectionProfilProfesseur},
    {MethodeDe<IServiceProfesseur>("ModifierNumeroGeneration"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierLoginInternet"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierLoginInternetSelonMode"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierLoginInternetSelonModeTableau"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierMotDePasseInternet"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierMotDePasseInternetTableau"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierAleatoirementMotDePasseInternet"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierAleatoirementMotDePasseInternetTableau"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierAuthentifiant"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierMotDePasseVestrel"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("InitialiserMotDePasseVestrelTableau"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierMotDePasseVestrelTableau"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("AffecterMotDePasseVestrelAleatoireTableau"), TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierLoginENT"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierLoginENTSelonMode"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierLoginENTSelonModeTableau"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierLoginCAS"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("AffecterAuthentifiantInitialDeGenre"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierNomJeuneFille"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierGrade"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierGradeTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierEchelonGrade"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierEchelonGradeTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierModaliteAffectation"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierModaliteAffectationTableau"),
     TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierModaliteService"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierModaliteServiceTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierFonctionProf"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierFonctionProfTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierNatureSupport"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierNatureSupportTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDisciplineRecrut"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDisciplineRecrutTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierSupport"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierSupportTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateGrade"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateGradeTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateAffectation"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateAffectationTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateInspection"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateInspectionTableau"), TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("RemplirTableauSansPhoto"), TypeDroitQuoi::DQ_Professeurs_Identite},
    {MethodeDe<IServiceProfesseur>("ModifierParametresInternet"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierAutorisationConsultationCDT"),
     TypeDroitQuoi::DQ_Professeurs_InfoProfessionnel},
    {MethodeDe<IServiceProfesseur>("ModifierDateDerniereModificationMotDePasseInternetProfesseur"),
     TypeDroitQuoi::DQ_MDP},
    {MethodeDe<IServiceProfesseur>("ModifierDateDerniereConnexionInternet"), TypeDroitQuoi::DQ_Login},
    {MethodeDe<IServiceProfesseur>("ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur"),
     TypeDroitQuoi::DQ_Login}};
// The product's steps read the product's base (Produit); steps 20 and 21 read the shared base's messages.
const TCascadeProfesseur TServiceProfesseur::Cascades[29] = {
    {"1: the teacher's absences are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FAbsenceRessource->NumerosArticlesDeRessourceNumeroEtGenre(n, TypeGenreRessource::Professeur);
     },
     SupprimerParTableau<IServiceAbsenceRessource>},
    {"2: the classes it is second main teacher of take the reserved empty teacher",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FClasse->NumerosArticlesDeProfPrincipal2Numero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& classes, uint32_t, uint32_t vide) {
       ServiceDeListe<IServiceClasse>(l)->ModifierProfPrincipal2Tableau(classes, vide, OOT_AnnulerSiErreur);
     }},
    {"3: the classes it is main teacher of take the reserved empty teacher",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FClasse->NumerosArticlesDeProfPrincipalNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& classes, uint32_t, uint32_t vide) {
       ServiceDeListe<IServiceClasse>(l)->ModifierProfPrincipalTableau(classes, vide, OOT_AnnulerSiErreur);
     }},
    {"4: the teacher's availabilities are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FDisponibilite->NumerosArticlesDArticleNumeroEtGenre(n, TypeGenreArticleDispo::GA_Professeur);
     },
     SupprimerParTableau<IServiceDisponibilite>},
    {"5: its unavailabilities as a council participant, every session, are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FIndisponibiliteParticipantConseil->NumerosArticlesDeParticipantNumeroEtGenrePourSession(
           n, TypeGenreParticipantConseil::pcProfesseur, 0);
     },
     SupprimerParTableau<IServiceIndisponibiliteParticipantConseil>},
    {"6: the forecast services that wished for it lose it",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationProfesseurPrevisionnel->NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(n,
                                                                                                               true);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& services, uint32_t, uint32_t) {
       ServiceDeListe<IServiceProfesseurPrevisionnel>(l)->ModifierProfSouhaiteTableau(services, 0, OOT_AnnulerSiErreur);
     }},
    {"7: the forecast services it was proposed for lose it",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationProfesseurPrevisionnel->NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(n,
                                                                                                              true);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& services, uint32_t, uint32_t) {
       ServiceDeListe<IServiceProfesseurPrevisionnel>(l)->ModifierProfProposeTableau(services, 0, OOT_AnnulerSiErreur);
     }},
    {"8: the teacher leaves every course",
     [](TBaseXiDrv&, uint32_t) { return TCardinalDynArray(); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray&, uint32_t n, uint32_t) {
       ServiceDeListe<IServiceCours>(l)->SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource::Professeur, n);
     }},
    {"9: the course-resource relations it owns lose their owner",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationCoursRessource->NumerosDArticlesDeProfesseurProprietaireNumero(n);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& relations, uint32_t, uint32_t) {
       ServiceDeListe<IServiceRessourceCoursDirect>(l)->ModifierProfesseurProprietaireTableauRelationCoursRessource(relations,
                                                                                                            0, OOT_AnnulerSiErreur);
     }},
    {"10: its family relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationFamille->NumerosArticlesDElementNumeroEtGenre(n, TypeGenreFamille::FamProfesseur);
     },
     SupprimerParTableau<IServiceRelationFamille>},
    {"11: its relations to the AHE are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfAHE->NumerosArticlesDeProfesseurNumero(n); },
     SupprimerParTableau<IServiceRelationProfAHE>},
    {"12: its relations to the levels are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfNiveau->NumerosArticlesDeProfNumero(n); },
     SupprimerParTableau<IServiceRelationProfNiveau>},
    {"13: its relations to the subjects are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfMatiere->NumerosArticlesDeProfNumero(n); },
     SupprimerParTableau<IServiceRelationProfMatiere>},
    {"14: its incompatibilities with other teachers are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationProfsIncompatibles->NumerosArticlesDeProfNumero(n); },
     SupprimerParTableau<IServiceRelationProfsIncompatibles>},
    {"15: its replacements by subject are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationRemplacantMatiere->NumerosArticlesDeRemplacantNumero(n);
     },
     SupprimerParTableau<IServiceRelationRemplacantMatiere>},
    {"16: its meeting availabilities are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FDisponibiliteRencontre->NumerosArticlesDElementNumeroEtGenre(n,
                                                                                       TypeGenreRencontre::GR_Professeur);
     },
     SupprimerParTableau<IServiceDisponibiliteRencontre>},
    {"17: its meetings are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRencontre->NumerosArticlesDeProfesseurNumero(n); },
     SupprimerParTableau<IServiceRencontre>},
    {"18: its meeting-session rooms are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationSessionRencontreProfSalle->NumerosArticlesDeProfesseurNumero(n);
     },
     SupprimerParTableau<IServiceRelationSessionRencontreProfSalle>},
    {"19: its violations are deleted, one call each",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FViolation->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(n, TypeGenreRessource::Professeur);
     },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& violations, uint32_t, uint32_t) {
       IPtr<IServiceViolation> service = ServiceDeListe<IServiceViolation>(l);
       for (uint32_t violation : violations) service->SupprimerViolation(violation);
     }},
    {"20: the letters sent to it are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return EnTableau(
           b.FLettreEnvoyee->NumerosArticlesDestinataireNumeroEtGenre(n, TypeGenreIndividuMessage::GIM_Professeur));
     },
     SupprimerParTableau<IServiceLettreEnvoyeeDRV>},
    {"21: the text messages sent to it are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return EnTableau(
           b.FSMSEnvoye->NumerosArticlesDestinataireNumeroEtGenre(n, TypeGenreIndividuMessage::GIM_Professeur));
     },
     SupprimerParTableau<IServiceSMSEnvoyeDRV>},
    {"22: its relations to the national teachers are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(n);
     },
     SupprimerParTableau<IServiceRelationProfesseurProfesseurGEP>},
    {"23: its relations to the subject poles are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FRelationProfPoleDisciplinaire->NumerosArticlesDeProfNumero(n);
     },
     SupprimerParTableau<IServiceRelationProfPoleDisciplinaire>},
    {"24: the poles it coordinates take the reserved empty teacher",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FPoleDisciplinaire->NumerosArticlesDeCoordinateurNumero(n); },
     [](TListeProxiesServicesInvocables* l, const TCardinalDynArray& poles, uint32_t, uint32_t vide) {
       ServiceDeListe<IServicePoleDisciplinaire>(l)->ModifierCoordinateurTableau(poles, vide, OOT_AnnulerSiErreur);
     }},
    {"25: its resource modifications are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FModificationRessource->NumerosArticlesDeRessourceNumeroEtGenre(
           n, TypeGenreRessourceEx::greProfesseur);
     },
     SupprimerParTableau<IServiceModificationRessource>},
    {"26: its publications are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FPublication->NumerosArticlesDeRessourceNumeroEtGenre(n, TypeGenreRessourceEx::greProfesseur);
     },
     SupprimerParTableau<IServicePublication>},
    {"27: its room-group priorities are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FPrioriteRessourceGroupeDeSalles->NumerosArticlesDeRessourceNumeroEtGenre(
           n, TypeGenreRessource::Professeur);
     },
     SupprimerParTableau<IServicePrioriteRessourceGroupeDeSalles>},
    {"28: its optimisation preferences are deleted",
     [](TBaseXiDrv& b, uint32_t n) {
       return Produit(b).FPrefsOptim->NumerosArticlesDeRessourceNumeroEtGenre(n, TypeGenreRessource::Professeur);
     },
     SupprimerParTableau<IServicePrefsOptim>},
    {"29: its absence relations are deleted",
     [](TBaseXiDrv& b, uint32_t n) { return Produit(b).FRelationAbsenceProf->NumerosArticlesDeProfNumero(n); },
     SupprimerParTableau<IServiceRelationAbsenceProf>}};

// --- steps shared with the other parts of the service ----------------------------------------------------

void TServiceProfesseur::SupprimerProfesseurHistoriqueHomonyme(const std::string& ANom, const std::string& APrenom) {
  const uint32_t historique = FBaseXiDRV->FProfesseurHistorique->TrouverNumeroDeNomEtPrenom(ANom, APrenom, true);
  if (historique != 0) ServiceDeListe<IServiceProfesseurHistorique>(ListeProxies())->Supprimer(historique);
}

void TServiceProfesseur::CreerAuthentifiantInitialDeGenre(TypeProfesseur& AProfesseur, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant login{};
  FBaseXiDRV->FAuthentifiant->InitialiserArticle(login);
  login.GenreAuthentifiant = AGenre;
  login.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
  login.Login =
      FBaseXiDRV->FRequetesAuthentifiant->LoginInitialDeGenreProfesseur(AProfesseur.Nom, AProfesseur.Prenom, AGenre, 0);
  login.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(AGenre);
  uint32_t numero = 0;
  ServiceDeListe<IServiceAuthentifiant>(ListeProxies())->Creer(login, numero);
  switch (AGenre) {
    case TypeGenreAuthentifiant::GAut_Dravon: AProfesseur.NumeroAuthentifiant = numero; break;
    case TypeGenreAuthentifiant::GAut_ENT: AProfesseur.NumeroAuthentifiantENT = numero; break;
    case TypeGenreAuthentifiant::GAut_CAS: AProfesseur.NumeroAuthentifiantCAS = numero; break;
    case TypeGenreAuthentifiant::GAut_Vestrel: AProfesseur.NumeroAuthentifiantVestrel = numero; break;
  }
}

void TServiceProfesseur::CompleterAuthentifiantsInitiaux(TypeProfesseur& AProfesseur) {
  TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
  if (!logins->Existe(AProfesseur.NumeroAuthentifiant))
    CreerAuthentifiantInitialDeGenre(AProfesseur, TypeGenreAuthentifiant::GAut_Dravon);
  if (!logins->Existe(AProfesseur.NumeroAuthentifiantENT))
    CreerAuthentifiantInitialDeGenre(AProfesseur, TypeGenreAuthentifiant::GAut_ENT);
  if (!logins->Existe(AProfesseur.NumeroAuthentifiantVestrel))
    CreerAuthentifiantInitialDeGenre(AProfesseur, TypeGenreAuthentifiant::GAut_Vestrel);
}

// --- creation, deletion and whole-record changes -----------------------------------------------------

// No namesake removed, no availability copied, no default level relation: the record arrives whole.
void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const std::string& ANom, const std::string& APrenom, const std::string& AAbreviationNom, const std::string& AInfos,
    uint32_t ANombreDoccurences, uint32_t ANumeroCivilite, uint32_t ANumeroDiscipline,
    const std::string& ANumeroIndividu, uint32_t ANumeroStatut, TypeDuree AQuotiteAnnuelle, TypeDuree AQuotiteService,
    TypeDuree AQuotiteServiceRendu, TypeDuree AMaxHeuresServices, TypeDuree AOccupationPonderee, TypeDuree AAHE,
    TypeDuree ADecharge, TypeDuree ADureeRestante, bool AEstExtrait, bool ARemplacantPotentiel,
    uint32_t ANombreHeuresP1, uint32_t ADemiJourneesAbsence, TDateTime ADateNaissance,
    const std::string& ALieuNaissance, const std::string& ADiplome, uint32_t ANumeroEtablissementVS,
    const std::string& ACommentaire, const std::string& ANumeroInsee, TDateTime ADateEntreeEchelon,
    double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref, uint32_t ANumeroAutorisation,
    uint32_t ANumeroCoordonnees, const std::string& ANomJeuneFille, uint32_t ANumeroGrade, uint32_t AEchelonGrad,
    uint32_t ANumeroModaliteAffectation, uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf,
    uint32_t ANumeroNatureSupport, uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade,
    TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration, const std::string& ANUMEN,
    const std::string& AParametresInternet, bool AConsultationCDTAutorisee, const std::string& ACodeProfesseur,
    TDateTime ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompte& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
    bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
  TXiContraintesProfesseur* contraintes = FBaseXiDRV->FContraintesProfesseur;
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  TypeContraintesProfesseur contrainte{};
  contraintes->InitialiserArticle(contrainte);
  TypeProfesseur professeur{};
  table->InitialiserArticle(professeur);
  ProfesseurDesArguments(
      professeur, ANom, APrenom, AAbreviationNom, AInfos, ANombreDoccurences, ANumeroCivilite, ANumeroDiscipline,
      ANumeroIndividu, ANumeroStatut, AQuotiteAnnuelle, AQuotiteService, AQuotiteServiceRendu, AMaxHeuresServices,
      AOccupationPonderee, AAHE, ADecharge, ADureeRestante, AEstExtrait, ARemplacantPotentiel, ANombreHeuresP1,
      ADemiJourneesAbsence, ADateNaissance, ALieuNaissance, ADiplome, ANumeroEtablissementVS, ACommentaire,
      ANumeroInsee, ADateEntreeEchelon, ANoteInspection, ANumeroInspecteur, ANumeroMatierePref, ANumeroAutorisation,
      ANumeroCoordonnees, ANomJeuneFille, ANumeroGrade, AEchelonGrad, ANumeroModaliteAffectation,
      ANumeroModaliteService, ANumeroFonctionProf, ANumeroNatureSupport, ANumeroDisciplineRecrut, ASupport, ADateGrade,
      ADateAffectation, ADateInspection, ANumeroGeneration, ANUMEN, AParametresInternet, AConsultationCDTAutorisee,
      ACodeProfesseur, ADateDerniereTentativeAuthentification, ATentativeConnexionCompteAvecEchec,
      ADestinataireInfosGenerales, ADestinataireInfosParent);
  uint32_t cree = 0;
  EnTransaction(CreerTransaction(false), [&] {
    professeur.NumeroContraintes = contraintes->CreerCS(contrainte);
    if (professeur.NumeroContraintes == 0) DeclencherCreationImpossible(contraintes);
    CompleterAuthentifiantsInitiaux(professeur);
    cree = table->CreerCS(professeur);
    if (cree == 0) DeclencherCreationImpossible(table);
  });
  ANumeroCree = cree;
}

void TServiceProfesseur::Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) {
  TXiContraintesProfesseur* contraintes = FBaseXiDRV->FContraintesProfesseur;
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  uint32_t cree = 0;
  EnTransaction(CreerTransaction(false), [&] {
    const uint32_t historique = FBaseXiDRV->FProfesseurHistorique->TrouverNumeroDeNomEtPrenom(ANom, APrenom, true);
    TypeContraintesProfesseur contrainte{};
    contraintes->InitialiserArticle(contrainte);
    TypeProfesseur professeur{};
    table->InitialiserArticle(professeur);
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroContraintes = contraintes->CreerCS(contrainte);
    if (professeur.NumeroContraintes == 0) DeclencherCreationImpossible(contraintes);
    CompleterAuthentifiantsInitiaux(professeur);
    table->ExceptionSurReferencesInvalides_(&professeur);
    cree = table->CreerCS(professeur);
    if (cree == 0) DeclencherCreationImpossible(table);
    TListeProxiesServicesInvocables* liste = ListeProxies();
    ServiceDeListe<IServiceDisponibilite>(liste)->CopierArticle(TypeGenreArticleDispo::GA_Professeur,
                                                                table->FNumeroArticleVide, cree,
                                                                TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ServiceDeListe<IServiceRelationProfNiveau>(liste)->CreerDefautDuProfesseur(cree);
    if (historique != 0) ServiceDeListe<IServiceProfesseurHistorique>(liste)->Supprimer(historique);
  });
  ANumeroCree = cree;
}

// The default teachers are refused before the transaction; the owned records go after the cascade, which
// may still need them.
void TServiceProfesseur::Supprimer(uint32_t ANumeroProfesseur) {
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  VerifierSupprimable(table, ANumeroProfesseur);
  EnTransaction(CreerTransaction(false), [&] {
    const TypeProfesseur professeur = table->Get(ANumeroProfesseur);
    const uint32_t vide = table->FNumeroArticleVide;
    TListeProxiesServicesInvocables* liste = ListeProxies();
    for (const TCascadeProfesseur& etape : Cascades)
      etape.Appliquer(liste, etape.Dependants(*FBaseXiDRV, ANumeroProfesseur), ANumeroProfesseur, vide);
    table->DetruireCS(ANumeroProfesseur);
    DetruireSiVivant(FBaseXiDRV->FContraintesProfesseur, professeur.NumeroContraintes);
    DetruireSiVivant(FBaseXiDRV->FCoordonnees, professeur.NumeroCoordonnees);
    TXiAuthentifiant* logins = FBaseXiDRV->FAuthentifiant;
    DetruireSiVivant(logins, professeur.NumeroAuthentifiant);
    DetruireSiVivant(logins, professeur.NumeroAuthentifiantCAS);
    DetruireSiVivant(logins, professeur.NumeroAuthentifiantENT);
    DetruireSiVivant(logins, professeur.NumeroAuthentifiantVestrel);
  });
}

// Every live teacher, the two default ones included: they fail as default records.
IPtr<IResultat> TServiceProfesseur::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(EnTableau(FBaseXiDRV->FProfesseur->NumerosArticles()), AOption);
}

// The client's ident is ignored: the stored one is kept.
void TServiceProfesseur::ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                           bool ATenterDeRestaurer) {
  TXiProfesseur* table = FBaseXiDRV->FProfesseur;
  EnTransaction(CreerTransaction(false), [&] {
    VerifierModifiable(table, ANumeroProfesseur);
    table->ExceptionSurReferencesInvalides_(&AProfesseur);
    if (ATenterDeRestaurer) SupprimerProfesseurHistoriqueHomonyme(AProfesseur.Nom, AProfesseur.Prenom);
    AProfesseur.Ident = table->Get(ANumeroProfesseur).Ident;
    table->ModifierCS(ANumeroProfesseur, AProfesseur);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(uint32_t ANumeroProfesseur,
                                                                         TypeProfesseur& AProfesseur,
                                                                         TypeCoordonnees& ACoordonnees,
                                                                         TypeAuthentifiant& AAuthentifiant,
                                                                         bool AActualiserDateAuthentifiant) {
  VerifierModifiable(FBaseXiDRV->FProfesseur, ANumeroProfesseur);
  EnTransaction(CreerTransaction(false), [&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                                            TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDateAuthentifiant) {
  VerifierModifiable(FBaseXiDRV->FProfesseur, ANumeroProfesseur);
  EnTransaction(CreerTransaction(false), [&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

}  // namespace nv
