// The conformance checks of the shared tables of the calendars, alternations, sequences, constraints,
// course labels, national nomenclatures and subjects, subjects and levels, orientation and contracts,
// staff, teachers' side tables and guardians, external files, letters and SMS, the web portal,
// competences, medical records, case files, regimes and exams, teachers and their career lists, kinship
// links, pupils' history and statuses, national divisions and forecast class structures, which have no
// stored layout yet: each declaration, and its indexes in step through changes and base rollbacks, on
// records made from the keys and references of model/shared/support/cles_references.h.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/support/conformite_tables.h"

namespace nv::test {
namespace {

template <class TTable>
void VerifierConformite(TTable* TBaseXiDrv::*AChamp) {
  VerifierConformiteDeTable(AChamp);
}

TEST(ConformiteDrv, Calendrier) { VerifierConformite(&TBaseXiDrv::FCalendrier); }
TEST(ConformiteDrv, PeriodeCalendrier) { VerifierConformite(&TBaseXiDrv::FPeriodeCalendrier); }
TEST(ConformiteDrv, Alternance) { VerifierConformite(&TBaseXiDrv::FAlternance); }
TEST(ConformiteDrv, AlternanceGEP) { VerifierConformite(&TBaseXiDrv::FAlternanceGEP); }
TEST(ConformiteDrv, RelationAlternancePeriodeCalendrierCalendrier) {
  VerifierConformite(&TBaseXiDrv::FRelationAlternancePeriodeCalendrierCalendrier);
}
TEST(ConformiteDrv, Sequence) { VerifierConformite(&TBaseXiDrv::FSequence); }
TEST(ConformiteDrv, SequenceGrille) { VerifierConformite(&TBaseXiDrv::FSequenceGrille); }
TEST(ConformiteDrv, ContraintesClasse) { VerifierConformite(&TBaseXiDrv::FContraintesClasse); }
TEST(ConformiteDrv, ContraintesProfesseur) { VerifierConformite(&TBaseXiDrv::FContraintesProfesseur); }
TEST(ConformiteDrv, ControleDemiPension) { VerifierConformite(&TBaseXiDrv::FControleDemiPension); }
TEST(ConformiteDrv, EtiquetteCours) { VerifierConformite(&TBaseXiDrv::FEtiquetteCours); }
TEST(ConformiteDrv, ConstanteGEP) { VerifierConformite(&TBaseXiDrv::FConstanteGEP); }
TEST(ConformiteDrv, DisciplineGEP) { VerifierConformite(&TBaseXiDrv::FDisciplineGEP); }
TEST(ConformiteDrv, MEFStat4GEP) { VerifierConformite(&TBaseXiDrv::FMEFStat4GEP); }
TEST(ConformiteDrv, MEFGEP) { VerifierConformite(&TBaseXiDrv::FMEFGEP); }
TEST(ConformiteDrv, ModaliteGEP) { VerifierConformite(&TBaseXiDrv::FModaliteGEP); }
TEST(ConformiteDrv, GroupeGEP) { VerifierConformite(&TBaseXiDrv::FGroupeGEP); }
TEST(ConformiteDrv, AHE) { VerifierConformite(&TBaseXiDrv::FAHE); }
TEST(ConformiteDrv, Discipline) { VerifierConformite(&TBaseXiDrv::FDiscipline); }
TEST(ConformiteDrv, SurMatiere) { VerifierConformite(&TBaseXiDrv::FSurMatiere); }
TEST(ConformiteDrv, Option) { VerifierConformite(&TBaseXiDrv::FOption); }
TEST(ConformiteDrv, LV1) { VerifierConformite(&TBaseXiDrv::FLV1); }
TEST(ConformiteDrv, Niveau) { VerifierConformite(&TBaseXiDrv::FNiveau); }
TEST(ConformiteDrv, ClassePrev) { VerifierConformite(&TBaseXiDrv::FClassePrev); }
TEST(ConformiteDrv, AvisOrientation) { VerifierConformite(&TBaseXiDrv::FAvisOrientation); }
TEST(ConformiteDrv, Orientation) { VerifierConformite(&TBaseXiDrv::FOrientation); }
TEST(ConformiteDrv, DomaineProfessionnel) { VerifierConformite(&TBaseXiDrv::FDomaineProfessionnel); }
TEST(ConformiteDrv, SujetDeStage) { VerifierConformite(&TBaseXiDrv::FSujetDeStage); }
TEST(ConformiteDrv, FonctionEntreprise) { VerifierConformite(&TBaseXiDrv::FFonctionEntreprise); }
TEST(ConformiteDrv, Contrat) { VerifierConformite(&TBaseXiDrv::FContrat); }
TEST(ConformiteDrv, MatiereGEP) { VerifierConformite(&TBaseXiDrv::FMatiereGEP); }
TEST(ConformiteDrv, RelationMatiereMatiereGEP) { VerifierConformite(&TBaseXiDrv::FRelationMatiereMatiereGEP); }
TEST(ConformiteDrv, FonctionPersonnel) { VerifierConformite(&TBaseXiDrv::FFonctionPersonnel); }
TEST(ConformiteDrv, AutorisationPersonnel) { VerifierConformite(&TBaseXiDrv::FAutorisationPersonnel); }
TEST(ConformiteDrv, Personnel) { VerifierConformite(&TBaseXiDrv::FPersonnel); }
TEST(ConformiteDrv, FonctionProf) { VerifierConformite(&TBaseXiDrv::FFonctionProf); }
TEST(ConformiteDrv, AutorisationProfesseur) { VerifierConformite(&TBaseXiDrv::FAutorisationProfesseur); }
TEST(ConformiteDrv, InspecteurPedagogique) { VerifierConformite(&TBaseXiDrv::FInspecteurPedagogique); }
TEST(ConformiteDrv, ProfesseurGEP) { VerifierConformite(&TBaseXiDrv::FProfesseurGEP); }
TEST(ConformiteDrv, ProfesseurHistorique) { VerifierConformite(&TBaseXiDrv::FProfesseurHistorique); }
TEST(ConformiteDrv, Responsable) { VerifierConformite(&TBaseXiDrv::FResponsable); }
TEST(ConformiteDrv, ResponsableGEP) { VerifierConformite(&TBaseXiDrv::FResponsableGEP); }
// External files, letters and SMS; web portal; competences; medical records; case files; regimes and exams.
TEST(ConformiteDrv, FichierExterne) { VerifierConformite(&TBaseXiDrv::FFichierExterne); }
TEST(ConformiteDrv, LettreType) { VerifierConformite(&TBaseXiDrv::FLettreType); }
TEST(ConformiteDrv, LettreEnvoyee) { VerifierConformite(&TBaseXiDrv::FLettreEnvoyee); }
TEST(ConformiteDrv, SMSType) { VerifierConformite(&TBaseXiDrv::FSMSType); }
TEST(ConformiteDrv, SMSEnvoye) { VerifierConformite(&TBaseXiDrv::FSMSEnvoye); }
TEST(ConformiteDrv, InternetAliment) { VerifierConformite(&TBaseXiDrv::FInternetAliment); }
TEST(ConformiteDrv, InternetRepas) { VerifierConformite(&TBaseXiDrv::FInternetRepas); }
TEST(ConformiteDrv, InternetRelationRepasAliment) { VerifierConformite(&TBaseXiDrv::FInternetRelationRepasAliment); }
TEST(ConformiteDrv, InternetEvenement) { VerifierConformite(&TBaseXiDrv::FInternetEvenement); }
TEST(ConformiteDrv, InternetEnumere) { VerifierConformite(&TBaseXiDrv::FInternetEnumere); }
TEST(ConformiteDrv, InternetListeReponse) { VerifierConformite(&TBaseXiDrv::FInternetListeReponse); }
TEST(ConformiteDrv, StatsPageInternet) { VerifierConformite(&TBaseXiDrv::FStatsPageInternet); }
TEST(ConformiteDrv, PilierDeCompetence) { VerifierConformite(&TBaseXiDrv::FPilierDeCompetence); }
TEST(ConformiteDrv, ElementPilierDeCompetence) { VerifierConformite(&TBaseXiDrv::FElementPilierDeCompetence); }
TEST(ConformiteDrv, Competence) { VerifierConformite(&TBaseXiDrv::FCompetence); }
TEST(ConformiteDrv, ActeMedical) { VerifierConformite(&TBaseXiDrv::FActeMedical); }
TEST(ConformiteDrv, DossierMedical) { VerifierConformite(&TBaseXiDrv::FDossierMedical); }
TEST(ConformiteDrv, InfoMedicale) { VerifierConformite(&TBaseXiDrv::FInfoMedicale); }
TEST(ConformiteDrv, RelationDossierInfoMedical) { VerifierConformite(&TBaseXiDrv::FRelationDossierInfoMedical); }
TEST(ConformiteDrv, ActeurDossier) { VerifierConformite(&TBaseXiDrv::FActeurDossier); }
TEST(ConformiteDrv, LieuDossier) { VerifierConformite(&TBaseXiDrv::FLieuDossier); }
TEST(ConformiteDrv, ObjetDossier) { VerifierConformite(&TBaseXiDrv::FObjetDossier); }
TEST(ConformiteDrv, RegimeEleve) { VerifierConformite(&TBaseXiDrv::FRegimeEleve); }
TEST(ConformiteDrv, RegimeSortie) { VerifierConformite(&TBaseXiDrv::FRegimeSortie); }
TEST(ConformiteDrv, MotifDeSortie) { VerifierConformite(&TBaseXiDrv::FMotifDeSortie); }
TEST(ConformiteDrv, ExamenScolaire) { VerifierConformite(&TBaseXiDrv::FExamenScolaire); }
// Teachers: grades, statuses, career modalities, the teacher table; kinship links.
TEST(ConformiteDrv, Grade) { VerifierConformite(&TBaseXiDrv::FGrade); }
TEST(ConformiteDrv, Statut) { VerifierConformite(&TBaseXiDrv::FStatut); }
TEST(ConformiteDrv, ModaliteAffectation) { VerifierConformite(&TBaseXiDrv::FModaliteAffectation); }
TEST(ConformiteDrv, ModaliteService) { VerifierConformite(&TBaseXiDrv::FModaliteService); }
TEST(ConformiteDrv, NatureSupport) { VerifierConformite(&TBaseXiDrv::FNatureSupport); }
TEST(ConformiteDrv, Professeur) { VerifierConformite(&TBaseXiDrv::FProfesseur); }
TEST(ConformiteDrv, LienParente) { VerifierConformite(&TBaseXiDrv::FLienParente); }
// Pupils' history and statuses; national divisions; forecast class structures.
TEST(ConformiteDrv, ClasseHistorique) { VerifierConformite(&TBaseXiDrv::FClasseHistorique); }
TEST(ConformiteDrv, EleveHistorique) { VerifierConformite(&TBaseXiDrv::FEleveHistorique); }
TEST(ConformiteDrv, StatutEleve) { VerifierConformite(&TBaseXiDrv::FStatutEleve); }
TEST(ConformiteDrv, DivisionGEP) { VerifierConformite(&TBaseXiDrv::FDivisionGEP); }
TEST(ConformiteDrv, StructureClassePrev) { VerifierConformite(&TBaseXiDrv::FStructureClassePrev); }
// Journeys between sites; competence stages, their pillars and sub-items.
TEST(ConformiteDrv, TrajetSite) { VerifierConformite(&TBaseXiDrv::FTrajetSite); }
TEST(ConformiteDrv, Palier) { VerifierConformite(&TBaseXiDrv::FPalier); }
TEST(ConformiteDrv, RelationPalierPilierDeCompetence) {
  VerifierConformite(&TBaseXiDrv::FRelationPalierPilierDeCompetence);
}
TEST(ConformiteDrv, SousItem) { VerifierConformite(&TBaseXiDrv::FSousItem); }

}  // namespace
}  // namespace nv::test
