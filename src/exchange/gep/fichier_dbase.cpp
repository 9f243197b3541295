// dBase III files: the header and descriptors read and written byte by byte, the record loops, the
// field look-up through its cache, the value transfers and the typed routines.
#include "exchange/gep/fichier_dbase.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/application_commune.h"
#include "core/encodage.h"
#include "core/octets.h"

namespace nv {

namespace {

// One call replaces the first occurrence of the key and leaves the template as it is when the key
// is absent. A message with two "%s" is therefore filled by two nested calls, the inner one taking
// the leftmost mark.
std::string Remplacer(std::string AModele, std::string_view ACle, std::string_view AValeur) {
  const size_t p = AModele.find(ACle);
  if (p != std::string::npos) AModele.replace(p, ACle.size(), AValeur);
  return AModele;
}

// The file name fills the first "%s" of the message and the fault the second, so the nesting order
// follows the order of the marks. Being noreturn, it lets LireEntete go on after a check as if the
// condition held.
[[noreturn]] void RefuserEntete(const std::string& ANom, const char* ADefaut) {
  throw EDBError(Remplacer(Remplacer(MsgDBEnteteInvalide, "%s", ANom), "%s", ADefaut));
}

// Bytes under 0x80 mean the same character in UTF-8, code page 850 and Windows-1252, so a text
// that passes can be copied without conversion. An empty text passes.
bool EstAscii(std::string_view ATexte) {
  for (char c : ATexte)
    if (static_cast<uint8_t>(c) >= 0x80) return false;
  return true;
}

// The result can be shorter in bytes than the UTF-8 given: "é" takes two bytes in UTF-8 and one in
// either code page. A width must therefore be applied to this result and not to the argument.
std::string EncoderChamp(std::string_view AValeur, bool AAConversion) {
  if (EstAscii(AValeur)) return std::string(AValeur);
  return AAConversion ? Utf8VersCp850(AValeur) : Utf8VersAnsi(AValeur);
}

std::string DecoderChamp(std::string_view AOctets, bool AAConversion) {
  if (EstAscii(AOctets)) return std::string(AOctets);
  return AAConversion ? Cp850VersUtf8(AOctets) : AnsiVersUtf8(AOctets);
}

// The struct is laid out by hand because its padding and the machine's byte order must not reach
// the file. The pieces fill the 32 bytes exactly: 4 + 4 + 2 + 2 + 20.
void EnteteEnOctets(const TypeInfoEntete& AEntete, uint8_t (&AOctets)[DBTailleEntete]) {
  std::memcpy(AOctets, AEntete.Signature, 4);
  EcrirePetitBoutiste<int32_t>(AOctets + 4, AEntete.NombreArticles);
  EcrirePetitBoutiste<uint16_t>(AOctets + 8, AEntete.OffsetArticles);
  EcrirePetitBoutiste<uint16_t>(AOctets + 10, AEntete.TailleArticle);
  std::memcpy(AOctets + 12, AEntete.Dummy, 20);
}

// The pieces fill 32 bytes: 10 + 1 + 1 + 4 + 1 + 1 + 14. The field's offset in the record is not
// among them, which is why LireEntete rebuilds it by adding up the widths.
void DescripteurEnOctets(const TypeInfoDBChamp& AInfos, uint8_t (&AOctets)[DBTailleDescripteur]) {
  std::memcpy(AOctets, AInfos.Nom, DBTailleNomChamp);
  AOctets[10] = AInfos.ZeroC;
  AOctets[11] = static_cast<uint8_t>(AInfos.Genre);
  std::memcpy(AOctets + 12, AInfos.Dummy, 4);
  AOctets[16] = AInfos.TailleChamp;
  AOctets[17] = AInfos.Dont;
  std::memcpy(AOctets + 18, AInfos.Dummy2, 14);
}

// Exact inverse of DescripteurEnOctets; the two must change together. The unnamed bytes are kept
// as read, so a descriptor written back is the same 32 bytes.
TypeInfoDBChamp DescripteurDOctets(const uint8_t (&AOctets)[DBTailleDescripteur]) {
  TypeInfoDBChamp r;
  std::memcpy(r.Nom, AOctets, DBTailleNomChamp);
  r.ZeroC = AOctets[10];
  r.Genre = static_cast<char>(AOctets[11]);
  std::memcpy(r.Dummy, AOctets + 12, 4);
  r.TailleChamp = AOctets[16];
  r.Dont = AOctets[17];
  std::memcpy(r.Dummy2, AOctets + 18, 14);
  return r;
}

// Gives the first line of the error raised by GetChampDuNomDeType. The kind passed is the one the
// caller asked for, not the one the field has.
const char* LigneConversion(TypeChampDBase AGenre) {
  switch (AGenre) {
    case DBDATE: return MsgDBConversionDate;
    case DBBOOL: return MsgDBConversionBooleen;
    case DBMEMO: return MsgDBConversionMemo;
    case DBCHAINE: return MsgDBConversionChaine;
    case DBNUM: return MsgDBConversionNombre;
  }
  return MsgDBConversionChaine;
}

// A decimal integer as the system's conversion reads it: blanks before it, a sign, digits, nothing after.
int EntierOuErreur(std::string_view ATexte) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == ' ') ++i;
  std::string_view reste = ATexte.substr(i);
  // from_chars accepts a leading '-' but not a '+', so the plus sign has to be taken off first.
  if (!reste.empty() && reste[0] == '+') reste.remove_prefix(1);
  int valeur = 0;
  auto [fin, erreur] = std::from_chars(reste.data(), reste.data() + reste.size(), valeur);
  // The end pointer must reach the end of the text: "12a" converts to 12 but stops at the 'a' and
  // is refused. A blank text and a value outside int, such as 2147483648, are refused too.
  if (reste.empty() || erreur != std::errc() || fin != reste.data() + reste.size())
    throw EConvertError("'" + std::string(ATexte) + "' n'est pas une valeur entière correcte");
  return valeur;
}

// Powers of ten up to 1e15 are exact in a double, which the single division in ReelCourt and the
// test in TexteNombreDBase rely on. Indexes must stay within 0..15.
constexpr double PuissancesDeDix[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of AValeur / 10^ADecimales in fixed notation ('-' for a negative value), into ATampon;
// answers their count.
size_t EcrireDecimal(int64_t AValeur, int ADecimales, char* ATampon) {
  char chiffres[24];
  size_t n = 0;
  // The sign is removed in unsigned arithmetic because negating the smallest int64_t as a signed
  // value would overflow.
  uint64_t reste = AValeur < 0 ? 0 - static_cast<uint64_t>(AValeur) : static_cast<uint64_t>(AValeur);
  // Digits come out last first, and the loop goes on until there is one more digit than decimals,
  // so a digit always stands before the point. With 5 and 2 decimals it collects 5, 0, 0, which
  // are written as "0.05".
  do {
    chiffres[n++] = static_cast<char>('0' + reste % 10);
    reste /= 10;
  } while (reste != 0 || n <= static_cast<size_t>(ADecimales));
  size_t l = 0;
  if (AValeur < 0) ATampon[l++] = '-';
  while (n > 0) {
    // The point goes in when exactly ADecimales digits are left. With 0 decimals it is never
    // written, since n is above 0 inside the loop.
    if (n == static_cast<size_t>(ADecimales)) ATampon[l++] = '.';
    ATampon[l++] = chiffres[--n];
  }
  return l;
}

// "yyyymmdd" as three numbers; false when a character is not a digit.
bool ChiffresDecimaux(std::string_view ATexte, int (&AParties)[3]) {
  // The text must have at least 8 characters, which the caller checks, because the positions below
  // are fixed. "20240315" gives 2024, 3 and 15. Digits alone are checked here, not the range of
  // the month or the day.
  for (char c : ATexte)
    if (c < '0' || c > '9') return false;
  const auto nombre = [&](size_t ADebut, size_t ALongueur) {
    int v = 0;
    for (size_t k = ADebut; k < ADebut + ALongueur; ++k) v = v * 10 + (ATexte[k] - '0');
    return v;
  };
  AParties[0] = nombre(0, 4);
  AParties[1] = nombre(4, 2);
  AParties[2] = nombre(6, 2);
  return true;
}

// A decimal text of at most 15 digits as its number: its digits as an integer divided by the power of
// ten of its decimals, both exact, so the quotient is the correctly rounded value the C++ library's
// conversion gives too. False for any other form.
bool ReelCourt(std::string_view ATexte, double& AValeur) {
  size_t i = 0;
  // The sign is kept apart and applied to the final double, so the digits accumulate as a positive
  // integer.
  const bool negatif = !ATexte.empty() && ATexte[0] == '-';
  if (negatif) ++i;
  int64_t entier = 0;
  // decimales stays at -1 until the point is met, then counts the digits after it. "12.50" ends
  // with entier 1250 and decimales 2, and 1250 / 100 gives 12.5.
  int chiffres = 0, decimales = -1;
  for (; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '.' && decimales < 0) {
      decimales = 0;
      continue;
    }
    // A second point also ends here, since it is not a digit. The limit of 15 digits, leading
    // zeros included, keeps entier below 2^53, where a double holds any integer exactly, and keeps
    // the table index within bounds.
    if (c < '0' || c > '9' || ++chiffres > 15) return false;
    entier = entier * 10 + (c - '0');
    if (decimales >= 0) ++decimales;
  }
  // Texts such as "", "-" or "." have no digit and are left to the caller's general conversion,
  // which refuses them. AValeur is untouched on each false answer.
  if (chiffres == 0) return false;
  const double valeur = static_cast<double>(entier) / PuissancesDeDix[decimales < 0 ? 0 : decimales];
  AValeur = negatif ? -valeur : valeur;
  return true;
}

double ReelOuErreur(std::string_view ATexte) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == ' ') ++i;
  std::string_view reste = ATexte.substr(i);
  if (!reste.empty() && reste[0] == '+') reste.remove_prefix(1);
  double valeur = 0;
  // Short plain numbers, the common case in a field, are settled here; longer ones and malformed
  // ones go on to from_chars.
  if (ReelCourt(reste, valeur)) return valeur;
  // The fixed format does not read exponents: "1e5" stops at the 'e', the end pointer falls short
  // and the text is refused.
  auto [fin, erreur] = std::from_chars(reste.data(), reste.data() + reste.size(), valeur, std::chars_format::fixed);
  if (reste.empty() || erreur != std::errc() || fin != reste.data() + reste.size())
    throw EConvertError("'" + std::string(ATexte) + "' n'est pas une valeur en virgule flottante correcte");
  return valeur;
}

// Both separators are searched, so a path written with either kind gives its last part; a name
// without a folder comes back unchanged.
std::string NomSansDossier(const std::string& ANom) {
  const size_t p = ANom.find_last_of("/\\");
  return p == std::string::npos ? ANom : ANom.substr(p + 1);
}

}  // namespace

char LettreGenreDBase(TypeChampDBase AGenre) {
  switch (AGenre) {
    case DBDATE: return 'D';
    case DBBOOL: return 'L';
    case DBMEMO: return 'M';
    case DBCHAINE: return 'C';
    case DBNUM: return 'N';
  }
  return 'C';
}

const char* MotGenreDBase(TypeChampDBase AGenre) {
  switch (AGenre) {
    case DBDATE: return "Date";
    case DBBOOL: return "Boolean";
    case DBMEMO: return "Mémo";
    case DBCHAINE: return "Chaîne de Caractère";
    case DBNUM: return "Numérique";
  }
  return "";
}

// Inverse of LettreGenreDBase for its five letters. 'D' has no case of its own and is reached
// through the default.
TypeChampDBase GenreDeLettreDBase(char ALettre) {
  switch (ALettre) {
    case 'L': return DBBOOL;
    case 'M': return DBMEMO;
    case 'C': return DBCHAINE;
    case 'N': return DBNUM;
    default: return DBDATE;
  }
}

int32_t TEncodageDBase::CharToBytes(const char32_t* ACaracteres, int32_t ANbCaracteres, uint8_t* AOctets,
                                    int32_t ANbOctets) const {
  // One code point gives one byte in this code page, so the smaller of the two counts bounds both
  // arrays.
  const int32_t n = std::min(ANbCaracteres, ANbOctets);
  for (int32_t k = 0; k < n; ++k) {
    // A negative answer means the code page has no such character; the '?' keeps the positions of
    // the following ones.
    const int octet = CodePointVersCp850(ACaracteres[k]);
    AOctets[k] = octet < 0 ? '?' : static_cast<uint8_t>(octet);
  }
  return n;
}

int32_t TEncodageDBase::BytesToChars(const uint8_t* AOctets, int32_t ANbOctets, char32_t* ACaracteres,
                                     int32_t ANbCaracteres) const {
  const int32_t n = std::min(ANbCaracteres, ANbOctets);
  for (int32_t k = 0; k < n; ++k) ACaracteres[k] = Cp850VersCodePoint(AOctets[k]);
  return n;
}

TInfoChampDBase::TInfoChampDBase(TFichierDBase* AFichier, const std::string& ANomChamp, TypeChampDBase ATypeChamp,
                                 uint8_t ATailleChamp, uint8_t ADont, int32_t AOffset, std::string ADescription)
    : FOffsetDansArticle(AOffset),
      FNomChamp(ANomChamp),
      FGenre(ATypeChamp),
      FDescription(std::move(ADescription)),
      FFichier(AFichier) {
  // Field names are stored in Windows-1252 whatever the conversion chosen for the values.
  const std::string nom = Utf8VersAnsi(ANomChamp);
  // At most 10 bytes are copied and the rest of Nom stays zero from its initialiser. A full
  // 10-byte name has no terminator of its own; ZeroC follows it. FNomChamp keeps the name uncut,
  // and it is the one GetChampDuNom compares.
  std::memcpy(FInfoChamp.Nom, nom.data(), std::min<size_t>(nom.size(), DBTailleNomChamp));
  FInfoChamp.Genre = LettreGenreDBase(ATypeChamp);
  FInfoChamp.TailleChamp = ATailleChamp;
  FInfoChamp.Dont = ADont;
}

// The descriptor is copied whole, so its original letter stays in FInfoChamp.Genre even when
// FGenre had to fall back on DBDATE. FDescription stays empty, as the file does not hold one.
TInfoChampDBase::TInfoChampDBase(TFichierDBase* AFichier, const TypeInfoDBChamp& AInfos, int32_t AOffset)
    : FOffsetDansArticle(AOffset), FInfoChamp(AInfos), FGenre(GenreDeLettreDBase(AInfos.Genre)), FFichier(AFichier) {
  // The name ends at its first zero byte, or after 10 bytes when it has none.
  size_t longueur = 0;
  while (longueur < DBTailleNomChamp && AInfos.Nom[longueur] != 0) ++longueur;
  if (longueur == DBTailleNomChamp && AInfos.ZeroC != 0) longueur = DBTailleNomChamp;
  FNomChamp = AnsiVersUtf8(std::string_view(AInfos.Nom, longueur));
}

void TInfoChampDBase::TransfererValeur(bool AOnEcrit, std::string& AResultat, bool AAConversion) {
  if (AOnEcrit)
    EcrireValeur(AResultat, AAConversion);
  else
    LireValeur(AResultat, AAConversion);
}

void TInfoChampDBase::EcrireValeur(std::string_view AValeur, bool AAConversion) {
  const size_t largeur = FInfoChamp.TailleChamp;
  // The address is worked out at each call because DefinirChamp can resize the record buffer and
  // move it. Offset plus width stays within the buffer, as DefinirChamp and LireEntete both make
  // the record length the sum of the widths plus the flag byte.
  char* champ = FFichier->Article().data() + FOffsetDansArticle;
  size_t n;
  if (EstAscii(AValeur)) {
    n = std::min(AValeur.size(), largeur);
    std::memcpy(champ, AValeur.data(), n);
  } else {
    // Conversion comes before the cut, so the width counts stored bytes and the cut cannot split a
    // multi-byte UTF-8 character.
    const std::string octets = EncoderChamp(AValeur, AAConversion);
    n = std::min(octets.size(), largeur);
    std::memcpy(champ, octets.data(), n);
  }
  // Blanks cover the whole remainder, so nothing of an earlier value survives: "AB" in a width of
  // 4 is stored as "AB" and two blanks. n never exceeds the width, so the count cannot go below
  // zero.
  std::memset(champ + n, ' ', largeur - n);
}

void TInfoChampDBase::LireValeur(std::string& AResultat, bool AAConversion) const {
  const char* champ = FFichier->Article().data() + FOffsetDansArticle;
  // Trimming works on the stored bytes before decoding, and at the end only: "  AB  " gives "
  // AB". The unsigned cast matters, since with a signed char an accented byte of 0x80 or more
  // would be negative and be trimmed as a blank.
  size_t n = FInfoChamp.TailleChamp;
  while (n > 0 && static_cast<uint8_t>(champ[n - 1]) <= 0x20) --n;
  const std::string_view octets(champ, n);
  if (EstAscii(octets))
    AResultat.assign(octets);
  else
    AResultat = DecoderChamp(octets, AAConversion);
}

TFichierDBase::TFichierDBase(std::string ANomFichier) : TObjetInterfacable(true), Nom(std::move(ANomFichier)) {
  // The buffer matches the header's initial TailleArticle of 1: the deletion flag alone, blank for
  // a live record.
  FArticle.assign(1, ' ');
}

TFichierDBase::TFichierDBase(std::string ANomComplet, std::unique_ptr<TStream> AStream)
    : TObjetInterfacable(true), FStream(std::move(AStream)), Nom(std::move(ANomComplet)) {
  // FStream already owns the stream at this point. If the header is refused the destructor's body
  // does not run, but the members are destroyed and the stream goes with them.
  LireEntete();
}

// An object that dies between CreerFichier and the final rename also removes its unfinished
// temporary file here.
TFichierDBase::~TFichierDBase() { LibererFlux(); }

bool TFichierDBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The export stream interface is tried first, then those of the base class, so one object
  // answers for both.
  return TrouverInterface<IFluxImportExport>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TFichierDBase::LireEntete() {
  TStream& flux = *FStream;
  flux.SetPosition(0);
  uint8_t entete[DBTailleEntete];
  if (flux.Read(entete, DBTailleEntete) != DBTailleEntete) RefuserEntete(Nom, MsgDBEnteteTronquee);
  std::memcpy(InfoEntete.Signature, entete, 4);
  InfoEntete.NombreArticles = LirePetitBoutiste<int32_t>(entete + 4);
  InfoEntete.OffsetArticles = LirePetitBoutiste<uint16_t>(entete + 8);
  InfoEntete.TailleArticle = LirePetitBoutiste<uint16_t>(entete + 10);
  std::memcpy(InfoEntete.Dummy, entete + 12, 20);
  // A record has at least its deletion flag, so a length of 0 cannot describe one.
  if (InfoEntete.TailleArticle < 1) RefuserEntete(Nom, MsgDBLargeursIncoherentes);
  if (InfoEntete.NombreArticles < 0) RefuserEntete(Nom, MsgDBNombreArticles);
  // Offset 0 of a record is the deletion flag, so the first field starts at 1.
  int32_t offset = 1;
  // The widths drive this loop, not the end mark: descriptors are read until they fill the record
  // length. With a length of 14 and widths 5 and 8, the fields get offsets 1 and 6 and offset ends
  // at 14.
  while (offset < InfoEntete.TailleArticle) {
    uint8_t octets[DBTailleDescripteur];
    const int64_t lus = flux.Read(octets, DBTailleDescripteur);
    // An end mark met while the widths are still short means that they do not add up. This is
    // tested before the short read, because a file that stops soon after its mark would otherwise
    // be reported as a truncated descriptor.
    if (lus >= 1 && octets[0] == DBFinDescripteurs) RefuserEntete(Nom, MsgDBLargeursIncoherentes);
    if (lus != DBTailleDescripteur) RefuserEntete(Nom, MsgDBDescripteurTronque);
    // The header must hold this descriptor and at least the end-of-descriptors byte.
    const int64_t finDescripteurs = DBTailleEntete + DBTailleDescripteur * (int64_t{NombreChamps()} + 1) + 1;
    if (finDescripteurs > InfoEntete.OffsetArticles) RefuserEntete(Nom, MsgDBLongueurEntete);
    const TypeInfoDBChamp infos = DescripteurDOctets(octets);
    // A width of 0 would add a field without moving offset forward.
    if (infos.TailleChamp == 0) RefuserEntete(Nom, MsgDBLargeurNulle);
    ListeChamps.push_back(std::make_unique<TInfoChampDBase>(this, infos, offset));
    offset += infos.TailleChamp;
  }
  // The last field may have gone past the end: a length of 10 with widths 5 and 8 leaves offset at
  // 14.
  if (offset != InfoEntete.TailleArticle) RefuserEntete(Nom, MsgDBLargeursIncoherentes);
  // With one field or more the loop has already checked this. The test decides for a record of
  // length 1, where the loop does not run and the header must still reach 33 bytes.
  if (DBTailleEntete + DBTailleDescripteur * int64_t{NombreChamps()} + 1 > InfoEntete.OffsetArticles)
    RefuserEntete(Nom, MsgDBLongueurEntete);
  // The header is required to hold one byte after the descriptors, so the second byte read here
  // may already belong to the first record. SetPosition below puts the stream back where the
  // records start.
  flux.Read(Sequence.Octets, 2);
  // The product is computed in 64 bits because the count and the length together can exceed 32.
  // The end-of-file byte is not required.
  if (int64_t{InfoEntete.OffsetArticles} + int64_t{InfoEntete.NombreArticles} * InfoEntete.TailleArticle > flux.Size())
    RefuserEntete(Nom, MsgDBNombreArticles);
  FArticle.assign(InfoEntete.TailleArticle, ' ');
  flux.SetPosition(InfoEntete.OffsetArticles);
}

void TFichierDBase::LibererFlux() {
  // The stream is closed before the file is removed, since Windows does not normally delete a file
  // that is still open.
  FStream.reset();
  if (!FNomTemporaire.empty()) {
    std::error_code erreur;
    // The error_code form does not throw on a failed removal, which matters because the destructor
    // comes through here.
    std::filesystem::remove(FNomTemporaire, erreur);
    FNomTemporaire.clear();
  }
}

IPtr<TFichierDBase> TFichierDBase::OpenFile(const std::string& ANomComplet) {
  try {
    auto flux = std::make_unique<TFileStream>(ANomComplet, fmOpenRead | fmShareExclusive);
    return IPtr<TFichierDBase>(Creer<TFichierDBase>(ANomComplet, std::move(flux)));
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Fields must be defined before CreerFichier or CreerStream: those write the descriptors, and the
// end of RemplirArticles rewrites just the first 32 bytes. The pointer answered stays valid when
// more fields are added, as the list holds pointers to separate objects.
TInfoChampDBase* TFichierDBase::DefinirChamp(const std::string& ANomChamp, TypeChampDBase ATypeChamp,
                                             uint8_t ATailleChamp, uint8_t ADont, const std::string& ADescription) {
  // Both lengths are 16-bit in the file, so they are tested in 32 bits before the narrowing casts
  // below. Starting from 34 bytes, the header has room for 2046 descriptors.
  if (int32_t{InfoEntete.OffsetArticles} + DBTailleDescripteur > 0xFFFF ||
      int32_t{InfoEntete.TailleArticle} + ATailleChamp > 0xFFFF)
    throw EDBError(Remplacer(MsgDBTropDeChamps, "%s", Nom));
  // The new field starts where the record ended so far, so TailleArticle must be read before it
  // grows. A first field of width 8 gets offset 1 and makes the length 9; the next one gets offset
  // 9.
  ListeChamps.push_back(std::make_unique<TInfoChampDBase>(this, ANomChamp, ATypeChamp, ATailleChamp, ADont,
                                                          InfoEntete.TailleArticle, ADescription));
  InfoEntete.OffsetArticles = static_cast<uint16_t>(InfoEntete.OffsetArticles + DBTailleDescripteur);
  InfoEntete.TailleArticle = static_cast<uint16_t>(InfoEntete.TailleArticle + ATailleChamp);
  FArticle.resize(InfoEntete.TailleArticle, ' ');
  // A name asked for earlier may be cached as missing and exist from now on, so the whole cache is
  // dropped. The expected entry is an index into it and must go back to 0 with it.
  FCacheLookup.clear();
  FIndexCache.clear();
  FEntreeSuivante = 0;
  return ListeChamps.back().get();
}

bool TFichierDBase::CreerFichier() {
  LibererFlux();
  // The temporary file lies beside the final one so that the closing step is a rename within the
  // same folder.
  const std::string temporaire = Nom + ".tmp~";
  try {
    FStream = std::make_unique<TFileStream>(temporaire, fmCreate);
  } catch (const std::exception&) {
    throw EDBError(Remplacer(MsgDBCreationImpossible, "%s", Nom));
  }
  // The name is recorded after the creation succeeded, so LibererFlux does not remove a file this
  // object failed to create.
  FNomTemporaire = temporaire;
  // The record count written here is provisional; RemplirArticles writes the header again once the
  // count is known.
  EcrireEntete(*FStream);
  return true;
}

bool TFichierDBase::CreerStream() {
  LibererFlux();
  FStream = std::make_unique<TMemoryStream>();
  EcrireEntete(*FStream);
  return true;
}

// For fields added with DefinirChamp, the bytes written equal OffsetArticles: 32 + 32 per field +
// 2, so 130 for three fields. RemplirArticles relies on this when it goes to the first record.
bool TFichierDBase::EcrireEntete(TStream& AStream) {
  uint8_t entete[DBTailleEntete];
  EnteteEnOctets(InfoEntete, entete);
  AStream.WriteBuffer(entete, DBTailleEntete);
  for (const auto& champ : ListeChamps) {
    uint8_t descripteur[DBTailleDescripteur];
    DescripteurEnOctets(champ->InfoChamp(), descripteur);
    AStream.WriteBuffer(descripteur, DBTailleDescripteur);
  }
  AStream.WriteBuffer(Sequence.Octets, 2);
  return true;
}

// The flag byte is blanked as well, which marks the record as live, and a field the action does
// not fill is stored blank.
void TFichierDBase::ViderArticleDB() { std::memset(FArticle.data(), ' ', FArticle.size()); }

bool TFichierDBase::LireArticleDB() {
  const auto taille = static_cast<int64_t>(FArticle.size());
  // A short read answers false, so a caller does not take a partial record for a whole one.
  return FStream->Read(FArticle.data(), taille) == taille;
}

void TFichierDBase::EcrireArticleDB(TStream& AStream) {
  AStream.WriteBuffer(FArticle.data(), static_cast<int64_t>(FArticle.size()));
}

void TFichierDBase::RemplirArticles(const TypeActionDBase& APreActionDBase, const TypeActionDBase& AActionDBase,
                                    const TypeActionDBase& APostActionDBase) {
  // Without a stream none of the three actions is called.
  if (!FStream) return;
  TStream& flux = *FStream;
  flux.SetPosition(InfoEntete.OffsetArticles);
  if (APreActionDBase) APreActionDBase(*this);
  // The number is raised before the action runs, so the action sees the 1-based number of the
  // record it fills.
  NumeroRecord = 0;
  for (;;) {
    ++NumeroRecord;
    ViderArticleDB();
    // The call that answers true ends the loop and its buffer is not written. Three records thus
    // take four calls and leave NumeroRecord at 4 and the count raised by 3. Without an action no
    // record is written.
    if (AActionDBase && !AActionDBase(*this)) {
      ++InfoEntete.NombreArticles;
      EcrireArticleDB(flux);
      continue;
    }
    const uint8_t fin = DBFinFichier;
    flux.WriteBuffer(&fin, 1);
    // The count is known only now, so the 32 header bytes are written over the provisional ones.
    // The final action therefore finds finished contents, with the stream at position 32.
    flux.SetPosition(0);
    uint8_t entete[DBTailleEntete];
    EnteteEnOctets(InfoEntete, entete);
    flux.WriteBuffer(entete, DBTailleEntete);
    break;
  }
  if (APostActionDBase) APostActionDBase(*this);
}

void TFichierDBase::RemplirFichier(const TypeActionDBase& APreActionDBase, const TypeActionDBase& AActionDBase,
                                   const TypeActionDBase& APostActionDBase) {
  CreerFichier();
  // Whatever an action raises, the temporary file is closed and deleted before the exception goes
  // on; the file named Nom has not been touched yet.
  try {
    RemplirArticles(APreActionDBase, AActionDBase, APostActionDBase);
    // The bytes must be out before the older file is moved away, hence the test of Flush here. The
    // cast relies on CreerFichier having made a TFileStream, so an action must not replace the
    // stream.
    if (!static_cast<TFileStream&>(*FStream).Flush()) throw EDBError(Remplacer(MsgDBCreationImpossible, "%s", Nom));
  } catch (...) {
    LibererFlux();
    throw;
  }
  // The file must be closed for the rename to work on Windows. After a successful call Flux
  // therefore answers nil.
  FStream.reset();
  // Taking the name empties FNomTemporaire, so a later LibererFlux does not act on it; from here
  // on this function alone looks after the temporary file.
  const std::string temporaire = std::exchange(FNomTemporaire, std::string());
  namespace fs = std::filesystem;
  std::error_code erreur;
  const fs::path nom(Nom);
  if (fs::exists(nom, erreur)) {
    fs::path bak = nom;
    // The extension is replaced, not added: "X.DBF" goes to "X.BAK". The errors of these two steps
    // are not tested, as the next rename sets erreur anew and it alone decides success.
    bak.replace_extension(".BAK");
    fs::remove(bak, erreur);
    fs::rename(nom, bak, erreur);
  }
  fs::rename(temporaire, nom, erreur);
  if (erreur) {
    fs::remove(temporaire, erreur);
    throw EDBError(Remplacer(MsgDBCreationImpossible, "%s", Nom));
  }
}

IPtr<IFluxImportExport> TFichierDBase::RemplirContenu(const TypeActionDBase& APreActionDBase,
                                                      const TypeActionDBase& AActionDBase,
                                                      const TypeActionDBase& APostActionDBase) {
  // The reference is taken before any work, so the object lives at least until the return even
  // when the caller holds none. This needs an object made with Creer.
  IPtr<IFluxImportExport> resultat(this);
  CreerStream();
  // The stream is left just after the 32 header bytes unless the last action moves it, so a reader
  // has to rewind it first, as TExportZip::AjouterDonnee does.
  RemplirArticles(APreActionDBase, AActionDBase, APostActionDBase);
  return resultat;
}

TInfoChampDBase* TFichierDBase::ChampDuNumero(int32_t ANumeroChamp) const {
  if (ANumeroChamp < 1 || ANumeroChamp > NombreChamps()) return nullptr;
  return ListeChamps[static_cast<size_t>(ANumeroChamp - 1)].get();
}

TInfoChampDBase* TFichierDBase::GetChampDuNom(std::string_view ANomChamp, bool ANotifierSiInexistant) {
  size_t entree;
  // When names are asked in the same order for each record, this one comparison finds the field
  // without hashing. Otherwise the index is tried, and the field list is searched only for a name
  // not asked before.
  if (FEntreeSuivante < FCacheLookup.size() && FCacheLookup[FEntreeSuivante].Nom == ANomChamp) {
    entree = FEntreeSuivante;
  } else if (auto it = FIndexCache.find(ANomChamp); it != FIndexCache.end()) {
    entree = it->second;
  } else {
    TInfoChampDBase* trouve = nullptr;
    // The trip through Windows-1252 gives the name asked for the form of a name read from a
    // descriptor. The comparison is case-sensitive, and among fields of the same name the first
    // wins.
    const std::string nom = AnsiVersUtf8(Utf8VersAnsi(ANomChamp));
    for (const auto& c : ListeChamps)
      if (c->NomChamp() == nom) {
        trouve = c.get();
        break;
      }
    entree = FCacheLookup.size();
    // A missing name is cached too, with a null field, so asking for it again for thousands of
    // records does not search the list each time.
    FCacheLookup.push_back({std::string(ANomChamp), trouve});
    FIndexCache.emplace(std::string(ANomChamp), entree);
  }
  // The expectation wraps round at the end: with A, B and C cached, asking for C makes A the next
  // one expected, which is where the following record starts.
  FEntreeSuivante = entree + 1 == FCacheLookup.size() ? 0 : entree + 1;
  TInfoChampDBase* champ = FCacheLookup[entree].Champ;
  if (!champ && ANotifierSiInexistant)
    throw EDBError(Remplacer(Remplacer(MsgDBChampInexistant, "%0:s", ANomChamp), "%1:s", Nom));
  return champ;
}

TInfoChampDBase* TFichierDBase::GetChampDuNomDeType(std::string_view ANomChamp, TypeChampDBase ATypeChamp) {
  TInfoChampDBase* champ = GetChampDuNom(ANomChamp, false);
  // A stored letter outside the five was read as DBDATE, so such a field passes for dates and
  // raises for the other kinds.
  if (champ && champ->Genre() != ATypeChamp)
    throw EDBError(std::string(LigneConversion(ATypeChamp)) + "\r\n" +
                   Remplacer(Remplacer(MsgDBFichierChamp, "%0:s", Nom), "%1:s", ANomChamp));
  return champ;
}

std::string TFichierDBase::GetDescription() {
  // The title is the name without folder and extension, and without what precedes its first
  // underscore: "EXP_A_B.DBF" gives "A_B". A name with no underscore is kept whole.
  std::string entite = NomSansDossier(Nom);
  if (const size_t point = entite.rfind('.'); point != std::string::npos) entite.resize(point);
  if (const size_t souligne = entite.find('_'); souligne != std::string::npos) entite.erase(0, souligne + 1);
  std::string r = entite + "; Nom; Genre; Description\r\n";
  for (const auto& champ : ListeChamps)
    r += "; " + champ->NomChamp() + "; " + MotGenreDBase(champ->Genre()) + "; " + champ->Description() + "\r\n";
  return r;
}

IPtr<TFichierDBase> CreerFichierDBase(const std::string& ANomFichier) {
  return IPtr<TFichierDBase>(Creer<TFichierDBase>(ANomFichier));
}

TInfoChampDBase* DefinirChampDBase(const std::string& ANomChamp, TypeChampDBase ATypeChamp, uint8_t ATailleChamp,
                                   uint8_t ADont, TFichierDBase& AFichier, const std::string& ADescription) {
  return AFichier.DefinirChamp(ANomChamp, ATypeChamp, ATailleChamp, ADont, ADescription);
}

bool OuvrirFichierDBase(const std::string& ANomComplet, IPtr<TFichierDBase>& AFichier) {
  // What the caller held is released first: it may have the same file open, and OpenFile refuses
  // any other holder.
  AFichier = nullptr;
  AFichier = TFichierDBase::OpenFile(ANomComplet);
  if (AFichier) return true;
  AfficherMessageOperateur(std::string(), Remplacer(MsgDBOuvertureImpossible, "%s", ANomComplet),
                           TypeMessageOperateur::Erreur);
  return false;
}

void ParcourirArticlesDBase(TFichierDBase& AFichier, const TypeActionDBase& AAction) {
  TStream* flux = AFichier.Flux();
  if (!flux) return;
  // The position and the number are reset at each call, so the same file can be gone through
  // several times.
  flux->SetPosition(AFichier.Entete().OffsetArticles);
  AFichier.SetNumeroArticle(0);
  bool fin = false;
  while (!fin && AFichier.NumeroArticle() < AFichier.Entete().NombreArticles) {
    AFichier.SetNumeroArticle(AFichier.NumeroArticle() + 1);
    if (!AFichier.LireArticleDB()) break;
    // A flag of 0x20 is live, and '*' (0x2A) is deleted. The unsigned cast puts bytes of 0x80 and
    // above among the deleted ones too. A skipped record still advances NumeroArticle, which thus
    // remains the position in the file. The buffer is reused, so an action must copy what it wants
    // to keep.
    if (static_cast<uint8_t>(AFichier.Article()[0]) < DBArticleSupprime) fin = AAction && AAction(AFichier);
  }
}

void TraiterFichierDBase(const std::string& ANomComplet, const TypeActionDBase& AAction) {
  IPtr<TFichierDBase> fichier;
  try {
    // OuvrirFichierDBase has already told the operator about a failure, so nothing more is shown
    // here.
    if (!OuvrirFichierDBase(ANomComplet, fichier)) return;
    ParcourirArticlesDBase(*fichier, AAction);
  } catch (const EDBError& e) {
    AfficherMessageOperateur(std::string(), e.Message(), TypeMessageOperateur::Alerte);
  } catch (const EConvertError&) {
    AfficherMessageOperateur(std::string(), Remplacer(MsgDBDonneesNonConformes, "%s", ANomComplet),
                             TypeMessageOperateur::Alerte);
    // Unlike an EDBError, which ends here, bad data must also reach the caller, who may have to
    // undo what the earlier records did.
    throw;
  }
}

void LireChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp, std::string& AValeur, bool AAConversion) {
  // For a missing field the value is emptied, so a variable reused across records does not keep
  // the text of the previous one.
  if (TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBCHAINE))
    champ->LireValeur(AValeur, AAConversion);
  else
    AValeur.clear();
}

namespace {

// The text of a date or number field: its bytes without their trailing blanks, read in place when
// they are all ASCII (the same text in both code pages), else decoded into ATampon.
std::string_view TexteChampChiffre(TFichierDBase& AFichier, const TInfoChampDBase& AChamp, std::string& ATampon) {
  // When the bytes are ASCII the view answered points into the record buffer, so it is good until
  // the next record is read or the field is written; otherwise it points into ATampon, which must
  // outlive it.
  const char* champ = AFichier.Article().data() + AChamp.OffsetDansArticle();
  size_t n = AChamp.TailleChamp();
  while (n > 0 && static_cast<uint8_t>(champ[n - 1]) <= 0x20) --n;
  const std::string_view octets(champ, n);
  if (EstAscii(octets)) return octets;
  AChamp.LireValeur(ATampon, true);
  return ATampon;
}

}  // namespace

void LireDateDBase(TFichierDBase& AFichier, std::string_view ANomChamp, TDateTime& AValeur) {
  // The zero is set first, so a missing field, a blank one and a text that raises all leave 0.
  AValeur = 0;
  TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBDATE);
  if (!champ) return;
  std::string tampon;
  const std::string_view t = TexteChampChiffre(AFichier, *champ, tampon);
  if (t.empty()) return;
  int parties[3];
  if (t.size() == 8 && ChiffresDecimaux(t, parties)) {
    AValeur = EncoderDate(parties[0], parties[1], parties[2]);
    return;
  }
  // This path takes the dates that are not eight plain digits. Blanks are accepted before a part,
  // so "2024 3 5" gives 2024, 3 and 5, and what follows the eighth character is ignored. The size
  // tests give an empty part for a short text: "202403" then raises EConvertError for the day,
  // where substr past the end would throw another exception.
  const int annee = EntierOuErreur(t.substr(0, 4));
  const int mois = EntierOuErreur(t.size() > 4 ? t.substr(4, 2) : std::string_view());
  const int jour = EntierOuErreur(t.size() > 6 ? t.substr(6, 2) : std::string_view());
  AValeur = EncoderDate(annee, mois, jour);
}

void LireNombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp, double& AValeur) {
  AValeur = 0;
  TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBNUM);
  if (!champ) return;
  std::string tampon;
  const std::string_view texte = TexteChampChiffre(AFichier, *champ, tampon);
  // A blank field is read as 0 and is not an error.
  if (!texte.empty()) AValeur = ReelOuErreur(texte);
}

std::string ChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp) {
  std::string valeur;
  LireChaineDBase(AFichier, ANomChamp, valeur, true);
  return valeur;
}

double NombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp) {
  double valeur = 0;
  LireNombreDBase(AFichier, ANomChamp, valeur);
  return valeur;
}

TDateTime DateDBase(TFichierDBase& AFichier, std::string_view ANomChamp) {
  TDateTime valeur = 0;
  LireDateDBase(AFichier, ANomChamp, valeur);
  return valeur;
}

uint32_t EntierDBase(TFichierDBase& AFichier, std::string_view ANomChamp) {
  const std::string texte = RogneDBase(ChaineDBase(AFichier, ANomChamp));
  uint32_t valeur = 0;
  for (char c : texte) {
    // The test comes before the multiplication: a value up to 429496728 gives at most 4294967289
    // with one more digit, which fits in 32 bits. A sign, a point or an inner blank is refused; an
    // empty text skips the loop and gives 0.
    if (c < '0' || c > '9' || valeur > 429496728u)
      throw EConvertError("'" + texte + "' n'est pas une valeur entière correcte");
    valeur = valeur * 10 + static_cast<uint32_t>(c - '0');
  }
  return valeur;
}

std::string RogneDBase(const std::string& ATexte) {
  const size_t debut = ATexte.find_first_not_of(' ');
  // Past this test the text has a character other than a space, so the search from the end finds
  // one as well.
  if (debut == std::string::npos) return {};
  return ATexte.substr(debut, ATexte.find_last_not_of(' ') - debut + 1);
}

void EcrireChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp, std::string_view AValeur,
                       bool AAConversion) {
  if (TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBCHAINE))
    champ->EcrireValeur(AValeur, AAConversion);
}

std::string TexteNombreDBase(double AValeur, uint8_t ADont, uint8_t ALargeur) {
  // ADont may come from a file and reach 255. Capped at 18, the longest text is about 330
  // characters, which fits in tampon.
  const int decimales = std::min<int>(ADont, 18);
  char tampon[400];
  size_t longueur = 0;
  // A value that is exactly a number of at most 15 digits with these decimals is written from its
  // digits; the others go through the C library, rounded to 15 significant digits first.
  const double puissance = decimales <= 15 ? PuissancesDeDix[decimales] : 0;
  const double echelle = AValeur * puissance;
  const double entier = std::nearbyint(echelle);
  // Dividing back proves that no digit is lost: 12.5 with 2 decimals gives 1250, and 1250 / 100 is
  // 12.5 again. The sum 0.1 + 0.2 gives 30, but 30 / 100 is not the same double, so it takes the
  // other path. The bound also keeps the cast in range, and NaN fails the comparisons.
  if (puissance != 0 && std::fabs(echelle) < 1e15 && entier / puissance == AValeur) {
    longueur = EcrireDecimal(static_cast<int64_t>(entier), decimales, tampon);
  } else {
    // One digit before the point and 14 after make 15 significant digits, so 0.30000000000000004
    // becomes 0.3 before the decimals are applied.
    std::snprintf(tampon, sizeof tampon, "%.14e", AValeur);
    const double arrondi = std::strtod(tampon, nullptr);
    // A negative zero is replaced by 0.0, which would otherwise be printed with a minus sign.
    longueur =
        static_cast<size_t>(std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi == 0 ? 0.0 : arrondi));
  }
  std::string texte;
  // Numbers are aligned right: 12.5 with 2 decimals in a width of 8 becomes three blanks and
  // "12.50". A longer text is answered whole and EcrireValeur then keeps its first bytes, so the
  // field must be wide enough for its largest number.
  if (longueur < ALargeur) texte.assign(ALargeur - longueur, ' ');
  texte.append(tampon, longueur);
  return texte;
}

void EcrireNombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp, double AValeur) {
  if (TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBNUM))
    champ->EcrireValeur(TexteNombreDBase(AValeur, champ->Dont(), champ->TailleChamp()), true);
}

void EcrireDateDBase(TFichierDBase& AFichier, std::string_view ANomChamp, TDateTime AValeur) {
  if (TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBDATE)) {
    // A date of 0 or less is stored as blanks, which LireDateDBase reads back as 0.
    if (AValeur <= 0) return champ->EcrireValeur(std::string_view(), true);
    int annee, mois, jour;
    DecoderDate(AValeur, annee, mois, jour);
    char texte[8];
    // The year is filled from its last digit to its first, always on four places: 987 becomes
    // "0987".
    for (int k = 3, a = annee; k >= 0; --k, a /= 10) texte[k] = static_cast<char>('0' + a % 10);
    texte[4] = static_cast<char>('0' + mois / 10);
    texte[5] = static_cast<char>('0' + mois % 10);
    texte[6] = static_cast<char>('0' + jour / 10);
    texte[7] = static_cast<char>('0' + jour % 10);
    // The length is given because texte has no terminator.
    champ->EcrireValeur(std::string_view(texte, 8), true);
  }
}

void EcrireBooleenDBase(TFichierDBase& AFichier, std::string_view ANomChamp, uint8_t AValeur) {
  if (TInfoChampDBase* champ = AFichier.GetChampDuNomDeType(ANomChamp, DBBOOL)) {
    std::string texte;
    // The value is stored as the character of that code, so 0x54 puts a 'T'. EcrireValeur expects
    // UTF-8, hence two bytes from 0x80 on: 0xE9 becomes 0xC3 0xA9, which is then converted to one
    // byte of code page 850.
    if (AValeur < 0x80) {
      texte.assign(1, static_cast<char>(AValeur));
    } else {
      texte += static_cast<char>(0xC0 | (AValeur >> 6));
      texte += static_cast<char>(0x80 | (AValeur & 0x3F));
    }
    champ->EcrireValeur(texte, true);
  }
}

}  // namespace nv
