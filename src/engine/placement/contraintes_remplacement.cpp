// The substitute teacher's rules: the gap of the day and the priority availabilities.
#include "engine/placement/contraintes_remplacement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "engine/domain/parcours_disponibilites.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using D = TypeDiagnostic;

}  // namespace

// --- TContrainteRemplacementDansTrou --------------------------------------------------------------------

TContrainteRemplacementDansTrou::TContrainteRemplacementDansTrou(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                                 TypeDiagnostic ADiagnosticPourViolation,
                                                                 TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// The inherited test runs first, and without a course context the rule does not apply. The context
// pointer is tested before the resource is read through it.
bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  return TContrainteIndirecteCours::Applicable(ADomaine) && contexte &&
         contexte->RessourceAEvaluer.Genre == G::Professeur;
}

// Scans upwards from the word that holds AMin. In that first word the bits below AMin are masked
// off: for AMin = 70 the scan begins at word 1 with its lowest 6 bits cleared, so slots 64 to 69
// are ignored. An AMin past the last word skips the loop and gives -1 without reading the array,
// which Finaliser relies on when q + d runs past the day.
int32_t TContrainteRemplacementDansTrou::PremierAuMoins(const uint64_t* AMots, uint32_t ANombreMots, uint32_t AMin) {
  for (uint32_t i = AMin / 64; i < ANombreMots; ++i) {
    const uint64_t mot = i == AMin / 64 ? AMots[i] & (~uint64_t{0} << (AMin % 64)) : AMots[i];
    if (mot != 0) return static_cast<int32_t>(i * 64 + std::countr_zero(mot));
  }
  return -1;
}

// Scans downwards from the word that holds AMax. No word count is passed, so AMax must lie inside
// the array; Finaliser passes only slots of the day, which FMots words cover. The index is signed
// so that the loop can step below 0 and end.
int32_t TContrainteRemplacementDansTrou::DernierAuPlus(const uint64_t* AMots, uint32_t AMax) {
  for (int64_t i = AMax / 64; i >= 0; --i) {
    uint64_t mot = AMots[i];
    // Keeps bits 0 to AMax % 64: for AMax = 5 the mask is 63, slots 0 to 5. The last bit of a word
    // is left out of the masking because the whole word counts then, and a shift by 64 would be
    // undefined.
    if (static_cast<uint32_t>(i) == AMax / 64 && AMax % 64 != 63) mot &= (uint64_t{1} << (AMax % 64 + 1)) - 1;
    // The highest set bit gives the slot: a word with bits 3 and 9 set has 54 leading zeros, and
    // 63 - 54 = 9.
    if (mot != 0) return static_cast<int32_t>(i * 64 + 63 - std::countl_zero(mot));
  }
  return -1;
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  const TypeInfoGrilleCalcul& grille = AValeursPlaces.InfoBase();
  // A day has one slot more than it has places, since a course may end just past the last one. A
  // day of 64 places has slots 0 to 64 and so needs two words.
  FMots = grille.PlacesParJour / 64 + 1;
  // A grid without places per day gets 0 days, which makes Appliquer and Finaliser skip their
  // work.
  FJours = grille.PlacesParJour == 0 ? 0 : grille.JoursParSemaine;
  FCreneauxParJour = grille.PlacesParJour + 1;
  const size_t taille = size_t{FJours} * FCreneauxParJour;
  // Zeroing both tables here matters because Appliquer only adds bits: weeks left from an earlier
  // teacher would otherwise count as courses of this one.
  FDebuts.assign(taille, 0);
  FFins.assign(taille, 0);
  FLigneDebuts.resize(FMots);
  FLigneFins.resize(FMots);
}

// Records one cousin as two marks, its start slot and the slot after its end, and judges nothing
// yet, because a gap is known only once the whole set of cousins has been seen. With 10 places a
// day, a cousin at place 23 lasting 2 stands on day 2 at slot 3: the start goes to index 2 * 11 +
// 3 = 25 and the end to index 27.
void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& /*AValeursPlaces*/, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!contexte || !base || FJours == 0) return;
  const TypeCours* cousin = base->FCours->Contenu(base->FCours->NumArticleCourant());
  if (!cousin) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t parJour = grille.PlacesParJour;
  const uint32_t c = contexte->PlaceVraieCousin(*cousin);
  if (parJour == 0 || c >= grille.PlacesParSemaine) return;  // an unplaced sibling stands nowhere
  const uint32_t jour = c / parJour;
  if (jour >= FJours || !contexte->JourEstAEvaluer(jour)) return;
  // The cousin starts at its slot and ends just before the slot after it (one past the day's last slot
  // at most is kept: a later end leaves no start of the day after it).
  const uint32_t e = c % parJour;
  // Summed in 64 bits so that a long duration cannot wrap round to a slot inside the day.
  const uint64_t apres = uint64_t{e} + cousin->Duree;
  const uint64_t semaines = ADomaine.ValeurMasquee();
  // Weeks are merged with OR, so several cousins sharing a slot on different weeks keep all their
  // weeks.
  FDebuts[size_t{jour} * FCreneauxParJour + e] |= semaines;
  if (apres <= parJour) FFins[size_t{jour} * FCreneauxParJour + apres] |= semaines;
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (contexte && base && FJours != 0) {
    const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
    const uint32_t parJour = grille.PlacesParJour;
    const uint32_t d = contexte->CoursAEvaluer.Duree;
    // The longest gap allowed: a course of 2 places with sequences of 2 places accepts a gap of up
    // to 4.
    const uint64_t limite =
        uint64_t{base->FCours->DureeEnPlacesDeCoursNumero(contexte->CoursAEvaluer.Numero)} + grille.PlacesParSequence;
    const bool inactif = contexte->DiagnosticsInactifs().Contient(D::DiagRemplacementHorsTrou);
    FRefusees.resize(parJour);
    for (uint32_t jour = 0; jour < FJours; ++jour) {
      if (!contexte->JourEstAEvaluer(jour)) continue;
      // The buffer serves one day at a time and must be emptied, or the refusals of the previous
      // day would carry over.
      std::fill(FRefusees.begin(), FRefusees.end(), TypeDomaine());
      const uint64_t* debutsJour = FDebuts.data() + size_t{jour} * FCreneauxParJour;
      const uint64_t* finsJour = FFins.data() + size_t{jour} * FCreneauxParJour;
      // The weeks whose slots are alike are judged once: the weeks evaluated, split by each slot's
      // weeks of a start and of an end, into the groups of weeks holding the same slots.
      std::array<uint64_t, TypeDomaine::SemaineMax + 1> groupes{};
      uint32_t nombreGroupes = 0;
      if (ADomaine.ValeurMasquee() != 0) groupes[nombreGroupes++] = ADomaine.ValeurMasquee();
      // Splits each group that the given weeks cut in two. A group 1111 met by weeks 0110 becomes
      // 0110 in its place and 1001 at the end. The count n is fixed before the loop: the halves
      // added hold none of these weeks and need no second look. Groups stay disjoint and
      // non-empty, so there are at most as many as weeks evaluated.
      const auto separer = [&](uint64_t ASemaines) {
        if (ASemaines == 0) return;
        for (uint32_t g = 0, n = nombreGroupes; g < n; ++g)
          if (const uint64_t dedans = groupes[g] & ASemaines; dedans != 0 && dedans != groupes[g]) {
            // The remainder must be stored before groupes[g] is narrowed, since it is computed
            // from the old value.
            groupes[nombreGroupes++] = groupes[g] & ~ASemaines;
            groupes[g] = dedans;
          }
      };
      for (uint32_t creneau = 0; creneau < FCreneauxParJour; ++creneau) {
        separer(debutsJour[creneau]);
        separer(finsJour[creneau]);
      }
      for (uint32_t g = 0; g < nombreGroupes; ++g) {
        const uint64_t pareilles = groupes[g];
        // The slots of the group's weeks, read from its first one.
        const int w = std::countr_zero(pareilles);
        std::fill(FLigneDebuts.begin(), FLigneDebuts.end(), 0);
        std::fill(FLigneFins.begin(), FLigneFins.end(), 0);
        for (uint32_t creneau = 0; creneau < FCreneauxParJour; ++creneau) {
          FLigneDebuts[creneau / 64] |= (debutsJour[creneau] >> w & 1) << (creneau % 64);
          FLigneFins[creneau / 64] |= (finsJour[creneau] >> w & 1) << (creneau % 64);
        }
        const uint64_t* debuts = FLigneDebuts.data();
        const uint64_t* fins = FLigneFins.data();
        // No course before, or none after: no gap; otherwise a gap longer than the limit.
        for (uint32_t q = 0; q < parJour; ++q) {
          // The lower bound of 1 keeps slot 0 out of the search even when q + d is 0. The result
          // is at least q, and the end found below is at most q, so their difference cannot be
          // negative.
          const int32_t suivant = PremierAuMoins(debuts, FMots, std::max<uint32_t>(q + d, 1));
          const int32_t precedent = q == 0 ? -1 : DernierAuPlus(fins, q);
          // Take 10 places a day, an end at slot 3, the next start at slot 7, d = 2 and a limit of
          // 4. The gap is 4, so starts 3, 4 and 5 are kept. Start 2 has no end before it, and
          // start 6 would need a course from slot 8 on. Were the next start at slot 8, the gap of
          // 5 would refuse them all.
          if (suivant <= 0 || precedent <= 0 || static_cast<uint64_t>(suivant - precedent) > limite)
            FRefusees[q] = FRefusees[q] + TypeDomaine::DepuisValeur(pareilles);
        }
      }
      if (!inactif) {
        // The refusals are already worked out per start, with the course's length counted in, so 0
        // and no mask are passed here, unlike in AppliquerPriorite.
        AValeursPlaces.InterdireSurPlaces(FRefusees, jour * parJour, 0, nullptr, D::DiagRemplacementHorsTrou,
                                          TypeGenreDiagnostic::DiagnoPourRessource);
        continue;
      }
      for (uint32_t q = 0; q < parJour; ++q)
        if (!FRefusees[q].EstVide())
          AValeursPlaces.IncrementerSurPlace(FRefusees[q], jour * parJour + q, 0, nullptr, -1, D::DiagAucun,
                                             TypeGenreDiagnostic::DiagnoPourRessource);
    }
  }
  // Reached even when the work above was skipped, so the inherited end of work runs in every case.
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePrioriteRemplacementProf ----------------------------------------------------------------

TContraintePrioriteRemplacementProf::TContraintePrioriteRemplacementProf(TBaseXiZYV* ABase,
                                                                         const TypeDiagnostics& ADiagnostics,
                                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                                         TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Each active reason makes its own pass from a full set of weeks. With both active, a place
// covered only by a priority 2 row still receives the priority 1 reason.
void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours* contexte = ContexteCours();
  // AppliquerPriorite dereferences the context and the base without testing them, so this check
  // must stay ahead of both calls.
  if (!contexte || !BaseXiZYV() || contexte->RessourceAEvaluer.Genre != G::Professeur) return;
  const TypeDiagnostics& inactifs = contexte->DiagnosticsInactifs();
  if (!inactifs.Contient(D::DiagRemplacementHorsPriorite1))
    AppliquerPriorite(AValeursPlaces, ADomaine, TypeGenreDisponibilite::GD_Priorite1, D::DiagRemplacementHorsPriorite1);
  if (!inactifs.Contient(D::DiagRemplacementHorsPriorite2))
    AppliquerPriorite(AValeursPlaces, ADomaine, TypeGenreDisponibilite::GD_Priorite2, D::DiagRemplacementHorsPriorite2);
}

// Works by subtraction: each place starts with all the weeks evaluated and loses those of each row
// covering it. For weeks 1 to 4 and a row over places 10 to 12 on weeks 1 and 2, those places keep
// weeks 3 and 4 and every other place keeps all four. What remains is forbidden.
void TContraintePrioriteRemplacementProf::AppliquerPriorite(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                            TypeGenreDisponibilite AGenre, TypeDiagnostic ADiagnostic) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  TBaseXiZYV& base = *BaseXiZYV();
  const uint32_t places = contexte.InfoBase.PlacesParSemaine;
  FReste.assign(places, ADomaine);
  ParcoursDisponibilitesDuGenreDeArticle(
      base, TypeGenreArticleDispo::GA_Professeur, contexte.RessourceAEvaluer.Numero, AGenre, ADomaine, false, [&] {
        const auto* ligne = base.FDisponibilite->GetArticle(base.FDisponibilite->NumArticleCourant());
        if (!ligne) return false;
        // PlaceFin belongs to the row, hence the inclusive bound of the loop.
        const TypeDisponibilite& d = ligne->FContenu;
        // A row past the grid covers what lies in it.
        for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
          FReste[p] = FReste[p] - d.DomaineDisponibilite;
        return false;
      });
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  // With a single place, every place its course covers is looked at (not the start alone).
  const bool unique = contexte.OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique);
  const uint64_t premiere = unique ? contexte.CoursAEvaluer.PlaceUnique : 0;
  // A single place 12 with a duration of 3 gives the range 12 to 14; a duration of 0 still looks
  // at one place. On an empty grid the other branch wraps round, but the next test returns before
  // the value is used.
  const uint64_t derniere = unique ? premiere + std::max<uint32_t>(duree, 1) - 1 : uint64_t{places} - 1;
  if (premiere >= places) return;
  const uint64_t fin = std::min<uint64_t>(derniere, places - 1);
  // Entry 0 of the subspan stands for place premiere, so the offset and the first place passed
  // must change together.
  AValeursPlaces.InterdireSurPlaces(std::span<const TypeDomaine>(FReste).subspan(premiere, fin - premiere + 1),
                                    static_cast<uint32_t>(premiere), duree, masque, ADiagnostic,
                                    TypeGenreDiagnostic::DiagnoPourRessource);
}

}  // namespace nv
