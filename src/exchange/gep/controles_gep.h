// The checks before the GEP transfer: every subject, teacher and class the courses use needs its GEP
// counterpart in the current establishment, and the year's weeks must be GEP's. Used means: by a course
// on weeks 1 to 52 (a normal-teaching one for subjects and classes, any for teachers), and, with the
// filter, by one having a class of the current establishment.
//
// Outside the assistant the first faulty item gives its alert and the check answers false; while the
// assistant runs them (`ModeAssistant`) they never stop and answer true, each faulty item going into the
// assistant's table of its kind, the count of that table shown and the kind's gauge moved after each item
// visited. The base is never changed. What the checks show goes through `IVueControlesGEP`, which the
// assistant implements (tests give a recording one).
//
// No state. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/type_info.h"

namespace nv {

NV_ENUM(TypeControleGEP, uint8_t, ControleMatieres, ControleProfesseurs, ControleClasses)

class IVueControlesGEP {
 public:
  virtual ~IVueControlesGEP() = default;
  // The checks run by the assistant.
  virtual bool ModeAssistant() const = 0;
  // Assistant mode: a faulty item into the kind's sorted table (each once); that table's count shown;
  // the kind's gauge (0 to 100).
  virtual void AjouterNonConforme(TypeControleGEP AControle, uint32_t ANumero) = 0;
  virtual void AfficherNombreNonConformes(TypeControleGEP AControle) = 0;
  virtual void DeplacerJauge(TypeControleGEP AControle, uint32_t APourcentage) = 0;
  // An alert box (OK), its title '' for none.
  virtual void Alerte(const std::string& AMessage, const std::string& ATitre) = 0;
};

// The four checks in order, false at the first that fails; the first two filtered in a base of several
// establishments.
bool ControlesAvantTransfertGEP(IVueControlesGEP& AVue);
// Subjects, in creation order, used by a taught course without a GEP subject of the current establishment.
bool ControlerMatieresPourGEP(bool AFiltre, IVueControlesGEP& AVue);
// Teachers, in name order, the two reserved ones aside, without a GEP teacher of the current establishment.
bool ControlerProfesseursPourGEP(bool AFiltre, IVueControlesGEP& AVue);
// Classes of the current establishment, in name order, without a GEP division, used directly, through a
// part or through a group of either.
bool ControlerClassesPourGEP(IVueControlesGEP& AVue);
// The yearly weeks of the current GEP constant, when there is one, against the school year's.
bool ControlerNombreDeSemainesPourGEP(IVueControlesGEP& AVue);

// The courses that cannot be sent for want of an alternation, added once each to the sorted table (a child
// course by its parent): the normal courses that are not parents (in a base of several establishments,
// with a class of the current one), in creation order, whose own alternation is none (0 or 1) and stays
// so over their lessons. True when one was added; the current course is put back.
bool ListerCoursSansAlternance(TCardinalDynArray& ACours);
// The alternation of the current course over its lessons (the other courses of its identifier with the
// same parenthood, subject, weighting, modalities, duration, period, distribution mode and resources but
// rooms, on weeks apart from its own, of no alternation of their own), those not seen yet; when it is
// above 1 they are marked seen. The current course stays current.
void AlternanceDesSeancesDuCours(EnsembleCardinal& AVus, uint32_t& AAlternance);

}  // namespace nv
