/*
 * Writes the weightings, the optimisation preferences and the relaxations for their clients. Most
 * calls fill or change one record inside a callback, or take the caller's model, and leave the
 * storing to the shared table-service helpers. Changes of a weighting's numerator or denominator
 * meet in ModifierFraction, where a null denominator is refused. Deleting a weighting is the one
 * long path: its users are looked up table by table, moved to the neutral weighting through the
 * services that own them, and the record goes last.
 */
#include "services/timetable/services_ponderations_preferences.h"

#include <cmath>

#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePonderation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePrefsOptim)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationAssouplissementMatiereRessource)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// A denominator that makes no fraction: zero, or not a number.
bool DenominateurNul(double ADenominateur) { return std::isnan(ADenominateur) || ADenominateur == 0; }

}  // namespace

// --- the weightings ----------------------------------------------------------------------------------------

void TServicePonderation::CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(APonderation);
}

void TServicePonderation::Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypePonderation& p) {
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = ADepuisSTSWEB;
  });
}

// In one transaction: every user of the weighting takes the neutral one, then it goes.
void TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  TXiPonderation* table = FBaseXiZYV->FPonderation;
  // Checked before the transaction opens, so a weighting that may not go is refused before any
  // user is touched.
  VerifierSupprimable(table, ANumeroPonderation);
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    const uint32_t neutre = table->NumeroPonderationNeutre();
    // Each table is asked for its users just before they are rewritten. The lookup is by weighting
    // number, so it has to come before the change that gives them another one.
    const TCardinalDynArray cours = FBaseXiZYV->FCours->NumerosArticlesDePonderationNumero(ANumeroPonderation);
    // An empty list skips the service call altogether. Otherwise a refusal by the courses is
    // turned into an exception, which leaves the transaction and keeps the weighting.
    if (!cours.empty())
      DeclencherSiRefus(
          ServiceDeListe<IServiceCours>(liste)->ModifierPonderation(cours, neutre, TypeDomaine::DomainePlein()),
          TypeOperationTableau::Modification);
    const TCardinalDynArray relations =
        FBaseXiZYV->FRelationCoursRessource->NumerosArticlesDePonderationNumero(ANumeroPonderation);
    if (!relations.empty()) {
      IPtr<IServiceRessourceCoursDirect> ressources = ServiceDeListe<IServiceRessourceCoursDirect>(liste);
      for (uint32_t r : relations) {
        // The try sits inside the loop so that one refusal costs one relation: with three
        // relations and the second refusing, the third is still changed.
        try {
          // The set names the weighting precision alone, so the neutral number is the value that
          // counts here.
          ressources->ModifierPrecisionDeRelation(r, {TypePrecisionRelation::cccPonderationRelation}, 0, 0, neutre, "");
        } catch (const std::exception&) {
          // A relation that refuses keeps its precision: the deletion goes on.
        }
      }
    }
    // The four remaining tables follow one pattern: look up the users, and call the owning service
    // only when there are some. AModifier is a template argument so that each call can reach a
    // different service interface.
    auto recrire = [&](const TCardinalDynArray& AUtilisateurs, auto AModifier) {
      if (!AUtilisateurs.empty()) AModifier(AUtilisateurs);
    };
    recrire(FBaseXiZYV->FRelationMatiereMEF->NumerosArticlesDePonderationNumero(ANumeroPonderation),
            [&](const TCardinalDynArray& d) {
              ServiceDeListe<IServiceRelationMatiereMEF>(liste)->ModifierPonderationTableau(d, neutre,
                                                                                            OOT_AnnulerSiErreur);
            });
    recrire(FBaseXiZYV->FServicePrevisionnel->NumerosArticlesDePonderationNumero(ANumeroPonderation),
            [&](const TCardinalDynArray& d) {
              ServiceDeListe<IServiceServicePrevisionnel>(liste)->ModifierPonderationTableau(d, neutre,
                                                                                             OOT_AnnulerSiErreur);
            });
    recrire(FBaseXiZYV->FStructurePRV->NumerosArticlesDePonderationNumero(ANumeroPonderation),
            [&](const TCardinalDynArray& d) {
              ServiceDeListe<IServiceStructurePRV>(liste)->ModifierPonderationTableau(d, neutre, OOT_AnnulerSiErreur);
            });
    recrire(FBaseXiZYV->FSaisiePrecision->NumerosArticlesDePonderationPreciseeNumero(ANumeroPonderation),
            [&](const TCardinalDynArray& d) {
              ServiceDeListe<IServiceSaisiePrecision>(liste)->ModifierPonderationTableau(d, neutre,
                                                                                         OOT_AnnulerSiErreur);
            });
    // Destroyed after its users have been rewritten. In the other order they would hold, for part
    // of the transaction, the number of a record that is gone.
    table->DetruireCS(ANumeroPonderation);
  });
}

// AModifier sets fields on the record that ModifierStandard hands over, and the check runs on the
// result inside the same callback, so a refusal leaves before ModifierStandard gets control back.
// The template can be defined here because it is private and its callers are all in this source.
template <class F>
void TServicePonderation::ModifierFraction(uint32_t ANumeroPonderation, F AModifier) {
  ModifierStandard(ANumeroPonderation, [&](TypePonderation& p) {
    AModifier(p);
    // The whole record is judged, not the argument alone. With 1/0 stored, a new numerator 2 gives
    // 2/0 and is refused, while 2 and 3 given together pass this test. NaN has its own test in
    // DenominateurNul because NaN == 0 is false.
    if (DenominateurNul(p.Denominateur)) DeclencherModificationImpossible(FBaseXiZYV->FPonderation);
  });
}

void TServicePonderation::ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) {
  ModifierFraction(ANumeroPonderation, [&](TypePonderation& p) { p.Numerateur = ANumerateur; });
}

void TServicePonderation::ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) {
  // The argument is tested first, so a null denominator is refused without reading the record.
  if (DenominateurNul(ADenominateur)) DeclencherModificationImpossible(FBaseXiZYV->FPonderation);
  ModifierFraction(ANumeroPonderation, [&](TypePonderation& p) { p.Denominateur = ADenominateur; });
}

void TServicePonderation::ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) {
  // The flag plays no part in the fraction, so this goes past ModifierFraction: the denominator is
  // not looked at, and the verification asked for is Aucune.
  ModifierStandard(
      ANumeroPonderation, [&](TypePonderation& p) { p.DepuisSTSWEB = ADepuisSTSWEB; },
      TypeVerificationModification::Aucune);
}

void TServicePonderation::ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur,
                                                         double ADenominateur) {
  if (DenominateurNul(ADenominateur)) DeclencherModificationImpossible(FBaseXiZYV->FPonderation);
  // Both fields are set in one callback, so the record goes from 1/2 to 3/4 without 3/2 or 1/4
  // being stored between.
  ModifierFraction(ANumeroPonderation, [&](TypePonderation& p) {
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
  });
}

// --- the optimisation preferences --------------------------------------------------------------------------

void TServicePrefsOptim::CreerSurModele(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(APrefsOptim);
}

void TServicePrefsOptim::Supprimer(uint32_t ANumeroPrefsOptim) { SupprimerStandard(ANumeroPrefsOptim); }

void TServicePrefsOptim::ModifierSurModele(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) {
  ModifierSurModeleGardantIdent(ANumeroPrefsOptim, APrefsOptim);
}

// The resource, given by its kind and number together, is the key that decides between creating
// and changing.
void TServicePrefsOptim::CreerOuModifierSurModele(TypePrefsOptim& APrefsOptim) {
  TXiPrefsOptim* table = FBaseXiZYV->FPrefsOptim;
  // The references are checked before the lookup, which relies on the resource they name.
  table->ExceptionSurReferencesInvalides_(&APrefsOptim);
  const uint32_t existante = table->NumeroArticleDeRessource(APrefsOptim.GenreRessource, APrefsOptim.NumeroRessource);
  // Zero means that the resource has no preference yet. The number of the new record is dropped,
  // since this call has no output for it.
  if (existante == 0) {
    CreerSurModeleStandard(APrefsOptim);
    return;
  }
  // A second call for the same resource ends here, so it changes the record found instead of
  // adding another.
  ModifierSurModeleGardantIdent(existante, APrefsOptim);
}

// --- the relaxations ---------------------------------------------------------------------------------------

void TServiceRelationAssouplissementMatiereRessource::CreerSurModele(
    TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelation);
}

void TServiceRelationAssouplissementMatiereRessource::Creer(TypeDiagnostic ADiagnostic, uint32_t ANumeroRessource,
                                                            TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere,
                                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationAssouplissementMatiereRessource& r) {
    // The resource number is stored with its kind, since the number alone does not say which table
    // it belongs to.
    r.Diagnostic = ADiagnostic;
    r.NumeroRessource = ANumeroRessource;
    r.GenreRessource = AGenreRessource;
    r.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceRelationAssouplissementMatiereRessource::Supprimer(
    uint32_t ANumeroRelationAssouplissementMatiereRessource) {
  // The false argument makes this check refuse the reserved empty relaxation, before the standard
  // deletion is tried.
  TXi::VerifierReference(Table(), ANumeroRelationAssouplissementMatiereRessource, false);
  SupprimerStandard(ANumeroRelationAssouplissementMatiereRessource);
}

}  // namespace nv
