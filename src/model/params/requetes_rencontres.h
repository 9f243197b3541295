// The meeting queries of the timetable base (`TRequetesRencontres`): parents-teachers meeting sessions
// and the meetings of a pupil and its guardians in them.
//
// Common and separate meetings of a pupil in a session: both false when the pupil has at most one
// guardian (first and second counted); otherwise the pupil's meetings of the session are read in order
// and the first one attended by more than one guardian makes them common, the first attended by exactly
// one makes them separate; a pupil with meetings none of which decides answers false, a pupil without
// meetings in the session answers true.
//
// No state; the tables are read, not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

class TRequetesRencontres : public TRequetesXi {
  NV_CLASSE(TRequetesRencontres, TRequetesXi)
 public:
  TRequetesRencontres(TXiResponsablesEleve* AXiResponsablesEleve, TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                      TXiRelationRencontreResponsable* AXiRelationRencontreResponsable,
                      TXiSessionRencontre* AXiSessionRencontre, TXiRencontre* AXiRencontre);

  // Another pupil of the guardian than ANumeroEleve has a meeting in the session.
  bool ResponsableNumeroAAutreEleveDansSessionNumero(uint32_t ANumeroResponsable, uint32_t ANumeroEleve,
                                                     uint32_t ANumeroSession) const;
  // The weeks of the session's calendar period; empty when the session has no period. The session must
  // exist (EExceptionArticleInexistant otherwise).
  TypeDomaine DomaineDeLaSessionRencontreNumero(uint32_t ANumeroSession) const;
  bool LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(uint32_t ANumeroEleve, uint32_t ANumeroSession) const;
  bool LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(uint32_t ANumeroEleve, uint32_t ANumeroSession) const;

 private:
  // True when the pupil has more than one guardian and, among its meetings of the session, the first
  // whose number of guardians is one of the two deciding counts has ACommunes' count (more than one for
  // common meetings, exactly one for separate ones), or when it has no meeting in the session.
  bool RencontresDecidees(uint32_t ANumeroEleve, uint32_t ANumeroSession, bool ACommunes) const;

  TXiResponsablesEleve* FXiResponsablesEleve;
  TXiPeriodeCalendrier* FXiPeriodeCalendrier;
  TXiRelationRencontreResponsable* FXiRelationRencontreResponsable;
  TXiSessionRencontre* FXiSessionRencontre;
  TXiRencontre* FXiRencontre;
};

}  // namespace nv
