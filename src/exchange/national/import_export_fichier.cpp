// The STS-Web engine's document and file: saving the exported document, the folder remembered per
// establishment, the default path of an export.
#include <filesystem>

#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/valeurs_session.h"
#include "exchange/national/import_export.h"
#include "exchange/national/writer_sts.h"
#include "kernel/liste_net_bases.h"
#include "model/params/parametres_annee.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/base_xi_drv.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

IPtr<IErreurStatut> StatutFichier(const std::string& AMessage, TypeErreurStatuts AStatuts) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, AStatuts));
}

// The current base; nullptr without one.
TBaseXiDrv* BaseDrvCouranteOuNul() {
  // EConversionBase is turned into a null pointer so that callers test for a missing base: UAJDe
  // then gives an empty text and the default path takes year 0, where the exception would
  // otherwise end the export.
  try {
    return &BaseXiDrvDeNumero(RangBaseCourante());
  } catch (const EConversionBase&) {
    return nullptr;
  }
}

// The RNE of the base establishment, empty without base.
std::string UAJDe(uint32_t ANumeroEtablissementBase) {
  TBaseXiDrv* base = BaseDrvCouranteOuNul();
  return base && base->FRequetesEtablissementBase
             ? base->FRequetesEtablissementBase->NumeroRNE(ANumeroEtablissementBase)
             : std::string();
}

}  // namespace

namespace sts {

IEcranPatienceImport& TImportExport::EcranPatience() {
  // The title is set at creation alone, so a caller that changes it later keeps its own title on
  // the next call.
  if (!FEcranPatience) {
    FEcranPatience = CreerEcranPatienceImport();
    FEcranPatience->SetTitre(TitreDlgPatience("STSWEB"));
  }
  return *FEcranPatience;
}

IPtr<IErreurStatut> TImportExport::SaveXMLToFile(const std::string& AChemin) {
  // Without a built document the method leaves before AChemin is touched, so a file already there
  // stays as it was.
  if (!FXMLDocument) return StatutFichier(MsgSTSXMLNonGenere, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  std::string raison;
  if (!EnregistrerDocumentSTS(*FXMLDocument, AChemin, raison))
    return StatutFichier(FormaterMessage(MsgSTSErreurEcritureXML, {AChemin}),
                         TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  AddTrace(ST_OK, FormaterMessage(MsgSTSSauvegardeFichier, {AChemin}), false);
  return nullptr;
}

IPtr<IErreurStatut> TImportExport::SaveToFile(const std::string& AFilePath) {
  IPtr<IErreurStatut> erreur = SaveXMLToFile(AFilePath);
  if (erreur) {
    AddTrace(erreur);
    // With the trace on, the failure goes to the tracer as a user message and no message box
    // opens; with it off, the wait window shows it.
    if (FAvecTrace)
      AddTrace(ST_ERROR, std::string(TitreSTSErreurEcriture) + " \r\n" + erreur->GetMessage(), true);
    else
      EcranPatience().AfficherMessage(std::string(TitreSTSErreurEcriture) + "\r\n" + erreur->GetMessage());
    return erreur;
  }
  AddTraceBlank();
  AddTrace(ST_OK, MsgSTSEcritureOK, false);
  // Reached after a successful save, so a failed one leaves the remembered folder unchanged.
  // Saving to "C:/Sts/a.xml" remembers "C:/Sts".
  EcrireValeurSession(FormaterMessage(ValeurSessionExportSTSWEB, {UAJDe(FNumeroEtablissementBase)}),
                      std::filesystem::path(AFilePath).parent_path().string());
  return nullptr;
}

std::string TImportExport::GetDefaultFilePathExport() {
  const std::string uaj = UAJDe(FNumeroEtablissementBase);
  std::string dossier = LireValeurSession(FormaterMessage(ValeurSessionExportSTSWEB, {uaj}));
  // The overload taking an error code does not throw: a remembered folder that can't be reached
  // counts as missing, and the base's folder replaces it.
  std::error_code ec;
  if (dossier.empty() || !std::filesystem::is_directory(dossier, ec))
    dossier = RepertoireBaseDeRang(RangBaseCourante());
  TBaseXiDrv* base = BaseDrvCouranteOuNul();
  const int32_t annee = base && base->FParametresAnnee ? base->FParametresAnnee->AnneePremiereDate() : 0;
  char texteAnnee[16];
  // The precision pads to four digits: 2024 gives "2024", and the 0 of a missing base or year
  // settings gives "0000".
  std::snprintf(texteAnnee, sizeof texteAnnee, "%.4d", annee);
  return TPath::Make(dossier, FormaterMessage(NomFichierExportSTSWEB, {uaj, texteAnnee}));
}

}  // namespace sts

}  // namespace nv
