// Doubles of the remote service layer's tests.
#include "net/services/support/services_essai.h"

#include <utility>

#include "core/binary_formatter.h"
#include "core/encodage.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// Gives the remote service tests a server whose effects can be predicted and a loop-back path to
// reach it. A call enters TInvocateurBouclage as a stream, goes to the proxy registered under the
// same GUID, and its reply comes back in that same stream. The service methods store what they
// received in public fields and return simple values computed from it, so a test can compare both
// ends. DeclarerClassesServicesEssai must run before objects are read back by class name.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAlternanceEssai)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEssai)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceEssaiDerive)

namespace {

// Reads from the current position, not from the start, and leaves the stream at its end, so
// callers seek before and after. With nothing left it returns an empty string without reading.
std::string Reste(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.Size() - AFlux.Position()), '\0');
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

}  // namespace

void TObjetEssai::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(Texte);
}

// Reads in the order SerialiserTout writes, the base part and then the text; a field added to one
// must take the same place in the other.
void TObjetEssai::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(Texte);
}

bool TServiceEssai::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceEssai, IServiceEssaiDerive, IServiceAlternanceEssai>(this, iid, obj) ||
         TServicesBaseTransactionnel::ObtenirInterface(iid, obj);
}

void TServiceEssai::DefinirProxies() {
  AjouterProxy(IServiceEssaiDerive::IID, ProxyAuto<IServiceEssaiDerive>(), VisibiliteProduit);
  if (AvecAlternance) {
    IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceAlternanceEssai>();
    DefinirAutorisations(proxy.get(), "supprimertableau", AutorisationConsultTemporaire | AutorisationModeExclusif);
    AjouterProxy(IServiceAlternanceEssai::IID, proxy, VisibiliteCommune);
  }
}

void TServiceEssai::CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) {
  // Copied before the changes, so the field keeps what the caller sent: a numerator of 3 is noted
  // as 3 and goes back as 4.
  DerniereAlternance = AAlternance;
  AAlternance.Numerateur += 1;
  AAlternance.Code = "NEW";
  ANumeroCree = 42;
}

void TServiceEssai::Creer(TypeOrigineCreationAlternance, const std::string& ACode, uint32_t ANumerateur,
                          TypeChoixFrequencePlace, const TypeDomaineHebdomadaire&, uint32_t& ANumeroCree) {
  DernierTexte = ACode;
  ANumeroCree = ANumerateur;
}

void TServiceEssai::Supprimer(uint32_t ANumeroAlternance) {
  // Noted before the check, so a refused 0 is still recorded.
  DernierNumero = ANumeroAlternance;
  if (ANumeroAlternance == 0) throw EArgumentInvalide("numéro nul");
}

IPtr<IResultat> TServiceEssai::SupprimerTableau(const TCardinalDynArray& ATableauAlternances,
                                                TypeOptionOperationTableau AOption) {
  DernierTableau = ATableauAlternances;
  DerniereOption = AOption;
  return ResultatTableau;
}

uint32_t TServiceEssai::Sommer(const TypeRecord16Essai& AValeurs, const TypeEnsembleEssai& AEnsemble) {
  // Bit2 adds 100, which shows that the set arrived too: 1, 2, 3, 4 with Bit2 gives 110, without
  // it 10.
  return AValeurs.A + AValeurs.B + AValeurs.C + AValeurs.D + (AEnsemble.Contient(TypeBitEssai::Bit2) ? 100 : 0);
}

int32_t TServiceEssai::Diviser(int32_t ANumerateur, int32_t ADenominateur) {
  if (ADenominateur == 0) throw EOperationNonApplicable("division par zéro");
  return ANumerateur / ADenominateur;
}

std::string TServiceEssai::Decomposer(const std::string& ATexte, std::string& APremier, uint32_t& ALongueur) {
  // The exchange empties the field before the call, so a nested Decomposer started by the function
  // does not run it again.
  if (auto pendant = std::exchange(PendantDecomposer, nullptr)) pendant();
  // Noted before they are overwritten, to show what the out-parameters held on entry. Then "abc"
  // gives APremier "a", ALongueur 3 and the result "bc". The text needs at least one character,
  // since substr(1) raises on an empty one.
  PremierAvantDecomposer = APremier;
  LongueurAvantDecomposer = ALongueur;
  APremier = ATexte.substr(0, 1);
  ALongueur = static_cast<uint32_t>(ATexte.size());
  return ATexte.substr(1);
}

void TServiceEssai::Completer(TObjetEssai* AObjet) {
  // A null object is accepted and left alone.
  if (AObjet) AObjet->Texte += "+";
}

bool TServiceEssai::Echanger(TypeRecordTexteEssai& ARecord, const TypeTroisMots& ATrois, TDateTime ADate,
                             const std::u16string& ALarge) {
  ARecord.Numero += ATrois[0] + ATrois[1] + ATrois[2];
  ARecord.Texte += Utf16VersUtf8(ALarge);
  ARecord.Actif = !ARecord.Actif;
  return ADate > 0;
}

void TServiceEchec::DefinirProxies() {
  AjouterProxy(IServiceEssai::IID, ProxyAuto<IServiceEssai>(), VisibiliteProduit);
  // Raised after the registration, so the failure comes when one proxy has already been added.
  throw EEtapeRefusee("refusé");
}

bool TInvocateurBouclage::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInvocateurService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TInvocateurBouclage::InvoquerService(const TGUID& AService, int32_t AIndiceMethode,
                                          int32_t AAutorisationsSpeciales, TStream& AFlux) {
  Autorisations = AAutorisationsSpeciales;
  AFlux.Seek(0, soBeginning);
  // Taken before the call, because the reply comes back in the same stream. Reste has moved to the
  // end, hence the seek before the proxy reads. If the call raises, Reponse keeps its earlier
  // value.
  Requete = Reste(AFlux);
  AFlux.Seek(0, soBeginning);
  FServeur->GetProxy(AService)->InvoquerLocalement(AIndiceMethode, Contexte.get(), AFlux);
  AFlux.Seek(0, soBeginning);
  Reponse = Reste(AFlux);
  // Rewound again so that the caller reads the reply from its first byte.
  AFlux.Seek(0, soBeginning);
}

void TSerialisateurCardinalEssai::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  Type();
  // VersFlux is the step that derived classes replace: article 7 leaves as 1007 with
  // TSerialisateurNumeroArticleEssai and as 7 here.
  AFormatter->WriteCardinal(VersFlux(*static_cast<const uint32_t*>(Valeur(AConteneur))));
}

void TSerialisateurCardinalEssai::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                         bool) {
  Type();
  uint32_t valeur = 0;
  // A negative result raises before the container is written, so the parameter keeps its value on
  // a failed read.
  if (AFormatter->ReadCardinal(valeur) < 0) throw EReadError(MsgErreurLectureFlux);
  *static_cast<uint32_t*>(Valeur(AConteneur)) = DepuisFlux(valeur);
}

void DeclarerClassesServicesEssai() {
  DeclarerProxiesGeneriques();
  DeclarerExceptionsServices();
  TProxyServiceLocal::DeclarerMetaInfoClasse();
  TObjetEssai::DeclarerMetaInfoClasse();
  TSerialisateurCardinalEssai::DeclarerMetaInfoClasse();
  TSerialisateurNumeroArticleEssai::DeclarerMetaInfoClasse();
  DeclarerResultats();
}

}  // namespace nv

NV_SERIALISABLE(nv::TObjetEssai)
NV_SERIALISABLE(nv::TSerialisateurCardinalEssai)
NV_SERIALISABLE(nv::TSerialisateurNumeroArticleEssai)
