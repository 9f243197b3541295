// The stored forms of the identity, label, properties and automatic-task blocks of the product, with
// the readers of their parts in the single parameter record of the bases before 16.
//
// Older layouts of the automatic-task parts (first match wins; "major" is the first number):
//   export to the marks product: major < 14, single-user copy only, 4 bytes (active, kinds as one byte,
//     on save, for every establishment; the rest zero; the client-server copy all zero, nothing read);
//     major < 16, a 24-byte record (0 active, 1 kinds, 2 on save, 3 every establishment, 4 hour, 8 fixed
//     hour, 16 period as a Double).
//   backup: major < 14, single-user copy only, 4 bytes (0 active, 2-3 a frequency code: 0 288 a day,
//     1 144, 2 48, 3 24, another 0); before 14.0.3.0 a 268-byte record (0 active, 4 frequency, 8 the
//     folder as an ANSI short string of 255, 264 the counter); before 14.0.99 a 280-byte record (the
//     same, then at 272 the date).
//   archiving: major < 14, single-user copy only, and before 14.0.99 both copies, a 268-byte record
//     (0 active, 1 options as one byte, 4 hour, 8 the folder as an ANSI short string of 255, 264 the
//     maximum); major < 16, the current values with the options as one raw byte.
//   For a base before 16 a folder equal (ignoring case) to the default folder of that version's program
//   becomes the current default folder; any other is emptied, except an active single-user archive's.
#include <cstring>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "core/flux.h"
#include "model/params/flux_parametres.h"
#include "model/params/parametres_libelle.h"
#include "storage/timetable/net_parametres_zyv.h"

namespace nv {

using parametres_internes::TEcrivainParametres;
using parametres_internes::TLecteurParametres;

namespace {

// The bytes that remain to be read, or -1 when the formatter has no stream to tell.
int64_t OctetsRestantsFlux(IFormatter* AFormatter) {
  // The value is size less position, so it covers everything to the end of the stream, including
  // what later blocks hold there. It bounds a count but does not tell where this block ends.
  TStream* flux = AFormatter->GetStream();
  if (!flux) return -1;
  return flux->Size() - flux->Position();
}

// A count read from the file that announces more bytes than remain is a reading error.
void VerifierTaille(IFormatter* AFormatter, uint64_t AOctetsAnnonces) {
  // A negative result means the stream cannot tell, and the count is then let through unchecked.
  // That sign test must stay before the cast, which would turn -1 into the largest 64-bit value.
  // With 60 bytes left, 60 announced bytes pass and 61 raise the error; nothing is consumed either
  // way.
  const int64_t restants = OctetsRestantsFlux(AFormatter);
  if (restants >= 0 && AOctetsAnnonces > static_cast<uint64_t>(restants)) throw EReadError(MsgErreurLectureFlux);
}

// Copies the four bytes instead of casting the pointer, since a field of a raw record need not be
// aligned for its type. The bytes are taken in the machine's own order, and the offset is not
// checked: the caller keeps AOffset + 4 within its buffer.
uint32_t CardinalA(const uint8_t* AOctets, size_t AOffset) {
  uint32_t v = 0;
  std::memcpy(&v, AOctets + AOffset, 4);
  return v;
}

// Signed twin of CardinalA, for counters, frequencies and colours that the old records hold as an
// Integer.
int32_t EntierA(const uint8_t* AOctets, size_t AOffset) {
  int32_t v = 0;
  std::memcpy(&v, AOctets + AOffset, 4);
  return v;
}

// Takes the 8 bytes as they stand as an IEEE 754 value, with no range test; the caller keeps
// AOffset + 8 within its buffer.
double DoubleA(const uint8_t* AOctets, size_t AOffset) {
  double v = 0;
  std::memcpy(&v, AOctets + AOffset, 8);
  return v;
}

uint16_t MotA(const uint8_t* AOctets, size_t AOffset) {
  uint16_t v = 0;
  std::memcpy(&v, AOctets + AOffset, 2);
  return v;
}

bool Avant(const TypeVersion& AVersion, uint32_t A, uint32_t B, uint32_t C, uint32_t D, int K) {
  return VersionInferieureA(AVersion, A, B, C, D, K);
}

// Equality is decided by the locale's comparison. No path is normalised here, so two spellings of
// the same folder that differ by more than case are two different folders.
bool EgauxSansCasse(const std::string& A, const std::string& B) {
  return ComparerChainesSelonLocale(A, B, TypeComparaisonLocale::IgnorerCasse) == 0;
}

// The reserved fields of "PROP": an empty string each, skipped whatever they hold when read.
void EcrireReserve(TEcrivainParametres& AEcrivain) { AEcrivain.Chaine(std::string()); }
// The string has to be read even though it is dropped: its length decides where the next field
// begins.
void LireReserve(TLecteurParametres& ALecteur) { (void)ALecteur.Chaine(); }

// One card maker is shared by all properties blocks. As a static local it is built at the first
// call, so an installation made during static initialisation already finds it constructed. It
// stays empty until one is installed, which Ecrire tests before calling it.
TNetParametresProprietes::TFabriqueCarteIdentite& FabriqueCarteIdentite() {
  static TNetParametresProprietes::TFabriqueCarteIdentite fabrique;
  return fabrique;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "PID"

void TNetParametresIdentite::Ecrire(IFormatter* AFormatter) {
  // The base call comes first because the block's name heads the stored form and Lire checks it
  // before taking any value.
  TNetParametresBase::Ecrire(AFormatter);
  const TypeInfosLogo& i = FBloc->InfosLogo();
  TEcrivainParametres e(AFormatter);
  e.Booleen(i.FAfficherLeLogo);
  e.Cardinal(i.FTailleR);
  e.Cardinal(i.FTailleB);
  e.Booleen(i.FAfficherLeTexte);
  e.Booleen(i.FProportions);
  e.Booleen(i.FAffichageADroite);
  e.Booleen(i.FAffichageCadre);
  for (const std::string& texte : i.FTexte) e.Chaine(texte);
  for (bool autorise : i.FAutorisationTexte) e.Booleen(autorise);
  for (const std::string& police : i.FPolice) e.Chaine(police);
  // Heights and styles are 16-bit values written as their two raw bytes each; the loop variable is
  // a copy of exactly that size, which the 2 relies on.
  for (uint16_t hauteur : i.FHeight) e.Brut(&hauteur, 2);
  for (uint16_t style : i.FStyle) e.Brut(&style, 2);
  for (int32_t couleur : i.FCouleur) e.Entier(couleur);
  e.Cardinal(static_cast<uint32_t>(i.FAlignementTexte));
  const std::string& image = FBloc->BitmapLogo().Octets();
  // The size precedes the bytes so that the reader can test it before allocating. A block without
  // a logo writes a size of 0 and nothing after it.
  e.Cardinal(static_cast<uint32_t>(image.size()));
  if (!image.empty()) e.Brut(image.data(), static_cast<int32_t>(image.size()));
}

// Shared by the current layout and by the single record of older bases. The size has already been
// consumed by the caller; the checks run from the cheapest to the one that looks at the stream,
// and memory is taken only after them.
void TNetParametresIdentite::LireImage(IFormatter* AFormatter, uint32_t ATaille) {
  if (ATaille == 0) return;
  // This cap is the only limit when the formatter has no stream, because VerifierTaille then
  // accepts any size.
  if (ATaille > TailleMaxBitmapLogo) throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
  VerifierTaille(AFormatter, ATaille);
  std::string octets(ATaille, '\0');
  TLecteurParametres(AFormatter).Brut(octets.data(), static_cast<int32_t>(ATaille));
  // The block is touched only here, once all the bytes are in, so a short read leaves its picture
  // as it was.
  FBloc->SetBitmapLogo(TBitmapLogo::DepuisOctets(std::move(octets)));
}

// Mirrors Ecrire field by field. Each value goes to its setter as soon as it is read, so the order
// of these lines is the file format itself and moving one shifts everything after it.
void TNetParametresIdentite::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresIdentite& p = *FBloc;
  TLecteurParametres l(AFormatter);
  p.SetInfosLogoAfficherLeLogo(l.Booleen());
  p.SetInfosLogoTailleR(l.Cardinal());
  p.SetInfosLogoTailleB(l.Cardinal());
  p.SetInfosLogoAfficherLeTexte(l.Booleen());
  p.SetInfosLogoProportions(l.Booleen());
  p.SetInfosLogoAffichageADroite(l.Booleen());
  p.SetInfosLogoAffichageCadre(l.Booleen());
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) p.SetInfosLogoTexte(ligne, l.Chaine());
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) p.SetInfosLogoAutorisationTexte(ligne, l.Booleen());
  for (uint32_t police = 1; police <= NombrePolicesLogo; ++police) p.SetInfosLogoPolice(police, l.Chaine());
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) {
    uint16_t hauteur = 0;
    // Two raw bytes, matching the two that Ecrire writes; reading a Cardinal here would swallow
    // the next line's height as well.
    l.Brut(&hauteur, 2);
    p.SetInfosLogoHeight(ligne, hauteur);
  }
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) {
    uint16_t style = 0;
    l.Brut(&style, 2);
    p.SetInfosLogoStyle(ligne, style);
  }
  for (uint32_t ligne = 1; ligne <= NombreLignesLogo; ++ligne) p.SetInfosLogoCouleur(ligne, l.Entier());
  // Only the low byte counts: a stored 00000102 hex gives ordinal 2. The ordinal is not compared
  // with the members of the enumeration here.
  p.SetInfosLogoAlignementTexte(static_cast<TypeAlignementTexte>(l.Cardinal() & 0xFFu));
  // The size is read by this reader and the picture by another one that LireImage makes over the
  // same formatter. This works because the position belongs to the formatter; a reader that
  // fetched ahead would break it.
  LireImage(AFormatter, l.Cardinal());
}

// Gathers the values in a local structure and applies them at the end. The two layouts treat a
// short read differently: the fixed record is read in one piece and, when short, returns before
// any setter is called; the run of values keeps what was read and still calls the setters.
bool TNetParametresIdentite::LireInfosLogoAvant1600(IFormatter* AFormatter, const TypeVersion& AVersion) {
  TParametresIdentite& p = *FBloc;
  TLecteurParametres l(AFormatter);
  TypeInfosLogo i;
  // Cleared by hand so that a flag, height or style that is never read reaches the setters as
  // false or 0, whatever a fresh structure holds.
  i.FAutorisationTexte.fill(false);
  i.FHeight.fill(0);
  i.FStyle.fill(0);
  bool lu = true;
  if (AVersion.NoVersion < 15) {
    // Offsets in the record: 0 logo shown, 4 and 8 the sizes, 13 to 15 three flags, 16 the five
    // texts, 271 their flags, 276 the two fonts, 378 the heights, 388 the styles, 400 the colours,
    // 420 the alignment. Byte 12 and the gaps are not used.
    uint8_t r[424] = {};
    try {
      l.Brut(r, sizeof r);
    } catch (const EReadError&) {
      return false;
    }
    i.FAfficherLeLogo = r[0] != 0;
    i.FTailleR = CardinalA(r, 4);
    i.FTailleB = CardinalA(r, 8);
    i.FProportions = r[13] != 0;
    i.FAffichageADroite = r[14] != 0;
    i.FAffichageCadre = r[15] != 0;
    // Each text takes 51 bytes, a length byte and 50 characters: the third (k = 2) starts at 16 +
    // 102 = 118, and the fifth ends just before 271, where the flags begin.
    for (size_t k = 0; k < NombreLignesLogo; ++k) i.FTexte[k] = ChaineCourteAnsiEnString(r + 16 + 51 * k, 50);
    for (size_t k = 0; k < NombreLignesLogo; ++k) i.FAutorisationTexte[k] = r[271 + k] != 0;
    for (size_t k = 0; k < NombrePolicesLogo; ++k) i.FPolice[k] = ChaineCourteAnsiEnString(r + 276 + 51 * k, 50);
    for (size_t k = 0; k < NombreLignesLogo; ++k) i.FHeight[k] = MotA(r, 378 + 2 * k);
    for (size_t k = 0; k < NombreLignesLogo; ++k) i.FStyle[k] = MotA(r, 388 + 2 * k);
    // The styles end at 398; the colours start at 400, the next multiple of 4, so two bytes are
    // skipped.
    for (size_t k = 0; k < NombreLignesLogo; ++k) i.FCouleur[k] = EntierA(r, 400 + 4 * k);
    i.FAlignementTexte = static_cast<TypeAlignementTexte>(r[420]);
  } else {
    // Each value is read only while the previous ones were; the others stay zero or empty.
    const auto lire = [&](auto&& ALecture) {
      // Once a read has failed, the later steps do nothing. Without this test a smaller value
      // could still fit in the bytes left and take some that are not its own.
      if (!lu) return;
      try {
        ALecture();
      } catch (const EReadError&) {
        lu = false;
      }
    };
    lire([&] { i.FAfficherLeLogo = l.Booleen(); });
    lire([&] { i.FTailleR = l.Cardinal(); });
    lire([&] { i.FTailleB = l.Cardinal(); });
    lire([&] { i.FProportions = l.Booleen(); });
    lire([&] { i.FAffichageADroite = l.Booleen(); });
    lire([&] { i.FAffichageCadre = l.Booleen(); });
    for (std::string& texte : i.FTexte) lire([&] { texte = l.Chaine(); });
    // The five flags are read as one group and copied only after the read succeeds, so a short
    // read leaves them all false.
    lire([&] {
      uint8_t autorises[NombreLignesLogo] = {};
      l.Brut(autorises, sizeof autorises);
      for (size_t k = 0; k < NombreLignesLogo; ++k) i.FAutorisationTexte[k] = autorises[k] != 0;
    });
    for (std::string& police : i.FPolice) lire([&] { police = l.Chaine(); });
    // The byte counts of these three reads are plain numbers, 5 lines of 2 bytes for heights and
    // styles and 5 of 4 for colours; they hold only while the logo has five lines.
    lire([&] { l.Brut(i.FHeight.data(), 10); });
    lire([&] { l.Brut(i.FStyle.data(), 10); });
    lire([&] { l.Brut(i.FCouleur.data(), 20); });
    lire([&] {
      // The alignment takes a single byte in this layout, against four in the current one.
      uint8_t alignement = 0;
      l.Brut(&alignement, 1);
      i.FAlignementTexte = static_cast<TypeAlignementTexte>(alignement);
    });
  }
  // Reached by a complete record or by a run of values, complete or not. An error other than
  // EReadError has already left the method, so in that case none of these setters runs.
  p.SetInfosLogoAfficherLeLogo(i.FAfficherLeLogo);
  p.SetInfosLogoTailleR(i.FTailleR);
  p.SetInfosLogoTailleB(i.FTailleB);
  p.SetInfosLogoProportions(i.FProportions);
  p.SetInfosLogoAffichageADroite(i.FAffichageADroite);
  p.SetInfosLogoAffichageCadre(i.FAffichageCadre);
  // The arrays count from 0 and the setters from 1, hence k + 1.
  for (uint32_t k = 0; k < NombreLignesLogo; ++k) p.SetInfosLogoTexte(k + 1, i.FTexte[k]);
  for (uint32_t k = 0; k < NombreLignesLogo; ++k) p.SetInfosLogoAutorisationTexte(k + 1, i.FAutorisationTexte[k]);
  for (uint32_t k = 0; k < NombrePolicesLogo; ++k) p.SetInfosLogoPolice(k + 1, i.FPolice[k]);
  for (uint32_t k = 0; k < NombreLignesLogo; ++k) p.SetInfosLogoHeight(k + 1, i.FHeight[k]);
  for (uint32_t k = 0; k < NombreLignesLogo; ++k) p.SetInfosLogoStyle(k + 1, i.FStyle[k]);
  for (uint32_t k = 0; k < NombreLignesLogo; ++k) p.SetInfosLogoCouleur(k + 1, i.FCouleur[k]);
  p.SetInfosLogoAlignementTexte(i.FAlignementTexte);
  // Neither of the two layouts above fills this flag in the local structure, so it is set outright
  // and not copied from there.
  p.SetInfosLogoAfficherLeTexte(true);
  return lu;
}

// False covers a missing size, missing picture bytes and a size greater than what remains, since
// VerifierTaille raises the same EReadError. A size of 0 is a success.
bool TNetParametresIdentite::LireBitmapLogoAvant1600(IFormatter* AFormatter) {
  try {
    LireImage(AFormatter, TLecteurParametres(AFormatter).Cardinal());
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------------
// "LIBL"

void TNetParametresLibelle::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresLibelle& p = *FBloc;
  TEcrivainParametres e(AFormatter);
  e.Chaine(p.LibelleSemaineA());
  e.Chaine(p.LibelleSemaineB());
  EcrireCanary(AFormatter);
  // One more than the places of the day: a grid of 20 places gives 21 labels per position. Without
  // a grid a single label is still written. This count is stored, unlike that of the sequences,
  // and the reader follows it.
  const uint32_t places = p.ParametresGrille() ? p.ParametresGrille()->PlacesParJour() + 1 : 1;
  e.Entier(static_cast<int32_t>(places));
  // All the starts are written before the first end, each as 8 bytes of hour, then the screen
  // flag, then the printer flag; the reader's size check relies on these 10 bytes.
  for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
    for (uint32_t place = 0; place < places; ++place) {
      e.DateTime(p.HeureLibelle(position, place));
      e.Booleen(p.AffichageHeureLibelle(position, place, TypeSortie::Ecran));
      e.Booleen(p.AffichageHeureLibelle(position, place, TypeSortie::Imprimante));
    }
  EcrireCanary(AFormatter);
  // The count is not stored: the reader takes it from the grid, so the writer does too. The block's
  // list follows the grid's changes, but labels made over a grid already set hold no sequence until
  // they are set: a sequence beyond the list is written cleared.
  const uint32_t sequences = p.ParametresGrille() ? p.ParametresGrille()->SequencesParJour() : 0;
  for (uint32_t sequence = 0; sequence < sequences; ++sequence) {
    e.Chaine(p.StrSequence(sequence));
    e.Booleen(p.AffichageSequence(sequence, TypeSortie::Ecran));
    e.Booleen(p.AffichageSequence(sequence, TypeSortie::Imprimante));
  }
  EcrireCanary(AFormatter);
}

// Separate statements fix the order, week A first. Used by the current layout and by the newer of
// the two old ones.
void TNetParametresLibelle::LireLibellesSemaines(IFormatter* AFormatter) {
  TLecteurParametres l(AFormatter);
  FBloc->SetLibelleSemaineA(l.Chaine());
  FBloc->SetLibelleSemaineB(l.Chaine());
}

// The count is not in the file, so it has to be known beforehand. With 10 labels held, asking for
// 7 reads 7, asking for 12 reads 10, and 0 or a negative number reads 10. Labels beyond the count
// keep their text.
void TNetParametresLibelle::LireLibellesExtractionPourTaille(IFormatter* AFormatter, int32_t ANombre) {
  TLecteurParametres l(AFormatter);
  size_t nombre = FBloc->ChampLibellesExtraction().size();
  if (ANombre > 0 && static_cast<size_t>(ANombre) < nombre) nombre = static_cast<size_t>(ANombre);
  for (size_t i = 0; i < nombre; ++i) FBloc->SetLibelleExtraction(static_cast<uint32_t>(i), l.Chaine());
}

void TNetParametresLibelle::LireAnciensLibellesAvant1600(IFormatter* AFormatter, bool AAnciennes) {
  TParametresLibelle& p = *FBloc;
  if (!AAnciennes) {
    LireLibellesSemaines(AFormatter);
    // The old record holds seven labels whatever the block holds now; if the block holds more, the
    // others are left alone and their absence does not shift the reads that follow.
    LireLibellesExtractionPourTaille(AFormatter, 7);
    return;
  }
  // 239 bytes: two week labels of 1 + 10 bytes, then seven extraction labels of 1 + 30. They are
  // read at once, so a short record changes no label.
  uint8_t r[11 + 11 + 7 * 31] = {};
  TLecteurParametres(AFormatter).Brut(r, sizeof r);
  p.SetLibelleSemaineA(ChaineCourteAnsiEnString(r, 10));
  p.SetLibelleSemaineB(ChaineCourteAnsiEnString(r + 11, 10));
  // Label k starts at 22 + 31 * k; the last one, k = 6, starts at 208 and ends with the record at
  // 239.
  for (uint32_t k = 0; k < 7; ++k) p.SetLibelleExtraction(k, ChaineCourteAnsiEnString(r + 22 + 31 * k, 30));
}

// Neither count is stored here, both come from the grid. The grid of the same record must
// therefore be in place before the call, otherwise the wrong number of bytes is taken.
void TNetParametresLibelle::LireAnciensHorairesEtSequencesAvant1600(IFormatter* AFormatter) {
  TParametresLibelle& p = *FBloc;
  TLecteurParametres l(AFormatter);
  const uint32_t places = p.ParametresGrille() ? p.ParametresGrille()->PlacesParJour() + 1 : 1;
  // 16 bytes for each label of each position: 21 labels need 672 bytes. The test comes before the
  // reset below, so a stream known to be too short fails with the present labels intact.
  VerifierTaille(AFormatter, uint64_t{places} * 16 * 2);
  p.ReinitialiserLibellesHoraires();
  for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
    for (uint32_t place = 0; place < places; ++place) {
      uint8_t r[16] = {};
      l.Brut(r, sizeof r);
      // The hour fills bytes 0 to 7 and the flags bytes 8 and 9; bytes 10 to 15 are read only to
      // stay in step with the next label.
      p.SetHeureLibelleHoraire(position, place, DoubleA(r, 0));
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Ecran, r[8] != 0);
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Imprimante, r[9] != 0);
    }
  const uint32_t nombre = p.ParametresGrille() ? p.ParametresGrille()->SequencesParJour() : 0;
  // Six bytes per sequence, so 12 sequences need 72. Tested before the list is allocated.
  VerifierTaille(AFormatter, uint64_t{nombre} * 6);
  std::vector<TypeSequenceLibelle> sequences(nombre);
  for (TypeSequenceLibelle& sequence : sequences) {
    uint8_t r[6] = {};
    l.Brut(r, sizeof r);
    // The short string takes bytes 0 to 3, its length then three characters, which puts the flags
    // at 4 and 5.
    sequence.StrSequence = ChaineCourteAnsiEnString(r, 3);
    sequence.AffichageSequence[TypeSortie::Ecran] = r[4] != 0;
    sequence.AffichageSequence[TypeSortie::Imprimante] = r[5] != 0;
  }
  // The list is handed over whole, so a short read among the sequences leaves the block's own list
  // alone, although the hour labels are already replaced.
  p.InitialiserSequences(sequences);
}

void TNetParametresLibelle::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresLibelle& p = *FBloc;
  TLecteurParametres l(AFormatter);
  LireLibellesSemaines(AFormatter);
  LireCanary(AFormatter);
  // Signed, as it was written; a negative count is refused before the casts below, which would
  // make a huge number of it.
  const int32_t places = l.Entier();
  // Two positions of 10 bytes per place: the count must fit the bytes that remain.
  if (places < 0) throw EReadError(MsgErreurLectureFlux);
  // For 21 labels this asks for 420 bytes. The product is computed on 64 bits, so even the largest
  // Integer cannot wrap round and slip past the test.
  VerifierTaille(AFormatter, static_cast<uint64_t>(places) * 2 * 10);
  p.ReinitialiserLibellesHoraires();
  // The loop follows the count of the file and not that of the grid, so that the canary after the
  // labels is met at its place even when the two differ.
  for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin})
    for (uint32_t place = 0; place < static_cast<uint32_t>(places); ++place) {
      // The three fields are read into locals first, in the order written; a label cut short by
      // the end of the stream is thus not half applied.
      const TDateTime heure = l.DateTime();
      const bool ecran = l.Booleen();
      const bool imprimante = l.Booleen();
      p.SetHeureLibelleHoraire(position, place, heure);
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Ecran, ecran);
      p.SetAffichageHeureLibelleHoraire(position, place, TypeSortie::Imprimante, imprimante);
    }
  // Bases before 16.0.2 have a canary and the extraction labels between the hours and the canary
  // below. They must be consumed here or that canary would be read from the middle of them. The 0
  // asks for as many labels as the block holds.
  if (Avant(VersionLue(), 16, 0, 2, 0, 3)) {
    LireCanary(AFormatter);
    LireLibellesExtractionPourTaille(AFormatter, 0);
  }
  LireCanary(AFormatter);
  // Same source as in Ecrire, so the grid must have been read before this block. With another
  // number of sequences the reads would shift, and the closing canary is there to notice it.
  const uint32_t nombre = p.ParametresGrille() ? p.ParametresGrille()->SequencesParJour() : 0;
  std::vector<TypeSequenceLibelle> sequences;
  // The list grows as it is read: the codes have a variable length, so no size can be tested
  // beforehand as it is for the hours.
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeSequenceLibelle sequence;
    sequence.StrSequence = l.Chaine();
    // Cut after the whole string has been read, so the position stays right; only the value kept
    // is shorter. With a limit of 3, "ABCD" becomes "ABC". The cut counts bytes of the string.
    if (sequence.StrSequence.size() > LongueurMaxStrSequence) sequence.StrSequence.resize(LongueurMaxStrSequence);
    sequence.AffichageSequence[TypeSortie::Ecran] = l.Booleen();
    sequence.AffichageSequence[TypeSortie::Imprimante] = l.Booleen();
    sequences.push_back(std::move(sequence));
  }
  // Applied before the last canary is checked: a mismatch there raises the error with the new
  // sequences already in the block.
  p.InitialiserSequences(sequences);
  LireCanary(AFormatter);
}

// ---------------------------------------------------------------------------------------------------
// "PROP"

TNetParametresProprietes::TFabriqueCarteIdentite TNetParametresProprietes::InstallerFabriqueCarteIdentite(
    TFabriqueCarteIdentite AFabrique) {
  // The previous maker is moved out and returned so that a caller can put it back later. The
  // moved-from function is in an unspecified state and is replaced at once.
  TFabriqueCarteIdentite precedente = std::move(FabriqueCarteIdentite());
  FabriqueCarteIdentite() = std::move(AFabrique);
  return precedente;
}

// Passwords are numbered 1 and 2, whereas the features are numbered 0 and 1. The number is tested
// before the first byte goes out, so a refused call leaves the stream untouched.
void TNetParametresProprietes::EcrireMotDePasse(IFormatter* AFormatter, uint32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) throw EExceptionModeConsultation(MsgNumeroModeInexistant);
  const TypeMotDePasseCrypte& mdp = ANumero == 1 ? FBloc->MotDePasseConsult1() : FBloc->MotDePasseConsult2();
  // The bytes go out as the block holds them, with no length in front: the size of the array is
  // part of the format.
  TEcrivainParametres(AFormatter).Brut(mdp.FValeurCryptee.data(), static_cast<int32_t>(mdp.FValeurCryptee.size()));
}

void TNetParametresProprietes::LireMotDePasse(IFormatter* AFormatter, uint32_t ANumero) {
  if (ANumero != 1 && ANumero != 2) throw EExceptionModeConsultation(MsgNumeroModeInexistant);
  // Read into a local value, then handed over whole: a short read leaves the block's password
  // unchanged.
  TypeMotDePasseCrypte mdp;
  TLecteurParametres(AFormatter).Brut(mdp.FValeurCryptee.data(), static_cast<int32_t>(mdp.FValeurCryptee.size()));
  FBloc->SetMotDePasseConsult(mdp, ANumero);
}

// Number 0 stands for the accessor named Mode1 and number 1 for the one named Mode2. The parameter
// is unsigned, so the single comparison covers all other numbers.
void TNetParametresProprietes::EcrireFonctionnalites(IFormatter* AFormatter, uint32_t ANumero) {
  if (ANumero > 1) throw EExceptionModeConsultation(MsgNumeroModeInexistant);
  const TypeFonctionnalitesConsult& f =
      ANumero == 0 ? FBloc->FonctionnalitesConsultationMode1() : FBloc->FonctionnalitesConsultationMode2();
  TEcrivainParametres e(AFormatter);
  // This list is the file order, and the one in LireFonctionnalites must match it exactly. Two
  // swapped flags would keep the same size and go unnoticed by the canary. One mode takes 9 + 8 +
  // 5 = 22 bytes.
  for (bool b : {f.FStructuresTRMD, f.FConseils, f.FAutoriserModifImp, f.FServices, f.FAvecVSProf, f.FAbsences,
                 f.FAvecMotifAbsProf, f.FAvecOngletProf, f.FAvecRencontre})
    e.Booleen(b);
  e.Cardinal(f.FNbSemainesAvant);
  e.Cardinal(f.FNbSemainesApres);
  for (bool b :
       {f.FImpression, f.FDonneesPersonnellesProf, f.FDonneesPersonnellesEleve, f.FAccesCourrierSMS, f.FAvecBilanZYV})
    e.Booleen(b);
}

void TNetParametresProprietes::LireFonctionnalites(IFormatter* AFormatter, uint32_t ANumero) {
  if (ANumero > 1) throw EExceptionModeConsultation(MsgNumeroModeInexistant);
  TLecteurParametres l(AFormatter);
  TypeFonctionnalitesConsult f;
  // Pointers are listed here because a list of the flags themselves would hold copies, and the
  // values read would be lost.
  for (bool* b : {&f.FStructuresTRMD, &f.FConseils, &f.FAutoriserModifImp, &f.FServices, &f.FAvecVSProf, &f.FAbsences,
                  &f.FAvecMotifAbsProf, &f.FAvecOngletProf, &f.FAvecRencontre})
    *b = l.Booleen();
  f.FNbSemainesAvant = l.Cardinal();
  f.FNbSemainesApres = l.Cardinal();
  for (bool* b : {&f.FImpression, &f.FDonneesPersonnellesProf, &f.FDonneesPersonnellesEleve, &f.FAccesCourrierSMS,
                  &f.FAvecBilanZYV})
    *b = l.Booleen();
  // The set of features is replaced in one call after its last byte is read, so a failure inside
  // leaves this mode as it was.
  FBloc->SetParametresFonctionnalitesConsult(
      ANumero == 0 ? TypeModeFonctionnalites::cPourMode1 : TypeModeFonctionnalites::cPourMode2, f);
}

void TNetParametresProprietes::Ecrire(IFormatter* AFormatter) {
  TParametresProprietes& p = *FBloc;
  // Writing can therefore change the block. The card is made before the first byte is written, so
  // a maker that throws leaves nothing half written. Without a product base or a maker, the card
  // already in the block is stored.
  if (BaseXiZYV() && FabriqueCarteIdentite()) p.SetCarteIdentite(FabriqueCarteIdentite()(BaseXiZYV()));
  TNetParametresBase::Ecrire(AFormatter);
  TEcrivainParametres e(AFormatter);
  EcrireReserve(e);
  EcrireReserve(e);
  // The two helpers count differently: 1 and 2 for the passwords, 0 and 1 for the features below.
  EcrireMotDePasse(AFormatter, 1);
  EcrireMotDePasse(AFormatter, 2);
  EcrireCanary(AFormatter);
  EcrireFonctionnalites(AFormatter, 0);
  EcrireFonctionnalites(AFormatter, 1);
  EcrireCanary(AFormatter);
  EcrireReserve(e);
  e.Chaine(p.FichierRacineHTML());
  EcrireCanary(AFormatter);
  // Stored as a number of days with its fraction: 36 hours give 1.5. Lire passes the same unit to
  // SetValeurSeuilDEP.
  e.Double(p.GetSeuilDEP().EnJours());
  e.DateTime(p.DateMAJSMS());
  EcrireCanary(AFormatter);
  e.Booleen(p.ParamsVerrouSemaines().FClotureAutomatique);
  // The casts keep the 64 bits as they are. A domain with its highest bit set is written as a
  // negative number, and the cast back in Lire restores it.
  e.Int64(static_cast<int64_t>(p.ParamsVerrouSemaines().FDomaineVerrouillage.Valeur()));
  e.Chaine(p.CarteIdentite());
  EcrireCanary(AFormatter);
  EcrireReserve(e);
  EcrireCanary(AFormatter);
}

void TNetParametresProprietes::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresProprietes& p = *FBloc;
  TLecteurParametres l(AFormatter);
  LireReserve(l);
  LireReserve(l);
  LireMotDePasse(AFormatter, 1);
  LireMotDePasse(AFormatter, 2);
  LireCanary(AFormatter);
  LireFonctionnalites(AFormatter, 0);
  LireFonctionnalites(AFormatter, 1);
  LireCanary(AFormatter);
  LireReserve(l);
  p.SetFichierRacineHTML(l.Chaine());
  LireCanary(AFormatter);
  p.SetValeurSeuilDEP(l.Double());
  p.SetDateMAJSMS(l.DateTime());
  LireCanary(AFormatter);
  // Both fields are gathered first so that the setter receives the closing flag and the locked
  // weeks together.
  TypeParametresVerrouSemaines verrou;
  verrou.FClotureAutomatique = l.Booleen();
  verrou.FDomaineVerrouillage = TypeDomaine::DepuisValeur(static_cast<uint64_t>(l.Int64()));
  p.SetParamsVerrouSemaines(verrou);
  // The older form ends with the locked weeks, without even a canary after them; reading further
  // would eat into the next block. The card is emptied so that none from an earlier content of the
  // block remains.
  if (Avant(VersionLue(), 16, 0, 2, 0, 3)) {
    p.SetCarteIdentite(std::string());
    return;
  }
  p.SetCarteIdentite(l.Chaine());
  LireCanary(AFormatter);
  LireReserve(l);
  LireCanary(AFormatter);
}

// ---------------------------------------------------------------------------------------------------
// "PTA"

TNetParametresTachesAuto::TNetParametresTachesAuto(TNetBaseTrans* ANetBase, TParametresTachesAuto* AParametres)
    : TNetParametresBloc(ANetBase, NomParametresTachesAuto, AParametres),
      FRepertoireSauvegardeDeLaVersion([](uint32_t AVersion, bool ACopie) {
        // Called only when a backup part of a base before 16 is read, not at construction.
        // SetRepertoiresDeLaVersion replaces it.
        return TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(AVersion, ACopie);
      }),
      FRepertoireArchivageDeLaVersion([](uint32_t AVersion, bool ACopie) {
        return TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(AVersion, ACopie);
      }) {}

namespace {

// Writes no canary, because the platform export adds its partner after these fields and closes the
// part itself. One call writes 20 bytes: 1 + 4 + 1 + 1 + 4 + 1 + 8.
void EcrireExport(IFormatter* AFormatter, const TypeExportAutoTamBrix& AValeur) {
  TEcrivainParametres e(AFormatter);
  e.Booleen(AValeur.Activer);
  e.Cardinal(TMethodesModificationsExportAutoTB::EnsembleEnCardinal(AValeur.TypeModif));
  e.Booleen(AValeur.ExportOnSave);
  e.Booleen(AValeur.ExportPourTousEtabs);
  e.Cardinal(AValeur.HeureExport);
  e.Booleen(AValeur.HeureFixe);
  e.Double(AValeur.PeriodeExport.EnJours());
}

// Reads the current layout only; the older ones are handled in LireParametresExportTamBrix. Each
// field has its own statement so that the reads happen in the order written.
TypeExportAutoTamBrix LireExport(IFormatter* AFormatter) {
  TLecteurParametres l(AFormatter);
  TypeExportAutoTamBrix v;
  v.Activer = l.Booleen();
  v.TypeModif = TMethodesModificationsExportAutoTB::CardinalEnEnsemble(l.Cardinal());
  v.ExportOnSave = l.Booleen();
  v.ExportPourTousEtabs = l.Booleen();
  v.HeureExport = l.Cardinal();
  v.HeureFixe = l.Booleen();
  v.PeriodeExport = TypeDuree::Create(l.Double());
  return v;
}

}  // namespace

void TNetParametresTachesAuto::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  const TParametresTachesAuto& t = *FBloc;
  TEcrivainParametres e(AFormatter);
  // In all these loops false is the single-user copy and true the client-server one; this order is
  // part of the format. Each copy closes with its own canary, so a shift is noticed at the end of
  // the part where it arises.
  for (bool copie : {false, true}) {
    EcrireExport(AFormatter, t.ExportAutoTamBrix(copie));
    EcrireCanary(AFormatter);
  }
  for (bool copie : {false, true}) {
    const TypeParametresSauvegarde& s = t.Sauvegarde(copie);
    e.Booleen(s.SauvegardeActive);
    e.Entier(s.FrequenceSauvegarde);
    e.Chaine(s.RepertoireSauvegarde);
    e.Entier(s.CompteurDerniereSauvegarde);
    e.Double(s.DateDerniereSauvegarde);
    EcrireCanary(AFormatter);
  }
  for (bool copie : {false, true}) {
    const TypeArchivageAutomatique& a = t.Archivage(copie);
    e.Booleen(a.Activation);
    e.Cardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(a.OptionsArchivage));
    e.Cardinal(a.HeureArchivage);
    e.Chaine(a.Repertoire);
    e.Cardinal(a.NombreMax);
    EcrireCanary(AFormatter);
  }
  for (bool copie : {false, true}) {
    const TypeExportAutoSocleEnt& s = t.ExportAutoSocleEnt(copie);
    // The platform value is passed as its base type, so only the common fields are written here;
    // the partner follows on the next line, still ahead of the canary.
    EcrireExport(AFormatter, s);
    e.Cardinal(static_cast<uint32_t>(s.SocleEntPartenaire));
    EcrireCanary(AFormatter);
  }
}

void TNetParametresTachesAuto::Lire(IFormatter* AFormatter) {
  TNetParametresBaseDravon::Lire(AFormatter);
  TParametresTachesAuto& t = *FBloc;
  // Taken once and passed to each part. The part readers do not look it up themselves, because for
  // the single record of an old base they are called with that record's version.
  const TypeVersion version = VersionLue();
  for (bool copie : {false, true}) {
    // The part readers consume the values alone; the canaries are read here, which is why the same
    // readers can serve a record laid out otherwise.
    LireParametresExportTamBrix(AFormatter, copie, version);
    LireCanary(AFormatter);
  }
  for (bool copie : {false, true}) {
    LireParametresSauvegarde(AFormatter, copie, version);
    LireCanary(AFormatter);
  }
  for (bool copie : {false, true}) {
    LireParametresArchivage(AFormatter, copie, version);
    LireCanary(AFormatter);
  }
  // The stored form of these bases ends with the archiving parts. Both copies receive the defaults
  // so that platform settings already in the block do not survive the reading.
  if (Avant(version, 16, 0, 2, 0, 3)) {
    for (bool copie : {false, true})
      t.SetExportationSocleEnt(copie, TParametresTachesAuto::ParametresParDefaultExportSocleEnt());
    return;
  }
  TLecteurParametres l(AFormatter);
  for (bool copie : {false, true}) {
    TypeExportAutoSocleEnt s;
    // Assigns only the base part of the value; the partner is a separate field, read just after.
    static_cast<TypeExportAutoTamBrix&>(s) = LireExport(AFormatter);
    s.SocleEntPartenaire = static_cast<TypeSocleEntPartenaire>(l.Cardinal() & 0xFFu);
    t.SetExportationSocleEnt(copie, s);
    LireCanary(AFormatter);
  }
}

// The three layouts differ in the bytes they take, so a wrong version shifts whatever follows. In
// each case a complete value reaches the block, even when nothing was read for this copy.
void TNetParametresTachesAuto::LireParametresExportTamBrix(IFormatter* AFormatter, bool ASurParametresClientServeur,
                                                           const TypeVersion& AVersion) {
  TLecteurParametres l(AFormatter);
  TypeExportAutoTamBrix v;
  if (AVersion.NoVersion < 14) {
    v = TypeExportAutoTamBrix{false, {}, false, false, 0, false, TypeDuree::Create(0)};
    if (!ASurParametresClientServeur) {
      uint8_t r[4] = {};
      l.Brut(r, sizeof r);
      v.Activer = r[0] != 0;
      // One byte holds the set, with bit n for member n: 5 means members 0 and 2.
      v.TypeModif = TMethodesModificationsExportAutoTB::CardinalEnEnsemble(r[1]);
      v.ExportOnSave = r[2] != 0;
      v.ExportPourTousEtabs = r[3] != 0;
    }
  } else if (AVersion.NoVersion < 16) {
    // The fixed-hour flag is byte 8 and the period starts at 16, a multiple of 8; bytes 9 to 15
    // are skipped.
    uint8_t r[24] = {};
    l.Brut(r, sizeof r);
    v.Activer = r[0] != 0;
    v.TypeModif = TMethodesModificationsExportAutoTB::CardinalEnEnsemble(r[1]);
    v.ExportOnSave = r[2] != 0;
    v.ExportPourTousEtabs = r[3] != 0;
    v.HeureExport = CardinalA(r, 4);
    v.HeureFixe = r[8] != 0;
    v.PeriodeExport = TypeDuree::Create(DoubleA(r, 16));
  } else {
    v = LireExport(AFormatter);
  }
  FBloc->SetExportationTamBrix(ASurParametresClientServeur, v);
}

// Works in two steps: the value is read in the layout of the version, then its folder is converted
// for bases before 16. The block receives it only after both.
void TNetParametresTachesAuto::LireParametresSauvegarde(IFormatter* AFormatter, bool ASurParametresClientServeur,
                                                        const TypeVersion& AVersion) {
  TLecteurParametres l(AFormatter);
  TypeParametresSauvegarde v;
  if (AVersion.NoVersion < 14) {
    // Zeroed first because the short record gives only the flag and a frequency: the folder,
    // counter and date have no source in it.
    v = TypeParametresSauvegarde{false, 0, std::string(), 0, 0};
    if (!ASurParametresClientServeur) {
      uint8_t r[4] = {};
      l.Brut(r, sizeof r);
      v.SauvegardeActive = r[0] != 0;
      // The codes stand for saves per day: 288 is one every 5 minutes, 144 every 10, 48 every 30
      // and 24 every hour. An unknown code keeps the 0 set above.
      switch (MotA(r, 2)) {
        case 0: v.FrequenceSauvegarde = 288; break;
        case 1: v.FrequenceSauvegarde = 144; break;
        case 2: v.FrequenceSauvegarde = 48; break;
        case 3: v.FrequenceSauvegarde = 24; break;
        default: break;
      }
    }
  } else if (Avant(AVersion, 14, 0, 99, 0, 3)) {
    const bool avecDate = !Avant(AVersion, 14, 0, 3, 0, 4);
    uint8_t r[280] = {};
    // The buffer has the size of the longer record. With the shorter one its end stays zero and
    // the date is not looked at.
    l.Brut(r, avecDate ? 280 : 268);
    v.SauvegardeActive = r[0] != 0;
    v.FrequenceSauvegarde = EntierA(r, 4);
    // The length byte at 8 and 255 characters fill bytes 8 to 263, which puts the counter at 264.
    v.RepertoireSauvegarde = ChaineCourteAnsiEnString(r + 8, 255);
    v.CompteurDerniereSauvegarde = EntierA(r, 264);
    v.DateDerniereSauvegarde = avecDate ? DoubleA(r, 272) : 0;
  } else {
    v.SauvegardeActive = l.Booleen();
    v.FrequenceSauvegarde = l.Entier();
    v.RepertoireSauvegarde = l.Chaine();
    v.CompteurDerniereSauvegarde = l.Entier();
    v.DateDerniereSauvegarde = l.Double();
  }
  if (AVersion.NoVersion < 16) {
    // An installed function may be empty, hence the test; the old default is then empty too and no
    // stored folder can match it.
    const std::string ancien = FRepertoireSauvegardeDeLaVersion
                                   ? FRepertoireSauvegardeDeLaVersion(AVersion.NoVersion, ASurParametresClientServeur)
                                   : std::string();
    // The test for an empty default matters: without it an empty stored folder would equal an
    // unknown default and become the current default folder.
    v.RepertoireSauvegarde = !ancien.empty() && EgauxSansCasse(v.RepertoireSauvegarde, ancien)
                                 ? TParametresTachesAuto::RepertoireSauvegardeParDefaut()
                                 : std::string();
  }
  FBloc->SetSauvegarde(ASurParametresClientServeur, v);
}

// Same two steps as for the backup, but with another rule for the folder: an active single-user
// archive keeps a folder chosen by the user.
void TNetParametresTachesAuto::LireParametresArchivage(IFormatter* AFormatter, bool ASurParametresClientServeur,
                                                       const TypeVersion& AVersion) {
  TLecteurParametres l(AFormatter);
  TypeArchivageAutomatique v;
  // Tells whether the 268-byte record is present. Version 13 has it for the single-user copy only,
  // 14.0.5 for both copies, 15 for neither.
  const bool enregistrement = AVersion.NoVersion < 14 ? !ASurParametresClientServeur : Avant(AVersion, 14, 0, 99, 0, 3);
  if (AVersion.NoVersion < 14 && ASurParametresClientServeur) {
    // No byte is read for this copy, but the zeroed value still goes to the block and replaces its
    // settings.
    v = TypeArchivageAutomatique{false, {}, 0, std::string(), 0};
  } else if (enregistrement) {
    uint8_t r[268] = {};
    l.Brut(r, sizeof r);
    v.Activation = r[0] != 0;
    v.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(r[1]);
    v.HeureArchivage = CardinalA(r, 4);
    v.Repertoire = ChaineCourteAnsiEnString(r + 8, 255);
    v.NombreMax = CardinalA(r, 264);
  } else if (AVersion.NoVersion < 16) {
    v.Activation = l.Booleen();
    uint8_t options = 0;
    // Between 14.0.99 and 16 the fields are in the current order but the options take one byte;
    // reading a Cardinal would swallow three bytes of the hour.
    l.Brut(&options, 1);
    v.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(options);
    v.HeureArchivage = l.Cardinal();
    v.Repertoire = l.Chaine();
    v.NombreMax = l.Cardinal();
  } else {
    v.Activation = l.Booleen();
    v.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(l.Cardinal());
    v.HeureArchivage = l.Cardinal();
    v.Repertoire = l.Chaine();
    v.NombreMax = l.Cardinal();
  }
  if (AVersion.NoVersion < 16) {
    const std::string ancien = FRepertoireArchivageDeLaVersion
                                   ? FRepertoireArchivageDeLaVersion(AVersion.NoVersion, ASurParametresClientServeur)
                                   : std::string();
    // Three outcomes. The old default becomes the current one. Another folder, say D:\Archives, is
    // kept for an active single-user archive, and cleared for an inactive one or for the
    // client-server copy.
    if (!ancien.empty() && EgauxSansCasse(v.Repertoire, ancien))
      v.Repertoire = TParametresTachesAuto::RepertoireArchivageParDefaut();
    else if (ASurParametresClientServeur || !v.Activation)
      v.Repertoire.clear();
  }
  FBloc->SetArchivage(ASurParametresClientServeur, v);
}

}  // namespace nv
