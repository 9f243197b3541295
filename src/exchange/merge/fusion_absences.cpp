/*
 * Merges absences, availabilities, holidays, absence reasons and publications into the destination
 * base, through one member class per table that DeclarerFusionAbsences registers with the run. An
 * absence takes the longest path: its year places are converted, cut to the merged weeks in a
 * period merge, then checked against the absences the destination resource already has before
 * being written. Availabilities are filtered by calendar and room group and handed to the run.
 * Publications and the regrouping of holidays go through services of the destination base, whose
 * exceptions are swallowed so that the merge goes on.
 */
#include "exchange/merge/fusion_absences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "services/shared/service_table.h"

namespace nv {

// Splits each bound into a day and a place in that day, converts the two parts separately, then
// joins them again. The start can only be pushed forward by closed days and the end only backward,
// so a result exists only if they have not crossed. APlaceDebut may already be overwritten when
// the answer is false: the caller must then drop both values.
bool ConvertirPlacesAnnuelles(const TypeAnneesAbsence& A, uint32_t& APlaceDebut, uint32_t& APlaceFin) {
  // No open weekday: no day of the destination can hold the absence.
  if (std::none_of(A.JoursOuvresDest.begin(), A.JoursOuvresDest.end(), [](bool b) { return b; })) return false;
  // Signed 64-bit values, because day differences and shifted places can go below zero on the way.
  const int64_t pjs = A.PlacesParJourSrc, pjd = A.PlacesParJourDest;
  if (pjs == 0 || pjd == 0) return false;
  const auto ferme = [&](int64_t AJour) {
    // The double modulo keeps the index within 0 to 6 for a day before the first week too: one day
    // before gives -1, then 6.
    const int64_t h = ((AJour - A.PremierJourDest) % 7 + 7) % 7;
    return !A.JoursOuvresDest[static_cast<size_t>(h)] || (A.EstFerie && A.EstFerie(A.ContexteFerie, AJour));
  };
  const auto duree = [&](int64_t n) {
    return static_cast<int64_t>(A.DureeCorrespondante(A.ContexteDuree, static_cast<uint32_t>(n)));
  };
  // With 20 source places per day, place 45 is place 5 of the day two days after the first one.
  int64_t a = A.PremierJourSrc + APlaceDebut / pjs, p = APlaceDebut % pjs;
  int64_t h = A.PremierJourSrc + APlaceFin / pjs;
  const int64_t u = APlaceFin % pjs;
  if (a > A.DerniereDateDest || h < A.PremiereDateDest) return false;
  a = std::max(a, A.PremiereDateDest);
  h = std::min(h, A.DerniereDateDest);
  // A start at the day's first place stays there, without the shift. Otherwise, if 6 source places
  // last as long as 3 destination places and the shift is 2, the start becomes place 5; with a
  // shift of -4 it is held at 0. A place beyond the destination's day moves to the start of the
  // next day.
  if (p != 0) {
    p = std::max<int64_t>(0, duree(p) + A.DecalageDebut);
    if (p >= pjd) {
      p = 0;
      ++a;
    }
  }
  // Past the end day the absence cannot end after its start: the walk stops there.
  while (ferme(a)) {
    if (a > h) return false;
    ++a;
    p = 0;
  }
  APlaceDebut = static_cast<uint32_t>(p + (a - A.PremierJourDest) * pjd);
  // The end place is included in the absence, so the number of places up to it is converted, then
  // reduced by one. An end at place 5 counts 6 places; if they last as long as 3 destination
  // places, the end is place 2 before the shift.
  int64_t e = u + 1 == pjs ? pjd - 1 : duree(u + 1) + A.DecalageDebut - 1;
  // A negative shift can put the end before the day begins; the absence then finishes with the
  // previous day.
  if (e < 0) {
    --h;
    e = pjd - 1;
    if (h < A.PremiereDateDest) return false;
  }
  e = std::min(e, pjd - 1);
  while (ferme(h)) {
    --h;
    e = pjd - 1;
    if (h < A.PremiereDateDest) return false;
  }
  // An absence lying wholly on closed days ends here or in one of the walks: its start has moved
  // past its end.
  if (h < a) return false;
  APlaceFin = static_cast<uint32_t>(e + (h - A.PremierJourDest) * pjd);
  // On a single day, the shift or the change of grid can still leave the end before the start.
  return APlaceFin >= APlaceDebut;
}

namespace {

using namespace membres_fusion;

// Day number of a date without its time; floor also rounds a negative value down, where the cast
// alone would round towards zero.
int64_t JourEntier(TDateTime ADate) { return static_cast<int64_t>(std::floor(ADate)); }

// Declaration of a member that does its own writing, with the references given. The holidays do
// not use it: they are declared through TrouverOuCreer.
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> EcritureDuMembre(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences = {}) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

class TFusionAbsenceRessource : public TFusionAjustee<TXiAbsenceRessource> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeAbsenceRessource&, IPtr<IErreur>&) override {
    return Fusion().ParametreZYV()->AvecAbsences;
  }
  // Answers 0 because one source absence can give no record, one or many, so there is no single
  // destination number to return.
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeAbsenceRessource& AArticle, IPtr<IErreur>&) override {
    FusionnerAbsence(AArticle, ANumeroSrc);
    return 0;
  }

 private:
  // Gathers the figures of both bases for ConvertirPlacesAnnuelles. The two callbacks are plain
  // function pointers and capture nothing, so the destination base and the merge travel as
  // contexts and must outlive the returned structure.
  TypeAnneesAbsence Annees() const {
    TCustomFusionBasesZYV& f = Fusion();
    TypeAnneesAbsence a;
    a.PlacesParJourSrc = f.GrilleSrc().PlacesParJour();
    a.PlacesParJourDest = f.GrilleDest().PlacesParJour();
    a.PremierJourSrc = JourEntier(f.AnneeSrc().DateDebutPremiereSemaine());
    a.PremierJourDest = JourEntier(f.AnneeDest().DateDebutPremiereSemaine());
    a.PremiereDateDest = JourEntier(f.AnneeDest().PremiereDate());
    a.DerniereDateDest = JourEntier(f.AnneeDest().DerniereDate());
    // With 4 places per sequence and 2 sequences moved, the shift is 8 places.
    a.DecalageDebut = static_cast<int32_t>(f.GrilleDest().PlacesParSequence()) * f.ParametreZYV()->NbSequencesDebut;
    const TypeJoursOuvres& jours = f.GrilleDest().JoursOuvres();
    std::copy(jours.begin(), jours.end(), a.JoursOuvresDest.begin());
    a.EstFerie = [](const void* AContexte, int64_t AJour) {
      TXiJourFerie* feries = static_cast<const TBaseXiZYV*>(AContexte)->FJourFerie;
      // A base without a holiday table has no holidays, and only the weekdays then close a day.
      return feries && feries->CEstUnFerie(static_cast<TDateTime>(AJour));
    };
    a.ContexteFerie = &f.BaseZyvDest();
    a.DureeCorrespondante = [](const void* AContexte, uint32_t ADuree) {
      return static_cast<const TCustomFusionBasesZYV*>(AContexte)->DureeCorrespondante(ADuree);
    };
    a.ContexteDuree = &f;
    return a;
  }

  // Converts the absence first, because the week cutting below works in the destination's places
  // and weeks.
  void FusionnerAbsence(TypeAbsenceRessource& AAbsence, uint32_t ANumeroSrc) {
    if (!ConvertirPlacesAnnuelles(Annees(), AAbsence.PlaceDebut, AAbsence.PlaceFin)) return;
    const TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    if (!options.ContextesFusion.Contient(cfDansPeriode)) {
      InsererAbsence(AAbsence, ANumeroSrc);
      return;
    }
    const uint32_t pj = Fusion().GrilleDest().PlacesParJour();
    const TDateTime premiere = Fusion().AnneeDest().DateDebutPremiereSemaine();
    // Dividing a year place by the places per day gives whole days since the first week began: at
    // 10 places per day, place 95 is day 9, in the second week.
    const TypeDomaine semaines = TMethodesDomaine::CreerDepuisDates(premiere + AAbsence.PlaceDebut / pj,
                                                                    premiere + AAbsence.PlaceFin / pj, premiere);
    const TypeDomaine retenues = semaines * options.DomaineFusion * TypeDomaine::DomainePlein();
    if (retenues.EstVide()) return;
    if (retenues == semaines) {
      InsererAbsence(AAbsence, ANumeroSrc);
      return;
    }
    // The outer weeks keep the absence's own bounds; cuts elsewhere fall on week limits. With 10
    // places per day, an absence over weeks 3 to 6 of which 3, 5 and 6 are merged gives one piece
    // from its start to place 209 and another from place 280 to its end.
    const int premiereSemaine = semaines.PremiereSemaine(), derniereSemaine = semaines.DerniereSemaine();
    for (int a = 1; a <= TypeDomaine::SemaineMax; ++a) {
      if (!retenues.Contient(a)) continue;
      int b = a;
      while (b < TypeDomaine::SemaineMax && retenues.Contient(b + 1)) ++b;
      TypeAbsenceRessource morceau = AAbsence;
      if (a != premiereSemaine) morceau.PlaceDebut = static_cast<uint32_t>(a - 1) * 7 * pj;
      if (b != derniereSemaine) morceau.PlaceFin = static_cast<uint32_t>(b) * 7 * pj - 1;
      InsererAbsence(morceau, ANumeroSrc);
      // Resumes after the run just written, otherwise its remaining weeks would be inserted again
      // as shorter pieces.
      a = b;
    }
  }

  // The places of the absence that no destination absence of the resource covers; ALibres[i] for the
  // place APlaceDebut + i.
  bool RetirerPlacesDejaAbsentes(const TypeAbsenceRessource& AAbsence, std::vector<bool>& ALibres) {
    // Becomes true only when a place still free is taken, which tells the caller that the absence
    // cannot be written in one piece.
    bool retire = false;
    for (uint32_t n :
         TableDest()->NumerosArticlesDeRessourceNumeroEtGenre(AAbsence.NumeroRessource, AAbsence.GenreRessource)) {
      const TypeAbsenceRessource& autre = TableDest()->Get(n);
      // Bounds of the overlap: for an absence on 100 to 109 and another on 105 to 120, entries 5
      // to 9 are cleared. Without overlap the start exceeds the end and the loop does not run.
      const uint32_t debut = std::max(autre.PlaceDebut, AAbsence.PlaceDebut);
      const uint32_t fin = std::min(autre.PlaceFin, AAbsence.PlaceFin);
      for (uint32_t place = debut; place <= fin && fin >= debut; ++place) {
        retire = retire || ALibres[place - AAbsence.PlaceDebut];
        ALibres[place - AAbsence.PlaceDebut] = false;
      }
    }
    return retire;
  }

  // Expects the destination's resource number, since the search for existing absences uses it, and
  // an end not before the start, since the array size below is unsigned.
  void InsererAbsence(TypeAbsenceRessource& AAbsence, uint32_t ANumeroSrc) {
    std::vector<bool> libres(AAbsence.PlaceFin - AAbsence.PlaceDebut + 1, true);
    IPtr<IErreur> ignoree;
    if (!RetirerPlacesDejaAbsentes(AAbsence, libres)) {
      uint32_t numero = 0;
      CreerArticleDest(ANumeroSrc, &AAbsence, numero, ignoree);
      return;
    }
    const uint32_t debut = AAbsence.PlaceDebut;
    // With 105 to 109 already taken out of 100 to 109, five records of one place each are created,
    // 100 to 104. When no place is free, nothing is written.
    for (uint32_t i = 0; i < libres.size(); ++i) {
      if (!libres[i]) continue;
      TypeAbsenceRessource place = AAbsence;
      place.PlaceDebut = place.PlaceFin = debut + i;
      CreerNetArticle(&place);
    }
  }
};

// Overrides the merge of a whole record, because a pattern may be left out or written as several
// ranges. Patterns left out by the tests return with no error set.
class TFusionDisponibilite : public TFusionAjustee<TXiDisponibilite> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  void FusionnerArticleT(uint32_t, TypeDisponibilite AArticle, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    const TypeParametreZYVFusion& options = *Fusion().ParametreZYV();
    TBaseXiZYV& dest = Fusion().BaseZyvDest();
    const bool classe = AArticle.GenreArticle == TypeGenreArticleDispo::GA_Classe;
    // Must come before the translation below: this test expects the source's class number.
    if (classe && CalendrierClasseIncompatible(AArticle.NumeroArticle)) return;
    const TClasse* cible = TBaseXiZYV::ClasseTableArticleDispoDuGenre(AArticle.GenreArticle);
    uint32_t numero = AArticle.NumeroArticle;
    // A genre without a table, or a resource with no translation, leaves the pattern out. On
    // success numero holds the destination's number, which the following tests rely on.
    if (!cible || !Fusion().TranslaterCle(*cible, numero, true)) return;
    if (classe && options.ContextesFusion.Contient(cfDansPeriode) &&
        dest.FClasse->Get(numero).NumeroCalendrier != options.NumeroCalendrierFusion)
      return;
    if (AArticle.GenreArticle == TypeGenreArticleDispo::GA_Salle && dest.FRelationSalles &&
        dest.FRelationSalles->GenresSalle(numero).Contient(TypeGenreSalle::GS_EstDansUnGroupe))
      return;
    // The pattern itself still carries the source's resource number; the destination's is passed
    // beside it.
    Fusion().TtFusionDisponibilite(numero, AArticle.GenreArticle, AArticle);
  }

 private:
  // In a merge of bases of several destination calendars, the class's translated calendar is not that
  // of its destination class; false when either does not translate.
  bool CalendrierClasseIncompatible(uint32_t AClasseSrc) const {
    TCustomFusionBasesZYV& f = Fusion();
    // The test applies to a normal merge only, and a destination with at most one calendar has
    // nothing to tell apart.
    if (Parametres()->Mode() != MF_Fusion || !f.ParametreZYV()->ContextesFusion.Contient(cfNormal)) return false;
    TBaseXiZYV& dest = f.BaseZyvDest();
    if (!dest.FCalendrier || dest.FCalendrier->NombreArticles() <= 1 || !f.BaseZyvSrc().FRequetesRessource)
      return false;
    uint32_t calendrier = f.BaseZyvSrc().FRequetesRessource->NumeroCalendrier(TypeGenreRessource::Classe, AClasseSrc);
    uint32_t classe = AClasseSrc;
    // Both numbers are translated in place, so the comparison below is between two destination
    // numbers.
    if (!f.TranslaterCle(TXiCalendrier::ClasseStatique(), calendrier, true) ||
        !f.TranslaterCle(TXiClasse::ClasseStatique(), classe, true))
      return false;
    return dest.FClasse->Get(classe).NumeroCalendrier != calendrier;
  }
};

// Holidays come with a conversion only, regrouped at the end by the destination's service.
class TFusionJourFerie : public TFusionAjustee<TXiJourFerie> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t, TypeJourFerie&, IPtr<IErreur>&) override {
    return Parametres()->ModeEnCours() != MF_Fusion;
  }
  void FaireApresFusionTable(IPtr<IErreur>& AErreur) override {
    TFusionAjustee::FaireApresFusionTable(AErreur);
    // Regrouping waits until the table is finished and is skipped after an error. If the service
    // throws, the holidays stay as they were written.
    if (Parametres()->Erreur() || Parametres()->ModeEnCours() == MF_Fusion) return;
    try {
      uint32_t premier = 0;
      IPtr<IServiceJourFerie> service = ServiceDeListe<IServiceJourFerie>(Fusion().BaseZyvDest().ListeProxies());
      if (service) service->RegrouperLesJoursFeries(premier);
    } catch (const std::exception&) {
    }
  }
};

// Found by label; found in a conversion, the destination's takes the source's status.
class TFusionMotifAbsenceRessource : public TFusionAjustee<TXiMotifAbsenceRessource> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeMotifAbsenceRessource& AArticle, IPtr<IErreur>& AErreur) override {
    TypeMotifAbsenceRessource trouve{};
    uint32_t numero = TrouverArticleDest(TableDest()->FIndexParLibelle, ANumeroSrc, &AArticle, &trouve);
    if (numero == 0) {
      CreerArticleDest(ANumeroSrc, &AArticle, numero, AErreur);
      return numero;
    }
    // Only the status is copied into the record read from the destination, so its other fields
    // keep their values. In other modes the reason found is left untouched.
    if (Parametres()->Mode() == MF_Conversion) {
      trouve.StatutDEP = AArticle.StatutDEP;
      ModifierArticleDest(numero, &trouve, AErreur);
    }
    return numero;
  }
};

// Writes through the publication service instead of creating records directly; without that
// service nothing is created or re-dated.
class TFusionPublication : public TFusionAjustee<TXiPublication> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypePublication& AArticle, IPtr<IErreur>&) override {
    TypePublication trouvee{};
    const uint32_t numero = TrouverArticleDest(TableDest()->FIndexParGenrePublicationRessourceEtCalendrier, ANumeroSrc,
                                               &AArticle, &trouvee);
    try {
      IPtr<IServicePublication> service = ServiceDeListe<IServicePublication>(Fusion().BaseZyvDest().ListeProxies());
      if (!service) return numero;
      if (numero != 0) {
        // Works from the record found in the destination, not from the source's, so the source's
        // dates are not carried over.
        PublierRessourcePourGenres(*service, trouvee);
        return numero;
      }
      uint32_t cree = 0;
      service->CreerSurModele(AArticle, cree);
      // The service is not given the source number, so the link between the two records has to be
      // recorded here.
      if (cree != 0) CreerTranslationIdent(ANumeroSrc, cree);
      return cree;
    } catch (const std::exception&) {
      // Still answers the number of a publication found before the exception, or 0 if there was
      // none.
      return numero;
    }
  }

 private:
  // The three genres of the publication's resource and calendar published over the whole year: the
  // missing ones created, the others re-dated together.
  void PublierRessourcePourGenres(IServicePublication& AService, const TypePublication& APublication) {
    const TypeDomaineHebdomadaire annee = TypeDomaine::DomainePlein().EnDomaineHebdomadaire();
    TCardinalDynArray trouvees;
    for (TypeGenrePublication genre : {TypeGenrePublication::gpEdtImpression, TypeGenrePublication::gpEdtHTML,
                                       TypeGenrePublication::gpEdtActualiseHTML}) {
      // Same resource and calendar with another genre. If only gpEdtHTML exists, the two other
      // genres are created and that one is re-dated after the loop.
      TypePublication cle = APublication;
      cle.GenrePublication = genre;
      const uint32_t n = TableDest()->FIndexParGenrePublicationRessourceEtCalendrier->TrouverNumero_(&cle, 0);
      if (n != 0) {
        trouvees.push_back(n);
        continue;
      }
      uint32_t cree = 0;
      AService.Creer(APublication.GenreRessource, APublication.NumeroRessource, genre, 0, annee,
                     APublication.NumeroCalendrier, cree);
    }
    if (!trouvees.empty())
      AService.ModifierDatesTableau(trouvees, 0, annee, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  }
};

}  // namespace

// Registers the five members with the run, each with the references to translate and its way of
// writing.
void DeclarerFusionAbsences(TCustomFusionBasesZYV& F) {
  using TA = TypeAbsenceRessource;
  // The resource number has no fixed table: the record's genre chooses it, hence a function in
  // place of a table.
  DeclarerMembre<TFusionAbsenceRessource, TXiAbsenceRessource>(
      F, EcritureDuMembre<TXiAbsenceRessource>(
             {Ref<&TA::NumeroMotif>(Table<TXiMotifAbsenceRessource>(), GRF::Obligatoire),
              TypeReferenceFusion<TA>{
                  [](const TA& a) { return a.NumeroRessource; }, [](TA& a, uint32_t n) { a.NumeroRessource = n; },
                  nullptr, [](const TA& a) { return TBaseXiZYV::ClasseTableDuGenreRessource(a.GenreRessource); },
                  GRF::Obligatoire}}));
  // Declared without references, because FusionnerArticleT translates the resource number itself.
  DeclarerMembre<TFusionDisponibilite, TXiDisponibilite>(F, EcritureDuMembre<TXiDisponibilite>());
  DeclarerMembre<TFusionJourFerie, TXiJourFerie>(F,
                                                 TrouverOuCreer<TXiJourFerie>(NV_INDEX_FUSION(JourFerie, DateDebut)));
  DeclarerMembre<TFusionMotifAbsenceRessource, TXiMotifAbsenceRessource>(F,
                                                                         EcritureDuMembre<TXiMotifAbsenceRessource>());
  using TP = TypePublication;
  DeclarerMembre<TFusionPublication, TXiPublication>(
      F, EcritureDuMembre<TXiPublication>(
             {TypeReferenceFusion<TP>{
                  [](const TP& a) { return a.NumeroRessource; }, [](TP& a, uint32_t n) { a.NumeroRessource = n; },
                  nullptr, [](const TP& a) { return TBaseXiZYV::ClasseTableDuGenreRessourceEx(a.GenreRessource); },
                  GRF::Obligatoire},
              Ref<&TP::NumeroCalendrier>(Table<TXiCalendrier>(), GRF::Optionnelle)}));
}

}  // namespace nv
