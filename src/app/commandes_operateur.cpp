// The registry of the server operator's commands (see commandes_operateur.h).
#include "app/commandes_operateur.h"

#include <algorithm>

namespace nv {

namespace {

using C = TypeCommandeOperateur;
using M = TypeMenuCommande;

// Column of a switch's help text.
constexpr size_t ColonneAide = 29;

}  // namespace

const char* LibelleMenuCommande(TypeMenuCommande AMenu) {
  switch (AMenu) {
    case M::Base: return "Base";
    case M::Reseau: return "Réseau";
    case M::Securite: return "Sécurité";
    case M::Utilisateurs: return "Utilisateurs";
  }
  return "";
}

const std::vector<TCommandeOperateur>& TCommandesOperateur::Liste() {
  static const std::vector<TCommandeOperateur> liste = {
      {C::VerifierBase, "VerifierBase", "Vérifier la base", M::Base, "--verifier-base",
       "vérifie la base du dossier, affiche le rapport et s'arrête"},
      {C::CorrigerBase, "CorrigerBase", "Vérifier et corriger la base", M::Base, "--corriger-base",
       "vérifie et corrige la base du dossier, affiche le rapport, l'enregistre\n"
       "et s'arrête (code 65 quand le rapport n'est pas vide)"},
      {C::Importer, "Importer", "Importer des données", M::Base, "--importer",
       "importe dans la base du dossier le fichier texte de --fichier <fichier>\n"
       "avec la correspondance du format de --format <fichier.XML>, affiche le\n"
       "rapport, l'enregistre et s'arrête (code 65 quand une ligne n'a pas été\n"
       "importée correctement ; refusé quand un serveur tient la base)",
       "<table>"},
      // The import window on the clipboard's text; "Importer" opens it on a file.
      {C::ImporterPressePapiers, "ImporterPressePapiers", "Importer le presse-papiers", M::Base, nullptr, nullptr},
      // The import window on an SQL query or a directory search, their settings in its panel.
      {C::ImporterBaseSQL, "ImporterBaseSQL", "Importer d'une base SQL", M::Base, nullptr, nullptr},
      {C::ImporterAnnuaire, "ImporterAnnuaire", "Importer d'un annuaire LDAP", M::Base, nullptr, nullptr},
      {C::ModeExclusif, "ModeExclusif", "Prendre ou quitter le mode exclusif", M::Base, nullptr, nullptr},
      {C::ChangementAnneeScolaire, "ChangementAnneeScolaire", "Changement d'année scolaire", M::Base, nullptr, nullptr},
      // The headless forms of these two (--archiver-base, --restaurer-archive) take their names after
      // them and are read by the program itself.
      {C::ArchiverBase, "ArchiverBase", "Archiver une base", M::Base, nullptr, nullptr},
      {C::RestaurerArchive, "RestaurerArchive", "Restaurer une archive", M::Base, nullptr, nullptr},
      // The merge's headless form (--fusionner-base) is read by the program itself.
      {C::FusionnerBase, "FusionnerBase", "Fusionner une base", M::Base, nullptr, nullptr},
      {C::ConvertirBase, "ConvertirBase", "Convertir une base", M::Base, nullptr, nullptr},
      // The assistance mail's headless form (--envoyer-assistance) is read by the program itself.
      {C::EnvoyerAssistance, "EnvoyerAssistance", "Envoyer une base au service d'assistance", M::Base, nullptr,
       nullptr},
      {C::ExportCLOEECours, "ExportCLOEECours", "Export vers CLOEE des cours de la période", M::Base, nullptr, nullptr},
      {C::ExportCLOEESemaines, "ExportCLOEESemaines", "Export vers CLOEE des cours par semaine", M::Base, nullptr,
       nullptr},
      {C::ExportCLOEEEleves, "ExportCLOEEEleves", "Export vers CLOEE des élèves", M::Base, nullptr, nullptr},
      // The STS-Web assistant's and viewer's headless forms (--assistant-stsweb, --visionner-stsweb) are
      // read by the program itself.
      {C::ExportSTSWEBAssistant, "ExportSTSWEBAssistant", "Export vers STSWEB avec l'assistant", M::Base, nullptr,
       nullptr},
      {C::EnvoiSTSWEB, "EnvoiSTSWEB", "Envoi des données vers STSWEB", M::Base, nullptr, nullptr},
      {C::VisionnerSTSWEB, "VisionnerSTSWEB", "Visionner un document STSWEB", M::Base, nullptr, nullptr},
      // The STS-Web imports through their windows; their headless form (--importer-stsweb with --traitement)
      // is read by the program itself.
      {C::ConstruireBaseSTSWEB, "ConstruireBaseSTSWEB", "Construire une base depuis STSWEB", M::Base, nullptr, nullptr},
      {C::ImporterEtablissementSTSWEB, "ImporterEtablissementSTSWEB",
       "Importer un établissement supplémentaire depuis STSWEB", M::Base, nullptr, nullptr},
      {C::CorrespondancesSTSWEB, "CorrespondancesSTSWEB", "Etablir les correspondances avec STSWEB", M::Base, nullptr,
       nullptr},
      {C::ImporterVSEnseignantsSTSWEB, "ImporterVSEnseignantsSTSWEB",
       "Récupérer les services des professeurs depuis STSWEB", M::Base, nullptr, nullptr},
      // The exports of the base towards outside programs through their dialog; their headless forms
      // (--exporter) are read by the program itself.
      {C::ExportGEP, "ExportGEP", "Export vers GEP", M::Base, nullptr, nullptr},
      {C::ExportPROSEC, "ExportPROSEC", "Export vers PROSEC", M::Base, nullptr, nullptr},
      {C::ExportCharlemagne, "ExportCharlemagne", "Export vers Charlemagne", M::Base, nullptr, nullptr},
      {C::ExportTamBrix, "ExportTamBrix", "Export vers TAMBRIX", M::Base, nullptr, nullptr},
      {C::ExportSocleENT, "ExportSocleENT", "Export vers un socle ENT", M::Base, nullptr, nullptr},
      {C::ExportTamBrixHeberge, "ExportTamBrixHeberge", "Vers TAMBRIX HEBERGE", M::Base, nullptr, nullptr},
      // The GEP export assistant: its checks, then the transfer files written.
      {C::ExportGEPAssistant, "ExportGEPAssistant", "Export vers GEP avec l'assistant", M::Base, nullptr, nullptr},
      // The establishment kept of a base of two, the other one's records moved onto it; the headless form
      // (--transferer-etablissement) is read by the program itself.
      {C::TransfererEtablissement, "TransfererEtablissement", "Fusionner les 2 établissements", M::Base, nullptr,
       nullptr},
      // The search of base files on a disk; the headless form (--rechercher-bases) is read by the program.
      {C::RechercherBases, "RechercherBases", "Rechercher des bases", M::Base, nullptr, nullptr},
      // The GEP files window for each processing it runs; their headless form (--importer-gep
      // --traitement) is read by the program itself.
      {C::ImporterBaseGEP, "ImporterBaseGEP", "Construire la base depuis GEP", M::Base, nullptr, nullptr},
      {C::CorrespondancesGEP, "CorrespondancesGEP", "Etablir les correspondances avec GEP", M::Base, nullptr, nullptr},
      {C::EnseignantsGEP, "EnseignantsGEP", "Mettre à jour les données des enseignants depuis GEP", M::Base, nullptr,
       nullptr},
      {C::ImporterElevesGEP, "ImporterElevesGEP", "Importer les élèves depuis GEP", M::Base, nullptr, nullptr},
      {C::MettreAJourElevesGEP, "MettreAJourElevesGEP", "Mettre à jour les élèves depuis GEP", M::Base, nullptr,
       nullptr},
      {C::PrevisionnelGEP, "PrevisionnelGEP", "Construire un prévisionnel de services depuis GEP", M::Base, nullptr,
       nullptr},
      // The SCONET import window, then the import; its headless form (--importer-sconet <files>) is read
      // by the program itself.
      {C::ImporterSconet, "ImporterSconet", "Importer les élèves depuis SCONET", M::Base, nullptr, nullptr},
      {C::DeuxiemeBaseGEP, "ImporterDeuxiemeBaseGEP", "Importer une deuxième base GEP", M::Base, nullptr, nullptr},
      // The pupils' processings of the STS-Web specifics, the update of the GEP files checked first.
      {C::ElevesGEPSTSWEB, "ImporterElevesGEPSTSWEB", "Importer les élèves depuis GEP (spécificités STSWEB)", M::Base,
       nullptr, nullptr},
      {C::MiseAJourElevesGEPSTSWEB, "MettreAJourElevesGEPSTSWEB",
       "Mettre à jour les élèves depuis GEP (spécificités STSWEB)", M::Base, nullptr, nullptr},
      {C::ParametresConnexion, "ParametresConnexion", "Paramètres de connexion", M::Reseau, nullptr, nullptr},
      {C::UtilisateursConnectes, "UtilisateursConnectes", "Utilisateurs connectés", M::Reseau, nullptr, nullptr},
      {C::SuiviConnexions, "SuiviConnexions", "Suivi des connexions", M::Reseau, nullptr, nullptr},
      {C::GestionSecurite, "GestionSecurite", "Paramètres de sécurité", M::Securite, nullptr, nullptr},
      {C::ControleSecurite, "ControleSecurite", "Contrôle de la sécurité", M::Securite, nullptr, nullptr},
      {C::ChangerMotDePasse, "ChangerMotDePasse", "Changer le mot de passe", M::Utilisateurs, nullptr, nullptr},
      {C::AdministrerUtilisateurs, "AdministrerUtilisateurs", "Administration des utilisateurs", M::Utilisateurs,
       nullptr, nullptr},
  };
  return liste;
}

const TCommandeOperateur* TCommandesOperateur::DeCommande(TypeCommandeOperateur ACommande) {
  for (const TCommandeOperateur& c : Liste())
    if (c.Commande == ACommande) return &c;
  return nullptr;
}

const TCommandeOperateur* TCommandesOperateur::DeIdentifiant(std::string_view AIdentifiant) {
  for (const TCommandeOperateur& c : Liste())
    if (AIdentifiant == c.Identifiant) return &c;
  return nullptr;
}

const TCommandeOperateur* TCommandesOperateur::DeOption(std::string_view AOption) {
  for (const TCommandeOperateur& c : Liste())
    if (c.Option && AOption == c.Option) return &c;
  return nullptr;
}

std::string TCommandesOperateur::AideOptions() {
  std::string aide;
  for (const TCommandeOperateur& c : Liste()) {
    if (!c.Option) continue;
    std::string ligne = std::string("  ") + c.Option;
    if (c.Parametre) ligne += std::string(" ") + c.Parametre;
    ligne.resize(std::max(ColonneAide, ligne.size() + 1), ' ');
    for (const char* p = c.Aide; *p; ++p) {
      ligne += *p;
      if (*p == '\n') ligne.append(ColonneAide, ' ');
    }
    aide += ligne + "\n";
  }
  return aide;
}

}  // namespace nv
