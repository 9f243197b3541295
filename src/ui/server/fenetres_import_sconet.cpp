/*
 * Supplies the windows of the pupil import: the choice of files before it and the pupils' list
 * after it. They are reached through one object, entered in the extension dictionary under its
 * interface's IID and taken out by the same key. It must be installed before anyone looks it up.
 */
#include "ui/server/fenetres_import_sconet.h"

#include <QApplication>
#include <QWidget>

#include "app/affichages_listes.h"
#include "app/navigation_affichage.h"
#include "core/extensions.h"
#include "core/objet_interfacable.h"
#include "engine/domain/affichages_annuels.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/national/import_sconet.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/fiche_import_sconet.h"

namespace nv {

namespace {

constexpr const char* IDOngletEleves = "ELEVE";

// False as well when no base is open or it has no pupil table.
bool BaseAvecEleves() {
  const TBaseXiZYV* base = BaseZyvCourante();
  return base && base->FEleve && !base->FEleve->NumerosArticles().empty();
}

class TFenetresImportSconetServeur : public TObjetInterfacable, public virtual IFenetresImportSconet {
  NV_CLASSE(TFenetresImportSconetServeur, TObjetInterfacable)
 public:
  TFenetresImportSconetServeur() : TObjetInterfacable(true) {}

  // The lambda writes the chosen options straight into AImport, held by reference, so it must not
  // outlive that import.
  bool ChoisirLesFichiers(TBaseDbXMLSconetZYV& AImport, std::vector<UniqueObjet<TFichierXML>>& AListe,
                          const std::string& ADossier, bool& AAvecTrace) override {
    // The window stands over the one the operator works in (the main window, for the Base menu).
    return OuvrirFicheImportSconet(
        AImport, AListe, AImport.TypeImport() == tisSYNCHROEleves, AImport.OptionsImportGEP(), BaseAvecEleves(),
        ADossier, [&AImport](uint16_t AOptions) { AImport.SetOptionsImportGEP(AOptions); },
        QApplication::activeWindow(), &AAvecTrace);
  }

  void AfficherListeEleves() override {
    // Groups and lists are refreshed before the switch, so the tab opens on current data. The
    // display engine may be absent.
    if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) moteur->MettreAJourGroupesDeTravail();
    ActualiserListesAffichageCourant();
    PermuterSurAffichageParID(IDGroupeZYVAnnuel, IDOngletEleves, IDAffichageListe, false);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresImportSconet>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

}  // namespace

void InstallerFenetresImportSconet() {
  const IPtr<IFenetresImportSconet> fenetres(Creer<TFenetresImportSconetServeur>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFenetresImportSconet::IID, fenetres.get());
}

void RetirerFenetresImportSconet() { TSingletonDictionnaireExtensions::SupprimerExtension(IFenetresImportSconet::IID); }

// Asks for the plain pupil import, not the synchronisation, and reduces its result to success or
// failure.
bool ImporterSconetFenetre() {
  TParametresImportSconet parametres;
  parametres.TypeImport = tisEleves;
  return ImporterFichiersSconet(parametres).Reussi;
}

}  // namespace nv
