// What the server's settings screens change of the consultation features of an open base, through the
// properties service a client would call (found in the base's proxy list).
//
// `ModifierFonctionnalitesConsultViaServiceParametresProprietes` passes the mode, then the sixteen
// features in the record's field order. The two mode operations turn every failure (no base at the
// rank, no service registered, the service refusing) into false and report nothing.
//
// Threads: the main thread.
#pragma once

#include <cstdint>

#include "kernel/proxies_services.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/services_parametres_zyv.h"

namespace nv {

// The properties service of the list: "Service non recensé %s" when it is not registered, the
// interface-cast error when the object registered lacks the interface.
IPtr<IServiceParametresProprietes> GetServiceParametresProprietes(TListeProxiesServicesInvocables* AListeProxies);

// The features of one mode changed on the base of rank ARang of the list of open bases; raises what
// the lookup or the service raises.
void ModifierFonctionnalitesConsultViaServiceParametresProprietes(uint32_t ARang,
                                                                  const TypeFonctionnalitesConsult& AFonctionnalites,
                                                                  TypeModeFonctionnalites AMode);
bool ModifierFonctionnalitesConsultMode1(uint32_t ARang, const TypeFonctionnalitesConsult& AFonctionnalites);
bool ModifierFonctionnalitesConsultMode2(uint32_t ARang, const TypeFonctionnalitesConsult& AFonctionnalites);

}  // namespace nv
