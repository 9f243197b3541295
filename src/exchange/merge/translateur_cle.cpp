#include "exchange/merge/translateur_cle.h"

namespace nv {

TTranslateurCle::TTranslateurCle() : FTables(Creer<TAssociationStringObject>(true, false)) {}

TTranslateurCle::~TTranslateurCle() = default;

TAssociationCardinalCardinal* TTranslateurCle::Table(const std::string& ANomDonnee) const {
  return static_cast<TAssociationCardinalCardinal*>(FTables->GetValeur(ANomDonnee));
}

TAssociationCardinalCardinal* TTranslateurCle::Table(const TClasse& AClasse) const {
  if (const auto trouvee = FTablesParClasse.find(&AClasse); trouvee != FTablesParClasse.end()) return trouvee->second;
  TAssociationCardinalCardinal* table = Table(std::string(AClasse.Nom));
  if (table) FTablesParClasse.emplace(&AClasse, table);
  return table;
}

bool TTranslateurCle::Translater(const TAssociationCardinalCardinal* ATable, uint32_t ACleSrc, uint32_t& ACleDest) {
  if (!ATable) return false;
  const uint32_t dest = ATable->GetValeur(ACleSrc);
  if (dest == 0) return false;
  ACleDest = dest;
  return true;
}

void TTranslateurCle::Ajouter(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t ACleDest) {
  TAssociationCardinalCardinal* table = Table(ANomDonnee);
  if (!table) {
    table = Creer<TAssociationCardinalCardinal>(0u, false);
    FTables->SetValeur(ANomDonnee, table);
  }
  // The absent-key value is 0: a pair towards 0 is no pair.
  if (ACleDest == 0)
    table->SupprimerCle(ACleSrc);
  else
    table->SetValeur(ACleSrc, ACleDest);
}

void TTranslateurCle::Ajouter(const TClasse& AClasse, uint32_t ACleSrc, uint32_t ACleDest) {
  if (TAssociationCardinalCardinal* table = Table(AClasse)) {
    if (ACleDest == 0)
      table->SupprimerCle(ACleSrc);
    else
      table->SetValeur(ACleSrc, ACleDest);
    return;
  }
  Ajouter(std::string(AClasse.Nom), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t& ACleDest) const {
  return Translater(Table(ANomDonnee), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t ACleSrc, uint32_t& ACleDest) const {
  return Translater(Table(AClasse), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t& ACle) const {
  return Translater(ANomDonnee, ACle, ACle);
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t& ACle) const {
  return Translater(Table(AClasse), ACle, ACle);
}

int32_t TTranslateurCle::NombreTranslations(const std::string& ANomDonnee) const {
  const TAssociationCardinalCardinal* table = Table(ANomDonnee);
  return table ? table->NombreCouples() : 0;
}

}  // namespace nv
