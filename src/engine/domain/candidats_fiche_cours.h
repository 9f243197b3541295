// The candidates the selection form lists for a course sheet: the availability test of a resource for the
// edited courses (`RessourceEstLibre`), the candidate lines of a kind's table and the lines of the council
// work mode, over what the course sheet and the engine answer (`IFicheCoursSelection`).
//
// `RessourceEstLibre` (the form's kind, the resource's kind and number, out its diagnostics):
//   - every resource is free while the classes of the planning are listed (`IgnorerDiagRessourceLibre`);
//   - components (kind 7): free when the courses of the current group all accept it and their
//     diagnostics are tolerated;
//   - consultation (mode 3): not free when the course holds the resource already;
//   - several courses (mode 0): the resource's domain for the courses (empty: not free), then each course
//     to test on it (the replaced resource's courses on that domain, else the edited ones); free when the
//     accepting courses' diagnostics are tolerated and every course accepts it (`TotalementLibre`) or one
//     at least;
//   - one course in the sheet (modes 1 and 4): not free when a rubric conflicts with it
//     (`RubriqueEnConflit`);
//   - any other mode: free;
//   and with `UniquementExtraits`, a free resource must be extracted (a class part: its class).
//
// Candidate lines: the kind's table in creation order, the groups without component and the reserved
// empty article left out; a resource not free, of a calendar the courses refuse (`EstCalendrier`), or a
// room of no free occurrence gets no line; a room line is red (`CouleurPourSite` 255) on a site the
// courses cannot reach and carries -1 in `ChampInteger` when too small for the headcount (not in the
// consultation); with the MEF box of the kind (`AvecConformiteMEF`) a class or part line carries the
// conformity of its class to the course's subjects (`ConformiteClasseMatieres`, over the context's MEF
// data, nil: the base's product data), only the conforming lines kept under "Conformes aux MEF", and
// `cfConforme` otherwise; the line is free, available, extracted (a class part is not extracted: it is shown
// inside its class, under a class line and a partition line at `Niveau` 1 and 2), with its diagnostics,
// calendar rank, free occurrences and sort value (100 x its rank in the name index, 150 for a teacher of
// several occurrences); the line for no item ends the list.
//
// Council work mode (6): the resources of the table but the empty article, extracted under
// `UniquementExtraits`, that the council session still admits; only teachers of one occurrence and rooms of
// one occurrence that no council course occupies get a line (`LigneModeConseil`).
//
// `TFicheCoursSelectionBase` answers over a base: the course editions (`IEditionsCours`) for the mode, the
// edited courses and the sheet's rubrics, the base's tables for the rest, and the engine's course-constraint
// set for the per-course test of placed courses.
// Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "engine/domain/choix_contraintes.h"
#include "engine/domain/table_selection.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TJeuDeContraintesCours;
struct IEditionsCours;

// What the candidates of a course sheet ask of the sheet and the engine.
struct IFicheCoursSelection {
  virtual ~IFicheCoursSelection() = default;
  virtual int32_t ModeEdition() = 0;
  virtual std::vector<uint32_t> CoursEdites() = 0;
  // The resource the course form is replacing; number 0: none.
  virtual TypeGenreRessourceEtNumero RessourceRemplacee() = 0;
  // The rubrics of the sheet's one course (modes 1 and 4).
  virtual std::vector<TypeRubriqueRessource> Rubriques() = 0;
  virtual ILiensRessources& Liens() = 0;
  // Consultation: the course holds the resource already.
  virtual bool CoursContientRessource(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  // Mode 0: the resource's weeks for the edited courses (empty: it cannot serve them), and the courses to
  // test on them.
  virtual TypeDomaine DomaineRessource(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual std::vector<uint32_t> CoursATester(TypeGenreRessource AGenre, uint32_t ANumero,
                                             const TypeDomaine& ADomaine) = 0;
  // Components: the courses of the current group on the working weeks.
  virtual std::vector<uint32_t> CoursDuGroupe() = 0;
  // A fill begins: what the answers compute once per fill is computed again.
  virtual void PreparerRemplissage() {}
  // The per-course test of the resource in one course on those weeks.
  virtual TypeReponseCours TesterCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                       const TypeDomaine& ADomaine) = 0;
  // Extracted in its table (a class part: its class).
  virtual bool EstExtrait(TypeGenreRessource AGenre, uint32_t ANumero) = 0;

  // --- the candidate lines ---
  // The resources of the kind's table in creation order, the reserved empty article included.
  virtual std::vector<uint32_t> Ressources(TypeGenreRessource AGenre) = 0;
  virtual uint32_t NumeroVide(TypeGenreRessource AGenre) = 0;
  virtual uint32_t NombreComposantes(uint32_t AGroupe) = 0;
  virtual uint32_t NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  // Rank in the table's name index (from 1).
  virtual uint32_t RangNom(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual uint32_t RangCalendrier(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  // The courses accept the resource's calendar (groups, classes and parts).
  virtual bool CalendrierAccepte(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  // Rooms: on a site the courses cannot reach; its capacity; the courses' needs; its free occurrences.
  virtual bool SiteImpossible(uint32_t ASalle) = 0;
  virtual uint32_t Capacite(uint32_t ASalle) = 0;
  virtual std::vector<TypeBesoinSalleCours> BesoinsSalle() = 0;
  virtual uint32_t OccurrencesLibresSalle(uint32_t ASalle) = 0;
  // A class part's class and partition, and their ranks.
  virtual uint32_t ClasseDePartie(uint32_t APartie) = 0;
  virtual uint32_t PartitionDePartie(uint32_t APartie) = 0;
  virtual uint32_t RangPartition(uint32_t APartition) = 0;

  // The classes of the course (the subjects' conformity): in modes 1 and 4 those of the class rubrics and
  // the classes of the part rubrics; otherwise the classes among each edited course's resources.
  virtual std::vector<uint32_t> ClassesDuCours() = 0;
  // The subjects of the course (the classes' MEF conformity): in modes 1 and 4 those of the subject
  // rubrics; otherwise each edited course's.
  virtual std::vector<uint32_t> MatieresDuCours() = 0;

  // --- the components of a group (kind 7) ---
  // The classes and parts taken: the group's components and the sheet's class rubrics; the parts reached
  // from the group's components and from the part rubrics through their linked resources.
  virtual void RessourcesPrises(std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AParties) = 0;
  virtual std::vector<uint32_t> PartitionsDeClasse(uint32_t AClasse) = 0;
  virtual std::vector<uint32_t> PartiesDePartition(uint32_t APartition) = 0;
  // The calendar rank of the group whose components are listed (0: it has none).
  virtual uint32_t RangCalendrierGroupe() = 0;

  // --- the council work mode ---
  // The council session's resource list admits it once more.
  virtual bool AdmisDansSessionConseil(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual bool OccupeParConseil(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual bool OccupeParEnseignement(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
};

// The council session admits a resource once more: absent from its councils (APresences 0), or present
// fewer times than the session allows (AMaximum; 0: no bound).
bool AdmisSelonPresences(uint32_t APresences, uint32_t AMaximum);

// The availability test, as the top of this file says.
bool RessourceEstLibre(TContexteSelection& AContexte, IFicheCoursSelection& AFiche, TypeGenreRessource AGenre,
                       uint32_t ANumero, TypeDiagnostics& ADiagnostics);

// The lines of the course sheet's candidates (or of the council work mode, `ModeTravail` 6), then the line
// for no item. The components kind lists the class tree below.
void RemplirCandidatsFicheCours(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche);

// The components of a group (kind 7): each class but the reserved empty one, in creation order, not taken,
// extracted under `UniquementExtraits`. A class one of whose parts is taken or not free is not free itself
// and is listed only when one of its partitions keeps a part neither taken nor unavailable (a partition
// whose parts are all taken or unavailable is full); otherwise it is free as `RessourceEstLibre` says. Its
// line (`EstClasse`, `EstExtrait`, free and available when free, its diagnostics, calendar rank, calendar
// fitting when the group has no calendar or the class has its rank, 100 x its rank) is stored only when its
// calendar fits; below it, hidden, one line per partition not full that has parts and one per part of it
// not taken, one and two levels down, the class line then `AvecPartition`.
void RemplirComposantesGroupe(TContexteSelection& AContexte, TBaseXiZYV& ABase, IFicheCoursSelection& AFiche);

// The answers over a base. AEditions: the course editions (nil: no course edited, mode 0); AJeu: the
// engine's course-constraint set (nil: the placed courses are tested on the resources' own courses).
class TFicheCoursSelectionBase : public IFicheCoursSelection {
 public:
  TFicheCoursSelectionBase(TBaseXiZYV& ABase, IEditionsCours* AEditions, TJeuDeContraintesCours* AJeu);
  ~TFicheCoursSelectionBase() override;

  int32_t ModeEdition() override;
  std::vector<uint32_t> CoursEdites() override;
  TypeGenreRessourceEtNumero RessourceRemplacee() override { return FRemplacee; }
  void SetRessourceRemplacee(TypeGenreRessourceEtNumero ARessource) { FRemplacee = ARessource; }
  std::vector<TypeRubriqueRessource> Rubriques() override;
  ILiensRessources& Liens() override;
  bool CoursContientRessource(TypeGenreRessource AGenre, uint32_t ANumero) override;
  TypeDomaine DomaineRessource(TypeGenreRessource AGenre, uint32_t ANumero) override;
  std::vector<uint32_t> CoursATester(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) override;
  std::vector<uint32_t> CoursDuGroupe() override { return FCoursDuGroupe; }
  void SetCoursDuGroupe(std::vector<uint32_t> ACours) { FCoursDuGroupe = std::move(ACours); }
  TypeReponseCours TesterCours(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaine) override;
  bool EstExtrait(TypeGenreRessource AGenre, uint32_t ANumero) override;

  std::vector<uint32_t> Ressources(TypeGenreRessource AGenre) override;
  uint32_t NumeroVide(TypeGenreRessource AGenre) override;
  uint32_t NombreComposantes(uint32_t AGroupe) override;
  uint32_t NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) override;
  uint32_t RangNom(TypeGenreRessource AGenre, uint32_t ANumero) override;
  uint32_t RangCalendrier(TypeGenreRessource AGenre, uint32_t ANumero) override;
  // Groups, classes and parts (others, and the consultation, always): one course accepts a calendar
  // compatible with it when the course is not placed, is of that calendar, or over the whole year fits its
  // periods; several courses when their calendars are of both ranks, one of them is compatible, or the base
  // has fewer than two calendars; no course unless the sheet's rubrics share another calendar.
  bool CalendrierAccepte(TypeGenreRessource AGenre, uint32_t ANumero) override;
  // The sites impossible for the edited courses are listed again.
  void PreparerRemplissage() override;
  // With sites active: in mode 0, a site of the list of those impossible for the edited courses; in modes
  // 1 and 4, a room rubric of the course on another site.
  bool SiteImpossible(uint32_t ASalle) override;
  // With sites active, in mode 0 with the engine's set: the sites it finds impossible for one edited course
  // at least, ascending (each site asked of the next courses only while still possible); none otherwise.
  TCardinalDynArray SitesImpossibles();
  uint32_t Capacite(uint32_t ASalle) override;
  std::vector<TypeBesoinSalleCours> BesoinsSalle() override;
  uint32_t OccurrencesLibresSalle(uint32_t ASalle) override;
  uint32_t ClasseDePartie(uint32_t APartie) override;
  uint32_t PartitionDePartie(uint32_t APartie) override;
  uint32_t RangPartition(uint32_t APartition) override;
  // The group whose components are listed (0: none).
  void SetGroupe(uint32_t AGroupe) { FGroupe = AGroupe; }
  // The components of AGroupe to list (0: none): its calendar rank noted, its courses on the working weeks
  // (a son course by its father, each once) become the courses of the group and the course sheet's
  // editions are emptied and given them.
  void PreparerComposantes(uint32_t AGroupe);
  void RessourcesPrises(std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AParties) override;
  std::vector<uint32_t> PartitionsDeClasse(uint32_t AClasse) override;
  std::vector<uint32_t> PartiesDePartition(uint32_t APartition) override;
  uint32_t RangCalendrierGroupe() override;
  std::vector<uint32_t> ClassesDuCours() override;
  std::vector<uint32_t> MatieresDuCours() override;

  // The current council's session (else the current session): admitted when the resource sits in none of
  // its councils, or in fewer than the session's `NbMaxConseils` (0: no bound).
  bool AdmisDansSessionConseil(TypeGenreRessource AGenre, uint32_t ANumero) override;
  bool OccupeParConseil(TypeGenreRessource AGenre, uint32_t ANumero) override;
  bool OccupeParEnseignement(TypeGenreRessource AGenre, uint32_t ANumero) override;

 private:
  class TLiens;
  // The resource made current in its table while the councils' occupation is asked (AStatuts: bit n for
  // the course status n).
  bool PositionnerEtDemander(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AStatuts);
  TBaseXiZYV& FBase;
  IEditionsCours* FEditions;
  TJeuDeContraintesCours* FJeu;
  TypeGenreRessourceEtNumero FRemplacee;
  std::vector<uint32_t> FCoursDuGroupe;
  uint32_t FGroupe = 0;
  TLiens* FLiens = nullptr;
  // The impossible sites of the current fill (computed on first need when no fill prepared them).
  TCardinalDynArray FSitesImpossibles;
  bool FSitesCalcules = false;
};

// The group the current list's first item designates (kind 7): the first code of the list slot AGenreListe
// (`GenreListeAffichageCourant`), decoded, when its mother is a group; 0 otherwise.
uint32_t GroupeDeLaListeCourante(TBaseXiZYV& ABase, int32_t AGenreListe);

// --- the course sheet's period lists ---

// What the lists of calendar periods of the course sheet show: both lists or the one of ACalendrierSeul;
// the weeks of each period of each list; each calendar's excluded weeks.
struct TypeListesPeriodesFiche {
  bool DeuxListes = false;
  uint32_t CalendrierSeul = 1;
  std::array<std::vector<TypeDomaine>, 2> Periodes;
  std::array<TypeDomaine, 2> SemainesExclues;
  // The weeks of each calendar (the working domains are cut to them).
  std::array<TypeDomaine, 2> SemainesCalendrier;
};
// A left click on row ARang: the weeks it stands for (a period's, or a calendar as a whole: the current
// domain less its excluded weeks) toggled in that calendar's working domain (the weeks outside the year's
// teaching weeks kept), then both working domains cut to their calendar's weeks. False when the row
// stands for nothing or for no week (nothing changed).
bool AjouterEnleverPeriodeAuCours(uint32_t ARang, const TypeListesPeriodesFiche& AListes,
                                  const TypeDomaine& ADomaineCourant, const TypeDomaine& ASemainesAnnee,
                                  std::array<TypeDomaine, 2>& ADomainesTravail);

}  // namespace nv
