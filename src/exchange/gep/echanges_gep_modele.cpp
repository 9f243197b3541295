// The engine's port to the GEP exchanges over the model routines (modele_gep.h).
#include <string>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/echanges_gep.h"
#include "exchange/gep/ajout_groupes_cours.h"
#include "exchange/gep/modele_gep.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

class TEchangesGEPModele : public TObjetInterfacable, public virtual IEchangesGEPMoteur {
  NV_CLASSE(TEchangesGEPModele, TObjetInterfacable)
 public:
  TEchangesGEPModele() : TObjetInterfacable(true) {}
  bool AccederRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) override {
    return ChercherRelationMatiereMatiereGEP(AMatiere, AMatiereGEP);
  }
  bool AccederRelationMatiereGEPDeMatiereDansEtablissement(uint32_t AMatiere, uint32_t AEtablissement) override {
    return ChercherRelationMatiereEtablissement(AMatiere, AEtablissement);
  }
  bool ChercherModaliteGEPParCode(const std::string& ACode) override { return nv::ChercherModaliteGEPParCode(ACode); }
  bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP) override {
    return nv::ChercherRelationDeProfesseurGEP(AProfesseurGEP);
  }
  bool AccederRelationProfesseurProfesseurGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP) override {
    return ChercherRelationProfesseurProfesseurGEP(AProfesseur, AProfesseurGEP);
  }
  bool ProfesseurALienGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) override {
    return nv::ProfesseurALienGEPDansEtablissement(AProfesseur, AEtablissement);
  }
  uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t AEtablissement) override {
    return nv::ProfesseurGEPDuProfesseurCourant(AEtablissement);
  }
  uint32_t NombreRelationsMatiereMEFGEP() override { return nv::NombreRelationsMatiereMEFGEP(); }
  bool ExportPROSECEnCours() override { return ModeImportExport() == TypeModeImportExport::ExportPROSEC; }
  std::string StrCodeMatiereGEPCourante() override { return nv::StrCodeMatiereGEPCourante(); }
  std::string StrLibelleMatiereGEPCourante() override { return nv::StrLibelleMatiereGEPCourante(); }
  std::string StrLibelleLongMatiereGEPCourante() override { return nv::StrLibelleLongMatiereGEPCourante(); }
  void ModifierTraiteViaServiceSalleGEPCourant(bool ATraite) override {
    nv::ModifierTraiteViaServiceSalleGEPCourant(ATraite);
  }
  bool AccederGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom) override {
    return ChercherGroupeGEPParNom(AEtablissement, ANom);
  }
  // The individual number travels as a number; the links keep it as its decimal text.
  bool IndividuGEPDejaLie(uint32_t AIndividu, uint32_t AEtablissement, uint32_t AProfesseurIgnore) override {
    return AutreProfesseurLieAuProfesseurGEP(std::to_string(AIndividu), AEtablissement, AProfesseurIgnore);
  }

  bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) override {
    return nv::GroupeCorrespondAuGroupeGEP(AGroupe, AGroupeGEP);
  }

  void AjouterGroupesAuxCours(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul) override {
    AjouterGroupesAuxCoursDeLaBase(AAvecCoEnseignement, ATousStatuts, AEtablissementCourantSeul);
  }

  // Not served by these routines yet: the neutral answers.
  void AppliquerNombreSemainesGEP() override {}
  bool EtablissementParticipeAImport(uint32_t, int32_t) override { return false; }
  TCardinalDynArray FractionnerCoursPourServices(bool, bool) override { return {}; }
  uint32_t ModeImportGEP() override { return 0; }
  void ReleverNumeroServiceGEPAGenerer(const std::string&) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEchangesGEPMoteur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerEchangesGEPModele() {
  if (GetEchangesGEPMoteur()) return;
  IPtr<IEchangesGEPMoteur> echanges(Creer<TEchangesGEPModele>());
  TSingletonDictionnaireExtensions::AjouterExtension(IEchangesGEPMoteur::IID, echanges.get());
}

}  // namespace nv
