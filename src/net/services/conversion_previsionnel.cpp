// The forecast conversion of bases before the 15 format (conversion_previsionnel.h): its run, the steps in
// order, the walk and the rounding every step uses, and the service operations both paths of step 2
// share. Steps 1 and 3 to 6 are in conversion_previsionnel_relations.cpp; step 2 with forecast classes in
// conversion_previsionnel_classes.cpp, without them in conversion_previsionnel_sans_classes.cpp.
#include "net/services/conversion_previsionnel.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "engine/domain/outil_duree.h"
#include "engine/domain/previsionnel.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_previsionnels.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/internal/conversion_previsionnel_outils.h"

namespace nv {

using namespace conversion;

namespace {

// Drives one conversion object over a base: Lancer builds it, Executer calls the steps inside a
// single try, and FErreur carries the message back. The steps change the tables of FBaseXiZYV in
// place, so each one works on what the earlier ones left and their order matters. The link
// operations further down also communicate through the tables: one removes links and then the
// services left without any, the other creates a service for each relation still uncovered. The
// rounding pair declared here serves ArrondiAuPas.
constexpr TypeArrondisSelonPasHoraire ArrondisConversion{TypeArrondiSelonPasHoraire::asph_Defaut,
                                                         TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire};

}  // namespace

// Keeps a reference to the base and its own copy of the old-table record. The tables that record
// points to are not copied, so they and the base must stay alive until the run ends.
TConversionPrevisionnelAvantV15::TConversionPrevisionnelAvantV15(TBaseXiZYV& ABase,
                                                                 TAnciennesTablesPrevisionnel AAnciennes)
    : FBaseXiZYV(ABase), FAnciennes(std::move(AAnciennes)) {}

bool TConversionPrevisionnelAvantV15::Lancer(TBaseXiZYV& ABase, const TAnciennesTablesPrevisionnel& AAnciennes,
                                             std::string* AErreur) {
  TConversionPrevisionnelAvantV15 conversion(ABase, AAnciennes);
  const bool resultat = conversion.Executer();
  // Written after success too: Executer clears the message at its start, so an earlier text in the
  // caller's string is replaced by an empty one.
  if (AErreur) *AErreur = conversion.Erreur();
  return resultat;
}

// The bool each step returns is not consulted; only an exception makes the run answer false.
bool TConversionPrevisionnelAvantV15::Executer() {
  FErreur.clear();
  try {
    ReparerRelationsMatiereMEF();
    // Every table keeps its empty article: more than one article means a real forecast class.
    if (FBaseXiZYV.FClassePrev->NombreArticles() > 1)
      ConvertirServicesClassePrev();
    else
      ReparerServicesSansClassePrev();
    ReparerStructuresPRV();
    ReparerRelationsStructureMatiereMEF();
    CompleterRelationsProfNiveau();
    CompleterRelationsProfMatiere();
    return true;
  } catch (const std::exception& e) {
    FErreur = e.what();
  } catch (...) {
    FErreur = "Exception inconnue";
  }
  return false;
}

void TConversionPrevisionnelAvantV15::Parcourir(TXi& ATable, const std::function<void(uint32_t)>& AAction) {
  // With articles 3, 5 and 8, an action on 3 that deletes 5 goes on to 8, and an article 9 it
  // creates is not visited.
  for (uint32_t numero : ATable.NumerosArticles())
    if (ATable.Existe(numero)) AAction(numero);
}

TypeDuree TConversionPrevisionnelAvantV15::ArrondiAuPas(TypeDuree ADuree) const {
  const auto* grille = FBaseXiZYV.FParametresGrille;
  // A base without grid has no step to round to.
  if (!grille) return ADuree;
  return TOutilDuree::DureeArrondieSelonPasHoraire(ADuree, grille->DureePlace(), ArrondisConversion);
}

// The course goes first because it is looked up through its service. The result speaks of the
// service only: a failed course deletion does not stop the deletion that follows.
bool TConversionPrevisionnelAvantV15::SupprimerServiceEtCoursPrev(uint32_t ANumeroService) {
  TBaseXiZYV& base = FBaseXiZYV;
  if (!base.FServicePrevisionnel->Existe(ANumeroService)) return false;
  uint32_t cours = 0;
  // Without the query object the number stays 0, which is read below as no course to delete.
  if (const auto* requetes = base.FRequetesPrevisionnels)
    cours = requetes->NumeroCoursPrevisionnelDeServicePrev(ANumeroService);
  if (cours != 0 && base.FCoursPrevisionnel->Existe(cours))
    Appel<IServiceCoursPrevisionnel>([&](IServiceCoursPrevisionnel& s) { s.Supprimer(cours); });
  return Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) { s.Supprimer(ANumeroService); });
}

std::set<uint32_t> TConversionPrevisionnelAvantV15::SupprimerServicesSansRelationValide() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  std::set<uint32_t> supprimes;
  // Both walks only collect link numbers, so neither changes the table while reading it, and a
  // link found by both is kept once.
  std::set<uint32_t> aSupprimer;
  // The links of a class's services to relations of MEFs the class does not take.
  Parcourir(*base.FClassePrev, [&](uint32_t c) {
    if (c == base.FClassePrev->NumeroArticleVide()) return;
    const TCardinalDynArray mefs = base.FRelationClassePrevMef->NumerosMEFDeClassePrevNumero(c);
    for (uint32_t service : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(base, c)) {
      // By relation number, up to the first relation gone.
      std::vector<std::pair<uint32_t, uint32_t>> siens;
      // The relation number comes first in the pair so that sorting orders by relation, then by
      // link.
      for (uint32_t l : liens.NumerosArticlesDeServicePrevNumero(service))
        siens.emplace_back(liens.Get(l).NumeroRelationMatiereMEF, l);
      std::sort(siens.begin(), siens.end());
      for (const auto& [relation, lien] : siens) {
        TypeRelationMatiereMEF r;
        // If the service is linked to relations 4, 9 and 12 and 9 no longer exists, only 4 is
        // compared with the class's MEFs; 12 is not examined in this walk.
        if (!base.FRelationMatiereMEF->TryGet(relation, r)) break;
        if (std::find(mefs.begin(), mefs.end(), r.NumeroMEF) == mefs.end()) aSupprimer.insert(lien);
      }
    }
  });
  // The links to deactivated relations.
  Parcourir(liens, [&](uint32_t l) {
    TypeRelationMatiereMEF r;
    if (base.FRelationMatiereMEF->TryGet(liens.Get(l).NumeroRelationMatiereMEF, r) && r.Desactivee)
      aSupprimer.insert(l);
  });
  for (uint32_t l : aSupprimer)
    if (liens.Existe(l)) liens.DetruireArticle(l);
  // The services that must have a link and have none left go, with their sons.
  Parcourir(*base.FServicePrevisionnel, [&](uint32_t s) {
    // This test must follow the deletion of the links, since it looks for services that have just
    // lost their last one.
    if (!liens.LaRelationDoitExisterPourLeServicePrevNumero(s) || !liens.NumerosArticlesDeServicePrevNumero(s).empty())
      return;
    // The sons are read before the deletion, while their father still exists. For service 10 with
    // sons 11 and 12, the result gains all three numbers if 10 is deleted and none if that fails.
    std::set<uint32_t> groupe{s};
    for (uint32_t fils : base.FRelationServicesPrevisionnels->EnsembleServicesFilsDeServicePrevNumero(s, false))
      groupe.insert(fils);
    if (SupprimerServiceEtCoursPrev(s)) supprimes.insert(groupe.begin(), groupe.end());
  });
  return supprimes;
}

void TConversionPrevisionnelAvantV15::CreerServicesManquantsDesMEF() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiRelationClassePrevMef& classesMEF = *base.FRelationClassePrevMef;
  Parcourir(classesMEF, [&](uint32_t n) {
    TypeRelationClassePrevMef lien;
    if (!classesMEF.TryGet(n, lien)) return;
    const uint32_t classe = lien.NumeroClassePrev;
    // Rebuilt for each class-MEF link, so services created for one MEF of a class are taken into
    // account when its next MEF is treated.
    std::set<uint32_t> couvertes;
    for (uint32_t service : TServicePrevisionnel::EnsembleServicesDeClassePrevNumero(base, classe))
      for (uint32_t r :
           base.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(service))
        couvertes.insert(r);
    for (uint32_t relation :
         base.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(lien.NumeroMef, false, false)) {
      // If the MEF gives relations 1, 2 and 3 and the class's services cover 1 and 3, a creation
      // is requested for 2 only.
      if (couvertes.count(relation)) continue;
      uint32_t cree = 0;
      Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) {
        s.CreerServicesPrevisionnelSelonRelationMatiereMEFPourClassePrev(relation, classe, true, cree);
      });
    }
  });
}

}  // namespace nv
