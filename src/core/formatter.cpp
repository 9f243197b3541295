// The common base of the formatters: stream ownership, forwarding operations, class names, objects
// and interfaces, and the kinds of PrmWrite/PrmRead shared by every byte form.
#include "core/formatter.h"

#include "core/conversion_dynamique.h"
#include "core/garde_echec.h"
#include "core/serialisation.h"

namespace nv {

// Scans once and never rescans inserted text, so an argument that itself contains "%s" is copied
// literally. Placeholders beyond the last argument stay in the text, and surplus arguments are
// ignored: "a %s b %s" with only "x" gives "a x b %s". There is no escape for a percent sign: in
// "%%s" the first one is copied and the "%s" after it is still replaced.
std::string FormaterMessage(std::string_view AModele, std::initializer_list<std::string_view> AArguments) {
  std::string r;
  r.reserve(AModele.size() + 32);
  auto argument = AArguments.begin();
  for (size_t i = 0; i < AModele.size(); ++i) {
    if (AModele[i] == '%' && i + 1 < AModele.size() && AModele[i + 1] == 's' && argument != AArguments.end()) {
      r += *argument++;
      ++i;
    } else {
      r += AModele[i];
    }
  }
  return r;
}

namespace {

constexpr int PageDeCodeUTF8 = 65001;

// The format to use: nil stands for the complete format.
TypeClasseFormatSerialisation FormatEffectif(TypeClasseFormatSerialisation AFormat) {
  return AFormat ? AFormat : TFSComplet::ClasseFormat();
}

// Serves the refusal message of SerialiserInterface only; "?" covers an interface with no TObject
// behind it, so that building the message cannot itself fail on a null object.
std::string NomClasseDe(IInterface* AInterface) {
  auto* objet = ConversionDynamique<TObject>(AInterface);
  return objet ? objet->ClassName() : std::string("?");
}

// Frees an instance whose content could not be read: a self-destroying object dies with the last
// reference; any other one belongs to us until it is handed out.
void LibererInstance(TObject* AObjet, IPtr<IInterface>& AInterface) {
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(AObjet);
  // Must be worked out before the reference is dropped: for a self-destroying object the next
  // statement may be its end, and AObjet could no longer be questioned.
  const bool autoDestruction = interfacable && interfacable->DetruireSiNonReference();
  AInterface = nullptr;
  if (!autoDestruction) AObjet->Free();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction

TCustomFormatter::TCustomFormatter(TEncodage* AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                                   IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, true),
      FOwnedStream(AStream ? AOwnedStream : true),
      FWithExceptions(AAvecExceptions),
      FStream(AStream ? AStream : new TMemoryStream()),
      FEncodage(nullptr) {
  // Called from the constructor, so this class's own version runs even when a descendant overrides
  // it. It replaces the null set above, which keeps the rule that GetEncodage never answers nil.
  SetEncodage(AEncodage);
}

void TCustomFormatter::SetEncodage(TEncodage* AValeur) {
  FEncodage = AValeur ? AValeur : EncodageDepuisPageDeCode(PageDeCodeUTF8);
}

TCustomFormatter::~TCustomFormatter() {
  // The shared context is released first, while the stream still exists. A stream that is not
  // owned is left as it is, at its current position.
  FContexte = nullptr;
  if (FOwnedStream) {
    TStream* flux = FStream;
    FStream = nullptr;
    if (flux) flux->Free();
  }
}

// Answers for the two formatter interfaces first and leaves every other identifier to the base
// class.
bool TCustomFormatter::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IFormatterTypesSimples, IFormatter>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---------------------------------------------------------------------------------------------------
// Forwarding reads: the out-argument changes only when the read succeeded.

int32_t TCustomFormatter::ReadInteger(int32_t& AValeur) {
  // Reading into a local keeps the caller's value intact whatever ReadLongInt leaves in its
  // argument on a short read; ReadCardinal and ReadReal follow the same pattern.
  int32_t v = 0;
  int32_t r = ReadLongInt(v);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TCustomFormatter::ReadCardinal(uint32_t& AValeur) {
  uint32_t v = 0;
  int32_t r = ReadLongWord(v);
  if (r >= 0) AValeur = v;
  return r;
}

int32_t TCustomFormatter::ReadReal(double& AValeur) {
  double v = 0;
  int32_t r = ReadDouble(v);
  if (r >= 0) AValeur = v;
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Meta-information names and class references

int32_t TCustomFormatter::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
  return WriteString(AMetaInfo ? AMetaInfo->GetNom() : std::string(NomMetaInfoNil));
}

// Distinguishes three outcomes: a short read gives nil with the negative result, "NIL" gives nil
// with the bytes read, and a name that is not resolved raises EFormatterError even when
// WithExceptions is false. The comparison is exact, so "nil" in lower case is looked up as an
// ordinary name.
int32_t TCustomFormatter::LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) {
  AMetaInfo = nullptr;
  std::string nom;
  int32_t r = ReadString(nom);
  if (r < 0 || nom == NomMetaInfoNil) return r;
  AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
  if (!AMetaInfo) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {nom}));
  return r;
}

// A class for which the registry gives no meta-information is written as "NIL", where
// SerialiserInterface refuses such an object with an error.
int32_t TCustomFormatter::WriteTClass(const TClasse* AValeur) {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AValeur);
  return EcrireMetaInfo(metaInfo.get());
}

int32_t TCustomFormatter::ReadTClass(const TClasse*& AValeur) {
  // Declared first so that it is destroyed last: both references below are released while the
  // registry is still locked.
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfo> metaInfo;
  int32_t r = LireMetaInfo(metaInfo);
  IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
  // Unlike the simple reads, this always assigns: the result is nil after a short read, after
  // "NIL", and for a name whose meta-information does not describe a class.
  AValeur = metaInfoClasse ? &metaInfoClasse->GetClasse() : nullptr;
  return r;
}

// ---------------------------------------------------------------------------------------------------
// Values by run-time type information: the kinds whose form is that of their simple value.

void TCustomFormatter::ErreurTypeNonGere(bool AEcriture, const TTypeInfo* APtrTypeInfo) const {
  // Null type information is reported as tkUnknown, which lets PrmWrite and PrmRead send their
  // null arguments here without a separate message.
  const char* kind = NomTypeKind(APtrTypeInfo ? APtrTypeInfo->Kind : TTypeKind::tkUnknown);
  const std::string classe = ClassName();
  throw EFormatterError(FormaterMessage(AEcriture ? MsgNeSaitPasEcrire : MsgNeSaitPasLire, {classe, kind}));
}

// The type information alone decides how the address is read, so AValeur must point to storage of
// exactly that type: otSWord reads two bytes, ftExtended a whole long double. A kind not handled
// here leaves the switch and ends in the exception, which is why no return follows it.
int32_t TCustomFormatter::PrmWrite(const void* AValeur, const TTypeInfo* APtrTypeInfo) {
  if (!APtrTypeInfo || !AValeur) ErreurTypeNonGere(true, APtrTypeInfo);
  switch (APtrTypeInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (APtrTypeInfo->OrdType) {
        case TOrdType::otSByte: return WriteShortInt(*static_cast<const int8_t*>(AValeur));
        case TOrdType::otUByte: return WriteByte(*static_cast<const uint8_t*>(AValeur));
        case TOrdType::otSWord: return WriteSmallInt(*static_cast<const int16_t*>(AValeur));
        case TOrdType::otUWord: return WriteWord(*static_cast<const uint16_t*>(AValeur));
        case TOrdType::otSLong:
        case TOrdType::otULong: return WriteCardinal(*static_cast<const uint32_t*>(AValeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (APtrTypeInfo->FloatType) {
        case TFloatType::ftSingle: return WriteSingle(*static_cast<const float*>(AValeur));
        case TFloatType::ftDouble: return WriteDouble(*static_cast<const double*>(AValeur));
        case TFloatType::ftExtended: return WriteExtended(*static_cast<const long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkInt64: return WriteInt64(*static_cast<const int64_t*>(AValeur));
    case TTypeKind::tkUString: return WriteString(*static_cast<const std::string*>(AValeur));
    default: break;
  }
  ErreurTypeNonGere(true, APtrTypeInfo);
}

int32_t TCustomFormatter::PrmRead(void* AValeur, const TTypeInfo* APtrTypeInfo) {
  if (!APtrTypeInfo || !AValeur) ErreurTypeNonGere(false, APtrTypeInfo);
  switch (APtrTypeInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (APtrTypeInfo->OrdType) {
        case TOrdType::otSByte: return ReadShortInt(*static_cast<int8_t*>(AValeur));
        case TOrdType::otUByte: return ReadByte(*static_cast<uint8_t*>(AValeur));
        case TOrdType::otSWord: return ReadSmallInt(*static_cast<int16_t*>(AValeur));
        case TOrdType::otUWord: return ReadWord(*static_cast<uint16_t*>(AValeur));
        case TOrdType::otSLong: return ReadInteger(*static_cast<int32_t*>(AValeur));
        case TOrdType::otULong: return ReadCardinal(*static_cast<uint32_t*>(AValeur));
      }
      break;
    case TTypeKind::tkFloat:
      switch (APtrTypeInfo->FloatType) {
        case TFloatType::ftSingle: return ReadSingle(*static_cast<float*>(AValeur));
        case TFloatType::ftDouble: return ReadDouble(*static_cast<double*>(AValeur));
        case TFloatType::ftExtended: return ReadExtended(*static_cast<long double*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr: return 0;
      }
      break;
    case TTypeKind::tkInt64: return ReadInt64(*static_cast<int64_t*>(AValeur));
    case TTypeKind::tkUString: {
      auto& chaine = *static_cast<std::string*>(AValeur);
      // Emptied before the read, so the earlier text is lost even if the read then falls short,
      // whereas ReadInteger and its like keep the old value.
      chaine.clear();
      return ReadString(chaine);
    }
    default: break;
  }
  ErreurTypeNonGere(false, APtrTypeInfo);
}

// ---------------------------------------------------------------------------------------------------
// Objects and interfaces: the class name, then the content written by the format.

TCustomFormatter::TNiveauObjet::TNiveauObjet(TCustomFormatter& AFormatter) : FFormatter(AFormatter) {
  // The test comes before the increment because a constructor that throws never gets its
  // destructor run, and the count would stay one too high. With a limit of 512, the 512th nested
  // object enters at count 511 and the 513th is refused.
  if (FFormatter.FProfondeurObjets >= ProfondeurObjetsMax)
    throw EFormatterError(FormaterMessage(MsgObjetsTropImbriques, {std::to_string(ProfondeurObjetsMax)}));
  ++FFormatter.FProfondeurObjets;
}

void TCustomFormatter::SerialiserInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) {
  if (!AInterface) {
    EcrireMetaInfo(nullptr);
    return;
  }
  TNiveauObjet niveau(*this);
  {
    // Refused before anything is written: a name the reader cannot resolve, or content without a
    // name, would leave a stream that cannot be read back.
    IPtr<IAvecMetaInfoClasse> avecMetaInfo = Supports<IAvecMetaInfoClasse>(AInterface);
    // Held for the lookup and the writing of the name only. The block closes before the content is
    // written, so nested objects are serialised without this lock being held across them.
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> metaInfo = avecMetaInfo ? avecMetaInfo->GetMetaInfoClasse() : nullptr;
    if (!metaInfo) throw EFormatterError(FormaterMessage(MsgObjetSansMetaInfo, {NomClasseDe(AInterface)}));
    EcrireMetaInfo(metaInfo.get());
  }
  FormatEffectif(AFormat)->SerialiserInterface(AInterface, this);
}

void TCustomFormatter::SerialiserObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
  if (!AObjet) {
    EcrireMetaInfo(nullptr);
    return;
  }
  // Only an object that exposes an interface can go on, since the formats work on interfaces; the
  // others are refused before a byte is written.
  auto* base = ConversionDynamique<IInterface>(AObjet);
  if (!base) throw EFormatterError(FormaterMessage(MsgObjetSansMetaInfo, {AObjet->ClassName()}));
  SerialiserInterface(base, AFormat);
}

TObject* TCustomFormatter::LireInstance(TypeClasseFormatSerialisation AFormat, IPtr<IInterface>& AInterface) {
  AInterface = nullptr;
  TObject* objet = nullptr;
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfo> metaInfo;
    LireMetaInfo(metaInfo);
    // A short read that raised nothing leaves metaInfo nil, so it ends like "NIL" or a class
    // without instantiator: no object, and no content read.
    if (IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(metaInfo)) objet = instanciateur->Instancier();
  }
  if (!objet) return nullptr;
  auto* base = ConversionDynamique<IInterface>(objet);
  if (!base) return objet;  // no interface: the format has nothing to read into
  // This reference is held throughout the reading of the content, so that references taken and
  // released meanwhile cannot bring a self-destroying object's count to zero.
  AInterface = Supports<IInterface>(base);
  // Set up before the nesting guard, so that a refusal for excessive depth also frees the new
  // instance, just as an exception from the format does.
  auto liberation = EnCasDEchec([&] { LibererInstance(objet, AInterface); });
  TNiveauObjet niveau(*this);
  FormatEffectif(AFormat)->DeserialiserInterface(AInterface.get(), this);
  return objet;
}

IPtr<IInterface> TCustomFormatter::DeserialiserInterface(TypeClasseFormatSerialisation AFormat) {
  IPtr<IInterface> resultat;
  TObject* objet = LireInstance(AFormat, resultat);
  // An object without an interface cannot be handed out through the result, so it is freed here
  // and the caller receives nil.
  if (objet && !resultat) objet->Free();
  return resultat;
}

TObject* TCustomFormatter::DeserialiserObjet(TypeClasseFormatSerialisation AFormat) {
  IPtr<IInterface> interface;
  TObject* objet = LireInstance(AFormat, interface);
  // An owned object is the caller's to free. A self-destroying one would die when our reference goes:
  // that reference is handed to the caller instead.
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(objet);
  if (interfacable && interfacable->DetruireSiNonReference()) interface.Detacher();
  return objet;
}

IPtr<IMetaInfo> LireNomClasse(IFormatter* AFormatter, std::string& ANom) {
  IPtr<IMetaInfo> metaInfo;
  int32_t lu = 0;
  // Going through LireMetaInfo lets a descendant's override resolve the name; any other IFormatter
  // has its string looked up directly in the registry.
  if (auto* formatter = ConversionDynamique<TCustomFormatter>(AFormatter)) {
    lu = formatter->LireMetaInfo(metaInfo);
  } else {
    lu = AFormatter->ReadString(ANom);
    if (lu >= 0 && ANom != NomMetaInfoNil) {
      metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ANom);
      if (!metaInfo) throw EFormatterError(FormaterMessage(MsgMetaInfoManquantes, {ANom}));
    }
  }
  // Turns the -1 of a formatter without exceptions into an error, so that a nil result can only
  // mean "NIL" was read.
  if (lu < 0) throw EReadError(MsgErreurLectureFlux);
  // The name reported is that of the meta-information found, which may differ from the text in the
  // stream when an override resolves aliases.
  ANom = metaInfo ? metaInfo->GetNom() : std::string(NomMetaInfoNil);
  return metaInfo;
}

}  // namespace nv
