// The presence limiter (`TClassLimitationDemandeDePresence`): the UDP server asks it, for every
// datagram, whether the datagram may be handled. When more datagrams than the maximum arrive from one
// source within one second of the clock, handling of that source is suspended for the delay, and the
// moment is recorded for the operator (the 20 most recent saturations).
//
// Sources: each source (the sender's IPv4 address) is counted and suspended on its own, so that one
// address flooding the port never silences the answers to the others. At most NombreMaxSourcesPresence
// sources are followed: when a new one comes and the table is full, the sources neither suspended nor
// heard from in the current second are forgotten; when none can be, the new source's datagram is
// refused (a flood from that many addresses at once). The call without a source counts every datagram
// under one source.
//
// Counting (per source): datagrams are counted per second of the clock (the time truncated to the whole second),
// so two datagrams a minute apart never share a count. The first datagram of a new second sets the
// count to 0, and each further one adds 1; when the count exceeds the maximum the suspension begins
// (that datagram is still handled). With the creation settings (5), six datagrams of one second are
// handled quietly, the seventh starts a suspension and is handled, the eighth is refused.
// Suspension: it ends with the first datagram that arrives more than the delay, in seconds, after it
// began; that datagram is handled and starts a new count.
//
// Settings per security level (set by the security parameters): 1: 1000 / 0 s, 2: 200 / 5 s,
// 3: 100 / 20 s, 4: 50 / 30 s; a change of delay applies to the suspension in progress.
//
// The clock is replaceable (tests). Threads: main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/date_heure.h"
#include "core/horloge.h"
#include "core/objet.h"

namespace nv {

inline constexpr size_t NombreMaxSaturationsPresence = 20;
inline constexpr size_t NombreMaxSourcesPresence = 4096;

class TClassLimitationDemandeDePresence : public TObject {
  NV_CLASSE(TClassLimitationDemandeDePresence, TObject)
 public:
  TClassLimitationDemandeDePresence();

  uint32_t FNombreSignalerPresenceParSecondeMaximum = 5;
  uint32_t FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 10;

  void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

  // True when the current datagram of that source may be handled; counts it (see the top of this file).
  bool AutoriserSignalerPresence(uint32_t ASource = 0);
  // Whether the source's datagrams are refused now.
  bool EnLimitation(uint32_t ASource = 0) const;
  // The sources followed now.
  size_t NombreSources() const { return FSources.size(); }

  // Each saturation, most recent first: short date, a space, long time, then ";".
  std::string ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const;
  // The HTML table of the saturations, most recent first; empty when there is none.
  std::string ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const;
  // The recorded moments, most recent first.
  const std::deque<TDateTime>& Saturations() const { return FSaturations; }

 private:
  // The count of one source.
  struct TypeCompteSource {
    uint32_t NombreDansSecondeCourante = 0;
    int64_t SecondeCourante = -1;
    bool EnLimitation = false;
    TDateTime DebutLimitation = 0;
  };
  TDateTime Maintenant() const;
  // The source's count, made when there is room; nil when the table is full of live sources.
  TypeCompteSource* Compte(uint32_t ASource, int64_t ASeconde);

  THorloge FHorloge;
  std::map<uint32_t, TypeCompteSource> FSources;
  std::deque<TDateTime> FSaturations;
};

}  // namespace nv
