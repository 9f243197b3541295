/*
 * Carries council and meeting sessions, with the unavailabilities counted in council session
 * places, into a destination base whose grid may differ. DeclarerFusionSessions registers one
 * member class per table. AjusterArticle converts a record in place or returns false to leave it
 * out; a council session is then written by EcrirePropre, which reads the flag AjusterArticle left
 * in FChangee. The unavailabilities take figures from the session on both sides, so the
 * destination session must be in its table before they are adjusted. The list of council sessions
 * in the option record is input in a merge and output in a conversion.
 */
#include "exchange/merge/fusion_sessions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/chaine_courte.h"
#include "core/tableau_indices.h"
#include "engine/domain/outil_duree.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/membres_fusion.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

namespace {

using namespace membres_fusion;

const TypeArrondisSelonPasHoraire ArrondiDureeSession{TypeArrondiSelonPasHoraire::asph_Defaut,
                                                      TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire};

bool SessionListee(const TypeTableauIndices& ATableau, uint32_t ANumero) {
  uint32_t position = 0;
  return TrouverIndiceDansTableau(ANumero, ATableau, position);
}

// The label made free in the destination: cut to ACoupure characters and extended by "_n" while taken,
// n from 2 to 99 (the last one kept even when taken).
template <class TChaine, class TEstPris>
TChaine LibelleLibre(TChaine ALibelle, uint16_t ACoupure, TEstPris AEstPris) {
  // The cut leaves room for the longest suffix: 17 plus the three characters of "_99" makes 20,
  // and 22 makes 25. A short label keeps its earlier suffix, "Conseil" giving "Conseil_2" and then
  // "Conseil_2_3"; a 17-character one loses "_2" to the cut before "_3" is added.
  for (uint32_t n = 1; n <= 98 && AEstPris(ALibelle);) {
    if (ALibelle.FLongueur > ACoupure) ALibelle.FLongueur = ACoupure;
    ++n;
    ALibelle = ALibelle.VersChaine() + "_" + std::to_string(n);
  }
  return ALibelle;
}

// The step of one session place: the grid's sequence over its places per sequence.
TypeDuree PasSession(const TParametresGrille& AGrille, uint32_t APlacesParSequence) {
  // 60 minutes over 4 places give 15. The count must not be 0: the callers test it, and
  // PlacesParSequenceSessionConvertie returns at least 1.
  return AGrille.DureeSequence() / static_cast<double>(APlacesParSequence);
}

class TFusionSessionConseil : public TFusionAjustee<TXiSessionConseil> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t ANumeroSrc, TypeSessionConseil& ASession, IPtr<IErreur>&) override {
    TypeParametreZYVFusion* o = Fusion().ParametreZYV();
    // In a merge the option record lists the source sessions chosen, and without a record none
    // come; a conversion leaves no session out here.
    if (Parametres()->Mode() == MF_Fusion && (!o || !SessionListee(o->TableauSessionsConseils, ANumeroSrc)))
      return false;
    const TParametresGrille& s = Fusion().GrilleSrc();
    const TParametresGrille& d = Fusion().GrilleDest();
    const uint32_t ancien = ASession.PlacesParSequence;
    FChangee = false;
    const uint32_t nouveau = PlacesParSequenceSessionConvertie(
        ancien, s.DureeSequence().EnEntier(TypeDuree::UnitesMinutes),
        d.DureeSequence().EnEntier(TypeDuree::UnitesMinutes), d.PlacesParSequence(), FChangee);
    // The length keeps its duration as nearly as the new step allows: 2 places of 15 minutes are
    // 30 minutes, so 3 places of 10. A length of 0 stays 0, and a negative result is raised to 0
    // before the unsigned cast.
    if (ASession.DureeParDefaut != 0 && ancien != 0)
      ASession.DureeParDefaut = static_cast<uint32_t>(
          std::max(0, TOutilDuree::NombrePlacesArrondieSelonPasHoraire(ASession.DureeParDefaut, PasSession(s, ancien),
                                                                       PasSession(d, nouveau), ArrondiDureeSession)));
    ASession.PlacesParSequence = nouveau;
    // The offset counts the grid's places, not the session's: 2 places where a 60-minute sequence
    // has 4 are 30 minutes, so 3 places where it has 6, and 9 when one sequence is added at the
    // start of the day. An offset of 0 is kept without that shift.
    if (ASession.PlaceRelativeAZyV != 0 && s.PlacesParSequence() != 0 && d.PlacesParSequence() != 0) {
      const TypeDuree decalage = s.DureeSequence() * (static_cast<double>(ASession.PlaceRelativeAZyV) /
                                                      static_cast<double>(s.PlacesParSequence()));
      // Signed 64-bit arithmetic allows a negative place: 3 places less one sequence of 6 give -3.
      // That is stored as 0 and marks the session as changed, its time offset being lost.
      const int64_t place = int64_t{TOutilDuree::DureeEnNombrePlaces(decalage, PasSession(d, d.PlacesParSequence()))} +
                            int64_t{d.PlacesParSequence()} * (o ? o->NbSequencesDebut : 0);
      if (place < 0) FChangee = true;
      ASession.PlaceRelativeAZyV = static_cast<uint32_t>(std::max<int64_t>(0, place));
    }
    DatesDansLAnnee(ASession);
    ASession.Libelle = LibelleLibre(ASession.Libelle, 17, [this](const TypeChaineCourte20& ALibelle) {
      return TableDest()->NumeroArticleDeLibelle(ALibelle) != 0;
    });
    return true;
  }

  uint32_t EcrirePropre(uint32_t ANumeroSrc, TypeSessionConseil& ASession, IPtr<IErreur>& AErreur) override {
    uint32_t numero = 0;
    CreerArticleDest(ANumeroSrc, &ASession, numero, AErreur);
    TypeParametreZYVFusion* o = Fusion().ParametreZYV();
    // FChangee still describes this record, adjusted just before. In a merge the same list holds
    // the choice AjusterArticle reads for the sessions to come, so only a conversion adds to it,
    // by source number.
    if (numero != 0 && o && Parametres()->Mode() == MF_Conversion && FChangee)
      AjouterIndiceDansTableau(ANumeroSrc, o->TableauSessionsConseils);
    return numero;
  }

 private:
  // The dates inside the destination's year, on its open days; the days and places counted there.
  void DatesDansLAnnee(TypeSessionConseil& ASession) const {
    const TParametresGrille& d = Fusion().GrilleDest();
    ASession.DateDebut = std::max(ASession.DateDebut, Fusion().AnneeDest().PremiereDate());
    ASession.DateFin = std::min(ASession.DateFin, Fusion().AnneeDest().DerniereDate());
    while (ASession.DateDebut < ASession.DateFin && !d.EstUnJourOuvre(ASession.DateDebut)) ASession.DateDebut += 1;
    while (ASession.DateFin > ASession.DateDebut && !d.EstUnJourOuvre(ASession.DateFin)) ASession.DateFin -= 1;
    // Both walks stop where the dates meet, so crossed dates come from the clamp, for a session
    // wholly outside the year, or were crossed already. The session is still kept, with no days
    // and no places.
    if (ASession.DateDebut > ASession.DateFin) {
      ASession.JoursDansSession = 0;
      ASession.PlacesDansSession = 0;
      return;
    }
    ASession.JoursDansSession =
        static_cast<uint32_t>(std::max(0, d.NombreJoursOuvres(ASession.DateDebut, ASession.DateFin)));
    ASession.PlacesDansSession = ASession.JoursDansSession * ASession.DureeParJour;
  }

  // The session of the record under way changed its step.
  bool FChangee = false;
};

class TFusionSessionRencontre : public TFusionAjustee<TXiSessionRencontre> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t ANumeroSrc, TypeSessionRencontre& ASession, IPtr<IErreur>&) override {
    const TypeParametreZYVFusion* o = Fusion().ParametreZYV();
    if (Parametres()->Mode() == MF_Fusion && (!o || !SessionListee(o->TableauSessionsRencontres, ANumeroSrc)))
      return false;
    ASession.Libelle = LibelleLibre(ASession.Libelle, 22, [this](const TypeChaineCourte25& ALibelle) {
      return TableDest()->NumeroArticleDeLibelle(ALibelle) != 0;
    });
    return true;
  }
};

// A session's start date and places per day and per sequence; zero when it cannot be read.
struct TypeFiguresSession {
  TDateTime DateDebut = 0;
  uint32_t DureeParJour = 0;
  uint32_t PlacesParSequence = 0;
};

TypeFiguresSession FiguresSession(TXiSessionConseil& ATable, uint32_t ASession) {
  const TArticleXi<TypeSessionConseil>* s = ATable.GetArticle(ASession);
  if (!s) return {};
  return {s->FContenu.DateDebut, s->FContenu.DureeParJour, s->FContenu.PlacesParSequence};
}

// A missing council and a missing session both end as zeros, which ConvertirPlage refuses on the
// source side.
TypeFiguresSession FiguresSessionDuConseil(TBaseXiZYV& ABase, uint32_t AConseil) {
  const TArticleXi<TypeConseilDeClasse>* c = ABase.FConseilDeClasse->GetArticle(AConseil);
  return c ? FiguresSession(*ABase.FSessionConseil, c->FContenu.NumeroSession) : TypeFiguresSession{};
}

// The range moved from the source session's places into the destination session's; false when it has
// no correspondent or the source session no start date or no places per day.
bool ConvertirPlage(const TCustomFusionBasesZYV& AFusion, const TypeFiguresSession& ASrc,
                    const TypeFiguresSession& ADest, uint32_t& APlaceDebut, uint32_t& APlaceFin) {
  if (ASrc.DateDebut == 0 || ASrc.DureeParJour == 0) return false;
  return AFusion.PlageCorrespondanteDansSessionConseil(
      TypeSessionConseilConversion{ASrc.DureeParJour, ASrc.PlacesParSequence, ADest.DureeParJour,
                                   ADest.PlacesParSequence},
      ASrc.DateDebut, APlaceDebut, APlaceFin);
}

class TFusionIndisponibiliteConseil : public TFusionAjustee<TXiIndisponibiliteConseil> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t ANumeroSrc, TypeIndisponibiliteConseil& AIndisponibilite, IPtr<IErreur>&) override {
    // The record in hand already names the destination's council, so the source's number is read
    // again from the source table; each number has a meaning only in its own base.
    const TypeFiguresSession src =
        FiguresSessionDuConseil(Fusion().BaseZyvSrc(), TableSrc()->Get(ANumeroSrc).NumeroConseil);
    const TypeFiguresSession dest = FiguresSessionDuConseil(Fusion().BaseZyvDest(), AIndisponibilite.NumeroConseil);
    return ConvertirPlage(Fusion(), src, dest, AIndisponibilite.PlaceDebut, AIndisponibilite.PlaceFin);
  }
};

class TFusionIndisponibiliteParticipantConseil : public TFusionAjustee<TXiIndisponibiliteParticipantConseil> {
 public:
  using TFusionAjustee::TFusionAjustee;

 protected:
  bool AjusterArticle(uint32_t ANumeroSrc, TypeIndisponibiliteParticipantConseil& AIndisponibilite,
                      IPtr<IErreur>&) override {
    const TypeFiguresSession src =
        FiguresSession(*Fusion().BaseZyvSrc().FSessionConseil, TableSrc()->Get(ANumeroSrc).NumeroSession);
    const TypeFiguresSession dest =
        FiguresSession(*Fusion().BaseZyvDest().FSessionConseil, AIndisponibilite.NumeroSession);
    // A destination session that is missing or has no places per day drops the record before its
    // range is converted.
    return dest.DureeParJour != 0 &&
           ConvertirPlage(Fusion(), src, dest, AIndisponibilite.PlaceDebut, AIndisponibilite.PlaceFin);
  }
};

template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> DeclarationPropreSession(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Propre;
  return d;
}

}  // namespace

uint32_t PlacesParSequenceSessionConvertie(uint32_t AP, int32_t AMinutesSrc, int32_t AMinutesDest, uint32_t APlacesDest,
                                           bool& AChangee) {
  AChangee = false;
  // Steps are whole minutes with the remainder dropped: 50 minutes over 4 places count as 12. With
  // AP at 0 the step is 0, and the search ends on the finest division allowed.
  const int32_t pasSrc = AP == 0 ? 0 : AMinutesSrc / static_cast<int32_t>(AP);
  auto refuse = [APlacesDest](uint32_t AV) { return (AV == 4 && APlacesDest == 6) || (AV == 6 && APlacesDest == 4); };
  auto pas = [AMinutesDest](uint32_t AV) { return AMinutesDest / static_cast<int32_t>(AV); };
  // The count is kept only when its step is identical. From 2 places on 60 minutes to a 120-minute
  // sequence on a grid of 4, 2 would make 60-minute places; the search takes 4, again 30 minutes,
  // and AChangee stays false although the count differs.
  if (AP != 0 && AMinutesDest % static_cast<int32_t>(AP) == 0 && pas(AP) == pasSrc && !refuse(AP)) return AP;
  uint32_t choisi = 0;
  for (uint32_t v : {6u, 4u, 2u, 1u}) {
    if (AMinutesDest % static_cast<int32_t>(v) != 0 || refuse(v)) continue;
    // The strict comparison, from 6 down, gives a tie to the greater count: for a 20-minute step
    // on a 60-minute sequence and a grid of 6, 4 is refused, 6 gives 10, 2 gives 30, and 6 stays.
    if (choisi == 0 || std::abs(pasSrc - pas(v)) < std::abs(pasSrc - pas(choisi))) choisi = v;
  }
  if (choisi == 0) choisi = 1;
  AChangee = pas(choisi) != pasSrc;
  return choisi;
}

void DeclarerFusionSessions(TCustomFusionBasesZYV& AFusion) {
  DeclarerMembre<TFusionSessionConseil, TXiSessionConseil>(
      AFusion, DeclarationPropreSession<TXiSessionConseil>(
                   {Ref<&TypeSessionConseil::NumeroPeriodeNotation>(Table<TXiPeriodeNotation>(), GRF::Obligatoire)}));
  DeclarerMembre<TFusionSessionRencontre, TXiSessionRencontre>(
      AFusion, CreerToujours<TXiSessionRencontre>({Ref<&TypeSessionRencontre::NumeroPeriodeCalendrier>(
                   Table<TXiPeriodeCalendrier>(), GRF::Obligatoire)}));
  DeclarerMembre<TFusionIndisponibiliteConseil, TXiIndisponibiliteConseil>(
      AFusion, CreerToujours<TXiIndisponibiliteConseil>(
                   {Ref<&TypeIndisponibiliteConseil::NumeroConseil>(Table<TXiConseilDeClasse>(), GRF::Obligatoire)}));
  {
    using TI = TypeIndisponibiliteParticipantConseil;
    // The table a participant belongs to depends on the record's GenreParticipant, so this
    // reference carries a function that picks it, where Ref names one fixed table.
    auto participant = TypeReferenceFusion<TI>{
        [](const TI& a) { return a.NumeroParticipant; }, [](TI& a, uint32_t n) { a.NumeroParticipant = n; }, nullptr,
        [](const TI& a) { return TBaseXiZYV::ClasseTableDuGenreParticipantConseil(a.GenreParticipant); },
        GRF::Obligatoire};
    DeclarerMembre<TFusionIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil>(
        AFusion, CreerToujours<TXiIndisponibiliteParticipantConseil>(
                     {Ref<&TI::NumeroSession>(Table<TXiSessionConseil>(), GRF::Obligatoire), participant}));
  }
}

}  // namespace nv
