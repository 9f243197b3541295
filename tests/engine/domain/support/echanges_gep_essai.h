// A recording double of the GEP exchanges the engine calls (`TEchangesGEPEssai`): registered in the
// extension registry for its life (the previous registration put back afterwards), it notes each call as
// a line ("AccederGroupeGEPParNom 2 Latin") and answers what the test set: `Reponses` by operation name
// for the Boolean and number answers (false or 0 when absent), `Textes` for the texts, `Decoupes` for the
// courses a split makes.
// Ownership: the test owns it. Header only; one thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/echanges_gep.h"

namespace nv::test {

// Stands in for the GEP exchanges during a test: constructing it swaps it into the extension
// registry, and destroying it puts the earlier registration back. Nearly every interface call goes
// through Noter, which appends the operation and its arguments to Appels; Booleen, Nombre and
// Texte then look the answer up by operation name. The test fills Reponses, Textes and Decoupes
// before running the engine and reads Appels afterwards. Answers depend on the operation name
// alone, so two calls with different arguments get the same one.
class TEchangesGEPEssai : public TObjetInterfacable, public virtual IEchangesGEPMoteur {
  NV_CLASSE(TEchangesGEPEssai, TObjetInterfacable)
 public:
  TEchangesGEPEssai() : TObjetInterfacable(false) {
    // The earlier registration has to be read before the removal below, otherwise there would be
    // nothing left to restore.
    FPrecedent = TSingletonDictionnaireExtensions::GetExtension(IEchangesGEPMoteur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID);
    // The cast hands the registry the IEchangesGEPMoteur part of the object, the interface that
    // the IID stands for.
    TSingletonDictionnaireExtensions::AjouterExtension(IEchangesGEPMoteur::IID, static_cast<IEchangesGEPMoteur*>(this));
  }
  // Doubles that overlap must be destroyed in the reverse order of their construction. With A then
  // B alive, B holds A as its predecessor; destroying A first would remove B's registration, and B
  // would later put back an A that is gone.
  ~TEchangesGEPEssai() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IEchangesGEPMoteur::IID);
    // When nothing was registered before, the IID is simply left without an extension.
    if (FPrecedent) TSingletonDictionnaireExtensions::AjouterExtension(IEchangesGEPMoteur::IID, FPrecedent.get());
  }

  // The key is the exact method name, and numbers and Booleans share this map: for a Boolean
  // operation 0 means false and any other value true.
  std::map<std::string, uint32_t> Reponses;
  std::map<std::string, std::string> Textes;
  // Returned by FractionnerCoursPourServices on each call, whatever its arguments, until the test
  // changes it.
  TCardinalDynArray Decoupes;
  std::vector<std::string> Appels;

  bool AccederGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom) override {
    return Booleen("AccederGroupeGEPParNom", {N(AEtablissement), ANom});
  }
  bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) override {
    return Booleen("GroupeCorrespondAuGroupeGEP", {N(AGroupe), N(AGroupeGEP)});
  }
  bool AccederRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) override {
    return Booleen("AccederRelationMatiereMatiereGEP", {N(AMatiere), N(AMatiereGEP)});
  }
  bool AccederRelationMatiereGEPDeMatiereDansEtablissement(uint32_t AMatiere, uint32_t AEtablissement) override {
    return Booleen("AccederRelationMatiereGEPDeMatiereDansEtablissement", {N(AMatiere), N(AEtablissement)});
  }
  void AjouterGroupesAuxCours(bool AMode1, bool AMode2, bool AMultiEtablissement) override {
    Noter("AjouterGroupesAuxCours", {N(AMode1), N(AMode2), N(AMultiEtablissement)});
  }
  void AppliquerNombreSemainesGEP() override { Noter("AppliquerNombreSemainesGEP", {}); }
  bool ChercherModaliteGEPParCode(const std::string& ACode) override {
    return Booleen("ChercherModaliteGEPParCode", {ACode});
  }
  bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP) override {
    return Booleen("ChercherRelationDeProfesseurGEP", {N(AProfesseurGEP)});
  }
  bool AccederRelationProfesseurProfesseurGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP) override {
    return Booleen("AccederRelationProfesseurProfesseurGEP", {N(AProfesseur), N(AProfesseurGEP)});
  }
  bool ProfesseurALienGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) override {
    return Booleen("ProfesseurALienGEPDansEtablissement", {N(AProfesseur), N(AEtablissement)});
  }
  uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t AEtablissement) override {
    return Nombre("ProfesseurGEPDuProfesseurCourant", {N(AEtablissement)});
  }
  bool IndividuGEPDejaLie(uint32_t AIndividu, uint32_t AEtablissement, uint32_t AProfesseurIgnore) override {
    return Booleen("IndividuGEPDejaLie", {N(AIndividu), N(AEtablissement), N(AProfesseurIgnore)});
  }
  bool EtablissementParticipeAImport(uint32_t AEtablissement, int32_t AReference) override {
    // The reference is signed, so it is converted directly: N takes uint32_t or bool, and an
    // int32_t argument would be ambiguous between them. A call with 3 and -1 is noted as
    // "EtablissementParticipeAImport 3 -1".
    return Booleen("EtablissementParticipeAImport", {N(AEtablissement), std::to_string(AReference)});
  }
  TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMultiEtablissement) override {
    Noter("FractionnerCoursPourServices", {N(AAvecSalles), N(AMultiEtablissement)});
    return Decoupes;
  }
  uint32_t ModeImportGEP() override { return Nombre("ModeImportGEP", {}); }
  void ModifierTraiteViaServiceSalleGEPCourant(bool ATraite) override {
    Noter("ModifierTraiteViaServiceSalleGEPCourant", {N(ATraite)});
  }
  uint32_t NombreRelationsMatiereMEFGEP() override { return Nombre("NombreRelationsMatiereMEFGEP", {}); }
  // Asked of every course without alternation: answered from `Reponses` without a line.
  bool ExportPROSECEnCours() override {
    // Nombre is bypassed because it would add a line to Appels.
    const auto reponse = Reponses.find("ExportPROSECEnCours");
    return reponse != Reponses.end() && reponse->second != 0;
  }
  void ReleverNumeroServiceGEPAGenerer(const std::string& AMatricule) override {
    Noter("ReleverNumeroServiceGEPAGenerer", {AMatricule});
  }
  std::string StrCodeMatiereGEPCourante() override { return Texte("StrCodeMatiereGEPCourante"); }
  std::string StrLibelleMatiereGEPCourante() override { return Texte("StrLibelleMatiereGEPCourante"); }
  std::string StrLibelleLongMatiereGEPCourante() override { return Texte("StrLibelleLongMatiereGEPCourante"); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The GEP interface is tried first, and any other IID falls through to the base class.
    return TrouverInterface<IEchangesGEPMoteur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  static std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
  // This overload makes flags read as 1 or 0, so (true, false, true) passed to
  // AjouterGroupesAuxCours ends its line with "1 0 1".
  static std::string N(bool AValeur) { return AValeur ? "1" : "0"; }
  void Noter(const std::string& AOperation, const std::vector<std::string>& AArguments) {
    std::string ligne = AOperation;
    // Arguments are joined without quoting: an empty string leaves a trailing space, and a name
    // with spaces cannot be told from several arguments.
    for (const std::string& a : AArguments) ligne += " " + a;
    Appels.push_back(ligne);
  }
  uint32_t Nombre(const std::string& AOperation, const std::vector<std::string>& AArguments) {
    // The call is noted before the lookup, so it shows in Appels even when the test set no answer.
    Noter(AOperation, AArguments);
    // Using find rather than the index operator keeps an unanswered operation from being inserted
    // into the test's map.
    const auto trouve = Reponses.find(AOperation);
    return trouve == Reponses.end() ? 0 : trouve->second;
  }
  bool Booleen(const std::string& AOperation, const std::vector<std::string>& AArguments) {
    return Nombre(AOperation, AArguments) != 0;
  }
  std::string Texte(const std::string& AOperation) {
    Noter(AOperation, {});
    const auto trouve = Textes.find(AOperation);
    return trouve == Textes.end() ? std::string() : trouve->second;
  }

  IPtr<IInterface> FPrecedent;
};

}  // namespace nv::test
