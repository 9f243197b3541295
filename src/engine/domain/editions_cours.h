// The course editions (`IEditionsCours`): what the course sheet's form tells the rules below the windows
// of the courses it works on, and what those rules ask of it. The form keeps two editions, one of them
// current, each a list of edited courses and, when a sheet shows it, that sheet (its rubrics); beside them
// the courses selected, which the selection window, the list rules and the exchanges save before their
// work and restore after it.
//
// - The edit mode (`ModeEdition`): 0 several courses chosen in a list, 1 and 4 one course in the sheet,
//   3 a consultation where a resource is looked up in the course.
// - `GetEditionCoursCourants`: the courses of the current edition, ascending; `AjouterCoursALEdition` adds
//   one.
// - `EnregistrerCoursSelectionnesCourants`: the selected courses copied into a sorted number table;
//   `RestaurerCoursSelectionnes`: the table's courses that still exist become the selection, the editions
//   unchanged; `RestaurerCoursSelectionnesCourants`: they become the selection and the courses of the
//   current edition.
// - `RetirerCoursDesEditions`: a course taken off its place leaves both editions and the selection;
//   `CoursModifie`: a course changed on a week set (the sheets that show it redraw it).
//
// `GetEditionsCours` answers the form registered as the course editions (in the extension registry, under
// `IEditionsCours::IID`), false when none is open. `TEditionsCours` is the least form: the modes, the two
// editions' courses and the selection, without a window or sheet to redraw; it checks the restored and
// refreshed courses against its base when it has one.
//
// Ownership: the sheets are borrowed (their window's); a registered form is held by the registry.
// Threads: the main thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/domaine.h"
#include "core/interface.h"
#include "core/objet_interfacable.h"
#include "core/tableau_indices.h"

namespace nv {

class TBaseXiZYV;
class TEditionCours;

// The edit modes the callers tell apart.
inline constexpr int32_t ModeEditionCoursListe = 0;
inline constexpr int32_t ModeEditionCoursFiche = 1;
inline constexpr int32_t ModeEditionCoursConsultation = 3;
// The sheet's other mode of one course, read as 1.
inline constexpr int32_t ModeEditionCoursFicheAutre = 4;

// The mode edits one course in the sheet (its rubrics are the course's).
bool ModeEditionCoursUnSeulDansLaFiche(int32_t AMode);

struct IEditionsCours : virtual IInterface {
  static constexpr TGUID IID = Guid("{3A0C6E5B-94D2-4F1A-8B7E-2C5D91F0A6B3}");

  virtual int32_t ModeEdition() = 0;
  // ACours emptied, then the current edition's courses, ascending.
  virtual void GetEditionCoursCourants(TTableauIndices& ACours) = 0;
  // The sheet that shows the current edition (its rubrics); nil when none does.
  virtual TEditionCours* EditionCourante() = 0;
  virtual void AjouterCoursALEdition(uint32_t ACours) = 0;
  // ASauvegarde emptied, then the selected courses, ascending.
  virtual void EnregistrerCoursSelectionnesCourants(TTableauIndices& ASauvegarde) = 0;
  virtual void RestaurerCoursSelectionnes(const TTableauIndices& ASauvegarde) = 0;
  virtual void RestaurerCoursSelectionnesCourants(const TTableauIndices& ASauvegarde) = 0;
  // Both editions emptied, their courses and the selection.
  virtual void ViderEditions() = 0;
  // Both editions brought up to the base (after it was reloaded or changed): the courses that no longer
  // exist leave the editions and the selection, and the sheets redraw.
  virtual void ActualiserEditions() = 0;
  virtual void RetirerCoursDesEditions(uint32_t ACours) = 0;
  virtual void CoursModifie(uint32_t ACours, const TypeDomaine& ASemaines) = 0;
};

// The registered course editions; false (and AEditions nil) when the form is not open.
bool GetEditionsCours(IPtr<IEditionsCours>& AEditions);
// AEditions registered as the course editions in place of any other; nil: none.
void EnregistrerEditionsCours(IEditionsCours* AEditions);

class TEditionsCours : public TObjetInterfacable, public virtual IEditionsCours {
  NV_CLASSE(TEditionsCours, TObjetInterfacable)
 public:
  // ABase: the base whose courses are edited (nil: the restored courses are not checked). Self-destroying.
  explicit TEditionsCours(TBaseXiZYV* ABase = nullptr);

  int32_t ModeEdition() override { return FMode; }
  void SetModeEdition(int32_t AMode) { FMode = AMode; }
  // The current edition, 0 or 1 (another number changes nothing).
  int32_t NumeroEditionCourante() const { return FCourante; }
  void SetEditionCourante(int32_t ANumero);
  // The sheet of an edition (borrowed; nil: none).
  void SetFiche(int32_t ANumero, TEditionCours* AFiche);
  const TTableauIndices& CoursSelectionnes() const { return FSelection; }
  void SelectionnerCours(uint32_t ACours) { FSelection.AjouterUnIndice(ACours); }

  void GetEditionCoursCourants(TTableauIndices& ACours) override;
  TEditionCours* EditionCourante() override { return FFiches[static_cast<size_t>(FCourante)]; }
  void AjouterCoursALEdition(uint32_t ACours) override;
  void EnregistrerCoursSelectionnesCourants(TTableauIndices& ASauvegarde) override;
  void RestaurerCoursSelectionnes(const TTableauIndices& ASauvegarde) override;
  void RestaurerCoursSelectionnesCourants(const TTableauIndices& ASauvegarde) override;
  void ViderEditions() override;
  void ActualiserEditions() override;
  void RetirerCoursDesEditions(uint32_t ACours) override;
  // The least form has no sheet to redraw: it notes the course (`CoursModifies`).
  void CoursModifie(uint32_t ACours, const TypeDomaine& ASemaines) override;
  const TTableauIndices& CoursModifies() const { return FCoursModifies; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // The courses of ASauvegarde that exist (all of them without a base), ascending, into ACible.
  void CopierExistants(const TTableauIndices& ASauvegarde, TTableauIndices& ACible) const;

  TBaseXiZYV* FBase;
  int32_t FMode = ModeEditionCoursListe;
  int32_t FCourante = 0;
  std::array<TTableauIndices, 2> FEditions;
  std::array<TEditionCours*, 2> FFiches{};
  TTableauIndices FSelection;
  TTableauIndices FCoursModifies;
};

}  // namespace nv
