// The translator of keys (`TTranslateurCle`): while records are copied from one base into another,
// for each table, the destination article number of every source article number already copied.
//
// One map per name: a datum name given by the caller, or in the class forms the class name of a table
// class ("TXiClasse"). Names compare exactly, letter case included. A source number has at most one
// destination number (a second pair replaces the first); a destination of 0 is never stored: adding it
// removes the source number's pair. A name keeps its map, possibly empty, once a pair was added under
// it. The number 0 is looked up like any other (the merge framework handles empty references before).
//
// The class forms keep, for each class already looked up, the map its name found, so that a run's many
// translations do not spell the class name again each time; the class of the last look-up is tried first.
// A map holds the source numbers of a table, small and dense, in an array by number (0: no pair), and
// the rare large ones in a hash.
//
// Ownership: the translator owns its maps. Threads: one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/objet.h"

namespace nv {

class TTranslateurCle : public TObject {
  NV_CLASSE(TTranslateurCle, TObject)
 public:
  TTranslateurCle();
  ~TTranslateurCle() override;
  TTranslateurCle(const TTranslateurCle&) = delete;
  TTranslateurCle& operator=(const TTranslateurCle&) = delete;

  void Ajouter(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t ACleDest);
  void Ajouter(const TClasse& AClasse, uint32_t ACleSrc, uint32_t ACleDest);
  // False when the name has no map or its map has no pair for ACleSrc (ACleDest then untouched).
  bool Translater(const std::string& ANomDonnee, uint32_t ACleSrc, uint32_t& ACleDest) const;
  bool Translater(const TClasse& AClasse, uint32_t ACleSrc, uint32_t& ACleDest) const;
  // In place: ACle replaced by its destination when found, left as it was otherwise.
  bool Translater(const std::string& ANomDonnee, uint32_t& ACle) const;
  bool Translater(const TClasse& AClasse, uint32_t& ACle) const;
  // The pairs recorded under the name (0 when it has no map).
  int32_t NombreTranslations(const std::string& ANomDonnee) const;

 private:
  // The pairs of one name.
  class TTable {
   public:
    // 0 when ACleSrc has no pair.
    uint32_t Valeur(uint32_t ACleSrc) const {
      if (ACleSrc < FParNumero.size()) return FParNumero[ACleSrc];
      if (FGrands.empty()) return 0;
      const auto trouve = FGrands.find(ACleSrc);
      return trouve == FGrands.end() ? 0 : trouve->second;
    }
    // A destination of 0 removes the pair.
    void Definir(uint32_t ACleSrc, uint32_t ACleDest);
    int32_t Nombre() const { return FNombre; }

   private:
    std::vector<uint32_t> FParNumero;
    std::unordered_map<uint32_t, uint32_t> FGrands;
    int32_t FNombre = 0;
  };

  TTable* Table(const std::string& ANomDonnee) const;
  // The map of the class's name, remembered once found; nil while the name has none.
  TTable* Table(const TClasse& AClasse) const;
  static bool Translater(const TTable* ATable, uint32_t ACleSrc, uint32_t& ACleDest);

  std::unordered_map<std::string, std::unique_ptr<TTable>> FTables;
  // A name's map lives as long as the translator: a remembered one stays right.
  mutable std::unordered_map<const TClasse*, TTable*> FTablesParClasse;
  mutable const TClasse* FDerniereClasse = nullptr;
  mutable TTable* FDerniereTable = nullptr;
};

}  // namespace nv
