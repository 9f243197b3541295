// Test doubles of the year and grid values the meeting and council session tables read: plain values
// a test sets, then hands to a table (its FParametresAnnee / FParametresGrille). Threads: one.
#pragma once

#include <cstdint>

#include "model/timetable/parametres_sessions.h"

namespace nv::test {

class TParametresAnneeEssai : public TParametresAnneeSessions {
 public:
  TParametresAnneeEssai(TDateTime APremiere, TDateTime ADerniere) : Premiere(APremiere), Derniere(ADerniere) {}
  TDateTime PremiereDate() const override { return Premiere; }
  TDateTime DerniereDate() const override { return Derniere; }
  TDateTime Premiere, Derniere;
};

class TParametresGrilleEssai : public TParametresGrilleSessions {
 public:
  TParametresGrilleEssai(uint32_t APlacesParJour, uint32_t APlacesParSequence)
      : ParJour(APlacesParJour), ParSequence(APlacesParSequence) {}
  uint32_t PlacesParJour() const override { return ParJour; }
  uint32_t PlacesParSequence() const override { return ParSequence; }
  uint32_t ParJour, ParSequence;
};

}  // namespace nv::test
