// The indexes of a table: the creation index (the live articles in number order, computed from the
// table's holes, storing nothing) and the comparison indexes (article numbers kept sorted by a
// comparison of the records, with unique keys refused and non-unique articles placed lazily).
//
// Every index is a hook of its table (THookXi): it follows each change, may refuse a creation or a
// modification that would give a unique article the key of another, and journals its collections in
// the table's transaction levels. Ranks are 1-based; 0 means not found.
//
// Order of a comparison index: the comparison over all compared fields, then the indexing mode
// (modeUnique before modeNonUnique), then the ascending number; articles in modeNonIndexe are absent.
// Invariant: FArticlesTries is in that order; FArticlesModifies holds the non-unique articles changed
// since the last read of the order and, for an index made on a table that held articles, every article
// it admits until its first read or uniqueness check (placed before any read); an article is in at most
// one of them.
//
// Key images: a comparison index may keep, next to each entry, an order-preserving 32-bit image of
// the entry's first compared fields (`DefinirPrefixe`, TypePrefixeCle); a search then reads an article
// only when the images are equal on the bits its level compares and they do not settle equality
// (`TypePrefixeCle::Exacte`), instead of reading one per step of its bisection. An index whose order
// begins with an enciphered login or password keeps instead the 64-bit images of their texts
// (`DefinirImagesTextes`, TImagesTextesCryptes): a step deciphers no record where the images differ.
// An index whose order begins with a field whose type gives images of its values for its comparer
// (TTypeInfo::ImageOrdre: the short strings; the texts compared ignoring case), or whose key images
// hold a first integer field whole before such a field, takes the images of that field: a search, a
// sort of a series, its placement among the placed articles and a placement of pending articles read
// the records only where the images are equal. Equal images that hold their values whole leave only
// the elements after that field to compare. The images of the values of the placed articles are kept
// by position, in a list parallel to the order (changed and journalled with it), so that a step of a
// search reads neither the record nor its field; a kept image is that of its record's value, or of a
// value its record's compares equal to (a change that moves nothing keeps it).
//
// Ownership: the table owns its indexes (as hooks) and frees them; an index must not be freed by
// anybody else. Threads: the table's serialisation applies.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/evenements.h"
#include "core/infos_champs.h"
#include "core/listes.h"
#include "kernel/images_textes_cryptes.h"
#include "kernel/xi.h"

namespace nv {

NV_ENUM(TypeModeIndexation, uint8_t, modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2)

// The indexing mode of an article, from its record.
using TProcModeIndexation = TMethode<TypeModeIndexation(const void* AContenu)>;

inline constexpr const char* MsgErreurTri = "Erreur de tri !";
inline constexpr const char* MsgErreurTriModeIndexation = "Erreur de tri (mode indexation) !";
inline constexpr const char* MsgErreurTriDoublon = "Erreur de tri (doublon) !";
inline constexpr const char* MsgErreurTriNumeros = "Erreur de tri (numéros articles sur tri non unique)";

class TIndexXi : public THookXi {
  NV_CLASSE(TIndexXi, THookXi)
 public:
  explicit TIndexXi(TXi& AXi) : FXi(&AXi) {}

  // Checks the order (nothing in the base class).
  virtual void VerifierOrdre() {}
  virtual void Vider() = 0;
  // Negative, 0 or positive: A against B on the first ANiveau compared fields (all for ANiveau <= 0).
  virtual int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) = 0;
  // One step of a walk: from the article ANumero at rank ARang to the next; ANumero 0 at the end.
  virtual void ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) = 0;
  // The number at a rank, 0 for rank 0 or beyond the last.
  virtual uint32_t NumeroDuRang(uint32_t ARang) = 0;
  // The rank of an article, 0 when it is not in the index.
  virtual uint32_t RangDuNumero(uint32_t ANumero) = 0;
  // Where the mask would be inserted: the rank of the first article whose key is >= the mask.
  virtual uint32_t RangArticle(const void* AMasque, uint32_t ANumeroCible, int32_t ANiveau) = 0;
  virtual std::vector<uint32_t> NumerosArticles() = 0;
  // The number of articles in the index.
  virtual uint32_t NombreArticlesIndex() = 0;

  void HookVider() override { Vider(); }
  TObject* HookInitTrans() override { return nullptr; }

  // The first article equal to the mask on the first ANiveau fields (0: all), 0 when none.
  uint32_t TrouverNumero_(const void* AMasque, int32_t ANiveau);
  // The number at the rank when its article equals the mask on the first ANiveau fields, else 0
  // (also for rank 0 or beyond the last).
  virtual uint32_t NumeroEgalAuRang(uint32_t ARang, const void* AMasque, int32_t ANiveau);
  // Every such article, in index order.
  void TrouverNumeros_(const void* AMasque, int32_t ANiveau, ListeCardinal& AListe);
  int32_t NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau);
  // The numbers in index order.
  void ListeArticles(ListeCardinal& AListe);
  // The ranks of the given numbers that are in the index.
  void RangDesNumeros(std::span<const uint32_t> ANumeros, EnsembleCardinal& ARangs);
  // The numbers of existing articles among ANumeros, sorted by this index (ties by number).
  std::vector<uint32_t> TrierNumeros(std::span<const uint32_t> ANumeros);

  TXi* Xi() const { return FXi; }

  TXi* FXi;
  // The rank last found or made current: tried first by RangDuNumero.
  uint32_t DernierRangTrouve = 0;
};

// The live articles in ascending number order, computed from the table's holes.
class TIndexCreation_ : public TIndexXi {
  NV_CLASSE(TIndexCreation_, TIndexXi)
 public:
  explicit TIndexCreation_(TXi& AXi) : TIndexXi(AXi) {}

  void Vider() override {}
  // The order of creation is the order of the numbers: a series changes nothing here.
  uint32_t HookAvantCreationsEnSerie(uint32_t, std::span<void* const> AContenus) override {
    return static_cast<uint32_t>(AContenus.size());
  }
  int ComparaisonArticles(const void*, const void*, int32_t) override { return 0; }
  void ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  uint32_t RangArticle(const void*, uint32_t ANumeroCible, int32_t) override { return RangDuNumero(ANumeroCible); }
  std::vector<uint32_t> NumerosArticles() override;
  uint32_t NombreArticlesIndex() override;
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}

  // The r-th live number of a table with ANombreArticles articles and those holes (0 when out of range).
  static uint32_t NumeroDuRangTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles, uint32_t ARang);
  // The rank of a live number (0 for 0, a hole or a number beyond the last).
  static uint32_t RangDuNumeroTrous(std::span<const uint32_t> ATrous, uint32_t ANombreArticles, uint32_t ANumero);
};

class TIndexComparaison_ : public TIndexXi {
  NV_CLASSE(TIndexComparaison_, TIndexXi)
 public:
  enum class TypeGestionAncienArticle : uint8_t { opNone = 0, opLazyAvant = 1, opAbsentAvant = 2, opPresentAvant = 3 };
  class TListeTrieeParNumeros : public TListe_Transactionnelle<uint32_t> {};

  // Registers the index as a hook of the table and, for ANum > 0, as its comparison index ANum. The
  // articles the table already holds wait to be placed, all at once at the first read.
  TIndexComparaison_(TXi& AXi, int32_t ANum, TProcModeIndexation AProcModeIndexation);

  // The routine that gives modeUnique (AUnique) or modeNonUnique to every article.
  static TProcModeIndexation ProcModeIndexationParDefaut(bool AUnique);
  bool Uniforme() const;
  bool UniformementUnique() const;
  TypeModeIndexation ModeIndexation(const void* AContenu) const { return FProcModeIndexation(AContenu); }

  // The compared fields (empty in the base class).
  virtual std::vector<TInfoChamp*> ChampsCompares() const { return {}; }
  // Whether ComparaisonArticles is a consistent order (transitive, its equality an equivalence), so
  // that sorting articles and merging them gives the order of inserting them one by one; false in the
  // base class (reals within a tolerance, a table's own method may be anything).
  virtual bool ComparaisonCoherente() const { return false; }

  // Keeps next to each entry the image of its first compared fields (TypePrefixeCle), so that the
  // searches, the uniqueness checks and the placements compare images and read an article only when
  // the images are equal (not even then when they settle equality on the level compared). The caller vouches that
  // ComparaisonArticles orders records as the comparison order the image comes from. An undefined
  // image turns the images off. Outside any transaction only (Exception MsgPrefixeEnTransaction);
  // the images of the articles already placed are computed at once.
  void DefinirPrefixe(const TypePrefixeCle& APrefixe);
  const TypePrefixeCle& Prefixe() const { return FPrefixe; }
  // Turns on the images of enciphered texts when the first element of the order compares enciphered
  // logins or passwords (TImagesTextesCryptes), else the images of the values of the first element not
  // held by the key images (the first, or the second after an integer the key images hold whole) when
  // its routine is its type's and the type gives them (TTypeInfo::ImageOrdre), or when it compares texts
  // ignoring case (TBaseComparer::ComparerTexte). The caller vouches that ComparaisonArticles compares
  // as AOrdre does: where equal images settle their element, the elements after it are compared by
  // AOrdre. Call it after DefinirPrefixe.
  void DefinirImagesTextes(const TypeComparateurChamps& AOrdre);
  bool ImagesTextesActives() const { return FImagesTextes.Actives(); }
  bool ImagesOrdreActives() const { return FImagesOrdre.Image != nullptr; }
  // The images of the placed articles, in index order (empty while no image is defined).
  std::span<const uint32_t> Prefixes() const { return FPrefixes.Valeurs(); }
  // The first article whose key image is AImage, by a bisection of the images alone: for an index
  // whose images are complete, as TrouverNumero_ of a mask with that image answers (the ident index
  // finds an ident so). 0 when none; also 0 when the images are not complete (use TrouverNumero_).
  uint32_t NumeroDeLImage(uint32_t AImage);
  // NumeroDeLImage of ANombre images in turn: ANumeros[k] answers AImages[k].
  void NumerosDesImages(const uint32_t* AImages, size_t ANombre, uint32_t* ANumeros);

  // The numbers of the articles equal to the mask on the first ANiveau fields (0: all), in index
  // order, read in place: valid until the table changes or its order is read again after a change.
  // The end of the run is found on the images when they settle equality, else by comparisons.
  std::span<const uint32_t> NumerosEgaux(const void* AMasque, int32_t ANiveau);

  void VerifierOrdre() override;
  void Vider() override;
  void ParcoursSuivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  uint32_t RangArticle(const void* AMasque, uint32_t ANumeroCible, int32_t ANiveau) override;
  std::vector<uint32_t> NumerosArticles() override;
  uint32_t NombreArticlesIndex() override;
  uint32_t NumeroEgalAuRang(uint32_t ARang, const void* AMasque, int32_t ANiveau) override;

  bool HookAvantCreation(uint32_t ANumero, const void* AContenu) override;
  void HookApresCreation(uint32_t ANumero) override;
  // A series in which every article has the mode of the first: articles placed lazily, or articles
  // outside the index, or unique articles. Unique ones are taken up to the first that insertions one
  // by one would refuse (its key equal to a placed article's or to one before it in the series): at
  // once when their images climb above every placed one (a load in key order), else, when the order
  // is consistent (ComparaisonCoherente, or complete images), sorted by key and merged with the placed
  // ones in one pass.
  uint32_t HookAvantCreationsEnSerie(uint32_t APremierNumero, std::span<void* const> AContenus) override;
  void HookApresCreationsEnSerie(uint32_t APremierNumero, uint32_t ANombre) override;
  bool HookAvantModification(uint32_t ANumero, const void* AStocke, const void* ANouveau) override;
  void HookApresModification(uint32_t ANumero) override;
  bool HookAvantDestruction(uint32_t ANumero, const void* AStocke) override;
  void HookApresDestruction(uint32_t ANumero) override;
  // Room in the sorted list and its images (and, for articles placed lazily, the pending set).
  void HookPrevoirCreations(uint32_t ANombre) override;
  TObject* HookInitTrans() override;
  // Made inside an open level: rolling it back takes in the table again, as it then stands.
  TObject* HookRejoindreTrans() override;
  void HookRollback(TObject* ABackup) override;
  void HookCommit(TObject* ABackup) override;

  // Places the pending non-unique articles (done before every read of the order).
  void PlacerArticlesModifies();

  int32_t Num() const { return FNum; }
  const TListeTrieeParNumeros& ArticlesTries() const { return FArticlesTries; }
  const TEnsemble_Transactionnel& ArticlesModifies() const { return FArticlesModifies; }

 protected:
  // Insertion rank (1-based) of a record with that number and mode. For modeUnique, FDoublonTrouve
  // tells whether another article of the index has an equal key on the compared level.
  uint32_t RangInsertion(const void* AContenu, uint32_t ANumero, int32_t ANiveau, TypeModeIndexation AMode);
  // The rank of the article ANumero placed with that record and mode, 0 when it is not there.
  uint32_t RangExactArticle(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero);

 private:
  // Every article of the table that the index admits waits to be placed (the index holding none).
  void AttendreArticlesDeLaTable();
  // A record searched for: its content, its image within the bits its level compares (and those bits),
  // whether equal images settle equality on that level, the compared level, its mode and its number;
  // the image of its enciphered text or of its value (ImageDe) while those images are on.
  struct TypeCible {
    const void* Contenu;
    uint32_t Prefixe;
    uint32_t Masque;
    bool Exacte;
    int32_t Niveau;
    TypeModeIndexation Mode;
    uint32_t Numero;
    TypeImageTexte Image;
  };
  TypeCible Cible(const void* AContenu, int32_t ANiveau, TypeModeIndexation AMode, uint32_t ANumero) {
    return CibleImage(AContenu, FPrefixe.Calculer(AContenu), ANiveau, AMode, ANumero, ImageDe(AContenu));
  }
  // The insertion rank of a target made already, within the caller's keeping of enciphered texts.
  uint32_t RangInsertionCible(const TypeCible& ACible, TypeModeIndexation AMode, uint32_t ANumero);
  TypeCible CibleImage(const void* AContenu, uint32_t APrefixe, int32_t ANiveau, TypeModeIndexation AMode,
                       uint32_t ANumero, const TypeImageTexte& AImage) {
    const uint32_t masque = FPrefixe.MasqueNiveau(ANiveau);
    return {
        AContenu, APrefixe & masque, masque, FPrefixe.Defini() && FPrefixe.Exacte(APrefixe & masque, ANiveau), ANiveau,
        AMode,    ANumero,           AImage};
  }
  // Whether the index takes images of enciphered texts or of values.
  bool ImagesActives() const { return FImagesTextes.Actives() || FImagesOrdre.Image != nullptr; }
  // The image of a record's enciphered text or of its value, 0 while neither is on.
  TypeImageTexte ImageDe(const void* AContenu) {
    if (FImagesTextes.Actives()) return FImagesTextes.Calculer(AContenu);
    return {FImagesOrdre.Calculer(AContenu), 0};
  }
  // The same for the placed article ANumero at APosition, whose record is AContenu: a text's image kept
  // by number, a value's kept by position.
  TypeImageTexte ImageALaPosition(int32_t APosition, uint32_t ANumero, const void* AContenu) {
    if (FImagesTextes.Actives()) return FImagesTextes.DuNumero(ANumero, AContenu);
    if (FImagesOrdre.Image) return {FImagesPlaces.Valeurs()[static_cast<size_t>(APosition)], 0};
    return {};
  }
  // Two records on the first ANiveau elements (0: all) given their images (ImageDe): images that differ
  // decide, equal ones holding their values whole leave the elements after theirs, else the records are
  // compared whole. When the images are of the second element, the first is known to be equal (equal key
  // images). <0, 0 or >0.
  int ComparerParImages(const void* AContenuA, const TypeImageTexte& AImageA, const void* AContenuB,
                        const TypeImageTexte& AImageB, int32_t ANiveau);
  // The elements of the order after AElement, up to the first ANiveau (0: all): <0, 0 or >0.
  int ComparerElementsApres(const void* AContenuA, const void* AContenuB, int32_t AElement, int32_t ANiveau) const;

  const void* Contenu(uint32_t ANumero) const { return FXi->ContenuArticle_(ANumero); }
  // VerifierOrdre when the library option asks for it (the option read first: no call otherwise).
  void VerifierOrdreSiDemande() {
    if (TOptionsXi::CheckIndexes()) VerifierOrdre();
  }
  // The mode of a record (without the call when the index is uniform).
  TypeModeIndexation ModeDe(const void* AContenu) const {
    return FModeUniforme != TypeModeIndexation::modeNonIndexe ? FModeUniforme : ModeIndexation(AContenu);
  }
  void PlacerSiNecessaire() {
    if (FArticlesModifies.Count() > 0) PlacerArticlesModifies();
  }
  void NoterAncienRang(const void* AStocke, TypeModeIndexation AAncienMode, uint32_t ANumero);
  // The key of the article at position p against the target's (images first): <0, 0 or >0.
  int ComparerPosition(int32_t APosition, const TypeCible& ACible);
  // The article at position p against the target: key, then mode, then number.
  bool ApresCible(int32_t APosition, const TypeCible& ACible, bool& AEgal);
  // The mode of a placed article (without reading it when the index is uniform).
  TypeModeIndexation ModePlace(uint32_t ANumero) const {
    return FModeUniforme != TypeModeIndexation::modeNonIndexe ? FModeUniforme : ModeIndexation(Contenu(ANumero));
  }
  // The images of the values of one compared field (TTypeInfo::ImageOrdre), off while Image is nil.
  struct TypeImagesOrdre {
    TImageOrdre_ Image = nullptr;
    int32_t Offset = 0;
    bool Inverse = false;
    // The element of the order the field is: 0, or 1 after an integer the key images hold whole.
    int32_t Element = 0;
    uint64_t Calculer(const void* AContenu) const {
      return Image ? Image(static_cast<const uint8_t*>(AContenu) + Offset) : 0;
    }
    // -1 or 1 when two images order their values, 0 when they hold equal values whole,
    // TImagesTextesCryptes::Indecise otherwise (an image missing, equal images of long values).
    int Comparer(uint64_t AImageA, uint64_t AImageB) const {
      if (AImageA == 0 || AImageB == 0) return TImagesTextesCryptes::Indecise;
      if (AImageA != AImageB) return (AImageA < AImageB) != Inverse ? -1 : 1;
      return (AImageA & 0x7F) == 0 ? 0 : TImagesTextesCryptes::Indecise;
    }
  };
  // An article of a unique series taken sorted: its record, images and rank in the series, and where
  // it goes among the placed articles (the count of those with a smaller key).
  struct TypeArticleSerie {
    const void* Contenu;
    uint32_t Prefixe;
    uint32_t Rang;
    int32_t Position;
    TypeImageTexte Image;
  };
  // The keys of two articles of a series (images first): <0, 0 or >0.
  int ComparerSerie(const TypeArticleSerie& A, const TypeArticleSerie& B);
  // The unique articles of a series whose images climb above every placed one, their images kept in
  // FPrefixesSerie.
  uint32_t PrendreImagesCroissantes(std::span<void* const> AContenus);
  // The unique articles of a series up to the first one refused, sorted into FSerieTriee with their
  // positions among the placed articles.
  uint32_t PrendreSerieTriee(std::span<void* const> AContenus);
  // The positions of FSerieTriee[ADebut, AFin) among the placed articles [ABas, AHaut); ALimite goes
  // down to the rank of an article whose key a placed article has.
  void PositionsSerie(size_t ADebut, size_t AFin, int32_t ABas, int32_t AHaut, uint32_t& ALimite);
  // The two ways of placing the pending articles: by 64-bit keys (image, number) when the images are
  // complete and the index uniform, else by the index's comparison.
  void PlacerParPrefixes();
  void PlacerParComparaisons();
  // The images of the values of the placed articles taken again (none while those images are off).
  void ReprendreImagesPlaces();
  // The changes of FArticlesTries, mirrored on FPrefixes while key images are kept and on FImagesPlaces
  // while the images of values are on.
  void InsererTrie(int32_t APosition, uint32_t ANumero);
  void InsererTrie(int32_t APosition, uint32_t ANumero, uint32_t APrefixe);
  void SupprimerTrie(int32_t APosition);
  void DeplacerTrie(int32_t ADe, int32_t AVers, uint32_t ANumero);

  int32_t FNum;
  TListeTrieeParNumeros FArticlesTries;
  TypeModeIndexation FModeIndexation = TypeModeIndexation::modeNonIndexe;
  TypeGestionAncienArticle FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  TProcModeIndexation FProcModeIndexation;
  bool FDoublonTrouve = false;
  // The image of the record HookAvantCreation was given (while images are kept).
  uint32_t FPrefixeNouveau = 0;
  // The series HookAvantCreationsEnSerie took: the mode of its articles and, for unique ones, their
  // images in turn.
  TypeModeIndexation FModeSerie = TypeModeIndexation::modeNonIndexe;
  std::vector<uint32_t> FPrefixesSerie;
  // The images of the values of those articles (while those images are on), in turn.
  std::vector<uint64_t> FImagesSerie;
  // The numbers of such a series, appended to the sorted list at once.
  std::vector<uint32_t> FNumerosSerie;
  // A unique series taken sorted (else its images climb: FPrefixesSerie), in key order; and the
  // positions where its articles go.
  bool FSerieParTri = false;
  std::vector<TypeArticleSerie> FSerieTriee;
  std::vector<int32_t> FPositionsSerie;
  // A sorted series this index took and the table did not place (another hook took none): the next
  // FSautsSerie series are only tried in climbing order, FPasSerie doubling at each such series
  // until one is placed, so that a run asked again article by article is not sorted each time.
  bool FSerieAttendue = false;
  uint32_t FSautsSerie = 0;
  uint32_t FPasSerie = 0;
  uint32_t FAncienRang = 0;
  uint32_t FNouveauRang = 0;
  TEnsemble_Transactionnel FArticlesModifies;
  // The constant mode of a uniform index; modeNonIndexe when the mode depends on the article.
  TypeModeIndexation FModeUniforme;
  TypePrefixeCle FPrefixe;
  // The images of the enciphered texts heading the order (off unless DefinirImagesTextes turned them on).
  TImagesTextesCryptes FImagesTextes;
  // The images of the values of a compared field (off unless DefinirImagesTextes turned them on).
  TypeImagesOrdre FImagesOrdre;
  // While FImagesOrdre is on: FImagesPlaces[i] is the image of the value of the article FArticlesTries[i]
  // (or of a value its value compares equal to), the two lists changed and journalled together.
  TListe_Transactionnelle<uint64_t> FImagesPlaces;
  // The order DefinirImagesTextes was given: the elements after the one the images settle.
  TypeComparateurChamps FOrdreImages;
  // While FPrefixe is defined: FPrefixes[i] is the image of the article FArticlesTries[i], the two
  // lists changed and journalled together.
  TListe_Transactionnelle<uint32_t> FPrefixes;
  // The image found last by NumeroDeLImage less its position (modulo 2^32): where the next is guessed.
  uint32_t FEcartImage = 1;
  // A guide to the images of a large index, small enough to stay near the processor: entry g is the
  // image at position g * PasGuide, as they were at version FVersionGuide of the images. Every change of
  // the images (or of the sorted list) makes a new version (ImagesChangees); a stale guide is made again
  // by the search that follows RecherchesAvantGuide searches without a change.
  static constexpr int32_t PasGuide = 16;
  static constexpr int32_t SeuilGuide = 64;
  static constexpr uint32_t RecherchesAvantGuide = 4;
  std::vector<uint32_t> FGuide;
  uint64_t FVersionImages = 0;
  uint64_t FVersionGuide = ~uint64_t{0};
  uint32_t FRecherchesSansChangement = 0;
  void ImagesChangees();
  // The first position whose image is not below AImage (the count when none), by the guide when there
  // is one.
  int32_t PremiereImageNonInferieure(uint32_t AImage);
  // The placed articles whose images, on the bits of AMasque, are AImage (itself within AMasque), in
  // index order, read in place.
  std::span<const uint32_t> NumerosDuPrefixe(uint32_t AImage, uint32_t AMasque);
};

inline constexpr const char* MsgPrefixeEnTransaction =
    "Le préfixe des clés d'un index ne peut pas changer pendant une transaction";

// The non-unique index, number 0, that a declared reference creates over its fields when its table
// has no suitable one.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  NV_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)
 public:
  TIndexComparaisonInterne_(TXi& AXi, const TypeComparateurChamps& AComparateur);

  int ComparaisonArticles(const void* AContenuA, const void* AContenuB, int32_t ANiveau) override;
  std::vector<TInfoChamp*> ChampsCompares() const override { return FComparateur.GetChamps(); }
  // "IndexReferencement : " + the class name + the comparator's text.
  std::string ToString() const;
  const TypeComparateurChamps& Comparateur() const { return FComparateur; }

 private:
  TypeComparateurChamps FComparateur;
};

}  // namespace nv
