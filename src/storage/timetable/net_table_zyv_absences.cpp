// Storage of the absences, cancellations and availabilities: the codecs made from the declarations and
// the cause of a cancellation.
#include "storage/timetable/net_table_zyv_absences.h"

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

// Reads the current layout, whose list puts `GenreCauseAnnulation` at byte 8, ahead of this hook
// at byte 9: the kind must already be in `AArticle`, since it decides whether `AIdent` is looked
// up at all.
void TReglesNetAnnulationCours::Cause(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                      TypeAnnulationCours& AArticle) {
  // With any other kind the stored Ident is ignored, even a nonzero one, and no lookup can report
  // an error.
  AArticle.NumeroCauseAnnulation =
      AArticle.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence
          ? ConvertirIdentEnNumero(stockage::TableDe<TXiAbsenceRessource>(AContexte), AIdent, false, AContexte.Xi(),
                                   AContexte.Erreur, false, 0)
          : 0;
}

// Writing direction, told apart from the reading overload by which argument is const.
void TReglesNetAnnulationCours::Cause(stockage::TContexteCodec& AContexte, const TypeAnnulationCours& AArticle,
                                      uint32_t& AIdent) {
  // A number left in the article under another kind is not written; the record gets 0.
  AIdent =
      AArticle.GenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence
          ? ConvertirNumeroEnIdent(stockage::TableDe<TXiAbsenceRessource>(AContexte), AArticle.NumeroCauseAnnulation,
                                   true, AContexte.Xi(), AContexte.Erreur, false, 0)
          : 0;
}

void TReglesNetAnnulationCours::CodeCause(stockage::TContexteCodec& AContexte, const int32_t& ACode,
                                          TypeAnnulationCours& AArticle) {
  using G = TypeGenreCauseAnnulation;
  // Cleared first because only a positive code sets it again: -3 matches no branch, so the kind
  // stays as it came in but the number is 0.
  AArticle.NumeroCauseAnnulation = 0;
  if (ACode > 0) {
    AArticle.GenreCauseAnnulation = G::gcaAbsence;
    // The cast cannot change the value, as `ACode` is positive here: 37 looks up Ident 37. Unlike
    // `Cause` when reading, the reference is passed as mandatory.
    AArticle.NumeroCauseAnnulation =
        ConvertirIdentEnNumero(stockage::TableDe<TXiAbsenceRessource>(AContexte), static_cast<uint32_t>(ACode), true,
                               AContexte.Xi(), AContexte.Erreur, false, 0);
  } else if (ACode == 0) {
    AArticle.GenreCauseAnnulation = G::gcaManuelle;
  } else if (ACode == -1) {
    AArticle.GenreCauseAnnulation = G::gcaPourFairePlace;
  } else if (ACode == -2) {
    AArticle.GenreCauseAnnulation = G::gcaTemporaire;
  }
  // Below -2: the cause a new record has.
}

// Each name needs its `NV_STOCKAGE_<X>` list and its `NV_STOCKAGE` line in the header.
NV_STOCKAGE_DEFINITIONS(AbsenceRessource)
NV_STOCKAGE_DEFINITIONS(AnnulationCours)
NV_STOCKAGE_DEFINITIONS(Disponibilite)
NV_STOCKAGE_DEFINITIONS(DisponibiliteRencontre)

}  // namespace nv
