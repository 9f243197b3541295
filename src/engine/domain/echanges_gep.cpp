// The engine's port to the GEP exchanges: the registered implementation, or the neutral answers.
#include "engine/domain/echanges_gep.h"

#include "core/extensions.h"
#include "core/objet_interfacable.h"

namespace nv {

namespace {

// Lets the engine call the GEP exchanges without knowing whether their layer is there. A call asks
// EchangesGEPMoteur for an object, which comes from the extension registry under the interface's
// IID or, failing that, is a new instance of this class. The neutral object holds no state, and
// its answers read as "not found" or "nothing to do", so callers need no nil test. The registry is
// read again at each request, so an implementation registered later serves from the next call on.
class TEchangesGEPNeutres : public TObjetInterfacable, public virtual IEchangesGEPMoteur {
  NV_CLASSE(TEchangesGEPNeutres, TObjetInterfacable)
 public:
  TEchangesGEPNeutres() : TObjetInterfacable(true) {}
  bool AccederGroupeGEPParNom(uint32_t, const std::string&) override { return false; }
  bool GroupeCorrespondAuGroupeGEP(uint32_t, uint32_t) override { return false; }
  bool AccederRelationMatiereMatiereGEP(uint32_t, uint32_t) override { return false; }
  bool AccederRelationMatiereGEPDeMatiereDansEtablissement(uint32_t, uint32_t) override { return false; }
  void AjouterGroupesAuxCours(bool, bool, bool) override {}
  void AppliquerNombreSemainesGEP() override {}
  bool ChercherModaliteGEPParCode(const std::string&) override { return false; }
  bool ChercherRelationDeProfesseurGEP(uint32_t) override { return false; }
  bool AccederRelationProfesseurProfesseurGEP(uint32_t, uint32_t) override { return false; }
  bool ProfesseurALienGEPDansEtablissement(uint32_t, uint32_t) override { return false; }
  uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t) override { return 0; }
  bool IndividuGEPDejaLie(uint32_t, uint32_t, uint32_t) override { return false; }
  bool EtablissementParticipeAImport(uint32_t, int32_t) override { return false; }
  TCardinalDynArray FractionnerCoursPourServices(bool, bool) override { return {}; }
  uint32_t ModeImportGEP() override { return 0; }
  void ModifierTraiteViaServiceSalleGEPCourant(bool) override {}
  uint32_t NombreRelationsMatiereMEFGEP() override { return 0; }
  bool ExportPROSECEnCours() override { return false; }
  void ReleverNumeroServiceGEPAGenerer(const std::string&) override {}
  std::string StrCodeMatiereGEPCourante() override { return {}; }
  std::string StrLibelleMatiereGEPCourante() override { return {}; }
  std::string StrLibelleLongMatiereGEPCourante() override { return {}; }

 protected:
  // The exchange interface is tried first; any other IID goes on to the base class, so the
  // interfaces it answers stay reachable.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEchangesGEPMoteur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

IPtr<IEchangesGEPMoteur> GetEchangesGEPMoteur() {
  return Supports<IEchangesGEPMoteur>(TSingletonDictionnaireExtensions::GetExtension(IEchangesGEPMoteur::IID));
}

IPtr<IEchangesGEPMoteur> EchangesGEPMoteur() {
  // The reference that is tested is the one returned: a second look-up could give a different
  // answer.
  if (IPtr<IEchangesGEPMoteur> enregistre = GetEchangesGEPMoteur()) return enregistre;
  // Each call without a registered implementation makes a separate object, so two results must not
  // be compared to tell whether the exchanges are the same.
  return IPtr<IEchangesGEPMoteur>(Creer<TEchangesGEPNeutres>());
}

void AjouterGroupesAuxCours(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul) {
  // The temporary pointer lives until the end of the statement, which keeps the object held for
  // the whole call.
  EchangesGEPMoteur()->AjouterGroupesAuxCours(AAvecCoEnseignement, ATousStatuts, AEtablissementCourantSeul);
}

void AjouterGroupesAuxCoursPourExport() { AjouterGroupesAuxCours(false, true, false); }

}  // namespace nv
