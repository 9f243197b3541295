/*
 * Offers the STS-Web export as an extension that callers reach through its interface. A call finds
 * the main establishment of the current base, runs a fresh engine on it without the assistant,
 * then copies out the messages its wait window kept. The engine lives for one call, so the single
 * registered instance carries nothing from one export to the next.
 */
#include "exchange/national/export_sts_serveur_programme.h"

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "exchange/national/import_export.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

class TExportSTSWebServeurProgramme : public TObjetInterfacable, public virtual IExportSTSWebServeurProgramme {
  NV_CLASSE(TExportSTSWebServeurProgramme, TObjetInterfacable)
 public:
  TExportSTSWebServeurProgramme() : TObjetInterfacable(true) {}

  bool Exporter(const std::string& AFichier, std::vector<std::string>& AMessages) override {
    AMessages.clear();
    uint32_t principal = 0;
    // This branch is for a base that cannot be reached. A base without an establishment table
    // passes with the number 0, which the engine's own checks then receive.
    if (!EtablissementPrincipalBaseCourante(principal)) {
      AMessages.push_back("Aucune base ouverte");
      return false;
    }
    sts::TImportExport moteur(TypeTraitementGEP::TG_ExporterSansAssistant);
    // The result and the messages are separate: a written file can still come with warnings.
    const bool ecrit =
        moteur.Exporter(TypeImportExport::IE_STSWEB, TypeTraitementGEP::TG_ExporterSansAssistant, principal, AFichier);
    // varies: the headless wait window unless a windowed program registered its own.
    if (auto* ecran = dynamic_cast<TEcranPatienceSansAffichage*>(&moteur.EcranPatience()))
      AMessages = ecran->Messages();
    return ecrit;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IExportSTSWebServeurProgramme>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerExportSTSWebServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IExportSTSWebServeurProgramme::IID,
      static_cast<IExportSTSWebServeurProgramme*>(Creer<TExportSTSWebServeurProgramme>()));
}

}  // namespace nv
