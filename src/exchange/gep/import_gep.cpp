// The first steps of the GEP import into the timetable.
#include "exchange/gep/import_gep.h"

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {
namespace {
namespace import_gep_detail {

using O = TypeOrigineCreationAlternance;
using F = TypeFrequencePlace;

uint32_t NombreSemainesAnnee(TBaseXiZYV& ABase) {
  const TParametresAnnee* annee = BlocParametresDeClasse<TParametresAnnee>(&ABase);
  return annee ? annee->NombreSemaines() : 0;
}

TypeDomaineHebdomadaire ToutesSemaines() {
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 52);
  return semaines.EnDomaineHebdomadaire();
}

void CreerAlternance(TBaseXiZYV& ABase, O AOrigine, const std::string& ACode, uint32_t ANumerateur,
                     TypeChoixFrequencePlace AFrequences, const TypeDomaineHebdomadaire& ADomaine) {
  AppelGarde<IServiceAlternance>(ABase, [&](IServiceAlternance& S) {
    uint32_t cree = 0;
    S.Creer(AOrigine, ACode, ANumerateur, AFrequences, ADomaine, cree);
  });
}

}  // namespace import_gep_detail
}  // namespace

namespace ig = import_gep_detail;

void ImporterConstantesGEP(TBaseXiZYV& ABase) {
  TXiConstanteGEP* constantes = ABase.FConstanteGEP;
  if (!constantes || constantes->NombreArticles() == 0) return;
  const uint32_t semaines = constantes->Get(constantes->NumerosArticles()[0]).NombreSemainesAnnuelles;
  if (semaines == 0) return;
  using S = IServiceParametresAnnee;
  AppelGarde<S>(ABase, [&](S& A) { A.ModifierNombreSemaines(semaines); });
  if (ig::NombreSemainesAnnee(ABase) == 37) AppelGarde<S>(ABase, [&](S& A) { A.ModifierNombreSemaines(36); });
}

void ImporterAlternancesGEP(TBaseXiZYV& ABase) {
  TXiAlternance* alternances = ABase.FAlternance;
  TXiAlternanceGEP* alternancesGEP = ABase.FAlternanceGEP;
  if (!alternances || !alternancesGEP) return;
  using O = ig::O;
  using F = ig::F;
  if (!alternances->NumeroParOrigineCreation(O::OCA_Vide))
    ig::CreerAlternance(ABase, O::OCA_Vide, std::string(), 0, TypeChoixFrequencePlace{F::H}, TypeDomaineHebdomadaire{});
  const uint32_t semaines = ig::NombreSemainesAnnee(ABase);
  struct TGenre {
    const char* Cle;
    O Origine;
    TypeChoixFrequencePlace Frequences;
  };
  const TGenre genres[] = {
      {"ZyvDeGepAlternanceH", O::OCA_Pre_H, TypeChoixFrequencePlace{F::H}},
      {"ZyvDeGepAlternanceQ", O::OCA_Pre_Q, TypeChoixFrequencePlace{F::QZ1, F::QZ2}},
      {"ZyvDeGepAlternanceQ1", O::OCA_Pre_Q1, TypeChoixFrequencePlace{F::QZ1}},
      {"ZyvDeGepAlternanceQ2", O::OCA_Pre_Q2, TypeChoixFrequencePlace{F::QZ2}},
  };
  for (uint32_t n : alternancesGEP->NumerosArticles()) {
    const TypeAlternanceGEP gep = alternancesGEP->Get(n);
    const std::string code = gep.Code.VersChaine();
    O origine = O::OCA_Utilisateur;
    TypeChoixFrequencePlace frequences{F::H};
    for (const TGenre& genre : genres)
      if (const std::string texte = TexteTraduit(genre.Cle); !texte.empty() && code == texte) {
        origine = genre.Origine;
        frequences = genre.Frequences;
        break;
      }
    uint32_t numerateur = gep.Numerateur;
    if (origine == O::OCA_Pre_H && numerateur > semaines) numerateur = semaines;
    const auto rang = static_cast<uint32_t>(origine);
    if (rang >= 1 && rang <= 13 && alternances->NumeroParOrigineCreation(origine)) continue;
    if (alternances->NumeroParCode(gep.Code)) continue;
    ig::CreerAlternance(ABase, origine, code, numerateur, frequences,
                        origine == O::OCA_Utilisateur ? TypeDomaineHebdomadaire{} : ig::ToutesSemaines());
  }
  if (!alternances->NumeroParOrigineCreation(O::OCA_Pre_H))
    ig::CreerAlternance(ABase, O::OCA_Pre_H, TexteTraduit("ZyvDeGepAlternanceH"), semaines,
                        TypeChoixFrequencePlace{F::H}, ig::ToutesSemaines());
  if (!alternances->NumeroParOrigineCreation(O::OCA_Pre_Q))
    ig::CreerAlternance(ABase, O::OCA_Pre_Q, TexteTraduit("ZyvDeGepAlternanceQ"), (semaines + 1) / 2,
                        TypeChoixFrequencePlace{F::QZ1, F::QZ2}, ig::ToutesSemaines());
  CorrespondancesAlternances(ABase);
}

}  // namespace nv
