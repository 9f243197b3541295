// Storage of the modifications, publications, room-group priorities, relaxations and optimisation
// preferences: the codecs made from the declarations, the older diagnostic numbering, the preferences'
// kind and the empty relaxation.
#include "storage/timetable/net_table_zyv_ressources_datees.h"

#include "core/flux.h"
#include "kernel/proxies_services.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Renumbering either diagnostic stops the build here, instead of silently changing what the bytes
// of older files mean.
static_assert(static_cast<int>(TypeDiagnostic::DiagOccupe) == 47 &&
                  static_cast<int>(TypeDiagnostic::DiagOrdreHebdo) == 48,
              "the older relaxations' diagnostics are numbered against these two");

// Folds a stored 48 into 47 and keeps any other number, then checks the range before the cast. So
// 48 and 47 both give DiagOccupe, and 12 stays 12.
void TReglesNetRelationAssouplissementMatiereRessource::DiagnosticAvant1500(
    stockage::TContexteCodec& AContexte, const uint8_t& ADiagnostic,
    TypeRelationAssouplissementMatiereRessource& AArticle) {
  const uint8_t diagnostic = ADiagnostic == static_cast<uint8_t>(TypeDiagnostic::DiagOrdreHebdo)
                                 ? static_cast<uint8_t>(TypeDiagnostic::DiagOccupe)
                                 : ADiagnostic;
  // An out-of-range byte is reported and never cast; the article keeps the diagnostic it had.
  if (diagnostic >= NombreDiagnostics) {
    AContexte.AjouterErreur(MsgErreurLectureFlux, true);
    return;
  }
  AArticle.Diagnostic = static_cast<TypeDiagnostic>(diagnostic);
}

namespace {
// Preferences exist for teachers and classes only; both directions of the hook below share this
// test.
bool GenrePreferencesGere(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe;
}
}  // namespace

// Reading stores the kind even when it is not handled; the error is added beside it, not in its
// place.
void TReglesNetPrefsOptim::Genre(stockage::TContexteCodec& AContexte, const uint8_t& AGenre, TypePrefsOptim& AArticle) {
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(AGenre);
  if (!GenrePreferencesGere(AArticle.GenreRessource)) AContexte.AjouterErreur(MsgGenrePreferencesNonGere, true);
}

// Writing also fills the byte before reporting an unhandled kind, here with false as the error's
// second argument where reading passes true.
void TReglesNetPrefsOptim::Genre(stockage::TContexteCodec& AContexte, const TypePrefsOptim& AArticle, uint8_t& AGenre) {
  AGenre = static_cast<uint8_t>(AArticle.GenreRessource);
  if (!GenrePreferencesGere(AArticle.GenreRessource)) AContexte.AjouterErreur(MsgGenrePreferencesNonGere, false);
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::GererArticleVide(bool AChercherSeulement) {
  // Without the table there is nothing to register, and the search below, which uses the table
  // unchecked, is not reached.
  if (TXiRelationAssouplissementMatiereRessource* relations = FBaseXiZYV->FRelationAssouplissementMatiereRessource)
    relations->SetNumeroArticleVide(TrouverOuCreerAssouplissementVide(AChercherSeulement));
}

uint32_t TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::TrouverOuCreerAssouplissementVide(
    bool AChercherSeulement) {
  TXiRelationAssouplissementMatiereRessource* relations = FBaseXiZYV->FRelationAssouplissementMatiereRessource;
  TypeRelationAssouplissementMatiereRessource vide;
  // The table's own initial values serve as the key for both the search and the creation, so a
  // record created once is found again next time.
  relations->InitialiserArticle(vide);
  TLignePredefinie ligne;
  ligne.Nom = "RELATIONASSOUPLISSEMENTMATIERERESSOURCE (vide)";
  ligne.ParLibelle = [&] {
    return relations->NumeroArticleDeDiagnosticRessourceEtMatiere(vide.Diagnostic, vide.GenreRessource,
                                                                  vide.NumeroRessource, vide.NumeroMatiere);
  };
  // Creation goes through the service, not the table. Creer takes the resource number before its
  // kind, the reverse of the search above. The number starts at 0, which is returned if the
  // service sets none.
  ligne.Creer = [&] {
    IPtr<IServiceRelationAssouplissementMatiereRessource> service;
    GetService(FBaseXiZYV->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(vide.Diagnostic, vide.NumeroRessource, vide.GenreRessource, vide.NumeroMatiere, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

NV_STOCKAGE_DEFINITIONS(ModificationRessource)
NV_STOCKAGE_DEFINITIONS(Publication)
NV_STOCKAGE_DEFINITIONS(PrioriteRessourceGroupeDeSalles)
NV_STOCKAGE_DEFINITIONS(RelationAssouplissementMatiereRessource)
NV_STOCKAGE_DEFINITIONS(PrefsOptim)

}  // namespace nv
