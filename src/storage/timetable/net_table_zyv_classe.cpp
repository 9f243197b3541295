// Storage of the classes and of the subject constraints of a class: the codecs made from the
// declarations, the constraints split out of older classes, their former establishments and the empty
// class.
#include "storage/timetable/net_table_zyv_classe.h"

#include <cstring>

#include "kernel/convertisseurs.h"
#include "kernel/proxies_services.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "storage/shared/articles_initiaux.h"
#include "storage/shared/net_table_drv_disciplines.h"

namespace nv {

// Reads older class records into the current model and keeps the reserved class with the empty
// name. For an older record, TLectureClasseAncienne first runs the generated codec, whose
// establishment hook calls EtablissementAncien. It then passes the same raw bytes, with the
// offsets chosen by PlacesContraintesClasse, to CreerContraintesClasseAncienne and stores the
// returned number in the class. GererArticleVide works apart from reading: it finds or creates the
// empty-named class and gives its number to the table.
void TGestionnaireArticlesInitiauxClasse::GererArticleVide(bool AChercherSeulement) {
  if (!FBaseXiZYV || !FBaseXiZYV->FClasse) return;
  FBaseXiZYV->FClasse->SetNumeroArticleVide(TrouverOuCreerClasse(AChercherSeulement, ""));
}

// The two callbacks capture locals by reference, so they are valid only during this call and must
// not be kept.
uint32_t TGestionnaireArticlesInitiauxClasse::TrouverOuCreerClasse(bool AChercherSeulement, const std::string& ANom) {
  TXiClasse* classes = FBaseXiZYV ? FBaseXiZYV->FClasse : nullptr;
  if (!classes) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "CLASSE (" + ANom + ")";
  ligne.ParLibelle = [&] { return classes->NumeroArticleDeNom(TypeChaineCourte16(ANom)); };
  ligne.Creer = [&] {
    IPtr<IServiceClasse> service;
    GetService(FBaseXiZYV->ListeProxies(), service);
    // Starts at 0, the value for no class, in case the service sets no number.
    uint32_t numero = 0;
    service->Creer(ANom, numero, true);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

// The values fill the struct by position, so their order must follow its field order. They must
// also match the Ignore entries of the layouts in the header.
TPlacesContraintesClasse PlacesContraintesClasse(int32_t ATailleRecord) {
  // Packed layout: the one-byte flag at 124 is followed directly by a cardinal at 125.
  if (ATailleRecord == 220) return {124, 125, 129, 133, 137, 141, 203, 207, 211, 215, 219, false};
  // Aligned layout: three padding bytes follow the flag at 68, so the next cardinal is at 72. A
  // 152-byte record ends at byte 151 and therefore has no day set to read.
  return {68, 72, 76, 80, 84, 88, 136, 140, 144, 148, ATailleRecord == 156 ? 152 : -1, true};
}

uint32_t CreerContraintesClasseAncienne(TBaseXi* ABaseXi, const uint8_t* ANet,
                                        const TPlacesContraintesClasse& APlaces) {
  // varies: the rules serve the table in whichever base holds it, the shared base or a test's
  auto* base = dynamic_cast<TBaseXiDrv*>(ABaseXi);
  if (!base || !base->FContraintesClasse) return 0;
  const auto cardinal = [&](int32_t AOffset) { return stockage::LireValeur<uint32_t>(ANet + AOffset); };
  try {
    TypeContraintesClasse c;
    // Must come before the copies below: it would overwrite them, and fields the old record lacks
    // keep these initial values.
    base->FContraintesClasse->InitialiserArticle(c);
    c.TravailEnDemiJournee = ANet[APlaces.TravailEnDemiJournee] != 0;
    c.MaxHeuresParJour = cardinal(APlaces.MaxHeuresParJour);
    c.MaxHeuresMatin = cardinal(APlaces.MaxHeuresMatin);
    c.MaxHeuresApresMidi = cardinal(APlaces.MaxHeuresApresMidi);
    c.MaxMatinsTravailles = cardinal(APlaces.MaxMatinsTravailles);
    c.MaxApresMidisTravailles = cardinal(APlaces.MaxApresMidisTravailles);
    c.JoursEcourtesAuPlusTotGarantis = cardinal(APlaces.JoursEcourtesAuPlusTotGarantis);
    c.NombreHeuresEcourteesAuPlusTot = cardinal(APlaces.NombreHeuresEcourteesAuPlusTot);
    c.JoursEcourtesAuPlusTardGarantis = cardinal(APlaces.JoursEcourtesAuPlusTardGarantis);
    c.NombreHeuresEcourteesAuPlusTard = cardinal(APlaces.NombreHeuresEcourteesAuPlusTard);
    if (APlaces.JoursConcernesDemiPension >= 0) {
      // The day set is copied as one raw byte, so a larger type must stop the build.
      static_assert(sizeof(TypeJoursSemaine) == 1);
      const uint8_t jours = ANet[APlaces.JoursConcernesDemiPension] & 0x7F;  // the seven days only
      std::memcpy(&c.JoursConcernesDemiPension, &jours, 1);
    }
    // Both must be 0: maxima of 0 and 5 stay as stored.
    if (APlaces.SansLimiteDemiJournees && c.MaxMatinsTravailles == 0 && c.MaxApresMidisTravailles == 0) {
      c.MaxMatinsTravailles = 8;
      c.MaxApresMidisTravailles = 8;
    }
    return base->FContraintesClasse->CreerCS(c);
  } catch (...) {
    return 0;  // the class is read without constraints; no error of the read
  }
}

void TReglesNetClasse::EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                           TypeClasse& AArticle) {
  // The inner call turns the former ident into a base establishment ident, which the outer one
  // looks up in the establishments table.
  AArticle.NumeroEtablissement = ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(AContexte),
                                                        IdentEtablissementBaseDAncienEtablissement(AContexte, AIdent),
                                                        true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

NV_STOCKAGE_DEFINITIONS(Classe)
NV_STOCKAGE_DEFINITIONS(ContrainteMatiereClasse)

}  // namespace nv
