// Session values, recent bases and the number of remembered bases, over the application's accessor.
#include "core/valeurs_session.h"

#include <charconv>

#include "core/chaines.h"
#include "core/fichiers.h"

namespace nv {

namespace {

// Process-wide state of the unit (main thread only). The closing object, defined last, frees the
// accessor at process end before the other variables of this file are destroyed.
TRegistre* GRegistre = nullptr;
std::string GRacine;
uint32_t GNombreBasesMemorisees = 0;

struct FinUnite {
  ~FinUnite() { LibererRegistreApplication(); }
} GFinUnite;

std::string ClefSession() { return GRacine + ClefRegistreSession; }

std::string NomBaseRecente(uint32_t n) { return PrefixeBaseRecente + std::to_string(n); }

bool MemeBase(const std::string& a, const std::string& b) {
  return ComparerChainesSelonLocale(a, b, TypeComparaisonLocale::IgnorerCasse) == 0;
}

// The folder part of a path, with its trailing delimiter; empty for a bare name.
std::string DossierDe(const std::string& APath) {
  const size_t p = APath.rfind('/');
  return p == std::string::npos ? std::string() : APath.substr(0, p + 1);
}

// The extension of the file name, with its dot; empty when the name has none.
std::string ExtensionDe(const std::string& APath) {
  const size_t debutNom = APath.rfind('/') == std::string::npos ? 0 : APath.rfind('/') + 1;
  const size_t point = APath.rfind('.');
  return (point == std::string::npos || point < debutNom) ? std::string() : APath.substr(point);
}

bool LireDecimal(const std::string& ATexte, uint32_t& AValeur) {
  if (ATexte.empty()) return false;
  const char* fin = ATexte.data() + ATexte.size();
  const auto [p, erreur] = std::from_chars(ATexte.data(), fin, AValeur);
  return erreur == std::errc() && p == fin;
}

}  // namespace

std::string RacineRegistre(const TypeVersion& AVersion) {
  return std::string("Software\\") + NomDossierProduitRegistre + "\\" + NomApplicationEnString(AVersion) + "\\" +
         std::to_string(AVersion.NoVersion) + "." + std::to_string(AVersion.NoSousVersion) + "\\";
}

void InitialiserRegistreApplication(const TypeVersion& AVersion, uint32_t ANombreParDefaut) {
  InitialiserRegistreApplication(AVersion, ANombreParDefaut, EmplacementsRegistreParDefaut());
}

void InitialiserRegistreApplication(const TypeVersion& AVersion, uint32_t ANombreParDefaut,
                                    const TEmplacementsRegistre& AEmplacements) {
  LibererRegistreApplication();
  GRegistre = Creer<TRegistre>(AEmplacements);
  GRacine = RacineRegistre(AVersion);
  LireNombreBasesMemorisees(ANombreParDefaut);
}

void LibererRegistreApplication() {
  Liberer(GRegistre);
  GRacine.clear();
  GNombreBasesMemorisees = 0;
}

TRegistre* RegistreApplication() { return GRegistre; }

const std::string& RacineRegistreApplication() { return GRacine; }

void EcrireValeurSession(const std::string& ANom, const std::string& AValeur) {
  if (GRegistre) GRegistre->EcrireUserClef(ClefSession(), ANom, AValeur);
}

std::string LireValeurSession(const std::string& ANom) {
  if (!GRegistre) return {};
  std::string valeur = GRegistre->LireUserClef(ClefSession(), ANom);
  return GRegistre->WasError() ? std::string() : valeur;
}

std::string LireBaseRecente(uint32_t n) { return LireValeurSession(NomBaseRecente(n)); }

void AjouterBaseRecente(const std::string& APath) {
  if (!GRegistre) return;
  // The shift and the new first entry are one change of the hive, so a crash or another process never
  // sees a half-shifted list.
  GRegistre->ModifierUserClef(ClefSession(), [&APath](TValeursClef& AValeurs) {
    std::string precedente;
    for (uint32_t n = 1; n <= NombreMaxBasesRecentes; ++n) {
      std::string lue;
      const bool lisible = AValeurs.Lire(NomBaseRecente(n), lue);
      if (n > 1) AValeurs.Ecrire(NomBaseRecente(n), precedente);
      if (!lisible || lue.empty() || MemeBase(lue, APath)) break;
      precedente = std::move(lue);
    }
    AValeurs.Ecrire(NomBaseRecente(1), APath);
  });
}

std::string CheminDerniereBase(const std::string& AExtension, const std::string& ASousRepertoire, bool AQueSiExiste,
                               bool* AEstUnMasque) {
  const std::string extension = (!AExtension.empty() && AExtension.front() != '.') ? "." + AExtension : AExtension;
  const std::string masque = "*" + extension;
  const std::string derniere = LireBaseRecente(1);
  std::string proposition;
  bool estUnMasque = false;
  if (derniere.empty()) {
    proposition = TPath::Make(RepertoireExecutable() + ASousRepertoire, masque);
    estUnMasque = true;
  } else {
    proposition = derniere;
    if (!NomsRegistreEgaux(ExtensionDe(derniere), extension) && !TFile::Exists(derniere)) {
      proposition = DossierDe(derniere) + masque;
      estUnMasque = true;
    }
  }
  const std::string dossier = DossierDe(proposition);
  if (!TDirectory::Exists(dossier.empty() ? "." : dossier)) {
    // The mask takes the place of the name: appended to it, it would match nothing.
    proposition = dossier + masque;
    estUnMasque = true;
  }
  if (AEstUnMasque) *AEstUnMasque = estUnMasque && !AQueSiExiste;
  return (AQueSiExiste && estUnMasque) ? std::string() : proposition;
}

void LireNombreBasesMemorisees(uint32_t ANombreParDefaut) {
  if (!GRegistre) return;
  uint32_t nombre = 0;
  if (LireDecimal(LireValeurSession(NomValeurNombreBasesMemorisees), nombre)) {
    GNombreBasesMemorisees = nombre;
    return;
  }
  GNombreBasesMemorisees = ANombreParDefaut / 2;
  EcrireNombreBasesMemorisees();
}

void EcrireNombreBasesMemorisees() {
  EcrireValeurSession(NomValeurNombreBasesMemorisees, std::to_string(GNombreBasesMemorisees));
}

uint32_t NombreBasesMemorisees() { return GNombreBasesMemorisees; }

void DefinirNombreBasesMemorisees(uint32_t ANombre) { GNombreBasesMemorisees = ANombre; }

}  // namespace nv
