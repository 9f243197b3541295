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
      {"libelle_cours", 46, true},
      {"libelle_cours_1500", 28, false},
      {"modalite", 46, true},
      {"modalite_1500", 28, false},
      {"ponderation", 21, true},
      {"ponderation_1500", 32, false},
      {"pole", 70, true},
      {"pole_1500", 40, false},
      {"motif_absence", 67, true},
      {"motif_absence_1500", 44, false},
      {"motif_absence_1400", 36, false},
      {"famille", 67, true},
      {"famille_1500", 36, false},
      {"jour_ferie", 20, true},
      {"jour_ferie_1500", 24, false},
      {"absence", 25, true},
      {"absence_1600", 21, false},
      {"absence_1500", 24, false},
      {"annulation", 21, true},
      {"annulation_1600", 20, false},
      {"annulation_1500", 20, false},
      {"disponibilite", 26, true},
      {"disponibilite_1500", 28, false},
      {"disponibilite_rencontre", 193, true},
      {"disponibilite_rencontre_1500", 196, false},
      {"modification", 426, true},
      {"modification_1500", 432, false},
      {"publication", 430, true},
      {"publication_1500", 440, false},
      {"publication_1303", 432, false},
      {"priorite", 17, true},
      {"priorite_1500", 20, false},
      {"assouplissement", 14, true},
      {"assouplissement_1500", 16, false},
      {"prefs_optim", 14, true},
      {"groupe_composante", 13, true},
      {"groupe_composante_1500", 16, false},
      {"parties_de_classe", 14, true},
      {"parties_de_classe_1500", 16, false},
      {"ressource_eleve", 13, true},
      {"ressource_eleve_1500", 16, false},
      {"matiere_eleve", 18, true},
      {"matiere_eleve_1500", 20, false},
      {"matiere_eleve_1400", 16, false},
      {"relation_famille", 16, true},
      {"relation_famille_1500", 16, false},
      {"division_mef_gep", 12, true},
      {"groupe_division_gep", 13, true},
      {"groupe_division_gep_1500", 16, false},
      {"groupe_eleve_gep_1500", 12, false},
      {"matiere_eleve_gep", 17, true},
      {"matiere_eleve_gep_1500", 20, false},
      {"matiere_eleve_gep_1402", 16, false},
      {"matiere_mef_gep", 29, true},
      {"matiere_mef_gep_1500", 32, false},
      {"rencontre", 50, true},
      {"rencontre_1500", 52, false},
      {"rencontre_responsable", 12, true},
      {"session_prof_salle_1500", 16, false},
      {"responsables_eleve", 33, true},
      {"responsables_eleve_1600", 31, false},
      {"responsables_eleve_1500", 40, false},
      {"responsables_eleve_1400", 44, false},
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
