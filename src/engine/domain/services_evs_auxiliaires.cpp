// The look-up tables beside the teacher-service lines.
#include "engine/domain/services_evs_auxiliaires.h"

#include "core/objet_interfacable.h"
#include "kernel/index_xi.h"

namespace nv {
namespace {
namespace services_evs_auxiliaires_detail {

// The order comes back through the third argument of `ComparerTextes`; the routines below test it
// against zero to know whether the next key must be compared.
int ComparerNoms(const std::string& A, const std::string& B) {
  int resultat = 0;
  ComparerTextes(A, B, resultat);
  return resultat;
}
int ComparerGenres(TypeGenreRessource A, TypeGenreRessource B) { return A < B ? -1 : (B < A ? 1 : 0); }

// An index whose comparison is a routine of the two records and the depth of the search (0: every key).
template <class TRecord, int (*FComparer)(const TRecord&, const TRecord&, int32_t)>
class TIndexAuxiliaire : public TIndexComparaison_ {
 public:
  TIndexAuxiliaire(TXi& AXi, int32_t ANum, bool AUnique)
      : TIndexComparaison_(AXi, ANum, ProcModeIndexationParDefaut(AUnique)) {}
  // The records arrive untyped and are cast without a check, so `TRecord` must be the record type
  // of the table the index is built on.
  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override {
    return FComparer(*static_cast<const TRecord*>(AContenuA), *static_cast<const TRecord*>(AContenuB), ANiveau);
  }
};

int ProfesseurParNom(const TypeRessourceService& A, const TypeRessourceService& B, int32_t) {
  return ComparerNoms(A.Nom, B.Nom);
}
// `ANiveau` is the number of leading keys to compare. With two classes of the same mother and kind
// named "A" and "B", depths 1 and 2 give 0, while depth 0 goes on to the name and tells them
// apart.
int ClasseParMere(const TypeRessourceService& A, const TypeRessourceService& B, int32_t ANiveau) {
  if (int r = ComparerNoms(A.NomDeLaMere, B.NomDeLaMere); r || ANiveau == 1) return r;
  if (int r = ComparerGenres(A.Genre, B.Genre); r || ANiveau == 2) return r;
  return ComparerNoms(A.Nom, B.Nom);
}
int ClasseParGenre(const TypeRessourceService& A, const TypeRessourceService& B, int32_t ANiveau) {
  if (int r = ComparerGenres(A.Genre, B.Genre); r || ANiveau == 1) return r;
  return ComparerNoms(A.Nom, B.Nom);
}
int MatiereParNom(const TypeMatiereService& A, const TypeMatiereService& B, int32_t ANiveau) {
  if (int r = ComparerNoms(A.Nom, B.Nom); r || ANiveau == 1) return r;
  return ComparerNoms(A.Code, B.Code);
}
int DisciplineParNom(const TypeDiscipline& A, const TypeDiscipline& B, int32_t) { return ComparerNoms(A.Nom, B.Nom); }

// Null until the matching accessor at the end of the file is first called.
TXiProfesseurService* GProfesseursService = nullptr;
TXiClasseService* GClassesService = nullptr;
TXiMatiereService* GMatieresService = nullptr;
TXiDisciplineBis* GDisciplinesBis = nullptr;

class TFinaliseurServicesEVSAuxiliaires : public TClasseNonInstanciable {
 public:
  // Registered by whichever table is used first, so it goes over the four pointers even when some
  // of the tables were never made.
  static void Finaliser() {
    Liberer(GProfesseursService);
    Liberer(GClassesService);
    Liberer(GMatieresService);
    Liberer(GDisciplinesBis);
  }
};

// The finaliser is registered before the table is made. If the creation throws, the pointer stays
// null and the next call tries again.
template <class TTable>
TTable& TableAuxiliaire(TTable*& ATable) {
  if (!ATable) {
    TClasseFinalisable::AjouterClasse<TFinaliseurServicesEVSAuxiliaires>();
    ATable = Creer<TTable>();
  }
  return *ATable;
}

}  // namespace services_evs_auxiliaires_detail
}  // namespace

namespace aux = services_evs_auxiliaires_detail;

TXiProfesseurService::TXiProfesseurService() {
  new aux::TIndexAuxiliaire<TypeRessourceService, &aux::ProfesseurParNom>(*this, 1, true);
}

// The same kind and name may occur under two mothers, so index 2 accepts duplicates; index 1 tells
// such classes apart by the mother's name, its first key.
TXiClasseService::TXiClasseService() {
  new aux::TIndexAuxiliaire<TypeRessourceService, &aux::ClasseParMere>(*this, 1, true);
  new aux::TIndexAuxiliaire<TypeRessourceService, &aux::ClasseParGenre>(*this, 2, false);
}

// Two subjects may share a name as long as their codes differ.
TXiMatiereService::TXiMatiereService() {
  new aux::TIndexAuxiliaire<TypeMatiereService, &aux::MatiereParNom>(*this, 1, true);
}

TXiDisciplineBis::TXiDisciplineBis() {
  new aux::TIndexAuxiliaire<TypeDiscipline, &aux::DisciplineParNom>(*this, 1, true);
}

TXiProfesseurService& TableProfesseursService() { return aux::TableAuxiliaire(aux::GProfesseursService); }
TXiClasseService& TableClassesService() { return aux::TableAuxiliaire(aux::GClassesService); }
TXiMatiereService& TableMatieresService() { return aux::TableAuxiliaire(aux::GMatieresService); }
TXiDisciplineBis& TableDisciplinesBis() { return aux::TableAuxiliaire(aux::GDisciplinesBis); }

}  // namespace nv
