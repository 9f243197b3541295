// The persistent product base: the product's data after the shared ones, and the rank helpers.
#include "storage/timetable/net_base_zyv.h"

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "kernel/parametres_base.h"
#include "storage/timetable/ordre_fichier_bases.h"

namespace nv {

// Adds the product's layer to a shared network base and offers rank lookups that give that base,
// or its loading state, as the product's own class. AffecterBaseXi must have stored a product
// in-memory base before InstancierNetDonnees runs, because the manifest that orders the blocks and
// tables is chosen by that object's class. The inherited instantiation has to put the parameter
// datum in place first, then the product adds its blocks to it and its tables after it. The
// pointers kept here mirror the last instantiation and are replaced by the next.
TBaseXiZYV* GBasesXiZYV[NbMaxRangsNetBases] = {};
TBaseXiZYV* GBaseXiZYVPrincipale = nullptr;

namespace {

// Looks a block up by name in the datum's dictionary, then converts it to its own class, so a name
// held by a block of another class gives nil.
template <class TBloc>
TBloc* Bloc(TNetDonneeParametresBaseZYV* ADonnee, const char* ANom) {
  return ConversionDynamique<TBloc>(ADonnee->DictionnaireNetParametresBase()->GetParametre(ANom));
}

}  // namespace

TNetBaseZYV::TNetBaseZYV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                         IPersonnalisationNetBase* APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TNetControleBaseClass ANetControleBaseClass, TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseDrv(AIBase, ABaseXi, AEtatsBase, APersonnalisationNetBase, AGestionnaireEvenementsExterne,
                  ANetControleBaseClass, ASessionDeTravailClass) {}

TNetBaseZYV::~TNetBaseZYV() {
  // Only what the base owns goes here: the nine block pointers belong to the datum, and the
  // in-memory base is borrowed.
  for (TNetXi*& netXi : FNetTablesZYV) Liberer(netXi);
  Liberer(FNetDonneeParametresBaseZYV);
}

void TNetBaseZYV::AffecterBaseXi(TBaseXi* ABaseXi) {
  TBaseXiZYV* baseZYV = ConversionDynamique<TBaseXiZYV>(ABaseXi);
  // Nil is accepted and clears the product pointer. The test comes before the inherited call, so a
  // refused base leaves both the inherited pointer and this one as they were.
  if (ABaseXi && !baseZYV)
    throw EInvalidCast("La base produit attend une base en mémoire de classe TBaseXiZYV, pas " +
                       std::string(ABaseXi->ClassName()));
  TNetBaseDrv::AffecterBaseXi(ABaseXi);
  FBaseXiZYV = baseZYV;
}

bool TNetBaseZYV::ChoixFichierEnregistrerSous(const std::string& AInitialDir, std::string& ANomFichier,
                                              bool& AAvecSuppressionFichiersResiduels) {
  // The caller's name is gone even if the choice then returns false, so a caller that still needs
  // it must keep a copy.
  ANomFichier.clear();
  return TNetBaseDrv::ChoixFichierEnregistrerSous(AInitialDir, ANomFichier, AAvecSuppressionFichiersResiduels);
}

void TNetBaseZYV::InstancierNetDonneeParametresBase() {
  // The inherited step goes first, so that the product's datum is the last one declared.
  TNetBaseDrv::InstancierNetDonneeParametresBase();
  auto* donnee = Creer<TNetDonneeParametresBaseZYV>(this);
  DeclarerNetDonneeParametresBase(donnee);
  // The blocks of the earlier datum go before the new ones take the parameter objects.
  Liberer(FNetDonneeParametresBaseZYV);
  // InstancierParametresZYV must follow, since it refills the nine block pointers that were taken
  // from the earlier datum.
  FNetDonneeParametresBaseZYV = donnee;
}

void TNetBaseZYV::InstancierNetDonnees() {
  if (!FBaseXiZYV) throw EExceptionNet("La base produit attend une base en mémoire des tables du produit");
  const TOrdreFichierBase& ordre = TOrdresFichiers::De(FBaseXiZYV->ClassType());
  // The old tables are set aside, not freed, because they are still in use until their successors
  // register. The clear makes the list surely empty, as a moved-from vector promises no particular
  // content.
  std::vector<TNetXi*> anciennes = std::move(FNetTablesZYV);
  FNetTablesZYV.clear();
  TNetBaseDrv::InstancierNetDonnees();
  InstancierEtatConversion();
  InstancierParametresZYV(ordre);
  // A nil result is stored too, so that an index stays equal to the place in the manifest: if
  // place 5 registers nothing, place 6 is still found at 6.
  for (TNetBaseTables::TInstanciation instancier : ordre.Tables) FNetTablesZYV.push_back(instancier(this));
  // Needs the filled list, so it cannot move above the loop.
  SetNetStructureClassePrev(NetTableZYVDeRang(ordre.RangStructureClassePrev));
  // The earlier storage objects go once the new ones are the tables' persistence.
  for (TNetXi*& netXi : anciennes) Liberer(netXi);
}

void TNetBaseZYV::InstancierEtatConversion() {
  const TypeVersion ecriture = GetVersionEcriture();
  if (VersionInferieureA(GetVersion(), ecriture.NoVersion, ecriture.NoSousVersion, ecriture.NoRelease,
                         ecriture.NoSousRelease, 4))
    ActiverEtatBase(ebEnConversion);
  else
    DesactiverEtatBase(ebEnConversion);
}

void TNetBaseZYV::InstancierParametresZYV(const TOrdreFichierBase& AOrdre) {
  TNetDonneeParametresBaseZYV* donnee = FNetDonneeParametresBaseZYV;
  if (!donnee) throw EExceptionNet(std::string("Donnée ") + NomNetDonneeParametresBase + " absente de la base produit");
  // The blocks must be registered before the lookups below, which find them by name.
  AOrdre.AjouterParametres(*donnee, this, *FBaseXiZYV);
  FNetParametresSite = Bloc<TNetParametresSite>(donnee, NomParametresSite);
  FNetParametresTachesAuto = Bloc<TNetParametresTachesAuto>(donnee, NomParametresTachesAuto);
  FNetParametresProprietes = Bloc<TNetParametresProprietes>(donnee, NomParametresProprietes);
  FNetParametresStatistiques = Bloc<TNetParametresStatistiques>(donnee, NomParametresStatistiques);
  FNetParametresGEP = Bloc<TNetParametresGEP>(donnee, NomParametresGEP);
  FNetParametresConfiguration = Bloc<TNetParametresConfiguration>(donnee, NomParametresConfiguration);
  FNetParametresCalculateur = Bloc<TNetParametresCalculateur>(donnee, NomParametresCalculateur);
  FNetParametresIdentite = Bloc<TNetParametresIdentite>(donnee, NomParametresIdentite);
  FNetParametresLibelle = Bloc<TNetParametresLibelle>(donnee, NomParametresLibelle);
}

TNetBaseZYV* NetBaseZYVDeRang(uint32_t ARang) { return ConversionDynamique<TNetBaseZYV>(NetBaseDeRang(ARang)); }

TNetBaseZYV* NetBaseZYVCourante() { return NetBaseZYVDeRang(RangBaseCourante()); }

bool EstBaseChargeeDeRang(uint32_t ARang) {
  // Tested first because NetBaseDeRang would make a base for an empty rank, and a mere question
  // must not do that.
  if (!NetBaseDeRangAssignee(ARang)) return false;
  TNetBaseZYV* netBase = NetBaseZYVDeRang(ARang);
  return netBase && netBase->GetBaseChargee();
}

void TMajGlobalesTablesXiZYV::AjouterGlobalesAGerer() {
  AjouterBaseXi(GBasesXiZYV);
  // Ties the single variable to rank 0, the same rank as the first entry of the array.
  AjouterBaseXi(0, GBaseXiZYVPrincipale);
}

}  // namespace nv
