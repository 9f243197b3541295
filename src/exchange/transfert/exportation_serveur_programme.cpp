// The headless whole-base exports of the program (export_serveur_programme.h): "dbase" into a folder,
// "ent" into a folder for the automatic ENT export's partner, "heberge" to the hosted service at the
// address given, each run by the export engine over the current base without an operator.
#include <filesystem>

#include "core/empreintes.h"
#include "core/octets.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/parcours_articles.h"
#include "exchange/gep/flux_crypte_export.h"
#include "exchange/transfert/export_serveur_programme.h"
#include "exchange/transfert/exportation_base.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

// The partners' public keys deployed as settings: the hexadecimal modulus of each (exponent 65537), the
// exchanges' setting "echanges.clePartenaire.<n>", else the environment variable NV_ECHANGES_CLE_PARTENAIRE_<n>.
void ChargerClesPartenairesENT() {
  // Counting starts at 1, so partner 0 never receives a key here. Each partner is handled alone: a
  // missing or unreadable modulus skips that one and the loop goes on.
  for (uint8_t p = 1; p < NombrePartenairesENT; ++p) {
    const std::string n = std::to_string(p);
    std::optional<std::string> texte = LireParametreEchange("echanges.clePartenaire." + n);
    // The variable is read only when the setting is absent. A setting that is present but empty
    // still hides the variable, and the partner is then skipped.
    if (!texte)
      if (const char* valeur = std::getenv(("NV_ECHANGES_CLE_PARTENAIRE_" + n).c_str())) texte = valeur;
    if (!texte || texte->empty()) continue;
    // The modulus is 2048 bits, hence 256 bytes, or 512 hexadecimal digits.
    std::string octets(256, '\0');
    if (!HexadecimalEnOctets(*texte, octets.data(), 256, CasseHexadecimale::Indifferente)) continue;
    TypeEntierRsa2048 exposant{};
    exposant[0] = 65537;
    DefinirClePartenaireENT(static_cast<TypeSocleEntPartenaire>(p), exposant, EntierRsaDepuisOctets(octets));
  }
}

}  // namespace

// Every refusal fills AMessage and returns false; ABilan is written only on success.
bool ExporterBaseServeurProgramme(const std::string& AGenre, const std::string& ACible,
                                  const std::string& ADossierDonnees, std::string& ABilan, std::string& AMessage) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return AMessage = "aucune base ouverte", false;
  ChargerClesPartenairesENT();
  // The environment keeps a reference to this view, so the view must be declared first and outlive
  // it.
  TVueExportationSansOperateur vue;
  TEnvironnementExportationBase environnement(vue, ADossierDonnees);
  TExportation exportation(environnement, TypeModeImportExport::ExportDBase);
  exportation.SetNumeroEtablissement(TousEtablissementsExport);
  exportation.FFileOrPathToExport = ACible;
  if (AGenre == "heberge") {
    if (!TExportation::EstUneAdresseHttpDeServiceWeb(ACible))
      return AMessage = "l'export heberge attend l'adresse https:// du service", false;
    exportation.FDestinationExport = TypeDestinationExport::DE_Distant;
    exportation.FAdresseServiceWeb = ACible;
    // The hosting number is that of the principal establishment; if it is empty, the export is
    // refused before the engine runs.
    for (const TypeEtablissementExportation& e : environnement.Etablissements())
      if (e.Numero == environnement.EtablissementPrincipal()) exportation.FNumeroHebergement = e.NumeroHebergement;
    if (exportation.FNumeroHebergement.empty())
      return AMessage = "l'établissement principal n'a pas de numéro d'hébergement", false;
  } else {
    // The overload with an error code makes an unreachable path answer false instead of throwing.
    // The folder is never created here.
    std::error_code erreur;
    if (!std::filesystem::is_directory(ACible, erreur))
      return AMessage = "le dossier " + ACible + " n'existe pas", false;
    if (AGenre == "ent") {
      exportation.FDestinationExport = TypeDestinationExport::DE_SocleENT;
      // Without automatic task settings the partner counts as TSEP_Aucun, which the next test
      // refuses.
      exportation.FSocleEntPartenaire = base->FParametresTachesAuto
                                            ? base->FParametresTachesAuto->ExportAutoSocleEnt(true).SocleEntPartenaire
                                            : TypeSocleEntPartenaire::TSEP_Aucun;
      if (exportation.FSocleEntPartenaire == TypeSocleEntPartenaire::TSEP_Aucun)
        return AMessage = "aucun socle ENT n'est choisi pour l'export automatique", false;
    }
  }
  if (!exportation.Exporter(false, true)) {
    // The view has gathered what the engine would have shown an operator, unanswered questions
    // included: alerts "A" and "B" come back as "A ; B".
    AMessage = vue.Messages.empty() ? "l'export " + AGenre + " n'a pas été fait" : vue.Messages;
    return false;
  }
  // Messages gathered during a successful export are not lost: they follow the summary on a new
  // line.
  ABilan = "Export " + AGenre + (AGenre == "heberge" ? " envoyé à " : " écrit dans ") + ACible +
           (vue.Messages.empty() ? "" : "\n" + vue.Messages);
  return true;
}

}  // namespace nv
