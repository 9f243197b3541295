/*
 * Keeps a base's own name, referencing flag and state, and passes what concerns its tables to the
 * referential, which is asked afresh whenever tables are counted, looked up or walked. State
 * changes and the creation of default articles travel as small visitor objects that
 * ParcourirTables applies to the tables. The constructor only stores the initial name and flag;
 * AfterConstruction applies them, so it must run before the base is used.
 */
#include "exchange/objectdb/base.h"

#include "exchange/objectdb/referentiel.h"

namespace nv {

namespace {

class TSetEtatTable : public TCustomTraiterInstance {
  NV_CLASSE(TSetEtatTable, TCustomTraiterInstance)
 public:
  explicit TSetEtatTable(TypeEtatInstance AEtat) : FEtat(AEtat) {}
  bool TraiterInstance(TObject* AInstance) override {
    static_cast<TTable*>(AInstance)->SetEtat(FEtat);
    return false;
  }

 private:
  TypeEtatInstance FEtat;
};

class TCreerArticlesParDefaut : public TCustomTraiterInstance {
  NV_CLASSE(TCreerArticlesParDefaut, TCustomTraiterInstance)
 public:
  bool TraiterInstance(TObject* AInstance) override {
    static_cast<TTable*>(AInstance)->CreerArticlesParDefaut();
    return false;
  }
};

}  // namespace

TBase::TBase(const std::string& ANom, bool AReferencementInterne)
    : TSerializable(false), FNomInitial(ANom), FReferencementInterneInitial(AReferencementInterne) {}

TBase::~TBase() {
  // Written straight to the field, not through SetEtat, so the tables are not told; the state is
  // already in place while they are freed.
  FEtat = EI_Detruite;
  TReferentiel::SupprimerTables(this);
}

void TBase::AfterConstruction() {
  TSerializable::AfterConstruction();
  SetReferencementInterne(FReferencementInterneInitial);
  SetNom(FNomInitial);
}

void TBase::SetEtat(TypeEtatInstance AValeur) {
  if (AValeur == FEtat) return;
  // Stored before the walk, so a nested call with the same value returns at once.
  FEtat = AValeur;
  UniqueObjet<TSetEtatTable> visiteur(Creer<TSetEtatTable>(AValeur));
  visiteur->SetEstTemporaire(false);
  ParcourirTables(visiteur.get());
}

int32_t TBase::NombreTables() { return TReferentiel::NombreTables(this); }

TTable* TBase::CreerTable(TypeClasseArticle AClasse) { return Creer<TTable>(AClasse, this, true); }

TTable* TBase::DefinirTable(TypeClasseArticle AClasse) {
  TTable* table = ChercherTable(AClasse);
  // One descendant table is returned as it is; with two, ChercherTable gives nil and a table of
  // the class itself is created.
  return table ? table : CreerTable(AClasse);
}

std::vector<TTable*> TBase::ChercherTables(TypeClasseArticle AClasse) {
  return TReferentiel::ChercherTables(AClasse, this);
}

TTable* TBase::ChercherTable(TypeClasseArticle AClasse) {
  const std::vector<TTable*> tables = ChercherTables(AClasse);
  return tables.size() == 1 ? tables.front() : nullptr;
}

bool TBase::ParcourirTables(TCustomTraiterInstance* ATraiterTable) {
  return TReferentiel::ParcourirTables(ATraiterTable, this);
}

void TBase::CreerArticlesParDefaut() {
  UniqueObjet<TCreerArticlesParDefaut> visiteur(Creer<TCreerArticlesParDefaut>());
  visiteur->SetEstTemporaire(false);
  ParcourirTables(visiteur.get());
}

void TBase::Assign(TBase* ASrc, bool AOnlyAttributes) {
  // Self-assignment must stop here: this base's tables are freed before the source's are copied,
  // and they would be the same ones.
  if (!ASrc || ASrc == this) return;
  SetNom(ASrc->GetNom());
  SetReferencementInterne(ASrc->GetReferencementInterne());
  if (!AOnlyAttributes) TReferentiel::Assign(ASrc, this);
}

}  // namespace nv

NV_SERIALISABLE(nv::TBase)
