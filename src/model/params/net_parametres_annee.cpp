// The stored forms of the year block: "ANNEE", and the older "TPS" of the marks product with its
// conversion into the year's and the grid's values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/encodage.h"
#include "core/octets.h"
#include "model/params/flux_parametres.h"
#include "model/params/net_parametres_drv.h"

namespace nv {

using parametres_internes::TEcrivainParametres;
using parametres_internes::TLecteurParametres;

namespace {

// Writes the year block in its current form and reads either that form or the older one. Ecrire
// and Lire mirror each other value by value, with canaries between the groups, so a change to one
// needs the same change in the other. Lire hands over to LireAncienFormatTBAvant12 once the
// inherited part is read; that path picks its layouts by version and also changes the working days
// and free half-days of the grid block.
constexpr TypeFrequencePlace Frequences[] = {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};

TypePeriodeNotationOfficielle Periode(uint32_t AIndice) { return static_cast<TypePeriodeNotationOfficielle>(AIndice); }

// The doubles of a raw little-endian buffer.
double DoubleBrut(const uint8_t* AOctets) {
  // The bits are assembled as an integer first, so the result does not depend on the machine's
  // byte order, and memcpy avoids an unaligned or aliased access into the byte buffer.
  const uint64_t bits = LirePetitBoutiste<uint64_t>(AOctets);
  double valeur = 0;
  std::memcpy(&valeur, &bits, sizeof valeur);
  return valeur;
}

}  // namespace

void TNetParametresAnnee::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresAnnee& a = *FBloc;
  TEcrivainParametres e(AFormatter);
  // Only whole days are stored: 45000.75 is written as 45000.0.
  e.Double(std::trunc(a.PremiereDate()));
  e.Double(std::trunc(a.DerniereDate()));
  e.Cardinal(a.NombreSemaines());
  EcrireCanary(AFormatter);
  for (const TypeDomaine& domaine : a.DomainesFrequences()) e.Int64(static_cast<int64_t>(domaine.Valeur()));
  EcrireCanary(AFormatter);
  for (TColor couleur : a.CouleursFrequences()) e.Entier(couleur);
  EcrireCanary(AFormatter);
  e.Booleen(a.FrequencesActives());
  EcrireCanary(AFormatter);
  a.TableauJoursFermeture().Ecrire(AFormatter);
  EcrireCanary(AFormatter);
  e.Entier(a.NbDemiJourneesOuvrees());
  // Two canaries in a row with nothing between them belong to the format; Lire consumes both, here
  // and after the period dates.
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  for (TDateTime date : a.DatesFinPeriodesNotationOfficielles()) e.DateTime(date);
  EcrireCanary(AFormatter);
  EcrireCanary(AFormatter);
  e.DateTime(a.DateNotationDebut());
  EcrireCanary(AFormatter);
  e.DateTime(a.DateNotationFin());
  EcrireCanary(AFormatter);
  e.Chaine(a.AnneeScolaire());
}

void TNetParametresAnnee::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  if (LectureTBAvant12()) return LireAncienFormatTBAvant12(AFormatter);
  TParametresAnnee& a = *FBloc;
  TLecteurParametres l(AFormatter);
  // Read into a variable first because C++ does not fix the order in which arguments are
  // evaluated: two reads inside one call could swap the dates.
  const TDateTime premiere = l.Double();
  a.SetPremiereEtDerniereDate(premiere, l.Double(), false);
  a.SetNombreSemaines(l.Cardinal());
  LireCanary(AFormatter);
  // The stream holds no frequency tags, so this array must follow the order in which
  // DomainesFrequences() is written.
  for (TypeFrequencePlace frequence : Frequences)
    a.SetDomainesFrequences(frequence, TypeDomaine::DepuisValeur(static_cast<uint64_t>(l.Int64())));
  LireCanary(AFormatter);
  // Colour numbers start at 1, while Ecrire simply walks the colours in order.
  for (uint32_t numero = 1; numero <= 4; ++numero)
    a.SetCouleursFrequences(NumerateurFrequencesQuinzaine, numero, l.Entier());
  LireCanary(AFormatter);
  a.SetFrequencesActives(NumerateurFrequencesQuinzaine, l.Booleen());
  LireCanary(AFormatter);
  // Read into a temporary object, so a failed read leaves the block's closing days as they were.
  UniqueObjet<TArrayDemiJourOfTDateTime> fermetures(Creer<TArrayDemiJourOfTDateTime>(false));
  fermetures->Lire(AFormatter);
  a.InitialiserJoursFermeture(*fermetures);
  LireCanary(AFormatter);
  a.SetNbDemiJourneesOuvrees(l.Entier());
  LireCanary(AFormatter);
  LireCanary(AFormatter);
  for (uint32_t periode = 0; periode < NombrePeriodesNotationOfficielles; ++periode)
    a.SetDateFinPeriodeNotationOfficielle(Periode(periode), l.DateTime());
  LireCanary(AFormatter);
  LireCanary(AFormatter);
  a.SetDateNotationDebut(l.DateTime());
  LireCanary(AFormatter);
  a.SetDateNotationFin(l.DateTime());
  LireCanary(AFormatter);
  a.SetAnneeScolaire(l.Chaine());
}

void TNetParametresAnnee::LireAncienFormatTBAvant12(IFormatter* AFormatter) {
  TParametresAnnee& a = *FBloc;
  TLecteurParametres l(AFormatter);
  const bool avant9 = VersionAvant(9, 0, 0, 0, 4);
  // The two version 11 tests differ in their last argument and are used apart: this one chooses
  // between raw buffers and canary-framed values, the next one only the form of the school year
  // text.
  const bool avant11 = VersionAvant(11, 0, 0, 0, 4);
  const bool avant11Sur3 = VersionAvant(11, 0, 0, 0, 3);

  const TDateTime premiere = l.DateTime();
  const TDateTime derniere = l.DateTime();
  a.SetPremiereEtDerniereDate(premiere, derniere, false);

  TypeTableauDatesFinPeriodeNotationOfficielle fins{};
  if (avant11) {
    // Raw doubles: five before 9.0.0.0 (the continuous period then ends with the year), six after.
    uint8_t octets[6 * sizeof(double)] = {};
    const uint32_t nombre = avant9 ? 5 : 6;
    l.Brut(octets, static_cast<int32_t>(nombre * sizeof(double)));
    for (uint32_t i = 0; i < nombre; ++i) fins[i] = DoubleBrut(octets + i * sizeof(double));
    // Relies on the year's dates having been set above, since DerniereDate() returns what was just
    // stored.
    if (avant9) fins[static_cast<size_t>(TypePeriodeNotationOfficielle::PeriodeContinue)] = a.DerniereDate();
  } else {
    LireCanary(AFormatter);
    for (TDateTime& fin : fins) fin = l.DateTime();
    LireCanary(AFormatter);
  }
  for (uint32_t periode = 0; periode < NombrePeriodesNotationOfficielles; ++periode)
    a.SetDateFinPeriodeNotationOfficielle(Periode(periode), fins[periode]);

  a.SetDateNotationDebut(l.DateTime());
  a.SetDateNotationFin(l.DateTime());

  if (avant11Sur3) {
    uint8_t octets[13] = {};
    l.Brut(octets, 13);
    // The first byte is the text length and up to 12 characters follow: a length of 9 takes bytes
    // 1 to 9, and a length byte of 200 is cut to 12, which stays inside the buffer.
    const size_t longueur = std::min<size_t>(octets[0], 12);
    a.SetAnneeScolaire(AnsiVersUtf8(std::string_view(reinterpret_cast<const char*>(octets + 1), longueur)));
  } else {
    a.SetAnneeScolaire(l.Chaine());
  }

  // The working days and the open half-days, by weekday counted from Monday.
  bool ouvres[7] = {};
  bool ouverts[7][2] = {};
  if (avant11) {
    uint8_t octets[7 + 14] = {};
    l.Brut(octets, 7);
    l.Brut(octets + 7, 14);
    for (int m = 0; m < 7; ++m) {
      ouvres[m] = octets[m] != 0;
      // Half-days are stored in pairs after the 7 day flags, morning first: for m = 2, bytes 11
      // and 12.
      ouverts[m][0] = octets[7 + 2 * m] != 0;
      ouverts[m][1] = octets[7 + 2 * m + 1] != 0;
    }
  } else {
    LireCanary(AFormatter);
    for (bool& ouvre : ouvres) ouvre = l.Booleen();
    LireCanary(AFormatter);
    LireCanary(AFormatter);
    for (auto& jour : ouverts) {
      jour[0] = l.Booleen();
      jour[1] = l.Booleen();
    }
    LireCanary(AFormatter);
  }

  TParametresGrille* grille = a.ParametresGrille();
  TypeJoursOuvres joursOuvres = grille->JoursOuvres();
  for (int m = 0; m < 7; ++m) joursOuvres[static_cast<size_t>(grille->JourHebdoLundiEnJourHebdo(m))] = ouvres[m];
  // Must come before the loop below, which asks the grid which days are worked.
  grille->SetJoursOuvres(joursOuvres);

  TypeDemiJoursLibres libres{};
  for (int m = 0; m < 7; ++m) {
    const int32_t h = grille->JourHebdoLundiEnJourHebdo(m);
    // Days not worked are skipped before the conversion to a grid day, and what they leave unset
    // stays false, that is, not free.
    if (!grille->JoursOuvres()[static_cast<size_t>(h)]) continue;
    const auto t = static_cast<size_t>(grille->JourHebdoEnJourZyV(h));
    // The stream says open and the grid wants free, hence the negation.
    libres[static_cast<size_t>(TypeDemiJournee::Matin)][t] = !ouverts[m][0];
    libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][t] = !ouverts[m][1];
  }
  // Every half-day is written, including those left at false, so no earlier free half-day of the
  // grid survives.
  for (uint32_t demiJournee = 0; demiJournee < 2; ++demiJournee)
    for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour)
      grille->SetJoursLibres(demiJournee, jour, libres[demiJournee][jour]);
}

}  // namespace nv
