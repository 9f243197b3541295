// The persistent users base over the kernel's single-file base, and the base of its net tables.
#include "app/net_base_utilisateurs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "kernel/formatters_net.h"
#include "kernel/journaux_tronques.h"
#include "kernel/net_fichier.h"

namespace nv {

namespace {

void LeverSiErreur(const IPtr<IErreur>& AErreur) {
  if (AErreur) AErreur->DeclencherException();
}

// A counted reference kept in a raw field (the header only knows the interfaces by name).
template <class I>
void Remplacer(I*& AChamp, I* AValeur) {
  if (AValeur) AValeur->_AddRef();
  if (I* ancien = std::exchange(AChamp, AValeur)) ancien->_Release();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNetBaseUtilisateurs

TypeVersion TNetBaseUtilisateurs::VersionEcritureInitiale() {
  TypeVersion version;
  ViderVersion(version);
  version.NoVersion = 3;
  version.NoSousRelease = 0xFFFFFFFF;
  return version;
}

TNetBaseUtilisateurs::~TNetBaseUtilisateurs() {
  // The tables go while the base still answers their questions.
  LibererNetTables(FNetTables);
  Remplacer<IInterventionsBaseUtilisateurs>(FInterventionsBaseUtilisateurs, nullptr);
  for (IGestionnaireArticlesInitiaux*& gestionnaire : FGestionnairesInitiaux)
    Remplacer<IGestionnaireArticlesInitiaux>(gestionnaire, nullptr);
}

void TNetBaseUtilisateurs::LibererNetTables(std::vector<TNetXiBaseUtilisateurs*>& ATables) {
  for (TNetXiBaseUtilisateurs*& table : ATables) Liberer(table);
  ATables.clear();
}

void TNetBaseUtilisateurs::InitVersion(const std::string& AProduit, uint32_t ASousRelease) {
  StringEnNomApplication(FVersionEcriture, AProduit);
  FVersionEcriture.NoSousRelease = ASousRelease;
}

IInterventionsBaseUtilisateurs* TNetBaseUtilisateurs::Interventions() const { return FInterventionsBaseUtilisateurs; }

void TNetBaseUtilisateurs::SetInterventions(IInterventionsBaseUtilisateurs* AInterventions) {
  Remplacer(FInterventionsBaseUtilisateurs, AInterventions);
  for (TNetXiBaseUtilisateurs* table : FNetTables) table->SetInterventions(AInterventions);
}

namespace {

// The members of the four net tables, in the order of SetGestionnairesInitiaux's managers.
constexpr TNetBaseUtilisateurs::TMembreNetTable MembresGestionnairesInitiaux[] = {
    &TNetBaseUtilisateurs::FNetProfilServeur, &TNetBaseUtilisateurs::FNetUtilisateur,
    &TNetBaseUtilisateurs::FNetGroupeUtilisateurs, &TNetBaseUtilisateurs::FNetAffectationUtilisateur};

}  // namespace

void TNetBaseUtilisateurs::SetGestionnairesInitiaux(IGestionnaireArticlesInitiaux* AProfils,
                                                    IGestionnaireArticlesInitiaux* AUtilisateurs,
                                                    IGestionnaireArticlesInitiaux* AGroupes,
                                                    IGestionnaireArticlesInitiaux* AAffectations) {
  IGestionnaireArticlesInitiaux* gestionnaires[4] = {AProfils, AUtilisateurs, AGroupes, AAffectations};
  for (int i = 0; i < 4; ++i) {
    Remplacer(FGestionnairesInitiaux[i], gestionnaires[i]);
    if (TNetXiBaseUtilisateurs* table = this->*MembresGestionnairesInitiaux[i])
      table->SetGestionnaireArticlesInitiaux(FGestionnairesInitiaux[i]);
  }
}

IGestionnaireArticlesInitiaux* TNetBaseUtilisateurs::GestionnaireInitial(TMembreNetTable AMembre) const {
  for (int i = 0; i < 4; ++i)
    if (MembresGestionnairesInitiaux[i] == AMembre) return FGestionnairesInitiaux[i];
  return nullptr;
}

void TNetBaseUtilisateurs::AjouterNetTable(TMembreNetTable AMembre, TNetXiBaseUtilisateurs* ANetTable) {
  if (!ANetTable) return;
  FNetTables.push_back(ANetTable);
  if (AMembre) this->*AMembre = ANetTable;
  ANetTable->SetInterventions(FInterventionsBaseUtilisateurs);
  ANetTable->SetGestionnaireArticlesInitiaux(GestionnaireInitial(AMembre));
}

void TNetBaseUtilisateurs::AffecterBaseXi(TBaseXi* ABaseXi) {
  TNetBaseMonoFichier::AffecterBaseXi(ABaseXi);
  // varies: the kernel gives the net base its base as any base: the users base or a test's own class of it
  FBaseXiUTI = dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi);
}

void TNetBaseUtilisateurs::FaireApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) {
  TNetBaseMonoFichier::FaireApresLectureBase(AProgression, AErreur);
  if (FInterventionsBaseUtilisateurs) FInterventionsBaseUtilisateurs->AdapterBase(GetVersionLue());
}

void TNetBaseUtilisateurs::InstancierNetDonnees() {
  std::vector<TNetXiBaseUtilisateurs*> anciennes = std::move(FNetTables);
  FNetTables.clear();
  FNetProfilServeur = FNetUtilisateur = FNetGroupeUtilisateurs = FNetAffectationUtilisateur = nullptr;
  TNetBaseMonoFichier::InstancierNetDonnees();
  if (FInstanciationNetTables) FInstanciationNetTables(*this);
  // The tables of the previous version go once the new ones are the persistence of the tables.
  LibererNetTables(anciennes);
}

void TNetBaseUtilisateurs::CopierProduitLu(TNetBase* ASource) {
  TNetBaseMonoFichier::CopierProduitLu(ASource);
  // varies: the kernel copies from the base it read, of any class
  if (auto* source = dynamic_cast<TNetBaseUtilisateurs*>(ASource)) FVersionEcriture = source->FVersionEcriture;
}

TNetBase* TNetBaseUtilisateurs::NouvelleInstance(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                                 TBinaryFormatterClass AFormatterClass,
                                                 IPersonnalisationNetBase* APersonnalisationNetBase,
                                                 TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                                 TNetControleBaseClass ANetControleBaseClass,
                                                 TSessionDeTravailClass ASessionDeTravailClass) {
  auto* copie =
      Creer<TNetBaseUtilisateurs>(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                                  AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass);
  copie->FVersionEcriture = FVersionEcriture;
  copie->FInstanciationNetTables = FInstanciationNetTables;
  copie->SetInterventions(FInterventionsBaseUtilisateurs);
  return copie;
}

void TNetBaseUtilisateurs::LireBaseDepuisFichiers(const std::string& ANomFichier,
                                                  const std::vector<TypeModeOuvertureFichier>& AStrategies) {
  FJournauxTronques.clear();
  IPtr<IErreur> erreur;
  TNetBase::LireBaseDepuisFichiers(ANomFichier, AStrategies, nullptr, 0, 0, nullptr, erreur);
  // A journal torn by a crash is the one fault the opening goes on after, as for the program's base.
  if (erreur && JournauxTronquesAcceptes(*this, erreur.get(), FJournauxTronques)) return;
  LeverSiErreur(erreur);
}

void TNetBaseUtilisateurs::CreerBaseAvecFichiers(const std::string& ANomFichier,
                                                 const std::vector<TypeModeOuvertureFichier>& AStrategies) {
  // The file holds reversible credentials: it is made for its owner only before the kernel fills it
  // (the later rewrites keep the mode of the file they replace).
  const int fd = ::open(ANomFichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 && errno != EEXIST)
    throw EExceptionEcritureFichier(NouvelleErreur(ANomFichier + " : " + std::strerror(errno)));
  if (fd >= 0) ::close(fd);
  IPtr<IErreur> erreur;
  TNetBase::CreerBaseAvecFichiers(ANomFichier, AStrategies, nullptr, nullptr, 0, 0, nullptr, erreur);
  LeverSiErreur(erreur);
}

std::vector<TypeModeOuvertureFichier> TNetBaseUtilisateurs::StrategiesParDefaut() {
  return StrategiesOuvertureParDefaut();
}

void TNetBaseUtilisateurs::LireBaseDepuisStream(IFormatter* AFormateur) {
  IPtr<IErreur> erreur;
  TNetBase::LireBaseDepuisStream(AFormateur, nullptr, erreur);
  LeverSiErreur(erreur);
}

void TNetBaseUtilisateurs::SerialiserBase(IFormatter* AFormateur) { TNetBase::SerialiserBase(AFormateur, true); }

void TNetBaseUtilisateurs::SerialiserDonnees(const std::vector<std::string>& ANoms, IFormatter* AFormateur) {
  std::string noms;
  for (const std::string& nom : ANoms) noms += (noms.empty() ? "" : ",") + nom;
  AFormateur->WriteString(noms);
  for (const std::string& nom : ANoms) {
    TCustomNetDonnee* donnee = NetDonneeParNom(nom);
    if (!donnee) throw EExceptionEcritureFichier(NouvelleErreur(FormaterMessage(MsgNetDonneeInconnue, {nom})));
    IPtr<IErreur> erreur;
    donnee->EcrireEntete(AFormateur, erreur);
    LeverSiErreur(erreur);
    donnee->EcrireDonnees(AFormateur, erreur);
    LeverSiErreur(erreur);
  }
}

void TNetBaseUtilisateurs::SerialiserDonneesMemoire(IFormatter* AFormateur, bool /*APartielle*/) {
  if (FNetProfilServeur) FNetProfilServeur->SerialiserDonneesMemoire(AFormateur);
}

void TNetBaseUtilisateurs::DeserialiserDonneesMemoire(IFormatter* AFormateur) {
  if (FNetProfilServeur) FNetProfilServeur->DeserialiserDonneesMemoire(AFormateur);
}

void TNetBaseUtilisateurs::EnregistrerUneCopieSous(const std::string& ANomFichier, bool ASupprimerFichiersResiduels) {
  IPtr<IErreur> erreur;
  TNetBase::EnregistrerUneCopieSous(ANomFichier, ASupprimerFichiersResiduels, erreur);
  LeverSiErreur(erreur);
}

void TNetBaseUtilisateurs::EcrireBase() {
  IPtr<IErreur> erreur;
  TNetBase::EcrireBase(nullptr, nullptr, nullptr, erreur);
  LeverSiErreur(erreur);
}

void TNetBaseUtilisateurs::GererArticlesInitiaux(bool AForcer) { TNetBase::GererArticlesInitiaux(AForcer); }

TStream* TNetBaseUtilisateurs::FluxFichier() {
  TNetFichier* fichier = FichierControle();
  TFichierReseau* disque = fichier ? fichier->GetFichier() : nullptr;
  return disque ? disque->Stream() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TNetXiBaseUtilisateurs

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                               const std::string& ANomTable)
    // varies: the kernel gives the net table its base as any base
    : TNetXiMonoFichier(ANetBase, ABaseXi, AXi, ANomTable), FBaseXiUTI(dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi)) {}

void TNetXiBaseUtilisateurs::InitialiserInfosArticle(TypeInfosArticle& AInfos) { AInfos.GestionCanaryArticle = true; }

void TNetXiBaseUtilisateurs::SerialiserDonneesMemoire(IFormatter* AFormatter) {
  AFormatter->WriteLongInt(MarqueDonneesMemoire);
  AFormatter->WriteLongWord(GetNombreArticles());
}

void TNetXiBaseUtilisateurs::LireEnteteDonneesMemoire(IFormatter* AFormatter) {
  int32_t marque = 0;
  if (AFormatter->ReadLongInt(marque) < 4 || marque != MarqueDonneesMemoire) throw Exception(MsgDecalage);
  uint32_t nombre = 0;
  if (AFormatter->ReadLongWord(nombre) < 4 || nombre != GetNombreArticles()) throw Exception(MsgDecalageNombreArticles);
}

void TNetXiBaseUtilisateurs::DeserialiserDonneesMemoire(IFormatter* AFormatter) {
  LireEnteteDonneesMemoire(AFormatter);
}

}  // namespace nv
