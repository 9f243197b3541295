// Network orders, their forms and formats, and the reading of orders from outside input.
#include "kernel/ordres_reseau.h"

#include <vector>

#include "core/conversion_dynamique.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Formats

void TFSModeRequete::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationModeRequete> requete = Supports<ISerialisationModeRequete>(AInterface))
    requete->SerialiserRequete(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeRequete::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  TFSModeRequete::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSModeRequete::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationModeRequete> lecture = Supports<ISerialisationModeRequete>(AInterface))
    return TLecturePreparee::Par<ISerialisationModeRequete, &ISerialisationModeRequete::DeserialiserRequete>(lecture,
                                                                                                             this);
  return TFSComplet::PreparerLecture(AInterface);
}

void TFSModeReponse::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisationModeReponse> reponse = Supports<ISerialisationModeReponse>(AInterface))
    reponse->SerialiserReponse(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeReponse::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  TFSModeReponse::PreparerLecture(AInterface).Lire(AFormatter);
}

TLecturePreparee TFSModeReponse::PreparerLecture(IInterface* AInterface) const {
  if (IPtr<ISerialisationModeReponse> lecture = Supports<ISerialisationModeReponse>(AInterface))
    return TLecturePreparee::Par<ISerialisationModeReponse, &ISerialisationModeReponse::DeserialiserReponse>(lecture,
                                                                                                             this);
  return TFSComplet::PreparerLecture(AInterface);
}

// ---------------------------------------------------------------------------------------------------
// TOrdreReseau: life and execution

namespace {

TypeClasseFormatSerialisation FormatEffectif(TypeClasseFormatSerialisation AFormat) {
  return AFormat ? AFormat : TFSComplet::ClasseFormat();
}

// Puts the order's ReponseAttendue back on every way out of Executer.
class TRestaurerReponseAttendue {
 public:
  TRestaurerReponseAttendue(bool& AValeur) : FValeur(AValeur), FGardee(AValeur) {}
  ~TRestaurerReponseAttendue() { FValeur = FGardee; }
  TRestaurerReponseAttendue(const TRestaurerReponseAttendue&) = delete;
  TRestaurerReponseAttendue& operator=(const TRestaurerReponseAttendue&) = delete;

 private:
  bool& FValeur;
  bool FGardee;
};

}  // namespace

TOrdreReseau::TOrdreReseau(TInterlocuteur* AInterlocuteur)
    : TSerializable(false),
      FInterlocuteur(AInterlocuteur ? AInterlocuteur : TGestionnaireInterlocuteurs::InterlocuteurParDefaut()) {}

void TOrdreReseau::AfterConstruction() {
  TSerializable::AfterConstruction();
  if (FTemporaireACreation) SetEstTemporaire(true);
  SetValeurParametreInterface(0, nullptr);
}

bool TOrdreReseau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ITraitementLocal, ISerialisationModeRequete, ISerialisationModeReponse>(this, iid, obj) ||
         TSerializable::ObtenirInterface(iid, obj);
}

IPtr<IResultat> TOrdreReseau::Executer(TypeClasseComportementCS AComportementCS, int32_t AAutorisationsSpeciales) {
  TypeClasseComportementCS comportement = AComportementCS;
  if (!comportement) {
    if (!FInterlocuteur) return nullptr;
    comportement = FInterlocuteur->Comportement();
    if (!comportement) return nullptr;
  }
  TRestaurerReponseAttendue restaurer(FReponseAttendue);
  FReponseAttendue = FAvecReponse || comportement->EstExactement(TComportementSynchrone::ClasseStatique());
  if (comportement->EstExactement(TComportementLocal::ClasseStatique())) return TraiterLocalement(this);
  return comportement->Traiter(this, FInterlocuteur, AAutorisationsSpeciales);
}

IPtr<IResultat> TOrdreReseau::TraiterLocalement(TObject*) {
  AvantTraitementLocal();
  IPtr<IResultat> resultat;
  TraiterOrdre(resultat);
  if (!FParametreResultat) FParametreResultat = &ParametreDe<TParametreInterface>(0);
  FParametreResultat->SetValeur(IPtr<IInterface>(resultat.get()));
  ApresTraitementLocal();
  return resultat;
}

// ---------------------------------------------------------------------------------------------------
// TOrdreReseau: request and reply forms

bool TOrdreReseau::ParametreDansRequete(int32_t ANumero, TypeClasseFormatSerialisation&) { return ANumero != 0; }

bool TOrdreReseau::ParametreDansReponse(int32_t ANumero, TypeClasseFormatSerialisation&) { return ANumero == 0; }

void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->WriteBool(FReponseAttendue);
  const auto nombre = static_cast<int32_t>(Parametres().size());
  for (int32_t i = 0; i < nombre; ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (ParametreDansRequete(i, format)) FormatEffectif(format)->SerialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  bool reponseAttendue = false;
  if (AFormatter->ReadBool(reponseAttendue) >= 0) FReponseAttendue = reponseAttendue;
  LireParametres(AFormatter, AFormat, false);
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  const auto nombre = static_cast<int32_t>(Parametres().size());
  for (int32_t i = 0; i < nombre; ++i) {
    TypeClasseFormatSerialisation format = AFormat;
    if (ParametreDansReponse(i, format)) FormatEffectif(format)->SerialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  LireParametres(AFormatter, AFormat, true);
}

void TOrdreReseau::LireParametres(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat, bool AReponse) {
  const auto nombre = static_cast<int32_t>(Parametres().size());
  std::vector<bool> lus(static_cast<size_t>(nombre), false);
  auto verifier = [&]() {
    std::string erreur;
    for (int32_t i = 0; i < nombre; ++i) {
      if (!lus[static_cast<size_t>(i)]) continue;
      std::string e = PrendreParametreLu(i);
      if (erreur.empty()) erreur = std::move(e);
    }
    return erreur;
  };
  {
    auto verification = EnCasDEchec([&] { verifier(); });
    for (int32_t i = 0; i < nombre; ++i) {
      TypeClasseFormatSerialisation format = AFormat;
      if (!(AReponse ? ParametreDansReponse(i, format) : ParametreDansRequete(i, format))) continue;
      lus[static_cast<size_t>(i)] = true;
      FormatEffectif(format)->DeserialiserObjet(Parametre(i), AFormatter);
    }
  }
  const std::string erreur = verifier();
  if (!erreur.empty()) throw EFormatterError(erreur);
}

std::string TOrdreReseau::PrendreParametreLu(int32_t ANumero) {
  TCustomParametre* parametre = Parametre(ANumero);
  // The order owns its parameters: one that travelled marked temporary leaves the collector.
  if (parametre->EstTemporaire()) parametre->SetEstTemporaire(false);
  auto invalide = [&](const std::string& AClasse) {
    return FormaterMessage(MsgParametreOrdreInvalide, {parametre->Nom(), ClassName(), AClasse});
  };

  if (auto* objet = ConversionDynamique<TParametreObject>(parametre)) {
    TObject* valeur = objet->GetValeur();
    if (!valeur) return std::string();
    // Nobody else holds an object the reader created: the parameter frees it, the collector does not.
    if (auto* temporaire = ConversionDynamique<TObjetTemporaire>(valeur); temporaire && temporaire->EstTemporaire())
      temporaire->SetEstTemporaire(false);
    objet->SetLibererValeur(true);
    return std::string();
  }

  auto* parametreInterface = ConversionDynamique<TParametreInterface>(parametre);
  if (!parametreInterface || !parametreInterface->GetValeur()) return std::string();
  IPtr<IInterface> valeur = parametreInterface->GetValeur();
  auto* objetLu = ConversionDynamique<TObject>(valeur.get());
  const std::string classe = objetLu ? objetLu->ClassName() : std::string("?");
  auto* interfacable = ConversionDynamique<TObjetInterfacable>(objetLu);
  if (!interfacable) {
    // An object that counts no references cannot be held through an interface: it is freed here.
    valeur = nullptr;
    parametreInterface->SetValeur(nullptr);
    if (objetLu) objetLu->Free();
    return invalide(classe);
  }
  // An owned object read through an interface is handed over to the references that hold it.
  if (auto* temporaire = ConversionDynamique<TObjetTemporaire>(interfacable); temporaire && temporaire->EstTemporaire())
    temporaire->SetEstTemporaire(false);
  if (!interfacable->DetruireSiNonReference()) interfacable->Detacher();
  if (ANumero == 0 && !Supports<IResultat>(valeur)) {
    valeur = nullptr;
    parametreInterface->SetValeur(nullptr);
    return invalide(classe);
  }
  return std::string();
}

// ---------------------------------------------------------------------------------------------------
// TOrdreReseau: typed parameters and instantiators

IPtr<IErreur> TOrdreReseau::GetValeurParametreErreur(int32_t ANumeroParametre) const {
  return As<IErreur>(GetValeurParametreInterface(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreErreur(int32_t ANumeroParametre, const IPtr<IErreur>& AValeur) {
  SetValeurParametreInterface(ANumeroParametre, IPtr<IInterface>(AValeur.get()));
}

IPtr<IResultat> TOrdreReseau::GetValeurParametreResultat(int32_t ANumeroParametre) const {
  return As<IResultat>(GetValeurParametreInterface(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreResultat(int32_t ANumeroParametre, const IPtr<IResultat>& AValeur) {
  SetValeurParametreInterface(ANumeroParametre, IPtr<IInterface>(AValeur.get()));
}

namespace {
template <class C>
C* ObjetDeClasse(TObject* AObjet) {
  if (!AObjet) return nullptr;
  auto* resultat = ConversionDynamique<C>(AObjet);
  if (!resultat) throw EInvalidCast(MsgTranstypageIncorrect);
  return resultat;
}
}  // namespace

EExceptionSerialisable* TOrdreReseau::GetValeurParametreExceptionSerialisable(int32_t ANumeroParametre) const {
  return ObjetDeClasse<EExceptionSerialisable>(GetValeurParametreObject(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreExceptionSerialisable(int32_t ANumeroParametre, EExceptionSerialisable* AValeur) {
  SetValeurParametreObject(ANumeroParametre, AValeur);
}

TTableauIndices* TOrdreReseau::GetValeurParametreTableauIndices(int32_t ANumeroParametre) const {
  return ObjetDeClasse<TTableauIndices>(GetValeurParametreObject(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreTableauIndices(int32_t ANumeroParametre, TTableauIndices* AValeur) {
  SetValeurParametreObject(ANumeroParametre, AValeur);
}

TArrayOfNumero* TOrdreReseau::GetValeurParametreArrayOfNumero(int32_t ANumeroParametre) const {
  return ObjetDeClasse<TArrayOfNumero>(GetValeurParametreObject(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreArrayOfNumero(int32_t ANumeroParametre, TArrayOfNumero* AValeur) {
  SetValeurParametreObject(ANumeroParametre, AValeur);
}

void TOrdreReseau::DeclarerInstanciateursOrdre(IMetaInfoClasse* AMetaInfoClasse, TFabriqueOrdreReseau AFabrique) {
  if (!AMetaInfoClasse || !AFabrique) return;
  AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                    Creer<TInstanciateurOrdreReseau>(AMetaInfoClasse->GetClasse(), AFabrique));
}

// ---------------------------------------------------------------------------------------------------
// Reading orders from outside input

namespace {

// A new order of the class the meta-information names, when that class is registered as an order
// and descends from AClasseAttendue; EFormatterError with AMessageRefus otherwise, before anything is
// created.
UniqueObjet<TOrdreReseau> InstancierOrdreLu(IMetaInfo* AMetaInfo, const std::string& ANom,
                                            TInterlocuteur* AInterlocuteur, const TClasse& AClasseAttendue,
                                            const char* AMessageRefus) {
  IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(AMetaInfo);
  IPtr<IInstanciateur> instanciateur;
  if (metaInfoClasse && metaInfoClasse->GetClasse().HeriteDe(TOrdreReseau::ClasseStatique()) &&
      metaInfoClasse->GetClasse().HeriteDe(AClasseAttendue))
    instanciateur = Supports<IInstanciateur>(AMetaInfo);
  auto* instanciateurOrdre = ConversionDynamique<TInstanciateurOrdreReseau>(instanciateur.get());
  if (!instanciateurOrdre) throw EFormatterError(FormaterMessage(AMessageRefus, {ANom}));
  return UniqueObjet<TOrdreReseau>(instanciateurOrdre->InstancierOrdre(AInterlocuteur));
}

}  // namespace

UniqueObjet<TOrdreReseau> LireOrdreReseau(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                          TInterlocuteur* AInterlocuteur) {
  return LireOrdreReseauDeClasse(AFormatter, AFormat, AInterlocuteur, TOrdreReseau::ClasseStatique(),
                                 MsgPasUnOrdreReseau);
}

UniqueObjet<TOrdreReseau> LireOrdreReseauDeClasse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                  TInterlocuteur* AInterlocuteur, const TClasse& AClasseAttendue,
                                                  const char* AMessageRefus) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  UniqueObjet<TOrdreReseau> ordre;
  {
    TVerrouMetaInfo verrou;
    std::string nom;
    IPtr<IMetaInfo> metaInfo = LireNomClasse(AFormatter, nom);
    ordre = InstancierOrdreLu(metaInfo.get(), nom, AInterlocuteur, AClasseAttendue, AMessageRefus);
  }
  // On failure the order goes with the unique pointer.
  FormatEffectif(AFormat)->DeserialiserObjet(ordre.get(), AFormatter);
  return ordre;
}

IPtr<IResultat> LireReponseOrdreReseau(IFormatter* AFormatter, TOrdreReseau& AOrdre) {
  UniqueObjet<TOrdreReseau> autre;
  TLectureAvecExceptions avecExceptions(AFormatter);
  {
    TVerrouMetaInfo verrou;
    std::string nom;
    IPtr<IMetaInfo> metaInfo = LireNomClasse(AFormatter, nom);
    IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
    if (!metaInfoClasse || &metaInfoClasse->GetClasse() != &AOrdre.ClassType())
      autre = InstancierOrdreLu(metaInfo.get(), nom, AOrdre.Interlocuteur(), TOrdreReseau::ClasseStatique(),
                                MsgPasUnOrdreReseau);
  }
  if (!autre) {
    AOrdre.DeserialiserReponse(AFormatter, TFSModeReponse::ClasseFormat());
    return AOrdre.GetValeurParametreResultat(0);
  }
  TFSModeReponse::ClasseFormat()->DeserialiserObjet(autre.get(), AFormatter);
  return autre->TraiterLocalement(autre.get());
}

void DeclarerOrdresReseau() {
  TSingletonMetaInfo::GetMetaInfoClasse(TFSModeRequete::ClasseStatique());
  TSingletonMetaInfo::GetMetaInfoClasse(TFSModeReponse::ClasseStatique());
  TArrayOfNumero::DeclarerMetaInfoClasse();
  TTableauIndices::DeclarerMetaInfoClasse();
  TOrdreReseau::DeclarerMetaInfoClasse();
}

namespace {
[[maybe_unused]] const bool GOrdresReseauDeclares = (DeclarerOrdresReseau(), true);
}  // namespace

}  // namespace nv
