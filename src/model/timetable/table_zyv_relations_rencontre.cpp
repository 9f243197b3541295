// Generated parts and walks of the links around the parents' meetings.
#include "model/timetable/table_zyv_relations_rencontre.h"

#include <algorithm>

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

// Reads the links around meetings in both directions by walking an index whose first column is the
// known number and whose next column sorts the answer. Session, pupil and teacher are fields of
// the meeting, not of the link, so the finer searches start from the responsible's links and read
// each meeting through `FTableRencontre`. One search goes the other way, from the meetings to the
// link. Nothing is cached: each call walks the links again.
NV_TABLE_DEFINITIONS(RelationClasseSessionRencontre)
NV_TABLE_DEFINITIONS(RelationRencontreResponsable)
NV_TABLE_DEFINITIONS(RelationSessionRencontreProfSalle)

// --- Classes of sessions ---

TCardinalDynArray TXiRelationClasseSessionRencontre::NumerosClassesDeSessionNumero(uint32_t ANumero) {
  // Index, matched field and returned field go together: the index must start with the matched
  // field, and its second column gives the ascending order of the classes.
  return ChampsDesLiensDe(*FIndexParSessionEtClasse, ANumero, &TypeRelationClasseSessionRencontre::NumeroSession,
                          &TypeRelationClasseSessionRencontre::NumeroClasse);
}

TCardinalDynArray TXiRelationClasseSessionRencontre::NumerosSessionsDeClasseNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParClasseEtSession, ANumero, &TypeRelationClasseSessionRencontre::NumeroClasse,
                          &TypeRelationClasseSessionRencontre::NumeroSession);
}

// --- Responsibles of meetings ---

TCardinalDynArray TXiRelationRencontreResponsable::NumerosResponsablesDeRencontreNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRencontre, ANumero, &TypeRelationRencontreResponsable::NumeroRencontre,
                          &TypeRelationRencontreResponsable::NumeroResponsable);
}

TCardinalDynArray TXiRelationRencontreResponsable::NumerosRencontresDeResponsableNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParResponsable, ANumero, &TypeRelationRencontreResponsable::NumeroResponsable,
                          &TypeRelationRencontreResponsable::NumeroRencontre);
}

bool TXiRelationRencontreResponsable::LaRencontreNumeroALeResponsableNumero(uint32_t ANumeroRencontre,
                                                                            uint32_t ANumeroResponsable) {
  // Collects the meeting's whole list before searching it, so the cost grows with the number of
  // responsibles; an empty list gives false.
  const TCardinalDynArray responsables = NumerosResponsablesDeRencontreNumero(ANumeroRencontre);
  return std::find(responsables.begin(), responsables.end(), ANumeroResponsable) != responsables.end();
}

TCardinalDynArray TXiRelationRencontreResponsable::NumerosRencontresDeResponsableEtSessionRencontre(
    uint32_t ANumeroResponsable, uint32_t ANumeroSessionRencontre) {
  TCardinalDynArray numeros;
  // Filtering keeps the order of the list: for meetings 4, 9 and 12 in sessions 2, 3 and 2, asking
  // for session 2 gives 4, 12.
  for (uint32_t rencontre : NumerosRencontresDeResponsableNumero(ANumeroResponsable))
    if (FTableRencontre->Get(rencontre).NumeroSessionRencontre == ANumeroSessionRencontre) numeros.push_back(rencontre);
  return numeros;
}

TCardinalDynArray
TXiRelationRencontreResponsable::NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(
    uint32_t ANumeroResponsable, uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TCardinalDynArray numeros;
  for (uint32_t numero : NumerosRencontresDeResponsableNumero(ANumeroResponsable)) {
    // One read serves both tests, since pupil and session must match on the same meeting.
    const TypeRencontre rencontre = FTableRencontre->Get(numero);
    if (rencontre.NumeroEleve == ANumeroEleve && rencontre.NumeroSessionRencontre == ANumeroSession)
      numeros.push_back(numero);
  }
  return numeros;
}

bool TXiRelationRencontreResponsable::IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(
    uint32_t ANumeroProfesseur, uint32_t ANumeroResponsable, uint32_t ANumeroSessionRencontre) {
  for (uint32_t numeroRelation : NumerosArticlesDeResponsableNumero(ANumeroResponsable)) {
    TypeRelationRencontreResponsable relation;
    TypeRencontre rencontre;
    // The order matters: `relation` must be filled before its meeting number is used. A failed
    // read of either record moves on to the next link instead of ending the search.
    if (!TryGet(numeroRelation, relation) || !FTableRencontre->TryGet(relation.NumeroRencontre, rencontre)) continue;
    if (rencontre.NumeroSessionRencontre == ANumeroSessionRencontre && rencontre.NumeroProfesseur == ANumeroProfesseur)
      return true;
  }
  return false;
}

bool TXiRelationRencontreResponsable::LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(
    uint32_t ANumeroSession, uint32_t ANumeroResponsable, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  // The list is already limited to the session, so only teacher and pupil remain to be compared.
  // Here a teacher number of 0 is compared as it stands and does not mean every teacher.
  for (uint32_t numero : NumerosRencontresDeResponsableEtSessionRencontre(ANumeroResponsable, ANumeroSession)) {
    const TypeRencontre rencontre = FTableRencontre->Get(numero);
    if (rencontre.NumeroProfesseur == ANumeroProfesseur && rencontre.NumeroEleve == ANumeroEleve) return true;
  }
  return false;
}

uint32_t TXiRelationRencontreResponsable::NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(
    uint32_t ANumeroSession, uint32_t ANumeroResponsable, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  // This call takes the pupil before the teacher, the reverse of this method's own parameters; all
  // are plain integers, so the compiler would not notice a swap. Each candidate then costs one key
  // look-up, and the first one linked to the responsible wins.
  for (uint32_t rencontre : FTableRencontre->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(
           ANumeroSession, ANumeroEleve, ANumeroProfesseur))
    if (NumeroArticleDeRencontre(rencontre, ANumeroResponsable) != 0) return rencontre;
  return 0;
}

// --- Teachers' rooms ---

void TXiRelationSessionRencontreProfSalle::InitialiserArticle(TypeRelationSessionRencontreProfSalle& AArticle) {
  // Emptying comes first, as it would otherwise wipe the two numbers set below.
  ViderArticle(AArticle);
  // The empty teacher's number is read at each call, so a record prepared before its registration
  // keeps 0.
  AArticle.NumeroProfesseur = FTableProfesseur ? FTableProfesseur->FNumeroArticleVide : 0;
  AArticle.NumeroSalle = FTableSalle ? FTableSalle->FNumeroArticleVide : 0;
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle::NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(
    uint32_t ANumeroSessionRencontre, uint32_t ANumeroProfesseur) {
  // Only the first two columns of the index, teacher then session, take part in the search; the
  // room stays 0 in the mask and is not compared. With teacher 7 in session 3 holding rooms 12 and
  // 15, both records come back, room 12 first.
  TypeRelationSessionRencontreProfSalle masque{};
  masque.NumeroProfesseur = ANumeroProfesseur;
  masque.NumeroSessionRencontre = ANumeroSessionRencontre;
  return FIndexParProfesseur->TrouverNumeros(masque, 2).ToArray();
}

}  // namespace nv
