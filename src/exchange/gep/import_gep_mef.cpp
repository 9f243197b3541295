// The GEP import's MEF and subject-MEF relations (declared in import_gep.h).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/duree.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"

namespace nv {

// AValeur counts half places: with a place of 60 units, 3 gives 3 * 60 / 2 = 90. The product is
// widened to 64 bits and comes before the halving, so an odd value keeps its half place; only an
// odd product loses half a unit (3 * 55 / 2 = 82). Without grid parameters each duration comes out
// as zero.
TypeDuree DureeGEP(TBaseXiZYV& ABase, uint32_t AValeur) {
  const int64_t place = ABase.FParametresGrille ? ABase.FParametresGrille->DureePlace().EnEntier(1440) : 0;
  return TypeDuree::CreerDepuisEntier(static_cast<int64_t>(AValeur) * place / 2, 1440);
}

// Fills the durations from the GEP figures in one of two ways: a non-zero service duration fixes
// minimum and maximum alike, otherwise the pair mn, mx gives a range. The other fields of
// ARelation stay as the caller passed them.
void DureesRelationMatiereMEFGEP(TBaseXiZYV& ABase, const TypeRelationMatiereMEFGEP& AGEP,
                                 TypeRelationMatiereMEF& ARelation) {
  const uint32_t s = AGEP.DureeService, mn = AGEP.DureeMinimum, mx = AGEP.DureeMaximum, d = AGEP.DureeDedoublee;
  if (s > 0) {
    ARelation.DureeMaximum = ARelation.DureeMinimum = DureeGEP(ABase, s);
    // The class share is what the split time leaves: s = 6 and d = 2 give 4. The test keeps the
    // unsigned subtraction from wrapping when d exceeds s; the share is then 0.
    ARelation.DureeClasseEtablissement = DureeGEP(ABase, s > d ? s - d : 0);
  } else {
    ARelation.DureeMaximum = DureeGEP(ABase, mx);
    // The minimum can't pass the maximum: mn = 6 with mx = 4 gives 4 for both. The class share
    // starts at that minimum, without taking the split time off.
    ARelation.DureeMinimum = ARelation.DureeClasseEtablissement = DureeGEP(ABase, std::min(mn, mx));
  }
  ARelation.DureeDedoublee = ARelation.DureeDedoubleeEtablissement = DureeGEP(ABase, d);
  ARelation.ModaliteDElection = AGEP.ModaliteDElection;
}

size_t ImporterMEFGEP(TBaseXiZYV& ABase) { return ImporterMEFGEP(ABase, nullptr); }

// Creates a MEF for each GEP MEF whose pair of codes is not found yet, and returns the number
// created. It has to run before the relation imports below, which find a MEF by the GEP number
// stored here.
size_t ImporterMEFGEP(TBaseXiZYV& ABase, std::set<uint32_t>* AMEFGEPCrees) {
  TXiMEF* mefs = ABase.FMEF;
  TXiMEFGEP* mefsGEP = ABase.FMEFGEP;
  if (!mefs || !mefsGEP) return 0;
  size_t crees = 0;
  for (uint32_t n : mefsGEP->NumerosArticles()) {
    const TypeMEFGEP gep = mefsGEP->Get(n);
    // Both codes must match for the MEF to count as present. It is then left untouched, its GEP
    // link included, and does not enter AMEFGEPCrees.
    if (mefs->NumeroArticleDesParCodes(gep.Code, gep.Code2)) continue;
    TypeMEF m{};
    mefs->InitialiserArticle(m);
    m.Matricule = gep.Matricule.VersChaine();
    m.Code = gep.Code.VersChaine();
    m.Code2 = gep.Code2.VersChaine();
    m.Libelle = gep.Libelle.VersChaine();
    m.LibelleLong = gep.LibelleLong.VersChaine();
    if (ABase.FNiveau) m.NumeroNiveau = ABase.FNiveau->GetNiveauPourNom(gep.LibelleLong.VersChaine());
    m.NumeroMEFGEP = n;
    m.EffectifMEF = gep.Effectif;
    if (AppelGardeCreation<IServiceMEF>(ABase, *mefs,
                                        [&](IServiceMEF& S, uint32_t& ACree) { S.CreerSurModele(m, ACree); })) {
      ++crees;
      // The set receives the number of the GEP article, not that of the new MEF; the later steps
      // filter on that same GEP number.
      if (AMEFGEPCrees) AMEFGEPCrees->insert(n);
    }
  }
  return crees;
}

size_t ImporterRelationsMatiereMEFGEP(TBaseXiZYV& ABase) { return ImporterRelationsMatiereMEFGEP(ABase, nullptr); }

// Creates the missing subject-MEF relations, then gives them their GEP durations. A null
// AMEFGEPCrees means no filter, whereas an empty set lets nothing through.
size_t ImporterRelationsMatiereMEFGEP(TBaseXiZYV& ABase, const std::set<uint32_t>* AMEFGEPCrees) {
  TXiRelationMatiereMEFGEP* relationsGEP = ABase.FRelationMatiereMEFGEP;
  TXiRelationMatiereMEF* relations = ABase.FRelationMatiereMEF;
  if (!relationsGEP || !relations || !ABase.FMEF || !ABase.FMatiereGEP || !ABase.FRelationMatiereMatiereGEP) return 0;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  using R = IServiceRelationMatiereMEF;
  size_t crees = 0;
  for (uint32_t n : relationsGEP->NumerosArticles()) {
    const TypeRelationMatiereMEFGEP gep = relationsGEP->Get(n);
    if (AMEFGEPCrees && !AMEFGEPCrees->count(gep.NumeroMEF)) continue;
    // The existence test must come first, as the establishment is read from the GEP subject
    // itself.
    if (!ABase.FMatiereGEP->Existe(gep.NumeroMatiere) ||
        ABase.FMatiereGEP->Get(gep.NumeroMatiere).NumeroEtablissementBase != etablissement)
      continue;
    const TCardinalDynArray liens =
        ABase.FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereGEPNumero(gep.NumeroMatiere);
    const TCardinalDynArray mefs = ABase.FMEF->NumerosArticlesDeMEFGEPNumero(gep.NumeroMEF);
    if (liens.empty() || mefs.empty()) continue;
    // When several subjects or MEFs are linked to the GEP ones, only the first of each is used.
    const uint32_t matiere = ABase.FRelationMatiereMatiereGEP->Get(liens.front()).NumeroMatiere, mef = mefs.front();
    // A relation of the subject and the MEF made already stays as it is.
    const TCardinalDynArray deja = relations->NumerosArticlesDeMatiereNumero(matiere);
    if (std::any_of(deja.begin(), deja.end(), [&](uint32_t r) { return relations->Get(r).NumeroMEF == mef; })) continue;
    uint32_t cree = 0;
    AppelGarde<R>(ABase, [&](R& S) { S.Creer(0, matiere, mef, true, etablissement, cree); });
    // cree still at 0 means that no relation was made, so there is nothing to give durations to or
    // to count.
    if (!cree || !relations->Existe(cree)) continue;
    // The new relation is read back before the durations are set, so that the whole-model update
    // below carries the values it was created with.
    TypeRelationMatiereMEF relation = relations->Get(cree);
    DureesRelationMatiereMEFGEP(ABase, gep, relation);
    AppelGarde<R>(ABase, [&](R& S) { S.ModifierSurModele(cree, relation); });
    ++crees;
  }
  return crees;
}

// Links classes to MEFs from the GEP division-MEF relations of the current establishment. Both
// sides are found through their GEP numbers, so MEFs and classes must already carry them; a
// relation with either side unmatched is passed over, as is a pair already linked.
size_t ImporterRelationsClasseMEFGEP(TBaseXiZYV& ABase) {
  TXiRelationDivisionMEFGEP* relationsGEP = ABase.FRelationDivisionMEFGEP;
  TXiRelationClasseMEF* relations = ABase.FRelationClasseMEF;
  if (!relationsGEP || !relations || !ABase.FMEF || !ABase.FClasse || !ABase.FDivisionGEP) return 0;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  size_t crees = 0;
  for (uint32_t n : relationsGEP->NumerosArticles()) {
    const TypeRelationDivisionMEFGEP gep = relationsGEP->Get(n);
    if (!ABase.FDivisionGEP->Existe(gep.NumeroDivision) ||
        ABase.FDivisionGEP->Get(gep.NumeroDivision).NumeroEtablissementBase != etablissement)
      continue;
    const TCardinalDynArray mefs = ABase.FMEF->NumerosArticlesDeMEFGEPNumero(gep.NumeroMEF);
    const TCardinalDynArray classes = ABase.FClasse->NumerosArticlesDeDivisionGEPNumero(gep.NumeroDivision);
    if (mefs.empty() || classes.empty() || relations->NumeroArticleDeClasseEtMEF(classes.front(), mefs.front()))
      continue;
    uint32_t cree = 0;
    AppelGarde<IServiceRelationClasseMEF>(
        ABase, [&](IServiceRelationClasseMEF& S) { S.Creer(classes.front(), mefs.front(), cree); });
    if (cree) ++crees;
  }
  return crees;
}

namespace {
namespace import_gep_mef_detail {

// The GEP subject of the current establishment linked to the subject, 0 when none.
uint32_t MatiereGEPDeLEtablissement(TBaseXiZYV& ABase, uint32_t AMatiere, uint32_t AEtablissement) {
  for (uint32_t r : ABase.FRelationMatiereMatiereGEP->NumerosArticlesDeMatiereNumero(AMatiere))
    if (const uint32_t gep = ABase.FRelationMatiereMatiereGEP->Get(r).NumeroMatiereGEP;
        ABase.FMatiereGEP->Existe(gep) && ABase.FMatiereGEP->Get(gep).NumeroEtablissementBase == AEtablissement)
      return gep;
  return 0;
}

// The group-teaching time the GEP services give the relation's classes: the first one, replaced by a later
// one that is the minimum and split times together, or, for a relation of a range, one within the range
// when the time kept is outside it. None when no service teaches.
std::optional<TypeDuree> DureeDesServicesGEP(TBaseXiZYV& ABase, const TypeRelationMatiereMEF& ARelation,
                                             uint32_t AMatiereGEP) {
  // Stays empty until a service with a taught duration is met, which keeps "no service" distinct
  // from a duration of zero.
  std::optional<TypeDuree> d;
  const TypeDuree mn = ARelation.DureeMinimum, mx = ARelation.DureeMaximum;
  const auto dans = [&](TypeDuree v) { return mn <= v && v <= mx; };
  for (uint32_t classe : ABase.FRelationClasseMEF->NumerosClassesDeMEFNumero(ARelation.NumeroMEF)) {
    if (!ABase.FClasse->Existe(classe)) continue;
    uint32_t inutile = 0;
    ParcourirServicesGEPDeMatiereModaliteDivision(
        AMatiereGEP, ARelation.ModaliteDElection, ABase.FClasse->Get(classe).NumeroDivisionGEP, inutile,
        [&](uint32_t&) {
          // The callback reads the service from the table's current article, so it depends on the
          // walk's position in FServiceGEP.
          const TypeServiceGEP& service = ABase.FServiceGEP->ArticleCourant();
          if (service.DureeEnseignee == 0) return false;
          const TypeDuree v = DureeGEP(ABase, service.DureeEnseignementGroupe);
          // With a range of 120 to 180 and a split time of 60, services of 60, 150 and 130 keep
          // 150: 60 is outside the range, and 130 can't replace a value already inside. A later
          // 180 (120 + 60) would replace it. When minimum and maximum are equal, only that sum can
          // displace the first value.
          if (!d || v == mn + ARelation.DureeDedoublee || (!(mx == mn) && dans(v) && !dans(*d))) d = v;
          return false;
        });
  }
  return d;
}

}  // namespace import_gep_mef_detail
}  // namespace

// Adjusts the establishment's class and split durations so that their sum equals the time found in
// the GEP services; minimum and maximum are not changed. The subject-MEF and class-MEF relations
// must exist beforehand, since the first are walked here and the second lead to the classes.
size_t ImporterDureesEtablissementGEP(TBaseXiZYV& ABase, const std::set<uint32_t>* AMEFGEPCrees) {
  namespace im = import_gep_mef_detail;
  TXiRelationMatiereMEF* relations = ABase.FRelationMatiereMEF;
  if (!relations || !ABase.FMEF || !ABase.FClasse || !ABase.FRelationClasseMEF || !ABase.FServiceGEP ||
      !ABase.FMatiereGEP || !ABase.FRelationMatiereMatiereGEP || !ABase.FRelationGroupeDivisionGEP)
    return 0;
  const uint32_t etablissement = NumeroEtablissementCourant(ABase);
  using R = IServiceRelationMatiereMEF;
  size_t modifiees = 0;
  for (uint32_t n : relations->NumerosArticles()) {
    const TypeRelationMatiereMEF relation = relations->Get(n);
    // The filter goes from the relation to its MEF, then to the GEP number the set holds.
    if (AMEFGEPCrees && (!ABase.FMEF->Existe(relation.NumeroMEF) ||
                         !AMEFGEPCrees->count(ABase.FMEF->Get(relation.NumeroMEF).NumeroMEFGEP)))
      continue;
    const uint32_t matiereGEP = im::MatiereGEPDeLEtablissement(ABase, relation.NumeroMatiere, etablissement);
    if (!matiereGEP) continue;
    const std::optional<TypeDuree> d = im::DureeDesServicesGEP(ABase, relation, matiereGEP);
    // Both figures come from the copy taken above, so the updates below don't shift them. Once c +
    // s equals the time found, the relation is skipped.
    const TypeDuree c = relation.DureeClasseEtablissement, s = relation.DureeDedoubleeEtablissement;
    if (!d || *d == c + s) continue;
    AppelGarde<R>(ABase, [&](R& S) {
      // Teaching that is wholly split stays so: c = 0, s = 60 and a time of 90 give a split time
      // of 90. Without this case the next one would create a class share of 30.
      if (s > 0 && c == 0)
        S.ModifierDureeDedoubleeEtablissement(n, d->FValeur);
      else if (*d > c + s)
        S.ModifierDureeClasseEtablissement(n, (*d - s).FValeur);
      else if (*d >= c)
        S.ModifierDureeDedoubleeEtablissement(n, (*d - c).FValeur);
      else {
        S.ModifierDureeDedoubleeEtablissement(n, 0);
        S.ModifierDureeClasseEtablissement(n, d->FValeur);
      }
    });
    ++modifiees;
  }
  return modifiees;
}

}  // namespace nv
