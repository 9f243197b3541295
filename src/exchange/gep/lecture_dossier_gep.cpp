// The reading of a GEP folder as the program makes it.
#include "exchange/gep/lecture_dossier_gep.h"

#include "core/valeurs_session.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/lecteurs_eleves_gep.h"
#include "exchange/gep/lecteurs_professeurs_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "model/params/requetes_etablissement.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {
namespace {
namespace lecture_dossier_gep_detail {

IActionsLectureGEP& ActionsEnregistrees() {
  IActionsLectureGEP* actions = ActionsLectureGEPEnregistrees();
  if (!actions) throw EExceptionLectureGEP(MsgActionsLectureGEPAbsentes);
  return *actions;
}

}  // namespace lecture_dossier_gep_detail
}  // namespace

namespace ldg = lecture_dossier_gep_detail;

// FContexte takes the address of FTables before that member is built, which holds because only the
// pointer is stored. The readers are installed here, ahead of Decrire, because the catalogue takes
// each file's reader at the time it is described.
TLectureDossierGEP::TLectureDossierGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP,
                                       IActionsLectureGEP& AActions)
    : FLecture(AModesTraitementGEP, AModeImportGEP), FActions(AActions), FContexte{FLecture, AActions, &FTables} {
  DefinirLecteursStructureGEP(FContexte);
  DefinirLecteursElevesGEP(FContexte);
  DefinirLecteursProfesseursGEP(FContexte);
}

// The registered actions are looked up before the main constructor starts, so when there are none
// the exception leaves before the single reading slot is taken.
TLectureDossierGEP::TLectureDossierGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP)
    : TLectureDossierGEP(AModesTraitementGEP, AModeImportGEP, ldg::ActionsEnregistrees()) {}

TLectureDossierGEP::~TLectureDossierGEP() {
  // An exception leaving a destructor would end the program, hence the catch around the closing
  // steps.
  try {
    Terminer();
  } catch (...) {
    // The folder is not remembered; nothing else is left to do.
  }
}

bool TLectureDossierGEP::Decrire(const std::string& ADossier, bool ALireFichiersX, int32_t& ANombreTrouves) {
  return FLecture.DecrireFichiersGEP(ADossier, ALireFichiersX, ANombreTrouves);
}

// The folder is remembered even when the establishment is then refused. The establishment is made
// current before the tables are created and the files read, since the readers write to the current
// one. After a reading that was abandoned, Terminer is still due.
bool TLectureDossierGEP::Lire(uint32_t AEtablissementAttendu) {
  EcrireValeurSession("Base GEP", FLecture.Dossier());
  uint32_t etablissement = 0;
  if (!ControlerEtablissementFichiersGEP(FLecture, FLecture.Dossier(), etablissement, AEtablissementAttendu, FActions))
    return false;
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!ChoisirEtablissementCourant(base, etablissement)) return false;
  FEtablissement = etablissement;
  FTables.Creer();
  FTermine = false;
  // LireFichiersGEP raises this flag but does not lower it, so a second reading needs it reset
  // here.
  FLecture.AbandonLectureGEP = false;
  FLecture.LireFichiersGEP(etablissement, FActions);
  return !FLecture.AbandonLectureGEP;
}

void TLectureDossierGEP::Terminer() {
  if (FTermine) return;
  // Set before the work, so that the destructor does not start again after a failure.
  FTermine = true;
  FTables.Liberer();
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (base.FRequetesEtablissementBase)
    EcrireCheminBaseGEP(base.FRequetesEtablissementBase->NumeroRNE(FEtablissement), FLecture.Dossier());
}

}  // namespace nv
