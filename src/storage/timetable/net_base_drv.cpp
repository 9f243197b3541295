// The persistent shared school base: its parameter datum and the registration order of its tables.
#include "storage/timetable/net_base_drv.h"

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

#include "core/exceptions_serialisables.h"
#include "kernel/parametres_base.h"
#include "storage/timetable/parametres_base_zyv.h"

namespace nv {

namespace {

// The shared tables in the order of the file, each by its instantiator. The first two register something
// only for the marks product's old files.
std::vector<TNetBaseTables::TInstanciation> InstanciationsBaseDrv() {
  return {
      &TInstanciateurTexteTbxAvant1200::Instancier,
      &TInstanciateurEnumerationTbxAvant11_0_0::Instancier,
      &TInstanciateurFichierExterneDRV::Instancier,
      &TInstanciateurActeMedical::Instancier,
      &TInstanciateurActeurDossier::Instancier,
      &TInstanciateurAHE::Instancier,
      &TInstanciateurAlternance::Instancier,
      &TInstanciateurAlternanceGEP::Instancier,
      &TInstanciateurAuthentifiant::Instancier,
      &TInstanciateurAvisOrientation::Instancier,
      &TInstanciateurCalendrier::Instancier,
      &TInstanciateurCivilite::Instancier,
      &TInstanciateurNiveau::Instancier,
      &TInstanciateurClassePrev::Instancier,
      &TInstanciateurConstanteGEP::Instancier,
      &TInstanciateurContraintesClasse::Instancier,
      &TInstanciateurContraintesProfesseur::Instancier,
      &TInstanciateurContrat::Instancier,
      &TInstanciateurControleDemiPension::Instancier,
      &TInstanciateurDepartement::Instancier,
      &TInstanciateurPays::Instancier,
      &TInstanciateurVille::Instancier,
      &TInstanciateurCoordonnees::Instancier,
      &TInstanciateurDisciplineGEP::Instancier,
      &TInstanciateurDiscipline::Instancier,
      &TInstanciateurDomaineProfessionnel::Instancier,
      &TInstanciateurDossierMedical::Instancier,
      &TInstanciateurPilierDeCompetence::Instancier,
      &TInstanciateurElementPilierDeCompetence::Instancier,
      &TInstanciateurGenreEtablissement::Instancier,
      &TInstanciateurZone::Instancier,
      &TInstanciateurEtablissement::Instancier,
      &TInstanciateurEtablissementBase::Instancier,
      &TInstanciateurEtiquetteCours::Instancier,
      &TInstanciateurExamenScolaire::Instancier,
      &TInstanciateurFonctionEntreprise::Instancier,
      &TInstanciateurFonctionPersonnel::Instancier,
      &TInstanciateurFonctionProf::Instancier,
      &TInstanciateurInfoMedicale::Instancier,
      &TInstanciateurInternetAliment::Instancier,
      &TInstanciateurInternetEnumere::Instancier,
      &TInstanciateurInternetEvenement::Instancier,
      &TInstanciateurInternetListeReponse::Instancier,
      &TInstanciateurInternetRepas::Instancier,
      &TInstanciateurInternetRelationRepasAliment::Instancier,
      &TInstanciateurLieuDossier::Instancier,
      &TInstanciateurLV1::Instancier,
      &TInstanciateurMEFStat4GEP::Instancier,
      &TInstanciateurMEFGEP::Instancier,
      &TInstanciateurModaliteGEP::Instancier,
      &TInstanciateurMotifDeSortie::Instancier,
      &TInstanciateurObjetDossier::Instancier,
      &TInstanciateurOption::Instancier,
      &TInstanciateurOrientation::Instancier,
      &TInstanciateurPeriodeCalendrier::Instancier,
      &TInstanciateurProfession::Instancier,
      &TInstanciateurProvenance::Instancier,
      &TInstanciateurRegimeEleve::Instancier,
      &TInstanciateurRegimeSortie::Instancier,
      &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
      &TInstanciateurRelationDossierInfoMedical::Instancier,
      &TInstanciateurSituation::Instancier,
      &TInstanciateurRelationProfessionSituation::Instancier,
      &TInstanciateurSalleGEP::Instancier,
      &TInstanciateurSite::Instancier,
      &TInstanciateurSalle::Instancier,
      &TInstanciateurRelationSalles::Instancier,
      &TInstanciateurResponsable::Instancier,
      &TInstanciateurSequence::Instancier,
      &TInstanciateurSequenceGrille::Instancier,
      &TInstanciateurStatsPageInternet::Instancier,
      &TInstanciateurStatutEleve::Instancier,
      &TInstanciateurSujetDeStage::Instancier,
      &TInstanciateurSurMatiere::Instancier,
      &TInstanciateurTrajetSite::Instancier,
      &TInstanciateurGroupeGEP::Instancier,
      &TInstanciateurCompetence::Instancier,
      &TInstanciateurProfesseurGEP::Instancier,
      &TInstanciateurProfesseurHistorique::Instancier,
      &TInstanciateurClasseHistorique::Instancier,
      &TInstanciateurEleveHistorique::Instancier,
      &TInstanciateurPalier::Instancier,
      &TInstanciateurRelationPalierPilierDeCompetence::Instancier,
      &TInstanciateurSousItem::Instancier,
      &TInstanciateurInspecteurPedagogique::Instancier,
      &TInstanciateurMatiereGEP::Instancier,
      &TInstanciateurDivisionGEP::Instancier,
      &TInstanciateurGrade::Instancier,
      &TInstanciateurStatut::Instancier,
      &TInstanciateurModaliteAffectation::Instancier,
      &TInstanciateurMetaMatiere::Instancier,
      &TInstanciateurAutorisationProfesseur::Instancier,
      &TInstanciateurModaliteService::Instancier,
      &TInstanciateurNatureSupport::Instancier,
      &TInstanciateurMatiere::Instancier,
      &TInstanciateurRelationMatiereMatiereGEP::Instancier,
      &TInstanciateurLienParente::Instancier,
      &TInstanciateurAutorisationPersonnel::Instancier,
      &TInstanciateurPersonnel::Instancier,
      &TInstanciateurProfesseur::Instancier,
  };
}

}  // namespace

TNetBaseDrv::TNetBaseDrv(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                         IPersonnalisationNetBase* APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TNetControleBaseClass ANetControleBaseClass, TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseTables(AIBase, ABaseXi, AEtatsBase, &TBinaryFormatter::ClasseStatique(), InstanciationsBaseDrv(),
                     APersonnalisationNetBase, AGestionnaireEvenementsExterne, ANetControleBaseClass,
                     ASessionDeTravailClass) {}

TBaseXiDrv* TNetBaseDrv::BaseXiDrv() const { return ConversionDynamique<TBaseXiDrv>(BaseXi()); }

std::string TNetBaseDrv::GetSuffixe(const std::string&) const { return TNetBaseMonoFichier::GetSuffixe(); }

TNetXi* TNetBaseDrv::AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi,
                                  const std::string& ASuffixe) {
  return TNetBaseMonoFichier::AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe(ASuffixe));
}

void TNetBaseDrv::InstancierParametresTables() {
  TBaseXiDrv* baseXi = BaseXiDrv();
  if (!baseXi) throw EExceptionNet("La base partagée attend une base en mémoire des tables partagées");
  FNetDonneeParametresBaseDrv =
      ConversionDynamique<TNetDonneeParametresBaseDravon>(NetDonneeParNom(NomNetDonneeParametresBase));
  if (!FNetDonneeParametresBaseDrv)
    throw EExceptionNet(std::string("Donnée ") + NomNetDonneeParametresBase + " absente de la base partagée");
  FNetDonneeParametresBaseDrv->AjouterParametresDravon(this, baseXi);
  FNetStructureClassePrev = nullptr;
}

TNetControleBase* TNetControleBaseDrv::CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass) {
  return Creer<TNetControleBaseDrv>(ANetBase, AFormatterClass, SuffixeControleBaseParDefaut);
}

void TNetControleBaseDrv::LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  LireParametresBaseDrv(AFormatter, GetNetBase());
}

void TNetControleBaseDrv::EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EcrireParametresBaseDrv(AFormatter, GetNetBase());
}

TNetBaseCommune::~TNetBaseCommune() { Liberer(FDonnee); }

void TNetBaseCommune::InstancierNetDonneeParametresBase() {
  auto* donnee = Creer<TNetDonneeParametresBaseDravon>(this);
  DeclarerNetDonneeParametresBase(donnee);
  Liberer(FDonnee);
  FDonnee = donnee;
}

}  // namespace nv
