/*
 * Records which destination number each source number became, under a name, and answers look-ups
 * by name or by class. The class forms reduce to the name forms: a class resolves to its name's
 * map, whose address is then cached. That cache holds raw pointers, valid because no map is ever
 * taken out of `FTables`. Storing, replacing and removing a pair all go through `Definir`.
 */
#include "exchange/merge/translateur_cle.h"

#include <algorithm>

namespace nv {

namespace {
// Source numbers below this go to the array by number (4 MiB at most per name); above, to the hash.
constexpr uint32_t LimiteParNumero = 1u << 20;
}  // namespace

void TTranslateurCle::TTable::Definir(uint32_t ACleSrc, uint32_t ACleDest) {
  // Read before the write: the count moves by the difference, so replacing 5→9 by 5→12 adds 1 - 1
  // = 0.
  const bool avant = Valeur(ACleSrc) != 0;
  if (ACleSrc < LimiteParNumero) {
    if (ACleSrc >= FParNumero.size()) {
      // Past the array's end there is no pair to remove, so a destination of 0 does not extend it.
      if (ACleDest == 0) return;
      FParNumero.resize(std::max<size_t>(size_t{ACleSrc} + 1, 2 * FParNumero.size()), 0);
    }
    FParNumero[ACleSrc] = ACleDest;
  } else if (ACleDest == 0) {
    FGrands.erase(ACleSrc);
  } else {
    FGrands[ACleSrc] = ACleDest;
  }
  FNombre += (ACleDest != 0 ? 1 : 0) - (avant ? 1 : 0);
}

TTranslateurCle::TTranslateurCle() = default;

TTranslateurCle::~TTranslateurCle() = default;

TTranslateurCle::TTable* TTranslateurCle::Table(const std::string& ANomDonnee) const {
  const auto trouvee = FTables.find(ANomDonnee);
  return trouvee == FTables.end() ? nullptr : trouvee->second.get();
}

TTranslateurCle::TTable* TTranslateurCle::Table(const TClasse& AClasse) const {
  if (&AClasse == FDerniereClasse) return FDerniereTable;
  TTable* table = nullptr;
  if (const auto trouvee = FTablesParClasse.find(&AClasse); trouvee != FTablesParClasse.end()) {
    table = trouvee->second;
  } else {
    table = Table(std::string(AClasse.Nom));
    // A miss is not cached: a later `Ajouter` may create the map, and a remembered nil would hide
    // it.
    if (!table) return nullptr;
    FTablesParClasse.emplace(&AClasse, table);
  }
  FDerniereClasse = &AClasse;
  FDerniereTable = table;
  return table;
}

bool TTranslateurCle::Translater(const TTable* ATable, uint32_t ACleSrc, uint32_t& ACleDest) {
  if (!ATable) return false;
  const uint32_t dest = ATable->Valeur(ACleSrc);
  if (dest == 0) return false;
  ACleDest = dest;
  return true;
}

void TTranslateurCle::Ajouter(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t ACleDest) {
  std::unique_ptr<TTable>& table = FTables[ANomDonnee];
  if (!table) table = std::make_unique<TTable>();
  table->Definir(ACleSrc, ACleDest);
}

void TTranslateurCle::Ajouter(const TClasse& AClasse, uint32_t ACleSrc, uint32_t ACleDest) {
  if (TTable* table = Table(AClasse)) {
    table->Definir(ACleSrc, ACleDest);
    return;
  }
  // First pair of this class: its map is created by name, and the next class look-up finds and
  // caches it.
  Ajouter(std::string(AClasse.Nom), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t& ACleDest) const {
  return Translater(Table(ANomDonnee), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t ACleSrc, uint32_t& ACleDest) const {
  return Translater(Table(AClasse), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t& ACle) const {
  // The source is passed by value, so writing the destination into the same variable cannot
  // disturb the look-up.
  return Translater(ANomDonnee, ACle, ACle);
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t& ACle) const {
  return Translater(Table(AClasse), ACle, ACle);
}

int32_t TTranslateurCle::NombreTranslations(const std::string& ANomDonnee) const {
  const TTable* table = Table(ANomDonnee);
  return table ? table->Nombre() : 0;
}

}  // namespace nv
