// The parameter serialisers and the reading of serialisers from outside input.
#include "net/services/serialisateurs_parametres.h"

#include <cstring>

#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/encodage.h"
#include "core/erreur.h"
#include "core/meta_info.h"

namespace nv {

namespace {

inline constexpr const char* MsgPasUnSerialisateur =
    "Un objet de classe %s a été lu à la place d'un sérialiseur de paramètre";

[[noreturn]] void ErreurLectureSerialisateursParametres() { throw EReadError(MsgErreurLectureFlux); }

void EcrireBlocSerialisateursParametres(IFormatter* AFormatter, const char* ANom, const std::string& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

// The plain binary formatter of the calls: its buffer operations write the same bytes as one byte
// writer call per byte.
TBinaryFormatter* FormatterBinaireSimple(IFormatter* AFormatter) {
  auto* binaire = ConversionDynamique<TBinaryFormatter>(AFormatter);
  return binaire && &binaire->ClassType() == &TBinaryFormatter::ClasseStatique() ? binaire : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The base

TSerialisateurParametre::TSerialisateurParametre(bool) : TObjetSerialisable(true) {}

bool TSerialisateurParametre::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISerialisateurParametre, ISerialisationTraceInfoInvocation>(this, iid, obj) ||
         TObjetSerialisable::ObtenirInterface(iid, obj);
}

bool TSerialisateurParametre::Lier(const TTypeValeur* AType) {
  NouvelleGenerationDescripteurs();
  if (!AType || !Accepte(AType)) {
    FType = nullptr;
    return false;
  }
  FType = AType;
  return true;
}

const TTypeValeur& TSerialisateurParametre::Type() {
  if (!FType) throw EServiceInvocable(FormaterMessage(MsgSerialisateurNonLie, {ClassName()}));
  return *FType;
}

template <class C>
C* TSerialisateurParametre::ConteneurDe(TConteneurParametre* AConteneur) {
  C* conteneur = ConversionDynamique<C>(AConteneur);
  if (!conteneur)
    throw EInvalidCast(
        FormaterMessage(MsgConteneurIncompatible, {AConteneur ? AConteneur->Nom() : "?", C::ClasseStatique().Nom}));
  return conteneur;
}

void* TSerialisateurParametre::Valeur(TConteneurParametre* AConteneur) {
  void* valeur = AConteneur->AdresseValeur();
  if (!valeur) throw EServiceInvocable(FormaterMessage(MsgConteneurIncompatible, {AConteneur->Nom(), "valeur"}));
  return valeur;
}

UniqueObjet<TConteneurParametre> TSerialisateurParametre::CreerConteneur(TGestionnaireConteneurs&,
                                                                         const std::string& ANom, bool AVue) {
  const TTypeValeur* type = AVue ? nullptr : &Type();
  switch (Type().Genre) {
    case TypeGenreValeur::gvChaine:
      return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreString>(ANom, type));
    case TypeGenreValeur::gvChaineLarge:
      return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreWideString>(ANom, type));
    case TypeGenreValeur::gvInterface:
      return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreInterface>(ANom, type));
    case TypeGenreValeur::gvObjet: return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreObjet>(ANom, type));
    default: return UniqueObjet<TConteneurParametre>(Creer<TConteneurParametreRaw>(ANom, type));
  }
}

void TSerialisateurParametre::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  if (AConteneur->Emprunte()) AConteneur->Restituer();
  if (void* valeur = AConteneur->AdresseValeur()) ReinitialiserMemoire(valeur, ALiberer);
}

void TSerialisateurParametre::CopierMemoire(const void* ASource, void* ACible, bool) {
  if (ASource != ACible) Type().Copier(ASource, ACible);
}

void TSerialisateurParametre::ReinitialiserMemoire(void* AValeur, bool) { Type().Reinitialiser(AValeur); }

void TSerialisateurParametre::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  EcrireBlocSerialisateursParametres(AFormatter, "Classe", ClassName());
}

void TSerialisateurParametre::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  NouvelleGenerationDescripteurs();
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  if (EstTemporaire()) SetEstTemporaire(false);
}

// ---------------------------------------------------------------------------------------------------
// Raw bytes

IPtr<ISerialisateurParametre> TSerialisateurParametreRaw::Nouveau(int32_t ATaille) {
  IPtr<TSerialisateurParametreRaw> s(Creer<TSerialisateurParametreRaw>());
  s->FTaille = ATaille;
  return s;
}

bool TSerialisateurParametreRaw::Accepte(const TTypeValeur* AType) {
  return AType->Genre == TypeGenreValeur::gvBrut && FTaille >= 1 && static_cast<size_t>(FTaille) <= AType->Taille;
}

void TSerialisateurParametreRaw::CopierMemoire(const void* ASource, void* ACible, bool) {
  Type();
  if (ASource != ACible) std::memmove(ACible, ASource, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* AValeur, bool) {
  Type();
  std::memset(AValeur, 0, static_cast<size_t>(FTaille));
}

void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  Type();
  const auto* octets = static_cast<const uint8_t*>(Valeur(ConteneurDe<TConteneurParametreRaw>(AConteneur)));
  if (TBinaryFormatter* binaire = FormatterBinaireSimple(AFormatter)) {
    binaire->WriteBuffer(octets, FTaille);
    return;
  }
  for (int32_t i = 0; i < FTaille; ++i) AFormatter->WriteByte(octets[i]);
}

void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  Type();
  auto* octets = static_cast<uint8_t*>(Valeur(ConteneurDe<TConteneurParametreRaw>(AConteneur)));
  if (TBinaryFormatter* binaire = FormatterBinaireSimple(AFormatter)) {
    if (binaire->ReadBuffer(octets, FTaille) < 0) ErreurLectureSerialisateursParametres();
    return;
  }
  for (int32_t i = 0; i < FTaille; ++i)
    if (AFormatter->ReadByte(octets[i]) < 0) ErreurLectureSerialisateursParametres();
}

void TSerialisateurParametreRaw::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
}

void TSerialisateurParametreRaw::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadInteger(FTaille);
  if (FTaille < 1) ErreurLectureSerialisateursParametres();
  FType = nullptr;
}

void TSerialisateurParametreRaw::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursParametres(AFormatter, "Taille", std::to_string(FTaille));
}

// ---------------------------------------------------------------------------------------------------
// Strings

void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool) {
  Type();
  AFormatter->WriteString(*static_cast<const std::string*>(Valeur(ConteneurDe<TConteneurParametreString>(AConteneur))));
}

void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool) {
  Type();
  if (AFormatter->ReadString(*static_cast<std::string*>(Valeur(ConteneurDe<TConteneurParametreString>(AConteneur)))) <
      0)
    ErreurLectureSerialisateursParametres();
}

void TSerialisateurParametreWideString::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                               bool) {
  Type();
  const auto* valeur =
      static_cast<const std::u16string*>(Valeur(ConteneurDe<TConteneurParametreWideString>(AConteneur)));
  AFormatter->WriteString(Utf16VersUtf8(*valeur));
}

void TSerialisateurParametreWideString::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                               bool) {
  Type();
  auto* valeur = static_cast<std::u16string*>(Valeur(ConteneurDe<TConteneurParametreWideString>(AConteneur)));
  std::string texte;
  if (AFormatter->ReadString(texte) < 0) ErreurLectureSerialisateursParametres();
  *valeur = Utf8VersUtf16(texte);
}

// ---------------------------------------------------------------------------------------------------
// Interfaces

IPtr<ISerialisateurParametre> TSerialisateurParametreInterface::Nouveau(const TGUID& AGuid) {
  IPtr<TSerialisateurParametreInterface> s(Creer<TSerialisateurParametreInterface>());
  s->FGuid = AGuid;
  return s;
}

bool TSerialisateurParametreInterface::Accepte(const TTypeValeur* AType) {
  return AType->Genre == TypeGenreValeur::gvInterface && AType->Guid == FGuid;
}

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                              bool ASurPlace) {
  IInterface* interface = Type().LireInterface(Valeur(ConteneurDe<TConteneurParametreInterface>(AConteneur)));
  if (!ASurPlace)
    AFormatter->SerialiserInterface(interface, TFSComplet::ClasseFormat());
  else if (interface)
    TFSComplet::ClasseFormat()->SerialiserInterface(interface, AFormatter);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                              bool ASurPlace) {
  void* valeur = Valeur(ConteneurDe<TConteneurParametreInterface>(AConteneur));
  if (ASurPlace) {
    if (IInterface* interface = Type().LireInterface(valeur))
      TFSComplet::ClasseFormat()->DeserialiserInterface(interface, AFormatter);
    return;
  }
  Type();
  TObject* objet = AFormatter->DeserialiserObjet(TFSComplet::ClasseFormat());
  if (!objet) {
    Type().AffecterInterface(valeur, nullptr);
    return;
  }
  // Only a counted object can be held through an interface; any other read is dropped.
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(objet);
  if (!interfacable || !interfacable->DetruireSiNonReference()) {
    LibererObjetLu(objet);
    return;
  }
  const IPtr<IInterface> lu = IPtr<IInterface>::Adopter(static_cast<IInterface*>(interfacable));
  if (QueryInterfaceParGuid(lu.get(), FGuid)) Type().AffecterInterface(valeur, lu.get());
}

void TSerialisateurParametreInterface::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadGUID(FGuid);
  FType = nullptr;
}

void TSerialisateurParametreInterface::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursParametres(AFormatter, "Guid", FGuid.ToString());
}

// ---------------------------------------------------------------------------------------------------
// Objects

void TSerialisateurParametreObject::CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) {
  TObject* source = Type().LireObjet(ASource);
  TObject* cible = Type().LireObjet(ACible);
  if (source == cible) return;
  if (ALibererCible) LibererObjetLu(cible);
  Type().AffecterObjet(ACible, source);
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
  if (ALiberer) LibererObjetLu(Type().LireObjet(AValeur));
  Type().AffecterObjet(AValeur, nullptr);
}

void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool ASurPlace) {
  TObject* objet = Type().LireObjet(Valeur(ConteneurDe<TConteneurParametreObjet>(AConteneur)));
  if (!ASurPlace)
    AFormatter->SerialiserObjet(objet, TFSComplet::ClasseFormat());
  else if (objet)
    TFSComplet::ClasseFormat()->SerialiserObjet(objet, AFormatter);
}

void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool ASurPlace) {
  void* valeur = Valeur(ConteneurDe<TConteneurParametreObjet>(AConteneur));
  if (ASurPlace) {
    if (TObject* objet = Type().LireObjet(valeur)) TFSComplet::ClasseFormat()->DeserialiserObjet(objet, AFormatter);
    return;
  }
  TObject* objet = AFormatter->DeserialiserObjet(TFSComplet::ClasseFormat());
  if (!Type().AffecterObjet(valeur, objet)) {
    const std::string classe = objet->ClassName();
    LibererObjetLu(objet);
    throw EFormatterError(FormaterMessage(MsgObjetDeMauvaiseClasse, {classe, AConteneur->Nom()}));
  }
}

// ---------------------------------------------------------------------------------------------------
// Records

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool ADetacher)
    : TSerialisateurParametre(ADetacher), FInfoChamps(Creer<TListeInfoParametresServiceInvocable>(true)) {}

bool TSerialisateurParametreRecord::Accepte(const TTypeValeur* AType) {
  if (AType->Genre != TypeGenreValeur::gvRecord ||
      static_cast<size_t>(FInfoChamps->NombreParametres()) != AType->Champs.size())
    return false;
  for (int32_t i = 0; i < FInfoChamps->NombreParametres(); ++i) {
    TInfoParametreServiceInvocable* champ = FInfoChamps->Parametre(i);
    const TChampValeur& c = AType->Champs[static_cast<size_t>(i)];
    if (!EgauxSansCasseAscii(champ->FNom, c.Nom) || !champ->Lier(c.Type)) return false;
  }
  return true;
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetInfoSousParametreDeNom(const std::string& ANom) {
  return FInfoChamps->ChercherParNom(ANom);
}

void TSerialisateurParametreRecord::EnregistrerSousParametres(TInfosParametresParNomComplet& ARegistre) {
  FInfoChamps->Enregister(ARegistre);
}

UniqueObjet<TConteneurParametre> TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                               const std::string& ANom, bool AVue) {
  UniqueObjet<TConteneurParametreRecord> conteneur(Creer<TConteneurParametreRecord>(ANom, AVue ? nullptr : &Type()));
  for (int32_t i = 0; i < FInfoChamps->NombreParametres(); ++i)
    conteneur->FConteneursChamps.push_back(AGestionnaire.GetOrCreate(FInfoChamps->Parametre(i)));
  return UniqueObjet<TConteneurParametre>(conteneur.release());
}

void TSerialisateurParametreRecord::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  ConteneurDe<TConteneurParametreRecord>(AConteneur);
  TSerialisateurParametre::ViderConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                                                TConteneurParametre* AConteneur) {
  auto* conteneur = ConteneurDe<TConteneurParametreRecord>(AConteneur);
  for (int32_t i = 0; i < conteneur->NombreChamps(); ++i)
    FInfoChamps->Parametre(i)->LireAutresParametresSurPileEx(AImage, ATailleImage, conteneur->FConteneursChamps[i]);
}

void TSerialisateurParametreRecord::EcrireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                                                  TConteneurParametre* AConteneur) {
  auto* conteneur = ConteneurDe<TConteneurParametreRecord>(AConteneur);
  for (int32_t i = 0; i < conteneur->NombreChamps(); ++i)
    FInfoChamps->Parametre(i)->EcrireAutresParametresSurPileEx(AImage, ATailleImage, conteneur->FConteneursChamps[i]);
}

void TSerialisateurParametreRecord::CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) {
  const TTypeValeur& type = Type();
  if (ASource == ACible) return;
  for (int32_t i = 0; i < FInfoChamps->NombreParametres(); ++i) {
    const size_t offset = type.Champs[static_cast<size_t>(i)].Offset;
    FInfoChamps->Parametre(i)->CopierMemoireEx(static_cast<const char*>(ASource) + offset,
                                               static_cast<char*>(ACible) + offset, ALibererCible);
  }
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
  const TTypeValeur& type = Type();
  for (int32_t i = 0; i < FInfoChamps->NombreParametres(); ++i)
    FInfoChamps->Parametre(i)->ReinitialiserMemoireEx(
        static_cast<char*>(AValeur) + type.Champs[static_cast<size_t>(i)].Offset, ALiberer);
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreRecord>(AConteneur);
  auto* valeur = static_cast<char*>(Valeur(conteneur));
  for (int32_t i = 0; i < conteneur->NombreChamps(); ++i) {
    conteneur->FConteneursChamps[i]->Emprunter(valeur + type.Champs[static_cast<size_t>(i)].Offset);
    FInfoChamps->Parametre(i)->ConteneurVersFormateurEx(conteneur->FConteneursChamps[i], AFormatter, ASurPlace);
  }
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                           bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreRecord>(AConteneur);
  auto* valeur = static_cast<char*>(Valeur(conteneur));
  for (int32_t i = 0; i < conteneur->NombreChamps(); ++i) {
    conteneur->FConteneursChamps[i]->Emprunter(valeur + type.Champs[static_cast<size_t>(i)].Offset);
    FInfoChamps->Parametre(i)->FormateurVersConteneurEx(conteneur->FConteneursChamps[i], AFormatter, ASurPlace);
  }
}

int64_t TSerialisateurParametreRecord::TailleMinimaleSurFlux() {
  int64_t taille = 0;
  for (int32_t i = 0; i < FInfoChamps->NombreParametres(); ++i)
    if (auto* s = ConversionDynamique<TSerialisateurParametre>(FInfoChamps->Parametre(i)->Serialisateur()))
      taille += s->TailleMinimaleSurFlux();
  return std::max<int64_t>(taille, 1);
}

void TSerialisateurParametreRecord::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
  FInfoChamps->SerialiserTout(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadInteger(FTaille);
  FType = nullptr;
  FInfoChamps->DeserialiserTout(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursParametres(AFormatter, "Taille", std::to_string(FTaille));
  AFormatter->WriteStartingBlock("InfoChamps");
  FInfoChamps->TracerInvocation(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

// ---------------------------------------------------------------------------------------------------
// Arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool ADetacher)
    : TSerialisateurParametre(ADetacher), FSousParametreElements(Creer<TInfoParametreServiceInvocable>(true)) {
  FSousParametreElements->FNom = NomSousParametreElements;
}

void TSerialisateurParametreTableau::SetSerialisateurElements(IPtr<ISerialisateurParametre> ASerialisateur) {
  FSousParametreElements->SetSerialisateur(std::move(ASerialisateur));
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetInfoSousParametreDeNom(const std::string& ANom) {
  const size_t point = ANom.find('.');
  if (point == std::string::npos) return FSousParametreElements.get();
  return FSousParametreElements->GetInfoSousParametreDeNomEx(ANom.substr(point + 1));
}

void TSerialisateurParametreTableau::EnregistrerSousParametres(TInfosParametresParNomComplet& ARegistre) {
  FSousParametreElements->Enregister(ARegistre);
}

namespace {
// The container of the elements of an array's container (the array's own for any other): what an element's
// companion parameters (the genre that chooses the table of a number) are read into and written from.
TConteneurParametre* ConteneurDesElements(TConteneurParametre* AConteneur) {
  if (auto* d = ConversionDynamique<TConteneurParametreTableauDynamique>(AConteneur)) return d->FConteneurElement;
  if (auto* f = ConversionDynamique<TConteneurParametreTableauTailleFixe>(AConteneur)) return f->FConteneurElement;
  return AConteneur;
}
}  // namespace

void TSerialisateurParametreTableau::LireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                                                 TConteneurParametre* AConteneur) {
  FSousParametreElements->LireAutresParametresSurPileEx(AImage, ATailleImage, ConteneurDesElements(AConteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(TImagePile AImage, int32_t ATailleImage,
                                                                   TConteneurParametre* AConteneur) {
  FSousParametreElements->EcrireAutresParametresSurPileEx(AImage, ATailleImage, ConteneurDesElements(AConteneur));
}

void TSerialisateurParametreTableau::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
  FSousParametreElements->SerialiserTout(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TNiveauParametre niveau;
  TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
  FType = nullptr;
  FSousParametreElements->DeserialiserTout(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametre::TracerInvocation(AFormatter, AFormat);
  AFormatter->WriteStartingBlock("SousParametreElements");
  FSousParametreElements->TracerInvocation(AFormatter, AFormat);
  AFormatter->WriteEndingBlock();
}

namespace {

int64_t TailleMinimaleElement(TInfoParametreServiceInvocable* AElement) {
  auto* s = ConversionDynamique<TSerialisateurParametre>(AElement->Serialisateur());
  return s ? std::max<int64_t>(s->TailleMinimaleSurFlux(), 1) : 1;
}

}  // namespace

bool TSerialisateurParametreTableauDynamique::Accepte(const TTypeValeur* AType) {
  return AType->Genre == TypeGenreValeur::gvTableauDynamique && FSousParametreElements->Lier(AType->Element);
}

UniqueObjet<TConteneurParametre> TSerialisateurParametreTableauDynamique::CreerConteneur(
    TGestionnaireConteneurs& AGestionnaire, const std::string& ANom, bool AVue) {
  UniqueObjet<TConteneurParametreTableauDynamique> conteneur(
      Creer<TConteneurParametreTableauDynamique>(ANom, AVue ? nullptr : &Type()));
  conteneur->FConteneurElement = AGestionnaire.GetOrCreate(FSousParametreElements.get());
  return UniqueObjet<TConteneurParametre>(conteneur.release());
}

void TSerialisateurParametreTableauDynamique::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  ConteneurDe<TConteneurParametreTableauDynamique>(AConteneur);
  TSerialisateurParametre::ViderConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) {
  if (ASource == ACible) return;
  if (ALibererCible) ReinitialiserMemoire(ACible, true);
  Type().Copier(ASource, ACible);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
  const TTypeValeur& type = Type();
  if (ALiberer) {
    const size_t n = type.Longueur(AValeur);
    for (size_t i = 0; i < n; ++i)
      FSousParametreElements->ReinitialiserMemoireEx(type.AdresseElement(AValeur, i), true);
  }
  type.Reinitialiser(AValeur);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormatter, bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreTableauDynamique>(AConteneur);
  void* valeur = Valeur(conteneur);
  const size_t n = type.Longueur(valeur);
  AFormatter->WriteInteger(static_cast<int32_t>(n));
  for (size_t i = 0; i < n; ++i) {
    conteneur->FConteneurElement->Emprunter(type.AdresseElement(valeur, i));
    FSousParametreElements->ConteneurVersFormateurEx(conteneur->FConteneurElement, AFormatter, ASurPlace);
  }
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormatter, bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreTableauDynamique>(AConteneur);
  void* valeur = Valeur(conteneur);
  type.Reinitialiser(valeur);
  const int32_t n = LireNombre(AFormatter, TailleMinimaleElement(FSousParametreElements.get()));
  type.Redimensionner(valeur, static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    conteneur->FConteneurElement->Emprunter(type.AdresseElement(valeur, static_cast<size_t>(i)));
    FSousParametreElements->FormateurVersConteneurEx(conteneur->FConteneurElement, AFormatter, ASurPlace);
  }
}

bool TSerialisateurParametreTableauTailleFixe::Accepte(const TTypeValeur* AType) {
  return AType->Genre == TypeGenreValeur::gvTableauFixe && FNombreElements >= 0 &&
         static_cast<uint32_t>(FNombreElements) == AType->NombreElements &&
         FSousParametreElements->Lier(AType->Element);
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  return FNombreElements * FSousParametreElements->TailleMemoireEx();
}

int64_t TSerialisateurParametreTableauTailleFixe::TailleMinimaleSurFlux() {
  return std::max<int64_t>(int64_t{FNombreElements} * TailleMinimaleElement(FSousParametreElements.get()), 1);
}

UniqueObjet<TConteneurParametre> TSerialisateurParametreTableauTailleFixe::CreerConteneur(
    TGestionnaireConteneurs& AGestionnaire, const std::string& ANom, bool AVue) {
  UniqueObjet<TConteneurParametreTableauTailleFixe> conteneur(
      Creer<TConteneurParametreTableauTailleFixe>(ANom, AVue ? nullptr : &Type()));
  conteneur->FConteneurElement = AGestionnaire.GetOrCreate(FSousParametreElements.get());
  return UniqueObjet<TConteneurParametre>(conteneur.release());
}

void TSerialisateurParametreTableauTailleFixe::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  ConteneurDe<TConteneurParametreTableauTailleFixe>(AConteneur);
  TSerialisateurParametre::ViderConteneur(AConteneur, ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* ASource, void* ACible, bool ALibererCible) {
  const TTypeValeur& type = Type();
  if (ASource == ACible) return;
  for (uint32_t i = 0; i < type.NombreElements; ++i)
    FSousParametreElements->CopierMemoireEx(type.AdresseElement(const_cast<void*>(ASource), i),
                                            type.AdresseElement(ACible, i), ALibererCible);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* AValeur, bool ALiberer) {
  const TTypeValeur& type = Type();
  for (uint32_t i = 0; i < type.NombreElements; ++i)
    FSousParametreElements->ReinitialiserMemoireEx(type.AdresseElement(AValeur, i), ALiberer);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormatter, bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreTableauTailleFixe>(AConteneur);
  void* valeur = Valeur(conteneur);
  for (uint32_t i = 0; i < type.NombreElements; ++i) {
    conteneur->FConteneurElement->Emprunter(type.AdresseElement(valeur, i));
    FSousParametreElements->ConteneurVersFormateurEx(conteneur->FConteneurElement, AFormatter, ASurPlace);
  }
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormatter, bool ASurPlace) {
  const TTypeValeur& type = Type();
  auto* conteneur = ConteneurDe<TConteneurParametreTableauTailleFixe>(AConteneur);
  void* valeur = Valeur(conteneur);
  for (uint32_t i = 0; i < type.NombreElements; ++i) {
    conteneur->FConteneurElement->Emprunter(type.AdresseElement(valeur, i));
    FSousParametreElements->FormateurVersConteneurEx(conteneur->FConteneurElement, AFormatter, ASurPlace);
  }
}

void TSerialisateurParametreTableauTailleFixe::SerialiserTout(IFormatter* AFormatter,
                                                              TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserTout(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TSerialisateurParametreTableau::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadInteger(FNombreElements);
  if (FNombreElements < 0) ErreurLectureSerialisateursParametres();
}

void TSerialisateurParametreTableauTailleFixe::TracerInvocation(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) {
  TSerialisateurParametreTableau::TracerInvocation(AFormatter, AFormat);
  EcrireBlocSerialisateursParametres(AFormatter, "NombreElements", std::to_string(FNombreElements));
}

// ---------------------------------------------------------------------------------------------------
// The serialiser of a type

namespace {

IPtr<TInfoParametreServiceInvocable> SousParametre(const std::string& ANom, const std::string& ANomComplet,
                                                   int32_t AOffset, const TTypeValeur* AType) {
  IPtr<TInfoParametreServiceInvocable> info(Creer<TInfoParametreServiceInvocable>(true));
  info->FNom = ANom;
  info->FNomComplet = ANomComplet;
  info->FOffset = AOffset;
  info->SetSerialisateur(SerialisateurDeType(AType, ANomComplet));
  info->Lier(AType);
  return info;
}

}  // namespace

IPtr<ISerialisateurParametre> SerialisateurDeType(const TTypeValeur* AType, const std::string& APrefixe) {
  IPtr<ISerialisateurParametre> serialisateur;
  switch (AType->Genre) {
    case TypeGenreValeur::gvBrut:
      serialisateur = TSerialisateurParametreRaw::Nouveau(static_cast<int32_t>(AType->Taille32));
      break;
    case TypeGenreValeur::gvChaine:
      serialisateur = IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreString>());
      break;
    case TypeGenreValeur::gvChaineLarge:
      serialisateur = IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreWideString>());
      break;
    case TypeGenreValeur::gvInterface: serialisateur = TSerialisateurParametreInterface::Nouveau(AType->Guid); break;
    case TypeGenreValeur::gvObjet:
      serialisateur = IPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreObject>());
      break;
    case TypeGenreValeur::gvRecord: {
      IPtr<TSerialisateurParametreRecord> record(Creer<TSerialisateurParametreRecord>());
      record->SetTaille(static_cast<int32_t>(AType->Taille32));
      record->InfoChamps()->SetNombreParametres(static_cast<int32_t>(AType->Champs.size()));
      for (size_t i = 0; i < AType->Champs.size(); ++i) {
        const TChampValeur& c = AType->Champs[i];
        TInfoParametreServiceInvocable* champ = record->InfoChamps()->Parametre(static_cast<int32_t>(i));
        IPtr<TInfoParametreServiceInvocable> modele =
            SousParametre(c.Nom, APrefixe + "." + c.Nom, static_cast<int32_t>(c.Offset32), c.Type);
        champ->FNom = modele->FNom;
        champ->FNomComplet = modele->FNomComplet;
        champ->FOffset = modele->FOffset;
        champ->SetSerialisateur(IPtr<ISerialisateurParametre>(modele->Serialisateur()));
      }
      serialisateur = record;
      break;
    }
    case TypeGenreValeur::gvTableauDynamique:
    case TypeGenreValeur::gvTableauFixe: {
      IPtr<TSerialisateurParametreTableau> tableau;
      if (AType->Genre == TypeGenreValeur::gvTableauDynamique) {
        tableau = IPtr<TSerialisateurParametreTableau>(Creer<TSerialisateurParametreTableauDynamique>());
      } else {
        IPtr<TSerialisateurParametreTableauTailleFixe> fixe(Creer<TSerialisateurParametreTableauTailleFixe>());
        fixe->SetNombreElements(static_cast<int32_t>(AType->NombreElements));
        tableau = fixe;
      }
      TInfoParametreServiceInvocable* elements = tableau->SousParametreElements();
      elements->FNomComplet = APrefixe + "." + NomSousParametreElements;
      elements->SetSerialisateur(SerialisateurDeType(AType->Element, elements->FNomComplet));
      serialisateur = tableau;
      break;
    }
  }
  serialisateur->Lier(AType);
  return serialisateur;
}

// ---------------------------------------------------------------------------------------------------
// Reading serialisers of outside input

IPtr<ISerialisateurParametre> LireSerialisateurParametre(IFormatter* AFormatter) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  TNiveauParametre niveau;
  IPtr<TSerialisateurParametre> serialisateur;
  {
    TVerrouMetaInfo verrou;
    std::string nom;
    IPtr<IMetaInfo> metaInfo = LireNomClasse(AFormatter, nom);
    if (!metaInfo) return nullptr;
    IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
    IPtr<IInstanciateur> instanciateur;
    if (metaInfoClasse && metaInfoClasse->GetClasse().HeriteDe(TSerialisateurParametre::ClasseStatique()))
      instanciateur = Supports<IInstanciateur>(metaInfo);
    TObject* objet = instanciateur ? instanciateur->Instancier() : nullptr;
    serialisateur = ConversionDynamique<TSerialisateurParametre>(objet);
    if (!serialisateur) {
      if (objet) objet->Free();
      throw EFormatterError(FormaterMessage(MsgPasUnSerialisateur, {nom}));
    }
  }
  TFSComplet::ClasseFormat()->DeserialiserObjet(serialisateur.get(), AFormatter);
  return serialisateur;
}

void DeclarerSerialisateursParametres() {
  TSerialisateurParametre::DeclarerMetaInfoClasse();
  TSerialisateurParametreRaw::DeclarerMetaInfoClasse();
  TSerialisateurParametreString::DeclarerMetaInfoClasse();
  TSerialisateurParametreWideString::DeclarerMetaInfoClasse();
  TSerialisateurParametreInterface::DeclarerMetaInfoClasse();
  TSerialisateurParametreObject::DeclarerMetaInfoClasse();
  TSerialisateurParametreRecord::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableau::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauDynamique::DeclarerMetaInfoClasse();
  TSerialisateurParametreTableauTailleFixe::DeclarerMetaInfoClasse();
}

}  // namespace nv

NV_SERIALISABLE(nv::TSerialisateurParametre)
NV_SERIALISABLE(nv::TSerialisateurParametreRaw)
NV_SERIALISABLE(nv::TSerialisateurParametreString)
NV_SERIALISABLE(nv::TSerialisateurParametreWideString)
NV_SERIALISABLE(nv::TSerialisateurParametreInterface)
NV_SERIALISABLE(nv::TSerialisateurParametreObject)
NV_SERIALISABLE(nv::TSerialisateurParametreRecord)
NV_SERIALISABLE(nv::TSerialisateurParametreTableau)
NV_SERIALISABLE(nv::TSerialisateurParametreTableauDynamique)
NV_SERIALISABLE(nv::TSerialisateurParametreTableauTailleFixe)
