// The translation dictionary. See traduction.h.
#include "app/traduction.h"

#include "app/hooks_traduction.h"
#include "app/modules_langue.h"
#include "core/chaines.h"
#include "core/formatter.h"
#include "core/garde_echec.h"
#include "core/section_critique.h"
#include "core/textes_traduits.h"

namespace nv {

namespace {

// Constant-initialised, so the lock can already be taken while other static objects are still
// being constructed.
constinit TSectionCritiqueGlobale GVerrouDictionnaire;
TDictionnaire* GInstance = nullptr;
// Count of Acceder calls not yet matched by Liberer; the instance is freed only while this is 0.
int32_t GUtilisateurs = 0;
bool GPostFinalisation = false;
bool GFinalisationEnregistree = false;
bool GConstructionEnCours = false;
TCustomTraceur* GTraceur = nullptr;

// A local static is built at its first use, so the name is usable whatever the order of static
// initialisation.
std::string& NomFichierDRC() {
  static std::string nom;
  return nom;
}

class TVerrou {
 public:
  TVerrou() { GVerrouDictionnaire.EntrerSectionCritiqueGlobale(); }
  ~TVerrou() { GVerrouDictionnaire.SortirSectionCritiqueGlobale(); }
  TVerrou(const TVerrou&) = delete;
  TVerrou& operator=(const TVerrou&) = delete;
};

// Unregisters, then frees (the list's reference must be gone before the object is).
void Detruire(TDictionnaire* ADictionnaire) {
  TChangementDeLangue::DesenregistrerNotifiable(ADictionnaire);
  ADictionnaire->Free();
}

// The comma expression runs the installation during static initialisation; the constant only
// carries the call.
[[maybe_unused]] const bool GHooksInstalles = (InstallerHooksInitiaux(), true);

// At process end the dictionary goes into post-finalisation mode.
struct TFinalisationTraduction {
  ~TFinalisationTraduction() { TDictionnaire::PasserEnModePostFinalisation(); }
} GFinalisationTraduction;

}  // namespace

// --- TTableTraductions ---

bool TTableTraductions::CreerTraduction(const std::string& ACle, int32_t AIdRessource, uint32_t AModule,
                                        const std::string& AValeur) {
  const std::string cle = MinusculesLocale(ACle);
  if (FDictParCle.count(cle)) return false;
  FArticles.push_back(TypeTraduction{ACle, AIdRessource, AModule, AValeur});
  // Taken after the insertion, so the first article is number 1 and 0 is left to mean "none".
  const uint32_t article = static_cast<uint32_t>(FArticles.size());
  FDictParCle.emplace(cle, article);
  // The pair (0, 0) marks a text without a resource and is not indexed. Unlike a key, a pair
  // already present passes to the newest article.
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = article;
  return true;
}

// Example: article 3 holds (10, A). Giving it (12, A) erases (10, A) and adds (12, A). Giving it
// (20, B) next finds no (12, B) to erase, so (12, A) stays and both pairs lead to article 3.
bool TTableTraductions::ModifierTraduction(uint32_t AArticle, int32_t AIdRessource, uint32_t AModule) {
  if (AArticle == 0 || AArticle > FArticles.size()) return false;
  TypeTraduction& traduction = FArticles[AArticle - 1];
  // The pair of the same module is replaced; the pairs of other modules stay, so that a resource
  // string defined in several modules is found through each of them.
  if (traduction.IdRessource != 0 || traduction.Module != 0) {
    const auto ancienne = FDictParIdRessource.find({traduction.IdRessource, AModule});
    // The pair may since have passed to another article, whose entry must stay.
    if (ancienne != FDictParIdRessource.end() && ancienne->second == AArticle) FDictParIdRessource.erase(ancienne);
  }
  traduction.IdRessource = AIdRessource;
  traduction.Module = AModule;
  if (AIdRessource != 0 || AModule != 0) FDictParIdRessource[{AIdRessource, AModule}] = AArticle;
  return true;
}

uint32_t TTableTraductions::ChercherTraduction(const std::string& ACle) const {
  const auto article = FDictParCle.find(MinusculesLocale(ACle));
  return article == FDictParCle.end() ? 0 : article->second;
}

uint32_t TTableTraductions::ChercherTraduction(int32_t AIdRessource, uint32_t AModule) const {
  const auto article = FDictParIdRessource.find({AIdRessource, AModule});
  return article == FDictParIdRessource.end() ? 0 : article->second;
}

// --- TDictionnaire ---

TDictionnaire::TDictionnaire() : TObjetInterfacable(false) {}

TDictionnaire::~TDictionnaire() {
  // The qualification is needed: inside the class, plain Liberer names the static member that
  // gives back a use of the dictionary.
  nv::Liberer(FTraductions);
  // Not null when a language change was prepared but never carried out.
  nv::Liberer(FNouvellesTraductions);
}

bool TDictionnaire::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<INotifiableChangementDeLangue>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TDictionnaire::Construire() {
  FTraceur = GTraceur;
  FTraductions = Creer<TTableTraductions>();
  PreparerRedirections(FTraceur);
  FModule = InstanceRessourcesDuModule(HInstancePrincipal);
  if (FModule == 0) FModule = HInstancePrincipal;
  // The language table is read before the descriptions, because a resource string takes its
  // translated text only if its qualified name is already a key.
  ChargerChaines(FModule, *FTraductions, FTraceur);
  ChargerDRC(*FTraductions, NomFichierDRC(), FTraceur);
  // Registered last, so language changes are announced only to a dictionary whose tables are
  // loaded.
  TChangementDeLangue::EnregistrerNotifiable(this);
}

// The lock is held during the whole building, so a second thread waits and then receives the same
// instance.
TDictionnaire* TDictionnaire::Acceder() {
  TVerrou verrou;
  if (!GInstance) {
    TDictionnaire* dictionnaire = Creer<TDictionnaire>();
    GConstructionEnCours = true;
    {
      // If Construire throws, the half-built object is freed while GInstance is still null and the
      // use is not counted: the caller owes no Liberer, and the next Acceder tries again.
      auto destruction = EnCasDEchec([&] {
        GConstructionEnCours = false;
        Detruire(dictionnaire);
      });
      dictionnaire->Construire();
    }
    GConstructionEnCours = false;
    GInstance = dictionnaire;
    // Registered once per finalisation round; Finaliser clears the mark so that a dictionary built
    // later is registered again.
    if (!GFinalisationEnregistree) {
      GFinalisationEnregistree = true;
      TClasseFinalisable::AjouterClasse<TDictionnaire>();
    }
  }
  ++GUtilisateurs;
  return GInstance;
}

void TDictionnaire::Liberer() {
  TVerrou verrou;
  if (GUtilisateurs > 0) --GUtilisateurs;
  // Before process end an unused instance is kept for the next lookup. In post-finalisation mode a
  // lookup takes the count from 0 to 1 and back to 0, which frees it here. The exchange empties
  // GInstance before the destruction starts.
  if (GUtilisateurs == 0 && GPostFinalisation && GInstance) Detruire(std::exchange(GInstance, nullptr));
}

void TDictionnaire::PasserEnModePostFinalisation() {
  {
    TVerrou verrou;
    GPostFinalisation = true;
    // An instance still in use is left to the Liberer that brings the count to 0.
    if (GUtilisateurs == 0 && GInstance) Detruire(std::exchange(GInstance, nullptr));
  }
  // Outside the block above, so that the lock has been left before the section itself is ended.
  GVerrouDictionnaire.TerminerSectionCritiqueGlobale();
}

void TDictionnaire::Finaliser() {
  TVerrou verrou;
  GFinalisationEnregistree = false;
  if (GUtilisateurs == 0 && GInstance) Detruire(std::exchange(GInstance, nullptr));
}

bool TDictionnaire::ConstructionEnCours() {
  TVerrou verrou;
  return GConstructionEnCours;
}

// The table in use does not change; the name is read by the next building and also by the next
// ChangementDeLanguePossible.
void TDictionnaire::DefinirFichierDRC(const std::string& ANomFichier) {
  TVerrou verrou;
  NomFichierDRC() = ANomFichier;
}

std::string TDictionnaire::FichierDRC() {
  TVerrou verrou;
  return NomFichierDRC();
}

void TDictionnaire::DefinirTraceur(TCustomTraceur* ATraceur) {
  TVerrou verrou;
  // An existing instance keeps the channel that Construire copied into it.
  GTraceur = ATraceur;
}

std::string TDictionnaire::AccederChaineUnicode(const std::string& ACle) {
  TVerrou verrou;
  const uint32_t article = FTraductions->ChercherTraduction(ACle);
  // The text is copied under the lock, since a language change frees the table. Article 0 must be
  // tested first: Article would turn it into an index far out of range and throw.
  return article ? FTraductions->Article(article).Valeur : std::string();
}

std::string TDictionnaire::AccederChaineUnicode(int32_t AIdRessource, uint32_t AModule) {
  TVerrou verrou;
  const uint32_t article = FTraductions->ChercherTraduction(AIdRessource, AModule);
  return article ? FTraductions->Article(article).Valeur : std::string();
}

uint32_t TDictionnaire::Module() {
  TVerrou verrou;
  return FModule;
}

// First half of a language change: the new table is prepared aside while lookups go on using the
// current one. On a refusal or an exception the local holder frees the new table and nothing else
// has changed.
bool TDictionnaire::ChangementDeLanguePossible(uint32_t AModule) {
  TVerrou verrou;
  UniqueObjet<TTableTraductions> table(Creer<TTableTraductions>());
  ChargerChaines(AModule, *table, FTraceur);
  // Must precede ChargerDRC, which adds the source texts of resource strings and would hide that
  // the module has no translations.
  if (table->NombreTraductions() == 0) return false;
  ChargerDRC(*table, NomFichierDRC(), FTraceur);
  // Drops a table prepared earlier and never put to use.
  nv::Liberer(FNouvellesTraductions);
  FNouvellesTraductions = table.release();
  FNouveauModule = AModule;
  return true;
}

// Second half: swaps in the prepared table with the module stored beside it, which is why the
// parameter is ignored. Without a prepared table nothing happens.
void TDictionnaire::EffectuerChangementDeLangue(uint32_t /*AModule*/) {
  TVerrou verrou;
  if (!FNouvellesTraductions) return;
  nv::Liberer(FTraductions);
  // The exchange leaves the pending pointer null, so the destructor does not free the same table
  // twice.
  FTraductions = std::exchange(FNouvellesTraductions, nullptr);
  FModule = std::exchange(FNouveauModule, 0);
}

// --- Lookups ---

namespace {

// One use of the dictionary: Acceder at construction, Liberer at destruction.
class TUsageDictionnaire {
 public:
  // If Acceder throws, the destructor does not run, which agrees with the use not having been
  // counted.
  TUsageDictionnaire() : FDictionnaire(TDictionnaire::Acceder()) {}
  ~TUsageDictionnaire() { TDictionnaire::Liberer(); }
  TUsageDictionnaire(const TUsageDictionnaire&) = delete;
  TUsageDictionnaire& operator=(const TUsageDictionnaire&) = delete;
  TDictionnaire* operator->() const { return FDictionnaire; }

 private:
  // Not owned; the counted use keeps it alive.
  TDictionnaire* FDictionnaire;
};

}  // namespace

namespace {

// The first loading of a resource string builds the dictionary, as the first request of the run time
// for a resource module would.
std::string ChaineRessourceAvantRedirection(uint32_t AModule, int32_t AIdentifiant) {
  try {
    // Created only for its effect, building the dictionary; the use is given back at the end of
    // the block.
    TUsageDictionnaire dictionnaire;
  } catch (const Exception&) {
    // A dictionary that cannot be built leaves the module's own text.
  }
  // Read after the building, which may have installed another loader.
  const THookChaineRessource installe = HookChaineRessourceInstalle();
  // Without the comparison, this function would call itself endlessly while it is still the
  // installed loader.
  if (installe && installe != &ChaineRessourceAvantRedirection) return installe(AModule, AIdentifiant);
  std::string texte;
  ChaineRessourcePropre(AModule, AIdentifiant, texte);
  return texte;
}

}  // namespace

void InstallerHooksInitiaux() {
  InstallerHookTexteTraduit(&TexteTraduitDictionnaire);
  InstallerHookChaineRessource(&ChaineRessourceAvantRedirection);
}

std::string TexteTraduitDictionnaire(const std::string& ACle) {
  TUsageDictionnaire dictionnaire;
  return dictionnaire->AccederChaineUnicode(ACle);
}

std::string TexteTraduitFormate(const std::string& ACle, std::initializer_list<std::string_view> AArguments) {
  // An absent key gives an empty message to format, not an error.
  return FormaterMessage(TexteTraduitDictionnaire(ACle), AArguments);
}

std::string TexteTraduitParIdRessource(int32_t AIdRessource, uint32_t AModule) {
  TUsageDictionnaire dictionnaire;
  return dictionnaire->AccederChaineUnicode(AIdRessource, AModule);
}

bool ModuleDeRessourcesCharge() {
  TUsageDictionnaire dictionnaire;
  // A string that is present but empty counts as absent.
  return !dictionnaire->AccederChaineUnicode(IdRessourceMaximal, HInstancePrincipal).empty();
}

}  // namespace nv
