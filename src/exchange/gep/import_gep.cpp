// The first steps of the GEP import into the timetable.
#include "exchange/gep/import_gep.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/journaux_evenements.h"
#include "core/textes_traduits.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/correspondances_gep.h"
#include "kernel/net_donnees.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"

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

// A flag no service writes, set on the table itself: through the table's network side on a stored base,
// so that it is journalled and notified as any change.
template <class T, class R>
void ModifierSurLaTable(T& ATable, uint32_t ANumero, R& ARecord) {
  if (IPtr<IPersistanceXi> persistance = Supports<IPersistanceXi>(ATable.GetPersistance()))
    persistance->NetModifierArticle(ANumero, &ARecord);
  else
    ATable.ModifierArticle(ANumero, ARecord);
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

std::vector<std::string> ImporterSallesGEP(TBaseXiZYV& ABase) {
  std::vector<std::string> nonImportees;
  TXiSalle* salles = ABase.FSalle;
  TXiSalleGEP* sallesGEP = ABase.FSalleGEP;
  if (!salles || !sallesGEP) return nonImportees;
  for (uint32_t n : sallesGEP->NumerosArticles()) {
    const std::string nomGEP = sallesGEP->Get(n).Nom.VersChaine();
    TypeSalle salle;
    salles->InitialiserArticle(salle);
    salle.NumeroSalleGEP = n;
    std::string nom = nomGEP.size() >= 14 ? nomGEP.substr(0, 14) : nomGEP;
    const size_t k = std::min<size_t>(nom.size(), 13);
    uint32_t creee = 0;
    // The candidates: the name as read, then its character k (1-based) replaced by "2" to "~".
    for (char suivant = '1'; !creee; ++suivant) {
      if (suivant > '1') {
        if (suivant > '~' || k == 0) break;
        nom[k - 1] = suivant;
      }
      if (salles->NumeroArticleDeNom(nom)) continue;
      salle.Nom = nom;
      creee = AppelGardeCreation<IServiceSalle>(
          ABase, *salles, [&](IServiceSalle& S, uint32_t& ACree) { S.CreerSurModele(salle, ACree); });
    }
    if (!creee) {
      nonImportees.push_back(nomGEP);
      if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        std::string message = MsgSalleGEPNonImportee;
        message.replace(message.find("%s"), 2, nomGEP);
        journaux->AjouterEvenement("GEP", PrioriteAvertissement, "Import GEP", message, 1);
      }
      continue;
    }
    TypeSalle lue = salles->Get(creee);
    lue.EstExtraite = true;
    try {
      ig::ModifierSurLaTable(*salles, creee, lue);
    } catch (const Exception&) {
      // The room stays unmarked.
    }
    AppelGarde<IServiceSalleGEP>(ABase, [&](IServiceSalleGEP& S) { S.ModifierTraite(n, true); });
  }
  return nonImportees;
}

}  // namespace nv
