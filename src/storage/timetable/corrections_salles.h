// The repair of suspicious room relations of the bases before 16.0.2.1, run after such a base is read
// (`TCorrectionSallesSuspectes`). Only the room relations of courses of the weekly calendar are looked
// at; R is a relation's weeks, D its course's weeks, P its course's potential weeks, H the first
// frequency domain of the year. Three passes, each over the relations as the previous pass left them:
// 1. a relation is suspicious when R has no week of H, or, D not empty, when R and D have no week in
//    common: its room is replaced on R by the first candidate the course service accepts (the room's
//    group, that group's group, the rooms the room groups, then the rooms each of the two groups holds;
//    a candidate the course already holds on a week of R is passed over); without a candidate the
//    relation is left; when no candidate is accepted and R has no week of H, the room is removed on R;
// 2. a son course whose room belongs to a room group and whose R differs from P has the room completed
//    on the weeks of P not in R, then the room group removed from the course over the whole year;
// 3. a relation whose missing weeks (of P, not in R) all lie outside H, of a room that is a room group
//    or belongs to one, has the room completed on those weeks.
// A change the course service accepts marks the course corrected; a refused one marks it suspicious
// (a course that is both ends up in both sets). Refusals never stop the walk; each step is told to the
// trace hook (nothing by default) in the texts of the system.
//
// Changes go through `IServiceCours.ModifierRessource` of the base's proxies (options 260: replace or
// complete; 4: remove). Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/domaine.h"

namespace nv {

class TBaseXiZYV;

class TCorrectionSallesSuspectes {
 public:
  explicit TCorrectionSallesSuspectes(TBaseXiZYV& ABase) : FBase(ABase) {}

  // Receives each trace line; empty: the lines go nowhere.
  std::function<void(const std::string&)> TracerCorrection;

  void Corriger();
  const std::set<uint32_t>& CoursCorriges() const { return FCorriges; }
  const std::set<uint32_t>& CoursSuspects() const { return FSuspects; }

  // The options of the course service's room changes.
  static constexpr uint16_t OptionsRemplacerOuCompleter = 260;
  static constexpr uint16_t OptionsSupprimer = 4;

 private:
  struct TypeRelationSalle {
    uint32_t Relation, Cours, Pere, Salle;
    bool Fils;
    TypeDomaine R, D, P;
  };
  std::vector<TypeRelationSalle> RelationsSalles() const;
  std::vector<uint32_t> Candidats(uint32_t ASalle) const;
  bool CoursOccupeSalleSur(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines) const;
  // The course service's answer: true when accepted; a refusal is traced.
  bool Modifier(uint32_t ACours, uint16_t AOptions, const TypeDomaine& ADomaine, uint32_t ANouvelle,
                uint32_t ARemplacee);
  std::string NomSalle(uint32_t ASalle) const;
  void Tracer(const std::string& ATexte) const;
  void PasseSuspectes(const TypeDomaine& AH);
  void PasseFilsPartiels();
  void PasseFeriees(const TypeDomaine& AH);

  TBaseXiZYV& FBase;
  std::set<uint32_t> FCorriges, FSuspects;
};

}  // namespace nv
