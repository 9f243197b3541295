// Consultation-feature setters and the users-administration accessor.
#include "net/services/fonctionnalites_consult.h"

#include "kernel/liste_net_bases.h"

namespace nv {

// Changes the consultation features of an open base by going from its rank to the base, then to
// the properties service in the base's proxy list, then to one service call that takes the
// features one by one. The call by rank lets exceptions through. The two mode functions differ
// only in the mode they pass, and both go through one guarded helper that turns an exception into
// false.
IPtr<IServiceParametresProprietes> GetServiceParametresProprietes(TListeProxiesServicesInvocables* AListeProxies) {
  IPtr<IServiceParametresProprietes> service;
  GetService(AListeProxies, service);
  return service;
}

void ModifierFonctionnalitesConsultViaServiceParametresProprietes(uint32_t ARang,
                                                                  const TypeFonctionnalitesConsult& AFonctionnalites,
                                                                  TypeModeFonctionnalites AMode) {
  TBaseXi* base = BaseXiDeRang(ARang);
  // A rank without a base is not dereferenced: a null list goes to the lookup instead.
  IPtr<IServiceParametresProprietes> service = GetServiceParametresProprietes(base ? base->ListeProxies() : nullptr);
  const TypeFonctionnalitesConsult& f = AFonctionnalites;
  // Arguments are matched by position, so this order must follow the service's signature. A field
  // added to the record reaches the service only if it is also passed here.
  service->ModifierFonctionnalitesConsult(
      AMode, f.FStructuresTRMD, f.FConseils, f.FAutoriserModifImp, f.FServices, f.FAvecVSProf, f.FAbsences,
      f.FAvecMotifAbsProf, f.FAvecOngletProf, f.FAvecRencontre, f.FNbSemainesAvant, f.FNbSemainesApres, f.FImpression,
      f.FDonneesPersonnellesProf, f.FDonneesPersonnellesEleve, f.FAccesCourrierSMS, f.FAvecBilanZYV);
}

namespace {

bool ModifierSansException(uint32_t ARang, const TypeFonctionnalitesConsult& AFonctionnalites,
                           TypeModeFonctionnalites AMode) {
  try {
    ModifierFonctionnalitesConsultViaServiceParametresProprietes(ARang, AFonctionnalites, AMode);
    // True means only that nothing was raised; the service call hands back no result to test.
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ModifierFonctionnalitesConsultMode1(uint32_t ARang, const TypeFonctionnalitesConsult& AFonctionnalites) {
  return ModifierSansException(ARang, AFonctionnalites, TypeModeFonctionnalites::cPourMode1);
}

bool ModifierFonctionnalitesConsultMode2(uint32_t ARang, const TypeFonctionnalitesConsult& AFonctionnalites) {
  return ModifierSansException(ARang, AFonctionnalites, TypeModeFonctionnalites::cPourMode2);
}

}  // namespace nv
