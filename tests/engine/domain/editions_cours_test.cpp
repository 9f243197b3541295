// The course editions' least form: each operation as a row (the selection and both editions before, the
// table handed to it, what is left after), the restored and refreshed courses checked against the base (a
// deleted course and a number that never was dropped; all kept without a base), a course withdrawn from
// an edition or the selection and one told changed, the edit modes, and the registered form found,
// replaced and withdrawn.
#include "engine/domain/editions_cours.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using Numeros = std::vector<uint32_t>;

void Remplir(TTableauIndices& ATable, const Numeros& ANumeros) {
  // In the caller's order: a saved table need not be sorted.
  for (uint32_t n : ANumeros) ATable.AjouterUnIndiceNonTrie(n);
}

Numeros Liste(const TTableauIndices& ATable) {
  const TCardinalDynArray items = ATable.Items();
  return Numeros(items.begin(), items.end());
}

class EditionsCours : public ::testing::Test {
 protected:
  EditionsCours() {
    for (uint32_t& c : C) c = B.Cours();
    B->FCours->DetruireArticle(C[3]);
  }
  TBaseZyvCourante B;
  // C[3] deleted; 999 never was.
  uint32_t C[5] = {};
};

TEST_F(EditionsCours, EachOperationOnTheSelectionAndTheEditions) {
  enum class Op { Enregistrer, Restaurer, RestaurerCourants, Ajouter, Vider, Actualiser, Retirer, Modifie };
  struct TCas {
    const char* Quoi;
    bool AvecBase;
    int32_t Courante;
    Op Operation;
    std::function<Numeros(const uint32_t*)> Argument;  // the table handed over, or the course added
    std::function<Numeros(const uint32_t*)> Selection, Edition0, Edition1, Rendu;
  };
  using F = std::function<Numeros(const uint32_t*)>;
  const F aucun = [](const uint32_t*) { return Numeros{}; };
  // Before every row: the selection {C1, C3 (deleted), C4}, edition 0 {C0}, edition 1 {C2}.
  const F selection = [](const uint32_t* c) { return Numeros{c[1], c[3], c[4]}; };
  const F edition0 = [](const uint32_t* c) { return Numeros{c[0]}; };
  const F edition1 = [](const uint32_t* c) { return Numeros{c[2]}; };
  const TCas cas[] = {
      {"saved: the selection, ascending", true, 0, Op::Enregistrer, aucun, selection, edition0, edition1, selection},
      {"restored: the existing courses in order, the editions unchanged", true, 0, Op::Restaurer,
       [](const uint32_t* c) {
         return Numeros{c[2], 999, c[0], c[3]};
       },
       [](const uint32_t* c) {
         return Numeros{c[0], c[2]};
       },
       edition0, edition1, aucun},
      {"restored without a base: every course but 0", false, 0, Op::Restaurer,
       [](const uint32_t* c) {
         return Numeros{c[3], 0, c[0]};
       },
       [](const uint32_t* c) {
         return Numeros{c[0], c[3]};
       },
       edition0, edition1, aucun},
      {"restored as current: the selection and the current edition", true, 1, Op::RestaurerCourants,
       [](const uint32_t* c) {
         return Numeros{c[4], c[3], c[1]};
       },
       [](const uint32_t* c) {
         return Numeros{c[1], c[4]};
       },
       edition0,
       [](const uint32_t* c) {
         return Numeros{c[1], c[4]};
       },
       aucun},
      {"restored as current into edition 0", true, 0, Op::RestaurerCourants,
       [](const uint32_t* c) { return Numeros{c[2]}; }, [](const uint32_t* c) { return Numeros{c[2]}; },
       [](const uint32_t* c) { return Numeros{c[2]}; }, edition1, aucun},
      {"an empty table restores an empty selection", true, 0, Op::Restaurer, aucun, aucun, edition0, edition1, aucun},
      {"a course added to the current edition only", true, 1, Op::Ajouter,
       [](const uint32_t* c) { return Numeros{c[0]}; }, selection, edition0,
       [](const uint32_t* c) {
         return Numeros{c[0], c[2]};
       },
       aucun},
      {"course 0 is never added", true, 0, Op::Ajouter, [](const uint32_t*) { return Numeros{0}; }, selection, edition0,
       edition1, aucun},
      {"emptied: both editions and the selection", true, 1, Op::Vider, aucun, aucun, aucun, aucun, aucun},
      {"refreshed: the deleted course leaves the selection", true, 0, Op::Actualiser, aucun,
       [](const uint32_t* c) {
         return Numeros{c[1], c[4]};
       },
       edition0, edition1, aucun},
      {"refreshed without a base: nothing leaves", false, 0, Op::Actualiser, aucun, selection, edition0, edition1,
       aucun},
      {"withdrawn: the course leaves the edition not current", true, 0, Op::Retirer,
       [](const uint32_t* c) { return Numeros{c[2]}; }, selection, edition0, aucun, aucun},
      {"withdrawn: the course leaves the selection", true, 0, Op::Retirer,
       [](const uint32_t* c) { return Numeros{c[4]}; },
       [](const uint32_t* c) {
         return Numeros{c[1], c[3]};
       },
       edition0, edition1, aucun},
      {"changed: noted, the editions unchanged", true, 1, Op::Modifie, edition0, selection, edition0, edition1,
       edition0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    IPtr<TEditionsCours> e(Creer<TEditionsCours>(c.AvecBase ? B.operator->() : nullptr));
    for (uint32_t n : selection(C)) e->SelectionnerCours(n);
    e->AjouterCoursALEdition(C[0]);
    e->SetEditionCourante(1);
    e->AjouterCoursALEdition(C[2]);
    e->SetEditionCourante(c.Courante);
    TTableauIndices rendu, argument;
    Remplir(rendu, {77});  // emptied by the operations that fill it
    Remplir(argument, c.Argument(C));
    switch (c.Operation) {
      case Op::Enregistrer: e->EnregistrerCoursSelectionnesCourants(rendu); break;
      case Op::Restaurer: e->RestaurerCoursSelectionnes(argument); break;
      case Op::RestaurerCourants: e->RestaurerCoursSelectionnesCourants(argument); break;
      case Op::Ajouter: e->AjouterCoursALEdition(c.Argument(C).front()); break;
      case Op::Vider: e->ViderEditions(); break;
      case Op::Actualiser: e->ActualiserEditions(); break;
      case Op::Retirer: e->RetirerCoursDesEditions(c.Argument(C).front()); break;
      case Op::Modifie: e->CoursModifie(c.Argument(C).front(), TypeDomaine::DomainePlein()); break;
    }
    EXPECT_EQ(Liste(e->CoursSelectionnes()), c.Selection(C));
    for (int32_t edition : {0, 1}) {
      e->SetEditionCourante(edition);
      TTableauIndices cours;
      Remplir(cours, {55});
      e->GetEditionCoursCourants(cours);
      EXPECT_EQ(Liste(cours), (edition == 0 ? c.Edition0 : c.Edition1)(C)) << "edition " << edition;
    }
    if (c.Operation == Op::Enregistrer) EXPECT_EQ(Liste(rendu), c.Rendu(C));
    EXPECT_EQ(Liste(e->CoursModifies()), c.Operation == Op::Modifie ? c.Rendu(C) : Numeros{});
  }
}

TEST(EditionsCoursModes, TheModesOfOneCourseInTheSheet) {
  struct TCas {
    int32_t Mode;
    bool UnSeul;
  };
  for (const TCas& c : {TCas{ModeEditionCoursListe, false}, TCas{ModeEditionCoursFiche, true}, TCas{2, false},
                        TCas{ModeEditionCoursConsultation, false}, TCas{ModeEditionCoursFicheAutre, true}})
    EXPECT_EQ(ModeEditionCoursUnSeulDansLaFiche(c.Mode), c.UnSeul) << c.Mode;
}

// The form registered as the course editions is the one found; its sheet and mode are what it tells; a
// second registration replaces the first, and none leaves nothing found.
TEST(EditionsCoursEnregistrees, FoundReplacedAndWithdrawn) {
  IPtr<IEditionsCours> trouve;
  ASSERT_FALSE(GetEditionsCours(trouve)) << "no form open";
  EXPECT_FALSE(trouve);
  IPtr<TEditionsCours> premier(Creer<TEditionsCours>()), second(Creer<TEditionsCours>());
  premier->SetModeEdition(ModeEditionCoursConsultation);
  EnregistrerEditionsCours(premier.get());
  ASSERT_TRUE(GetEditionsCours(trouve));
  EXPECT_EQ(trouve->ModeEdition(), ModeEditionCoursConsultation);
  EXPECT_EQ(trouve->EditionCourante(), nullptr) << "no sheet shows the edition";
  EnregistrerEditionsCours(second.get());
  ASSERT_TRUE(GetEditionsCours(trouve));
  EXPECT_EQ(trouve->ModeEdition(), ModeEditionCoursListe) << "the second form in place of the first";
  trouve = nullptr;
  EnregistrerEditionsCours(nullptr);
  EXPECT_FALSE(GetEditionsCours(trouve));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
