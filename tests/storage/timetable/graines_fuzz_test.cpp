// The seeds of the timetable tables' fuzz target (fuzz/storage_timetable_tables_fuzz.cpp): one datum per
// case of the target, in its order (the first byte), holding two records of that case's layout built
// from its size, marked when the file is of this product's 16 format. Written by a disabled test:
//   NV_CORPUS_STOCKAGE_ZYV=fuzz/corpus/storage_timetable_tables build/storage_timetable_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*WriteFuzzSeeds'   (one command line)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "storage/timetable/support/base_stockage_zyv_essai.h"

namespace nv::test {
namespace {

TEST(StockageZYV, DISABLED_WriteFuzzSeeds) {
  const char* dossier = std::getenv("NV_CORPUS_STOCKAGE_ZYV");
  ASSERT_NE(dossier, nullptr);
  struct Cas {
    const char* nom;
    size_t taille;
    bool marques;
  };
  // The target's cases, in order.
  const Cas cas[] = {
      {"cours", 93, true},
      {"cours_1600", 92, false},
      {"cours_1500", 104, false},
      {"cours_1304", 104, false},
      {"cours_1303", 104, false},
      {"rcr", 72, true},
      {"rcr_16_0_3", 68, false},
      {"rcr_1500", 56, false},
      {"precision", 553, true},
      {"precision_1500", 300, false},
      {"relation_cours", 12, true},
      {"etiquette_1500", 16, false},
      {"substitut", 20, true},
      {"substitut_1500", 20, false},
      {"violation", 53, true},
      {"violation_1500", 52, false},
      {"service_gep", 12, true},
      {"mef", 167, true},
      {"mef_1500", 100, false},
      {"classe_matiere", 16, true},
      {"classe_mef_1500", 12, false},
      {"classe_prev_mef", 16, true},
      {"classe_session", 12, true},
      {"absence_prof", 12, true},
      {"prof_prev", 33, true},
      {"prof_prev_1600", 33, false},
      {"prof_matiere", 14, true},
      {"prof_matiere_1500", 20, false},
      {"prof_niveau", 21, true},
      {"prof_niveau_1500", 20, false},
      {"prof_ahe", 20, true},
      {"prof_ahe_1500", 24, false},
      {"prof_pole_1500", 12, false},
      {"profs_incompatibles", 12, true},
      {"remplacant", 12, true},
      {"prof_gep", 34, true},
      {"prof_gep_1500", 24, false},
      {"relation_prof_prev", 12, false},
      {"eleve_gep", 899, true},
      {"eleve", 493, true},
      {"eleve_1600", 938, false},
      {"eleve_1500", 584, false},
      {"eleve_1402", 576, false},
      {"eleve_1400", 448, false},
      {"eleve_1305", 440, false},
      {"eleve_conseil_14", 44, false},
      {"lieu_14", 40, false},
      {"classe", 191, true},
      {"classe_1600", 220, false},
      {"classe_1500", 156, false},
      {"classe_1400", 152, false},
      {"contrainte_matiere_classe", 22, true},
      {"contrainte_matiere_classe_1600", 21, false},
      {"contrainte_matiere_classe_1500", 24, false},
      {"groupe", 123, true},
      {"groupe_1500", 84, false},
      {"groupe_1401", 64, false},
      {"partition", 39, true},
      {"partition_1500", 32, false},
      {"partie_de_classe", 94, true},
      {"partie_de_classe_1500", 68, false},
      {"president", 24, true},
      {"president_1600", 603, false},
      {"president_1500", 312, false},
      {"president_14000", 40, false},
      {"horaire_session", 23, true},
      {"horaire_session_1500", 24, false},
      {"indisponibilite_conseil", 16, true},
      {"indisponibilite_conseil_1500", 16, false},
      {"indisponibilite_participant", 21, true},
      {"indisponibilite_participant_1500", 24, false},
      {"indisponibilite_participant_140001", 24, false},
      {"periode_notation", 46, true},
      {"periode_notation_1500", 28, false},
      {"conseil", 24, true},
      {"conseil_1500", 32, false},
      {"conseil_1400", 40, false},
      {"convocation", 14, true},
      {"convocation_1500", 16, false},
      {"convocation_140001", 16, false},
      {"autre_participant", 24, true},
      {"autre_participant_1600", 637, false},
      {"autre_participant_1500", 332, false},
      {"autre_participant_1400", 56, false},
      {"cours_genant", 13, true},
      {"cours_genant_1600", 13, false},
      {"cours_genant_1500", 16, false},
      {"parent_conseil_14", 44, false},
      {"violations", 1333, true},
      {"violations_1600", 1333, false},
      {"violations_1500", 1340, false},
      {"session_conseil", 94, true},
      {"session_conseil_1500", 88, false},
      {"session_rencontre", 89, true},
      {"session_rencontre_1500", 64, false},
      {"sous_famille", 70, true},
      {"sous_famille_1500", 40, false},
      {"structure_prv", 46, true},
      {"structure_prv_1600", 46, false},
      {"structure_prv_1500", 48, false},
      {"service_prev", 65, true},
      {"service_prev_1600", 73, false},
      {"service_prev_1500", 80, false},
      {"service_prev_1400", 80, false},
      {"services_prev", 12, true},
      {"service_prev_mef_1500", 12, false},
      {"structure_service_1500", 12, false},
      {"alignement_prev", 12, true},
      {"alignement_matiere_prev_1500", 12, false},
      {"cours_prev", 34, true},
      {"cours_prev_1600", 256, false},
      {"service_classe_prev", 72, false},
      {"services_classe_prev", 12, false},
      {"service_classe_prev_mef", 12, false},
      {"alignement_matiere_prof", 12, false},
      {"matiere_mef", 85, true},
      {"matiere_mef_1600", 85, false},
      {"matiere_mef_1500", 88, false},
      {"matiere_mef_1400", 88, false},
      {"relations_matiere_mef", 12, true},
      {"structure_matiere_mef_1500", 12, false},
      {"discipline_structure", 17, true},
      {"discipline_structure_1600", 21, false},
      {"discipline_structure_1500", 24, false},
      {"services_gep", 81, true},
      {"services_gep_1600", 81, false},
      {"services_gep_1500", 68, false},
      {"ancienne_precision", 28, false},
      {"infos_prof_1600", 588, false},
      {"infos_prof_1500", 344, false},
      {"infos_prof_1400", 288, false},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    std::string premier = TRecord(cas[i].taille).A(0, Entier(1)).Octets;
    std::string second = TRecord(cas[i].taille).A(0, Entier(2)).Octets;
    // A short string where the layouts have one after the Ident: its length byte (or word) set.
    if (cas[i].taille > 14) second.replace(13, 1, std::string(1, '\x03'));
    const std::string octets = std::string(1, static_cast<char>(i)) + Donnee(2, {premier, second}, cas[i].marques);
    std::ofstream(std::string(dossier) + "/" + cas[i].nom + ".bin", std::ios::binary) << octets;
  }
}

}  // namespace
}  // namespace nv::test
