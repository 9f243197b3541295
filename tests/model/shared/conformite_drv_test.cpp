// The conformance checks of the shared tables of the calendars, alternations, sequences, constraints,
// course labels, national nomenclatures and subjects, subjects and levels, orientation and contracts,
// staff, teachers' side tables and guardians, which have no stored layout yet: each declaration, and
// its indexes in step through changes and base rollbacks, on records made from the keys and
// references of model/shared/support/cles_references.h.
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

}  // namespace
}  // namespace nv::test
