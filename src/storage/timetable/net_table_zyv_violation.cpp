// Storage of the constraint violations: the codecs made from the declaration, the references of the
// identity and the correction of bases of version 15.
#include "storage/timetable/net_table_zyv_violation.h"

#include "model/params/service_parametres_calculateur.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {

// Only a class or a class part can carry a subject constraint; a teacher, a group, a room or an
// unknown kind gives false.
bool EstRessourceDeClasse(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

// The kind is copied from a raw byte of the record, so it can hold a value outside the
// enumeration. With five kinds, 0 to 4 pass and 5 or 255 do not; the hooks ask this before
// TableDuGenre, so that an unknown kind never selects a table.
bool EstGenreConnu(TypeGenreRessource AGenre) { return static_cast<uint8_t>(AGenre) < NombreGenresRessource; }

}  // namespace

// Both ContrainteMatiere hooks ask this, so reading and writing agree on when the field has a
// meaning. The resource kind is tested first, then the diagnostic, by name or by range.
bool TReglesNetViolation::AvecContrainteMatiere(const TypeIdentiteViolation& AIdentite) {
  if (!EstRessourceDeClasse(AIdentite.FGenreRessource)) return false;
  switch (AIdentite.FDiagnostic) {
    case TypeDiagnostic::DiagSuccessionMatiere:
    case TypeDiagnostic::DiagMatieresIncompatiblesJournee:
    case TypeDiagnostic::DiagMatieresIncompatiblesMatin:
    case TypeDiagnostic::DiagMatieresIncompatiblesSoir:
    case TypeDiagnostic::DiagMatieresIncompatiblesMatinOuSoir:
    case TypeDiagnostic::DiagMatieresIncompatiblesDeuxJours:
    case TypeDiagnostic::DiagOrdreHebdo:
    case TypeDiagnostic::DiagEnchainementImposeJournee:
    case TypeDiagnostic::DiagEnchainementImposeDemiJournee: return true;
    default: break;
  }
  // The maximum-hours diagnostics are tested as a range, both ends included, so the result depends
  // on the order of the enumeration: a value inserted between these two bounds counts as a subject
  // diagnostic without any change here.
  const auto d = static_cast<uint8_t>(AIdentite.FDiagnostic);
  return d >= static_cast<uint8_t>(TypeDiagnostic::DiagMaximumHoraireMatiereJourneeAB) &&
         d <= static_cast<uint8_t>(TypeDiagnostic::DiagMaximumHoraireMatiereMatinOuSoirQ);
}

// Reading side: turns the stored ident into an article number. The kind must already be in the
// article, since it chooses the table.
void TReglesNetViolation::Ressource(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                    TypeViolation& AArticle) {
  const TypeGenreRessource genre = AArticle.FIdentite.FGenreRessource;
  if (!EstGenreConnu(genre)) return;
  if (genre == TypeGenreRessource::Groupe) {
    // The value is kept before the error is raised: a stored 7 stays 7 and is reported, a stored 0
    // passes silently.
    AArticle.FIdentite.FNumeroRessource = AIdent;
    if (AIdent != 0) AContexte.AjouterErreur(MsgRessourceInvalideIdentiteViolation, true);
    return;
  }
  AArticle.FIdentite.FNumeroRessource =
      ConvertirIdentEnNumero(stockage::TableVue(AContexte, stockage::TableDuGenre(AContexte, genre)), AIdent, true,
                             AContexte.Xi(), AContexte.Erreur, false, 0);
}

// Writing side, the mirror of the hook above: the article number becomes the stored ident. An
// unknown kind leaves AIdent as the caller passed it.
void TReglesNetViolation::Ressource(stockage::TContexteCodec& AContexte, const TypeViolation& AArticle,
                                    uint32_t& AIdent) {
  const TypeGenreRessource genre = AArticle.FIdentite.FGenreRessource;
  if (!EstGenreConnu(genre)) return;
  if (genre == TypeGenreRessource::Groupe) {
    AIdent = AArticle.FIdentite.FNumeroRessource;
    if (AIdent != 0) AContexte.AjouterErreur(MsgRessourceInvalideIdentiteViolation, false);
    return;
  }
  AIdent = ConvertirNumeroEnIdent(stockage::TableDuGenre(AContexte, genre), AArticle.FIdentite.FNumeroRessource, true,
                                  AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetViolation::ContrainteMatiere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                            TypeViolation& AArticle) {
  // Set first, so that the early return means "no constraint" whatever the record holds: an ident
  // of 12 on a teacher's violation is dropped without an error.
  AArticle.FIdentite.FNumeroContrainteMatiere = 0;
  if (!EstGenreConnu(AArticle.FIdentite.FGenreRessource) || !AvecContrainteMatiere(AArticle.FIdentite)) return;
  AArticle.FIdentite.FNumeroContrainteMatiere =
      ConvertirIdentEnNumero(stockage::TableDe<TXiContrainteMatiereClasse>(AContexte), AIdent, true, AContexte.Xi(),
                             AContexte.Erreur, false, 0);
}

void TReglesNetViolation::ContrainteMatiere(stockage::TContexteCodec& AContexte, const TypeViolation& AArticle,
                                            uint32_t& AIdent) {
  // The same rule when writing: a number left in an article whose diagnostic takes no subject
  // constraint is written as 0.
  AIdent = 0;
  if (!EstGenreConnu(AArticle.FIdentite.FGenreRessource) || !AvecContrainteMatiere(AArticle.FIdentite)) return;
  AIdent = ConvertirNumeroEnIdent(stockage::TableDe<TXiContrainteMatiereClasse>(AContexte),
                                  AArticle.FIdentite.FNumeroContrainteMatiere, true, AContexte.Xi(), AContexte.Erreur,
                                  false, 0);
}

// Fills the seven identity fields that the codecs read and write, because the result serves as a
// search key in NumeroArticleDIdentite.
TypeIdentiteViolation IdentiteViolationGroupeVide() {
  TypeIdentiteViolation identite;
  identite.FGenreRessource = TypeGenreRessource::Groupe;
  identite.FNumeroRessource = 0;
  identite.FPremierJour = 0;
  identite.FDernierJour = 6;
  identite.FPlage = TypePlageViolation::pvInvalide;
  identite.FDiagnostic = TypeDiagnostic::DiagAucun;
  identite.FNumeroContrainteMatiere = 0;
  return identite;
}

// Returns nullptr on every path, so the correction itself never turns a successful read into a
// failed one.
IPtr<IErreur> CorrigerViolationsAvant1600(TNetXi& ANetXi) {
  // varies: the net table holds its table as any table
  auto* violations = dynamic_cast<TXiViolation*>(ANetXi.XiObj());
  if (!violations) return nullptr;
  // The count is taken before the deletion below. A table whose one article is the empty group
  // violation therefore still switches the violations on (1 > 0), although it ends up empty;
  // swapping the two steps would change that result. Without a base or a service the switch is
  // left alone and the deletion still takes place.
  if (TBaseXi* base = ANetXi.BaseXi())
    if (IPtr<IServiceParametresCalculateur> service = base->GetService<IServiceParametresCalculateur>())
      service->ModifierViolationsActives(violations->NombreArticles() > 0);
  // Number 0 means that no article has this identity, and nothing is deleted.
  if (const uint32_t numero = violations->NumeroArticleDIdentite(IdentiteViolationGroupeVide()))
    violations->DetruireArticle(numero);
  return nullptr;
}

NV_STOCKAGE_DEFINITIONS(Violation)

}  // namespace nv
