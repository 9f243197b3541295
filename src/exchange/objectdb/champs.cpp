// The field base, the typed field's members and their twelve instantiations, the field classes'
// meta-information and the arrays of the value types the core lacks.
#include "exchange/objectdb/champs.h"

#include "core/chaines.h"
#include "core/conversion_dynamique.h"

namespace nv {

// --- TCustomChamp ----------------------------------------------------------------------------------

TCustomChamp::TCustomChamp(const std::string& ANom, TTableDesChamps* ATable,
                           TGestionnaireIndicesExternes* AGestionnaire)
    : TObjetInterfacable(false),
      FNom(ANom),
      FTable(ATable),
      FNumeroChamp(ATable ? ATable->NombreChamps() : 0),
      FGestionnaire(AGestionnaire) {
  // The modifying methods call Invoke without looking at the table, so the event of a transitory
  // table's field is disabled once, here.
  if (ATable && ATable->EstTransitoire()) FSurModificationChamp.Disable();
}

TCustomChamp::~TCustomChamp() {
  FDelegueTracable.reset();
  // The values are created by the derived constructor but freed here, for all field classes alike.
  if (FValeurs) FValeurs->Free();
}

void TCustomChamp::Assign(TCustomChamp* AChampSrc) {
  if (!AChampSrc || AChampSrc == this) return;
  // The classes must be identical, not merely related, because the whole value array is copied: a
  // TChampInteger given to a TChampReal throws, and nothing has been changed yet.
  if (&AChampSrc->ClassType() != &ClassType()) throw EInvalidCast(MsgTranstypageIncorrect);
  FValeurs->Assign(AChampSrc->FValeurs);
}

void TCustomChamp::Vider() { FValeurs->Vider(); }

void TCustomChamp::Collecter() { FValeurs->Compacter(); }

// APlace is a position in the value array, not an article index. The place stays and only its
// value is emptied, so the values after it keep their positions, unlike in
// SupprimerValeurALIndice.
void TCustomChamp::ViderPlace(int32_t APlace) {
  AffecterValeurNulle(APlace);
  FSurModificationChamp.Invoke(this);
}

// Removes up to ANombre values from the end and stops early when the array is empty: with 5 values
// and ANombre 2, positions 4 then 3 go. Unlike SupprimerValeurALIndice, it does not raise the
// change event.
void TCustomChamp::CouperFin(int32_t ANombre) {
  for (int32_t k = 0; k < ANombre && FValeurs->NombreElements() > 0; ++k) {
    // Noted before the extraction, which lowers the count; ValeurRetiree needs the position the
    // value had.
    const int32_t derniere = FValeurs->NombreElements() - 1;
    FValeurs->ExtraireElement(derniere);
    ValeurRetiree(derniere);
  }
}

void TCustomChamp::SupprimerValeurALIndice(int32_t AIndiceInterne) {
  FValeurs->ExtraireElement(AIndiceInterne);
  // The derived class drops what it keeps beside the value before listeners are called, so they
  // find both in step.
  ValeurRetiree(AIndiceInterne);
  FSurModificationChamp.Invoke(this);
}

// The trace delegate is created at the first call of this method or of SetTraceActive, so a field
// that is never asked carries none.
bool TCustomChamp::GetTraceActive() {
  if (!FDelegueTracable) FDelegueTracable.reset(Creer<TCustomTracable>());
  return FDelegueTracable->TraceActive();
}

void TCustomChamp::SetTraceActive(bool AValeur) {
  if (!FDelegueTracable) FDelegueTracable.reset(Creer<TCustomTracable>());
  FDelegueTracable->SetTraceActive(AValeur);
}

std::string TCustomChamp::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  // Tracing is not a pure read: the places are compacted first because the value array is then
  // written as a whole. Internal positions noted before the call must not be reused after it.
  CompacterPlaces();
  return FValeurs->Tracer(AComplet, ATraceur);
}

std::string TCustomChamp::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return std::string();
  return TracerParagrapheClasse(ClassName(), ATraceur, [&](TCustomTraceur* traceur) {
    return TracerAttributs(traceur) + TracerElements(AComplet, traceur);
  });
}

std::string TCustomChamp::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

bool TCustomChamp::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITracable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TCustomChamp::DeclarerMetaInfoChamps() {
  // Held over the whole list, so a thread waiting on the same lock does not find it half declared.
  TVerrouMetaInfo verrou;
  TChampCardinal::DeclarerMetaInfoClasse();
  TChampInteger::DeclarerMetaInfoClasse();
  TChampInt64::DeclarerMetaInfoClasse();
  TChampBooleen::DeclarerMetaInfoClasse();
  TChampSingle::DeclarerMetaInfoClasse();
  TChampReal::DeclarerMetaInfoClasse();
  TChampString::DeclarerMetaInfoClasse();
  TChampTDateTime::DeclarerMetaInfoClasse();
  TChampDuree::DeclarerMetaInfoClasse();
  TChampObject::DeclarerMetaInfoClasse();
  TChampInterface::DeclarerMetaInfoClasse();
  TChampReference::DeclarerMetaInfoClasse();
}

// --- meta-information ----------------------------------------------------------------------------

namespace {

// Attached as an extension to a field class's meta-information, it wraps the factory function
// given at declaration, so a caller holding only the meta-information can make a field of that
// class.
class TInstanciateurChamp : public TCustomInstanciateur, public virtual IInstanciateurChamp {
  NV_CLASSE(TInstanciateurChamp, TCustomInstanciateur)
 public:
  TInstanciateurChamp(const TClasse& AClasse, TFabriqueChamp AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  // A field needs its table: nothing without one.
  TObject* Instancier() override { return nullptr; }
  TCustomChamp* InstancierChamp(const std::string& ANom, TTableDesChamps* ATable,
                                TGestionnaireIndicesExternes* AGestionnaire, bool ALibererValeurs) override {
    return FFabrique(ANom, ATable, AGestionnaire, ALibererValeurs);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInstanciateurChamp>(this, iid, obj) || TCustomInstanciateur::ObtenirInterface(iid, obj);
  }

 private:
  TFabriqueChamp FFabrique;
};

// The link from a value type back to the field class that stores it, followed by
// InstanciateurChampDuType. The field class already holds a counted reference to the value type
// through TAvecMetaInfoTypeValeurs, so a counted link here would close a cycle and neither would
// be released.
class TAvecClasseChamp : public TObjetInterfacable, public virtual IAvecClasseChamp {
  NV_CLASSE(TAvecClasseChamp, TObjetInterfacable)
 public:
  explicit TAvecClasseChamp(IMetaInfoClasse* AMetaInfoClasseChamp)
      : TObjetInterfacable(true), FMetaInfoClasseChamp(AMetaInfoClasseChamp) {}

  IMetaInfoClasse* GetMetaInfoClasseChamp() override { return FMetaInfoClasseChamp; }
  void SetMetaInfoClasseChamp(IMetaInfoClasse* AValeur) override { FMetaInfoClasseChamp = AValeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAvecClasseChamp>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IMetaInfoClasse* FMetaInfoClasseChamp;  // not counted: the value type does not keep the class alive
};

// Dying, clears the value type's link when it designates the field class this extension belongs to.
class TAvecMetaInfoTypeValeurs : public TObjetInterfacable, public virtual IAvecMetaInfoTypeValeurs {
  NV_CLASSE(TAvecMetaInfoTypeValeurs, TObjetInterfacable)
 public:
  TAvecMetaInfoTypeValeurs(IPtr<IMetaInfo> AMetaInfoTypeValeurs, IMetaInfoClasse* AClasseChamp)
      : TObjetInterfacable(true), FMetaInfoTypeValeurs(std::move(AMetaInfoTypeValeurs)), FClasseChamp(AClasseChamp) {}
  ~TAvecMetaInfoTypeValeurs() override {
    if (!FMetaInfoTypeValeurs) return;
    IPtr<IAvecClasseChamp> lien = Supports<IAvecClasseChamp>(FMetaInfoTypeValeurs);
    // The link may designate another field class, since the first one declared for a value type
    // keeps it; only a link to this class is cleared. Without this, the uncounted pointer would
    // outlive the entry it points to.
    if (lien && lien->GetMetaInfoClasseChamp() == FClasseChamp) lien->SetMetaInfoClasseChamp(nullptr);
  }

  IPtr<IMetaInfo> GetMetaInfoTypeValeurs() override { return FMetaInfoTypeValeurs; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAvecMetaInfoTypeValeurs>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IMetaInfo> FMetaInfoTypeValeurs;
  IMetaInfoClasse* FClasseChamp;  // not counted: the entry holding this extension
};

}  // namespace

IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseChamp(const TClasse& AClasse, TFabriqueChamp AFabrique,
                                                  IPtr<IMetaInfo> (*AMetaInfoTypeValeurs)()) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  // The instantiator extension serves as the mark of a class already declared, so repeated calls
  // return the same entry and add nothing.
  if (Supports<IInstanciateurChamp>(metaInfo)) return metaInfo;
  metaInfo->AjouterExtension(IInstanciateurChamp::IID, Creer<TInstanciateurChamp>(AClasse, AFabrique));
  IPtr<IMetaInfo> typeValeurs = AMetaInfoTypeValeurs();
  metaInfo->AjouterExtension(IAvecMetaInfoTypeValeurs::IID,
                             Creer<TAvecMetaInfoTypeValeurs>(typeValeurs, metaInfo.get()));
  // A field class whose value type has no meta-information is still declared, but without a link
  // back it cannot be found by type name.
  if (typeValeurs) {
    if (IPtr<IAvecClasseChamp> lien = Supports<IAvecClasseChamp>(typeValeurs)) {
      // When two field classes share a value type, the first declared keeps the link. A link
      // emptied by the destruction of its field class is free again and is taken over here.
      if (!lien->GetMetaInfoClasseChamp()) lien->SetMetaInfoClasseChamp(metaInfo.get());
    } else {
      typeValeurs->AjouterExtension(IAvecClasseChamp::IID, Creer<TAvecClasseChamp>(metaInfo.get()));
    }
  }
  return metaInfo;
}

// Goes from the type name to the value type's meta-information, from there by the link to the
// field class, and finally to that class's instantiator. Any missing step gives null, so a type
// that no field class has claimed is an ordinary result and not an error.
IPtr<IInstanciateurChamp> InstanciateurChampDuType(const std::string& ANomDuType) {
  // Taken before the look-up and kept to the end, because the link followed below is an uncounted
  // pointer that declarations change under this same lock.
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> typeValeurs = TSingletonMetaInfo::GetMetaInfoParNom(ANomDuType);
  if (!typeValeurs) return nullptr;
  IPtr<IAvecClasseChamp> lien = Supports<IAvecClasseChamp>(typeValeurs);
  if (!lien || !lien->GetMetaInfoClasseChamp()) return nullptr;
  return Supports<IInstanciateurChamp>(lien->GetMetaInfoClasseChamp());
}

// --- _CHAMP_CLASS_ -------------------------------------------------------------------------------

template <class M, class A, class P>
_CHAMP_CLASS_<M, A, P>::_CHAMP_CLASS_(const std::string& ANom, TTableDesChamps* ATable,
                                      TGestionnaireIndicesExternes* AGestionnaire, bool ALibererValeurs)
    : TCustomChamp(ANom, ATable, AGestionnaire) {
  FValeurs = Creer<TValeursChamp<A>>(0, 100);
  FValeurs->SetLibererElements(ALibererValeurs);
}

// Gives the field as this instantiation or throws, so callers can use the reference without a test
// and fail before they have written anything.
template <class M, class A, class P>
_CHAMP_CLASS_<M, A, P>& _CHAMP_CLASS_<M, A, P>::MemeType(TCustomChamp* AChamp) {
  // varies: the base's operations take a field of any value type.
  auto* champ = ConversionDynamique<_CHAMP_CLASS_>(AChamp);
  if (!champ) throw EInvalidCast(MsgTranstypageIncorrect);
  return *champ;
}

// An image is a pair of numbers, Image then Suite, that stands in for a text when two are
// compared. Valide tells whether the text could be put in that form; if not, comparisons go back
// to the text itself. Value types without images get a default one that is not used.
template <class M, class A, class P>
typename _CHAMP_CLASS_<M, A, P>::TImageTexte _CHAMP_CLASS_<M, A, P>::ImageDe(const T& AValeur) {
  TImageTexte image;
  if constexpr (AvecImages) image.Valide = ImageAsciiSansCasse(AValeur, image.Image, image.Suite);
  return image;
}

// Computed at the first call and shared by all fields of the instantiation, so emptying or
// inserting a text costs a copy and no computation.
template <class M, class A, class P>
const typename _CHAMP_CLASS_<M, A, P>::TImageTexte& _CHAMP_CLASS_<M, A, P>::ImageVide() {
  static const TImageTexte image = ImageDe(A::ValeurVide());
  return image;
}

// Restores the rule the text fields live by: FImages[i] is the image of the value at place i.
// Whatever adds, removes, moves or rewrites a value must do the same to FImages, or
// ComparerValeurChamp would order articles by the image of another text.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::RecalculerImages() {
  if constexpr (AvecImages) {
    FImages.clear();
    for (int32_t i = 0; i < Tableau().GetNombreElements(); ++i) FImages.push_back(ImageDe(Tableau().Valeur(i)));
  }
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::Assign(TCustomChamp* AChampSrc) {
  // The base copies the values only, so the images are rebuilt from them afterwards. A source of
  // another class throws here and leaves the images as they were.
  TCustomChamp::Assign(AChampSrc);
  RecalculerImages();
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::Vider() {
  TCustomChamp::Vider();
  FImages.clear();
}

// Called once the value has left the array, so the position is checked against FImages, which
// still has the old length, and not against the array.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::ValeurRetiree(int32_t AIndiceInterne) {
  if constexpr (AvecImages)
    if (AIndiceInterne >= 0 && static_cast<size_t>(AIndiceInterne) < FImages.size())
      FImages.erase(FImages.begin() + AIndiceInterne);
}

// APlaces must be in ascending order without duplicates, because k moves on only when the place it
// designates is met. With 5 images and places 1 and 3, images 0, 2 and 4 move to 0, 1 and 2, and
// the list is cut to 3.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::RetirerPlaces(const std::vector<int32_t>& APlaces) {
  Tableau().RetirerCases(APlaces);
  if constexpr (AvecImages) {
    size_t destination = 0;
    size_t k = 0;
    for (size_t i = 0; i < FImages.size(); ++i) {
      if (k < APlaces.size() && static_cast<size_t>(APlaces[k]) == i) {
        ++k;
        continue;
      }
      FImages[destination++] = FImages[i];
    }
    FImages.resize(destination);
  }
}

// Counts values, not places: 10 places with 3 holes give 7. Loops over internal positions must
// therefore take their bound from the array itself.
template <class M, class A, class P>
int32_t _CHAMP_CLASS_<M, A, P>::GetNombreElements() const {
  // The holes are no values.
  return FValeurs->NombreElements() - (Gestionnaire() ? Gestionnaire()->NombreTrous() : 0);
}

template <class M, class A, class P>
typename _CHAMP_CLASS_<M, A, P>::T _CHAMP_CLASS_<M, A, P>::LireValeurStockee(TypeIndiceArticle AIndice) const {
  int32_t position = 0;
  // An article index without a place reads as the empty value, with no error; comparisons and
  // copies rely on this.
  if (!Position(AIndice, position)) return A::ValeurVide();
  return Tableau().Elements(position);
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::EcrireValeurStockee(TypeIndiceArticle AIndice, const T& AValeur) {
  int32_t position = 0;
  // A write to an index without a place is dropped silently.
  if (!Position(AIndice, position)) return;
  Tableau().SetElements(position, AValeur);
  if constexpr (AvecImages)
    if (static_cast<size_t>(position) < FImages.size()) FImages[static_cast<size_t>(position)] = ImageDe(AValeur);
}

template <class M, class A, class P>
typename _CHAMP_CLASS_<M, A, P>::T _CHAMP_CLASS_<M, A, P>::LireValeur(TypeIndiceArticle AIndice) {
  return LireValeurStockee(AIndice);
}

// No change event is raised here. AffecterValeurChamp raises it after writing, whereas the imports
// from a parameter or an array do not, so their callers must see to it if listeners have to know.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::EcrireValeur(TypeIndiceArticle AIndice, const T& AValeur) {
  EcrireValeurStockee(AIndice, AValeur);
}

template <class M, class A, class P>
bool _CHAMP_CLASS_<M, A, P>::EstValeurNulle(TypeIndiceArticle AOffset) {
  return M::EstValeurNulle(LireValeur(AOffset));
}

// Takes a position in the value array, whereas EstValeurNulle takes an article index and goes
// through the place look-up.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::AffecterValeurNulle(int32_t AIndiceInterne) {
  // An empty text is left as it is, with its image.
  if constexpr (AvecImages)
    if (AIndiceInterne >= 0 && AIndiceInterne < Tableau().GetNombreElements() &&
        Tableau().Valeur(AIndiceInterne).empty())
      return;
  FValeurs->ViderElement(AIndiceInterne);
  if constexpr (AvecImages)
    if (AIndiceInterne >= 0 && static_cast<size_t>(AIndiceInterne) < FImages.size())
      FImages[static_cast<size_t>(AIndiceInterne)] = ImageVide();
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::InsererValeurNulle(int32_t AIndiceInterne) {
  // The count tells afterwards whether the insertion really took place; an image is added only if
  // the array grew, which keeps the two lists the same length.
  const int32_t avant = Tableau().GetNombreElements();
  Tableau().InsererElement(A::ValeurVide(), AIndiceInterne);
  if constexpr (AvecImages)
    if (Tableau().GetNombreElements() > avant && static_cast<size_t>(AIndiceInterne) <= FImages.size())
      FImages.insert(FImages.begin() + AIndiceInterne, ImageVide());
}

// Compares the source's value, as left operand, with this field's value. The cheapest means come
// first: the images for texts, then the stored values in place, and last the values read through
// LireValeur when a place is missing.
template <class M, class A, class P>
TypeResultatComparaison _CHAMP_CLASS_<M, A, P>::ComparerValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                                                    TypeIndiceArticle AIndiceDest, int32_t AMode,
                                                                    TCustomParametre* AParam) {
  // A field of this very class (what tables and indexes compare) is of this instantiation: its stored
  // values are compared in place, without copies.
  _CHAMP_CLASS_& source =
      AChamp && &AChamp->ClassType() == &ClassType() ? *static_cast<_CHAMP_CLASS_*>(AChamp) : MemeType(AChamp);
  int32_t positionSrc = 0;
  int32_t positionDest = 0;
  if (source.Position(AIndiceSrc, positionSrc) && Position(AIndiceDest, positionDest) &&
      positionSrc < source.Tableau().GetNombreElements() && positionDest < Tableau().GetNombreElements()) {
    if constexpr (AvecImages) {
      if (static_cast<size_t>(positionSrc) < source.FImages.size() &&
          static_cast<size_t>(positionDest) < FImages.size()) {
        const TImageTexte& a = source.FImages[static_cast<size_t>(positionSrc)];
        const TImageTexte& b = FImages[static_cast<size_t>(positionDest)];
        // Images that differ order their texts; equal ones holding the whole texts make them equal.
        if (a.Valide && b.Valide) {
          // The images disregard the mode, so the raw order, -1 when the source comes first, is
          // passed through AppliquerMode to become the answer for the mode asked.
          if (a.Image != b.Image) return AppliquerMode(a.Image < b.Image ? -1 : 1, AMode);
          // Both images are equal at this point, so testing one is enough. Low seven bits at zero
          // mean the text ended within Image, leaving nothing to compare in Suite.
          if ((a.Image & 0x7F) == 0) return 0;
          if (a.Suite != b.Suite) return AppliquerMode(a.Suite < b.Suite ? -1 : 1, AMode);
          // Low bits still set mean the text may go on past Suite: the images cannot decide, and
          // the full comparison below does.
          if ((a.Suite & 0x7F) == 0) return 0;
        }
      }
    }
    // Reached by value types without images, by texts with no valid image and by texts alike over
    // the whole length of their images.
    return M::Comparer(source.Tableau().Valeur(positionSrc), Tableau().Valeur(positionDest), AMode, AParam);
  }
  // At least one index has no stored value here. LireValeurStockee gives the empty value for an
  // index without a place, so such an article compares as an empty one.
  return M::Comparer(source.LireValeur(AIndiceSrc), LireValeur(AIndiceDest), AMode, AParam);
}

// AValeur is the left operand, as the source field is in ComparerValeurChamp, so both results read
// in the same direction.
template <class M, class A, class P>
TypeResultatComparaison _CHAMP_CLASS_<M, A, P>::ComparerAvecValeur(const T& AValeur, TypeIndiceArticle AIndice,
                                                                   int32_t AMode, TCustomParametre* AParam) {
  return M::Comparer(AValeur, LireValeur(AIndice), AMode, AParam);
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::AffecterValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                                 TypeIndiceArticle AIndiceDest) {
  // Throws on a field of another value type before anything is written or any event raised.
  _CHAMP_CLASS_& source = MemeType(AChamp);
  if constexpr (AvecImages) {
    // A text is copied from its place with its image, which needs no new computation.
    int32_t positionSrc = 0;
    int32_t positionDest = 0;
    if (source.Position(AIndiceSrc, positionSrc) && Position(AIndiceDest, positionDest) &&
        static_cast<size_t>(positionSrc) < source.FImages.size() &&
        static_cast<size_t>(positionDest) < FImages.size() && positionSrc < source.Tableau().GetNombreElements() &&
        positionDest < Tableau().GetNombreElements()) {
      // Value and image are written together; one without the other would leave the place with the
      // image of its former text.
      Tableau().SetElements(positionDest, source.Tableau().Valeur(positionSrc));
      FImages[static_cast<size_t>(positionDest)] = source.FImages[static_cast<size_t>(positionSrc)];
      EventSurModificationChamp().Invoke(this);
      return;
    }
  }
  // Texts come here too when a place or an image is missing. An unknown source index writes the
  // empty value and an unknown destination writes nothing, yet the event is raised in both cases.
  EcrireValeur(AIndiceDest, source.LireValeur(AIndiceSrc));
  EventSurModificationChamp().Invoke(this);
}

// A shortcut of AffecterValeurChamp for a place just filled by InsererValeurNulle. It applies only
// when both texts are empty; if either is not, or if the field has no images, the ordinary copy is
// made.
template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::AffecterValeurNouvelArticle(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                                         TypeIndiceArticle AIndiceDest) {
  if constexpr (AvecImages) {
    _CHAMP_CLASS_& source = MemeType(AChamp);
    int32_t positionSrc = 0;
    int32_t positionDest = 0;
    // Most fields of a new article are empty: nothing to copy, the empty image already beside it.
    if (source.Position(AIndiceSrc, positionSrc) && Position(AIndiceDest, positionDest) &&
        positionSrc < source.Tableau().GetNombreElements() && positionDest < Tableau().GetNombreElements() &&
        source.Tableau().Valeur(positionSrc).empty() && Tableau().Valeur(positionDest).empty()) {
      // Raised although nothing was written, so listeners are told of the new article just as they
      // are after a full copy.
      EventSurModificationChamp().Invoke(this);
      return;
    }
  }
  AffecterValeurChamp(AChamp, AIndiceSrc, AIndiceDest);
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::ExporterVersParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) {
  // varies: the base's operations take a parameter of any class.
  auto* parametre = ConversionDynamique<P>(AParametre);
  // The parameter must be of the class paired with this value type, P; no conversion between types
  // is attempted.
  if (!parametre) throw EInvalidCast(MsgTranstypageIncorrect);
  parametre->SetValeur(LireValeur(AIndice));
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::ImporterDepuisParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) {
  // varies: the base's operations take a parameter of any class.
  auto* parametre = ConversionDynamique<P>(AParametre);
  if (!parametre) throw EInvalidCast(MsgTranstypageIncorrect);
  EcrireValeur(AIndice, parametre->GetValeur());
}

// The new array is of class A, the one ExporterVersArray and ImporterDepuisArray require, so a
// caller that knows only the base class can obtain a matching array here.
template <class M, class A, class P>
TCustomArray* _CHAMP_CLASS_<M, A, P>::ConstruireArray(int32_t ATaille) {
  return Creer<A>(ATaille, 100);
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::ExporterVersArray(TypeIndiceArticle AIndiceChamp, TCustomArray* AArray,
                                               int32_t AIndiceArray) {
  // varies: the base's operation takes an array of any class.
  auto* tableau = ConversionDynamique<A>(AArray);
  if (!tableau) throw EInvalidCast(MsgTranstypageIncorrect);
  // An index inside the array replaces the element, and any other appends: with 3 elements, index
  // 1 overwrites the second, while index 7 adds a fourth at position 3. Exporting in ascending
  // order from 0 therefore keeps indexes and positions equal.
  if (AIndiceArray < tableau->NombreElements())
    tableau->SetElements(AIndiceArray, LireValeur(AIndiceChamp));
  else
    tableau->AjouterElement(LireValeur(AIndiceChamp));
}

template <class M, class A, class P>
void _CHAMP_CLASS_<M, A, P>::ImporterDepuisArray(TCustomArray* AArray, int32_t AIndiceArray,
                                                 TypeIndiceArticle AIndiceChamp) {
  // varies: the base's operation takes an array of any class.
  auto* tableau = ConversionDynamique<A>(AArray);
  if (!tableau) throw EInvalidCast(MsgTranstypageIncorrect);
  EcrireValeur(AIndiceChamp, tableau->Elements(AIndiceArray));
}

// Scans the places one by one from the starting article, which is itself examined: to go on after
// a match, pass the index that follows it. AIndiceDepart is taken by value, so the same variable
// may serve for both indexes.
template <class M, class A, class P>
bool _CHAMP_CLASS_<M, A, P>::ChercherElement(const T& AValeur, TypeIndiceArticle& AIndiceTrouve,
                                             TypeIndiceArticle AIndiceDepart, bool ACroissant) {
  AIndiceTrouve = AucunArticle;
  // Must come before the count and the starting position are taken, since compacting can move
  // values to other places.
  CompacterPlaces();
  const int32_t n = FValeurs->NombreElements();
  int32_t position = 0;
  // Without a starting article the scan covers everything: with 5 places it runs from 0 to 4, or
  // from 4 to 0 when descending. On an empty field the start is 0 or -1, and the loop ends at
  // once.
  if (AIndiceDepart == AucunArticle)
    position = ACroissant ? 0 : n - 1;
  else if (!Position(AIndiceDepart, position))
    return false;
  const int32_t mode = FValeurs->ModeComparaison();
  for (int32_t i = position; i >= 0 && i < n; i += ACroissant ? 1 : -1) {
    if (M::Comparer(AValeur, Tableau().Elements(i), mode, nullptr) == 0) {
      int32_t externe = 0;
      // The loop works on internal positions, while callers know articles by their external index,
      // so the match is converted; if that fails, AIndiceTrouve keeps AucunArticle.
      if (!Gestionnaire()->IndiceInterneEnIndiceExterne(i, externe)) return false;
      AIndiceTrouve = externe;
      return true;
    }
  }
  return false;
}

// The members are defined in this source file, so other sources can link only with the
// instantiations listed here. A new value type needs its line in this list, and its field class a
// call in DeclarerMetaInfoChamps to be declared with the others.
template class _CHAMP_CLASS_<TMethodesCardinal, TArrayOfCardinal, TParametreCardinal>;
template class _CHAMP_CLASS_<TMethodesInteger, TArrayOfInteger, TParametreInteger>;
template class _CHAMP_CLASS_<TMethodesInt64, TArrayOfInt64, TParametreInt64>;
template class _CHAMP_CLASS_<TMethodesBooleen, TArrayOfBooleen, TParametreBooleen>;
template class _CHAMP_CLASS_<TMethodesSingle, TArrayOfSingle, TParametreSingle>;
template class _CHAMP_CLASS_<TMethodesReal, TArrayOfReal, TParametreReal>;
template class _CHAMP_CLASS_<TMethodesString, TArrayOfString, TParametreString>;
template class _CHAMP_CLASS_<TMethodesDateTime, TArrayOfDateTime, TParametreDateTime>;
template class _CHAMP_CLASS_<TMethodesDuree, TArrayOfDuree, TParametreDuree>;
template class _CHAMP_CLASS_<TMethodesObject, TArrayOfObject, TParametreObject>;
template class _CHAMP_CLASS_<TMethodesInterface, TArrayOfInterface, TParametreInterface>;
template class _CHAMP_CLASS_<TMethodesReferenceArticle, TArrayOfReferenceArticle, TParametreReferenceArticle>;

}  // namespace nv
