// The declaration of one file of the base export: its name, its fields in file order (name, kind, width,
// description; 0 decimals everywhere) and how its records are made. Four patterns make them:
// - a table walk: the articles of one table in the order of one of its indexes, one record each, the
//   table's current article saved before and put back after;
// - a filtered table walk: the same, an article written only when it passes the file's test, and only
//   while the export is restricted to one establishment (every article passes otherwise);
// - a single record: the fill routine writes on its first call (the context's counter) and stops after;
// - a file class: the file builds its whole stream itself.
// A file whose records come from elsewhere (the weeks of the year, the places of the day) gives its three
// actions (before, each record, after) as the dBase writer takes them.
//
// Values: numbers are written as unsigned 32-bit values unless the field says otherwise (-1 is written
// 4294967295), booleans as 0 or 1, texts through code page 850 except the raw texts, dates "yyyymmdd"
// or blank for 0. A value of kind "nothing" leaves the field blank.
//
// Threads: the main thread; the walks move the current articles of the base they read and put them back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/date_heure.h"
#include "core/interface.h"
#include "exchange/gep/fichier_dbase.h"

namespace nv {

class TBaseXiZYV;

struct TValeurChampExport {
  enum class Genre : uint8_t { Rien, Nombre, Texte, TexteBrut, Date, Octet };
  Genre G = Genre::Rien;
  double Nombre = 0;
  std::string Texte;
  TDateTime Date = 0;
};

// The value makers of the getters.
TValeurChampExport ValeurRien();
// Written as an unsigned 32-bit value: -1 gives 4294967295.
TValeurChampExport ValeurNombre(int64_t AValeur);
// A real rounded to a whole number, not brought to 32 bits.
TValeurChampExport ValeurArrondie(double AValeur);
TValeurChampExport ValeurBooleen(bool AValeur);
TValeurChampExport ValeurTexte(std::string AValeur);
// Written without code-page conversion (the enciphered texts in hexadecimal).
TValeurChampExport ValeurTexteBrut(std::string AValeur);
TValeurChampExport ValeurDate(TDateTime AValeur);
// A logical field's byte (0x01 for true, 0x00 for false).
TValeurChampExport ValeurOctet(bool AValeur);
// A short string or a string.
template <class T>
TValeurChampExport ValeurChaine(const T& AValeur) {
  if constexpr (std::is_convertible_v<const T&, std::string>)
    return ValeurTexte(std::string(AValeur));
  else
    return ValeurTexte(AValeur.VersChaine());
}

struct TChampExport {
  std::string Nom;
  TypeChampDBase Genre;
  uint8_t Largeur;
  std::string Description;
};

enum class TypeMotifFichierExport : uint8_t { ParcoursTable, ParcoursFiltre, ArticleUnique, ClasseFichier, Actions };

class TDeclarationFichierExport {
 public:
  explicit TDeclarationFichierExport(std::string ANom) : FNom(std::move(ANom)) {}
  virtual ~TDeclarationFichierExport() = default;
  TDeclarationFichierExport(const TDeclarationFichierExport&) = delete;
  TDeclarationFichierExport& operator=(const TDeclarationFichierExport&) = delete;

  const std::string& Nom() const { return FNom; }
  const std::vector<TChampExport>& Champs() const { return FChamps; }
  virtual TypeMotifFichierExport Motif() const = 0;
  // The empty file: its name and its fields defined in order.
  IPtr<TFichierDBase> DefinirFichier() const;
  // The whole file built in memory from the base, as a named stream. EDBError from the writer passes.
  virtual IPtr<IFluxImportExport> Construire(TBaseXiZYV& ABase) const = 0;

 protected:
  void AjouterChamp(TChampExport AChamp) { FChamps.push_back(std::move(AChamp)); }

 private:
  std::string FNom;
  std::vector<TChampExport> FChamps;
};

// Writes a value into the record under the field's name (nothing for a value of kind "nothing").
void EcrireValeurExport(TFichierDBase& AFichier, const std::string& ANomChamp, const TValeurChampExport& AValeur);
// The same into the file's field found once by its name (none: written by the name): a whole number into a
// numeric field without decimals and a text into a text field straight into the record, the same bytes.
void EcrireValeurExport(TFichierDBase& AFichier, TInfoChampDBase* AChamp, const std::string& ANomChamp,
                        const TValeurChampExport& AValeur);

// A file made of three actions over the base.
class TFichierActionsExport : public TDeclarationFichierExport {
 public:
  using TAction = std::function<bool(TFichierDBase&, TBaseXiZYV&)>;
  TFichierActionsExport(std::string ANom, TypeMotifFichierExport AMotif)
      : TDeclarationFichierExport(std::move(ANom)), FMotif(AMotif) {}
  TFichierActionsExport& Champ(std::string ANom, TypeChampDBase AGenre, uint8_t ALargeur, std::string ADescription) {
    AjouterChamp({std::move(ANom), AGenre, ALargeur, std::move(ADescription)});
    return *this;
  }
  TFichierActionsExport& Actions(TAction AAvant, TAction AArticle, TAction AApres) {
    FAvant = std::move(AAvant);
    FArticle = std::move(AArticle);
    FApres = std::move(AApres);
    return *this;
  }
  TypeMotifFichierExport Motif() const override { return FMotif; }
  IPtr<IFluxImportExport> Construire(TBaseXiZYV& ABase) const override;

 private:
  TypeMotifFichierExport FMotif;
  TAction FAvant, FArticle, FApres;
};

// The declarations of the files of each family, in the order of their family.
using TDeclarationsExport = std::vector<const TDeclarationFichierExport*>;
// The school reference tables (22 files).
const TDeclarationsExport& DeclarationsFichiersReferences();
// Teachers, classes, groups, rooms and calendars (11 files).
const TDeclarationsExport& DeclarationsFichiersRessources();
// The establishment, the constants and the time labels (3 files).
const TDeclarationsExport& DeclarationsFichiersCadre();
// Council presidents, courses and their relations, the cancellations and the substitutions of courses,
// course tags and their relations with courses (7 files).
const TDeclarationsExport& DeclarationsFichiersCoursConseils();
// The holidays, the reasons of absence, the absences, the MEF and their relations with classes and with
// subjects, the forecast services (7 files).
const TDeclarationsExport& DeclarationsFichiersAbsences();
// The sessions of parents' meetings and the meetings (2 files).
const TDeclarationsExport& DeclarationsFichiersRencontres();
// The class councils: marking periods, sessions and their slots, councils, unavailabilities, other
// participants, convocations and hindering courses (9 files).
const TDeclarationsExport& DeclarationsFichiersConseils();
// The links of pupils and responsibles, the responsibles, the pupils, their subjects and the two regime
// tables (6 files).
const TDeclarationsExport& DeclarationsFichiersEleves();

}  // namespace nv
