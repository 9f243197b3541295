// The parameter serialisers of article numbers: a number of one table, a number whose table follows
// a genre parameter of the same call, and a whole record of one table. In memory an article is known by its number,
// local to one process and reused after a deletion; between a client and the server by its persistent ident. These
// serialisers turn numbers into idents when a value is written and back when it is read, on both sides, and travel once
// inside a proxy's description, naming their tables by the name of their stored datum, so that each side binds them to
// its own tables.
//
// | serialiser | bytes of a value in a call's stream |
// |---|---|
// | `TSerialisateurNumeroArticle` | Cardinal: the article's ident (0 stays 0) |
// | `TSerialisateurNumeroEtGenreArticle` | Byte: the genre; Cardinal: the ident when `FTables` has a table for that
// genre, else the number itself |
// | `TSerialisateurArticle` | the record in its table's stored layout (its references as idents) |
//
// A record whose storage writes its current layout field by field goes between the call's value and the
// formatter through the storage's straight transfers (stockage::IArticleParChamps): the same bytes and the
// same record as through its stored record, without one. A value written that way and met by an error goes
// again through the stored record, which raises it.
//
// Descriptions (after the serialisable-object part): `TSerialisateurNumeroArticle` the table's stored
// name; `TSerialisateurNumeroEtGenreArticle` the genre parameter's full name, an Integer count of
// tables, then each table's stored name ("" for none); `TSerialisateurArticle` the raw size (the size of
// the table's in-memory record) then the table's stored name. Reading a description looks each name up in the
// formatter's context (the stored data of the receiving base by name): a name the base does not know,
// a datum that is no stored table, a missing name of a number's table, or a genre parameter that the
// method does not have are refused, and so is a record size other than the bound table's. Traces:
// "Classe", then "NomTable"; or "InfoParametreGenre" (the genre parameter's short name) and "Tables"
// with one "Table" block per entry (stored name or "NIL"); or "Taille" and "NomNetTable".
//
// Refusals of values: a number of no live article when written, an ident of no article when read
// raise EExceptionArticleInexistant; a genre past the last entry of `FTables` raises EServiceInvocable
// (MsgGenreHorsTables) on either side, before anything is read past it; a record whose references the
// storage cannot convert raises the storage's error result (EExceptionSerialisationArticle when
// written, EExceptionDeserialisationArticle when read), the stored record's buffer emptied in every
// case.
//
// The declaration routines attach a serialiser to a method's parameter of an automatic proxy, by
// method and parameter names (first match ignoring case; a dotted name reaches a field or the elements
// of an array): EServiceInvocable (MsgParametreArticleInconnu) for a name that matches nothing.
//
// Ownership: serialisers count their references; tables and the genre descriptor are borrowed (the
// descriptor is a sibling in the same method, which owns both). Threads: one call at a time.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/services/proxies_generiques.h"
#include "net/services/serialisateurs_parametres.h"

namespace nv {

class TNetXi;
class TXiClientServeur_;
namespace stockage {
class IArticleParChamps;
}

inline constexpr const char* MsgGenreHorsTables = "Le genre %s du paramètre %s n'a pas de table (%s genres)";
inline constexpr const char* MsgParametreArticleInconnu = "La méthode %s n'a pas de paramètre %s";
inline constexpr const char* MsgGenreArticleIntrouvable = "Le paramètre de genre %s est introuvable";
inline constexpr const char* MsgSerialisateurSansTable = "Sérialiseur de numéro d'article sans table stockée";
inline constexpr const char* MsgSerialisateurSansContexte = "Lecture du sérialiseur de la table %s sans base";
inline constexpr const char* MsgTailleArticleDifferente = "Les articles de la table %s ont %s octets, pas %s";

// A 4-byte unsigned value (an article number). The value lives at the container's value address.
class TConteneurParametreCardinal : public TConteneurParametre {
  NV_CLASSE(TConteneurParametreCardinal, TConteneurParametre)
 public:
  using TConteneurParametre::TConteneurParametre;
};

// A number whose table follows the genre of the same call, kept by the genre parameter's container.
class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
  NV_CLASSE(TConteneurNumeroEtGenreArticle, TConteneurParametreCardinal)
 public:
  TConteneurNumeroEtGenreArticle(std::string ANom, const TTypeValeur* AType, TConteneurParametre* AConteneurGenre)
      : TConteneurParametreCardinal(std::move(ANom), AType), FConteneurGenreArticle(AConteneurGenre) {}
  // The genre: one byte at the genre container's value address (0 when it has none).
  uint8_t ValeurGenre() const;
  TConteneurParametre* FConteneurGenreArticle;  // the call manager's
};

// The memory side of a 4-byte unsigned value; the wire side is the subclasses'.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  NV_OBJET_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre)
 public:
  explicit TSerialisateurParametreCardinal(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}

  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int32_t TailleMemoire() override { return 4; }

  uint32_t GetValeurConteneur(TConteneurParametre* AConteneur);
  void SetValeurConteneur(TConteneurParametre* AConteneur, uint32_t AValeur);

 protected:
  // A plain 4-byte value.
  bool Accepte(const TTypeValeur* AType) override;
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  NV_OBJET_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
 public:
  explicit TSerialisateurNumeroArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  static IPtr<TSerialisateurNumeroArticle> Nouveau(TXiClientServeur_* AXiClientServeur);

  TXiClientServeur_* XiClientServeur() const { return FXiClientServeur; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TXiClientServeur_* FXiClientServeur = nullptr;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  NV_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
 public:
  // The empty serialiser a description is read into.
  explicit TSerialisateurNumeroEtGenreArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  // AInfoParametreGenre: the genre parameter's descriptor; ATables: the table of each genre from 0
  // (nil: numbers of that genre travel untranslated).
  static IPtr<TSerialisateurNumeroEtGenreArticle> Nouveau(TInfoParametreServiceInvocable* AInfoParametreGenre,
                                                          std::vector<TXiClientServeur_*> ATables);

  TInfoParametreServiceInvocable* InfoParametreGenre() const { return FInfoParametreGenre; }
  const std::string& NomCompletParametreGenre() const { return FNomCompletParametreGenre; }
  const std::vector<TXiClientServeur_*>& Tables() const { return FTables; }

  // The number's container shares the call's container of the genre parameter.
  UniqueObjet<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const std::string& ANom,
                                                  bool AVue) override;
  // The genre of this call copied from the stack image into the genre's container.
  void LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage, TConteneurParametre* AConteneur) override;
  // The genre descriptor found again by its full name (after a description was read).
  void ResoudreParNomComplet(TInfosParametresParNomComplet& ARegistre) override;
  int64_t TailleMinimaleSurFlux() override { return 5; }

  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  // The table of a genre (nil: untranslated); MsgGenreHorsTables past the last entry.
  TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;

  TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr;  // a sibling descriptor, borrowed
  std::string FNomCompletParametreGenre;
  std::vector<TXiClientServeur_*> FTables;
};

// A whole record of a table (a record parameter of the table's record type, as CreerSurModele takes):
// its memory handled by the table's record routines, its value written in the table's stored layout.
class TSerialisateurArticle : public TSerialisateurParametreRaw {
  NV_OBJET_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw)
 public:
  // The empty serialiser a description is read into.
  explicit TSerialisateurArticle(bool ADetacher = true) : TSerialisateurParametreRaw(ADetacher) {}
  // The table's record size becomes the raw size.
  static IPtr<TSerialisateurArticle> Nouveau(TXiClientServeur_* AXiClientServeur);

  TXiClientServeur_* XiClientServeur() const { return FXiClientServeur; }

  // The table's record copy and emptying (its managed fields handled).
  void CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) override;
  void ReinitialiserMemoire(void* AValeur, bool ALiberer) override;
  int64_t TailleMinimaleSurFlux() override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  // A record of the table's record size.
  bool Accepte(const TTypeValeur* AType) override;

 private:
  // The table's storage, found through its persistence the first time (EServiceInvocable
  // MsgSerialisateurSansTable without one).
  TNetXi* Stockage();

  // The storage's straight transfers of a record when it offers them (nil otherwise), looked up with the
  // storage.
  stockage::IArticleParChamps* ParChamps();

  TXiClientServeur_* FXiClientServeur = nullptr;
  TNetXi* FNetXi = nullptr;
  stockage::IArticleParChamps* FParChamps = nullptr;
  bool FParChampsCherche = false;
  // The stored record's buffer kept from one value to the next (its bytes emptied).
  std::vector<uint8_t> FTamponConserve;
};

// Attach the serialisers to a method's parameters (see above).
void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                    const std::string& AParametre, TXiClientServeur_* ATable);
// ATables holds the tables of genres 0 to AIndiceMax (AIndiceMax + 1 entries are kept).
void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                                           const std::string& AParametre, int32_t AIndiceMax,
                                           const std::vector<TXiClientServeur_*>& ATables,
                                           const std::string& AParametreGenre);
void DeclarerParametreArticle(TProxyGeneriqueServiceInvocable& AProxy, const std::string& AMethode,
                              const std::string& AParametre, TXiClientServeur_* ATable);

// Declares the meta-information of these serialisers (done at start-up; again after the registry was
// finalised).
void DeclarerSerialisateursArticles();

}  // namespace nv
