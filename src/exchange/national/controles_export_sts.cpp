// The checks before an STS-Web export: the establishment's year and number against the imported STS-Web
// data, the matricules of the national subjects.
#include <string>

#include "core/encodage.h"
#include "core/formatter.h"
#include "exchange/national/import_export.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

TBaseXiDrv* BaseDrvControlee() {
  try {
    return &BaseXiDrvDeNumero(RangBaseCourante());
  } catch (const EConversionBase&) {
    return nullptr;
  }
}

// The model's "%d" replaced by the numbers in order, then its "%s" by the texts.
std::string FormaterNombres(std::string AModele, std::initializer_list<int64_t> ANombres,
                            std::initializer_list<std::string_view> ATextes) {
  for (const int64_t n : ANombres) {
    const size_t d = AModele.find("%d");
    if (d != std::string::npos) AModele.replace(d, 2, std::to_string(n));
  }
  return FormaterMessage(AModele, ATextes);
}

}  // namespace

namespace sts {

bool TImportExport::LesDonneesDeLEtablissementAExporterSontConformes(uint32_t ANumeroEtablissement,
                                                                     std::string& AMessage) {
  AMessage.clear();
  TBaseXiDrv* base = BaseDrvControlee();
  TypeEtablissementBase ligne;
  TypeEtablissement etablissement;
  if (!base || !base->FEtablissementBase || !base->FEtablissementBase->TryGet(ANumeroEtablissement, ligne) ||
      !base->FEtablissement->TryGet(ligne.NumeroEtablissement, etablissement))
    return false;
  const int32_t annee = base->FParametresAnnee ? base->FParametresAnnee->AnneePremiereDate() : 0;
  bool anneeConforme = true;
  if (ligne.AnneeScolaireSconet != 0 && ligne.AnneeScolaireSconet != annee) {
    AMessage = FormaterNombres(MsgSTSAnneeNonConforme, {annee, ligne.AnneeScolaireSconet}, {"\r\n"});
    anneeConforme = false;
  }
  const std::string rne = etablissement.NumeroRNE;
  const bool huit = NombreCaracteresUtf8(rne) == 8;
  if (huit && (ligne.NumeroRNESconet.empty() || EgauxSansCasseAscii(ligne.NumeroRNESconet, rne))) return anneeConforme;
  if (!AMessage.empty()) AMessage += "\r\n\r\n";
  AMessage += huit ? FormaterMessage(MsgSTSRNENonConforme, {rne, ligne.NumeroRNESconet, "\r\n"})
                   : FormaterMessage(MsgSTSRNELongueur, {rne});
  return false;
}

bool TImportExport::ToutesLesDonneesSCONETSontConformesAuxSchemas() {
  TBaseXiDrv* base = BaseDrvControlee();
  if (!base || !base->FMatiereGEP) return true;
  for (const uint32_t numero : base->FMatiereGEP->NumerosArticlesDEtablissementBaseNumero(FNumeroEtablissementBase)) {
    TypeMatiereGEP matiere;
    if (base->FMatiereGEP->TryGet(numero, matiere) && NombreCaracteresUtf8(std::string(matiere.Matricule)) != 6)
      return false;
  }
  return true;
}

}  // namespace sts

}  // namespace nv
