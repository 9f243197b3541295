// dBase III files (.DBF): the files exchanged with the national software and the files of the export of
// the whole base. Layout: docs/formats/dbase.md (the constants of this header stand for its tables).
//
// One `TFichierDBase` stands for one file: its header, its field descriptors, one record buffer reused
// for every record, and the stream that holds the bytes (a file on disk or a memory stream, owned).
// Writing: create the object empty, define its fields, then `RemplirFichier` (a file) or
// `RemplirContenu` (a memory stream handed over as a named export stream); an action fills one record a
// call through the typed routines and answers true when there is no record left. Reading: `OpenFile`
// or `OuvrirFichierDBase`, then `ParcourirArticlesDBase`, whose action receives each live record.
//
// Texts in memory are UTF-8; a field's bytes are code page 850 when the caller asks for conversion (the
// typed date and number routines always do), Windows-1252 otherwise (src/core/encodage.h).
//
// Files read are outside input: a header whose counts, lengths or widths do not describe the stream
// (a descriptor of width 0, widths that never reach the record length or pass it, more records than
// the stream holds, a truncated header) raises EDBError naming the file and the fault, and the reading
// loop never reads past the last record. A written file is complete or absent: the bytes go to a
// temporary file of the same folder, which takes the file's name once its last byte is out, after the
// older file has gone to the ".BAK" name.
//
// The object is reference-counted (create it with Creer and hold it in an IPtr); it dies at its last
// release, with its stream, its fields and its name cache. Threads: the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/date_heure.h"
#include "core/flux.h"
#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "exchange/gep/flux_import_export.h"

namespace nv {

NV_EXCEPTION(EDBError, Exception)

// The kinds of field; the stored letter of each is LettreGenreDBase, its word in the field listing
// MotGenreDBase.
enum TypeChampDBase : uint8_t { DBDATE, DBBOOL, DBMEMO, DBCHAINE, DBNUM };
char LettreGenreDBase(TypeChampDBase AGenre);
const char* MotGenreDBase(TypeChampDBase AGenre);
// The kind of a stored letter; a letter of none of the five kinds is read as DBDATE.
TypeChampDBase GenreDeLettreDBase(char ALettre);

inline constexpr uint8_t DBVersion = 0x03;
inline constexpr uint8_t DBDateDernierChangement[3] = {0x5F, 0x04, 0x1C};
inline constexpr int32_t DBTailleEntete = 32;
inline constexpr int32_t DBTailleDescripteur = 32;
inline constexpr int32_t DBTailleNomChamp = 10;
inline constexpr uint8_t DBFinDescripteurs = 0x0D;
inline constexpr uint8_t DBFinFichier = 0x1A;
inline constexpr uint8_t DBArticleVivant = 0x20;
// A record whose first byte is this one or above is deleted (skipped by the reading loop, counted).
inline constexpr uint8_t DBArticleSupprime = 0x2A;

// The header, 32 bytes, integers little-endian.
struct TypeInfoEntete {
  uint8_t Signature[4] = {DBVersion, DBDateDernierChangement[0], DBDateDernierChangement[1],
                          DBDateDernierChangement[2]};
  int32_t NombreArticles = 0;
  uint16_t OffsetArticles = DBTailleEntete + 2;
  uint16_t TailleArticle = 1;
  uint8_t Dummy[20] = {};
};

// One field descriptor, 32 bytes.
struct TypeInfoDBChamp {
  char Nom[DBTailleNomChamp] = {};
  uint8_t ZeroC = 0;
  char Genre = 'C';
  uint8_t Dummy[4] = {};
  uint8_t TailleChamp = 0;
  uint8_t Dont = 0;
  uint8_t Dummy2[14] = {};
};

// The two bytes after the descriptors.
struct TypePreSequence {
  uint8_t Octets[2] = {DBFinDescripteurs, 0x00};
};

// Messages (EDBError and the operator's boxes).
inline constexpr const char* MsgDBOuvertureImpossible =
    "Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une autre application.";
inline constexpr const char* MsgDBCreationImpossible = "Impossible de créer le fichier %s.";
inline constexpr const char* MsgDBChampInexistant = "Le champ \"%0:s\" n'existe pas dans le fichier %1:s.";
inline constexpr const char* MsgDBConversionDate = "Conversion en date impossible.";
inline constexpr const char* MsgDBConversionBooleen = "Conversion en bouléen impossible.";
inline constexpr const char* MsgDBConversionChaine = "Conversion en chaîne impossible.";
inline constexpr const char* MsgDBConversionNombre = "Conversion en nombre impossible.";
inline constexpr const char* MsgDBConversionMemo = "Conversion en mémo impossible.";
inline constexpr const char* MsgDBFichierChamp = "Fichier : %0:s; Champ = \"%1:s\"";
inline constexpr const char* MsgDBTropDeChamps =
    "Le fichier %s ne peut pas recevoir ce champ : son article ou son en-tête serait trop long.";
inline constexpr const char* MsgDBDonneesNonConformes = "Des données du fichier %s sont non conformes.";
// A file read whose header does not describe its bytes: the file's name, then the fault (below).
inline constexpr const char* MsgDBEnteteInvalide = "Le fichier %s n'est pas un fichier dBase lisible : %s.";
inline constexpr const char* MsgDBEnteteTronquee = "en-tête tronqué";
inline constexpr const char* MsgDBDescripteurTronque = "description des champs tronquée";
inline constexpr const char* MsgDBLargeurNulle = "champ de largeur nulle";
inline constexpr const char* MsgDBLargeursIncoherentes = "les largeurs des champs ne font pas la longueur d'un article";
inline constexpr const char* MsgDBLongueurEntete = "longueur d'en-tête trop courte pour ses champs";
inline constexpr const char* MsgDBNombreArticles = "nombre d'articles que le fichier ne contient pas";

// The code page 850 encoder of a file: a character the code page lacks becomes '?'. CharToBytes and
// BytesToChars answer the count written, never more than the room given.
class TEncodageDBase {
 public:
  int32_t CharToBytes(const char32_t* ACaracteres, int32_t ANbCaracteres, uint8_t* AOctets, int32_t ANbOctets) const;
  int32_t BytesToChars(const uint8_t* AOctets, int32_t ANbOctets, char32_t* ACaracteres, int32_t ANbCaracteres) const;
};

class TFichierDBase;
// The callback of the record loops; true ends the loop.
using TypeActionDBase = std::function<bool(TFichierDBase& AFichier)>;

class TInfoChampDBase {
 public:
  TInfoChampDBase(TFichierDBase* AFichier, const std::string& ANomChamp, TypeChampDBase ATypeChamp,
                  uint8_t ATailleChamp, uint8_t ADont, int32_t AOffset, std::string ADescription);
  TInfoChampDBase(TFichierDBase* AFichier, const TypeInfoDBChamp& AInfos, int32_t AOffset);

  // Moves one value between AResultat (UTF-8) and the field's bytes in the record buffer: written
  // padded with blanks and cut to the width; read with its trailing blanks and control bytes removed.
  void TransfererValeur(bool AOnEcrit, std::string& AResultat, bool AAConversion);
  // The two directions of TransfererValeur without a copy of the value.
  void EcrireValeur(std::string_view AValeur, bool AAConversion);
  void LireValeur(std::string& AResultat, bool AAConversion) const;

  const std::string& NomChamp() const { return FNomChamp; }
  TypeChampDBase Genre() const { return FGenre; }
  const std::string& Description() const { return FDescription; }
  const TypeInfoDBChamp& InfoChamp() const { return FInfoChamp; }
  int32_t OffsetDansArticle() const { return FOffsetDansArticle; }
  uint8_t TailleChamp() const { return FInfoChamp.TailleChamp; }
  uint8_t Dont() const { return FInfoChamp.Dont; }

 private:
  int32_t FOffsetDansArticle;
  TypeInfoDBChamp FInfoChamp;
  std::string FNomChamp;
  TypeChampDBase FGenre;
  std::string FDescription;
  TFichierDBase* FFichier;  // not owned
};

class TFichierDBase : public TObjetInterfacable, public virtual IFluxImportExport {
  NV_CLASSE(TFichierDBase, TObjetInterfacable)
 public:
  // An empty file object: no field, no record, no stream.
  explicit TFichierDBase(std::string ANomFichier);
  // Reads the header and the descriptors of the stream (owned from now on, also when this raises) and
  // positions it at the first record. EDBError when the header does not describe the stream.
  TFichierDBase(std::string ANomComplet, std::unique_ptr<TStream> AStream);
  ~TFichierDBase() override;

  // Opens the file read-only, refusing any other holder, and reads it; nil on any failure.
  static IPtr<TFichierDBase> OpenFile(const std::string& ANomComplet);

  TInfoChampDBase* DefinirChamp(const std::string& ANomChamp, TypeChampDBase ATypeChamp, uint8_t ATailleChamp,
                                uint8_t ADont, const std::string& ADescription = {});
  // Opens the temporary file that becomes Nom once complete (see the head of this file) and writes the
  // header. EDBError when it cannot be created.
  bool CreerFichier();
  // A new memory stream holding the header.
  bool CreerStream();
  bool EcrireEntete(TStream& AStream);
  void ViderArticleDB();
  bool LireArticleDB();
  void EcrireArticleDB(TStream& AStream);

  void RemplirArticles(const TypeActionDBase& APreActionDBase, const TypeActionDBase& AActionDBase,
                       const TypeActionDBase& APostActionDBase);
  // Writes the file Nom; the older file of that name goes to the ".BAK" name once the new one is whole.
  // When an action raises, no file is left and the older file stays.
  void RemplirFichier(const TypeActionDBase& APreActionDBase, const TypeActionDBase& AActionDBase,
                      const TypeActionDBase& APostActionDBase);
  IPtr<IFluxImportExport> RemplirContenu(const TypeActionDBase& APreActionDBase, const TypeActionDBase& AActionDBase,
                                         const TypeActionDBase& APostActionDBase);

  // The field of that 1-based number; nil outside 1..count.
  TInfoChampDBase* ChampDuNumero(int32_t ANumeroChamp) const;
  TInfoChampDBase* GetChampDuNom(std::string_view ANomChamp, bool ANotifierSiInexistant);
  // Nil for a missing field; EDBError for a field of another kind.
  TInfoChampDBase* GetChampDuNomDeType(std::string_view ANomChamp, TypeChampDBase ATypeChamp);

  std::string GetDescription() override;
  std::string GetNom() override { return Nom; }
  TStream* GetFlux() override { return FStream.get(); }

  const std::string& NomFichier() const { return Nom; }
  const TypeInfoEntete& Entete() const { return InfoEntete; }
  const TypePreSequence& PreSequence() const { return Sequence; }
  int32_t NombreChamps() const { return static_cast<int32_t>(ListeChamps.size()); }
  int32_t NumeroArticle() const { return NumeroRecord; }
  void SetNumeroArticle(int32_t ANumero) { NumeroRecord = ANumero; }
  TStream* Flux() const { return FStream.get(); }
  // The record buffer: TailleArticle bytes, the deletion flag first.
  std::string& Article() { return FArticle; }
  const TEncodageDBase& Encodeur() const { return FEncodeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  struct THacheNom {
    using is_transparent = void;
    size_t operator()(std::string_view ANom) const { return std::hash<std::string_view>{}(ANom); }
  };
  void LireEntete();
  void LibererFlux();

  TypePreSequence Sequence;
  std::vector<std::unique_ptr<TInfoChampDBase>> ListeChamps;
  // The name cache: the names asked for, in the order first asked, each with its field or nothing;
  // an index by name; and the entry expected next, since the loops ask the same names in the same
  // order for every record.
  struct TEntreeCache {
    std::string Nom;
    TInfoChampDBase* Champ;
  };
  std::vector<TEntreeCache> FCacheLookup;
  std::unordered_map<std::string, size_t, THacheNom, std::equal_to<>> FIndexCache;
  size_t FEntreeSuivante = 0;
  TEncodageDBase FEncodeur;
  std::string FArticle;
  std::unique_ptr<TStream> FStream;
  std::string Nom;
  std::string FNomTemporaire;  // the file being written by CreerFichier, until it takes the name Nom
  TypeInfoEntete InfoEntete;
  int32_t NumeroRecord = 0;
};

// The free routines.
IPtr<TFichierDBase> CreerFichierDBase(const std::string& ANomFichier);
TInfoChampDBase* DefinirChampDBase(const std::string& ANomChamp, TypeChampDBase ATypeChamp, uint8_t ATailleChamp,
                                   uint8_t ADont, TFichierDBase& AFichier, const std::string& ADescription = {});
// Opens the file into AFichier (freeing what it held); on failure shows MsgDBOuvertureImpossible to the
// operator in the standard error box and answers false.
bool OuvrirFichierDBase(const std::string& ANomComplet, IPtr<TFichierDBase>& AFichier);
// Hands each live record to the action, until it answers true or the records are all read.
void ParcourirArticlesDBase(TFichierDBase& AFichier, const TypeActionDBase& AAction);
// Opens, reads and frees the file; an EDBError is shown to the operator as an alert and ends the work;
// an EConvertError shows MsgDBDonneesNonConformes as an alert and is raised again.
void TraiterFichierDBase(const std::string& ANomComplet, const TypeActionDBase& AAction);

// Typed access to the current record; a field that does not exist is skipped silently.
void LireChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp, std::string& AValeur, bool AAConversion);
// EConvertError for a text that is not a date "yyyymmdd" or not a number with '.'.
void LireDateDBase(TFichierDBase& AFichier, std::string_view ANomChamp, TDateTime& AValeur);
void LireNombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp, double& AValeur);
// The same, as values: the text (converted), the number and the date of a field, "" / 0 when it does not exist.
std::string ChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp);
double NombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp);
TDateTime DateDBase(TFichierDBase& AFichier, std::string_view ANomChamp);
// The whole number a text field holds, blanks trimmed (0 when empty); EConvertError for anything else.
uint32_t EntierDBase(TFichierDBase& AFichier, std::string_view ANomChamp);
// A field's text without its leading and trailing blanks (spaces only).
std::string RogneDBase(const std::string& ATexte);
void EcrireChaineDBase(TFichierDBase& AFichier, std::string_view ANomChamp, std::string_view AValeur,
                       bool AAConversion);
void EcrireNombreDBase(TFichierDBase& AFichier, std::string_view ANomChamp, double AValeur);
void EcrireDateDBase(TFichierDBase& AFichier, std::string_view ANomChamp, TDateTime AValeur);
void EcrireBooleenDBase(TFichierDBase& AFichier, std::string_view ANomChamp, uint8_t AValeur);

// The number as a field holds it: fixed notation with ADont decimals and '.', at most 15 significant
// digits, blanks before it up to AWidth.
std::string TexteNombreDBase(double AValeur, uint8_t ADont, uint8_t ALargeur);

}  // namespace nv
