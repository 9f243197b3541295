// The refusals of the typed import fields: exceptions of the engine's family that say, besides their
// message, what the import will do with the value (`TypeSolutionErreurImportation`) and which value
// they concern (`FValeur`, the value as given unless a class says otherwise). Every message is a
// resource string, filled in order by its class's constructor.
//
// Threads: any; the texts are read through the translation hooks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/importexport/champs_import_export.h"

namespace nv {

struct TChaineRessource;

// The resource text with each %s or %d replaced, in order, by the next argument (numbers come written).
std::string TexteRessourceImport(const TChaineRessource& AModele, std::initializer_list<std::string_view> AArguments);

enum TypeSolutionErreurImportation : uint8_t {
  SEI_OK,
  SEI_Modification,      // the value will be modified (trimmed, cut, filtered, rounded to the step)
  SEI_AIgnorer,          // the value will be ignored (replaced by the default)
  SEI_ValeurDefaut,      // the default value will be used
  SEI_PasDeSolution,     // the line cannot be imported with this value
  SEI_ImportImpossible,  // the import as a whole cannot run
};

// The line break of the messages.
inline constexpr const char* SautDeLigneImport = "\r\n";

class EExceptionImportStatut : public EExceptionImportExport {
 public:
  EExceptionImportStatut(std::string AMessage, TypeSolutionErreurImportation ASolution, std::string AValeur)
      : EExceptionImportExport(std::move(AMessage)), FSolution(ASolution), FValeur(std::move(AValeur)) {}
  const char* NomClasse() const noexcept override { return "EExceptionImportStatut"; }
  TypeSolutionErreurImportation FSolution;
  std::string FValeur;
};

#define NV_REFUS_IMPORT(Nom, ...)                                    \
  class Nom : public EExceptionImportStatut {                        \
   public:                                                           \
    explicit Nom(__VA_ARGS__);                                       \
    const char* NomClasse() const noexcept override { return #Nom; } \
  };

NV_REFUS_IMPORT(EExceptionImportExportChaineObligatoireVide, const std::string& ANomChamp)
NV_REFUS_IMPORT(EExceptionImportExportChaineVide, const std::string& ANomChamp)
NV_REFUS_IMPORT(EExceptionImportExportTrim, const std::string& AValeur)
NV_REFUS_IMPORT(EExceptionImportExportCaractereIncorrect, const std::string& AValeur)
// AListe: the accepted values as `ListeValeursAcceptees` writes them.
NV_REFUS_IMPORT(EExceptionImportExportEnumere, const std::string& AListe)
NV_REFUS_IMPORT(EExceptionImportExportDureeIncorrecte, const std::string& AValeur)
NV_REFUS_IMPORT(EExceptionImportExportFormatDate, const std::string& AValeur)
NV_REFUS_IMPORT(EExceptionImportExportFormatEntier, const std::string& AValeur)
NV_REFUS_IMPORT(EExceptionImportExportFormatDouble, const std::string& AValeur)
// AMessage: the message `TChampImportMulti` builds.
NV_REFUS_IMPORT(EExceptionImportExportChampsMultiples, const std::string& AMessage, const std::string& AValeur)
#undef NV_REFUS_IMPORT

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
 public:
  EExceptionImportExportChaineTropLongue(const std::string& AValeur, int32_t ALongueurMax);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportChaineTropLongue"; }
  int32_t FLongueurMax;
};

class EExceptionImportExportChaineTropCourte : public EExceptionImportStatut {
 public:
  EExceptionImportExportChaineTropCourte(const std::string& AValeur, int32_t ALongueurMin);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportChaineTropCourte"; }
  int32_t FLongueurMin;
};

// Either bound may be empty (unset).
class EExceptionImportExportHorsBornes : public EExceptionImportStatut {
 public:
  EExceptionImportExportHorsBornes(const std::string& AValeur, const std::string& AValMin, const std::string& AValMax);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportHorsBornes"; }
  std::string FValMax, FValMin;
};

class EExceptionImportExportDureeMultiplePasHoraire : public EExceptionImportStatut {
 public:
  EExceptionImportExportDureeMultiplePasHoraire(const std::string& AValeur, const std::string& APasHoraire);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportDureeMultiplePasHoraire"; }
  std::string FPasHoraire;
};

// The accepted values in order, separated by ", ", the last followed by "."; a line break after the
// 11th, 21st ... value unless it is the last.
std::string ListeValeursAcceptees(const std::vector<std::string>& AValeurs);

// The messages of the lines a list or multi field notes.
std::string MessageValeurTropLongue(const std::string& AValeur, int32_t ALongueurMax);
std::string MessageSousChampTropLong(const std::string& ALibelle, int32_t ALongueurMax);
std::string MessageInfosChampMultiple(char ASeparateur);
std::string MessageSousChamp(const std::string& ALibelle, int32_t ALongueurMax);

}  // namespace nv
