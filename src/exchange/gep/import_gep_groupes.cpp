// The GEP import's group correspondences and the pupils' import of a national synchronisation (declared in
// import_gep.h).
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/textes_traduits.h"
#include "engine/domain/groupes.h"
#include "engine/domain/services_proxy.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/services/appels_services_declares.h"

namespace nv {
namespace {
namespace import_gep_groupes_detail {

using G = TypeGenreRessource;

// The name a group is known by on the GEP side: the GEP name it remembers, else its own.
std::string NomCoteGEP(const TypeGroupe& AGroupe) {
  const std::string gep = AGroupe.NomGroupeGEP.VersChaine();
  return gep.empty() ? AGroupe.Nom.VersChaine() : gep;
}

// The group renamed to the GEP name, with one more "_" before it each time the name is refused; the name
// it took, or its own when every prefixed name (16 characters) was refused.
std::string RenommerSelonGEP(TBaseXiZYV& ABase, uint32_t AGroupe, const std::string& AAncien,
                             const std::string& ANomGEP) {
  std::string essai = ANomGEP;
  for (std::string precedent;;) {
    const std::string nom = TypeChaineCourte16(essai).VersChaine();
    // Once the prefix fills the name, no other name is left to try.
    if (nom == precedent) return AAncien;
    if (AppelServiceGroupe_ModifierNom(ABase, AGroupe, nom)) return nom;
    precedent = nom;
    essai = "_" + essai;
  }
}

// The "_" message: the GEP name is held by another group, so the group is named otherwise.
std::string MessageNomPrefixe(const std::string& ANomGEP, const std::string& AAncien, const std::string& ANouveau) {
  return TexteTraduit(CleDejaUnGroupeNomme) + " '" + ANomGEP + "' \n" + TexteTraduit(CleLeGroupe) + " '" + AAncien +
         "' " + TexteTraduit(CleSAppelleraDesormais) + " '" + ANouveau + "' ";
}

// The correspondence of a group with its GEP group applied: its parts' service correspondences removed, the
// GEP group processed, with ANomsGEP the GEP name taken, the group linked to its GEP group; the "_" message
// when the name needed a prefix.
void AppliquerCorrespondanceGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t AGroupeGEP, bool ANomsGEP,
                                   std::vector<std::string>& AMessages) {
  for (uint32_t partie : ABase.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(AGroupe))
    SupprimerCorrespondancesRessourceViaServiceRelationCoursServiceGEP(G::PartieDivision, partie, AGroupe);
  if (!ABase.FGroupeGEP->Get(AGroupeGEP).Traite)
    AppelGarde<IServiceGroupeGEP>(ABase, [&](IServiceGroupeGEP& S) { S.ModifierTraite(AGroupeGEP, true); });
  const std::string ancien = ABase.FGroupe->Get(AGroupe).Nom.VersChaine();
  const std::string nomGEP = ABase.FGroupeGEP->Get(AGroupeGEP).Nom.VersChaine();
  std::string nouveau = ancien;
  if (ANomsGEP && ancien != nomGEP) nouveau = RenommerSelonGEP(ABase, AGroupe, ancien, nomGEP);
  AppelServiceGroupe_ModifierGEPGroupe(ABase, AGroupe, AGroupeGEP);
  if (nouveau != ancien && nouveau != nomGEP) AMessages.push_back(MessageNomPrefixe(nomGEP, ancien, nouveau));
}

// "%d" of the model replaced by the number.
std::string AvecNombre(const std::string& AModele, size_t ANombre) {
  std::string texte = AModele;
  if (const size_t p = texte.find("%d"); p != std::string::npos) texte.replace(p, 2, std::to_string(ANombre));
  return texte;
}

// The pupils of the group's class parts, linked to a GEP pupil, that its GEP group does not hold.
std::set<uint32_t> ElevesHorsDuGroupeGEP(TBaseXiZYV& ABase, uint32_t AGroupe) {
  std::set<uint32_t> eleves;
  const uint32_t groupeGEP = ABase.FGroupe->Get(AGroupe).NumeroGroupeGEP;
  if (groupeGEP == 0) return eleves;
  std::set<uint32_t> elevesGEP;
  for (uint32_t lien : ABase.FRelationGroupeEleveGEP->NumerosArticlesDeGroupeGEPNumero(groupeGEP))
    elevesGEP.insert(ABase.FRelationGroupeEleveGEP->Get(lien).NumeroEleveGEP);
  for (uint32_t partie : ABase.FRelationGroupeComposante->NumerosPartiesDeGroupeNumero(AGroupe))
    for (uint32_t eleve :
         ABase.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(partie, G::PartieDivision)) {
      if (!ABase.FEleve->Existe(eleve)) continue;
      const uint32_t eleveGEP = ABase.FEleve->Get(eleve).NumeroEleveGEP;
      if (eleveGEP != 0 && elevesGEP.count(eleveGEP) == 0) eleves.insert(eleve);
    }
  return eleves;
}

}  // namespace import_gep_groupes_detail
}  // namespace

namespace ig = import_gep_groupes_detail;

std::vector<uint32_t> MettreEnCorrespondanceGroupesGEP(TBaseXiZYV& ABase, uint32_t AEtablissement,
                                                       bool AConfirmerAffectation, const TOptionsGroupesGEP& AOptions,
                                                       std::vector<std::string>& AMessages) {
  std::vector<uint32_t> apparies;
  TXiGroupe* groupes = ABase.FGroupe;
  if (!groupes || !ABase.FGroupeGEP || !ABase.FRelationGroupeComposante) return apparies;
  // The walk leaves the groups' current article where it found it.
  struct TGarde {
    TXiGroupe& Table;
    explicit TGarde(TXiGroupe& ATable) : Table(ATable) { Table.SauverCourant(); }
    ~TGarde() { Table.RestaurerCourant(); }
    TGarde(const TGarde&) = delete;
    TGarde& operator=(const TGarde&) = delete;
  } garde(*groupes);
  size_t impossibles = 0;
  for (uint32_t groupe : groupes->NumerosArticles()) {
    if (groupe == groupes->NumeroArticleVide() || !groupes->Existe(groupe)) continue;
    const TypeGroupe article = groupes->Get(groupe);
    if (article.NumeroGroupeGEP != 0) continue;
    const uint32_t groupeGEP = TGroupeGEP::DeNomEtEtablissementBase(ig::NomCoteGEP(article), AEtablissement);
    if (groupeGEP == 0 || !groupes->AccederParNumero(groupe) ||
        !GroupeCourantAUneClasseDeLEtablissement(ABase, AEtablissement))
      continue;
    if (GroupeCorrespondAuGroupeGEP(groupe, groupeGEP) && CoursAcceptentGroupe(groupe, groupeGEP)) {
      ig::AppliquerCorrespondanceGroupe(ABase, groupe, groupeGEP, AOptions.NomsGEP, AMessages);
      apparies.push_back(groupe);
    } else {
      ++impossibles;
    }
  }
  if (impossibles != 0)
    AMessages.push_back(ig::AvecNombre(TexteTraduit(CleGroupesCorrespondanceImpossible), impossibles));
  if (AConfirmerAffectation) AffecterElevesGroupesGEP(ABase, apparies, AOptions, AMessages);
  return apparies;
}

size_t AffecterElevesGroupesGEP(TBaseXiZYV& ABase, const std::vector<uint32_t>& AGroupes,
                                const TOptionsGroupesGEP& AOptions, std::vector<std::string>& AMessages) {
  std::set<uint32_t> eleves;
  for (uint32_t groupe : AGroupes)
    if (ABase.FGroupe && ABase.FGroupe->Existe(groupe))
      for (uint32_t eleve : ig::ElevesHorsDuGroupeGEP(ABase, groupe)) eleves.insert(eleve);
  if (eleves.empty()) {
    AMessages.push_back(TexteTraduit(CleMessageAffectationEleve));
    return 0;
  }
  // The pupils change class parts only when the operator says so.
  if (!AOptions.Confirmer || !AOptions.Confirmer(TexteTraduit(CleConfirmationAffectationEleveGroupe))) return 0;
  for (uint32_t groupe : AGroupes)
    if (ABase.FGroupe->Existe(groupe)) AffecterElevesGroupeSelonGEP(groupe);
  return eleves.size();
}

std::vector<uint32_t> GroupesDesGroupesGEPDEtablissements(TBaseXiZYV& ABase, const TCardinalDynArray& AEtablissements) {
  std::vector<uint32_t> groupes;
  if (!ABase.FGroupe || !ABase.FGroupeGEP) return groupes;
  const std::set<uint32_t> etablissements(AEtablissements.begin(), AEtablissements.end());
  for (uint32_t groupe : ABase.FGroupe->NumerosArticles()) {
    const uint32_t gep = ABase.FGroupe->Get(groupe).NumeroGroupeGEP;
    if (gep != 0 && ABase.FGroupeGEP->Existe(gep) &&
        etablissements.count(ABase.FGroupeGEP->Get(gep).NumeroEtablissementBase) != 0)
      groupes.push_back(groupe);
  }
  return groupes;
}

TBilanElevesGEP ImporterElevesSCONET(TBaseXiZYV& ABase, const TCardinalDynArray& AEtablissements, bool& AAbandonne,
                                     const TOptionsGroupesGEP& AOptions) {
  // The establishments stand for the time of the run only, whatever ends it.
  struct TEtablissements {
    explicit TEtablissements(const TCardinalDynArray& A) { SetEtablissementsImportes(&A); }
    ~TEtablissements() { SetEtablissementsImportes(nullptr); }
    TEtablissements(const TEtablissements&) = delete;
    TEtablissements& operator=(const TEtablissements&) = delete;
  } etablissements(AEtablissements);
  TBilanElevesGEP bilan = ImporterElevesGEP(ABase, true, AOptions);
  AAbandonne = bilan.Abandonne;
  return bilan;
}

}  // namespace nv
