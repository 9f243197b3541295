// Generated parts and walks of the teachers' link tables.
#include "model/timetable/table_zyv_relations_professeur.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"

namespace nv {

// Answers, for the link tables that tie teachers to subjects, levels, poles, other teachers, AHE
// entries and GEP teachers, what stands at the other end of a link. Most look-ups hand
// ChampsDesLiensDe an index, the number sought, the field to match and the field to return; the
// opposite direction takes another index and swaps the two fields. Some answer the numbers of the
// link articles instead, and the last one goes on to read the GEP teachers' own table to choose
// among the linked ones.
NV_TABLE_DEFINITIONS(RelationProfMatiere)
NV_TABLE_DEFINITIONS(RelationProfNiveau)
NV_TABLE_DEFINITIONS(RelationProfPoleDisciplinaire)
NV_TABLE_DEFINITIONS(RelationProfsIncompatibles)
NV_TABLE_DEFINITIONS(RelationRemplacantMatiere)
NV_TABLE_DEFINITIONS(RelationProfAHE)
NV_TABLE_DEFINITIONS(RelationProfesseurProfesseurGEP)

// --- Subjects of a teacher ---

TCardinalDynArray TXiRelationProfMatiere::NumerosProfsDeMatiereNumero(uint32_t ANumero) {
  // Index, matched field and returned field go together. The reverse look-up below passes the same
  // two fields in opposite roles, so the compiler accepts either order and would not notice a
  // swap.
  return ChampsDesLiensDe(*FIndexParMatiereEtProfesseur, ANumero, &TypeRelationProfMatiere::NumeroMatiere,
                          &TypeRelationProfMatiere::NumeroProf);
}

TCardinalDynArray TXiRelationProfMatiere::NumerosMatieresDeProfNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfesseurEtMatierePrincipale, ANumero, &TypeRelationProfMatiere::NumeroProf,
                          &TypeRelationProfMatiere::NumeroMatiere);
}

// --- Levels of a teacher ---

TCardinalDynArray TXiRelationProfNiveau::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  TypeRelationProfNiveau masque{};
  masque.NumeroProf = ANumero;
  // Level 1 compares the teacher alone; the fields left at 0 in the mask do not narrow the search.
  // The articles come in the order of this index, while NumerosNiveauxDeProfNumero walks a
  // different one, so the two lists must not be paired by position.
  return FIndexParProfOrdreEtNiveau->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationProfNiveau::NumerosNiveauxDeProfNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfEtNiveau, ANumero, &TypeRelationProfNiveau::NumeroProf,
                          &TypeRelationProfNiveau::NumeroNiveau);
}

TCardinalDynArray TXiRelationProfNiveau::NumerosProfsDeNiveauNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParNiveauOrdreEtProf, ANumero, &TypeRelationProfNiveau::NumeroNiveau,
                          &TypeRelationProfNiveau::NumeroProf);
}

// --- Poles of a teacher ---

TCardinalDynArray TXiRelationProfPoleDisciplinaire::NumerosProfsDePoleNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParPoleEtProfesseur, ANumero, &TypeRelationProfPoleDisciplinaire::NumeroPole,
                          &TypeRelationProfPoleDisciplinaire::NumeroProf);
}

TCardinalDynArray TXiRelationProfPoleDisciplinaire::NumerosPolesDeProfNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfesseurEtPole, ANumero, &TypeRelationProfPoleDisciplinaire::NumeroProf,
                          &TypeRelationProfPoleDisciplinaire::NumeroPole);
}

// --- Incompatible teachers ---

TCardinalDynArray TXiRelationProfsIncompatibles::NumerosProf2sDeProf1Numero(uint32_t ANumero) {
  // Reads only the links where the teacher stands first; those where it stands second come from
  // NumerosProf1sDeProf2Numero, so all the teachers incompatible with one take both calls.
  return ChampsDesLiensDe(*FIndexParProf1EtProf2, ANumero, &TypeRelationProfsIncompatibles::NumeroProf1,
                          &TypeRelationProfsIncompatibles::NumeroProf2);
}

TCardinalDynArray TXiRelationProfsIncompatibles::NumerosProf1sDeProf2Numero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProf2EtProf1, ANumero, &TypeRelationProfsIncompatibles::NumeroProf2,
                          &TypeRelationProfsIncompatibles::NumeroProf1);
}

TCardinalDynArray TXiRelationProfsIncompatibles::NumerosArticlesDeProfNumero(uint32_t ANumero) {
  // A teacher can stand on either side of a link, so both lists are joined, first side before
  // second, without sorting or removing repeats. If teacher 7 is first in article 12 and second in
  // article 4, the answer is 12, 4; an article naming 7 on both sides would appear twice.
  TCardinalDynArray numeros = NumerosArticlesDeProf1Numero(ANumero);
  const TCardinalDynArray seconds = NumerosArticlesDeProf2Numero(ANumero);
  numeros.insert(numeros.end(), seconds.begin(), seconds.end());
  return numeros;
}

// --- Subjects a teacher can substitute in ---

TCardinalDynArray TXiRelationRemplacantMatiere::NumerosMatieresDeRemplacantNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRemplacantEtMatiere, ANumero, &TypeRelationRemplacantMatiere::NumeroRemplacant,
                          &TypeRelationRemplacantMatiere::NumeroMatiere);
}

TCardinalDynArray TXiRelationRemplacantMatiere::NumerosRemplacantsDeMatiereNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParMatiereEtRemplacant, ANumero, &TypeRelationRemplacantMatiere::NumeroMatiere,
                          &TypeRelationRemplacantMatiere::NumeroRemplacant);
}

// --- AHE entries of a teacher ---

TCardinalDynArray TXiRelationProfAHE::NumerosAHEDeProfesseurNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfEtAHE, ANumero, &TypeRelationProfAHE::NumeroProfesseur,
                          &TypeRelationProfAHE::NumeroAHE);
}

// --- GEP teachers of a teacher ---

TCardinalDynArray TXiRelationProfesseurProfesseurGEP::NumerosProfesseursGEPDeProfesseurNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParProfesseurEtProfesseurGEP, ANumero,
                          &TypeRelationProfesseurProfesseurGEP::NumeroProfesseur,
                          &TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP);
}

TCardinalDynArray TXiRelationProfesseurProfesseurGEP::NumerosProfesseursDeProfesseurGEPNumero(uint32_t ANumero) {
  // Walks an index named for the GEP teacher alone, so callers should not count on the teachers
  // coming in ascending order.
  return ChampsDesLiensDe(*FIndexParProfesseurGEP, ANumero, &TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP,
                          &TypeRelationProfesseurProfesseurGEP::NumeroProfesseur);
}

uint32_t TXiRelationProfesseurProfesseurGEP::NumeroProfesseurGEPDeProfesseurEtDEtablissementBase(
    uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissementBase) {
  // The first match in link order wins. With links to GEP teachers 0, 14 and 22, where 14 belongs
  // to base establishment 3 and 22 to 5, asking for 5 skips 0, passes over 14 and answers 22;
  // asking for 8 answers 0.
  for (uint32_t professeurGEP : NumerosProfesseursGEPDeProfesseurNumero(ANumeroProfesseur)) {
    // 0 means no GEP teacher here, as in this method's own result, so it is left out before Get
    // looks for an article.
    if (professeurGEP == 0) continue;
    if (FTableProfesseurGEP->Get(professeurGEP).NumeroEtablissementBase == ANumeroEtablissementBase)
      return professeurGEP;
  }
  return 0;
}

}  // namespace nv
