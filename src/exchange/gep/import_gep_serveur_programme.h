// The import of a GEP folder into the served base without a window (`IImportGEPServeurProgramme`, the
// program's --importer-gep <folder> --traitement <n>, app/programme_serveur.h): the folder read as the GEP
// window reads it (lecture_dossier_gep.h) for the processing given, then the whole import into the
// timetable (`ImporterBaseGEP`, with the courses of the GEP services), the rows it could not import reported line by
// line; for the teachers' data (8), their update from the GEP details (`MettreAJourProfesseursGEP`); for the
// pupils (16 import, 32 update, 48 both), `ImporterElevesGEP`, the base switched to managing pupils, its report
// line by line; for the pupils' synchronisation (128, 384 with its groups' correspondences),
// `ImporterElevesSCONET` over the establishment read, its messages line by line; for a second GEP base (64), on
// a base whose main establishment has its national number, the folder read into the establishment of its
// files (made beside the main one) and `ImporterBaseGEP`. The processings with a headless form are the
// builds of a base (1 and 4), the correspondences (2), the teachers' data (8), the pupils (16, 32, 48, 128,
// 384) and the second base (64); the others are refused, nothing read.
//
// The GEP files window runs the same with its choices (`TChoixImportGEP`): the data kinds the operator left
// out, the establishment the files must belong to, whether the base may take the management by pupils, the
// entry of a second base's establishment its files do not name, and a step between the reading and the
// transfer that may cancel it.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace nv {

inline constexpr const char* MsgTraitementGEPSansFenetre = "le traitement GEP %d ne se fait pas sans fenêtre";
inline constexpr const char* MsgAucunFichierGEP = "aucun fichier GEP dans le dossier %s";
inline constexpr const char* MsgLectureGEPAbandonnee = "la lecture des fichiers GEP a été abandonnée";
inline constexpr const char* MsgBilanImportGEP = "Créés : %d professeur(s), %d classe(s), %d salle(s), %d cours";
inline constexpr const char* MsgBilanProfesseursGEP = "Mis à jour : %d professeur(s)";
inline constexpr const char* MsgImportElevesGEPAbandonne = "la base ne gère pas les élèves : importation abandonnée";
inline constexpr const char* MsgProfesseurGEPNonImporte = "Professeur GEP non importé : %s";
inline constexpr const char* MsgDeuxiemeBaseSansRNEPrincipal =
    "l'établissement principal n'a pas de numéro RNE : une deuxième base GEP ne peut pas s'y ajouter";
inline constexpr const char* MsgTransfertGEPAnnule = "le transfert des données GEP a été annulé";

// What the window's run adds to the command line's.
struct TChoixImportGEP {
  // The data kinds of the catalogue left out, by name.
  std::vector<std::string> DonneesLaissees;
  // The complementary files of the pupils' kinds taken as X_ files rather than F_ ones; none: for the
  // correspondences only.
  std::optional<bool> LireFichiersX;
  // The base establishment the files must belong to; 0: the folder's own (EtablissementAttenduDossierGEP).
  uint32_t EtablissementAttendu = 0;
  // A pupils' processing may switch a base that does not manage pupils to it.
  bool AccepterGestionParEleves = true;
  // A second base whose files do not name their establishment: its national number, name and kind entered;
  // nil or false: none, nothing read.
  std::function<bool(std::string& ARNE, std::string& ANom, uint32_t& AGenre)> SaisirEtablissement;
  // Once the reading is done, before the transfer: false cancels the transfer (MsgTransfertGEPAnnule).
  std::function<bool()> AvantTransfert;
};

// The processings --traitement takes.
bool TraitementGEPSansFenetre(uint16_t ATraitement);
// The reading and the import on the current base, as the side answers them.
bool ImporterDossierGEP(const std::string& ADossier, uint16_t ATraitement,
                        const std::function<void(const std::string&)>& ALigne, bool& ATous, std::string& AMessage,
                        const TChoixImportGEP& AChoix = {});

// Registers the side in the extension registry (the program's main() does it before running).
void EnregistrerImportGEPServeurProgramme();

}  // namespace nv
