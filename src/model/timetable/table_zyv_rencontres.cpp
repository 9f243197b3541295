// Generated parts and rules of the parents' meeting sessions, meetings and availabilities.
#include "model/timetable/table_zyv_rencontres.h"

#include <cmath>

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"

namespace nv {

// Supplies the defaults of new sessions and meetings, the searches that return article numbers,
// and the rules that judge a meeting by its minutes and by its two wishes. A search fills an
// emptied record with the leading fields of an index and passes how many of them count, so the
// field order of the header's index declarations decides both what can be searched and how results
// are sorted. Conditions that no index prefix can express are tested record by record. The wish
// rules are static functions over a pair of wishes, which VoeuDe and Priorite apply to a stored
// meeting.
NV_TABLE_DEFINITIONS(SessionRencontre)
NV_TABLE_DEFINITIONS(Rencontre)
NV_TABLE_DEFINITIONS(DisponibiliteRencontre)

bool MinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute) {
  // The bound is tested first because it keeps the word index inside the 45 words. Minute 1439 is
  // bit 31 of word 44, and minute 1020 is bit 28 of word 31.
  return AMinute < MinutesParJour && AIndisponibilites[AMinute / 32].Contient(AMinute % 32);
}

void AffecterMinuteIndisponible(TypeIndisponibiliteRencontre& AIndisponibilites, uint32_t AMinute, bool AIndisponible) {
  // PlaceRencontreAucune (1440) is stopped here too; it would otherwise address word 45, one past
  // the end.
  if (AMinute >= MinutesParJour) return;
  if (AIndisponible)
    AIndisponibilites[AMinute / 32].Inclure(AMinute % 32);
  else
    AIndisponibilites[AMinute / 32].Exclure(AMinute % 32);
}

// --- Sessions ---

void TXiSessionRencontre::InitialiserArticle(TypeSessionRencontre& AArticle) {
  ViderArticle(AArticle);
  // Dropping the fraction removes the time of day, so the session's day is a whole date.
  TDateTime jour = std::trunc(Maintenant());
  if (FParametresAnnee) {
    if (jour > FParametresAnnee->DerniereDate()) jour = FParametresAnnee->DerniereDate();
    if (jour < FParametresAnnee->PremiereDate()) jour = FParametresAnnee->PremiereDate();
  }
  AArticle.Jour = jour;
  AArticle.Duree = 120;
  // Minutes from midnight: 1020 / 60 is 17:00, and the 120 minutes above bring the end to 1140,
  // 19:00.
  AArticle.DebutSession = 1020;
  AArticle.DureeRencontreParDefaut = 5;
  AArticle.NumeroPeriodeCalendrier = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
}

// --- Meetings ---

void TXiRencontre::InitialiserArticle(TypeRencontre& AArticle) {
  ViderArticle(AArticle);
  AArticle.Place = PlaceRencontreAucune;
  AArticle.MeilleurePlace = PlaceRencontreAucune;
  AArticle.Etat = TypeEtatCours::APoser;
  AArticle.Duree = 5;
  // These three references are declared NullInterdit, so they take the number of each table's
  // empty article; 0 is used only when the table was not supplied.
  AArticle.NumeroClasse = FTableClasse ? FTableClasse->FNumeroArticleVide : 0;
  AArticle.NumeroProfesseur = FTableProfesseur ? FTableProfesseur->FNumeroArticleVide : 0;
  AArticle.NumeroMatiere = FTableMatiere ? FTableMatiere->FNumeroArticleVide : 0;
  AArticle.EstExtraite = true;
  AArticle.VoeuProfesseur = TypeVoeuRencontre::Souhaite;
  AArticle.VoeuEleve = TypeVoeuRencontre::Souhaite;
  AArticle.EstIndispensable = true;
}

TCardinalDynArray TXiRencontre::NumerosArticlesDeSessionRencontreNumero(uint32_t ANumero) {
  TypeRencontre masque{};
  masque.NumeroSessionRencontre = ANumero;
  // Only the session is compared; the remaining fields of the index do the sorting. It holds the
  // negation of EstExtraite, which puts extracted meetings first.
  return FIndexParUrgence->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRencontre::NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(
    uint32_t ANumeroSession, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur) {
  TypeRencontre masque{};
  masque.NumeroSessionRencontre = ANumeroSession;
  masque.NumeroEleve = ANumeroEleve;
  masque.NumeroProfesseur = ANumeroProfesseur;
  // The count drops to 2 when no teacher is given, since comparing three fields would look for
  // meetings whose teacher number is 0.
  return FIndexParSession->TrouverNumeros(masque, ANumeroProfesseur == 0 ? 2 : 3).ToArray();
}

TCardinalDynArray TXiRencontre::NumerosArticlesDEleveNumeroDeSessionNumero(uint32_t ANumeroEleve,
                                                                           uint32_t ANumeroSession) {
  return NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(ANumeroSession, ANumeroEleve, 0);
}

TCardinalDynArray TXiRencontre::NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(uint32_t ANumeroProfesseur,
                                                                                     uint32_t ANumeroSession) {
  TypeRencontre masque{};
  masque.NumeroProfesseur = ANumeroProfesseur;
  masque.NumeroSessionRencontre = ANumeroSession;
  // This index starts with the teacher, so teacher and session form a prefix; in the Session index
  // the pupil stands between them.
  return FIndexParProfesseur->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiRencontre::NumerosArticlesAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits) {
  TypeRencontre masque{};
  masque.NumeroSessionRencontre = ANumeroSession;
  TCardinalDynArray numeros;
  // The urgency index would not do here: it sorts by urgency instead of pupil, and the two wanted
  // states are not neighbours in its state order. Filtering keeps the order of the Session index.
  for (uint32_t numero : FIndexParSession->TrouverNumeros(masque, 1).ToArray()) {
    const TypeRencontre& rencontre = GetArticle(numero)->FContenu;
    const bool aPlacer = rencontre.Etat == TypeEtatCours::EnEchec || rencontre.Etat == TypeEtatCours::APoser;
    if (aPlacer && (!AUniquementExtraits || rencontre.EstExtraite)) numeros.push_back(numero);
  }
  return numeros;
}

TCardinalDynArray TXiRencontre::NumerosArticlesEnEchecAResoudrePourSession(uint32_t ANumeroSession) {
  TypeRencontre masque{};
  masque.NumeroSessionRencontre = ANumeroSession;
  // Must be set explicitly: the emptied mask holds false, which would select the meetings that are
  // not extracted.
  masque.EstExtraite = true;
  masque.Etat = TypeEtatCours::EnEchec;
  return FIndexParUrgence->TrouverNumeros(masque, 3).ToArray();
}

bool TXiRencontre::RencontreNumeroHorsSession(uint32_t ANumeroRencontre, uint32_t ADebut, uint32_t AFin) {
  TypeRencontre rencontre;
  if (!TryGet(ANumeroRencontre, rencontre)) return false;
  // The state is checked before the minutes because an unplaced meeting carries 1440 as its place
  // and would look as if it lay after the session.
  if (rencontre.Etat != TypeEtatCours::Impose && rencontre.Etat != TypeEtatCours::Pose) return false;
  // In 64 bits: a duration near the top of the range must not wrap back inside the session.
  const uint64_t fin = uint64_t{rencontre.Place} + rencontre.Duree;
  // The end is exclusive, so finishing exactly at AFin is still inside. With a session from 1020
  // to 1140, 5 minutes from 1135 fit, while 5 minutes from 1136 end at 1141 and do not.
  return rencontre.Place < ADebut || fin > AFin;
}

bool TXiRencontre::LaRencontreNumeroEstAChevalSur2HeuresPleines(uint32_t ANumeroRencontre) {
  TypeRencontre rencontre;
  if (!TryGet(ANumeroRencontre, rencontre)) return false;
  if (!FTableSessionRencontre || !FTableSessionRencontre->Existe(rencontre.NumeroSessionRencontre)) return false;
  // A meeting without a place straddles nothing, however long it is.
  if (rencontre.Place >= PlaceRencontreAucune) return false;
  // The next full hour is strictly after the start: 1070 gives 1080, and 1080 itself gives 1140.
  // From 1070, 10 minutes end on the hour and do not straddle it; 11 minutes do.
  const uint64_t heurePleineSuivante = (uint64_t{rencontre.Place} / 60 + 1) * 60;
  return heurePleineSuivante < uint64_t{rencontre.Place} + rencontre.Duree;
}

bool TXiRencontre::EstFacultative(uint32_t ANumeroRencontre) const {
  const TypeRencontre rencontre = Get(ANumeroRencontre);
  // True exactly when VoeuCombine would return PasRencontre or Facultatif, so the two must change
  // together.
  return rencontre.VoeuProfesseur == TypeVoeuRencontre::PasRencontre ||
         rencontre.VoeuEleve == TypeVoeuRencontre::PasRencontre ||
         (rencontre.VoeuProfesseur == TypeVoeuRencontre::Facultatif &&
          rencontre.VoeuEleve == TypeVoeuRencontre::Facultatif);
}

TypeVoeuRencontre TXiRencontre::VoeuCombine(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
  using enum TypeVoeuRencontre;
  // Refusal is tested first so that it wins even over Indispensable on the other side.
  if (AVoeuProfesseur == PasRencontre || AVoeuEleve == PasRencontre) return PasRencontre;
  if (AVoeuProfesseur == Facultatif && AVoeuEleve == Facultatif) return Facultatif;
  if (AVoeuProfesseur == Indispensable || AVoeuEleve == Indispensable) return Indispensable;
  // Also reached by Souhaite with Facultatif: one optional side does not make the meeting
  // optional.
  return Souhaite;
}

TypePrioriteRencontre TXiRencontre::PrioriteDesVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
  using enum TypeVoeuRencontre;
  struct TLigne {
    TypeVoeuRencontre Professeur, Eleve;
    TypePrioriteRencontre Priorite;
  };
  // Pairs are ordered, teacher first: (Indispensable, Souhaite) is PR2, whereas (Souhaite,
  // Indispensable) is PR3.
  static constexpr TLigne Lignes[] = {
      {Indispensable, Indispensable, TypePrioriteRencontre::PR1},
      {Indispensable, Souhaite, TypePrioriteRencontre::PR2},
      {Souhaite, Indispensable, TypePrioriteRencontre::PR3},
      {Indispensable, Facultatif, TypePrioriteRencontre::PR4},
      {Facultatif, Indispensable, TypePrioriteRencontre::PR5},
      {Souhaite, Souhaite, TypePrioriteRencontre::PR6},
      {Souhaite, Facultatif, TypePrioriteRencontre::PR7},
  };
  for (const TLigne& ligne : Lignes)
    if (ligne.Professeur == AVoeuProfesseur && ligne.Eleve == AVoeuEleve) return ligne.Priorite;
  // Left for this are (Facultatif, Souhaite), (Facultatif, Facultatif) and every pair with a
  // PasRencontre, so PR8 alone does not tell a refusal from a weak wish.
  return TypePrioriteRencontre::PR8;
}

TypeVoeuRencontre TXiRencontre::VoeuDe(uint32_t ANumeroRencontre) const {
  const TypeRencontre rencontre = Get(ANumeroRencontre);
  return VoeuCombine(rencontre.VoeuProfesseur, rencontre.VoeuEleve);
}

TypePrioriteRencontre TXiRencontre::Priorite(uint32_t ANumeroRencontre) const {
  const TypeRencontre rencontre = Get(ANumeroRencontre);
  return PrioriteDesVoeux(rencontre.VoeuProfesseur, rencontre.VoeuEleve);
}

uint32_t TXiRencontre::NombreVoulues() {
  // No index contains EstIndispensable, so the count walks the whole table. It reads the stored
  // flag, not the wishes.
  return static_cast<uint32_t>(ArticlesTels(*FIndexCreation, [](const TypeRencontre& ARencontre) {
                                 return ARencontre.EstIndispensable;
                               }).size());
}

// --- Availabilities ---

TCardinalDynArray TXiDisponibiliteRencontre::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero,
                                                                                  TypeGenreRencontre AGenre) {
  TypeDisponibiliteRencontre masque{};
  masque.GenreElement = AGenre;
  masque.NumeroElement = ANumero;
  // Genre and number are the first two fields of the Element index; the third, the session, gives
  // the order.
  return FIndexParElement->TrouverNumeros(masque, 2).ToArray();
}

TCardinalDynArray TXiDisponibiliteRencontre::NumerosArticlesDElementNumero(uint32_t ANumero) {
  // Both declared indexes put the genre before the element number, so a number alone cannot be
  // searched and the table is scanned. Teacher 12 and responsible 12 would both be returned.
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeDisponibiliteRencontre& ADisponibilite) {
    return ADisponibilite.NumeroElement == ANumero;
  });
}

}  // namespace nv
