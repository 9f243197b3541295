#include "exchange/merge/translateur_cle.h"

namespace nv {

TTranslateurCle::TTranslateurCle() : FTables(Creer<TAssociationStringObject>(true, false)) {}

TTranslateurCle::~TTranslateurCle() = default;

TAssociationCardinalCardinal* TTranslateurCle::Table(const std::string& ANomDonnee) const {
  return static_cast<TAssociationCardinalCardinal*>(FTables->GetValeur(ANomDonnee));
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
  Ajouter(std::string(AClasse.Nom), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t& ACleDest) const {
  const TAssociationCardinalCardinal* table = Table(ANomDonnee);
  if (!table) return false;
  const uint32_t dest = table->GetValeur(ACleSrc);
  if (dest == 0) return false;
  ACleDest = dest;
  return true;
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t ACleSrc, uint32_t& ACleDest) const {
  return Translater(std::string(AClasse.Nom), ACleSrc, ACleDest);
}

bool TTranslateurCle::Translater(const std::string& ANomDonnee, uint32_t& ACle) const {
  return Translater(ANomDonnee, ACle, ACle);
}

bool TTranslateurCle::Translater(const TClasse& AClasse, uint32_t& ACle) const {
  return Translater(std::string(AClasse.Nom), ACle, ACle);
}

int32_t TTranslateurCle::NombreTranslations(const std::string& ANomDonnee) const {
  const TAssociationCardinalCardinal* table = Table(ANomDonnee);
  return table ? table->NombreCouples() : 0;
}

}  // namespace nv
