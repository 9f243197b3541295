// What the writers of the GEP transfer files share (fichiers_transfert_gep.h): the target of one
// writing, a field and a record as the writers build them, the names and numbers sent, and the record
// builders of the course, main-teacher and activity files.
//
// No state. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/duree.h"
#include "engine/domain/services_evs.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/modele_gep.h"
#include "model/params/parametres_configuration.h"

namespace nv {

class TBaseXiZYV;

namespace transfert_gep_detail {

struct TContexteGEP {
  TBaseXiZYV& Base;
  TypeModeImportExport Mode;
  TypeVersionImportGEP Version;
  bool GEP() const { return Mode != TypeModeImportExport::ExportPROSEC; }
  // GEP5 to GEP8 and PROSEC; the others (GEP8NGM, GEP9, GEP13) are the recent versions.
  bool Classique() const {
    return Version != TypeVersionImportGEP::GEP8NGM && Version != TypeVersionImportGEP::GEP9 &&
           Version != TypeVersionImportGEP::GEP13;
  }
};

struct TChampGEP {
  const char* Nom;
  TypeChampDBase Genre;
  uint8_t Largeur;
  uint8_t Dont;
};

struct TValeurGEP {
  bool EstNombre = false;
  std::string Texte;
  double Nombre = 0;
};
inline TValeurGEP Texte(std::string ATexte) { return {false, std::move(ATexte), 0}; }
inline TValeurGEP Nombre(double AValeur) { return {true, {}, AValeur}; }
// The values of one record by field; a field the file does not define is passed over.
using TEnregistrementGEP = std::vector<std::pair<std::string, TValeurGEP>>;

std::string CheminTransfert(const std::string& ADossier, const std::string& ANom);
// The number on at least ALargeur digits.
std::string Chiffres(uint32_t AValeur, size_t ALargeur);
// Hours of a duration, to 2 decimals.
double Heures(TypeDuree ADuree);

std::string NomEnvoyePourGroupe(TBaseXiZYV& ABase, uint32_t AGroupe);
std::string NomEnvoyePourSalle(uint32_t ASalle);
std::string NomEnvoyePourClasse(TBaseXiZYV& ABase, uint32_t AClasse);
std::string NomDivisionGEP(TBaseXiZYV& ABase, uint32_t ADivisionGEP);
std::string NomDisciplineGEP(TBaseXiZYV& ABase, uint32_t ADiscipline);
// The individual number of the GEP teacher linked to the teacher in the current establishment.
std::string NumeroIndividu(TBaseXiZYV& ABase, uint32_t AProfesseur);
std::string CodeModaliteDElection(TypeModaliteDElection AModalite);
// The yearly weeks of the first GEP constant; 0 without one.
uint32_t SemainesAnnuellesGEP(TBaseXiZYV& ABase);
// Used by a course on weeks 1 to 52 (with a class of the current establishment in a base of several).
bool ProfesseurUtilisePourGEP(TBaseXiZYV& ABase, uint32_t AProfesseur);

std::vector<TEnregistrementGEP> EnregistrementsCoursGEP(const TContexteGEP& C, bool& AMEFNonConforme);
std::vector<TEnregistrementGEP> EnregistrementsCoursPROSEC(const TContexteGEP& C);
std::vector<TEnregistrementGEP> EnregistrementsProfsPrincipaux(const TContexteGEP& C);
std::vector<TEnregistrementGEP> EnregistrementsActivites(const TContexteGEP& C);

}  // namespace transfert_gep_detail
}  // namespace nv
