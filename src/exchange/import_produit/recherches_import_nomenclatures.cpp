// The find-or-create helpers of the reference lists: civilities, towns, countries, the lists of the
// teachers' and pupils' files, the alternations, modalities and weightings of the courses
// (recherches_import.h).
#include <string>

#include "core/domaine.h"
#include "exchange/import_produit/internal/trouver_ou_creer.h"
#include "exchange/import_produit/recherches_import.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

using recherches::Base;
using recherches::Ligne;
using recherches::TrouverOuCreer;

namespace {

// A code as text, whether the field keeps it as a short string or as a text.
const std::string& Texte(const std::string& ACode) { return ACode; }
// The non-template overload above wins for a `std::string`, and this one serves the field types
// that have `VersChaine()`. A string literal would pick this template and fail to compile, so
// callers pass one or the other.
template <class C>
std::string Texte(const C& ACode) {
  return ACode.VersChaine();
}

// The lists found by their long label, with a national code of the field's width: the record found or
// created (AApresCreation) or only the one found (otherwise) takes a non-empty code that differs from its
// own, through AModifierCode(number, code).
template <class FIndex, class FCreer, class FModifier>
uint32_t TrouverOuCreerParLibelleLong(FIndex&& AIndex, const std::string& ALibelle, const std::string& ACode,
                                      FCreer&& ACreer, FModifier&& AModifierCode, bool AApresCreation, bool& ACree) {
  // The lambda is generic because the record type changes with the index. A table can use this
  // helper only if its record has both `LibelleLong` and `CodeSconet`.
  const auto ligne = Ligne(AIndex, 0, [&](auto& a) { a.LibelleLong = ALibelle; });
  const uint32_t numero = TrouverOuCreer(ligne, ACreer, ACree);
  // An empty code never erases the stored one. When AApresCreation is false, the creation call has
  // already been given the code, so a record just created is left as the service made it.
  if (numero == 0 || ACode.empty() || (ACree && !AApresCreation)) return numero;
  // The record is already known at this point, so a failure while reading or changing its code is
  // swallowed and the number is still answered.
  try {
    // The look-up is run on a copy because it fills the mask with the record found. The same key
    // has just matched in TrouverOuCreer, so the result is not tested, and `stocke.CodeSconet`
    // then holds the code in the base.
    auto stocke = ligne.Masque;
    ligne.Index->TrouverArticle(stocke, 0);
    // Building the code in the field's own type cuts it to the field's width before the
    // comparison. With a two-character field, "123" becomes "12" and equals a stored "12", so no
    // service call is made; comparing the raw text would send the same change again on every
    // import.
    const decltype(stocke.CodeSconet) code(ACode);
    if (Texte(code) != Texte(stocke.CodeSconet)) AModifierCode(numero, code);
  } catch (...) {
  }
  // The same number is answered whether the code was changed, already equal or refused by the
  // service.
  return numero;
}

}  // namespace

// --- guarded creations --------------------------------------------------------------------------------

bool CreerCivilite(const std::string& ANom) { return CreerViaServiceCivilite(ANom); }

bool SupprimerCivilite(uint32_t ANumero) { return SupprimerViaServiceCivilite(ANumero); }

// --- people's files: civilities, places, countries ----------------------------------------------------

uint32_t TrouverOuCreerCivilite(const std::string& ANom, bool& ACree) {
  // The pattern of most look-ups below: the first lambda picks the index from the base, 0 has the
  // mask compared on the whole key, and the last lambda fills the key field in the mask.
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FCivilite->FIndexParNom; }, 0, [&](TypeCivilite& c) { c.Nom = ANom; });
  // The creation lambda runs only when nothing matched, and its boolean is not the answer: the
  // number comes from looking the same mask up again. Capturing by reference is fine because the
  // lambda is used before this function returns.
  return TrouverOuCreer(
      ligne, [&] { return CreerCivilite(ANom); }, ACree);
}

uint32_t TrouverOuCreerLieuNaissance(const std::string& ALieu, bool& ACree) {
  // Set first because this function does not go through TrouverOuCreer, and the exit without a
  // base must still report nothing created.
  ACree = false;
  try {
    TBaseXiZYV* base = Base();
    if (!base) return 0;
    // The converter does not say whether it found or created the town, so the table is counted
    // before the call and again after it. The count must be taken before the conversion.
    const uint32_t villesAvant = base->FVille->NombreArticles();
    TConvertisseurVilleDepartement convertisseur(static_cast<TBaseXiDrv*>(base));
    uint32_t departement = 0;
    uint32_t ville = 0;
    // Fills both numbers, but only the town is answered; the department is needed here just to
    // receive the second result.
    convertisseur.ConvertirDepuisLieu(ALieu, departement, ville);
    // With 120 towns before and 121 after, the town was created; still 120 means it was found. A
    // town number of 0 is never reported as created, even if the table grew.
    ACree = ville != 0 && base->FVille->NombreArticles() > villesAvant;
    return ville;
  } catch (...) {
    ACree = false;
    return 0;
  }
}

uint32_t TrouverOuCreerVille(const std::string& ALibelle, bool& ACree) {
  // The 1 limits the comparison to the leading key field, the label, so the department left unset
  // in the mask plays no part. Two towns of the same label in different departments both match,
  // and the first in index order is taken.
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FVille->FIndexParLibelleEtDepartement; }, 1,
                           [&](TypeVille& v) { v.Libelle = ALibelle; });
  // Reached only when no town at all bears the label. The new town has an empty department, and
  // the second look-up still finds it because it ignores the department.
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceVille(ALibelle, std::string()); }, ACree);
}

uint32_t TrouverOuCreerPays(const std::string& ANom, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FPays->FIndexParNom; }, 0, [&](TypePays& p) { p.Nom = ANom; });
  // The text goes in as both name and nationality, so the record can afterwards be found by
  // TrouverOuCreerNationalite with the same text.
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServicePays(ANom, ANom, std::string()); }, ACree);
}

uint32_t TrouverOuCreerNationalite(const std::string& ANationalite, bool& ACree) {
  // Nationalities have no table of their own here: they are looked up among the countries through
  // another index, and the number answered is a country's.
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FPays->FIndexParNationalite; }, 0,
                           [&](TypePays& p) { p.Nationalite = ANationalite; });
  // If no country carries the nationality "Marocaine", a country of that name is requested, even
  // when "Maroc" exists with a different nationality text.
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServicePays(ANationalite, ANationalite, std::string()); }, ACree);
}

// --- teachers' files ----------------------------------------------------------------------------------

uint32_t TrouverOuCreerGrade(const std::string& ALibelle, bool& ACree) {
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FGrade->FIndexParLibelle; }, 0, [&](TypeGrade& g) { g.Libelle = ALibelle; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceGrade(ALibelle); }, ACree);
}

uint32_t TrouverOuCreerFonction(const std::string& ALibelle, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FFonctionProf->FIndexParLibelle; }, 0,
                           [&](TypeFonctionProf& f) { f.Libelle = ALibelle; });
  // The service also wants an origin, given here as the user's. It matters only for a new
  // function, since the look-up goes by label alone.
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceFonctionProf(TypeOrigineCreationFonctionProf::OCFP_Utilisateur, ALibelle); },
      ACree);
}

uint32_t TrouverOuCreerStatut(const std::string& ALibelle, bool& ACree) {
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FStatut->FIndexParLibelle; }, 0, [&](TypeStatut& s) { s.Libelle = ALibelle; });
  // A status already present under this label is taken with whatever kind and origin it has; the
  // two constants below apply to a new one only.
  return TrouverOuCreer(
      ligne,
      [&] {
        return CreerViaServiceStatut(ALibelle, TypeStatutProfesseur::STP_Definitif,
                                     TypeOrigineCreationStatutProfesseur::OCST_Utilisateur);
      },
      ACree);
}

uint32_t TrouverOuCreerModaliteAffectation(const std::string& ALibelle, bool& ACree) {
  // Assignment modalities and service modalities are separate tables. The same label may exist in
  // both, and a number from one must not be used for the other.
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FModaliteAffectation->FIndexParLibelle; }, 0,
                           [&](TypeModaliteAffectation& m) { m.Libelle = ALibelle; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceModaliteAffectation(ALibelle); }, ACree);
}

uint32_t TrouverOuCreerModaliteService(const std::string& ALibelle, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FModaliteService->FIndexParLibelle; }, 0,
                           [&](TypeModaliteService& m) { m.Libelle = ALibelle; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceModaliteService(ALibelle); }, ACree);
}

uint32_t TrouverOuCreerNatureSupport(const std::string& ALibelle, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FNatureSupport->FIndexParLibelle; }, 0,
                           [&](TypeNatureSupport& n) { n.Libelle = ALibelle; });
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceNatureSupport(ALibelle); }, ACree);
}

uint32_t TrouverOuCreerDiscipline(const std::string& ACode, const std::string& ALibelle, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FDiscipline->FIndexParLibelle; }, 0,
                           [&](TypeDiscipline& d) { d.Libelle = ALibelle; });
  // This service answers a number instead of a boolean, hence the test against 0. The number is
  // then dropped, because the record is looked up again by its label.
  return TrouverOuCreer(
      ligne, [&] { return CreerNumeroViaServiceDiscipline(ACode, ALibelle) != 0; }, ACree);
}

// --- pupils' files ------------------------------------------------------------------------------------

uint32_t TrouverOuCreerRegimeEleve(const std::string& ALibelle, bool& ACree) {
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FRegimeEleve->FIndexParLibelleLong; }, 0,
                           [&](TypeRegimeEleve& r) { r.LibelleLong = ALibelle; });
  // The meal and boarding arguments count only at creation: a regime found by its long label keeps
  // its own settings.
  return TrouverOuCreer(
      ligne, [&] { return CreerViaServiceRegimeEleve(ALibelle, TypeRepasEleve{}, false); }, ACree);
}

uint32_t TrouverOuCreerRegimeSortie(const std::string& ADescription, const std::string& ACode, bool& ACree) {
  // The code is the key and the description is not, so two lines with the same code and different
  // descriptions reach the same record, and the later non-empty description stays.
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FRegimeSortie->FIndexParCode; }, 0,
                           [&](TypeRegimeSortie& r) { r.Code = ACode; });
  const uint32_t numero = TrouverOuCreer(
      ligne, [&] { return CreerViaServiceRegimeSortie(ACode, ADescription); }, ACree);
  // A regime just created already received the description, and an empty one must not wipe the
  // stored text.
  if (numero == 0 || ACree || ADescription.empty()) return numero;
  try {
    // The imported text is cut to the field's size before the comparison. A 300-character
    // description whose first 255 characters are already stored therefore causes no change.
    if (Base()->FRegimeSortie->Get(numero).Description.VersChaine() != TypeChaineCourte255(ADescription).VersChaine())
      ModifierDescriptionViaServiceRegimeSortie(numero, ADescription);
  } catch (...) {
  }
  return numero;
}

uint32_t TrouverOuCreerStatutEleve(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  // The creation call takes the label alone, so the national code can only be set afterwards. This
  // is why AApresCreation is true here, as it is for the exit reasons, origins and kinship links.
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FStatutEleve->FIndexParLibelleLong; }, ALibelle,
                                      ACode, [&] { return CreerViaServiceStatutEleve(TypeChaineCourte40(ALibelle)); },
                                      [](uint32_t ANumero, const TypeChaineCourte2& ACodeSconet) {
                                        ModifierCodeSconetViaServiceStatutEleve(ANumero, ACodeSconet);
                                      },
                                      true, ACree);
}

uint32_t TrouverOuCreerMotifSortie(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FMotifDeSortie->FIndexParLibelleLong; }, ALibelle,
                                      ACode, [&] { return CreerViaServiceMotifDeSortie(ALibelle); },
                                      [](uint32_t ANumero, const TypeChaineCourte2& ACodeSconet) {
                                        ModifierCodeSconetViaServiceMotifDeSortie(ANumero, ACodeSconet.VersChaine());
                                      },
                                      true, ACree);
}

uint32_t TrouverOuCreerProvenance(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  // The code field holds one character: an imported "12" is compared and sent as "1".
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FProvenance->FIndexParLibelleLong; }, ALibelle,
                                      ACode, [&] { return CreerViaServiceProvenance(ALibelle); },
                                      [](uint32_t ANumero, const TypeChaineCourte1& ACodeSconet) {
                                        ModifierCodeSconetViaServiceProvenance(ANumero, ACodeSconet.VersChaine());
                                      },
                                      true, ACree);
}

uint32_t TrouverOuCreerLienParente(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FLienParente->FIndexParLibelleLong; }, ALibelle,
                                      ACode, [&] { return CreerViaServiceLienParente(ALibelle); },
                                      [](uint32_t ANumero, const TypeChaineCourte1& ACodeSconet) {
                                        ModifierCodeSconetViaServiceLienParente(ANumero, ACodeSconet.VersChaine());
                                      },
                                      true, ACree);
}

uint32_t TrouverOuCreerProfession(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  // The code is handed to the creation, so AApresCreation is false and only a profession that
  // already existed has its code changed. The `auto` parameter and Texte let the lambda accept the
  // field's type as it is.
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FProfession->FIndexParLibelleLong; }, ALibelle,
                                      ACode, [&] { return CreerViaServiceProfession(ALibelle, ACode); },
                                      [](uint32_t ANumero, const auto& ACodeSconet) {
                                        ModifierCodeSconetViaServiceProfession(ANumero, Texte(ACodeSconet));
                                      },
                                      false, ACree);
}

uint32_t TrouverOuCreerSituation(const std::string& ALibelle, const std::string& ACode, bool& ACree) {
  // At creation the code serves as short label, and the national code is not touched. A later line
  // with the same label finds the record and then sets its national code if it differs.
  return TrouverOuCreerParLibelleLong([](TBaseXiZYV& b) { return b.FSituation->FIndexParLibelleLong; }, ALibelle, ACode,
                                      [&] { return CreerViaServiceSituation(ALibelle, ACode); },
                                      [](uint32_t ANumero, const auto& ACodeSconet) {
                                        ModifierCodeSconetViaServiceSituation(ANumero, Texte(ACodeSconet));
                                      },
                                      false, ACree);
}

// --- courses' vocabulary ------------------------------------------------------------------------------

uint32_t TrouverOuCreerAlternance(const std::string& ACode, uint32_t ANumerateur, bool& ACree) {
  // Cleared before the empty-code exit, which leaves without reaching TrouverOuCreer.
  ACree = false;
  // The test is made on the three-character form that the field keeps, not on the raw text.
  if (TypeChaineCourte3(ACode).VersChaine().empty()) return 0;
  // Only the code is compared. An existing alternation of that code is taken even if its numerator
  // differs from ANumerateur, which serves for a creation alone.
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FAlternance->FIndexParCode; }, 0, [&](TypeAlternance& a) { a.Code = ACode; });
  return TrouverOuCreer(
      ligne,
      [&] {
        return CreerViaServiceAlternance(TypeOrigineCreationAlternance::OCA_Utilisateur, ACode, ANumerateur,
                                         TypeChoixFrequencePlace{TypeFrequencePlace::H},
                                         TypeDomaine::DomainePlein().FSemaines) != 0;
      },
      ACree);
}

uint32_t TrouverOuCreerModalite(const std::string& ACode, bool& ACree) {
  const auto ligne =
      Ligne([](TBaseXiZYV& b) { return b.FModalite->FIndexParCode; }, 0, [&](TypeModalite& m) { m.Code = ACode; });
  return TrouverOuCreer(
      ligne,
      [&] {
        TXiModalite& modalites = *Base()->FModalite;
        TypeModalite modalite;
        // The defaults come first and the code after them, so that initialising the record cannot
        // overwrite the code.
        modalites.InitialiserArticle(modalite);
        modalite.Code = ACode;
        // The number answered by the service counts as a success only if it is an article of the
        // table.
        return modalites.Existe(CreerSurModeleViaServiceModalite(modalite));
      },
      ACree);
}

uint32_t TrouverOuCreerPonderation(double ANumerateur, double ADenominateur, bool& ACree) {
  // Both fields are filled and the whole key is compared, without reducing the fraction: 1/2 and
  // 2/4 are two different weightings.
  const auto ligne = Ligne([](TBaseXiZYV& b) { return b.FPonderation->FIndexParNumerateurEtDenominateur; }, 0,
                           [&](TypePonderation& p) {
                             p.Numerateur = ANumerateur;
                             p.Denominateur = ADenominateur;
                           });
  return TrouverOuCreer(
      ligne,
      [&] {
        // The braces set the remaining fields to their default values; unlike the modality above,
        // the model is not prepared by the table.
        TypePonderation ponderation{};
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = ADenominateur;
        return CreerSurModeleViaServicePonderation(ponderation) != 0;
      },
      ACree);
}

}  // namespace nv
