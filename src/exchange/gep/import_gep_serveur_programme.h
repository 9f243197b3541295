// The import of a GEP folder into the served base without a window (`IImportGEPServeurProgramme`, the
// program's --importer-gep <folder> --traitement <n>, app/programme_serveur.h): the folder read as the GEP
// window reads it (lecture_dossier_gep.h) for the processing given, then the whole import into the
// timetable (`ImporterBaseGEP`, with the courses of the GEP services), the rows it could not import reported line by
// line; for the teachers' data (8), their update from the GEP details (`MettreAJourProfesseursGEP`); for the
// pupils (16 import, 32 update, 48 both), `ImporterElevesGEP`, the base switched to managing pupils, its report
// line by line; for the pupils' synchronisation (128, 384 with its groups' correspondences),
// `ImporterElevesSCONET` over the establishment read, its messages line by line. The processings
// with a headless form are the builds of a base (1 and 4), the correspondences (2), the teachers' data (8) and the
// pupils (16, 32, 48, 128, 384); the others are refused, nothing read.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nv {

inline constexpr const char* MsgTraitementGEPSansFenetre = "le traitement GEP %d ne se fait pas sans fenêtre";
inline constexpr const char* MsgAucunFichierGEP = "aucun fichier GEP dans le dossier %s";
inline constexpr const char* MsgLectureGEPAbandonnee = "la lecture des fichiers GEP a été abandonnée";
inline constexpr const char* MsgBilanImportGEP = "Créés : %d professeur(s), %d classe(s), %d salle(s), %d cours";
inline constexpr const char* MsgBilanProfesseursGEP = "Mis à jour : %d professeur(s)";
inline constexpr const char* MsgImportElevesGEPAbandonne = "la base ne gère pas les élèves : importation abandonnée";
inline constexpr const char* MsgProfesseurGEPNonImporte = "Professeur GEP non importé : %s";

// The processings --traitement takes.
bool TraitementGEPSansFenetre(uint16_t ATraitement);
// The reading and the import on the current base, as the side answers them.
bool ImporterDossierGEP(const std::string& ADossier, uint16_t ATraitement,
                        const std::function<void(const std::string&)>& ALigne, bool& ATous, std::string& AMessage);

// Registers the side in the extension registry (the program's main() does it before running).
void EnregistrerImportGEPServeurProgramme();

}  // namespace nv
