// The course weights kept with each base: the table, its index and its life with the base.
#include "engine/placement/poids_cours.h"

#include <utility>

#include "engine/domain/parcours_articles.h"
#include "kernel/index_xi.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// Index 1 of the weights table: course, then class; on one field the course alone.
class TIndexPoidsCours : public TIndexComparaison_ {
 public:
  explicit TIndexPoidsCours(TXi& AXi) : TIndexComparaison_(AXi, 1, ProcModeIndexationParDefaut(true)) {}
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    const auto& a = *static_cast<const TypePoidsCours*>(AContenuA);
    const auto& b = *static_cast<const TypePoidsCours*>(AContenuB);
    if (a.NCours != b.NCours) return a.NCours < b.NCours ? -1 : 1;
    if (ANiveau == 1 || a.NClasse == b.NClasse) return 0;
    return a.NClasse < b.NClasse ? -1 : 1;
  }
};

}  // namespace

TXiPoidsCours::TXiPoidsCours() { new TIndexPoidsCours(*this); }

uint32_t TXiPoidsCours::NumeroDePoids(uint32_t ANumeroCours, uint32_t ANumeroClasse) {
  TypePoidsCours masque;
  masque.NCours = ANumeroCours;
  masque.NClasse = ANumeroClasse;
  return IndexParCoursEtClasse()->TrouverNumero_(&masque, 0);
}

TPoidsCoursBase::~TPoidsCoursBase() { LibererTable(); }

void TPoidsCoursBase::CreerTable() {
  LibererTable();
  FTable = Creer<TXiPoidsCours>();
}

void TPoidsCoursBase::LibererTable() {
  if (TXiPoidsCours* table = std::exchange(FTable, nullptr)) table->Free();
}

TPoidsCoursBase& PoidsCoursBase(TBaseXiZYV& ABase) {
  return *ABase.ObjetsTransactionnels().Singleton<TPoidsCoursBase>();
}

TXiPoidsCours* TablePoidsCours(TBaseXiZYV& ABase) { return PoidsCoursBase(ABase).Table(); }

void CreerTablePoidsCours(TBaseXiZYV& ABase) { PoidsCoursBase(ABase).CreerTable(); }

void LibererTablePoidsCours(TBaseXiZYV& ABase) { PoidsCoursBase(ABase).LibererTable(); }

void CreerTablePoidsCours() {
  if (TBaseXiZYV* base = BaseZyvCourante()) CreerTablePoidsCours(*base);
}

void LibererTablePoidsCours() {
  if (TBaseXiZYV* base = BaseZyvCourante()) LibererTablePoidsCours(*base);
}

}  // namespace nv
