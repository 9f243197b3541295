/*
 * Holds the choices of a timetable grid in one model, keeps them consistent with each other, and
 * creates a blank base from the resulting record. The duration drives the rest: a change to it
 * recomputes the largest count of sequences and may reset the count, the step and, in a
 * conversion, the sequences added or removed. A form and a "key=value" text both act through the
 * model's methods, so they meet the same refusals. MettreAjourParametres folds the choices back
 * into the record, and CreerBaseABlanc works from such a record alone, without the model.
 */
#include "exchange/gep/modele_parametres_grille.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/conversion_dynamique.h"
#include "core/date_heure.h"
#include "core/duree.h"
#include "core/erreur.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "engine/domain/outil_duree.h"
#include "engine/domain/parametrage_creation_base.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

namespace fs = std::filesystem;

std::string Texte(const char* ACle, const char* ADefaut) { return TexteTraduitOuDefaut(ACle, ADefaut); }

}  // namespace

// The record is copied, then repaired where its values fall outside what the model handles. The
// unit starts at minutes, so the duration is read in minutes. Value, count and step must be set
// before DureeChangee, which checks the last two against the first. FNbSequencesSauve keeps the
// count as received, the fixed base of the conversion sums.
TModeleParametresGrille::TModeleParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres,
                                                 bool AEnConversion)
    : FParametres(AParametres), FEnConversion(AEnConversion), FNbSequencesSauve(AParametres.SequencesParJour) {
  if (FParametres.PremierJourSemaine < 1 || FParametres.PremierJourSemaine > 7) FParametres.PremierJourSemaine = Lundi;
  FValeur = std::max(1, FParametres.DureeSequence.EnEntier(TypeDuree::UnitesMinutes));
  FSequences = FParametres.SequencesParJour;
  const uint32_t p = FParametres.PlacesParSequence;
  // Any count other than 1, 2 or 4 becomes 6, so 0 or 3 does too. DureeChangee then falls back to
  // 1 if the minutes are not a multiple of 6.
  FPlaces = p == 1 ? 1 : p == 2 ? 2 : p == 4 ? 4 : 6;
  DureeChangee();
}

// --- first day ---

std::vector<uint32_t> TModeleParametresGrille::JoursDeLaListe() const {
  std::vector<uint32_t> jours;
  // The -1 and +1 shift days 1..7 to 0..6 and back around the modulo: a first day of 2 gives 2, 3,
  // 4, 5, 6, 7, 1.
  for (uint32_t k = 0; k < NombreJoursHebdo; ++k) jours.push_back((FParametres.PremierJourSemaine - 1 + k) % 7 + 1);
  return jours;
}

std::vector<std::string> TModeleParametresGrille::LibellesJours() const {
  std::vector<std::string> libelles;
  for (uint32_t jour : JoursDeLaListe()) libelles.emplace_back(NomsJoursLongs[jour - 1]);
  return libelles;
}

// The working-day flags are not moved with the first day: a cell keeps its flag but stands for
// another weekday afterwards. An item past the end of the list changes nothing.
void TModeleParametresGrille::ChoisirPremierJour(uint32_t AItem) {
  if (AItem >= NombreJoursHebdo) return;
  uint32_t jour = FParametres.PremierJourSemaine + AItem;
  if (jour > 7) jour -= 7;
  FParametres.PremierJourSemaine = jour;
}

// --- working days ---

bool TModeleParametresGrille::JourOuvre(uint32_t ACellule) const {
  return ACellule < NombreJoursHebdo && FParametres.JoursOuvres[ACellule];
}

void TModeleParametresGrille::BasculerJourOuvre(uint32_t ACellule) {
  if (ACellule < NombreJoursHebdo) FParametres.JoursOuvres[ACellule] = !FParametres.JoursOuvres[ACellule];
}

std::string TModeleParametresGrille::LibelleCellule(uint32_t ACellule) const {
  if (ACellule >= NombreJoursHebdo) return {};
  return NomsJoursCourts[(FParametres.PremierJourSemaine - 1 + ACellule) % 7];
}

// --- duration ---

int32_t TModeleParametresGrille::UnitesParJour() const {
  return FUnite == TypeUniteDureeGrille::Heures ? TypeDuree::UnitesHeures : TypeDuree::UnitesMinutes;
}

uint32_t TModeleParametresGrille::DureeEnMinutes() const {
  return static_cast<uint32_t>(FUnite == TypeUniteDureeGrille::Heures ? FValeur * 60 : FValeur);
}

// Goes through minutes, rounding down to whole hours: 90 minutes become 1 hour, and switching back
// then gives 60. The minutes must be read before FUnite changes, because DureeEnMinutes interprets
// FValeur in the current unit.
void TModeleParametresGrille::ChoisirUnite(TypeUniteDureeGrille AUnite) {
  if (AUnite == FUnite) return;
  const int32_t minutes = static_cast<int32_t>(DureeEnMinutes());
  FUnite = AUnite;
  FValeur = AUnite == TypeUniteDureeGrille::Minutes ? std::max(30, minutes) : std::max(1, minutes / 60);
  DureeChangee();
}

int32_t TModeleParametresGrille::DureeMin() const { return FUnite == TypeUniteDureeGrille::Minutes ? 30 : 1; }

int32_t TModeleParametresGrille::DureeMax() const {
  // Half a day at most when creating, so that the least count offered, two sequences, still fits.
  if (!FEnConversion) return FUnite == TypeUniteDureeGrille::Minutes ? 720 : 12;
  // In a conversion the count of sequences is imposed, so the day is shared between them, rounded
  // down: 10 sequences allow 144 minutes or 2 hours. The floor of 1 avoids a division by zero when
  // removals leave nothing.
  const uint32_t sequences = std::max<uint32_t>(1, SequencesNouvelleGrille());
  return UnitesParJour() / static_cast<int32_t>(sequences);
}

bool TModeleParametresGrille::SaisirDuree(int32_t AValeur, TypeMessageGrille& AMessage) {
  const int32_t min = DureeMin(), max = DureeMax();
  if (AValeur < min || AValeur > max) {
    AMessage.Texte = FormaterMessage(Texte(CleGrilleMinMax, "La valeur doit être comprise entre %s et %s"),
                                     {std::to_string(min), std::to_string(max)});
    AMessage.Titre.clear();
    return false;
  }
  FValeur = AValeur;
  DureeChangee();
  return true;
}

// Must run after each change of FValeur or FUnite, since the largest count, the chosen count and
// the step all depend on the minutes. The largest count comes first because the checks after it
// read it: 90 minutes give 1440 / 90 = 16, while 30 minutes give 48, capped at 24.
void TModeleParametresGrille::DureeChangee() {
  FNbSequenceMax =
      std::min<int32_t>(static_cast<int32_t>(NbMaxSequencesParJour),
                        TypeDuree::UnitesMinutes / static_cast<int32_t>(std::max<uint32_t>(1, DureeEnMinutes())));
  // A count out of range goes to the largest one, not to the nearest: going from 60 to 120 minutes
  // turns 24 into 12, but a count of 1 also becomes 12. A duration over half a day leaves a
  // maximum below 2, which is then taken as it is.
  if (FSequences < 2 || FSequences > static_cast<uint32_t>(std::max(FNbSequenceMax, 0)))
    FSequences = static_cast<uint32_t>(std::max(FNbSequenceMax, 0));
  // Falls back to 1 because that step suits any duration; 6 survives 90 minutes but not 100.
  if (!PasDisponible(FPlaces)) FPlaces = 1;
  if (FEnConversion) RecalerNombres();
}

// --- count of sequences ---

std::vector<uint32_t> TModeleParametresGrille::SequencesOffertes() const {
  std::vector<uint32_t> offertes;
  // Gives an empty list when fewer than two sequences fit in the day.
  for (int32_t n = 2; n <= FNbSequenceMax; ++n) offertes.push_back(static_cast<uint32_t>(n));
  return offertes;
}

std::string TModeleParametresGrille::LibelleNombreSequences(uint32_t ANombre) {
  const std::string modele =
      ANombre == 1 ? Texte(CleGrilleSequence, "%s séquence") : Texte(CleGrilleSequences, "%s séquences");
  // The space before a count under 10 gives it as many characters as a two-digit one.
  return FormaterMessage(modele, {(ANombre < 10 ? " " : "") + std::to_string(ANombre)});
}

// Refused in a conversion, where the count follows from the saved one and the changes at both ends
// of the day, not from FSequences.
bool TModeleParametresGrille::ChoisirSequences(uint32_t ANombre) {
  if (FEnConversion || ANombre < 2 || ANombre > static_cast<uint32_t>(std::max(FNbSequenceMax, 0))) return false;
  FSequences = ANombre;
  return true;
}

std::string TModeleParametresGrille::DureeTotale() const {
  return TOutilDuree::DureeEnChaineHeuresEtMinutes(
      TypeDuree::CreerDepuisEntier(int64_t{DureeEnMinutes()} * SequencesNouvelleGrille(), TypeDuree::UnitesMinutes));
}

// --- steps ---

bool TModeleParametresGrille::PasDisponible(uint32_t APlaces) const {
  // A step must last a whole number of minutes: 90 minutes can be cut into 2 (45 each) or 6 (15
  // each), but not 4, as 90 % 4 is 2. Counts outside 1, 2, 4 and 6 are refused even when they
  // divide the duration.
  const uint32_t minutes = DureeEnMinutes();
  switch (APlaces) {
    case 1: return true;
    case 2:
    case 4:
    case 6: return minutes % APlaces == 0;
    default: return false;
  }
}

bool TModeleParametresGrille::ChoisirPlaces(uint32_t APlaces) {
  if (!PasDisponible(APlaces)) return false;
  FPlaces = APlaces;
  return true;
}

// FPlaces is never 0 here: the constructor, ChoisirPlaces and DureeChangee set it to 1, 2, 4 or 6
// only.
std::string TModeleParametresGrille::DureePasHoraire() const {
  return TOutilDuree::DureeEnChaineHeuresEtMinutes(
      TypeDuree::CreerDepuisReel(static_cast<double>(DureeEnMinutes()) / FPlaces, TypeDuree::UnitesMinutes));
}

// --- sequences added or removed ---

int32_t TModeleParametresGrille::Signe(bool ADebut) const {
  // Counts are stored unsigned with a separate add or remove flag, and this joins them: 2 gives +2
  // when adding and -2 when removing. Flipping the flag alone therefore changes the total, which
  // is why ChoisirAjout calls RecalerNombres.
  const int32_t n = static_cast<int32_t>(ADebut ? FNbDebut : FNbFin);
  return (ADebut ? FAjoutDebut : FAjoutFin) ? n : -n;
}

// In a conversion, 8 saved sequences with 2 added at the start and 1 removed at the end give 9.
// The sum is made in signed numbers and floored at 0, so that large removals do not wrap to a huge
// unsigned count.
uint32_t TModeleParametresGrille::SequencesNouvelleGrille() const {
  if (!FEnConversion) return FSequences;
  return static_cast<uint32_t>(std::max(0, static_cast<int32_t>(FNbSequencesSauve) + Signe(true) + Signe(false)));
}

// Brings the total back into 2..FNbSequenceMax by dropping whole counts, the start first and the
// end only if that was not enough. With 8 saved, +2 and +3 under a maximum of 12, the total 13
// clears the start and keeps the end, for 11. If the saved count alone is out of range, both end
// at 0 and the total stays out.
void TModeleParametresGrille::RecalerNombres() {
  const auto horsLimites = [this] {
    const int32_t total = static_cast<int32_t>(FNbSequencesSauve) + Signe(true) + Signe(false);
    return total > FNbSequenceMax || total < 2;
  };
  if (horsLimites()) FNbDebut = 0;
  if (horsLimites()) FNbFin = 0;
}

std::vector<uint32_t> TModeleParametresGrille::NombresOfferts(bool ADebut) const {
  std::vector<uint32_t> offerts;
  // The other end's change is held fixed while this end varies. With 8 saved, +2 at the other end
  // and a maximum of 12, the base is 10: adding offers 0 to 2 and removing offers 0 to 8. A base
  // already out of range offers nothing, not even 0.
  const int32_t base = static_cast<int32_t>(FNbSequencesSauve) + Signe(!ADebut);
  const bool ajout = ADebut ? FAjoutDebut : FAjoutFin;
  for (int32_t n = 0;; ++n) {
    const int32_t total = ajout ? base + n : base - n;
    if (total > FNbSequenceMax || total < 2) break;
    offerts.push_back(static_cast<uint32_t>(n));
  }
  return offerts;
}

bool TModeleParametresGrille::ChoisirAjout(bool ADebut, bool AAjouter, TypeMessageGrille& AMessage) {
  bool& ajout = ADebut ? FAjoutDebut : FAjoutFin;
  if (AAjouter) {
    // A count still at 0 is tested as 1, so adding is accepted only if at least one more sequence
    // fits.
    const uint32_t nombre = std::max<uint32_t>(1, ADebut ? FNbDebut : FNbFin);
    const int32_t total = static_cast<int32_t>(FNbSequencesSauve + nombre) + Signe(!ADebut);
    // Not capped at 24, unlike FNbSequenceMax, so that the message can tell the two causes apart:
    // 24 sequences of 30 minutes fail on the count, since 48 would fit, while 10 of 144 minutes
    // fail on the duration.
    const int32_t tiennent = TypeDuree::UnitesMinutes / static_cast<int32_t>(std::max<uint32_t>(1, DureeEnMinutes()));
    if (total > tiennent || total > static_cast<int32_t>(NbMaxSequencesParJour)) {
      AMessage.Texte = total > tiennent
                           ? Texte(CleGrilleDureeTropGrande, "La durée des séquences est trop grande pour en ajouter")
                           : FormaterMessage(Texte(CleGrilleMaximumAtteint, "Une journée compte au plus %s séquences"),
                                             {std::to_string(NbMaxSequencesParJour)});
      AMessage.Titre = FormaterMessage(Texte(CleGrilleAjoutImpossible, "Ajout de %s séquence(s) impossible"),
                                       {std::to_string(nombre)});
      // The count itself is kept but is now subtracted, so the total has to be checked again.
      ajout = false;
      RecalerNombres();
      return false;
    }
  }
  ajout = AAjouter;
  // Turning an addition into a removal can take the total too low: 4 saved with 3 added make 7,
  // but with 3 removed make 1, so the count returns to 0. The other end's count may be the one
  // cleared, as RecalerNombres starts with the start of the day.
  RecalerNombres();
  return true;
}

// The counts offered depend on the direction in force, so ChoisirAjout has to be called before
// this one.
bool TModeleParametresGrille::ChoisirNombre(bool ADebut, uint32_t ANombre) {
  const std::vector<uint32_t> offerts = NombresOfferts(ADebut);
  if (std::find(offerts.begin(), offerts.end(), ANombre) == offerts.end()) return false;
  (ADebut ? FNbDebut : FNbFin) = ANombre;
  return true;
}

// Can be called again after a refusal: the conversion sum starts from FNbSequencesSauve, not from
// the record updated here, so changes are not added twice. When refused, AParametres is left
// untouched although the model's own record has already changed.
bool TModeleParametresGrille::MettreAjourParametres(TypeParametresGrilleNouvelleBase& AParametres,
                                                    TypeMessageGrille& AAlerte) {
  FParametres.PlacesParSequence = FPlaces;
  FParametres.SequencesParJour = SequencesNouvelleGrille();
  FParametres.DureeSequence = TypeDuree::CreerDepuisEntier(DureeEnMinutes(), TypeDuree::UnitesMinutes);
  if (std::none_of(FParametres.JoursOuvres.begin(), FParametres.JoursOuvres.end(), [](bool j) { return j; })) {
    AAlerte.Texte = Texte(CleGrilleAuMoinsJourOuvre, "Il faut au moins un jour ouvré");
    AAlerte.Titre.clear();
    return false;
  }
  AParametres = FParametres;
  return true;
}

// --- the base's grid, the grid as text ---

TypeParametresGrilleNouvelleBase ParametresGrilleDeBase(TNetBase* ABase) {
  TypeParametresGrilleNouvelleBase parametres;
  // varies: the base of a rank is of any product's kind; only a timetable base has a grid.
  TBaseXiZYV* base = ABase ? ConversionDynamique<TBaseXiZYV>(ABase->BaseXi()) : nullptr;
  // A base of another kind, or a timetable base without a grid, gets the defaults just as a null
  // ABase does.
  if (!base || !base->FParametresGrille) {
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(parametres);
    return parametres;
  }
  const TParametresGrille& grille = *base->FParametresGrille;
  parametres.PremierJourSemaine = grille.PremierJourSemaine();
  parametres.JoursOuvres = grille.JoursOuvres();
  parametres.PlacesParSequence = grille.PlacesParSequence();
  parametres.SequencesParJour = grille.SequencesParJour();
  parametres.DureeSequence = grille.DureeSequence();
  return parametres;
}

namespace {

// A whole number, with an optional sign; false for anything else.
bool LireEntier(const std::string& ATexte, int32_t& AValeur) {
  // Six characters at most, sign included, keep the value within 999999, so std::stoi cannot
  // overflow. The checks after it refuse a lone sign, on which std::stoi would throw.
  if (ATexte.empty() || ATexte.size() > 6) return false;
  size_t i = ATexte[0] == '+' || ATexte[0] == '-' ? 1 : 0;
  if (i == ATexte.size()) return false;
  for (size_t j = i; j < ATexte.size(); ++j)
    if (!std::isdigit(static_cast<unsigned char>(ATexte[j]))) return false;
  AValeur = std::stoi(ATexte);
  return true;
}

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

}  // namespace

// Works in two stages. The whole text is first split and its keys checked, so a malformed pair,
// unknown key or duplicate leaves the model as it was. The values are then applied one key at a
// time, and a refusal at that stage leaves the earlier keys applied.
bool AppliquerGrilleTexte(TModeleParametresGrille& AModele, const std::string& AGrille, std::string& ARaison) {
  const auto refus = [&ARaison](const std::string& ARaisonRefus) {
    ARaison = ARaisonRefus;
    return false;
  };
  // The pairs, applied in the form's order whatever their order in the text.
  static constexpr const char* Cles[] = {"jour1", "jours", "duree", "sequences", "pas", "debut", "fin"};
  std::string valeurs[std::size(Cles)];
  bool donnee[std::size(Cles)] = {};
  size_t debut = 0;
  // After the last pair, debut is one past the size, which ends the loop. An empty text makes one
  // pass and sets nothing; empty pairs, as in "pas=2,,", are skipped.
  while (debut <= AGrille.size()) {
    size_t fin = AGrille.find(',', debut);
    if (fin == std::string::npos) fin = AGrille.size();
    const std::string paire = AGrille.substr(debut, fin - debut);
    debut = fin + 1;
    if (paire.empty()) continue;
    const size_t egal = paire.find('=');
    if (egal == std::string::npos) return refus("Grille : « " + paire + " » n'est pas de la forme clé=valeur");
    const std::string cle = Minuscules(paire.substr(0, egal));
    const auto* trouvee = std::find(std::begin(Cles), std::end(Cles), cle);
    if (trouvee == std::end(Cles)) return refus("Grille : clé inconnue « " + cle + " »");
    const size_t k = static_cast<size_t>(trouvee - std::begin(Cles));
    if (donnee[k]) return refus("Grille : la clé « " + cle + " » est donnée deux fois");
    donnee[k] = true;
    valeurs[k] = paire.substr(egal + 1);
  }
  int32_t n = 0;
  TypeMessageGrille message;
  if (donnee[0]) {
    const std::string v = Minuscules(valeurs[0]);
    int32_t jour = 0;
    for (int32_t j = 0; j < 7; ++j)
      if (v == NomsJoursLongs[j]) jour = j + 1;
    if (jour == 0 && (!LireEntier(v, jour) || jour < 1 || jour > 7))
      return refus("Grille : jour1 attend un jour (1 dimanche à 7 samedi, ou son nom) : " + valeurs[0]);
    // The model takes a shift forward, not a day: from day 2 to day 1 the shift is (1 - 2 + 7) % 7
    // = 6.
    AModele.ChoisirPremierJour(
        static_cast<uint32_t>((jour - static_cast<int32_t>(AModele.PremierJourSemaine()) + 7) % 7));
  }
  if (donnee[1]) {
    const std::string& v = valeurs[1];
    if (v.size() != NombreJoursHebdo || v.find_first_not_of("01") != std::string::npos)
      return refus("Grille : jours attend sept 0 ou 1 depuis le premier jour : " + v);
    for (uint32_t c = 0; c < NombreJoursHebdo; ++c)
      if (AModele.JourOuvre(c) != (v[c] == '1')) AModele.BasculerJourOuvre(c);
  }
  // Comes before sequences, pas, debut and fin, whose limits depend on the duration. In a
  // conversion its own maximum uses the counts the model holds before debut and fin are applied.
  if (donnee[2]) {
    std::string v = Minuscules(valeurs[2]);
    const bool heures = !v.empty() && v.back() == 'h';
    if (heures) v.pop_back();
    if (!LireEntier(v, n) || v[0] == '+' || v[0] == '-')
      return refus("Grille : duree attend des minutes ou des heures (90, 2h) : " + valeurs[2]);
    // The unit is set first because SaisirDuree checks the number in the current unit: 90 is valid
    // in minutes but not in hours.
    AModele.ChoisirUnite(heures ? TypeUniteDureeGrille::Heures : TypeUniteDureeGrille::Minutes);
    if (!AModele.SaisirDuree(n, message)) return refus("Grille : duree " + valeurs[2] + " : " + message.Texte);
  }
  if (donnee[3]) {
    if (AModele.EnConversion()) return refus("Grille : une conversion garde ses séquences, changées par debut et fin");
    // Negative numbers are stopped before the cast, which would turn them into huge unsigned
    // counts.
    if (!LireEntier(valeurs[3], n) || n < 0 || !AModele.ChoisirSequences(static_cast<uint32_t>(n)))
      return refus("Grille : sequences " + valeurs[3] + " n'est pas offert (de 2 à " +
                   std::to_string(AModele.NbSequenceMax()) + ")");
  }
  if (donnee[4]) {
    if (!LireEntier(valeurs[4], n) || n < 0 || !AModele.ChoisirPlaces(static_cast<uint32_t>(n)))
      return refus("Grille : pas " + valeurs[4] + " n'est pas possible pour des séquences de " +
                   std::to_string(AModele.DureeEnMinutes()) + " minutes");
  }
  for (size_t k = 5; k < 7; ++k) {
    if (!donnee[k]) continue;
    const bool cote = k == 5;
    if (!AModele.EnConversion()) return refus("Grille : " + std::string(Cles[k]) + " ne vaut qu'en conversion");
    // The sign tells adding from removing, so "+2" and "-1" are taken and a bare "2" is refused; 0
    // needs none.
    if (!LireEntier(valeurs[k], n) || (n != 0 && valeurs[k][0] != '+' && valeurs[k][0] != '-'))
      return refus("Grille : " + std::string(Cles[k]) + " attend +n ou -n : " + valeurs[k]);
    // The direction goes first, since ChoisirNombre accepts only counts offered for it. The start
    // is checked against the end count already in the model, before fin is applied.
    if (!AModele.ChoisirAjout(cote, n >= 0, message)) return refus("Grille : " + message.Titre + " : " + message.Texte);
    if (!AModele.ChoisirNombre(cote, static_cast<uint32_t>(n < 0 ? -n : n)))
      return refus("Grille : " + std::string(Cles[k]) + " " + valeurs[k] + " laisse la journée hors de 2 à " +
                   std::to_string(AModele.NbSequenceMax()) + " séquences");
  }
  return true;
}

// --- the base's creation ---

bool CreerBaseABlanc(const std::string& AFichier, const TypeParametresGrilleNouvelleBase& AGrille,
                     std::string& ARaison) {
  std::error_code code;
  if (fs::exists(AFichier, code)) {
    ARaison = FormaterMessage(MsgGrilleFichierExistant, {AFichier});
    return false;
  }
  // An empty text means the grid is accepted; otherwise it is the reason put in the message.
  const std::string defaut = DefautGrilleNouvelleBase(AGrille);
  if (!defaut.empty()) {
    ARaison = FormaterMessage(MsgGrilleCreationImpossible, {AFichier, defaut});
    return false;
  }
  const fs::path cible(AFichier);
  // Staying in the target's folder lets the final rename work without moving data between file
  // systems. For example, "a.x" is written as ".a.x.creation~".
  const std::string cache = (cible.parent_path() / ("." + cible.filename().string() + ".creation~")).string();
  TListeNetBases* liste = ListeNetBasesGlobale();
  // Ranks are tried from 1 up to NbMaxRangsNetBases - 1, and the first unassigned one is used for
  // the time of the creation.
  uint32_t rang = 1;
  while (rang < NbMaxRangsNetBases && liste->NetBaseAssignee(rang)) ++rang;
  TNetBase* base = rang < NbMaxRangsNetBases ? liste->GetNetBase(rang) : nullptr;
  if (!base) {
    ARaison = FormaterMessage(MsgGrilleCreationImpossible, {AFichier, "aucun rang de base libre"});
    return false;
  }
  IPtr<IErreur> erreur;
  try {
    // Clears what an interrupted creation may have left under the hidden name; its absence is not
    // an error.
    fs::remove(cache, code);
    TParametrageCreationBaseZYV parametrage(false);
    parametrage.SetParametresGrilleNouvelleBase(AGrille);
    base->SetNomBase(cache);
    base->CreerBaseAvecFichiers(cache, {GOF_LectureEcritureExclusive}, &parametrage, nullptr, 0, 0, nullptr, erreur);
    if (!erreur) base->EcrireBase(nullptr, nullptr, nullptr, erreur);
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(e.what());
  }
  // Closing is tried even after a failed creation, in its own try block, so that an exception here
  // cannot skip the release of the rank. An earlier error is kept, as it is the one to report.
  try {
    base->FermerBase();
    base->FermerFichiers();
  } catch (const std::exception& e) {
    if (!erreur) erreur = NouvelleErreur(e.what());
  }
  LibererNetBaseDeRang(rang);
  if (!erreur) {
    // The rename comes last, once the files are closed and no error was met, so a partly written
    // base does not appear under the requested name.
    fs::rename(cache, AFichier, code);
    if (code) erreur = NouvelleErreur(code.message());
  }
  if (erreur) {
    fs::remove(cache, code);
    ARaison = FormaterMessage(MsgGrilleCreationImpossible, {AFichier, erreur->GetMessage()});
    return false;
  }
  return true;
}

// An empty AFiche counts as a cancelled form. AParametres is written only on success, and
// ANbSequencesDebut only on success in a conversion; otherwise the caller's values stay.
bool ParametrerGrilleHoraire(bool AEnConversion, int32_t& ANbSequencesDebut, TNetBase* ABase,
                             const TFicheGrilleModale& AFiche, TypeParametresGrilleNouvelleBase& AParametres) {
  TModeleParametresGrille modele(ParametresGrilleDeBase(ABase), AEnConversion);
  if (!AFiche || !AFiche(modele)) return false;
  TypeMessageGrille alerte;
  if (!modele.MettreAjourParametres(AParametres, alerte)) return false;
  if (AEnConversion) ANbSequencesDebut = modele.NbSequencesDebutSigne();
  return true;
}

}  // namespace nv
