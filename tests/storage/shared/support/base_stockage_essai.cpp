// The base of the storage tests and the trial tables' generated parts.
#include "storage/shared/support/base_stockage_essai.h"

#include "core/chaines.h"
#include "core/support/versions.h"
#include "kernel/controle_base.h"
#include "kernel/support/proxies_fixtures.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_meta_matiere.h"

namespace nv {

// Supplies the storage tests with a small working base: trial tables, two recording services and
// two formatters, all tied together by TStockageEssai. Its constructor makes the tables, then the
// network base over them, then the proxies through which the services are reached, and sets the
// product and version last. A subject asked of the subjects' service goes back through the
// "MATIERE" storage object of the same network base. The fakes note a call before they can refuse
// it, so tests see refused calls too.
NV_TABLE_DEFINITIONS(EssaiBloc)
NV_TABLE_DEFINITIONS(EssaiChamps)
NV_TABLE_DEFINITIONS(EssaiProfesseur)
NV_TABLE_DEFINITIONS(EssaiMatiereGEP)
NV_STOCKAGE_DEFINITIONS(EssaiBloc)
NV_STOCKAGE_DEFINITIONS(EssaiChamps)

uint32_t TXiEssaiMatiereGEP::CreerMatiereGEP(TListeProxiesServicesInvocables*, uint32_t AEtablissement,
                                             const std::string& AMatricule, const std::string& ACode,
                                             const std::string& ALibelle) {
  // A refused code leaves its line in Creations but no record, since the exception comes before
  // CreerCS.
  Creations.push_back(AMatricule + "/" + ACode + "/" + ALibelle);
  if (CodesRefuses.contains(ACode)) throw Exception("matière nationale refusée");
  TypeEssaiMatiereGEP m;
  // The defaults come first; set after the fields, they could overwrite them.
  InitialiserArticle(m);
  m.NumeroEtablissementBase = AEtablissement;
  m.Matricule = AMatricule;
  m.Code = ACode;
  m.Libelle = ALibelle;
  return CreerCS(m);
}

namespace test {

TypeVersion VersionEcritureEssai() { return Version("ZYV", 16, 0, 3, 1); }

// ---------------------------------------------------------------------------------------------------
// TBaseXiDrvEssai

void TBaseXiDrvEssai::InstancierTables() {
  // The inherited tables must exist first because FMatiere is handed to FEssaiProfesseur below.
  // For the same reason FEssaiBloc is created before FEssaiChamps.
  TBaseXiDrv::InstancierTables();
  FEssaiBloc = Creer<TXiEssaiBloc>();
  AjouterTable(FEssaiBloc);
  FEssaiChamps = Creer<TXiEssaiChamps>(FEssaiBloc);
  AjouterTable(FEssaiChamps);
  FEssaiProfesseur = Creer<TXiEssaiProfesseur>(FMatiere);
  AjouterTable(FEssaiProfesseur);
  FEssaiMatiereGEP = Creer<TXiEssaiMatiereGEP>();
  AjouterTable(FEssaiMatiereGEP);
}

// Declares the table pointers as they stand at the call, so InstancierTables must have run before.
void TBaseXiDrvEssai::InstancierInfoParGenre() {
  TBaseXiDrv::InstancierInfoParGenre();
  InfoParGenre().Declarer(TypeGenreEssaiStocke::gesMatiere, FMatiere);
  InfoParGenre().Declarer(TypeGenreEssaiStocke::gesBloc, FEssaiBloc);
  InfoParGenre().Declarer(TypeGenreEssaiStocke::gesAutre, FEssaiChamps);
}

// ---------------------------------------------------------------------------------------------------
// Fakes

void TServiceMatiereEssai::Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                                 TColor ACouleur, bool, uint32_t& ANumeroCree) {
  // A call with "Maths", "MA", meta 3 and colour 0 is noted as "Maths|MA|3|0". The flag for
  // default sub-subjects is neither noted nor used, and the colour is noted but not put in the
  // record.
  Appels.push_back(ALibelle + "|" + ACode + "|" + std::to_string(ANumeroMetaMatiere) + "|" + std::to_string(ACouleur));
  if (Echec) throw Exception("service des matières en échec");
  // NetBase must be set before the first call; the constructor of TStockageEssai does it.
  TNetXi* netMatieres = NetBase->NetXiParNomDonnee("MATIERE");
  auto* matieres = static_cast<TXiMatiere*>(netMatieres->XiObj());
  TypeMatiere m;
  matieres->InitialiserArticle(m);
  m.Libelle = ALibelle;
  m.Code = ACode;
  m.NumeroMetaMatiere = ANumeroMetaMatiere;
  // Goes through the storage object and not straight to the table, unlike TStockageEssai::Matiere.
  ANumeroCree = netMatieres->NetCreerArticle(&m);
}

bool TServiceMatiereEssai::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceMatiere>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TServiceLiensMatiereGEPEssai::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
                                         const std::string& ACodeMatiereGEP, const std::string& AMatriculeMatiereGEP,
                                         uint32_t& ANumeroCree) {
  Appels.push_back(std::to_string(ANumeroMatiere) + "|" + std::to_string(ANumeroMatiereGEP) + "|" + ACodeMatiereGEP +
                   "|" + AMatriculeMatiereGEP);
  if (Refuses.contains(ANumeroMatiere)) throw Exception("lien refusé");
  // The number is the count of calls so far, so it is never 0. A refused call uses one up: if the
  // first is refused, the second gets 2.
  ANumeroCree = static_cast<uint32_t>(Appels.size());
}

bool TServiceLiensMatiereGEPEssai::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceRelationMatiereMatiereGEP>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// Formatters

TEncodage* TNetFormatterEssaiTBX::EncodageFichier() { return EncodageDepuisPageDeCode(0); }

void TListeNetFormatterEssai::Initialiser() {
  // Assigned first because the reading list on the next line takes its value; files of the writing
  // format can thus be read back too.
  FNetFormatterEcriture = ClasseNetFormatter<TNetFormatterEssaiZYV>();
  FNetFormattersClassLecture = {FNetFormatterEcriture, ClasseNetFormatter<TNetFormatterEssaiTBX>()};
}

// ---------------------------------------------------------------------------------------------------
// TStockageEssai

TStockageEssai::TStockageEssai(TypeProduitNorvane AProduit, const TypeVersion& AVersion, uint32_t ARang,
                               TypeEtatsBase AEtats)
    : ServiceMatiere(Creer<TServiceMatiereEssai>()), ServiceLiens(Creer<TServiceLiensMatiereGEPEssai>()) {
  BaseXi = Creer<TBaseXiDrvEssai>(ARang);
  // The network base gets the same rank as the tables, and instantiators for three data only: the
  // other trial tables have no storage object here.
  NetBase = Creer<TNetBaseTables>(ARang, BaseXi, AEtats, &TBinaryFormatter::ClasseStatique(),
                                  std::vector<TNetBaseTables::TInstanciation>{&TInstanciateurMatiere::Instancier,
                                                                              &TInstanciateurEssaiBloc::Instancier,
                                                                              &TInstanciateurEssaiChamps::Instancier},
                                  &TNetControleBase::CreateControleBase);
  NetBase->SetBaseXi(BaseXi);
  NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterEssai>());
  // In place before SetVersion below, which needs the writing version to tell whether the file
  // being read is older.
  NetBase->DefinirVersionEcriture(VersionEcritureEssai());
  auto* proxies = Creer<TListeProxiesServicesInvocables>();
  // The cast picks the interface part of a fake that has several bases. The fake itself stays
  // owned by the ServiceMatiere member.
  proxies->SetProxy(IServiceMatiere::IID,
                    NouveauProxy(IServiceMatiere::IID, static_cast<IServiceMatiere*>(ServiceMatiere.get())));
  proxies->SetProxy(IServiceRelationMatiereMatiereGEP::IID,
                    NouveauProxy(IServiceRelationMatiereMatiereGEP::IID,
                                 static_cast<IServiceRelationMatiereMatiereGEP*>(ServiceLiens.get())));
  NetBase->SetProxiesServicesLocaux(proxies);
  ServiceMatiere->NetBase = NetBase;
  // By now the formatters, the writing version and the proxies are set, so the storage objects
  // that SetVersion instantiates find them all.
  NetBase->SetProduitLu(AProduit);
  NetBase->SetVersion(AVersion, true);
}

// The network base goes first, as it works on the tables of BaseXi. The fakes are members,
// destroyed after this body, so they outlive the proxies that lead to them.
TStockageEssai::~TStockageEssai() {
  Liberer(NetBase);
  Liberer(BaseXi);
}

uint32_t TStockageEssai::Matiere(const std::string& ALibelle, const std::string& ACode, uint32_t AMeta,
                                 uint32_t ADiscipline) {
  TypeMatiere m;
  Matieres()->InitialiserArticle(m);
  m.Libelle = ALibelle;
  m.Code = ACode;
  m.NumeroMetaMatiere = AMeta;
  m.NumeroDiscipline = ADiscipline;
  return Matieres()->CreerCS(m);
}

}  // namespace test
}  // namespace nv
