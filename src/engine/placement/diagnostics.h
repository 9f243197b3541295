// What an evaluation found in the way of a course: the placed courses blocking each place, with the weeks
// on which each blocks (`TGenantsParPlace`), and the reasons, per place and week (`TDiagnostics`).
//
// Blocking courses: one list per place, ascending by course number, each course once with the union of
// its weeks. Nodes come from the table's own blocks (of 64, only ever added), handed out in order: a
// node left out of a list stays taken until the table is emptied (`Vider`, `Copier`), when every node is
// handed out again from the first, so a table in steady use allocates nothing and empties in a pass
// over its places.
//
// Reasons: a `TDiagnostic` keeps, per cell (place), one week set per cause, so that a cause over a whole
// domain is a word operation, and up to two subject pairs per cause; only the weeks of its filter are kept
// or answered. A `TDiagnostics` holds the `TDiagnostic`s of one evaluation: entry 0 every reason of the
// course, entry 1 the range reasons of the places a course covers (for display), entry 2 the reasons of
// the course itself, and from entry 3 one per resource evaluated that got a reason of its own, in order of
// first use (the first entry of number 0 ends them), by pages of 10 entries. Successive reasons usually
// concern one resource: the entry found last is tried first. Every store has one cell more than its
// places, the scratch cell (`PlaceEmplacement`), where a place's reasons are worked out before they are
// copied to it. Read back for a place, causes follow the meal rule: no meal service left makes the
// exceeded meal maxima moot.
//
// The engine's two stores, over the whole grid and every week, live in the engine state of the main base
// (`DiagnosticsCourants`: the reasons of an evaluation; `DiagnosticsAssouplis`: those of weeks only made
// suspect), made again each time the main base's parameters are read.
//
// Places and causes are the engine's own: a place past the cells is ignored (and answers nothing).
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "engine/placement/types_moteur.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintes;

// --- blocking courses -------------------------------------------------------------------------------

class TGenant : public TObject {
  NV_CLASSE(TGenant, TObject)
 public:
  TGenant* GenantSuivant() const { return FGenantSuivant; }
  bool Concerne(const TypeDomaine& ADomaine) const { return Domaine.Rencontre(ADomaine); }
  bool ConcerneSemaine(int32_t ASemaine) const { return Domaine.Contient(ASemaine); }

  uint32_t NumeroGenant = 0;
  TypeDomaine Domaine;

 private:
  friend class TGenantsParPlace;
  TGenant* FGenantSuivant = nullptr;
};

class TGenantsParPlace : public TObject {
  NV_CLASSE(TGenantsParPlace, TObject)
 public:
  explicit TGenantsParPlace(uint32_t ANbPlaces);

  uint32_t NombrePlaces() const { return static_cast<uint32_t>(FGenantsParPlace.size()); }
  // The first node of a place's list (nil when empty).
  const TGenant* Premier(uint32_t APlace) const { return APlace < NombrePlaces() ? FGenantsParPlace[APlace] : nullptr; }

  // The course joins the place's list, or its node takes the weeks (a week outside the year adds none).
  void AjouterGenant(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine);
  void AjouterGenant(uint32_t ANumeroCours, uint32_t APlace, int32_t ASemaine);
  // The courses of the place blocking on some week of the domain.
  int32_t NombreGenants(uint32_t APlace, const TypeDomaine& ADomaine) const;
  EnsembleCardinal GetGenants(uint32_t APlace, const TypeDomaine& ADomaine) const;
  // Those blocking on the week, ascending.
  TCardinalDynArray GetTGenants(uint32_t APlace, int32_t ASemaine) const;
  // One of the courses blocking the place on the domain is in the list.
  bool ContientUnCours(uint32_t APlace, const TypeDomaine& ADomaine, const EnsembleCardinal& AListeCours) const;
  // This table becomes a copy of the other (its size, its lists in order, their weeks).
  void Copier(const TGenantsParPlace& ASource);
  // The place's list becomes a copy of the other's; the former nodes wait for the next emptying.
  void CopierALaPlace(const TGenantsParPlace& ASource, uint32_t APlace);
  void Vider();

 private:
  TGenant* NouveauGenant(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  TGenant* Liste(const TGenantsParPlace& ASource, const TGenant* APremier);

  static constexpr size_t NoeudsParBloc = 64;
  std::vector<std::unique_ptr<TGenant[]>> FBlocs;
  size_t FNoeudsPris = 0;
  std::vector<TGenant*> FGenantsParPlace;
};

// The courses that block only together.
class TGenantsCollectifsParPlace : public TGenantsParPlace {
  NV_CLASSE(TGenantsCollectifsParPlace, TGenantsParPlace)
 public:
  using TGenantsParPlace::TGenantsParPlace;
  // Every node of the other table joins this one at its place.
  void Fusionner(const TGenantsParPlace& AGenants);
};

// --- reasons ----------------------------------------------------------------------------------------

// Up to two subject pairs of one cause.
struct TypeMatieresDuDiagnostic {
  uint32_t Mat1 = 0, Mat2 = 0, Mat1Bis = 0, Mat2Bis = 0;
  bool operator==(const TypeMatieresDuDiagnostic&) const = default;
};
using TypeMatieresParDiagnostic = std::array<TypeMatieresDuDiagnostic, NombreDiagnostics>;

struct TypeCaseDiagnostic {
  std::array<TypeDomaine, NombreDiagnostics> Diagnostics;  // the weeks of each cause
  TypeMatieresParDiagnostic Matieres;
};

// The reasons of one subject of diagnosis (the course, or one resource), per place.
class TDiagnostic : public TObject {
  NV_CLASSE(TDiagnostic, TObject)
 public:
  TDiagnostic() = default;
  TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);

  uint32_t Nombre() const { return static_cast<uint32_t>(FTable.size()); }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }

  void Assign(const TDiagnostic& ASrc);
  // ADest (made when nil) becomes a copy of ASrc; a nil ASrc empties ADest.
  static void Duplicate(const TDiagnostic* ASrc, TDiagnostic*& ADest);
  // Every cell empty.
  void Initialiser();
  // No filter and no cell.
  void Vider();

  // The cause on the weeks of the domain within the filter, with its subjects (nothing for DiagAucun).
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, uint32_t AMat1,
               uint32_t AMat2);
  // The first pair is kept, then a second different one; further pairs are not.
  void SetMatieres(TypeDiagnostic ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2);
  TypeMatieresParDiagnostic GetMatieres(uint32_t APlace) const;
  TypeDiagnostics GetDiagnosticsSemaine(int32_t ASemaine, uint32_t APlace) const;
  TypeDiagnostics GetDiagnosticsDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // On the weeks of the domain within the filter, the cell's causes (and all its subjects) give way to
  // these, without subjects.
  void RemplacerDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, const TypeDiagnostics& ADiagnostics);

 private:
  TypeDomaine FDomaineFiltre;
  std::vector<TypeCaseDiagnostic> FTable;
};

// One entry of a store: fixed (0, 1, 2) or a resource's.
struct TypeElementTableDiagno {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroArticle = 0;
  UniqueObjet<TDiagnostic> ODiagnostic;
};

class TDiagnostics : public TObject {
  NV_CLASSE(TDiagnostics, TObject)
 public:
  static constexpr uint32_t EntreesParPage = 10;
  static constexpr uint32_t EntreeCours = 0;
  static constexpr uint32_t EntreePlage = 1;
  static constexpr uint32_t EntreePourCours = 2;
  static constexpr uint32_t PremiereEntreeRessource = 3;

  TDiagnostics(TBaseXiZYV* ABaseXiZYV, uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);
  // A copy of every entry.
  explicit TDiagnostics(const TDiagnostics& ASrc);
  // An empty store on the same base, filter and places.
  static TDiagnostics* CreateVide(const TDiagnostics& ASrc);

  uint32_t NombrePlaces() const { return FNombrePlaces; }
  // The scratch cell.
  uint32_t PlaceEmplacement() const { return FNombrePlaces - 1; }
  const TypeDomaine& DomaineFiltre() const { return FDomaineFiltre; }
  uint32_t NombreEntrees() const { return static_cast<uint32_t>(FTable.size()); }
  const TypeElementTableDiagno& Entree(uint32_t AIndice) const { return FTable[AIndice]; }
  const TContexteContraintes* Contexte() const { return FContexte; }
  bool AvecCouleursPartielles() const { return FAvecCouleursPartielles; }

  // A new evaluation: the resource entries dropped, the fixed ones emptied, the last d - 1 places of each
  // day out of the grid for a course of d places.
  void Initialiser(const TContexteContraintes* AContexte);
  // A reason in entry 0, and in the course's entry or the resource's (a class part's also in its
  // class's); with a single place, none elsewhere.
  void Ajouter(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
               uint32_t AMat1 = 0, uint32_t AMat2 = 0);
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1 = 0, uint32_t AMat2 = 0);
  // A range reason on every place from ADebut to AFin (none with a single place).
  void AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno);

  // Readers: the causes at the place on the weeks of the domain within the filter.
  TypeDiagnostics DiagnosticsEntree(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t AEntree) const;
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    const TypeDomaine& ADomaine, uint32_t APlace) const;
  // Also the subject records of the cell (left as they are when the resource has no entry).
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenrePlusMatieres(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                                uint32_t APlace,
                                                                TypeMatieresParDiagnostic& AMatieresParDiag) const;
  // The union over the resource entries: every one, the rooms', the others'.
  TypeDiagnostics DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace) const;
  TypeDiagnostics DiagnosticsCumulRessourcesSalles(const TypeDomaine& ADomaine, uint32_t APlace) const;
  TypeDiagnostics DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // What a display shows for the place: the range reasons with partial colours, else which of
  // "unavailable" and "occupied" no start covering the place explains otherwise.
  TypeDiagnostics DiagnosticsPlageAdapte(const TypeDomaine& ADomaine, uint32_t APlace) const;

  // For each resource entry, the resources linked to it, each with its table on it: the routine's true
  // stops the walk, which answers true. The tables are put back afterwards.
  bool ParcourirDiagnosticsRessources(const std::function<bool(void*)>& AFaireCeQuIlFaut, void* AParametre);
  // Entry 2 (its number 0: the course itself), then every resource entry.
  bool ParcourirDiagnosticsBrutsRessources(const std::function<bool(TypeElementTableDiagno&)>& AFaireCeQuIlFaut);

  // The scratch cell of every entry emptied.
  void InitialiserDiagnoEmplacement();
  // On the weeks of the domain, the place takes the scratch cell's causes (all entries but 1).
  void RecopierDiagnoEmplacementALaPlace(const TypeDomaine& ADomaine, uint32_t APlace);
  // On the weeks of the domain, the place takes the other store's causes at that place (entries 0 and 2,
  // and this store's resource entries).
  void RecopierDiagnosticsALaPlace(const TDiagnostics& ASource, const TypeDomaine& ADomaine, uint32_t APlace);

 private:
  TDiagnostic* DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);
  const TDiagnostic* DiagnosticRessourceExistant(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t FinEntreesRessources() const;
  bool PlaceExclue(uint32_t APlace) const;
  void AjouterEnregistre(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                         TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2);
  template <class F>
  TypeDiagnostics Cumul(const TypeDomaine& ADomaine, uint32_t APlace, F&& AGarder) const;

  TypeDomaine FDomaineFiltre;
  uint32_t FNombrePages = 1;
  uint32_t FNombrePlaces = 0;
  uint32_t FIndiceCourant = 0;
  std::vector<TypeElementTableDiagno> FTable;
  const TContexteContraintes* FContexte = nullptr;
  bool FAvecCouleursPartielles = false;
  TBaseXiZYV* FBaseXiZYV = nullptr;
};

// The engine's stores of the main base (nil before its parameters are read).
TDiagnostics* DiagnosticsCourants();
TDiagnostics* DiagnosticsAssouplis();
// The makers of their slots: a store over every place of the grid and every week.
TObject* FabriquerDiagnosticsMoteur(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);

}  // namespace nv
