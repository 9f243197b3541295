#include "serveur/conversion_previsionnel_serveur.h"

#include <utility>

#include "core/journaux_evenements.h"
#include "kernel/objets_transactionnels.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/net_base_zyv.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"

namespace nv {

namespace {

// The in-memory table of class T among the product tables the base registered.
template <class T>
T* TableAncienne(TNetBaseZYV& ANetBase) {
  for (size_t rang = 0; rang < ANetBase.NombreNetTablesZYV(); ++rang)
    if (TNetXi* netXi = ANetBase.NetTableZYVDeRang(rang))
      // varies: the walk looks for the one table of class T among the base's tables
      if (auto* table = dynamic_cast<T*>(netXi->XiObj())) return table;
  return nullptr;
}

void JournaliserEchec(const std::string& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBaseServeur, PrioriteAnomalie, MsgConversionPrevisionnelEchec, ADetail,
                                 1);
  } catch (...) {
    // Journalling never fails towards the load.
  }
}

}  // namespace

TAnciennesTablesPrevisionnel AnciennesTablesPrevisionnel(TNetBaseZYV& ANetBase) {
  TAnciennesTablesPrevisionnel anciennes;
  anciennes.ServicesClassePrev = TableAncienne<TXiServiceClassePrev>(ANetBase);
  anciennes.RelationsServicesClassePrev = TableAncienne<TXiRelationServicesClassePrev>(ANetBase);
  anciennes.RelationsServiceClassePrevMatiereMef = TableAncienne<TXiRelationServiceClassePrevMatiereMef>(ANetBase);
  anciennes.RelationsAlignementMatiere = TableAncienne<TXiRelationAlignementMatiere>(ANetBase);
  TNetBaseZYV* netBase = &ANetBase;
  anciennes.NumeroClassePrevDeService = [netBase](uint32_t AIdentService) -> uint32_t {
    TDictionnaireConvertisseurs* convertisseurs = netBase->Convertisseurs();
    // varies: the dictionary holds converters of every class, by name
    auto* convertisseur = convertisseurs ? dynamic_cast<TConvertisseurClassesDeServicePrevAvantZYV15*>(
                                               convertisseurs->Get(NomConvertisseurClassesDeServicePrev))
                                         : nullptr;
    return convertisseur ? convertisseur->GetNumeroClassePrev(AIdentService) : 0;
  };
  return anciennes;
}

bool TEtapesConversionPrevisionnel::Convertir(TBaseXiZYV& ABase) {
  TNetBaseZYV* netBase = NetBaseZYVDeRang(ABase.RangBase());
  if (!netBase || netBase->BaseXiZYV() != &ABase) return true;
  // The whole conversion is one level of the base's transaction: a step that fails takes every change
  // back, so that the forecast stays as read rather than half converted.
  IPtr<ITransactionBase> transaction = ABase.BaseTrans() ? ABase.CreerTransaction(false) : nullptr;
  std::string erreur;
  if (TConversionPrevisionnelAvantV15::Lancer(ABase, AnciennesTablesPrevisionnel(*netBase), &erreur)) {
    if (transaction) transaction->Commit();
    return true;
  }
  if (transaction) transaction->Rollback();
  JournaliserEchec(netBase->GetNomBase() + " : " + erreur);
  return false;
}

void TEtapesConversionPrevisionnel::Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) {
  if (AEtape == TypeEtapeApresChargement::L17_ConversionPrevisionnelAvant15) {
    // The load goes on whatever the result: a failure is in the journal.
    Convertir(ABase);
    return;
  }
  ExecuterSuivantes(AEtape, ABase, ASilencieux);
}

void EnregistrerConversionPrevisionnelApresChargement() {
  EnregistrerEtapesApresChargementDevant([](IPtr<IEtapesApresChargementExternes> ASuivantes) {
    return static_cast<IEtapesApresChargementExternes*>(Creer<TEtapesConversionPrevisionnel>(std::move(ASuivantes)));
  });
}

}  // namespace nv
