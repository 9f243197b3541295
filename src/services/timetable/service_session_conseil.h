// The council sessions (`TServiceSessionConseil`, `IServiceSessionConseil`), on the table-service pattern
// over the product's base (services/shared/service_table.h), registered for the product's clients (mask 2).
//
// A session is a span of dates with a council day of its own (its first place in the timetable's day, its
// places per sequence and per day), its places numbered over its working days. The service creates,
// changes and deletes sessions (a label kept to 20 characters; a deletion takes, in one transaction and in
// this order, its councils with what hangs on them, its hindering courses, its hours and the participants'
// unavailabilities given in it), and carries a change of dates, of council day or of school year over to
// the session's councils and to the unavailabilities of councils and participants:
// - new dates (`TraiterSessionSurModificationPlageDates`): the councils the new range leaves out are
//   unplaced, the others keep their dates (their places shift by the start's offset in working days), the
//   unavailabilities outside the new range go and the others shift, the session's days and places are
//   recounted from the new dates;
// - a new council day (`TraiterSessionSurModificationPlageHoraire`): the councils that no longer fit their
//   day are unplaced, durations cut to the new day, unavailabilities recut day by day;
// - a new school year: the session moved by the year's shift of first date (cut at its last date, deleted
//   when no day remains), its councils unplaced or kept as asked, what lies beyond the session cut.
// `Dupliquer` copies a session with its hindering courses, hours and councils, and with its
// unavailabilities when asked and when the new first date falls on the same day of the week.
//
// Rights: `DQ_Conseil_Session` (its row in the product base's manifest).
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/table_zyv_conseils.h"
#include "services/shared/service_table.h"

namespace nv {

class TServiceSessionConseil
    : public TServiceTable<TServiceSessionConseil, IServiceSessionConseil, TypeSessionConseil, TServiceZYV> {
  NV_CLASSE(TServiceSessionConseil, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceSessionConseil";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[7];
  static const TCascadeZYV Cascades[4];
  static TXiClientServeur<TypeSessionConseil>* TableDe(TBaseXiZYV& ABase) { return ABase.FSessionConseil; }

  void CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, TDateTime ADateDebut, TDateTime ADateFin, uint32_t APlaceRelativeAZyV,
             uint32_t APlacesParSequence, uint32_t ADureeParJour, uint32_t AJoursDansSession,
             uint32_t APlacesDansSession, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroSessionConseil) override;
  void ModifierSurModele(uint32_t ANumeroSessionConseil, TypeSessionConseil& ASessionConseil) override;
  void ModifierLibelle(uint32_t ANumeroSessionConseil, const std::string& ALibelle) override;
  void ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) override;
  void ModifierJoursEtPlacesDans(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                                 uint32_t APlacesDansSession) override;
  void ModifierPeriodeNotationSessionConseil(uint32_t ANumeroSessionConseil, uint32_t ANumeroPeriodeNotation) override;
  void TraiterSessionSurModificationPlageDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin,
                                               bool ASansVerificationVerrouillage) override;
  void TraiterSessionSurModificationPlageHoraire(uint32_t ANumeroSessionConseil, uint32_t ANouvellePlaceDebut,
                                                 uint32_t ANouvellePlaceFin,
                                                 uint32_t ANouvellePlaceParSequence) override;
  void TraiterSessionSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil, bool AConserverLesConseils,
                                                bool ADepositionnerLesConseils,
                                                TDateTime AAnciennePremiereDate) override;
  IPtr<IResultat> TraiterSurModificationSession(uint32_t ANumeroSessionConseil,
                                                const TypeSessionConseil& ASessionConseil, int32_t APlaceDebut,
                                                int32_t APlaceFin) override;
  void Dupliquer(uint32_t ANoSession, const std::string& ANouveauLibelle, TDateTime ANouvelleDate,
                 bool ASupprimerIndispos, bool ADepositionnerConseils, uint32_t& ANoSessionCree) override;

 private:
  template <class F>
  void Modifier(uint32_t ANumeroSessionConseil, F AModifier);
};

}  // namespace nv
