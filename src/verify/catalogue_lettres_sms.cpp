// The checks of the addressee and of the target of the sent letters and SMS.
#include "verify/catalogue_lettres_sms.h"

#include <string>

#include "core/conversion_dynamique.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv {

// Maps a kind of person to one table of the base, then lets a single Tester serve the addressee
// and target checks, which differ only in what Personne and Champ give it.
TXiClientServeur_* TableDePersonnesDeMessage(TBaseXi* ABaseXi, TypeGenreIndividuMessage AGenre) {
  auto* drv = ConversionDynamique<TBaseXiDrv>(ABaseXi);
  if (!drv) return nullptr;
  // Null when the base is not a TBaseXiZYV: the three kinds kept there then give null, the others
  // still resolve.
  auto* zyv = ConversionDynamique<TBaseXiZYV>(ABaseXi);
  using enum TypeGenreIndividuMessage;
  switch (AGenre) {
    case GIM_Professeur: return drv->FProfesseur;
    case GIM_Responsable: return drv->FResponsable;
    case GIM_IPR: return drv->FInspecteurPedagogique;
    case GIM_Eleve: return zyv ? zyv->FEleve : nullptr;
    case GIM_PresidentConseil: return zyv ? zyv->FPresidentConseil : nullptr;
    case GIM_Personnel: return zyv ? zyv->FAutreParticipantConseil : nullptr;
    case GIM_MaitreDeStage: break;
  }
  return nullptr;
}

IPtr<IErreur> TVerificationPersonneDeMessage::Tester(TOptionsVerificationArticle*) {
  TPersonne personne;
  // With NumeroDestinataire 0 and a target of 12, the target check reports nothing either.
  if (!Personne(personne) || personne.NumeroDestinataire == 0) return nullptr;
  TXiClientServeur_* table = TableDePersonnesDeMessage(BaseXi(), personne.Genre);
  // A Numero of 0 is not exempt: addressee 5 with target 0 still asks Existe(0).
  if (!table || table->Existe(personne.Numero)) return nullptr;
  return GenerationErreurStandard(std::string(Champ()) + " incorrect");
}

}  // namespace nv
