// The product's service base and its parameter services (see services_parametres_zyv.h).
#include "net/services/services_parametres_zyv.h"

#include "core/conversion_dynamique.h"
#include "kernel/identifiants_cryptes.h"
#include "model/timetable/diagnostic.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// Lets callers change the parameter blocks of the product's base, through one service per block.
// Each service registers an automatic proxy of its interface under the product mask; a call then
// reaches a method that finds the block through FBaseXiZYV and hands the value to one of its
// setters. Many methods only forward. Others copy the current record, change some fields and write
// it back whole, or build a new record from the arguments, which then replaces all the settings it
// covers. The logo bitmap and the two consultation passwords are converted before they are stored.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresCalculateur)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresProprietes)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresStatistiques)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresConfiguration)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresIdentite)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresLibelle)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceParametresTachesAuto)

namespace {

// The block of that field of the product's base, of its known class.
template <class P>
P* Bloc(TParametresBase* ABloc) {
  // Nothing is checked at run time: P must be the class the field really holds. Another class
  // derived from TParametresBase would compile just as well and give undefined behaviour.
  return static_cast<P*>(ABloc);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TServiceZYV

TServiceZYV::TServiceZYV(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi)
    : TServiceDravon(AListeProxies, ANetBase, ABaseXi), FBaseXiZYV(ConversionDynamique<TBaseXiZYV>(ABaseXi)) {
  // The conversion yields null when the base is not a TBaseXiZYV. Throwing here, before
  // AfterConstruction has run, means that no proxy is in the list yet, and it lets the services
  // below use FBaseXiZYV without testing it.
  if (!FBaseXiZYV) throw EInvalidCast(MsgTranstypageIncorrect);
}

// ---------------------------------------------------------------------------------------------------
// Calculator

TypeAssouplissement AssouplissementActif(TypeAssouplissement AValeur, bool AActif) {
  // AValeur is a copy, so nothing changes in the block until the caller stores the result.
  AValeur.Actif = AActif;
  // An active relaxation must allow at least one violation. Switching on a record with a count of
  // 0 gives 1, while a count of 3 stays 3. Switching off leaves the count alone, so a later
  // activation finds it again.
  if (AActif && AValeur.NbViolations == 0) AValeur.NbViolations = 1;
  return AValeur;
}

// Keeps the same rule from the other side: a count of 0 switches the relaxation off, since it
// could not be active with no violation allowed. The reverse does not hold: giving 2 to an
// inactive record stores 2 and leaves it inactive.
TypeAssouplissement AssouplissementNbViolations(TypeAssouplissement AValeur, uint8_t ANbViolations) {
  AValeur.NbViolations = ANbViolations;
  if (ANbViolations == 0) AValeur.Actif = false;
  return AValeur;
}

bool TServiceParametresCalculateur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // The base class is asked only when the GUID is not that of this service's own interface. The
  // other services of this file chain in the same way.
  return TrouverInterface<IServiceParametresCalculateur>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}

void TServiceParametresCalculateur::DefinirProxies() {
  // The proxy stays as the interface's declaration describes it: no serialiser is replaced and no
  // special authorisation is added. A method that needs either must be adjusted on the proxy
  // before this call.
  AjouterProxy(IServiceParametresCalculateur::IID, ProxyAuto<IServiceParametresCalculateur>(), VisibiliteProduit);
}

TParametresCalculateur* TServiceParametresCalculateur::Parametres() const {
  // Read from the base at each call and not kept, so the service holds no pointer of its own to a
  // block.
  return Bloc<TParametresCalculateur>(FBaseXiZYV->FParametresCalculateur);
}

void TServiceParametresCalculateur::ModifierOptionCalcul(TypeGenreOption AGenre, int32_t AVal) {
  Parametres()->SetOptionCalcul(AGenre, AVal);
}
void TServiceParametresCalculateur::ModifierOptionMultiCalcul(int32_t ACritere, int32_t ADebut, int32_t AFin,
                                                              int32_t APas) {
  // Four integers of the same type: a swapped start, end or step would still compile, so the order
  // must follow the setter's.
  Parametres()->SetOptionMultiCalcul(ACritere, ADebut, AFin, APas);
}
void TServiceParametresCalculateur::ModifierRegrouperAutourDemiPension(bool AVal) {
  Parametres()->SetRegrouperAutourDemiPension(AVal);
}
void TServiceParametresCalculateur::ModifierOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AVal) {
  Parametres()->SetOptionsCalculQuinzaines(AVal);
}
void TServiceParametresCalculateur::ModifierInfosPoids(uint32_t ALimiteMax, uint32_t ALimiteMatin,
                                                       uint32_t ALimiteJournee, uint32_t ALimiteApMidi) {
  // The four limits travel as one record and replace the previous ones together. A caller that
  // changes only one must send the other three with their present values.
  TypeInfosPoids poids;
  poids.LimiteMax = ALimiteMax;
  poids.LimiteMatin = ALimiteMatin;
  poids.LimiteJournee = ALimiteJournee;
  poids.LimiteApMidi = ALimiteApMidi;
  Parametres()->SetInfosPoids(poids);
}
void TServiceParametresCalculateur::ModifierJourneesAIgnorer(TypeJoursSemaine AVal) {
  Parametres()->SetJourneesAIgnorer(AVal);
}
void TServiceParametresCalculateur::ModifierRepartitionServicesDP(bool AVal) {
  Parametres()->SetRepartitionServicesDP(AVal);
}
void TServiceParametresCalculateur::ModifierRegroupementRencontres(TypeRegroupementRencontre AVal) {
  Parametres()->SetRegroupementRencontres(AVal);
}
void TServiceParametresCalculateur::ModifierMaxContraintesParRessource(uint32_t AVal) {
  Parametres()->SetMaxContraintesParRessource(AVal);
}
void TServiceParametresCalculateur::ModifierIndispANePasAppliquer(const TypeDiagnostics& AVal) {
  Parametres()->SetIndispANePasAppliquer(AVal);
}
void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Optim(bool AVal) {
  Parametres()->SetEtalerCoursSurSemaine_Optim(AVal);
}
void TServiceParametresCalculateur::ModifierAutoriserDepassementSeuils(bool AVal) {
  Parametres()->SetAutoriserDepassementSeuils(AVal);
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) {
  // Read, adjust, write back: the two thresholds of the record go through unchanged. AGenre picks
  // both the entry read and the entry written, so the two must stay the same.
  Parametres()->SetAssouplissement(AGenre, AssouplissementActif(Parametres()->Assouplissements()[AGenre], AActif));
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                                            uint8_t ANbViolations) {
  // The count can change the active state too. From active with 3 violations, a count of 0 stores
  // inactive and 0; activating again afterwards gives 1, not the former 3.
  Parametres()->SetAssouplissement(
      AGenre, AssouplissementNbViolations(Parametres()->Assouplissements()[AGenre], ANbViolations));
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuil1(TypeGenreAssouplissement AGenre, int8_t AVal) {
  // This is a copy, so the assignment below does not touch the block; only the setter does.
  // Seuil2, the count and the active state keep their values.
  TypeAssouplissement a = Parametres()->Assouplissements()[AGenre];
  a.Seuil1 = AVal;
  Parametres()->SetAssouplissement(AGenre, a);
}
void TServiceParametresCalculateur::ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, int8_t AVal1,
                                                                      int8_t AVal2) {
  // Both thresholds go through a single setter call, so the block never holds a new first
  // threshold beside an old second one, as two separate calls would allow.
  TypeAssouplissement a = Parametres()->Assouplissements()[AGenre];
  a.Seuil1 = AVal1;
  a.Seuil2 = AVal2;
  Parametres()->SetAssouplissement(AGenre, a);
}
void TServiceParametresCalculateur::ModifierViolationsActives(bool AVal) { Parametres()->SetViolationsActives(AVal); }
void TServiceParametresCalculateur::ModifierPrioritesOptimisation(TypeTypeOptim AGenre,
                                                                  const TypeListePrioOptim& AListe) {
  // The list is handed over whole for this one kind of optimisation; the caller sends the complete
  // order of priorities, not a change to it.
  Parametres()->SetPrioritesOptimisation(AGenre, AListe);
}
void TServiceParametresCalculateur::ModifierEtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses) {
  Parametres()->EtalerCoursSurSemaine_Auto(APourProfs, APourClasses);
}

// ---------------------------------------------------------------------------------------------------
// Properties

bool TServiceParametresProprietes::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresProprietes>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}

void TServiceParametresProprietes::DefinirProxies() {
  AjouterProxy(IServiceParametresProprietes::IID, ProxyAuto<IServiceParametresProprietes>(), VisibiliteProduit);
}

TParametresProprietes* TServiceParametresProprietes::Parametres() const {
  return Bloc<TParametresProprietes>(FBaseXiZYV->FParametresProprietes);
}

void TServiceParametresProprietes::ModifierMotDePasseConsult1(const std::string& AValeurHexa) {
  // The password arrives as hexadecimal text and is turned into its binary TypeMotDePasseCrypte
  // form before the setter sees it. The buffer is initialised first, so it has a defined content
  // before the conversion writes to it.
  TypeMotDePasseCrypte motDePasse{};
  HexaVersMotDePasseCrypte(AValeurHexa, motDePasse);
  // The last argument chooses which of the two consultation passwords is written. It is the only
  // difference from ModifierMotDePasseConsult2, which passes 2.
  Parametres()->SetMotDePasseConsult(motDePasse, 1);
}
void TServiceParametresProprietes::ModifierMotDePasseConsult2(const std::string& AValeurHexa) {
  TypeMotDePasseCrypte motDePasse{};
  HexaVersMotDePasseCrypte(AValeurHexa, motDePasse);
  Parametres()->SetMotDePasseConsult(motDePasse, 2);
}
void TServiceParametresProprietes::ModifierFonctionnalitesConsult(
    TypeModeFonctionnalites AMode, bool AStructuresTRMD, bool AConseils, bool AAutoriserModifImp, bool AServices,
    bool AAvecVSProf, bool AAbsences, bool AAvecMotifAbsProf, bool AAvecOngletProf, bool AAvecRencontre,
    uint32_t ANbSemainesAvant, uint32_t ANbSemainesApres, bool AImpression, bool ADonneesPersonnellesProf,
    bool ADonneesPersonnellesEleve, bool AAccesCourrierSMS, bool AAvecBilanZYV) {
  // Any other mode is ignored without an exception, so the caller gets no sign that nothing was
  // stored. The test also makes the choice below sound: whatever is not mode 1 there is mode 2.
  if (AMode != TypeModeFonctionnalites::cPourMode1 && AMode != TypeModeFonctionnalites::cPourMode2) return;
  const TypeValeursProprietes& valeurs = Parametres()->Valeurs();
  // Starts from a copy of the current record of the same mode, so that a field of the record with
  // no matching argument keeps its value. The fields assigned below are all overwritten at each
  // call, including those the caller did not mean to change.
  TypeFonctionnalitesConsult f = AMode == TypeModeFonctionnalites::cPourMode1
                                     ? valeurs.FonctionnalitesConsultationMode1
                                     : valeurs.FonctionnalitesConsultationMode2;
  // The arguments are nearly all booleans, so a swapped pair would compile. A new one has to be
  // added at the same place in the declaration, the definition and the calls.
  f.FStructuresTRMD = AStructuresTRMD;
  f.FConseils = AConseils;
  f.FAutoriserModifImp = AAutoriserModifImp;
  f.FServices = AServices;
  f.FAvecVSProf = AAvecVSProf;
  f.FAbsences = AAbsences;
  f.FAvecMotifAbsProf = AAvecMotifAbsProf;
  f.FAvecOngletProf = AAvecOngletProf;
  f.FAvecRencontre = AAvecRencontre;
  f.FNbSemainesAvant = ANbSemainesAvant;
  f.FNbSemainesApres = ANbSemainesApres;
  f.FImpression = AImpression;
  f.FDonneesPersonnellesProf = ADonneesPersonnellesProf;
  f.FDonneesPersonnellesEleve = ADonneesPersonnellesEleve;
  f.FAccesCourrierSMS = AAccesCourrierSMS;
  f.FAvecBilanZYV = AAvecBilanZYV;
  // Written back under the mode it was read from; with another one, the settings of one
  // consultation mode would overwrite those of the other.
  Parametres()->SetParametresFonctionnalitesConsult(AMode, f);
}
void TServiceParametresProprietes::InitialiserModesConsultationParDefaut() {
  Parametres()->SetInitialiserModesConsultationParDefaut();
}
void TServiceParametresProprietes::ModifierFichierRacineHTML(const std::string& AValeur) {
  Parametres()->SetFichierRacineHTML(AValeur);
}
void TServiceParametresProprietes::ModifierSeuilDEP(double AValeur) { Parametres()->SetValeurSeuilDEP(AValeur); }
void TServiceParametresProprietes::ModifierDateMAJSMS(TDateTime AValeur) { Parametres()->SetDateMAJSMS(AValeur); }
void TServiceParametresProprietes::ModifierClotureAutomatiqueSemaines(bool AValeur) {
  // Copies the whole record because the setter replaces it whole: the lock domain must go back in
  // with its present value.
  TypeParametresVerrouSemaines verrou = Parametres()->Valeurs().ParamsVerrouSemaines;
  verrou.FClotureAutomatique = AValeur;
  Parametres()->SetParamsVerrouSemaines(verrou);
  // Comes after the flag is stored, so that the update runs against the new value and not the
  // previous one. It is called when the flag is cleared too; the condition is left to the block.
  Parametres()->Set_MAJSemainesClotureesSiClotureAutomatique();
}
void TServiceParametresProprietes::ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& AValeur) {
  TypeParametresVerrouSemaines verrou = Parametres()->Valeurs().ParamsVerrouSemaines;
  // The weekly domain received is converted to the general domain type that the record holds. The
  // automatic closing flag is kept from the copy. No update of the closed weeks follows here,
  // unlike a change of that flag.
  verrou.FDomaineVerrouillage = TypeDomaine::DepuisDomaineHebdomadaire(AValeur);
  Parametres()->SetParamsVerrouSemaines(verrou);
}
void TServiceParametresProprietes::MAJSemainesClotureesSiClotureAutomatique() {
  // The same update as the one run by ModifierClotureAutomatiqueSemaines, for a caller that wants
  // it without changing any parameter.
  Parametres()->Set_MAJSemainesClotureesSiClotureAutomatique();
}

// ---------------------------------------------------------------------------------------------------
// Statistics, national import, configuration

bool TServiceParametresStatistiques::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresStatistiques>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresStatistiques::DefinirProxies() {
  AjouterProxy(IServiceParametresStatistiques::IID, ProxyAuto<IServiceParametresStatistiques>(), VisibiliteProduit);
}
void TServiceParametresStatistiques::ModifierCompterTrousAutourDPProf(bool AValeur) {
  // The class named here and the field must go together, since the cast does not check them. The
  // statistics, GEP and configuration services repeat the pair in each method, where the other
  // services keep it in one Parametres accessor.
  Bloc<TParametresStatistiques>(FBaseXiZYV->FParametresStatistiques)->SetCompterTrousAutourDPProf(AValeur);
}
void TServiceParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool AValeur) {
  Bloc<TParametresStatistiques>(FBaseXiZYV->FParametresStatistiques)->SetCompterTrousAutourDPClasse(AValeur);
}

bool TServiceParametresGEP::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresGEP>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresGEP::DefinirProxies() {
  AjouterProxy(IServiceParametresGEP::IID, ProxyAuto<IServiceParametresGEP>(), VisibiliteProduit);
}
void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AValeur) {
  Bloc<TParametresGEP>(FBaseXiZYV->FParametresGEP)->SetConformiteMEFSDepuisGEP(AValeur);
}
void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t AValeur) {
  Bloc<TParametresGEP>(FBaseXiZYV->FParametresGEP)->SetNumeroServiceGEPAGenerer(AValeur);
}
void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool AValeur) {
  Bloc<TParametresGEP>(FBaseXiZYV->FParametresGEP)->SetBaseCreeeAPartirDePROECO(AValeur);
}
void TServiceParametresGEP::ModifierVersionImportGEP(TypeVersionImportGEP AValeur) {
  Bloc<TParametresGEP>(FBaseXiZYV->FParametresGEP)->SetVersionImportGEP(AValeur);
}

bool TServiceParametresConfiguration::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresConfiguration>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresConfiguration::DefinirProxies() {
  AjouterProxy(IServiceParametresConfiguration::IID, ProxyAuto<IServiceParametresConfiguration>(), VisibiliteProduit);
}
void TServiceParametresConfiguration::ModifierGestionParEleves(bool AValeur) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetGestionParEleves(AValeur);
}
void TServiceParametresConfiguration::ModifierGenreAffichageEtRangRessourceEleve(
    TypeGenreAffichageRessourceEleve AGenre, int32_t ARang) {
  // Kind and rank change in one setter call. The two methods below change one of them alone, so
  // calling both in turn would pass through a mix of the new kind and the old rank.
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)
      ->SetGenreAffichageEtRangRessourceEleve(AGenre, ARang);
}
void TServiceParametresConfiguration::ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AGenre) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetGenreAffichageRessourceEleve(AGenre);
}
void TServiceParametresConfiguration::ModifierRangRessourceEleve(int32_t ARang) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetRangRessourceEleve(ARang);
}
void TServiceParametresConfiguration::ModifierAfficherSequences(bool AValeur) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetAfficherSequences(AValeur);
}
void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool AValeur) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetDisciplineProfesseurAffichee(AValeur);
}
void TServiceParametresConfiguration::ModifierCommentaireBase(const std::string& AValeur) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetCommentaireBase(AValeur);
}
void TServiceParametresConfiguration::ModifierDeclencherAlerteImpression(bool AValeur) {
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetDeclencherAlerteImpression(AValeur);
}
void TServiceParametresConfiguration::ModifierLimiteAlerteImpression(int32_t AValeur) {
  // Sets only the limit. Whether the alert is raised at all depends on a separate setting, changed
  // by ModifierDeclencherAlerteImpression.
  Bloc<TParametresConfiguration>(FBaseXiZYV->FParametresConfiguration)->SetLimiteAlerteImpression(AValeur);
}

// ---------------------------------------------------------------------------------------------------
// Identity

bool TServiceParametresIdentite::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresIdentite>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresIdentite::DefinirProxies() {
  AjouterProxy(IServiceParametresIdentite::IID, ProxyAuto<IServiceParametresIdentite>(), VisibiliteProduit);
}
TParametresIdentite* TServiceParametresIdentite::Parametres() const {
  return Bloc<TParametresIdentite>(FBaseXiZYV->FParametresIdentite);
}

void TServiceParametresIdentite::ModifierInfosLogo(const TypeInfosLogo& AValeur) {
  // Replaces the whole logo record. The methods below each change one item through a setter of its
  // own, so a caller that alters a single item need not send back the rest, nor risk writing old
  // values over it.
  Parametres()->SetInfosLogo(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAfficherLeLogo(bool AValeur) {
  Parametres()->SetInfosLogoAfficherLeLogo(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoTailleR(uint32_t AValeur) {
  Parametres()->SetInfosLogoTailleR(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoTailleB(uint32_t AValeur) {
  Parametres()->SetInfosLogoTailleB(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAfficherLeTexte(bool AValeur) {
  Parametres()->SetInfosLogoAfficherLeTexte(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoProportions(bool AValeur) {
  Parametres()->SetInfosLogoProportions(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAffichageADroite(bool AValeur) {
  Parametres()->SetInfosLogoAffichageADroite(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAffichageCadre(bool AValeur) {
  Parametres()->SetInfosLogoAffichageCadre(AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoTexte(uint32_t ALigne, const std::string& AValeur) {
  // ALigne picks the text line concerned. Text, permission, height, style and colour are set per
  // line by separate calls, while the font name is picked by APolice, which is an index of its
  // own.
  Parametres()->SetInfosLogoTexte(ALigne, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAutorisationTexte(uint32_t ALigne, bool AValeur) {
  Parametres()->SetInfosLogoAutorisationTexte(ALigne, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoPolice(uint32_t APolice, const std::string& AValeur) {
  Parametres()->SetInfosLogoPolice(APolice, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoHeight(uint32_t ALigne, uint16_t AValeur) {
  Parametres()->SetInfosLogoHeight(ALigne, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoStyle(uint32_t ALigne, uint16_t AValeur) {
  Parametres()->SetInfosLogoStyle(ALigne, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoCouleur(uint32_t ALigne, int32_t AValeur) {
  Parametres()->SetInfosLogoCouleur(ALigne, AValeur);
}
void TServiceParametresIdentite::ModifierInfosLogoAlignementTexte(TypeAlignementTexte AValeur) {
  Parametres()->SetInfosLogoAlignementTexte(AValeur);
}
void TServiceParametresIdentite::ModifierBitmapLogo(TFluxSerialisable* const& AFlux) {
  // Tested before the stream is used. A missing stream and an oversized one raise the same
  // exception with the same message, so the caller cannot tell them apart.
  if (!AFlux) throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
  const int64_t taille = AFlux->Size();
  // The sign is tested first, so that the cast to unsigned only ever applies to a real size. A
  // size equal to TailleMaxBitmapLogo is accepted; one byte more is refused.
  if (taille < 0 || static_cast<uint64_t>(taille) > TailleMaxBitmapLogo)
    throw EImageLogoIncorrecte(MsgImageLogoIncorrecte);
  // Allocated only after the size check, so a stream that announces a huge size cannot cause a
  // huge allocation.
  std::string octets(static_cast<size_t>(taille), '\0');
  // Size covers the whole stream, wherever its position stands. Left at 100 in a stream of 500
  // bytes, the read would ask for 500 with only 400 remaining.
  AFlux->SetPosition(0);
  // An empty stream is not refused here: the read is skipped and an empty string goes on to
  // DepuisOctets.
  if (taille > 0) AFlux->ReadBuffer(octets.data(), taille);
  // The block receives an object built from the bytes read, not the stream, which this method
  // neither keeps nor frees. The bytes are moved to avoid copying the image again.
  Parametres()->SetBitmapLogo(TBitmapLogo::DepuisOctets(std::move(octets)));
}

// ---------------------------------------------------------------------------------------------------
// Labels

bool TServiceParametresLibelle::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresLibelle>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresLibelle::DefinirProxies() {
  AjouterProxy(IServiceParametresLibelle::IID, ProxyAuto<IServiceParametresLibelle>(), VisibiliteProduit);
}
TParametresLibelle* TServiceParametresLibelle::Parametres() const {
  return Bloc<TParametresLibelle>(FBaseXiZYV->FParametresLibelle);
}

void TServiceParametresLibelle::ModifierLibelleSemaineA(const std::string& AValeur) {
  Parametres()->SetLibelleSemaineA(AValeur);
}
void TServiceParametresLibelle::ModifierLibelleSemaineB(const std::string& AValeur) {
  Parametres()->SetLibelleSemaineB(AValeur);
}
void TServiceParametresLibelle::ModifierHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                            TDateTime AHoraire) {
  // A label is found by its position and its place together. This call gives the time as a
  // TDateTime; ModifierStrLibelleHoraire gives it as text for the same pair.
  Parametres()->SetHeureLibelleHoraire(APosition, APlace, AHoraire);
}
void TServiceParametresLibelle::ModifierStrLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                          const std::string& AStrHeure) {
  Parametres()->SetStrHeureLibelleHoraire(APosition, APlace, AStrHeure);
}
void TServiceParametresLibelle::ModifierAfficherHeureLibelleHoraire(TypePositionPlage APosition, uint32_t APlace,
                                                                    TypeSortie ASortie, bool AVisible) {
  // Visibility is held per output as well: hiding a time on one output says nothing of the others,
  // which take a call each.
  Parametres()->SetAffichageHeureLibelleHoraire(APosition, APlace, ASortie, AVisible);
}
void TServiceParametresLibelle::RemplirLibelleHeures(uint32_t APlaceDebut, TypePositionPlage APositionPlage,
                                                     bool ARepercuter, bool ADepuisSaisie, TDateTime AHoraire) {
  // Filling and propagating are left to the block and asked for in one call. The two booleans
  // stand side by side, so their order must match the setter's.
  Parametres()->SetRemplirLibelleHeures(APlaceDebut, APositionPlage, ARepercuter, ADepuisSaisie, AHoraire);
}
void TServiceParametresLibelle::ModifierStrSequence(uint32_t APlace, const std::string& AStrSequence) {
  // Sequences are found by place alone, with no position, unlike the time labels above.
  Parametres()->SetStrSequence(APlace, AStrSequence);
}
void TServiceParametresLibelle::ModifierAffichageSequence(uint32_t APlace, TypeSortie ASortie, bool AValeur) {
  Parametres()->SetAffichageSequence(APlace, ASortie, AValeur);
}
void TServiceParametresLibelle::RemplirSequencesParDefaut() { Parametres()->SetRemplirSequencesParDefaut(); }

// ---------------------------------------------------------------------------------------------------
// Automatic tasks

namespace {

// Fills the settings that both automatic exports have in common. The record is taken by reference
// because TypeExportAutoSocleEnt is passed here too and must be filled in place; by value, the
// caller's record would stay untouched.
void RemplirExportAuto(TypeExportAutoTamBrix& AExport, bool AActiver, TypeModificationsExportAutoTB ATypeModif,
                       bool AExportOnSave, bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                       double APeriodeExport) {
  AExport.Activer = AActiver;
  AExport.TypeModif = ATypeModif;
  AExport.ExportOnSave = AExportOnSave;
  AExport.ExportPourTousEtabs = AExportPourTousEtabs;
  AExport.HeureExport = AHeureExport;
  AExport.HeureFixe = AHeureFixe;
  // The period comes in as a plain double and is wrapped in a TypeDuree here; the other fields are
  // stored as received.
  AExport.PeriodeExport = TypeDuree::Create(APeriodeExport);
}

}  // namespace

bool TServiceParametresTachesAuto::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceParametresTachesAuto>(this, iid, obj) || TServiceZYV::ObtenirInterface(iid, obj);
}
void TServiceParametresTachesAuto::DefinirProxies() {
  AjouterProxy(IServiceParametresTachesAuto::IID, ProxyAuto<IServiceParametresTachesAuto>(), VisibiliteProduit);
}
TParametresTachesAuto* TServiceParametresTachesAuto::Parametres() const {
  return Bloc<TParametresTachesAuto>(FBaseXiZYV->FParametresTachesAuto);
}

void TServiceParametresTachesAuto::ModifierExportationTamBrix(bool ASurParametresClientServeur, bool AActiver,
                                                              TypeModificationsExportAutoTB ATypeModif,
                                                              bool AExportOnSave, bool AExportPourTousEtabs,
                                                              uint32_t AHeureExport, bool AHeureFixe,
                                                              double APeriodeExport) {
  // A new record, not a copy of the current one: the caller must send every setting, including
  // those it does not want to change.
  TypeExportAutoTamBrix e;
  RemplirExportAuto(e, AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe,
                    APeriodeExport);
  // ASurParametresClientServeur is not part of the record. It goes to the setter beside it, as in
  // the other methods of this service.
  Parametres()->SetExportationTamBrix(ASurParametresClientServeur, e);
}
void TServiceParametresTachesAuto::ModifierSauvegarde(bool ASurParametresClientServeur, bool ASauvegardeActive,
                                                      int32_t AFrequenceSauvegarde,
                                                      const std::string& ARepertoireSauvegarde,
                                                      int32_t ACompteurDerniereSauvegarde,
                                                      TDateTime ADateDerniereSauvegarde) {
  // Also built from nothing but the arguments, and it includes the counter and the date of the
  // last backup. A caller that only changes the frequency must therefore send back the present
  // counter and date, or they are overwritten.
  TypeParametresSauvegarde s;
  s.SauvegardeActive = ASauvegardeActive;
  s.FrequenceSauvegarde = AFrequenceSauvegarde;
  s.RepertoireSauvegarde = ARepertoireSauvegarde;
  s.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  s.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  Parametres()->SetSauvegarde(ASurParametresClientServeur, s);
}
void TServiceParametresTachesAuto::ModifierSauvegardeCompteur(bool ASurParametresClientServeur,
                                                              int32_t ACompteurDerniereSauvegarde) {
  // Changes the counter without sending the rest of the record, so the folder, the frequency and
  // the activation need not be known to the caller.
  Parametres()->SetSauvegardeCompteur(ASurParametresClientServeur, ACompteurDerniereSauvegarde);
}
void TServiceParametresTachesAuto::ModifierArchivage(bool ASurParametresClientServeur, bool AActivation,
                                                     TypeOptionsArchivage AOptionsArchivage, uint32_t AHeureArchivage,
                                                     const std::string& ARepertoire, uint32_t ANombreMax) {
  // The archiving settings are replaced together as well: raising only the maximum number still
  // means sending the activation, options, hour and folder again.
  TypeArchivageAutomatique a;
  a.Activation = AActivation;
  a.OptionsArchivage = AOptionsArchivage;
  a.HeureArchivage = AHeureArchivage;
  a.Repertoire = ARepertoire;
  a.NombreMax = ANombreMax;
  Parametres()->SetArchivage(ASurParametresClientServeur, a);
}
void TServiceParametresTachesAuto::ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                                               TypeModificationsExportAutoTB ATypeModif,
                                                               bool AExportOnSave, bool AExportPourTousEtabs,
                                                               uint32_t AHeureExport, bool AHeureFixe,
                                                               double APeriodeExport,
                                                               TypeSocleEntPartenaire ASocleEntPartenaire) {
  TypeExportAutoSocleEnt e;
  RemplirExportAuto(e, AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs, AHeureExport, AHeureFixe,
                    APeriodeExport);
  // The one field the shared helper does not know. Without this line the export would be stored
  // with the other settings right but the caller's partner lost.
  e.SocleEntPartenaire = ASocleEntPartenaire;
  Parametres()->SetExportationSocleEnt(ASurParametresClientServeur, e);
}

}  // namespace nv
