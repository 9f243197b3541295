// The services list an STS-Web export shows before it sends (`TAffZYVServicesSTS`): one row per teacher and
// service as STS-Web will receive them, from the engine's services, teachers, groups and division
// memberships, each matched to the GEP teacher, subject, modality, division or group of the exported
// establishment; a service's hours left to no teacher make one more row "<Aucun>" (weighting 1, shown
// "-  "). The rows are displayed through a filter (a GEP teacher, a GEP division whose pupils the row
// concerns, or all) in the order of a sort column, ties broken by teacher, structure, subject, hours and
// weighting; the columns' texts and hints are the list's.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/duree.h"
#include "exchange/national/articles_import_export.h"

namespace nv {

namespace sts {
class TImportExport;
}

struct TypeArticleServiceSTS {
  uint32_t NoProfGEP = 0;  // 0: no teacher
  std::string NomProf;
  bool EstCoenseignement = false;
  bool EstGroupe = false;
  uint32_t NoStructureGEP = 0;
  std::string NomExporteGEP;
  std::string NomStructure;
  std::set<uint32_t> ClassesConcernees;
  uint32_t NoMatiereGEP = 0;
  uint32_t NoModaliteGEP = 0;
  std::string StrModaliteGEP;
  std::string NomMatiere;
  TypeDuree Duree{};
  double Ponderation = 1.0;
  TypeFlagPonderation FlagPonderation = TypeFlagPonderation::fpAucune;
};

inline constexpr uint32_t FiltreServicesSTSTous = static_cast<uint32_t>(-2);
inline constexpr const char* LibelleAucunSTS = "<Aucun>";
inline constexpr const char* LibelleTousSTS = "<Tous>";
inline constexpr const char* LibelleToutesSTS = "<Toutes>";
inline constexpr const char* HintAucunEnseignantSTS = "Aucun enseignant n'est rattaché à ce service";
inline constexpr const char* HintPonderationSansEnseignantSTS =
    "La pondération des services sans enseignant n'est pas utilisée dans STSWEB";

// The five columns, in their order.
enum class TypeColonneServicesSTS : uint8_t { Prof, Classe, Matiere, Duree, Ponderation };
struct TDefinitionColonneServicesSTS {
  const char* Nom;
  const char* Titre;
  int Largeur;
  bool ADroite;
};
const std::vector<TDefinitionColonneServicesSTS>& ColonnesServicesSTS();

class TAffZYVServicesSTS {
 public:
  explicit TAffZYVServicesSTS(sts::TImportExport* AImportExport) : FImportExport(AImportExport) {}

  // The rows made again from the engine; none without an engine or one of its four tables.
  void RemplirTable();
  const TypeArticleServiceSTS& GetLigne(size_t ARang) const { return FLignes[FAffichage.at(ARang)]; }
  size_t NombreLignes() const { return FAffichage.size(); }
  // Every row, in the order they were made.
  const std::vector<TypeArticleServiceSTS>& Lignes() const { return FLignes; }
  void SetColonneTri(int ANoCol);
  void SetFiltreProf(uint32_t ANoProfGEP);
  void SetFiltreClasse(uint32_t ANoDivisionGEP);
  // A filter combo's items (text, number): "<Tous>", "<Aucun>" when a row has no teacher, the teachers by
  // name; "<Toutes>", the divisions by name.
  std::vector<std::pair<std::string, uint32_t>> RemplirListeProfs() const;
  std::vector<std::pair<std::string, uint32_t>> RemplirListeClasses() const;
  std::string TexteCellule(TypeColonneServicesSTS AColonne, const TypeArticleServiceSTS& ALigne) const;
  bool CelluleEnRouge(TypeColonneServicesSTS AColonne, const TypeArticleServiceSTS& ALigne) const;
  std::string Hint(TypeColonneServicesSTS AColonne, const TypeArticleServiceSTS& ALigne) const;

 private:
  void CalculerAffichage();

  sts::TImportExport* FImportExport;  // not owned
  int FTri = 0;
  uint32_t FFiltreProf = FiltreServicesSTSTous;
  uint32_t FFiltreClasse = FiltreServicesSTSTous;
  std::vector<TypeArticleServiceSTS> FLignes;
  std::vector<size_t> FAffichage;
};

}  // namespace nv
