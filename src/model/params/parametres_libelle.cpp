// The label parameter block: week, extraction, time and sequence labels, their setters and the
// filling and shifting of the time labels.
#include "model/params/parametres_libelle.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/conversion_dynamique.h"
#include "core/heures.h"

namespace nv {

namespace {

// Two times closer than this are the same label time (well under a second).
constexpr double ToleranceHeure = 1e-9;

// Passes the text through the fixed-capacity short string and back, so that the block holds what
// that form can hold. Code here that stores a time text calls it first.
std::string CouperStrHeure(const std::string& ATexte) {
  return TChaineCourte<LongueurMaxStrHeure>(ATexte).VersChaine();
}
// Same round trip, but through the ANSI short string with its own limit: sequence labels need this
// one, not CouperStrHeure.
std::string CouperStrSequence(const std::string& ATexte) {
  return TChaineCourteAnsi<LongueurMaxStrSequence>(ATexte).AnsiVersChaine();
}

// Takes the raw number because received values must be tested before they are cast to the
// enumeration, which then serves as an array index. A negative number converted to unsigned
// becomes huge and is refused too.
bool PositionValide(uint32_t APosition) { return APosition <= static_cast<uint32_t>(TypePositionPlage::H_Fin); }
bool SortieValide(uint32_t ASortie) { return ASortie <= static_cast<uint32_t>(TypeSortie::Imprimante); }

// Sends the parameters that AConstruire makes, unless the block keeps its changes locally (then
// nothing is made).
void EnvoyerSiPartage(TParametresBase& ABloc, int32_t AIdentifiant,
                      const std::function<TCustomParametres()>& AConstruire) {
  if (ABloc.GestionLocale()) return;
  // AConstruire runs here, before the setter returns, which is why the setters' lambdas can
  // capture their arguments by reference.
  ABloc.NetModifier(AIdentifiant, AConstruire());
}

// Accepts the text when, blanks trimmed, all of it is one integer: "08" gives 8, while "8h", an
// empty text or an overflowing number gives false. After a false, AValeur may already hold the
// digits read ("8h" leaves 8), so the caller must set it again.
bool LireEntier(std::string_view ATexte, int32_t& AValeur) {
  ATexte = Rogner(ATexte);
  if (ATexte.empty()) return false;
  const char* fin = ATexte.data() + ATexte.size();
  const auto [p, erreur] = std::from_chars(ATexte.data(), fin, AValeur);
  return erreur == std::errc() && p == fin;
}

}  // namespace

// Keeps the time of day and drops the date: 8.0 / 24.0 becomes 480 minutes, hence "08", the
// separator, "00".
std::string TexteHeureLibelle(TDateTime ATemps) {
  const double fraction = ATemps - std::floor(ATemps);
  // Rounds to the nearest minute, since a fraction of a day is seldom exact and truncating could
  // show 8:54 for 8:55. The modulo comes after the rounding: 23:59:40 rounds to 1440 minutes and
  // must read 00:00, not 24:00.
  const auto minutes = static_cast<int32_t>(std::llround(fraction * 1440.0)) % 1440;
  char texte[8];
  std::snprintf(texte, sizeof texte, "%02d", minutes / 60);
  std::string resultat = texte;
  // The separator is appended to the string rather than printed into the small buffer, which has
  // to hold just two digits and the terminator whatever the separator's length.
  resultat += TCustomTime::SeparateurHeure();
  std::snprintf(texte, sizeof texte, "%02d", minutes % 60);
  return resultat + texte;
}

// Splits the text at the first separator and reads each side as an integer. With ":" as separator,
// "8:30" gives 8 and 30, "8" and "8:" give 8 and 0, and ":30" gives both defaults. The numbers
// come back as written; no range is applied to them here.
void HeureMinuteDeTexteLibelle(const std::string& ATexte, int32_t AHeuresDefaut, int32_t AMinutesDefaut,
                               int32_t& AHeures, int32_t& AMinutes) {
  const std::string& separateur = TCustomTime::SeparateurHeure();
  // Searching for an empty separator would succeed at position 0 and leave the hours empty, so
  // that case is treated as not found and the whole text is read as hours.
  const size_t position = separateur.empty() ? std::string::npos : ATexte.find(separateur);
  std::string_view heures = ATexte;
  std::string_view minutes;
  if (position != std::string::npos) {
    heures = std::string_view(ATexte).substr(0, position);
    minutes = std::string_view(ATexte).substr(position + separateur.size());
  }
  if (Rogner(minutes).empty()) minutes = "0";
  // Hours and minutes fall back together: a failed read may have changed one of them already, and
  // a typed hour must not be paired with a default minute.
  if (!LireEntier(heures, AHeures) || !LireEntier(minutes, AMinutes)) {
    AHeures = AHeuresDefaut;
    AMinutes = AMinutesDefaut;
  }
}

// ---------------------------------------------------------------------------------------------------

TParametresLibelle::TParametresLibelle(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {
  // Registers the block for the grid's shape changes; the destructor undoes it. Without a grid the
  // block works as if there were no places and no sequences.
  if (FParametresGrille) FParametresGrille->AbonnerForme(this);
}

TParametresLibelle::~TParametresLibelle() {
  // The pointer is null here once OublierGrille has run, so a grid that has been let go is not
  // called.
  if (FParametresGrille) FParametresGrille->DesabonnerForme(this);
}

// The shape rule of the block: exactly one entry per sequence, and for each position either no
// time label or one more than the places. With 10 places a filled list has 11 entries, numbered 0
// to 10.
bool TParametresLibelle::ALaForme(uint32_t ASequencesParJour, uint32_t APlacesParJour) const {
  if (FValeurs.Sequences.size() != ASequencesParJour) return false;
  for (const std::vector<TypeInfosLibelleHoraire>& libelles : FValeurs.LibellesHoraires.Elements)
    if (!libelles.empty() && libelles.size() != size_t{APlacesParJour} + 1) return false;
  return true;
}

// Saves the block while it still has the old shape, because FormeGrilleRecalculee may then cut
// entries that a rollback must bring back. The coming shape is passed in, and nothing is saved
// when the block already fits it.
void TParametresLibelle::AvantChangementFormeGrille(uint32_t ASequencesParJour, uint32_t APlacesParJour) {
  if (!ALaForme(ASequencesParJour, APlacesParJour)) CheckInitTransaction();
}

// Second half of the shape change: the new counts are read from the grid, which must hold them by
// now. Entries within the new size keep their content, added ones take the defaults, and a
// position with no labels stays empty. No command is sent.
void TParametresLibelle::FormeGrilleRecalculee() {
  if (!FParametresGrille) return;
  const uint32_t sequences = FParametresGrille->SequencesParJour();
  const uint32_t places = FParametresGrille->PlacesParJour();
  if (ALaForme(sequences, places)) return;
  FValeurs.Sequences.resize(sequences);
  for (std::vector<TypeInfosLibelleHoraire>& libelles : FValeurs.LibellesHoraires.Elements)
    if (!libelles.empty()) libelles.resize(size_t{places} + 1);
}

// Drops the link without unsubscribing. Labels keep their size, but later fills see no places or
// sequences.
void TParametresLibelle::OublierGrille() { FParametresGrille = nullptr; }

// Single bounds check for the time labels: null for a bad position or place, which the readers
// turn into an empty value and the setters ignore. The pointer points into the list and must not
// be kept across a resize or refill.
TypeInfosLibelleHoraire* TParametresLibelle::Libelle(TypePositionPlage APosition, uint32_t APlace) {
  if (!PositionValide(static_cast<uint32_t>(APosition))) return nullptr;
  std::vector<TypeInfosLibelleHoraire>& libelles = FValeurs.LibellesHoraires[APosition];
  return APlace < libelles.size() ? &libelles[APlace] : nullptr;
}

const TypeInfosLibelleHoraire* TParametresLibelle::Libelle(TypePositionPlage APosition, uint32_t APlace) const {
  // The non-const overload only looks the label up, so the const is removed for the call and put
  // back by the return type.
  return const_cast<TParametresLibelle*>(this)->Libelle(APosition, APlace);
}

TDateTime TParametresLibelle::HeureLibelle(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  return l ? l->Heure : 0;
}

std::string TParametresLibelle::StrHeureLibelle(TypePositionPlage APosition, uint32_t APlace) const {
  const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  return l ? l->StrHeure : std::string();
}

bool TParametresLibelle::AffichageHeureLibelle(TypePositionPlage APosition, uint32_t APlace, TypeSortie ASortie) const {
  const TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  // The order of the tests matters: the label must exist and the output be in range before the
  // array is indexed.
  return l && SortieValide(static_cast<uint32_t>(ASortie)) && l->AffichageHeure[ASortie];
}

std::string TParametresLibelle::StrSequence(uint32_t ASequence) const {
  return ASequence < FValeurs.Sequences.size() ? FValeurs.Sequences[ASequence].StrSequence : std::string();
}

bool TParametresLibelle::AffichageSequence(uint32_t ASequence, TypeSortie ASortie) const {
  return ASequence < FValeurs.Sequences.size() && SortieValide(static_cast<uint32_t>(ASortie)) &&
         FValeurs.Sequences[ASequence].AffichageSequence[ASortie];
}

bool TParametresLibelle::LibellesHorairesAssignes() const {
  return !FValeurs.LibellesHoraires[TypePositionPlage::H_Debut].empty() &&
         !FValeurs.LibellesHoraires[TypePositionPlage::H_Fin].empty();
}

// Stores directly, with no save for transactions and no command, unlike the setters further down.
// The number is 0-based and ignored out of range.
void TParametresLibelle::SetLibelleExtraction(uint32_t ANumeroLibelle, const std::string& AValeur) {
  if (ANumeroLibelle < FValeurs.LibellesExtraction.size()) FValeurs.LibellesExtraction[ANumeroLibelle] = AValeur;
}

void TParametresLibelle::SetLibelleExtractionUtilisateur(uint32_t ANumeroLibelle, const std::string& AValeur) {
  if (ANumeroLibelle < FValeurs.LibellesExtractionUtilisateur.size())
    FValeurs.LibellesExtractionUtilisateur[ANumeroLibelle] = AValeur;
}

void TParametresLibelle::SetLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                           const TypeInfosLibelleHoraire& AValeur) {
  if (TypeInfosLibelleHoraire* l = Libelle(APosition, APlace)) {
    *l = AValeur;
    // The structure copy brings the text in uncut, so it is replaced at once by its cut form.
    l->StrHeure = CouperStrHeure(AValeur.StrHeure);
  }
}

// The grid decides the count, not the source: with 8 sequences per day, a source of 10 gives its
// first 8, and a source of 5 leaves the last 3 at their defaults. Stores without saving or
// sending.
void TParametresLibelle::InitialiserSequences(const std::vector<TypeSequenceLibelle>& ASequencesSrc) {
  const size_t nombre = FParametresGrille ? FParametresGrille->SequencesParJour() : 0;
  // Clears the list before the source is read, so the source must not be the block's own list.
  FValeurs.Sequences.assign(nombre, TypeSequenceLibelle{});
  for (size_t i = 0; i < nombre && i < ASequencesSrc.size(); ++i) {
    FValeurs.Sequences[i] = ASequencesSrc[i];
    FValeurs.Sequences[i].StrSequence = CouperStrSequence(ASequencesSrc[i].StrSequence);
  }
}

void TParametresLibelle::InitialiserLibellesExtractionsUtilisateur() {
  FValeurs.LibellesExtractionUtilisateur.assign(NombreLibellesExtraction, LibelleExtractionParDefaut);
}

void TParametresLibelle::InitialiserLibellesExtraction(size_t ANombre) {
  FValeurs.LibellesExtraction.assign(ANombre, LibelleExtractionParDefaut);
}

// The first labels are stored directly, but the time labels and default sequences go through the
// setters below, which save the block and send their commands unless it is managed locally.
void TParametresLibelle::Initialiser() {
  FValeurs.LibelleSemaineA = "Q1";
  FValeurs.LibelleSemaineB = "Q2";
  InitialiserLibellesExtraction();
  InitialiserLibellesExtractionsUtilisateur();
  // Must precede the fill: it creates the labels, and the setters the fill relies on ignore a
  // place that has no label.
  ReinitialiserLibellesHoraires();
  // Fills the whole day from place 0, starting at 8:00; the position and the carry-over flag have
  // no effect in this mode.
  SetRemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, 8.0 / 24.0);
  // Sizes the list first, because the next call numbers the entries that exist and adds none.
  FValeurs.Sequences.assign(FParametresGrille ? FParametresGrille->SequencesParJour() : 0, TypeSequenceLibelle{});
  SetRemplirSequencesParDefaut();
}

// --- setters with commands ---------------------------------------------------------------------------

void TParametresLibelle::SetLibelleSemaineA(const std::string& AValeur) {
  // A value already held costs neither a save nor a command. Otherwise the order is save, store,
  // send, so that a rollback finds the old value.
  if (AValeur == FValeurs.LibelleSemaineA) return;
  CheckInitTransaction();
  FValeurs.LibelleSemaineA = AValeur;
  EnvoyerSiPartage(*this, idSetLibelleSemaineA, [&] { return TCustomParametres{MakeChaine(AValeur, "")}; });
}

void TParametresLibelle::SetLibelleSemaineB(const std::string& AValeur) {
  if (AValeur == FValeurs.LibelleSemaineB) return;
  CheckInitTransaction();
  FValeurs.LibelleSemaineB = AValeur;
  EnvoyerSiPartage(*this, idSetLibelleSemaineB, [&] { return TCustomParametres{MakeChaine(AValeur, "")}; });
}

void TParametresLibelle::ReinitialiserLibellesHoraires() {
  CheckInitTransaction();
  // One entry beyond the number of places, as ALaForme expects, which makes the place number equal
  // to PlacesParJour usable. Without a grid, each position gets a single label.
  const size_t nombre = (FParametresGrille ? FParametresGrille->PlacesParJour() : 0) + size_t{1};
  for (std::vector<TypeInfosLibelleHoraire>& libelles : FValeurs.LibellesHoraires.Elements)
    libelles.assign(nombre, TypeInfosLibelleHoraire{});
  // No parameter travels: the receiver sizes the labels from its own grid.
  EnvoyerSiPartage(*this, idReinitialiserLibellesHoraires, [] { return TCustomParametres{}; });
}

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace, TDateTime AHoraire) {
  TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  if (!l) return;
  const std::string texte = CouperStrHeure(TexteHeureLibelle(AHoraire));
  // The text is compared as well as the time, since SetStrHeureLibelleHoraire can change it alone:
  // setting the same time again then restores the text derived from it.
  if (l->Heure == AHoraire && l->StrHeure == texte) return;
  CheckInitTransaction();
  l->Heure = AHoraire;
  l->StrHeure = texte;
  EnvoyerSiPartage(*this, idSetHeureLibelleHoraire, [&] {
    return TCustomParametres{MakeCardinal(static_cast<uint32_t>(APosition), "HORAIREPOS"),
                             MakeCardinal(APlace, "HORAIREPLACE"), MakeDateTime(AHoraire, "HORAIREHEURE")};
  });
}

void TParametresLibelle::SetAffichageHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                         TypeSortie ASortie, bool AVisible) {
  TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  if (!l || !SortieValide(static_cast<uint32_t>(ASortie)) || l->AffichageHeure[ASortie] == AVisible) return;
  CheckInitTransaction();
  l->AffichageHeure[ASortie] = AVisible;
  EnvoyerSiPartage(*this, idSetAffichageHeureLibelleHoraire, [&] {
    return TCustomParametres{
        MakeCardinal(static_cast<uint32_t>(APosition), "HORAIREPOS"), MakeCardinal(APlace, "HORAIREPLACE"),
        MakeCardinal(static_cast<uint32_t>(ASortie), "HORAIRESORTIE"), MakeBoolean(AVisible, "HORAIREVISIBLE")};
  });
}

// Works in three modes. Not from an entry: recomputes visibility and times from APlaceDebut to the
// end of the day. From an entry with carry-over and a non-zero time: shifts the following labels
// by the same difference. Otherwise: sets the one label. The work goes through the single setters,
// which send their own commands before the overall one.
void TParametresLibelle::SetRemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                                 bool ARepercuter, bool ADepuisSaisie, TDateTime AHoraire) {
  if (!PositionValide(static_cast<uint32_t>(APositionPlage))) return;
  const uint32_t placesParJour = FParametresGrille ? FParametresGrille->PlacesParJour() : 0;
  constexpr auto Debut = TypePositionPlage::H_Debut;
  constexpr auto Fin = TypePositionPlage::H_Fin;
  if (!ADepuisSaisie) {
    const double duree = FParametresGrille ? FParametresGrille->DureePlace().FValeur : 0;
    // At least 1, because it divides in the modulos below.
    const uint32_t pps =
        FParametresGrille && FParametresGrille->PlacesParSequence() > 0 ? FParametresGrille->PlacesParSequence() : 1;
    const uint32_t finDemiPension = FParametresGrille ? FParametresGrille->DemiPension().FFinDemiPension : 0;
    // How far the end of the half-board break falls inside a sequence. With 4 places per sequence
    // and an end at 18, m is 2; at 16 it is 0 and the afternoon needs no offset.
    const uint32_t m = finDemiPension % pps;
    const bool heuresPleines = FParametresGrille && FParametresGrille->AvecHeuresPleinesApresMidi();
    uint32_t k = 0;
    // The upper bound is included, to reach the extra label. k counts from the starting place, so
    // AHoraire is the time of APlaceDebut and not of place 0.
    for (uint32_t p = APlaceDebut; p <= placesParJour; ++p, ++k) {
      bool debutVisible, finVisible;
      const bool decale = heuresPleines && p >= finDemiPension && m > 0;
      if (decale) {
        // From the end of the break, sequences are counted from there. With 4 places and an end at
        // 18, starts show at 18, 22, 26 and ends at 21, 25; before it, starts show at 0, 4, 8, 12,
        // 16 and ends at 3, 7, 11, 15.
        debutVisible = p % pps == m;
        finVisible = (p + 1) % pps == m;
      } else {
        debutVisible = p % pps == 0;
        finVisible = (p + 1) % pps == 0;
      }
      SetAffichageHeureLibelleHoraire(Debut, p, TypeSortie::Ecran, debutVisible);
      SetAffichageHeureLibelleHoraire(Fin, p, TypeSortie::Ecran, finVisible);
      SetAffichageHeureLibelleHoraire(Debut, p, TypeSortie::Imprimante, debutVisible);
      SetAffichageHeureLibelleHoraire(Fin, p, TypeSortie::Imprimante, finVisible);
      // The place before the break's end closes a cut sequence, so the ordinary rule hides its
      // end: in the example, place 17. It is shown again for the printer alone, after the previous
      // turn has hidden it. The test on p keeps p - 1 from wrapping round.
      if (decale && p == finDemiPension && p > 0)
        SetAffichageHeureLibelleHoraire(Fin, p - 1, TypeSortie::Imprimante, true);
      SetHeureLibelleHoraire(Debut, p, AHoraire + k * duree);
      // Multiplying instead of accumulating keeps rounding errors from building up, and makes the
      // end of a place equal to the start of the next. From 8:00 with half-hour places, the second
      // runs from 8:30 to 9:00.
      SetHeureLibelleHoraire(Fin, p, AHoraire + (k + 1) * duree);
    }
  } else if (ARepercuter && AHoraire != 0) {
    const TDateTime actuelle = HeureLibelle(APositionPlage, APlaceDebut);
    // Leaves before the overall command when there is nothing to shift. A peer that has already
    // applied the single commands also stops here on receiving the overall one, instead of
    // shifting twice. The tolerance is needed because adding the difference may not give back
    // AHoraire exactly.
    if (std::fabs(AHoraire - actuelle) < ToleranceHeure) return;
    // Taken before the loop, whose first turn overwrites the label it is measured from.
    const double ecart = AHoraire - actuelle;
    for (uint32_t p = APlaceDebut; p <= placesParJour; ++p) {
      // When the end of a place was edited, its own start stays put. Moving the end of place 3
      // from 9:00 to 9:10 leaves its start alone and moves both times of the later places by 10
      // minutes.
      if (p > APlaceDebut || APositionPlage == Debut) SetHeureLibelleHoraire(Debut, p, HeureLibelle(Debut, p) + ecart);
      SetHeureLibelleHoraire(Fin, p, HeureLibelle(Fin, p) + ecart);
    }
  } else {
    SetHeureLibelleHoraire(APositionPlage, APlaceDebut, AHoraire);
  }
  // The single setters save only when they change something; this call covers the case where none
  // did, before the command goes out.
  CheckInitTransaction();
  EnvoyerSiPartage(*this, idSetRemplirLibelleHeures, [&] {
    return TCustomParametres{MakeCardinal(APlaceDebut, "HORAIREPLACE"),
                             MakeCardinal(static_cast<uint32_t>(APositionPlage), "HORAIREPOS"),
                             MakeBoolean(ARepercuter, "HORAIREREPERCUTER"),
                             MakeBoolean(ADepuisSaisie, "HORAIREDEPUISSAISIE"), MakeDateTime(AHoraire, "HORAIREHEURE")};
  });
}

// Changes the text and leaves the time as it is, so the two may differ until
// SetHeureLibelleHoraire is next called on this label.
void TParametresLibelle::SetStrHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                   const std::string& AStrHeure) {
  TypeInfosLibelleHoraire* l = Libelle(APosition, APlace);
  if (!l || l->StrHeure == AStrHeure) return;
  CheckInitTransaction();
  l->StrHeure = CouperStrHeure(AStrHeure);
  EnvoyerSiPartage(*this, idSetStrHeureLibelleHoraire, [&] {
    // The text is sent uncut; the receiver comes back through this setter, which cuts it there.
    return TCustomParametres{MakeCardinal(static_cast<uint32_t>(APosition), "HORAIREPOS"),
                             MakeCardinal(APlace, "HORAIREPLACE"), MakeChaine(AStrHeure, "HORAIRESTRHEURE")};
  });
}

void TParametresLibelle::SetStrSequence(uint32_t APlace, const std::string& AStrSequence) {
  // APlace is a 0-based sequence number here, and its bound is tested before the entry is read.
  if (APlace >= FValeurs.Sequences.size() || FValeurs.Sequences[APlace].StrSequence == AStrSequence) return;
  CheckInitTransaction();
  FValeurs.Sequences[APlace].StrSequence = CouperStrSequence(AStrSequence);
  EnvoyerSiPartage(*this, idSetStrSequence, [&] {
    return TCustomParametres{MakeCardinal(APlace, "PL"), MakeChaine(AStrSequence, "ST")};
  });
}

void TParametresLibelle::SetAffichageSequence(uint32_t APlace, TypeSortie ASortie, bool AValeur) {
  if (APlace >= FValeurs.Sequences.size() || !SortieValide(static_cast<uint32_t>(ASortie)) ||
      FValeurs.Sequences[APlace].AffichageSequence[ASortie] == AValeur)
    return;
  CheckInitTransaction();
  FValeurs.Sequences[APlace].AffichageSequence[ASortie] = AValeur;
  EnvoyerSiPartage(*this, idSetAffichageSequence, [&] {
    return TCustomParametres{MakeCardinal(APlace, "PL"), MakeCardinal(static_cast<uint32_t>(ASortie), "TS"),
                             MakeBoolean(AValeur, "AF")};
  });
}

// Labels the existing sequences "1", "2", "3" and so on, shown on both outputs, replacing earlier
// texts. The command has no parameter: the receiver numbers its own sequences.
void TParametresLibelle::SetRemplirSequencesParDefaut() {
  CheckInitTransaction();
  for (size_t i = 0; i < FValeurs.Sequences.size(); ++i)
    FValeurs.Sequences[i] = TypeSequenceLibelle{CouperStrSequence(std::to_string(i + 1)), {{true, true}}};
  EnvoyerSiPartage(*this, idSetRemplirSequencesParDefaut, [] { return TCustomParametres{}; });
}

// --- receiving ----------------------------------------------------------------------------------------

void TParametresLibelle::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                     TDictionnaireParametres* AParametres) {
  TDictionnaireParametres vide(true, false);
  // An absent dictionary is read as an empty one, so that the cases below need no null test.
  const TDictionnaireParametres& p = AParametres ? *AParametres : vide;
  uint32_t position = 0, place = 0, sortie = 0;
  bool booleen = false, depuisSaisie = false;
  TDateTime heure = 0;
  std::string texte;
  // Fills position as a side effect and checks its range, so the cast to the enumeration comes
  // only after a true result.
  const auto positionLue = [&] { return p.TryGetCardinal("HORAIREPOS", position) && PositionValide(position); };
  switch (AIdentifiantMethode) {
    case idSetLibelleSemaineA: SetLibelleSemaineA(p.GetChaine("")); break;
    case idSetLibelleSemaineB: SetLibelleSemaineB(p.GetChaine("")); break;
    case idReinitialiserLibellesHoraires: ReinitialiserLibellesHoraires(); break;
    case idSetHeureLibelleHoraire:
      // A missing parameter or bad position drops the command whole; the place is left to the
      // setter, which knows the list's size.
      if (positionLue() && p.TryGetCardinal("HORAIREPLACE", place) && p.TryGetDateTime("HORAIREHEURE", heure))
        SetHeureLibelleHoraire(static_cast<TypePositionPlage>(position), place, heure);
      break;
    case idSetAffichageHeureLibelleHoraire:
      if (positionLue() && p.TryGetCardinal("HORAIREPLACE", place) && p.TryGetCardinal("HORAIRESORTIE", sortie) &&
          SortieValide(sortie) && p.TryGetBoolean("HORAIREVISIBLE", booleen))
        SetAffichageHeureLibelleHoraire(static_cast<TypePositionPlage>(position), place,
                                        static_cast<TypeSortie>(sortie), booleen);
      break;
    case idSetRemplirLibelleHeures:
      if (p.TryGetCardinal("HORAIREPLACE", place) && positionLue() && p.TryGetBoolean("HORAIREREPERCUTER", booleen) &&
          p.TryGetBoolean("HORAIREDEPUISSAISIE", depuisSaisie) && p.TryGetDateTime("HORAIREHEURE", heure))
        SetRemplirLibelleHeures(place, static_cast<TypePositionPlage>(position), booleen, depuisSaisie, heure);
      break;
    case idSetStrHeureLibelleHoraire:
      if (positionLue() && p.TryGetCardinal("HORAIREPLACE", place) && p.TryGetChaine("HORAIRESTRHEURE", texte))
        SetStrHeureLibelleHoraire(static_cast<TypePositionPlage>(position), place, texte);
      break;
    case idSetStrSequence: SetStrSequence(p.GetCardinal("PL"), p.GetChaine("ST")); break;
    case idSetAffichageSequence:
      place = p.GetCardinal("PL");
      sortie = p.GetCardinal("TS");
      booleen = p.GetBoolean("AF");
      // The output is checked before the cast, while the sequence number is checked by the setter.
      if (SortieValide(sortie)) SetAffichageSequence(place, static_cast<TypeSortie>(sortie), booleen);
      break;
    case idSetRemplirSequencesParDefaut: SetRemplirSequencesParDefaut(); break;
    // An unknown command number is ignored and changes nothing.
    default: break;
  }
}

}  // namespace nv
