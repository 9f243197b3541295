// The stored forms of the product's parameter blocks built by hand, for the storage tests: the bytes of
// the binary formatter's values, and for the site, properties and automatic-task blocks a set of known
// values with the bytes of their block as the layouts give them. It does not include the label block's
// header, which cannot stand in one unit with the product base's tables (both declare a
// `TypeSequenceLibelle`): a test of the label block and a test of a whole product base are separate units.
// The older record (before 16) of a version is built whole, as a base file of that version holds it.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/support/octets.h"
#include "core/type_version.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test {

// A boolean's byte. Taken for a bool only: the byte of a number is the tables' helper
// (tables_stockees_zyv_essai.h), which a unit may read beside this one.
template <std::same_as<bool> B>
std::string Octet(B AValeur) {
  // The count constructor is needed here: a string built from the literal "\0" would stop at its
  // first zero byte and come out empty.
  return std::string(1, AValeur ? '\1' : '\0');
}
inline std::string Octets(std::initializer_list<int> AValeurs) {
  std::string o;
  for (int v : AValeurs) o += static_cast<char>(v);
  return o;
}
// The conversion keeps the bit pattern, so a Cardinal above the signed range still yields its own
// four bytes.
inline std::string Card(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }
// Low byte first: 2 gives 02 00.
inline std::string Mot16(uint16_t AValeur) { return Octets({AValeur & 0xFF, AValeur >> 8}); }
inline std::string Dbl(double AValeur) { return OctetsDouble(AValeur); }
inline std::string I64(uint64_t AValeur) {
  std::string o;
  AjouterPetitBoutiste(o, AValeur);
  return o;
}
inline std::string Zeros(size_t N) { return std::string(N, '\0'); }
// Closes a group of fields in the properties and task fixtures below; the older record has none.
inline const std::string Canary = H("AB CD EF FF");
// An ANSI short string of capacity N: its length byte, its characters, zeros.
inline std::string Courte(const std::string& ATexte, size_t N) {
  // ATexte must have at most N characters, since the padding is N minus its length. The result is
  // N + 1 bytes: "SA" with capacity 10 gives 02, the two letters and eight zeros.
  return std::string(1, static_cast<char>(ATexte.size())) + ATexte + Zeros(N - ATexte.size());
}

// The same values as CorpsSite, set in the order of its bytes; a change to one needs the same
// change in the other.
inline void ValeursSite(TParametresSite& s) {
  s.SetGenreActivation(TypeGenreActivation::SurPauses);
  s.SetPause1Activation(true);
  s.SetPause1Position(2);
  s.SetPause2Activation(false);
  s.SetPause2Position(5);
  s.SetPause3Activation(true);
  s.SetPause3Position(7);
  s.SetMaxChangementsProfs(1);
  s.SetMaxChangementsEleves(2);
}
// The fields alone, 27 bytes, without the "SIT" tag that RecordAncien puts before its own later
// site block.
inline const std::string CorpsSite =
    Card(2) + Octet(true) + Card(2) + Octet(false) + Card(5) + Octet(true) + Card(7) + Card(1) + Card(2);

inline std::string Fonctionnalites(uint32_t AAvant, bool AValeur) {
  std::string o;
  // The nine flags alternate, starting with the opposite of AValeur: true gives 0 1 0 1 0 1 0 1 0
  // and false the reverse, so neighbouring flags differ, as do the two blocks of a fixture.
  for (int i = 0; i < 9; ++i) o += Octet(AValeur != (i % 2 == 0));
  o += Card(AAvant) + Card(AAvant + 1);
  for (int i = 0; i < 5; ++i) o += Octet(AValeur);
  return o;
}

inline TypeFonctionnalitesConsult ValeursFonctionnalites(uint32_t AAvant, bool AValeur) {
  TypeFonctionnalitesConsult f;
  // The pointers stand in the order of the stored flags, so that the loop below can apply the
  // formula of Fonctionnalites by rank. Reordering them breaks the match with the bytes.
  bool* premiers[] = {&f.FStructuresTRMD, &f.FConseils,         &f.FAutoriserModifImp, &f.FServices,     &f.FAvecVSProf,
                      &f.FAbsences,       &f.FAvecMotifAbsProf, &f.FAvecOngletProf,    &f.FAvecRencontre};
  for (int i = 0; i < 9; ++i) *premiers[i] = AValeur != (i % 2 == 0);
  f.FNbSemainesAvant = AAvant;
  f.FNbSemainesApres = AAvant + 1;
  f.FImpression = f.FDonneesPersonnellesProf = f.FDonneesPersonnellesEleve = f.FAccesCourrierSMS = f.FAvecBilanZYV =
      AValeur;
  return f;
}

// 28 successive bytes from APremier: 1 gives 1 to 28, and 100 gives 100 to 127, the last value a
// signed char can hold.
inline std::string MotDePasse(int APremier) {
  std::string o;
  for (int i = 0; i < 28; ++i) o += static_cast<char>(APremier + i);
  return o;
}

inline std::string FixtureProprietes(bool AAvecCarte) {
  std::string o = Compte("PROP") + Compte("") + Compte("") + MotDePasse(1) + MotDePasse(100) + Canary +
                  Fonctionnalites(3, true) + Fonctionnalites(7, false) + Canary + Compte("") + Compte("index.html") +
                  Canary + Dbl(0.125) + Dbl(45000.5) + Canary + Octet(true) + I64(0x6ull);
  // The card comes last, so leaving it out shortens the block without moving the fields before it.
  if (AAvecCarte) o += Compte("<CARTE/>") + Canary + Compte("") + Canary;
  return o;
}

inline void ValeursProprietes(TParametresProprietes& p) {
  TypeMotDePasseCrypte m1, m2;
  const std::string o1 = MotDePasse(1), o2 = MotDePasse(100);
  // The 28 copied here must stay equal to the length MotDePasse produces and fit in
  // FValeurCryptee.
  std::memcpy(m1.FValeurCryptee.data(), o1.data(), 28);
  std::memcpy(m2.FValeurCryptee.data(), o2.data(), 28);
  p.SetMotDePasseConsult(m1, 1);
  p.SetMotDePasseConsult(m2, 2);
  p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode1, ValeursFonctionnalites(3, true));
  p.SetParametresFonctionnalitesConsult(TypeModeFonctionnalites::cPourMode2, ValeursFonctionnalites(7, false));
  p.SetFichierRacineHTML("index.html");
  p.SetValeurSeuilDEP(0.125);
  p.SetDateMAJSMS(45000.5);
  TypeParametresVerrouSemaines v;
  v.FClotureAutomatique = true;
  // Members 1 and 2 are bits 1 and 2 of the stored 64-bit mask: 2 + 4 = 6, the I64 of
  // FixtureProprietes.
  v.FDomaineVerrouillage.Inclure(1);
  v.FDomaineVerrouillage.Inclure(2);
  p.SetParamsVerrouSemaines(v);
  p.SetCarteIdentite("<CARTE/>");
}

inline std::string Export(bool AActif, uint32_t AHeure) {
  // In the order of the fields ValeursTaches sets: active, the modification set, on save, all
  // establishments, hour, fixed hour, period. The 3 is the mask of the set's two members.
  return Octet(AActif) + Card(3) + Octet(true) + Octet(false) + Card(AHeure) + Octet(false) + Dbl(2.5);
}

inline std::string FixtureTaches(bool AAvecEnt) {
  std::string o = Compte("PTA");
  o += Export(true, 600) + Canary + Export(false, 700) + Canary;
  o += Octet(true) + Entier(48) + Compte("/sauv") + Entier(3) + Dbl(45001) + Canary;
  o += Octet(false) + Entier(24) + Compte("") + Entier(0) + Dbl(0) + Canary;
  // The option set is a mask: 5 holds the two opening options of the first archive, and the 2 on
  // the next line is oaQuotidien alone.
  o += Octet(true) + Card(5) + Card(780) + Compte("/arch") + Card(15) + Canary;
  o += Octet(false) + Card(2) + Card(60) + Compte("") + Card(4) + Canary;
  // An ENT export is a common export followed by its partner: 5 for TSEP_KOSMOS, 0 for TSEP_Aucun.
  if (AAvecEnt) o += Export(true, 800) + Card(5) + Canary + Export(false, 900) + Card(0) + Canary;
  return o;
}

inline void ValeursTaches(TParametresTachesAuto& t) {
  // The pass with copie false gives the first export of each pair in FixtureTaches (active, 600
  // and 800), the pass with true the second (inactive, 700 and 900).
  for (bool copie : {false, true}) {
    TypeExportAutoTamBrix e;
    e.Activer = !copie;
    e.TypeModif = {TypeModificationExportAutoTB::MEATB_ZYV, TypeModificationExportAutoTB::MEATB_ABS};
    e.ExportOnSave = true;
    e.ExportPourTousEtabs = false;
    e.HeureExport = copie ? 700 : 600;
    e.HeureFixe = false;
    e.PeriodeExport = TypeDuree::Create(2.5);
    t.SetExportationTamBrix(copie, e);
    TypeExportAutoSocleEnt s;
    // Copies only the common part, so the hour and the partner must be set after it; before it,
    // the hour would be overwritten.
    static_cast<TypeExportAutoTamBrix&>(s) = e;
    s.HeureExport = copie ? 900 : 800;
    s.SocleEntPartenaire = copie ? TypeSocleEntPartenaire::TSEP_Aucun : TypeSocleEntPartenaire::TSEP_KOSMOS;
    t.SetExportationSocleEnt(copie, s);
  }
  t.SetSauvegarde(false, {true, 48, "/sauv", 3, 45001});
  t.SetSauvegarde(true, {false, 24, "", 0, 0});
  t.SetArchivage(
      false,
      {true, {TypeOptionArchivage::oaAChaqueOuverture, TypeOptionArchivage::oaAPremiereOuverture}, 780, "/arch", 15});
  t.SetArchivage(true, {false, {TypeOptionArchivage::oaQuotidien}, 60, "", 4});
}

// --- the older record -------------------------------------------------------------------------------------

struct TAncien {
  TypeVersion V;
  bool Avant14099() const { return VersionInferieureA(V, 14, 0, 99, 0, 3); }
  uint32_t Majeure() const { return V.NoVersion; }
};

// The 28-byte features image (9 flags, 3 unused, 2 Cardinals, 5 flags, 3 unused), or the older 24 bytes.
inline std::string ImageFonctionnalites(bool AServices, bool AAncienne) {
  // The three zeros after the nine flags bring the first Cardinal to offset 12. AServices is the
  // fourth flag, the place of FServices.
  std::string o = Octets({1, 0, 0, AServices, 0, 0, 0, 0, 1}) + Zeros(3) + Card(2) + Card(3) + Octets({1, 0, 0, 1});
  return AAncienne ? o : o + Octets({0}) + Zeros(3);
}

// The parameter section of a base before 16 (the older record) of the version given: 4 sequences of 2 places, the flag
// word 6144, no picture.
inline std::string RecordAncien(const TAncien& A) {
  std::string o = Octets({1}) + Zeros(16);
  if (A.Majeure() < 15) {
    // Before 15 the passwords are short strings of 16 bytes, from 15 on encrypted values of 28.
    // The shorter features image applies only before 14.
    const bool ancienne = A.Majeure() < 14;
    o += Courte("secret", 15) + ImageFonctionnalites(true, ancienne) + Courte("", 15) +
         ImageFonctionnalites(false, ancienne);
  } else {
    o += MotDePasse(1) + ImageFonctionnalites(true, false) + MotDePasse(50) + ImageFonctionnalites(false, false);
  }
  o += Zeros(1 + 28 + 1);
  o += Card(4) + Card(2) + Dbl(1.0 / 24) + Card(5) + Card(1) + Card(40) + Dbl(45170.75) + Dbl(45470.2);
  o += Octets({1, 1, 1, 1, 1, 0, 0}) + Octets({0, 0, 1, 0, 0, 0, 0, 0}) + Zeros(8);
  o +=
      Octets({1, 0, 0, 0}) + Card(4) + Card(5) + Zeros(4 * 1472) + Octets({1, 1, 1, 1, 1, 0, 0}) + Octets({1, 0, 3, 0});
  // The site block of the version.
  if (VersionInferieureA(A.V, 15, 0, 99, 5, 4))
    o += Card(1) + Card(0) + Card(1) + Card(0) + Card(4) + Card(0) + Card(7) + Zeros(4) + Card(2) + Card(2);
  else
    o += Compte("SIT") + Card(1) + Octet(false) + Card(1) + Octet(false) + Card(4) + Octet(false) + Card(7) + Card(2) +
         Card(2);
  o += A.Avant14099() ? Card(123) : Compte("0123456A");
  // Seven bytes before 14.0.99.0.3, eight from then on. The parentheses matter, as + binds tighter
  // than the conditional.
  for (int k = 0; k < 3; ++k) o += Octets({0x06, 0, 0, 0, 0, 0, 0}) + (A.Avant14099() ? "" : Zeros(1));
  o += Card(1) + Card(2) + Card(3) + Card(4) + Octets({1});
  for (int k = 0; k < 11; ++k) o += Entier(k);
  for (int k = 0; k < 27; ++k) o += Entier(-k);
  o += Octets({1, 5, 1}) + Card(40) + Card(20) + Card(30) + Card(25) + Octets({0x41, 1, 1}) + Card(6144);
  // The size covers the final Cardinal, hence the 4 taken off: 192 zeros and 4 bytes make 196.
  const size_t tailleRelax = A.Avant14099() ? 196 : 208;
  o += Zeros(tailleRelax - 4) + Card(9);
  o += Octets({0, 1, 1}) + Card(5) + Octets({1, 7, 1, 1}) + Dbl(100) + Dbl(20) + Card(30) + Card(15) +
       Octets({1, 2, 0, 0}) + Entier(4) + Dbl(0.75) + Octets({1, 1});
  if (A.Avant14099()) {
    o += Courte("SA", 10) + Courte("SB", 10);
    for (int k = 0; k < 7; ++k) o += Courte("E" + std::to_string(k), 30);
  } else {
    o += Compte("SA") + Compte("SB");
    for (int k = 0; k < 7; ++k) o += Compte("E" + std::to_string(k));
  }
  for (int position = 0; position < 2; ++position)
    for (int place = 0; place < 9; ++place) o += Dbl(place / 24.0) + Octets({1, 0}) + Zeros(6);
  for (int s = 0; s < 4; ++s) o += Courte("S" + std::to_string(s), 3) + Octets({1, 1});
  // Backups and archives, single-user then client-server.
  const std::string archive268 = Octets({1, 2, 0, 0}) + Card(600) + Courte("", 255) + Card(5);
  for (bool serveur : {false, true}) {
    if (A.Majeure() < 14) {
      // Before 14 there is a single block, written on the first pass. Its archive part is 4 + 4 +
      // 256 + 4 = 268 bytes.
      if (!serveur) o += Octets({1, 0}) + Mot16(2) + archive268;
    } else if (A.Avant14099()) {
      // A memory image with its padding: the four zeros bring the double from offset 268 to 272, a
      // multiple of 8.
      o += Octets({1, 0, 0, 0}) + Entier(24) + Courte("", 255) + Entier(1) + Zeros(4) + Dbl(44000) + archive268;
    } else {
      // From here on the fields follow one another without padding, and the strings are counted.
      o += Octet(true) + Entier(24) + Compte("") + Entier(1) + Dbl(44000);
      o += Octet(true) + Octets({2}) + Card(600) + Compte("") + Card(5);
    }
  }
  o += A.Avant14099() ? Courte("Commentaire", 255) : Compte("Commentaire");
  // The logo settings.
  if (A.Majeure() < 15) {
    o += Octets({1, 0, 0, 0}) + Card(84) + Card(84) + Octets({0, 1, 1, 1});
    for (int k = 0; k < 5; ++k) o += Courte("", 50);
    // The padding of the fixed image: two zeros bring offset 398 to 400, and the last three bring
    // 421 to 424. The later form below drops both.
    o += Octets({1, 1, 1, 1, 1}) + Courte("", 50) + Courte("", 50) + Zeros(10 + 10 + 2 + 20) + Octets({0}) + Zeros(3);
  } else {
    o += Octet(true) + Card(84) + Card(84) + Octet(true) + Octet(true) + Octet(true);
    for (int k = 0; k < 5; ++k) o += Compte("");
    o += Octets({1, 1, 1, 1, 1}) + Compte("") + Compte("") + Zeros(10 + 10 + 20 + 1);
  }
  o += Octets({3}) + Octets({1, 2}) + Zeros(6) + Dbl(45000);
  for (bool serveur : {false, true}) {
    if (A.Majeure() < 14) {
      if (!serveur) o += Octets({1, 3, 1, 0});
    } else {
      // Seven zeros after the flag put the double at offset 16, for 24 bytes per pass.
      o += Octets({1, 3, 1, 0}) + Card(480) + Octets({1}) + Zeros(7) + Dbl(1);
    }
  }
  o += Dbl(45100) + Compte("racine.html") + Entier(180) + Entier(0) + Entier(0);
  if (A.Avant14099()) {
    o += Octets({1, 0});
    for (int k = 0; k < 10; ++k) o += Courte("N" + std::to_string(k), 255);
  } else {
    o += Octets({1, 0});
    for (int k = 0; k < 10; ++k) o += Compte("N" + std::to_string(k));
    o += Octet(true) + Compte("P.#");
  }
  // These conditions follow the order of the fields in the file, not of the versions. A
  // 14.0.99.1.4 base skips this one yet writes the next three, so sorting them by version would
  // misplace bytes.
  if (!VersionInferieureA(A.V, 15, 0, 0, 0, 4)) o += Octets({0, 1, 2, 3}) + Compte("G");
  if (!VersionInferieureA(A.V, 13, 0, 2, 0, 4)) o += Dbl(0.25);
  // The six letters go in raw, with no length before them.
  if (A.Majeure() >= 14) o += "TLVtlv" + Entier(0);
  if (!VersionInferieureA(A.V, 14, 0, 99, 1, 4)) o += I64(0x1Eull) + Octets({1});
  if (A.Majeure() >= 15) o += Octets({1});
  // Every version ends with this zero Cardinal.
  return o + Card(0);
}

}  // namespace nv::test
