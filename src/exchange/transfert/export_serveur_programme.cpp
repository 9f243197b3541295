// The headless form of the exports to the outside programs (export_serveur_programme.h).
#include "exchange/transfert/export_serveur_programme.h"

#include <filesystem>

#include "app/programme_serveur.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/transfert/export_charlemagne.h"
#include "exchange/transfert/fichiers_transfert_gep.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services.h"

namespace nv {

namespace {

// The transfer's and the export's boxes gathered, the questions answered No.
class TVueSansOperateur : public IVueTransfertGEP, public IVueExportCharlemagne {
 public:
  bool ModeAssistant() const override { return false; }
  void AjouterNonConforme(TypeControleGEP, uint32_t) override {}
  void AfficherNombreNonConformes(TypeControleGEP) override {}
  void DeplacerJauge(TypeControleGEP, uint32_t) override {}
  void Alerte(const std::string& AMessage, const std::string& ATitre) override {
    Alertes += (Alertes.empty() ? "" : " ; ") + (ATitre.empty() ? AMessage : ATitre + " " + AMessage);
  }
  void Alerte(const std::string& AMessage) override { Alerte(AMessage, std::string()); }
  void TexteAttente(const std::string&) override {}
  bool AssistantOuvert() const override { return false; }
  bool RenommerGroupes() const override { return false; }
  void Information(const std::string& AMessage) override { Rapport += (Rapport.empty() ? "" : "\n") + AMessage; }
  bool Question(const std::string& AMessage) override {
    Information(AMessage);
    return false;
  }
  void Patienter(const std::string&, const std::function<void()>& ATraitement) override { ATraitement(); }
  std::string Alertes, Rapport;
};

class TExportServeurProgramme : public TObjetInterfacable, public virtual IExportServeurProgramme {
  NV_CLASSE(TExportServeurProgramme, TObjetInterfacable)
 public:
  TExportServeurProgramme() : TObjetInterfacable(true) {}

  bool Exporter(const std::string& AGenre, const std::string& ACible, std::string& ABilan,
                std::string& AMessage) override {
    if (AGenre == "dbase" || AGenre == "ent" || AGenre == "heberge") {
      // The hosted export's check file in the data folder, the base's.
      TNetBase* servie = NetBaseCourante();
      const std::string donnees =
          servie ? std::filesystem::path(servie->GetNomBase()).parent_path().string() : std::string();
      return ExporterBaseServeurProgramme(AGenre, ACible, donnees, ABilan, AMessage);
    }
    if (AGenre != "gep" && AGenre != "prosec" && AGenre != "charlemagne")
      return AMessage = "export inconnu « " + AGenre + " » (gep, prosec, dbase, ent, heberge ou charlemagne)", false;
    TBaseXiZYV* base = BaseZyvCourante();
    if (!base) return AMessage = "aucune base ouverte", false;
    const uint32_t annee = base->FPeriodeCalendrier ? base->FPeriodeCalendrier->NumeroAnneeComplete() : 0;
    TVueSansOperateur vue;
    if (AGenre == "charlemagne") {
      SetModeImportExport(TypeModeImportExport::ExportCharlemagne);
      const bool ecrit = ExporterCharlemagne(ACible, annee, vue);
      SetModeImportExport(TypeModeImportExport::Aucun);
      if (!ecrit) return AMessage = vue.Alertes, false;
      ABilan = "Export charlemagne écrit : " + ACible;
      return true;
    }
    std::error_code erreur;
    if (!std::filesystem::is_directory(ACible, erreur))
      return AMessage = "le dossier " + ACible + " n'existe pas", false;
    // The target's name in the messages, and the exchange kind, for the time of the transfer.
    const std::string noms[2] = {ChaineImportExport(0), ChaineImportExport(1)};
    struct TFin {
      const std::string* Noms;
      ~TFin() {
        SetModeImportExport(TypeModeImportExport::Aucun);
        FixerChainesImportExport(Noms[0], Noms[1]);
      }
    } fin{noms};
    FixerChainesImportExport(AGenre == "gep" ? "GEP" : "PROSEC", noms[1]);
    SetModeImportExport(AGenre == "gep" ? TypeModeImportExport::ExportGEP : TypeModeImportExport::ExportPROSEC);
    const bool ecrits = EcrireFichiersTransfertGEP(annee, ACible, vue);
    if (!ecrits) return AMessage = vue.Alertes.empty() ? "un fichier n'a pas pu être écrit" : vue.Alertes, false;
    ABilan = "Export " + AGenre + " écrit dans " + ACible + (vue.Rapport.empty() ? "" : "\n" + vue.Rapport);
    return true;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IExportServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void EnregistrerExportServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IExportServeurProgramme::IID, static_cast<IExportServeurProgramme*>(Creer<TExportServeurProgramme>()));
}

}  // namespace nv
