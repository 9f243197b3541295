// The merge of a base file into the served base without a window (`IFusionServeurProgramme`, the
// program's --fusionner-base, app/programme_serveur.h): the merge on a copy (fusion_sur_copie.h) whose
// options are chosen as the window chooses them (`ChoisirOptionsFusion`), the window's answers given on
// the command line; once the copy is written the served base is saved and closed through the program's
// base side (`IBaseServeurProgramme`) and the copy renamed over its file, one atomic step: the file holds
// the base before the merge or the whole merge, never a part of it. The
// conversion of an old base (--convertir-base) runs the same way on its hidden new base, the grid form's
// answers being the grid given as text (--grille; a refused one cancels the conversion); the blank base
// of a grid given as text (--creer-base-vierge) is made whole or not at all.
//
// The answers take their names after the window's controls (`TypeReponsesFusion`):
//   --ajouter-cours                  CBAjouterCours: the courses added although the years differ;
//   --periode-calendrier1 annee|<n>  ListePeriodesCalendrier1 (and 2): the destination period that
//                                    receives the courses, its header (the whole year) or its row n;
//   --absences oui|non               CBAbsences: the source's absences and changed courses taken or not;
//   --conseils tous|aucun|<n,m...>   CBConseils and ListeSessionsConseils: the council sessions taken;
//   --rencontres tous|aucun|<n,m...> CBRencontres and ListeSessionsRencontres: the meeting sessions taken;
//   --etablissement <code>           BtnChoixEtablissement: the destination establishment the source's
//                                    becomes, by its code.
// Rows count from 1 in the list's order. A merge that needs no window (`cfNormal`) asks nothing, and an
// answer to a question not asked is not used. A question the run asks without its answer, an answer the
// window would not take (a closed period, a row or a code the list lacks) or answers that leave the
// window's merge button disabled stop the merge before its merge pass: the copy is deleted, the base and
// its file keep what they held, and the reason names every question left without an answer with what
// can answer it.
//
// Threads: the main thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nv {

class TVueChoixOptionsFusion;

inline constexpr const char* MsgReponsesFusionManquantes = "la fusion pose une question sans réponse : %s";
inline constexpr const char* MsgReponseFusionRefusee = "réponse refusée par la fusion : %s";
inline constexpr const char* MsgReponsesFusionSansFusion = "ces réponses laissent la fusion refusée";

// A list's answer: every row, none, or the rows given (from 1, each once, in increasing order).
struct TypeReponseListeFusion {
  bool Toutes = false;
  std::vector<size_t> Lignes;
};

struct TypeReponsesFusion {
  bool AjouterCours = false;
  // 0 the header (the whole year), else the row; per period list.
  std::optional<size_t> PeriodeCalendrier[2];
  std::optional<bool> Absences;
  std::optional<TypeReponseListeFusion> Conseils, Rencontres;
  std::optional<std::string> Etablissement;
};

// Whether the switch is one of the answers; AAvecValeur when a value follows it.
bool OptionReponseFusion(const std::string& AOption, bool& AAvecValeur);
// The help of the answers' switches, one line each as --help shows them.
std::string AideReponsesFusion();
// The switches of the answers, each followed by its value when it takes one; false with the reason in
// AMessage for a switch that is not one, a value that does not read or an answer given twice.
bool LireReponsesFusion(const std::vector<std::string>& AOptions, TypeReponsesFusion& AReponses, std::string& AMessage);
// The window's questions answered on its view-model as the window's controls would; true when every
// question shown got an answer the window takes and its merge button is enabled, else false with the
// reason in AMessage.
bool RepondreOptionsFusion(TVueChoixOptionsFusion& AVue, const TypeReponsesFusion& AReponses, std::string& AMessage);

// Registers the merge as the program's extension.
void EnregistrerFusionServeurProgramme();

}  // namespace nv
