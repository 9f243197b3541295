// The persistent shared school base: its parameter datum and the order of its file.
#include "storage/timetable/net_base_drv.h"

#include "core/exceptions_serialisables.h"
#include "kernel/parametres_base.h"
#include "storage/timetable/ordre_fichier_bases.h"
#include "storage/timetable/parametres_base_zyv.h"

namespace nv {

namespace {

// The shared level of the file's order (the manifest of the shared base).
const TOrdreFichierBase& OrdreFichierDrv() { return TOrdresFichiers::De(TBaseXiDrv::ClasseStatique()); }

}  // namespace

// The table order passed down is a copy of the list that TOrdresFichiers holds for the class
// TBaseXiDrv. It is fixed here, before any file is known, so the base reads and writes its tables
// in the same sequence.
TNetBaseDrv::TNetBaseDrv(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                         IPersonnalisationNetBase* APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TNetControleBaseClass ANetControleBaseClass, TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseTables(AIBase, ABaseXi, AEtatsBase, &TBinaryFormatter::ClasseStatique(),
                     {OrdreFichierDrv().Tables.begin(), OrdreFichierDrv().Tables.end()}, APersonnalisationNetBase,
                     AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass) {}

// Nil when the in-memory base is missing or of another class; InstancierParametresTables turns
// that into an exception before using it.
TBaseXiDrv* TNetBaseDrv::BaseXiDrv() const { return ConversionDynamique<TBaseXiDrv>(BaseXi()); }

std::string TNetBaseDrv::GetSuffixe(const std::string&) const { return TNetBaseMonoFichier::GetSuffixe(); }

// The suffix asked for goes through GetSuffixe, which ignores it, so a caller naming another
// suffix still gets its table in the single file.
TNetXi* TNetBaseDrv::AjouterNetXi(TNetXiClass AClasseNetXi, const TClasse* AClasseTableXi, const std::string& ANomNetXi,
                                  const std::string& ASuffixe) {
  return TNetBaseMonoFichier::AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, GetSuffixe(ASuffixe));
}

// The derived base must have declared its parameter datum before this runs, since the datum is
// looked up by name and not created here.
void TNetBaseDrv::InstancierParametresTables() {
  TBaseXiDrv* baseXi = BaseXiDrv();
  if (!baseXi) throw EExceptionNet("La base partagée attend une base en mémoire des tables partagées");
  FNetDonneeParametresBaseDrv =
      ConversionDynamique<TNetDonneeParametresBaseDravon>(NetDonneeParNom(NomNetDonneeParametresBase));
  if (!FNetDonneeParametresBaseDrv)
    throw EExceptionNet(std::string("Donnée ") + NomNetDonneeParametresBase + " absente de la base partagée");
  OrdreFichierDrv().AjouterParametres(*FNetDonneeParametresBaseDrv, this, *baseXi);
  // The table set for an earlier instantiation is forgotten; a derived base that has one must set
  // it again afterwards.
  FNetStructureClassePrev = nullptr;
}

TNetControleBase* TNetControleBaseDrv::CreateControleBase(TNetBase* ANetBase, TBinaryFormatterClass AFormatterClass) {
  return Creer<TNetControleBaseDrv>(ANetBase, AFormatterClass, SuffixeControleBaseParDefaut);
}

void TNetControleBaseDrv::LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  LireParametresBaseDrv(AFormatter, GetNetBase());
}

void TNetControleBaseDrv::EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EcrireParametresBaseDrv(AFormatter, GetNetBase());
}

TNetBaseCommune::~TNetBaseCommune() { Liberer(FDonnee); }

void TNetBaseCommune::InstancierNetDonneeParametresBase() {
  auto* donnee = Creer<TNetDonneeParametresBaseDravon>(this);
  DeclarerNetDonneeParametresBase(donnee);
  // The new datum is declared before the old one is freed, so the base does not go on naming a
  // freed datum in between.
  Liberer(FDonnee);
  FDonnee = donnee;
}

}  // namespace nv
