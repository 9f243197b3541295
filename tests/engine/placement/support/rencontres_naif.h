// A naive reference of the meeting set (`TJeuDeContraintesRencontresNaif`), for the tests and benchmarks
// that check the meeting rules: the same values written another way, start place by start place over the
// whole day, each minute of the meeting tested against the session's end, the full hours, the session's
// and each person's unavailable minutes, and each cousin tested for overlap, gap and displacement; the
// grouping cost from the free runs around each start, found by walking the day. No rule object, no range
// walk; the forbids and costs go through the values' one-place primitives. The inactive diagnostics are
// not looked at (the references run with none).
//
// Ownership: a meeting set like another (its context owned). Header only. Threads: one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/placement/rencontres_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {

// Recomputes, for each start minute of the day, what the current meeting may do there, as a slow
// answer to hold against the range-based evaluation. The base class prepares the session and
// context, then the meeting's own rules write their forbids, then the teacher and the linked
// responsables are taken one after the other. For each person the forbids come first and the
// grouping cost last, both drawn from one list of placed cousins. Everything lands in the same
// values object, which is validated against the context once all persons are done.
class TJeuDeContraintesRencontresNaif : public TJeuDeContraintesRencontres {
  NV_CLASSE(TJeuDeContraintesRencontresNaif, TJeuDeContraintesRencontres)
 public:
  explicit TJeuDeContraintesRencontresNaif(TBaseXiZYV& ABase)
      : TJeuDeContraintesRencontres(&ABase, new TContexteContraintes(InfoGrilleRencontres())) {}

  void AppliquerContraintesRencontreCourante(TypeModeEvaluationRencontre AModeEvaluation, TDiagnostics* ADiagnostics,
                                             const TypeDiagnostics& ADiagnosticsInactifs,
                                             TValeursPlaces& AValeursPlaces) override {
    using D = TypeDiagnostic;
    using GD = TypeGenreDiagnostic;
    TBaseXiZYV& base = *BaseXiZYV();
    TXiRencontre& rencontres = *base.FRencontre;
    const uint32_t numero = rencontres.NumArticleCourant();
    // Keep this ahead of the calls to ContexteRencontres, Session and NumeroSession below: they
    // take no argument naming the meeting, so they depend on the state of the set.
    const TypeRencontre m = PreparerEvaluation(AModeEvaluation, ADiagnostics, ADiagnosticsInactifs, AValeursPlaces);
    TContexteContraintes& contexte = ContexteRencontres();
    const TypeSessionRencontre& session = Session();
    const int64_t s = session.DebutSession;
    // The end is exclusive and cut at midnight, so a session running past the day is treated as
    // ending with it.
    const int64_t fin = std::min<int64_t>(int64_t{session.DebutSession} + session.Duree, MinutesParJour);
    const int64_t d = std::min<uint32_t>(m.Duree, MinutesParJour);
    const int64_t derniereSurPlage = MinutesParJour - d;  // the last start a range walk reaches
    const bool echec = AModeEvaluation == TypeModeEvaluationRencontre::meEvaluerRencontreSolutionEchec;

    // Null when the element has no record in the session, which touche reads as nothing
    // unavailable.
    auto indisponibilites = [&](TypeGenreRencontre AGenre, uint32_t AElement) -> const TypeDisponibiliteRencontre* {
      const uint32_t n =
          base.FDisponibiliteRencontre->NumeroArticleParSessionEtElement(NumeroSession(), AGenre, AElement);
      return n ? base.FDisponibiliteRencontre->Contenu(n) : nullptr;
    };
    // A minute of the meeting at p unavailable in the session for the record.
    auto touche = [&](const TypeDisponibiliteRencontre* AIndispo, int64_t p) {
      if (!AIndispo || p > derniereSurPlage) return false;
      // A meeting of zero duration still tests its start minute, hence the max with 1. Minutes
      // outside [s, fin) are ignored even if marked. With d = 10 and p = 1130, the minutes 1130 to
      // 1139 are looked at.
      for (int64_t t = p; t < p + std::max<int64_t>(d, 1); ++t)
        if (t >= s && t < fin && MinuteIndisponible(AIndispo->Indisponibilites, static_cast<uint32_t>(t))) return true;
      return false;
    };

    // The meeting itself.
    const TypeDisponibiliteRencontre* indispoSession =
        indisponibilites(TypeGenreRencontre::GR_Session, NumeroSession());
    for (int64_t p = 0; p < MinutesParJour; ++p) {
      const auto place = static_cast<uint32_t>(p);
      // Starts inside the session that would finish after it. With fin = 1260 and d = 10 these are
      // 1251 to 1259; 1250 ends exactly on time. Starts at or after fin are not forbidden by this
      // rule.
      if (d >= 2 && p < fin && p + d > fin)
        AValeursPlaces.InterdirePlace(1, place, D::DiagHorsGrille, GD::DiagnoPourCours, false);
      // A full hour may not fall strictly inside the meeting, so t begins at p + 1 and stops
      // before p + d. For the hour 1080 and d = 10, starts 1071 to 1079 are forbidden, while 1070
      // (ends on the hour) and 1080 (begins on it) pass. An hour at the session's start does not
      // count, one at its end does.
      for (int64_t t = p + 1; t < p + d; ++t)
        if (t % 60 == 0 && t > s && t <= fin)
          AValeursPlaces.InterdirePlace(1, place, D::DiagHorsGrille, GD::DiagnoPourCours, false);
      if (touche(indispoSession, p))
        AValeursPlaces.InterdirePlace(1, place, D::DiagIndisponibiliteCours, GD::DiagnoPourCours, false);
    }

    // Each person: the teacher, then the responsables in the relations' order.
    auto personne = [&](TypeGenreRessource AGenre, uint32_t ANumero, const TCardinalDynArray& ARencontres) {
      // Set before any value of this person is written, since the forbids and costs below say
      // DiagnoPourRessource without giving the person's number.
      contexte.RessourceAEvaluer = {AGenre, ANumero};
      const bool professeur = AGenre == GenreRessourceProfesseurRencontre;
      const TypeDisponibiliteRencontre* indispo = indisponibilites(
          professeur ? TypeGenreRencontre::GR_Professeur : TypeGenreRencontre::GR_Responsable, ANumero);
      std::vector<uint32_t> cousins;
      for (uint32_t n : ARencontres) {
        const TypeRencontre* c = rencontres.Contenu(n);
        // Imposed and placed meetings count; the evaluated meeting itself must be left out or it
        // would block its own place. A cousin may still carry a place outside the day, which is
        // why later loops test Place again.
        if (n != numero && c && (c->Etat == TypeEtatCours::Impose || c->Etat == TypeEtatCours::Pose))
          cousins.push_back(n);
      }
      const int64_t ecart =
          professeur ? session.DureeInterRencontresProfesseurs : session.DureeInterRencontresResponsables;
      // Starts p whose d minutes meet the cousin's. For a cousin at 1080 lasting 10 and d = 5,
      // they run from 1076 to 1089.
      auto chevauche = [&](int64_t p, const TypeRencontre& c) {
        const int64_t finC = std::min<int64_t>(int64_t{c.Place} + c.Duree, MinutesParJour);
        return c.Place < MinutesParJour && p >= int64_t{c.Place} - d + 1 && p < finC;
      };
      for (int64_t p = 0; p < MinutesParJour; ++p) {
        const auto place = static_cast<uint32_t>(p);
        if (touche(indispo, p))
          AValeursPlaces.InterdirePlace(1, place, D::DiagIndisponibiliteDureRessource, GD::DiagnoPourRessource, false);
        for (uint32_t n : cousins) {
          const TypeRencontre& c = *rencontres.Contenu(n);
          if (c.Place >= MinutesParJour) continue;
          const int64_t q = c.Place, e = c.Duree;
          // One meeting at a time.
          if (e != 0 && p <= derniereSurPlage && chevauche(p, c)) {
            const D cause = c.Etat == TypeEtatCours::Impose ? D::DiagOccupeVerrouilleDure : D::DiagOccupe;
            // When looking for a way out of a failure, a cousin that can be moved costs its
            // NonUrgence instead of forbidding the start. In other modes, or if it cannot move,
            // the start is forbidden and the cousin is named as the obstacle.
            if (echec && Deplacable(c, n, m, numero)) {
              AValeursPlaces.IncrementerPlace(1, place, c.NonUrgence, cause, GD::DiagnoPourRessource);
            } else {
              const uint32_t genants[] = {n};
              AValeursPlaces.InterdirePlace(1, place, cause, GD::DiagnoPourRessource, false, genants);
            }
          }
          // The gap before and after the cousin.
          if (ecart != 0) {
            // Starts already overlapping the cousin, kept out of the gap before it so that they
            // are not also reported as a gap fault.
            const bool genant = p >= std::max(s, q - d + 1) && p < std::min<int64_t>(q + e, MinutesParJour);
            bool avant = false;
            // The meeting may not use the ecart minutes before the cousin. With q = 1080, ecart =
            // 5, d = 10 and s = 1020, starts 1066 to 1070 are caught; 1065 ends at 1075 and leaves
            // the full gap.
            if (s < q && !genant && p <= derniereSurPlage)
              for (int64_t t = p; t < p + d; ++t)
                if (t >= std::max(s, q - ecart) && t <= q - 1) avant = true;
            // After the cousin the start alone matters, not the duration: with q + e = 1090 and
            // ecart = 5, starts 1090 to 1094 are forbidden.
            const bool apres = q + e < fin && p >= q + e && p <= std::min(q + e + ecart - 1, fin - 1);
            if (avant || apres)
              AValeursPlaces.InterdirePlace(1, place, D::DiagIndisponibiliteSoupleCours, GD::DiagnoPourRessource,
                                            false);
          }
        }
      }
      Regroupement(AGenre, cousins, s, fin, d, AValeursPlaces);
    };
    if (m.NumeroProfesseur != 0)
      personne(GenreRessourceProfesseurRencontre, m.NumeroProfesseur,
               rencontres.NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(m.NumeroProfesseur, NumeroSession()));
    TXiRelationRencontreResponsable& liens = *base.FRelationRencontreResponsable;
    for (uint32_t lien : liens.NumerosArticlesDeRencontreNumero(numero)) {
      const uint32_t responsable = liens.Contenu(lien)->NumeroResponsable;
      personne(GenreRessourceResponsableRencontre, responsable,
               liens.NumerosRencontresDeResponsableEtSessionRencontre(responsable, NumeroSession()));
    }
    // Comes last, after the values of the meeting and of all its persons have been written.
    AValeursPlaces.ValiderSurContexte();
  }

 private:
  bool Deplacable(const TypeRencontre& C, uint32_t ANumeroC, const TypeRencontre& M, uint32_t ANumeroM) {
    if (C.Etat != TypeEtatCours::Pose) return false;
    // A meeting no more urgent than the cousin may not displace it if it is also shorter. With
    // equal NonUrgence, 5 minutes cannot move 10, but 10 can.
    if (M.NonUrgence >= C.NonUrgence && std::min<uint32_t>(M.Duree, MinutesParJour) < C.Duree) return false;
    if (BaseXiZYV()->FRencontre->Priorite(ANumeroC) < PrioriteEvaluee()) return false;
    // Follows the chain of displacements from the cousin. Reaching 0 means it ends and the move is
    // allowed; meeting the evaluated meeting would close a circle and is refused. The set of
    // numbers seen stops the walk on a loop that does not pass through it.
    std::unordered_set<uint32_t> vues{ANumeroC};
    for (uint32_t x = ANumeroC;;) {
      const uint32_t y = DeposePar().GetValeur(x);
      if (y == 0) return true;
      if (y == ANumeroM || !vues.insert(y).second) return false;
      x = y;
    }
  }

  // The grouping cost: before the first and after the last meeting of the person, and inside by the free
  // run of starts around each start.
  void Regroupement(TypeGenreRessource AGenre, const std::vector<uint32_t>& ACousins, int64_t S, int64_t AFin,
                    int64_t d, TValeursPlaces& AValeursPlaces) {
    TXiRencontre& rencontres = *BaseXiZYV()->FRencontre;
    int64_t debut = MinutesParJour, liberation = 0;
    for (uint32_t n : ACousins) {
      const TypeRencontre& c = *rencontres.Contenu(n);
      if (c.Place >= MinutesParJour) continue;
      debut = std::min<int64_t>(debut, c.Place);
      liberation = std::max<int64_t>(liberation, std::min<int64_t>(int64_t{c.Place} + c.Duree, MinutesParJour));
    }
    // No cousin has a place in the day, so there is nothing to group around and no cost is added.
    if (liberation == 0) return;
    const TParametresCalculateur* parametres = BaseXiZYV()->FParametresCalculateur;
    const TypeRegroupementRencontre regroupement =
        parametres ? parametres->RegroupementRencontres() : TypeRegroupementRencontre();
    const bool professeur = AGenre == GenreRessourceProfesseurRencontre;
    // Both factors are negative, so values fall with distance; asking for grouping makes them fall
    // faster. Without parameters the default set is used.
    const int64_t f = professeur ? (regroupement.Contient(TypeElementRegroupementRencontre::rrProfs) ? -30 : -5)
                                 : (regroupement.Contient(TypeElementRegroupementRencontre::rrResponsables) ? -35 : -5);
    auto occupe = [&](int64_t p) {
      for (uint32_t n : ACousins) {
        const TypeRencontre& c = *rencontres.Contenu(n);
        if (c.Place < MinutesParJour && p >= std::max<int64_t>(0, int64_t{c.Place} - d + 1) &&
            p < std::min<int64_t>(int64_t{c.Place} + c.Duree, MinutesParJour))
          return true;
      }
      return false;
    };
    // Products are computed on 64 bits and clamped before narrowing, so a long distance cannot
    // wrap to the wrong sign.
    auto ajouter = [&](int64_t p, int64_t v) {
      AValeursPlaces.IncrementerPlace(1, static_cast<uint32_t>(p),
                                      static_cast<int32_t>(std::clamp<int64_t>(v, -MaxInt, MaxInt)),
                                      TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourRessource);
    };
    // Outside the person's meetings the value grows with the distance, counted so that both sides
    // match. With f = -30 and d = 10, ending right at debut gives -300, and so does starting right
    // at liberation; ten minutes further away gives -600 on either side.
    for (int64_t p = S; p <= debut - d; ++p) ajouter(p, f * (debut - p));
    for (int64_t p = liberation; p < AFin; ++p) ajouter(p, f * (d + p - liberation));
    for (int64_t p = debut + 1; p <= liberation - 2 && p < MinutesParJour; ++p) {
      if (occupe(p)) continue;
      int64_t bas = p, haut = p;
      while (bas - 1 >= S && !occupe(bas - 1)) --bas;
      while (haut + 1 < AFin && !occupe(haut + 1)) ++haut;
      // Numbers of free starts from p to each end of its run, p included. For d = 10 between
      // meetings 1080-1090 and 1120-1130, the run is 1090 to 1110: p = 1090 gives a = 1, b = 21
      // and -20, the middle 1100 gives 11, 11 and -30. A run of one start costs 0, so filling a
      // hole exactly is best.
      const int64_t a = p - bas + 1, b = haut - p + 1;
      ajouter(p, -(2 * std::min(a, b) + std::max(a, b) - 3));
    }
  }
};

}  // namespace nv::test
