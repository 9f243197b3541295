// The engine's port to the GEP exchanges over the model routines (modele_gep.h).
#include <cctype>
#include <cstdint>
#include <string>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/echanges_gep.h"
#include "exchange/gep/ajout_groupes_cours.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_configuration.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

// Adapts the engine's IEchangesGEPMoteur interface to the GEP model routines, so that the engine
// reaches them without naming them. Calls are mostly passed straight on, some under another name;
// the annual weeks and the next service number are worked out here, read from the current base and
// written back through a guarded service call. The object has no fields, so what lasts between
// calls lives in the base or behind the routines. EnregistrerEchangesGEPModele must run before the
// engine can find this implementation in the extension dictionary.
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
  // The nv:: prefix is required here and in the other methods that share their routine's name:
  // without it the name resolves to the member itself, which would call itself endlessly.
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
    // The text has no padding, so individual 1234 is looked up as "1234".
    return AutreProfesseurLieAuProfesseurGEP(std::to_string(AIndividu), AEtablissement, AProfesseurIgnore);
  }

  bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) override {
    return nv::GroupeCorrespondAuGroupeGEP(AGroupe, AGroupeGEP);
  }

  void AjouterGroupesAuxCours(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul) override {
    AjouterGroupesAuxCoursDeLaBase(AAvecCoEnseignement, ATousStatuts, AEtablissementCourantSeul);
  }

  // The year takes the weeks of the first GEP constant that gives some; 37 weeks count as 36.
  void AppliquerNombreSemainesGEP() override {
    TBaseXiZYV& base = BaseXiZYVCourante();
    TXiConstanteGEP* constantes = base.FConstanteGEP;
    // The emptiness test has to come before front(), which is undefined on an empty list. Without
    // a constants table, or with an empty one, the year keeps its weeks.
    if (!constantes || constantes->NombreArticles() == 0) return;
    const uint32_t semaines = constantes->Get(constantes->NumerosArticles().front()).NombreSemainesAnnuelles;
    // Zero means no number was given, so the year is left alone rather than set to no weeks.
    if (semaines == 0) return;
    AppelGarde<IServiceParametresAnnee>(base, [&](IServiceParametresAnnee& AService) {
      AService.ModifierNombreSemaines(semaines);
      // For 37 the service receives two calls, 37 and then 36, and the last one stands; a value
      // such as 35 is written once.
      if (semaines == 37) AService.ModifierNombreSemaines(36);
    });
  }
  uint32_t ModeImportGEP() override { return ModesTraitementGEP(); }
  // A matricule "<letter><number>" raises the next number to generate to that number when it is larger.
  void ReleverNumeroServiceGEPAGenerer(const std::string& AMatricule) override {
    // The empty test protects the access to the first character, and the cast is needed because
    // isalpha is undefined for negative char values, as accented letters can be.
    if (AMatricule.empty() || !std::isalpha(static_cast<unsigned char>(AMatricule[0]))) return;
    // 64 bits leave room for one digit too many: the loop goes on only up to 4294967295, and that
    // times ten plus nine still fits, so the excess is seen instead of wrapping round.
    uint64_t numero = 0;
    size_t i = 1;
    for (; i < AMatricule.size() && std::isdigit(static_cast<unsigned char>(AMatricule[i])) && numero <= UINT32_MAX;
         ++i)
      numero = numero * 10 + static_cast<uint64_t>(AMatricule[i] - '0');
    // An index still at 1 means that no digit follows the letter. Reading stops at the first
    // non-digit, so "A12B" counts as 12.
    if (i == 1 || numero > UINT32_MAX) return;
    TBaseXiZYV& base = BaseXiZYVCourante();
    // The number only ever rises: with 50 stored, "S120" sets 120, while "S30" and "S50" change
    // nothing.
    if (!base.FParametresGEP || numero <= base.FParametresGEP->NumeroServiceGEPAGenerer()) return;
    AppelGarde<IServiceParametresGEP>(base, [&](IServiceParametresGEP& AService) {
      // The narrowing loses nothing, larger values having been turned away above.
      AService.ModifierNumeroServiceGEPAGenerer(static_cast<uint32_t>(numero));
    });
  }

  bool EtablissementParticipeAImport(uint32_t AEtablissement, int32_t AReference) override {
    return EtablissementAImporter(AEtablissement, AReference);
  }
  TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMultiEtablissement) override {
    return nv::FractionnerCoursPourServices(AAvecSalles, AMultiEtablissement);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // This class's own interface is tried first, then those of the base class; dropping the second
    // call would hide the latter from callers.
    return TrouverInterface<IEchangesGEPMoteur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerEchangesGEPModele() {
  // Registering again is harmless: an implementation already in place, this one or another, is
  // kept.
  if (GetEchangesGEPMoteur()) return;
  IPtr<IEchangesGEPMoteur> echanges(Creer<TEchangesGEPModele>());
  TSingletonDictionnaireExtensions::AjouterExtension(IEchangesGEPMoteur::IID, echanges.get());
}

}  // namespace nv
