// Helpers shared by the files of the correspondences with the national data (correspondances_gep.h):
// reading a table's articles, the guarded writes of the processed marks and of the division links, the
// group links and the teacher and discipline look-ups. Internal to the engine's domain library.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/domain/echanges_gep.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::correspondances {

// The national modality of a course without a modality of its own (number 0 or 1).
inline constexpr const char* CodeModaliteGEPGenerale = "CG";

// The reserved empty article of a table that has one; 0 otherwise.
template <class TTable>
uint32_t NumeroArticleReserve(TTable* ATable) {
  if constexpr (requires { ATable->NumeroArticleVide(); })
    return ATable ? ATable->NumeroArticleVide() : 0;
  else
    return 0;
}

// The articles of a table in creation order, its reserved one left out; empty for a missing table.
template <class TTable>
std::vector<uint32_t> Articles(TTable* ATable) {
  std::vector<uint32_t> numeros;
  if (!ATable) return numeros;
  const uint32_t reserve = NumeroArticleReserve(ATable);
  for (uint32_t numero : ATable->NumerosArticles())
    if (numero != reserve) numeros.push_back(numero);
  return numeros;
}

// The article of that number, false for a missing table, number 0 or an article that is gone.
template <class TTable, class TArticle>
bool Lire(TTable* ATable, uint32_t ANumero, TArticle& AArticle) {
  return ATable && ANumero != 0 && ATable->TryGet(ANumero, AArticle);
}

// An establishment takes part in the run: the current one always, another when the running import
// selected it.
bool EtablissementParticipe(IEchangesGEPMoteur& AEchanges, uint32_t AEtablissement, uint32_t ACourant);

// The guarded service calls: false when the service refused or failed.
bool ModifierDivisionGEPClasse(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t ADivisionGEP);
bool ModifierTraiteDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP, bool ATraite);
bool ModifierTraiteServiceGEP(TBaseXiZYV& ABase, uint32_t AServiceGEP, bool ATraite);

// The division links of the group's classes and parts that name no GEP division set to 0.
void EffacerDivisionsComposantesSansNom(TBaseXiZYV& ABase, uint32_t AGroupe);
// The group linked to the GEP group, its components' division links written again, the GEP group
// marked processed.
void LierGroupeAuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t AGroupeGEP);

// The GEP teacher of the teacher in the establishment; 0 when none (or when a link is dangling).
uint32_t ProfesseurGEPDuProfesseur(TBaseXiZYV& ABase, uint32_t AProfesseur, uint32_t AEtablissement);
// The first timetable teacher linked to the GEP teacher; 0 when none.
uint32_t ProfesseurDuProfesseurGEP(TBaseXiZYV& ABase, uint32_t AProfesseurGEP);
// The timetable discipline linked to the GEP discipline; 0 when none.
uint32_t DisciplineDeDisciplineGEP(TBaseXiZYV& ABase, uint32_t ADisciplineGEP);

}  // namespace nv::correspondances
