// Storage of the courses: the codecs made from the declaration, the older placement states and the
// father and identifier work after loading and after commands.
#include "storage/timetable/net_table_zyv_cours.h"

#include "kernel/net_base.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

bool TReglesNetCours::MatiereObligatoireSiNormal(const TypeCours& AArticle, TypeNetCommande /*ACommande*/) {
  return AArticle.StatutCours == TypeStatutCours::EnseignementNormal;
}

// The value is an index into the table: 2 and 3 both give Pose, 4 gives APoser, and from 5 on the
// bound test keeps the read inside the array and the caller's state untouched.
void AffecterEtatCoursAvant1500(uint8_t AEtat, TypeEtatCours& AEtatCours) {
  // Failed, imposed, always placed, placed, to place.
  constexpr TypeEtatCours Etats[] = {TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                     TypeEtatCours::Pose, TypeEtatCours::APoser};
  if (AEtat < std::size(Etats)) AEtatCours = Etats[AEtat];
}

void TReglesNetCours::EtatAvant1500(stockage::TContexteCodec& /*AContexte*/, const uint8_t& AEtat,
                                    TypeCours& AArticle) {
  AffecterEtatCoursAvant1500(AEtat, AArticle.Etat);
}

void TReglesNetCours::MonoBlocBooleen(stockage::TContexteCodec& /*AContexte*/, const bool& AMonoBloc,
                                      TypeCours& AArticle) {
  // Either way the whole set is replaced: true leaves one member, false an empty set.
  AArticle.ImpressionMonoBloc = AMonoBloc ? TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Regroupement} : TypeImpsMonoBloc{};
}

void CompleterCoursApresChargement(TBaseXiZYV* ABase, uint32_t ANumero, const TypeCours& AArticle,
                                   const TModificationChamps* APere) {
  if (!ABase || !ABase->FCours) return;
  TypeCours cours = AArticle;
  // Only the father changes.
  const auto ecrirePere = [&](uint32_t APereCours) {
    cours.NumeroCoursPere = APereCours;
    // APere is usable only when it is bound to this base's own courses table, compared by address;
    // otherwise the whole record is written.
    if (APere && &APere->Table() == ABase->FCours)
      APere->Modifier(ANumero, &cours);
    else
      ABase->FCours->ModifierArticle(ANumero, cours);
  };
  if (cours.Parente != TypeParenteCours::CoursFils) {
    ecrirePere(ANumero);
  } else if (ABase->FRelationCours) {
    const uint32_t pere = ABase->FRelationCours->NumeroCoursPereDeCoursNumero(ANumero);
    // For child 12, an answer of 12 keeps the loaded father, 7 is written once, and 7 again writes
    // nothing. Without a relation table the child is left as it is.
    if (pere != ANumero && pere != cours.NumeroCoursPere) ecrirePere(pere);
  }
  ABase->FCours->NourrirCompteurIdentifiant(cours.IdentifiantCours);
}

// The returned pointer aims inside AModification, so it dies when the caller resets or destroys
// that optional.
const TModificationChamps* ModificationPereCours(TBaseXiZYV* ABase, std::optional<TModificationChamps>& AModification) {
  if (!ABase || !ABase->FCours) return nullptr;
  // Static, so that a span kept on these names stays valid after the return.
  static constexpr std::string_view Champs[] = {"NumeroCoursPere"};
  if (!AModification || &AModification->Table() != ABase->FCours)
    AModification.emplace(*ABase->FCours, std::span<const std::string_view>(Champs));
  return &*AModification;
}

void SignalerChargementCours(TNetBase* ANetBase) {
  if (!ANetBase) return;
  for (int32_t i = 0; i < ANetBase->GetNbNetTables(); ++i)
    // varies: the base's net tables are walked as any net table; only some wait for the courses
    if (auto* attente = dynamic_cast<TAttenteChargementCours*>(ANetBase->NetXiDeRang(i)))
      attente->ApresChargementCours();
}

void CompleterCoursApresCommande(TBaseXiZYV* ABase, uint32_t ANumero) {
  if (!ABase || !ABase->FCours) return;
  TypeCours cours;
  if (!ABase->FCours->TryGet(ANumero, cours)) return;
  // Comes before the father test, so the counter is raised even for a course that already has a
  // father.
  ABase->FCours->NourrirCompteurIdentifiant(cours.IdentifiantCours);
  if (cours.NumeroCoursPere != 0) return;
  // Unlike the work after a load, this ignores Parente and accepts the course itself as the
  // relation's answer.
  cours.NumeroCoursPere =
      ABase->FRelationCours ? ABase->FRelationCours->NumeroCoursPereDeCoursNumero(ANumero) : ANumero;
  ABase->FCours->ModifierArticle(ANumero, cours);
}

// The declaration in the header names the members of TReglesNetCours, such as EtatAvant1500, so
// renaming one means changing both places.
NV_STOCKAGE_DEFINITIONS(Cours)

}  // namespace nv
