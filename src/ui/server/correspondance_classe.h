// The class correspondence of the national divisions (`TTableAff_CorrespondanceClasse`): one row per
// national division that still needs a decision (not a class part, not yet processed), proposing the
// timetable class of the same name (without surrounding blanks), and the operator's decisions: match
// with another class (a class given to a second division leaves the first), create the class, ignore the
// division, keep the class's name or take the division's. `CommitModifications` applies every row
// through the class service (each call guarded, a refused call skipped): a match unlinks the division's
// other classes, links the class, renames it under `NomGEP` and zeroes the head-count of the class just
// linked (by its number); a creation links the new class, gives it the division's level, the first
// calendar and marks it extracted; an ignored division is unlinked from every class; then the pupils'
// display resource is reset (mode 3).
//
// The GEP import opens the form over it when divisions without class are found; no caller of this
// program does yet, so the tests reach it.
//
// Ownership: the table is the form's; the base is borrowed. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace nv {

class TBaseXiZYV;

enum class TypeCorrespondance : uint8_t { CORR_Ignorer = 0, CORR_Correspondance = 1, CORR_Creation = 2 };
enum class TypeNomUtilise : uint8_t { NomZYV = 0, NomGEP = 1 };

struct TypeCorrespondanceClasse {
  std::string NomClasseGEP;
  uint32_t NumeroClasseGEP = 0;
  uint32_t EffectifClasseGEP = 0;
  uint32_t NiveauClasseGEP = 0;
  std::string NomClasseZYV;
  uint32_t NumeroClasseZYV = 0;
  uint32_t EffectifClasseZYV = 0;
  uint32_t NiveauClasseZYV = 0;
  TypeCorrespondance Correspondance = TypeCorrespondance::CORR_Ignorer;
  TypeNomUtilise NomUtilise = TypeNomUtilise::NomZYV;
};

class TTableAff_CorrespondanceClasse {
 public:
  // The rows of the divisions that need a decision, built from the base.
  explicit TTableAff_CorrespondanceClasse(TBaseXiZYV& ABase);

  uint32_t NombreLignes() const { return static_cast<uint32_t>(FLignes.size()); }
  // Row ALigne (from 1) in the order of the divisions' names (case-insensitive); nil out of range.
  const TypeCorrespondanceClasse* GetLigne(uint32_t ALigne) const;
  // The row of a division; nil when none.
  const TypeCorrespondanceClasse* LigneDeDivision(uint32_t ADivision) const;
  void SetLigneSelection(uint32_t ALigne) { FArtSelection = ALigne; }
  uint32_t GetLigneSelection() const { return FArtSelection; }
  // The classes already matched, for the class chooser.
  std::set<uint32_t> ClassesEnCorrespondance() const;

  void SetCorrespondance(uint32_t ADivision, uint32_t AClasse, TypeNomUtilise ANomUtilise,
                         TypeCorrespondance ACorrespondance);
  void ToggleFlagNomUtilise(uint32_t ALigne);
  void CommitModifications();

  // The texts of the list's cells by column name ("ColNomGEP" ...).
  std::string TexteCellule(uint32_t ALigne, const std::string& AColonne) const;

 private:
  TypeCorrespondanceClasse* Ligne(uint32_t ADivision);
  // A row for the division, its class side empty; the division's class (same name) proposed when AProposer.
  TypeCorrespondanceClasse& AjouterLigne(uint32_t ADivision);
  void RemplirCoteClasse(TypeCorrespondanceClasse& ALigne, uint32_t AClasse) const;
  std::vector<size_t> OrdreParNomGEP() const;

  TBaseXiZYV& FBase;
  std::vector<TypeCorrespondanceClasse> FLignes;
  std::map<uint32_t, uint32_t> FEffectifsGEP;
  uint32_t FArtSelection = 0;
};

}  // namespace nv
