// Storage of the groups, partitions and class parts: the codecs made from the declarations, the
// generation value of the parts, the empty group and the empty class part.
#include "storage/timetable/net_table_zyv_groupes.h"

#include "kernel/proxies_services.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Provides the empty group and the empty class part, and converts the generation value of parts
// between file and memory. Both empty articles follow one path: a `TLignePredefinie` holds a
// lookup and a creation through the service, `TrouverOuCreer` works from it, and the resulting
// number is given to the table. The empty part is made with the empty class, so that class has to
// be known first. A generation value is a subject's Ident in the file and its number in memory
// when the part is generated by subject, and is copied as it is otherwise.
void TGestionnaireArticlesInitiauxGroupe::GererArticleVide(bool AChercherSeulement) {
  TXiGroupe* groupes = FBaseXiZYV ? FBaseXiZYV->FGroupe : nullptr;
  if (!groupes) return;
  TLignePredefinie ligne;
  ligne.Nom = "GROUPE (groupe vide)";
  ligne.ParLibelle = [&] { return groupes->NumeroParNom(TypeChaineCourte16("")); };
  ligne.Creer = [&] {
    IPtr<IServiceGroupe> service;
    GetService(FBaseXiZYV->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer("", numero);
    return numero;
  };
  groupes->SetNumeroArticleVide(TrouverOuCreer(ligne, AChercherSeulement));
}

void TGestionnaireArticlesInitiauxPartieDeClasse::GererArticleVide(bool AChercherSeulement) {
  if (!FBaseXiZYV || !FBaseXiZYV->FPartieDeClasse) return;
  // Read at the time of the call: the class table must already have its empty article's number, or
  // the part would be created with whatever number it gives then. Without a class table it is 0.
  const uint32_t classeVide = FBaseXiZYV->FClasse ? FBaseXiZYV->FClasse->NumeroArticleVide() : 0;
  FBaseXiZYV->FPartieDeClasse->SetNumeroArticleVide(TrouverOuCreerPartie(AChercherSeulement, "", classeVide, 0));
}

uint32_t TGestionnaireArticlesInitiauxPartieDeClasse::TrouverOuCreerPartie(bool AChercherSeulement,
                                                                           const std::string& ANom,
                                                                           uint32_t ANumeroClasse,
                                                                           uint32_t ANumeroPartition) {
  TXiPartieDeClasse* parties = FBaseXiZYV ? FBaseXiZYV->FPartieDeClasse : nullptr;
  if (!parties) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "PARTIEDECLASSE (" + ANom + ")";
  // Only partition and name identify a part; `ANumeroClasse` serves at creation alone. A part
  // already holding that partition and name is found even if its class differs.
  ligne.ParLibelle = [&] { return parties->NumeroArticleDePartitionEtNom(ANumeroPartition, TypeChaineCourte16(ANom)); };
  ligne.Creer = [&] {
    IPtr<IServicePartieDeClasse> service;
    GetService(FBaseXiZYV->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(ANom, ANumeroClasse, ANumeroPartition, true, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TReglesNetPartieDeClasse::ValeurGeneration(stockage::TContexteCodec& AContexte, const uint32_t& AValeur,
                                                TypePartieDeClasse& AArticle) {
  AArticle.Fantomitude = TypeFantomitudePartie::fPartieNonFantome;
  // The genre decides how the value is read, so `GenerationAutomatique` must be in the article
  // before this runs.
  if (AArticle.GenerationAutomatique != TypeGenreGenerationAutomatiquePartie::GAPMatiere) {
    AArticle.ValeurGeneration = AValeur;
    return;
  }
  AArticle.ValeurGeneration = ConvertirIdentEnNumero(stockage::TableDe<TXiMatiere>(AContexte), AValeur, true,
                                                     AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetPartieDeClasse::ValeurGeneration(stockage::TContexteCodec& AContexte, const TypePartieDeClasse& AArticle,
                                                uint32_t& AValeur) {
  if (AArticle.GenerationAutomatique != TypeGenreGenerationAutomatiquePartie::GAPMatiere) {
    AValeur = AArticle.ValeurGeneration;
    return;
  }
  TXiClientServeur_* matieres = stockage::TableDe<TXiMatiere>(AContexte);
  // Inverse of the read: if subject number 7 has Ident 42, 42 is written. A missing subject table
  // or a value of 0 gives 0, and a result of 0 adds the error below.
  AValeur = matieres && AArticle.ValeurGeneration != 0 ? matieres->NumeroEnIdent(AArticle.ValeurGeneration) : 0;
  if (AValeur == 0) AContexte.AjouterErreur(MsgMatiereInexistante, false);
}

NV_STOCKAGE_DEFINITIONS(Groupe)
NV_STOCKAGE_DEFINITIONS(Partition)
NV_STOCKAGE_DEFINITIONS(PartieDeClasse)

}  // namespace nv
