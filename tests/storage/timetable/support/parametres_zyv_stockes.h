// The stored forms of the product's parameter blocks built by hand, for the storage tests: the bytes of
// the binary formatter's values, and for the site, properties and automatic-task blocks a set of known
// values with the bytes of their block as the layouts give them. It does not include the label block's
// header, which cannot stand in one unit with the product base's tables (both declare a
// `TypeSequenceLibelle`): a test of the label block and a test of a whole product base are separate units.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "core/support/octets.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"
#include "model/params/support/parametres_drv_essai.h"

namespace nv::test {

inline std::string Octet(bool AValeur) { return std::string(1, AValeur ? '\1' : '\0'); }
inline std::string Octets(std::initializer_list<int> AValeurs) {
  std::string o;
  for (int v : AValeurs) o += static_cast<char>(v);
  return o;
}
inline std::string Card(uint32_t AValeur) { return Entier(static_cast<int32_t>(AValeur)); }
inline std::string Mot16(uint16_t AValeur) { return Octets({AValeur & 0xFF, AValeur >> 8}); }
inline std::string Dbl(double AValeur) { return OctetsDouble(AValeur); }
inline std::string I64(uint64_t AValeur) {
  std::string o;
  AjouterPetitBoutiste(o, AValeur);
  return o;
}
inline std::string Zeros(size_t N) { return std::string(N, '\0'); }
inline const std::string Canary = H("AB CD EF FF");
// An ANSI short string of capacity N: its length byte, its characters, zeros.
inline std::string Courte(const std::string& ATexte, size_t N) {
  return std::string(1, static_cast<char>(ATexte.size())) + ATexte + Zeros(N - ATexte.size());
}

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
inline const std::string CorpsSite =
    Card(2) + Octet(true) + Card(2) + Octet(false) + Card(5) + Octet(true) + Card(7) + Card(1) + Card(2);

inline std::string Fonctionnalites(uint32_t AAvant, bool AValeur) {
  std::string o;
  for (int i = 0; i < 9; ++i) o += Octet(AValeur != (i % 2 == 0));
  o += Card(AAvant) + Card(AAvant + 1);
  for (int i = 0; i < 5; ++i) o += Octet(AValeur);
  return o;
}

inline TypeFonctionnalitesConsult ValeursFonctionnalites(uint32_t AAvant, bool AValeur) {
  TypeFonctionnalitesConsult f;
  bool* premiers[] = {&f.FStructuresTRMD, &f.FConseils,         &f.FAutoriserModifImp, &f.FServices,     &f.FAvecVSProf,
                      &f.FAbsences,       &f.FAvecMotifAbsProf, &f.FAvecOngletProf,    &f.FAvecRencontre};
  for (int i = 0; i < 9; ++i) *premiers[i] = AValeur != (i % 2 == 0);
  f.FNbSemainesAvant = AAvant;
  f.FNbSemainesApres = AAvant + 1;
  f.FImpression = f.FDonneesPersonnellesProf = f.FDonneesPersonnellesEleve = f.FAccesCourrierSMS = f.FAvecBilanZYV =
      AValeur;
  return f;
}

inline std::string MotDePasse(int APremier) {
  std::string o;
  for (int i = 0; i < 28; ++i) o += static_cast<char>(APremier + i);
  return o;
}

inline std::string FixtureProprietes(bool AAvecCarte) {
  std::string o = Compte("PROP") + Compte("") + Compte("") + MotDePasse(1) + MotDePasse(100) + Canary +
                  Fonctionnalites(3, true) + Fonctionnalites(7, false) + Canary + Compte("") + Compte("index.html") +
                  Canary + Dbl(0.125) + Dbl(45000.5) + Canary + Octet(true) + I64(0x6ull);
  if (AAvecCarte) o += Compte("<CARTE/>") + Canary + Compte("") + Canary;
  return o;
}

inline void ValeursProprietes(TParametresProprietes& p) {
  TypeMotDePasseCrypte m1, m2;
  const std::string o1 = MotDePasse(1), o2 = MotDePasse(100);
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
  v.FDomaineVerrouillage.Inclure(1);
  v.FDomaineVerrouillage.Inclure(2);
  p.SetParamsVerrouSemaines(v);
  p.SetCarteIdentite("<CARTE/>");
}

inline std::string Export(bool AActif, uint32_t AHeure) {
  return Octet(AActif) + Card(3) + Octet(true) + Octet(false) + Card(AHeure) + Octet(false) + Dbl(2.5);
}

inline std::string FixtureTaches(bool AAvecEnt) {
  std::string o = Compte("PTA");
  o += Export(true, 600) + Canary + Export(false, 700) + Canary;
  o += Octet(true) + Entier(48) + Compte("/sauv") + Entier(3) + Dbl(45001) + Canary;
  o += Octet(false) + Entier(24) + Compte("") + Entier(0) + Dbl(0) + Canary;
  o += Octet(true) + Card(5) + Card(780) + Compte("/arch") + Card(15) + Canary;
  o += Octet(false) + Card(2) + Card(60) + Compte("") + Card(4) + Canary;
  if (AAvecEnt) o += Export(true, 800) + Card(5) + Canary + Export(false, 900) + Card(0) + Canary;
  return o;
}

inline void ValeursTaches(TParametresTachesAuto& t) {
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

}  // namespace nv::test
