// The export engine's environment over the current base (exportation_base.h).
#include "exchange/transfert/exportation_base.h"

#include <cctype>
#include <cstdlib>

#include "app/application_commune.h"
#include "app/mode_exclusif_operateur.h"
#include "app/programme_serveur.h"
#include "core/empreintes.h"
#include "core/extensions.h"
#include "core/formatter.h"
#include "core/horloge.h"
#include "core/valeurs_session.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/options_expert.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/exports/export_base_dbase.h"
#include "exchange/gep/lecture_gep.h"
#include "exchange/transfert/export_charlemagne.h"
#include "exchange/transfert/fichiers_transfert_gep.h"
#include "kernel/liste_net_bases.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/transaction_gardee.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_cours.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

namespace {

std::string ParametreHeberge(const char* ANom) {
  if (std::optional<std::string> valeur = LireParametreEchange(std::string("echanges.heberge.") + ANom)) return *valeur;
  std::string variable = "NV_ECHANGES_HEBERGE_";
  for (const char* c = ANom; *c; ++c) {
    if (std::isupper(static_cast<unsigned char>(*c)) && c != ANom) variable += '_';
    variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  }
  const char* valeur = std::getenv(variable.c_str());
  return valeur ? std::string(valeur) : std::string();
}

TBaseXiZYV& Base() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) throw Exception("aucune base ouverte");
  return *base;
}

}  // namespace

TypeParametresServiceHeberge ParametresServiceHebergeInstalles() {
  TypeParametresServiceHeberge p;
  p.AdresseServiceWeb = ParametreHeberge("adresse");
  p.EspaceService = ParametreHeberge("espaceService");
  p.EspaceContrats = ParametreHeberge("espaceContrats");
  p.AdresseWebEditeur = ParametreHeberge("adresseWebEditeur");
  p.HoteEditeur = ParametreHeberge("hoteEditeur");
  p.Autorites = ParametreHeberge("autorites");
  return p;
}

TEnvironnementExportationBase::TEnvironnementExportationBase(IVueExportation& AVue, std::string ADossierProgramme)
    : FVue(AVue), FDossierProgramme(std::move(ADossierProgramme)) {}

TDateTime TEnvironnementExportationBase::Maintenant() { return MaintenantLocal(); }
bool TEnvironnementExportationBase::DebloquerTamBrixPourSortie() {
  return OptionsExpertCourantes.DebloquerSortieExterne;
}
TDateTime TEnvironnementExportationBase::PremiereDateAnnee() { return Base().FParametresAnnee->PremiereDate(); }
TDateTime TEnvironnementExportationBase::DerniereDateAnnee() { return Base().FParametresAnnee->DerniereDate(); }

std::vector<TypeEtablissementExportation> TEnvironnementExportationBase::Etablissements() {
  TBaseXiZYV& base = Base();
  std::vector<TypeEtablissementExportation> liste;
  for (uint32_t numero : base.FEtablissementBase->NumerosArticles()) {
    const TypeEtablissementBase e = base.FEtablissementBase->Get(numero);
    TypeEtablissementExportation x;
    x.Numero = numero;
    x.NumeroRNESconet = e.NumeroRNESconet;
    x.DateFichiersSconet = e.DateFichiersSconet;
    x.NumeroHebergement = e.NumeroHebergement;
    TypeEtablissement fiche;
    if (e.NumeroEtablissement != 0 && base.FEtablissement->TryGet(e.NumeroEtablissement, fiche)) {
      x.Nom = fiche.Nom;
      x.NumeroRNE = fiche.NumeroRNE;
    }
    liste.push_back(std::move(x));
  }
  return liste;
}

uint32_t TEnvironnementExportationBase::EtablissementPrincipal() {
  return Base().FEtablissementBase->NumeroPrincipal();
}
uint32_t TEnvironnementExportationBase::SequencesParJour() {
  return static_cast<uint32_t>(std::max(0, Base().FParametresGrille->NombreSequencesMaxDansUnJour()));
}
uint32_t TEnvironnementExportationBase::DureePlaceMinutes() { return Base().FParametresGrille->DureePlaceEnMinutes(); }
TypeVersionImportGEP TEnvironnementExportationBase::VersionImportGEP() {
  return Base().FParametresGEP ? Base().FParametresGEP->VersionImportGEP() : VersionImportGEPParDefaut;
}
uint32_t TEnvironnementExportationBase::NombrePeriodesCalendrier() {
  return Base().FPeriodeCalendrier ? Base().FPeriodeCalendrier->NombreArticles() : 0;
}
uint32_t TEnvironnementExportationBase::PeriodeCalendrierBase() {
  return Base().FPeriodeCalendrier ? Base().FPeriodeCalendrier->NumeroAnneeComplete() : 0;
}
uint32_t TEnvironnementExportationBase::PeriodeExportApplication() { return PeriodeCalendrierBase(); }

std::vector<TypeCoursStatutExport> TEnvironnementExportationBase::CoursStatutsExport(uint32_t AEtablissement) {
  TBaseXiZYV& base = Base();
  std::vector<TypeCoursStatutExport> liste;
  for (uint32_t numero : base.FCours->NumerosArticles()) {
    const TypeCours c = base.FCours->Get(numero);
    TypeCoursStatutExport x;
    x.Numero = numero;
    x.EnseignementNormal = c.StatutCours == TypeStatutCours::EnseignementNormal;
    x.Fils = c.Parente == TypeParenteCours::CoursFils;
    x.Statut = c.StatusExportationTamBrix;
    x.DeLEtablissement =
        AEtablissement == TousEtablissementsExport ||
        base.FRequetesCours->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(numero, AEtablissement);
    liste.push_back(x);
  }
  return liste;
}

std::string TEnvironnementExportationBase::FichierBase() {
  TNetBase* base = NetBaseCourante();
  return base ? base->GetNomBase() : std::string();
}

std::string TEnvironnementExportationBase::CheminBaseGEP(uint32_t AEtablissement) {
  for (const TypeEtablissementExportation& e : Etablissements())
    if (e.Numero == AEtablissement)
      return LireCheminBaseGEP(e.NumeroRNESconet.empty() ? e.NumeroRNE : e.NumeroRNESconet);
  return LireCheminBaseGEP(std::string());
}

std::string TEnvironnementExportationBase::LireValeurSession(const std::string& ANom) {
  return nv::LireValeurSession(ANom);
}
void TEnvironnementExportationBase::EcrireValeurSession(const std::string& ANom, const std::string& AValeur) {
  nv::EcrireValeurSession(ANom, AValeur);
}

void TEnvironnementExportationBase::MettreEnAttenteTachesAuto(bool AEnAttente) {
  IPtr<IRetenueTachesAutoServeur> retenue = Supports<IRetenueTachesAutoServeur>(
      TSingletonDictionnaireExtensions::GetExtension(IRetenueTachesAutoServeur::IID));
  if (!retenue) return;
  if (AEnAttente)
    retenue->Retenir();
  else
    retenue->Relacher();
}

bool TEnvironnementExportationBase::ChangeModeExclusif(bool AOn) {
  return ApplicationCommuneCourante().ChangeModeExclusif(AOn, MsgModeExclusifExport, false);
}

bool TEnvironnementExportationBase::ServeurReseauActif() { return GetModeExclusifOperateur() != nullptr; }

bool TEnvironnementExportationBase::ExportAutoTamBrixActif() {
  TBaseXiZYV& base = Base();
  return base.FParametresTachesAuto && base.FParametresTachesAuto->ExportAutoTamBrix(true).Activer;
}

void TEnvironnementExportationBase::DesactiverExportAutoTamBrix() {
  TBaseXiZYV& base = Base();
  if (!base.FParametresTachesAuto) return;
  TypeExportAutoTamBrix valeur = base.FParametresTachesAuto->ExportAutoTamBrix(true);
  valeur.Activer = false;
  base.FParametresTachesAuto->SetExportationTamBrix(true, valeur);
}

bool TEnvironnementExportationBase::EcrireFichiersGEP(uint32_t APeriode, const std::string& ADossier,
                                                      uint32_t AEtablissement) {
  ChoisirEtablissementCourant(Base(), AEtablissement);
  return EcrireFichiersTransfertGEP(APeriode, ADossier, FVue.VueTransfertGEP());
}

bool TEnvironnementExportationBase::EcrireCharlemagne(const std::string& AFichier, uint32_t APeriode) {
  return ExporterCharlemagne(AFichier, APeriode, FVue.VueCharlemagne());
}

IPtr<ICollectionFluxImportExport> TEnvironnementExportationBase::GenererCollection(TExportation& AExportation,
                                                                                   const std::string&) {
  TBaseXiZYV& base = Base();
  if (AExportation.AvecFiltreEtablissement()) ChoisirEtablissementCourant(base, AExportation.NumeroEtablissement());
  IPtr<ICollectionFluxImportExport> collection;
  std::string erreur;
  bool filtre = AExportation.AvecFiltreEtablissement();
  bool produite = false;
  // What the undone transaction touched leaves the session as it was: not to be saved when it was not.
  TNetBase* servie = NetBaseCourante();
  const bool modifiee = servie && servie->GetEstModifiee();
  struct TSession {
    TNetBase* Base;
    bool Modifiee;
    ~TSession() {
      if (Base && !Modifiee && Base->SessionDeTravail()) Base->SessionDeTravail()->ReInitialiserSession();
    }
  } session{servie, modifiee};
  {
    TTransactionGardee simulation(base, true);
    TCardinalDynArray cours;
    PreparerCoursExport(false, filtre, cours);
    struct TFin {
      ~TFin() { TerminerPreparationCoursExport(); }
    } fin;
    produite = ExporterBaseVersDBase(filtre, collection, AExportation.DateValiditeExportationTamBrix(), &erreur);
  }
  if (!produite) {
    FVue.Alerte(erreur);
    return nullptr;
  }
  return collection;
}

bool TEnvironnementExportationBase::EcrireEnveloppe(ICollectionFluxImportExport& ACollection,
                                                    const std::string& AFichier,
                                                    const std::vector<uint32_t>& AEtablissements,
                                                    const std::vector<TypeInfosDestinataireExport>& ADestinataires) {
  if (ADestinataires.empty()) return FVue.Alerte(MsgAucunDestinataireExport), false;
  for (const TypeInfosDestinataireExport& d : ADestinataires)
    if (EstCleRsaVide(d.Modulo)) return FVue.Alerte(FormaterMessage(MsgDestinataireSansCle, {d.Nom})), false;
  try {
    EcrireExportCrypte(ACollection, AFichier, AEtablissements, ADestinataires);
  } catch (const std::exception& e) {
    FVue.Alerte(e.what());
    return false;
  }
  return true;
}

bool TEnvironnementExportationBase::EnvoyerServeurHeberge(
    TExportation& AExportation, const std::function<IPtr<ICollectionFluxImportExport>()>& AGenerer,
    bool AAvecMessageServeurSucces) {
  TypeParametresServiceHeberge parametres = ParametresServiceHebergeInstalles();
  if (!AExportation.FAdresseServiceWeb.empty()) parametres.AdresseServiceWeb = AExportation.FAdresseServiceWeb;
  TypeIdentiteInstallation identite;
  identite.NumeroClient = LireParametreEchange(NomParametreNumeroClient).value_or(std::string());
  return ExporterBaseVersServeurHeberge(parametres, identite, AExportation.FNumeroHebergement, FichierBase(), AGenerer,
                                        AAvecMessageServeurSucces, FVue.VueHeberge());
}

}  // namespace nv
