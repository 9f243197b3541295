// The application information and its version texts.
#include "app/information_application.h"

#include <algorithm>
#include <charconv>

#include "core/chaines.h"
#include "core/pays_distribution.h"

namespace nv {

namespace {

std::string Nombres(const TypeVersion& AVersion, uint32_t ANiveau) {
  // Nothing for levels 0 and 1; then one, two or three numbers after the version.
  switch (ANiveau) {
    case 0:
    case 1: return {};
    case 2: return std::to_string(AVersion.NoSousVersion);
    case 3: return std::to_string(AVersion.NoSousVersion) + "." + std::to_string(AVersion.NoRelease);
    default:
      return std::to_string(AVersion.NoSousVersion) + "." + std::to_string(AVersion.NoRelease) + "." +
             std::to_string(AVersion.NoSousRelease);
  }
}

// The part read as a decimal number; false when it is not one (empty, signs, other characters, or a
// value beyond 32 bits).
bool LireNombre(std::string_view APartie, uint32_t& AValeur) {
  if (APartie.empty()) return false;
  uint32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(APartie.data(), APartie.data() + APartie.size(), valeur);
  if (erreur != std::errc() || fin != APartie.data() + APartie.size()) return false;
  AValeur = valeur;
  return true;
}

// The common tail of the software-name texts: distribution suffix, vintage and numbers, trimmed.
std::string NomAvecVersion(const std::string& ANom, const TypeVersion& AVersion, uint32_t ANiveauVersion) {
  std::string texte = ANom;
  switch (PaysDistributionCourant()) {
    case BELGIQUE: texte += " - be"; break;
    case SUISSE: texte += " - ch"; break;
    default: break;
  }
  if (ANiveauVersion >= 1) texte += std::string(" ") + MillesimeZYV;
  if (ANiveauVersion > 1) texte += " - ";
  if (ANiveauVersion > 1) texte += Nombres(AVersion, ANiveauVersion);
  return std::string(Rogner(texte));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TInformationApplication

TInformationApplication::TInformationApplication(const std::string& AIDNomProduit, const TypeVersion& AVersion)
    : TObjetInterfacable(true), FVersion(AVersion), FIDNomProduit(AIDNomProduit) {}

std::string TInformationApplication::NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                                           const std::string& ALibelleForce) {
  const int niveau = static_cast<int>(std::min<uint32_t>(ANiveau, 4));
  if (ALibelleForce.empty()) return VersionEnChaine(AVersion, true, niveau);
  return ALibelleForce + " " + VersionEnChaine(AVersion, false, niveau);
}

bool TInformationApplication::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInformationApplication>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// TInformationApplicationZYV

TypeVersion VersionProduitZYV() {
  TypeVersion v;
  StringEnNomApplication(v, "ZYV");
  v.NoVersion = NoVersionZYV;
  v.NoSousVersion = NoSousVersionZYV;
  v.NoRelease = NoReleaseZYV;
  v.NoSousRelease = NoSousReleaseZYV;
  return v;
}

TInformationApplicationZYV::TInformationApplicationZYV(const std::string& ANomProduit,
                                                       const std::string& AIDNomComposant,
                                                       const std::string& ANomLogicielMajFtp,
                                                       const std::string& ANomApplication,
                                                       TypeApplicationNorvane ATypeApplicationNorvane)
    : TInformationApplication("ZYV", VersionProduitZYV()), FTypeApplicationNorvane(ATypeApplicationNorvane) {
  FNomProduit = ANomProduit;
  FNomApplication = ANomApplication;
  FMillesime = MillesimeZYV;
  FNomZyvMessage = FNomProduit + " " + FMillesime;
  FIDNomComposant = AIDNomComposant;
  FNomLogicielMajFtp = ANomLogicielMajFtp;
}

std::string TInformationApplicationZYV::NumeroVersionEnChaine(const TypeVersion& AVersion, uint32_t ANiveau,
                                                              const std::string& ALibelleForce) {
  const std::string millesime = AVersion.NoVersion <= 12 ? "XXXX" : std::to_string(AVersion.NoVersion + 1994);
  std::string texte = (ALibelleForce.empty() ? std::string("ZYV") : ALibelleForce) + " " + millesime;
  // Level 0 writes the three numbers too, behind the same separator as the other levels (glued to the
  // vintage they would read as one number).
  if (ANiveau != 1) texte += " - " + Nombres(AVersion, ANiveau == 0 ? 4 : ANiveau);
  return texte;
}

TypeVersion TInformationApplicationZYV::RecupererVersionZyVAvecNomApplicationClientServeur() {
  TypeVersion v = VersionApplicationCourante();
  StringEnNomApplication(v, NomApplicationEnString(v) + " Serveur");
  return v;
}

std::string TInformationApplicationZYV::CoderVersionEnChaine() {
  return CoderVersionEnChaine(VersionApplicationCourante());
}

std::string TInformationApplicationZYV::CoderVersionEnChaine(const TypeVersion& AVersion) {
  return std::to_string(AVersion.NoVersion) + "." + std::to_string(AVersion.NoSousVersion) + "." +
         std::to_string(AVersion.NoRelease) + "." + std::to_string(AVersion.NoSousRelease);
}

void TInformationApplicationZYV::DecoderVersion(const std::string& AChaine, TypeVersion& AVersion) {
  try {
    StringEnNomApplication(AVersion, "ZYV");
    uint32_t* const numeros[] = {&AVersion.NoVersion, &AVersion.NoSousVersion, &AVersion.NoRelease,
                                 &AVersion.NoSousRelease};
    static constexpr uint32_t defauts[] = {NoVersionZYV, NoSousVersionZYV, NoReleaseZYV, NoSousReleaseZYV};
    size_t debut = 0;
    for (size_t i = 0; i < 4 && debut < AChaine.size(); ++i) {
      size_t fin = AChaine.find('.', debut);
      if (fin == std::string::npos) fin = AChaine.size();
      if (!LireNombre(std::string_view(AChaine).substr(debut, fin - debut), *numeros[i])) *numeros[i] = defauts[i];
      debut = fin + 1;
    }
  } catch (...) {
    AVersion = VersionApplicationCourante();
  }
}

std::string TInformationApplicationZYV::VersionEnChainePourInitialisation(const TypeVersion& AVersion, bool, bool,
                                                                          uint32_t ANiveauVersion) {
  return NomAvecVersion(NomApplicationEnString(AVersion), AVersion, ANiveauVersion);
}

std::string TInformationApplicationZYV::Str_Nom_Logiciel_Avec_Version(bool APreciserExe, bool,
                                                                      uint32_t ANiveauVersion) {
  return NomAvecVersion(APreciserExe ? FNomApplication : FNomProduit, VersionApplicationCourante(), ANiveauVersion);
}

bool TInformationApplicationZYV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInformationApplicationZYV>(this, iid, obj) ||
         TInformationApplication::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------

IPtr<IInformationApplicationZYV> GetInformationApplicationZYV() {
  return Supports<IInformationApplicationZYV>(
      TSingletonDictionnaireExtensions::GetExtension(IInformationApplicationZYV::IID));
}

TypeVersion VersionApplicationCourante() {
  TypeVersion v;
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetVersion(v);
  return v;
}

}  // namespace nv
