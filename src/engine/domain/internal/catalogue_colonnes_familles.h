// The constant data of the list-column catalogue (catalogue_colonnes.h), shared by the files of the
// catalogue: the thirteen families, each a fixed list of column definitions whose position is the
// column's default rank, with the list kinds each family fills. catalogue_colonnes_familles.cpp holds the
// data; catalogue_colonnes.cpp makes the table from it and names columns by position;
// catalogue_colonnes_regles.cpp gives the titles and applies the attribute rules.
//
// Everything here is constant: the families are built on first use and never change. Internal to the
// engine's domain library.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/domain/catalogue_colonnes.h"

namespace nv::catalogue {

// Where a title comes from: none, a translation key, a fixed text, the short title's key again, a copy
// of the short title, or by the grid's unit (key in hours, key in sequences).
enum class TypeSourceTitre : uint8_t { Aucun, Cle, Texte, MemeCle, CopieCourt, SelonGrille };

struct TypeTitre {
  TypeSourceTitre Source = TypeSourceTitre::Aucun;
  std::string_view Valeur;
  std::string_view ValeurSequences;
};

struct TypeDefColonne {
  std::string_view Nom;
  TypeTitre Court;
  TypeTitre Long;
  TypeTableauTailleColonne Taille;
  uint32_t RangImpression = 0;  // courses only
};

// The families in filling order, with their list kinds (display then print; the councils' and
// absences' lists are all print lists) and the context they are limited to (0: every one).
struct TypeFamille {
  std::span<const TypeDefColonne> Colonnes;
  std::vector<std::pair<TypeEnumereListe, TypeGenreFichierZyV>> Listes;
  uint8_t ContexteSeul = GO_Aucun;
};

const std::vector<TypeFamille>& Familles();
// Every column by identifier (the identifiers of the families are distinct).
const std::unordered_map<std::string_view, const TypeDefColonne*>& ColonnesParNom();

// The families whose columns the catalogue's operations name by position.
extern const std::span<const TypeDefColonne> FamilleCours;
extern const std::span<const TypeDefColonne> FamilleProfesseur;
extern const std::span<const TypeDefColonne> FamilleGroupe;
extern const std::span<const TypeDefColonne> FamilleClasse;
extern const std::span<const TypeDefColonne> FamilleSalle;

}  // namespace nv::catalogue
